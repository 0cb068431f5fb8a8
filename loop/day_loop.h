#pragma once
// The day loop and the turn controller. After a day's round and its report
// (criarelatorio), continuadia moves the calendar to the next day with an
// event, returns loans, closes finished phases, runs the careers' business
// between rounds (job offers, board reviews, computer transfers, the players'
// revaluation, the national-team call-ups) and says which screen comes next.
// The screens and the headless career both follow what it says:
//
//   principal -> the main screen (loop/main_screen_rules.h: criatelaprincipal,
//                then proximotecnico after each human's lineup) -> rodada
//   leilao    -> the auction, which then opens the main screen
//   torneio   -> the call-up screens listed, then the tournament screen
//                (criatelatorneio, proximaselecao) -> rodada
//   rodada    -> the round (round/round_driver.h), then criarelatorio and
//                continuadia again
//   resumo    -> the season summary (loop/season_summary.h), whose continue
//                starts the next season
#include <cstdint>
#include <vector>

namespace vz {

struct World;

enum class Tela {
    principal,  // the main screen (TForm13)
    leilao,     // the auction (TForm23); then the main screen
    rodada,     // the round screen (TForm46): loteatual, estadoatual and the
                // computer clubs' lineups are set
    torneio,    // the national-team tournament screen (TForm75)
    resumo,     // the season summary (TForm26)
};

struct ProximaTela {
    Tela tela = Tela::rodada;
    // torneio: the slots (1..6) of geral.selhumanas whose call-up screen
    // (TForm77) opens first, in order.
    std::vector<int> convocacoes;
    // leilao: the number of lots (1 or 2) and the lot player (-1: the auction
    // chooses).
    int lotesleilao = 0;
    int jogadorleilao = -1;
};

// What the career's business between rounds did (for the headless figures).
struct ContagemDia {
    int demitidos = 0;  // managers fired by their boards
    int propostas = 0;  // job-offer screens opened
};

// TForm67.bt3Click: the day loop after the day's report. The counts, when
// given, are added to.
ProximaTela continuadia(World& w, ContagemDia* contagem = nullptr);

// Whether a human side plays in competition kind `tipo` today (the day
// loop's test; -1 answers false).
bool humanojoga(const World& w, int tipo);
// The round screen opens with nobody to show: its first batch and state,
// and the computer clubs' lineups.
ProximaTela abrerodada(World& w);
// The main screen opens (or, on a league day with a thin human squad, the
// auction; on a tournament day the call-ups and the tournament screen).
ProximaTela abretelaprincipal(World& w);
// The screen after the day loop's business: the main screen when a human
// side plays, else the round screen.
ProximaTela proximoevento(World& w);

// Empties the day's match flags of every player, the lineups and the matches.
void limpajogos(World& w);
// Every called-up player goes back to the club he came from (only while he
// is still where the call-up put him), and the human national coaches are
// released.
void devolveconvocados(World& w);
// The squads the call-ups took players from (and the national teams) are
// counted again.
void recontaconvocados(World& w);
// The first time it is asked in a tournament: whether a human national
// coach has a squad to call up (the first such slot goes to
// selecaoconvocacao).
bool temconvocacao(World& w, int& selecaoconvocacao);
// A human club has fewer than 25 players.
bool elencoincompleto(const World& w);
// Job offers after league and state rounds.
void ofertasmeiotemporada(World& w);
void ofertasdesempregados(World& w);
// The number of computer transfer passes after a league round.
int passestransferencia(World& w);

// The first screen of a career just loaded (or built): the tournament
// screen on a tournament day, the main screen when a human plays, else the
// round (or the summary of a season saved after its last day). Only a main
// or tournament screen keeps the load's telainicial for itself.
ProximaTela telainicialcarga(World& w);

// The tournament screen (TForm75): the human national team on screen.
struct VezTorneio {
    bool rodada = false;  // no human national team left: the round screen opens
    int indice = 0;       // indiceselecao: slot 1..6 of geral.selhumanas (selatual its row)
    bool salvar = false;  // an automatic save is due (creation only)
};
// A human-coached national team is still in the tournament (the tournament
// screen has one to show).
bool selecaohumanaemjogo(const World& w);
// TForm75.FormCreate: the first human national team still in the
// tournament, and the autosave counter. The first tournament screen after a
// load clears telainicial.
VezTorneio criatelatorneio(World& w);
// TForm75.proximaselecao: the next human national team still in the
// tournament after slot `indice`, or the round.
VezTorneio proximaselecao(World& w, int indice);
// "Escalar Time" on the tournament screen: the lineup screen opens in
// national-team mode for selatual (timeatual := selatual).
void jogarselecao(World& w);

}  // namespace vz
