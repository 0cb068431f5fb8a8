// The round driver: the counters a finished day advances, the clock that
// never runs a tick inside another, the friendlies' fixtures, the shoot-outs
// and the automatic call-up.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "season/calendar.h"
#include "season/queries.h"
#include "shell/calendar_day_record.h"
#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/decisions.h"
#include "shell/fixture_record.h"
#include "shell/friendly_record.h"
#include "shell/main_record.h"
#include "shell/match_record.h"
#include "shell/match_report_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

TEST(Contadores, ADayMovesItsCompetitionOn) {
    struct Caso {
        int tipo, formato;
        int a, b, c;     // before: round, turn (kind 1); phase, leg (kind 2); the triple (4, 6)
        int ea, eb, ec;  // after
        bool encerrada;
    };
    const Caso casos[] = {
        {1, 4, 9, 1, 0, 1, 2, 0, false},  {1, 4, 5, 1, 0, 6, 1, 0, false},
        {1, 2, 19, 1, 0, 1, 2, 0, false}, {1, 2, 9, 1, 0, 10, 1, 0, false},
        {1, 2, 19, 2, 0, 20, 2, 0, true}, {1, 4, 9, 2, 0, 10, 2, 0, true},
        {2, 2, 3, 1, 0, 3, 2, 0, false},  {2, 2, 3, 2, 0, 4, 1, 0, false},
        {4, 2, 1, 1, 1, 1, 2, 1, false},  {4, 2, 1, 3, 1, 2, 1, 1, false},
        {6, 2, 2, 3, 1, 2, 4, 1, false},  {6, 2, 2, 4, 1, 2, 4, 2, false},
        {4, 2, 2, 4, 2, 2, 5, 1, false},  {6, 2, 2, 7, 1, 2, 7, 2, false},
    };
    for (const Caso& c : casos) {
        World w;  // no country: every batch is already played
        VisaoNula v;
        geral_& g = w.geral;
        g.tipo = c.tipo;
        g.formato = c.formato;
        w.loteatual = c.tipo >= 4 ? 3 : 0;
        int32_t* t = c.tipo == 4 ? g.cont1 : g.cont2;
        if (c.tipo == 1) g.rodada = c.a, g.turno = c.b;
        if (c.tipo == 2) g.fasecopa = c.a, g.jogocopa = c.b;
        if (c.tipo >= 4) t[0] = c.a, t[1] = c.b, t[2] = c.c;
        jogabloco(w, v);
        const char* nome = c.tipo == 1 ? "league" : c.tipo == 2 ? "cup" : "continental";
        if (c.tipo == 1) {
            EXPECT_EQ(g.rodada, c.ea) << nome << " " << c.a << "/" << c.b;
            EXPECT_EQ(g.turno, c.eb) << nome << " " << c.a << "/" << c.b;
            EXPECT_EQ(w.ligaencerrada != 0, c.encerrada) << nome << " " << c.a << "/" << c.b;
        } else if (c.tipo == 2) {
            EXPECT_EQ(g.fasecopa, c.ea) << nome;
            EXPECT_EQ(g.jogocopa, c.eb) << nome;
        } else {
            EXPECT_EQ(t[0], c.ea) << nome << " " << c.a << c.b << c.c;
            EXPECT_EQ(t[1], c.eb) << nome << " " << c.a << c.b << c.c;
            EXPECT_EQ(t[2], c.ec) << nome << " " << c.a << c.b << c.c;
        }
        EXPECT_EQ(w.rodadaatual->passo, static_cast<int>(PassoRodada::fim));
    }
}

// A view that counts what the driver asks of the screen; its live-match
// screen tries to run a tick and to restart the clock before it closes.
struct VisaoContadora : VisaoRodada {
    int armados = 0, parados = 0, aovivo = 0, tiquesaninhados = 0;
    int tickantes = -1;
    std::vector<int> armadosnotick;
    void ligarelogio(World& w, int) override {
        ++armados;
        armadosnotick.push_back(w.rodadaatual->tickrodada);
    }
    void pararelogio(World&) override { ++parados; }
    void partidaaovivo(World& w, int, int) override {
        ++aovivo;
        const int antes = w.rodadaatual->tickrodada;
        relogio(w, *this);
        if (w.rodadaatual->tickrodada != antes) ++tiquesaninhados;
        religarelogio(w, *this);
    }
};

TEST(Relogio, ATickNeverRunsInsideAnother) {
    // Every club human: a red card of any match opens the live-match screen
    // inside the tick.
    bool exercitado = false;
    for (uint32_t semente = 1; semente <= 30 && !exercitado; ++semente) {
        World w;
        criamundo(w, 40, 1, semente);
        for (time_& t : w.times) t.humano = 1;
        w.paises[0].comhumano = 1;
        std::vector<std::pair<int, int>> pares;
        for (int t = 0; t < 40; t += 2) pares.push_back({t, t + 1});
        jogoshoje(w, 1, 0, pares);
        escalatodos(w);
        VisaoContadora v;
        PassoRodada p = criarodada(w, v);
        ASSERT_EQ(p, PassoRodada::relogio);
        EXPECT_EQ(v.armados, 1);  // the kick-off starts the clock
        int tiques = 0;
        while (p == PassoRodada::relogio) {
            p = relogio(w, v);
            ++tiques;
        }
        EXPECT_EQ(tiques, 190);
        EXPECT_EQ(v.tiquesaninhados, 0);
        // Armed once at kick-off and once at the end of every tick but the last.
        EXPECT_EQ(v.armados, 190) << "seed " << semente;
        for (size_t k = 1; k < v.armadosnotick.size(); ++k)
            EXPECT_EQ(v.armadosnotick[k], static_cast<int>(k));
        exercitado = v.aovivo > 0;
    }
    EXPECT_TRUE(exercitado);
}

TEST(Relogio, ADialogBetweenTicksRestartsTheClock) {
    World w;
    criamundo(w, 2, 1);
    w.times[1].humano = 1;
    w.paises[0].comhumano = 1;
    jogoshoje(w, 1, 0, {{0, 1}});
    escalatodos(w);
    VisaoContadora v;
    criarodada(w, v);
    relogio(w, v);
    const int armados = v.armados;
    abrejogo(w, v, 1);  // the row clicked between ticks
    EXPECT_EQ(v.aovivo, 1);
    EXPECT_EQ(v.armados, armados + 1);
    EXPECT_TRUE(w.rodadaatual->relogioligado);
}

TEST(Amistosos, ResultsLandInTheFixtureOfTheSameClubs) {
    World w;
    VisaoNula v;
    criamundo(w, 6, 0);
    const double hoje = w.calendario[kDia].data;
    auto marca = [&](int a, int b) {
        amistoso_ m{};
        m.time1 = a;
        m.time2 = b;
        m.data = hoje;
        w.amistosos.push_back(m);
        addjogo(w, a, b, -1, 0, -1, -1, -1, hoje);
    };
    marca(4, 5);
    marca(0, 1);
    marca(2, 3);
    cancelaamistosos(w, 4);  // its fixture stays in the list, unplayed
    escalatodos(w);
    EXPECT_EQ(jogarodada(w, v), 2);
    EXPECT_FALSE(w.partidas[0].jogado);
    for (int f : {1, 2}) {
        const partida_& p = w.partidas[f];
        ASSERT_TRUE(p.jogado) << f;
        const sumula_& s = w.sumulas[f - 1];
        EXPECT_EQ(s.time1, p.time1);
        EXPECT_EQ(s.gols1, p.gols1);
        EXPECT_EQ(s.gols2, p.gols2);
        EXPECT_EQ(s.publico, p.publico);
    }
}

TEST(Disputa, KicksEndWhenTheOtherSideCannotCatchUp) {
    struct Caso {
        const char* nome;
        std::vector<int> chutes;  // Random(3) of each kick: 0 or 1 scores, 2 misses
        int vencedor, gols1, gols2;
    };
    const std::vector<Caso> casos = {
        {"3-0 after the second club's third miss", {0, 2, 0, 2, 0, 2}, 1, 3, 0},
        {"3-1 plays a fourth round", {0, 2, 0, 2, 0, 0, 2, 2}, 1, 3, 1},
        {"1-3 ends before the second club's fourth kick", {0, 0, 2, 0, 2, 0, 2}, 2, 1, 3},
        {"4-4 after five rounds: sudden death",
         {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0, 0, 0, 2},
         1,
         6,
         5},
    };
    for (const Caso& c : casos) {
        World w;
        criamundo(w, 2, 2);
        addjogo(w, 0, 1, 3, 2, 0, 1, -1, w.calendario[kDia].data);
        std::vector<std::pair<int, int>> roteiro;
        for (int x : c.chutes) roteiro.push_back({3, x});
        w.rng.randseed = sementepara(roteiro);
        const std::vector<int> b1 = {11, 12, 13}, b2 = {31, 32};
        const disputa_ d = disputapenaltis(w, 0, 0, 1, b1, b2);
        EXPECT_EQ(d.vencedor, c.vencedor) << c.nome;
        EXPECT_EQ(d.gols1, c.gols1) << c.nome;
        EXPECT_EQ(d.gols2, c.gols2) << c.nome;
        ASSERT_EQ(d.cobrancas.size(), c.chutes.size()) << c.nome;
        // Short taker lists start again from the first taker.
        int k1 = 0, k2 = 0;
        for (const cobranca_& k : d.cobrancas)
            EXPECT_EQ(k.batedor, k.lado == 1 ? b1[k1++ % 3] : b2[k2++ % 2]) << c.nome;
        EXPECT_EQ(w.partidas[0].golspenaltis[0], c.gols1) << c.nome;
        EXPECT_EQ(w.partidas[0].golspenaltis[1], c.gols2) << c.nome;
        EXPECT_EQ(w.rodadaatual->resultadopenaltis, c.vencedor) << c.nome;
    }
}

// Orders the takers as scripted.
struct DecisoesBatedores : HeadlessDecisions {
    std::vector<int> ordem;
    std::vector<int> oferecidos;
    RespostaBatedores ordembatedores(World&, const PedidoBatedores& p) override {
        oferecidos = p.disponiveis;
        RespostaBatedores r;
        r.automatico = false;
        r.ordem = ordem;
        return r;
    }
};

TEST(Disputa, AHumanOrdersHisTakersElseTheComputerOrderIsUsed) {
    World w;
    VisaoNula v;
    criamundo(w, 2, 2);
    w.times[0].humano = 1;
    escalatodos(w);
    limparodada(w);
    w.rodadaatual->numjogos = 1;
    preparajogo(w, 1, 2, -1, 1, 0);
    addjogo(w, 0, 1, 3, 2, 0, 1, -1, w.calendario[kDia].data);
    DecisoesBatedores d;
    w.decisoes = &d;

    const std::vector<int> disponiveis = batedoresdisponiveis(w, 0);
    ASSERT_EQ(disponiveis.size(), 11u);
    // The goalkeeper's code 1 comes first on the takers screen.
    EXPECT_EQ(w.jogadores[disponiveis[0]].posicao, 0);
    d.ordem.assign(disponiveis.begin() + 1, disponiveis.end());
    d.ordem.push_back(disponiveis[0]);
    w.rng.randseed = 3;
    const int vencedor = disputacomtela(w, v, 0, 0, 1);
    EXPECT_TRUE(vencedor == 1 || vencedor == 2);
    EXPECT_EQ(d.oferecidos, disponiveis);
    EXPECT_TRUE(w.jogosrodada[1].pordisputa);

    // The computer side kicks from its highest position code down.
    const std::vector<int> computador = batedorescomputador(w, 1);
    ASSERT_EQ(computador.size(), 11u);
    EXPECT_EQ(w.jogadores[computador.back()].posicao, 0);
    EXPECT_EQ(w.jogadores[computador.front()].posicao, 4);

    // An answer that leaves a player out is replaced by the automatic order.
    d.ordem.pop_back();
    w.rng.randseed = 3;
    const int outro = disputacomtela(w, v, 0, 0, 1);
    EXPECT_TRUE(outro == 1 || outro == 2);

    // No human and no shoot-out shown: the caller's quick shoot-out decides.
    w.times[0].humano = 0;
    EXPECT_EQ(disputacomtela(w, v, 0, 0, 1), 0);
}

TEST(Convocacao, OnlyPlayersWithAClubAreCalledUp) {
    World w;
    criamundo(w, 2, 7);
    const int selecao = static_cast<int>(w.times.size());
    w.times.push_back(time_{});
    w.times[selecao].pais = 29;
    w.times[selecao].estado = -1;
    // The strongest Brazilian has retired (club -1).
    for (size_t p = 1; p < w.jogadores.size(); ++p) w.jogadores[p].nacionalidade = 29;
    w.jogadores[5].time = -1;
    w.jogadores[5].forca = 100;
    convocaselecao(w, 29, selecao);
    int chamados = 0, porposicao[5] = {};
    for (size_t p = 1; p < w.jogadores.size(); ++p) {
        if (w.jogadores[p].time != selecao) continue;
        ++chamados;
        ++porposicao[w.jogadores[p].posicao];
    }
    EXPECT_EQ(w.jogadores[5].time, -1);
    EXPECT_EQ(chamados, 25);
    const int cota[5] = {3, 4, 4, 8, 6};
    for (int k = 0; k < 5; ++k) EXPECT_LE(porposicao[k], cota[k]);
    EXPECT_EQ(w.convocados.size(), 25u);
    for (const convocado_& c : w.convocados) EXPECT_TRUE(c.timeorigem == 0 || c.timeorigem == 1);
}

// The automatic call-up of a tournament calls, in the order of the groups,
// every computer national team whose country has a full squad fit to play,
// each as its own call-up would have with the calls before it done: a
// country drawn twice, an injured player, a team's own players and a team
// whose country has too few players among them.
TEST(Convocacao, TheTournamentsCallUpsAreTheTeamsOwnInGroupOrder) {
    World w;
    criamundo(w, 8, 8);
    const int clubes = static_cast<int>(w.times.size());
    const int paises[4] = {29, 30, 29, 31};
    for (int k = 0; k < 4; ++k) {
        time_ s{};
        s.pais = paises[k];
        s.estado = -1;
        s.tecnico = -1;
        w.times.push_back(s);
    }
    for (size_t p = 1; p < w.jogadores.size(); ++p) {
        jogador_& j = w.jogadores[p];
        j.nacionalidade = j.time < 4 ? 29 : 30;
        j.carreiragols = static_cast<int>(p % 7);
    }
    w.jogadores[3].contundidoate = w.calendario[kDia].data + 5;  // injured
    w.jogadores[30].nacionalidade = 31;
    for (int k = 0; k < 2; ++k) {  // the second team's own players
        jogador_ j = w.jogadores[40];
        j.time = clubes + 1;
        j.nacionalidade = 30;
        j.forca = 99;
        w.jogadores.push_back(j);
    }
    for (int g = 1; g <= 3; ++g)
        for (int s = 1; s <= 4; ++s) w.geral.gruposelecao(g, s) = -1;
    w.geral.gruposelecao(1, 2) = clubes;
    w.geral.gruposelecao(1, 4) = clubes + 1;
    w.geral.gruposelecao(2, 1) = clubes + 3;
    w.geral.gruposelecao(3, 3) = clubes + 2;

    World um = w;  // each team's call-up, one after the other
    for (const int t : {clubes, clubes + 1, clubes + 3, clubes + 2})
        if (selecaocompleta(um, paises[t - clubes])) convocaselecao(um, paises[t - clubes], t);
    convocaselecoes(w);

    EXPECT_EQ(w.geral.convocacaofeita, 1);
    ASSERT_EQ(w.convocados.size(), um.convocados.size());
    for (size_t k = 0; k < w.convocados.size(); ++k) {
        EXPECT_EQ(w.convocados[k].jogador, um.convocados[k].jogador) << k;
        EXPECT_EQ(w.convocados[k].timeorigem, um.convocados[k].timeorigem) << k;
    }
    int chamados[4] = {};
    for (size_t p = 1; p < w.jogadores.size(); ++p) {
        EXPECT_EQ(w.jogadores[p].time, um.jogadores[p].time) << p;
        if (w.jogadores[p].time >= clubes) ++chamados[w.jogadores[p].time - clubes];
    }
    // Brazil twice: the second team takes the next 25; the third country has
    // one player.
    EXPECT_EQ(chamados[0], 25);
    EXPECT_EQ(chamados[1], 25);
    EXPECT_EQ(chamados[2], 25);
    EXPECT_EQ(chamados[3], 0);
}

// A view that records the intervals the clock is armed with.
struct VisaoIntervalos : VisaoContadora {
    std::vector<int> intervalos;
    void ligarelogio(World& w, int ms) override {
        VisaoContadora::ligarelogio(w, ms);
        intervalos.push_back(ms);
    }
};

// A batch plays today's unplayed fixtures of its kind and batch whose clubs
// are drawn, in list order and at most 40, whatever else is booked today and
// whatever is booked after the batch before.
TEST(Montarodada, TakesTodaysFixturesOfItsBatchInListOrder) {
    World w;
    criamundo(w, 12, 1);
    const double hoje = w.calendario[kDia].data;
    addjogo(w, 0, 1, 1, 1, 1, 1, -1, hoje);      // 0: another batch
    addjogo(w, 2, 3, 1, 1, 0, 1, -1, hoje);      // 1
    addjogo(w, 4, 5, 1, 2, 0, 1, -1, hoje);      // 2: another kind
    addjogo(w, 6, 7, 1, 1, 0, 1, -1, hoje);      // 3: played below
    addjogo(w, 8, 9, 1, 1, 0, 1, -1, hoje + 1);  // 4: tomorrow
    addjogo(w, 10, -1, 1, 1, 0, 1, -1, hoje);    // 5: not drawn
    addjogo(w, 10, 11, 1, 1, 0, 1, -1, hoje);    // 6
    for (int k = 0; k < 45; ++k)                 // 7..51: batch 2, 45 of them
        addjogo(w, k % 12, (k + 1) % 12, 1, 1, 2, 1, -1, hoje);
    w.partidas[3].jogado = 1;
    escalatodos(w);
    VisaoNula v;
    auto partidas = [&](int lote) {
        limparodada(w);
        w.rodadaatual->semtela = true;
        w.loteatual = lote;
        montarodada(w, v, 1);
        std::vector<int> lista;
        for (int j = 1; j <= w.rodadaatual->numjogos; ++j)
            lista.push_back(w.jogosrodada[j].partida);
        return lista;
    };
    EXPECT_EQ(partidas(0), (std::vector<int>{1, 6}));
    EXPECT_EQ(partidas(1), (std::vector<int>{0}));
    std::vector<int> quarenta;
    for (int k = 7; k < 47; ++k) quarenta.push_back(k);
    EXPECT_EQ(partidas(2), quarenta);
    // A fixture booked today after a batch has asked joins its batch.
    addjogo(w, 4, 8, 1, 1, 0, 1, -1, hoje);  // 52
    w.partidas[1].jogado = 1;
    EXPECT_EQ(partidas(0), (std::vector<int>{6, 52}));
}

TEST(Relogio, TheSpeedKeysSetTheSpeedAndEnterOpensTheHumanMatch) {
    World w;
    criamundo(w, 4, 1);
    w.times[3].humano = 1;
    w.paises[0].comhumano = 1;
    jogoshoje(w, 1, 0, {{0, 1}, {2, 3}});
    escalatodos(w);
    VisaoIntervalos v;
    criarodada(w, v);
    ASSERT_EQ(w.rodadaatual->jogoshumanos, std::vector<int32_t>{2});
    const int velocidades[6] = {3000, 2000, 600, 300, 100, 50};
    const TeclaRodada teclas[6] = {TeclaRodada::f1, TeclaRodada::f2, TeclaRodada::f3,
                                   TeclaRodada::f4, TeclaRodada::f5, TeclaRodada::f6};
    for (int k = 0; k < 6; ++k) {
        teclarodada(w, v, teclas[k]);
        EXPECT_EQ(w.geral.velocidade, velocidades[k]) << "F" << k + 1;
        EXPECT_EQ(w.rodadaatual->intervalorelogio, velocidades[k]) << "F" << k + 1;
        EXPECT_EQ(v.intervalos.back(), velocidades[k]) << "F" << k + 1;
    }
    // The next tick re-arms the clock at the last speed chosen.
    relogio(w, v);
    EXPECT_EQ(v.intervalos.back(), 50);
    teclarodada(w, v, TeclaRodada::outra);
    EXPECT_EQ(w.rodadaatual->intervalorelogio, 50);
    EXPECT_EQ(v.aovivo, 0);
    teclarodada(w, v, TeclaRodada::enter);
    EXPECT_EQ(v.aovivo, 1);
}

// Fast mode's 1 ms and the speed of a batch without humans last until a
// key: after any key, a speed key or not, the clock runs at the chosen speed.
TEST(Relogio, AfterAnyKeyTheClockRunsAtTheChosenSpeed) {
    struct Caso {
        const char* nome;
        bool rapido, humano;
        int intervalo;  // the clock's interval after the set-up
    };
    const Caso casos[] = {{"fast mode", true, true, 1},
                          {"no human in the batch", false, false, 700}};
    for (const Caso& c : casos) {
        for (TeclaRodada t : {TeclaRodada::outra, TeclaRodada::enter, TeclaRodada::espaco}) {
            World w;
            criamundo(w, 2, 1);
            w.geral.velocidade = 300;
            w.geral.velocidade2 = 700;
            w.geral.rapido = c.rapido;
            w.times[1].humano = c.humano;
            w.paises[0].comhumano = 1;  // the batch is shown either way
            jogoshoje(w, 1, 0, {{0, 1}});
            escalatodos(w);
            VisaoIntervalos v;
            criarodada(w, v);
            ASSERT_EQ(w.rodadaatual->intervalorelogio, c.intervalo) << c.nome;
            relogio(w, v);
            EXPECT_EQ(v.intervalos.back(), c.intervalo) << c.nome;
            teclarodada(w, v, t);
            EXPECT_EQ(w.rodadaatual->intervalorelogio, 300) << c.nome;
            relogio(w, v);
            EXPECT_EQ(v.intervalos.back(), 300) << c.nome;
            EXPECT_EQ(w.geral.velocidade, 300) << c.nome;
        }
    }
}

TEST(Legendas, TheRoundsCaptionsByKind) {
    struct Caso {
        int tipo;
        std::function<void(World&)> prepara;
        const char* legenda;
        const char* descricao;
    };
    const std::vector<Caso> casos = {
        {1, [](World& w) { w.geral.turno = 1, w.geral.rodada = 3; },
         "Campeonato Brasileiro - 1º turno - 3ª rodada", " - 1º turno - 3ª rodada"},
        {2, [](World& w) { w.geral.fasecopa = 4, w.geral.jogocopa = 2; },
         "Copa do Brasil - Semi-final - 2º jogo", " - Semi-final - 2º jogo"},
        {4,
         [](World& w) {
             w.loteatual = 1;
             w.geral.cont1[0] = 2, w.geral.cont1[1] = 2, w.geral.cont1[2] = 1;
         },
         "Taça Libertadores - 2º turno - 2ª rodada", " - 2º turno - 2ª rodada"},
        {4,
         [](World& w) {
             w.loteatual = 2;
             w.geral.cont1[0] = 2, w.geral.cont1[1] = 5, w.geral.cont1[2] = 1;
         },
         "Copa dos Campeões - Quartas de final - 1º jogo", " - Quartas de final - 1º jogo"},
        {6,
         [](World& w) {
             w.loteatual = 2;
             w.geral.cont2[0] = 2, w.geral.cont2[1] = 7, w.geral.cont2[2] = 2;
         },
         "Liga Europa da UEFA - Final - 2º jogo", " - Final - 2º jogo"},
        {3,
         [](World& w) {
             w.estadoatual = 25;
             w.geral.turnoestadual = 2, w.geral.faseestadual = 3;
         },
         "Campeonato Paulista - 2º turno - 3ª rodada", " - 2º turno - 3ª rodada"},
        {3, [](World& w) { w.estadoatual = 10, w.geral.faseestadual = 7; },
         "Campeonato Mineiro - Final - 2º jogo", " - Final - 2º jogo"},
        {10, [](World& w) { addjogo(w, 0, 1, 1, 10, 3, -1, -1, kDomingo); },
         "Recopa Sul-Americana/Europeia - 1 º jogo", ""},
        {5, [](World& w) { w.geral.fasemundial = 2; }, "Mundial Interclubes - Semi-final", ""},
        {7, [](World& w) { w.geral.fasetorneio = 2; }, "Copa do Mundo - 2ª rodada", ""},
        {7, [](World& w) { w.geral.fasetorneio = 4; }, "Copa do Mundo - Oitavas de final", ""},
        {9, [](World& w) { w.geral.fasetorneio = 5; }, "Eurocopa - Semi-final", ""},
        {0, [](World&) {}, "Amistosos", ""},
    };
    for (const Caso& c : casos) {
        World w;
        VisaoNula v;
        criamundo(w, 2, c.tipo);
        c.prepara(w);
        limparodada(w);
        w.rodadaatual->semtela = false;
        switch (c.tipo) {
        case 0: montaamistosos(w, v); break;
        case 3: montaestadual(w, v); break;
        case 5: montamundial(w, v); break;
        case 7: montacopadomundo(w, v); break;
        case 9: montacopaselecoes(w, v); break;
        case 10: montarecopa(w, v); break;
        default: montarodada(w, v, c.tipo); break;
        }
        EXPECT_EQ(w.rodadaatual->legenda, c.legenda);
        EXPECT_EQ(w.rodadaatual->descricaorodada, c.descricao) << c.legenda;
    }
}

}  // namespace
