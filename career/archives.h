#pragma once
// The honours of a career: titles and placings of every competition
// (`titulos`), champions by kind with their managers (`campeoes`), top
// scorers (`artilheiros`) and every club's final placing (`colocacoes`).
// The competition ends of the season write them through the functions here;
// draws, history screens and the season summary read them through the
// lookups. Rows are only appended, always with the current season.
//
// A title or a runner-up place also earns the club prestige points, which
// raise its reputation level (never lower it).
//
// The champion of a competition (`achacampeao`) is the season's service
// (season/services.h), whose default reads `titulos` as the lookups here do.
#include <array>

namespace vz {

struct World;

// Prestige points by placing (1, 2) and competition kind (1..10).
extern const std::array<std::array<int, 11>, 3> tabelaprestigio;

// --- writers ------------------------------------------------------------------

// A title row {season, competition, club, placing, manager} for the
// competition indicecompeticao(tipo, pais, divisao, estado, variante); the
// manager is the club's (a national team without one stores 50000 plus its
// `selecoes` row). Placings 1 and 2 add prestige: the cups, the club world
// cup and the super cup always, the league only in division 1, the state
// championship only at level 1 (variante), the national teams never.
void addtitulo(World& w, int tipo, int time, int pais, int divisao, int estado, int variante,
               int colocacao);
// Prestige of placing 1 or 2 in a kind; the reputation rises to the level of
// the new total (5 from 100 000, 4 from 10 000, 3 from 1 000, 2 above 100,
// 1 above 10). A club already at reputation 5 gains nothing.
void addprestigio(World& w, int time, int tipo, int colocacao);
// A champions row; for the continental cups (kinds 4 and 6) the country is
// the continental block being played (loteatual).
void addcampeao(World& w, int tipo, int time, int tecnico, int divisao, int colocacao, int pais);
void addartilheiro(World& w, int campeonato, int time, int jogador, int gols);
// A placing row {club, season, kind, placing code, division or -1}.
void addcolocacao(World& w, int time, int colocacao, int tipo, int divisao);

// --- lookups (-1 when nothing matches) -----------------------------------------
// A competition missing from the competition list matches no row.

// The club of the most recent first-division league title of a country.
int ultimocampeao(const World& w, int pais);
// The club of the first title row of that season, competition
// (tipo, pais, divisao) and placing.
int achacolocado(const World& w, int pais, int colocacao, int temporada, int tipo, int divisao);
// The manager of the first champions row of that season, kind, country,
// placing and division.
int tecnicocampeao(const World& w, int pais, int colocacao, int temporada, int tipo, int divisao);
// Row of `artilheiros` of the competition's top scorer in that season.
int achaartilheiro(const World& w, int campeonato, int temporada);
// The first stored match report of that kind and round in which the club
// played at home or away.
int achasumula(const World& w, int tipo, int rodada, int time);
// The first stored match report with the fixture's date and home club.
int achasumulapartida(const World& w, int partida);

}  // namespace vz
