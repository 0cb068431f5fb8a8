// The match day's and the season end's screens on the career's road, and
// what their dialogs open on when opened by name: a question made from the
// human's squad.
#include <QPointer>
#include <algorithm>

#include "matchday/rules/lineup_rules.h"
#include "matchday/screens/callup_screen.h"
#include "matchday/screens/lineup_screen.h"
#include "matchday/screens/match_kit.h"
#include "platform/controls.h"
#include "platform/form_registry.h"
#include "shell/club_record.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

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

namespace {

void instalapartida() {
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
}

}  // namespace

VZ_SCREENS_SETUP("matchday", instalapartida);

}  // namespace vz
