// PNG writing: output passes pngcheck, decodes back (with our decoder and with
// libpng) to the same pixels, and follows the writing rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/codecs/picture_codec.h"
#include "tests/codecs/png_reference.h"
#include "tests/support/image_fixtures.h"

using namespace vz::images;

namespace {
std::string TempPath(const std::string& name) { return fixtures::Scratch(name); }

// Judges by the exit status alone, with the output thrown away. Where pngcheck is not installed
// the shell's own non-zero status makes this false, so the tests fail and do not pass unnoticed.
bool PngcheckPasses(const std::string& path) {
    std::string cmd = "pngcheck -q '" + path + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// The same arguments give the same picture on every run, because the output of mt19937 is fixed by
// the standard for a given seed.
RgbaImage RandomImage(uint32_t w, uint32_t h, bool alpha, unsigned seed) {
    std::mt19937 rng(seed);
    RgbaImage img{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        for (int c = 0; c < 3; ++c)
            img.rgba[i + c] = uint8_t(rng() & 0xF0);  // repeats help the filters
        img.rgba[i + 3] = alpha ? uint8_t(rng()) : 255;
        // LibpngDecode clears the colour of fully transparent pixels, so the source must hold
        // zeros there as well or the byte-for-byte comparison would fail.
        if (img.rgba[i + 3] == 0) img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 0;
    }
    return img;
}
}  // namespace

// Checks each written file in three ways: pngcheck for its structure, libpng for its pixels, and
// the project's own decoder for the way back.
TEST(PngEncode, RoundTripsAndPassesPngcheck) {
    struct Case {
        uint32_t w, h;
        bool alpha;
    } cases[] = {{1, 1, false}, {1, 1, true}, {17, 5, false}, {64, 33, true}, {400, 300, true}};
    for (const auto& c : cases) {
        // The seed comes from the size: 17x5 gives 17 * 31 + 5 = 532. The two 1x1 cases share seed
        // 32.
        RgbaImage img = RandomImage(c.w, c.h, c.alpha, c.w * 31 + c.h);
        std::vector<uint8_t> bytes = EncodePng(img);
        // The "a" keeps the opaque and the alpha 1x1 case in separate files.
        std::string path = TempPath("rt_" + std::to_string(c.w) + "x" + std::to_string(c.h) +
                                    (c.alpha ? "a" : "") + ".png");
        ASSERT_TRUE(WriteWholeFile(path, bytes));
        EXPECT_TRUE(PngcheckPasses(path)) << path;
        RefImage ref = LibpngDecode(path);
        ASSERT_TRUE(ref.ok);
        EXPECT_TRUE(ref.rgba == img.rgba) << path;
        EXPECT_TRUE(DecodePng(bytes).frames.at(0).image.rgba == img.rgba) << path;
    }
}

TEST(PngEncode, LargePictureIsCutIntoIdatChunksOfTheLimit) {
    RgbaImage img = RandomImage(400, 300, true, 7);
    // An alpha of 0x5A turns into 0 here while the colour bytes end in the bits of 0xA and so are
    // not zero. That is why the expected picture at the end of the test has to be cleared again.
    for (auto& b : img.rgba) b = uint8_t(b ^ 0x5A);  // make it hard to compress
    std::vector<uint8_t> bytes = EncodePng(img);
    // Walk the chunks: every IDAT but the last is exactly 65535 bytes.
    std::vector<uint32_t> idats;
    // Starts behind the 8-byte signature.
    size_t p = 8;
    // Eight more bytes must remain, since the length and the tag are read before the step to the
    // next chunk.
    while (p + 8 <= bytes.size()) {
        uint32_t len =
            (uint32_t(bytes[p]) << 24) | (bytes[p + 1] << 16) | (bytes[p + 2] << 8) | bytes[p + 3];
        if (std::string(reinterpret_cast<char*>(&bytes[p + 4]), 4) == "IDAT") idats.push_back(len);
        // The length counts the body only. The other 12 bytes are the length field, the tag and
        // the CRC, four each.
        p += 12 + len;
    }
    // With a single IDAT the loop below would compare nothing, so the test insists on at least
    // two.
    ASSERT_GE(idats.size(), 2u);
    for (size_t i = 0; i + 1 < idats.size(); ++i) EXPECT_EQ(idats[i], 65535u);
    EXPECT_LE(idats.back(), 65535u);
    // The decoder gives 0,0,0,0 for fully transparent pixels, so the expected copy has the colour
    // cleared wherever alpha is 0.
    EXPECT_TRUE(DecodePng(bytes).frames.at(0).image.rgba == [&] {
        RgbaImage z = img;
        for (size_t i = 0; i < z.rgba.size(); i += 4)
            if (z.rgba[i + 3] == 0) z.rgba[i] = z.rgba[i + 1] = z.rgba[i + 2] = 0;
        return z.rgba;
    }());
}

TEST(PngEncode, ReencodesEveryLoadedColourTypeToTheSamePixels) {
    // Load each fixture of the decode matrix, write it back, and compare.
    std::string dir = fixtures::Generated("make_png_fixtures.py");
    ASSERT_FALSE(dir.empty());
    for (const char* name :
         {"ct0_d1_n_13x17", "ct0_d2_i_13x17", "ct0_d16_n_7x5", "ct3_d2_i_33x3", "ct3_d8_n_trns",
          "ct4_d16_i_13x17", "ct6_d8_i_7x5", "ct2_d16_n_trns", "ct0_d2_n_trns", "ancillary"}) {
        std::string in = dir + "/" + name + ".png";
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(ReadWholeFile(in, bytes));
        // Each value is a mask with one bit per row filter. 0x1F allows all five and 0 names none,
        // and even then the file must be valid and keep its pixels.
        for (uint8_t filters : {uint8_t(1u << pfSub), uint8_t(0x1F), uint8_t(0),
                                uint8_t((1u << pfNone) | (1u << pfUp))}) {
            for (uint8_t interlace : {0, 1}) {
                // A fresh picture is loaded for each of the eight combinations, because saving can
                // alter the picture, as the bit depth in the next test shows.
                TPngPicture pic;
                TMemoryStream s(bytes);
                pic.LoadFromStream(s);
                // Taken before the save, so the written file is compared with the picture as it
                // was loaded.
                RgbaImage before = pic.ToRGBA();
                pic.FRowFilters = filters;
                pic.FInterlace = interlace;
                TMemoryStream out;
                pic.SaveToStream(out);
                std::string path = TempPath(std::string("re_") + name + ".png");
                ASSERT_TRUE(WriteWholeFile(path, out.Data()));
                EXPECT_TRUE(PngcheckPasses(path)) << name;
                RefImage ref = LibpngDecode(path);
                ASSERT_TRUE(ref.ok) << name;
                EXPECT_TRUE(ref.rgba == before.rgba) << name << " filters " << int(filters);
            }
        }
    }
}

TEST(PngEncode, TwoBitGreyIsWrittenAsFourBitSamples) {
    std::string dir = fixtures::Generated("make_png_fixtures.py");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(dir + "/ct0_d2_n_7x5.png", bytes));
    TPngPicture pic;
    TMemoryStream s(bytes);
    pic.LoadFromStream(s);
    TMemoryStream out;
    pic.SaveToStream(out);
    // Byte 24: 8 of signature, 8 of chunk length and tag, 8 of width and height, and then the
    // depth.
    EXPECT_EQ(out.Data()[8 + 8 + 8], 4);  // bit depth in the written header
    // Saving also changes the header in memory, not just the one in the stream.
    EXPECT_EQ(pic.Header().BitDepth, 4);
}
