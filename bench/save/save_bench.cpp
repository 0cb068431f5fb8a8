// Saving and loading a career of a realistic size: 600 clubs, 16 000 players
// and a few seasons of archives (about 15 MB on disk).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "shell/appearance_records.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/finance_record.h"
#include "shell/manager_record.h"
#include "shell/match_report_record.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/player_season_record.h"
#include "shell/result_record.h"
#include "shell/save_file.h"
#include "shell/world.h"

namespace {

// The resized rows keep their default values, so the benchmarks measure the volume of records, not
// varied names or texts.
vz::World carreiragrande() {
    vz::World w;
    w.geral.versao = vz::kVersaoFormato;
    w.geral.timeatual = 0;
    // Equal to the length of times below; change the two together.
    w.geral.numtimes = 600;
    w.jogadores.resize(16000);
    w.times.resize(600);
    w.tecnicos.resize(606);
    w.financas.resize(600);
    w.resultados.resize(40000);
    w.sumulas.resize(4000);
    w.lances.resize(60000);
    w.atuacoes.resize(90000);
    w.historicojogadores.resize(50000);
    w.mensagens.resize(2000);
    return w;
}

void BM_GravaJogo(benchmark::State& st) {
    vz::World w = carreiragrande();
    size_t bytes = 0;
    for (auto _ : st) {
        auto b = vz::gravajogo(w);
        // Each pass saves the same world, so the last size serves for the whole byte count.
        bytes = b.size();
        benchmark::DoNotOptimize(b.data());
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes));
}
BENCHMARK(BM_GravaJogo)->Unit(benchmark::kMillisecond);

void BM_LeJogo(benchmark::State& st) {
    // The save is made once, outside the timing, and its temporary world is gone before the loop
    // starts.
    auto b = vz::gravajogo(carreiragrande());
    for (auto _ : st) {
        // A fresh world keeps the loads independent of each other; building and destroying it
        // count in the measured time.
        vz::World w;
        bool ok = vz::lejogo(b, w);
        if (!ok) st.SkipWithError("the career is refused");
        benchmark::DoNotOptimize(ok);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * b.size()));
}
BENCHMARK(BM_LeJogo)->Unit(benchmark::kMillisecond);

// The whole save to disk: temporary file, fsync and rename.
void BM_SalvaJogoNoDisco(benchmark::State& st) {
    vz::World w = carreiragrande();
    // The call below passes only the folder, so the file name has to travel in the world.
    w.geral.nomesave.setUtf8("bench.s11");
    auto pasta = std::filesystem::temp_directory_path() / "vz_save_bench";
    for (auto _ : st) {
        auto r = vz::salvajogo(w, pasta.string());
        if (r.resultado != vz::Salvou::salvo) st.SkipWithError(r.detalhe.c_str());
    }
    // Removed only after the loop, so later passes save into a folder that already holds the
    // earlier file.
    std::filesystem::remove_all(pasta);
}
BENCHMARK(BM_SalvaJogoNoDisco)->Unit(benchmark::kMillisecond);

}  // namespace
