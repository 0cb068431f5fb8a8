// A league day of the default world played through the round's one entry
// point: every country's batch (one shown on the clock path for the human's
// country, the others quiet), the end of every batch and the day's counters.
// The counter "matches" gives the day's matches; time per match is the time
// over it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "career/services.h"
#include "newgame/club_choice.h"
#include "newgame/setup.h"
#include "newgame/world_builder.h"
#include "round/round_driver.h"
#include "season/calendar.h"
#include "shell/calendar_day_record.h"
#include "shell/world.h"
#include "tools/worldgen/world_files.h"
#include "tools/worldgen/world_plan.h"

namespace {

// A new career of the default world (every country, divisions of 20, one
// human), standing on its first league day.
std::unique_ptr<vz::World> carreira() {
    const auto pasta =
        std::filesystem::temp_directory_path() / ("vz-round-bench-" + std::to_string(getpid()));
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
