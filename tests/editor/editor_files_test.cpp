// The editor's loading and writing of the data files: damaged files are
// refused or shown safely, every write goes through the game's writers into
// the club's one file, and what the editor writes is what the game reads.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>

#include "newgame/setup.h"
#include "tests/support/editor/fixture.h"

using namespace vz;
using namespace vz::editor;
using vzt::MundoEditor;

namespace fs = std::filesystem;

namespace {
bool contem(const std::vector<std::string>& v, const std::string& trecho) {
    for (const auto& s : v)
        if (s.find(trecho) != std::string::npos) return true;
    return false;
}
}  // namespace

// The independent fixtures: a country id 250, damaged lengths, a state 99, a
// short club file, a national-team record of country 500.
TEST(EditorArquivos, DamagedFilesAreSkippedWithAMessageOrShownSafely) {
    MundoEditor m;
    ASSERT_EQ(vzt::fixture("teams '" + m.pasta.caminho + "'"), 0);
    // A national-team file cut short, and a second file of country 29.
    auto brasil = vzt::bytesde(m.selecoes + "/29.s11");
    vzt::gravabytes(m.selecoes + "/curto.s11", {brasil.begin(), brasil.begin() + 900});
    m.carrega();

    std::vector<std::string> chaves;
    for (const auto& t : m.ed.arqtimes) chaves.push_back(t.arquivo.utf8());
    EXPECT_EQ(chaves, (std::vector<std::string>{"BETA", "alfa", "delta", "omega"}));
    EXPECT_TRUE(contem(m.avisos, "gama.t11 foi ignorado: o arquivo está incompleto (tem "));
    EXPECT_TRUE(contem(m.avisos,
                       "O arquivo de seleção curto.s11 foi ignorado: o arquivo está "
                       "incompleto (tem 900 bytes, e um arquivo de seleção tem 1752)."));
    EXPECT_TRUE(contem(m.avisos, "qualquer.S11 foi ignorado: país 500"));
    EXPECT_EQ(m.ed.arqselecoes[29].tecnico.utf8(), "Técnico da Seleção");

    // Country 250 has no name and no flag; the club is still listed.
    const int beta = m.indice("BETA");
    LinhaClube l = linhaclube(m.ed, beta);
    EXPECT_EQ(l.bandeira, -1);
    EXPECT_EQ(l.paisnome, "");
    EXPECT_EQ(linhasclubes(m.ed).size(), 4u);
    // A state outside 0..26 shows no state.
    PainelClube d = painelclube(m.ed, m.indice("delta"));
    EXPECT_FALSE(d.mostraestado);
    EXPECT_EQ(d.reputacao, "");  // reputation 9
    PainelClube a = painelclube(m.ed, m.indice("alfa"));
    EXPECT_TRUE(a.mostraestado);
    EXPECT_EQ(a.siglaestado, "SP");
    m.ed.arqtimes[m.indice("alfa")].estado = kSemEstado;
    EXPECT_FALSE(painelclube(m.ed, m.indice("alfa")).mostraestado);

    // Squad: "nomeø" and position 9 are not rows; the 20 slots the script
    // left with empty names (position 0) are empty goalkeeper rows;
    // nationality 250 has no flag; characteristic 200 has no name.
    auto linhas = listaelenco(m.ed, elencoclube(m.indice("alfa")));
    ASSERT_EQ(linhas.size(), 23u);
    EXPECT_EQ(linhas[0].nome, "Goleiro Um");
    EXPECT_EQ(linhas[1].nome, "");
    EXPECT_EQ(linhas[1].slot, 6);
    EXPECT_EQ(linhas[21].nome, "Meia Com Um Nome Bem Comprido Demai");
    EXPECT_EQ(linhas[21].carac, "/Vel");
    EXPECT_EQ(linhas[21].lado, "D");  // side 5
    EXPECT_EQ(linhas[22].nome, "Sem Pátria");
    EXPECT_EQ(linhas[22].bandeira, -1);
    EXPECT_EQ(linhas[22].lado, "E");
    // A copy of an unnamed country into a national team is refused.
    EXPECT_EQ(dragjogadorselecao(m.ed, m.indice("alfa"), linhas[22].slot), Copia::semselecao);
    EXPECT_EQ(m.arquivos(m.selecoes),
              (std::vector<std::string>{"29.s11", "curto.s11", "qualquer.S11"}));
}

TEST(EditorArquivos, AClubWrittenBackUnchangedIsByteIdentical) {
    MundoEditor m;
    ASSERT_EQ(vzt::fixture("teams '" + m.pasta.caminho + "'"), 0);
    const auto omega = vzt::bytesde(m.teams + "/omega.t11");
    const auto brasil = vzt::bytesde(m.selecoes + "/29.s11");
    m.carrega();
    ASSERT_TRUE(salvaclube(m.ed, m.indice("omega")).ok);  // F2
    ASSERT_TRUE(salvaselecao(m.ed, 29).ok);
    EXPECT_EQ(vzt::bytesde(m.teams + "/omega.t11"), omega);
    EXPECT_EQ(vzt::bytesde(m.selecoes + "/29.s11"), brasil);
}

// Edited files read by the game's own readers, and dumped by the independent
// script, hold exactly what the editor shows.
TEST(EditorArquivos, EditedFilesReadBackThroughTheGameAndAnIndependentDump) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("base", 1, 10));
    m.carrega();
    const int base = m.indice("base");

    DadosJogador j;
    j.nome = "Último Zagueiro";
    j.posicao = 2;
    j.nacionalidade = 11;
    j.idade = 33;
    j.idolo = true;
    j.caract1 = codigocaract(2, 3);
    j.caract2 = codigocaract(2, 9);
    j.lado = 1;
    int slot = -1;
    ASSERT_TRUE(adicionajogador(m.ed, elencoclube(base), j, &slot).ok);
    EXPECT_EQ(slot, 12);
    EdicaoClube e;
    e.nomecurto = "Ação FC";
    e.cor1 = 0x123456;
    ASSERT_TRUE(editaclube(m.ed, base, e).ok);

    std::string saida = vzt::fixturesaida("dump-club '" + m.teams + "/base.t11'");
    EXPECT_NE(saida.find("size=1317"), std::string::npos);
    EXPECT_NE(saida.find("pais=29 valido=1 marca=11 nivel=12"), std::string::npos);  // now 1 + 11
    EXPECT_NE(saida.find("nomecurto=Ação FC"), std::string::npos);
    EXPECT_NE(saida.find("cor1=1193046 cor2=0"), std::string::npos);
    // name|idolo,nacionalidade,idade,posicao,titular,caract1,caract2,lado,extra
    EXPECT_NE(saida.find("slot11=Último Zagueiro|1,11,33,2,0,7,13,1,0"), std::string::npos);

    ArquivoClube lido;
    std::string motivo;
    ASSERT_TRUE(leclubenovojogo(m.teams + "/base.t11", lido, motivo)) << motivo;
    EXPECT_TRUE(clubeusavel(lido.cabecalho));
    EXPECT_EQ(lido.cabecalho.nomecurto.utf8(), "Ação FC");
    EXPECT_EQ(std::memcmp(&lido.elenco, &m.ed.arqelencos[base], sizeof(arqelenco_)), 0);

    // A national team: the game's scan reads what the editor shows.
    DadosSelecao s;
    s.pais = 11;
    s.tecnico = "Seleção Técnico";
    s.nivel = 20;
    ASSERT_TRUE(adicionaselecao(m.ed, s).ok);
    ASSERT_EQ(dragjogadorselecao(m.ed, base, slot), Copia::copiado);
    std::vector<std::string> avisos;
    auto lidas = varreselecoes(m.selecoes, avisos);
    ASSERT_EQ(lidas.size(), 1u);
    EXPECT_TRUE(selecaousavel(lidas[0]));
    EXPECT_EQ(lidas[0].nomes[0].utf8(), "Último Zagueiro");
    EXPECT_EQ(lidas[0].numjogadores, 1);
    EXPECT_EQ(lidas[0].nivel, 20);
}

// A file name longer than 25 characters gives a key of 25: the first write
// goes under the key and the long file goes, so the game never reads the
// club twice; when the key's file belongs to another club nothing is written.
TEST(EditorArquivos, ALongFileNameBecomesItsKeyAtTheFirstWriteNeverASecondFile) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("x", 1, 11), "abcdefghijklmnopqrstuvwxyz_um.t11");
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("y", 1, 11),
                         "abcdefghijklmnopqrstuvwxyz_dois.t11");
    m.carrega();
    ASSERT_EQ(m.ed.arqtimes.size(), 2u);
    EXPECT_EQ(m.ed.arqtimes[0].arquivo.utf8(), "abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(m.ed.arqtimes[1].arquivo.utf8(), "abcdefghijklmnopqrstuvwxy");

    // The first club to be written takes the short name; its long file goes.
    const int dois = m.indice("abcdefghijklmnopqrstuvwxy");
    ASSERT_EQ(m.ed.arquivostimes[dois], "abcdefghijklmnopqrstuvwxyz_dois.t11");
    Resultado r = envelhecejogador(m.ed, dois, 1);
    ASSERT_TRUE(r.ok) << r.mensagem;
    EXPECT_NE(r.mensagem.find("foi gravado como abcdefghijklmnopqrstuvwxy.t11"), std::string::npos);
    EXPECT_EQ(m.arquivos(m.teams), (std::vector<std::string>{"abcdefghijklmnopqrstuvwxy.t11",
                                                             "abcdefghijklmnopqrstuvwxyz_um.t11"}));
    // The second cannot: its key's file is the other club's.
    const auto antes = vzt::bytesde(m.teams + "/abcdefghijklmnopqrstuvwxy.t11");
    const arqelenco_ elenco = m.ed.arqelencos[1 - dois];
    r = envelhecejogador(m.ed, 1 - dois, 1);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.mensagem.find("já existe e é de outro time"), std::string::npos);
    EXPECT_EQ(vzt::bytesde(m.teams + "/abcdefghijklmnopqrstuvwxy.t11"), antes);
    EXPECT_EQ(std::memcmp(&elenco, &m.ed.arqelencos[1 - dois], sizeof elenco), 0);
    EXPECT_EQ(m.arquivos(m.teams).size(), 2u);
}

TEST(EditorArquivos, AFileOfAnotherCaseIsWrittenInPlaceAndNeverTakenByANewClub) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("beta", 1, 11), "BETA.T11");
    m.carrega();
    ASSERT_TRUE(salvaclube(m.ed, 0).ok);
    EXPECT_EQ(m.arquivos(m.teams), (std::vector<std::string>{"BETA.T11"}));

    // A new club whose key differs only in case would share the file.
    DadosClube c;
    c.nome = c.nomecurto = c.tecnico = c.estadio = "Novo";
    for (const char* chave : {"BETA", "beta", "Beta"}) {
        c.arquivo = chave;
        Resultado r = adicionaclube(m.ed, c);
        EXPECT_FALSE(r.ok) << chave;
        EXPECT_EQ(r.mensagem, kMsgArquivoExiste);
    }
    EXPECT_EQ(m.ed.arqtimes.size(), 1u);
    EXPECT_EQ(m.arquivos(m.teams), (std::vector<std::string>{"BETA.T11"}));
}

TEST(EditorArquivos, AWriteThatFailsChangesNothing) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("a", 1, 11, 11));
    m.carrega();
    const arqelenco_ antes = m.ed.arqelencos[0];
    fs::rename(m.teams, m.pasta / "outra");  // the folder is gone
    Resultado r = excluijogador(m.ed, elencoclube(0), 1);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.mensagem.find("Não foi possível gravar o arquivo a.t11"), std::string::npos);
    EXPECT_EQ(std::memcmp(&antes, &m.ed.arqelencos[0], sizeof antes), 0);
    DadosClube c;
    c.nome = c.nomecurto = c.tecnico = c.estadio = "Novo";
    c.arquivo = "novo";
    EXPECT_FALSE(adicionaclube(m.ed, c).ok);
    EXPECT_EQ(m.ed.arqtimes.size(), 1u);  // no half-added club
}

TEST(EditorArquivos, DeletingAClubRemovesOnlyItsFile) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("a", 1, 11));
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("b", 1, 11), "B.T11");
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("b", 1, 11));
    m.carrega();
    ASSERT_EQ(m.ed.arqtimes.size(), 3u);  // "B.T11", "a.t11", "b.t11"
    EXPECT_EQ(perguntaexclusao(m.ed, 2),
              "Quer mesmo excluir o time Clube b. Campeonatos podem deixar de funcionar "
              "corretamente por isso.");
    ASSERT_TRUE(excluiclube(m.ed, 2).ok);
    EXPECT_EQ(m.arquivos(m.teams), (std::vector<std::string>{"B.T11", "a.t11"}));
    // The row stays, unlisted and never written again.
    EXPECT_EQ(m.ed.arqtimes.size(), 3u);
    EXPECT_EQ(linhasclubes(m.ed).size(), 2u);
    EXPECT_FALSE(salvaclube(m.ed, 2).ok);
    EXPECT_FALSE(excluiclube(m.ed, 2).ok);
    EXPECT_EQ(sortbypaisnivel(m.ed, {0, 1}).size(), 2u);
    EXPECT_EQ(m.arquivos(m.teams).size(), 2u);
}

// Two files of one country: the later one is shown, and writing leaves one
// file, named after the country, so the game never reads an older copy.
TEST(EditorArquivos, ANationalTeamWrittenUnderItsCountryLeavesNoOlderCopy) {
    MundoEditor m;
    vzt::gravaselecaoteste(m.selecoes, vzt::selecaoteste(29, 16), "antigo.s11");
    arqselecao_ nova = vzt::selecaoteste(29, 18);
    nova.tecnico.setUtf8("Novo Técnico");
    vzt::gravaselecaoteste(m.selecoes, nova, "zz.s11");
    vzt::gravaselecaoteste(m.selecoes, vzt::selecaoteste(11, 16));
    m.carrega();
    EXPECT_TRUE(contem(m.avisos,
                       "O arquivo de seleção antigo.s11 foi ignorado: o arquivo zz.s11 é da mesma "
                       "seleção e vale no lugar dele."));
    EXPECT_EQ(m.ed.arqselecoes[29].tecnico.utf8(), "Novo Técnico");
    ASSERT_TRUE(alternatitular(m.ed, elencoselecao(29), 2).ok);
    EXPECT_EQ(m.arquivos(m.selecoes), (std::vector<std::string>{"11.s11", "29.s11"}));
    std::vector<std::string> avisos;
    auto lidas = varreselecoes(m.selecoes, avisos);
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_EQ(lidas[1].tecnico.utf8(), "Novo Técnico");
    EXPECT_EQ(lidas[1].titular[1], 1);
}

// Two files of one country, one of them left out (a format byte the game
// does not read, or no coach): the notice never names the file left out as
// the one that counts, and the one listed stays, in either order; two good
// files give one notice naming both, as a new game's does.
TEST(EditorArquivos, TheNoticeOfTwoFilesOfACountryNamesTheOneThatCounts) {
    arqselecao_ boa = vzt::selecaoteste(29, 16);
    boa.tecnico.setUtf8("Técnico Bom");
    arqselecao_ outraboa = vzt::selecaoteste(29, 17);
    outraboa.tecnico.setUtf8("Técnico Novo");
    arqselecao_ formato = vzt::selecaoteste(29, 16);
    formato.marca = 10;
    formato.tecnico.setUtf8("Técnico Antigo");
    arqselecao_ semtecnico = vzt::selecaoteste(29, 16);
    semtecnico.tecnico.set("");
    boa.marca = outraboa.marca = semtecnico.marca = kMarcaFormato;
    const std::string deixado = "O arquivo de seleção b.s11 foi ignorado: ";
    const std::string formato10 =
        "não está no formato dos arquivos do jogo (o byte de formato é 10, e o jogo lê o 11).";
    const std::string trocado =
        "O arquivo de seleção a.s11 foi ignorado: o arquivo b.s11 é da mesma seleção e vale no "
        "lugar dele.";
    struct Caso {
        const char* nome;
        arqselecao_ a, b;                 // a.s11 and b.s11, read in that order
        std::string tecnico;              // the national team listed
        std::vector<std::string> avisos;  // the whole notice
    };
    const Caso casos[] = {
        {"a good file, then one of another format",
         boa,
         formato,
         "Técnico Bom",
         {deixado + formato10}},
        {"a good file, then one without a coach",
         boa,
         semtecnico,
         "Técnico Bom",
         {deixado + "a seleção não tem técnico, e o editor só mostra as que têm."}},
        {"one of another format, then a good file",
         formato,
         boa,
         "Técnico Bom",
         {"O arquivo de seleção a.s11 foi ignorado: " + formato10}},
        {"two good files", boa, outraboa, "Técnico Novo", {trocado}},
    };
    // The writer gives every file the game's format: the other one is set
    // in the file afterwards.
    auto grava = [](const std::string& pasta, const arqselecao_& sel, const std::string& nome) {
        vzt::gravaselecaoteste(pasta, sel, nome);
        if (sel.marca == kMarcaFormato) return;
        std::vector<uint8_t> b = vzt::bytesde(pasta + "/" + nome);
        b.at(4 + offsetof(arqselecao_, marca)) = sel.marca;
        vzt::gravabytes(pasta + "/" + nome, b);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        MundoEditor m;
        grava(m.selecoes, c.a, "a.s11");
        grava(m.selecoes, c.b, "b.s11");
        m.carrega();
        EXPECT_EQ(m.avisos, c.avisos);
        ASSERT_TRUE(selecaolistada(m.ed, 29));
        EXPECT_EQ(m.ed.arqselecoes[29].tecnico.utf8(), c.tecnico);
        // Written, it is the country's one file, the other one gone.
        ASSERT_TRUE(salvaselecao(m.ed, 29).ok);
        EXPECT_EQ(m.arquivos(m.selecoes), (std::vector<std::string>{"29.s11"}));
    }
}

// A file named after one country may hold another's national team. Writing
// the first country's file must not destroy the second: its file moves to
// its own name, byte for byte, and both are read by the game.
TEST(EditorArquivos, WritingANationalTeamNeverReplacesAnotherCountrysFile) {
    MundoEditor m;
    vzt::gravaselecaoteste(m.selecoes, vzt::selecaoteste(7, 16), "5.s11");
    const auto sete = vzt::bytesde(m.selecoes + "/5.s11");
    m.carrega();
    DadosSelecao d;
    d.pais = 5;
    d.tecnico = "Técnico Cinco";
    ASSERT_TRUE(adicionaselecao(m.ed, d).ok);
    EXPECT_EQ(m.arquivos(m.selecoes), (std::vector<std::string>{"5.s11", "7.s11"}));
    EXPECT_EQ(vzt::bytesde(m.selecoes + "/7.s11"), sete);
    std::vector<std::string> avisos;
    auto lidas = varreselecoes(m.selecoes, avisos);
    ASSERT_EQ(lidas.size(), 2u);
    EXPECT_EQ(lidas[0].pais, 5);
    EXPECT_EQ(lidas[1].pais, 7);
    EXPECT_EQ(lidas[1].tecnico.utf8(), "Técnico 7");
    // Country 7 is written later under its own name alone.
    ASSERT_TRUE(salvaselecao(m.ed, 7).ok);
    EXPECT_EQ(m.arquivos(m.selecoes), (std::vector<std::string>{"5.s11", "7.s11"}));

    // When the other country's own name is taken too, nothing is written.
    MundoEditor n;
    vzt::gravaselecaoteste(n.selecoes, vzt::selecaoteste(7, 16), "5.s11");
    vzt::gravaselecaoteste(n.selecoes, vzt::selecaoteste(8, 16), "7.s11");
    const auto antes = vzt::bytesde(n.selecoes + "/5.s11");
    n.carrega();
    Resultado r = adicionaselecao(n.ed, d);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.mensagem.find("5.s11"), std::string::npos);
    EXPECT_EQ(vzt::bytesde(n.selecoes + "/5.s11"), antes);
    EXPECT_FALSE(selecaolistada(n.ed, 5));
}

TEST(EditorArquivos, PicturesAreLookedUpOnlyUnderSafeNames) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("a", 1, 11));
    m.carrega();
    const std::string escudos = m.teams + "/escudos";
    fs::create_directories(escudos);
    fs::create_directories(m.teams + "/camisas");
    for (const char* f : {"a.gif", "a.png", "b.bmp", "nullescudo.gif", "leia.txt"})
        vzt::gravabytes(escudos + "/" + f, {1});
    vzt::gravabytes(m.pasta / "segredo.png", {1});

    arqtime_& t = m.ed.arqtimes[0];
    t.imagem.setUtf8("a");
    EXPECT_EQ(getescudo(m.ed, 0), escudos + "/a.png");  // .png before .gif
    EXPECT_EQ(getcamisa(m.ed, 0), "");
    t.imagem.setUtf8("../../segredo");
    EXPECT_EQ(getescudo(m.ed, 0), escudos + "/nullescudo.gif");
    EXPECT_EQ(getcamisa(m.ed, 0), "");
    t.imagem.clear();
    EXPECT_EQ(getescudo(m.ed, 0), escudos + "/nullescudo.gif");

    EXPECT_EQ(listafiguras(escudos),
              (std::vector<std::string>{"a.gif", "a.png", "b.bmp", "nullescudo.gif"}));
    EXPECT_EQ(nomefigura("a.png"), "a");
    EXPECT_EQ(nomefigura("x.png.gif"), "x");
    EXPECT_TRUE(escolheescudo(m.ed, 0, "b").ok);
    EXPECT_EQ(getescudo(m.ed, 0), escudos + "/b.bmp");
    // A name the record cannot hold is refused, not cut.
    EXPECT_FALSE(escolheescudo(m.ed, 0, std::string(26, 'x')).ok);
    EXPECT_FALSE(escolheescudo(m.ed, 0, "escudo★").ok);
    EXPECT_EQ(m.ed.arqtimes[0].imagem.utf8(), "b");
}

// Installed, the editor sees the clubs shipped with the game and the user's
// as one list, and writes only into the user's folder: an edited shipped
// club becomes the user's file, which the game then reads; a shipped club
// cannot be deleted, a club of the user's can.
TEST(EditorArquivos, TheEditorWritesOnlyIntoTheUsersFolder) {
    MundoEditor m;
    const std::string meu = m.pasta / "meu/teams";
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("a", 1, 11));
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("b", 1, 11));
    vzt::gravaselecaoteste(m.selecoes, vzt::selecaoteste(29, 16));
    ArquivoClube b = vzt::clubeteste("b", 1, 12);
    b.cabecalho.tecnico.setUtf8("Técnico meu");
    vzt::gravaclubeteste(meu, b);
    const auto jogo = vzt::bytesde(m.teams + "/a.t11");
    const auto selecao = vzt::bytesde(m.selecoes + "/29.s11");
    const PastasDados pastas(m.teams, meu);
    carregatimes(m.ed, pastas, m.avisos);
    ASSERT_EQ(m.ed.arqtimes.size(), 2u);
    EXPECT_EQ(m.ed.arqtimes[1].tecnico.utf8(), "Técnico meu");

    // Editing a shipped club.
    EdicaoClube e;
    e.tecnico = "Outro Técnico";
    ASSERT_TRUE(editaclube(m.ed, m.indice("a"), e).ok);
    EXPECT_EQ(vzt::bytesde(m.teams + "/a.t11"), jogo);
    std::vector<std::string> avisos;
    const auto lidos = varreclubes(pastas, avisos);
    ASSERT_EQ(lidos.size(), 2u);
    EXPECT_EQ(lidos[0].dados.cabecalho.tecnico.utf8(), "Outro Técnico");
    // A national team too.
    ASSERT_TRUE(alternatitular(m.ed, elencoselecao(29), 2).ok);
    EXPECT_EQ(vzt::bytesde(m.selecoes + "/29.s11"), selecao);
    EXPECT_TRUE(fs::exists(meu + "/selecoes/29.s11"));

    // A new club goes to the user's folder; it can be deleted, a shipped one cannot.
    DadosClube d;
    d.nome = d.nomecurto = d.tecnico = d.estadio = "Novo";
    d.arquivo = "novo";
    int novo = -1;
    ASSERT_TRUE(adicionaclube(m.ed, d, &novo).ok);
    EXPECT_TRUE(fs::exists(meu + "/novo.t11"));
    EXPECT_FALSE(fs::exists(m.teams + "/novo.t11"));
    ASSERT_TRUE(excluiclube(m.ed, novo).ok);
    EXPECT_FALSE(fs::exists(meu + "/novo.t11"));
    const Resultado r = excluiclube(m.ed, m.indice("a"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensagem, "O time Clube a vem com o jogo e não pode ser excluído.");
    EXPECT_TRUE(fs::exists(m.teams + "/a.t11"));
    EXPECT_TRUE(clubelistado(m.ed, m.indice("a")));
}
