// The rules behind the match dialogs of a human club: who may replace an
// injured player, who takes and who faces a penalty and the chance of the
// kick, and the takers a human orders for a shoot-out.
#include <algorithm>

#include "matchday/matchday.h"
#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// Display order of the 25 slot position codes (the taker lists).
constexpr int kOrdemExibicao[25] = {1,  9,  3,  4,  5,  6,  7,  8,  2,  17, 13, 12, 11,
                                    16, 15, 14, 10, 25, 21, 20, 19, 24, 23, 22, 18};

// A code missing from the table gets 25, one past the last index, so it sorts after every known
// code; code 2 gives 8 and code 10 gives 16.
int lugarexibicao(int codigo) {
    for (int i = 0; i < 25; ++i)
        if (kOrdemExibicao[i] == codigo) return i;
    return 25;
}

// Null when the club or its lineup row is out of range, which callers test first. The pointer
// refers into w.escalacoes, so it must not be kept across a change in that vector's size.
const escalacao_* linhade(const World& w, int time) {
    if (!w.timeValido(time)) return nullptr;
    const int linha = w.times[time].escalacao;
    if (linha < 0 || linha >= static_cast<int>(w.escalacoes.size())) return nullptr;
    return &w.escalacoes[linha];
}

bool emcampo(const World& w, int p) {
    return p > 0 && w.jogadorValido(p) && w.jogadores[p].emcampo;
}

// An invalid index yields one shared blank record, so callers can read fields without a check of
// their own.
const jogador_& ficha(const World& w, int p) {
    static const jogador_ nenhum{};
    return w.jogadorValido(p) ? w.jogadores[p] : nenhum;
}

}  // namespace

std::vector<int> batedoresdisponiveis(const World& w, int time) {
    struct Vaga {
        int jogador, codigo;
    };
    std::vector<Vaga> lista;
    if (const escalacao_* e = linhade(w, time))
        for (int v = 0; v < 11; ++v)
            if (emcampo(w, e->titulares[v])) lista.push_back({e->titulares[v], e->posicoes[v]});
    // Stability matters: players with equal position codes keep their slot order.
    std::stable_sort(lista.begin(), lista.end(), [](const Vaga& a, const Vaga& b) {
        return lugarexibicao(a.codigo) < lugarexibicao(b.codigo);
    });
    std::vector<int> r;
    for (const Vaga& v : lista) r.push_back(v.jogador);
    return r;
}

int batedorpenaltia(const World& w, int time) {
    const escalacao_* e = linhade(w, time);
    if (!e) return 0;
    // The club's taker while he is on the pitch.
    const int b = w.times[time].batedor;
    if (b > 0 && emcampo(w, b)) return b;
    // Without the regular taker the scan runs from slot 9 down to 0 and the first man on the pitch
    // kicks. Slot 10, which goleiropenalti reads as the goalkeeper's, is not tried, so 0 can come
    // back with only him left.
    for (int v = 9; v >= 0; --v)
        if (emcampo(w, e->titulares[v])) return e->titulares[v];
    return 0;
}

int goleiropenalti(const World& w, int time, bool soemcampo) {
    const escalacao_* e = linhade(w, time);
    if (!e) return 0;
    const int g = e->titulares[10];
    // With soemcampo false, the man in slot 10 is accepted even when he is off the pitch; the
    // fallbacks below still require a player on it.
    if (g > 0 && w.jogadorValido(g) && (!soemcampo || emcampo(w, g))) return g;
    for (int v = 0; v < 11; ++v)
        if (emcampo(w, e->titulares[v]) && w.jogadores[e->titulares[v]].posicao == 0)
            return e->titulares[v];
    for (int v = 0; v < 11; ++v)
        if (emcampo(w, e->titulares[v])) return e->titulares[v];
    return 0;
}

// The result is a percentage between 40 (70 - 15 - 10 - 5) and 90 (80 + 5 + 5). penaltidialogo
// scores when it is at least Random(100) + 1, so 70 wins on draws 0 to 69.
int chancepenalti(const World& w, int batedor, int goleiro) {
    const jogador_& b = ficha(w, batedor);
    const jogador_& g = ficha(w, goleiro);
    int chance = b.caract1 == 9 ? 80 : 70;
    if (b.caract2 == 9) chance += 5;
    if (b.idolo) chance += 5;
    if (g.caract1 == 1) chance -= 15;
    if (g.caract2 == 1) chance -= 10;
    if (g.idolo) chance -= 5;
    return chance;
}

candidatoscontusao_ candidatoscontusao(const World& w, int time, int contundido) {
    candidatoscontusao_ c;
    const escalacao_* e = linhade(w, time);
    if (!e) return c;
    // Used bench places are set to -1 by the substitution code, hence the test for p > 0.
    auto livre = [&](int p) { return p > 0 && w.jogadorValido(p) && !w.jogadores[p].emcampo; };
    if (ficha(w, contundido).posicao == 0) {
        bool goleironobanco = false;
        // A bench goalkeeper counts here even if already on the pitch, so the list can end empty
        // with sogoleiros set; checacontusao then leaves the side's remaining substitutions alone.
        for (int b = 0; b < 7; ++b)
            goleironobanco =
                goleironobanco || (e->reservas[b] > 0 && ficha(w, e->reservas[b]).posicao == 0);
        if (goleironobanco) {
            c.sogoleiros = true;
            for (int b = 0; b < 7; ++b)
                if (livre(e->reservas[b]) && w.jogadores[e->reservas[b]].posicao == 0)
                    c.jogadores.push_back(e->reservas[b]);
            return c;
        }
        c.improvisa = true;
    }
    // Candidates come grouped by posicao 1 to 4, in bench order within each group. Goalkeepers (0)
    // are left out, so an injured outfield player is never offered one.
    for (int posicao = 1; posicao <= 4; ++posicao)
        for (int b = 0; b < 7; ++b)
            if (livre(e->reservas[b]) && w.jogadores[e->reservas[b]].posicao == posicao)
                c.jogadores.push_back(e->reservas[b]);
    return c;
}

}  // namespace vz
