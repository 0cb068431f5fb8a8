#pragma once
// National-team call-ups of the human national coaches, and shirt numbers.
//
// A human national coach searches the players of his country who play for
// the clubs of the game, builds a squad of at most 3 goalkeepers and 20
// outfield players, and commits it: the players move to the national team's
// row for the tournament, each with the club he returns to in `convocados`.
//
// Within a club no two players carry the same shirt number above 0.
#include <array>
#include <string>
#include <vector>

#include "club/player_search.h"

namespace vz {

struct World;

inline constexpr int kMaxGoleiros = 3;
inline constexpr int kMaxLinha = 20;

// The search filter of the call-up screen; each band is the index of its
// combo entry (the last entry of each is "Qualquer").
struct FiltroConvocacao {
    std::string nome;       // "Nome:" (UTF-8): the name begins with it, case aside
    int posicao = -1;       // "Posição:" 0..4, -1 "Qualquer"
    int forca = 4;          // "1..10", "11..30", "31..50", "51..100", "Qualquer"
    int idade = 3;          // "16..25", "26..36", "37>", "Qualquer"
    int valor = 7;          // "1 mil => 100 mil" ... "mais 10 milhões", "Qualquer"
    int caract1 = -1;       // "Característica 1:" 0..13, -1 "Qualquer"
    int caract2 = -1;       // "Característica 2:"
    bool estrelas = false;  // "Só mostrar estrelas"
};
// The players of country id `pais` the filter finds, in player order.
std::vector<int> buscaconvocacao(const World& w, int pais, const FiltroConvocacao& f);
// Its status line is the player search's `textobusca` (club/player_search.h).

// The squad being built on the call-up screen.
struct Convocacao {
    std::vector<int> jogadores;  // in list order
    int goleiros = 0, linha = 0;
    bool podecontinuar = false;  // "Continuar >>"
};
// ">>" is enabled for this found player.
bool podeconvocar(const World& w, const Convocacao& c, int jogador);
// ">>": adds him when allowed; "Continuar >>" then needs 2 goalkeepers and
// 15 outfield players.
bool convoca(const World& w, Convocacao& c, int jogador);
// "<<": removes him; "Continuar >>" then needs 2 goalkeepers and 20 outfield players.
void desconvoca(const World& w, Convocacao& c, int jogador);
// "Continuar >>": the national team's own players leave it for the
// tournament and the squad joins it (`selecao` is the national team's row).
void confirmaconvocacao(World& w, int selecao, const Convocacao& c);

// The shirt-number list of a club: entry 0 "Sem número", entry k "k - "
// followed by the name of the club's player who wears k.
std::array<std::string, 29> numeroscamisa(const World& w, int time);
// "OK": the player takes the number (0 none); a team-mate who wore it loses it.
void escolhecamisa(World& w, int jogador, int numero);

}  // namespace vz
