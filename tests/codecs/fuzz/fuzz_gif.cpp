// Fuzz target of the GIF decoder: decode with composition of every frame,
// write back, decode again, play the painter for a few steps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/codecs/GifPicture.h"
#include "platform/codecs/gif_painter.h"
#include "platform/codecs/picture_codec.h"

#ifndef VZ_FUZZ_ENTRY
#define VZ_FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int VZ_FUZZ_ENTRY(const uint8_t* data, size_t size) {
    using namespace vz::images;
    std::vector<uint8_t> bytes(data, data + size);
    try {
        TGifPicture pic;
        TMemoryStream s(bytes);
        pic.LoadFromStream(s);
        // Composing large screens only fills memory: the decoder is what is
        // fuzzed, so those stop after reading.
        uint64_t screen = uint64_t(pic.Width()) * uint64_t(pic.Height());
        for (auto* f : pic.Images)
            screen = std::max(screen,
                              uint64_t(f->Left() + f->Width()) * uint64_t(f->Top() + f->Height()));
        if (screen > (uint64_t(1) << 20)) return 0;
        DecodedPicture d = DecodeGif(bytes);
        (void)d;
        if (!pic.Images.empty()) {
            RgbaImage first = pic.RenderFrameAlone(0);
            (void)first;
            TGIFPainter painter(pic, kDefaultPaintOptions | poLoopForever);
            uint32_t now = 0;
            for (int i = 0; i < 16; ++i) {
                int w = painter.Step(now);
                if (w < 0) break;
                now += uint32_t(w);
            }
            try {
                TMemoryStream out;
                pic.SaveToStream(out);
                TGifPicture again;
                out.SetPosition(0);
                again.LoadFromStream(out);
            } catch (const GIFException&) {
                // frames with indices outside their table cannot be written
            }
        }
    } catch (const ImageError&) {}
    return 0;
}
