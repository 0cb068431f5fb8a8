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
#include <memory>
#include <string>
#include <vector>

namespace vz {

struct World;

// A human side's player was injured during a match shown on the round screen
// and the side still has substitutions left (injury substitution dialog).
struct PedidoContusao {
    int jogo = 0;               // jogoaberto: jogosrodada slot
    int time = -1;              // timecontusao: the injured player's club
    int jogadorcontundido = 0;  // the injured player
    // The bench players the dialog offers, in its order (empty: nobody can
    // come on, the side has no substitutions left); `improvisa`: an injured
    // goalkeeper with no goalkeeper on the bench ("Improvisar como goleiro:").
    std::vector<int> candidatos;
    bool improvisa = false;
};
struct RespostaContusao {
    bool automatico = true;  // use the computer's choice of replacement
    int substituto = -1;     // substitutoescolhido: a bench player (> 0) or -1 for none
};

// A penalty awarded in a match with a human club (penalty dialogs): the
// human takes it (humanobate) or only defends it.
// The human chooses the taker among `batedores`; the game decides the kick
// and the dialog narrates it (penaltinarrado). A penalty that only a human
// defends asks nothing: it is narrated.
struct PedidoPenalti {
    int jogo = 0;          // jogosrodada slot
    int timepenalti = -1;  // club taking the kick
    int timegoleiro = -1;  // club defending it
    bool humanobate = false;
    std::vector<int> batedores;  // its players on the pitch, in the taker list's order
};
struct RespostaPenalti {
    bool automatico = true;  // the computer's taker
    int batedor = 0;         // batedorpenalti: one of `batedores`
};
// The kick as decided, with the narration lines drawn for it: the opening
// (Random(5)), the run-up (Random(4)) and the outcome line (Random(11) when
// the human took it, Random(6) otherwise).
struct NarracaoPenalti {
    int jogo = 0;
    int timepenalti = -1, timegoleiro = -1;
    bool humanobate = false;
    int batedor = 0, goleiro = 0;  // player rows; 0 none
    int chance = 0;                // in per cent
    bool gol = false;
    int abertura = 0, corrida = 0, desfecho = 0;
};

// --- the club economy's questions -------------------------------------------
// A yes/no answer; `automatico` asks the caller to apply its own rule.
struct RespostaSimNao {
    bool automatico = true;
    bool sim = false;
};

// Another human manager wants one of this human's players (the seller's
// "Atenção" dialog). Automatic answer: the computer clubs' own rule.
struct PedidoVendaHumano {
    int jogador = 0;
    int vendedor = -1;   // the selling (human) club
    int comprador = -1;  // the human club that bids
    int32_t valor = 0;   // the bid, whole money units
};

// A player asks for a higher salary to join the human's club (the result
// dialog's "Aceitar" / "Recusar"; Esc accepts). Automatic answer: accept.
struct PedidoAumento {
    int jogador = 0;
    int comprador = -1;
    int32_t valor = 0;          // the fee of the deal, whole units
    int32_t salariopedido = 0;  // the weekly salary he asks, whole units
    float fatoraumento = 1;     // the raise over his salary (1.0 = +100 %)
};

// A computer club offers to buy a human's player ("Proposta de compra").
// Automatic answer: "Não".
struct PedidoCompraComputador {
    int jogador = 0;
    int comprador = -1;
    int64_t oferta = 0;  // moeda
};

// A computer club asks to borrow a player the human offered for loan
// ("Proposta de empréstimo"). Automatic answer: "Sim" (he was offered).
struct PedidoEmprestimoComputador {
    int jogador = 0;
    int time = -1;  // the club that asks
};

// The player's counter-demand when a renewal offer is too low ("Não aceito
// só isso!"). Automatic answer: "Aceitar".
struct PedidoContraproposta {
    int jogador = 0;
    int32_t salarioexigido = 0;  // whole units
};

// A human club's turn to bid for an auction lot. Automatic answer: no bid.
struct PedidoLance {
    int jogador = 0;
    int licitante = -1;        // the bidding human club
    int32_t precoinicial = 0;  // start price, whole units
    int32_t maiorlance = 0;    // best human bid so far
};
struct RespostaLance {
    bool automatico = true;  // bid nothing
    int32_t lance = 0;       // whole money units (the box times 1000)
};

// The fee a friendly's opponent asks ("Confirmar o amistoso?"). Automatic
// answer: "Sim".
struct PedidoAmistoso {
    int adversario = -1;
    int32_t cota = 0;  // whole units; nothing is paid to a human opponent
    bool humano = false;
};

// A knockout tie with a human side goes to penalties: the human orders his
// takers (shoot-out takers screen). Every player on the pitch must be placed.
struct PedidoBatedores {
    int time = -1;                 // the club whose takers are ordered
    int adversario = -1;           // the other club of the tie
    std::vector<int> disponiveis;  // its players on the pitch, in the screen's order
};
struct RespostaBatedores {
    bool automatico = true;  // the "Automático" order (the list reversed)
    std::vector<int> ordem;  // every player of `disponiveis`, in kicking order
};

// --- the career's questions and notices -------------------------------------
// A human manager has lost his club (dismissal dialog "Demitido!"): the
// board fired him, he resigned, or his club is out of the next national
// league. A notice: the moves are already made.
struct AvisoDemissao {
    int time = -1;      // timedemitido: the club he left
    int tecnico = -1;   // the manager who left
    int sucessor = -1;  // the manager hired in his place
    std::string frase;  // the board's sentence (UTF-8, plain text)
};

// Job offers to the human manager `tecnico` (tecnicoatual) from the clubs of
// listapropostas ("Convite para ser técnico").
struct PedidoPropostas {
    int tecnico = -1;
    // The offers shown, by slot; -1 for an empty slot and for a club of slots
    // 2..4 whose country plays no league (that slot cannot be chosen).
    int times[4] = {-1, -1, -1, -1};
};
struct RespostaPropostas {
    // The automatic answer (ours: the screen has no computer rule): a manager
    // without a club takes the first offer, one with a club stays.
    bool automatico = true;
    int escolha = -1;  // the slot 0..3 taken, or -1 to reject them all
};

// --- the main screen's and the season's questions and notices ---------------
// National teams of one tier invite the human manager on turn to coach them
// at the tournament of the year (invitation dialog). The dialog has no way
// out but choosing: the automatic answer takes the first national team that
// can be chosen.
struct PedidoConvite {
    int tecnico = -1;  // tecnicoatual
    int torneio = 7;   // torneioconvite: 7, 8 or 9
    int nivel = 1;     // nivelconvite: the tier of potes offered
    // The eight national teams of the tier (club rows, -1 none) and whether
    // each can be chosen (not coached by a human already).
    int selecoes[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    bool disponivel[8] = {};
};
struct RespostaConvite {
    bool automatico = true;
    int escolha = 0;  // 1..8
};

struct RelatorioEstaduais;

class Decisions {
public:
    virtual ~Decisions() = default;
    virtual RespostaContusao substitutocontusao(World& w, const PedidoContusao& p) = 0;
    virtual RespostaPenalti cobrancapenalti(World& w, const PedidoPenalti& p) = 0;

    // The club economy's questions; every default is the automatic answer.
    virtual RespostaSimNao vendaentrehumanos(World&, const PedidoVendaHumano&) { return {}; }
    virtual RespostaSimNao aumentosalario(World&, const PedidoAumento&) { return {}; }
    virtual RespostaSimNao compracomputador(World&, const PedidoCompraComputador&) { return {}; }
    virtual RespostaSimNao emprestimocomputador(World&, const PedidoEmprestimoComputador&) {
        return {};
    }
    virtual RespostaSimNao contraproposta(World&, const PedidoContraproposta&) { return {}; }
    virtual RespostaLance lanceleilao(World&, const PedidoLance&) { return {}; }
    virtual RespostaSimNao confirmaamistoso(World&, const PedidoAmistoso&) { return {}; }

    // Notice, not a question: the cash of a human club changed (the main
    // screen shows it again). Game logic never writes a screen's label.
    virtual void caixaalterado(World&, int /*time*/) {}

    // The shoot-out's takers; the default is the automatic answer.
    virtual RespostaBatedores ordembatedores(World&, const PedidoBatedores&) { return {}; }
    // Notice: a penalty with a human club, decided, to narrate.
    virtual void penaltinarrado(World&, const NarracaoPenalti&) {}

    // The career's; every default is the automatic answer.
    virtual void demissao(World&, const AvisoDemissao&) {}
    // Notice of the round's manager changes in w.demissoesrodada ("Demissões
    // na rodada!"), given only when the option to show them is on.
    virtual void trocastecnicos(World&) {}
    virtual RespostaPropostas propostas(World&, const PedidoPropostas&) { return {}; }
    // "Deseja mesmo se demitir do time atual?" for the human of club `time`.
    // Automatic answer: "Não".
    virtual RespostaSimNao confirmademissao(World&, int /*time*/) { return {}; }

    // The main screen's and the season's; every default is the automatic answer.
    virtual RespostaConvite conviteselecao(World&, const PedidoConvite&) { return {}; }
    // Notice: a player of the human's club died (his row; he has left it).
    virtual void falecimento(World&, int /*jogador*/) {}
    // Notice: the state finals report, shown before the game goes on. True
    // when its continue button has dismissed the humans left without a
    // national division (demissoesestaduais); false leaves that to the day
    // loop.
    virtual bool campeoesestaduais(World&, const RelatorioEstaduais&) { return false; }
    // "Deseja marcar amistosos de pré-temporada?" Automatic answer: "Não".
    virtual RespostaSimNao amistosospretemporada(World&) { return {}; }
    // The friendlies screen of human club `time` in pre-season mode, after a
    // "Sim"; the automatic answer books nothing.
    virtual void marcaamistosos(World&, int /*time*/) {}
};

// Answers every question as the computer / no-display rules do.
class HeadlessDecisions : public Decisions {
public:
    RespostaContusao substitutocontusao(World&, const PedidoContusao&) override { return {}; }
    RespostaPenalti cobrancapenalti(World&, const PedidoPenalti&) override { return {}; }
};

// Decisions that pass every question on to others (the ones in place before
// them, else the answers without display). A screen that asks some questions
// itself while it lives derives from it, overrides those and puts itself in
// w.decisoes through a CamadaDecisoes until it closes. A question added to
// Decisions is forwarded here too.
class DecisoesEncadeadas : public Decisions {
public:
    explicit DecisoesEncadeadas(Decisions* outras) : outras_(outras) {}
    Decisions* outras() const { return outras_; }

    RespostaContusao substitutocontusao(World& w, const PedidoContusao& p) override {
        return seguinte().substitutocontusao(w, p);
    }
    RespostaPenalti cobrancapenalti(World& w, const PedidoPenalti& p) override {
        return seguinte().cobrancapenalti(w, p);
    }
    RespostaSimNao vendaentrehumanos(World& w, const PedidoVendaHumano& p) override {
        return seguinte().vendaentrehumanos(w, p);
    }
    RespostaSimNao aumentosalario(World& w, const PedidoAumento& p) override {
        return seguinte().aumentosalario(w, p);
    }
    RespostaSimNao compracomputador(World& w, const PedidoCompraComputador& p) override {
        return seguinte().compracomputador(w, p);
    }
    RespostaSimNao emprestimocomputador(World& w, const PedidoEmprestimoComputador& p) override {
        return seguinte().emprestimocomputador(w, p);
    }
    RespostaSimNao contraproposta(World& w, const PedidoContraproposta& p) override {
        return seguinte().contraproposta(w, p);
    }
    RespostaLance lanceleilao(World& w, const PedidoLance& p) override {
        return seguinte().lanceleilao(w, p);
    }
    RespostaSimNao confirmaamistoso(World& w, const PedidoAmistoso& p) override {
        return seguinte().confirmaamistoso(w, p);
    }
    void caixaalterado(World& w, int time) override { seguinte().caixaalterado(w, time); }
    RespostaBatedores ordembatedores(World& w, const PedidoBatedores& p) override {
        return seguinte().ordembatedores(w, p);
    }
    void penaltinarrado(World& w, const NarracaoPenalti& n) override {
        seguinte().penaltinarrado(w, n);
    }
    void demissao(World& w, const AvisoDemissao& a) override { seguinte().demissao(w, a); }
    void trocastecnicos(World& w) override { seguinte().trocastecnicos(w); }
    RespostaPropostas propostas(World& w, const PedidoPropostas& p) override {
        return seguinte().propostas(w, p);
    }
    RespostaSimNao confirmademissao(World& w, int time) override {
        return seguinte().confirmademissao(w, time);
    }
    RespostaConvite conviteselecao(World& w, const PedidoConvite& p) override {
        return seguinte().conviteselecao(w, p);
    }
    void falecimento(World& w, int jogador) override { seguinte().falecimento(w, jogador); }
    bool campeoesestaduais(World& w, const RelatorioEstaduais& r) override {
        return seguinte().campeoesestaduais(w, r);
    }
    RespostaSimNao amistosospretemporada(World& w) override {
        return seguinte().amistosospretemporada(w);
    }
    void marcaamistosos(World& w, int time) override { seguinte().marcaamistosos(w, time); }

private:
    friend class CamadaDecisoes;
    Decisions& seguinte();
    Decisions* outras_;
};

// The one owner of a screen's layer of answers: it puts the layer on top of
// the answers in place (w.decisoes) and takes it off again, at the latest
// when it is destroyed with its screen. Layers may come off in any order: a
// screen closed after the one that opened over it (a round screen handing
// the day to the next one) leaves the layers above its own passing on to the
// one below it, so no freed layer is ever left in w.decisoes or in a chain.
class CamadaDecisoes {
public:
    CamadaDecisoes() = default;
    CamadaDecisoes(const CamadaDecisoes&) = delete;
    CamadaDecisoes& operator=(const CamadaDecisoes&) = delete;
    ~CamadaDecisoes() { remove(); }

    // Puts `camada` on top of w.decisoes (a layer put on before comes off first).
    void instala(World& w, std::unique_ptr<DecisoesEncadeadas> camada);
    // Takes the layer off wherever it stands; it stays alive (a question may
    // still be answered inside it) until the owner is destroyed or installs another.
    void remove();
    bool instalada() const { return mundo_ != nullptr; }
    DecisoesEncadeadas* get() const { return camada_.get(); }

private:
    World* mundo_ = nullptr;  // where the layer is on; null when it is off
    std::unique_ptr<DecisoesEncadeadas> camada_;
};

// The decisions in use: the screens' (w.decisoes), else the answers without
// display. Every subsystem asks its questions through it.
Decisions& decisoes(World& w);

}  // namespace vz
