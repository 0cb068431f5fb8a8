// The economy on a career of the default world: one market round at the
// season change, a league day's random sales and a development step for
// every player. The counter "transfers" gives the deals of each run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "club/market.h"
#include "club/player_life.h"
#include "newgame/club_choice.h"
#include "newgame/setup.h"
#include "newgame/world_builder.h"
#include "shell/player_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tools/worldgen/world_files.h"
#include "tools/worldgen/world_plan.h"

namespace {

// A new career of the default world (every country, divisions of 20, one human).
std::unique_ptr<vz::World> carreira() {
    const auto pasta =
        std::filesystem::temp_directory_path() / ("vz-club-bench-" + std::to_string(getpid()));
    vz::worldgen::ResultadoGeracao g;
    if (!vz::worldgen::geramundo(pasta.string(), vz::worldgen::sementepadrao, false, g))
        return nullptr;
    auto w = std::make_unique<vz::World>();
    w->rng.randseed = 1;
    vz::ConfiguracaoNovoJogo c;
    vz::criaconfiguracao(*w, c, (pasta / "teams").string());
    for (vz::PaisOferecido& p : c.lista) p.marcado = true;
    w->geral.numhumanos = 1;
    if (vz::iniciaconfiguracao(*w, c) == vz::InicioConfiguracao::nenhumaliga) return nullptr;
    vz::EscolhaClubes e;
    vz::iniciaescolha(*w, e);
    int time = -1;
    if (e.tela == vz::TelaEscolha::divisoes20 && !e.listas[1].empty()) time = e.listas[1][0];
    if (e.tela != vz::TelaEscolha::divisoes20 && !e.radios[1].empty()) time = e.radios[1][0].time;
    vz::escolhetime(*w, e, time, "Técnico 1");
    const vz::ResultadoMundo r = vz::criamundo(*w, c, e, (pasta / "varzelan.ini").string());
    std::filesystem::remove_all(pasta);
    if (!r.ok) return nullptr;
    w->geral.tipo = 1;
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
