// Animated GIF pictures played with a platform timer (test mode: the fixed
// clock moves only when the test advances it).
#include <gtest/gtest.h>
#include <QCoreApplication>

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
        EXPECT_STREQ(e.what(),
                     "The png image could not be loaded from the resource \"no-such-picture\".");
    }
}
