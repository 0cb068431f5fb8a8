// GIF frames and the picture: bounds, pixel access, cropping and merging,
// the frame drawn when not animating.
#include <gtest/gtest.h>

#include "platform/codecs/GifPicture.h"

using namespace vz::images;

namespace {
TGIFSubImage& AddFrame(TGifPicture& pic, int left, int top, int w, int h, uint8_t fill) {
    auto f = std::make_unique<TGIFSubImage>(&pic);
    f->SetBounds(left, top, w, h);
    std::fill(f->Data.begin(), f->Data.end(), fill);
    pic.Add(std::move(f));
    return *pic.Images.back();
}

std::string Expect(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const GIFException& e) {
        return e.what();
    }
    return "";
}
}  // namespace

TEST(GifFrame, BoundsAndPixels) {
    TGifPicture pic;
    std::vector<std::string> warnings;
    pic.OnDiagnostic = [&](TGifPicture*, int, const std::string& m) { warnings.push_back(m); };
    pic.Header.ColorMap.Add(0);
    pic.Header.ColorMap.Add(MakeColor(255, 255, 255));
    auto& f = AddFrame(pic, 0, 0, 4, 3, 1);
    EXPECT_EQ(pic.Width(), 4);  // an empty screen grows without warning
    EXPECT_TRUE(warnings.empty());
    f.SetLeft(2);
    EXPECT_EQ(pic.Width(), 6);
    EXPECT_EQ(warnings, (std::vector<std::string>{"Image width too small for contained frames",
                                                  "Image exceeds Logical Screen size"}));
    // Setting only the width reallocates the pixels.
    f.SetWidth(5);
    EXPECT_EQ(f.Data.size(), 15u);
    EXPECT_EQ(f.Data[0], 0);
    EXPECT_EQ(Expect([&] { f.Pixels(5, 0); }), "Invalid pixel coordinates");
    EXPECT_EQ(Expect([&] { f.ScanLine(-1); }), "Invalid pixel coordinates");
    TGIFSubImage empty(&pic);
    EXPECT_EQ(Expect([&] { empty.Pixels(0, 0); }), "Image is empty");
    EXPECT_EQ(Expect([&] { pic.SetWidth(3); }), "Image width too small for contained frames");
    EXPECT_EQ(Expect([&] { pic.SetHeight(2); }), "Image height too small for contained frames");
    // Indices past the table show black.
    f.SetPixel(0, 0, 9);
    RgbaImage img = f.RenderRGBA();
    EXPECT_EQ(std::vector<uint8_t>(img.rgba.begin(), img.rgba.begin() + 4),
              (std::vector<uint8_t>{0, 0, 0, 255}));
}

TEST(GifFrame, ColourTableRules) {
    TGifPicture pic;
    auto& map = pic.Header.ColorMap;
    EXPECT_EQ(Expect([&] { map.ColorAt(0); }), "Color table is empty");
    for (int i = 0; i < 256; ++i) map.Add(MakeColor(uint8_t(i), 0, 0));
    EXPECT_EQ(Expect([&] { map.Add(1); }), "Color table overflow");
    EXPECT_EQ(Expect([&] { map.Delete(300); }), "Invalid color index");
    EXPECT_EQ(map.IndexBits(), 8);
    map.Clear();
    map.Add(1);
    EXPECT_EQ(map.IndexBits(), 1);
    EXPECT_EQ(map.Capacity(), 16);
    for (int i = 0; i < 20; ++i) map.Add(uint32_t(i));
    EXPECT_EQ(map.Capacity(), 32);
    // Unsorted tables find the last match.
    map.Clear();
    map.Add(7);
    map.Add(7);
    EXPECT_EQ(map.IndexOf(7), 1);
}

TEST(GifFrame, CropAndMerge) {
    TGifPicture pic;
    pic.Header.ColorMap.Add(0);
    pic.Header.ColorMap.Add(MakeColor(255, 0, 0));
    auto& f = AddFrame(pic, 1, 1, 5, 5, 0);
    auto g = std::make_unique<TGIFGraphicControlExtension>(&f);
    g->SetTransparentColorIndex(0);
    g->SetTransparent(true);
    f.Extensions.push_back(std::move(g));
    f.SetPixel(2, 3, 1);
    f.CropToOpaque();
    EXPECT_EQ(f.Width(), 1);
    EXPECT_EQ(f.Height(), 1);
    EXPECT_EQ(f.Left(), 3);
    EXPECT_EQ(f.Top(), 4);
    // Two identical opaque frames: the second becomes fully transparent.
    TGifPicture two;
    two.Header.ColorMap.Add(0);
    two.Header.ColorMap.Add(MakeColor(0, 255, 0));
    AddFrame(two, 0, 0, 3, 3, 1);
    auto& second = AddFrame(two, 0, 0, 3, 3, 1);
    second.MergeWithPrevious(two.Images[0].get());
    ASSERT_TRUE(second.Transparent());
    int ti = second.GraphicControlExtension()->TransparentColorIndex();
    for (uint8_t p : second.Data) EXPECT_EQ(p, ti);
}

TEST(GifFrame, FixedFrameChoosesTheStillFrame) {
    TGifPicture pic;
    pic.Header.ColorMap.Add(0);
    for (int i = 0; i < 3; ++i) AddFrame(pic, 0, 0, 2, 2, 0);
    pic.FixedFrame = 2;
    EXPECT_EQ(pic.DrawFrameIndex(), 2);
    pic.FixedFrame = 5;
    EXPECT_EQ(pic.DrawFrameIndex(), 0);
}

// Long operations report their progress: a start at 0 %, running steps, an
// end at 100 % (0 % after an error), each with its message; rendering a frame
// reports every 32 rows. A copy reports through the source's hook.
TEST(GifFrame, ProgressNotificationsInTheirOrder) {
    std::vector<std::string> log;
    auto hook = [&log](const char* who) {
        return [&log, who](TGifPicture*, TProgressStage stage, int percent, bool redraw,
                           const std::string& message) {
            log.push_back(std::string(who) + " " + "SRE"[stage] + " " + std::to_string(percent) +
                          (redraw ? " r " : " ") + message);
        };
    };
    TGifPicture pic;
    pic.Header.ColorMap.Add(0);
    pic.Header.ColorMap.Add(MakeColor(255, 0, 0));
    pic.Header.SetWidth(4);
    pic.Header.SetHeight(70);
    AddFrame(pic, 0, 0, 4, 70, 1);
    AddFrame(pic, 0, 0, 2, 2, 0);
    pic.OnProgress = hook("a");

    TMemoryStream s;
    pic.SaveToStream(s);
    EXPECT_EQ(log, (std::vector<std::string>{"a S 0 Saving...", "a R 50 Saving...",
                                             "a R 100 Saving...", "a E 100 r Saving..."}));
    log.clear();
    s.SetPosition(0);
    pic.LoadFromStream(s);
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log.front(), "a S 0 Loading...");
    EXPECT_EQ(log[1].substr(0, 4), "a R ");  // after the first frame: part of the stream
    EXPECT_EQ(log.back(), "a E 100 r Loading...");
    log.clear();
    pic.Images[0]->RenderRGBA();
    EXPECT_EQ(log, (std::vector<std::string>{"a S 0 Rendering...", "a R 0 Rendering...",
                                             "a R 45 Rendering...", "a R 91 Rendering...",
                                             "a E 100 Rendering..."}));
    log.clear();
    TGifPicture copy;
    copy.OnProgress = hook("b");
    copy.Assign(&pic);
    EXPECT_EQ(log, (std::vector<std::string>{"a S 0 Copying...", "a R 50 Copying...",
                                             "a R 100 Copying...", "a E 100 r Copying..."}));
    ASSERT_TRUE(copy.OnProgress);  // its own hook is back
    log.clear();
    copy.OptimizeFrames(ooColorMaps);
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log.front(), "b S 0 Optimizing...");
    EXPECT_EQ(log[log.size() - 2], "b R 100 Optimizing...");
    EXPECT_EQ(log.back(), "b E 100 r Optimizing...");
    log.clear();
    RgbaImage two;
    two.width = 1;
    two.height = 1;
    two.rgba = {1, 2, 3, 255};
    copy.AddRGBA(two);
    EXPECT_EQ(log, (std::vector<std::string>{"b S 0 Converting...", "b R 0 Converting...",
                                             "b E 100 r Converting..."}));
    // A load that fails ends at 0 %.
    log.clear();
    TMemoryStream bad;
    for (char c : std::string("GIF89a\x01")) bad.WriteByte(uint8_t(c));
    bad.SetPosition(0);
    EXPECT_THROW(pic.LoadFromStream(bad), GIFException);
    EXPECT_EQ(log.back(), "a E 0 r Loading...");
}
