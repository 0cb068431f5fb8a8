#pragma once
// The club choice of a new game, as plain functions the two choice screens
// call: each human manager in turn types a name and picks a club. TForm56
// serves divisions of 20 and can turn Brazil's fourth division into the
// regional division of the state championships' clubs; TForm11 serves
// divisions of 10 and every custom championship.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vz {

struct World;

enum class TelaEscolha {
    divisoes20,  // TForm56: one drop-down list per division, and the regional one
    divisoes10,  // TForm11: one radio button per division slot
};

// A radio button of TForm11: the club of a division slot.
struct RadioClube {
    int32_t time = -1;
    bool ativo = false;  // a club no human has taken yet
};

// The club choice's state.
struct EscolhaClubes {
    TelaEscolha tela = TelaEscolha::divisoes20;
    int32_t escolhaatual = 1;                 // the human now choosing, 1-based
    std::array<std::string, 7> nomeshumanos;  // [1..6]: the names typed (UTF-8)
    int32_t linhapais = 0;                    // the `paises` row on show

    // TForm56: the clubs of lists 1..4 (divisions) and 5 (the regional
    // division), each sorted by name, and which lists are shown.
    std::array<std::vector<int32_t>, 6> listas;
    std::array<bool, 6> visivel{};

    // TForm11: the panels of divisions 1..4 (index 0 unused), each with its
    // radios in slot order; a missing division has no radios.
    std::array<std::vector<RadioClube>, 5> radios;
};

// The screen for the career's league format: TForm56 for divisions of 20
// (not in a custom championship), TForm11 otherwise.
TelaEscolha telaescolha(const World& w);

// Creating either screen: the state championships' set-up when they are on,
// the first human, the country row Brazil's (row 0 when Brazil is not in
// play; a custom championship has only row 0), its clubs, and every human
// slot empty.
void iniciaescolha(World& w, EscolhaClubes& e);

// The country combo: the clubs of another country row (ignored outside
// `paises`).
void escolhepais(World& w, EscolhaClubes& e, int linha);

// TForm56.montadivisoes: refills the lists for a country row. With four
// divisions, state championships on, Brazil on show and at least 32 state
// clubs without a national division, the fourth division is emptied,
// `regional` is set and list 5 shows the regional division instead of list 4.
void montadivisoes(World& w, EscolhaClubes& e, int linha);
// TForm56.preenchedivisao: list d = 1..4 from the row's division slots;
// d = 5, the regional division: every Brazilian club of division 0 or 4 that
// plays a state championship, whose division becomes 0. Sorted by name, in
// plain character-code order.
void preenchedivisao(World& w, EscolhaClubes& e, int d, int linha);
// The club sits in one of the played levels of its state's championship.
bool noestadual(const World& w, int time);

// TForm11.preencheclubes: the radios of a country row; clubs already taken
// are disabled.
void preencheclubes(World& w, EscolhaClubes& e, int linha);

// "Time n" above the name field; hidden for a single human.
bool mostrarotulotime(const World& w);
std::string rotulotime(const EscolhaClubes& e);
// The button: "Escolher time n+1" while humans remain after this one, then
// "Iniciar jogo".
std::string legendabotaoescolha(const World& w, const EscolhaClubes& e);
// The caption of a club in the lists: its name (UTF-8), or "[" + the name of
// the human who took it + "]".
std::string legendaclube(const World& w, const EscolhaClubes& e, int time);

enum class ResultadoEscolha {
    nenhum,     // no club row: nothing changes
    recusado,   // the club is already a human's: kMsgTimeHumano, choose again
    proximo,    // the next human chooses
    construir,  // the last human has chosen: build the world
};
inline constexpr const char* kMsgTimeHumano = "Este time já é de um treinador humano";

// Human `escolhaatual` takes the club with the name he typed (at most 25
// characters are kept).
ResultadoEscolha escolhetime(World& w, EscolhaClubes& e, int time, const std::string& nome);

}  // namespace vz
