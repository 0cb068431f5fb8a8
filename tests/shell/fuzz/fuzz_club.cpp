// Fuzz target of the club file reader (teams/*.t11): the game's read and its
// rules, then the editor's write of the record read, which must read back
// byte for byte.
#include <cstring>

#include "shell/team_files.h"
#include "tests/shell/fuzz/fuzz_common.h"

using namespace vz;

extern "C" int VZ_FUZZ_ENTRY(const uint8_t* data, size_t size) {
    const std::string caminho = vzfuzz::grava("clube.t11", data, size);
    ArquivoClube c;
    if (lerarquivoclube(caminho, c) == Leitura::naoabre) return 0;
    arqtime_ cabecalho;
    VZ_FUZZ_CHECK(lercabecalhoclube(caminho, cabecalho) != Leitura::naoabre);
    VZ_FUZZ_CHECK(std::memcmp(&cabecalho, &c.cabecalho, sizeof cabecalho) == 0);
    std::vector<ArquivoClube> tabela(2, c);  // rows as the world builder keeps them
    const bool aceito = normalizaclube(tabela[1]);
    VZ_FUZZ_CHECK(normalizaclube(c) == aceito);
    if (!aceito) return 0;
    VZ_FUZZ_CHECK(std::memcmp(&tabela[1], &c, sizeof c) == 0);
    // The rules leave nothing more to correct; they hold for a record at any
    // address (the second row of a table of records is at an odd one).
    std::vector<ArquivoClube> linhas(2, c);
    VZ_FUZZ_CHECK(normalizaclube(linhas[1]));
    VZ_FUZZ_CHECK(std::memcmp(&linhas[1], &c, sizeof c) == 0);
    // What the screens and the world builder take from the record.
    size_t texto = c.cabecalho.nomecurto.utf8().size() + c.cabecalho.nome.utf8().size() +
                   c.cabecalho.estadio.utf8().size() + c.cabecalho.tecnico.utf8().size() +
                   c.cabecalho.imagem.utf8().size();
    for (const auto& n : c.elenco.nomes) texto += n.utf8().size();
    const ContagemElenco conta = contaelencoarquivo(c.elenco);
    VZ_FUZZ_CHECK(conta.goleiros + conta.linha <= kSlotsClube && texto < 100000);
    // The editor writes it (under a key of ours) and the game reads it back.
    c.cabecalho.arquivo.set("escrito");
    std::string erro;
    VZ_FUZZ_CHECK(timesalvar(vzfuzz::pasta(), c.cabecalho, c.elenco, &erro));
    ArquivoClube lido;
    VZ_FUZZ_CHECK(lerarquivoclube(vzfuzz::pasta() + "/escrito.t11", lido) == Leitura::ok);
    VZ_FUZZ_CHECK(std::memcmp(&lido, &c, sizeof c) == 0);
    return 0;
}
