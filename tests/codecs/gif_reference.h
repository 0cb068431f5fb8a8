/*
 * Reads a GIF with giflib and turns its frames into plain structs and RGBA rows, as an independent
 * answer to hold the project's own GIF decoding against. GiflibDecode copies what it needs into a
 * RefGif and then closes the library's handle, so the result owns its memory. RefFrameRGBA works
 * on one such frame alone: it neither places the frame on the screen nor applies its disposal,
 * which is left to the caller.
 */
#pragma once
// Reference decoding through giflib (test only).
#include <gif_lib.h>

#include <string>
#include <vector>

// Colours are stored flat, so entry n starts at 3 * n. A transparent value of -1 can equal no
// index, which means no pixel is skipped.
struct RefGifFrame {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<unsigned char> indices;
    std::vector<unsigned char> colors;  // r, g, b per entry of the active table
    int transparent = -1, disposal = 0, delay = 0;
};

struct RefGif {
    bool ok = false;
    int width = 0, height = 0;
    std::vector<RefGifFrame> frames;
};

inline RefGif GiflibDecode(const std::string& path) {
    RefGif out;
    int err = 0;
    GifFileType* g = DGifOpenFileName(path.c_str(), &err);
    // Both early returns hand back ok as false, so callers test ok before they look at frames.
    if (!g) return out;
    if (DGifSlurp(g) != GIF_OK) {
        DGifCloseFile(g, &err);
        return out;
    }
    out.width = g->SWidth;
    out.height = g->SHeight;
    for (int i = 0; i < g->ImageCount; ++i) {
        SavedImage& s = g->SavedImages[i];
        RefGifFrame f;
        f.left = s.ImageDesc.Left;
        f.top = s.ImageDesc.Top;
        f.width = s.ImageDesc.Width;
        f.height = s.ImageDesc.Height;
        // The pixels must be copied here, since DGifCloseFile frees the raster that s points to.
        f.indices.assign(s.RasterBits, s.RasterBits + size_t(f.width) * size_t(f.height));
        // A frame's own table wins over the screen's. With neither, colors stays empty and
        // RefFrameRGBA paints opaque black.
        ColorMapObject* map = s.ImageDesc.ColorMap ? s.ImageDesc.ColorMap : g->SColorMap;
        if (map)
            for (int c = 0; c < map->ColorCount; ++c) {
                f.colors.push_back(map->Colors[c].Red);
                f.colors.push_back(map->Colors[c].Green);
                f.colors.push_back(map->Colors[c].Blue);
            }
        GraphicsControlBlock gcb;
        // This fails for a frame without a graphic control extension, which then keeps the
        // defaults -1, 0 and 0.
        if (DGifSavedExtensionToGCB(g, i, &gcb) == GIF_OK) {
            f.transparent = gcb.TransparentColor;
            f.disposal = gcb.DisposalMode;
            f.delay = gcb.DelayTime;
        }
        out.frames.push_back(std::move(f));
    }
    DGifCloseFile(g, &err);
    out.ok = true;
    return out;
}

// A frame's own rectangle as RGBA: index past the table black, transparent 0.
inline std::vector<unsigned char> RefFrameRGBA(const RefGifFrame& f) {
    std::vector<unsigned char> out(f.indices.size() * 4, 0);
    for (size_t i = 0; i < f.indices.size(); ++i) {
        int idx = f.indices[i];
        if (idx == f.transparent) continue;
        // The test asks for the entry's last byte: with two entries (6 bytes) index 1 needs byte 5
        // and passes, while index 2 needs byte 8 and stays black.
        if (size_t(idx) * 3 + 2 < f.colors.size()) {
            out[4 * i] = f.colors[3 * idx];
            out[4 * i + 1] = f.colors[3 * idx + 1];
            out[4 * i + 2] = f.colors[3 * idx + 2];
        }
        out[4 * i + 3] = 255;
    }
    return out;
}
