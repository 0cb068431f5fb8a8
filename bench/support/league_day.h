#pragma once
// The career the screen benchmarks open their screens over: the default
// world in divisions of 20, one human on the first club of a country with
// four divisions, played day after day, headless, to the main screen of a
// league day (the turn of its first manager not yet taken).
#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "loop/career_driver.h"
#include "loop/main_screen_rules.h"
#include "matchday/matchday.h"
#include "newgame/club_choice.h"
#include "newgame/world_builder.h"
#include "platform/app.h"
#include "platform/testkit/testkit.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/save_file.h"
#include "shell/screens/new_game_flow.h"
#include "shell/screens/program.h"
#include "shell/screens/screens.h"
#include "shell/settings.h"
#include "shell/world.h"

namespace vz {

// The screen benchmarks' application, offscreen and under the test kit: the
// pictures read from the data folders beside the program, every screen
// registered, the settings and the saves in `pasta`. Never deleted: at the
// process's end the static destructors run after Qt's platform plugin is
// gone, and destroying the application's windows then crashes.
inline Application* aplicacaobench(const char* bench, const QTemporaryDir& pasta) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testkit::setActive(true);
    static int argc = 1;
    static std::string nome;
    nome = bench;
    static char* argv[] = {nome.data(), nullptr};
    auto* app = new Application(argc, argv);
    setDataDir(QCoreApplication::applicationDirPath());
    instalatelas();
    definearquivoini(pasta.filePath("varzelan.ini").toStdString());
    definepastasav(pasta.filePath("sav").toStdString());
    return app;
}

// The main screen's turns of the day, every human's lineup chosen as the
// computer's, until the day's round is due.
inline void vezesateodia(World& w) {
    VezPrincipal v = criatelaprincipal(w);
    while (!v.rodada) {
        eventosrodada(w);
        if (timejoga(w, w.geral.tipo, w.geral.timeatual)) escalacaoia(w, w.geral.timeatual);
        v = proximotecnico(w);
    }
}

// `decisoes` answers the career's questions and must outlive the days played
// after it.
inline NovoJogoPtr carreiradiadeliga(const char* bench, DecisoesCarreira& decisoes) {
    NovoJogoPtr n = novojogopadrao(2);
    n->w->rng.randseed = 1;
    iniciaescolha(*n->w, n->e);
    int clube = -1;
    for (int32_t t : n->e.listas[1]) {
        const time_& c = n->w->times[static_cast<size_t>(t)];
        for (const pais_& p : n->w->paises)
            if (p.pais == c.pais && p.numdivisoes == 4 && clube < 0) clube = t;
    }
    if (clube < 0) clube = n->e.listas[1].at(0);
    if (escolhetime(*n->w, n->e, clube, "Técnico 1") != ResultadoEscolha::construir ||
        !criamundo(*n->w, n->c, n->e, arquivoini()).ok) {
        std::fprintf(stderr, "%s: no career\n", bench);
        std::exit(1);
    }
    World& w = *n->w;
    instalaservicos(w);
    ProximaTela proxima = telainicialcarga(w);
    OpcoesCarreira um;
    um.dias = 1;
    for (int d = 0; d < 200; ++d) {
        if (proxima.tela == Tela::principal && w.geral.tipo == 1) break;
        jogacarreira(w, decisoes, proxima, um);
    }
    return n;
}

}  // namespace vz
