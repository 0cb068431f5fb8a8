// Fills, progress appearance, panel, label and progress bar, offscreen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "controls/smooth/gdip_fill.h"
#include "controls/smooth/gdip_progress.h"
#include "controls/smooth/smooth_label.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/smooth/smooth_progress_bar.h"
#include "platform/app.h"

namespace {

using namespace vz;
using namespace vz::smooth;

QImage surface(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    return img;
}

TEST(GdipFill, ShadowTakesItsRoomAndGammaBlendsInLinearLight) {
    TGDIPFill f;
    f.setShadowOffset(5);
    QImage img = surface(120, 60);
    gp::RectF painted;
    {
        QPainter p(&img);
        TGPGraphics g(&p);
        f.Fill(&g, {0, 0, 100, 40}, 255, 255, 255, 255, 255, &painted);
    }
    EXPECT_EQ(painted.width, 95.f);
    EXPECT_EQ(painted.height, 35.f);
    EXPECT_EQ(painted.x, 0.f);
    // Black to white top to bottom, with gamma correction: the middle row is
    // about 186, where a plain blend would give 128.
    TGDIPFill bw;
    bw.setColor(clBlack);
    bw.setColorTo(clWhite);
    QImage grad = surface(20, 203);
    {
        QPainter p(&grad);
        TGPGraphics g(&p);
        bw.Fill(&g, {0, 1, 20, 201});
    }
    const int mid = qGray(grad.pixel(10, 101));
    EXPECT_NEAR(mid, 186, 4);
    EXPECT_LT(qGray(grad.pixel(10, 1)), 20);
    EXPECT_GT(qGray(grad.pixel(10, 199)), 240);
}

TEST(GdipFill, NoneSwitchesPartsOffAndThinRectanglesAreLines) {
    TGDIPFill f;
    f.setColor(clNone);
    f.setBorderColor(clRed);
    QImage img = surface(50, 50);
    {
        QPainter p(&img);
        TGPGraphics g(&p);
        f.Fill(&g, {5, 5, 40, 40});
    }
    EXPECT_EQ(img.pixelColor(25, 25), QColor(Qt::white));  // no main part
    EXPECT_EQ(img.pixelColor(5, 25).red(), 255);           // the border still shows
    EXPECT_LT(img.pixelColor(5, 25).green(), 128);
    // The mirror half alone: solid in ColorMirror.
    TGDIPFill m;
    m.setColorMirror(clBlue);
    QImage two = surface(20, 40);
    {
        QPainter p(&two);
        TGPGraphics g(&p);
        m.Fill(&g, {0, 0, 20, 40});
    }
    EXPECT_EQ(two.pixelColor(10, 35), QColor(Qt::blue));
    // Assigning copies every value and notifies once.
    int fired = 0;
    TGDIPFill copy;
    copy.OnChange = [&] { ++fired; };
    copy.Assign(&m);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(copy.ColorMirror(), clBlue);
    copy.Assign(nullptr);
    copy.setColorMirror(clBlue);
    EXPECT_EQ(fired, 1);
}

// The panel holds one fill and frees it when it goes: a fill handed to it
// becomes the one it holds, unwatched; the one it held comes back to the
// caller, never freed by the panel; its own fill handed back changes nothing.
TEST(SmoothPanel, TheFillHandedOverIsThePanelsToFree) {
    auto panel = std::make_unique<TVzSmoothPanel>();
    panel->resize(120, 60);
    auto paint = [&] {
        QImage img = surface(120, 60);
        QPainter p(&img);
        TGPGraphics g(&p);
        panel->DrawPanel(&g);
        return img;
    };
    TGDIPFill* own = panel->Fill();
    bool ownGone = false;
    own->Destroyed.connect([&] { ownGone = true; });
    EXPECT_EQ(panel->setFill(own), nullptr);  // its own fill handed back: nothing
    EXPECT_EQ(panel->Fill(), own);

    auto* handed = new TGDIPFill;
    handed->setColor(clRed);
    handed->setColorTo(clRed);
    bool handedGone = false;
    handed->Destroyed.connect([&] { handedGone = true; });
    std::unique_ptr<TGDIPFill> back = panel->setFill(handed);
    EXPECT_EQ(back.get(), own);  // the replaced fill is the caller's now
    EXPECT_FALSE(ownGone);
    EXPECT_EQ(panel->Fill(), handed);
    EXPECT_EQ(paint().pixelColor(60, 30), QColor(Qt::red));
    // The fill it was handed is not watched; the one given back no longer
    // repaints the panel.
    EXPECT_FALSE(handed->OnChange);
    EXPECT_FALSE(back->OnChange);
    back.reset();
    EXPECT_TRUE(ownGone);
    // Set to none, then the old fill freed by its owner: the panel paints no
    // background and is safe to destroy.
    std::unique_ptr<TGDIPFill> none = panel->setFill(nullptr);
    EXPECT_EQ(none.get(), handed);
    EXPECT_EQ(paint().pixelColor(60, 30), QColor(Qt::white));
    none.reset();
    EXPECT_TRUE(handedGone);
    panel.reset();
    // A panel frees the fill it holds when it goes, a handed one included.
    bool heldGone = false;
    {
        TVzSmoothPanel p;
        auto* held = new TGDIPFill;
        held->Destroyed.connect([&] { heldGone = true; });
        std::unique_ptr<TGDIPFill> made = p.setFill(held);
    }
    EXPECT_TRUE(heldGone);
}

// Markup taller than the panel is measured, not drawn; its anchors answer
// hit tests in the rectangle it was placed in, below the panel's edge too.
// Over no anchor the cursor is the panel's own.
TEST(SmoothPanel, TallMarkupIsMeasuredNotDrawnAndItsAnchorsStillAnswer) {
    struct Case {
        int height;
        bool drawn;
    } cases[] = {{40, false}, {400, true}};
    for (const Case& c : cases) {
        TVzSmoothPanel panel;
        panel.resize(200, c.height);
        panel.Fill()->setColor(clWhite);
        panel.Fill()->setColorTo(clWhite);
        panel.Fill()->setBorderColor(clNone);
        std::string text;
        for (int i = 0; i < 10; ++i) text += "<A href=\"linha\">Linha de texto</A><BR>";
        panel.Caption().setHTMLLocation(plCustom);
        panel.Caption().setHTMLText(text);
        QImage img = surface(200, c.height);
        {
            QPainter p(&img);
            TGPGraphics g(&p);
            panel.DrawPanel(&g);
        }
        bool inked = false;
        for (int x = 0; x < 100 && !inked; ++x) inked = qGray(img.pixel(x, 6)) < 160;
        EXPECT_EQ(inked, c.drawn) << c.height;
        EXPECT_GT(panel.markupRect().height(), 40) << c.height;
        EXPECT_EQ(panel.anchorAt(20, 6), "linha") << c.height;
        EXPECT_EQ(panel.anchorAt(20, panel.markupRect().bottom - 6), "linha") << c.height;
        EXPECT_EQ(panel.anchorAt(20, panel.markupRect().bottom + 20), "") << c.height;
        // The cursor: the hand over an anchor, the panel's own elsewhere.
        panel.setCursorNumber(screen::crCross);
        auto moveTo = [&](int x, int y) {
            QMouseEvent e(QEvent::MouseMove, QPointF(x, y), panel.mapToGlobal(QPointF(x, y)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&panel, &e);
            return panel.cursor().shape();
        };
        EXPECT_EQ(moveTo(20, 6), screen::cursor(screen::crHandPoint).shape()) << c.height;
        EXPECT_EQ(moveTo(190, 6), screen::cursor(screen::crCross).shape()) << c.height;
    }
}

// A press on an anchor clicks it when the pointer came onto the anchor
// first; a picture container or an image list that goes is forgotten.
TEST(SmoothPanel, AnchorPressAfterAMoveAndListsThatGo) {
    TVzSmoothPanel panel;
    panel.resize(200, 100);
    panel.Caption().setHTMLLocation(plCustom);
    panel.Caption().setHTMLText("<A href=\"linha\">Linha de texto</A>");
    QImage img = surface(200, 100);
    {
        QPainter p(&img);
        TGPGraphics g(&p);
        panel.DrawPanel(&g);
    }
    std::string clicked;
    panel.OnAnchorClick = [&](TVzSmoothPanel*, const std::string& a) { clicked = a; };
    auto send = [&](QEvent::Type t, int x, int y) {
        QMouseEvent e(t, QPointF(x, y), panel.mapToGlobal(QPointF(x, y)),
                      t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &e);
    };
    send(QEvent::MouseButtonPress, 20, 6);
    send(QEvent::MouseButtonRelease, 20, 6);
    EXPECT_EQ(clicked, "");
    send(QEvent::MouseMove, 20, 6);
    send(QEvent::MouseButtonPress, 20, 6);
    EXPECT_EQ(clicked, "linha");

    auto* box = new TGDIPPictureContainer;
    auto* list = new ImageList(16, 16);
    panel.PictureContainer = box;
    panel.Images = list;
    EXPECT_EQ(panel.PictureContainer.get(), box);
    delete box;
    delete list;
    EXPECT_EQ(panel.PictureContainer.get(), nullptr);
    EXPECT_EQ(panel.Images.get(), nullptr);
}

TEST(SmoothPanel, PlacementRule) {
    struct Case {
        TVzSmoothPanelLocation loc;
        int x, y;
    };
    // A 40 x 20 block in (10, 0, 200, 100).
    const Case cases[] = {{plTopLeft, 10, 0},       {plTopCenter, 80, 0},
                          {plTopRight, 160, 0},     {plCenterCenter, 80, 40},
                          {plBottomRight, 160, 80}, {plBottomLeft, 10, 80}};
    for (const Case& c : cases) {
        int x = 0, y = 0;
        PlaceBlock(c.loc, 10, 0, 200, 100, 40, 20, x, y);
        EXPECT_EQ(x, c.x) << c.loc;
        EXPECT_EQ(y, c.y) << c.loc;
    }
}

TEST(GdipProgress, ValueFormatTakesOnlyNumberConversions) {
    struct Case {
        const char* format;
        bool ok;
        const char* shown;  // for 30
    };
    const Case cases[] = {
        {"%.0f%%", true, "30%"},  {"%5.1f", true, " 30.0"},
        {"Feito", true, "Feito"}, {"%e", true, "3.000000e+01"},
        {"%s", false, ""},        {"%d", false, ""},
        {"%n", false, ""},        {"%.0f %.0f", false, ""},
        {"%999f", false, ""},     {"%*f", false, ""},
        {"50%", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(IsNumberFormat(c.format), c.ok);
        EXPECT_EQ(FormatProgressValue(c.format, 30), c.shown);
    }
    TGDIPProgress p;
    EXPECT_FALSE(p.setValueFormat("%s"));
    EXPECT_EQ(p.ValueFormat(), "%.0f%%");
}

// Assign copies the look but ProgressFont and raises no change of its own:
// only the copied fills and font report theirs.
TEST(GdipProgress, AssignReportsOnlyThroughTheCopiedFillsAndFont) {
    TGDIPProgress from;
    ASSERT_TRUE(from.setValueFormat("%.1f"));
    from.setValueType(vtPercentage);
    from.setValuePosition(vpCustom);
    from.setValuePositionLeft(4);
    from.setValuePositionTop(2);
    from.setValueVisible(true);
    from.setTransparent(true);
    TFont progressFont = from.ProgressFont();
    progressFont.size = 20;
    from.setProgressFont(progressFont);
    from.ProgressFill().setColor(clRed);
    // Each copied fill reports once; the font when it differs.
    struct Case {
        const char* what;
        bool font;
        int changes;
    } cases[] = {{"the plain values and the fills", false, 2}, {"the font too", true, 3}};
    for (const Case& c : cases) {
        TGDIPProgress to;
        TFont font = from.Font();
        font.bold = c.font;
        from.setFont(font);
        int changes = 0;
        to.OnChange = [&] { ++changes; };
        to.Assign(&from);
        EXPECT_EQ(changes, c.changes) << c.what;
        EXPECT_EQ(to.ValueFormat(), "%.1f") << c.what;
        EXPECT_EQ(to.ValueType(), vtPercentage) << c.what;
        EXPECT_EQ(to.ValuePosition(), vpCustom) << c.what;
        EXPECT_EQ(to.ValuePositionLeft(), 4) << c.what;
        EXPECT_EQ(to.ValuePositionTop(), 2) << c.what;
        EXPECT_TRUE(to.ValueVisible()) << c.what;
        EXPECT_TRUE(to.Transparent()) << c.what;
        EXPECT_EQ(to.ProgressFill().Color(), from.ProgressFill().Color()) << c.what;
        EXPECT_NE(to.ProgressFont().size, 20) << c.what;  // not copied
    }
}

TEST(GdipProgress, InsideAndProgressRectangles) {
    TGDIPProgress p;
    const IntRect bar{0, 0, 105, 15};
    EXPECT_EQ(p.GetInsideRect(bar), (IntRect{0, 0, 104, 14}));
    gp::RectF pr = p.GetProgressRect(bar, 0, 100, 30);
    EXPECT_FLOAT_EQ(pr.width, 31.2f);
    EXPECT_FLOAT_EQ(p.GetProgressRect(bar, 0, 100, 150).width, 104.f);  // capped
    EXPECT_FLOAT_EQ(p.GetProgressRect(bar, 50, 50, 50).width, 0.f);
    p.BackGroundFill().setBorderColor(clBlack);
    p.BackGroundFill().setBorderWidth(3);
    EXPECT_EQ(p.GetInsideRect(bar), (IntRect{2, 2, 102, 12}));
}

TEST(SmoothProgressBar, PositionsAndTheGlide) {
    TVzSmoothProgressBar bar;
    EXPECT_TRUE(bar.TabStop());  // a tab stop unless a form says otherwise
    EXPECT_EQ(bar.size(), QSize(150, 17));
    bar.setProgressAnimation(false);
    bar.setGlowAnimation(false);
    std::vector<double> seen;
    bar.OnPositionChanged = [&](TVzSmoothProgressBar*, double v) { seen.push_back(v); };
    bar.setPosition(30);
    EXPECT_EQ(bar.Position(), 30);
    EXPECT_EQ(seen, (std::vector<double>{30}));
    bar.setPosition(150);
    EXPECT_EQ(bar.Position(), 100);
    bar.setPosition(-5);
    EXPECT_EQ(bar.Position(), 0);
    bar.setPosition(80);
    bar.setMaximum(50);  // below the shown position: it follows at once
    EXPECT_EQ(bar.Position(), 50);

    TVzSmoothProgressBar glide;
    glide.setGlowAnimation(false);
    std::vector<double> steps;
    glide.OnPositionChanged = [&](TVzSmoothProgressBar*, double v) { steps.push_back(v); };
    glide.setPosition(100);
    EXPECT_TRUE(steps.empty());
    for (int i = 0; i < 2000 && (steps.empty() || steps.back() != 100); ++i) glide.Tick();
    ASSERT_GT(steps.size(), 10u);
    EXPECT_NEAR(steps[0], 100.0 / 15, 1e-9);
    EXPECT_NEAR(steps[1], steps[0] + (100 - steps[0]) / 15, 1e-9);
    EXPECT_EQ(steps.back(), 100);
}

TEST(SmoothLabel, OneColourWithoutColorEndAndNothingWhenTooSmall) {
    TVzSmoothLabel label;
    label.resize(200, 50);
    label.Caption().setText("Clube Azul");
    label.Caption().setFont(TFont{"Arial", 20, clBlack, true});
    label.Caption().setColorStart(clRed);
    label.Caption().setColorEnd(clNone);
    QImage img = surface(200, 50);
    {
        QPainter p(&img);
        TGPGraphics g(&p);
        label.DrawLabel(&g);
    }
    int red = 0, other = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 200; ++x) {
            QColor c = img.pixelColor(x, y);
            if (c == QColor(Qt::white)) continue;
            if (c.red() > 200 && c.green() == c.blue())
                ++red;
            else
                ++other;
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(other, 0);
    label.resize(200, 1);
    QImage none = surface(200, 50);
    {
        QPainter p(&none);
        TGPGraphics g(&p);
        label.DrawLabel(&g);
    }
    EXPECT_EQ(none, surface(200, 50));
}

}  // namespace
