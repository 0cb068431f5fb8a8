// Gallery pages of the buttons, markup labels and other controls: every look
// the screens can show, drawn by the controls' own drawing functions.
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include "controls/canvas/draw.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/gradient.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/progress_cyl.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form.h"
#include "platform/graphics.h"
#include "platform/services.h"
#include "platform/testkit/testkit.h"
#include "tools/gallery/gallery.h"

namespace {

using namespace vz;

// A sheet with a caption column at the left and a header row at the top.
struct Sheet {
    QImage img;
    // A new QImage holds undefined pixels, so the fill has to come before any drawing. RGB32
    // carries no alpha, which keeps the sheet opaque.
    explicit Sheet(int w, int h, TColor back = clBtnFace) : img(w, h, QImage::Format_RGB32) {
        img.fill(toQColor(back));
    }
    // Each call makes its own Canvas on img and drops it on return, so callers can open a painter
    // of their own on the sheet between two labels.
    void label(int x, int y, const QString& text, int w = 120, TColor color = clWindowText) {
        Canvas c(&img);
        c.font.font = makeFont("Tahoma", 8);
        c.font.color = color;
        // With a clear brush the text paints no box behind itself, and the sheet's back colour
        // stays visible around the letters.
        c.brush.style = BrushStyle::Clear;
        QRect r(x, y, w, 16);
        c.drawText(text, r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
};

// A small green-and-white glyph, drawn by us (magenta is its transparent key).
Bitmap ballGlyph() {
    Bitmap b(16, 16);
    // The whole square gets the key colour first and the circles then cover its middle. QPainter
    // does not smooth edges unless asked, so a rim pixel is either the pen colour or pure magenta;
    // a blended one would no longer match the key and would show as a fringe.
    b.image().fill(QColor(255, 0, 255));
    QPainter p(&b.image());
    p.setPen(QColor(0, 90, 0));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(1, 1, 13, 13);
    p.setBrush(QColor(0, 120, 0));
    p.drawEllipse(5, 5, 5, 5);
    return b;
}

// Every colour scheme in its four looks, then the focus rectangle and glyph
// layouts of one scheme.
void pageGradButton(gallery::Shots& shots) {
    // The row number s picks both the name here and TColorScheme(s), so this list must keep the
    // order of the enum, or rows would carry the wrong captions.
    static const char* kSchemeNames[] = {"csNeoDesert", "csNeoSky", "csNeoGrass", "csNeoSilver",
                                         "csNeoRose",   "csNeoSun", "csDesert",   "csGrass",
                                         "csSky",       "csSun",    "csRose",     "csSilver"};
    // The steps dx and dy are larger than the button, leaving 10 pixels between columns and 6
    // between rows.
    const int bw = 100, bh = 25, x0 = 100, dx = 110, y0 = 24, dy = 31;
    // Fourteen rows are twelve schemes plus the glyph row and the custom row, which gives a sheet
    // of 540 by 468 pixels.
    Sheet sheet(x0 + 4 * dx, y0 + 14 * dy + 10);
    const char* looks[] = {"normal", "hot", "pressed", "disabled"};
    for (int k = 0; k < 4; ++k) sheet.label(x0 + k * dx, 4, looks[k], bw);
    Bitmap glyph = ballGlyph();
    // Draws one face into an image of its own, because DrawGradButton takes a size but no
    // position, then copies it to its cell on the sheet. No button is ever shown as a window here.
    auto draw = [&](const GradButtonFace& f, int x, int y) {
        QImage face(bw, bh, QImage::Format_ARGB32_Premultiplied);
        {
            // The inner block ends the Canvas before the face is read below, so its drawing is
            // finished by then.
            Canvas c(&face);
            DrawGradButton(c, QSize(bw, bh), f);
        }
        // The unnamed painter dies at the end of this statement, which frees the sheet for the
        // next label or face.
        QPainter(&sheet.img).drawImage(x, y, face);
    };
    for (int s = 0; s < 12; ++s) {
        // A fresh button for each scheme keeps settings of the previous row from leaking into this
        // one.
        TGradButton b;
        b.setFont(makeFont("Arial", 9, true));
        b.setCaption("&Continuar");
        b.SetColorScheme(TColorScheme(s));
        int y = y0 + s * dy;
        sheet.label(4, y + 4, kSchemeNames[s], 95);
        // The arguments of faceFor are the mouse state, enabled and focused. The looks are asked
        // for directly, with no events; the disabled one is the normal state with enabled false.
        draw(b.faceFor(vsNormal, true, false), x0, y);
        draw(b.faceFor(vsOver, true, false), x0 + dx, y);
        draw(b.faceFor(vsDown, true, false), x0 + 2 * dx, y);
        draw(b.faceFor(vsNormal, false, false), x0 + 3 * dx, y);
    }
    // This one button serves both remaining rows, so its settings add up: whatever a cell sets
    // stays in force for the cells after it until it is set again.
    TGradButton b;
    b.setFont(makeFont("Arial", 9, true));
    b.setCaption("Jogar");
    b.setGlyph(glyph);
    int y = y0 + 12 * dy;
    sheet.label(4, y + 4, "focus, glyph", 95);
    draw(b.faceFor(vsNormal, true, true), x0, y);
    b.setLayout(gradbutton::blGlyphRight);
    draw(b.faceFor(vsOver, true, false), x0 + dx, y);
    b.setLayout(gradbutton::blGlyphLeft);
    draw(b.faceFor(vsDown, true, true), x0 + 2 * dx, y);
    // With the caption gone the glyph stands alone, still under the left layout set for the cell
    // before.
    b.setCaption("");
    draw(b.faceFor(vsNormal, true, false), x0 + 3 * dx, y);
    y += dy;
    sheet.label(4, y + 4, "csCustom", 95);
    b.setCaption("<< Voltar");
    // An empty bitmap takes the glyph away again, so the custom colours are seen on a plain
    // caption.
    b.setGlyph(Bitmap());
    // Each of these loops sets one part of the face, first the face colour, then the gradient's,
    // then the text's, to the same value for normal, over and down. The three enabled looks can
    // therefore differ only in what the drawing adds for the state.
    for (GradColor i : {ColorFace, OverColorFace, DownColorFace}) b.SetSchemeColor(i, 0x2E7D32);
    for (GradColor i : {ColorGrad, OverColorGrad, DownColorGrad}) b.SetSchemeColor(i, 0x0B3D0F);
    for (GradColor i : {ColorText, OverColorText, DownColorText}) b.SetSchemeColor(i, clYellow);
    b.setGradient(true);
    draw(b.faceFor(vsNormal, true, false), x0, y);
    draw(b.faceFor(vsOver, true, false), x0 + dx, y);
    draw(b.faceFor(vsDown, true, false), x0 + 2 * dx, y);
    draw(b.faceFor(vsNormal, false, false), x0 + 3 * dx, y);
    shots.save("TGradButton", sheet.img);
}

// Glow buttons as the screens set them up, in every look: normal, hot (after
// its fade), pressed, disabled, with a picture, focused, and the colour
// presets.
void pageGlowButton(gallery::Shots& shots) {
    // Four rows of 51 pixels and four columns of 160 give a form of 750 by 238 pixels.
    const int bw = 150, bh = 41, x0 = 110, dx = 160, y0 = 24, dy = 51;
    Form form;
    form.setColor(0x2E5E1E);
    form.setClientSize(x0 + 4 * dx, y0 + 4 * dy + 10);
    // The labels and buttons are made with new and never deleted here: the form is their parent
    // and destroys them when it goes out of scope.
    auto label = [&](int x, int y, const QString& text) {
        auto* l = new Label(&form, text);
        l->setFontColor(clWhite);
        l->setTransparent(true);
        l->setGeometry(x, y, 140, 16);
    };
    const char* looks[] = {"normal", "hot", "pressed", "disabled"};
    for (int k = 0; k < 4; ++k) label(x0 + k * dx, 4, looks[k]);
    // Loaded once, before the loops, and handed to the four buttons of the picture row.
    smooth::TGDIPPicture goal;
    goal.loadFromStream(resources::bytes("I_GOL"));
    struct Row {
        const char* name;
        const char* caption;
        bool picture, gameColours, systemFont;
    };
    const Row rows[] = {{"default", "Continuar >>", false, false, false},
                        {"screen colours", "Escalar Time", false, true, false},
                        {"with picture", "Jogar >>", true, true, false},
                        {"system font", "<< Voltar ao início", false, true, true}};
    // Filled row by row, so the button of row r and look k is at r * 4 + k. The event loop below
    // relies on this: in row 2 the hot button is 9 and the pressed one is 10.
    std::vector<TVzGlowButton*> buttons;
    for (int r = 0; r < 4; ++r) {
        label(4, y0 + r * dy + 12, rows[r].name);
        for (int k = 0; k < 4; ++k) {
            auto* b = new TVzGlowButton(&form);
            b->setGeometry(x0 + k * dx, y0 + r * dy, bw, bh);
            b->setCaption(rows[r].caption);
            b->setFont(makeFont("Arial", 9, true));
            b->Appearance().setSystemFont(rows[r].systemFont);
            // Only the rows marked for it get these colours; the first row keeps the control's
            // defaults for comparison.
            if (rows[r].gameColours) {
                TGlowButtonAppearance& a = b->Appearance();
                a.setColor(15662574);
                a.setBorderColorHot(clGreen);
                a.setBorderColorDown(clGreen);
                a.setBorderColorChecked(clGreen);
            }
            if (rows[r].picture) b->setPicture(goal);
            // Disabling is done while building, since it needs no mouse; the hot and pressed looks
            // have to wait for events.
            if (k == 3) b->setEnabled(false);
            buttons.push_back(b);
        }
    }
    form.show();
    processMessages();
    for (int r = 0; r < 4; ++r) {
        // Column 1 is only entered, column 2 is entered and pressed. The columns for normal and
        // disabled get no events.
        TVzGlowButton* hot = buttons[size_t(r * 4 + 1)];
        TVzGlowButton* down = buttons[size_t(r * 4 + 2)];
        // sendEvent delivers at once and does not take ownership, so an event on the stack is fine
        // and the same one can go to both buttons.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(hot, &enter);
        QCoreApplication::sendEvent(down, &enter);
        // The press follows an enter, as with a real mouse, where the pointer is over a button
        // before it can press it. No release is sent, so the button is still held down when the
        // picture is taken.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(down, &press);
    }
    testkit::advance(200);  // every fade runs to its end
    // Lets the repaints asked for by the fades happen before the grab.
    processMessages();
    shots.save("TVzGlowButton", testkit::grab(&form));

    // The colour presets in their normal, hot and pressed looks.
    Form presets;
    presets.setColor(clBtnFace);
    // Thirteen columns of 110 pixels and three rows of 46, so the form is 1450 by 168 pixels.
    presets.setClientSize(20 + 13 * 110, 3 * 46 + 30);
    // The presets are numbered 0 to 12, both ends included, and each takes one column with its
    // three looks below one another.
    for (int n = 0; n <= 12; ++n) {
        for (int k = 0; k < 3; ++k) {
            auto* b = new TVzGlowButton(&presets);
            b->setGeometry(10 + n * 110, 24 + k * 46, 100, 36);
            b->setCaption(QString("Estilo %1").arg(n));
            b->ApplyStylePreset(n);
            // Both the hot and the pressed button are entered; only the last one is pressed as
            // well, in the next step.
            if (k > 0) {
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QCoreApplication::sendEvent(b, &enter);
            }
            if (k == 2) {
                QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(b, &press);
            }
        }
    }
    presets.show();
    // The events went out before the form was shown, so the clock is moved on here, after showing,
    // to let the fades finish before the grab.
    testkit::advance(200);
    processMessages();
    shots.save("TVzGlowButton-presets", testkit::grab(&presets));
}

// The radial backgrounds of the main screen (blue to black, reversed, from
// the bottom-left corner; also in a club's colours) and of the line-up screen
// (yellow to grey from the bottom-right), with a few other layouts below.
void pageGradient(gallery::Shots& shots) {
    Form form;
    form.setColor(clBtnFace);
    form.setClientSize(3 * 270 + 10, 410);
    // One cell holds everything in which the three large backgrounds differ; size and caption
    // place are the same for them all.
    struct Cell {
        const char* name;
        TGradientStyle style;
        TColor begin, end;
        bool reverse;
    };
    const Cell cells[] = {
        {"main screen (gsRadialBL)", gsRadialBL, clBlue, clBlack, true},
        {"main screen, club colours", gsRadialBL, rgb(200, 16, 46), rgb(20, 20, 20), true},
        {"line-up (gsRadialBR)", gsRadialBR, clYellow, clGray, false},
    };
    for (int i = 0; i < 3; ++i) {
        auto* g = new TGradient(&form);
        g->setGeometry(10 + i * 270, 10, 260, 195);
        // The four properties are changed as one batch between BeginUpdate and EndUpdate. The two
        // calls must stay paired, with every setter between them.
        g->BeginUpdate();
        g->setStyle(cells[i].style);
        g->setColorBegin(cells[i].begin);
        g->setColorEnd(cells[i].end);
        g->setReverse(cells[i].reverse);
        g->EndUpdate();
        auto* l = new Label(&form, cells[i].name);
        l->setGeometry(10 + i * 270, 208, 260, 16);
    }
    const TGradientStyle others[] = {gsRadialC, gsLinearH, gsReflectedH, gsDiagonalLF,
                                     gsArrowR,  gsDiamond, gsButterfly,  gsRadialRect};
    // Eight squares at steps of 100 end at 805 pixels, inside the form's width of 820. They share
    // the same two colours, so only the style tells them apart.
    for (int i = 0; i < 8; ++i) {
        auto* g = new TGradient(&form);
        g->setGeometry(10 + i * 100, 235, 95, 95);
        g->setStyle(others[i]);
        g->setColorBegin(rgb(0, 102, 51));
        g->setColorEnd(clWhite);
        // The last square alone also shows a border.
        if (i == 7) g->setBorderWidth(3);
    }
    // The two strips at the bottom have equal size, style and colours. One is shifted by 50 and
    // the other rotated by 50, so any difference between them comes from that setting alone.
    auto* shifted = new TGradient(&form);
    shifted->setGeometry(10, 340, 390, 60);
    shifted->setStyle(gsLinearH);
    shifted->setColorBegin(clBlack);
    shifted->setColorEnd(clWhite);
    shifted->setShift(50);
    auto* rotated = new TGradient(&form);
    rotated->setGeometry(410, 340, 390, 60);
    rotated->setStyle(gsLinearH);
    rotated->setColorBegin(clBlack);
    rotated->setColorEnd(clWhite);
    rotated->setRotation(50);
    shots.shoot("TGradient", &form);
}

// The bars of the club and squad screens (Max 100 with a border of 2, Max 5
// without one; the fore colour is the managed club's), then every preset.
void pageProgressCyl(gallery::Shots& shots) {
    // Gives a bar everything a screen sets except its position, which the caller sets afterwards,
    // when the maximum is already known.
    auto screenBar = [](TProgressCyl& b, int border, int max, TColor fore) {
        b.setCylinderEffect(ceMedium);
        b.setFontEffect(feShadowBottomRight);
        b.setFontShadowColor(clBlack);
        b.setFont(CanvasFont{makeFont("Arial", 9, true), clWhite, 0});
        b.setForeColor(fore);
        b.setBackColor(clWhite);
        b.setBevelColor(clGreen);
        b.setBevelInner(bvNone);
        b.setBevelOuter(bvNone);
        b.setBorderWidth(border);
        b.ForeStyle().setIntensity(3.0f);
        b.BackStyle().setIntensity(4.0f);
        b.setMax(max);
        b.setTextDone("");
    };
    // The height is five screen rows, then twelve rows of presets, with 30 pixels for the margins:
    // 540 in all.
    Sheet sheet(750, 10 + 5 * 30 + 12 * 30 + 20);
    // Takes the bar's look and draws it straight to an image, so a bar needs no parent, window or
    // event loop.
    auto put = [&](TProgressCyl& b, int x, int y) {
        QPainter(&sheet.img).drawImage(x, y, DrawProgressCyl(b.look()));
    };
    // Each row is drawn three times, once for each position, so the positions have to lie within
    // that row's max.
    struct Row {
        const char* name;
        int border, max;
        TColor fore;
        int positions[3];
    };
    const Row rows[] = {{"club, Max 100", 2, 100, clRed, {0, 50, 100}},
                        {"green club", 2, 100, rgb(0, 128, 0), {23, 67, 88}},
                        {"blue club", 2, 100, rgb(0, 60, 160), {5, 41, 95}},
                        {"referee, Max 5", 0, 5, clRed, {1, 3, 5}},
                        {"black club", 0, 5, rgb(30, 30, 30), {0, 2, 4}}};
    int y = 10;
    for (const Row& r : rows) {
        sheet.label(10, y + 3, r.name, 90);
        for (int k = 0; k < 3; ++k) {
            TProgressCyl b;
            screenBar(b, r.border, r.max, r.fore);
            // The position counts against the row's own maximum: 3 of 5 is three fifths of the
            // bar, the same share as 60 of 100.
            b.setPosition(r.positions[k]);
            put(b, 100 + k * 160, y);
        }
        y += 30;
    }
    y += 10;
    // Indexed by the enum value itself. The names must therefore follow the enum from demoSystem
    // on without a gap, and peCustom keeps its place here although no bar is drawn for it.
    static const char* kNames[] = {
        "demoSystem",      "demoMetal",     "demoSunken",       "peCustom",      "peGlassRed",
        "peGlassOrange",   "peGlassYellow", "peGlassGreen",     "peGlassCyan",   "peGlassBlue",
        "peGlassViolet",   "peGlassPurple", "peSystem1",        "peSystem2",     "peSystem3",
        "peSystem4",       "peSystem5",     "peSystem6",        "peSystem7",     "peSystem8",
        "peUpLoad1",       "peUpLoad2",     "peMetalRed",       "peMetalOrange", "peMetalYellow",
        "peMetalCyan",     "peMetalGreen",  "peMetalLightBlue", "peMetalBlue",   "peMetalViolet",
        "peMetalDarkGray", "peMetalGold",   "peStdRed",         "peStdYellow",   "peStdGreen",
        "peStdBlue"};
    // Counts the bars drawn, apart from e, so the skipped peCustom leaves no hole in the grid.
    // Thirty-five bars in three columns fill eleven rows and two cells of a twelfth.
    int n = 0;
    for (int e = demoSystem; e <= peStdBlue; ++e) {
        if (e == peCustom) continue;
        TProgressCyl b;
        b.setProEffect(TProEffect(e));
        b.setPosition(60);
        // Bars run left to right, then down: n = 34, the last one, lands in column 1 of row 11.
        const int col = n % 3, row = n / 3;
        sheet.label(10 + col * 245, y + row * 30 + 3, kNames[e], 90);
        QPainter(&sheet.img)
            .drawImage(100 + col * 245 - 0, y + row * 30, DrawProgressCyl(b.look()));
        ++n;
    }
    shots.save("TProgressCyl", sheet.img);
}

// Flat combos as the screens set them (green with yellow text, the focus
// colours the background's), the flat look with its frames and bottom line,
// disabled, with a label, and one dropped down with its list.
void vzCombos(gallery::Shots& shots) {
    const TColor green = rgb(0, 100, 0), pitch = rgb(0, 70, 0);
    Form form;
    form.setColor(pitch);
    form.setClientSize(600, 270);
    const QStringList items = {"Brasileiro Série A", "Brasileiro Série B", "Copa do Brasil",
                               "Estadual",           "Libertadores",       "Sul-Americana",
                               "Mundial de Clubes",  "Amistosos"};
    // Builds one combo with the list and font they all share. The flag chooses between the
    // screens' green and yellow and the plain window colour, where the remaining colours stay at
    // their defaults.
    auto make = [&](int x, int y, bool screen) {
        auto* c = new TVzComboBox(&form);
        c->setBounds(x, y, 170, 21);
        c->setFlat(true);
        c->setStyle(csDropDownList);
        c->setFont(makeFont("Arial", 8));
        for (const QString& i : items) c->addItem(i);
        // The items have to be in the list before the first can be selected.
        c->setItemIndex(0);
        if (screen) {
            c->setColor(green);
            c->setFontColor(clYellow);
            c->setFlatLineColor(green);
            // Both focus colours equal the background, so gaining focus does not change the colour
            // of the box.
            c->FocusColor = green;
            c->FocusBorderColor = green;
        } else {
            c->setColor(clWindow);
        }
        return c;
    };
    auto label = [&](int x, int y, const QString& text) {
        auto* l = new Label(&form, text);
        l->setFontColor(clWhite);
        l->setTransparent(true);
        l->setGeometry(x, y, 170, 16);
    };
    label(10, 8, "screen colours");
    label(200, 8, "flat, default colours");
    label(390, 8, "with a label");
    TVzComboBox* screenNormal = make(10, 30, true);
    TVzComboBox* screenFocused = make(10, 60, true);
    TVzComboBox* screenDisabled = make(10, 90, true);
    screenDisabled->setEnabled(false);
    make(200, 30, false);
    TVzComboBox* flatHot = make(200, 60, false);
    TVzComboBox* flatFocused = make(200, 90, false);
    flatFocused->FocusBorder = true;
    // Starting at 460 instead of 390 leaves 70 pixels of the column free for the label, which
    // stands left of the box.
    TVzComboBox* labelled = make(460, 30, true);
    labelled->setLabelFont(CanvasFont{makeFont("Arial", 8, true), clWhite, 0});
    labelled->setLabelCaption("Divisão:");
    labelled->setLabelPosition(lpLeftCenter);
    labelled->setLabelTransparent(true);
    // Narrows the box from the 170 pixels make gave it to 130. It then ends at 590, inside the
    // form's 600, where the full width would have reached 630.
    labelled->setBounds(460, 30, 130, 21);
    // Placed last and lowest in its column, so that the list pasted under it covers no other
    // combo.
    TVzComboBox* dropped = make(10, 130, true);
    // The list has eight entries, so six visible ones leave some to be scrolled to.
    dropped->setDropDownCount(6);
    (void)screenNormal;
    form.show();
    // A widget gets real keyboard focus only in the active window; without this the setFocus calls
    // below would not show the focused looks.
    QApplication::setActiveWindow(&form);
    processMessages();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(flatHot, &enter);
    flatFocused->setFocus();
    processMessages();
    // Only one widget can have the focus at a time. This first picture holds the focused flat
    // combo and the hot one; the focused screen combo is taken separately and added.
    QImage top = testkit::grab(&form);
    screenFocused->setFocus();
    processMessages();
    {
        // The focused screen combo, pasted over the first picture.
        QImage focused = testkit::grab(screenFocused);
        // pos() is relative to the form, and the picture starts at the form's corner, so the same
        // coordinates fit both.
        QPainter(&top).drawImage(screenFocused->pos(), focused);
    }
    dropped->showPopup();
    processMessages();
    // The open list lives in a window of its own and would be missing from a grab of the form. The
    // view's window is that popup, frame included.
    QWidget* list = dropped->view()->window();
    QImage popup = testkit::grab(list);
    QPainter p(&top);
    // Grabbed again while the list is open, so the box shows its dropped look rather than the one
    // in the first picture.
    p.drawImage(dropped->pos(), testkit::grab(dropped));
    // The list goes directly under the box: 130 plus the height of 21 puts its top at 151.
    p.drawImage(dropped->x(), dropped->y() + dropped->height(), popup);
    dropped->hidePopup();
    shots.save("TVzComboBox", top);
}

// A name that holds markup characters, escaped as the core escapes names.
QString escapedName(const QString& name) {
    QString s = name;
    // The ampersand has to be replaced first, or the ones brought in by the other two would be
    // escaped again and < would end as &amp;lt;. In this order "<b>Azul</b> & Cia" becomes
    // "&lt;b&gt;Azul&lt;/b&gt; &amp; Cia".
    s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;");
    return s;
}

// Markup labels as the screens use them: shadowed captions on the pitch
// colour, a table with column stops, event icons from an image list, a
// gradient label with bevels and a border, anchors, sizing to the text, and
// a name that holds markup characters.
void pageMarkupLabel(gallery::Shots& shots) {
    Form form;
    form.setColor(rgb(0, 70, 0));
    form.setClientSize(620, 480);
    // The labels refer to these icons by position, idx:0 to idx:2, so the order of the three add
    // calls decides which icon each event shows.
    ImageList icons(16, 16);
    icons.add(resources::pixmap("I_GOL"));
    icons.add(resources::pixmap("I_CA"));
    icons.add(resources::pixmap("I_CV"));
    // Makes a label in the common look of the screens, transparent with white text. Labels that
    // paint a background of their own are built without it.
    auto make = [&](int x, int y, int w, int h) {
        auto* l = new TMarkupLabel(&form);
        l->setGeometry(x, y, w, h);
        l->setFont(CanvasFont{makeFont("Arial", 9), clWhite, 0});
        l->setTransparent(true);
        l->setShadowColor(clBlack);
        l->setShadowOffset(1);
        return l;
    };
    make(10, 10, 600, 30)
        ->setHTMLText(
            "<font size=\"14\"><b><shad>Vilarumbá do Sul 2 x 1 Atlético "
            "Serranuí</shad></b></font>");
    TMarkupLabel* table = make(10, 50, 300, 110);
    // The ind tags put each column at a fixed x, 130 and 180, so the columns line up however long
    // the name before them is.
    table->setHTMLText(
        "<b><shad>Jogador<ind x=\"130\">Pos<ind x=\"180\">Força</shad></b><br>"
        "<shad>Tobias Reimar<ind x=\"130\">ATA<ind x=\"180\">87</shad><br>"
        "<shad>Caio Brandel<ind x=\"130\">MEI<ind x=\"180\">74</shad><br>"
        "<shad><font color=\"clyellow\">Ênio Farrapo<ind x=\"130\">ZAG"
        "<ind x=\"180\">69</font></shad><br>"
        "<p align=\"right\"><u>Média: 76</u></p>");
    TMarkupLabel* events = make(320, 50, 290, 110);
    // The label is given the address of the list, which therefore has to be alive when the form is
    // painted.
    events->setImages(&icons);
    events->setHTMLText(
        "<shad><img src=\"idx:0\"> 12' Tobias Reimar<br>"
        "<img src=\"idx:1\"> 37' Caio Brandel<br>"
        "<img src=\"idx:2\"> 80' Ênio Farrapo</shad>");
    // Not transparent, unlike the labels from make: the gradient from color to colorTo needs a
    // background that is painted.
    auto* boxed = new TMarkupLabel(&form);
    boxed->setGeometry(10, 170, 290, 60);
    boxed->setFont(CanvasFont{makeFont("Tahoma", 8), clBlack, 0});
    boxed->setColor(rgb(255, 255, 240));
    boxed->setColorTo(rgb(200, 230, 200));
    boxed->setGradientType(gtFullVertical);
    boxed->setBevelOuter(bvRaised);
    boxed->setBevelInner(bvLowered);
    boxed->setBorderStyle(bsSingle);
    boxed->setBorderWidth(1);
    boxed->setBorderColor(clGreen);
    boxed->setVAlignment(tvaCenter);
    boxed->setHTMLText("<p align=\"center\"><b>Gradiente</b> com <i>bevels</i> e borda</p>");
    auto* linked = new TMarkupLabel(&form);
    linked->setGeometry(320, 170, 290, 60);
    linked->setFont(CanvasFont{makeFont("Tahoma", 8), clBlack, 0});
    linked->setColor(clWhite);
    linked->setURLColor(clBlue);
    // Two kinds of target are shown, a full web address and a bare word.
    linked->setHTMLText(
        "Veja a <a href=\"https://varzelan.example\">página do jogo</a> ou "
        "<a href=\"escalar\">escale o time</a>.");
    // Starts at 50 by 20 pixels, too narrow for its text, so the picture shows at once whether
    // sizing in both directions works.
    TMarkupLabel* sized = make(10, 240, 50, 20);
    sized->setAutoSizeType(asBoth);
    sized->setAutoSizing(true);
    sized->setHTMLText("<shad>Tamanho <b>automático</b></shad>");
    auto* bottomLine = new TMarkupLabel(&form);
    bottomLine->setGeometry(320, 240, 290, 24);
    bottomLine->setFont(CanvasFont{makeFont("Arial", 9, true), clWhite, 0});
    // Starts from the form's own green, so the label's background merges with the form and only
    // the gradient line stands out.
    bottomLine->setColor(rgb(0, 70, 0));
    bottomLine->setColorTo(clYellow);
    bottomLine->setGradientType(gtBottomLine);
    bottomLine->setHTMLText("Linha de gradiente embaixo");
    TMarkupLabel* named = make(10, 280, 600, 40);
    // Only the name is escaped. The bold tags around it are real markup, while the ones inside it
    // have to appear as letters.
    named->setHTMLText("<shad>Clube: <b>" + escapedName("<b>Azul</b> & Cia") +
                       "</b> (um nome com sinais de marcação aparece como foi escrito)</shad>");
    // The box is far taller than its one line, which makes the alignment to the bottom visible.
    TMarkupLabel* centred = make(10, 330, 600, 80);
    centred->setVAlignment(tvaBottom);
    centred->setHTMLText(
        "<p align=\"center\"><font size=\"11\"><shad>Alinhado embaixo e ao "
        "centro</shad></font></p>");
    // A named picture at its own size and stretched into a WIDTH x HEIGHT box.
    TPictureContainer pictures;
    QImage gol(16, 16, QImage::Format_RGB32);
    gol.fill(QColor(0, 70, 0));  // the form's green under the icon (a bitmap keeps no alpha)
    QPainter(&gol).drawPixmap(0, 0, resources::pixmap("I_GOL"));
    // The name given to Add is the one the img tags look up. The picture goes in as the bytes of a
    // saved bitmap, through the same stream loading a stored picture would use.
    pictures.Items()->Add("gol").Picture().LoadFromStream(Bitmap(gol).saveToBytes());
    TMarkupLabel* stretched = make(10, 420, 600, 52);
    stretched->setPictureContainer(&pictures);
    // The same picture three times: at its own 16 by 16, enlarged evenly to 48 by 48, and widened
    // to 48 at its old height.
    stretched->setHTMLText(
        "<shad>Natural <img src=\"gol\"> esticada <img src=\"gol\" width=\"48\" "
        "height=\"48\"> achatada <img src=\"gol\" width=\"48\" height=\"16\"></shad>");
    shots.shoot("TMarkupLabel", &form);
}

// The new-game screen's boxes (transparent, white 12-pixel Arial, black
// shadow), ticked and not, focused and disabled, then the other indicator
// styles.
template <class Box>
void markupBoxes(gallery::Shots& shots, const QString& name, const QString& caption) {
    Form form;
    form.setColor(rgb(0, 70, 0));
    form.setClientSize(560, 250);
    auto label = [&](int x, int y, const QString& text) {
        auto* l = new Label(&form, text);
        l->setFontColor(clWhite);
        l->setTransparent(true);
        l->setGeometry(x, y, 200, 16);
    };
    const char* looks[] = {"normal", "focused", "disabled"};
    for (int k = 0; k < 3; ++k) label(100 + k * 155, 4, looks[k]);
    struct Row {
        const char* name;
        TButtonType type;
    };
    const Row rows[] = {{"btClassic", btClassic}, {"btFlat", btFlat},   {"btTavron", btTavron},
                        {"btQuillet", btQuillet}, {"btWinXP", btWinXP}, {"btTheme", btTheme}};
    // Collects the ticked box of each focused cell, six in all; the unticked one above it stays
    // without focus.
    std::vector<Box*> focusThese;
    for (int r = 0; r < 6; ++r) {
        label(4, 26 + r * 36, rows[r].name);
        for (int k = 0; k < 3; ++k)
            for (int ticked = 0; ticked < 2; ++ticked) {
                auto* b = new Box(&form);
                // The ticked box sits 17 pixels below the unticked one. In row 0 they start at 22
                // and 39, and the next row begins at 58.
                b->setGeometry(100 + k * 155, 22 + r * 36 + ticked * 17, 150, 18);
                b->setButtonType(rows[r].type);
                b->setTransparent(true);
                b->setFont(CanvasFont{makeFont("Arial", 9), clWhite, 0});
                b->setShadowColor(clBlack);
                b->setCaption("<shad>" + caption + "</shad>");
                // Each radio in a group of its own, so each shows its state.
                if constexpr (std::is_same_v<Box, TMarkupRadioButton>)
                    b->GroupIndex = r * 6 + k * 2 + ticked;
                // Ticking comes after the group is set. Were the radios still in one shared group,
                // ticking one could clear another.
                if (ticked) b->setChecked(true);
                if (k == 2) b->setEnabled(false);
                if (k == 1 && ticked) focusThese.push_back(b);
            }
    }
    form.show();
    QApplication::setActiveWindow(&form);
    processMessages();
    // Showing a form can hand the focus to one of its children, so it is moved to the form itself.
    form.setFocus();  // no box focused in the first picture
    processMessages();
    QImage img = testkit::grab(&form);
    // The focus can be on one box only, so each is focused in turn, the form is grabbed again, and
    // just that box's rectangle is copied into the first picture. Boxes pasted earlier are left as
    // they are.
    for (Box* b : focusThese) {
        b->setFocus();
        processMessages();
        QImage now = testkit::grab(&form);
        QPainter(&img).drawImage(b->geometry(), now, b->geometry());
    }
    shots.save(name, img);
}

// Wraps the template in a plain function that takes only the shots, the form withClassicLook can
// call.
void markupCheckBoxes(gallery::Shots& shots) {
    markupBoxes<TMarkupCheckBox>(shots, "TMarkupCheckBox", "Jogar Copa");
}
void markupRadioButtons(gallery::Shots& shots) {
    markupBoxes<TMarkupRadioButton>(shots, "TMarkupRadioButton", "Campeonato real");
}
// Each themed control is shown with visual styles in use and without.
void pageMarkupCheckBox(gallery::Shots& shots) {
    // The themed pictures come first, under their plain names; the second run saves under a suffix
    // and so does not overwrite them.
    markupCheckBoxes(shots);
    gallery::withClassicLook(shots, markupCheckBoxes);
}
void pageMarkupRadioButton(gallery::Shots& shots) {
    markupRadioButtons(shots);
    gallery::withClassicLook(shots, markupRadioButtons);
}
void pageVzCombo(gallery::Shots& shots) {
    vzCombos(shots);
    gallery::withClassicLook(shots, vzCombos);
}

}  // namespace

// A page is chosen on the command line by exactly this name. The order of these lines does not
// matter, since main sorts the pages before running them.
VZ_GALLERY_PAGE("TMarkupLabel", pageMarkupLabel);
VZ_GALLERY_PAGE("TMarkupCheckBox", pageMarkupCheckBox);
VZ_GALLERY_PAGE("TMarkupRadioButton", pageMarkupRadioButton);
VZ_GALLERY_PAGE("TGradButton", pageGradButton);
VZ_GALLERY_PAGE("TVzComboBox", pageVzCombo);
VZ_GALLERY_PAGE("TProgressCyl", pageProgressCyl);
VZ_GALLERY_PAGE("TGradient", pageGradient);
VZ_GALLERY_PAGE("TVzGlowButton", pageGlowButton);
