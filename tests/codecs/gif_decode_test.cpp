// GIF reading against giflib, and the stream rules of the reader.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/codecs/GifPicture.h"
#include "platform/codecs/picture_codec.h"
#include "tests/codecs/error_text.h"
#include "tests/codecs/gif_reference.h"
#include "tests/support/image_fixtures.h"

using namespace vz::images;

namespace {
std::string GifDir() { return fixtures::Generated("make_gif_fixtures.py"); }

std::vector<uint8_t> Bytes(const std::string& path) {
    std::vector<uint8_t> b;
    EXPECT_TRUE(ReadWholeFile(path, b)) << path;
    return b;
}

struct Loaded {
    std::unique_ptr<TGifPicture> pic = std::make_unique<TGifPicture>();
    std::vector<std::string> warnings;
};

Loaded Load(const std::vector<uint8_t>& bytes) {
    Loaded l;
    l.pic->OnDiagnostic = [&w = l.warnings](TGifPicture*, int, const std::string& m) {
        w.push_back(m);
    };
    TMemoryStream s(bytes);
    l.pic->LoadFromStream(s);
    return l;
}

// A minimal GIF around raw image data (min code size + sub-blocks given).
std::vector<uint8_t> GifWithData(int w, int h, const std::vector<uint8_t>& data,
                                 bool globalTable = true) {
    std::vector<uint8_t> g = {
        'G', 'I', 'F', '8', '9', 'a', uint8_t(w), 0, uint8_t(h), 0, uint8_t(globalTable ? 0x81 : 0),
        0,   0};
    if (globalTable) {
        uint8_t t[12] = {0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 0, 255};
        g.insert(g.end(), t, t + 12);
    }
    uint8_t desc[10] = {0x2C, 0, 0, 0, 0, uint8_t(w), 0, uint8_t(h), 0, 0};
    g.insert(g.end(), desc, desc + 10);
    g.insert(g.end(), data.begin(), data.end());
    g.push_back(0x3B);
    return g;
}
}  // namespace

TEST(GifDecode, FramesMatchGiflib) {
    std::string dir = GifDir();
    ASSERT_FALSE(dir.empty());
    std::ifstream manifest(dir + "/manifest.txt");
    std::string name;
    int checked = 0;
    while (std::getline(manifest, name)) {
        if (name.empty()) continue;
        std::string path = dir + "/" + name + ".gif";
        RefGif ref = GiflibDecode(path);
        ASSERT_TRUE(ref.ok) << name;
        Loaded ours;
        ASSERT_NO_THROW(ours = Load(Bytes(path))) << name;
        ASSERT_EQ(ours.pic->Images.size(), ref.frames.size()) << name;
        EXPECT_EQ(ours.pic->Width(), ref.width) << name;
        for (size_t i = 0; i < ref.frames.size(); ++i) {
            auto& f = *ours.pic->Images[i];
            const auto& r = ref.frames[i];
            EXPECT_EQ(f.Left(), r.left) << name;
            EXPECT_EQ(f.Top(), r.top) << name;
            EXPECT_TRUE(f.Data == r.indices) << name << " frame " << i;
            int ti = f.Transparent() ? f.GraphicControlExtension()->TransparentColorIndex() : -1;
            EXPECT_EQ(ti, r.transparent) << name;
            if (!r.colors.empty()) {
                EXPECT_TRUE(f.RenderRGBA().rgba == RefFrameRGBA(r)) << name << " frame " << i;
            }
        }
        // The harness picture: the first frame alone on a transparent screen.
        if (!ref.frames[0].colors.empty()) {
            RgbaImage first = DecodeFirstFrame(Bytes(path));
            std::vector<unsigned char> expect(size_t(ref.width) * ref.height * 4, 0);
            auto own = RefFrameRGBA(ref.frames[0]);
            const auto& r = ref.frames[0];
            for (int y = 0; y < r.height && r.top + y < ref.height; ++y)
                for (int x = 0; x < r.width && r.left + x < ref.width; ++x)
                    for (int c = 0; c < 4; ++c)
                        expect[(size_t(r.top + y) * ref.width + size_t(r.left + x)) * 4 + c] =
                            own[(size_t(y) * r.width + size_t(x)) * 4 + c];
            EXPECT_TRUE(first.rgba == expect) << name;
        }
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

// An extension label no class is registered for fails the load: giflib
// reads the file (one frame), ours refuses it, the stream goes back to where
// the picture began, and frames read completely before it stay.
TEST(GifDecode, UnknownExtensionFailsTheLoad) {
    const std::string path = GifDir() + "/unknown_extension.gif";
    RefGif ref = GiflibDecode(path);
    ASSERT_TRUE(ref.ok);
    EXPECT_EQ(ref.frames.size(), 1u);
    auto failsWith = [](const std::vector<uint8_t>& bytes, size_t framesKept) {
        TGifPicture pic;
        TMemoryStream s(bytes);
        try {
            pic.LoadFromStream(s);
            ADD_FAILURE() << "loaded";
        } catch (const GIFException& e) {
            EXPECT_STREQ(e.what(), "Unknown extension type");
        }
        EXPECT_EQ(s.Position(), 0u);
        EXPECT_EQ(pic.Images.size(), framesKept);
    };
    failsWith(Bytes(path), 0);
    // One whole frame, then a block of label 0x99 before the trailer.
    auto two = Bytes(GifDir() + "/version_87a.gif");
    ASSERT_EQ(two.back(), 0x3B);
    const uint8_t unknown[] = {0x21, 0x99, 0x03, 'a', 'b', 'c', 0x00};
    two.insert(two.end() - 1, std::begin(unknown), std::end(unknown));
    failsWith(two, 1);
}

// A picture with no colour table at all loads, but its palette cannot be
// had: asked for directly or while a frame renders, it raises. Only while
// dithering is in force (the cube) does such a frame render.
TEST(GifDecode, NoColourTableHasNoPalette) {
    auto bytes = Bytes(GifDir() + "/no_color_table.gif");
    auto l = Load(bytes);
    ASSERT_EQ(l.pic->Images.size(), 1u);
    const std::string none = "No global or local color table defined";
    EXPECT_EQ(ErrorOf<GIFException>([&] { l.pic->Palette(); }), none);
    EXPECT_EQ(ErrorOf<GIFException>([&] { l.pic->Images[0]->Palette(); }), none);
    EXPECT_EQ(ErrorOf<GIFException>([&] { l.pic->Images[0]->RenderRGBA(); }), none);
    EXPECT_EQ(ErrorOf<GIFException>([&] { DecodeFirstFrame(bytes); }), none);
    l.pic->PaintOptions = poDither;  // dithering in force, not only on 8-bit screens
    EXPECT_EQ(l.pic->Palette().size(), 216u);
    EXPECT_EQ(l.pic->Images[0]->RenderRGBA().width, 8u);
}

TEST(GifDecode, StreamRules) {
    auto base = Bytes(GifDir() + "/version_87a.gif");
    // Four bytes in front of the signature load; three or five do not.
    for (int pad : {3, 4, 5}) {
        std::vector<uint8_t> b(size_t(pad), 'x');
        b.insert(b.end(), base.begin(), base.end());
        if (pad == 4) {
            EXPECT_NO_THROW(Load(b));
        } else {
            try {
                Load(b);
                FAIL() << pad;
            } catch (const GIFException& e) {
                EXPECT_STREQ(e.what(), "Invalid GIF signature");
            }
        }
    }
    // Lower-case signature and odd version bytes.
    auto lower = base;
    lower[0] = 'g', lower[1] = 'i', lower[2] = 'f', lower[3] = '9', lower[4] = '9', lower[5] = 'z';
    EXPECT_EQ(Load(lower).pic->Images.size(), 1u);
    // No trailer: silent. 0x3C instead: two warnings.
    auto noTrailer = base;
    noTrailer.pop_back();
    EXPECT_TRUE(Load(noTrailer).warnings.empty());
    auto badTrailer = base;
    badTrailer.back() = 0x3C;
    EXPECT_EQ(Load(badTrailer).warnings,
              (std::vector<std::string>{"Unknown GIF block type", "Invalid Image trailer"}));
    // Zero bytes between blocks are skipped.
    auto zeros = base;
    zeros.insert(zeros.end() - 1, {0, 0, 0});
    EXPECT_EQ(Load(zeros).pic->Images.size(), 1u);
    // A frame of extensions only before the trailer.
    auto extOnly = base;
    uint8_t comment[] = {0x21, 0xFE, 2, 'h', 'i', 0};
    extOnly.insert(extOnly.end() - 1, comment, comment + sizeof comment);
    auto l = Load(extOnly);
    ASSERT_EQ(l.pic->Images.size(), 2u);
    EXPECT_TRUE(l.pic->Images[1]->Empty());
    // A frame of width 0 takes the logical screen and warns.
    auto zeroWidth = base;
    size_t desc = 13 + 12;  // header, 4-entry table
    ASSERT_EQ(zeroWidth[desc], 0x2C);
    zeroWidth[desc + 5] = 0;
    auto z = Load(zeroWidth);
    EXPECT_EQ(z.pic->Images[0]->Width(), 3);
    EXPECT_EQ(z.warnings.front(), "Image exceeds Logical Screen size");
}

TEST(GifDecode, LzwEdgeCases) {
    // Codes of min size 2: clear 4, end 5. Bits are packed LSB first.
    auto pack = [](std::vector<std::pair<int, int>> codes) {
        std::vector<uint8_t> out;
        uint32_t acc = 0;
        int n = 0;
        for (auto [c, w] : codes) {
            acc |= uint32_t(c) << n;
            n += w;
            while (n >= 8) out.push_back(uint8_t(acc)), acc >>= 8, n -= 8;
        }
        if (n) out.push_back(uint8_t(acc));
        return out;
    };
    auto frame = [&](std::vector<std::pair<int, int>> codes, int w, int h) {
        auto data = pack(codes);
        std::vector<uint8_t> blocks = {2, uint8_t(data.size())};
        blocks.insert(blocks.end(), data.begin(), data.end());
        blocks.push_back(0);
        auto l = Load(GifWithData(w, h, blocks));
        return l.pic->Images[0]->Data;
    };
    // No clear code first; two clears in a row; KwKwK (code == next).
    EXPECT_EQ(frame({{1, 3}, {2, 3}, {5, 3}}, 2, 1), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(frame({{4, 3}, {4, 3}, {3, 3}, {5, 3}}, 1, 1), (std::vector<uint8_t>{3}));
    EXPECT_EQ(frame({{4, 3}, {1, 3}, {6, 3}, {5, 3}}, 3, 1), (std::vector<uint8_t>{1, 1, 1}));
    // Clear then end code: one pixel of the end code's low bits.
    EXPECT_EQ(frame({{4, 3}, {5, 3}}, 1, 1), (std::vector<uint8_t>{5}));
    // Data that ends two codes early leaves the initial value.
    EXPECT_EQ(frame({{4, 3}, {1, 3}, {2, 3}, {5, 3}}, 4, 1), (std::vector<uint8_t>{1, 2, 0, 0}));
}

TEST(GifDecode, RefusalsFailSafely) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        const char* message;
    };
    std::vector<Case> cases = {
        {"min code size 12", {12, 1, 0, 0}, "Invalid GIF data"},
        {"min code size 0", {0, 1, 0, 0}, "Invalid GIF data"},
    };
    for (const auto& c : cases) {
        try {
            Load(GifWithData(2, 2, c.data));
            FAIL() << c.what;
        } catch (const GIFException& e) {
            EXPECT_STREQ(e.what(), c.message) << c.what;
        }
    }
    // Truncated files: the stream goes back to where the picture began.
    auto base = Bytes(GifDir() + "/plain_c16_13x17_n.gif");
    for (size_t cut : {size_t(3), size_t(10), size_t(20), base.size() / 2}) {
        std::vector<uint8_t> b(base.begin(), base.begin() + long(cut));
        TGifPicture pic;
        TMemoryStream s(b);
        s.SetPosition(0);
        try {
            pic.LoadFromStream(s);
        } catch (const GIFException& e) {
            EXPECT_EQ(s.Position(), 0u);
            EXPECT_STREQ(e.what(), "Premature end of data");
        }
    }
    // A frame larger than any picture we hold is refused before allocating.
    std::vector<uint8_t> huge = {'G',  'I',  'F',  '8',  '9',  'a', 0xFF, 0xFF, 0xFF,
                                 0xFF, 0,    0,    0,    0x2C, 0,   0,    0,    0,
                                 0xFF, 0xFF, 0xFF, 0xFF, 0,    2,   0,    0x3B};
    try {
        Load(huge);
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Invalid image dimensions");
    }
    // An unregistered label with nothing after it.
    std::vector<uint8_t> cut = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x21};
    try {
        Load(cut);
        FAIL();
    } catch (const GIFException& e) {
        EXPECT_STREQ(e.what(), "Unknown extension type");
    }
}

TEST(GifDecode, LoopingAndApplicationExtensions) {
    auto l = Load(Bytes(GifDir() + "/animated_disposal.gif"));
    auto* loop = dynamic_cast<TGIFAppExtNSLoop*>(l.pic->Images[0]->Extensions[0]);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->Loops, 3);
    // ANIMEXTS1.0 is a looping extension too.
    auto b = Bytes(GifDir() + "/animated_disposal.gif");
    auto pos =
        std::search(b.begin(), b.end(), std::begin("NETSCAPE2.0"), std::end("NETSCAPE2.0") - 1);
    ASSERT_NE(pos, b.end());
    std::copy_n("ANIMEXTS1.0", 11, pos);
    auto a = Load(b);
    EXPECT_NE(dynamic_cast<TGIFAppExtNSLoop*>(a.pic->Images[0]->Extensions[0]), nullptr);
}

// An application block longer than 11 bytes: the identification, the rest
// skipped, then the data sub-blocks; a file cut inside the skipped bytes
// still loads, with the frames read before it.
TEST(GifDecode, LongApplicationBlocks) {
    auto base = Bytes(GifDir() + "/version_87a.gif");
    ASSERT_EQ(base.back(), 0x3B);
    std::vector<uint8_t> block = {0x21, 0xFF, 14,  'V', 'A', 'R', 'Z', 'E',  'L',  'A', 'N',
                                  '1',  '.',  '0', 'x', 'y', 'z', 2,   0xAB, 0xCD, 0};
    auto whole = base;
    whole.insert(whole.end() - 1, block.begin(), block.end());
    auto l = Load(whole);
    ASSERT_EQ(l.pic->Images.size(), 2u);
    auto* app = dynamic_cast<TGIFUnknownAppExtension*>(l.pic->Images[1]->Extensions[0]);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(std::string(app->FIdent.begin(), app->FIdent.end()), "VARZELAN1.0");
    ASSERT_EQ(app->Blocks.size(), 1u);
    EXPECT_EQ(app->Blocks[0].Size(), 2);
    EXPECT_EQ(app->Blocks[0].Data()[1], 0xCD);
    // Written back with a block of 11 and the kept sub-block.
    TMemoryStream out;
    app->SaveToStream(out);
    EXPECT_EQ(out.Data(), (std::vector<uint8_t>{0x21, 0xFF, 11, 'V', 'A', 'R', 'Z', 'E', 'L', 'A',
                                                'N', '1', '.', '0', 2, 0xAB, 0xCD, 0}));
    // Cut inside the skipped bytes (no trailer either).
    auto cut = base;
    cut.pop_back();
    cut.insert(cut.end(), block.begin(), block.begin() + 15);
    auto c = Load(cut);
    ASSERT_EQ(c.pic->Images.size(), 2u);
    EXPECT_EQ(c.pic->Images[0]->Width(), 3);
    EXPECT_NE(dynamic_cast<TGIFUnknownAppExtension*>(c.pic->Images[1]->Extensions[0]), nullptr);
}

// The extension classes come from two registries searched from their last
// entry; the application class resolves to the class of its identification.
TEST(GifDecode, ExtensionRegistries) {
    EXPECT_EQ(ExtensionList().Find(0x01), &TGIFTextExtension::Class());
    EXPECT_EQ(ExtensionList().Find(0xF9), &TGIFGraphicControlExtension::Class());
    EXPECT_EQ(ExtensionList().Find(0xFE), &TGIFCommentExtension::Class());
    EXPECT_EQ(ExtensionList().Find(0xFF), &TGIFApplicationExtension::Class());
    EXPECT_EQ(ExtensionList().Find(0x99), nullptr);
    TAppExtensionList::Ident ns, ae, other;
    std::copy_n("NETSCAPE2.0", 11, ns.begin());
    std::copy_n("ANIMEXTS1.0", 11, ae.begin());
    std::copy_n("NETSCAPE2.1", 11, other.begin());
    EXPECT_EQ(AppExtensionList().Find(ns), &TGIFAppExtNSLoop::Class());
    EXPECT_EQ(AppExtensionList().Find(ae), &TGIFAppExtNSLoop::Class());
    EXPECT_EQ(AppExtensionList().Find(other), nullptr);
    // The last entry of a label or identification wins.
    TExtensionList labels;
    labels.Add(0xFE, &TGIFCommentExtension::Class());
    labels.Add(0xFE, &TGIFTextExtension::Class());
    EXPECT_EQ(labels.Find(0xFE), &TGIFTextExtension::Class());
    TAppExtensionList apps;
    apps.Add(ns, &TGIFAppExtNSLoop::Class());
    apps.Add(ns, &TGIFUnknownAppExtension::Class());
    EXPECT_EQ(apps.Find(ns), &TGIFUnknownAppExtension::Class());
    // Resolving an application block by what follows its label.
    auto resolve = [](std::vector<uint8_t> bytes) {
        TMemoryStream s(bytes);
        return TGIFApplicationExtension::Class().ResolveClass(s);
    };
    std::vector<uint8_t> loop = {11};
    loop.insert(loop.end(), ns.begin(), ns.end());
    EXPECT_EQ(resolve(loop), &TGIFAppExtNSLoop::Class());
    EXPECT_EQ(resolve({11, 'N', 'E'}), &TGIFUnknownAppExtension::Class());
    EXPECT_EQ(resolve({10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), &TGIFUnknownAppExtension::Class());
    EXPECT_EQ(resolve({10, 1, 2}), nullptr);
    EXPECT_EQ(resolve({3, 1, 2, 3}), &TGIFUnknownAppExtension::Class());
    EXPECT_EQ(resolve({}), nullptr);
}

// The lists own their items: deleting frees, Remove only takes out, and a
// frame or an extension freed elsewhere takes itself out of its list.
TEST(GifDecode, ItemListsOwnTheirItems) {
    TGifPicture pic;
    pic.Images.Add(std::make_unique<TGIFSubImage>(&pic));
    pic.Images.Add(std::make_unique<TGIFSubImage>(&pic));
    pic.Images.Add(std::make_unique<TGIFSubImage>(&pic));
    TGIFSubImage* second = pic.Images[1];
    auto* c1 = new TGIFCommentExtension(second);
    second->Extensions.Add(std::unique_ptr<TGIFExtension>(c1));
    second->Extensions.Add(std::make_unique<TGIFCommentExtension>(second));
    delete c1;
    EXPECT_EQ(second->Extensions.size(), 1u);
    TGIFItem* taken = pic.Images.Remove(second);
    EXPECT_EQ(taken, second);
    EXPECT_EQ(pic.Images.size(), 2u);
    pic.Images.Add(std::unique_ptr<TGIFItem>(taken));
    EXPECT_EQ(pic.Images.IndexOf(second), 2);
    delete pic.Images[0];
    EXPECT_EQ(pic.Images.size(), 2u);
    EXPECT_EQ(pic.Images[1], second);
    pic.Images.Delete(1);
    EXPECT_EQ(pic.Images.size(), 1u);
    pic.Images.Clear();
    EXPECT_TRUE(pic.Images.empty());
    // The header takes a colour table and clears the rest.
    TGifPicture other;
    other.Header.ColorMap.Add(MakeColor(1, 2, 3));
    pic.Header.SetWidth(9);
    pic.Header.Assign(other.Header.ColorMap);
    EXPECT_EQ(pic.Header.Width(), 0);
    EXPECT_EQ(pic.Header.ColorMap.Count(), 1);
    EXPECT_EQ(pic.Header.ColorMap.ColorAt(0), MakeColor(1, 2, 3));
}

// Data that ends early: "Premature end of data" when a sub-block announces
// more bytes than remain, "Decoder bit buffer under-run" when a code is asked
// for after the block terminator with no bits left over (once for the pixel
// that found the end, once for the value asked for after the filling); a
// frame cut anywhere never warns of an under-run, keeps the pixels decoded
// so far and leaves the rest at the initial value.
TEST(GifDecode, FramesThatEndEarlyWarnAsTheReaderSays) {
    // 6 x 2, code size 4, a sub-block of 11 announced at the very end.
    std::vector<uint8_t> g = {'G',  'I', 'F', '8', '9', 'a', 6, 0, 2, 0, 0, 0,   0,
                              0x2C, 0,   0,   0,   0,   6,   0, 2, 0, 0, 4, 0x0b};
    EXPECT_EQ(Load(g).warnings, (std::vector<std::string>{"Premature end of data"}));
    // The terminator before the last pixels: codes 4 1 1 1 1 of code size 2
    // fill 16 bits exactly.
    auto w = Load(GifWithData(3, 2, {2, 2, 0x4C, 0x12, 0})).warnings;
    EXPECT_EQ(w, (std::vector<std::string>{"Decoder bit buffer under-run",
                                           "Decoder bit buffer under-run"}));
    // Bits left over after the terminator: no warning.
    EXPECT_TRUE(Load(GifWithData(3, 2, {2, 1, 0x0C, 0})).warnings.empty());
    // Every cut of a frame of several sub-blocks.
    auto whole = Bytes(GifDir() + "/plain_c16_13x17_n.gif");
    auto full = Load(whole);
    ASSERT_TRUE(full.warnings.empty());
    const auto& fullData = full.pic->Images[0]->Data;
    // The header, the global table, the descriptor, the local table: then
    // the minimum code size byte.
    size_t desc = 13 + ((whole[10] & 0x80) ? 3u * (2u << (whole[10] & 7)) : 0u);
    ASSERT_EQ(whole[desc], 0x2C);
    size_t data = desc + 10 + ((whole[desc + 9] & 0x80) ? 3u * (2u << (whole[desc + 9] & 7)) : 0u);
    // The same data in sub-blocks of 7 bytes.
    std::vector<uint8_t> codes;
    size_t p = data + 1;
    for (; p < whole.size() && whole[p] != 0; p += whole[p] + 1u)
        codes.insert(codes.end(), whole.begin() + long(p) + 1,
                     whole.begin() + long(p + whole[p]) + 1);
    std::vector<uint8_t> split(whole.begin(), whole.begin() + long(data) + 1);
    std::vector<size_t> lengths;  // where each sub-block's length byte stands
    for (size_t i = 0; i < codes.size(); i += 7) {
        size_t n = std::min<size_t>(7, codes.size() - i);
        lengths.push_back(split.size());
        split.push_back(uint8_t(n));
        split.insert(split.end(), codes.begin() + long(i), codes.begin() + long(i + n));
    }
    split.insert(split.end(), whole.begin() + long(p), whole.end());
    whole = split;
    ASSERT_EQ(Load(whole).pic->Images[0]->Data, fullData);
    ASSERT_GT(lengths.size(), 3u);
    for (size_t cut = data + 1; cut < lengths.back() + whole[lengths.back()] + 1u; ++cut) {
        std::vector<uint8_t> b(whole.begin(), whole.begin() + long(cut));
        auto l = Load(b);
        bool inside = false;
        for (size_t p : lengths) inside = inside || (cut > p && cut <= p + whole[p]);
        EXPECT_EQ(l.warnings, inside ? std::vector<std::string>{"Premature end of data"}
                                     : std::vector<std::string>{})
            << cut;
        const auto& d = l.pic->Images[0]->Data;
        size_t k = 0;
        while (k < d.size() && d[k] == fullData[k]) ++k;
        for (size_t i = k; i < d.size(); ++i) ASSERT_EQ(d[i], 0) << cut << " pixel " << i;
    }
}
