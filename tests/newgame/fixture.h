#pragma once
// Helpers of the new-game tests: a scratch data folder with club and
// national-team files written by the game's own writers, and small worlds.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "shell/team_files.h"
#include "tests/support/scratch.h"

namespace vzt {

// A fresh data folder (with its selecoes/ folder) for the running test,
// removed by the destructor.
struct PastaTimes : Pasta {
    PastaTimes();
    std::string selecoes() const { return caminho + "/selecoes"; }
};

// A club as the editor would save it: `jogadores` players (2 goalkeepers,
// then outfield players of every position, the first eleven starters).
struct Clube {
    std::string arquivo;  // file key (the file is arquivo + ".t11")
    int pais = 29;
    int nivel = 10;
    std::string nomecurto;      // empty: the file key
    bool semnomecurto = false;  // a file whose short name is empty
    int estado = 255;
    int jogadores = 18;
    std::string tecnico = "Técnico do Arquivo";
};
inline Clube clube(std::string arquivo, int pais) {
    Clube c;
    c.arquivo = std::move(arquivo);
    c.pais = pais;
    return c;
}
vz::ArquivoClube montaclube(const Clube& c);
// Writes the club with the editor's writer (valid with at least 1
// goalkeeper and 11 outfield players).
void gravaclube(const PastaTimes& p, const Clube& c);
// n clubs of a country, keys prefix + 00 .., levels cycling 1..25.
void gravapais(const PastaTimes& p, int pais, int n, const std::string& prefixo, int estado = 255);
// The bytes of a club file as the writer makes them.
std::vector<uint8_t> bytesclube(vz::ArquivoClube c);
// A national team with `jogadores` players written with the editor's writer.
void gravaselecao(const PastaTimes& p, int pais, int nivel, int jogadores = 22, int marca = 11);

}  // namespace vzt
