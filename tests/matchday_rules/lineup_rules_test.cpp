// The lineup screen's rules on small squads: the squad list's states, icons
// and texts, the automatic lineup, the drops, the captions, the commit into
// the day's lineup row, and the kept lineup through a save and a load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchday/rules/lineup_rules.h"
#include "matchday/test_world.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/kept_lineup_record.h"
#include "shell/lineup_record.h"
#include "shell/message_record.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/save_file.h"
#include "shell/settings.h"
#include "shell/world.h"
#include "tests/support/matchday/fixture.h"

namespace {

using namespace vzteste;

const double kHoje = codificadata(2011, 3, 6);

// A fake of the caption font: 6 pixels a byte.
int largura(std::string_view s) { return static_cast<int>(s.size()) * 6; }

// A club of 24 players: 2 goalkeepers, 6 each of laterals, centre-backs and
// midfielders, 4 forwards; the stronger of each pair of sides has the higher
// number. Today is a league day.
struct Elenco {
    World w;
    int t;
    std::vector<int> goleiros, laterais, zagueiros, meias, atacantes;
    Elenco() {
        t = novotime(w, true);
        w.geral.tipo = 1;
        w.geral.dia = 30;
        w.calendario[30].data = kHoje;
        auto add = [&](std::vector<int>& v, int posicao, int forca, int lado, int funcao) {
            const int p = novojogador(w, t, posicao, forca, 100, lado, funcao);
            w.jogadores[p].contratoate = kHoje + 300;
            w.jogadores[p].caract1 = 3;
            w.jogadores[p].caract2 = 4;
            v.push_back(p);
        };
        add(goleiros, 0, 60, 0, 0);
        add(goleiros, 0, 70, 0, 0);
        for (int i = 0; i < 6; ++i) add(laterais, 1, 50 + i, i % 2, 0);
        for (int i = 0; i < 6; ++i) add(zagueiros, 2, 50 + i, i % 2, 0);
        for (int i = 0; i < 6; ++i) add(meias, 3, 50 + i, i % 2, i % 3);
        for (int i = 0; i < 4; ++i) add(atacantes, 4, 50 + i, i % 2, 0);
    }
    int linha(const EscalacaoTela& e, int p) const {
        for (size_t i = 0; i < e.lista.size(); ++i)
            if (e.lista[i].jogador == p) return static_cast<int>(i);
        return -1;
    }
};

TEST(ListaEscalacao, StatesIconsAndTextsOfEachPlayer) {
    struct Caso {
        const char* nome;
        void (*prepara)(jogador_&);
        bool selecao;
        int estado, icone, condicao;
        const char* dica;
    };
    const Caso casos[] = {
        {"available", [](jogador_&) {}, false, 0, 58 + 7, 0, ""},
        {"joined this round", [](jogador_& j) { j.recemchegado = 1; }, false, 4, 88, 0,
         "Disponível só no próximo jogo"},
        {"joined and injured",
         [](jogador_& j) {
             j.recemchegado = 1;
             j.contundidoate = kHoje + 5;
         },
         false, 3, 87, 3, "Jogador contundido"},
        {"three yellows today", [](jogador_& j) { j.amarelos[1] = 3; }, false, 3, 87, 4,
         "Suspenso para este jogo"},
        {"yellows of another kind", [](jogador_& j) { j.amarelos[2] = 3; }, false, 0, 65, 0, ""},
        {"suspended today", [](jogador_& j) { j.suspensoes[1] = 1; }, false, 3, 87, 1,
         "Suspenso para este jogo"},
        {"suspended in the cup", [](jogador_& j) { j.suspensoes[2] = 2; }, false, 0, 65, 0, ""},
        {"contract expired", [](jogador_& j) { j.contratoate = kHoje - 1; }, false, 4, 88, 0,
         "Contrato expirado"},
        {"idol", [](jogador_& j) { j.idolo = 1; }, false, 0, 65, 12, ""},
        {"injured idol",
         [](jogador_& j) {
             j.idolo = 1;
             j.contundidoate = kHoje + 1;
         },
         false, 3, 87, 7, "Jogador contundido"},
        {"national team ignores the contract", [](jogador_& j) { j.contratoate = kHoje - 1; }, true,
         0, 58, 0, ""},
        {"national team ignores a new arrival", [](jogador_& j) { j.recemchegado = 1; }, true, 0,
         58, 0, "Disponível só no próximo jogo"},
    };
    for (const Caso& c : casos) {
        Elenco el;
        const int p = el.meias[2];
        el.w.jogadores[p].camisa = 7;
        c.prepara(el.w.jogadores[p]);
        const EscalacaoTela e = abreescalacao(el.w, el.t, c.selecao);
        const int l = el.linha(e, p);
        ASSERT_GE(l, 0) << c.nome;
        EXPECT_EQ(e.lista[l].estado, c.estado) << c.nome;
        EXPECT_EQ(iconelinha(el.w, e, l), c.icone) << c.nome;
        EXPECT_EQ(e.condicoes[l], c.condicao) << c.nome;
        EXPECT_EQ(e.dicas[l], c.dica) << c.nome;
    }
}

// A national team's list starts its available players at 58 whatever their
// numbers; a row whose state changes, and every row of the automatic lineup
// or of a restore, takes its icon by the shirt number then.
TEST(ListaEscalacao, ANationalTeamsIconsFollowEveryRefresh) {
    Elenco el;
    for (size_t i = 0; i < el.meias.size(); ++i) el.w.jogadores[el.meias[i]].camisa = int(i) + 5;
    el.w.jogadores[el.goleiros[1]].camisa = 1;
    el.w.jogadores[el.zagueiros[0]].suspensoes[1] = 1;
    EscalacaoTela e = abreescalacao(el.w, el.t, true);
    for (size_t l = 0; l < e.lista.size(); ++l)
        EXPECT_EQ(iconelinha(el.w, e, int(l)), e.lista[l].jogador == el.zagueiros[0] ? 87 : 58)
            << l;
    // A drop recomputes the rows it touches, no other.
    ASSERT_TRUE(soltanacamisa(el.w, e, el.meias[0], 5));
    EXPECT_EQ(iconelinha(el.w, e, el.linha(e, el.meias[0])), 5);
    EXPECT_EQ(iconelinha(el.w, e, el.linha(e, el.meias[1])), 58);
    // The automatic lineup recomputes every row of the states 0 to 2.
    ASSERT_TRUE(escolheformacao(el.w, e, 4, nullptr));
    EXPECT_EQ(iconelinha(el.w, e, el.linha(e, el.goleiros[1])), 1);  // the starting goalkeeper
    for (size_t i = 0; i < el.meias.size(); ++i) {
        const int p = el.meias[i], l = el.linha(e, p);
        const int base = e.lista[size_t(l)].estado == kTitular   ? 0
                         : e.lista[size_t(l)].estado == kReserva ? 29
                                                                 : 58;
        EXPECT_EQ(iconelinha(el.w, e, l), base + int(i) + 5) << i;
    }
    EXPECT_EQ(iconelinha(el.w, e, el.linha(e, el.zagueiros[0])), 87);
}

TEST(ListaEscalacao, GoalkeepersFirstAndTheWeakestFirstWithinAPosition) {
    Elenco el;
    el.w.jogadores[el.zagueiros[0]].caract1 = 40;  // broken: repaired on the way
    el.w.jogadores[el.goleiros[0]].caract2 = -3;
    const EscalacaoTela e = abreescalacao(el.w, el.t, false);
    ASSERT_EQ(e.lista.size(), 24u);
    EXPECT_EQ(e.lista[0].jogador, el.goleiros[0]);
    EXPECT_EQ(e.lista[1].jogador, el.goleiros[1]);
    for (size_t i = 1; i < e.lista.size(); ++i) {
        const jogador_& a = el.w.jogadores[e.lista[i - 1].jogador];
        const jogador_& b = el.w.jogadores[e.lista[i].jogador];
        if (a.posicao == b.posicao && a.funcao == b.funcao) {
            EXPECT_LE(a.forca, b.forca);
        }
    }
    EXPECT_EQ(el.w.jogadores[el.zagueiros[0]].caract1, 13);
    EXPECT_EQ(el.w.jogadores[el.goleiros[0]].caract2, 1);
    // The captain's list shows "name - letter"; a value that is no player shows nothing.
    const auto itens = itensjogadores(el.w, e);
    EXPECT_EQ(itens[0], "J1 - G");
    el.w.times[el.t].capitao = el.meias[0];
    EXPECT_EQ(itemdojogador(el.w, e, el.meias[0]), el.linha(e, el.meias[0]));
    EXPECT_EQ(itemdojogador(el.w, e, 0), -1);
}

TEST(EscalacaoAutomatica, TheSameFormationTwiceGivesTheSameLineup) {
    Elenco el;
    el.w.jogadores[el.atacantes[3]].recemchegado = 1;  // never chosen
    EscalacaoTela e = abreescalacao(el.w, el.t, false);
    ASSERT_TRUE(escolheformacao(el.w, e, 4, nullptr));
    std::vector<int> primeira;
    for (int i = 1; i <= 18; ++i) primeira.push_back(e.vagas[i].jogador);
    EXPECT_EQ(e.vagas[1].jogador, el.goleiros[1]);
    EXPECT_EQ(e.vagas[12].jogador, el.goleiros[0]);
    for (int i = 1; i <= 18; ++i) EXPECT_NE(e.vagas[i].jogador, el.atacantes[3]) << i;
    // A player placed by hand is released when a formation is picked again.
    ASSERT_TRUE(trocacamisas(el.w, e, 2, 12));
    ASSERT_TRUE(escolheformacao(el.w, e, 4, nullptr));
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(e.vagas[i].jogador, primeira[i - 1]) << i;
    for (size_t l = 0; l < e.lista.size(); ++l) {
        const int v = vagadojogador(e, e.lista[l].jogador);
        const int esperado = v < 0     ? (e.lista[l].jogador == el.atacantes[3] ? 4 : 0)
                             : v <= 11 ? 1
                                       : 2;
        EXPECT_EQ(e.lista[l].estado, esperado) << l;
    }
}

TEST(EscalacaoAutomatica, WideMidfieldersAreNotShownOutOfPosition) {
    Elenco el;
    for (int p : el.laterais) el.w.jogadores[p].suspensoes[1] = 1;  // no Lateral today
    for (int i = 0; i < 4; ++i) {                                   // wide midfielders (role 1)
        const int p = novojogador(el.w, el.t, 3, 40 + i, 100, i % 2, 1);
        el.w.jogadores[p].contratoate = kHoje + 300;
    }
    EscalacaoTela e = abreescalacao(el.w, el.t, false);
    el.w.geral.manterescalacao = 0;
    escolheformacao(el.w, e, 3, nullptr);  // "4-5-1": codes 10 and 17 on the wings
    int alas = 0;
    for (int i = 2; i <= 11; ++i) {
        if (e.vagas[i].codigo != 10 && e.vagas[i].codigo != 17) continue;
        ++alas;
        const int p = e.vagas[i].jogador;
        ASSERT_GT(p, 0);
        EXPECT_EQ(el.w.jogadores[p].posicao, 3);
        EXPECT_EQ(el.w.jogadores[p].funcao, 1);
        const LegendaCamisa l = legendacamisa(el.w, i, p, e.vagas[i].codigo, largura);
        EXPECT_EQ(l.markup.find("#DFDF00"), std::string::npos);
        EXPECT_EQ(l.dica, "");
    }
    EXPECT_EQ(alas, 2);
    // The keep option is off, yet the automatic lineup was kept.
    ASSERT_EQ(el.w.escalacoessalvas.size(), 1u);
    EXPECT_EQ(el.w.escalacoessalvas[0].jogadoresvaga[0], e.vagas[1].jogador);
}

TEST(Arrastar, TheDropsOfTheLineupScreen) {
    Elenco el;
    EscalacaoTela e = abreescalacao(el.w, el.t, false);
    escolheformacao(el.w, e, 4, nullptr);
    const int em5 = e.vagas[5].jogador, em7 = e.vagas[7].jogador;

    // The player of slot 5 dragged from the list onto the shirt of slot 7.
    EXPECT_TRUE(soltanacamisa(el.w, e, em5, 7));
    EXPECT_EQ(e.vagas[5].jogador, -1);
    EXPECT_EQ(e.vagas[7].jogador, em5);
    EXPECT_EQ(e.lista[el.linha(e, em7)].estado, 0);
    EXPECT_EQ(e.lista[el.linha(e, em5)].estado, 1);

    // A centre-back in goal: allowed, shown yellow as improvised.
    const int zagueiro = el.zagueiros[0];
    ASSERT_EQ(vagadojogador(e, zagueiro), -1);
    EXPECT_TRUE(soltanacamisa(el.w, e, zagueiro, 1));
    const LegendaCamisa l = legendacamisa(el.w, 1, zagueiro, e.vagas[1].codigo, largura);
    EXPECT_NE(l.markup.find("<FONT color=\"#DFDF00\">"), std::string::npos);
    EXPECT_EQ(l.dica, "Z improvisado como G");

    // An unavailable player is ignored.
    el.w.jogadores[el.atacantes[0]].contundidoate = kHoje + 3;
    e = abreescalacao(el.w, el.t, false);
    escolheformacao(el.w, e, 9, nullptr);  // "3-5-2" has a centre-back at code 4
    const int antes = e.vagas[9].jogador;
    EXPECT_FALSE(soltanacamisa(el.w, e, el.atacantes[0], 9));
    EXPECT_EQ(e.vagas[9].jogador, antes);

    // The shirt at code 4 moved onto the square of code 22 keeps its player.
    int vaga4 = 0;
    for (int i = 2; i <= 11; ++i)
        if (e.vagas[i].codigo == 4) vaga4 = i;
    ASSERT_GT(vaga4, 0);
    const int jogador4 = e.vagas[vaga4].jogador;
    EXPECT_EQ(movecamisa(e, vaga4, pontoscampo[22].x + 41, pontoscampo[22].y), 22);
    EXPECT_EQ(e.vagas[vaga4].codigo, 22);
    EXPECT_EQ(e.vagas[vaga4].jogador, jogador4);
    const LegendaCamisa a = legendacamisa(el.w, vaga4, jogador4, 22, largura);
    EXPECT_NE(a.markup.find("<BR><shad>A (100%)</shad>"), std::string::npos);
    // Outside every square, and the goalkeeper's shirt, nothing moves.
    EXPECT_EQ(movecamisa(e, vaga4, pontoscampo[22].x + 42, pontoscampo[22].y), 0);
    EXPECT_EQ(movecamisa(e, 1, pontoscampo[22].x, pontoscampo[22].y), 0);
    EXPECT_EQ(e.vagas[1].codigo, 1);

    // A starter's shirt exchanged with an empty bench shirt leaves the slot
    // empty, and the commit refuses the lineup.
    e.vagas[18].jogador = -1;
    EXPECT_TRUE(trocacamisas(el.w, e, 3, 18));
    EXPECT_EQ(e.vagas[3].jogador, -1);
    EXPECT_FALSE(confirmaescalacao(el.w, e));
    EXPECT_TRUE(el.w.escalacoes.empty());
}

TEST(Legenda, NamesAreCutByTheirWidthAndEscaped) {
    struct Caso {
        const char* nome;
        int camisa;
        const char* esperado;
    };
    const Caso casos[] = {
        {"Diego Sampaio", 0, "Diego S."},         // 78 px: cut
        {"Diego Sá", 10, "10 - Diego Sá"},        // 54 px: kept
        {"Éverton Quaresma", 0, "Éverton Q."},    // the first letter of a word
        {"Maximilianoooo", 0, "Maximilianoooo"},  // wide, but one word
        {"Zé Ângelo Lima", 3, "3 - Zé Â."},       // an accented initial
        {"Bola <b>Sete</b>", 0, "Bola &lt;."},    // markup is escaped
    };
    for (const Caso& c : casos) {
        Elenco el;
        const int p = el.atacantes[0];
        el.w.jogadores[p].nome.setUtf8(c.nome);
        el.w.jogadores[p].camisa = c.camisa;
        const LegendaCamisa l = legendacamisa(el.w, 14, p, 0, largura);
        EXPECT_EQ(l.markup, std::string("<P align=\"center\"><shad><B>") + c.esperado +
                                "</shad></B><BR><shad>A (100%)</shad></P>")
            << c.nome;
    }
}

TEST(Confirma, TheCommitWritesTheDaysLineupRow) {
    Elenco el;
    EscalacaoTela e = abreescalacao(el.w, el.t, false);
    escolheformacao(el.w, e, 4, nullptr);
    // Substitutes in slots 12, 14 and 18 only.
    const int r12 = e.vagas[12].jogador, r14 = e.vagas[14].jogador, r18 = e.vagas[18].jogador;
    for (int i : {13, 15, 16, 17}) e.vagas[i].jogador = -1;
    const int cansado = e.vagas[4].jogador, resistente = e.vagas[5].jogador,
              quinze = e.vagas[6].jogador;
    el.w.jogadores[cansado].energia = 14;
    el.w.jogadores[resistente].energia = 14;
    el.w.jogadores[resistente].caract1 = 12;
    el.w.jogadores[quinze].energia = 15;
    el.w.jogadores[el.meias[5]].recemchegado = 1;  // cleared by the commit
    el.w.loteatual = 3;

    ASSERT_TRUE(confirmaescalacao(el.w, e));
    ASSERT_EQ(el.w.escalacoes.size(), 1u);
    const escalacao_& row = el.w.escalacoes[0];
    EXPECT_EQ(el.w.times[el.t].escalacao, 0);
    EXPECT_EQ(row.titulares[10], e.vagas[1].jogador);
    EXPECT_EQ(row.posicoes[10], e.vagas[1].codigo);
    for (int j = 2; j <= 11; ++j) {
        EXPECT_EQ(row.titulares[j - 2], e.vagas[j].jogador) << j;
        EXPECT_EQ(row.posicoes[j - 2], e.vagas[j].codigo) << j;
        EXPECT_TRUE(el.w.jogadores[e.vagas[j].jogador].emcampo);
        EXPECT_EQ(el.w.jogadores[e.vagas[j].jogador].titular, 0);
    }
    EXPECT_EQ(row.reservas[0], r12);
    EXPECT_EQ(row.reservas[1], r14);
    EXPECT_EQ(row.reservas[2], r18);
    EXPECT_EQ(row.reservas[3], 0);
    EXPECT_EQ(el.w.jogadores[r14].titular, 2);
    EXPECT_FALSE(el.w.jogadores[r14].emcampo);
    EXPECT_EQ(el.w.jogadores[cansado].moral, 1);
    EXPECT_TRUE(el.w.jogadores[cansado].cansado);
    EXPECT_FALSE(el.w.jogadores[resistente].cansado);
    EXPECT_FALSE(el.w.jogadores[quinze].cansado);
    EXPECT_EQ(el.w.mensagens.size(), 1u);
    EXPECT_FALSE(el.w.jogadores[el.meias[5]].recemchegado);
    EXPECT_GT(row.forca, 0);
    EXPECT_FALSE(row.irregular);
    EXPECT_EQ(el.w.loteatual, 0);

    // A national team: nobody complains.
    Elenco sel;
    EscalacaoTela s = abreescalacao(sel.w, sel.t, true);
    escolheformacao(sel.w, s, 4, nullptr);
    sel.w.jogadores[s.vagas[4].jogador].energia = 3;
    ASSERT_TRUE(confirmaescalacao(sel.w, s));
    EXPECT_FALSE(sel.w.jogadores[s.vagas[4].jogador].cansado);
    EXPECT_TRUE(sel.w.mensagens.empty());
}

TEST(EscalacaoGuardada, ARefusedCommitStillKeepsTheLineup) {
    Elenco el;
    definearquivoini(testing::TempDir() + "lineup_rules.ini");
    defineopcaoescalacao(el.w, true);
    std::string valor;
    lerini("opcoes", "opescalacao", valor);
    EXPECT_EQ(valor, "1");
    EscalacaoTela e = abreescalacao(el.w, el.t, false);
    ASSERT_TRUE(soltanacamisa(el.w, e, el.goleiros[0], 1));
    EXPECT_FALSE(confirmaescalacao(el.w, e));
    ASSERT_EQ(el.w.escalacoessalvas.size(), 1u);
    EXPECT_EQ(el.w.escalacoessalvas[0].jogadoresvaga[0], el.goleiros[0]);
    defineopcaoescalacao(el.w, false);
    lerini("opcoes", "opescalacao", valor);
    EXPECT_EQ(valor, "0");
    definearquivoini("");
}

TEST(EscalacaoGuardada, SurvivesASaveAndALoad) {
    World w;
    std::vector<int> forcas(20, 60);
    criamundoteste(w, forcas, 5);
    w.geral.versao = kVersaoFormato;
    w.geral.tecnicoatual = -1;  // a world of no managers
    for (int k = 1; k <= 6; ++k) w.geral.tecnicoshumanos[k] = -1;
    w.geral.dia = 30;
    w.geral.temporada = 1;
    w.geral.tipo = 1;
    w.calendario[30].data = kHoje;
    for (size_t p = 1; p < w.jogadores.size(); ++p) w.jogadores[p].contratoate = kHoje + 100;
    w.geral.manterescalacao = 1;
    EscalacaoTela e = abreescalacao(w, 3, false);
    escolheformacao(w, e, 7, nullptr);
    movecamisa(e, 2, pontoscampo[25].x, pontoscampo[25].y);
    voltaescalacao(w, e);

    World lido;
    ASSERT_TRUE(lejogo(gravajogo(w), lido));
    lido.calendario[30].data = kHoje;
    // The player of slot 9 has left the club since.
    const int saiu = e.vagas[9].jogador;
    lido.jogadores[saiu].time = 5;
    const EscalacaoTela r = abreescalacao(lido, 3, false);
    for (int i = 1; i <= 18; ++i) {
        EXPECT_EQ(r.vagas[i].jogador, i == 9 ? 0 : e.vagas[i].jogador) << i;
        if (i <= 11) {
            EXPECT_EQ(r.vagas[i].codigo, e.vagas[i].codigo) << i;
        }
    }
    EXPECT_EQ(r.vagas[2].codigo, 25);
    EXPECT_TRUE(r.camisagoleiro);  // slot 1 shows the goalkeeper's shirt after a restore
}

// After a restore slot 1 shows the goalkeeper's shirt, filled or not, until
// a drop or the automatic lineup changes it.
TEST(EscalacaoGuardada, TheGoalkeepersShirtAfterARestore) {
    Elenco el;
    el.w.geral.manterescalacao = 1;
    escalacaoguardada_ g{};
    g.time = el.t;
    for (int i = 0; i < 11; ++i) g.codigosvaga[i] = formacoescodigos[3][size_t(i)];
    g.jogadoresvaga[1] = el.zagueiros[0];  // slot 1 left empty
    el.w.escalacoessalvas.push_back(g);
    EscalacaoTela e = abreescalacao(el.w, el.t, false);
    EXPECT_LE(e.vagas[1].jogador, 0);
    EXPECT_TRUE(e.camisagoleiro);
    ASSERT_TRUE(soltanacamisa(el.w, e, el.meias[0], 5));  // another slot: slot 1 unchanged
    EXPECT_TRUE(e.camisagoleiro);
    ASSERT_TRUE(trocacamisas(el.w, e, 1, 2));  // slot 1 takes the player of slot 2
    EXPECT_FALSE(e.camisagoleiro);
    el.w.escalacoessalvas.clear();
    e = abreescalacao(el.w, el.t, false);
    EXPECT_FALSE(e.camisagoleiro);  // nothing to restore
}

}  // namespace
