// The default world must come out well under a second at build time: the
// plan alone, the pictures alone, and the whole world written to disk.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "platform/codecs/picture_codec.h"
#include "tools/worldgen/world_files.h"
#include "tools/worldgen/world_pictures.h"
#include "tools/worldgen/world_plan.h"

namespace {

using namespace vz::worldgen;

void BM_planejamundo(benchmark::State& st) {
    for (auto _ : st) benchmark::DoNotOptimize(planejamundo(sementepadrao));
}
BENCHMARK(BM_planejamundo)->Unit(benchmark::kMillisecond);

// One badge drawn and encoded as PNG.
void BM_escudo(benchmark::State& st) {
    uint8_t d = 0;
    for (auto _ : st) {
        Quadro q = desenhaescudo(corwindows(200, 16, 32), corwindows(255, 255, 255), d++ % 6);
        benchmark::DoNotOptimize(
            vz::images::EncodePng({uint32_t(q.largura), uint32_t(q.altura), q.rgba}));
    }
}
BENCHMARK(BM_escudo)->Unit(benchmark::kMicrosecond);

// The whole world into a fresh folder, with (1) and without (0) pictures.
void BM_geramundo(benchmark::State& st) {
    const auto pasta =
        std::filesystem::temp_directory_path() / ("vz-worldgen-bench-" + std::to_string(getpid()));
    for (auto _ : st) {
        st.PauseTiming();
        std::filesystem::remove_all(pasta);
        st.ResumeTiming();
        ResultadoGeracao r;
        if (!geramundo(pasta.string(), sementepadrao, st.range(0) != 0, r))
            st.SkipWithError("write failed");
    }
    std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_geramundo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
