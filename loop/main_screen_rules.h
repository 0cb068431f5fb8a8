#pragma once
// The main screen's rules (TForm13) as plain functions: the choice of the
// human on turn and the hand-over between humans (hot seat), the automatic
// saves, the club upkeep of every refresh (finished stadium works, automatic
// sales, morale, contract extensions and warnings, old news), the pre-round
// events (purchase offers, loan requests, an old player's death, the
// invitations to coach a national team), the squad's condition codes,
// characteristic repair, contract hints and the player actions' enable rules,
// the resignation, and the texts of the next match, the head-to-head panel
// and the club panel. The screen draws; every rule lives here.
//
// A screen follows the turn: criatelaprincipal when it is created, the
// pre-round events (eventosrodada) half a second later, "Escalar Time"
// (jogar) before the lineup screen, proximotecnico when a lineup is
// committed (then eventosrodada again for the next human), until the turn
// says the round starts.
#include <cstdint>
#include <string>
#include <vector>

namespace vz {

struct World;

// Whether club `time` plays matches of competition kind `tipo` today (1) or
// not (0). A row that is not a club never plays; a state championship needs
// the club's own championship to be played this season.
int timejoga(const World& w, int tipo, int time);

// What the main screen does next.
struct VezPrincipal {
    bool rodada = false;  // every human has had his turn: the round screen opens
                          // (computer lineups chosen, loteatual set)
    int humano = 0;       // otherwise the human slot on turn (1..6); timeatual is his club
    bool salvar = false;  // an automatic save is due now (the screen asks a name when
                          // nomesave is empty, then saves)
};

// TForm13.FormCreate: the auction factor, loans that end, the first human
// who plays today, the refresh of his club and the autosave counter. When no
// human plays today the turn goes straight to the round.
VezPrincipal criatelaprincipal(World& w);
// TForm13.proximotecnico: the next human who plays today (his club refreshed;
// the caller then runs his pre-round events), or the round.
VezPrincipal proximotecnico(World& w);
// "Escalar Time": the lineup screen opens in club mode; true when the career
// is saved first (autosave options 1 and 2).
bool jogar(World& w);
// "Se demitir": asks through the decisions; when the human confirms, he
// leaves his club and the turn is taken up again from his slot (the slots
// close up, so the same slot may now hold the next human). Without a
// confirmation the same human stays on turn and nothing else happens: the
// answer says whether he left, since the slot alone cannot tell.
struct Demissao {
    bool demitiu = false;
    VezPrincipal vez;  // after a resignation: the next human on turn, or the round
};
Demissao sedemitir(World& w);

// --- the refresh ---------------------------------------------------------

// TForm13.atualizatela's rules for the club on turn: its manager becomes
// tecnicoatual, a finished stadium work is completed, and unless the screen
// is the first after a new game, a load or a new season (telainicial) the
// listed players may be sold, the morale moves and, in a World Cup year, the
// press writes on round 5; then the available players are recounted, broken
// characteristics repaired, contracts extended or warned about, and news
// older than two weeks marked read.
void atualizaclube(World& w);
// The automatic sales of the club's listed players to computer clubs of its
// league.
void vendelistados(World& w, int time);
// Players' morale: recovery countdowns, a fight (1 in 100), the fans'
// attack on a club whose fans are unhappy (1 in 30). Returns the squad's
// counts of morale 1, 2 and 3.
struct ContagemMoral {
    int ruim = 0, boa = 0, excelente = 0;
};
ContagemMoral moralelenco(World& w, int time);
ContagemMoral moralelenco(World& w, int time, const std::vector<int>& jogadores);
// Team morale from the players' counts and the last result, with its slow
// recovery.
void moraltime(World& w, int time, const ContagemMoral& c);
// Contract extensions (automatic renewal) and warnings, player by player in
// the order of the squad grid.
void avisocontratos(World& w, int time);
void avisocontratos(World& w, int time, const std::vector<int>& jogadores);
// Unread news of the club: older than 14 days they are marked read; the
// others are counted.
// The label that shows the count is written by textonaolidas (news/news.h).
int noticiasnaolidas(World& w, int time);

// --- pre-round events ------------------------------------------------------

// TForm13.eventosrodada for the club on turn: a purchase offer, a loan
// request, a death on a league day and the invitations of a tournament year;
// nothing but clearing telainicial when it is set.
void eventosrodada(World& w);
// The same, once per human a day: `ouviram` lists the managers who already
// heard their events on today's main screen; the human on turn hears them
// only when he is not among them (then he is added). True when they ran.
bool eventosrodada(World& w, std::vector<int>& ouviram);
// The purchase offer of a computer club (the deal is the offer dialog's).
void propostacompra(World& w);
// A computer club asks to borrow the first player offered for loan.
void propostaemprestimo(World& w);
// The division the borrowers of a loan come from (1..D), 0 for none.
int divisaoemprestimo(World& w, int time, int jogador);
// The invitations: tier by the club's standing, then the dialog.
void convitecopadomundo(World& w);
void conviteamerica(World& w);
void conviteeurocopa(World& w);
// The invitation dialog's OK: the manager on turn coaches the national team
// of choice 1..8 of tier `nivel` of the tournament's pots.
void aceitaconvite(World& w, int nivel, int escolha);

// --- the squad grid and the player actions ---------------------------------

// The players of the club in the squad grid's order: position key, then
// strength, then energy, all ascending.
std::vector<int> ordemelenco(const World& w, int time);
// The same for the club's players listed in row order.
std::vector<int> ordemelenco(const World& w, const std::vector<int>& jogadores);
// A player's condition cells for today's kind: `codigo` the image (4 three
// yellow cards, 1 suspended, 3 injured, each + 4 for an idol; 12 an available
// idol; 0 none) and `status` (3 unavailable, 4 joined this round, else 0).
struct CondicaoJogador {
    int codigo = 0;
    int status = 0;
};
CondicaoJogador condicaojogador(const World& w, int jogador);
// Characteristics outside 0..13 become the position's defaults (a goalkeeper
// 0 and 1, others 13 and 11), in the player record.
void reparacaracteristicas(World& w, int jogador);
// The salary cell's hint: "Contrato expirado", "Contrato expira em 1
// semana", "Contrato expira em menos de 3 semanas" or empty.
std::string dicacontrato(const World& w, int jogador);

// The buttons under the player panel.
struct BotoesJogador {
    bool vender = false;
    bool contrato = false;
    bool aposentar = false;
    bool retiravenda = false;  // "Retirar da lista de venda" shown
};
BotoesJogador menujogador(const World& w, int jogador);
// The squad grid's context menu.
struct ItemMenu {
    bool visivel = true;
    bool ativo = true;
};
struct MenuElenco {
    ItemMenu contrato, vender, aposentar, numero, historico, cancelaemprestimo, compra,
        poeemprestimo, tiraemprestimo;
};
MenuElenco menuelenco(const World& w, int jogador);
// "Pôr para empréstimo" (only while the club has fewer than two players out
// on loan or offered for loan); "Não pôr para empréstimo"; "Retirar da lista
// de venda".
bool poeemprestimo(World& w, int jogador);
void tiraemprestimo(World& w, int jogador);
void retiravenda(World& w, int jogador);

// --- texts -----------------------------------------------------------------

// The next match of the club on turn: today's fixture, its opponent, the
// referee and the markup of the next-match label. Without a fixture today
// the opponent is -1 and the label empty.
struct ProximoJogo {
    int adversario = -1;
    int arbitro = 0;          // 1..42, 0 none
    std::string dicaarbitro;  // "Árbitro: name", or empty
    std::string texto;        // lb_infonext
    // lb_infonext takes the default cursor: a second continental cup's day
    // against a club that is not a league club.
    bool cursorpadrao = false;
};
ProximoJogo proximojogo(const World& w, int time);
// The head-to-head panel's labels.
struct TextosConfronto {
    std::string time1, time2;  // lb_conft1, lb_conft2
    std::string resumo;        // lb_conf1
    std::string placar;        // lb_conf2
    std::string ultimo;        // lb_conf3
    std::string temporadas;    // lb_conf4
};
TextosConfronto mostraconfronto(const World& w, int time, int adversario);
// The division label of the club panel (lb_infot).
std::string textodivisao(const World& w, int time);

}  // namespace vz
