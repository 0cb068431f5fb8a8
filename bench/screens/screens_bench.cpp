// Opening the screens a player opens most, offscreen, over a league day of the
// default world (the same career as round_screen_bench's), the badges and
// pictures read from the data folders beside the program, as the game reads
// them. Each screen is built, shown, painted once and closed.
//
//   BM_AbrePrincipal   - the main screen
//   BM_AbreNavegador   - the club browser on the human's club
//   BM_AbreClassificacao - the standings
//   BM_AbreRelatorio   - the day's report, after the day's round
//
// The timed loop holds the later opens; the counter "primeira_ms" is the
// first open of that screen in the run, and "leituras" the pictures read from
// disk by one later open.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "bench/support/league_day.h"
#include "club/screens/club_browser.h"
#include "loop/career_driver.h"
#include "loop/main_screen_rules.h"
#include "matchday/matchday.h"
#include "matchday/screens/day_report_screen.h"
#include "matchday/screens/match_kit.h"
#include "newgame/club_choice.h"
#include "newgame/world_builder.h"
#include "platform/app.h"
#include "platform/testkit/testkit.h"
#include "round/round_driver.h"
#include "season/screens/standings_screen.h"
#include "shell/save_file.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/screens.h"
#include "shell/settings.h"
#include "shell/world.h"

namespace {

using namespace vz;

struct Ambiente {
    // Never deleted (see aplicacaobench).
    Application* app = nullptr;
    QTemporaryDir pasta;
    World dia;     // the career on a league day, before its round
    World depois;  // the same day, its round played
    bool pronto = false;
};

Ambiente& ambiente() {
    static Ambiente a;
    if (a.pronto) return a;
    a.pronto = true;
    a.app = aplicacaobench("screens_bench", a.pasta);

    DecisoesCarreira decisoes;
    NovoJogoPtr n = carreiradiadeliga("screens_bench", decisoes);
    World& w = *n->w;
    w.decisoes = nullptr;
    a.dia = w;
    vezesateodia(w);
    escalacoesautomaticas(w);
    primeirolote(w);
    jogarodada(w);
    w.decisoes = nullptr;
    a.depois = w;
    testkit::handleModals([](Form& f) {
        f.closeForm();
        return true;
    });
    return a;
}

// Opens, paints and closes one screen over a fresh copy of the day's world.
void mede(benchmark::State& state, const std::string& nome, bool depois,
          const std::function<Form*()>& cria) {
    Ambiente& a = ambiente();
    const World& base = depois ? a.depois : a.dia;
    auto uma = [&](bool cronometrada) {
        if (cronometrada) state.PauseTiming();
        mundo() = base;
        instalaservicos(mundo());
        if (cronometrada) state.ResumeTiming();
        Form* f = cria();
        if (f) {
            f->show();
            f->repaint();
            QCoreApplication::processEvents();
            delete f;
        }
        QCoreApplication::processEvents();
    };
    static std::map<std::string, double> primeiras;
    if (!primeiras.count(nome)) {
        QElapsedTimer t;
        t.start();
        uma(false);
        primeiras[nome] = double(t.nsecsElapsed()) / 1e6;
    }
    const long antes = leiturasdefigura();
    long abertas = 0;
    for (auto _ : state) {
        uma(true);
        ++abertas;
    }
    state.counters["primeira_ms"] = primeiras[nome];
    state.counters["leituras"] =
        abertas ? double(leiturasdefigura() - antes) / double(abertas) : 0.0;
}

void BM_AbrePrincipal(benchmark::State& state) {
    mede(state, "Principal", false, [] {
        mundo().telainicial = 1;
        mostratelaprincipal();
        mundo().telainicial = 0;
        return static_cast<Form*>(TForm13::atual());
    });
}
BENCHMARK(BM_AbrePrincipal)->Unit(benchmark::kMillisecond);

void BM_AbreNavegador(benchmark::State& state) {
    mede(state, "Navegador", false,
         [] { return static_cast<Form*>(new TForm14(nullptr, mundo().geral.timeatual)); });
}
BENCHMARK(BM_AbreNavegador)->Unit(benchmark::kMillisecond);

void BM_AbreClassificacao(benchmark::State& state) {
    mede(state, "Classificacao", false, [] { return static_cast<Form*>(new TForm36()); });
}
BENCHMARK(BM_AbreClassificacao)->Unit(benchmark::kMillisecond);

void BM_AbreRelatorio(benchmark::State& state) {
    mede(state, "Relatorio", true, [] { return static_cast<Form*>(new TForm67()); });
}
BENCHMARK(BM_AbreRelatorio)->Unit(benchmark::kMillisecond);

}  // namespace
