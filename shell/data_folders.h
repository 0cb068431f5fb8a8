#pragma once
// The folders the game's data files are read from, in two layers: the folder
// shipped with the game (read-only once installed), then the user's own, where
// a file of the same name stands for the shipped one. Whatever the game
// writes goes to the user's folder. A portable run has a single folder, read
// and written.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "shell/disk.h"

namespace vz {

class PastasDados {
public:
    PastasDados() = default;
    // One folder, read and written.
    PastasDados(std::string pasta) : base_(std::move(pasta)) {}
    PastasDados(const char* pasta) : base_(pasta) {}
    PastasDados(const std::filesystem::path& pasta) : base_(pasta.string()) {}
    // The shipped folder and the user's (empty: a single folder).
    PastasDados(std::string base, std::string usuario)
        : base_(std::move(base)), usuario_(std::move(usuario)) {}

    const std::string& base() const { return base_; }
    const std::string& usuario() const { return usuario_; }
    // Where files are written: the user's folder, else the single one.
    const std::string& gravacao() const { return usuario_.empty() ? base_ : usuario_; }
    // The same subfolder in each layer.
    PastasDados sub(std::string_view nome) const;
    // The folders in the order a lookup tries them: the user's first.
    std::vector<std::string> camadas() const;

    // The file of that name (a path relative to the folders): the user's when
    // it exists, else the shipped one, whether it exists or not.
    std::string caminho(std::string_view nome) const;
    // A file of that name exists in some layer.
    bool existe(std::string_view nome) const;
    // The shipped folder of two layers has a file of that name: the game
    // keeps reading it whatever the user's folder holds.
    bool dojogo(std::string_view nome) const;

private:
    std::string base_;
    std::string usuario_;
};

// The names of the regular files of every layer whose name ends with
// `extensao` (compared without regard to case), each name once, sorted
// bytewise.
std::vector<std::string> listapastas(const PastasDados& pastas, std::string_view extensao);

// What listapastas leaves out: the names ending with `extensao` that stand
// for no regular file in any layer, each once with what it is (the user's
// layer first), sorted by name.
std::vector<disk::Irregular> listairregulares(const PastasDados& pastas, std::string_view extensao);

}  // namespace vz
