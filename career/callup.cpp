/*
 * Finds players for a national squad, builds the squad and commits it, and keeps shirt numbers.
 * The search and the squad steps take the world as const and work on a Convocacao, whose two
 * counters must stay in step with its list. confirmaconvocacao is the step that writes the squad
 * into the world.
 */
#include "career/callup.h"

#include <algorithm>

#include "club/player_search.h"
#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/cp1252.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/world.h"

namespace vz {

namespace {

// Does no range check, so the index must have been validated first, as podeconvocar does.
bool goleiro(const World& w, int j) { return w.jogadores[static_cast<size_t>(j)].posicao == 0; }

}  // namespace

std::vector<int> buscaconvocacao(const World& w, int pais, const FiltroConvocacao& f) {
    std::vector<int> r;
    // The typed name is converted because it is compared with the stored bytes of `nome`; an
    // accented letter takes two bytes in UTF-8 but one in Windows-1252.
    const std::string prefixo = utf8ToCp1252(f.nome);
    const FaixaBusca forca = faixaforca(f.forca);
    const FaixaBusca idade = faixaidade(f.idade);
    const FaixaBusca valor = faixavalor(f.valor);
    const int clubes = w.numTimesEmJogo();
    for (const int32_t p : jogadoresemjogo(w)) {
        const size_t i = static_cast<size_t>(p);
        const jogador_& j = w.jogadores[i];
        // Only players of the clubs: nobody already called up, no free player.
        if (j.time < 0 || j.time >= clubes) continue;
        if (j.nacionalidade != pais || j.nome.empty()) continue;
        if (!prefixo.empty() && !comecacomnome(j.nome.bytes(), prefixo)) continue;
        if (f.posicao >= 0 && j.posicao != f.posicao) continue;
        if (j.forca < forca.de || j.forca > forca.ate) continue;
        if (j.idade < idade.de || j.idade > idade.ate) continue;
        const int64_t passe = unidadesMoeda(j.passe);
        // Both ends of the value band are exclusive, unlike those of strength and age: a player
        // worth exactly `valor.de` is left out.
        if (passe <= valor.de || passe >= valor.ate) continue;
        if (f.caract1 >= 0 && j.caract1 != f.caract1) continue;
        if (f.caract2 >= 0 && j.caract2 != f.caract2) continue;
        if (f.estrelas && !j.idolo) continue;
        r.push_back(static_cast<int>(i));
    }
    return r;
}

bool podeconvocar(const World& w, const Convocacao& c, int jogador) {
    if (!w.jogadorValido(jogador)) return false;
    if (std::find(c.jogadores.begin(), c.jogadores.end(), jogador) != c.jogadores.end())
        return false;
    return goleiro(w, jogador) ? c.goleiros < kMaxGoleiros : c.linha < kMaxLinha;
}

bool convoca(const World& w, Convocacao& c, int jogador) {
    if (!podeconvocar(w, c, jogador)) return false;
    c.jogadores.push_back(jogador);
    // The conditional yields the counter itself, not a copy, so the increment lands in the squad.
    ++(goleiro(w, jogador) ? c.goleiros : c.linha);
    c.podecontinuar = c.goleiros >= 2 && c.linha >= 15;
    return true;
}

void desconvoca(const World& w, Convocacao& c, int jogador) {
    const auto it = std::find(c.jogadores.begin(), c.jogadores.end(), jogador);
    // Leaving here for a player not in the list keeps the counters from dropping without a
    // removal.
    if (it == c.jogadores.end()) return;
    c.jogadores.erase(it);
    --(goleiro(w, jogador) ? c.goleiros : c.linha);
    c.podecontinuar = c.goleiros >= 2 && c.linha >= 20;
}

void confirmaconvocacao(World& w, int selecao, const Convocacao& c) {
    if (!w.timeValido(selecao)) return;
    // The team's own players must leave before the squad joins. In the other order this loop would
    // also find the new players under `selecao` and send them out again.
    for (const int32_t i : jogadoresemjogo(w))
        if (w.jogadores[static_cast<size_t>(i)].time == selecao) {
            w.convocados.push_back({i, selecao});
            w.jogadores[static_cast<size_t>(i)].time = -1;
        }
    for (int j : c.jogadores) {
        if (!w.jogadorValido(j)) continue;
        jogador_& p = w.jogadores[static_cast<size_t>(j)];
        // The club to return to is recorded before the next line overwrites it.
        w.convocados.push_back({j, p.time});
        p.time = selecao;
        mudouclube(w, j);
    }
}

std::array<std::string, 29> numeroscamisa(const World& w, int time) {
    std::array<std::string, 29> r;
    r[0] = "Sem número";
    for (int k = 1; k <= 28; ++k) r[static_cast<size_t>(k)] = std::to_string(k) + " - ";
    for (size_t i = 1; i < w.jogadores.size(); ++i) {
        const jogador_& j = w.jogadores[i];
        // The range test also keeps the number inside the 29 entries of the array.
        if (j.time == time && j.camisa >= 1 && j.camisa <= 28)
            r[static_cast<size_t>(j.camisa)] = std::to_string(j.camisa) + " - " + j.nome.utf8();
    }
    return r;
}

void escolhecamisa(World& w, int jogador, int numero) {
    if (!w.jogadorValido(jogador) || numero < 0 || numero > 28) return;
    const int time = w.jogadores[static_cast<size_t>(jogador)].time;
    // Number 0 means no shirt and may be shared, so nobody is cleared for it. For other numbers
    // the loop may clear the player himself, which is why his own number is written last.
    if (numero > 0)
        for (size_t i = 1; i < w.jogadores.size(); ++i)
            if (w.jogadores[i].time == time && w.jogadores[i].camisa == numero)
                w.jogadores[i].camisa = 0;
    w.jogadores[static_cast<size_t>(jogador)].camisa = numero;
}

}  // namespace vz
