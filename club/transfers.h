#pragma once
// Moving a player to another club for a fee, with its money, contract, log,
// news and squad effects; and the sale of a human's player to a computer club.
//
// Money that moves between clubs sums to zero apart from the seller's 4100
// raw units on every transfer, the termination fine a human seller pays and
// the sale of `vendejogador`, whose buyer gets the fee back.
#include <cstdint>

namespace vz {

struct World;

// Moves the player to club `comprador` for `valor` whole money units. A
// human seller pays a termination fine out of the fee while the player's
// contract runs, unless `w.economia.semmulta` is set; the flag is cleared by
// every transfer. No cash or squad test is made here: the callers make them.
// A player row outside the table, or a buyer that is not a club, does nothing.
void transferejogador(World& w, int jogador, int comprador, int32_t valor);

// A player who has left club `time` leaves the lineup it committed for the
// day, if it holds him: his starting place goes to the first player on the
// bench of his position (else the first on the bench), or stays empty; his
// bench place is emptied. A lineup that does not hold him is left alone.
void saidaescalacao(World& w, int time, int jogador);

// Share of a fee (in per cent) withheld from a human seller when the
// player's contract ends `dias` days from today; 0 beyond 1 000 000 days or
// when it has ended.
int sharemulta(int64_t dias);
// The share for the player's contract today (0 when it has ended).
int multaestimada(const World& w, int jogador);

// Sells a player of a human club to a computer club for `valor` whole units:
// his value becomes the price, the transfer runs (with or without the
// termination fine) and, with `noticia`, the human club on turn is told
// (news 12). After the transfer the buyer's cash is raised by the fee and
// 3200 raw units, so the buyer ends 3200 raw units above where it started.
// Rows below 2 are ignored.
void vendejogador(World& w, int jogador, int comprador, int32_t valor, bool noticia, bool multa);

}  // namespace vz
