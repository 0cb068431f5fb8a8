// A league day of the default world played through the round's one entry
// point: every country's batch (one shown on the clock path for the human's
// country, the others quiet), the end of every batch and the day's counters.
// The counter "matches" gives the day's matches; time per match is the time
// over it.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/career/default_career.h"
#include "career/services.h"
#include "round/round_driver.h"
#include "season/calendar.h"
#include "shell/calendar_day_record.h"
#include "shell/world.h"

namespace {

// A new career of the default world (every country, divisions of 20, one
// human), standing on its first league day.
std::unique_ptr<vz::World> carreira() {
    auto w = vz::carreirapadrao("round-bench");
    if (!w) return nullptr;
    vz::instalaservicoscarreira(*w);
    while (w->geral.dia < 366 && w->calendario[w->geral.dia].tipo != 1) vz::proximodia(*w);
    w->geral.tipo = 1;
    return w;
}

void BM_rodadaliga(benchmark::State& st) {
    static const std::unique_ptr<vz::World> base = carreira();
    if (!base) {
        st.SkipWithError("no career of the default world");
        return;
    }
    int64_t jogos = 0;
    for (auto _ : st) {
        st.PauseTiming();
        auto w = std::make_unique<vz::World>(*base);
        vz::primeirolote(*w);
        vz::escalacoesautomaticas(*w);
        st.ResumeTiming();
        jogos += vz::jogarodada(*w);
    }
    st.counters["matches"] =
        benchmark::Counter(static_cast<double>(jogos) / static_cast<double>(st.iterations()));
    st.counters["per_match"] = benchmark::Counter(
        static_cast<double>(jogos), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_rodadaliga)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
