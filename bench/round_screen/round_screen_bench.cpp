// The round screen's clock offscreen: one tick of a league day of the default
// world (divisions of 20, one human in the first division of a country with
// four divisions, so the screen shows 40 rows), the badges and pictures read
// from the data folders beside the program, as the game reads them.
//
//   BM_TiqueRodada  - one clock tick of the batch on screen (ticks 1..189;
//                     the screen is opened again for the next batch)
//   rows            - the rows on screen
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdlib>

#include "bench/support/league_day.h"
#include "loop/career_driver.h"
#include "loop/main_screen_rules.h"
#include "matchday/matchday.h"
#include "matchday/screens/match_kit.h"
#include "matchday/screens/round_screen.h"
#include "newgame/club_choice.h"
#include "newgame/world_builder.h"
#include "platform/app.h"
#include "platform/testkit/testkit.h"
#include "shell/save_file.h"
#include "shell/screens/program.h"
#include "shell/screens/screens.h"
#include "shell/settings.h"
#include "shell/world.h"

namespace {

using namespace vz;

struct Ambiente {
    // Never deleted (see aplicacaobench).
    Application* app = nullptr;
    QTemporaryDir pasta;
    World dia;  // the career just before the day's round screen opens
    bool pronto = false;
};

Ambiente& ambiente() {
    static Ambiente a;
    if (a.pronto) return a;
    a.pronto = true;
    a.app = aplicacaobench("round_screen_bench", a.pasta);

    DecisoesCarreira decisoes;
    NovoJogoPtr n = carreiradiadeliga("round_screen_bench", decisoes);
    World& w = *n->w;
    vezesateodia(w);
    w.decisoes = nullptr;
    w.geral.intervalo = 0;  // no live match at half time
    a.dia = w;
    // A live match opened by a player sent off closes at once.
    testkit::handleModals([](Form& f) {
        f.closeForm();
        return true;
    });
    return a;
}

void BM_TiqueRodada(benchmark::State& state) {
    Ambiente& a = ambiente();
    TForm46* r = nullptr;
    int tique = 0;
    auto abre = [&] {
        mundo() = a.dia;
        instalaservicos(mundo());
        r = new TForm46();
        r->show();
        QCoreApplication::processEvents();
        tique = 0;
    };
    abre();
    for (auto _ : state) {
        if (tique == 189) {
            state.PauseTiming();
            r->closeForm();
            QCoreApplication::processEvents();
            abre();
            state.ResumeTiming();
        }
        r->tiquerelogio();
        ++tique;
    }
    int linhas = 0;
    for (const auto& l : r->linhas) linhas += l.labt1 != nullptr;
    state.counters["rows"] = linhas;
    r->closeForm();
    QCoreApplication::processEvents();
}
BENCHMARK(BM_TiqueRodada)->Unit(benchmark::kMicrosecond);

}  // namespace
