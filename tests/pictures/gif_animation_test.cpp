// Animated GIF pictures played with a platform timer (test mode: the fixed
// clock moves only when the test advances it).
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

#include "controls/pictures/gif_animation.h"
#include "controls/pictures/png_resources.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "platform/testkit/testkit.h"
#include "tests/support/image_fixtures.h"

using namespace vz;

namespace {
std::vector<uint8_t> Fixture(const std::string& name) {
    std::vector<uint8_t> b;
    EXPECT_TRUE(images::ReadWholeFile(fixtures::Generated("make_gif_fixtures.py") + "/" + name, b));
    return b;
}

QRgb At(const QImage& img, int x, int y) { return img.pixel(x, y); }
}  // namespace

TEST(GifAnimation, PlaysWithThePaintersTimingOnAPlatformTimer) {
    testkit::reset();
    auto bytes = Fixture("animated_disposal.gif");
    images_qt::GifAnimation gif;
    gif.loadFromBytes(bytes.data(), bytes.size());
    EXPECT_EQ(gif.width(), 4);
    EXPECT_TRUE(gif.animated());
    std::vector<long long> shownAt;
    std::vector<QImage> frames;
    gif.play([&](const QImage& f) {
        shownAt.push_back(vz::clock::ticks());
        frames.push_back(f);
    });
    // Delays 10, 20, 0 (default 10), 5: 120, 240, 120, 60 ms; looping 3 times.
    EXPECT_EQ(shownAt.size(), 1u);
    testkit::advance(119);
    EXPECT_EQ(shownAt.size(), 1u);
    testkit::advance(1);
    EXPECT_EQ(shownAt.size(), 2u);
    testkit::advance(240 + 120);
    ASSERT_EQ(shownAt.size(), 4u);
    EXPECT_EQ(shownAt, (std::vector<long long>{0, 120, 360, 480}));
    // Frame 2 (disposal "restore previous" after "restore background").
    EXPECT_EQ(qAlpha(At(frames[2], 1, 1)), 0);
    EXPECT_EQ(At(frames[2], 3, 3), qRgb(0, 0, 255));
    testkit::advance(10000);
    EXPECT_EQ(shownAt.size(), 12u);  // three passes of four frames, then it stops
    EXPECT_FALSE(gif.playing());
}

// Image controls that show the picture are its viewers while they are
// visible: the first starts the one play (one timer for all of them, each
// control repainted with every frame), hiding or leaving the last stops it
// and the still frame shows again.
TEST(GifAnimation, PlaysOnceForTheImageControlsThatShowIt) {
    testkit::reset();
    auto bytes = Fixture("animated_disposal.gif");
    auto gif = std::make_shared<images_qt::GifAnimation>();
    gif->loadFromBytes(bytes.data(), bytes.size());
    auto timers = [] {
        return std::count_if(testkit::timers().begin(), testkit::timers().end(),
                             [](Timer* t) { return t->objectName() == images_qt::kGifTimerName; });
    };
    Image a, b;
    a.resize(8, 8);
    b.resize(8, 8);
    a.setGraphic(gif);
    b.setGraphic(gif);
    EXPECT_EQ(a.picture().toImage().pixel(0, 0), qRgb(255, 0, 0));  // the still frame
    EXPECT_FALSE(gif->playing());                                   // nothing shows it yet
    a.show();
    b.show();
    EXPECT_TRUE(gif->playing());
    EXPECT_EQ(timers(), 1);
    testkit::advance(120);
    for (Image* i : {&a, &b}) EXPECT_EQ(i->picture().toImage().pixel(1, 1), qRgb(0, 255, 0));
    a.hide();
    EXPECT_TRUE(gif->playing());
    b.setPicture(QPixmap());  // another picture: b leaves it
    EXPECT_FALSE(gif->playing());
    EXPECT_EQ(timers(), 0);
    EXPECT_EQ(gif->toImage().pixel(1, 1), qRgb(255, 0, 0));
    // Shown again, it plays again from the first frame; a control that goes
    // away leaves it too.
    {
        Image c;
        c.setGraphic(gif);
        c.show();
        EXPECT_TRUE(gif->playing());
    }
    EXPECT_FALSE(gif->playing());
    // A picture that does not move is shown as a still one: no viewer, no timer.
    auto still = std::make_shared<images_qt::GifAnimation>();
    auto one = Fixture("transparent_local.gif");
    still->loadFromBytes(one.data(), one.size());
    Image d;
    d.setGraphic(still);
    d.show();
    EXPECT_EQ(d.graphic(), nullptr);
    EXPECT_FALSE(d.picture().isNull());
    EXPECT_EQ(timers(), 0);
}

TEST(GifAnimation, RegistryAndRefusals) {
    images_qt::registerAnimatedGif();
    auto g = pictures::create("gif");
    ASSERT_NE(dynamic_cast<images_qt::GifAnimation*>(g.get()), nullptr);
    auto bytes = Fixture("transparent_local.gif");
    g->loadFromBytes(bytes.data(), bytes.size());
    EXPECT_EQ(g->width(), 10);
    EXPECT_EQ(qAlpha(g->toImage().pixel(0, 0)), 0);
    // Saving writes the picture back as loaded.
    auto saved = g->saveToBytes();
    auto again = pictures::create("GIF");
    again->loadFromBytes(saved.data(), saved.size());
    EXPECT_EQ(again->toImage(), g->toImage());
    std::vector<uint8_t> bad = {'G', 'I', 'F', '8', '9', 'a', 1};
    try {
        again->loadFromBytes(bad.data(), bad.size());
        FAIL();
    } catch (const PictureError& e) {
        EXPECT_STREQ(e.what(), "Premature end of data");
    }
}

TEST(PngResources, LoadsEmbeddedPicturesByName) {
    images::TPngPicture pic;
    images_qt::LoadFromResourceName(pic, "camisa0");
    EXPECT_GT(pic.GetWidth(), 0);
    QImage img = images_qt::ToQImage(pic);
    EXPECT_EQ(img.width(), pic.GetWidth());
    try {
        images_qt::LoadFromResourceName(pic, "no-such-picture");
        FAIL();
    } catch (const images::EPNGCouldNotLoadResource& e) {
        EXPECT_STREQ(e.what(), "The png image could not be loaded from the resource ID.");
    }
}

namespace {
uint32_t Bgr(QRgb c) {
    return uint32_t(qRed(c)) | uint32_t(qGreen(c)) << 8 | uint32_t(qBlue(c)) << 16;
}

// A 2 x 1 picture of one frame per colour, each of the given delay, with a
// looping extension on the first frame when loops >= 0.
Bytes Frames(const std::vector<QRgb>& colours, int delay, int loops) {
    images::TGifPicture pic;
    for (QRgb c : colours) {
        images::BitmapPixels b;
        b.width = 2;
        b.height = 1;
        b.bitsPerPixel = 8;
        b.colorTable = {Bgr(c)};
        b.pixels = {Bgr(c), Bgr(c)};
        pic.AddBitmap(b);
        auto& f = *pic.Images.back();
        if (pic.Images.size() == 1 && loops >= 0) {
            auto l = std::make_unique<images::TGIFAppExtNSLoop>(&f);
            l->Loops = uint16_t(loops);
            f.Extensions.Add(std::move(l));
        }
        auto g = std::make_unique<images::TGIFGraphicControlExtension>(&f);
        g->SetDelay(uint16_t(delay));
        f.Extensions.Add(std::move(g));
    }
    images::TMemoryStream s;
    pic.SaveToStream(s);
    return s.TakeData();
}

// Every hook of the picture's painters, written down as "start", "show0",
// "shown0" ... "loop0", "end".
std::shared_ptr<std::vector<std::string>> Log(images::TGifPicture& pic) {
    auto log = std::make_shared<std::vector<std::string>>();
    auto note = [log](const char* what, bool frame) {
        return [log, what, frame](images::TGIFPainter& p) {
            log->push_back(what + (frame ? std::to_string(p.ActiveFrame) : std::string()));
        };
    };
    pic.OnPlayStart = note("start", false);
    pic.OnFrameShow = note("show", true);
    pic.OnFrameShown = note("shown", true);
    pic.OnPlayLoop = note("loop", true);
    pic.OnPlayEnd = note("end", false);
    return log;
}

std::vector<std::string> Passes(int n) {
    std::vector<std::string> out = {"start"};
    for (int i = 0; i < n; ++i) {
        if (i > 0) out.push_back("loop0");
        for (const char* s : {"show0", "shown0", "show1", "shown1", "show2", "shown2"})
            out.push_back(s);
    }
    out.push_back("end");
    return out;
}

const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255);
}  // namespace

// Without poThreaded the play runs to its end inside the draw: every frame
// in turn, as many passes as the looping extension says (a count of 0, which
// means endless to a painter on its own, plays once there, and so does
// poLoopForever: a draw always returns). The last frame composed stays and
// later draws show it without playing again, until the painter is stopped;
// with poDirect the frames go straight onto the destination and every draw
// plays again.
TEST(GifAnimation, WithoutPoThreadedTheDrawPlaysToTheEnd) {
    testkit::reset();
    const uint16_t inDraw = images::kDefaultPaintOptions & ~images::poThreaded;
    struct Case {
        int loops;
        uint16_t options;
        int passes;
    } cases[] = {
        {-1, inDraw, 1},
        {0, inDraw, 1},
        {2, inDraw, 2},
        {0, uint16_t(inDraw | images::poLoopForever), 1},
        {-1, uint16_t(inDraw | images::poDirect), 1},
    };
    for (const Case& c : cases) {
        const Bytes bytes = Frames({kRed, kGreen, kBlue}, 3, c.loops);
        images_qt::GifAnimation gif;
        gif.loadFromBytes(bytes.data(), bytes.size());
        gif.picture().PaintOptions = c.options;
        auto log = Log(gif.picture());
        QImage ground(6, 1, QImage::Format_RGB32);
        ground.fill(Qt::black);
        {
            QPainter p(&ground);
            gif.draw(p, QRect(2, 0, 2, 1));
        }
        EXPECT_EQ(*log, Passes(c.passes)) << c.loops << " " << c.options;
        EXPECT_EQ(ground.pixel(2, 0), kBlue) << c.options;
        EXPECT_EQ(ground.pixel(4, 0), qRgb(0, 0, 0));
        EXPECT_FALSE(gif.playing());
        {
            QPainter p(&ground);
            gif.draw(p, QRect(0, 0, 2, 1));
        }
        EXPECT_EQ(ground.pixel(0, 0), kBlue);
        const bool direct = c.options & images::poDirect;
        EXPECT_EQ(log->size(), (direct ? 2 : 1) * Passes(c.passes).size()) << c.options;
        // Stopped, the composed frame goes: the still frame shows, and the
        // next draw plays again.
        gif.StopDrawing();
        EXPECT_EQ(gif.toImage().pixel(0, 0), kRed);
        {
            QPainter p(&ground);
            gif.draw(p, QRect(0, 0, 2, 1));
        }
        EXPECT_EQ(log->size(), (direct ? 3 : 2) * Passes(c.passes).size()) << c.options;
    }
}

// With poThreaded and poDirect the play belongs to one destination: the
// first draw there starts it (the first frame at once), later draws there
// show the newest frame and start nothing, and a draw into another
// rectangle stops it and starts one there.
TEST(GifAnimation, PoDirectPlaysOnTheDestination) {
    testkit::reset();
    const Bytes bytes = Frames({kRed, kGreen, kBlue}, 10, 0);
    images_qt::GifAnimation gif;
    gif.loadFromBytes(bytes.data(), bytes.size());
    gif.picture().PaintOptions |= images::poDirect;
    auto log = Log(gif.picture());
    QImage ground(4, 2, QImage::Format_RGB32);
    ground.fill(Qt::black);
    auto draw = [&](QRect r) {
        QPainter p(&ground);
        gif.draw(p, r);
    };
    draw(QRect(0, 0, 2, 1));
    EXPECT_TRUE(gif.playing());
    EXPECT_EQ(ground.pixel(0, 0), kRed);
    testkit::advance(120);
    draw(QRect(0, 0, 2, 1));
    EXPECT_EQ(ground.pixel(1, 0), kGreen);
    EXPECT_EQ(*log, (std::vector<std::string>{"start", "show0", "shown0", "show1", "shown1"}));
    draw(QRect(2, 1, 2, 1));
    EXPECT_EQ(std::count(log->begin(), log->end(), "start"), 2);
    EXPECT_EQ(ground.pixel(2, 1), kRed);  // the new play's first frame
    EXPECT_EQ(ground.pixel(0, 0), kGreen);
    gif.StopDrawing();
    EXPECT_FALSE(gif.playing());
}

// Add takes any picture as a new frame, through a bitmap reduced by the
// picture's ReductionMethod (the colour cube by default), and stops the play
// first; it gives the frame's index, and no picture is refused.
TEST(GifAnimation, AddTakesAnyPictureAsAFrame) {
    testkit::reset();
    images_qt::GifAnimation gif;
    auto refused = [&](const Graphic* source) {
        try {
            gif.Add(source);
            return std::string("added");
        } catch (const PictureError& e) {
            return std::string(e.what());
        }
    };
    EXPECT_EQ(refused(nullptr), "Object type not supported for operation");
    Bitmap first(2, 1);
    first.image().fill(qRgb(100, 150, 200));
    EXPECT_EQ(gif.Add(&first), 0);
    EXPECT_EQ(gif.width(), 2);
    EXPECT_EQ(gif.toImage().pixel(0, 0), qRgb(102, 153, 153));  // cube entry 93
    EXPECT_FALSE(gif.animated());
    const Bytes other = Frames({kGreen}, 0, -1);
    images_qt::GifAnimation green;
    green.loadFromBytes(other.data(), other.size());
    EXPECT_EQ(gif.Add(&green), 1);
    EXPECT_TRUE(gif.animated());
    ASSERT_EQ(gif.picture().Images.size(), 2u);
    EXPECT_EQ(gif.picture().Images[1]->ColorMap.Count(), 216);
    gif.play([](const QImage&) {});
    EXPECT_TRUE(gif.playing());
    EXPECT_EQ(gif.Add(&first), 2);
    EXPECT_FALSE(gif.playing());
    EXPECT_EQ(gif.toImage().pixel(0, 0), qRgb(102, 153, 153));
    // An empty picture gives an empty frame.
    const Bitmap nothing;
    EXPECT_EQ(gif.Add(&nothing), 3);
    EXPECT_TRUE(gif.picture().Images[3]->Empty());
}

// The frame on show follows the paint options that shape it: with poDither
// in force (and poAutoDither off, as a true-colour screen leaves it) the
// still frame is the colour cube's.
TEST(GifAnimation, TheStillFrameFollowsDithering) {
    Bitmap b(3, 1);
    b.image().fill(qRgb(100, 150, 200));
    b.setPixelFormat(8, {qRgb(100, 150, 200)});
    images_qt::GifAnimation gif;
    gif.assign(&b);  // 8 bits: its own table, kept
    EXPECT_EQ(gif.toImage().pixel(0, 0), qRgb(100, 150, 200));
    gif.picture().PaintOptions = images::poDither;
    EXPECT_EQ(gif.toImage().pixel(0, 0), qRgb(102, 153, 153));
    EXPECT_EQ(gif.toImage().pixel(1, 0), qRgb(102, 153, 204));  // the error carried
    gif.picture().PaintOptions = images::kDefaultPaintOptions;
    EXPECT_EQ(gif.toImage().pixel(0, 0), qRgb(100, 150, 200));
}

// The picture tells its holder: a new logical screen size shows at once to
// the controls that show the picture (the play goes on for them); the
// optimiser stops the play before it changes the frames; a bitmap receives
// frame 0 drawn without its transparency while nothing plays.
TEST(GifAnimation, TheHolderFollowsThePicture) {
    testkit::reset();
    auto bytes = Fixture("animated_disposal.gif");
    auto gif = std::make_shared<images_qt::GifAnimation>();
    gif->loadFromBytes(bytes.data(), bytes.size());
    Image a;
    a.resize(8, 8);
    a.setGraphic(gif);
    a.show();
    ASSERT_TRUE(gif->playing());
    const int w = gif->width();
    gif->picture().SetWidth(w + 3);
    EXPECT_EQ(gif->width(), w + 3);
    EXPECT_EQ(a.picture().toImage().width(), w + 3);
    EXPECT_TRUE(gif->playing());
    gif->picture().OptimizeFrames(0);
    EXPECT_FALSE(gif->playing());
    a.hide();

    // One transparent frame: the bitmap shows the transparent index's colour.
    const auto one = Fixture("transparent_local.gif");
    images_qt::GifAnimation still;
    still.loadFromBytes(one.data(), one.size());
    auto& f = *still.picture().Images[0];
    ASSERT_TRUE(f.Transparent());
    const int ti = f.GraphicControlExtension()->TransparentColorIndex();
    int x = -1, y = -1;
    for (int i = 0; i < f.Width() * f.Height() && x < 0; ++i)
        if (f.Data[size_t(i)] == ti) x = i % f.Width(), y = i / f.Width();
    ASSERT_GE(x, 0);
    Bitmap bmp;
    still.assignTo(bmp);
    ASSERT_EQ(bmp.width(), still.picture().Width());
    const uint32_t colour = f.ActiveColorMap().ColorAt(ti);
    EXPECT_EQ(bmp.image().pixel(f.Left() + x, f.Top() + y),
              qRgb(int(colour & 255), int((colour >> 8) & 255), int(colour >> 16)));
    EXPECT_EQ(qAlpha(still.toImage().pixel(f.Left() + x, f.Top() + y)), 0);
}
