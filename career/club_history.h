#pragma once
// A club's history for the history screens: its fixtures of the season with
// the competition filter, head-to-head meetings with another club, its
// season-by-season record with placings and managers, its titles line and
// its trophy room. Everything returns rows or texts; the screens show them.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/basic_types.h"
#include "shell/placing_record.h"

namespace vz {

struct World;

// --- a club's matches of the season ---------------------------------------------

struct LinhaJogoTime {
    int partida = -1;       // the fixture (gxid), -1 when it is not played yet
    data_ data = 0;         // gxdatareal
    std::string datatexto;  // "dd/mm/aaaa - dom"
    std::string local;      // "C" at home, "F" away
    std::string time1, time2;
    std::string placar;      // "x" before the match, "2x1" after
    std::string campeonato;  // the competition's name
    std::string publico;     // crowd with formatanumero ("" before the match)
    std::string renda;       // "$ " + formatadinheiro (gate)
};
// The club's fixtures of competition kind `tipo` (-1 every kind), oldest first.
std::vector<LinhaJogoTime> jogosdotime(const World& w, int time, int tipo);
// The filter items: "Todos os jogos", "Nacional", "Amistosos", then the
// competitions the game and the club have.
std::vector<std::string> filtrosjogos(const World& w, int time);
// The kind of a filter item; an item that names no kind gives -2 (no rows).
int tipofiltro(std::string_view item);
// The competition name of a kind as the club's season matches show it
// (`confronto` false) or as head-to-head rows show it (true).
std::string nomecampeonatojogo(const World& w, int time, int tipo, bool confronto);

// --- head-to-head ---------------------------------------------------------------

// Every club row by name (byte order of the names), for the two club lists.
struct TimeConfronto {
    std::string nome;
    int time = -1;
};
std::vector<TimeConfronto> timesconfronto(const World& w);

struct LinhaConfronto {
    std::string ano, local, time1, placar, time2, campeonato;
};
struct Confrontos {
    std::vector<LinhaConfronto> linhas;
    // "1 jogo", "3 jogos", "0 jogos"; kMsgArquivoIlegivel (and no rows) when
    // the past seasons cannot be read from the save file.
    std::string jogos;
    std::string totais1, totais2;  // "2v 1d 5gp 3gc " from each side; "" without games
    bool ilegivel = false;         // the past seasons could not be read
};
Confrontos mostraconfrontos(const World& w, int timea, int timeb);

// --- club record ----------------------------------------------------------------

// Titles of a club by kind (placing 1 in the title archive); state titles
// come from the club's own counter.
struct contatitulos_ {
    int nacional = 0, copa = 0, continental1 = 0, mundial = 0, continental2 = 0, recopa = 0;
    int divisao2 = 0, divisao3 = 0, divisao4 = 0;
    int estadual = 0;
};
contatitulos_ contatitulos(const World& w, int time);

// A club's placings in a season, by kind (0 to 10): the last placing row of
// (club, kind, season), none where there is none.
using ColocacoesDaTemporada = std::array<std::optional<colocacao_>, 11>;
// The club's placings in each season from `primeira` to `ultima` (entry
// temporada - primeira), in one pass over the placings (those in the
// career's own file too); false (and none) when the past seasons cannot be
// read from there.
bool colocacoesdastemporadas(const World& w, int time, int primeira, int ultima,
                             std::vector<ColocacoesDaTemporada>& colocacoes);
// The placing text of a club in a kind and season ("3º - 1ª divisão",
// "Elim. na Quartas", "Joga Semi-final", ...), given the placing row of
// (club, kind, season) (`achada`, null when none). Without a placing row
// only the current season's "Na ..." and "Joga ..." texts remain.
std::string textocolocacao(const World& w, int time, int tipo, int temporada,
                           const colocacao_* achada);
// The same, looking the placing row up: kMsgArquivoIlegivel when the past
// seasons cannot be read from the save file.
std::string textocolocacao(const World& w, int time, int tipo, int temporada);
// The managers of the club in each season from `primeira` to `ultima`
// (entry temporada - primeira), in table order, joined by ","; false (and
// none) when the past seasons cannot be read from the save file.
bool tecnicosdastemporadas(const World& w, int time, int primeira, int ultima,
                           std::vector<std::string>& nomes);

struct LinhaRetrospecto {
    bool temporada = false;  // a season row (bold), else a kind row
    int anoid = 0;           // the season
    std::string ano;         // "2014" on a season row
    std::string campeonato;  // the kind's name on a kind row
    std::string colocacao;   // textocolocacao on a kind row
    int j = 0, v = 0, d = 0, e = 0, gp = 0, gc = 0;
    std::string tecnicos;   // on a season row
    bool ilegivel = false;  // the row telling that the past seasons could not be read
};
// The club's last 21 seasons, newest on top: a season row, then one row per
// kind it played that season. A season without a match has no rows. When
// the past seasons cannot be read from the save file, one row whose
// `tecnicos` says so (kMsgArquivoIlegivel).
std::vector<LinhaRetrospecto> retrospecto(const World& w, int time);
// "Nacional:2; Copa:1; " ... (empty without titles).
std::string linhatitulos(const World& w, int time);

// --- trophy room ----------------------------------------------------------------

// One trophy: placed left to right from x = 22; the picture is drawn
// `desloca` pixels from x, then x moves on by its width plus `espaco`.
struct Trofeu {
    int slot = 0;          // 1..7: the label pair "lab"/"labc" + slot
    std::string figura;    // tr_mundial, tr_lib, ...
    std::string nome;      // the name label
    std::string contagem;  // "[2]"
    int desloca = 0;
    int espaco = 15;
};
// The trophies of a club; empty when it has none of the kinds the room shows
// (the screen then shows "(galeria de troféus vazia)").
std::vector<Trofeu> trofeus(const World& w, int time);

}  // namespace vz
