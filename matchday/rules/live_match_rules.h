#pragma once
// The live-match screen's rules (TForm88) as plain functions: what a drop
// does to a side's lineup row during the match (two starters exchanged, a
// substitute brought on, a starter moved to another position code), and the
// texts the screen shows: the shirts' captions, the event list, the header
// lines (managers, stadium, crowd, gate, clock), the first leg of a tie, the
// pitch header with the formation, a computer club's tactics and the
// statistics dialog.
//
// The shirts of this screen map straight onto the lineup row: shirts 1..10
// are `titulares` [1..10] at `posicoes` [1..10], shirt 11 is the goalkeeper
// (`titulares` [11]), shirts 12..18 are the bench places `reservas` [1..7].
// A bench place holds 0 when empty and -1 once its player has come on.
#include <string>
#include <vector>

#include "matchday/rules/lineup_rules.h"
#include "shell/event_record.h"

namespace vz {

struct World;

// The club of side `lado` (1 home, 2 away) of match slot `jogo` and its
// lineup row (-1 when there is none).
int timedolado(const World& w, int jogo, int lado);
int linhadolado(const World& w, int jogo, int lado);
// Drops are accepted only while the side shown is a human's.
bool ladohumano(const World& w, int jogo, int lado);
// The player behind shirt 1..18 of the side (0 or less: none).
int jogadordacamisa(const World& w, int jogo, int lado, int camisa);

// What a shirt dropped on another shirt did.
enum class TrocaAoVivo {
    nada,              // nothing changed
    trocados,          // two starters exchanged places
    substituicao,      // a substitute came on (the event is `evento`)
    semsubstituicoes,  // the side has no substitution left: the message
    expulso,           // a player who is off the pitch cannot come back
};
struct ResultadoTroca {
    TrocaAoVivo tipo = TrocaAoVivo::nada;
    int evento = -1;  // the substitution's event in lancesrodada
};
// Shirt a dropped on shirt b of the side: two starters exchange places (the
// codes stay with the slots); a starter and a bench player make a
// substitution while the side has substitutions left. A starter who was sent
// off (or left injured) never comes back onto the pitch, by an exchange or as
// the player taken off. The lineup's strengths follow every change.
ResultadoTroca trocaaovivo(World& w, int jogo, int lado, int a, int b);
// A starter's shirt (1..10) dropped at (x, y) of the pitch overlay (which
// stands 5 pixels below the pitch panel's top: the point is in the overlay's
// own coordinates): the slot takes that square's code. The strengths are
// computed again in any case. Returns the new code, 0 when nothing moved.
int moveaovivo(World& w, int jogo, int lado, int camisa, int x, int y);

// ---------------------------------------------------------------- texts --

// A shirt's caption and hint: bench shirts 12..18 show the position letter,
// starters the letter of their code, yellow when out of position; the hint
// gives the strength, the characteristics and the side.
LegendaCamisa infocamisa(const World& w, int camisa, int jogador, int codigo,
                         const MedeTexto& largura);
// The icon of a match event ("i_gol", "i_ca" ..) in the round screen's rows,
// the live screen's event list and the reports; null for events that have
// none.
const char* nomeiconelance(const lance_& l);
// The event list of the match (the first 15 lines, then "...").
std::string mostralances(const World& w, int jogo);
// The statistics dialog's five lines.
std::string estatisticasaovivo(const World& w, int jogo);
// The manager line of a club (a national team's coach during a tournament),
// in its yellow.
std::string linhatecnico(const World& w, int time);
std::string textoestadio(const World& w, int jogo);
// The crowd and its hint by sector; empty for the club world cup, the
// national-team tournaments and the super cup.
struct TextoPublico {
    std::string texto, dica;
};
TextoPublico textopublico(const World& w, int jogo);
std::string textorenda(const World& w, int jogo);
// The round screen's minute label ("1'", "Intervalo", "Acréscimos";
// "Fim de Jogo" from a shown batch's last tick until the next one kicks
// off; empty before the first kick-off) and the clock lines of the live
// screen: minute ("I" during the half-time pass) and half ("1º",
// hidden during the pass: empty).
std::string relogiorodada(const World& w);
struct TextoRelogio {
    std::string tempo, metade;
};
TextoRelogio textorelogio(const World& w);
// The first leg of a tie being decided today, or the state final's first
// leg; empty when there is none to show. The goals stand at the column stop
// x = 120.
std::string textoprimeirojogo(const World& w, int jogo);
// The pitch header: the club's name and its formation now.
std::string textoformacaoaovivo(const World& w, int jogo, int lado);
// A computer club's tactics as three labels (style, marking, attack).
struct TextoTaticas {
    std::string estilo, marcacao, ataque;
};
TextoTaticas textotaticas(const World& w, int time);

}  // namespace vz
