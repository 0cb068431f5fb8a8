#pragma once
// Club placement at a new game, continental qualifier lists and the club world
// cup entrants.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/qualifiers_record.h"

namespace vz {

struct World;

// What the new-game scan reads of each club file's header, with the file name.
struct CabecalhoClube {
    int32_t pais = 0;
    int32_t valido = 0;
    int32_t marca = 0;
    int32_t nivel = 0;
    int32_t estado = 0;
    std::string nomecurto;  // Windows-1252 bytes
    std::string imagem;     // Windows-1252 bytes
    std::string arquivo;    // the file's name with its extension
};

// The new-game scan counts for its country a club file that is valid and of
// format 11; the placement makes a club of such a file only when it also has
// a short name.
inline bool clubecontado(const CabecalhoClube& h) { return h.valido != 0 && h.marca == 11; }
inline bool clubecolocavel(const CabecalhoClube& h) {
    return clubecontado(h) && !h.nomecurto.empty();
}
// The places of the smallest leagues a country plays: two divisions of 10,
// or one of 20.
constexpr int32_t kLugaresMinimos = 20;

// The running state of one new-game set-up: the scanned headers and the
// working list of the country being dealt.
struct ColocacaoClubes {
    std::vector<CabecalhoClube> cabecalhos;
    int32_t contador = 0;  // club rows created so far in this set-up
    struct Item {
        int32_t time;
        int32_t nivel;
        int32_t chave;
    };
    std::vector<Item> lista;
};

// Working table of the draws: up to 27 rows of a country's 10 best-placed clubs.
using LinhasSorteio = std::array<std::array<int32_t, 10>, 27>;

// Creates the club rows of one country and deals them into divisions.
void addtimesextras(World& w, ColocacaoClubes& c, int linhapais, int pais);
void distribuidivisoes(World& w, ColocacaoClubes& c, int linhapais);
// The ten strongest clubs of a country whose leagues are not played.
classificados_ melhoresdopais(World& w, int pais);

// Fills the draw rows from a list of country ids (row k = k-th country).
void preenchelinhas(World& w, LinhasSorteio& linhas, const int32_t* paises, int n);

// The qualifier list of country row `linha` from its first-division table
// and the season's national-cup winner: with a cup winner and more than one
// first-cup place, the best-placed other club, the winner, then the rest of
// places 1..9; otherwise places 1..10 of the table.
classificados_ listaclassificados(const World& w, int linha, int temporada);
// Rebuilds the qualifier lists from the titles of the season; with mode 1 and
// the continental cups on, also draws them and builds their fixtures.
void sorteiacontinentais(World& w, int temporada, int modo);
// Chooses the club world cup entrants and fills the first slots; false (after
// the message "Erro no jogo, reinstale os times") when an entrant is missing.
bool montamundial(World& w);

}  // namespace vz
