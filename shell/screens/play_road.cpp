#include "shell/screens/play_road.h"

#include "club/auction.h"
#include "loop/phase_ends.h"
#include "loop/season_summary.h"
#include "matchday/matchday.h"
#include "platform/app.h"
#include "platform/form.h"
#include "platform/form_registry.h"
#include "round/round_day.h"
#include "round/round_driver.h"
#include "shell/club_record.h"
#include "shell/main_record.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {
int g_dias = 0;
// A loop that never reaches a main screen (a career without humans) ends
// after a season's worth of days: the program is left on the main menu.
constexpr int kLimiteDias = 400;

// The national coaches' call-ups, each human national team in turn: on the
// call-up screen when it is installed, else as the computer picks a squad.
void convocacoes(World& w, const ProximaTela& p) {
    geral_& g = w.geral;
    for (int slot : p.convocacoes) {
        if (slot < 1 || slot > 6) continue;
        const int t = g.selhumanas[slot - 1];
        if (!w.timeValido(t)) continue;
        if (dialogosmesa().convocacao)
            dialogosmesa().convocacao(w, t);
        else
            convocaselecao(w, w.times[size_t(t)].pais, t);
    }
    if (!p.convocacoes.empty()) recontaconvocados(w);
}

// The tournament screen (TForm75), when it is built, takes the human national
// teams' turns from here; it goes on along the road itself.
bool abretelatorneio() {
    const auto& formas = registeredForms();
    const auto it = formas.find("TForm75");
    if (it == formas.end()) return false;
    Form* t = it->second(nullptr);
    if (!t) return false;
    if (Form* m = menuprincipal()) m->hide();
    t->showForm();
    return true;
}

// The national coaches' lineups, as the tournament screen would take them
// without a display.
void turnotorneio(World& w) {
    geral_& g = w.geral;
    VezTorneio v = criatelatorneio(w);
    while (!v.rodada) {
        jogarselecao(w);
        if (w.timeValido(g.selatual)) escalacaoia(w, g.selatual);
        v = proximaselecao(w, v.indice);
    }
}
}  // namespace

int diasjogados() { return g_dias; }

TelasPartida& telaspartida() {
    static TelasPartida t;
    return t;
}

void seguecarreira(const ProximaTela& inicio) {
    World& w = mundo();
    ProximaTela p = inicio;
    for (int passos = 0; passos < kLimiteDias * 3; ++passos) {
        switch (p.tela) {
        case Tela::principal: mostratelaprincipal(); return;
        case Tela::leilao: {
            if (telaspartida().leilao) {
                telaspartida().leilao(p.lotesleilao, p.jogadorleilao);
                return;
            }
            jogaleilaododia(w, p.lotesleilao, p.jogadorleilao);
            mostratelaprincipal();
            return;
        }
        case Tela::torneio:
            convocacoes(w, p);
            if (abretelatorneio()) return;
            turnotorneio(w);
            p = ProximaTela{};
            break;
        case Tela::rodada:
            if (telaspartida().rodada) {
                ++g_dias;
                telaspartida().rodada();
                return;
            }
            jogarodada(w);
            criarelatorio(w);
            p = continuadia(w);
            ++g_dias;
            processMessages();
            break;
        case Tela::resumo:
            if (telaspartida().resumo) {
                telaspartida().resumo();
                return;
            }
            criaresumotemporada(w);
            p = iniciatemporada(w);
            break;
        }
    }
}

void jogadia() { seguecarreira(ProximaTela{}); }

}  // namespace vz
