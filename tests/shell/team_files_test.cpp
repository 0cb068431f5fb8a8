// Club and national-team files: fixtures written by an independent script are
// read exactly, the game's reading rules and index checks apply, the editor's
// writers set their validity rules, and files survive a round trip unchanged.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>

#include "shell/case_compare.h"
#include "shell/save_checks.h"
#include "shell/team_files.h"
#include "tests/support/file_fixtures.h"

using namespace vz;
using vzt::Pasta;

namespace {

std::string u(const FixedString<35>& s) { return s.utf8(); }

// A squad with `goleiros` goalkeepers and `linha` outfield players.
ArquivoClube clube(int goleiros, int linha, const char* chave = "teste") {
    ArquivoClube c;
    c.cabecalho.pais = 29;
    c.cabecalho.nivel = 12;
    c.cabecalho.nomecurto.setUtf8("Teste FC");
    c.cabecalho.arquivo.setUtf8(chave);
    int k = 0;
    for (int i = 0; i < goleiros; ++i, ++k) {
        c.elenco.nomes[k].setUtf8("Goleiro " + std::to_string(i));
        c.elenco.posicao[k] = 0;
    }
    for (int i = 0; i < linha; ++i, ++k) {
        c.elenco.nomes[k].setUtf8("Jogador " + std::to_string(i));
        c.elenco.posicao[k] = static_cast<uint8_t>(1 + i % 4);
    }
    return c;
}

}  // namespace

// A club's key is its file name without ".t11" in any case, wherever it
// stands; names compare with ASCII letters in either case and every other
// byte as it is.
TEST(ArquivosDeTime, KeysAndNamesCompareLettersInAnyCase) {
    const std::pair<const char*, const char*> chaves[] = {
        {"alfa.t11", "alfa"}, {"BETA.T11", "BETA"}, {"gama.T11", "gama"},
        {"a.t11b.t11", "ab"}, {"delta", "delta"},   {".t11", ""},
        {"x.t1", "x.t1"},     {"x.t11.t11", "x"},   {"São.t11", "São"},
    };
    for (const auto& [nome, chave] : chaves) EXPECT_EQ(semextensao(nome), chave) << nome;

    struct Caso {
        const char *a, *b;
        bool iguais;
    };
    for (const Caso& c :
         {Caso{"Clube", "cLUBE", true}, Caso{"", "", true}, Caso{"clube", "clubes", false},
          Caso{"a-1", "A-1", true}, Caso{"x@", "x`", false}, Caso{"SÃO", "são", false}})
        EXPECT_EQ(igualsemcaixa(c.a, c.b), c.iguais) << c.a << " " << c.b;
}

TEST(ArquivosDeTime, FixturesReadExactlyWithTheGameRules) {
    Pasta p;
    ASSERT_EQ(vzt::fixture("teams '" + p.caminho + "'"), 0);
    const std::string teams = p / "teams";

    // Sorted bytewise, extension in any case, folders and other files left out.
    EXPECT_EQ(listaclubes(teams), (std::vector<std::string>{"BETA.T11", "alfa.t11", "delta.t11",
                                                            "gama.t11", "omega.t11"}));

    std::vector<std::string> avisos;
    auto clubes = varreclubes(teams, avisos);
    // BETA refused (country 250) and gama cut short (its squad would read
    // as no players), each told.
    ASSERT_EQ(clubes.size(), 3u);
    EXPECT_EQ(clubes[0].arquivo, "alfa.t11");
    EXPECT_EQ(clubes[1].arquivo, "delta.t11");
    EXPECT_EQ(clubes[2].arquivo, "omega.t11");
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_NE(avisos[0].find("BETA.T11"), std::string::npos);
    EXPECT_NE(avisos[1].find("gama.t11"), std::string::npos);
    EXPECT_EQ(avisos[1].rfind("O arquivo de time gama.t11 foi ignorado: ", 0), 0u) << avisos[1];

    const arqtime_& a = clubes[0].dados.cabecalho;
    EXPECT_EQ(a.pais, 29);
    EXPECT_EQ(a.valido, 1);
    EXPECT_EQ(a.marca, 11);
    EXPECT_EQ(a.nivel, 12);
    EXPECT_EQ(a.nomecurto.utf8(), "Alfa FC");
    EXPECT_EQ(a.nome.utf8(), "Alfa Futebol Clube");
    EXPECT_EQ(a.estadio.utf8(), "Estádio Alfa");
    EXPECT_EQ(a.arquivo.utf8(), "alfa");
    EXPECT_EQ(a.imagem.utf8(), "alfa_img");
    EXPECT_EQ(a.tecnico.utf8(), "Zé Técnico");
    EXPECT_EQ(a.cor1, 0x112233);
    EXPECT_EQ(a.cor2, 0x445566);
    EXPECT_EQ(a.estado, 25);
    EXPECT_EQ(a.reputacao, 3);

    const arqelenco_& e = clubes[0].dados.elenco;
    EXPECT_EQ(u(e.nomes[0]), "Goleiro Um");
    EXPECT_EQ(e.idolo[0], 1);
    EXPECT_EQ(e.nacionalidade[0], 29);
    EXPECT_EQ(e.idade[0], 30);
    EXPECT_EQ(e.posicao[0], 0);
    EXPECT_EQ(e.titular[0], 1);
    EXPECT_EQ(e.caract1[0], 2);
    EXPECT_EQ(e.caract2[0], 3);
    EXPECT_EQ(e.lado[0], 0);
    EXPECT_EQ(e.extra[0], 7);
    EXPECT_TRUE(nomevazio(e.nomes[1]));  // "nomeø"
    // Reading rules: characteristic above 13 reads 0, side 5 reads 0, titular 9 reads 1.
    EXPECT_EQ(u(e.nomes[2]), "Meia Com Um Nome Bem Comprido Demai");
    EXPECT_EQ(e.caract1[2], 0);
    EXPECT_EQ(e.caract2[2], 13);
    EXPECT_EQ(e.lado[2], 0);
    EXPECT_EQ(e.titular[2], 1);
    EXPECT_EQ(e.nacionalidade[2], 11);
    // Index checks: a position outside 0..4 empties the slot; nationality 250
    // becomes the club's country.
    EXPECT_TRUE(nomevazio(e.nomes[3]));
    EXPECT_EQ(u(e.nomes[4]), "Sem Pátria");
    EXPECT_EQ(e.nacionalidade[4], 29);
    EXPECT_EQ(e.lado[4], 1);
    for (int k = 5; k < kSlotsClube; ++k) EXPECT_TRUE(nomevazio(e.nomes[k]));
    ContagemElenco c = contaelencoarquivo(e);
    EXPECT_EQ(c.goleiros, 1);
    EXPECT_EQ(c.linha, 2);

    // Damaged values are kept within their tables.
    const ArquivoClube& d = clubes[1].dados;
    EXPECT_EQ(d.cabecalho.estado, kSemEstado);  // 99
    EXPECT_EQ(d.cabecalho.reputacao, 5);        // 9
    EXPECT_EQ(d.cabecalho.nomecurto.len, 25);   // length byte 200
    EXPECT_EQ(d.cabecalho.nivel, 30);      // not an index: the world builder's own rule applies
    EXPECT_EQ(d.elenco.nomes[0].len, 35);  // length byte 99

    // The short file, read raw (the editor's reading), keeps what it holds
    // and reads the rest as zero.
    ArquivoClube bruto;
    EXPECT_EQ(lerarquivoclube(teams + "/gama.t11", bruto), Leitura::incompleto);
    EXPECT_EQ(bruto.cabecalho.nomecurto.utf8(), "Gama");
    EXPECT_EQ(bruto.cabecalho.reputacao, 0);
    EXPECT_EQ(contaelencoarquivo(bruto.elenco).goleiros + contaelencoarquivo(bruto.elenco).linha,
              0);
    EXPECT_EQ(lerarquivoclube(teams + "/nada.t11", bruto), Leitura::naoabre);

    // The editor's raw reading keeps the bytes as they stand.
    ASSERT_EQ(lerarquivoclube(teams + "/alfa.t11", bruto), Leitura::ok);
    EXPECT_EQ(bruto.elenco.caract1[2], 200);
    EXPECT_EQ(bruto.elenco.posicao[3], 9);
    arqtime_ cab;
    ASSERT_EQ(lercabecalhoclube(teams + "/omega.t11", cab), Leitura::ok);
    EXPECT_TRUE(clubeusavel(cab));
    EXPECT_EQ(cab.nomecurto.utf8(), "Omega");
}

TEST(ArquivosDeTime, AFileThatCannotBeReadIsSkippedAndTheScanGoesOn) {
    Pasta p;
    ASSERT_EQ(vzt::fixture("teams '" + p.caminho + "'"), 0);
    // Listed, then gone (or unreadable) by the time it is read.
    std::vector<std::string> avisos;
    auto clubes = varreclubes(p / "teams", {"alfa.t11", "sumiu.t11", "omega.t11"}, avisos);
    ASSERT_EQ(clubes.size(), 2u);
    EXPECT_EQ(clubes[0].arquivo, "alfa.t11");
    EXPECT_EQ(clubes[1].arquivo, "omega.t11");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("sumiu.t11"), std::string::npos);
    // A file longer than its format is read as far as the format goes.
    auto grande = vzt::bytesde(p / "teams/omega.t11");
    grande.resize(1 << 20, 0xEE);
    vzt::gravabytes(p / "teams/grande.t11", grande);
    ArquivoClube c;
    EXPECT_EQ(lerarquivoclube(p / "teams/grande.t11", c), Leitura::ok);
    EXPECT_EQ(c.cabecalho.nomecurto.utf8(), "Omega");
}

TEST(ArquivosDeTime, NationalTeamFixturesReadExactly) {
    Pasta p;
    ASSERT_EQ(vzt::fixture("teams '" + p.caminho + "'"), 0);
    const std::string pasta = p / "teams/selecoes";
    EXPECT_EQ(listaselecoes(pasta), (std::vector<std::string>{"29.s11", "qualquer.S11"}));
    std::vector<std::string> avisos;
    auto sel = varreselecoes(pasta, avisos);
    ASSERT_EQ(sel.size(), 1u);  // country 500 refused
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("qualquer.S11"), std::string::npos);
    const arqselecao_& s = sel[0];
    EXPECT_EQ(s.pais, 29);
    EXPECT_EQ(s.continente, 1);
    EXPECT_EQ(s.imagem.utf8(), "brasil");
    EXPECT_EQ(s.tecnico.utf8(), "Técnico da Seleção");
    EXPECT_EQ(s.nivel, 20);
    EXPECT_EQ(s.valido, 1);
    EXPECT_TRUE(selecaousavel(s));
    EXPECT_EQ(s.cor2, 0xFFFFFF);
    EXPECT_EQ(s.cor1, 0x00FF00);
    EXPECT_EQ(s.numjogadores, 16);
    EXPECT_EQ(s.reputacao, 5);
    EXPECT_EQ(u(s.nomes[0]), "Goleiro");
    EXPECT_EQ(s.idade[0], 28);
    EXPECT_EQ(s.posicao[0], 0);
    EXPECT_EQ(s.caract1[0], 1);
    EXPECT_EQ(s.caract2[0], 2);
    EXPECT_EQ(s.idolo[0], 1);
    EXPECT_EQ(s.lado[0], 1);
    EXPECT_EQ(u(s.nomes[14]), "Jogador 13");
    EXPECT_EQ(s.idade[14], 33);
    EXPECT_EQ(s.posicao[14], 2);
    // Position 7 empties the slot; characteristics 44 and -3 and side 3 are
    // taken as stored.
    EXPECT_TRUE(nomevazio(s.nomes[15]));
    EXPECT_EQ(s.caract1[15], 44);
    EXPECT_EQ(s.caract2[15], -3);
    EXPECT_EQ(s.lado[15], 3);
}

TEST(ArquivosDeTime, NationalTeamContinentIsRecomputed) {
    for (auto [pais, continente] : {std::pair{131, 4}, {29, 1}, {3, 0}, {107, 3}, {202, 0}}) {
        arqselecao_ s{};
        s.pais = pais;
        s.continente = 9;
        ASSERT_TRUE(normalizaselecao(s));
        EXPECT_EQ(s.continente, continente) << pais;
    }
    arqselecao_ s{};
    s.pais = -1;
    std::string motivo;
    EXPECT_FALSE(normalizaselecao(s, &motivo));
    EXPECT_FALSE(motivo.empty());
}

// A value of a data file that becomes part of a career keeps the range a
// saved career holds it in: a national team's level, colours and players'
// ages and squad status, a club's colours. One value outside refuses the
// file, naming the value (the scan then skips the file, naming it); every
// value at the ends of its range is read. An empty slot's values are never
// read.
// A national team's values are taken as stored (its colours, sides, squad
// status and characteristics; a level and an age within what the rules'
// arithmetic takes); only a value past that refuses the file, told by the
// scan. A club's colours are taken as stored too.
TEST(ArquivosDeTime, OnlyValuesTheRulesCannotTakeRefuseTheFile) {
    auto selecao = [] {
        arqselecao_ s{};
        s.pais = 29;
        s.nivel = 20;
        for (int k = 0; k < 2; ++k) {
            s.nomes[k].setUtf8("Jogador " + std::to_string(k));
            s.idade[k] = 25;
            s.posicao[k] = k == 0 ? 0 : 3;
        }
        s.idade[5] = INT32_MIN;  // an empty slot
        s.titular[5] = -7;
        return s;
    };
    const struct {
        const char* oque;
        std::function<void(arqselecao_&)> muda;
        bool lido;
    } casos[] = {
        {"idade", [](arqselecao_& s) { s.idade[1] = INT32_MIN; }, false},
        {"idade", [](arqselecao_& s) { s.idade[0] = kIdadeExtrema + 1; }, false},
        {"idade", [](arqselecao_& s) { s.idade[0] = -1, s.idade[1] = 256; }, true},
        {"situação", [](arqselecao_& s) { s.titular[0] = -1, s.titular[1] = 3; }, true},
        {"nível", [](arqselecao_& s) { s.nivel = INT32_MIN; }, false},
        {"nível", [](arqselecao_& s) { s.nivel = kNivelExtremo + 1; }, false},
        {"nível", [](arqselecao_& s) { s.nivel = 26; }, true},
        {"nível", [](arqselecao_& s) { s.nivel = -3; }, true},
        {"cor", [](arqselecao_& s) { s.cor1 = 0x1000000, s.cor2 = -1; }, true},
        {"lado", [](arqselecao_& s) { s.lado[0] = 7; }, true},
        {"característica", [](arqselecao_& s) { s.caract1[0] = 40, s.caract2[1] = -2; }, true},
    };
    for (const auto& c : casos) {
        arqselecao_ s = selecao();
        c.muda(s);
        std::string motivo;
        const arqselecao_ antes = s;
        EXPECT_EQ(normalizaselecao(s, &motivo), c.lido) << c.oque << " " << motivo;
        if (!c.lido) {
            EXPECT_EQ(motivo.rfind(c.oque, 0), 0u) << motivo;
        } else {
            EXPECT_EQ(s.nivel, antes.nivel);
            EXPECT_EQ(s.cor1, antes.cor1);
            EXPECT_EQ(s.cor2, antes.cor2);
            EXPECT_EQ(s.lado[0], antes.lado[0]);
            EXPECT_EQ(s.caract1[0], antes.caract1[0]);
            EXPECT_EQ(s.caract2[1], antes.caract2[1]);
            EXPECT_EQ(s.titular[1], antes.titular[1]);
            EXPECT_EQ(s.idade[1], antes.idade[1]);
        }
    }
    for (int32_t cor : {-1, 0x1000000}) {
        ArquivoClube c = clube(1, 11);
        c.cabecalho.cor2 = cor;
        EXPECT_TRUE(normalizaclube(c));
        EXPECT_EQ(c.cabecalho.cor2, cor);
    }

    // The scan skips the file, naming it, and reads the others.
    Pasta p;
    const std::string pasta = p / "selecoes";
    std::filesystem::create_directories(pasta);
    arqselecao_ boa = selecao(), ruim = selecao();
    boa.marca = ruim.marca = kMarcaFormato;
    ruim.pais = 11;
    ruim.idade[1] = INT32_MIN;
    auto grava = [&](const std::string& nome, const arqselecao_& s) {
        std::vector<uint8_t> b(4 + sizeof s);
        b[0] = 1;
        std::memcpy(b.data() + 4, &s, sizeof s);
        vzt::gravabytes(pasta + "/" + nome, b);
    };
    grava("29.s11", boa);
    grava("11.s11", ruim);
    std::vector<std::string> avisos;
    const auto lidas = varreselecoes(pasta, avisos);
    ASSERT_EQ(lidas.size(), 1u);
    EXPECT_EQ(lidas[0].pais, 29);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0],
              "O arquivo de seleção 11.s11 foi ignorado: idade -2147483648 do jogador 2 fora da "
              "faixa -1000000..1000000.");
}

TEST(ArquivosDeTime, ClubWriterValidityRules) {
    struct Caso {
        int goleiros, linha, vazios, nivel;
        uint8_t valido, nivelescrito;
    } casos[] = {
        {1, 11, 0, 12, 1, 12}, {1, 10, 0, 12, 0, 12}, {0, 12, 0, 12, 0, 12},
        {2, 14, 0, 12, 1, 12}, {1, 10, 3, 12, 0, 12},  // "nomeø" slots do not count
        {1, 11, 0, 30, 1, 10},                         // a level above 25 becomes 10
        {1, 11, 0, 26, 1, 10}, {1, 11, 0, 25, 1, 25}, {1, 11, 0, 1, 1, 1},
    };
    Pasta p;
    std::vector<std::string> dumps;
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& caso = casos[i];
        ArquivoClube c = clube(caso.goleiros, caso.linha, ("c" + std::to_string(i)).c_str());
        c.cabecalho.nivel = static_cast<uint8_t>(caso.nivel);
        for (int v = 0; v < caso.vazios; ++v) {
            int k = caso.goleiros + caso.linha + v;
            c.elenco.nomes[k].set(std::string_view(reinterpret_cast<const char*>(kNomeVazio), 5));
            c.elenco.posicao[k] = 3;
        }
        std::string erro;
        ASSERT_TRUE(timesalvar(p.caminho, c.cabecalho, c.elenco, &erro)) << erro;
        // The editor's row itself takes the rules.
        EXPECT_EQ(c.cabecalho.valido, caso.valido) << i;
        EXPECT_EQ(c.cabecalho.nivel, caso.nivelescrito) << i;
        EXPECT_EQ(c.cabecalho.marca, 11);
        dumps.push_back("dump-club '" + p / ("c" + std::to_string(i) + ".t11") + "'");
    }
    std::string saida = vzt::fixtures(dumps);
    for (size_t i = 0; i < std::size(casos); ++i) {
        std::string dump = vzt::dumpde(saida, p / ("c" + std::to_string(i) + ".t11"));
        EXPECT_EQ(dump.rfind("size=1317\nlead=1,1\n", 0), 0u) << dump;
        EXPECT_NE(dump.find("valido=" + std::to_string(casos[i].valido) +
                            " marca=11 nivel=" + std::to_string(casos[i].nivelescrito) + "\n"),
                  std::string::npos)
            << i << dump;
    }
}

TEST(ArquivosDeTime, ClubWriterLayoutMatchesTheIndependentReader) {
    Pasta p;
    ArquivoClube c = clube(1, 11, "São Caetano");
    c.cabecalho.estadio.setUtf8("Anacleto Campanella");
    c.cabecalho.tecnico.setUtf8("Técnico");
    c.cabecalho.cor1 = 123456;
    c.cabecalho.cor2 = -1;
    c.cabecalho.estado = 25;
    c.cabecalho.reputacao = 2;
    c.elenco.idade[0] = 33;
    c.elenco.extra[0] = 9;
    ASSERT_TRUE(timesalvar(p.caminho, c.cabecalho, c.elenco));
    std::string dump = vzt::fixturesaida("dump-club '" + p.caminho + "/São Caetano.t11'");
    EXPECT_NE(dump.find("size=1317\nlead=1,1\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("pais=29 valido=1 marca=11 nivel=12\nnomecurto=Teste FC\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("estadio=Anacleto Campanella\narquivo=São Caetano\n"), std::string::npos)
        << dump;
    EXPECT_NE(dump.find("tecnico=Técnico\ncor1=123456 cor2=-1 estado=25 reputacao=2\n"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find("slot0=Goleiro 0|0,0,33,0,0,0,0,0,9\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("slot11=Jogador 10|0,0,0,3,0,0,0,0,0\n"), std::string::npos) << dump;
}

TEST(ArquivosDeTime, FilesRoundTripByteForByte) {
    Pasta p;
    ASSERT_EQ(vzt::fixture("teams '" + p.caminho + "'"), 0);
    // A club file written by the independent script exactly as the editor
    // writes it comes back identical through our reader and writer.
    ArquivoClube c;
    ASSERT_EQ(lerarquivoclube(p / "teams/omega.t11", c), Leitura::ok);
    std::filesystem::create_directories(p / "out/selecoes");
    ASSERT_TRUE(timesalvar(p / "out", c.cabecalho, c.elenco));
    EXPECT_EQ(vzt::bytesde(p / "out/omega.t11"), vzt::bytesde(p / "teams/omega.t11"));

    arqselecao_ s;
    ASSERT_EQ(lerarquivoselecao(p / "teams/selecoes/29.s11", s), Leitura::ok);
    ASSERT_TRUE(selecaosalvar(p / "out/selecoes", s));
    EXPECT_EQ(vzt::bytesde(p / "out/selecoes/29.s11"), vzt::bytesde(p / "teams/selecoes/29.s11"));
}

TEST(ArquivosDeTime, NationalTeamWriterValidityRules) {
    for (auto [linha, valido] : {std::pair{14, 0}, {15, 1}}) {
        Pasta p;
        arqselecao_ s{};
        s.pais = 29;
        s.nomes[0].setUtf8("Goleiro");
        for (int i = 1; i <= linha; ++i) {
            s.nomes[i].setUtf8("J" + std::to_string(i));
            s.posicao[i] = 4;
        }
        ASSERT_TRUE(selecaosalvar(p.caminho, s));
        EXPECT_EQ(s.valido, valido);
        EXPECT_EQ(s.marca, 11);
        std::string dump = vzt::fixturesaida("dump-selecao '" + p.caminho + "/29.s11'");
        EXPECT_NE(dump.find("size=1752\npais=29 continente=0 nivel=0 valido=" +
                            std::to_string(valido) + " marca=11"),
                  std::string::npos)
            << dump;
    }
    Pasta p;
    arqselecao_ s{};
    s.pais = 203;
    std::string erro;
    EXPECT_FALSE(selecaosalvar(p.caminho, s, &erro));
    EXPECT_FALSE(erro.empty());
    EXPECT_TRUE(std::filesystem::is_empty(p.caminho));
}

TEST(ArquivosDeTime, UnsafeFileKeysNeverReachAPath) {
    Pasta p;
    std::filesystem::create_directories(p / "teams");
    for (const char* chave : {"", "../fora", "a/b", "a\\b", "..", ".", "x\x01y"}) {
        ArquivoClube c = clube(1, 11, chave);
        std::string erro;
        EXPECT_FALSE(timesalvar(p / "teams", c.cabecalho, c.elenco, &erro)) << chave;
        EXPECT_FALSE(erro.empty());
    }
    EXPECT_TRUE(std::filesystem::is_empty(p / "teams"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.caminho), {}), 1);
}

TEST(ArquivosDeTime, EditorLoadKeepsFilesAsTheyAreAndSkipsUnreadableOnes) {
    Pasta p;
    ASSERT_EQ(vzt::fixture("teams '" + p.caminho + "'"), 0);
    // A club file that cannot be opened does not end the scan.
    const std::string fechado = p / "teams/fechado.t11";
    vzt::gravabytes(fechado, std::vector<uint8_t>(1317, 0));
    ::chmod(fechado.c_str(), 0);
    const bool ilegivel = ::access(fechado.c_str(), R_OK) != 0;  // root reads anything

    TabelasEditor tab;
    std::vector<std::string> avisos;
    std::vector<int> progresso;
    carregatimes(p / "teams", tab, avisos, [&](int n) { progresso.push_back(n); });
    std::vector<std::string> chaves;
    for (const arqtime_& t : tab.timeseditor) chaves.push_back(t.arquivo.utf8());
    std::vector<std::string> esperadas = {"BETA", "alfa", "delta"};
    if (!ilegivel) esperadas.push_back("fechado");
    esperadas.insert(esperadas.end(), {"gama", "omega"});
    EXPECT_EQ(chaves, esperadas);
    EXPECT_EQ(tab.elencoseditor.size(), tab.timeseditor.size());
    EXPECT_EQ(progresso.back(), static_cast<int>(esperadas.size()));
    // Loaded whatever their content: country 250, characteristic 200 kept.
    EXPECT_EQ(tab.timeseditor[0].pais, 250);
    EXPECT_EQ(tab.elencoseditor[1].caract1[2], 200);
    // National teams land on the row of their own country; country 500 is skipped.
    ASSERT_EQ(tab.selecoeseditor.size(), 203u);
    EXPECT_EQ(tab.selecoeseditor[29].tecnico.utf8(), "Técnico da Seleção");
    size_t avisosesperados = ilegivel ? 2 : 1;
    EXPECT_EQ(avisos.size(), avisosesperados);
    EXPECT_NE(avisos.back().find("qualquer.S11"), std::string::npos);

    if (ilegivel) {
        std::vector<std::string> avisosjogo;
        auto clubes = varreclubes(p / "teams", avisosjogo);
        EXPECT_EQ(clubes.size(), 4u);
        EXPECT_NE(avisosjogo[1].find("fechado.t11"), std::string::npos);
    }

    // A file given in upper case is written back to that same file.
    ASSERT_TRUE(timesalvar(p / "teams", tab.timeseditor[0], tab.elencoseditor[0]));
    EXPECT_FALSE(std::filesystem::exists(p / "teams/BETA.t11"));
    EXPECT_EQ(vzt::bytesde(p / "teams/BETA.T11").size(), kTamanhoArquivoClube);
}

TEST(ArquivosDeTime, EditorKeyIsTheFileNameCutTo25) {
    Pasta p;
    std::filesystem::create_directories(p / "teams");
    ArquivoClube c = clube(1, 11, "k");
    ASSERT_TRUE(timesalvar(p / "teams", c.cabecalho, c.elenco));
    // A 30-character name on disk gives a 25-character key.
    std::filesystem::rename(p / "teams/k.t11", p / "teams/abcdefghijklmnopqrstuvwxyz1234.t11");
    TabelasEditor tab;
    std::vector<std::string> avisos;
    carregatimes(p / "teams", tab, avisos);
    ASSERT_EQ(tab.timeseditor.size(), 1u);
    EXPECT_EQ(tab.timeseditor[0].arquivo.utf8(), "abcdefghijklmnopqrstuvwxy");
}

// The folder shipped with the game and the user's own are read as one: the
// user's file of a name stands for the shipped one, a new user file joins the
// sorted list, a broken one is skipped with its message, and every write
// goes to the user's folder (made when missing), never the shipped one.
TEST(ArquivosDeTime, TheShippedAndTheUsersFoldersAreReadAsOne) {
    Pasta p;
    const std::string jogo = p / "jogo/teams", meu = p / "meu/teams";
    std::filesystem::create_directories(jogo);
    auto grava = [](const std::string& pasta, ArquivoClube c, const char* nome) {
        c.cabecalho.nomecurto.setUtf8(nome);
        std::string erro;
        ASSERT_TRUE(timesalvar(pasta, c.cabecalho, c.elenco, &erro)) << erro;
    };
    grava(jogo, clube(1, 11, "alfa"), "Alfa");
    grava(jogo, clube(1, 11, "beta"), "Beta do jogo");
    grava(jogo, clube(1, 11, "gama"), "Gama do jogo");
    std::filesystem::create_directories(meu);
    grava(meu, clube(1, 11, "beta"), "Beta meu");
    grava(meu, clube(1, 11, "delta"), "Delta novo");
    ArquivoClube quebrado = clube(1, 11, "gama");
    quebrado.cabecalho.pais = 250;  // no such country
    grava(meu, quebrado, "Gama quebrado");
    const auto alfa = vzt::bytesde(jogo + "/alfa.t11");

    const PastasDados pastas(jogo, meu);
    EXPECT_EQ(listaclubes(pastas),
              (std::vector<std::string>{"alfa.t11", "beta.t11", "delta.t11", "gama.t11"}));
    std::vector<std::string> avisos;
    const auto clubes = varreclubes(pastas, avisos);
    ASSERT_EQ(clubes.size(), 3u);
    EXPECT_EQ(clubes[0].dados.cabecalho.nomecurto.utf8(), "Alfa");
    EXPECT_EQ(clubes[1].dados.cabecalho.nomecurto.utf8(), "Beta meu");
    EXPECT_EQ(clubes[2].dados.cabecalho.nomecurto.utf8(), "Delta novo");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("gama.t11 foi ignorado"), std::string::npos) << avisos[0];

    // A shipped club written back lands in the user's folder.
    ArquivoClube c = clube(2, 12, "alfa");
    std::string erro;
    ASSERT_TRUE(timesalvar(pastas, c.cabecalho, c.elenco, &erro)) << erro;
    EXPECT_EQ(vzt::bytesde(jogo + "/alfa.t11"), alfa);
    EXPECT_TRUE(std::filesystem::exists(meu + "/alfa.t11"));
    // The user's folder is made at the first write.
    const PastasDados novas(jogo, p / "outro/teams");
    arqselecao_ s{};
    s.pais = 29;
    ASSERT_TRUE(selecaosalvar(novas.sub("selecoes"), s, &erro)) << erro;
    EXPECT_TRUE(std::filesystem::exists(p / "outro/teams/selecoes/29.s11"));
    EXPECT_FALSE(std::filesystem::exists(jogo + "/selecoes/29.s11"));
}
