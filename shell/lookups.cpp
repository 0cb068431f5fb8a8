/*
 * Turns the ids and table rows of a World into display names, table indexes, continental places
 * and picture paths, taking the World as const throughout. Names are built in layers: a
 * competition's name is put together from its kind, its division and a country or state name.
 * Searches are linear and give the first match, with a value for "none" that differs by function:
 * 0, -1 or an empty string. Continents come from a table built at compile time, which the
 * competition search also uses to build its key. Picture paths pass a name check first, then a
 * search through the data folders.
 */
#include "shell/lookups.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <system_error>

#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/disk.h"
#include "shell/fixture_record.h"
#include "shell/name_tables.h"
#include "shell/world.h"

namespace vz {

namespace {

bool em(int x, std::initializer_list<int> lista) {
    return std::find(lista.begin(), lista.end(), x) != lista.end();
}

std::string nomePais(int pais) { return std::string(nomeSeguro(nomespaises, pais)); }

// Fields of records whose layouts live with the season code, read at their
// fixed offsets: country id of pais_ at 320; kind, round and instance of
// partida_ at 24, 28 and 56.
template <typename R>
int32_t campo(const R& r, size_t offset) {
    // The copy through memcpy needs a trivially copyable record, and it reads the field correctly
    // even where a packed record leaves it unaligned. The offset is not checked: four bytes from
    // it must lie inside the record.
    static_assert(std::is_trivially_copyable_v<R>);
    int32_t v;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&r) + offset, sizeof v);
    return v;
}
// The offsets passed to campo are plain numbers that fit these layouts, so a change in either
// record's size stops the build here.
static_assert(sizeof(pais_) == 660 && sizeof(partida_) == 72);

// A picture name from a club file is one file name, checked by the rule of
// every name that meets a path; ':' is refused too (it never was one of ours).
bool nomeSeguroDeArquivo(const std::string& nome) {
    return disk::nomeseguro(nome) && nome.find(':') == std::string::npos;
}

std::string primeiroQueExiste(const PastasDados& raiz,
                              std::initializer_list<std::string> candidatos) {
    // Folders are the outer loop, so an earlier folder wins over a better extension: a .bmp in the
    // first folder is returned before a .png in the second. The result leaves the folder out, as
    // the candidate was given.
    for (const std::string& camada : raiz.camadas())
        for (const auto& c : candidatos) {
            std::error_code ec;
            // With the error_code overload an unreadable or absent path counts as not found and
            // the search goes on, instead of throwing.
            if (std::filesystem::is_regular_file(std::filesystem::path(camada) / c, ec)) return c;
        }
    return {};
}

}  // namespace

std::string adjetivopais(int pais) {
    switch (pais) {
    case 3: return "Alemão";
    case 11: return "Argentino";
    case 26: return "Boliviano";
    case 29: return "Brasileiro";
    case 42: return "Chileno";
    case 43: return "Chinês";
    case 46: return "Colombiano";
    case 60: return "Equatoriano";
    case 62: return "Escocês";
    case 65: return "Espanhol";
    case 72: return "Francês";
    case 78: return "Grego";
    case 85: return "Holandês";
    case 97: return "Inglês";
    case 104: return "Italiano";
    case 107: return "Japonês";
    case 131: return "Mexicano";
    case 150: return "Paraguaio";
    case 151: return "Peruano";
    case 154: return "Português";
    case 162: return "Russo";
    case 179: return "Sueco";
    case 180: return "Suiço";
    case 192: return "Turco";
    case 193: return "Ucraniano";
    case 195: return "Uruguaio";
    case 198: return "Venezuelano";
    case 202: return "Personalizado";
    default: return nomePais(pais);
    }
}

// The listed names carry their preposition, so that "Copa " + "do Brasil" reads "Copa do Brasil".
// An id not listed gives the bare country name, with no preposition.
std::string nomepaisartigo(int pais) {
    switch (pais) {
    case 3: return "da Alemanha";
    case 11: return "da Argentina";
    case 29: return "do Brasil";
    case 65: return "da Espanha";
    case 72: return "da França";
    case 85: return "da Holanda";
    case 97: return "da Inglaterra";
    case 104: return "da Itália";
    case 107: return "do Japão";
    case 131: return "do México";
    case 154: return "de Portugal";
    case 162: return "da Rússia";
    case 202: return "Personalizada";
    default: return nomePais(pais);
    }
}

// The fields pais and divisao change meaning with tipo, in step with the keys built by
// indicecompeticao; a new kind has to be added to both.
std::string nomecompeticao(const World& w, int i) {
    if (i < 0 || i >= static_cast<int>(w.campeonatos.size())) return {};
    const campeonato_& c = w.campeonatos[static_cast<size_t>(i)];
    switch (c.tipo) {
    case 1: {
        const std::string base = "Camp. " + adjetivopais(c.pais);
        switch (c.divisao) {
        case 1: return base;
        case 2: return base + " - 2ª divisão";
        case 3: return base + " - 3ª divisão";
        case 4: return base + " - 4ª divisão";
        case 5: return base + " - Regional";
        default: return {};
        }
    }
    case 2: return "Copa " + nomepaisartigo(c.pais);
    // For a state championship pais holds the state's index, not a country id.
    case 3: return "Camp. " + std::string(nomeSeguro(adjetivosestados, c.pais));
    // For kinds 4, 6 and 10 divisao holds a continent code: 1 is kAmericaDoSul, 0 is kEuropa.
    // Other continents give an empty name.
    case 4: return c.divisao == 1 ? "Libertadores" : c.divisao == 0 ? "Liga dos Campeões" : "";
    case 5: return "Mundial de Clubes";
    case 6: return c.divisao == 1 ? "Sul-Americana" : c.divisao == 0 ? "Liga Europa da UEFA" : "";
    case 7: return "Copa do Mundo";
    case 8: return "Copa América";
    case 9: return "Eurocopa";
    case 10:
        return c.divisao == 1 ? "Recopa Sul-Americana" : c.divisao == 0 ? "Recopa Europeia" : "";
    default: return {};
    }
}

int indicecompeticao(const World& w, int tipo, int pais, int divisao, int estado, int nivel) {
    // Fields a kind does not use stay at -1, and the table's entries must hold the same to match.
    // The national cup of country 29 is sought as {2, 29, -1}.
    campeonato_ chave{tipo, -1, -1};
    switch (tipo) {
    case 1:
        chave.pais = pais;
        chave.divisao = divisao;
        break;
    case 2: chave.pais = pais; break;
    case 3:
        chave.pais = estado;
        chave.divisao = nivel;
        break;
    case 4:
    case 6:
    // These cups are keyed by continent, so country 131 (Mexico), listed as South American, leads
    // to divisao 1, the Libertadores for kind 4.
    case 10: chave.divisao = continentepais(pais); break;
    case 5:
    case 7:
    case 8:
    case 9: break;
    default: return 0;  // the friendly, or no kind at all
    }
    // Starting at 1 leaves 0 free to mean "not found"; an empty table also ends here with 0.
    for (size_t i = 1; i < w.campeonatos.size(); ++i)
        if (w.campeonatos[i] == chave) return static_cast<int>(i);
    return 0;
}

int indicepais(const World& w, int pais) {
    for (size_t r = 0; r < w.paises.size(); ++r)
        if (campo(w.paises[r], 320) == pais) return static_cast<int>(r);
    return -1;
}

int contatimespais(const World& w, int pais) {
    // The smaller of the two bounds keeps the loop inside the table if the counters exceed its
    // size.
    const int n = std::min<int>(w.numTimesEmJogo(), static_cast<int>(w.times.size()));
    int c = 0;
    for (int i = 0; i < n; ++i)
        if (w.times[static_cast<size_t>(i)].pais == pais) ++c;
    return c;
}

namespace {

// Each country id's continent, by the lists of ids of each continent outside
// Europe (an id in none is European).
struct Continentes {
    uint8_t de[256] = {};
};

// Evaluated at compile time through kContinentes, so an id outside 0..255 in a list would stop the
// build.
constexpr Continentes fazcontinentes() {
    Continentes c;
    constexpr int kSul[] = {11, 26, 29, 42, 46, 60, 131, 150, 151, 195, 198};
    constexpr int kOceaniaPaises[] = {14, 69, 143, 148, 163, 184, 197};
    constexpr int kAfricaPaises[] = {
        1,   5,   10,  23,  28,  32,  33,  35,  36,  47,  50,  55,  57,  61,  67,  73,  74,
        75,  81,  82,  83,  109, 113, 116, 117, 123, 126, 127, 129, 130, 133, 137, 140, 141,
        156, 157, 161, 169, 170, 172, 175, 177, 178, 186, 187, 188, 190, 194, 200, 201};
    constexpr int kAsiaPaises[] = {0,   9,   18,  19,  30,  34,  37,  39,  41,  43,  45,  48,
                                   49,  59,  71,  87,  89,  95,  96,  98,  99,  107, 108, 111,
                                   112, 115, 121, 124, 125, 132, 136, 138, 144, 146, 149, 155,
                                   173, 174, 176, 182, 183, 185, 191, 196, 199};
    constexpr int kNortePaises[] = {6,   7,   8,   13,  17,  20,  22,  24,  38,  51, 53, 56,
                                    58,  68,  77,  79,  80,  84,  86,  90,  91,  93, 94, 106,
                                    139, 147, 153, 158, 165, 166, 167, 168, 181, 189};
    // The first list holding an id gives its continent: the later lists are
    // laid down first.
    for (int p : kNortePaises) c.de[p] = static_cast<uint8_t>(kAmericaDoNorte);
    for (int p : kAsiaPaises) c.de[p] = static_cast<uint8_t>(kAsia);
    for (int p : kAfricaPaises) c.de[p] = static_cast<uint8_t>(kAfrica);
    for (int p : kOceaniaPaises) c.de[p] = static_cast<uint8_t>(kOceania);
    for (int p : kSul) c.de[p] = static_cast<uint8_t>(kAmericaDoSul);
    return c;
}

constexpr Continentes kContinentes = fazcontinentes();
static_assert(kEuropa == 0, "an id in no list is European: the table starts zeroed");

}  // namespace

int continentepais(int pais) {
    // Ids that would index outside the table, such as -1, count as European.
    if (pais < 0 || pais > 255) return kEuropa;
    return kContinentes.de[pais];
}

bool grandeliga(int pais) { return em(pais, {3, 65, 97, 104, 154}); }

// bloco is not a continent code: Europe is 2 here but 0 in continentepais, so the two must not be
// mixed.
int vagascontinentais(int pais, int tipo, int bloco) {
    if (bloco == 1) {
        if (tipo != 4 && tipo != 6) return 0;
        if (em(pais, {11, 29})) return 4;
        if (em(pais, {42, 46, 60, 131, 150, 195})) return 3;
        if (em(pais, {26, 151, 198})) return 2;
        return 0;
    }
    if (bloco == 2 && tipo == 4) {
        if (em(pais, {65, 97, 104})) return 4;
        if (em(pais, {3, 72})) return 3;
        if (em(pais, {85, 154})) return 2;
        if (em(pais, {21, 62, 78, 159, 160, 162, 192, 193})) return 1;
        return 0;
    }
    // The lists differ from those of kind 4: country 192 gets 2 places here and 1 there, and
    // country 27 gets places here alone.
    if (bloco == 2 && tipo == 6) {
        if (em(pais, {3, 65, 72, 97, 104})) return 3;
        if (em(pais, {85, 154, 162, 192})) return 2;
        if (em(pais, {21, 27, 62, 76, 78, 142, 152, 160, 180, 193})) return 1;
        return 0;
    }
    return 0;
}

bool paistemcopa(const World& w, int time) {
    if (!w.timeValido(time)) return false;
    // Fixtures store the country's row, not its id, as their instance, so the id is turned into a
    // row first.
    const int linha = indicepais(w, w.times[static_cast<size_t>(time)].pais);
    if (linha < 0) return false;
    for (const partida_& p : w.partidas)
        if (campo(p, 24) == 2 && campo(p, 28) == 1 && campo(p, 56) == linha) return true;
    return false;
}

std::string caminhoescudo(const World& w, int time, const PastasDados& raiz) {
    if (!w.timeValido(time)) return {};
    const std::string img = w.times[static_cast<size_t>(time)].imagem.utf8();
    if (!nomeSeguroDeArquivo(img)) return {};
    // Rows from numTimesEmJogo() on take their crest from the national-team folder.
    const std::string pasta = time < w.numTimesEmJogo() ? "teams/escudos/" : "teams/selecoes/";
    return primeiroQueExiste(raiz,
                             {pasta + img + ".png", pasta + img + ".gif", pasta + img + ".bmp"});
}

// Unlike the full crest, there is one folder and one format for clubs and national teams alike.
std::string caminhominiescudo(const World& w, int time, const PastasDados& raiz) {
    if (!w.timeValido(time)) return {};
    const std::string img = w.times[static_cast<size_t>(time)].imagem.utf8();
    if (!nomeSeguroDeArquivo(img)) return {};
    return primeiroQueExiste(raiz, {"teams/miniescudos/mini_" + img + ".bmp"});
}

std::string caminhocamisa(const World& w, int time, const PastasDados& raiz) {
    if (!w.timeValido(time)) return {};
    const std::string img = w.times[static_cast<size_t>(time)].imagem.utf8();
    if (!nomeSeguroDeArquivo(img)) return {};
    if (time < w.numTimesEmJogo())
        return primeiroQueExiste(raiz, {"teams/camisas/" + img + ".png"});
    // National-team shirts share the folder of the crests, and the prefix keeps them apart:
    // picture "x" has crest x.png and shirt c_x.png.
    return primeiroQueExiste(raiz, {"teams/selecoes/c_" + img + ".png"});
}

}  // namespace vz
