// A match day of 40 matches played tick by tick: kick-off (quick model and
// goal scheduling) and the 190 ticks of the play-by-play engine for every
// match. Goal: well under 20 ms per day.
#include <benchmark/benchmark.h>

#include <vector>

#include "matchday/matchday.h"
#include "matchday/test_world.h"
#include "shell/lineup_record.h"
#include "shell/world.h"

namespace {

// The 80 clubs of a 40-match day, of spread strengths.
void mundo40(vz::World& w) {
    std::vector<int> forcas;
    for (int t = 0; t < 80; ++t) forcas.push_back(30 + (t * 37) % 60);
    vz::criamundoteste(w, forcas, 20260101u);
}

void BM_DiaDe40Jogos(benchmark::State& state) {
    vz::World w;
    mundo40(w);
    for (auto _ : state) {
        state.PauseTiming();
        vz::preparabatchteste(w);
        state.ResumeTiming();
        vz::iniciabatch(w);
        for (int t = 1; t <= 190; ++t) benchmark::DoNotOptimize(vz::jogatick(w, t));
    }
    state.SetLabel("40 matches x 190 ticks");
}
BENCHMARK(BM_DiaDe40Jogos)->Unit(benchmark::kMillisecond);

// The same day played quietly, as the days of the countries nobody watches
// are: one loop over the batch, nothing listed.
void BM_DiaDe40JogosQuieto(benchmark::State& state) {
    vz::World w;
    mundo40(w);
    for (auto _ : state) {
        state.PauseTiming();
        vz::preparabatchteste(w);
        state.ResumeTiming();
        vz::simularodada(w);
    }
    state.SetLabel("40 matches x 190 ticks");
}
BENCHMARK(BM_DiaDe40JogosQuieto)->Unit(benchmark::kMicrosecond);

void BM_EscalacoesIA80Clubes(benchmark::State& state) {
    std::vector<int> forcas(80, 55);
    vz::World w;
    vz::criamundoteste(w, forcas, 7u);
    for (auto _ : state) {
        w.escalacoes.clear();
        vz::escalacoesia(w);
    }
}
BENCHMARK(BM_EscalacoesIA80Clubes)->Unit(benchmark::kMicrosecond);

}  // namespace
