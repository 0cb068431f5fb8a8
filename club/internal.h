#pragma once
// Small helpers shared by the sources of the club economy (not a public
// header): exact rounding of money, the 32-bit finance fields, the wage
// holder of a player and the notice of a changed cash.
#include <cstdint>
#include <vector>

#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/finance_record.h"
#include "shell/finance_sums.h"
#include "shell/rounding.h"
#include "shell/sorting.h"
#include "shell/world.h"

namespace vz::economia_interno {

// A moeda amount in whole money units, rounded half to even.
inline int64_t unidades(moeda m) { return divarredonda(m, kMoedaEscala); }

// Adds to a saved 32-bit finance field; the sum stops at the field's ends
// (somalimitada) instead of wrapping round to the other sign.
inline void soma32(int32_t& campo, int64_t valor) { somalimitada(campo, valor); }

// The date of the current calendar day (0 outside the calendar).
double hoje(const World& w);

// A club in play: league and extra clubs (national-team rows follow them).
inline bool clubeemjogo(const World& w, int t) {
    return t >= 0 && t < w.numTimesEmJogo() && t < static_cast<int>(w.times.size());
}

// The finance row of a club, nullptr when it has none (no club, or a
// national team's row).
inline financa_* financa(World& w, int t) {
    if (!clubeemjogo(w, t) || t >= static_cast<int>(w.financas.size())) return nullptr;
    return &w.financas[static_cast<size_t>(t)];
}

// The club whose wage bill carries the player: his club, or while he is
// called up to a national team the club he came from; -1 when none.
int clubefolha(const World& w, int jogador);

// Moves the player's weekly wage (whole units, rounded) from one club's bill
// to another's; a side without a finance row is skipped.
void movefolha(World& w, int jogador, int de, int para);

// The press reports an idol's move to a big club (news 9 to the human on
// turn) when the club he joins is not that human's and has a level above 22.
void noticiaidolo(World& w, int jogador, int time);

// A player's arrival at club `para` from `de` (a sale, or a loan at value 0):
// the transfer log row, the idol's news, a fresh morale, off the transfer
// list, a new penalty taker at the club he left when he took them there, and
// both squads recounted.
void chegadajogador(World& w, int jogador, int de, int para, int32_t valor);

// Adds to a club's cash and tells the screens when the club is human.
void somacaixa(World& w, int t, moeda valor);

// The computer clubs' market round; with `varredura` every buyer's search
// looks at every candidate in turn, the plain form whose purchases and draws
// the quick searches of transferenciasia must reproduce.
void transferenciasia(World& w, bool varredura);

// Sorts the rows strongest first, a tie by the random key ascending, through
// ordenaregistros: the rows come out in the order it gives them. It sorts
// (key, row) pairs, each key the two fields packed in one number so that
// the pairs compare as the rows do, and then puts the rows in their order:
// the sort moves 16 bytes a pair instead of whole rows. The rows are put in
// place, a cycle of the order at a time (each row moves once), not copied
// to a second table: the market's lists are large enough that a copy is
// fresh memory every round.
template <typename T>
void ordenaporforca(std::vector<T>& linhas) {
    const auto compara = [](const T& a, const T& b) {
        if (a.forca != b.forca) return b.forca - a.forca;
        return a.chave - b.chave;
    };
    struct Par {
        int64_t chave;
        int32_t linha;
    };
    constexpr int32_t kLimite = 1 << 30;  // fields past it are sorted as rows
    std::vector<Par> pares;
    pares.reserve(linhas.size());
    for (size_t i = 0; i < linhas.size(); ++i) {
        const T& x = linhas[i];
        if (x.forca <= -kLimite || x.forca >= kLimite || x.chave < 0 || x.chave >= kLimite) {
            ordenaregistros(linhas, 0, static_cast<int>(linhas.size()) - 1, compara);
            return;
        }
        pares.push_back(
            {-int64_t{x.forca} * (int64_t{1} << 32) + x.chave, static_cast<int32_t>(i)});
    }
    ordenaregistros(pares, 0, static_cast<int>(pares.size()) - 1, [](const Par& a, const Par& b) {
        return a.chave < b.chave ? -1 : a.chave > b.chave ? 1 : 0;
    });
    // Place k takes the row of pares[k].linha, which frees that row's place
    // for the next row of the cycle; a place filled is marked with -1.
    for (size_t i = 0; i < pares.size(); ++i) {
        if (pares[i].linha < 0) continue;
        const T primeira = linhas[i];
        size_t k = i;
        for (;;) {
            const auto de = static_cast<size_t>(pares[k].linha);
            pares[k].linha = -1;
            if (de == i) {
                linhas[k] = primeira;
                break;
            }
            linhas[k] = linhas[de];
            k = de;
        }
    }
}

}  // namespace vz::economia_interno
