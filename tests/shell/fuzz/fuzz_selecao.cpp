// Fuzz target of the national-team file reader (teams/selecoes/*.s11): the
// game's read and its rules, the folder scan (a record it leaves out is told,
// with why), then the editor's write of the record read, which must read back
// byte for byte.
#include <cstring>

#include "shell/team_files.h"
#include "tests/shell/fuzz/fuzz_common.h"

using namespace vz;

extern "C" int VZ_FUZZ_ENTRY(const uint8_t* data, size_t size) {
    const std::string pasta = vzfuzz::pasta() + "/selecoes";
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directory(pasta);
    const std::string caminho = vzfuzz::grava("selecoes/lida.s11", data, size);
    arqselecao_ s;
    const Leitura leitura = lerarquivoselecao(caminho, s);
    if (leitura == Leitura::naoabre) return 0;
    std::vector<std::string> avisos;
    const std::vector<arqselecao_> varridas = varreselecoes(pasta, avisos);
    // The game takes a whole record of its format (no file of zeros) that
    // its rules accept; any other is told, with why.
    if (leitura != Leitura::ok || !motivoselecaoinutil(s).empty() || !normalizaselecao(s)) {
        VZ_FUZZ_CHECK(varridas.empty() && avisos.size() == 1);
        return 0;
    }
    VZ_FUZZ_CHECK(avisos.empty());
    VZ_FUZZ_CHECK(varridas.size() == 1 && std::memcmp(&varridas[0], &s, sizeof s) == 0);
    // Nothing more to correct, for a record at any address too.
    std::vector<uint8_t> solta(sizeof s + 1);
    std::memcpy(solta.data() + 1, &s, sizeof s);
    auto* denovo = reinterpret_cast<arqselecao_*>(solta.data() + 1);
    VZ_FUZZ_CHECK(normalizaselecao(*denovo));
    VZ_FUZZ_CHECK(std::memcmp(denovo, &s, sizeof s) == 0);
    size_t texto = s.imagem.utf8().size() + s.tecnico.utf8().size();
    for (const auto& n : s.nomes) texto += n.utf8().size();
    const ContagemElenco conta = contaselecaoarquivo(s);
    VZ_FUZZ_CHECK(conta.goleiros + conta.linha <= kSlotsSelecao && texto < 100000);
    // The editor writes it under its country's number; the game reads it back.
    std::string erro;
    VZ_FUZZ_CHECK(selecaosalvar(pasta, s, &erro));
    arqselecao_ lida;
    VZ_FUZZ_CHECK(lerarquivoselecao(pasta + "/" + std::to_string(s.pais) + ".s11", lida) ==
                  Leitura::ok);
    VZ_FUZZ_CHECK(std::memcmp(&lida, &s, sizeof s) == 0);
    return 0;
}
