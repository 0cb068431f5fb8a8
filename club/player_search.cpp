/*
 * Finds players by running each row through a chain of filters and collecting the rows that pass.
 * The band items picked on a screen become numeric limits through the tables here, and the typed
 * name is turned into Windows-1252 so that it can be matched byte by byte with the stored names.
 * Nothing is cached between calls: the limits and the prefix are worked out once per search,
 * before the loop over the players.
 */
#include "club/player_search.h"

#include "club/internal.h"
#include "shell/club_record.h"
#include "shell/cp1252.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

namespace {

using Faixa = FaixaBusca;
// Strength and age bands include their bounds; value bands exclude them.
constexpr Faixa kForca[5] = {{1, 10}, {11, 30}, {31, 50}, {51, 101}, {0, 101}};
constexpr Faixa kIdade[4] = {{15, 25}, {26, 36}, {37, 80}, {16, 80}};
constexpr Faixa kValor[8] = {{1000, 100000},        {101000, 500000},   {500000, 1000000},
                             {1000000, 3000000},    {3000001, 5000000}, {5000001, 10000000},
                             {10000001, 999999999}, {1000, 999999999}};

// Windows-1252 upper case of one byte.
unsigned char maiuscula(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
    // Accented letters also sit 32 apart, so 0xE7 (ç) becomes 0xC7 (Ç). 0xF7 is the division sign,
    // and subtracting 32 would turn it into the multiplication sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
    // These three (š, œ, ž) sit only 16 above their capitals: 0x9A becomes 0x8A.
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<unsigned char>(c - 16);
    // ÿ has its capital at 0x9F; subtracting 32 would give 0xDF, which is ß.
    if (c == 0xFF) return 0x9F;
    return c;
}

template <size_t N>
Faixa faixa(const Faixa (&tabela)[N], int item) {
    // The sign is tested before the cast, since -1 as size_t would be huge. For kForca, both -1
    // and 9 give row 4, {0, 101}.
    return tabela[(item >= 0 && static_cast<size_t>(item) < N) ? item : N - 1];
}

}  // namespace

FaixaBusca faixaforca(int item) { return faixa(kForca, item); }
FaixaBusca faixaidade(int item) { return faixa(kIdade, item); }
FaixaBusca faixavalor(int item) { return faixa(kValor, item); }

bool comecacomnome(std::string_view nome, std::string_view prefixo) {
    // Keeps nome[i] in range below. An empty prefix passes and matches any name.
    if (prefixo.size() > nome.size()) return false;
    for (size_t i = 0; i < prefixo.size(); ++i)
        if (maiuscula(static_cast<unsigned char>(nome[i])) !=
            maiuscula(static_cast<unsigned char>(prefixo[i])))
            return false;
    return true;
}

std::vector<int> buscajogadores(const World& w, const FiltroBusca& f) {
    std::vector<int> r;
    const Faixa forca = faixaforca(f.faixaforca);
    const Faixa idade = faixaidade(f.faixaidade);
    const Faixa valor = faixavalor(f.faixavalor);
    const std::string prefixo = utf8ToCp1252(f.nome);
    const bool personalizado = w.geral.paisinicial == kPaisPersonalizado;
    for (size_t p = 1; p < w.jogadores.size(); ++p) {
        const jogador_& j = w.jogadores[p];
        // Must stay ahead of the times lookup: a player without a club carries -1, which is no
        // index.
        if (!clubeemjogo(w, j.time)) continue;
        const int paisclube = w.times[static_cast<size_t>(j.time)].pais;
        if (personalizado ? paisclube != kPaisPersonalizado : (f.pais >= 0 && paisclube != f.pais))
            continue;
        if ((f.posicao >= 0 && j.posicao != f.posicao) || (f.lado >= 0 && j.lado != f.lado) ||
            (f.caract1 >= 0 && j.caract1 != f.caract1) ||
            (f.caract2 >= 0 && j.caract2 != f.caract2) ||
            (f.nacionalidade >= 0 && j.nacionalidade != f.nacionalidade))
            continue;
        // An unticked box filters nothing out; it does not ask for the opposite.
        if ((f.avenda && !j.avenda) || (f.emprestimo && j.emprestado != 1) || (f.idolo && !j.idolo))
            continue;
        if (j.forca < forca.de || j.forca > forca.ate || j.idade < idade.de || j.idade > idade.ate)
            continue;
        const int64_t v = unidades(j.passe);
        if (!(v > valor.de && v < valor.ate)) continue;
        // A row without a name is dropped even when no name was typed.
        if (j.nome.empty() || !comecacomnome(j.nome.bytes(), prefixo)) continue;
        r.push_back(static_cast<int>(p));
    }
    return r;
}

std::string textobusca(size_t encontrados) {
    if (encontrados == 0) return "Nenhum jogador encontrado";
    return std::to_string(encontrados) + " jogadores encontrados";
}

}  // namespace vz
