#pragma once
// Rankings of managers and of clubs, for one country or for the whole world
// ("Internacional"). Managers rank by their ranking points with their titles
// as tie-breaks; clubs by the placing points they earned per competition
// kind, or by the points, goals for and against of all their matches.
// Everything here returns data or markup for the ranking screens.
#include <string>
#include <vector>

namespace vz {

struct World;

// --- managers -------------------------------------------------------------------

// A manager's country for the ranking: his club's when he has one, else his own.
int paisranking(const World& w, int tecnico);

struct LinhaRankingTecnico {
    int colocacao = 0;  // 1, 2, 3, ...
    int tecnico = -1;
    int time = -1;          // his club, -1 none
    bool humano = false;    // shown bold in dark green
    std::string nome;       // "Técnico"
    std::string timeatual;  // "Time atual": his club's name when employed
    int pontos = 0;         // national points for a country, international for the world
    // Titles by kind (hidden columns): "M" club world cup, "L" first
    // continental cup, "S" second, "N" league, "C" national cup, "E" state
    // championship (only for a manager ranked in Brazil).
    int mundial = 0, lib = 0, sul = 0, nacional = 0, copa = 0, estadual = 0;
};
// The managers with a name ranked in country id `pais` (-1: the world), by
// points, then club world cups, first and second continental cups, league,
// national cup and state titles (each from high to low), then by club
// (managers without a club first).
std::vector<LinhaRankingTecnico> rankingtecnicos(const World& w, int pais);
// The row to select: the one of `tecnico`, else the first (0; -1 for no row).
int linharanking(const std::vector<LinhaRankingTecnico>& linhas, int tecnico);
// The country entry the screen opens on: the paises row of the ranking
// country of `tecnico`, else of the current human club's country, else of
// Brazil; row 0 when that country plays no league.
int paisinicialranking(const World& w, int tecnico);

// The name and points labels of the selected manager (markup).
std::string marcacaonometecnico(const World& w, int tecnico);
std::string marcacaopontostecnico(const World& w, int tecnico);
// His titles, one "Label:count\r\n" line per kind and edition won ("" for none).
std::string titulostecnico(const World& w, int tecnico);

// --- clubs ----------------------------------------------------------------------

// The country box of the club rankings: the countries whose leagues are
// played, in their rows' order, then -1 for the whole world
// ("Internacional"); with a single country only that one (the box is then
// hidden). `inicial` is the entry it opens on: Brazil when it plays a
// league, else the first.
struct EntradasRanking {
    std::vector<int> paises;
    int inicial = 0;
    bool visivel = false;  // the box shows (two countries or more)
};
EntradasRanking entradasranking(const World& w);

// Which columns the club lists show, and the continental captions.
struct ColunasRanking {
    std::string nome1, nome2;   // continental captions: "Libertadores" / "Liga Campeões" ...
    bool continentais = false;  // first continental cup and world club cup columns
    bool continental2 = false;  // second continental cup column
    bool copa = false;          // national cup columns
    bool estadual = false;      // state championship columns
};
ColunasRanking colunasranking(const World& w, int pais);

// "Ranking por Colocação": placing points per kind 1..6 ("N pts") and the
// total (without the state points for the world), by total from high to
// low (equal totals in club order).
struct LinhaRankingColocacao {
    int colocacao = 0;
    int time = -1;
    std::string nome;
    std::string pontos[7];  // [1..6]: "120 pts"
    int total = 0;
};
std::vector<LinhaRankingColocacao> rankingcolocacao(const World& w, int pais);

// "Ranking por pontos corridos": per kind "(points/goals for/goals against)"
// and the points total, by points, goal difference and goals for (equal
// clubs in club order).
struct LinhaRankingPontos {
    int colocacao = 0;
    int time = -1;
    std::string nome;
    std::string campanhas[7];  // [1..6]: "(30/25/12)"
    int pontos = 0, golspro = 0, golscontra = 0;
};
std::vector<LinhaRankingPontos> rankingpontos(const World& w, int pais);

}  // namespace vz
