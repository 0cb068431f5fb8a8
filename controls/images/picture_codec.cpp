/*
 * Converts between PNG bytes and RGBA pixels through TPngPicture; the two general decoders look
 * only at the leading bytes and throw ImageError when these are not a PNG signature.
 */
#include "controls/images/picture_codec.h"

#include <cstring>

namespace vz::images {

namespace {
bool IsPng(const std::vector<uint8_t>& b) {
    static const uint8_t sig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    // The size test comes first, so memcmp never reads past a buffer shorter than 8 bytes.
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}
}  // namespace

// The signature is not tested here; a direct caller's bytes go straight to LoadFromStream.
DecodedPicture DecodePng(const std::vector<uint8_t>& bytes, const DecodeOptions& options) {
    TPngPicture pic;
    pic.FApplyGamma = options.applyGamma;
    TMemoryStream s(bytes);
    pic.LoadFromStream(s);
    DecodedPicture out;
    out.format = "png";
    out.width = uint32_t(pic.GetWidth());
    out.height = uint32_t(pic.GetHeight());
    DecodedFrame f;
    f.image = pic.ToRGBA();
    f.transparent = pic.GetTransparent();
    out.frames.push_back(std::move(f));
    return out;
}

std::vector<uint8_t> EncodePng(const RgbaImage& image) {
    TPngPicture pic;
    pic.AssignRGBA(image);
    TMemoryStream s;
    pic.SaveToStream(s);
    return s.TakeData();
}

DecodedPicture DecodePicture(const std::vector<uint8_t>& bytes, const DecodeOptions& options) {
    if (IsPng(bytes)) return DecodePng(bytes, options);
    throw ImageError("Unknown picture format");
}

RgbaImage DecodeFirstFrame(const std::vector<uint8_t>& bytes, const DecodeOptions& options) {
    // DecodePng pushes exactly one frame, so index 0 exists whenever it returns.
    if (IsPng(bytes)) return DecodePng(bytes, options).frames.at(0).image;
    throw ImageError("Unknown picture format");
}

}  // namespace vz::images
