// What the game asks of a world: the rules that the new-game set-up, the
// club placement, the state championships, the continental draws, the club
// world cup and the three national-team tournaments put on the club and
// national-team files. The checks take a neutral view of a world so that the
// same rules judge the generator's plan and the files it wrote.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vz::worldtest {

struct JogadorVisto {
    std::string nome;  // UTF-8
    int posicao = 0, idade = 0, nacionalidade = 0;
    int titular = 0, idolo = 0, caract1 = 0, caract2 = 0, lado = 0;
};

struct ClubeVisto {
    std::string arquivodisco;  // file name on disk, with extension ("" for a plan)
    int pais = 0, valido = 0, marca = 0, nivel = 0, estado = 0, reputacao = 0;
    std::string nomecurto, nome, estadio, arquivo, imagem, tecnico;  // UTF-8
    std::vector<JogadorVisto> jogadores;                             // filled slots only
};

struct SelecaoVista {
    std::string arquivodisco;
    int pais = 0, continente = 0, nivel = 0, valido = 0, marca = 0, reputacao = 0;
    std::string imagem, tecnico;
    std::vector<JogadorVisto> jogadores;
};

struct MundoVisto {
    std::vector<ClubeVisto> clubes;
    std::vector<SelecaoVista> selecoes;
};

// Every broken requirement, one readable line each; empty when the world
// serves every competition.
std::vector<std::string> verificamundo(const MundoVisto& m);

// The first 40 lines of a list of failures, one a line, for a test's message.
std::string junta(const std::vector<std::string>& linhas);

// The countries the new-game set-up would offer: at least 22 clubs with the
// validity flag and the format byte 11, in ascending id order.
std::vector<int> paisesjogaveis(const MundoVisto& m);

// Continent of a country as the game computes it; `selecao` gives Mexico
// North and Central America, as the national-team reader does.
int continente(int pais, bool selecao);

}  // namespace vz::worldtest
