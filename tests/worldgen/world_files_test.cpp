// The validator of the default world: reads the folder the build wrote beside
// the program with the game's own readers and judges it against everything
// the game asks of its data files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "platform/codecs/picture_codec.h"
#include "platform/codecs/sha256.h"
#include "shell/cp1252.h"
#include "shell/disk.h"
#include "shell/team_files.h"
#include "tests/support/paths.h"
#include "tests/worldgen/world_requirements.h"
#include "tools/worldgen/world_files.h"

namespace vz::worldtest {
namespace {

namespace fs = std::filesystem;

const std::string kPrograma = VZ_BIN_DIR;
const std::string kTeams = kPrograma + "/teams";

template <int N>
std::string utf8(const FixedString<N>& campo) {
    return campo.utf8();
}

MundoVisto lemundo(const std::string& teams, std::vector<std::string>& avisos) {
    MundoVisto m;
    for (const ClubeEncontrado& e : varreclubes(teams, avisos)) {
        const arqtime_& t = e.dados.cabecalho;
        const arqelenco_& el = e.dados.elenco;
        ClubeVisto c;
        c.arquivodisco = e.arquivo;
        c.pais = t.pais;
        c.valido = t.valido;
        c.marca = t.marca;
        c.nivel = t.nivel;
        c.estado = t.estado;
        c.reputacao = t.reputacao;
        c.nomecurto = utf8(t.nomecurto);
        c.nome = utf8(t.nome);
        c.estadio = utf8(t.estadio);
        c.arquivo = utf8(t.arquivo);
        c.imagem = utf8(t.imagem);
        c.tecnico = utf8(t.tecnico);
        for (int k = 0; k < kSlotsClube; ++k) {
            if (nomevazio(el.nomes[k])) continue;
            c.jogadores.push_back(JogadorVisto{utf8(el.nomes[k]), el.posicao[k], el.idade[k],
                                               el.nacionalidade[k], el.titular[k], el.idolo[k],
                                               el.caract1[k], el.caract2[k], el.lado[k]});
        }
        m.clubes.push_back(std::move(c));
    }
    for (const std::string& nome : listaselecoes(teams + "/selecoes")) {
        arqselecao_ s{};
        if (lerarquivoselecao(teams + "/selecoes/" + nome, s) != Leitura::ok) {
            avisos.push_back("cannot read " + nome);
            continue;
        }
        if (!normalizaselecao(s)) {
            avisos.push_back("refused " + nome);
            continue;
        }
        SelecaoVista v;
        v.arquivodisco = nome;
        v.pais = s.pais;
        v.continente = s.continente;
        v.nivel = s.nivel;
        v.valido = s.valido;
        v.marca = s.marca;
        v.reputacao = s.reputacao;
        v.imagem = utf8(s.imagem);
        v.tecnico = utf8(s.tecnico);
        for (int k = 0; k < kSlotsSelecao; ++k) {
            if (nomevazio(s.nomes[k])) continue;
            v.jogadores.push_back(JogadorVisto{utf8(s.nomes[k]), s.posicao[k], s.idade[k], s.pais,
                                               s.titular[k], s.idolo[k], s.caract1[k], s.caract2[k],
                                               s.lado[k]});
        }
        m.selecoes.push_back(std::move(v));
    }
    return m;
}

std::map<std::string, std::vector<uint8_t>> conteudo(const std::string& pasta) {
    std::map<std::string, std::vector<uint8_t>> r;
    for (const auto& e : fs::recursive_directory_iterator(pasta)) {
        if (!e.is_regular_file()) continue;
        std::vector<uint8_t> bytes;
        disk::lertudo(e.path().string(), bytes);
        r[fs::relative(e.path(), pasta).generic_string()] = std::move(bytes);
    }
    return r;
}

class PastaTemporaria {
public:
    explicit PastaTemporaria(const std::string& nome)
        : p_(fs::temp_directory_path() / ("vz-world-" + nome + "-" + std::to_string(getpid()))) {
        fs::remove_all(p_);
        fs::create_directories(p_);
    }
    ~PastaTemporaria() {
        std::error_code ec;
        fs::remove_all(p_, ec);
    }
    std::string str() const { return p_.string(); }

private:
    fs::path p_;
};

TEST(WorldFiles, TheBuiltWorldServesEveryCompetition) {
    std::vector<std::string> avisos;
    const MundoVisto m = lemundo(kTeams, avisos);
    EXPECT_TRUE(avisos.empty()) << junta(avisos);
    ASSERT_GT(m.clubes.size(), 600u);
    const auto falhas = verificamundo(m);
    EXPECT_TRUE(falhas.empty()) << junta(falhas);
}

// The new-game scan reads only the headers: the countries it would offer.
TEST(WorldFiles, TheNewGameScanOffersThePlayableCountries) {
    std::map<int, int> validos;
    for (const std::string& nome : listaclubes(kTeams)) {
        arqtime_ t{};
        ASSERT_EQ(lercabecalhoclube(kTeams + "/" + nome, t), Leitura::ok) << nome;
        if (clubeusavel(t)) ++validos[t.pais];
    }
    std::vector<int> oferecidos;
    for (const auto& [pais, n] : validos)
        if (n >= 22) oferecidos.push_back(pais);
    EXPECT_EQ(oferecidos, (std::vector<int>{3, 11, 29, 65, 72, 97, 104, 131, 154}));
    EXPECT_GE(validos[29], 82);
}

// Byte layout as written: exact sizes and the int32 1 before each record.
TEST(WorldFiles, FilesHaveTheirExactSizeAndLeadingWords) {
    auto int32em = [](const std::vector<uint8_t>& b, size_t o) {
        int32_t v;
        std::memcpy(&v, b.data() + o, 4);
        return v;
    };
    int clubes = 0, selecoes = 0;
    for (const auto& [nome, bytes] : conteudo(kTeams)) {
        if (nome.size() > 4 && nome.ends_with(".t11")) {
            ++clubes;
            ASSERT_EQ(bytes.size(), kTamanhoArquivoClube) << nome;
            EXPECT_EQ(int32em(bytes, 0), 1) << nome;
            EXPECT_EQ(int32em(bytes, 188), 1) << nome;
            EXPECT_EQ(bytes[4 + 2], 11) << nome;  // format byte
        } else if (nome.ends_with(".s11")) {
            ++selecoes;
            ASSERT_EQ(bytes.size(), kTamanhoArquivoSelecao) << nome;
            EXPECT_EQ(int32em(bytes, 0), 1) << nome;
            EXPECT_EQ(bytes[4 + 1688], 11) << nome;
        }
    }
    EXPECT_GT(clubes, 600);
    EXPECT_GT(selecoes, 60);
}

// The readers' corrections (characteristics, sides, states, nationalities
// out of range) find nothing to correct: every stored value is already valid.
TEST(WorldFiles, TheReadersFindNothingToCorrect) {
    for (const std::string& nome : listaclubes(kTeams)) {
        ArquivoClube lido{};
        ASSERT_EQ(lerarquivoclube(kTeams + "/" + nome, lido), Leitura::ok) << nome;
        ArquivoClube corrigido = lido;
        ASSERT_TRUE(normalizaclube(corrigido)) << nome;
        EXPECT_EQ(std::memcmp(&lido, &corrigido, sizeof lido), 0) << nome;
    }
    for (const std::string& nome : listaselecoes(kTeams + "/selecoes")) {
        arqselecao_ lido{};
        ASSERT_EQ(lerarquivoselecao(kTeams + "/selecoes/" + nome, lido), Leitura::ok) << nome;
        arqselecao_ corrigido = lido;
        ASSERT_TRUE(normalizaselecao(corrigido)) << nome;
        EXPECT_EQ(std::memcmp(&lido, &corrigido, sizeof lido), 0) << nome;
    }
}

// Every club has its badge and shirt, every national team its symbol and
// shirt, and the fallback badge is there; all decode with the game's codecs.
TEST(WorldFiles, EveryPictureIsThereAndDecodes) {
    std::vector<std::string> avisos;
    const MundoVisto m = lemundo(kTeams, avisos);
    auto confere = [](const std::string& caminho) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(disk::lertudo(caminho, bytes)) << caminho;
        images::RgbaImage img;
        ASSERT_NO_THROW(img = images::DecodeFirstFrame(bytes)) << caminho;
        EXPECT_EQ(img.width, 60u) << caminho;
        EXPECT_EQ(img.height, 60u) << caminho;
    };
    for (const auto& c : m.clubes) {
        confere(kTeams + "/escudos/" + c.imagem + ".png");
        confere(kTeams + "/camisas/" + c.imagem + ".png");
    }
    for (const auto& s : m.selecoes) {
        confere(kTeams + "/selecoes/" + s.imagem + ".png");
        confere(kTeams + "/selecoes/c_" + s.imagem + ".png");
    }
    confere(kTeams + "/escudos/nullescudo.gif");
}

// Independent tools agree: pngcheck passes every generated PNG, and
// ImageMagick reads the fallback GIF as a 60 x 60 picture.
TEST(WorldFiles, IndependentToolsAcceptThePictures) {
    if (std::system("command -v pngcheck >/dev/null 2>&1") != 0) GTEST_SKIP() << "pngcheck missing";
    for (const char* pasta : {"escudos", "camisas", "selecoes"}) {
        const std::string cmd = "pngcheck -q '" + kTeams + "/" + pasta + "'/*.png >/dev/null 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    if (std::system("command -v identify >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick missing";
    const std::string saida =
        ::testing::TempDir() + "nullescudo-" + std::to_string(getpid()) + ".txt";
    const std::string cmd =
        "identify -format '%m %w %h' '" + kTeams + "/escudos/nullescudo.gif' > '" + saida + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream f(saida);
    std::string lido;
    std::getline(f, lido);
    EXPECT_EQ(lido, "GIF 60 60");
    fs::remove(saida);
}

// The same seed writes the same bytes; the build's world is the one of the
// build's seed.
TEST(WorldFiles, GenerationIsDeterministicAndMatchesTheBuild) {
    PastaTemporaria a("a"), b("b");
    worldgen::ResultadoGeracao ra, rb;
    ASSERT_TRUE(worldgen::geramundo(a.str(), worldgen::sementepadrao, true, ra)) << junta(ra.erros);
    ASSERT_TRUE(worldgen::geramundo(b.str(), worldgen::sementepadrao, true, rb)) << junta(rb.erros);
    const auto ca = conteudo(a.str()), cb = conteudo(b.str());
    EXPECT_TRUE(ca == cb);
    const auto construido = conteudo(kPrograma + "/teams");
    for (const auto& [nome, bytes] : ca) {
        auto it = construido.find(nome.substr(std::string("teams/").size()));
        ASSERT_NE(it, construido.end()) << nome << " missing from the build";
        EXPECT_TRUE(it->second == bytes) << nome << " differs from the build";
    }
}

// The whole default world - every club and national-team file, every badge,
// mini badge, shirt and flag, and the generator's list - pinned by one
// fingerprint, so that any change of the world is a visible decision (and a compiler that
// draws in another order is caught). The value is what the shell gives on the
// folder written for the default seed:
//   cd teams && find . -type f | LC_ALL=C sort | xargs -d '\n' sha256sum | sha256sum
TEST(WorldFiles, TheDefaultWorldIsPinnedByItsFingerprint) {
    PastaTemporaria p("hash");
    worldgen::ResultadoGeracao r;
    ASSERT_TRUE(worldgen::geramundo(p.str(), worldgen::sementepadrao, true, r)) << junta(r.erros);
    std::string lista;
    for (const auto& [nome, bytes] : conteudo(p.str() + "/teams"))
        lista += images::Sha256Hex(bytes.data(), bytes.size()) + "  ./" + nome + "\n";
    EXPECT_EQ(images::Sha256Hex(lista.data(), lista.size()),
              "4114502272b46c2988c9911254c4d303c98d0f31084873c5be020e97121ecf2e");
    EXPECT_EQ(r.clubes + r.selecoes + r.figuras + 1, int(conteudo(p.str() + "/teams").size()));
}

// A second run replaces what the first wrote: files it no longer writes go,
// files it never wrote (a club made in the editor) stay.
TEST(WorldFiles, RegenerationRemovesOnlyItsOwnStaleFiles) {
    PastaTemporaria p("regen");
    worldgen::ResultadoGeracao r1;
    ASSERT_TRUE(worldgen::geramundo(p.str(), 5, false, r1));
    const std::string teams = p.str() + "/teams";
    // A club of the user's and a file the old list names but this run will not write.
    { std::ofstream(teams + "/meu_clube.t11") << "x"; }
    { std::ofstream(teams + "/velho.t11") << "x"; }
    { std::ofstream(p.str() + "/fora.txt") << "x"; }
    {
        std::ofstream lista(p.str() + "/" + worldgen::arquivolista, std::ios::app);
        lista << "teams/velho.t11\n../fora.txt\n";
    }
    worldgen::ResultadoGeracao r2;
    ASSERT_TRUE(worldgen::geramundo(p.str(), 6, false, r2));
    EXPECT_TRUE(fs::exists(teams + "/meu_clube.t11"));
    EXPECT_FALSE(fs::exists(teams + "/velho.t11"));
    EXPECT_TRUE(fs::exists(p.str() + "/fora.txt"));
    // Seed 6 has other club names: none of seed 5's files is left behind.
    size_t t11 = 0;
    for (const auto& e : fs::directory_iterator(teams)) t11 += e.path().extension() == ".t11";
    EXPECT_EQ(t11, size_t(r2.clubes) + 1);
}

TEST(WorldFiles, AnUnwritableFolderIsReportedNotCrashed) {
    PastaTemporaria p("ro");
    { std::ofstream(p.str() + "/teams") << "a file where the folder should be"; }
    worldgen::ResultadoGeracao r;
    EXPECT_FALSE(worldgen::geramundo(p.str(), 1, false, r));
    EXPECT_FALSE(r.erros.empty());
}

}  // namespace
}  // namespace vz::worldtest
