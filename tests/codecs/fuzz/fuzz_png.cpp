// Fuzz target of the PNG decoder: decode, convert, write back, decode again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/codecs/picture_codec.h"

#ifndef VZ_FUZZ_ENTRY
#define VZ_FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

namespace {
// The same bytes with every chunk's CRC made right, so that damage reaches
// past the CRC test into the decoder.
std::vector<uint8_t> WithGoodCrcs(std::vector<uint8_t> b) {
    size_t p = 8;
    while (p + 12 <= b.size()) {
        uint32_t len = (uint32_t(b[p]) << 24) | (uint32_t(b[p + 1]) << 16) |
                       (uint32_t(b[p + 2]) << 8) | b[p + 3];
        if (len > b.size() - p - 12) break;
        uint32_t crc = vz::images::PngCrc(&b[p + 4], len + 4);
        for (int i = 0; i < 4; ++i) b[p + 8 + len + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
        p += 12 + len;
    }
    return b;
}

void DecodeOnce(const std::vector<uint8_t>& bytes) {
    using namespace vz::images;
    try {
        TPngPicture pic;
        TMemoryStream s(bytes);
        pic.LoadFromStream(s);
        RgbaImage img = pic.ToRGBA();
        TMemoryStream out;
        pic.SaveToStream(out);
        TPngPicture again;
        out.SetPosition(0);
        again.LoadFromStream(out);
        (void)img;
    } catch (const ImageError&) {}
}
}  // namespace

extern "C" int VZ_FUZZ_ENTRY(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    DecodeOnce(bytes);
    DecodeOnce(WithGoodCrcs(bytes));
    return 0;
}
