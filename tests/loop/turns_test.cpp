// The turn controller of the main screen: which human is shown, the hot
// seat's hand-over, the resignation, the automatic saves and the first
// screen after a load.
#include <gtest/gtest.h>

#include "fixture.h"
#include "matchday/rules/lineup_rules.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/friendly_record.h"
#include "shell/lineup_record.h"
#include "shell/player_record.h"
#include "shell/save_file.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"
#include "tests/support/scratch.h"

namespace vzplay {
namespace {

// The slots shown one after the other on a day, until the round starts.
std::vector<int> vezes(World& w) {
    std::vector<int> v;
    VezPrincipal vez = criatelaprincipal(w);
    for (int guarda = 0; !vez.rodada && guarda < 10; ++guarda) {
        v.push_back(vez.humano);
        EXPECT_EQ(w.geral.timeatual, w.geral.humanos[vez.humano]);
        vez = proximotecnico(w);
    }
    return v;
}

TEST(Vez, OnlyTheHumansWhoseClubsPlayAreShown) {
    struct Caso {
        const char* nome;
        int tipo;
        std::function<void(World&)> prepara;
        std::vector<int> esperadas;
        int lote;
    };
    const std::vector<Caso> casos = {
        // A cup day after the first phase: the clubs still in the cup.
        {"cup",
         2,
         [](World& w) {
             w.geral.fasecopa = 2;
             w.times[1].nacopa = w.times[3].nacopa = 1;
         },
         {2, 4},
         0},
        // A continental day: only slot 3's club is in the cup; batch 1.
        {"continental", 4, [](World& w) { w.times[2].nacont1 = 1; }, {3}, 1},
        // A league day: every human with a club, without a test.
        {"league", 1, [](World&) {}, {1, 2, 3, 4}, 0},
        // A friendly day: only the third human booked a friendly today.
        {"friendly",
         0,
         [](World& w) {
             amistoso_ a{};
             a.time1 = 2;
             a.time2 = 7;
             a.data = w.calendario[w.geral.dia].data;
             w.amistosos.push_back(a);
         },
         {3},
         0},
        // A state day: slot 1's state plays no championship this season,
        // slot 2's does (both clubs carry the state flag).
        {"state",
         3,
         [](World& w) {
             w.times[0].estado = 4;
             w.times[1].estado = 5;
             w.times[0].noestadual = w.times[1].noestadual = 1;
             w.estaduais[5].ativo = 1;
         },
         {2},
         0},
    };
    for (const Caso& c : casos) {
        World w;
        mundo(w, 8, c.tipo, {0, 1, 2, 3});
        c.prepara(w);
        EXPECT_EQ(vezes(w), c.esperadas) << c.nome;
        EXPECT_EQ(w.loteatual, c.lote) << c.nome;
        // The computer clubs of a league day got their lineups for the round.
        if (c.tipo == 1) {
            EXPECT_EQ(w.escalacoes.size(), 4u) << c.nome;
        }
    }
}

TEST(Vez, AStateDayShowsTheStateOfTheHumanOnTurn) {
    World w;
    mundo(w, 8, 3, {0, 1});
    w.times[1].estado = 18;
    w.times[1].noestadual = 1;
    w.estaduais[18].ativo = 1;
    const VezPrincipal v = criatelaprincipal(w);
    EXPECT_EQ(v.humano, 2);
    EXPECT_EQ(w.estadoatual, 18);
}

TEST(Vez, HumansWithoutClubsGetNoMainScreen) {
    // Every human lost his club: slot 1 holds no club, so even a league day
    // (shown without a test) starts the round.
    World w;
    mundo(w, 8, 1, {0, 1});
    w.geral.humanos[1] = w.geral.humanos[2] = -1;
    w.times[0].humano = w.times[1].humano = 0;
    const VezPrincipal v = criatelaprincipal(w);
    EXPECT_TRUE(v.rodada);
}

TEST(Vez, AResignationPassesTheTurnOn) {
    World w;
    mundo(w, 8, 1, {0, 1, 2});
    DecisoesTeste d;
    w.decisoes = &d;
    ASSERT_EQ(criatelaprincipal(w).humano, 1);
    // "Não": the same human stays on turn, and the answer says he stayed.
    const Demissao nao = sedemitir(w);
    EXPECT_FALSE(nao.demitiu);
    EXPECT_EQ(nao.vez.humano, 1);
    EXPECT_TRUE(w.times[0].humano);
    // "Sim": he leaves club 0; the slots close up and the next human plays,
    // in the same slot: only the answer tells the two apart.
    d.demissaopedida = [](World&, int) { return RespostaSimNao{false, true}; };
    const Demissao sim = sedemitir(w);
    EXPECT_TRUE(sim.demitiu);
    EXPECT_EQ(sim.vez.humano, nao.vez.humano);
    const VezPrincipal v = sim.vez;
    EXPECT_FALSE(w.times[0].humano);
    EXPECT_EQ(w.geral.numhumanos, 2);
    ASSERT_FALSE(v.rodada);
    EXPECT_EQ(w.geral.timeatual, 1);
    EXPECT_EQ(proximotecnico(w).humano, 2);
    EXPECT_EQ(w.geral.timeatual, 2);
    EXPECT_TRUE(proximotecnico(w).rodada);
}

TEST(Vez, AutomaticSavesByOption) {
    // Each step: 'c' a main screen created, 'p' "Escalar Time" pressed; the
    // saves happen at the steps marked 's'.
    struct Caso {
        int opcao;
        const char* passos;
        const char* salvos;
    };
    for (const Caso c :
         {Caso{0, "cpcpcp", "------"}, Caso{3, "cpcp", "----"}, Caso{2, "cpccp", "sssss"},
          Caso{1, "cccccc", "--s--s"}, Caso{1, "ccpccc", "--s--s"}, Caso{1, "cpcpcc", "-s-s--"}}) {
        World w;
        mundo(w, 8, 1, {0});
        w.geral.salvarauto = c.opcao;
        std::string salvos;
        for (const char* p = c.passos; *p; ++p) {
            const bool salvou = *p == 'c' ? criatelaprincipal(w).salvar : jogar(w);
            salvos += salvou ? 's' : '-';
        }
        EXPECT_EQ(salvos, c.salvos) << "option " << c.opcao << " " << c.passos;
    }
}

TEST(Vez, TheFirstScreenAfterALoadNeitherCountsNorBringsEvents) {
    World w;
    mundo(w, 8, 1, {0, 1});
    DecisoesTeste d;
    w.decisoes = &d;
    // Each human club has a player of 61, who dies on the first league day
    // on which his club's events run.
    const int velho0 = elenco(w, 0)[5], velho1 = elenco(w, 1)[5];
    w.jogadores[velho0].idade = w.jogadores[velho1].idade = 61;
    w.geral.salvarauto = 2;
    w.telainicial = 1;
    const VezPrincipal v = criatelaprincipal(w);
    EXPECT_FALSE(v.salvar);
    EXPECT_EQ(w.contadorsalvar, 0);
    // The first human's events only clear the flag.
    eventosrodada(w);
    EXPECT_EQ(w.telainicial, 0);
    EXPECT_TRUE(d.falecidos.empty());
    EXPECT_EQ(w.jogadores[velho0].time, 0);
    // The next human gets his: the old player dies and the club loses 5 points.
    proximotecnico(w);
    eventosrodada(w);
    EXPECT_EQ(d.falecidos, std::vector<int>{velho1});
    EXPECT_EQ(w.jogadores[velho1].time, -1);
    EXPECT_EQ(w.times[1].pontos[1], -5);
}

// Each human hears his pre-round events once a day, whatever brings his turn
// back: after a "Não" to the resignation the same human is on turn again, and
// after a "Sim" the next human moves into the same slot and hears his own.
TEST(Vez, PreRoundEventsRunOncePerHumanADay) {
    World w;
    mundo(w, 8, 1, {0, 1});
    DecisoesTeste d;
    w.decisoes = &d;
    // Each club has a player of 61, who dies when his club's events run; a
    // second old player of club 0 would die on a second run.
    const int velho0 = elenco(w, 0)[5], outro0 = elenco(w, 0)[6], velho1 = elenco(w, 1)[5];
    w.jogadores[velho0].idade = w.jogadores[outro0].idade = w.jogadores[velho1].idade = 61;
    std::vector<int> ouviram;
    ASSERT_EQ(criatelaprincipal(w).humano, 1);
    EXPECT_TRUE(eventosrodada(w, ouviram));
    EXPECT_EQ(d.falecidos, std::vector<int>{velho0});
    // "Não": the screen may ask again, but he has heard his events today.
    const Demissao nao = sedemitir(w);
    ASSERT_FALSE(nao.demitiu);
    EXPECT_FALSE(eventosrodada(w, ouviram));
    EXPECT_EQ(w.jogadores[outro0].time, 0);
    // "Sim": the next human takes the slot and hears his own, once.
    d.demissaopedida = [](World&, int) { return RespostaSimNao{false, true}; };
    const Demissao sim = sedemitir(w);
    ASSERT_TRUE(sim.demitiu);
    ASSERT_FALSE(sim.vez.rodada);
    EXPECT_EQ(w.geral.timeatual, 1);
    EXPECT_TRUE(eventosrodada(w, ouviram));
    EXPECT_FALSE(eventosrodada(w, ouviram));
    EXPECT_EQ(d.falecidos, (std::vector<int>{velho0, velho1}));
}

// A load opens the main screen on any day but a tournament's (and the
// summary after the season's last day); a main screen whose day no human
// plays goes to the round at once and clears the load's flag, which must not
// wait for the next match day's first human.
TEST(Vez, ALoadOpensTheMainScreenWhichClearsTheFlagWhenNoHumanPlays) {
    struct Caso {
        int tipo;
        bool humanonacopa;
        Tela tela;
        int flag;  // telainicial after the first screen is chosen
    };
    for (const Caso c : {Caso{2, false, Tela::principal, 1}, Caso{-1, false, Tela::resumo, 0},
                         Caso{2, true, Tela::principal, 1}, Caso{1, false, Tela::principal, 1}}) {
        World w;
        mundo(w, 8, 2, {0, 1});
        w.geral.tipo = c.tipo;
        w.geral.fasecopa = 2;
        for (time_& t : w.times) t.nacopa = 0;
        w.times[1].nacopa = c.humanonacopa ? 1 : 0;
        w.telainicial = 1;
        EXPECT_EQ(telainicialcarga(w).tela, c.tela) << c.tipo;
        EXPECT_EQ(w.telainicial, c.flag) << c.tipo << " " << c.humanonacopa;
    }
    // The next match day's first human then gets his events.
    World w;
    mundo(w, 8, 2, {0});
    w.geral.fasecopa = 2;
    for (time_& t : w.times) t.nacopa = 0;
    w.telainicial = 1;
    ASSERT_EQ(telainicialcarga(w).tela, Tela::principal);
    EXPECT_TRUE(criatelaprincipal(w).rodada);  // nobody's club is in the cup
    EXPECT_EQ(w.telainicial, 0);
    w.geral.tipo = 1;
    w.geral.salvarauto = 2;
    EXPECT_TRUE(criatelaprincipal(w).salvar);
}

// A save taken between two humans' turns: the first human's lineup has put
// its marks on his players, and the day's lineups are not saved. The load
// keeps the marks as saved, so saving the loaded career again writes the
// same bytes.
TEST(Vez, ALoadBetweenTwoHumansTurnsKeepsTheMarksAndSavesTheSameBytes) {
    World w;
    mundo(w, 20, 1, {0, 1});  // a club table as large as the loader asks
    for (const int p : elenco(w, 0)) w.jogadores[p].contratoate = w.calendario[20].data + 300;
    ASSERT_EQ(criatelaprincipal(w).humano, 1);
    EscalacaoTela e = abreescalacao(w, 0, false);
    escolheformacao(w, e, 4, nullptr);
    ASSERT_TRUE(confirmaescalacao(w, e));
    jogar(w);
    ASSERT_EQ(proximotecnico(w).humano, 2);
    const int outro = elenco(w, 1)[3];
    w.jogadores[outro].auxjogo = 2;  // a match counter left over
    std::vector<int> emcampo;
    for (size_t p = 0; p < w.jogadores.size(); ++p)
        if (w.jogadores[p].emcampo) emcampo.push_back(int(p));
    ASSERT_EQ(emcampo.size(), 11u);

    vzt::Pasta pasta;
    w.geral.versao = kVersaoFormato;
    ASSERT_EQ(valorforadafaixa(w), "");
    w.geral.nomesave.set("vez.s11");
    ASSERT_EQ(salvajogo(w, pasta.caminho).resultado, Salvou::salvo);
    const std::vector<uint8_t> salvo = vzt::bytesde(pasta / "vez.s11");
    World c;
    ASSERT_EQ(carregajogo(c, pasta.caminho, "vez.s11").resultado, Carregou::carregado);
    EXPECT_TRUE(c.escalacoes.empty());
    EXPECT_EQ(c.geral.timeatual, 1);
    std::vector<int> comemcampo;
    for (size_t p = 0; p < c.jogadores.size(); ++p)
        if (c.jogadores[p].emcampo) comemcampo.push_back(int(p));
    EXPECT_EQ(comemcampo, emcampo);
    EXPECT_EQ(c.jogadores[outro].auxjogo, 2);
    // Saved again, the loaded career writes the file it was read from.
    ASSERT_EQ(salvajogo(c, pasta.caminho).resultado, Salvou::salvo);
    EXPECT_EQ(vzt::bytesde(pasta / "vez.s11"), salvo);
}

TEST(Vez, TheAuctionFactorTakesItsThreeValues) {
    World w;
    mundo(w, 8, 1, {0});
    struct Caso {
        int sorteio;
        float fator;
    };
    for (const Caso c : {Caso{0, 0.0f}, Caso{3, 0.0f}, Caso{4, 0.1f}, Caso{7, 0.1f}, Caso{8, -0.1f},
                         Caso{9, -0.1f}}) {
        w.rng.randseed = sementepara({{10, c.sorteio}});
        criatelaprincipal(w);
        EXPECT_FLOAT_EQ(w.fatorleilao, c.fator) << c.sorteio;
    }
}

}  // namespace
}  // namespace vzplay

namespace vzplay {
namespace {

TEST(VezTorneio, HumanNationalTeamsInTurnAndTheFlagOfALoadCleared) {
    World w;
    mundo(w, 12, 8, {0});
    w.geral.numselhumanas = 3;
    w.geral.selhumanas[0] = 8;
    w.geral.selhumanas[1] = 9;
    w.geral.selhumanas[2] = 10;
    w.times[8].natorneio = 0;  // out of the tournament
    w.times[9].natorneio = w.times[10].natorneio = 1;
    w.geral.salvarauto = 2;
    // The first tournament screen after a load: no automatic save, and the
    // flag is cleared so that the next ones count again.
    w.telainicial = 1;
    VezTorneio v = criatelatorneio(w);
    EXPECT_EQ(v.indice, 2);
    EXPECT_EQ(w.geral.selatual, 9);
    EXPECT_FALSE(v.salvar);
    EXPECT_EQ(w.telainicial, 0);
    jogarselecao(w);
    EXPECT_EQ(w.geral.timeatual, 9);
    EXPECT_EQ(w.escalacaoselecao, 1);
    v = proximaselecao(w, v.indice);
    EXPECT_EQ(v.indice, 3);
    EXPECT_EQ(w.geral.selatual, 10);
    EXPECT_TRUE(proximaselecao(w, v.indice).rodada);
    EXPECT_TRUE(criatelatorneio(w).salvar);
}

}  // namespace
}  // namespace vzplay
