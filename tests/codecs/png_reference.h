#pragma once
// Reference decoding through libpng (test only): straight 8-bit RGBA rows,
// 16-bit samples by their high byte, every fully transparent pixel 0,0,0,0.
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

struct RefImage {
    bool ok = false;
    unsigned width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

inline RefImage LibpngDecode(const std::string& path) {
    RefImage out;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        out.ok = false;
        return out;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    out.width = png_get_image_width(png, info);
    out.height = png_get_image_height(png, info);
    out.rgba.assign(size_t(out.width) * out.height * 4, 0);
    std::vector<png_bytep> rows(out.height);
    for (unsigned y = 0; y < out.height; ++y) rows[y] = &out.rgba[size_t(y) * out.width * 4];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    for (size_t i = 0; i < out.rgba.size(); i += 4)
        if (out.rgba[i + 3] == 0) std::memset(&out.rgba[i], 0, 4);
    out.ok = true;
    return out;
}

// What a picture with gAMA g shows: red, green and blue of every pixel through
// the forward table v = round(255 (i / 255)^(1 / (g / 100000 x 2.2))), ties to
// even.
inline void ApplyPngGamma(RefImage& img, unsigned g) {
    unsigned char table[256];
    for (int i = 0; i < 256; ++i) {
        double v = i == 0 ? 0.0 : 255.0 * std::pow(i / 255.0, 1.0 / (g / 100000.0 * 2.2));
        table[i] = (unsigned char)std::nearbyint(v);
    }
    for (size_t i = 0; i < img.rgba.size(); i += 4)
        if (img.rgba[i + 3] != 0)
            for (int c = 0; c < 3; ++c) img.rgba[i + c] = table[img.rgba[i + c]];
}

// What the game shows of the generated fixture `name`: its gAMA pictures
// (gamma 100000, "_gama" in the name) through the forward table, but for the
// grey + alpha ones ("ct4_"), which show their stored grey.
inline void AsTheGameShows(RefImage& img, const std::string& name) {
    if (name.find("_gama") != std::string::npos && name.rfind("ct4_", 0) != 0)
        ApplyPngGamma(img, 100000);
}
