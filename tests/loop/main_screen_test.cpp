// The club upkeep of the main screen's refresh, the squad grid's rules and
// the texts of the next match.
#include <gtest/gtest.h>

#include "club/values.h"
#include "fixture.h"
#include "news/news.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/fixture_record.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace vzplay {
namespace {

TEST(VendaListados, BandsOfTheAskingPrice) {
    // The listed player is worth 100 000; a buyer is sought when a draw on
    // 100 passes the band's bound (no draw at all for "always" and "never").
    struct Caso {
        int64_t pedido;
        int sorteio;  // -1: no draw expected
        bool vende;
    };
    const std::vector<Caso> casos = {
        {100000, -1, true},                        // at his value: always
        {100999, 10, false},                       // less than 1 000 above: above 10
        {100999, 11, true},  {105000, 30, false},  // up to 5 %: above 30
        {105000, 31, true},  {110000, 70, false},  // up to 10 %: above 70
        {110000, 71, true},  {115000, 60, false},  // between 10 and 20 %: above 60
        {115000, 61, true},  {150000, 95, false},  // up to 50 %: above 95
        {150000, 96, true},  {150001, -1, false},  // beyond half his value again: never
    };
    for (const Caso& c : casos) {
        World w;
        mundo(w, 8, 1, {0});
        for (int t = 0; t < 8; ++t) contaelenco(w, t);
        const int p = elenco(w, 0)[6];
        w.jogadores[p].passe = paraMoeda(100000);
        w.jogadores[p].avenda = 1;
        w.jogadores[p].precovenda = paraMoeda(c.pedido);
        std::vector<std::pair<int, int>> sorteios;
        if (c.sorteio >= 0) sorteios.push_back({100, c.sorteio});
        sorteios.push_back({20, 3});  // the buyer's slot: club 3 (format 2)
        w.rng.randseed = sementepara(sorteios);
        vendelistados(w, 0);
        EXPECT_EQ(w.jogadores[p].time, c.vende ? 3 : 0) << c.pedido << " draw " << c.sorteio;
        if (c.vende) {
            EXPECT_EQ(w.jogadores[p].avenda, 0);
        }
    }
}

TEST(Moral, TeamMoraleFromThePlayersAndTheLastResult) {
    struct Caso {
        int ruim, boa, excelente;
        int evento, sorteio;  // the last result's event and its draw (-1 none)
        int pontos;           // recovery points before
        int moral, pontosdepois;
    };
    const std::vector<Caso> casos = {
        {1, 2, 10, 0, -1, 0, 3, 0},
        {5, 0, 10, 0, -1, 0, 2, 0},  // five unhappy players spoil an
                                     // excellent mood
        {0, 8, 9, 0, -1, 0, 2, 0},   // so do eight content ones
        {2, 9, 3, 0, -1, 0, 2, 0},
        {6, 2, 3, 0, -1, 0, 1, 0},
        {3, 3, 3, 0, -1, 0, 2, 0},
        {1, 2, 10, 1, 51, 0, 2, 2},  // a draw's event: above 50 costs a point
        {1, 2, 10, 1, 50, 0, 3, 0},
        {1, 2, 10, 4, 6, 0, 2, 4},  // a heavy defeat: above 5
        {6, 2, 3, 0, -1, 2, 2, 0},  // the recovery's last point brings one back
        {6, 2, 3, 0, -1, 3, 1, 2},
    };
    for (const Caso& c : casos) {
        World w;
        mundo(w, 8, 1, {0});
        time_& t = w.times[0];
        t.eventomoral() = c.evento;
        t.moralpontos = c.pontos;
        w.rng.randseed = c.sorteio >= 0 ? sementepara({{100, c.sorteio}}) : 1u;
        moraltime(w, 0, ContagemMoral{c.ruim, c.boa, c.excelente});
        EXPECT_EQ(t.moral, c.moral)
            << c.ruim << "/" << c.boa << "/" << c.excelente << " event " << c.evento;
        EXPECT_EQ(t.moralpontos, c.pontosdepois);
        EXPECT_EQ(t.eventomoral(), 0);
    }
}

TEST(Contratos, WarningsAndRenewalsByOption) {
    // Contracts ending 10 days ago and in 10 days; `emails` 0 both warnings,
    // 1 only at the end, 2 only three weeks before, 3 none; the automatic
    // renewal extends an ended contract first.
    struct Caso {
        int emails;
        bool renova;
        int avisosvencido, avisosvencendo;  // news of each kind filed
    };
    for (const Caso c : {Caso{0, false, 1, 1}, Caso{1, false, 1, 0}, Caso{2, false, 1, 1},
                         Caso{3, false, 0, 0}, Caso{0, true, 0, 1}}) {
        World w;
        mundo(w, 8, 1, {0});
        w.geral.emails = c.emails;
        w.geral.renovaauto = c.renova;
        const double hoje = w.calendario[w.geral.dia].data;
        for (int p : elenco(w, 0)) w.jogadores[p].contratoate = hoje + 300;
        const int vencido = elenco(w, 0)[2], vencendo = elenco(w, 0)[3];
        w.jogadores[vencido].contratoate = hoje - 10;
        w.jogadores[vencendo].contratoate = hoje + 10;
        avisocontratos(w, 0);
        avisocontratos(w, 0);  // each warning is sent once
        int n13s1 = 0, n13s0 = 0;
        for (const mensagem_& m : w.mensagens) {
            n13s1 += m.jogador == vencido;
            n13s0 += m.jogador == vencendo;
        }
        EXPECT_EQ(n13s1, c.avisosvencido) << c.emails << " " << c.renova;
        EXPECT_EQ(n13s0, c.avisosvencendo) << c.emails << " " << c.renova;
        if (c.renova) {
            EXPECT_DOUBLE_EQ(w.jogadores[vencido].contratoate, hoje + 84);
        }
    }
}

TEST(Noticias, OldUnreadNewsIsMarkedRead) {
    World w;
    mundo(w, 8, 1, {0});
    const double hoje = w.calendario[w.geral.dia].data;
    for (double idade : {0.0, 14.0, 15.0, 40.0}) {
        mensagem_ m{};
        m.time = 0;
        m.data = hoje - idade;
        w.mensagens.push_back(m);
    }
    EXPECT_EQ(noticiasnaolidas(w, 0), 2);
    EXPECT_FALSE(w.mensagens[1].lida);
    EXPECT_TRUE(w.mensagens[2].lida);
    EXPECT_EQ(textonaolidas(2), "<shad>2 notícias não lidas</shad>");
    EXPECT_EQ(textonaolidas(1), "<shad>1 notícia não lida</shad>");
    EXPECT_EQ(textonaolidas(0), "<shad>Sem novas notícias</shad>");
}

TEST(Noticias, EachClubsCountFollowsNewsReadLaterAndAppended) {
    // Two humans' clubs, in turn, as the main screen asks: a count must see
    // every unread message of its club, whatever the other club's messages
    // and the reading done between two counts.
    World w;
    mundo(w, 8, 1, {0, 1});
    const double hoje = w.calendario[w.geral.dia].data;
    auto chega = [&](int time, double idade) {
        mensagem_ m{};
        m.time = time;
        m.data = hoje - idade;
        w.mensagens.push_back(m);
    };
    chega(0, 0);
    chega(1, 20);  // old: marked read at club 1's count
    chega(1, 3);
    chega(0, 30);  // old: marked read at club 0's count
    EXPECT_EQ(noticiasnaolidas(w, 0), 1);
    EXPECT_EQ(noticiasnaolidas(w, 1), 1);
    EXPECT_TRUE(w.mensagens[1].lida && w.mensagens[3].lida);
    lemensagem(w, 0);
    EXPECT_EQ(noticiasnaolidas(w, 0), 0);
    EXPECT_EQ(noticiasnaolidas(w, 1), 1);
    chega(0, 0);
    chega(0, 1);
    EXPECT_EQ(noticiasnaolidas(w, 0), 2);
    lemensagem(w, 2);
    EXPECT_EQ(noticiasnaolidas(w, 1), 0);
    EXPECT_EQ(noticiasnaolidas(w, 0), 2);
    // Club 0's human leaves: his messages are nobody's.
    apagamensagens(w, 0);
    chega(0, 0);
    EXPECT_EQ(noticiasnaolidas(w, 0), 1);
    // A shorter table put in place of the one counted is counted whole.
    w.mensagens.clear();
    chega(1, 0);
    EXPECT_EQ(noticiasnaolidas(w, 1), 1);
    // A row that is no club's (a damaged save's) is counted from the top and
    // keeps no cursor.
    chega(1000000, 0);
    EXPECT_EQ(noticiasnaolidas(w, 1000000), 1);
    EXPECT_LE(w.mensagensvistas.size(), w.times.size());
}

TEST(Elenco, ConditionsHintsAndRepairs) {
    World w;
    mundo(w, 8, 1, {0});
    w.geral.tipo = 2;
    const double hoje = w.calendario[w.geral.dia].data;
    const std::vector<int> e = elenco(w, 0);
    jogador_& a = w.jogadores[e[2]];
    a.amarelos[2] = 3;
    a.idolo = 1;
    jogador_& b = w.jogadores[e[3]];
    b.suspensoes[2] = 1;
    jogador_& c = w.jogadores[e[4]];
    c.contundidoate = hoje + 1;
    c.recemchegado = 1;
    jogador_& d = w.jogadores[e[5]];
    d.idolo = 1;
    struct Caso {
        int jogador, codigo, status;
    };
    for (const Caso k : {Caso{e[2], 8, 3}, Caso{e[3], 1, 3}, Caso{e[4], 3, 3}, Caso{e[5], 12, 0},
                         Caso{e[6], 0, 0}}) {
        const CondicaoJogador x = condicaojogador(w, k.jogador);
        EXPECT_EQ(x.codigo, k.codigo) << k.jogador;
        EXPECT_EQ(x.status, k.status) << k.jogador;
    }
    // The contract hint at 7, 8, 20 and 21 days and after the end.
    struct Dica {
        double dias;
        const char* texto;
    };
    for (const Dica x : {Dica{-1, "Contrato expirado"}, Dica{7, "Contrato expira em 1 semana"},
                         Dica{8, "Contrato expira em menos de 3 semanas"},
                         Dica{20, "Contrato expira em menos de 3 semanas"}, Dica{21, ""}}) {
        w.jogadores[e[6]].contratoate = hoje + x.dias;
        EXPECT_EQ(dicacontrato(w, e[6]), x.texto) << x.dias;
    }
    // Broken characteristics become the position's defaults.
    jogador_& g = w.jogadores[e[0]];
    ASSERT_EQ(g.posicao, 0);
    g.caract1 = 14;
    g.caract2 = -3;
    jogador_& f = w.jogadores[e[10]];
    f.caract1 = 14;
    f.caract2 = -3;
    reparacaracteristicas(w, e[0]);
    reparacaracteristicas(w, e[10]);
    EXPECT_EQ(g.caract1, 0);
    EXPECT_EQ(g.caract2, 1);
    EXPECT_EQ(f.caract1, 13);
    EXPECT_EQ(f.caract2, 11);
}

TEST(Elenco, ThePlayerButtonsAndTheGridMenu) {
    World w;
    mundo(w, 8, 1, {0});
    contaelenco(w, 0);
    const double hoje = w.calendario[w.geral.dia].data;
    const std::vector<int> e = elenco(w, 0);
    for (int p : e) w.jogadores[p].contratoate = hoje + 100;
    const int goleiro = e[0], zagueiro = e[6];
    w.jogadores[zagueiro].idade = 31;
    BotoesJogador b = menujogador(w, zagueiro);
    EXPECT_TRUE(b.vender);
    EXPECT_FALSE(b.aposentar);
    w.jogadores[zagueiro].idade = 32;
    EXPECT_TRUE(menujogador(w, zagueiro).aposentar);
    // A squad of 11: no sale, except a goalkeeper whose contract has ended
    // while the club has two; the grid's menu keeps the rule.
    w.times[0].numjogadores = 11;
    EXPECT_FALSE(menujogador(w, zagueiro).vender);
    w.jogadores[goleiro].contratoate = hoje;
    ASSERT_GE(w.times[0].porposicao[0], 2);
    EXPECT_TRUE(menujogador(w, goleiro).vender);
    EXPECT_FALSE(menuelenco(w, goleiro).vender.ativo);
    // A borrowed player: no contract, sale or retirement; the loan items show,
    // "Comprar jogador" only with the cash for his asking price.
    w.times[0].numjogadores = 22;
    jogador_& x = w.jogadores[e[8]];
    x.emprestado = 2;
    x.precovenda = paraMoeda(1000);
    w.times[0].caixa = paraMoeda(999);
    const MenuElenco m = menuelenco(w, e[8]);
    EXPECT_FALSE(m.contrato.ativo);
    EXPECT_FALSE(m.vender.ativo);
    EXPECT_TRUE(m.cancelaemprestimo.visivel);
    EXPECT_TRUE(m.compra.visivel);
    EXPECT_FALSE(m.compra.ativo);
    EXPECT_FALSE(m.poeemprestimo.visivel);
    const BotoesJogador bx = menujogador(w, e[8]);
    EXPECT_FALSE(bx.contrato);
    EXPECT_FALSE(bx.vender);
    // At most two players out on loan or offered for loan.
    EXPECT_TRUE(poeemprestimo(w, e[9]));
    EXPECT_TRUE(poeemprestimo(w, e[10]));
    EXPECT_FALSE(poeemprestimo(w, e[11]));
    EXPECT_FALSE(menuelenco(w, e[11]).poeemprestimo.ativo);
    EXPECT_TRUE(menuelenco(w, e[9]).tiraemprestimo.visivel);
}

TEST(ProximoJogo, TextsOfTheNextMatch) {
    World w;
    mundo(w, 8, 1, {0});
    const double hoje = w.calendario[w.geral.dia].data;
    // A league match away in round 1 of turn 1: no table position yet.
    addjogo(w, 5, 0, 1, 1, 0, 1, -1, hoje);
    w.geral.rodada = 1;
    w.geral.turno = 1;
    ProximoJogo p = proximojogo(w, 0);
    EXPECT_EQ(p.adversario, 5);
    EXPECT_EQ(p.texto,
              "<shad>Clube 6 </shad><br><shad>Campeonato Brasileiro</shad><br>"
              "<shad>Fora - 1ª rodada/1º turno</shad>");
    w.geral.rodada = 3;
    w.times[5].classificacao[1] = 4;
    EXPECT_NE(proximojogo(w, 0).texto.find("Clube 6  - 4º colocado"), std::string::npos);
    // A friendly at home against a club of another country.
    w.partidas.clear();
    w.geral.tipo = 0;
    w.times[5].pais = 3;
    addjogo(w, 0, 5, -1, 0, -1, -1, -1, hoje);
    p = proximojogo(w, 0);
    EXPECT_NE(p.texto.find("Amistoso Internacional</shad><br><shad>Casa</shad>"),
              std::string::npos);
    // No fixture today: no opponent and no text (never a read of fixture -1).
    w.partidas.clear();
    p = proximojogo(w, 0);
    EXPECT_EQ(p.adversario, -1);
    EXPECT_TRUE(p.texto.empty());
}

// The next match's label loses its hand on a second continental cup's day
// against a club that is not a league club, and only then.
TEST(ProximoJogo, TheLabelsDefaultCursorAgainstAForeignClubInTheSecondCup) {
    World w;
    mundo(w, 8, 1, {0});
    const double hoje = w.calendario[w.geral.dia].data;
    struct Caso {
        int tipo;
        bool estrangeiro;
        bool cursorpadrao;
    };
    const Caso casos[] = {{6, true, true}, {6, false, false}, {4, true, false}, {1, false, false}};
    for (const Caso& c : casos) {
        w.partidas.clear();
        w.geral.tipo = c.tipo;
        // Club 5 an extra (foreign) club, or a league club.
        w.geral.numtimes = c.estrangeiro ? 5 : 8;
        w.geral.numextras = c.estrangeiro ? 3 : 0;
        addjogo(w, 5, 0, 1, c.tipo, 0, 1, -1, hoje);
        const ProximoJogo p = proximojogo(w, 0);
        EXPECT_EQ(p.adversario, 5) << c.tipo;
        EXPECT_EQ(p.cursorpadrao, c.cursorpadrao) << c.tipo << " " << c.estrangeiro;
    }
}

}  // namespace
}  // namespace vzplay
