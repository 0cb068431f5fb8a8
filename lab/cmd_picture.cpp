// varzelan-lab picture FILE: decodes a PNG or GIF file with the game's own
// codecs (the first frame of a GIF) and prints its width, its height and the
// SHA-256 of its pixels as straight 8-bit RGBA rows, top row first (fully
// transparent pixels as 0, 0, 0, 0; gAMA applied as the game shows the
// picture, 16-bit samples by their high byte). A refused file prints the
// codec's message and exits 2.
#include <cstdio>

#include "lab/lab_command.h"
#include "platform/codecs/picture_codec.h"
#include "platform/codecs/sha256.h"

namespace {
int runPicture(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: varzelan-lab picture FILE\n");
        return 1;
    }
    std::vector<uint8_t> bytes;
    if (!vz::images::ReadWholeFile(args[0], bytes)) {
        std::fprintf(stderr, "cannot read %s\n", args[0].c_str());
        return 1;
    }
    try {
        vz::images::RgbaImage img = vz::images::DecodeFirstFrame(bytes);
        std::printf("%u %u %s\n", img.width, img.height,
                    vz::images::Sha256Hex(img.rgba.data(), img.rgba.size()).c_str());
        return 0;
    } catch (const vz::images::ImageError& e) {
        std::printf("%s\n", e.what());
        return 2;
    }
}
}  // namespace

VZ_LAB_COMMAND("picture",
               "picture FILE\n"
               "  Decodes a PNG or GIF file with the game's own codecs (a GIF's first\n"
               "  frame) and prints its width, its height and the SHA-256 of its pixels as\n"
               "  8-bit RGBA rows, top row first. A file the codecs refuse prints their\n"
               "  message, with status 2.",
               runPicture);
