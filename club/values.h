#pragma once
// Player values and wages, the clubs' wage bills and squad counters, contract
// dates, the squad sort key and the transfer list: the primitives the whole
// economy, the world builder, the round and the day loop call.
//
// Money: `valorpasse` and `pedidosalario` return whole money units; callers
// store them times 10 000 (moeda) in `passe` and `salario`. A club's wage bill
// `folha` (its finance row) is always the sum of its own players' weekly
// salaries in whole units, a called-up player counted for the club he came
// from.
#include <cstdint>
#include <span>
#include <vector>

namespace vz {

struct World;

// Transfer value of a player in whole money units.
int32_t valorpasse(const World& w, int jogador);
// Weekly salary the player asks, in whole money units (at least 500).
int32_t pedidosalario(const World& w, int jogador);

// Recomputes the club's weekly wage bill (`folha` of its finance row).
void somasalarios(World& w, int time);
// The same for every club in play, in one pass over the players.
void somasalarios(World& w);
// Recounts the club's squad (`numjogadores`, `porposicao`), then its
// available players.
void contaelenco(World& w, int time);
// The same for each club of the list, in its order, in one pass over the
// players.
void contaelencos(World& w, std::span<const int> times);

// A club's squad holds at most this many players.
inline constexpr int kMaxElenco = 28;
// True when the club has no room for one more player: its squad, with its
// players away with a national team (they come back to it), is at the
// maximum. A club that is not one is full. Every way a computer club takes
// a player in asks it, as the screens ask it of a human's club.
bool elencocheio(const World& w, int time);

// Contract end := today + 7 x semanas days; clears the contract warnings.
void contratosemanas(World& w, int semanas, int jogador);
// Contract end := today plus meses calendar months (the same day of the
// month, or its last day); clears the contract warnings.
void contratomeses(World& w, int meses, int jogador);

// Sort key of a player in squad lists: goalkeepers 0, then by position and
// role up to 11.
int32_t ordemposicao(const World& w, int jogador);

// A computer club with too many players at a position lists one of them for
// sale (and may offer him for loan); a human club is left alone.
void excedentesavenda(World& w, int time);
// The same with the club's players already listed in row order (a caller
// that lists every club's players in one pass).
void excedentesavenda(World& w, int time, const std::vector<int>& jogadores);

// Rebuilds `jogadoresavenda` from the listed players of the clubs in play
// (after a new world, a load and at the season start).
void listaavenda(World& w);

}  // namespace vz
