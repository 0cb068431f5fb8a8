// Picture codecs: decoding and encoding speed on pictures of a badge's and a
// screen's size.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/codecs/picture_codec.h"

using namespace vz::images;

namespace {
// The generator starts from the same seed on each call, so runs of equal size work on the same
// pixels and their times can be compared.
RgbaImage Picture(uint32_t w, uint32_t h, bool alpha) {
    std::mt19937 rng(7);
    RgbaImage img{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    // Smooth gradients with a little noise, like drawn pictures.
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            uint8_t* p = &img.rgba[(size_t(y) * w + x) * 4];
            // The cast keeps the low byte: at width 800 the last column gives 799 * 255 / 800 =
            // 254, so noise of 2 or 3 wraps to 0 or 1.
            p[0] = uint8_t(x * 255 / w + (rng() & 3));
            p[1] = uint8_t(y * 255 / h);
            p[2] = uint8_t((x + y) & 0xFF);
            // Alpha falls from 255 in the first column to 1 in the last at width 800, so no pixel
            // is fully transparent.
            p[3] = alpha ? uint8_t(255 - (x * 255 / w)) : 255;
        }
    return img;
}

void BM_PngDecode(benchmark::State& st) {
    // Encoded once before the loop, so only decoding is timed.
    auto bytes = EncodePng(Picture(uint32_t(st.range(0)), uint32_t(st.range(1)), true));
    for (auto _ : st) benchmark::DoNotOptimize(DecodePng(bytes));
    // Items are pixels: one 64 by 64 pass counts 4096.
    st.SetItemsProcessed(st.iterations() * st.range(0) * st.range(1));
}
BENCHMARK(BM_PngDecode)->Args({64, 64})->Args({800, 600});

void BM_PngEncode(benchmark::State& st) {
    auto img = Picture(uint32_t(st.range(0)), uint32_t(st.range(1)), true);
    for (auto _ : st) benchmark::DoNotOptimize(EncodePng(img));
    st.SetItemsProcessed(st.iterations() * st.range(0) * st.range(1));
}
BENCHMARK(BM_PngEncode)->Args({64, 64})->Args({800, 600});

void BM_GifDecode(benchmark::State& st) {
    // GIF has no partial transparency, so the picture is opaque.
    auto bytes = EncodeGif(Picture(uint32_t(st.range(0)), uint32_t(st.range(1)), false));
    for (auto _ : st) benchmark::DoNotOptimize(DecodeFirstFrame(bytes));
    st.SetItemsProcessed(st.iterations() * st.range(0) * st.range(1));
}
BENCHMARK(BM_GifDecode)->Args({64, 64})->Args({800, 600});

void BM_GifEncode(benchmark::State& st) {
    auto img = Picture(uint32_t(st.range(0)), uint32_t(st.range(1)), false);
    for (auto _ : st) benchmark::DoNotOptimize(EncodeGif(img));
    st.SetItemsProcessed(st.iterations() * st.range(0) * st.range(1));
}
BENCHMARK(BM_GifEncode)->Args({64, 64})->Args({800, 600});
}  // namespace
