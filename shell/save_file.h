#pragma once
// Saved careers ("sav/<name>.s11"): the int32 1, the main record, then 35
// counted blocks of raw records in a fixed order (see save_file.cpp). A
// career whose tables are all empty is 10 736 bytes.
//
// Saving writes a temporary file and renames it over the old one, so a failed
// save never destroys the previous one. Loading reads into a fresh state and
// replaces the current career only when the whole file was accepted; a
// refused file leaves the current game untouched. A loaded career never
// reads its file again: what becomes of it (rewritten, cut short, removed)
// changes nothing the career saves.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/main_record.h"

namespace vz::disk {
class Leitura;
enum class Falha;
}  // namespace vz::disk

namespace vz {

struct World;

inline constexpr const char* kMsgErroSalvar =
    "Erro ao salvar, verifique se você tem permisão para salvar ou se não existe a pasta sav";
inline constexpr const char* kMsgArquivoInvalido = "Este arquivo não é válido ou está corrompido";
inline constexpr const char* kMsgErroCarregar = "Erro ao carregar o arquivo";

// Size of the save of a career whose every variable table is empty.
inline constexpr size_t kTamanhoSaveVazio = 10736;

// The last season index a save may hold: the year 2010 + 7989 = 9999.
inline constexpr int32_t kTemporadaMaxima = 7989;

// The folder of saved careers beside the program, unless a test or the tour
// points it elsewhere (an empty path returns to the default).
std::string pastasav();
void definepastasav(std::string caminho);

// Fills the preview names of the main record as saving does: `nometecnico`,
// the manager of club `timeatual`; `nometime`, that club's name, or during a
// national-team tournament (kinds 7..9) the national team on screen followed
// by " (" club ")", cut to 25 characters. A name that cannot be found leaves
// its field as it was.
void nomesdosave(World& w);

// The reason a save failed, in plain words, naming the file `caminho`: the
// second line of its message (the folder missing, no permission, a
// read-only file or disk, a name that is no regular file or is too long, a
// full disk, or any other failure of the system, told by `razao`, the
// writer's own reason).
std::string motivoerrosalvar(disk::Falha f, const std::string& caminho,
                             const std::string& razao = {});

// Why a load would refuse the file of the career `w` (the counts of its
// tables beyond what a save may hold, a value outside its range, fewer
// clubs or players than a career has), in plain words; empty when it would
// load. A save checks it before it writes anything.
std::string recusadopelacarga(const World& w);

// The bytes of the save file of the career (blocks in order, no names filled);
// none when the archives' rows in the career's own file cannot be read back
// (shell/archive_table.h).
std::vector<uint8_t> gravajogo(const World& w);

enum class Salvou { salvo, semnome, erro };
struct ResultadoSalvar {
    Salvou resultado = Salvou::erro;
    // The error box's text when resultado == erro: kMsgErroSalvar, then on a
    // line of its own the reason in plain words, naming the file
    // (motivoerrosalvar).
    std::string mensagem;
    std::string detalhe;  // why, as a sentence naming the file, for logs
};
// `salvajogo` without its dialogs: with `nomesave` empty it returns semnome and
// writes nothing (the caller asks for a name, then calls again). Otherwise it
// fills the preview names and writes `pasta`/`nomesave`, creating the folder
// when missing. A name with a separator or a control character, or "." or
// "..", is refused before it reaches a path, with the same message as any other
// failure to create the file and the reason that the name is not valid. A
// career whose file the load would refuse (recusadopelacarga) is not written:
// the old file stays and the message says why.
ResultadoSalvar salvajogo(World& w, const std::string& pasta = pastasav());
// The same, into an explicit file (the lab): fills the preview names and
// writes `caminho` through a temporary file. False on failure, with the
// second line of the message (the reason, naming the file) in `erro`.
bool salvajogoem(World& w, const std::string& caminho, std::string* erro = nullptr);

// The name dialog's "Salvar": the typed name (UTF-8, at most 30 characters
// are kept) becomes `nomesave` = name + ".s11" (cut to 50). When a file of
// that name already exists in `pasta` and `sobrescrever` is not set, nothing
// changes and the caller asks "O arquivo já existe, sobrescreve-lo?" (then
// calls again with `sobrescrever` set on "Sim"). An empty name, or one with a
// separator or a control character, is refused.
enum class NomeSave { definido, confirmar, invalido };
NomeSave escolhenomesave(World& w, const std::string& pasta, std::string_view nome,
                         bool sobrescrever);
// What is wrong with a name the dialog refuses, in the words its message
// shows (a slash cannot be part of a file's name, nor a control character);
// empty for a name it accepts, and for an empty one (its button is off).
std::string motivonomesave(std::string_view nome);

// Work a load hands to the subsystems that own it: the calendar is not saved
// (`iniciacalendario`) nor the list of players for sale (`listaavenda`). An
// empty hook is skipped.
struct GanchosCarga {
    std::function<void(World&)> iniciacalendario;
    std::function<void(World&)> listaavenda;
};

enum class Carregou { carregado, erroabrir, invalido };
struct ResultadoCarga {
    Carregou resultado = Carregou::erroabrir;
    std::string mensagem;  // the error box's text when refused
    // Why, in plain words: the file cannot be opened (and why), is no save
    // of this game, or is damaged (at which table, or which value).
    std::string motivo;
    bool torneio = false;  // the saved day is a national-team tournament day (kinds 7..9)
};

// Reads a save image into `destino`, which should be a fresh World. False when
// the file is refused: shorter than the int32 and the main record, a version
// other than 11, fewer than 20 clubs or 200 player rows, or any block whose
// count is negative, claims more records than the rest of the file holds or
// more than the tables before it allow (`maximodelinhas`); when a value is
// outside its range (valoresvalidos); or when the memory cannot hold its
// tables. The fixed blocks (ticket prices, national-team and club world cup
// slots, state championships) ignore their stored count and read their own
// number of rows. Bytes after the last block are ignored. There is no fixed
// limit on the size: a table takes only as many rows as the file holds
// bytes for, and as a career of its clubs and seasons could fill.
// `motivo` (when given) says why a file is refused.
bool lejogo(const std::vector<uint8_t>& dados, World& destino, std::string* motivo = nullptr);
// The same, read from a file opened for it: only the bytes the blocks
// declare are read, each block straight into its table.
bool lejogo(disk::Leitura& arquivo, World& destino, std::string* motivo = nullptr);

// True when every value of every saved table is within the range the game
// gives it (shell/save_checks.h describes each field and its range): a file
// outside them is refused, so no arithmetic on a value read from a file can
// overflow and no index read from a file points past its table.
bool valoresvalidos(const World& w);
// The first value outside its range, as "table[row].field value"; empty
// when none.
std::string valorforadafaixa(const World& w);

// The refusal for a log: the game's message, then the reason on a line of
// its own as a sentence (the load box shows the game's message alone) ("... corrompido\nA tabela
// times diz ter -1 linhas.").
std::string mensagemcarga(const ResultadoCarga& r);

// `carregajogo`: loads the saved career `pasta`/`nome` into `atual`. On
// success the saved tables of `atual` are replaced as a whole (the players'
// match marks, emcampo and auxjogo, as saved), the day's working tables emptied,
// `nomesave` set to `nome` (the career goes on saving
// under the name it was loaded from), `contadorsalvar` := 0, `telainicial` := 1,
// then the hooks rebuild the calendar and the list of players for sale. On
// refusal `atual` is untouched and the result carries the game's message:
// kMsgErroCarregar when the file cannot be opened, is no regular file (a
// folder, a device, a pipe) or the name is unsafe; kMsgArquivoInvalido when
// its content is refused.
ResultadoCarga carregajogo(World& atual, const std::string& pasta, const std::string& nome,
                           const GanchosCarga& ganchos = {});

// The saved careers of the folder ("*.s11", any case), sorted.
std::vector<std::string> listasaves(const std::string& pasta = pastasav());
// The preview: the main record of a save (the caller checks `versao`), or
// nothing when the file cannot be read that far.
std::optional<geral_> previajogo(const std::string& pasta, const std::string& nome);
// The "Próximo Jogo:" text of the preview for the saved day's kind (UTF-8).
std::string textoproximojogo(const geral_& g);
// Deletes a saved career; false when the name is unsafe or the file cannot be removed.
bool apagasave(const std::string& pasta, const std::string& nome);

}  // namespace vz
