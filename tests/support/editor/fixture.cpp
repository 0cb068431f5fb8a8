/*
 * Builds clubs and national teams in memory, writes them to disk through timesalvar and
 * selecaosalvar, and loads the clubs folder into an editor. A test makes a MundoEditor, which
 * creates the folders, saves teams into them, then calls carrega before it looks up rows with
 * indice. Player values follow from the slot number and the arguments, so a test can work out what
 * it should find.
 */
#include "tests/support/editor/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/disk.h"

namespace vzt {

namespace fs = std::filesystem;
using namespace vz;

ArquivoClube clubeteste(const std::string& chave, int goleiros, int linha, int titulares,
                        int pais) {
    ArquivoClube c;
    c.cabecalho.pais = static_cast<uint8_t>(pais);
    c.cabecalho.nivel = 12;
    c.cabecalho.marca = kMarcaFormato;
    c.cabecalho.nomecurto.setUtf8("Clube " + chave);
    c.cabecalho.nome.setUtf8("Clube " + chave + " FC");
    c.cabecalho.tecnico.setUtf8("Técnico");
    c.cabecalho.estadio.setUtf8("Estádio");
    c.cabecalho.arquivo.setUtf8(chave);
    c.cabecalho.estado = kSemEstado;
    const std::string_view vazio(reinterpret_cast<const char*>(kNomeVazio), 5);
    // The slots all start out as empty, and the loop below then fills the first goleiros + linha;
    // that sum must fit the squad's arrays.
    for (auto& n : c.elenco.nomes) n.set(vazio);
    for (int k = 0; k < goleiros + linha; ++k) {
        const bool goleiro = k < goleiros;
        c.elenco.nomes[k].setUtf8((goleiro ? "Goleiro " : "Jogador ") + std::to_string(k + 1));
        // Goalkeepers get 0 and outfield players cycle through 1 to 4: with two goalkeepers, slots
        // 2, 3 and 4 get 3, 4 and 1.
        c.elenco.posicao[k] = goleiro ? 0 : static_cast<uint8_t>(1 + k % 4);
        c.elenco.titular[k] = k < titulares ? 1 : 0;
        c.elenco.idade[k] = static_cast<uint8_t>(20 + k);
        c.elenco.nacionalidade[k] = static_cast<uint8_t>(pais);
        c.elenco.caract1[k] = goleiro ? 1 : 5;
        c.elenco.caract2[k] = goleiro ? 2 : 9;
        c.elenco.lado[k] = k % 2;
        c.elenco.extra[k] = 7;
    }
    return c;
}

void gravaclubeteste(const std::string& pastateams, const ArquivoClube& c,
                     const std::string& arquivo) {
    fs::create_directories(pastateams);
    ArquivoClube copia = c;
    std::string erro;
    // A failed ASSERT returns from this function only; the calling test runs on.
    ASSERT_TRUE(timesalvar(pastateams, copia.cabecalho, copia.elenco, &erro)) << erro;
    // The rename leaves the contents alone, so a file can carry a name that differs from its key.
    if (!arquivo.empty())
        fs::rename(disk::junta(pastateams, c.cabecalho.arquivo.utf8() + ".t11"),
                   disk::junta(pastateams, arquivo));
}

arqselecao_ selecaoteste(int pais, int jogadores, int titulares) {
    arqselecao_ s{};
    s.pais = pais;
    s.nivel = 18;
    s.tecnico.setUtf8("Técnico " + std::to_string(pais));
    s.imagem.setUtf8("sel_" + std::to_string(pais));
    s.cor1 = 0x00FF00;
    s.cor2 = 0xFFFFFF;
    for (int k = 0; k < jogadores; ++k) {
        s.nomes[k].setUtf8("Selecionado " + std::to_string(k + 1));
        s.posicao[k] = k == 0 ? 0 : 1 + k % 4;
        s.titular[k] = k < titulares ? 1 : 0;
        s.idade[k] = 22 + k % 10;
        s.caract1[k] = k == 0 ? 0 : 4;
        s.caract2[k] = k == 0 ? 1 : 6;
    }
    s.numjogadores = jogadores;
    return s;
}

void gravaselecaoteste(const std::string& pastaselecoes, const arqselecao_& s,
                       const std::string& arquivo) {
    fs::create_directories(pastaselecoes);
    // selecaosalvar works on a copy, so s stays as the caller built it.
    arqselecao_ copia = s;
    std::string erro;
    ASSERT_TRUE(selecaosalvar(pastaselecoes, copia, &erro)) << erro;
    if (!arquivo.empty())
        fs::rename(disk::junta(pastaselecoes, std::to_string(s.pais) + ".s11"),
                   disk::junta(pastaselecoes, arquivo));
}

// selecoes lies inside teams, so this one call makes both folders.
MundoEditor::MundoEditor() { fs::create_directories(selecoes); }

void MundoEditor::carrega() {
    // Cleared first so that messages of an earlier load do not mix with this one's.
    avisos.clear();
    editor::carregatimes(ed, teams, avisos);
}

int MundoEditor::indice(const std::string& chave) const {
    for (size_t i = 0; i < ed.arqtimes.size(); ++i)
        if (ed.arqtimes[i].arquivo.utf8() == chave) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> MundoEditor::arquivos(const std::string& p) const {
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(p))
        if (e.is_regular_file()) nomes.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted to make comparisons
    // repeatable.
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

}  // namespace vzt
