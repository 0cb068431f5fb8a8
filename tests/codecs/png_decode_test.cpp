// PNG decoding against libpng on a generated matrix of every colour type and
// bit depth, interlaced and not, with tRNS, gAMA, split IDATs and odd sizes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/codecs/picture_codec.h"
#include "tests/codecs/png_reference.h"
#include "tests/support/image_fixtures.h"

using namespace vz::images;

namespace {
std::string FixtureDir() { return fixtures::Generated("make_png_fixtures.py"); }

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::vector<uint8_t> b;
    EXPECT_TRUE(ReadWholeFile(path, b)) << path;
    return b;
}
}  // namespace

TEST(PngDecode, MatchesLibpngOnEveryColourTypeAndDepth) {
    std::string dir = FixtureDir();
    ASSERT_FALSE(dir.empty()) << "fixture generator failed";
    std::ifstream manifest(dir + "/manifest.txt");
    std::string name;
    int checked = 0;
    while (std::getline(manifest, name)) {
        if (name.empty()) continue;
        std::string path = dir + "/" + name + ".png";
        RefImage ref = LibpngDecode(path);
        ASSERT_TRUE(ref.ok) << name;
        AsTheGameShows(ref, name);
        DecodedPicture pic;
        ASSERT_NO_THROW(pic = DecodePng(ReadFile(path))) << name;
        const RgbaImage& img = pic.frames.at(0).image;
        EXPECT_EQ(img.width, ref.width) << name;
        EXPECT_EQ(img.height, ref.height) << name;
        EXPECT_TRUE(img.rgba == ref.rgba) << name;
        ++checked;
    }
    EXPECT_GT(checked, 150);
}
