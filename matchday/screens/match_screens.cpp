// The forms of the match day and the season's end in the form registry.
// Each factory builds its form over the career in play; the dialogs that
// answer a question of a match get a question made from the human's squad.
#include <QPointer>
#include <algorithm>

#include "matchday/rules/lineup_rules.h"
#include "matchday/screens/callup_screen.h"
#include "matchday/screens/day_report_screen.h"
#include "matchday/screens/lineup_screen.h"
#include "matchday/screens/live_match_screen.h"
#include "matchday/screens/match_dialogs.h"
#include "matchday/screens/match_kit.h"
#include "matchday/screens/referee_card.h"
#include "matchday/screens/round_screen.h"
#include "matchday/screens/season_summary_screen.h"
#include "matchday/screens/shootout_screens.h"
#include "matchday/screens/state_finals_screen.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "round/round_driver.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

namespace {

// The first players of the human's club (or of club 0).
std::vector<int> jogadoreshumano(const World& w, size_t n) {
    const int time = w.timeValido(w.geral.timeatual) ? w.geral.timeatual : 0;
    std::vector<int> v;
    for (size_t p = 1; p < w.jogadores.size() && v.size() < n; ++p)
        if (w.jogadores[p].time == time) v.push_back(int(p));
    return v;
}

int timehumano(const World& w) { return w.timeValido(w.geral.timeatual) ? w.geral.timeatual : 0; }

// The first human national team, else the first national team in play (or
// club 0 in a world without them).
int selecaohumana(const World& w) {
    for (int k = 0; k < std::clamp<int>(w.geral.numselhumanas, 0, 6); ++k)
        if (w.timeValido(w.geral.selhumanas[k])) return w.geral.selhumanas[k];
    for (const selecao_& s : w.selecoes)
        if (w.timeValido(s.time)) return s.time;
    return 0;
}

}  // namespace

void instalatelaspartida() {
    TelasPartida& t = telaspartida();
    t.escalacao = [](TForm13& principal) {
        auto* f = new TForm87(&principal);
        QPointer<TForm13> p(&principal);
        f->aposconfirmar = [p](TForm87&) {
            if (p) p->proximotecnico();
        };
        f->showModal();
    };
    t.rodada = [] { abretelarodada(); };
    t.resumo = [] { abreresumotemporada(); };
    // The human national coach's call-up, on its screen; it closes only on
    // "Continuar >>", with the squad committed.
    dialogosmesa().convocacao = [](World&, int selecao) {
        auto* f = new TForm77(nullptr, selecao);
        f->showModal();
    };

    registerForm("TForm26", [](QWidget* o) { return new TForm26(o, false); });
    registerForm("TForm34", [](QWidget* o) {
        PedidoPenalti p;
        p.timepenalti = timehumano(mundo());
        p.humanobate = true;
        p.batedores = jogadoreshumano(mundo(), 11);
        return new TForm34(o, p);
    });
    registerForm("TForm37", [](QWidget* o) {
        PedidoBatedores p;
        p.time = timehumano(mundo());
        p.disponiveis = jogadoreshumano(mundo(), 11);
        return new TForm37(o, p);
    });
    registerForm("TForm38", [](QWidget* o) {
        disputa_ d;
        d.time1 = timehumano(mundo());
        d.time2 = d.time1 == 0 ? 1 : 0;
        const std::vector<int> j = jogadoreshumano(mundo(), 2);
        for (int k = 0; k < int(j.size()); ++k)
            d.cobrancas.push_back({1 + k % 2, j[size_t(k)], true});
        d.vencedor = 1;
        return new TForm38(o, d);
    });
    registerForm("TForm46", [](QWidget* o) {
        World& w = mundo();
        escalacoesautomaticas(w);
        primeirolote(w);
        return new TForm46(o);
    });
    registerForm("TForm53", [](QWidget* o) {
        PedidoContusao p;
        p.time = timehumano(mundo());
        const std::vector<int> j = jogadoreshumano(mundo(), 4);
        if (!j.empty()) p.jogadorcontundido = j.back();
        p.candidatos.assign(j.begin(), j.end() - (j.empty() ? 0 : 1));
        return new TForm53(o, p);
    });
    registerForm("TForm54", [](QWidget* o) {
        NarracaoPenalti n;
        const std::vector<int> j = jogadoreshumano(mundo(), 2);
        n.timepenalti = timehumano(mundo());
        if (j.size() == 2) n.batedor = j[1], n.goleiro = j[0];
        return new TForm54(o, n);
    });
    registerForm("TForm66", [](QWidget* o) {
        RelatorioEstaduais r;
        r.titulo = "Campeões Estaduais " + std::to_string(2010 + mundo().geral.temporada);
        return new TForm66(o, r);
    });
    registerForm("TForm67", [](QWidget* o) { return new TForm67(o); });
    registerForm("TForm77", [](QWidget* o) { return new TForm77(o, selecaohumana(mundo())); });
    registerForm("TForm85", [](QWidget* o) { return new TForm85(o); });
    // The referee card of the main screen's referee icon.
    registerForm("TForm80", [](QWidget* o) {
        const TForm13* t = TForm13::atual();
        return new TForm80(o, t && t->icon_arbitro->tag > 0 ? t->icon_arbitro->tag : 1);
    });
    registerForm("TForm87", [](QWidget* o) { return new TForm87(o); });
    registerForm("TForm88", [](QWidget* o) {
        const World& w = mundo();
        const int jogo = w.rodadaatual.jogoshumanos.empty() ? 1 : w.rodadaatual.jogoshumanos[0];
        return new TForm88(o, jogo, 1);
    });
}

}  // namespace vz
