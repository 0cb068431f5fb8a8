// varzelan-lab picture: the line it prints and its refusals.
#include <gtest/gtest.h>

#include <string>

#include "platform/codecs/image_stream.h"
#include "platform/codecs/sha256.h"
#include "tests/codecs/gif_reference.h"
#include "tests/codecs/png_reference.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/lab.h"

using namespace vz::images;

namespace {
// varzelan-lab picture on one file.
vzt::SaidaLab RunLab(const std::string& file) { return vzt::lab("picture '" + file + "'"); }
}  // namespace

// The three inputs cover a short message, an empty one and a long one. A million bytes are exactly
// 15625 blocks of 64, so the padding has to go into a block of its own.
TEST(LabPicture, Sha256KnownAnswers) {
    EXPECT_EQ(Sha256Hex("abc", 3),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256Hex("", 0), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    std::string m(1000000, 'a');
    EXPECT_EQ(Sha256Hex(m.data(), m.size()),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

// Builds the expected line from the reference decoders and compares it with the program's whole
// output, so a stray space or a missing newline fails too.
TEST(LabPicture, PrintsSizeAndHashOfTheStraightRgbaRows) {
    std::string png = fixtures::Generated("make_png_fixtures.py");
    for (const char* name :
         {"ct6_d16_i_13x17", "ct3_d8_n_trns", "ct0_d2_n_trns", "ct2_d8_i_gama"}) {
        std::string path = png + "/" + name + ".png";
        RefImage ref = LibpngDecode(path);
        ASSERT_TRUE(ref.ok);
        // Changes only the names holding "_gama", here the last of the four. The others are hashed
        // just as libpng gives them.
        AsTheGameShows(ref, name);
        char expect[128];
        // Two numbers of up to 10 digits, 64 hash digits, two spaces, the newline and the ending
        // zero come to 88 bytes, well within the buffer.
        std::snprintf(expect, sizeof expect, "%u %u %s\n", ref.width, ref.height,
                      Sha256Hex(ref.rgba.data(), ref.rgba.size()).c_str());
        vzt::SaidaLab r = RunLab(path);
        EXPECT_EQ(r.status, 0) << name;
        EXPECT_EQ(r.saida, expect) << name;
    }
    std::string gif = fixtures::Generated("make_gif_fixtures.py") + "/transparent_local.gif";
    RefGif g = GiflibDecode(gif);
    ASSERT_TRUE(g.ok);
    // The hash covers the whole logical screen and not just the frame's rectangle, so what the
    // frame leaves uncovered must be present as transparent zeros.
    std::vector<unsigned char> screen(size_t(g.width) * g.height * 4, 0);
    auto own = RefFrameRGBA(g.frames[0]);
    const auto& f = g.frames[0];
    // Shifts each pixel by the frame's offset. With a frame at left 1, top 1 on a screen 4 wide,
    // its first pixel becomes screen pixel 1 * 4 + 1 = 5, at byte 20.
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            std::copy_n(&own[(size_t(y) * f.width + x) * 4], 4,
                        &screen[(size_t(f.top + y) * g.width + f.left + x) * 4]);
    vzt::SaidaLab r = RunLab(gif);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.saida, std::to_string(g.width) + " " + std::to_string(g.height) + " " +
                           Sha256Hex(screen.data(), screen.size()) + "\n");
}

TEST(LabPicture, RefusedFilePrintsTheCodecMessageAndExitsTwo) {
    std::string path = fixtures::Scratch("bad.png");
    // A full signature, then a gAMA chunk that claims one byte of body but ends after its tag. The
    // expected message is about the order, so that fault must be reported ahead of the missing
    // bytes.
    std::vector<uint8_t> bad = {137, 80, 78, 71, 13, 10, 26, 10, 0, 0, 0, 1, 'g', 'A', 'M', 'A'};
    ASSERT_TRUE(WriteWholeFile(path, bad));
    vzt::SaidaLab r = RunLab(path);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(
        r.saida,
        "This \"Portable Network Graphics\" image is not supported or it might be invalid.\r\n"
        "(IHDR chunk is not the first)\n");
    std::string gif = fixtures::Scratch("bad.gif");
    // The GIF signature and a single byte of the screen descriptor, so the data runs out inside
    // the header.
    ASSERT_TRUE(WriteWholeFile(gif, std::vector<uint8_t>{'G', 'I', 'F', '8', '9', 'a', 1}));
    r = RunLab(gif);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "Premature end of data\n");
}
