#pragma once
// The plain entry points of the picture codecs, for callers that only want
// pixels: decode PNG or GIF bytes into straight RGBA frames, encode RGBA rows
// as PNG or GIF bytes. Failures raise ImageError (or one of its kinds) whose
// what() is the codec's own text.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/codecs/image_error.h"
#include "platform/codecs/pngpicture.h"  // RgbaImage

namespace vz::images {

// One frame of a decoded picture. For GIF pictures `image` is the frame's own
// rectangle (left, top on the logical screen) with its transparent index as
// 0, 0, 0, 0; `composed` is what the logical screen shows once the frame is
// drawn after the frames before it, following their disposal methods.
struct DecodedFrame {
    RgbaImage image;
    RgbaImage composed;
    uint32_t left = 0, top = 0;
    int delay = 0;     // hundredths of a second as stored (0: none given)
    int disposal = 0;  // 0 unspecified, 1 keep, 2 restore background, 3 restore previous
    bool transparent = false;
};

struct DecodedPicture {
    std::string format;  // "png" or "gif"
    uint32_t width = 0, height = 0;
    std::vector<DecodedFrame> frames;  // a PNG picture has one
    int loopCount = -1;                // GIF looping extension: 0 endless, -1 none
};

// Chooses the codec by the signature: PNG or GIF; anything else raises
// ImageError("Unknown picture format").
DecodedPicture DecodePicture(const std::vector<uint8_t>& bytes);
DecodedPicture DecodePng(const std::vector<uint8_t>& bytes);
DecodedPicture DecodeGif(const std::vector<uint8_t>& bytes);
RgbaImage DecodeGifFirstFrame(const std::vector<uint8_t>& bytes);

// The first frame of a picture as the logical screen shows it, alone (GIF:
// the first frame over a fully transparent screen).
RgbaImage DecodeFirstFrame(const std::vector<uint8_t>& bytes);

// 8-bit RGB (all opaque) or RGBA PNG.
std::vector<uint8_t> EncodePng(const RgbaImage& image);
// One-frame GIF: up to 256 colours kept exactly, more reduced to the
// 216-colour cube; pixels with alpha below 128 become the transparent index.
std::vector<uint8_t> EncodeGif(const RgbaImage& image);

}  // namespace vz::images
