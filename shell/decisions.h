#pragma once
// Modal questions raised in the middle of game logic go through this one
// interface. The screens implement it with dialogs; HeadlessDecisions answers
// as the computer does when nobody watches (no display), so a whole career
// runs without a window in tests, benchmarks and the lab.
//
// Every question may be answered "automatico": the caller then applies its own
// computer rule. That keeps the rules in the core (one place) and lets a
// headless run draw exactly what the computer rule draws.
#include <cstdint>

namespace vz {

struct World;

// A human side's player was injured during a match shown on the round screen
// and the side still has substitutions left (injury substitution dialog).
struct PedidoContusao {
    int jogo = 0;               // jogoaberto: jogosrodada slot
    int time = -1;              // timecontusao: the injured player's club
    int jogadorcontundido = 0;  // the injured player
};
struct RespostaContusao {
    bool automatico = true;  // use the computer's choice of replacement
    int substituto = -1;     // substitutoescolhido: a bench player (> 0) or -1 for none
};

// A penalty awarded in a match with a human club (penalty dialogs): the
// human takes it (humanobate) or only defends it.
struct PedidoPenalti {
    int jogo = 0;          // jogosrodada slot
    int timepenalti = -1;  // club taking the kick
    int timegoleiro = -1;  // club defending it
    bool humanobate = false;
};
struct RespostaPenalti {
    bool automatico = true;  // decide it with the computer's rule
    int resultado = 2;       // resultadopenalti: 1 scored, 2 or more missed
    int batedor = 0;         // batedorpenalti: the taker
};

class Decisions {
public:
    virtual ~Decisions() = default;
    virtual RespostaContusao substitutocontusao(World& w, const PedidoContusao& p) = 0;
    virtual RespostaPenalti cobrancapenalti(World& w, const PedidoPenalti& p) = 0;
};

// Answers every question as the computer / no-display rules do.
class HeadlessDecisions : public Decisions {
public:
    RespostaContusao substitutocontusao(World&, const PedidoContusao&) override { return {}; }
    RespostaPenalti cobrancapenalti(World&, const PedidoPenalti&) override { return {}; }
};

}  // namespace vz
