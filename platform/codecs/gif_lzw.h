#pragma once
// The GIF LZW codec: a frame's compressed image data (minimum code size byte,
// data sub-blocks, block terminator) to pixel indices and back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/codecs/image_stream.h"

namespace vz::images {

using GifWarnFn = std::function<void(const std::string&)>;

// Fills data (width x height, already sized and set to its initial value)
// from the stream; returns the minimum code size read (0 when there was none).
// Leaves the stream after the data's block terminator.
int DecodeGifPixels(TMemoryStream& stream, std::vector<uint8_t>& data, int width, int height,
                    bool interlaced, const GifWarnFn& warn);

// Writes the minimum code size byte, the data sub-blocks and the terminator.
// rle selects the run-length encoder instead of the LZW one.
void EncodeGifPixels(TMemoryStream& stream, int bitsPerPixel, int colorCount, const uint8_t* data,
                     bool interlaced, int height, int width, bool rle, const GifWarnFn& warn);

}  // namespace vz::images
