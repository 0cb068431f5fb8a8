#pragma once
// The range of every value a saved career holds, table by table: what a
// load checks before the career replaces the one in play, so that no value
// read from a file (an index, a count, an amount of money, a date, a code)
// is outside what the game itself gives it, and no arithmetic of play on it
// can overflow or index past a table. Each saved record is described once,
// field by field in the order of its bytes (reserved ranges and texts
// included, so that a field added to a record and left out here is seen by
// the tests); the load checks a table with one loop over its rows.
//
// The largest number of rows a table can hold is bounded too: by the bytes
// left in the file, and by the tables read before it (players by the clubs
// and seasons, events by the match reports, ...).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vz {

struct World;
struct geral_;

// Ranges the data files' readers share with the saved players and clubs. A
// player's age and a club's or national team's level are taken as stored
// within them: far from where the rules' arithmetic on them (a season's
// birthday, the decline from 31, the difference of two clubs' levels)
// overflows. A national-team file holding a value outside them is skipped.
inline constexpr int32_t kIdadeExtrema = 1'000'000;  // a player's age, either way
inline constexpr int32_t kNivelExtremo = 1'000'000;  // a club's or national team's level
inline constexpr int32_t kCorMaxima = 0xFFFFFF;      // a Windows RGB colour (00BBGGRR)

// The clubs a world holds, as a new game builds it and a load accepts it:
// the clubs of the played leagues (every usable club file of the countries
// chosen: forty a country on average), the foreign clubs of the continental
// cups (far fewer than this: the list's quotas) and one row per national
// team, one a country at most. A new game leaves out, with a message, the
// club files beyond them.
inline constexpr int32_t kMaximoClubesLigas = 8120;
inline constexpr int32_t kMaximoClubesExtras = 1280;
inline constexpr int32_t kMaximoSelecoes = 203;  // country ids 0..202

// Counters that only grow (points, goals, games, titles, prestige): a
// thousand times what the longest career could gather, far below where
// adding to them, or summing them over the kinds, could overflow. Play may
// take a counter of a career loaded at its most past it.
inline constexpr int32_t kContagemMaxima = 100'000'000;
// Seats of a stadium sector: ten times the most the engineers build; the
// works that a career loaded at it completes add nothing more.
inline constexpr int32_t kAssentosMaximos = 1'250'000;

// What one field of a saved record holds.
enum class TipoCampo : uint8_t {
    byte,       // uint8_t: a flag (any value) or a small code
    int32,      // int32_t
    moeda,      // int64_t money (ten-thousandths)
    data,       // double: days since 30 December 1899
    real,       // float
    texto,      // a FixedString: no range (its length is clamped when read)
    reservado,  // bytes nothing reads: kept as they are
};

// The bytes one element of a field of this type takes (0: texts and reserved
// bytes, whose size the field gives).
constexpr size_t largura(TipoCampo t) {
    switch (t) {
    case TipoCampo::byte: return 1;
    case TipoCampo::int32:
    case TipoCampo::real: return 4;
    case TipoCampo::moeda:
    case TipoCampo::data: return 8;
    default: return 0;
    }
}

// What a bound of a range counts from: a fixed number, or the rows of a
// table plus that number (a club row is at most `times` - 1).
enum class BaseLimite : uint8_t {
    fixo,
    jogadores,
    times,
    tecnicos,
    selecoes,
    campeonatos,
    sumulas,
};
struct Limite {
    int64_t valor = 0;
    BaseLimite base = BaseLimite::fixo;
};

// One field of a record: `elementos` values of one kind (an array is one
// field), each within [minimo, maximo] or, when the field has a second
// range, within [outrominimo, outromaximo].
struct CampoSalvo {
    const char* nome;
    uint32_t deslocamento;  // offset in the record
    uint32_t bytes;         // the whole field
    TipoCampo tipo;
    uint32_t elementos;
    Limite minimo, maximo;
    bool temoutra = false;
    Limite outrominimo, outromaximo;
};

// A saved table: the main record (one row, no count before it), then every
// table of the file in file order, each a count and its rows.
struct TabelaSalva {
    const char* nome;
    size_t tamanho;  // bytes of a row
    std::span<const CampoSalvo> campos;
    // A fixed block's own number of rows (its stored count is ignored); 0 for
    // a block of as many rows as its count says.
    size_t linhasfixas = 0;
};
std::span<const TabelaSalva> tabelassalvas();

// The rows of table `k` of tabelassalvas() in `w`, as bytes (row 0 of
// `jogadores` included: it holds no player but is read as a row).
struct BytesDaTabela {
    uint8_t* dados = nullptr;
    size_t linhas = 0;
};
BytesDaTabela bytesdatabela(World& w, size_t k);

// A bound as `w` counts it (a table's rows plus the bound's number).
int64_t valordolimite(Limite l, const World& w);

// A value outside its range, where it lies and what the game accepts there
// (or a rule between fields of the main record that the values break).
struct ValorFora {
    std::string tabela;  // "artilheiros"; "geral", the main record
    size_t linha = 0;    // the table's row, from 0
    std::string campo;   // "campeonato"
    int elemento = -1;   // the element of a field of several, from 0 (-1: none)
    std::string valor;   // "-1"
    std::string faixa;   // "de 0 a 68" (empty: a range that takes no value)
    std::string regra;   // a rule between fields broken, in words (no range)
    bool vazio() const { return tabela.empty(); }
    // "artilheiros[0].campeonato -1", for logs and tools.
    std::string tecnico() const;
    // As the player reads it in a message: "o valor -1 de campeonato, na
    // linha 1 da tabela artilheiros, está fora do que o jogo aceita (de 0 a
    // 68)" (rows counted from 1).
    std::string empalavras() const;
};

// The first value of table `k` outside its range, as "table[row].field
// value"; empty when every value is within. Ranges counted from a table use
// the table's rows in `w`; an archive's rows in memory are named by their
// row in the whole table.
std::string foradafaixa(const World& w, size_t k);

// The first value outside its range of the tables not marked in
// `conferidas` (bit k for table k, checked already), as valorforadafaixa.
std::string valorforadafaixa(const World& w, uint64_t conferidas);
// The same, as a value to describe (empty when none).
ValorFora primeirovalorfora(const World& w, uint64_t conferidas = 0);
// The first value outside its range among the `linhas` rows at `dados` of
// table `k` (as the file holds them), the first of them the table's row
// `primeira`; ranges counted from the tables of `w`.
ValorFora valorforanaslinhas(size_t k, const World& w, const void* dados, size_t linhas,
                             size_t primeira);
// The same for rows of the players' table checked as jogadoresdentro checks
// them (every range but the club's upper bound).
ValorFora jogadoresforadafaixa(const void* dados, size_t linhas, size_t primeira);

// The vectors the checks of rows below compare values in: the widest the
// processor has (8 int32 lanes with AVX2), or 4 lanes (what every x86-64
// processor has; the same answer, for a test to compare the two).
enum class Vetorizacao { amaislarga, quatro };

// The number of the table named `nome` (tabelassalvas().size() for none).
size_t indicedatabela(std::string_view nome);
// For a reader of a save file that checks each block of rows as it reads
// it, while the rows are still in the cache: true when every range of
// table `k` counts from no table or from the tables that come before it in
// the file (players, clubs, national teams, managers), so that `w`, with
// those read, gives the ranges the whole file would.
bool conferivelaoler(size_t k);
// The `linhas` rows at `dados` (rows of table `k` as the file holds them)
// are all within their ranges, counted from the tables of `w`; false for a
// table not conferivelaoler.
bool linhasdentro(size_t k, const World& w, const void* dados, size_t linhas,
                  Vetorizacao vetores = Vetorizacao::amaislarga);

// The players' table comes before the clubs its rows' club field counts
// from. The `linhas` player rows at `dados` (as the file holds them) are
// checked against every range but that field's upper bound, and
// `maiorclube` is raised to the largest club value among them: the rows are
// all within their ranges when this holds for every block of them and the
// largest club value is at most the last club row.
bool jogadoresdentro(const void* dados, size_t linhas, int32_t& maiorclube,
                     Vetorizacao vetores = Vetorizacao::amaislarga);

// For a reader that notes where the season under way starts in the players'
// seasons (rows of `historicojogadores` as the file holds them): true when
// the `linhas` rows at `dados` are all within their ranges counted from the
// tables of `w` (as linhasdentro says) and all of seasons before
// `temporada`, `ultima` then raised to the latest of their seasons; false
// when a row is not (nothing is said of the rows: they are checked and
// looked at as any others), `ultima` untouched. One pass over the rows.
bool temporadasanteriores(const World& w, const void* dados, size_t linhas, int32_t temporada,
                          int32_t& ultima);

// The most rows the table named `tabela` may hold: the fixed tables' own
// (national teams, countries, the competition list), and for every other
// what an int32 row index reaches.
size_t maximodelinhas(std::string_view tabela, const World& w);
// The same bound as a load gives the table when it reads the file of the
// career `w`: the players' and the clubs' tables, read before the clubs,
// count from the clubs the main record allows (clubesdogeral).
size_t maximodelinhasaoler(std::string_view tabela, const World& w);
// The club rows the main record allows: its league and extra clubs, each
// within a world's limit, and a national team for every country.
uint64_t clubesdogeral(const geral_& g);

}  // namespace vz
