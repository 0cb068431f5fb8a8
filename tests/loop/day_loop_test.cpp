// The day loop: the calendar's eve of a tournament, the season's end, the
// computer transfer passes, the screen that comes next, and the return of
// called-up players.
#include <gtest/gtest.h>

#include "career/managers.h"
#include "club/loans.h"
#include "club/stadium.h"
#include "club/values.h"
#include "fixture.h"
#include "season/calendar.h"
#include "shell/calendar_day_record.h"
#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/fixture_record.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/stadium_works_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vzplay {
namespace {

// Today is day 20 (a friendly day played); the calendar holds the kinds given.
void calendario(World& w, const std::vector<std::pair<int, int>>& dias) {
    for (int d = 1; d <= 366; ++d) w.calendario[d].tipo = kDiaLivre;
    w.calendario[20].tipo = 0;
    for (auto [d, tipo] : dias) w.calendario[d].tipo = tipo;
    for (int d = 1; d <= 366; ++d) w.calendario[d].data = w.calendario[20].data + (d - 20);
}

TEST(DiaSeguinte, TheTournamentsEveRestsEveryoneAndIsNoPlayingDay) {
    World w;
    mundo(w, 8, 0);
    calendario(w, {{25, kDiaVespera}, {27, 1}});
    for (jogador_& j : w.jogadores) j.energia = 40;
    const ProximaTela p = continuadia(w);
    EXPECT_EQ(w.geral.dia, 27);
    EXPECT_EQ(w.geral.tipo, 1);
    EXPECT_EQ(p.tela, Tela::rodada);  // nobody human plays
    for (size_t j = 1; j < w.jogadores.size(); ++j) EXPECT_EQ(w.jogadores[j].energia, 100);
}

TEST(DiaSeguinte, TheSeasonEndsAfterItsLastEvent) {
    World w;
    mundo(w, 8, 0);
    calendario(w, {});
    ProximaTela p = continuadia(w);
    EXPECT_EQ(p.tela, Tela::resumo);
    EXPECT_EQ(w.geral.tipo, -1);
    EXPECT_EQ(w.geral.dia, 366);
    // Already on the calendar's last day: still the summary, never a loop.
    w.calendario[366].tipo = 1;
    w.geral.tipo = 1;
    p = continuadia(w);
    EXPECT_EQ(p.tela, Tela::resumo);
}

// Works paid for are built on their day even when the manager who ordered
// them has left the club since: the day loop completes them, not only the
// main screen of the club's human.
TEST(DiaSeguinte, PaidStadiumWorksAreBuiltWhoeverRunsTheClubOnTheirDay) {
    World w;
    mundo(w, 8, 0, {2});
    calendario(w, {{30, 1}});
    time_& c = w.times[2];
    c.caixa = paraMoeda(10000000);
    const int32_t antes = c.capacidade[2];
    const int32_t pedidos[4] = {0, 2000, 0, 0};
    const ResultadoOrcamento q = pedeorcamento(w, 2, pedidos);
    ASSERT_EQ(q.resultado, Orcamento::feito);
    ASSERT_EQ(iniciaobra(w, 2, q.orcamento).resultado, Obra::iniciada);
    // He leaves: nobody's main screen shows this club any more.
    deixatime(w, 2, c.tecnico);
    c.humano = 0;
    continuadia(w);
    ASSERT_GT(w.calendario[w.geral.dia].data, q.orcamento.fim);
    EXPECT_EQ(c.capacidade[2], antes + 2000);
    EXPECT_EQ(w.obras[0].pendente, 0);
    EXPECT_EQ(concluiobrasdodia(w), 0);  // once only
}

TEST(DiaSeguinte, ComputerTransferPasses) {
    struct Caso {
        int formato, dia, temporada;
        std::vector<std::pair<int, int>> sorteios;
        int passes;
    };
    const std::vector<Caso> casos = {
        {4, 59, 2, {}, 3},        {4, 60, 2, {}, 1},        {4, 93, 2, {{3, 2}}, 3},
        {4, 101, 2, {{3, 0}}, 1}, {4, 102, 2, {{3, 2}}, 5}, {2, 62, 2, {}, 3},
        {2, 119, 2, {}, 1},       {2, 130, 2, {{2, 0}}, 0}, {2, 130, 2, {{2, 1}}, 1},
        {2, 136, 2, {{2, 1}}, 3}, {2, 130, 6, {{2, 0}}, 3}, {3, 10, 2, {}, 2},
    };
    for (const Caso& c : casos) {
        World w;
        mundo(w, 8, 1);
        w.geral.formato = c.formato;
        w.geral.dia = c.dia;
        w.geral.temporada = c.temporada;
        w.rng.randseed = c.sorteios.empty() ? 1u : sementepara(c.sorteios);
        EXPECT_EQ(passestransferencia(w), c.passes) << c.formato << " day " << c.dia;
    }
}

TEST(DiaSeguinte, TheAuctionFollowsALeagueRoundOnlyWithAThinHumanSquad) {
    World w;
    mundo(w, 8, 1, {0});
    for (int t = 0; t < 8; ++t) contaelenco(w, t);
    // 22 players: the auction draws its lots.
    w.rng.randseed = sementepara({{3, 2}});
    ProximaTela p = abretelaprincipal(w);
    EXPECT_EQ(p.tela, Tela::leilao);
    EXPECT_EQ(p.lotesleilao, 2);
    EXPECT_EQ(p.jogadorleilao, -1);
    w.rng.randseed = sementepara({{3, 0}});
    EXPECT_EQ(abretelaprincipal(w).tela, Tela::principal);
    // 25 players: no auction, no draw.
    w.times[0].numjogadores = 25;
    w.rng.randseed = 4;
    EXPECT_EQ(abretelaprincipal(w).tela, Tela::principal);
    EXPECT_EQ(w.rng.randseed, 4u);
}

// The job offers of the day loop: the unemployed humans' chance is drawn
// even in fast mode (a state round calls them whatever the mode) and never
// touches the new-manager flag; an employed human's flag is cleared only
// when his offers screen opens.
TEST(DiaSeguinte, JobOffersAndTheNewManagerFlag) {
    World w;
    mundo(w, 8, 3, {0, 1});
    w.tecnicos[1].time = -1;  // the second human has no club
    for (tecnico_& t : w.tecnicos) t.novo = 1;
    w.geral.rapido = 1;
    w.rng.randseed = 77;
    Gerador r = w.rng;
    r.Random(3);
    ofertasdesempregados(w);
    EXPECT_EQ(w.rng.randseed, r.randseed);
    EXPECT_EQ(w.listapropostas[0], -1);

    // An employed human in mid-season with a board that is not pleased: no
    // offer, and he stays a new manager.
    w.geral.rapido = 0;
    w.geral.temporada = 2;
    w.geral.turno = 2;
    w.geral.rodada = 4;
    w.times[0].confianca = 80;
    ofertasmeiotemporada(w);
    EXPECT_EQ(w.listapropostas[0], -1);
    for (int t : {0, 1}) EXPECT_EQ(w.tecnicos[static_cast<size_t>(t)].novo, 1) << t;
}

// The boards review after a league or a state round, when the calendar has
// already moved on to the next event day: a computer club is judged by its
// place in the table of that day's kind. Clubs 1 and 6 both have boards
// below 10; by the next day's table club 6 is 7th and loses its manager,
// club 1 is 2nd and keeps him, whatever the table of the round just played
// says.
TEST(DiaSeguinte, TheBoardsJudgeByTheTableOfTheNextDaysKind) {
    struct Caso {
        int jogado, proximo;
        int baixo[10], alto[10];  // the table positions of clubs 6 and 1 per kind
    };
    for (const Caso& c : {
             // A league round followed by a national-cup day.
             Caso{1, 2, {0, 2, 7, 0}, {0, 7, 2, 0}},
             // A league round followed by a continental day.
             Caso{1, 4, {0, 1, 0, 0, 7}, {0, 8, 0, 0, 2}},
             // A state round followed by a league day.
             Caso{3, 1, {0, 7, 0, 1}, {0, 2, 0, 8}},
         }) {
        World w;
        mundo(w, 8, c.jogado);
        calendario(w, {{22, c.proximo}});
        w.calendario[20].tipo = c.jogado;
        for (int k = 0; k < 10; ++k) {
            w.times[6].classificacao[k] = c.baixo[k];
            w.times[1].classificacao[k] = c.alto[k];
        }
        w.times[6].confianca = 9;
        w.times[1].confianca = 9;
        const int demitido = w.times[6].tecnico, mantido = w.times[1].tecnico;
        ContagemDia contagem;
        continuadia(w, &contagem);
        ASSERT_EQ(w.geral.tipo, c.proximo);
        EXPECT_NE(w.times[6].tecnico, demitido) << "after kind " << c.jogado;
        EXPECT_EQ(w.times[6].confianca, 100) << "after kind " << c.jogado;
        EXPECT_EQ(w.times[1].tecnico, mantido) << "after kind " << c.jogado;
        EXPECT_EQ(w.times[1].confianca, 9) << "after kind " << c.jogado;
        EXPECT_EQ(contagem.demitidos, 1) << "after kind " << c.jogado;
    }
}

// A career loaded on a tournament day opens the tournament screen only when
// a human national team is still in the tournament: that screen has nothing
// to show otherwise, and the day's round is played.
TEST(DiaSeguinte, ACareerLoadedOnATournamentDay) {
    World w;
    mundo(w, 8, 8);
    EXPECT_EQ(telainicialcarga(w).tela, Tela::rodada);
    w.geral.numselhumanas = 1;
    w.geral.selhumanas[0] = 5;
    EXPECT_EQ(telainicialcarga(w).tela, Tela::rodada);  // out of the tournament
    w.times[5].natorneio = 1;
    EXPECT_EQ(telainicialcarga(w).tela, Tela::torneio);
}

// The day loop closes the phase of the kind just played, although the
// calendar has already moved on to another kind; the players' values are
// recomputed once, when the league reaches the first round of its second
// turn.
TEST(DiaSeguinte, ThePhaseOfTheKindJustPlayedClosesAndValuesAreRecomputedOnce) {
    World w;
    mundo(w, 12, 3);
    // State 25: one level of six that has just played its last group round;
    // twelve state days (today the first), a league day tomorrow.
    calendario(w, {{21, 1}});
    for (int k = 0; k < 12; ++k) w.calendario[20 + 2 * k].tipo = 3;
    w.geral.tipo = 3;
    estadual_& e = w.estaduais[25];
    e.ativo = 1;
    e.numgrupos = 1;
    for (int t = 0; t < 6; ++t) {
        e.grupos[0][t] = t;
        time_& c = w.times[static_cast<size_t>(t)];
        c.noestadual = 1;
        c.pontos[3] = 30 - t;
        c.vitorias[3] = 10 - t;
        c.disputados[3] = 10;
    }
    w.geral.faseestadual = 6;
    w.geral.rodada = 1;
    w.geral.turno = 2;
    w.geral.reavaliacaofeita = 0;
    int jogador = 1;
    while (w.jogadores[static_cast<size_t>(jogador)].time < 0) ++jogador;
    w.jogadores[static_cast<size_t>(jogador)].passe = 1;
    const size_t partidas = w.partidas.size();

    continuadia(w);
    EXPECT_EQ(w.geral.dia, 21);
    EXPECT_EQ(w.geral.tipo, 1);
    ASSERT_EQ(w.partidas.size(), partidas + 2);  // the final's two legs
    EXPECT_EQ(w.partidas.back().tipo, 3);
    EXPECT_EQ(w.partidas.back().time1, 0);
    EXPECT_DOUBLE_EQ(w.partidas.back().data, w.calendario[42].data);
    EXPECT_FALSE(w.times[2].noestadual);
    EXPECT_EQ(w.jogadores[static_cast<size_t>(jogador)].passe, paraMoeda(valorpasse(w, jogador)));
    EXPECT_EQ(w.geral.reavaliacaofeita, 1);

    // The next day (a league day) still in round 1 of turn 2: no second
    // revaluation, and no state phase to close.
    w.jogadores[static_cast<size_t>(jogador)].passe = 1;
    continuadia(w);
    EXPECT_EQ(w.jogadores[static_cast<size_t>(jogador)].passe, 1);
    EXPECT_EQ(w.partidas.size(), partidas + 2);
}

TEST(DiaSeguinte, TheStateShownWhenNoHumanPlays) {
    struct Caso {
        std::vector<int> ativos;
        int humano;  // the state with a human club, -1 none
        int estado;
    };
    for (const Caso& c : {Caso{{3, 10, 18, 25}, 10, 10}, Caso{{3, 10, 18, 25}, -1, 25},
                          Caso{{3, 10, 18}, -1, 18}, Caso{{3, 7}, -1, 3}}) {
        World w;
        mundo(w, 8, 3);
        for (int s : c.ativos) w.estaduais[s].ativo = 1;
        if (c.humano >= 0) w.estaduais[c.humano].comhumano = 1;
        abrerodada(w);
        EXPECT_EQ(w.estadoatual, c.estado);
    }
}

TEST(Convocados, PlayersGoBackOnlyFromWhereTheCallUpPutThem) {
    World w;
    mundo(w, 8, 8);
    w.geral.numtimes = 6;  // rows 6 and 7 are national teams
    const int selecao = 6;
    const int dele = elenco(w, 1)[10];       // a club player called up
    const int proprio = elenco(w, 6)[3];     // the national team's own player
    const int emprestado = elenco(w, 2)[4];  // on loan at club 2, owned by club 3
    addemprestimo(w, emprestado, 3, w.calendario[20].data + 5);
    w.jogadores[emprestado].emprestado = 2;
    w.convocados = {{dele, 1}, {proprio, selecao}, {emprestado, 2}};
    w.jogadores[dele].time = selecao;
    w.jogadores[proprio].time = -1;
    w.jogadores[emprestado].time = selecao;
    w.geral.numselhumanas = 1;
    w.geral.selhumanas[0] = 7;
    w.times[7].humano = 1;
    w.times[7].tecnico = 2;
    // The loan ends during the tournament: he goes back to his owner.
    devolveemprestimos(w, w.calendario[20].data + 10);
    ASSERT_EQ(w.jogadores[emprestado].time, 3);
    w.fimtorneio = 1;
    devolveconvocados(w);
    EXPECT_EQ(w.jogadores[dele].time, 1);
    EXPECT_EQ(w.jogadores[proprio].time, selecao);
    EXPECT_EQ(w.jogadores[emprestado].time, 3);  // not sent to the borrower he left
    EXPECT_TRUE(w.convocados.empty());
    EXPECT_EQ(w.fimtorneio, 0);
    EXPECT_FALSE(w.times[7].humano);
    EXPECT_EQ(w.times[7].tecnico, -1);
    // The clubs' squads are counted again.
    EXPECT_EQ(w.times[1].numjogadores, static_cast<int>(elenco(w, 1).size()));
}

TEST(Convocados, TheCallUpScreensAreOfferedOncePerTournament) {
    World w;
    mundo(w, 8, 7);
    w.geral.numselhumanas = 1;
    w.geral.selhumanas[0] = 4;
    int slot = 0;
    // Club 4's country cannot field a squad of 18 outfield players and 2
    // goalkeepers from the clubs in play.
    EXPECT_FALSE(temconvocacao(w, slot));
    EXPECT_TRUE(w.geral.convocacaovista);
    w.geral.convocacaovista = 0;
    for (size_t j = 1; j < w.jogadores.size(); ++j) w.jogadores[j].nacionalidade = w.times[4].pais;
    EXPECT_TRUE(temconvocacao(w, slot));
    EXPECT_EQ(slot, 1);
    EXPECT_FALSE(temconvocacao(w, slot));
}

}  // namespace
}  // namespace vzplay
