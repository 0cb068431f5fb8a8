#pragma once
// The players in play: the rows of `jogadores` that the day's work reads
// (World::emjogo). A loop over the players that skips those without a club
// or a national team walks this list instead of the whole table, which keeps
// every retired and dead player's row for the archives.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/player_record.h"
#include "shell/world.h"

namespace vz {

// The rows of the players in play, ascending: those appended since the last
// use are added, those who left the game since are dropped, and the list is
// made again after a load. Only a player who leaves the game for good leaves
// it, so a loop may skip every row not in it when it acts only on players
// with a club or a national team (club -1 is the only club of a row outside
// it).
const std::vector<int32_t>& jogadoresemjogo(World& w);
// The same list for a reader that changes nothing in the career: the list is
// a cache of the table (never saved), brought up to date as it is read.
const std::vector<int32_t>& jogadoresemjogo(const World& w);

// Whether the players in play lie far apart in the table: in a long career
// most rows are retired players', and a club's players, or the list in
// table order, are rows scattered over it, which the processor does not
// fetch ahead by itself. A loop over them then asks for the rows some steps
// ahead; in a young career the rows are close and it need not.
// As the list stood at its last use.
inline bool emjogoespalhado(const World& w) { return w.emjogo.espalhado; }

// Asks the cache for every line of row `linha` from byte `de` to byte `ate`
// (at most four lines), for writing. A field of four bytes or less never
// spans two lines (rows start at a multiple of 8).
template <size_t de, size_t ate>
[[gnu::always_inline]] inline void adiantalinha(const jogador_* linha) {
    static_assert(de <= ate && ate - de <= 3 * 64 && ate < sizeof(jogador_));
    const char* const r = reinterpret_cast<const char*>(linha);
    // Steps of one line each, then the last byte's line.
    __builtin_prefetch(r + de, 1);
    if constexpr (ate - de >= 64) __builtin_prefetch(r + de + 64, 1);
    if constexpr (ate - de >= 128) __builtin_prefetch(r + de + 128, 1);
    if constexpr (ate > de) __builtin_prefetch(r + ate, 1);
}

// The list made again now from the rows `linhas` (ascending) as it would be
// from the whole table, when every other row holds club -1 and none of the
// marks that the resets of every player clear (a load, which found the
// rows holding a club or a mark as it read them).
void refazdaslinhas(World& w, const std::vector<int32_t>& linhas);

// A player left the game for good (retired or died; his club is -1 already):
// his row leaves the list at its next use.
void saiudojogo(World& w, int jogador);

// A player's club row changed (his `time` is set already): he joins the
// list of his new club. Every change of a player's club to a club or a
// national team goes through here; a youngster's new row joins by itself.
void mudouclube(World& w, int jogador);

// The player's row may now hold something that the day's preparation before
// the matches clears or counts (a card, a suspension, a recent arrival): he
// is visited at the next one. Every writer that can leave a row so calls it;
// a change of club does by itself (mudouclube).
void marcapreparo(World& w, int jogador);

// The rows of the players of club row `time` (a club or a national team),
// ascending: the rows of the players in play whose `time` is that row.
// Empty for a row that is no club.
const std::vector<int32_t>& elencoclube(World& w, int time);
const std::vector<int32_t>& elencoclube(const World& w, int time);
// The rows whose `time` is `time`, ascending, for any value: a club row's
// are its list (elencoclube); any other value (no club, a row past the
// clubs) takes a walk over the whole table.
std::vector<int32_t> linhasdotime(const World& w, int time);

// Calls `f(jogador_&)` on every row whose player is in play or still holds
// one of the marks that the resets of every player clear (emcampo, auxjogo,
// energia below or above 100, negociadoaux): every other row holds the
// values those resets give already. `f` sets some of those marks to their
// reset values (emcampo 0, auxjogo 0, energia 100, negociadoaux 0) and
// touches nothing else.
template <class F>
void reiniciamarcas(World& w, F&& f);

// Clears every row's match marks (emcampo 0, auxjogo 0), as reiniciamarcas
// would, visiting only the rows that can hold one: those the day's lineups
// (`escalacoes`) name, since a player goes on the pitch only into a lineup
// and leaves it only with his mark cleared; the rows appended since the last
// clearing (a youngster's row starts as a copy of his predecessor's); the
// marked rows out of play, and row 0. The first clearing after the list is
// made again (a load: the file may hold the marks anywhere) visits every row
// in play.
void limpamarcasjogo(World& w);

// Clears the day's `jogou` mark of every player in play, visiting only the
// rows that can hold one: those noted as their mark was set
// (indicejogadores_::notajogou), kept to those still in play, and the rows
// appended since the last clearing (a youngster's row starts as a copy of
// his predecessor's). The first clearing after the list is made again (a
// load: the file may hold the marks anywhere) visits every row in play.
void limpajogou(World& w);
// Every player in play has just lost his `jogou` mark, in a walk over them
// all: the next clearing need only visit the rows noted from now on.
void jogoulimpo(World& w);

namespace indice_interno {
// Drops from the marked rows those that hold no mark any more.
void podamarcados(World& w);
}  // namespace indice_interno

template <class F>
void reiniciamarcas(World& w, F&& f) {
    // Row 0 holds no player, but an empty place of a lineup points at it.
    if (!w.jogadores.empty()) f(w.jogadores[0]);
    for (const int32_t p : jogadoresemjogo(w)) f(w.jogadores[static_cast<size_t>(p)]);
    if (w.emjogo.marcados.empty()) return;
    for (const int32_t p : w.emjogo.marcados) f(w.jogadores[static_cast<size_t>(p)]);
    indice_interno::podamarcados(w);
}

}  // namespace vz
