#pragma once
// The season's side of a day's round: setting up the day's matches by
// competition kind (captions, slots, venues, crowds and gate receipts), the
// final whistle of a batch (fixtures, tables, managers' records, money,
// energy), the two-legged ties and the cup brackets, cup prizes and cup ends,
// the match reports and the results archive, and the national-team
// tournament rounds. These are the rules of the round screen, as plain
// functions; the round driver (round/round_driver.h) calls them in order.
//
// Functions that may show something take the round's view; with the batch
// played without display (w.rodadaatual.semtela) they show nothing.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "round/round_view.h"

namespace vz {

struct World;

// ------------------------------------------------------------ set-ups --

// Clock interval of a set-up: `velocidade` when a human club takes part,
// else `velocidade2`; 1 ms in fast mode.
int intervalorodada(const World& w, bool humano);
// The batch of a league (1), national cup (2) or continental (4, 6) day
// (w.loteatual already set): captions, slots from today's fixtures, crowds.
void montarodada(World& w, VisaoRodada& v, int tipo);
void montaamistosos(World& w, VisaoRodada& v);
void montaestadual(World& w, VisaoRodada& v);
// The Club World Cup day's two matches (not the entrants' draw, which is
// montamundial(World&)).
void montamundial(World& w, VisaoRodada& v);
void montarecopa(World& w, VisaoRodada& v);
// Kick-off of a league, cup or continental batch: referees and the two draws
// of each slot; the clock starts.
void iniciajogos(World& w, VisaoRodada& v);
// Today's slots of a state's round (shown or quiet) and their completion.
void preparaestadual(World& w);
// Slot completion of slots 1..numjogos for a kind with crowds: venue, crowd
// by the kind's gate rule, receipts.
void completajogos(World& w, int tipo);
// Records a slot with a human club in jogoshumanos (once, at most 6).
void marcajogohumano(World& w, int jogo);
// Venue of a national-team tournament match (group g, match index m) at the
// current kind and phase, or at the given ones.
std::string cidadejogo(const World& w, int grupo, int jogo);
std::string cidadejogo(const World& w, int tipo, int fase, int grupo, int jogo);

// ----------------------------------------------------- gate receipts --

// Crowd of the four stadium sectors (geral, arquibancada, cadeiras,
// camarotes) of a match of home club H against visitor V.
using publico_ = std::array<int32_t, 4>;
publico_ publicoliga(World& w, int casa, int fora);
publico_ publicocopa(World& w, int casa, int fora);
publico_ publicocontinental(World& w, int casa, int fora);
publico_ publicocontinental2(World& w, int casa, int fora);
publico_ publicoestadual(World& w, int casa, int fora);
publico_ publicoamistoso(World& w, int casa, int fora);

// ------------------------------------------------- results and ties --

// End of a batch: results, tables, money, energy, ties, reports, then the
// kind's next step (next batch, next state, cup ends, the day's close).
void fimrodada(World& w, VisaoRodada& v);
void guardaconfronto(World& w, int partida, int jogo);
void atualizatabelas(World& w, int tipo, int casa, int fora, int gols1, int gols2);
void recuperaenergia(World& w, int jogador);
void recuperaenergiajogo(World& w, int jogo);
void avancamatamata(World& w, VisaoRodada& v);
// a, b: the first and second club's goals in the first leg; c, d: the first
// and second club's goals in the second leg. 1 or 2 the club that goes
// through, 3 still level.
int decideconfronto(int a, int b, int c, int d);
// Penalties of a level two-legged tie whose first leg is `partida`: 1 or 2.
int decidepenaltis(World& w, VisaoRodada& v, int partida);
void eliminacopa(World& w, int partida, int vencedor);
// The first slot whose home club is a or b; 0 when none.
int achapartida(const World& w, int a, int b);
void classificacopadomundo(World& w, int chave, int lado);
void classificaselecoes(World& w, int chave, int lado);

// ------------------------------------------------------- cup ends --

void premiofase(World& w, int tipo, int fase, int vencedor, int perdedor);
void premiacopa(World& w, int campeao, int partidafinal);
void fimmundial(World& w, VisaoRodada& v);
void classificamundial(World& w, int chave, int lado);
void chavemundial(World& w);
void encerramundial(World& w);
void fimrecopa(World& w, VisaoRodada& v);

// --------------------------------------------- reports and archive --

// Round number stored in the reports of the batch.
int rodadasumula(const World& w);
// The reports of every slot of the batch, with their events and match rows.
void historicorodada(World& w);
void guardaeventos(World& w, int sumula, int jogo);
// The same for the slot's events at rows `linhas` of lancesrodada, ascending.
void guardaeventos(World& w, int sumula, std::span<const int32_t> linhas);
// The Club World Cup, the national-team knockouts and the super cup decide
// their shoot-outs after the reports are written: the shoot-out of each slot
// decided on penalties (flag and both clubs' goals) goes into the report
// already written for that slot.
void anotadisputas(World& w);
// The results-archive row of a slot.
void arquivaresultado(World& w, int jogo);

// ---------------------------------------- national-team tournaments --

void montacopadomundo(World& w, VisaoRodada& v);
void montacopaselecoes(World& w, VisaoRodada& v);
void cidadegrupo(World& w, int grupo, int jogo);
// The venue cidadegrupo gives a Copa América (8) or Eurocopa (9) group match
// in slot `jogo`: the pair of host cities of the group, the first for an
// odd slot, the second for an even one.
std::string nomecidadegrupo(const World& w, int tipo, int grupo, int jogo);
// Where the round plays a tournament match of kind `tipo` at phase `fase`
// in slot `jogo` (group `grupo` of its home side): the group venues of the
// Copa América and the Eurocopa, cidadejogo for the rest.
std::string localjogotorneio(const World& w, int tipo, int fase, int grupo, int jogo);
void fimcopadomundo(World& w, VisaoRodada& v);
void fimcopaselecoes(World& w, VisaoRodada& v);
void chavecopadomundo(World& w);
void finalselecoes(World& w);
void encerracopadomundo(World& w);
void encerracopaamerica(World& w);
void encerraeurocopa(World& w);
// Group end of the Copa América (8) or the Eurocopa (9); the day loop calls
// it after every day of those kinds.
void fechagruposselecoes(World& w, int tipo);
// Automatic call-ups of the computer-coached national teams (first
// tournament day), and the call-up of one.
void convocaselecoes(World& w);
void convocaselecao(World& w, int pais, int time);

}  // namespace vz
