#pragma once
// The player search: every player of the clubs in play who passes a set of
// filters, in row order. It reads the world only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

struct World;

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

// The bands of the search filters, the call-up screen's too: strength and age
// include their bounds, the value (whole units) excludes both; an item out of
// range takes the last band ("Qualquer").
struct FaixaBusca {
    int64_t de, ate;
};
FaixaBusca faixaforca(int item);
FaixaBusca faixaidade(int item);
FaixaBusca faixavalor(int item);
// Whether a Windows-1252 name starts with the Windows-1252 `prefixo`, letters
// compared without case.
bool comecacomnome(std::string_view nome, std::string_view prefixo);
// The status line: "Nenhum jogador encontrado" or the count and " jogadores encontrados".
std::string textobusca(size_t encontrados);

}  // namespace vz
