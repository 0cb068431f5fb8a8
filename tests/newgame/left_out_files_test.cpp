// The data files a new world leaves out are told, each once with why: every
// kind of bad club or national-team file, a national-team folder that is
// missing, a file or unreadable (and the tournaments it switches off), the
// lab's list of them, and the clubs beyond what a world holds at the edge of
// that limit, with the world built there saved and loaded back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "fixture.h"
#include "newgame/setup.h"
#include "newgame/world_builder.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/main_record.h"
#include "shell/national_team_record.h"
#include "shell/save_checks.h"
#include "shell/save_file.h"
#include "shell/team_files.h"
#include "shell/world.h"
#include "tests/support/file_fixtures.h"
#include "tests/support/lab.h"
#include "tests/support/newgame/novo_jogo.h"

namespace vz {
namespace {

namespace fs = std::filesystem;
using vzt::NovoJogo;
using vzt::PastaTimes;

// A country of 22 good clubs (Argentina), Brazil's national team, and the
// national-team tournaments on: a world every bad file is left out of.
void mundobom(const PastaTimes& p) {
    vzt::gravapais(p, 11, 22, "arg");
    vzt::gravaselecao(p, 29, 20);
}

std::string clube(const std::string& arquivo, const std::string& motivo) {
    return avisoclube(arquivo, motivo);
}
std::string selecao(const std::string& arquivo, const std::string& motivo) {
    return avisoselecao(arquivo, motivo);
}

// The file `caminho` of `tamanho` bytes, every one zero, made without writing
// them (a sparse file).
void zeros(const std::string& caminho, off_t tamanho) {
    std::ofstream(caminho, std::ios::binary).close();
    ASSERT_EQ(::truncate(caminho.c_str(), tamanho), 0);
}

// Every file a new world refuses for a fault (no regular file, empty or cut
// short, a second file of one national team) is told, once, in the order of
// the names (what is no file first): the set-up's scan and the builder read
// the club files twice, and the list has each once. Files the game does not
// use (all zeros, of any size) are left out without a word. A pipe is never
// opened (the time limit fails the test on a wait), a huge file never read
// whole.
TEST(ArquivosIgnorados, EveryFaultyFileOfANewWorldIsToldOnceWithWhy) {
    vzt::LimiteDeTempo limite(60);
    PastaTimes p;
    mundobom(p);
    const std::string t = p.caminho + "/", s = p.selecoes() + "/";
    zeros(t + "b_zeros.t11", 1317);
    zeros(t + "b_enorme.t11", off_t{1} << 40);  // a terabyte of holes
    zeros(t + "b_vazio.t11", 0);
    std::vector<uint8_t> curto = vzt::bytesclube(vzt::montaclube(vzt::clube("b_curto", 11)));
    curto.resize(700);
    vzt::gravabytes(t + "b_curto.t11", curto);
    fs::create_directory(t + "b_pasta.t11");
    ASSERT_EQ(::mkfifo((t + "b_canal.t11").c_str(), 0644), 0);
    fs::create_symlink(t + "nada.t11", t + "b_quebrado.t11");
    fs::create_symlink(t + "b_laco.t11", t + "b_laco.t11");
    zeros(s + "zeros.s11", 1752);
    zeros(s + "enorme.s11", off_t{1} << 40);
    std::vector<uint8_t> brasil = vzt::bytesde(s + "29.s11");
    vzt::gravabytes(s + "curto.s11", {brasil.begin(), brasil.begin() + 900});
    // A second file of Brazil's: the later name stands for 29.s11.
    vzt::gravabytes(s + "brasil.s11", brasil);
    fs::create_directory(s + "pasta.s11");
    ASSERT_EQ(::mkfifo((s + "canal.s11").c_str(), 0644), 0);

    NovoJogo n(p.caminho, [](ConfiguracaoNovoJogo&) {});
    ASSERT_TRUE(n.r.ok) << n.r.mensagem;
    const std::string naoearquivo = ", não um arquivo";
    EXPECT_EQ(
        n.r.avisos,
        (std::vector<std::string>{
            clube("b_canal.t11", "é um canal (FIFO)" + naoearquivo),
            clube("b_laco.t11", "é um atalho que leva a ele mesmo (um laço de atalhos)"),
            clube("b_pasta.t11", "é uma pasta" + naoearquivo),
            clube("b_quebrado.t11", "é um atalho para algo que não existe"),
            clube("b_curto.t11",
                  "o arquivo está incompleto (tem 700 bytes, e um arquivo de time tem 1317)"),
            clube("b_vazio.t11", "o arquivo está vazio"),
            selecao("canal.s11", "é um canal (FIFO)" + naoearquivo),
            selecao("pasta.s11", "é uma pasta" + naoearquivo),
            selecao("29.s11", "o arquivo brasil.s11 é da mesma seleção e vale no lugar dele"),
            selecao("curto.s11",
                    "o arquivo está incompleto (tem 900 bytes, e um arquivo de seleção tem 1752)"),
        }));
    // One national team, the tournaments on; the 22 clubs in play.
    EXPECT_EQ(n.w->selecoes.size(), 1u);
    EXPECT_EQ(n.w->geral.numtimes, 22);
    EXPECT_TRUE(n.w->geral.copadomundoon);

    // The lab prints the same list, each once, and builds the career.
    const std::string saida = p.caminho + "/carreira.s11";
    const vzt::SaidaLab l = vzt::lab("new --data " + p.caminho + " --out " + saida);
    EXPECT_EQ(l.status, 0) << l.erro;
    EXPECT_EQ(vzt::linhas(l.erro), n.r.avisos);
}

// A world without national teams: a folder of them that is there but
// cannot be read (a file in its place, no permission) is told; one that is
// missing, or holds no usable file, says nothing. Nothing is switched off
// here. A club file that cannot be read is told like any other.
TEST(ArquivosIgnorados, AWorldWithoutNationalTeamsTellsOnlyAFolderItCannotRead) {
    struct Caso {
        const char* nome;
        void (*prepara)(const PastaTimes&);
        std::string aviso;  // after the folder's path; empty: nothing said
    } casos[] = {
        {"missing", [](const PastaTimes& p) { fs::remove_all(p.selecoes()); }, ""},
        {"a file",
         [](const PastaTimes& p) {
             fs::remove_all(p.selecoes());
             vzt::gravabytes(p.selecoes(), {1, 2, 3});
         },
         " não é uma pasta (é um arquivo)."},
        {"no usable file", [](const PastaTimes& p) { zeros(p.selecoes() + "/29.s11", 1752); }, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTimes p;
        vzt::gravapais(p, 11, 22, "arg");
        c.prepara(p);
        NovoJogo n(p.caminho, [](ConfiguracaoNovoJogo&) {});
        ASSERT_TRUE(n.r.ok) << n.r.mensagem;
        if (c.aviso.empty())
            EXPECT_TRUE(n.r.avisos.empty()) << ::testing::PrintToString(n.r.avisos);
        else
            EXPECT_EQ(n.r.avisos,
                      std::vector<std::string>{"A pasta de seleções " + p.selecoes() + c.aviso});
        EXPECT_TRUE(n.w->selecoes.empty());
        EXPECT_TRUE(n.w->geral.copadomundoon);
    }

    // A folder and a club file that cannot be read, as an ordinary user
    // (root reads them).
    PastaTimes q;
    vzt::gravapais(q, 11, 22, "arg");
    const std::string fechado = q.caminho + "/b_fechado.t11";
    vzt::gravabytes(fechado, vzt::bytesde(q.caminho + "/" + listaclubes(q.caminho).front()));
    ASSERT_TRUE(vzt::comousuariocomum(q.caminho, [&] {
        ::chmod(q.selecoes().c_str(), 0);
        ::chmod(fechado.c_str(), 0);
        NovoJogo m(q.caminho, [](ConfiguracaoNovoJogo&) {});
        const std::vector<std::string> esperado = {
            clube("b_fechado.t11",
                  "o arquivo não pode ser lido (sem permissão para lê-lo, ou um erro do disco)"),
            "A pasta de seleções " + q.selecoes() + " não pode ser lida (sem permissão)."};
        if (!m.r.ok || m.r.avisos != esperado) {
            ADD_FAILURE() << ::testing::PrintToString(m.r.avisos);
            if (::geteuid() != 0) ::_exit(1);
        }
    }));
}

// A club file written as the editor writes it, straight to the disk (the
// editor's writer looks the folder over for every file: too slow for
// thousands): a club of `nivel` with one goalkeeper and eleven outfield
// players.
void clubebruto(const std::string& pasta, const std::string& chave, int pais, int nivel) {
    vzt::Clube c = vzt::clube(chave, pais);
    c.nivel = nivel;
    c.jogadores = 0;
    ArquivoClube a = vzt::montaclube(c);
    for (int k = 0; k < 12; ++k) {
        a.elenco.nomes[k].setUtf8(chave + " " + std::to_string(k));
        a.elenco.posicao[k] = static_cast<uint8_t>(k == 0 ? 0 : 1 + k % 4);
        a.elenco.titular[k] = k < 11 ? 1 : 0;
        a.elenco.idade[k] = 25;
        a.elenco.nacionalidade[k] = static_cast<uint8_t>(pais);
    }
    a.cabecalho.valido = 1;
    a.cabecalho.marca = kMarcaFormato;
    vzt::gravabytes(pasta + "/" + chave + ".t11", vzt::bytesclube(a));
}

// The leagues of a world hold kMaximoClubesLigas clubs, what a save holds:
// with that many usable files every club is made, with one more the weakest
// (the later file of the weakest level) is left out with its message. The
// world built at the limit is saved and loads back.
TEST(ArquivosIgnorados, TheClubsOfANewWorldStopAtWhatASaveHolds) {
    PastaTimes p;
    const int maximo = kMaximoClubesLigas;
    char chave[16];
    for (int k = 0; k < maximo; ++k) {
        std::snprintf(chave, sizeof chave, "arg%05d", k);
        clubebruto(p.caminho, chave, 11, 2 + k % 24);
    }
    auto semtorneios = [](ConfiguracaoNovoJogo& c) {
        for (Caixa x : {Caixa::copa, Caixa::inter1, Caixa::inter2, Caixa::copamundo,
                        Caixa::eurocopa, Caixa::copaamerica})
            marcacaixa(c, x, false);
    };
    // The last count that builds: every club, nothing said.
    {
        World w;
        ConfiguracaoNovoJogo c;
        criaconfiguracao(w, c, p.caminho);
        selecionatodas(c);
        semtorneios(c);
        ASSERT_NE(iniciaconfiguracao(w, c), InicioConfiguracao::nenhumaliga);
        EXPECT_EQ(w.geral.numtimes, maximo);
        EXPECT_TRUE(c.avisos.empty()) << c.avisos.front();
    }
    // One more, of the weakest level: it is left out, with its message.
    clubebruto(p.caminho, "arg_fraco", 11, 1);
    clubebruto(p.caminho, "arg_zfraco", 11, 1);
    fs::remove(p.caminho + "/arg00000.t11");
    NovoJogo n(p.caminho, semtorneios);
    ASSERT_TRUE(n.r.ok) << n.r.mensagem;
    EXPECT_EQ(n.w->geral.numtimes, maximo);
    EXPECT_EQ(n.r.avisos,
              (std::vector<std::string>{"O arquivo de time arg_zfraco.t11 ficou de fora: os "
                                        "países escolhidos têm 8121 clubes, e um jogo comporta "
                                        "até 8120 (ficam os de nível mais alto de cada país)."}));
    bool fraco = false;
    for (size_t t = 0; t < static_cast<size_t>(n.w->geral.numtimes); ++t)
        fraco = fraco || n.w->times[t].nome.utf8() == "arg_fraco";
    EXPECT_TRUE(fraco);

    // Saved and loaded back.
    EXPECT_EQ(recusadopelacarga(*n.w), "");
    ASSERT_TRUE(salvajogoem(*n.w, p.caminho + "/limite.s11"));
    World lido;
    const ResultadoCarga r = carregajogo(lido, p.caminho, "limite.s11");
    ASSERT_EQ(r.resultado, Carregou::carregado) << mensagemcarga(r);
    EXPECT_EQ(lido.geral.numtimes, maximo);
}

// With several countries over the limit each keeps as many clubs as the
// largest share that fits, and a country with fewer keeps all of its own.
TEST(ArquivosIgnorados, EveryCountryKeepsItsShareOfAWorld) {
    World w;
    ConfiguracaoNovoJogo c;
    for (int pais : {3, 11, 29}) {
        w.paises.emplace_back();
        w.paises.back().pais = pais;
    }
    auto cabecalhos = [&](int pais, int n) {
        for (int k = 0; k < n; ++k) {
            CabecalhoClube h;
            h.pais = pais;
            h.valido = 1;
            h.marca = 11;
            h.nivel = 1 + k % 25;
            h.nomecurto = "c";
            h.arquivo = std::to_string(pais) + "_" + std::to_string(k) + ".t11";
            c.colocacao.cabecalhos.push_back(h);
        }
    };
    cabecalhos(3, 100);
    cabecalhos(11, 6000);
    cabecalhos(29, 5000);
    limitaclubes(w, c);
    std::map<int, int> porpais;
    for (const CabecalhoClube& h : c.colocacao.cabecalhos) ++porpais[h.pais];
    // 100 + 4010 + 4010 = 8120.
    EXPECT_EQ(porpais, (std::map<int, int>{{3, 100}, {11, 4010}, {29, 4010}}));
    EXPECT_EQ(c.avisos.size(), 100u + 6000u + 5000u - 8120u);
}

}  // namespace
}  // namespace vz
