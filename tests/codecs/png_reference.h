#pragma once
// Reference decoding through libpng (test only): straight 8-bit RGBA rows,
// 16-bit samples by their high byte, every fully transparent pixel 0,0,0,0.
#include <png.h>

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
