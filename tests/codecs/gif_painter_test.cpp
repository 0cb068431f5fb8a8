// The animation painter: frame timing, looping and disposal methods.
#include <gtest/gtest.h>

#include "platform/codecs/GifPicture.h"
#include "platform/codecs/gif_painter.h"
#include "platform/codecs/picture_codec.h"
#include "tests/support/image_fixtures.h"

using namespace vz::images;

namespace {
// A picture of n 2x2 frames with the given delays (hundredths), and a looping
// extension on frame 0 when loops >= 0.
std::unique_ptr<TGifPicture> Animation(std::vector<int> delays, int loops = -1) {
    auto pic = std::make_unique<TGifPicture>();
    pic->Header.ColorMap.Add(MakeColor(0, 0, 0));
    pic->Header.ColorMap.Add(MakeColor(255, 0, 0));
    for (size_t i = 0; i < delays.size(); ++i) {
        auto f = std::make_unique<TGIFSubImage>(pic.get());
        f->SetBounds(0, 0, 2, 2);
        std::fill(f->Data.begin(), f->Data.end(), uint8_t(i % 2));
        if (i == 0 && loops >= 0) {
            auto l = std::make_unique<TGIFAppExtNSLoop>(f.get());
            l->Loops = uint16_t(loops);
            f->Extensions.Add(std::move(l));
        }
        auto g = std::make_unique<TGIFGraphicControlExtension>(f.get());
        g->SetDelay(uint16_t(delays[i]));
        f->Extensions.Add(std::move(g));
        pic->Add(std::move(f));
    }
    return pic;
}

// Steps the painter on a clock that advances exactly by every wait; returns
// the waits and the frames shown.
struct PlayRun {
    std::vector<int> waits, shown;
    int loops = 0;
    bool ended = false;
};
PlayRun Play(TGifPicture& pic, uint16_t options, int maxSteps = 20) {
    PlayRun r;
    TGIFPainter p(pic, options);
    p.OnFrameShown = [&](TGIFPainter& x) { r.shown.push_back(x.ActiveFrame); };
    p.OnPlayLoop = [&](TGIFPainter&) { ++r.loops; };
    uint32_t now = 0;
    for (int i = 0; i < maxSteps; ++i) {
        int w = p.Step(now);
        if (w == TGIFPainter::kEnded) {
            r.ended = true;
            break;
        }
        r.waits.push_back(w);
        if (w == TGIFPainter::kWaitForever) break;
        now += uint32_t(w);
    }
    return r;
}
}  // namespace

TEST(GifPainter, WaitsFollowTheDelaysInTwelveMillisecondUnits) {
    // Frame delays 10, 20, 0 (default 10), looping twice.
    auto pic = Animation({10, 20, 0}, 2);
    PlayRun r = Play(*pic, kDefaultPaintOptions);
    EXPECT_EQ(r.shown, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(r.waits, (std::vector<int>{120, 240, 120, 120, 240}));
    EXPECT_EQ(r.loops, 1);
    EXPECT_TRUE(r.ended);
    // Twice the speed: half the waits. A delay of 1 plays as 3 units.
    pic->PlaybackSpeed = 200;
    EXPECT_EQ(Play(*pic, kDefaultPaintOptions).waits, (std::vector<int>{60, 120, 60, 60, 120}));
    auto shortDelay = Animation({1, 1});
    EXPECT_EQ(Play(*shortDelay, kDefaultPaintOptions).waits, (std::vector<int>{36}));
}

TEST(GifPainter, SpeedZeroPausesAndNegativeRunsWithoutPauses) {
    auto pic = Animation({10, 10, 10});
    pic->PlaybackSpeed = 0;
    PlayRun r = Play(*pic, kDefaultPaintOptions);
    EXPECT_EQ(r.shown, std::vector<int>{0});
    EXPECT_EQ(r.waits, std::vector<int>{TGIFPainter::kWaitForever});
    pic->PlaybackSpeed = -1;
    r = Play(*pic, kDefaultPaintOptions);
    EXPECT_EQ(r.shown, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(r.waits, (std::vector<int>{0, 0}));
}

TEST(GifPainter, LateTimerShortensTheNextWaitByHalfTheOverrun) {
    auto pic = Animation({10, 20, 10});
    TGIFPainter p(*pic, kDefaultPaintOptions);
    EXPECT_EQ(p.Step(0), 120);
    EXPECT_EQ(p.Step(150), 240 - 15);  // 30 ms late
}

TEST(GifPainter, LoopingRules) {
    // No looping extension: once. Loop count 0: endless for a timer-driven
    // painter; poLoopForever repeats whatever the extension says.
    EXPECT_TRUE(Play(*Animation({5, 5}), kDefaultPaintOptions).ended);
    PlayRun endless = Play(*Animation({5, 5}, 0), kDefaultPaintOptions, 50);
    EXPECT_FALSE(endless.ended);
    EXPECT_GT(endless.loops, 10);
    PlayRun forever = Play(*Animation({5, 5}), kDefaultPaintOptions | poLoopForever, 50);
    EXPECT_FALSE(forever.ended);
    // Without poAnimate only the first frame shows.
    EXPECT_EQ(Play(*Animation({5, 5}), poThreaded | poTransparent).shown, std::vector<int>{0});
    // Stop ends at the next step.
    auto pic = Animation({5, 5}, 0);
    TGIFPainter p(*pic, kDefaultPaintOptions);
    p.Step(0);
    p.Stop();
    EXPECT_EQ(p.Step(60), TGIFPainter::kEnded);
}

// The picture's five hooks go into every painter it makes: the play starts,
// each frame is announced before and after it shows, each new pass and the
// end are told; a hook that moves the active frame makes the play jump.
TEST(GifPainter, ThePicturesHooksInEveryPainter) {
    auto pic = Animation({5, 5, 5}, 2);
    std::vector<std::string> log;
    auto note = [&log](const char* what) {
        return
            [&log, what](TGIFPainter& p) { log.push_back(what + std::to_string(p.ActiveFrame)); };
    };
    pic->OnPlayStart = note("start");
    pic->OnFrameShow = note("show");
    pic->OnFrameShown = note("shown");
    pic->OnPlayLoop = note("loop");
    pic->OnPlayEnd = note("end");
    const std::vector<std::string> pass = {"show0", "shown0", "show1", "shown1", "show2", "shown2"};
    std::vector<std::string> expect = {"start0"};
    expect.insert(expect.end(), pass.begin(), pass.end());
    expect.push_back("loop0");
    expect.insert(expect.end(), pass.begin(), pass.end());
    expect.push_back("end-1");
    for (uint16_t options : {kDefaultPaintOptions, uint16_t(kDefaultPaintOptions & ~poThreaded)}) {
        log.clear();
        TGIFPainter p(*pic, options);
        uint32_t now = 0;
        for (int w = 0; w != TGIFPainter::kEnded; now += uint32_t(std::max(w, 0))) w = p.Step(now);
        EXPECT_EQ(log, expect) << options;
    }
    // A hook that sets the active frame: after frame 0 comes frame 2.
    pic->OnFrameShown = [&log](TGIFPainter& p) {
        log.push_back("shown" + std::to_string(p.ActiveFrame));
        if (p.ActiveFrame == 0) p.ActiveFrame = 2;
    };
    log.clear();
    PlayRun once = Play(*Animation({5, 5, 5}), kDefaultPaintOptions);
    EXPECT_EQ(once.shown, (std::vector<int>{0, 1, 2}));  // a picture without hooks
    TGIFPainter jumper(*pic, kDefaultPaintOptions);
    for (int i = 0; i < 3; ++i) jumper.Step(uint32_t(i) * 60);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5),
              (std::vector<std::string>{"start0", "show0", "shown0", "show2", "shown2"}));
}

TEST(GifPainter, DisposalMethodsCompose) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(
        fixtures::Generated("make_gif_fixtures.py") + "/animated_disposal.gif", bytes));
    DecodedPicture d = DecodeGif(bytes);
    ASSERT_EQ(d.frames.size(), 4u);
    EXPECT_EQ(d.loopCount, 3);
    EXPECT_EQ(d.frames[1].disposal, dpRestoreBackground);
    // R red, G green, B blue, . transparent; rows top to bottom.
    auto expect = [](const char* rows) {
        std::vector<uint8_t> out;
        for (const char* c = rows; *c; ++c) {
            uint8_t px[4] = {0, 0, 0, 0};
            if (*c == 'R') px[0] = 255, px[3] = 255;
            if (*c == 'G') px[1] = 255, px[3] = 255;
            if (*c == 'B') px[2] = 255, px[3] = 255;
            out.insert(out.end(), px, px + 4);
        }
        return out;
    };
    EXPECT_EQ(d.frames[0].composed.rgba, expect("RRRR"
                                                "RRRR"
                                                "RRRR"
                                                "RRRR"));
    EXPECT_EQ(d.frames[1].composed.rgba, expect("RRRR"
                                                "RGGR"
                                                "RGGR"
                                                "RRRR"));
    EXPECT_EQ(d.frames[2].composed.rgba, expect("RRRR"
                                                "R..R"
                                                "R.BB"
                                                "RRBB"));
    EXPECT_EQ(d.frames[3].composed.rgba, expect("RBRR"
                                                "B..R"
                                                "R..R"
                                                "RRRR"));
}

// The canvas starts as what lies under the picture, also without
// poTransparent: the part of the screen no frame covers keeps it (the
// background colour is only for clearing and "restore background").
TEST(GifPainter, TheCanvasStartsAsTheBackdrop) {
    auto pic = Animation({10, 10});
    pic->Header.SetWidth(3);
    pic->PaintBackgroundColor = MakeColor(0, 0, 200);
    TGIFPainter p(*pic, uint16_t(poAnimate | poThreaded));
    RgbaImage backdrop{3, 2, std::vector<uint8_t>(3 * 2 * 4, 0)};
    for (size_t i = 0; i < backdrop.rgba.size(); i += 4) backdrop.rgba[i + 1] = 77;
    p.SetBackdrop(backdrop);
    p.Step(0);
    const auto& c = p.Canvas().rgba;
    EXPECT_EQ(c[4 * 2 + 1], 77);  // column 2: no frame there
    EXPECT_EQ(c[4 * 2 + 2], 0);
    EXPECT_EQ(c[3], 255);  // frame 0 drawn at column 0
    // Without a backdrop the uncovered part stays empty.
    TGIFPainter q(*pic, uint16_t(poAnimate | poThreaded));
    q.Step(0);
    EXPECT_EQ(q.Canvas().rgba[4 * 2 + 2], 0);
    EXPECT_EQ(q.Canvas().rgba[4 * 2 + 3], 0);
}
