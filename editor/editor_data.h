#pragma once
// The team editor's data: its own copies of the club files ("teams/*.t11")
// and national-team files ("teams/selecoes/*.s11"), the rules every editor
// screen relies on (which records are listed, which slots hold players), the
// loading of both folders, the saving of one club or national team through
// the game's writers (`timesalvar`, `selecaosalvar`), and the picture
// lookups. The editor never touches a running career: it works only on these
// tables and writes every change to its file at once.
//
// The lists, panels and actions of the editor's screens are in
// editor/editor_lists.h and editor/editor_actions.h; the screens themselves
// (editor/screens/) only show what these functions return.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/cp1252.h"
#include "shell/team_files.h"

namespace vz::editor {

// National teams exist for the country ids 0..201 (202, the custom
// championship, has none).
inline constexpr int kNumSelecoes = 202;
inline constexpr int kMaxTitulares = 11;
inline constexpr int kIdadeMinima = 16;
inline constexpr int kIdadeMaxima = 42;
// The squad list refuses a 26th row (also for national teams, which have 28
// slots: the editor adds at most 25 players through its dialog).
inline constexpr int kMaxLinhasElenco = 25;

// The editor's tables and the working values of its screens. One instance
// lives while the editor runs; entering the editor again reloads it.
struct Editor {
    // The "teams" folders (the shipped one and the user's); national teams in
    // their "selecoes". Everything the editor writes goes to the user's.
    PastasDados pastateams;

    // One row per club file read, in sorted file order; a club added in the
    // editor appends a row. Rows are never removed: a deleted club keeps its
    // row, unlisted and never saved again.
    std::vector<arqtime_> arqtimes;
    std::vector<arqelenco_> arqelencos;
    // The file each club row lives in ("alfa.t11", "BETA.T11"), as on disk;
    // empty until a new club is first written.
    std::vector<std::string> arquivostimes;
    std::vector<uint8_t> excluidos;  // 1: the club was deleted

    // One national team per country id 0..202, placed by the record's own
    // `pais`, and the files read for each country (the one in memory last).
    std::vector<arqselecao_> arqselecoes = std::vector<arqselecao_>(kUltimoPais + 1);
    std::vector<std::vector<std::string>> arquivosselecoes =
        std::vector<std::vector<std::string>>(kUltimoPais + 1);

    // Working values of the screens.
    int timeeditado = -1;         // club shown on the main screen
    int selecaoeditada = 0;       // country id of the national team shown
    bool modoselecoes = false;    // the main screen lists national teams
    int ultimanacionalidade = 0;  // nationality last used by the add-player dialog

    PastasDados pastaescudos() const;   // teams/escudos
    PastasDados pastacamisas() const;   // teams/camisas
    PastasDados pastaselecoes() const;  // teams/selecoes
};

// The outcome of an action that may refuse or fail: when `ok` is false,
// `mensagem` says why (shown in an error box) and nothing changed, in the
// tables or on disk. A successful action may still carry a note in `mensagem`.
struct Resultado {
    bool ok = true;
    std::string mensagem;
    static Resultado erro(std::string m) { return {false, std::move(m)}; }
};

// --- loading ---------------------------------------------------------------

// The number of club files of the folder (the loading screen's bar maximum).
int contaarquivostimes(const PastasDados& pastateams);

// Fills the editor's tables from `pastateams` and its "selecoes" folder and
// resets the working values (the last nationality used is kept for the run). Every club file is
// read whole, whatever its format byte; its key `arquivo` becomes the file's name without ".t11",
// cut to 25 characters. A file that cannot be read, or is shorter than its format, is skipped with
// a message in `avisos`; so is a national-team record whose country id is outside 0..202. A later
// national-team file of the same country replaces an earlier one, and the notice names both (the
// earlier "foi ignorado: o arquivo LATER é da mesma seleção e vale no lugar dele", as a new game
// says it); but a file read and not listed (its format byte, a file of zeros, a national team
// without a coach) never replaces one that is listed: it is told as left out, and the listed one
// stays. Such a file, a name that is no regular file and a national-team folder that is missing or
// cannot be read have their messages too. `progresso` is told the running count of club files
// read.
void carregatimes(Editor& ed, const PastasDados& pastateams, std::vector<std::string>& avisos,
                  const std::function<void(int)>& progresso = {});

// --- rules -------------------------------------------------------------------

bool clubevalido(const Editor& ed, int clube);  // a row of arqtimes
// A club is listed while its format byte is 11 and it was not deleted.
bool clubelistado(const Editor& ed, int clube);
// A national team is listed when its format byte is 11 and it has a manager.
bool selecaolistada(const Editor& ed, int pais);
// The slot holds a player: its name is neither empty nor "nomeø".
inline bool temjogador(const FixedString<35>& nome) { return !nomevazio(nome); }
// The slot is exactly "nomeø" (a club's only kind of free slot).
bool vagamarcada(const FixedString<35>& nome);
int contajogadores(const arqelenco_& elenco);
int contajogadores(const arqselecao_& selecao);
// A country id with a name and a flag in the editor's lists (0..201).
inline bool paisexiste(int pais) { return pais >= 0 && pais < kNumSelecoes; }

// --- texts typed by the user --------------------------------------------------

// A typed name checked for a record field of `capacidade` characters: the
// refusal message when it cannot be stored as typed, else empty.
std::string validatexto(std::string_view utf8, int capacidade, std::string_view campo);

// --- saving -----------------------------------------------------------------

// Writes a club row (the copy given, which becomes the row once written)
// with `timesalvar`. The file is the row's own; a row whose file name cannot
// be its key (longer than 25 characters, or not written in Windows-1252) is
// written under its key and the old file removed, so one club never has two
// files. Refused when the key is unsafe, when the file it names belongs to
// another club, or when the row was deleted.
Resultado gravaclube(Editor& ed, int clube, arqtime_ cabecalho, arqelenco_ elenco);
// Writes the row as it stands (F2 and every action that changed it).
Resultado salvaclube(Editor& ed, int clube);
// Writes a national-team record (the copy given, which becomes the row once
// written) with `selecaosalvar` into "<pais>.s11". `numjogadores` is counted
// from the slots. Any other file read for that country is removed once the
// new one is written, so the game never reads an older copy. A file of that
// name holding another country moves to that country's name first (refused
// when that name is taken too).
Resultado gravaselecao(Editor& ed, int pais, arqselecao_ selecao);
Resultado salvaselecao(Editor& ed, int pais);

// --- pictures -----------------------------------------------------------------

// Each returns the path of the first existing file, or "" when none exists
// or the picture's name is not safe to join to a folder.
// Badge: escudos/<imagem>.png, .gif, .bmp, else escudos/nullescudo.gif.
std::string getescudo(const Editor& ed, int clube);
// Shirt: camisas/<imagem>.png.
std::string getcamisa(const Editor& ed, int clube);
// National symbol: selecoes/<imagem>.png, .gif, .bmp, else escudos/nullescudo.gif.
std::string getsimbolo(const Editor& ed, int pais);
// National shirt: selecoes/c_<imagem>.png.
std::string getcamisaselecao(const Editor& ed, int pais);
// The first of pasta/<nome>.png, .gif, .bmp that exists, the user's folder
// tried before the shipped one, else "".
std::string figuraem(const PastasDados& pasta, std::string_view nome);

}  // namespace vz::editor
