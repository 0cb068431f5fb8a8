// Writing Windows bitmap files (BMP): what the game's small pictures beside
// the program use (the 18 x 18 mini badges, the builder's and the load
// screen's backgrounds). Plain C++, no picture library.
//
// Opaque pictures are stored as 24-bit rows; pictures with transparency as
// 32-bit rows with a BITMAPV4HEADER whose masks name the alpha channel, so
// readers that know alpha keep it and the others see the colours. Rows are
// stored bottom-up, each padded to four bytes, as every reader expects.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/codecs/pngpicture.h"

namespace vz::images {

// The file bytes of the picture (straight RGBA, top row first). Throws
// ImageError for an empty picture or one whose pixels do not match its size.
std::vector<uint8_t> EncodeBmp(const RgbaImage& image);

// A box-filtered reduction (each target pixel the alpha-weighted average of
// the source pixels it covers): a 60 x 60 badge becomes an 18 x 18 one.
RgbaImage ReduceRgba(const RgbaImage& image, uint32_t width, uint32_t height);

}  // namespace vz::images
