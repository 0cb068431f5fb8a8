#pragma once
// The lineup screen's rules (TForm87) as plain functions: the squad list with
// each player's availability, condition code, status icon and status text;
// the formation layout of the eighteen shirts; the automatic lineup and the
// kept lineup; the captions under the shirts (with the name shortened by a
// width the screen measures); what a drop does (a player from the list onto a
// shirt, two shirts exchanged, a starter's shirt moved on the pitch); and the
// commit that writes the club's lineup row for the day.
//
// The screen owns an EscalacaoTela, draws from it and calls these functions;
// nothing here reaches a game table before the commit, except the kept
// lineup and the tactic settings, as the game does.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "matchday/matchday.h"

namespace vz {

struct World;

// ------------------------------------------------------------- tables --

// The top-left corner, in pixels of the pitch panel, of the shirt placed at
// each position code 1..25 (index 0 unused). The drop square of a code is
// the 42 x 42 square with that corner. The live-match screen shares them.
struct ponto_ {
    int x, y;
};
extern const ponto_ pontoscampo[26];
// Tops of the seven bench shirts (index 1..7) at left kEsquerdaBanco.
extern const int pontosbanco[8];
inline constexpr int kEsquerdaBanco = 390;
inline constexpr int kLadoQuadrado = 42;
// Display order of the 25 position codes in the takers' and report lists.
extern const int ordemexibicao[25];
// The place of a code in that order (25 for a code outside 1..25).
int lugarexibicao(int codigo);

// ------------------------------------------------------ the squad list --

// The lineup states of the squad list (gxstatus).
enum EstadoLinha : int32_t {
    kLivre = 0,         // available, not chosen
    kTitular = 1,       // chosen as a starter
    kReserva = 2,       // chosen as a substitute
    kIndisponivel = 3,  // suspended or injured
    kBloqueado = 4,     // joined this round, or his contract has expired
};

// The screen's state: the squad list's rows (player and lineup state, with
// the condition code, the status icon and the status text of each row) and
// the slots 1..18 (slot 1 the goalkeeper's, 2..11 the outfield starters',
// 12..18 the bench). A row's icon is recomputed when a rule says so.
struct EscalacaoTela {
    int time = -1;
    bool selecao = false;  // a national team is lined up
    std::vector<linhaelenco_> lista;
    std::vector<int32_t> condicoes;
    std::vector<int32_t> icones;
    std::vector<std::string> dicas;
    vaga_ vagas[19] = {};
    // Slot 1 shows the goalkeeper's shirt even when empty: a kept lineup was
    // restored and the slot has not changed since.
    bool camisagoleiro = false;
};

// TForm87.FormCreate's rules: the squad list of club `time`, the slots
// cleared, formation 4 ("4-4-2") laid out, and the kept lineup restored when
// the keep option is on. Broken characteristics are repaired in the player
// records on the way, as the list fills.
EscalacaoTela abreescalacao(World& w, int time, bool selecao);
// The squad list alone (TForm87.preencheelenco).
void preencheelenco(World& w, EscalacaoTela& e);
// The status icon of a row: starters 0..28, substitutes 29..57, players not
// chosen 58..86 (by shirt number), 87 unavailable, 88 cannot be chosen.
int iconestatus(const World& w, int jogador, int estado);
// The icon of row `linha` as the list shows it: as the list was filled (a
// national team's available players all 58), or as last recomputed.
int iconelinha(const World& w, const EscalacaoTela& e, int linha);
// The condition code of a player for today's kind: 1 suspended, 3 injured,
// 4 three yellow cards (each + 4 for an idol), 12 an available idol, else 0.
int condicaoescalacao(const World& w, int jogador);

// The captain's and the taker's lists: one item per squad-list row ("name -
// position letter"), and the item that shows a player (the first with the
// same text; -1 when the value is not a player row).
std::vector<std::string> itensjogadores(const World& w, const EscalacaoTela& e);
int itemdojogador(const World& w, const EscalacaoTela& e, int jogador);

// ------------------------------------------------------------ shirts --

// Formation f (1..10): slot 1 and slots 2..11 take its codes, the bench 0.
void posicionacamisas(EscalacaoTela& e, int formacao);
// The slot (1..18) that holds the player, -1 when none.
int vagadojogador(const EscalacaoTela& e, int jogador);
// The first position code whose drop square holds the point, 0 when none.
int zonadoponto(int x, int y);

// The name under a shirt: cut to the first word and the next word's initial
// ("Diego S.") when it is wider than 55 pixels in the caption font and holds
// a blank; the shirt number and " - " in front when he has one. `largura`
// measures a text (UTF-8) in pixels of Arial 8.
using MedeTexto = std::function<int(std::string_view)>;
std::string nomecamisa(const World& w, int jogador, const MedeTexto& largura);
// The cut alone, for any name (the archived report's shirts show no number).
std::string nomecurto(const std::string& nome, const MedeTexto& largura);
// The player stands out of his position group at a starter's code 1..25.
bool improvisado(const World& w, int jogador, int codigo);
// A shirt's caption (markup) and its hint. Slot 1..11 (the lineup screen's
// slots) at position code `codigo`, or a bench slot 12..18. A player out of
// his position group at a starter's code is shown yellow with the hint
// "Z improvisado como G"; a midfielder at code 10 or 17 never is.
struct LegendaCamisa {
    std::string markup, dica;
};
LegendaCamisa legendacamisa(const World& w, int vaga, int jogador, int codigo,
                            const MedeTexto& largura);

// --------------------------------------------------------------- drops --

// A player from the list onto shirt t: ignored for a player who cannot
// play; a player moves from the slot he stood in; the player t held goes back
// to the list. True when the slots changed.
bool soltanacamisa(const World& w, EscalacaoTela& e, int jogador, int vaga);
// Shirt a onto shirt b: the players are exchanged, the codes stay with the
// slots. True when the slots changed.
bool trocacamisas(const World& w, EscalacaoTela& e, int a, int b);
// A starter's shirt (slots 2..11) dropped at (x, y) on the pitch: the slot
// takes the code of that square. Returns the new code, 0 when nothing moved.
int movecamisa(EscalacaoTela& e, int vaga, int x, int y);

// ---------------------------------------------------- automatic lineup --

// Picking formation f: the shirts of that formation, then the best player for
// every slot in order (the bench from the templates), the list states
// following, and the kept lineup stored whether the keep option is on or
// not. The candidates go to the debug file when a path is given; false when
// it could not be written (the lineup is made all the same).
bool escolheformacao(World& w, EscalacaoTela& e, int formacao, const char* arquivodebug);

// -------------------------------------------------------- kept lineups --

// Stores the slots as the club's kept lineup (one row per club, appended the
// first time).
void guardaescalacao(World& w, int time, const vaga_ (&vagas)[19]);
// Puts the kept lineup of the screen's club back on the slots: a player who
// left the club or cannot play today leaves his slot empty.
void restauracamisas(World& w, EscalacaoTela& e);
// The keep-lineup box: the option in the career and in the settings file.
void defineopcaoescalacao(World& w, bool manter);

// ------------------------------------------------------------ settings --

// The tactic lists write the club's record at once.
void defineestilo(World& w, int time, int estilo);
void definemarcacao(World& w, int time, int marcacao);
void defineataque(World& w, int time, int ataque);
void definecapitao(World& w, int time, int jogador);
void definebatedor(World& w, int time, int jogador);

// -------------------------------------------------------------- commit --

// "Jogar >>": the kept lineup first when the option is on; then, with all
// eleven starters in place, the club's lineup row for the day: screen slot 1
// (the goalkeeper) is the row's slot 11, slots 2..11 its slots 1..10, the
// bench compacted from place 1; tired starters complain (club mode); the
// squad is recounted and the row's strengths computed. False (nothing
// written but the kept lineup) when a starter's slot is empty.
bool confirmaescalacao(World& w, EscalacaoTela& e);
// "<< Administrar Time": the kept lineup is stored when the option is on.
void voltaescalacao(World& w, const EscalacaoTela& e);

}  // namespace vz
