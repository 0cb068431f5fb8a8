// GIF writing: both encoders decode back with giflib, and the writer's rules.
#include <gtest/gtest.h>

#include <random>

#include "platform/codecs/GifPicture.h"
#include "platform/codecs/gif_reduce.h"
#include "platform/codecs/picture_codec.h"
#include "tests/codecs/error_text.h"
#include "tests/codecs/gif_reference.h"
#include "tests/support/image_fixtures.h"

using namespace vz::images;

namespace {
std::vector<uint8_t> Save(TGifPicture& pic) {
    TMemoryStream s;
    pic.SaveToStream(s);
    return s.TakeData();
}

std::unique_ptr<TGifPicture> Reload(const std::vector<uint8_t>& bytes) {
    auto pic = std::make_unique<TGifPicture>();
    TMemoryStream s(bytes);
    pic->LoadFromStream(s);
    return pic;
}

// A frame of the given colours and pixel pattern.
std::unique_ptr<TGifPicture> Picture(int w, int h, int colours, bool interlaced, unsigned seed,
                                     bool runs) {
    auto pic = std::make_unique<TGifPicture>();
    auto f = std::make_unique<TGIFSubImage>(pic.get());
    for (int i = 0; i < colours; ++i)
        f->ColorMap.Add(MakeColor(uint8_t(i * 7), uint8_t(i * 13), uint8_t(i * 29)));
    f->SetBounds(0, 0, w, h);
    f->SetInterlaced(interlaced);
    std::mt19937 rng(seed);
    int run = 0, cur = 0;
    for (auto& p : f->Data) {
        if (runs) {
            if (run == 0) run = int(rng() % 40) + 1, cur = int(rng() % unsigned(colours));
            p = uint8_t(cur);
            --run;
        } else {
            p = uint8_t(rng() % unsigned(colours));
        }
    }
    pic->Add(std::move(f));
    return pic;
}
}  // namespace

TEST(GifEncode, BothEncodersDecodeBackWithGiflib) {
    struct Case {
        int w, h, colours;
        bool interlaced, runs;
    } cases[] = {
        {1, 1, 2, false, false},    {3, 2, 2, true, false},       {5, 3, 4, true, true},
        {4, 4, 16, true, false},    {64, 64, 256, false, false},  {200, 150, 256, false, true},
        {300, 200, 3, false, true}, {100, 100, 16, false, false}, {257, 3, 200, false, true}};
    for (bool rle : {false, true}) {
        for (const auto& c : cases) {
            auto pic = Picture(c.w, c.h, c.colours, c.interlaced, unsigned(c.w * 7 + c.h), c.runs);
            pic->Encoding = rle ? enRLE : enLZW;
            auto bytes = Save(*pic);
            std::string path = fixtures::Scratch("enc.gif");
            ASSERT_TRUE(WriteWholeFile(path, bytes));
            RefGif ref = GiflibDecode(path);
            ASSERT_TRUE(ref.ok) << c.w << "x" << c.h << " rle " << rle;
            ASSERT_EQ(ref.frames.size(), 1u);
            EXPECT_TRUE(ref.frames[0].indices == pic->Images[0]->Data)
                << c.w << "x" << c.h << " rle " << rle;
            EXPECT_EQ(Reload(bytes)->Images[0]->Data, pic->Images[0]->Data);
        }
    }
}

TEST(GifEncode, OneByOneFrameOfOneBitUsesCodeSizeTwo) {
    auto pic = Picture(1, 1, 2, false, 1, false);
    auto bytes = Save(*pic);
    // header 13, table 6, descriptor 10, then the minimum code size.
    EXPECT_EQ(bytes[13 + 6 + 10], 2);
}

TEST(GifEncode, WriterRules) {
    // No frames: no version to write.
    TGifPicture empty;
    try {
        Save(empty);
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Unsupported GIF version");
    }
    // A global table of 3 colours is written as 4, the last black, size field 1.
    auto pic = Picture(2, 2, 3, false, 3, false);
    for (int i = 0; i < 3; ++i) pic->Header.ColorMap.Add(MakeColor(uint8_t(10 + i), 20, 30));
    pic->Images[0]->ColorMap.Clear();
    auto bytes = Save(*pic);
    EXPECT_EQ(bytes[10] & 0x87, 0x81);
    EXPECT_EQ(bytes[13 + 9], 0);
    EXPECT_EQ(bytes[13 + 10], 0);
    EXPECT_EQ(bytes[13 + 11], 0);
    EXPECT_EQ(Reload(bytes)->Header.ColorMap.Count(), 4);
    // A comment of 300 characters: sub-blocks of 255 and 45, read back as two lines.
    auto c = std::make_unique<TGIFCommentExtension>(pic->Images[0]);
    c->Text = {std::string(300, 'a')};
    pic->Images[0]->Extensions.Add(std::move(c));
    auto again = Reload(Save(*pic));
    auto* back = dynamic_cast<TGIFCommentExtension*>(again->Images[0]->Extensions[0]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Text, (std::vector<std::string>{std::string(255, 'a'), std::string(45, 'a')}));
    // With no colour table at all the picture has 0 bits per pixel, so the
    // only index a frame may hold is 0.
    auto bare = Picture(2, 1, 2, false, 1, false);
    bare->Images[0]->ColorMap.Clear();
    bare->Images[0]->Data = {0, 0};
    EXPECT_NO_THROW(Save(*bare));
    bare->Images[0]->Data = {0, 1};
    try {
        Save(*bare);
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Color not in color table");
    }
    // A picture with extensions says 89a, one without 87a.
    auto with = Save(*pic);
    auto without = Save(*Picture(2, 2, 2, false, 1, false));
    EXPECT_EQ(std::string(with.begin() + 3, with.begin() + 6), "89a");
    EXPECT_EQ(std::string(without.begin() + 3, without.begin() + 6), "87a");
}

TEST(GifEncode, SaveAndLoadKeepFramesExtensionsAndTables) {
    auto pic = Picture(6, 5, 4, false, 9, true);
    auto loop = std::make_unique<TGIFAppExtNSLoop>(pic->Images[0]);
    loop->Loops = 7;
    pic->Images[0]->Extensions.Add(std::move(loop));
    auto gce = std::make_unique<TGIFGraphicControlExtension>(pic->Images[0]);
    gce->SetDelay(25);
    gce->SetDisposal(dpRestoreBackground);
    gce->SetTransparentColorIndex(2);
    gce->SetTransparent(true);
    pic->Images[0]->Extensions.Add(std::move(gce));
    pic->Header.SetWidth(10);
    pic->Header.SetHeight(9);
    auto back = Reload(Save(*pic));
    ASSERT_EQ(back->Images.size(), 1u);
    EXPECT_EQ(back->Width(), 10);
    EXPECT_EQ(back->Images[0]->Data, pic->Images[0]->Data);
    EXPECT_EQ(back->Images[0]->ColorMap.Count(), 4);
    auto* g = back->Images[0]->GraphicControlExtension();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Delay(), 25);
    EXPECT_EQ(g->Disposal(), dpRestoreBackground);
    EXPECT_TRUE(back->Images[0]->Transparent());
    EXPECT_EQ(dynamic_cast<TGIFAppExtNSLoop*>(back->Images[0]->Extensions[0])->Loops, 7);
}

TEST(GifEncode, RgbaRoundTrip) {
    // Few colours: exact. Alpha below 128: transparent.
    RgbaImage img{5, 4, std::vector<uint8_t>(5 * 4 * 4)};
    for (size_t i = 0; i < 20; ++i) {
        uint8_t* p = &img.rgba[4 * i];
        p[0] = uint8_t((i % 3) * 100), p[1] = uint8_t((i % 2) * 200), p[2] = 7, p[3] = 255;
        if (i % 7 == 0) p[0] = p[1] = p[2] = p[3] = 0;
    }
    auto bytes = EncodeGif(img);
    std::string path = fixtures::Scratch("rgba.gif");
    ASSERT_TRUE(WriteWholeFile(path, bytes));
    RefGif ref = GiflibDecode(path);
    ASSERT_TRUE(ref.ok);
    EXPECT_TRUE(RefFrameRGBA(ref.frames[0]) == img.rgba);
    EXPECT_TRUE(DecodeFirstFrame(bytes).rgba == img.rgba);
    // Many colours: reduced to the colour cube, nearest colour.
    RgbaImage many{32, 32, std::vector<uint8_t>(32 * 32 * 4)};
    for (size_t i = 0; i < 32 * 32; ++i) {
        many.rgba[4 * i] = uint8_t(i % 256), many.rgba[4 * i + 1] = uint8_t(i / 4),
                      many.rgba[4 * i + 2] = 99;
        many.rgba[4 * i + 3] = 255;
    }
    RgbaImage back = DecodeFirstFrame(EncodeGif(many));
    for (size_t i = 0; i < 32 * 32; ++i)
        for (int c = 0; c < 3; ++c) {
            int v = many.rgba[4 * i + size_t(c)];
            EXPECT_EQ(back.rgba[4 * i + size_t(c)], ((v + 3) / 51) * 51);
        }
}

TEST(ColourReduction, LookupsAndEngines) {
    int r, g, b;
    TNetscapeColorLookup cube;
    EXPECT_EQ(cube.Lookup(255, 128, 0, r, g, b), 192);
    EXPECT_EQ(MakeColor(uint8_t(r), uint8_t(g), uint8_t(b)), MakeColor(255, 102, 0));
    TMonochromeLookup mono;
    EXPECT_EQ(mono.Lookup(128, 128, 128, r, g, b), 1);
    EXPECT_EQ(mono.Lookup(127, 127, 127, r, g, b), 0);
    // One colour quantised to 16: that colour first.
    TColorQuantizer q(16);
    for (int i = 0; i < 100; ++i) q.AddColor(12, 200, 77);
    auto pal = q.Colors();
    ASSERT_FALSE(pal.empty());
    EXPECT_EQ(pal[0].red, 12);
    EXPECT_EQ(pal[0].green, 200);
    EXPECT_EQ(pal[0].blue, 77);
    // Many colours never exceed the maximum.
    TColorQuantizer q2(8);
    std::mt19937 rng(4);
    for (int i = 0; i < 5000; ++i)
        q2.AddColor(int(rng() & 255), int(rng() & 255), int(rng() & 255));
    EXPECT_LE(q2.Colors().size(), 8u);
    // Floyd-Steinberg on flat mid grey to black and white averages the grey.
    const int w = 32, h = 32;
    std::vector<uint8_t> grey(size_t(w) * h * 3, 128);
    auto fs = ReduceColors(grey.data(), w, h, crMonochrome, dtFloydSteinberg, nullptr, 8);
    ASSERT_EQ(fs.indices.size(), size_t(w) * h);
    int white = 0;
    for (auto i : fs.indices) white += i;
    EXPECT_NEAR(double(white) / (w * h), 128.0 / 255.0, 0.05);
    for (int d = dtStucki; d <= dtBurkes; ++d) {
        auto other = ReduceColors(grey.data(), w, h, crMonochrome, d, nullptr, 8);
        int wh = 0;
        for (auto i : other.indices) wh += i;
        EXPECT_NEAR(double(wh) / (w * h), 128.0 / 255.0, 0.08) << d;
    }
    // Unknown reduction or dither values give an empty result.
    EXPECT_TRUE(ReduceColors(grey.data(), w, h, crCube216, 7, nullptr, 8).indices.empty());
    EXPECT_TRUE(ReduceColors(grey.data(), w, h, 10, 0, nullptr, 8).indices.empty());
    // crNone: a 24-bit copy.
    auto copy = ReduceColors(grey.data(), w, h, crNone, 0, nullptr, 8);
    EXPECT_EQ(copy.bitsPerPixel, 24);
    EXPECT_TRUE(copy.indices.empty());
    EXPECT_EQ(copy.rgb, grey);
    // The optimised palette of a two-colour picture holds both.
    std::vector<uint8_t> two(size_t(w) * h * 3, 0);
    for (size_t i = 0; i < two.size() / 2; ++i) two[i] = 255;
    auto opt = ReduceColors(two.data(), w, h, crOptimized, dtNearest, nullptr, 4);
    ASSERT_EQ(opt.palette.size(), 16u);
    EXPECT_EQ(opt.indices.size(), size_t(w) * h);
    // A depth of 0: 2^0 colours.
    EXPECT_EQ(ReduceColors(two.data(), w, h, crOptimized, dtNearest, nullptr, 0).palette.size(),
              1u);
    // The engines by their dither value; the three-row family together.
    TNetscapeColorLookup lookup;
    EXPECT_NE(dynamic_cast<TStuckiDitherer*>(MakeDitherEngine(dtStucki, lookup, 4).get()), nullptr);
    EXPECT_NE(dynamic_cast<T5by3Ditherer*>(MakeDitherEngine(dtSierra, lookup, 4).get()), nullptr);
    EXPECT_NE(dynamic_cast<T5by3Ditherer*>(MakeDitherEngine(dtJaJuNi, lookup, 4).get()), nullptr);
    EXPECT_EQ(dynamic_cast<T5by3Ditherer*>(MakeDitherEngine(dtBurkes, lookup, 4).get()), nullptr);
    EXPECT_NE(dynamic_cast<TSteveArcheDitherer*>(MakeDitherEngine(dtSteveArche, lookup, 4).get()),
              nullptr);
}

// The bitmap writer takes 8 or 24 bits and a size other than 0, and loads
// its rows (and, at 8 bits, the palette followed by black) into the bitmap
// when it goes.
TEST(ColourReduction, DibWriter) {
    TGIFBitmap b;
    EXPECT_EQ(ErrorOf([&] { TDIBWriter w(b, {}, 2, 2, 16); }), "Unsupported PixelFormat");
    EXPECT_EQ(ErrorOf([&] { TDIBWriter w(b, {}, 0, 2, 8); }), "Invalid image dimensions");
    EXPECT_EQ(ErrorOf([&] { TDIBWriter w(b, {}, 2, 0, 24); }), "Invalid image dimensions");
    EXPECT_EQ(ErrorOf([&] {
                  TDIBWriter w(b, {}, 2, 3, 8);
                  w.ScanLine(2);
              }),
              "Scan line index out of range");
    {
        TDIBWriter w(b, {{1, 2, 3}, {4, 5, 6}}, 2, 3, 8);
        w.ScanLine(0)[1] = 1;
        w.ScanLine(1)[2] = 2;
    }
    EXPECT_EQ(b.width, 3);
    EXPECT_EQ(b.indices, (std::vector<uint8_t>{0, 1, 0, 0, 0, 2}));
    EXPECT_EQ(b.table[1].blue, 6);
    EXPECT_EQ(b.table[2].red, 0);  // past the palette: black
    // Read as 24 bits, the bitmap takes its table's colours.
    TDIBReader r(b, 24);
    EXPECT_EQ(r.ScanLine(0)[3], 4);
}
