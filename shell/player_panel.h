#pragma once
// The main screen's player panel and the season figures of the squad grid,
// as core functions returning the markup the screen shows: a player's season
// goals and games for his club, the status and contract lines, and the two
// labels of the panel (name line and details). Names enter the markup through
// escapamarkup.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vz {

struct World;

// The season lists of the club's players (TForm13.listagols): the rows of
// estatgols and estatjogos whose player belongs to the club now, as
// (player, count) pairs.
struct ListasTemporada {
    std::vector<std::pair<int32_t, int32_t>> gols, jogos;
};
ListasTemporada listagols(const World& w, int time);
// A player's season goals / games, summed over every competition; 0 when he
// has none.
int golsjogador(const ListasTemporada& l, int jogador);
int jogosjogador(const ListasTemporada& l, int jogador);

// "Suspenso por 1 jogo: 3 cartões amarelos", "Suspenso por N jogo(s)",
// "Contundido até DATE" or empty, for today's competition kind.
std::string textostatus(const World& w, int jogador);
// "Emprestado até DATE" (on loan at the club), "Contrato até DATE", "Jogador
// com contrato expirado"; "Jogador só disponível no próximo jogo" for a
// player who joined this round.
std::string textocontrato(const World& w, int jogador);

// The two labels of the player panel. `grande` is a screen taller than 600
// pixels: the column stop is 200 (else 150) and a blank line separates the
// lines.
struct TextosJogador {
    std::string nome;      // lb_infojogn
    std::string detalhes;  // lb_infojog
};
TextosJogador infojogador(const World& w, int jogador, const ListasTemporada& l, bool grande);

}  // namespace vz
