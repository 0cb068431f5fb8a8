// The settings file: reading every option key with its defaults and
// fallbacks, and writing keys without disturbing the rest of the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "shell/main_record.h"
#include "shell/settings.h"
#include "tests/support/file_fixtures.h"

using namespace vz;
using vzt::Pasta;

namespace {

std::string texto(const std::string& caminho) {
    auto b = vzt::bytesde(caminho);
    return std::string(b.begin(), b.end());
}

void escreve(const std::string& caminho, const std::string& conteudo) {
    vzt::gravabytes(caminho, std::vector<uint8_t>(conteudo.begin(), conteudo.end()));
}

}  // namespace

TEST(ArquivoIni, NoFileGivesTheFreshInstallationDefaults) {
    Pasta p;
    Opcoes o = lerarquivoopcoes(p / "varzelan.ini");
    EXPECT_EQ(o.velocidade, 800);
    EXPECT_EQ(o.velocidade2, 600);
    EXPECT_TRUE(o.intervalo);
    EXPECT_TRUE(o.som);
    EXPECT_FALSE(o.verpenalty);
    EXPECT_FALSE(o.vertrocatecnicos);
    EXPECT_FALSE(o.renovaauto);
    EXPECT_FALSE(o.coresnalista);
    EXPECT_FALSE(o.negrito);
    EXPECT_FALSE(o.manterescalacao);
    EXPECT_EQ(o.salvarauto, 0);
    EXPECT_EQ(o.emails, 0);
    for (int v : o.ver) EXPECT_EQ(v, 0);
    for (int c : o.cores) EXPECT_EQ(c, 255);

    std::string v;
    lerini(p / "varzelan.ini", "opcoes", "opsom", v);
    EXPECT_EQ(v, "nofound");
}

TEST(ArquivoIni, EachKeyConvertsAndFallsBackOnItsOwn) {
    struct Caso {
        const char* linhas;
        int velocidade, velocidade2, salvarauto;
        bool intervalo, verpenalty, som, coresnalista;
    } casos[] = {
        // An index outside the list gives 600; a text that is no number the fallback.
        {"opvelocidade=9\nopnhvelocidade=9\n", 600, 600, 0, true, false, true, false},
        {"opvelocidade=abc\nopnhvelocidade=x\n", 800, 600, 0, true, false, true, false},
        {"opvelocidade=0\nopnhvelocidade=6\n", 3000, 5, 0, true, false, true, false},
        {"opvelocidade=5\nopnhvelocidade=5\n", 100, 50, 0, true, false, true, false},
        {"opvelocidade=6\nopnhvelocidade=0\n", 50, 3000, 0, true, false, true, false},
        // Autosave: above 3 becomes 0; any other integer stays as read.
        {"opsalvar=7\n", 800, 600, 0, true, false, true, false},
        {"opsalvar=-1\n", 800, 600, -1, true, false, true, false},
        {"opsalvar=-2147483648\n", 800, 600, INT32_MIN, true, false, true, false},
        {"opsalvar=3\n", 800, 600, 3, true, false, true, false},
        // "on when not 0" against "on when 1".
        {"opintervalo=2\nop_verpenalty=2\nopsom=0\nopcornalista=2\n", 800, 600, 0, true, false,
         false, false},
        {"opintervalo=0\nop_verpenalty=1\nopsom=7\nopcornalista=1\n", 800, 600, 0, false, true,
         true, true},
        // Keys and section compared without regard to case, blanks around values removed.
        {"OPVELOCIDADE = 4 \nOpSalvar=2\n", 300, 600, 2, true, false, true, false},
        // Keys of another section do not count.
        {"[outra]\nopvelocidade=0\n", 800, 600, 0, true, false, true, false},
    };
    for (const Caso& c : casos) {
        Pasta p;
        escreve(p / "varzelan.ini", std::string("[opcoes]\n") + c.linhas);
        Opcoes o = lerarquivoopcoes(p / "varzelan.ini");
        SCOPED_TRACE(c.linhas);
        EXPECT_EQ(o.velocidade, c.velocidade);
        EXPECT_EQ(o.velocidade2, c.velocidade2);
        EXPECT_EQ(o.salvarauto, c.salvarauto);
        EXPECT_EQ(o.intervalo, c.intervalo);
        EXPECT_EQ(o.verpenalty, c.verpenalty);
        EXPECT_EQ(o.som, c.som);
        EXPECT_EQ(o.coresnalista, c.coresnalista);
    }
}

TEST(ArquivoIni, TheFiveColoursAreOneGroup) {
    Pasta p;
    const std::string ini = p / "varzelan.ini";
    escreve(ini,
            "\xEF\xBB\xBF[opcoes]\r\ncor0=clRed\r\ncor1=$00499494\r\ncor2=8503488\r\ncor3=$"
            "00A3D1D1\r\ncor4=clwhite\r\n");
    Opcoes o = lerarquivoopcoes(ini);
    EXPECT_EQ(o.cores[0], 255);
    EXPECT_EQ(o.cores[1], 4822164);
    EXPECT_EQ(o.cores[2], 8503488);
    EXPECT_EQ(o.cores[3], 0xA3D1D1);
    EXPECT_EQ(o.cores[4], 0xFFFFFF);

    // A missing cor3 sets all five to 255, the others being valid.
    escreve(ini, "[opcoes]\ncor0=$00000001\ncor1=2\ncor2=3\ncor4=4\nopemails=2\nopver42=1\n");
    o = lerarquivoopcoes(ini);
    for (int c : o.cores) EXPECT_EQ(c, 255);
    EXPECT_EQ(o.emails, 2);  // other keys unaffected
    EXPECT_EQ(o.ver[1], 1);
    // A colour text that is not one.
    escreve(ini, "[opcoes]\ncor0=1\ncor1=2\ncor2=3\ncor3=azul\ncor4=4\n");
    for (int c : lerarquivoopcoes(ini).cores) EXPECT_EQ(c, 255);
}

// The list items are taken as the integers read, and the colours as their
// colour texts give them: a value past a list's items stays.
TEST(ArquivoIni, ListItemsAndColoursAreTakenAsRead) {
    Pasta p;
    const std::string ini = p / "varzelan.ini";
    escreve(ini,
            "[opcoes]\nopemails=4\nopver41=2\nopver42=-1\nopver61=1\ncor0=1\ncor1=2\n"
            "cor2=$01000000\ncor3=4\ncor4=5\n");
    Opcoes o = lerarquivoopcoes(ini);
    EXPECT_EQ(o.emails, 4);
    EXPECT_EQ(o.ver[0], 2);
    EXPECT_EQ(o.ver[1], -1);
    EXPECT_EQ(o.ver[2], 1);
    EXPECT_EQ(o.cores[2], 0x01000000);
    escreve(ini, "[opcoes]\nopemails=3\ncor0=1\ncor1=2\ncor2=$00FFFFFF\ncor3=4\ncor4=5\n");
    o = lerarquivoopcoes(ini);
    EXPECT_EQ(o.emails, 3);
    EXPECT_EQ(o.cores[2], 0xFFFFFF);
}

TEST(ArquivoIni, ColourTexts) {
    EXPECT_EQ(textocor(255), "clRed");
    EXPECT_EQ(textocor(0), "clBlack");
    for (int i = 0; i < 5; ++i) {
        std::string t = textocor(kCoresPadrao[i]);
        EXPECT_EQ(t.size(), 9u) << t;
        EXPECT_EQ(t.substr(0, 3), "$00");
        EXPECT_EQ(cortexto(t), kCoresPadrao[i]);
    }
    EXPECT_EQ(textocor(4822164), "$00499494");
    EXPECT_EQ(cortexto("CLRED"), 255);
    EXPECT_FALSE(cortexto("").has_value());
    EXPECT_FALSE(cortexto("$").has_value());
    EXPECT_FALSE(cortexto("12a").has_value());
    EXPECT_FALSE(textointeiro("99999999999").has_value());
    EXPECT_EQ(textointeiro("-2147483648"), INT32_MIN);
    EXPECT_EQ(textointeiro("$FFFFFFFF"), -1);
}

TEST(ArquivoIni, WritingKeepsEveryOtherLine) {
    Pasta p;
    const std::string ini = p / "varzelan.ini";
    // A fresh file gets the section and the key.
    gravarini(ini, "opcoes", "opsom", "0");
    EXPECT_EQ(texto(ini), "[opcoes]\r\nopsom=0\r\n");
    // Replacing a key keeps its place; a new key joins the end of its section.
    escreve(ini,
            "; comentario\n[outra]\nopsom=9\n\n[OPCOES]\nopvelocidade=1\nOpSom=1\n\n[fim]\nx=y\n");
    gravarini(ini, "opcoes", "opsom", "0");
    gravarini(ini, "opcoes", "opemails", "3");
    EXPECT_EQ(texto(ini),
              "; "
              "comentario\r\n[outra]\r\nopsom=9\r\n\r\n[OPCOES]\r\nopvelocidade=1\r\nopsom="
              "0\r\nopemails=3\r\n\r\n"
              "[fim]\r\nx=y\r\n");
    std::string v;
    lerini(ini, "opcoes", "opsom", v);
    EXPECT_EQ(v, "0");
    lerini(ini, "outra", "opsom", v);
    EXPECT_EQ(v, "9");
    lerini(ini, "fim", "nada", v);
    EXPECT_EQ(v, "nofound");
    // A value that would break the line format is not written.
    gravarini(ini, "opcoes", "opsom", "1\n[x]");
    gravarini(ini, "opcoes", "a=b", "1");
    lerini(ini, "opcoes", "opsom", v);
    EXPECT_EQ(v, "0");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.caminho), {}), 1);
}

TEST(ArquivoIni, WriteErrorsAreSwallowed) {
    Pasta p;
    // A folder that does not exist: nothing happens, nothing is thrown.
    EXPECT_NO_THROW(gravarini(p / "nao/existe/varzelan.ini", "opcoes", "opsom", "1"));
    EXPECT_FALSE(std::filesystem::exists(p / "nao"));
}

TEST(ArquivoIni, LeropcoesFillsTheMainRecordFromTheFileInUse) {
    Pasta p;
    escreve(p / "v.ini",
            "[opcoes]\nopvelocidade=2\nopnegrito=1\nopcontrato=1\nopescalacao=1\nopver61=1\n");
    definearquivoini(p / "v.ini");
    EXPECT_EQ(arquivoini(), p / "v.ini");
    geral_ g{};
    leropcoes(g);
    definearquivoini("");
    EXPECT_EQ(g.velocidade, 1500);
    EXPECT_EQ(g.velocidade2, 600);
    EXPECT_EQ(g.negrito, 1);
    EXPECT_EQ(g.renovaauto, 1);
    EXPECT_EQ(g.manterescalacao, 1);
    EXPECT_EQ(g.intervalo, 1);
    EXPECT_EQ(g.som, 1);
    EXPECT_EQ(g.ver[2], 1);
    EXPECT_EQ(g.cores[4], 255);
    EXPECT_NE(arquivoini(), p / "v.ini");
    EXPECT_EQ(std::filesystem::path(arquivoini()).filename(), "varzelan.ini");
}

TEST(ArquivoIni, OptionsScreenChangesGoToTheCareerAndTheFile) {
    Pasta p;
    definearquivoini(p / "varzelan.ini");
    geral_ g{};
    preparaopcoes(g);
    EXPECT_EQ(g.velocidade, 600);
    EXPECT_EQ(indicevelocidade(800), -1);  // no item: the list shows no selection
    EXPECT_EQ(indicevelocidade(600), 3);
    EXPECT_EQ(indicevelocidade2(5), 6);
    EXPECT_EQ(indicevelocidade2(100), -1);

    escolheopcao(g, "opvelocidade", 2);
    escolheopcao(g, "opnhvelocidade", 6);
    escolheopcao(g, "op_verpenalty", 1);
    escolheopcao(g, "opsom", 0);
    escolheopcao(g, "opcornalista", 1);
    escolheopcao(g, "opsalvar", 2);
    escolheopcao(g, "desconhecida", 1);
    escolhecor(g, 2, 255);
    EXPECT_EQ(g.velocidade, 1500);
    EXPECT_EQ(g.velocidade2, 5);
    EXPECT_EQ(g.verpenalty, 1);
    EXPECT_EQ(g.som, 0);
    EXPECT_EQ(g.coresnalista, 1);
    EXPECT_EQ(g.salvarauto, 2);
    EXPECT_EQ(g.cores[2], 255);
    std::string v;
    lerini("opcoes", "opvelocidade", v);
    EXPECT_EQ(v, "2");
    lerini("opcoes", "cor2", v);
    EXPECT_EQ(v, "clRed");
    lerini("opcoes", "desconhecida", v);
    EXPECT_EQ(v, "nofound");

    // What was written is what a new game reads.
    corespadrao(g);
    Opcoes o = lerarquivoopcoes(p / "varzelan.ini");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(o.cores[i], kCoresPadrao[i]);
    EXPECT_EQ(o.velocidade, 1500);
    EXPECT_EQ(o.velocidade2, 5);
    EXPECT_TRUE(o.verpenalty);
    EXPECT_FALSE(o.som);
    EXPECT_EQ(o.salvarauto, 2);
    definearquivoini("");

    EXPECT_TRUE(salvaraofecharopcoes(g));
    g.nomesave.setUtf8("x.s11");
    EXPECT_FALSE(salvaraofecharopcoes(g));
    g.nomesave.clear();
    g.salvarauto = 0;
    EXPECT_FALSE(salvaraofecharopcoes(g));
}

// A settings file that exists but cannot be read is never rewritten from
// nothing (every other setting would be lost): it is left as it is, byte for
// byte, and reads as no keys. A pipe or a huge file is never waited on.
TEST(ArquivoIni, AFileThatCannotBeReadIsLeftAlone) {
    const std::string conteudo = "[opcoes]\r\nopsom=0\r\nopvelocidade=2\r\n";
    struct Caso {
        const char* nome;
        std::function<void(const std::string&)> prepara;
    } casos[] = {
        {"no read permission",
         [&](const std::string& ini) {
             escreve(ini, conteudo);
             ::chmod(ini.c_str(), 0200);
         }},
        {"a pipe", [](const std::string& ini) { ASSERT_EQ(::mkfifo(ini.c_str(), 0644), 0); }},
        {"a folder", [](const std::string& ini) { std::filesystem::create_directory(ini); }},
        {"over 1 MiB",
         [&](const std::string& ini) {
             escreve(ini, conteudo);
             std::filesystem::resize_file(ini, (1 << 20) + 1);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Pasta p;
        const std::string ini = p / "varzelan.ini";
        c.prepara(ini);
        const auto antes = std::filesystem::status(ini);
        const auto tamanho = std::filesystem::is_regular_file(ini) ? vzt::bytesde(ini).size() : 0;
        vzt::LimiteDeTempo limite(20);
        ASSERT_TRUE(
            vzt::comousuariocomum(p.caminho, [&] { gravarini(ini, "opcoes", "opemails", "1"); }));
        if (std::string(c.nome) != "no read permission") {
            std::string v;
            lerini(ini, "opcoes", "opsom", v);
            EXPECT_EQ(v, "nofound");
        }
        EXPECT_EQ(std::filesystem::status(ini).type(), antes.type());
        EXPECT_EQ(vzt::modo(ini), static_cast<unsigned>(antes.permissions()));
        if (std::filesystem::is_regular_file(ini)) {
            ::chmod(ini.c_str(), 0600);
            EXPECT_EQ(vzt::bytesde(ini).size(), tamanho);
            EXPECT_EQ(texto(ini).substr(0, conteudo.size()), conteudo);
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(p.caminho), {}), 1);
    }
}

TEST(ArquivoIni, RewritingKeepsTheFileMode) {
    Pasta p;
    const std::string ini = p / "varzelan.ini";
    escreve(ini, "[opcoes]\nopsom=1\n");
    ::chmod(ini.c_str(), 0600);
    gravarini(ini, "opcoes", "opsom", "0");
    EXPECT_EQ(vzt::modo(ini), 0600u);
    EXPECT_EQ(texto(ini), "[opcoes]\r\nopsom=0\r\n");
}

// Every UTF-8 mark at the start is dropped when reading, so the section line
// is the same however many marks an editor left; a rewrite writes none.
TEST(ArquivoIni, LeadingUtf8MarksAreAllDropped) {
    const std::string marca = "\xEF\xBB\xBF";
    for (int marcas = 0; marcas <= 3; ++marcas) {
        SCOPED_TRACE(marcas);
        Pasta p;
        const std::string ini = p / "varzelan.ini";
        std::string inicio;
        for (int i = 0; i < marcas; ++i) inicio += marca;
        escreve(ini, inicio + "[opcoes]\r\nopsom=0\r\n");
        std::string v;
        lerini(ini, "opcoes", "opsom", v);
        EXPECT_EQ(v, "0");
        gravarini(ini, "opcoes", "opemails", "2");
        EXPECT_EQ(texto(ini), "[opcoes]\r\nopsom=0\r\nopemails=2\r\n");
        lerini(ini, "opcoes", "opsom", v);
        EXPECT_EQ(v, "0");
    }
}
