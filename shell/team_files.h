#pragma once
// Club files ("teams/*.t11", 1317 bytes) and national-team files
// ("teams/selecoes/*.s11", 1752 bytes): their exact byte layouts, the readers
// the game and the editor use, the editor's writers with their validity rules,
// and the sorted scans of both folders.
//
// Text fields are S[n]: a length byte and n bytes in Windows-1252. Every value
// that comes from a file and indexes a table (country, nationality, state,
// position, reputation, string lengths) is checked by `normalizaclube` /
// `normalizaselecao` before the game uses it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/basic_types.h"
#include "shell/data_folders.h"
#include "shell/fixed_string.h"

namespace vz {

constexpr int kMarcaFormato = 11;              // format byte of both file kinds
constexpr size_t kTamanhoArquivoClube = 1317;  // int32, header, int32, squad
constexpr size_t kTamanhoArquivoSelecao = 1752;
constexpr int kSlotsClube = 25;
constexpr int kSlotsSelecao = 28;
constexpr int kUltimoPais = 202;     // country ids 0..202 (202: custom championship)
constexpr uint8_t kSemEstado = 255;  // club header byte for "no state"

// The name of an empty player slot: "nomeø" in Windows-1252.
inline constexpr uint8_t kNomeVazio[5] = {0x6E, 0x6F, 0x6D, 0x65, 0xF8};

#pragma pack(push, 1)

// Club header, at file offset 4.
struct arqtime_ {
    uint8_t pais;               // country id 0..202
    uint8_t valido;             // 1: at least 1 goalkeeper and 11 outfield players
    uint8_t marca;              // format byte, 11
    uint8_t nivel;              // level 1..25
    FixedString<25> nomecurto;  // the club's name in the game
    FixedString<25> nome;       // full name (editor only)
    FixedString<30> estadio;
    FixedString<25> arquivo;  // file key: file name without folder and extension
    FixedString<25> imagem;   // base name of badge and shirt pictures
    FixedString<25> tecnico;  // manager's name
    uint8_t reservado1[3];
    int32_t cor1;    // background colour (Windows colour value)
    int32_t cor2;    // text colour
    uint8_t estado;  // Brazilian state 0..26, 255 none
    uint8_t reservado2[3];
    int32_t reputacao;  // 0..5
};

// Club squad, at file offset 192: 25 slots stored column by column.
struct arqelenco_ {
    FixedString<35> nomes[kSlotsClube];
    uint8_t idolo[kSlotsClube];
    uint8_t nacionalidade[kSlotsClube];
    uint8_t idade[kSlotsClube];
    uint8_t posicao[kSlotsClube];  // 0 goalkeeper .. 4 forward
    uint8_t titular[kSlotsClube];
    uint8_t caract1[kSlotsClube];  // 0..13
    uint8_t caract2[kSlotsClube];
    uint8_t lado[kSlotsClube];  // 0 right, 1 left
    uint8_t extra[kSlotsClube];
};

// National-team record, at file offset 4.
struct arqselecao_ {
    int32_t pais;             // country id; the record, not the file name, says which country
    int32_t continente;       // as the editor stored it; the game recomputes it
    FixedString<30> imagem;   // symbol picture base name
    FixedString<30> tecnico;  // coach
    uint8_t reservado1[2];
    int32_t nivel;
    uint8_t valido;  // 1: at least 1 goalkeeper and 15 outfield players
    uint8_t reservado2[3];
    int32_t cor2;  // text colour (note: before cor1)
    int32_t cor1;  // background colour
    int32_t numjogadores;
    FixedString<35> nomes[kSlotsSelecao];
    int32_t idade[kSlotsSelecao];
    int32_t posicao[kSlotsSelecao];
    int32_t titular[kSlotsSelecao];
    int32_t caract1[kSlotsSelecao];
    int32_t caract2[kSlotsSelecao];
    uint8_t idolo[kSlotsSelecao];
    uint8_t marca;  // format byte, 11
    uint8_t lado[kSlotsSelecao];
    uint8_t reservado3[28];
    uint8_t reputacao;  // 0..5
    uint8_t reservado4[2];
};

#pragma pack(pop)

static_assert(sizeof(arqtime_) == 184);
static_assert(offsetof(arqtime_, nomecurto) == 4 && offsetof(arqtime_, nome) == 30);
static_assert(offsetof(arqtime_, estadio) == 56 && offsetof(arqtime_, arquivo) == 87);
static_assert(offsetof(arqtime_, imagem) == 113 && offsetof(arqtime_, tecnico) == 139);
static_assert(offsetof(arqtime_, cor1) == 168 && offsetof(arqtime_, cor2) == 172);
static_assert(offsetof(arqtime_, estado) == 176 && offsetof(arqtime_, reputacao) == 180);
static_assert(sizeof(arqelenco_) == 1125);
static_assert(offsetof(arqelenco_, idolo) == 900 && offsetof(arqelenco_, nacionalidade) == 925);
static_assert(offsetof(arqelenco_, idade) == 950 && offsetof(arqelenco_, posicao) == 975);
static_assert(offsetof(arqelenco_, titular) == 1000 && offsetof(arqelenco_, caract1) == 1025);
static_assert(offsetof(arqelenco_, caract2) == 1050 && offsetof(arqelenco_, lado) == 1075);
static_assert(offsetof(arqelenco_, extra) == 1100);
static_assert(sizeof(arqselecao_) == 1748);
static_assert(offsetof(arqselecao_, imagem) == 8 && offsetof(arqselecao_, tecnico) == 39);
static_assert(offsetof(arqselecao_, nivel) == 72 && offsetof(arqselecao_, valido) == 76);
static_assert(offsetof(arqselecao_, cor2) == 80 && offsetof(arqselecao_, cor1) == 84);
static_assert(offsetof(arqselecao_, numjogadores) == 88 && offsetof(arqselecao_, nomes) == 92);
static_assert(offsetof(arqselecao_, idade) == 1100 && offsetof(arqselecao_, posicao) == 1212);
static_assert(offsetof(arqselecao_, titular) == 1324 && offsetof(arqselecao_, caract1) == 1436);
static_assert(offsetof(arqselecao_, caract2) == 1548 && offsetof(arqselecao_, idolo) == 1660);
static_assert(offsetof(arqselecao_, marca) == 1688 && offsetof(arqselecao_, lado) == 1689);
static_assert(offsetof(arqselecao_, reputacao) == 1745);

// One club file: its header and its squad.
struct ArquivoClube {
    arqtime_ cabecalho{};
    arqelenco_ elenco{};
};

// --- slots ------------------------------------------------------------------

// An empty slot: a name of length 0 or the text "nomeø".
bool nomevazio(const FixedString<35>& nome);

struct ContagemElenco {
    int goleiros = 0;
    int linha = 0;  // outfield players
};
// Counts the filled slots (empty ones skipped) as goalkeepers (position 0) and
// outfield players.
ContagemElenco contaelencoarquivo(const arqelenco_& elenco);
ContagemElenco contaselecaoarquivo(const arqselecao_& selecao);

// --- reading ---------------------------------------------------------------

enum class Leitura {
    ok,
    naoabre,     // the file cannot be opened or read
    incompleto,  // shorter than its format: the missing bytes are left zero
};

// The whole club file (int32, header, int32, squad). A short file fills what
// it holds and leaves the rest zero (the editor's rule); the result says so,
// and `motivo` (when given) says why in the player's words for anything but
// `ok`: the file gone, unreadable or no regular file, empty, or cut short
// (with its size).
Leitura lerarquivoclube(const std::string& caminho, ArquivoClube& destino,
                        std::string* motivo = nullptr);
// The leading int32 and the 184-byte header only (the new-game scan).
Leitura lercabecalhoclube(const std::string& caminho, arqtime_& destino);
// The national-team record (after its int32), as lerarquivoclube.
Leitura lerarquivoselecao(const std::string& caminho, arqselecao_& destino,
                          std::string* motivo = nullptr);

// --- what the game leaves out ---------------------------------------------

// The message of a file left out, as the game, the editor and the lab show
// it: "O arquivo de time NOME foi ignorado: MOTIVO." (de seleção for a
// national team's).
std::string avisoclube(const std::string& arquivo, const std::string& motivo);
std::string avisoselecao(const std::string& arquivo, const std::string& motivo);
// Why a club file that reads whole is of no use to a new game (empty when
// it is usable, clubeusavel and a short name): a file of zeros, a format
// byte other than 11, a squad the editor marked incomplete, no short name.
std::string motivoclubeinutil(const ArquivoClube& c);
// Why a whole national-team record is of no use (empty when it is
// selecaousavel): a file of zeros, a format byte other than 11.
std::string motivoselecaoinutil(const arqselecao_& s);
// The same for the editor, which shows every club of format 11 and every
// national team of format 11 with a coach's name: a file of zeros or a
// format byte other than 11 (and, for a national team, no coach).
std::string motivoclubeforadoeditor(const arqtime_& t, const arqelenco_& e);
std::string motivoselecaoforadoeditor(const arqselecao_& s);
// The names ending with the extension in the folders that are no regular
// file (a folder, a pipe, a device, a link to nothing or in a loop), one
// message each.
void avisosirregulares(const PastasDados& pastas, bool selecoes, std::vector<std::string>& avisos);
// The national-team folder (`pastateams`/selecoes) when something is wrong
// with it: missing (in every layer), no folder, or not readable, as a clause
// the caller ends; empty when it is a folder that can be read.
std::string avisopastaselecoes(const PastasDados& pastaselecoes);
// The messages as the markup of the notice that lists them: one line each,
// every name escaped (a file's name may hold "<" or "&").
std::string markupavisos(const std::vector<std::string>& avisos);

// The game's reading rules, applied in place, plus the checks of every value
// that indexes a table. Returns false (and why) when the record must be
// refused: a country id outside 0..202 (the colours are taken as stored).
// Otherwise: string lengths cut to
// their capacity; a state outside 0..26 becomes 255 (none); reputation kept
// within 0..5; in the squad, a characteristic above 13 reads as 0, a side
// other than 0 or 1 as 0, `titular` as 0 or 1, a nationality outside 0..202
// as the club's country, and a slot whose position is outside 0..4 is
// emptied. Player names are cut to 20 characters when they are copied into
// a player record, not here.
bool normalizaclube(ArquivoClube& clube, std::string* motivo = nullptr);
// National teams: country id outside 0..202 refuses the record; the
// continent is recomputed (131, Mexico, gets 4; every other country its
// `continentepais`); string lengths cut; reputation kept within 0..5; a slot with a position
// outside 0..4 is emptied. The characteristics, the colours, the sides and the squad status
// are taken as stored, and so are the level and
// the players' ages, unless so far out that the rules' arithmetic on them would overflow
// (kNivelExtremo, kIdadeExtrema): that refuses the record.
bool normalizaselecao(arqselecao_& selecao, std::string* motivo = nullptr);

// A club counts for its country in the new-game scan: valid and format 11.
inline bool clubeusavel(const arqtime_& t) { return t.valido != 0 && t.marca == kMarcaFormato; }
// A national-team record is used when its format byte is 11.
inline bool selecaousavel(const arqselecao_& s) { return s.marca == kMarcaFormato; }

// --- scans of the folders ------------------------------------------------

// Sorted names of the club files ("*.t11", extension in any case) of `pastateams`,
// the shipped folder's and the user's together, each name once (the user's
// file of a name stands for the shipped one).
std::vector<std::string> listaclubes(const PastasDados& pastateams);
// Sorted names of the national-team files ("*.s11") of `pastaselecoes`.
std::vector<std::string> listaselecoes(const PastasDados& pastaselecoes);
// A club file's key: its name with every ".t11" (in any case) removed.
std::string semextensao(std::string nome);

struct ClubeEncontrado {
    std::string arquivo;  // the file's name with its extension, as on disk (UTF-8)
    ArquivoClube dados;   // read and normalised
};
// The game's scan of the club files: every file read whole and normalised, in
// sorted order. A file that cannot be read, is no regular file, is shorter
// than 1317 bytes (its squad would read as no players) or is refused by
// `normalizaclube` is skipped with a message in `avisos`, and the scan goes
// on. Files the game does not use (all zeros, a format byte other than 11,
// not valid, no short name) are returned as read: the caller leaves them out
// without a word.
std::vector<ClubeEncontrado> varreclubes(const PastasDados& pastateams,
                                         std::vector<std::string>& avisos);
// The same over a list of file names already taken from the folder (a file
// may have gone, or become unreadable, since).
std::vector<ClubeEncontrado> varreclubes(const PastasDados& pastateams,
                                         const std::vector<std::string>& nomes,
                                         std::vector<std::string>& avisos);
// The game's scan of the national-team files: the usable records (whole,
// of format 11, normalised), one a country, in sorted file order; of two
// files of one country the later one counts, as the editor shows it. A file
// left out for a fault (unreadable, cut short, an unsafe value, no regular
// file, or replaced by a later file of its country) has its message in
// `avisos`; a record of zeros or of another format byte is left out without
// a word (the folder itself is avisopastaselecoes's).
std::vector<arqselecao_> varreselecoes(const PastasDados& pastaselecoes,
                                       std::vector<std::string>& avisos);

// --- the editor's writers and loader --------------------------------------

// Writes one club file, as the editor saves a club row: `marca` := 11; a
// level above 25 becomes 10; `valido` := 1 with at least 1 goalkeeper and 11
// outfield players, else 0 (both changes stay in the row); then the file
// `arquivo`.t11 of the folder written (the user's, made when missing) holds
// int32 1, the header, int32 1 and the squad.
// The key is refused (false, `erro` filled) when it is empty, "." or "..",
// or holds a separator or a control character. The file is replaced only once
// it has been written whole.
bool timesalvar(const PastasDados& pastateams, arqtime_& cabecalho, arqelenco_& elenco,
                std::string* erro = nullptr);
// Writes one national-team file: `marca` := 11, `valido` := 1 with at least 1
// goalkeeper and 15 outfield players, else 0; the file is
// <pais in decimal>.s11 of the folder written with int32 1 and the record. A
// country id outside 0..202 is refused.
bool selecaosalvar(const PastasDados& pastaselecoes, arqselecao_& selecao,
                   std::string* erro = nullptr);

// The editor's tables: club rows (header and squad with the same row number)
// and one national-team record per country id 0..202.
struct TabelasEditor {
    std::vector<arqtime_> timeseditor;
    std::vector<arqelenco_> elencoseditor;
    std::vector<arqselecao_> selecoeseditor = std::vector<arqselecao_>(kUltimoPais + 1);
};
// Fills the editor's tables from `pastateams` and `pastateams`/selecoes: every
// club file whole, whatever its format byte (a short file leaves the rest of
// its row zero), with `arquivo` replaced by the file's name without ".t11",
// cut to 25 characters; every national-team record stored at the row of its
// own country id (a later file replaces an earlier one). Files that cannot be
// opened, and national-team records whose country id is outside 0..202, are
// skipped with a message in `avisos`. `progresso` is told the running count
// of club files read.
void carregatimes(const PastasDados& pastateams, TabelasEditor& tabelas,
                  std::vector<std::string>& avisos, const std::function<void(int)>& progresso = {});

}  // namespace vz
