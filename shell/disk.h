#pragma once
// Small file-system helpers shared by the data files, the settings file and
// the saved careers: whole-file reads, writes that never leave a half-written
// file behind, sorted folder listings, and the check every name from a file
// or a user passes before it becomes part of a path.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz::disk {

// Reads the whole file, or its first `maximo` bytes. False when it cannot be
// opened or read.
bool lertudo(const std::string& caminho, std::vector<uint8_t>& dados, size_t maximo = SIZE_MAX);

// Writes the bytes to a temporary file in the same folder and renames it over
// `caminho`, so the old file survives any failure. Creates the folder when
// `criapasta` is set and it is missing. False (and `erro` filled) on failure.
bool gravaseguro(const std::string& caminho, const void* dados, size_t tamanho,
                 bool criapasta = false, std::string* erro = nullptr);

// Regular files of `pasta` whose name ends with `extensao` (".t11"), the
// extension compared without regard to case; names only, sorted bytewise so
// every run sees the same order. An unreadable or missing folder gives none.
std::vector<std::string> listapasta(const std::string& pasta, std::string_view extensao);

// True when the name can safely be joined to a folder: not empty, no '/',
// no '\\', no "..", no control character, not "." .
bool nomeseguro(std::string_view nome);

// The folder of the running program (where teams/, sav/ and varzelan.ini
// live), without a trailing '/'. Falls back to the current folder.
std::string pastaprograma();

// True when something (a file or folder) has that name.
bool existe(const std::string& caminho);

// Joins a folder and a name with one '/'.
std::string junta(std::string_view pasta, std::string_view nome);

}  // namespace vz::disk
