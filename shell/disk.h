#pragma once
// Small file-system helpers shared by the data files, the settings file and
// the saved careers: whole-file reads, writes that never leave a half-written
// file behind, sorted folder listings, and the check every name from a file
// or a user passes before it becomes part of a path.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vz::disk {

// What became of a read.
enum class Lido {
    ok,
    naoexiste,   // nothing has that name (or a folder of the path is missing)
    naoabre,     // it exists but cannot be opened or read
    naoregular,  // a folder, a device, a pipe: never read, never waited for
    grande,      // a regular file larger than the caller's limit
};

// The most the game reads of a file unless the caller gives its own limit.
inline constexpr size_t kLimitePadrao = size_t{256} << 20;

// Reads a regular file whole. Anything else is refused without blocking (a
// pipe with no writer, a device), and so is a file larger than `limite`:
// nothing is allocated before the size is known to be within it.
Lido learquivo(const std::string& caminho, std::vector<uint8_t>& dados,
               size_t limite = kLimitePadrao);
// The same, true only when the file was read.
bool lertudo(const std::string& caminho, std::vector<uint8_t>& dados,
             size_t limite = kLimitePadrao);
// The first `maximo` bytes of a regular file (all of it when shorter),
// whatever its size. False when it cannot be read or is no regular file.
bool lerinicio(const std::string& caminho, std::vector<uint8_t>& dados, size_t maximo);
// The same, saying what became of the reading (never `grande`).
Lido leinicio(const std::string& caminho, std::vector<uint8_t>& dados, size_t maximo);

// A regular file read in steps, from its start: for a reader that takes from
// the file only what its structure declares, whatever the file's size. Opens
// as learquivo does (never waits; anything but a regular file is refused).
class Leitura {
public:
    Leitura() = default;
    Leitura(const Leitura&) = delete;
    Leitura& operator=(const Leitura&) = delete;
    ~Leitura();
    Lido abre(const std::string& caminho);
    // The file's size when it was opened.
    uint64_t tamanho() const { return tamanho_; }
    // Exactly `n` more bytes; false on a shorter read or an error.
    bool le(void* destino, size_t n);
    // The open file's descriptor (-1 when none is open), for a reader that
    // keeps the file open past this reading (its own dup()).
    int descritor() const { return fd_; }

private:
    int fd_ = -1;
    uint64_t tamanho_ = 0;
};

// Why a write failed, in the terms a user can act on.
enum class Falha {
    nenhuma,
    pastaausente,    // the folder is missing and cannot be made (or is no folder)
    sempermissao,    // the folder may not be written by this user
    somenteleitura,  // the file is read-only
    discoleitura,    // the disk (the file system) is read-only
    naoregular,      // a folder, a device, a pipe or a broken link stands at the name
    discocheio,      // no room on the disk for the file (full, a quota, a size limit)
    nomelongo,       // the name is longer than the disk takes
    outra,           // anything else the system reports
};
// The kind of failure in the user's words, as the reason of a message about
// the file ("o disco está cheio").
std::string motivofalha(Falha f);

// Writes the bytes to a temporary file in the same folder and renames it over
// `caminho`, so the old file survives any failure. The temporary name is
// short and of fixed length, so any valid name can be written, on a disk of
// short names (8 + 3 characters) too. A file that is replaced keeps its
// permissions and, where the writer may give it (the administrator writing
// over a user's file), its owner; a symbolic link is
// followed and its target replaced, but a link to nothing is refused like
// the other names that are no regular file. Only a regular file is
// replaced, and only one that can be written: a target that is a folder, a
// device or a pipe, or a read-only file, is refused and left as it was.
// A name longer than the disk takes is refused before anything is written.
// Before writing, the temporary files that writers which died half-way left
// in that folder are removed (`limpatemporarios`). Creates the folder when
// `criapasta` is set and it is missing. False on failure, with the reason in
// `erro` in the user's words (motivofalha; the system's own words are added
// only to a failure of no known kind) and the kind of failure in `falha`;
// the reason names no file, so the caller says which file it was (never
// the temporary one).
bool gravaseguro(const std::string& caminho, const void* dados, size_t tamanho,
                 bool criapasta = false, std::string* erro = nullptr, Falha* falha = nullptr);

// One part of a file written by parts: `tamanho` bytes at `dados`, or, when
// `arquivo` is an open descriptor, `tamanho` bytes of that file from byte
// `deslocamento` (copied through a small block).
struct Trecho {
    const void* dados = nullptr;
    size_t tamanho = 0;
    int arquivo = -1;
    uint64_t deslocamento = 0;
    // For a part copied from a file: the bytes of a row (the copy goes a
    // whole number of rows at a time), and the check each block of rows
    // passes before it is written, given the block and how many bytes of
    // the part come before it; it says why the block may not be written
    // (empty: it may). None: the bytes are copied unchecked.
    size_t linha = 1;
    std::function<std::string(const void* dados, size_t bytes, size_t antes)> confere{};
};
// The bytes of `t` into `destino` (`t.tamanho` of them); false when its file
// no longer holds them.
bool letrecho(const Trecho& t, void* destino);
// gravaseguro for a file made of parts written in order straight from where
// they lie: a large file made of tables needs no copy of itself in memory.
// A part of a file that no longer holds it, or a block of it that fails its
// check, fails the write (Falha::outra, the check's reason in `erro`), the
// old file kept.
bool gravasegurotrechos(const std::string& caminho, std::span<const Trecho> trechos,
                        bool criapasta = false, std::string* erro = nullptr,
                        Falha* falha = nullptr);

// For the tests of a disk of short names: the writers take every folder for
// one whose names are at most `maximo` characters, and refuse to make a
// longer one as such a disk does (0: each disk's own limit again).
void limitanomes(size_t maximo);

// Removes from `pasta` the temporary files of gravaseguro whose writer is gone
// (killed half-way, stopped by a file-size limit); a writer still at work
// keeps its file. Returns how many were removed. A folder that cannot be
// read removes none.
int limpatemporarios(const std::string& pasta);

// Regular files of `pasta` whose name ends with `extensao` (".t11"), the
// extension compared without regard to case; names only, sorted bytewise so
// every run sees the same order. An unreadable or missing folder gives none.
std::vector<std::string> listapasta(const std::string& pasta, std::string_view extensao);

// What stands at a name where a file was looked for, when it is no regular
// file.
enum class Tipo {
    pasta,
    canal,  // a FIFO
    dispositivo,
    soquete,
    atalhoquebrado,  // a symbolic link to nothing
    atalhoemlaco,    // a symbolic link that leads back to itself
    outro,
};
struct Irregular {
    std::string nome;
    Tipo tipo;
};
// The entries of `pasta` whose name ends with `extensao` (as listapasta
// compares it) that are no regular file once their links are followed,
// sorted by name: what listapasta leaves out. Nothing is opened (a pipe is
// only looked at).
std::vector<Irregular> listairregulares(const std::string& pasta, std::string_view extensao);
// The kind in the user's words ("é uma pasta, não um arquivo").
std::string motivotipo(Tipo t);

// What stands at a folder's path.
enum class EstadoPasta {
    pasta,      // a folder that can be listed
    naoexiste,  // nothing (or a link to nothing)
    naoepasta,  // a file, or anything else that is no folder
    naoabre,    // a folder that cannot be listed (no permission)
};
EstadoPasta estadopasta(const std::string& caminho);

// True when the name can safely be joined to a folder as one file name: not
// empty, not "." nor "..", no '/', no '\\', no control character. Dots
// elsewhere are ordinary ("my..save.s11").
bool nomeseguro(std::string_view nome);

// The folder of the running program (where teams/, sav/ and varzelan.ini
// live), without a trailing '/'. Falls back to the current folder.
std::string pastaprograma();

// True when something (a file or folder) has that name.
bool existe(const std::string& caminho);

// Joins a folder and a name with one '/'.
std::string junta(std::string_view pasta, std::string_view nome);

}  // namespace vz::disk
