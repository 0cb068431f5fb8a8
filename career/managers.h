#pragma once
// The manager market. assumetime and deixatime are the only way a manager
// joins or leaves a club: they keep both links (club -> manager, manager ->
// club) together and reset what a change of manager resets (the board and
// fans, the budget, the ticket prices, a human's squad and mailbox and the
// counters of human-run clubs). The searches below find a successor: a free
// manager of the country and level, one poached from another computer club,
// the manager of a club without a division, or a brand-new one.
//
// A free manager has no club (`empregado` 0), is not human and has a name;
// rows with an empty name are kept for human managers.
#include <string>

namespace vz {

struct World;

// The manager takes over the club: confidence 100, support 80, no bank debt,
// the division's ticket prices, a budget by division; a human also gets the
// club's slot among the humans and a squad with fresh contracts. Every
// takeover is logged in `trocastecnicos`.
void assumetime(World& w, int time, int tecnico);
// The manager leaves the club; a human's squad gets fresh contracts, the
// club's unplayed friendlies are cancelled while a competition runs, and the
// club's messages are detached.
void deixatime(World& w, int time, int tecnico);

// Human club slots in ascending club order, the empty ones last; then the
// states' "a human plays here" flags.
void atualizahumanos(World& w);
// Human-run clubs among the clubs in play of a country / of a state.
int humanosnopais(const World& w, int pais);
int humanosnoestado(const World& w, int estado);

// The first free computer manager of the country (of any country for -1).
int tecnicolivre(const World& w, int pais);
// The same, whose offers come from that division.
int tecniconivel(const World& w, int pais, int divisao);
// A manager poached from another computer club of the country, walking the
// table of the club's division or of the one below; never a manager who has
// taken over a club since the world was built. `timeanterior` receives the
// club he leaves (-1 when none is found). On a league day (geral.tipo 1)
// the club's league place weighs on where he is looked for.
int tecnicotroca(World& w, int pais, int divisao, int time, int& timeanterior);
// The first computer club in play of the country without a division that
// has a manager.
int timesemdivisao(const World& w, int pais);
// A random person name (first name, then surname).
std::string nomealeatorio(World& w);

// The successor for the club a human manager leaves; the result may still
// be employed elsewhere (the caller makes him leave first). When no free
// manager exists anywhere a new one is added, of the club's country and level.
int novotecnico(World& w, int time);

// The successor for a computer club whose manager is fired.
struct escolhatecnico_ {
    bool achou = false;
    int novo = -1;          // the new manager
    int antigo = -1;        // the club's manager until now
    int timeanterior = -1;  // the club a poached manager leaves, else -1
};
escolhatecnico_ escolhetecnico(World& w, int time);

}  // namespace vz
