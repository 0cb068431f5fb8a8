// The economy on a career of the default world: one market round at the
// season change, a league day's random sales and a development step for
// every player. The counter "transfers" gives the deals of each run.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/career/default_career.h"
#include "club/market.h"
#include "club/player_life.h"
#include "shell/player_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"

namespace {

// A new career of the default world (every country, divisions of 20, one human).
std::unique_ptr<vz::World> carreira() {
    auto w = vz::carreirapadrao("club-bench");
    if (w) w->geral.tipo = 1;
    return w;
}

const vz::World* base() {
    static const std::unique_ptr<vz::World> w = carreira();
    return w.get();
}

template <typename F>
void porcopia(benchmark::State& st, F f) {
    if (!base()) {
        st.SkipWithError("no career of the default world");
        return;
    }
    int64_t transferencias = 0;
    for (auto _ : st) {
        st.PauseTiming();
        auto w = std::make_unique<vz::World>(*base());
        const size_t antes = w->historicotransferencias.size();
        st.ResumeTiming();
        f(*w);
        transferencias += static_cast<int64_t>(w->historicotransferencias.size() - antes);
    }
    st.counters["transfers"] = benchmark::Counter(static_cast<double>(transferencias) /
                                                  static_cast<double>(st.iterations()));
    st.counters["players"] = benchmark::Counter(static_cast<double>(base()->jogadores.size()));
}

void BM_transferenciasia(benchmark::State& st) {
    porcopia(st, [](vz::World& w) { vz::transferenciasia(w); });
}
BENCHMARK(BM_transferenciasia)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_transferenciaaleatoria(benchmark::State& st) {
    porcopia(st, [](vz::World& w) {
        for (int k = 0; k < 5; ++k) vz::transferenciaaleatoria(w);
    });
}
BENCHMARK(BM_transferenciaaleatoria)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_evoluijogadores(benchmark::State& st) {
    porcopia(st, [](vz::World& w) { vz::evoluijogadores(w); });
}
BENCHMARK(BM_evoluijogadores)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
