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
