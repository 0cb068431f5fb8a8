#pragma once
// What the top scorers screen (TForm20) shows, as plain functions: the
// competitions a country offers, the scorers of one competition in the
// current season and the scorers of all time from the players' careers,
// each in the scorers' order. The screen draws the grid; every rule is here.
#include <cstdint>
#include <string>
#include <vector>

namespace vz {

struct World;

// A scorer row (lives only while one list is filled).
struct artilheirosort_ {
    int32_t jogador = 0;
    int32_t gols = 0;
    int32_t jogos = 0;
    int32_t time = -1;  // the club of the competition's goals row (per-competition lists)
};

// An entry of the competition list ("Ver:").
struct CompeticaoArtilharia {
    std::string nome;  // "Nacional - 1ª divisão", "Copa", ..., "Melhores de Sempre"
    int tipo = 1;      // 1, 2, 3, 4, 6; 0 for "Melhores de Sempre"
    int divisao = -1;  // league division 1..4
    int bloco = 0;     // continental cups: 1 South America, 2 Europe
};
// The entries for the country row: its league divisions, the cup, the
// state championship, the four continental cups (not in the first season),
// then "Melhores de Sempre".
std::vector<CompeticaoArtilharia> competicoesdopais(const World& w, int linhapais);
// Entries whose list follows the country (a league division or the cup).
inline bool competicaodopais(const CompeticaoArtilharia& c) { return c.tipo == 1 || c.tipo == 2; }

// The competition's index in the competition list (0 when it is not
// played): the country row's league division or cup, the state's
// championship (its first level), the continental cup of the block.
int competicaoartilharia(const World& w, const CompeticaoArtilharia& c, int linhapais, int estado);
// The scorers of a competition index: every goals row of it, with the
// games of the player's first games row of the same competition (0 without
// one), sorted.
std::vector<artilheirosort_> artilhariacompeticao(const World& w, int campeonato);
// Every player with career goals whose club is in play or none (the
// national-team rows are out), sorted; only the first `limite` when it is
// above 0. `total` receives the number of such players.
std::vector<artilheirosort_> melhoresdesempre(const World& w, int limite, int* total = nullptr);
// The all-time list shows its first 100 until "clique aqui".
inline constexpr int kLimiteMelhores = 100;

// The club column: the club's name, or "Aposentado" for a player without
// one (UTF-8).
std::string clubeartilheiro(const World& w, int time);

// The state the screen opens on: the state of the human club on turn when
// its championship is played, else 25, 18 or 10, the first of them whose
// championship is played (10 when none is).
int estadoinicialartilharia(const World& w);

}  // namespace vz
