// Fuzz target of the club file reader (teams/*.t11): the game's read and its
// rules, then the editor's write of the record read, which must read back
// byte for byte.
#include <cstring>

#include "shell/team_files.h"
#include "tests/files/fuzz/fuzz_common.h"

using namespace vz;

extern "C" int VZ_FUZZ_ENTRY(const uint8_t* data, size_t size) {
    const std::string caminho = vzfuzz::grava("clube.t11", data, size);
    ArquivoClube c;
    if (lerarquivoclube(caminho, c) == Leitura::naoabre) return 0;
    arqtime_ cabecalho;
    VZ_FUZZ_CHECK(lercabecalhoclube(caminho, cabecalho) != Leitura::naoabre);
    VZ_FUZZ_CHECK(std::memcmp(&cabecalho, &c.cabecalho, sizeof cabecalho) == 0);
    if (!normalizaclube(c)) return 0;
    // The rules leave nothing more to correct.
    ArquivoClube denovo = c;
    VZ_FUZZ_CHECK(normalizaclube(denovo));
    VZ_FUZZ_CHECK(std::memcmp(&denovo, &c, sizeof c) == 0);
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
