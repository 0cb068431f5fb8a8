// The editor's rules: listing, starters, players, clubs, national teams,
// moves between clubs and copies into national teams.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/characteristics.h"
#include "tests/support/editor/fixture.h"

using namespace vz;
using namespace vz::editor;
using vzt::MundoEditor;

namespace fs = std::filesystem;

namespace {
std::string nomeslot(const Editor& ed, int clube, int slot) {
    return ed.arqelencos[clube].nomes[slot - 1].utf8();
}
DadosJogador jogador(const std::string& nome, int posicao = 3) {
    DadosJogador d;
    d.nome = nome;
    d.posicao = posicao;
    d.caract1 = codigocaract(posicao, 0);
    d.caract2 = codigocaract(posicao, 0);
    return d;
}
}  // namespace

TEST(EditorRegras, ListedRecordsAndTheCountryLevelOrder) {
    MundoEditor m;
    auto c = vzt::clubeteste("z", 1, 11);
    vzt::gravaclubeteste(m.teams, c);
    c.cabecalho.arquivo.setUtf8("velho");
    c.cabecalho.marca = 10;  // an old format: loaded, not listed
    fs::create_directories(m.teams);
    std::vector<uint8_t> bytes(kTamanhoArquivoClube);
    std::memcpy(bytes.data() + 4, &c.cabecalho, sizeof c.cabecalho);
    std::memcpy(bytes.data() + 192, &c.elenco, sizeof c.elenco);
    vzt::gravabytes(m.teams + "/velho.t11", bytes);
    // National teams: a manager and format 11 are both needed.
    struct {
        int pais;
        bool tecnico;
        int marca;
    } casos[] = {{1, true, 11}, {2, false, 11}, {3, true, 10}};
    for (auto caso : casos) {
        arqselecao_ s = vzt::selecaoteste(caso.pais, 3);
        if (!caso.tecnico) s.tecnico.clear();
        vzt::gravaselecaoteste(m.selecoes, s);
        if (caso.marca != 11) {
            auto b = vzt::bytesde(m.selecoes + "/" + std::to_string(caso.pais) + ".s11");
            b[4 + 1688] = static_cast<uint8_t>(caso.marca);
            vzt::gravabytes(m.selecoes + "/" + std::to_string(caso.pais) + ".s11", b);
        }
    }
    m.carrega();
    ASSERT_EQ(m.ed.arqtimes.size(), 2u);
    EXPECT_FALSE(clubelistado(m.ed, m.indice("velho")));
    ASSERT_EQ(linhasclubes(m.ed).size(), 1u);
    EXPECT_EQ(linhasclubes(m.ed)[0].clube, "Clube z");
    auto sel = linhasselecoes(m.ed);
    ASSERT_EQ(sel.size(), 1u);
    EXPECT_EQ(sel[0].id, 1);
    EXPECT_EQ(sel[0].nivel, 18);

    // Country ascending, level descending, then the short name byte by byte
    // (an upper-case initial first).
    Editor ed;
    struct {
        int pais, nivel;
        const char* nome;
    } clubes[] = {{29, 10, "beta"}, {11, 5, "Zeta"}, {29, 10, "Alfa"},
                  {29, 15, "gama"}, {11, 5, "alfa"}, {29, 10, "Beta"}};
    for (auto c2 : clubes) {
        arqtime_ t{};
        t.pais = static_cast<uint8_t>(c2.pais);
        t.nivel = static_cast<uint8_t>(c2.nivel);
        t.nomecurto.setUtf8(c2.nome);
        ed.arqtimes.push_back(t);
        ed.arqelencos.emplace_back();
        ed.arquivostimes.emplace_back();
        ed.excluidos.push_back(0);
    }
    EXPECT_EQ(sortbypaisnivel(ed, {0, 1, 2, 3, 4, 5}), (std::vector<int>{1, 4, 3, 2, 5, 0}));
}

TEST(EditorRegras, AClubNeverGetsATwelfthStarterThroughTheEditor) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("a", 1, 13, 11));
    vzt::gravaselecaoteste(m.selecoes, vzt::selecaoteste(29, 14, 11));
    m.carrega();
    const Elenco clube = elencoclube(0);
    EXPECT_EQ(contatitulares(listaelenco(m.ed, clube)), 11);

    // At 11 a non-starter stays out, and the club is not written.
    fs::remove(m.teams + "/a.t11");
    EXPECT_TRUE(alternatitular(m.ed, clube, 13).ok);
    EXPECT_EQ(m.ed.arqelencos[0].titular[12], 0);
    EXPECT_FALSE(fs::exists(m.teams + "/a.t11"));
    // A starter leaves, and the place is free for the other.
    ASSERT_TRUE(alternatitular(m.ed, clube, 1).ok);
    ASSERT_TRUE(alternatitular(m.ed, clube, 13).ok);
    EXPECT_EQ(m.ed.arqelencos[0].titular[0], 0);
    EXPECT_EQ(m.ed.arqelencos[0].titular[12], 1);
    EXPECT_EQ(contatitulares(listaelenco(m.ed, clube)), 11);
    EXPECT_EQ(vzt::bytesde(m.teams + "/a.t11")[192 + 1000 + 12], 1);

    // A national team at 11: unchanged, but written all the same.
    fs::remove(m.selecoes + "/29.s11");
    EXPECT_TRUE(alternatitular(m.ed, elencoselecao(29), 14).ok);
    EXPECT_EQ(m.ed.arqselecoes[29].titular[13], 0);
    EXPECT_TRUE(fs::exists(m.selecoes + "/29.s11"));

    // Deleting a starter: the slot keeps its mark under "nomeø", and the
    // count drops.
    ASSERT_TRUE(excluijogador(m.ed, clube, 13).ok);
    EXPECT_TRUE(vagamarcada(m.ed.arqelencos[0].nomes[12]));
    EXPECT_EQ(m.ed.arqelencos[0].titular[12], 1);
    EXPECT_EQ(contatitulares(listaelenco(m.ed, clube)), 10);
    EXPECT_EQ(textototal(static_cast<int>(listaelenco(m.ed, clube).size())), "Total:13 jogadores");
    // Slots that are not rows of the list are refused.
    EXPECT_FALSE(alternatitular(m.ed, clube, 13).ok);
    EXPECT_FALSE(alternatitular(m.ed, clube, 26).ok);
    EXPECT_FALSE(excluijogador(m.ed, clube, 0).ok);
}

TEST(EditorRegras, AgeAndFootKeys) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("a", 1, 11));
    m.carrega();
    m.ed.arqelencos[0].idade[0] = 41;
    ASSERT_TRUE(envelhecejogador(m.ed, 0, 1).ok);
    EXPECT_EQ(m.ed.arqelencos[0].idade[0], 42);
    fs::remove(m.teams + "/a.t11");
    ASSERT_TRUE(envelhecejogador(m.ed, 0, 1).ok);  // 42 stays 42, still written
    EXPECT_EQ(m.ed.arqelencos[0].idade[0], 42);
    EXPECT_TRUE(fs::exists(m.teams + "/a.t11"));
    ASSERT_TRUE(mudalado(m.ed, 0, 1, 1).ok);
    EXPECT_EQ(listaelenco(m.ed, elencoclube(0))[0].lado, "E");
    ASSERT_TRUE(mudalado(m.ed, 0, 1, 0).ok);
    EXPECT_EQ(listaelenco(m.ed, elencoclube(0))[0].lado, "D");
}

TEST(EditorRegras, CharacteristicListsFollowThePositionGroup) {
    // Goalkeeper untouched: "Colocação" twice. Midfielder, F3 and "7":
    // "Cruzamento" and "Passe".
    EXPECT_EQ(codigocaract(0, 0), 0);
    EXPECT_EQ(codigocaract(3, 2), 6);
    EXPECT_EQ(codigocaract(3, 7), 11);
    // An entry the list does not have (F5 on a goalkeeper) gives the group's first.
    EXPECT_EQ(codigocaract(0, 4), 0);
    EXPECT_EQ(indicecaract(4, 13), 9);
    EXPECT_EQ(indicecaract(4, 2), -1);
    EXPECT_EQ(indicecaract(0, 5), -1);
    EXPECT_EQ(itenscaract(0, true), (std::vector<std::string>{"F1 - Colocação", "F2 - Def. penalti",
                                                              "F3 - Reflexo", "F4 - Saída gol"}));
    auto segunda = itenscaract(1, false);
    ASSERT_EQ(segunda.size(), 10u);
    EXPECT_EQ(segunda[0], "0 - Armação");
    EXPECT_EQ(segunda[9], "9 - Velocidade");
    EXPECT_EQ(caracteristicasnalista(5, 5).texto, "Cabeceio");
    EXPECT_EQ(caracteristicasnalista(6, 11).texto, "Cru/Pas");
}

TEST(EditorRegras, AddingAndEditingPlayers) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("a", 1, 11));
    m.carrega();
    const Elenco clube = elencoclube(0);

    // Names the file cannot hold are refused, whatever else is typed.
    struct {
        const char* nome;
        const char* mensagem;
    } recusas[] = {
        {"", "Nome do jogador em Branco"},
        {"Zé ☃ Neve", "tem caracteres que não podem ser gravados (☃)"},
        {"Tab\there", "tem caracteres que não podem ser gravados"},
        {"nomeø", "\"nomeø\" marca uma vaga vazia"},
    };
    for (auto r : recusas) {
        Resultado res = adicionajogador(m.ed, clube, jogador(r.nome));
        EXPECT_FALSE(res.ok) << r.nome;
        EXPECT_NE(res.mensagem.find(r.mensagem), std::string::npos) << res.mensagem;
    }
    EXPECT_EQ(contajogadores(m.ed.arqelencos[0]), 12);

    // A goalkeeper whose characteristics came from another group keeps
    // codes of his own; the nationality is remembered for the next one.
    DadosJogador g = jogador("Goleiro Novo", 0);
    g.caract1 = 9;
    g.nacionalidade = 11;
    g.idade = 50;
    int slot = 0;
    ASSERT_TRUE(adicionajogador(m.ed, clube, g, &slot).ok);
    EXPECT_EQ(slot, 13);
    const arqelenco_& e = m.ed.arqelencos[0];
    EXPECT_EQ(e.caract1[12], 0);
    EXPECT_EQ(e.idade[12], 42);
    EXPECT_EQ(e.titular[12], 0);
    EXPECT_EQ(e.extra[12], 0);
    EXPECT_EQ(m.ed.ultimanacionalidade, 11);

    // Forward to goalkeeper: the codes follow the new group; an empty name
    // keeps the old one.
    DadosJogador f = dadosjogador(m.ed, clube, 2);
    EXPECT_EQ(f.nome, "Jogador 2");
    f.nome = "";
    f.posicao = 0;
    f.caract1 = codigocaract(0, 2);
    f.caract2 = 13;  // still the outfield code
    ASSERT_TRUE(editajogador(m.ed, clube, 2, f).ok);
    EXPECT_EQ(nomeslot(m.ed, 0, 2), "Jogador 2");
    EXPECT_EQ(e.posicao[1], 0);
    EXPECT_EQ(e.caract1[1], 2);
    EXPECT_EQ(e.caract2[1], 0);
    f.nome = "Nome ☃";
    EXPECT_FALSE(editajogador(m.ed, clube, 2, f).ok);
    EXPECT_EQ(nomeslot(m.ed, 0, 2), "Jogador 2");

    // 25 rows: the dialog does not open and the action refuses.
    for (int i = 0; podeadicionarjogador(m.ed, clube); ++i)
        ASSERT_TRUE(adicionajogador(m.ed, clube, jogador("Extra " + std::to_string(i))).ok);
    EXPECT_EQ(listaelenco(m.ed, clube).size(), 25u);
    Resultado cheio = adicionajogador(m.ed, clube, jogador("Mais um"));
    EXPECT_FALSE(cheio.ok);
    EXPECT_EQ(cheio.mensagem, kMsgElencoCheio);

    // The last nationality lasts the whole run: entering the editor again
    // (reading the files again) keeps it.
    const int ultima = m.ed.ultimanacionalidade;
    ASSERT_GT(ultima, 0);
    m.carrega();
    EXPECT_EQ(m.ed.ultimanacionalidade, ultima);
}

TEST(EditorRegras, FreeSlotsDifferBetweenClubsAndNationalTeams) {
    MundoEditor m;
    auto c = vzt::clubeteste("a", 1, 11);
    for (int k = 12; k < kSlotsClube; ++k) c.elenco.nomes[k].clear();  // empty, not "nomeø"
    c.elenco.posicao[12] = 7;                                          // not a row of the list
    vzt::gravaclubeteste(m.teams, c);
    auto s = vzt::selecaoteste(29, 16);
    s.nomes[3].clear();
    s.titular[3] = 1;
    vzt::gravaselecaoteste(m.selecoes, s);
    m.carrega();

    // A club's empty-named slots take no one.
    int slot = 0;
    EXPECT_TRUE(adicionajogador(m.ed, elencoclube(0), jogador("Novo"), &slot).ok);
    EXPECT_EQ(slot, -1);
    EXPECT_EQ(contajogadores(m.ed.arqelencos[0]), 12);
    // A national team reuses one, as a non-starter.
    ASSERT_TRUE(adicionajogador(m.ed, elencoselecao(29), jogador("Novo"), &slot).ok);
    EXPECT_EQ(slot, 4);
    EXPECT_EQ(m.ed.arqselecoes[29].titular[3], 0);
    EXPECT_EQ(m.ed.arqselecoes[29].numjogadores, 16);
}

TEST(EditorRegras, AddingAClubChecksItsFieldsInOrder) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("existe", 1, 11));
    m.carrega();
    DadosClube ok;
    ok.nome = "Novo Futebol Clube";
    ok.nomecurto = "Novo";
    ok.tecnico = "Técnico";
    ok.estadio = "Estádio";
    ok.arquivo = "novo";
    struct {
        void (*muda)(DadosClube&);
        const char* mensagem;
    } casos[] = {
        {[](DadosClube& d) { d.nome = d.nomecurto = ""; }, "Nome completo não informado"},
        {[](DadosClube& d) { d.nomecurto = d.tecnico = ""; }, "Nome abreviado não informado"},
        {[](DadosClube& d) { d.tecnico = ""; }, "Técnico não informado"},
        {[](DadosClube& d) { d.estadio = d.arquivo = ""; }, "Estádio não informado"},
        {[](DadosClube& d) { d.arquivo = ""; }, "Nome arquivo não informado"},
        {[](DadosClube& d) { d.nomecurto = "Clube ☃"; }, "Nome abreviado: o texto tem caracteres"},
        {[](DadosClube& d) { d.arquivo = "novo☃"; }, "Nome do arquivo: o texto tem caracteres"},
        {[](DadosClube& d) { d.arquivo = "../fora"; }, "Nome do arquivo inválido"},
        {[](DadosClube& d) { d.arquivo = "a/b"; }, "Nome do arquivo inválido"},
        {[](DadosClube& d) { d.arquivo = ".."; }, "Nome do arquivo inválido"},
        {[](DadosClube& d) { d.arquivo = "a\x01"; }, "Nome do arquivo: o texto tem caracteres"},
        {[](DadosClube& d) { d.arquivo = "EXISTE"; }, "Arquivo já existe, escolha outro nome"},
    };
    for (auto caso : casos) {
        DadosClube d = ok;
        caso.muda(d);
        Resultado r = adicionaclube(m.ed, d);
        EXPECT_FALSE(r.ok) << caso.mensagem;
        EXPECT_NE(r.mensagem.find(caso.mensagem), std::string::npos) << r.mensagem;
    }
    EXPECT_EQ(m.ed.arqtimes.size(), 1u);
    EXPECT_EQ(m.arquivos(m.teams), (std::vector<std::string>{"existe.t11"}));

    // "ST" (entry 26) is stored as 10; outside Brazil no state was chosen;
    // the new club has no players and is not valid.
    DadosClube d = ok;
    d.nivel = 26;
    d.pais = 11;
    int novo = -1;
    ASSERT_TRUE(adicionaclube(m.ed, d, &novo).ok);
    EXPECT_EQ(novo, 1);
    EXPECT_EQ(m.ed.timeeditado, 1);
    const arqtime_& t = m.ed.arqtimes[1];
    EXPECT_EQ(t.nivel, 10);
    EXPECT_EQ(t.estado, kSemEstado);
    EXPECT_EQ(t.valido, 0);
    EXPECT_FALSE(linhaclube(m.ed, 1).valido);
    EXPECT_EQ(m.arquivos(m.teams), (std::vector<std::string>{"existe.t11", "novo.t11"}));
    EXPECT_EQ(listaelenco(m.ed, elencoclube(1)).size(), 0u);
    for (const auto& n : m.ed.arqelencos[1].nomes) EXPECT_TRUE(vagamarcada(n));
    // A key used by a club of this run is taken too.
    EXPECT_FALSE(adicionaclube(m.ed, ok).ok);
}

TEST(EditorRegras, EditingAClubAppliesOnlyWhatChanged) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("a", 1, 11));
    m.carrega();
    const arqtime_ antes = m.ed.arqtimes[0];
    // No change: written again with the same content.
    fs::remove(m.teams + "/a.t11");
    ASSERT_TRUE(editaclube(m.ed, 0, {}).ok);
    EXPECT_TRUE(fs::exists(m.teams + "/a.t11"));
    EXPECT_EQ(std::memcmp(&antes, &m.ed.arqtimes[0], sizeof antes), 0);

    EdicaoClube p;
    p.nome = "";  // emptied by the user: kept
    p.estadio = "Arena Nova";
    p.pais = 29;
    p.estado = 25;
    p.reputacao = 4;
    p.nivel = 3;
    ASSERT_TRUE(editaclube(m.ed, 0, p).ok);
    PainelClube painel = painelclube(m.ed, 0);
    EXPECT_EQ(painel.nome, "Clube a FC");
    EXPECT_EQ(painel.estadio, "Arena Nova");
    EXPECT_EQ(painel.siglaestado, "SP");
    EXPECT_EQ(painel.reputacao, "Continental");
    EXPECT_EQ(painel.nivel, "3");
    p.tecnico = "Técnico ☃";
    EXPECT_FALSE(editaclube(m.ed, 0, p).ok);
    EXPECT_EQ(m.ed.arqtimes[0].tecnico.utf8(), "Técnico");
}

TEST(EditorRegras, NationalTeamsAreAddedOnceAndKeepTheirSlots) {
    MundoEditor m;
    vzt::gravaselecaoteste(m.selecoes, vzt::selecaoteste(11, 16));
    auto velha = vzt::selecaoteste(29, 20);
    velha.tecnico.clear();  // loaded, not listed
    velha.numjogadores = 0;
    vzt::gravaselecaoteste(m.selecoes, velha);
    m.carrega();

    DadosSelecao d;
    d.tecnico = "Novo";
    d.pais = -1;
    EXPECT_FALSE(adicionaselecao(m.ed, d).ok);  // no country chosen
    d.pais = 11;
    EXPECT_EQ(adicionaselecao(m.ed, d).mensagem, kMsgSelecaoExiste);
    d.pais = 29;
    d.tecnico = "";
    EXPECT_EQ(adicionaselecao(m.ed, d).mensagem, kMsgTecnicoSelecao);
    d.tecnico = "Técnico Novo";
    d.nivel = 15;
    ASSERT_TRUE(adicionaselecao(m.ed, d).ok);
    // The loaded players stay; the count comes from the slots.
    EXPECT_EQ(m.ed.arqselecoes[29].numjogadores, 20);
    EXPECT_EQ(listaelenco(m.ed, elencoselecao(29)).size(), 20u);
    EXPECT_EQ(getsimbolo(m.ed, 29), "");  // no symbol, no fallback picture here
    ASSERT_EQ(linhasselecoes(m.ed).size(), 2u);

    // A level the list cannot show, left without a choice, is stored as 0;
    // a level chosen is stored.
    m.ed.arqselecoes[11].nivel = 40;
    DadosSelecao e = dadosselecao(m.ed, 11);
    e.nivel = 0;
    e.cor1 = 0x0000FF;
    ASSERT_TRUE(editaselecao(m.ed, 11, e).ok);
    EXPECT_EQ(m.ed.arqselecoes[11].nivel, 0);
    e.nivel = 7;
    ASSERT_TRUE(editaselecao(m.ed, 11, e).ok);
    EXPECT_EQ(m.ed.arqselecoes[11].nivel, 7);
    EXPECT_EQ(painelselecao(m.ed, 11).cor1, 0x0000FF);
    e.tecnico = "";
    EXPECT_EQ(editaselecao(m.ed, 11, e).mensagem, kMsgTecnicoSelecao);
}

TEST(EditorRegras, MovingAPlayerBetweenClubs) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("a", 1, 11, 5));
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("b", 1, 13));
    auto cheio = vzt::clubeteste("c", 1, 23);
    vzt::gravaclubeteste(m.teams, cheio);
    auto semvaga = vzt::clubeteste("d", 1, 11);
    for (int k = 12; k < kSlotsClube; ++k) semvaga.elenco.nomes[k].clear();
    vzt::gravaclubeteste(m.teams, semvaga);
    m.carrega();
    const int a = m.indice("a"), b = m.indice("b"), c = m.indice("c"), d = m.indice("d");

    // A starter of a arrives in b's first "nomeø" slot as a non-starter,
    // with his own foot; his old slot keeps its mark under "nomeø".
    EXPECT_TRUE(podetransferir(m.ed, b));
    ASSERT_TRUE(transferejogador(m.ed, 2, a, b).ok);
    const arqelenco_& eb = m.ed.arqelencos[b];
    EXPECT_EQ(nomeslot(m.ed, b, 15), "Jogador 2");
    EXPECT_EQ(eb.titular[14], 0);
    EXPECT_EQ(eb.lado[14], 1);
    EXPECT_EQ(eb.idade[14], 21);
    EXPECT_EQ(eb.extra[14], 0);  // the slot's own byte
    EXPECT_TRUE(vagamarcada(m.ed.arqelencos[a].nomes[1]));
    EXPECT_EQ(m.ed.arqelencos[a].titular[1], 1);
    EXPECT_EQ(vzt::bytesde(m.teams + "/b.t11")[192 + 1075 + 14], 1);

    // A club of 25 cannot take anyone.
    ASSERT_TRUE(adicionajogador(m.ed, elencoclube(c), jogador("Vigésimo quinto")).ok);
    EXPECT_FALSE(podetransferir(m.ed, c));
    EXPECT_FALSE(transferejogador(m.ed, 3, a, c).ok);
    EXPECT_EQ(nomeslot(m.ed, a, 3), "Jogador 3");
    // Free slots with empty names take no one: the source keeps him.
    EXPECT_TRUE(podetransferir(m.ed, d));
    EXPECT_TRUE(transferejogador(m.ed, 3, a, d).ok);
    EXPECT_EQ(nomeslot(m.ed, a, 3), "Jogador 3");
    EXPECT_EQ(contajogadores(m.ed.arqelencos[d]), 12);

    // To his own club: he takes the first "nomeø" slot.
    ASSERT_TRUE(transferejogador(m.ed, 3, a, a).ok);
    EXPECT_TRUE(vagamarcada(m.ed.arqelencos[a].nomes[2]));
    EXPECT_EQ(nomeslot(m.ed, a, 2), "Jogador 3");
    EXPECT_EQ(contajogadores(m.ed.arqelencos[a]), 11);
}

TEST(EditorRegras, CopyingIntoANationalTeamCountsItsSlots) {
    MundoEditor m;
    vzt::gravaclubeteste(m.teams, vzt::clubeteste("a", 1, 11, 11));
    auto s = vzt::selecaoteste(29, 26);
    s.numjogadores = 0;  // drifted
    vzt::gravaselecaoteste(m.selecoes, s);
    // A loaded but unlisted country: adding it again starts its count anew.
    auto outra = vzt::selecaoteste(11, 28);
    outra.tecnico.clear();
    vzt::gravaselecaoteste(m.selecoes, outra);
    m.carrega();

    // Twice the same player: two copies, both non-starters.
    ASSERT_EQ(dragjogadorselecao(m.ed, 0, 1), Copia::copiado);
    ASSERT_EQ(dragjogadorselecao(m.ed, 0, 1), Copia::copiado);
    const arqselecao_& b = m.ed.arqselecoes[29];
    EXPECT_EQ(b.nomes[26].utf8(), "Goleiro 1");
    EXPECT_EQ(b.nomes[27].utf8(), "Goleiro 1");
    EXPECT_EQ(b.titular[27], 0);
    EXPECT_EQ(b.numjogadores, 28);
    EXPECT_EQ(m.ed.selecaoeditada, 29);
    // Every slot taken: refused, nothing written.
    const auto antes = vzt::bytesde(m.selecoes + "/29.s11");
    EXPECT_EQ(dragjogadorselecao(m.ed, 0, 2), Copia::semvaga);
    EXPECT_EQ(vzt::bytesde(m.selecoes + "/29.s11"), antes);
    // The club keeps the player.
    EXPECT_EQ(nomeslot(m.ed, 0, 1), "Goleiro 1");

    // Country 11 re-added: its 28 loaded players stay and fill every slot.
    DadosSelecao d;
    d.pais = 11;
    d.tecnico = "Outro";
    ASSERT_TRUE(adicionaselecao(m.ed, d).ok);
    EXPECT_EQ(m.ed.arqselecoes[11].numjogadores, 28);
    m.ed.arqelencos[0].nacionalidade[1] = 11;
    EXPECT_EQ(dragjogadorselecao(m.ed, 0, 2), Copia::semvaga);
    // No national team for the player's country.
    m.ed.arqelencos[0].nacionalidade[1] = 5;
    EXPECT_EQ(dragjogadorselecao(m.ed, 0, 2), Copia::semselecao);
}

TEST(EditorRegras, TypedTextsTheFilesCannotHold) {
    struct {
        const char* texto;
        const char* ruins;
    } casos[] = {
        {"São Paulo Ação Ü€", ""},  // all in Windows-1252
        {"Zé ☃☃ 日本", "☃日本"},
        {"Linha\nNova", "\n"},
        {"\xC3", "\xEF\xBF\xBD"},  // a broken sequence
    };
    for (auto c : casos) EXPECT_EQ(caracteresinvalidos(c.texto), c.ruins) << c.texto;
    EXPECT_EQ(validatexto("Nome", 25, "Nome"), "");
    EXPECT_EQ(validatexto(std::string(26, 'a'), 25, "Nome"),
              "Nome: o texto tem mais de 25 caracteres");
    EXPECT_EQ(validatexto(std::string(25, 'a'), 25, "Nome"), "");
}
