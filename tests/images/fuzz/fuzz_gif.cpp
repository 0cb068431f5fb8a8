// Fuzz target of the GIF decoder: decode with composition of every frame,
// write back, decode again, play the painter for a few steps.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "controls/images/GifPicture.h"
#include "controls/images/gif_painter.h"
#include "controls/images/picture_codec.h"

#ifndef VZ_FUZZ_ENTRY
#define VZ_FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

extern "C" int VZ_FUZZ_ENTRY(const uint8_t* data, size_t size) {
    using namespace vz::images;
    std::vector<uint8_t> bytes(data, data + size);
    try {
        DecodedPicture d = DecodeGif(bytes);
        (void)d;
        TGifPicture pic;
        TMemoryStream s(bytes);
        pic.LoadFromStream(s);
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
    } catch (const ImageError&) {
    }
    return 0;
}
