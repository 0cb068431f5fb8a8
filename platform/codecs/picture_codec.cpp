/*
 * Turns PNG or GIF bytes into RGBA frames and back, with a memory stream between the caller's
 * bytes and a picture object that lives for one call. The general decoders test the leading bytes,
 * PNG before GIF, and hand over to the matching codec. A PNG yields one frame. A GIF is gone
 * through twice: first for the pixels and timing of its frames, then by a painter stepped on a
 * simulated clock, whose callback stores the screen as it stands after a frame. The encoders run
 * the other way and hand out the stream's buffer.
 */
#include "platform/codecs/picture_codec.h"

#include <cstring>

#include "platform/codecs/GifPicture.h"
#include "platform/codecs/gif_painter.h"

namespace vz::images {

namespace {
bool IsPng(const std::vector<uint8_t>& b) {
    static const uint8_t sig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    return b.size() >= 8 && std::memcmp(b.data(), sig, 8) == 0;
}
// GIF pictures may carry 4 bytes in front of the signature.
bool IsGif(const std::vector<uint8_t>& b) {
    // The size test comes first, so short input fails instead of being read past its end; the
    // check at offset 4 needs 7 bytes.
    auto at = [&](size_t o) {
        return b.size() >= o + 3 && std::toupper(b[o]) == 'G' && std::toupper(b[o + 1]) == 'I' &&
               std::toupper(b[o + 2]) == 'F';
    };
    return at(0) || at(4);
}
}  // namespace

DecodedPicture DecodeGif(const std::vector<uint8_t>& bytes) {
    TGifPicture pic;
    TMemoryStream s(bytes);
    pic.LoadFromStream(s);
    DecodedPicture out;
    out.format = "gif";
    out.width = uint32_t(pic.Width());
    out.height = uint32_t(pic.Height());
    for (auto* f : pic.Images) {
        DecodedFrame d;
        d.image = f->RenderRGBA();
        d.left = uint32_t(f->Left());
        d.top = uint32_t(f->Top());
        d.transparent = f->Transparent();
        // Without this extension delay and disposal keep their defaults of 0.
        if (auto* g = f->GraphicControlExtension()) {
            d.delay = g->Delay();
            d.disposal = g->Disposal();
        }
        // The first looping extension found sets loopCount; once it is no longer negative, later
        // ones are passed over.
        for (auto* e : f->Extensions)
            if (auto* loop = dynamic_cast<TGIFAppExtNSLoop*>(e))
                if (out.loopCount < 0) out.loopCount = loop->Loops;
        out.frames.push_back(std::move(d));
    }
    if (pic.Images.empty()) return out;
    // What the screen shows after each frame, played once without waiting
    // (within a memory budget: frames past it keep an empty composed image).
    TGIFPainter painter(pic, uint16_t(poTransparent | poAnimate));
    // 2^28 bytes: at 4 bytes per pixel a 1000 x 1000 canvas costs 4,000,000, so 67 composed frames
    // fit.
    uint64_t budget = uint64_t(1) << 28;
    painter.OnFrameShown = [&](TGIFPainter& p) {
        const uint64_t bytes = p.Canvas().rgba.size();
        if (p.ActiveFrame >= 0 && size_t(p.ActiveFrame) < out.frames.size() && bytes <= budget) {
            out.frames[size_t(p.ActiveFrame)].composed = p.Canvas();
            budget -= bytes;
        }
    };
    uint32_t clock = 0;
    for (int guard = 0; guard < 1 << 20; ++guard) {
        int r = painter.Step(clock);
        if (r == TGIFPainter::kEnded) break;
        // The clock jumps ahead by the wait the painter asked for, so nothing sleeps; the guard
        // ends the loop after 1,048,576 steps even if the end is not reported.
        if (r > 0) clock += uint32_t(r);
    }
    // A logical screen with a zero side takes its size from the painted canvas.
    if (out.width == 0 || out.height == 0) {
        out.width = painter.Canvas().width;
        out.height = painter.Canvas().height;
    }
    return out;
}

RgbaImage DecodeGifFirstFrame(const std::vector<uint8_t>& bytes) {
    TGifPicture pic;
    TMemoryStream s(bytes);
    pic.LoadFromStream(s);
    if (pic.Images.empty()) throw GIFException(gif_text::ImageEmpty);
    return pic.RenderFrameAlone(0, true);
}

std::vector<uint8_t> EncodeGif(const RgbaImage& image) {
    TGifPicture pic;
    pic.AddRGBA(image);
    TMemoryStream s;
    pic.SaveToStream(s);
    return s.TakeData();
}

DecodedPicture DecodePng(const std::vector<uint8_t>& bytes) {
    TPngPicture pic;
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
    // Raises EPNGInvalidNewSize when a side is 0 or the buffer is not width x height x 4 bytes.
    pic.AssignRGBA(image);
    TMemoryStream s;
    pic.SaveToStream(s);
    return s.TakeData();
}

DecodedPicture DecodePicture(const std::vector<uint8_t>& bytes) {
    if (IsPng(bytes)) return DecodePng(bytes);
    if (IsGif(bytes)) return DecodeGif(bytes);
    throw ImageError("Unknown picture format");
}

RgbaImage DecodeFirstFrame(const std::vector<uint8_t>& bytes) {
    if (IsPng(bytes)) return DecodePng(bytes).frames.at(0).image;
    if (IsGif(bytes)) return DecodeGifFirstFrame(bytes);
    throw ImageError("Unknown picture format");
}

}  // namespace vz::images
