#pragma once
// The player search: every player of the clubs in play who passes a set of
// filters, in row order. It reads the world only.
#include <string>
#include <vector>

#include "shell/world.h"

namespace vz {

// Items of the band lists, in the screen's order; the last item of each is
// "Qualquer".
inline constexpr int kQualquerForca = 4;  // "1..10", "11..30", "31..50", "51..100", "Qualquer"
inline constexpr int kQualquerIdade = 3;  // "16..25", "26..36", "37>", "Qualquer"
inline constexpr int kQualquerValor = 7;  // "1 mil => 100 mil" .. "mais 10 milhões", "Qualquer"

struct FiltroBusca {
    std::string nome;        // the start of the name (UTF-8), any case; empty for any
    int posicao = -1;        // 0..4, -1 any
    int lado = -1;           // 0 right, 1 left, -1 any
    int caract1 = -1;        // compared with the first characteristic only; -1 any
    int caract2 = -1;        // compared with the second only; -1 any
    int nacionalidade = -1;  // country id, -1 any
    int faixaforca = 0;      // the screen opens on "1..10"
    int faixaidade = kQualquerIdade;
    int faixavalor = kQualquerValor;
    int pais = -1;  // the clubs' country id, -1 any (ignored in the custom championship)
    bool avenda = false, emprestimo = false, idolo = false;  // ticked boxes
};

std::vector<int> buscajogadores(const World& w, const FiltroBusca& filtro);
// The status line: "Nenhum jogador encontrado" or the count and " jogadores encontrados".
std::string textobusca(size_t encontrados);

}  // namespace vz
