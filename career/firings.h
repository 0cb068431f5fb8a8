#pragma once
// Board reviews and firings. After every league and state-championship round
// a club with a division whose board confidence has fallen below 10 fires
// its manager: a human is told so ("Demitido!") and a successor takes his
// club; a computer club outside the top five of the table of the round just
// played gets a free manager, or swaps managers with the club it poaches one
// from. The same departure serves a human who resigns and one whose club has
// no division.
#include <string>
#include <vector>

#include "shell/decisions.h"

namespace vz {

struct World;

// Reasons of the round's changes: 0 "Troca de técnicos", 1 "Crise
// financeira", 2 "Maus resultados", 3 "Torcida descontente", 4 "Maus resultados".
extern const char* const motivosdemissao[5];

// The board review of every club in play, after a league or state round:
// a computer club is judged by its position in the table of the current
// competition kind (geral.tipo, which the day loop has already set to the
// next event day's). The round's computer changes are shown through the
// decisions when the option asks for them.
void demissoes(World& w);

// The sentence of the dismissal dialog for the human of club `time`: the
// fans' pressure (support below 15), the debts (negative cash), or poor
// results; a club without a division, or a resignation, has its own.
std::string frasedemissao(const World& w, int time, bool pedidodemissao);
// The human manager of `time` leaves it and a successor takes over (the
// dismissal dialog's work); the notice goes through the decisions.
AvisoDemissao demitehumano(World& w, int time, bool pedidodemissao);
// The main screen's resignation: asks "Deseja mesmo se demitir do time
// atual?" and, on "Sim", the human of `time` leaves it. Returns whether he did.
bool pededemissao(World& w, int time);

// The markup lines of the round's changes (w.demissoesrodada), one per row,
// with the club's small badge reference (e.g. "idx:3", "" for none) from
// `escudos` (one per row; missing entries mean none).
std::string linhastrocastecnicos(const World& w, const std::vector<std::string>& escudos);

}  // namespace vz
