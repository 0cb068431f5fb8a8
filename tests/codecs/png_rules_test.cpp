// PNG reading rules: every refusal with its message, the faults that must be
// handled soundly, gamma, ancillary chunks and the picture operations.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/codecs/GifPicture.h"
#include "platform/codecs/picture_codec.h"
#include "tests/codecs/error_text.h"
#include "tests/codecs/png_reference.h"
#include "tests/support/image_fixtures.h"

using namespace vz::images;

namespace {
// A failed read marks the test as failed but does not stop it; the caller then gets an empty
// vector.
std::vector<uint8_t> Fixture(const std::string& name) {
    std::vector<uint8_t> b;
    EXPECT_TRUE(ReadWholeFile(fixtures::Generated("make_png_fixtures.py") + "/" + name + ".png", b))
        << name;
    return b;
}

// Appends the number with its highest byte first, as PNG stores its integers: 65536 becomes 0, 1,
// 0, 0. The shift count must be signed, because the loop ends when it drops to -8.
void PutBE(std::vector<uint8_t>& v, uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back(uint8_t(x >> s));
}

// Builds a complete chunk: body length, tag, body and CRC. The length leaves out the other 12
// bytes, so a 13-byte IHDR body makes a chunk of 25 bytes. The tag must have four characters,
// because the CRC reads exactly four.
std::vector<uint8_t> Chunk(const std::string& tag, const std::vector<uint8_t>& body) {
    std::vector<uint8_t> c;
    PutBE(c, uint32_t(body.size()));
    c.insert(c.end(), tag.begin(), tag.end());
    c.insert(c.end(), body.begin(), body.end());
    uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(tag.data()), 4));
    // The CRC runs on from the tag into the body. An empty body must be skipped: its data pointer
    // may be null, and zlib answers a null buffer with the starting value 0, which would throw
    // away the CRC of the tag.
    if (!body.empty()) crc = uint32_t(crc32(crc, body.data(), uInt(body.size())));
    PutBE(c, crc);
    return c;
}

// Checks nothing, so the tests can write headers that have to be refused. The fixed 0 between comp
// and inter is the filter method.
std::vector<uint8_t> Ihdr(uint32_t w, uint32_t h, uint8_t depth, uint8_t ct, uint8_t comp = 0,
                          uint8_t inter = 0) {
    std::vector<uint8_t> b;
    PutBE(b, w);
    PutBE(b, h);
    b.insert(b.end(), {depth, ct, comp, 0, inter});
    return Chunk("IHDR", b);
}

// Joins the signature and the chunks just as given. It adds no IEND and leaves the order alone, so
// broken files can be put together with it.
std::vector<uint8_t> Png(std::initializer_list<std::vector<uint8_t>> chunks) {
    std::vector<uint8_t> p = {137, 80, 78, 71, 13, 10, 26, 10};
    for (const auto& c : chunks) p.insert(p.end(), c.begin(), c.end());
    return p;
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& raw) {
    // compressBound gives the worst-case size for the buffer. compress then sets n to the size
    // really used, and the resize cuts off the rest, which would otherwise end up in the chunk.
    uLongf n = compressBound(uLong(raw.size()));
    std::vector<uint8_t> out(n);
    compress(out.data(), &n, raw.data(), uLong(raw.size()));
    out.resize(n);
    return out;
}

// Grey 8-bit rows with filter 0.
std::vector<uint8_t> GreyIdat(uint32_t w, uint32_t h, uint8_t v) {
    // Each row starts with its filter byte. A 2x2 picture of value 9 is 0, 9, 9, 0, 9, 9 before
    // deflation.
    std::vector<uint8_t> raw;
    for (uint32_t y = 0; y < h; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), w, v);
    }
    return Chunk("IDAT", Deflate(raw));
}

// An empty string means that the bytes were decoded without an error, which the tests use to check
// their sound inputs first.
std::string LoadError(const std::vector<uint8_t>& bytes) {
    return ErrorOf([&] { DecodePng(bytes); });
}

const std::string kPNG = "\"Portable Network Graphics\"";
}  // namespace

// Each case damages one thing and compares the complete message, so even the odd spellings and the
// "\r\n" in the texts are part of what is checked.
TEST(PngRules, EveryRefusalHasItsMessage) {
    const auto ok = Png({Ihdr(2, 2, 8, 0), GreyIdat(2, 2, 9), Chunk("IEND", {})});
    ASSERT_EQ(LoadError(ok), "");
    auto flipped = ok;
    // Offset 19 is the lowest byte of the width: 8 of signature, 8 of length and tag, and 3 into
    // the body. The width 2 becomes 3 while the stored CRC still belongs to 2.
    flipped[8 + 8 + 3] ^= 1;  // a byte of the header's body
    // Drops the 12 bytes of IEND and the last 8 of the IDAT chunk, which are its CRC and the final
    // four bytes of its data.
    auto cutInside = std::vector<uint8_t>(ok.begin(), ok.end() - 20);
    auto cutBetween = std::vector<uint8_t>(ok.begin(), ok.end() - 12);  // IEND missing
    // The label is printed when a case fails. In the two cases cut from ok further down, dropping
    // 10 bytes leaves two of IEND's four length bytes, and dropping 6 leaves the length and half
    // of the tag.
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string message;
    } cases[] = {
        {"short stream",
         {137, 80, 78},
         "The file being readed is not a valid " + kPNG +
             " image because it contains an invalid header. This file may be "
             "corruped, try obtaining it again."},
        {"wrong signature", Png({}), ""},
        {"IHDR not first", Png({Chunk("gAMA", {0, 0, 0, 1}), Ihdr(1, 1, 8, 0)}),
         "This " + kPNG +
             " image is not supported or it might be invalid.\r\n(IHDR chunk is not the first)"},
        {"no image data", Png({Ihdr(1, 1, 8, 0), Chunk("IEND", {})}),
         "This " + kPNG + " image contains no data."},
        {"unknown critical chunk", Png({Ihdr(1, 1, 8, 0), Chunk("ABCD", {1})}),
         "This " + kPNG + " image contains an unknown critical part which could not be decoded."},
        {"crc", flipped,
         "This " + kPNG +
             " image is not valid because it contains invalid pieces of data (crc error)"},
        {"cut inside a chunk", cutInside,
         "This " + kPNG +
             " image is not valid because it contains invalid pieces of data (crc error)"},
        {"cut inside a chunk's length", std::vector<uint8_t>(ok.begin(), ok.end() - 10),
         "This " + kPNG +
             " image is not valid because it contains invalid pieces of data (crc error)"},
        {"cut inside a chunk's tag", std::vector<uint8_t>(ok.begin(), ok.end() - 6),
         "This " + kPNG +
             " image is not valid because it contains invalid pieces of data (crc error)"},
        {"cut between chunks", cutBetween,
         "This " + kPNG +
             " image is invalid because the decoder found an unexpected end of the file."},
        {"short IHDR", Png({Chunk("IHDR", {0, 0, 0, 1})}),
         "The " + kPNG +
             " image could not be loaded because one of its main piece of data (ihdr) might be "
             "corrupted"},
        {"width above 65535", Png({Ihdr(65536, 1, 8, 0)}),
         "This " + kPNG +
             " image is not supported because either it's width or height exceeds the maximum "
             "size, "
             "which is 65535 pixels length."},
        {"absurd area", Png({Ihdr(65535, 65535, 8, 6)}),
         "This " + kPNG +
             " image is not supported because either it's width or height exceeds the maximum "
             "size, "
             "which is 65535 pixels length."},
        {"zero width", Png({Ihdr(0, 5, 8, 0)}),
         "The " + kPNG +
             " image could not be loaded because one of its main piece of data (ihdr) might be "
             "corrupted"},
        {"compression 1", Png({Ihdr(1, 1, 8, 0, 1)}),
         "This " + kPNG +
             " image is encoded with an unknown compression scheme which could not be decoded."},
        {"interlace 2", Png({Ihdr(1, 1, 8, 0, 0, 2)}),
         "This " + kPNG + " image uses an unknown interlace scheme which could not be decoded."},
        {"RGB at depth 4", Png({Ihdr(1, 1, 4, 2)}),
         "This " + kPNG +
             " image is not supported because its colour type and bit depth do not form a valid "
             "combination."},
        {"colour type 1", Png({Ihdr(1, 1, 8, 1)}),
         "This " + kPNG +
             " image is not supported because its colour type and bit depth do not form a valid "
             "combination."},
        {"data continues in another chunk",
         [] {
             // Two rows of three pixels, each behind its filter byte 0. The stream is split after
             // four bytes with a tEXt chunk in between, although PNG wants the IDAT chunks to
             // follow one another directly.
             std::vector<uint8_t> raw = {0, 1, 2, 3, 0, 4, 5, 6};
             auto z = Deflate(raw);
             std::vector<uint8_t> a(z.begin(), z.begin() + 4), b(z.begin() + 4, z.end());
             return Png({Ihdr(3, 2, 8, 0), Chunk("IDAT", a), Chunk("tEXt", {'a', 0, 'b'}),
                         Chunk("IDAT", b)});
         }(),
         "This " + kPNG + " image is invalid because it has missing image parts."},
        {"bad compressed data",
         Png({Ihdr(1, 1, 8, 0), Chunk("IDAT", {0x78, 0x9C, 0xFF, 0xFF, 0xFF})}),
         "Could not decompress the image because it contains invalid compressed data.\r\n "
         "Description: data error (-3)"},
        {"compressed stream ends early",
         Png({Ihdr(4, 4, 8, 0), Chunk("IDAT", Deflate({0, 1, 2, 3, 4})), Chunk("IEND", {})}),
         "Could not decompress the image because it contains invalid compressed data.\r\n "
         "Description: stream end (1)"},
        {"palette of 10 bytes", Png({Ihdr(1, 1, 8, 3), Chunk("PLTE", std::vector<uint8_t>(10))}),
         "The " + kPNG + " image contains an invalid palette."},
        {"palette of 257 entries",
         Png({Ihdr(1, 1, 8, 3), Chunk("PLTE", std::vector<uint8_t>(771))}),
         "The " + kPNG + " image contains an invalid palette."},
        {"tRNS of 257 bytes", Png({Ihdr(1, 1, 8, 3), Chunk("tRNS", std::vector<uint8_t>(257))}),
         "The " + kPNG + " image contains an invalid palette."},
        {"chunk length beyond the stream",
         [&] {
             auto b = Png({Ihdr(1, 1, 8, 0)});
             // A tEXt chunk that claims 0x7FFFFFF0 bytes, almost 2 GiB, while the stream ends
             // right after its tag. It must be refused with the CRC message.
             std::vector<uint8_t> huge = {0x7F, 0xFF, 0xFF, 0xF0, 't', 'E', 'X', 't'};
             b.insert(b.end(), huge.begin(), huge.end());
             return b;
         }(),
         "This " + kPNG +
             " image is not valid because it contains invalid pieces of data (crc error)"},
    };
    // Png({}) is the bare signature, and its first byte is spoiled here. The message is the one of
    // the short stream. Both lines go by position in the table, so a new case must not be put
    // ahead of these two.
    cases[1].bytes[0] = 'x';
    cases[1].message = cases[0].message;
    for (const auto& c : cases) EXPECT_EQ(LoadError(c.bytes), c.message) << c.what;
}

// The chunk classes are found through a registry filled at start-up in a
// fixed order; a lookup takes the first class whose tag matches exactly.
TEST(PngRules, ChunkClassRegistry) {
    // These ten must come first and in this order. The list may be longer, since registering adds
    // to the end, as this test does itself further down.
    const std::vector<std::string> order = {"IEND", "IHDR", "IDAT", "PLTE", "gAMA",
                                            "tRNS", "pHYs", "tIME", "tEXt", "zTXt"};
    auto tags = RegisteredChunkTags();
    ASSERT_GE(tags.size(), order.size());
    EXPECT_EQ(std::vector<std::string>(tags.begin(), tags.begin() + 10), order);
    EXPECT_NE(dynamic_cast<TChunkIHDR*>(CreateChunkForTag("IHDR", nullptr).get()), nullptr);
    auto lower = CreateChunkForTag("ihdr", nullptr);  // case counts: a plain chunk
    // typeid on a reference to a polymorphic object gives its real class. A dynamic_cast to TChunk
    // would succeed for the derived chunk classes too and so prove nothing here.
    const TChunk& plain = *lower;
    EXPECT_EQ(typeid(plain), typeid(TChunk));
    EXPECT_EQ(lower->Tag(), "ihdr");
    // A class registered later for a known tag is never the one found.
    RegisterChunkClass({[] { return std::string("tEXt"); },
                        [](TPngPicture* o) { return std::make_unique<TChunk>(o); }});
    // The late entry is in the registry, and yet the lookup below still makes a TChunktEXt,
    // because the earlier entry for the tag is met first.
    EXPECT_EQ(RegisteredChunkTags().back(), "tEXt");
    EXPECT_NE(dynamic_cast<TChunktEXt*>(CreateChunkForTag("tEXt", nullptr).get()), nullptr);
}

// Walks one list through growing, writing and removing. The entries are plain pointers to local
// integers and are compared by address alone.
TEST(PngRules, ChunkListsGiveNullPastTheEndAndIgnoreWritesThere) {
    TPNGPointerList list(nullptr);
    int a = 1, b = 2;
    list.Add(&a);
    // Growing fills up with null, so the list is now &a, null, null.
    list.SetSize(3);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(0), &a);
    EXPECT_EQ(list.GetItem(2), nullptr);
    EXPECT_EQ(list.GetItem(3), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
    // Index 3 is one past the end, so this write must neither store anything nor make the list
    // longer. The next one, at index 1, does count.
    list.SetItem(3, &b);
    list.SetItem(1, &b);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.GetItem(1), &b);
    // Remove hands back the pointer it took out, or null if it is not in the list. The entries
    // behind it move down, which brings &b from index 1 to index 0.
    EXPECT_EQ(list.Remove(&a), &a);
    EXPECT_EQ(list.Remove(&a), nullptr);
    EXPECT_EQ(list.GetItem(0), &b);
    // The picture's list finds the first chunk of a class (zTXt is a kind of tEXt).
    auto bytes = Png({Ihdr(1, 1, 8, 0), Chunk("zTXt", {'k', 0, 0, 0x78, 0x9C, 0x03, 0, 0, 0, 0, 1}),
                      Chunk("tEXt", {'a', 0, 'b'}), GreyIdat(1, 1, 1), Chunk("IEND", {})});
    TPngPicture pic;
    TMemoryStream s(bytes);
    pic.LoadFromStream(s);
    EXPECT_EQ(pic.FChunks.Count(), 5);
    // The zTXt chunk at index 1 is found before the real tEXt at index 2, because the search also
    // accepts derived classes. Code that wants only plain tEXt chunks cannot rely on this call.
    EXPECT_EQ(pic.FChunks.ItemFromClass<TChunktEXt>(), pic.FChunks.Item(1));
    EXPECT_EQ(pic.FChunks.Item(5), nullptr);
}

// A palette picture's colour table starts as the half-tone palette: an index
// past the PLTE entries shows the half-tone colour there.
TEST(PngRules, IndicesPastThePaletteShowTheHalftoneColours) {
    auto bytes = Png({Ihdr(3, 1, 8, 3), Chunk("PLTE", {10, 20, 30}),
                      Chunk("IDAT", Deflate({0, 0, 20, 1})), Chunk("IEND", {})});
    // The row holds the indices 0, 20 and 1. Only index 0 has a PLTE entry; the other two show the
    // colours that were in the table before.
    EXPECT_EQ(DecodePng(bytes).frames[0].image.rgba,
              (std::vector<uint8_t>{10, 20, 30, 255, 0, 51, 204, 255, 128, 0, 0, 255}));
}

TEST(PngRules, AFlippedByteInAnUnknownAncillaryChunkFailsItsCrc) {
    // The sound file is loaded first, so the later failure can come only from the changed byte.
    auto b = Png(
        {Ihdr(1, 1, 8, 0), Chunk("iCCP", {'x', 0, 0, 1, 2}), GreyIdat(1, 1, 5), Chunk("IEND", {})});
    EXPECT_EQ(LoadError(b), "");
    // Offset 43 is the third byte of the iCCP body: 8 of signature, 25 of IHDR, 8 of length and
    // tag, then 2. The length and tag stay as they were, so the CRC alone can reveal the change.
    b[8 + 25 + 8 + 2] ^= 0x40;
    EXPECT_NE(LoadError(b).find("crc error"), std::string::npos);
}

TEST(PngRules, LastIdatLongerThanOneReadBlockPassesItsCrc) {
    auto bytes = Fixture("big_last_idat");
    // The single IDAT chunk is longer than 65535 bytes.
    uint32_t len = (uint32_t(bytes[33]) << 24) | (bytes[34] << 16) | (bytes[35] << 8) | bytes[36];
    // The signature and IHDR take up 33 bytes, so the next chunk has its length at 33 and its tag
    // at 37. The check stops the test if the fixture ever gains a chunk before its IDAT.
    ASSERT_EQ(std::string(bytes.begin() + 37, bytes.begin() + 41), "IDAT");
    ASSERT_GT(len, 65535u);
    EXPECT_EQ(LoadError(bytes), "");
}

// Palette transparency is handled in two ways: partial alpha needs a value per pixel, whereas a
// single fully transparent entry can be kept as one key colour.
TEST(PngRules, SemiTransparentPaletteEntryKeepsBlackPixels) {
    // Palette of three entries, the second half transparent; black is opaque.
    auto bytes = Fixture("semi_palette");
    TPngPicture pic;
    TMemoryStream s(bytes);
    pic.LoadFromStream(s);
    EXPECT_EQ(pic.TransparencyKind(), ptPerPixel);
    RgbaImage img = pic.ToRGBA();
    // Columns 1 and 4 use the half-transparent entry and get alpha 128; the other four must stay
    // at 255.
    for (uint32_t x = 0; x < 6; ++x) EXPECT_EQ(img.rgba[4 * x + 3], x % 3 == 1 ? 128 : 255) << x;
    // One fully transparent entry with all others opaque is a key colour.
    auto key = Png({Ihdr(2, 1, 8, 3), Chunk("PLTE", {0, 0, 0, 9, 9, 9}), Chunk("tRNS", {255, 0}),
                    Chunk("IDAT", Deflate({0, 0, 1})), Chunk("IEND", {})});
    TPngPicture k;
    TMemoryStream ks(key);
    k.LoadFromStream(ks);
    EXPECT_EQ(k.TransparencyKind(), ptKeyColor);
    // The key is the colour of the palette entry whose alpha is 0, here the second one.
    EXPECT_EQ(k.KeyColor(), MakeColor(9, 9, 9));
    // The second pixel is stored as 9, 9, 9 but comes out as four zeros, since a fully transparent
    // pixel gives up its colour.
    EXPECT_EQ(k.ToRGBA().rgba, (std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 0}));
}

TEST(PngRules, GammaTables) {
    // Loads a single RGB pixel of 128, 0, 255 with the given gAMA value. Only the 128 can move, as
    // 0 and 255 map to themselves under any power curve.
    auto withGamma = [](uint32_t g) {
        std::vector<uint8_t> body;
        PutBE(body, g);
        auto b = Png({Ihdr(1, 1, 8, 2), Chunk("gAMA", body),
                      Chunk("IDAT", Deflate({0, 128, 0, 255})), Chunk("IEND", {})});
        TPngPicture pic;
        TMemoryStream s(b);
        pic.LoadFromStream(s);
        return pic.ToRGBA().rgba;
    };
    // The exponent is 1 / 2.2, so 255 * (128 / 255)^0.4545 is about 186.4 and rounds to 186.
    EXPECT_EQ(withGamma(100000), (std::vector<uint8_t>{186, 0, 255, 255}));
    // 45455 / 100000 * 2.2 is almost exactly 1, which leaves the sample as it is.
    EXPECT_EQ(withGamma(45455), (std::vector<uint8_t>{128, 0, 255, 255}));
    // A gamma of 0 cannot be used as a divisor; the pixel has to come out unchanged.
    EXPECT_EQ(withGamma(0), (std::vector<uint8_t>{128, 0, 255, 255}));
}

TEST(PngRules, AncillaryChunksAndText) {
    auto bytes = Fixture("ancillary");
    TPngPicture pic;
    TMemoryStream s(bytes);
    pic.LoadFromStream(s);
    // cHRM dropped, iCCP kept as a plain chunk, the known ones parsed.
    std::vector<std::string> tags;
    // The chunks are listed in the order they are kept, so this checks their sequence as well as
    // which of them survive loading.
    for (TChunk* c : pic.FChunks) tags.push_back(c->Tag());
    EXPECT_EQ(tags,
              (std::vector<std::string>{"IHDR", "iCCP", "tEXt", "pHYs", "tIME", "IDAT", "IEND"}));
    EXPECT_EQ(pic.FindChunk<TChunktEXt>()->FTextKey, "Title");
    EXPECT_EQ(pic.FindChunk<TChunktEXt>()->FTextBody, "Varzelan");
    EXPECT_EQ(pic.FindChunk<TChunkpHYs>()->PPUnitX, 2835u);
    EXPECT_EQ(pic.FindChunk<TChunktIME>()->Year, 2026);
    // A zTXt text longer than 256 bytes inflates whole, and an empty one is
    // written as the deflation of one space.
    std::string text(1000, 'q');
    // The key "k", the zero that ends it, and the compression method 0. The deflated text follows.
    std::vector<uint8_t> zbody = {'k', 0, 0};
    auto z = Deflate(std::vector<uint8_t>(text.begin(), text.end()));
    zbody.insert(zbody.end(), z.begin(), z.end());
    auto zb = Png({Ihdr(1, 1, 8, 0), Chunk("zTXt", zbody), GreyIdat(1, 1, 1), Chunk("IEND", {})});
    TPngPicture zp;
    TMemoryStream zs(zb);
    zp.LoadFromStream(zs);
    EXPECT_EQ(zp.FindChunk<TChunkzTXt>()->FTextBody, text);
    // Emptied after loading, so that the save has to write a zTXt chunk without any text.
    zp.FindChunk<TChunkzTXt>()->FTextBody.clear();
    TMemoryStream out;
    zp.SaveToStream(out);
    TPngPicture again;
    // Saving leaves the stream at its end, so it must be rewound before the second picture can
    // read it.
    out.SetPosition(0);
    again.LoadFromStream(out);
    EXPECT_EQ(again.FindChunk<TChunkzTXt>()->FTextBody, " ");
}

// A zTXt chunk inflates to at most TChunkzTXt::kTextoMaximo bytes of text:
// one that would go further keeps no text and stops inflating there, so a
// small picture made of text bombs (twenty chunks of 16 MiB of zeros each,
// about 16 KiB apiece once deflated) reads like any small picture.
TEST(PngRules, CompressedTextInflatesToABoundedSize) {
    // Makes a zTXt chunk whose text is n times the letter z. Such a run deflates to a tiny part of
    // its size.
    auto ztxt = [](size_t n) {
        std::vector<uint8_t> body = {'k', 0, 0};
        auto z = Deflate(std::vector<uint8_t>(n, 'z'));
        body.insert(body.end(), z.begin(), z.end());
        return Chunk("zTXt", body);
    };
    const size_t limite = TChunkzTXt::kTextoMaximo;
    const size_t bomba = size_t{16} << 20;
    // Built once and used again below, because deflating 16 MiB anew for each of the twenty copies
    // would slow the test down.
    const std::vector<uint8_t> umabomba = ztxt(bomba);
    // The sizes sit on both sides of the limit: up to and including it the whole text is kept, and
    // one byte more leaves none. Going over the limit is no loading error, so the picture itself
    // must still load.
    for (size_t n : {limite - 1, limite, limite + 1, bomba}) {
        auto b = Png({Ihdr(1, 1, 8, 0), n == bomba ? umabomba : ztxt(n), GreyIdat(1, 1, 1),
                      Chunk("IEND", {})});
        TPngPicture pic;
        TMemoryStream s(b);
        pic.LoadFromStream(s);
        EXPECT_EQ(pic.FindChunk<TChunkzTXt>()->FTextBody.size(), n <= limite ? n : 0) << n;
    }
    // Png needs its chunks written out in the call, so here it supplies only the signature and
    // IHDR. The twenty copies and the two closing chunks are appended by hand.
    std::vector<uint8_t> bombas = Png({Ihdr(1, 1, 8, 0)});
    for (int k = 0; k < 20; ++k) bombas.insert(bombas.end(), umabomba.begin(), umabomba.end());
    for (auto c : {GreyIdat(1, 1, 1), Chunk("IEND", {})})
        bombas.insert(bombas.end(), c.begin(), c.end());
    TPngPicture pic;
    TMemoryStream s(bombas);
    pic.LoadFromStream(s);
    size_t textos = 0, bytes = 0;
    // Counts the chunks and their text separately: all twenty must still be in the list, but with
    // nothing in them.
    for (TChunk* c : pic.FChunks)
        if (auto* z = dynamic_cast<TChunkzTXt*>(c)) ++textos, bytes += z->FTextBody.size();
    EXPECT_EQ(textos, 20u);
    EXPECT_EQ(bytes, 0u);
    // The pixel comes from an IDAT that stands behind all the text chunks, so the reader must have
    // got past every one of them.
    EXPECT_EQ(pic.ToRGBA().rgba, (std::vector<uint8_t>{1, 1, 1, 255}));
}

TEST(PngRules, InterlacedOneByOneAndTwoBitSamples) {
    // In a 1x1 interlaced picture only the first of the seven passes holds a pixel. The empty ones
    // have no rows and so no filter bytes, and a decoder that expected some would run out of data.
    EXPECT_EQ(DecodePng(Fixture("ct6_d8_i_1x1")).frames[0].image.width, 1u);
    // Grey depth 2: sample 3 shows white.
    auto b = Png({Ihdr(4, 1, 2, 0), Chunk("IDAT", Deflate({0, 0x1B})), Chunk("IEND", {})});
    auto img = DecodePng(b).frames[0].image;
    // 0x1B is 00 01 10 11 in bits, the samples 0 to 3. Each is multiplied by 85 to fill the 8-bit
    // range: 0, 85, 170, 255.
    EXPECT_EQ(img.rgba, (std::vector<uint8_t>{0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255,
                                              255, 255, 255, 255}));
}

TEST(PngRules, PictureOperations) {
    auto bytes = Fixture("ct6_d8_n_13x17");
    TPngPicture pic;
    TMemoryStream s(bytes);
    pic.LoadFromStream(s);
    // Reading outside the picture gives 0 and no error. Writing outside, as at column 99 of a
    // 13-wide picture below, is ignored.
    EXPECT_EQ(pic.GetPixelColor(-1, 0), 0u);
    uint32_t before = pic.GetPixelColor(3, 4);
    pic.SetPixelColor(99, 0, 0xFFFFFF);
    EXPECT_EQ(pic.GetPixelColor(3, 4), before);
    pic.SetPixelColor(3, 4, MakeColor(1, 2, 3));
    EXPECT_EQ(pic.GetPixelColor(3, 4), MakeColor(1, 2, 3));
    // FAIL leaves the test at once if nothing is thrown. An exception of an unrelated class is not
    // caught here and fails the test as well.
    try {
        pic.SetWidth(0);
        FAIL();
    } catch (const EPNGInvalidNewSize& e) {
        EXPECT_STREQ(e.what(), "The new size provided for image resizing is invalid.");
    }
    // Growing keeps the old pixels top-left and opaque alpha in the new area.
    RgbaImage old = pic.ToRGBA();
    pic.Resize(20, 20);
    RgbaImage grown = pic.ToRGBA();
    // The rows are 20 pixels apart in the new picture and 13 in the old, so row 1 starts at byte
    // 80 and at byte 52. Only the 52 bytes that came from the old row are compared.
    for (uint32_t y = 0; y < 17; ++y)
        EXPECT_EQ(
            0, std::memcmp(&grown.rgba[size_t(y) * 20 * 4], &old.rgba[size_t(y) * 13 * 4], 13 * 4));
    EXPECT_EQ(pic.AlphaRow(19)[19], 255);
    // Copying a palette picture keeps it without an alpha plane.
    TPngPicture pal;
    auto pb = Fixture("ct3_d4_n_7x5");
    TMemoryStream ps(pb);
    pal.LoadFromStream(ps);
    TPngPicture copy;
    // AlphaRow gives null for a picture without an alpha plane. The copy must not gain one, and
    // its pixels must equal those of the source.
    copy.Assign(&pal);
    EXPECT_EQ(copy.AlphaRow(0), nullptr);
    EXPECT_EQ(copy.ToRGBA().rgba, pal.ToRGBA().rgba);
    // No header: the operations that need one say so.
    TPngPicture empty;
    // A picture that has loaded nothing has no IHDR, so asking for the header throws and does not
    // return an empty one.
    try {
        empty.Header();
        FAIL();
    } catch (const EPNGHeaderNotPresent& e) {
        EXPECT_STREQ(
            e.what(),
            "This operation is not valid because the current image contains no valid header.");
    }
    try {
        empty.LoadFromResourceData(nullptr);
        FAIL();
    } catch (const EPNGCouldNotLoadResource& e) {
        EXPECT_STREQ(e.what(), "The png image could not be loaded from the resource ID.");
    }
}

// A picture file is read only when it is a regular file of a picture's size:
// a folder, a device or a pipe cannot be opened (and is never waited on), a
// huge file is refused before it is read. Both codecs say so in the same
// words.
TEST(PictureFiles, OnlyRegularFilesOfAPictureSizeAreRead) {
    fixtures::ScratchDir dir("files");
    const std::string d = dir.path();
    std::filesystem::create_directory(d + "/pasta.png");
    // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
    // does so here.
    ASSERT_EQ(::mkfifo((d + "/cano.png").c_str(), 0644), 0);
    // The link leads to a device that never runs out of data. The kind of file must therefore be
    // judged by the target and not by the link.
    std::filesystem::create_symlink("/dev/zero", d + "/zero.png");
    { std::ofstream(d + "/enorme.png"); }
    // One byte over the limit. The size is only set and nothing is written, so the file takes up
    // hardly any disk space.
    std::filesystem::resize_file(d + "/enorme.png", kMaxPictureFileSize + 1);  // sparse
    struct Case {
        const char* name;
        FileRead expected;
    } cases[] = {{"pasta.png", FileRead::CannotOpen},
                 {"cano.png", FileRead::CannotOpen},
                 {"zero.png", FileRead::CannotOpen},
                 {"falta.png", FileRead::CannotOpen},
                 {"enorme.png", FileRead::TooLarge}};
    ::alarm(20);  // a wait on the pipe would end the test program
    // Asks the shared reading function first and then both picture classes, which must turn its
    // result into the same message.
    for (const Case& c : cases) {
        const std::string path = d + "/" + c.name;
        // Starts with one byte in it, so the check for emptiness proves that a failed read clears
        // the buffer.
        std::vector<uint8_t> bytes{1};
        EXPECT_EQ(ReadPictureFile(path, bytes), c.expected) << c.name;
        EXPECT_TRUE(bytes.empty());
        const std::string message = c.expected == FileRead::TooLarge
                                        ? "File \"" + path + "\" is too large for a picture."
                                        : "Cannot open file \"" + path + "\".";
        TPngPicture png;
        TGifPicture gif;
        // Two lambdas have two different types, so they are wrapped in std::function to fit into
        // one list.
        for (auto load : {std::function<void()>([&] { png.LoadFromFile(path); }),
                          std::function<void()>([&] { gif.LoadFromFile(path); })}) {
            // ADD_FAILURE records the error and goes on, unlike FAIL, so the remaining files are
            // still tried and the alarm is switched off at the end.
            try {
                load();
                ADD_FAILURE() << c.name << " was read";
            } catch (const ImageError& e) {
                EXPECT_EQ(std::string(e.what()), message);
            }
        }
    }
    ::alarm(0);
}
