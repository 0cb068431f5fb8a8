#pragma once
// Job offers to the human managers. Three rules fill `listapropostas` (four
// club slots, -1 empty) with computer clubs picked from the standings of some
// country's division: for an unemployed human after league and state rounds,
// for a successful employed human in the middle of the second half of a
// season, and for an employed human at the season's end. The offers screen
// ("Convite para ser técnico") shows them; accepting one moves the human (and,
// when he had a club, swaps him with the offering club's manager).
//
// Walks over a table skip empty slots: a country may play fewer divisions
// than the format has, and Brazil's fourth division is empty once it is
// replaced by the regional division.
#include <string>
#include <vector>

namespace vz {

struct World;

// An unemployed human manager `tecnico` of country id `pais`: 1 or 2 offers
// during the state championships (from clubs that play them), else 1 to 4
// (at most 2 in format 2 from the lowest level). A slot whose position draws
// find no club in 100 draws stays empty.
void propostasdesempregado(World& w, int pais, int tecnico);
// At most one offer (slot 1) for the human of `time`, in good standing
// (confidence above 80 and high in the table), from a stronger division.
void propostasmeiotemporada(World& w, int time);
// End-of-season offers for the human of `time`: abroad, and for a Brazilian
// first-division club also from Brazil's fourth and first divisions.
void propostasfimtemporada(World& w, int time);

// The club is already in listapropostas.
bool nalistapropostas(const World& w, int time);
// Slot 1 holds a club whose country plays a league: the offers screen opens.
bool temproposta(const World& w);

// The offers screen: asks the human (w.geral.tecnicoatual) through the
// decisions when temproposta holds, takes the chosen club over and empties
// the list. Returns the club taken, or -1.
int mostrapropostas(World& w);
// "Assumir time" for slot 0..3: the manager `tecnicoatual` takes the club;
// with a club of his own, the offering club's manager takes that one. The
// new squad gets fresh contracts and the board's welcome message.
void assumeproposta(World& w, int slot);

// The radio-button caption of an offer: club name + "(" + country + ") - "
// + "Nª divisão" (or "Divisão regional").
std::string textoproposta(const World& w, int time);

// The squad rows shown for an offering club, by position 0..4 and within a
// position in player order.
struct LinhaElencoProposta {
    int jogador = 0;
    bool idolo = false;
    std::string posicao;         // "P": first letter of the position name
    std::string nome;            // "Nome"
    int forca = 0;               // "Força"
    std::string energia;         // "Energia": "85%"
    std::string salario;         // "Salário", whole units with formatanumero
    std::string passe;           // "Passe"
    std::string caracteristica;  // "Característica": "Fin/Vel"
    int idade = 0;               // "Idade"
};
std::vector<LinhaElencoProposta> elencoproposta(const World& w, int time);

}  // namespace vz
