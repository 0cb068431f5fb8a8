// GIF frames and the picture: bounds, pixel access, cropping and merging,
// the frame drawn when not animating.
#include <gtest/gtest.h>

#include "platform/codecs/GifPicture.h"
#include "platform/codecs/gif_reduce.h"
#include "tests/codecs/error_text.h"

using namespace vz::images;

namespace {
TGIFSubImage& AddFrame(TGifPicture& pic, int left, int top, int w, int h, uint8_t fill) {
    auto f = std::make_unique<TGIFSubImage>(&pic);
    f->SetBounds(left, top, w, h);
    std::fill(f->Data.begin(), f->Data.end(), fill);
    pic.Add(std::move(f));
    return *pic.Images.back();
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
    EXPECT_EQ(ErrorOf<GIFException>([&] { f.Pixels(5, 0); }), "Invalid pixel coordinates");
    EXPECT_EQ(ErrorOf<GIFException>([&] { f.ScanLine(-1); }), "Invalid pixel coordinates");
    TGIFSubImage empty(&pic);
    EXPECT_EQ(ErrorOf<GIFException>([&] { empty.Pixels(0, 0); }), "Image is empty");
    EXPECT_EQ(ErrorOf<GIFException>([&] { pic.SetWidth(3); }),
              "Image width too small for contained frames");
    EXPECT_EQ(ErrorOf<GIFException>([&] { pic.SetHeight(2); }),
              "Image height too small for contained frames");
    // Indices past the table show black.
    f.SetPixel(0, 0, 9);
    RgbaImage img = f.RenderRGBA();
    EXPECT_EQ(std::vector<uint8_t>(img.rgba.begin(), img.rgba.begin() + 4),
              (std::vector<uint8_t>{0, 0, 0, 255}));
}

TEST(GifFrame, ColourTableRules) {
    TGifPicture pic;
    auto& map = pic.Header.ColorMap;
    EXPECT_EQ(ErrorOf<GIFException>([&] { map.ColorAt(0); }), "Color table is empty");
    for (int i = 0; i < 256; ++i) map.Add(MakeColor(uint8_t(i), 0, 0));
    EXPECT_EQ(ErrorOf<GIFException>([&] { map.Add(1); }), "Color table overflow");
    EXPECT_EQ(ErrorOf<GIFException>([&] { map.Delete(300); }), "Invalid color index");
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
    f.Extensions.Add(std::move(g));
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
    second.MergeWithPrevious(two.Images[0]);
    ASSERT_TRUE(second.Transparent());
    int ti = second.GraphicControlExtension()->TransparentColorIndex();
    for (uint8_t p : second.Data) EXPECT_EQ(p, ti);
    // One table holding a colour twice: the second frame's pixels of the
    // other entry show the same colour, and merge too.
    TGifPicture twice;
    for (uint32_t c : {MakeColor(0, 0, 0), MakeColor(5, 6, 7), MakeColor(5, 6, 7)})
        twice.Header.ColorMap.Add(c);
    AddFrame(twice, 0, 0, 2, 1, 1);
    auto& other = AddFrame(twice, 0, 0, 2, 1, 2);
    other.SetPixel(1, 0, 0);
    other.MergeWithPrevious(twice.Images[0]);
    ASSERT_TRUE(other.Transparent());
    EXPECT_EQ(other.Data[0], other.GraphicControlExtension()->TransparentColorIndex());
    EXPECT_EQ(other.Data[1], 0);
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

namespace {
// A 4 x 3 frame over (100, 150, 200), red and (30, 60, 90), the last its
// transparent index when transparent.
TGIFSubImage& DitherFixture(TGifPicture& pic, bool transparent) {
    pic.Header.ColorMap.Add(MakeColor(100, 150, 200));
    pic.Header.ColorMap.Add(MakeColor(255, 0, 0));
    pic.Header.ColorMap.Add(MakeColor(30, 60, 90));
    auto& f = AddFrame(pic, 0, 0, 4, 3, 0);
    f.Data = {0, 0, 2, 0, 0, 1, 0, 0, 2, 0, 0, 0};
    if (transparent) {
        auto g = std::make_unique<TGIFGraphicControlExtension>(&f);
        g->SetTransparentColorIndex(2);
        g->SetTransparent(true);
        f.Extensions.Add(std::move(g));
    }
    return f;
}

struct AutoDither {
    explicit AutoDither(bool on) : was(GIFAutoDither) { GIFAutoDither = on; }
    ~AutoDither() { GIFAutoDither = was; }
    bool was;
};
}  // namespace

// Dithering is in force with poDither, unless poAutoDither asks for a screen
// of at most 8 bits (the unit's flag); then frames render dithered to the
// colour cube (index r x 36 + g x 6 + b of (51r, 51g, 51b)) and the
// picture's palette is the cube. The expected indices were worked out apart
// from this code, by a Python transcription of the engine's rules; by hand:
// (100, 150, 200) is cube entry 93 (102, 153, 153), and its error carried
// (blue 47 x 7 / 16) makes the next one entry 94; the transparent colour
// (30, 60, 90) gives the filler 21 + 7 + 1 + 1 = 30. Rows run left to right,
// then right to left.
TEST(GifFrame, DitheredRenderingToTheColourCube) {
    struct Case {
        uint16_t options;
        bool autoFlag;
        bool dithers;
    } cases[] = {
        {kDefaultPaintOptions, false, false},  // the game's: a true-colour screen
        {kDefaultPaintOptions, true, true},
        {poThreaded | poDither, false, true},
        {poThreaded | poAutoDither, true, false},
    };
    for (const Case& c : cases) {
        AutoDither flag(c.autoFlag);
        TGifPicture pic;
        pic.PaintOptions = c.options;
        auto& f = DitherFixture(pic, true);
        EXPECT_EQ(pic.Dithering(), c.dithers) << c.options;
        TGIFBitmap bmp = f.Bitmap();
        EXPECT_EQ(bmp.indices == f.Data, !c.dithers) << c.options;
        EXPECT_EQ(pic.Palette().size(), c.dithers ? 216u : 3u);
    }
    TGifPicture pic;
    pic.PaintOptions = poDither;
    auto& f = DitherFixture(pic, true);
    TGIFBitmap bmp = f.Bitmap();
    EXPECT_EQ(bmp.indices, (std::vector<uint8_t>{93, 94, 30, 94, 94, 180, 88, 94, 30, 94, 94, 57}));
    EXPECT_EQ(bmp.mask, (std::vector<uint8_t>{0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(bmp.table[93].red, 102);
    EXPECT_EQ(bmp.table[93].blue, 153);
    EXPECT_EQ(bmp.table[215].green, 255);
    EXPECT_EQ(bmp.table[216].red + bmp.table[255].green, 0);  // then black
    // Drawn: the cube's colours, the masked pixels left out.
    RgbaImage img = f.RenderRGBA();
    EXPECT_EQ(std::vector<uint8_t>(img.rgba.begin(), img.rgba.begin() + 12),
              (std::vector<uint8_t>{102, 153, 153, 255, 102, 153, 204, 255, 0, 0, 0, 0}));
    // Without transparency every pixel is dithered, the third too.
    TGifPicture opaque;
    opaque.PaintOptions = poDither;
    EXPECT_EQ(DitherFixture(opaque, false).Bitmap().indices,
              (std::vector<uint8_t>{93, 94, 7, 94, 88, 180, 94, 94, 8, 94, 94, 94}));
    EXPECT_TRUE(DitherFixture(opaque, false).Bitmap().mask.empty());
}

namespace {
BitmapPixels Pixels(uint32_t w, uint32_t h, int bits, std::vector<uint32_t> table,
                    std::vector<uint32_t> px) {
    BitmapPixels b;
    b.width = w;
    b.height = h;
    b.bitsPerPixel = bits;
    b.colorTable = std::move(table);
    b.pixels = std::move(px);
    return b;
}

std::vector<uint32_t> Table(const TGIFColorMap& map) {
    std::vector<uint32_t> out;
    for (int i = 0; i < map.Count(); ++i)
        out.push_back(MakeColor(map.Entry(i).red, map.Entry(i).green, map.Entry(i).blue));
    return out;
}

// The cube entry of a colour: each channel to the nearest of 0, 51 ... 255.
uint8_t CubeIndex(uint32_t c) {
    auto q = [](uint32_t v) { return (int(v & 255) + 3) / 51; };
    return uint8_t(q(c) * 36 + q(c >> 8) * 6 + q(c >> 16));
}
}  // namespace

// A frame made from a bitmap: 1, 4 and 8 bits per pixel keep their table and
// their pixels' indices; every other depth is reduced by ReductionMethod
// (crCube216 by default, nearest colour) into a table of the cube; crNone
// imports the colours as they are, and more than 256 of them overflow.
TEST(GifFrame, FramesFromBitmaps) {
    const uint32_t a = MakeColor(10, 20, 30), b = MakeColor(200, 100, 0), c = MakeColor(0, 0, 255);
    struct Palette {
        int bits;
        std::vector<uint32_t> table;
    } palettes[] = {
        {1, {b, a}},
        {4, {0, c, a, b, MakeColor(1, 1, 1), MakeColor(2, 2, 2)}},
        {8, {c, b, a}},
    };
    for (const Palette& p : palettes) {
        TGifPicture pic;
        pic.AddBitmap(Pixels(3, 2, p.bits, p.table, {a, b, a, b, b, a}));
        const TGIFSubImage& f = *pic.Images[0];
        EXPECT_EQ(Table(f.ColorMap), p.table) << p.bits;
        std::vector<uint8_t> expect;
        for (uint32_t px : {a, b, a, b, b, a})
            expect.push_back(
                uint8_t(std::find(p.table.begin(), p.table.end(), px) - p.table.begin()));
        EXPECT_EQ(f.Data, expect) << p.bits;
        EXPECT_FALSE(f.Transparent());
    }
    // 16, 24 and 32 bits: reduced even with few colours.
    std::vector<uint32_t> many;
    for (uint32_t i = 0; i < 300; ++i)
        many.push_back(MakeColor(uint8_t(i), uint8_t((i >> 8) * 90), 99));
    for (int bits : {16, 24, 32}) {
        TGifPicture pic;
        pic.AddBitmap(Pixels(3, 1, bits, {}, {a, b, c}));
        EXPECT_EQ(pic.Images[0]->ColorMap.Count(), 216) << bits;
        EXPECT_EQ(pic.Images[0]->Data,
                  (std::vector<uint8_t>{CubeIndex(a), CubeIndex(b), CubeIndex(c)}));
        pic.AddBitmap(Pixels(300, 1, bits, {}, many));
        for (size_t i = 0; i < many.size(); ++i)
            ASSERT_EQ(pic.Images[1]->Data[i], CubeIndex(many[i])) << i;
    }
    // crNone: a 24-bit copy whose colours go into the table as they come.
    TGifPicture none;
    none.ReductionMethod = crNone;
    none.AddBitmap(Pixels(4, 1, 24, {}, {b, a, b, c}));
    EXPECT_EQ(Table(none.Images[0]->ColorMap), (std::vector<uint32_t>{b, a, c}));
    EXPECT_EQ(none.Images[0]->Data, (std::vector<uint8_t>{0, 1, 0, 2}));
    EXPECT_EQ(ErrorOf<GIFException>([&] { none.AddBitmap(Pixels(300, 1, 24, {}, many)); }),
              "Color table overflow");
    EXPECT_EQ(none.Images.size(), 1u);
    // The mask: sorted by use, a black entry of its own, made transparent.
    TGifPicture masked;
    masked.AddBitmap(Pixels(3, 1, 8, {a, b}, {a, b, b}), {1, 0, 0});
    const TGIFSubImage& m = *masked.Images[0];
    ASSERT_TRUE(m.Transparent());
    EXPECT_EQ(Table(m.ColorMap), (std::vector<uint32_t>{b, a, 0}));
    EXPECT_EQ(m.Data, (std::vector<uint8_t>{2, 0, 0}));
    EXPECT_EQ(m.GraphicControlExtension()->TransparentColorIndex(), 2);
    // A frame is added as it is; no frame is refused.
    EXPECT_EQ(ErrorOf<GIFException>([&] { masked.Add(nullptr); }),
              "Object type not supported for operation");
}

// Long operations report their progress: a start at 0 %, running steps, an
// end at 100 % (0 % after an error), each with its message; rendering a frame
// reports every 32 rows. A copy reports through the source's hook and then
// clears its own.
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
    // The copy's own warning and progress hooks are cleared afterwards.
    EXPECT_FALSE(copy.OnProgress);
    EXPECT_FALSE(copy.OnDiagnostic);
    copy.OnProgress = hook("b");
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

// The frame's palette: its local table's, or the picture's when it has none;
// the rendered bitmap and its mask are kept until the pixels or the palette
// change; a bitmap receives the rendered bitmap.
TEST(GifFrame, PaletteMaskAndRenderedBitmap) {
    TGifPicture pic;
    pic.Header.ColorMap.Add(MakeColor(1, 1, 1));
    pic.Header.ColorMap.Add(MakeColor(2, 2, 2));
    pic.PaintOptions = kDefaultPaintOptions & ~poDither;
    auto* f = new TGIFSubImage(&pic);
    pic.Add(std::unique_ptr<TGIFSubImage>(f));
    f->SetBounds(0, 0, 2, 1);
    f->Data = {0, 1};
    EXPECT_EQ(f->Palette().size(), 2u);  // the picture's (global) palette
    EXPECT_FALSE(f->HasMask());
    EXPECT_EQ(f->RenderRGBA().rgba, (std::vector<uint8_t>{1, 1, 1, 255, 2, 2, 2, 255}));
    // A transparent frame needs a mask: rendered again with it.
    auto g = std::make_unique<TGIFGraphicControlExtension>(f);
    g->SetTransparentColorIndex(1);
    g->SetTransparent(true);
    f->Extensions.Add(std::move(g));
    EXPECT_TRUE(f->HasMask());
    EXPECT_EQ(f->Bitmap().mask, (std::vector<uint8_t>{0, 1}));
    // A local table: its palette, kept; a change of the table drops it.
    f->ColorMap.Add(MakeColor(9, 0, 0));
    f->ColorMap.Add(MakeColor(0, 9, 0));
    EXPECT_EQ(f->Palette()[0].red, 9);
    EXPECT_EQ(f->RenderRGBA().rgba[0], 9);
    // Another palette: the bitmap drawn with the old one goes, the picture
    // is told.
    int changes = 0;
    pic.OnChange = [&changes](TGifPicture*) { ++changes; };
    f->SetPalette({{7, 7, 7}, {8, 8, 8}});
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(pic.PaletteModified);
    EXPECT_EQ(f->RenderRGBA().rgba[0], 7);
    f->SetPalette({{7, 7, 7}, {8, 8, 8}});  // the same: nothing
    EXPECT_EQ(changes, 2);                  // (the render above announced the change)
    BitmapPixels b;
    f->AssignTo(b);
    EXPECT_EQ(b.bitsPerPixel, 8);
    EXPECT_EQ(b.pixels, (std::vector<uint32_t>{MakeColor(7, 7, 7), MakeColor(8, 8, 8)}));
    // Pixels set through the frame render afresh.
    f->SetPixel(1, 0, 0);
    EXPECT_EQ(f->RenderRGBA().rgba[4], 7);
}
