#pragma once
// A small editor world on disk: a scratch "teams" folder with clubs and
// national teams written by the game's own writers, loaded into an Editor.
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor_actions.h"
#include "tests/support/file_fixtures.h"

namespace vzt {

// A club file "<chave>.t11": `goleiros` goalkeepers, then `linha` outfield
// players, the first `titulares` of them starters; every other slot "nomeø".
vz::ArquivoClube clubeteste(const std::string& chave, int goleiros, int linha, int titulares = 0,
                            int pais = 29);
void gravaclubeteste(const std::string& pastateams, const vz::ArquivoClube& c,
                     const std::string& arquivo = "");
// A national-team file "<pais>.s11" with `jogadores` players (the first a
// goalkeeper) and a manager.
vz::arqselecao_ selecaoteste(int pais, int jogadores, int titulares = 0);
void gravaselecaoteste(const std::string& pastaselecoes, const vz::arqselecao_& s,
                       const std::string& arquivo = "");

struct MundoEditor {
    Pasta pasta;
    std::string teams = pasta / "teams";
    std::string selecoes = pasta / "teams/selecoes";
    vz::editor::Editor ed;
    std::vector<std::string> avisos;
    MundoEditor();
    void carrega();
    int indice(const std::string& chave) const;  // club row of a key, -1 if none
    std::vector<std::string> arquivos(const std::string& pasta) const;  // sorted names
};

}  // namespace vzt
