// Season statistics: player events (counts, suspensions, injuries), the
// managers' season rows, the top-scorer prize, and the match engine's hook
// recording a real batch of matches.
#include "career/statistics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "career/services.h"
#include "fixture.h"
#include "matchday/test_world.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/event_record.h"
#include "shell/finance_record.h"
#include "shell/fixture_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/match_record.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/player_season_record.h"
#include "shell/round_state_record.h"
#include "shell/save_file.h"
#include "shell/scorer_record.h"
#include "shell/statistic_record.h"
#include "shell/title_record.h"
#include "shell/world.h"
#include "tests/support/scratch.h"

namespace {

// A small generator of its own, so that a test's random steps stay the same
// whatever the game's generator does: a number below n.
struct Sorteio {
    uint32_t estado;
    uint32_t operator()(uint32_t n) {
        estado = estado * 1103515245u + 12345u;
        return (estado >> 8) % n;
    }
};

// The first row of `tabela` that `dela` picks, or -1.
template <class Tabela, class F>
long primeira(const Tabela& tabela, F dela) {
    for (size_t r = 0; r < tabela.size(); ++r)
        if (dela(tabela[r])) return static_cast<long>(r);
    return -1;
}

// What a player's event (a goal, else a game) must do to the season
// statistics and to his season at the club: add one to the first row of its
// key that a search from the top finds, or append that row.
struct Esperado {
    bool gol;
    long e, h;                // the first rows of the keys, -1 for none
    size_t linhase, linhash;  // the tables' rows before the event
    int totale, totalh;       // the rows' counts before the event
};

Esperado antesdoevento(const vz::World& w, int j, int clube, int campeonato, bool gol) {
    const int temporada = w.geral.temporada;
    const std::vector<vz::estatistica_>& estat = gol ? w.estatgols : w.estatjogos;
    Esperado a{};
    a.gol = gol;
    a.e = primeira(estat, [&](const vz::estatistica_& x) {
        return x.jogador == j && x.campeonato == campeonato;
    });
    a.h = primeira(w.historicojogadores, [&](const vz::temporadajogador_& x) {
        return x.jogador == j && x.temporada == temporada && x.time == clube;
    });
    a.linhase = estat.size();
    a.linhash = w.historicojogadores.size();
    a.totale = a.e >= 0 ? estat[static_cast<size_t>(a.e)].total : 0;
    const auto h = static_cast<size_t>(a.h);
    a.totalh = a.h >= 0 ? (gol ? w.historicojogadores[h].gols : w.historicojogadores[h].jogos) : 0;
    return a;
}

void confereevento(const vz::World& w, const Esperado& a) {
    const std::vector<vz::estatistica_>& estat = a.gol ? w.estatgols : w.estatjogos;
    const long ee = a.e >= 0 ? a.e : static_cast<long>(a.linhase);
    const long hh = a.h >= 0 ? a.h : static_cast<long>(a.linhash);
    ASSERT_EQ(estat.size(), a.linhase + (a.e >= 0 ? 0 : 1));
    ASSERT_EQ(w.historicojogadores.size(), a.linhash + (a.h >= 0 ? 0 : 1));
    EXPECT_EQ(estat[static_cast<size_t>(ee)].total, a.totale + 1);
    const vz::temporadajogador_& t = w.historicojogadores[static_cast<size_t>(hh)];
    EXPECT_EQ(a.gol ? t.gols : t.jogos, a.totalh + 1);
}

using vzc::mundo;
using vzc::novojogador;
using vzc::novotime;

TEST(EstatJogador, CountsGamesGoalsAndCardsPerCompetitionSeasonAndClub) {
    auto w = mundo(3);
    w->geral.tipo = 2;
    const int a = novotime(*w, "Alvorada"), b = novotime(*w, "Barreiro");
    const int j = novojogador(*w, "Tonho", a);
    vz::addestatjogador(*w, j, a, 5, "j");
    vz::addestatjogador(*w, j, a, 5, "gol");
    vz::addestatjogador(*w, j, a, 5, "gol");
    vz::addestatjogador(*w, j, a, 6, "j");
    vz::addestatjogador(*w, j, a, 6, "ca");
    vz::addestatjogador(*w, j, a, 6, "xx");  // not a code
    // He moves during the season: a second row for the new club; the
    // competition's rows keep the club of his first goal or game.
    vz::addestatjogador(*w, j, b, 5, "gol");

    ASSERT_EQ(w->estatgols.size(), 1u);
    EXPECT_EQ(w->estatgols[0].jogador, j);
    EXPECT_EQ(w->estatgols[0].total, 3);
    EXPECT_EQ(w->estatgols[0].campeonato, 5);
    EXPECT_EQ(w->estatgols[0].time, a);
    ASSERT_EQ(w->estatjogos.size(), 2u);
    EXPECT_EQ(w->estatjogos[1].campeonato, 6);
    EXPECT_EQ(w->estatjogos[1].total, 1);

    ASSERT_EQ(w->historicojogadores.size(), 2u);
    const vz::temporadajogador_& ta = w->historicojogadores[0];
    EXPECT_EQ(ta.time, a);
    EXPECT_EQ(ta.temporada, 3);
    EXPECT_EQ(ta.jogos, 2);
    EXPECT_EQ(ta.gols, 2);
    EXPECT_EQ(ta.amarelos, 1);
    EXPECT_EQ(w->historicojogadores[1].time, b);
    EXPECT_EQ(w->historicojogadores[1].gols, 1);

    const vz::jogador_& p = w->jogadores[j];
    EXPECT_EQ(p.carreirajogos, 2);
    EXPECT_EQ(p.carreiragols, 3);
    EXPECT_EQ(p.carreiracartoes, 1);
    EXPECT_EQ(p.amarelos[2], 1);
}

// Each code counts in its own column; a code that only starts like one, or
// goes on past one, counts nothing and opens no row.
TEST(EstatJogador, OnlyTheFiveCodesCount) {
    struct Caso {
        const char* codigo;
        int jogos, gols, amarelos, vermelhos, contusoes;
    };
    const Caso casos[] = {
        {"j", 1, 0, 0, 0, 0},  {"gol", 0, 1, 0, 0, 0},  {"ca", 0, 0, 1, 0, 0},
        {"cv", 0, 0, 0, 1, 0}, {"ct", 0, 0, 0, 0, 1},   {"", 0, 0, 0, 0, 0},
        {"jj", 0, 0, 0, 0, 0}, {"J", 0, 0, 0, 0, 0},    {"g", 0, 0, 0, 0, 0},
        {"go", 0, 0, 0, 0, 0}, {"gols", 0, 0, 0, 0, 0}, {"c", 0, 0, 0, 0, 0},
        {"cx", 0, 0, 0, 0, 0}, {"cav", 0, 0, 0, 0, 0},  {"ctt", 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("code \"") + c.codigo + "\"");
        auto w = mundo(3);
        const int a = novotime(*w, "Alvorada");
        const int j = novojogador(*w, "Tonho", a);
        vz::addestatjogador(*w, j, a, 5, c.codigo);
        const bool conta = c.jogos + c.gols + c.amarelos + c.vermelhos + c.contusoes > 0;
        ASSERT_EQ(w->historicojogadores.size(), conta ? 1u : 0u);
        EXPECT_EQ(w->estatjogos.size(), static_cast<size_t>(c.jogos));
        EXPECT_EQ(w->estatgols.size(), static_cast<size_t>(c.gols));
        if (!conta) continue;
        const vz::temporadajogador_& t = w->historicojogadores[0];
        EXPECT_EQ(t.jogos, c.jogos);
        EXPECT_EQ(t.gols, c.gols);
        EXPECT_EQ(t.amarelos, c.amarelos);
        EXPECT_EQ(t.vermelhos, c.vermelhos);
        EXPECT_EQ(t.contusoes, c.contusoes);
    }
}

// A career loaded into a game that has already counted another one: the
// rows found by player are the loaded career's, never rows the previous
// career's index pointed at.
TEST(EstatJogador, ALoadedCareerIsCountedInItsOwnRows) {
    auto w = mundo(3);
    w->geral.versao = vz::kVersaoFormato;
    for (int k = 0; k < 20; ++k) novotime(*w, "Clube " + std::to_string(k));
    for (int k = 0; k < 200; ++k) novojogador(*w, "Jogador " + std::to_string(k), k % 20);
    w->campeonatos.resize(6);  // competition 5 is an entry of the list
    const int j1 = 1, j2 = 2, j3 = 3;
    const int a = w->jogadores[j1].time;
    vz::addestatjogador(*w, j1, a, 5, "j");
    vz::addestatjogador(*w, j2, w->jogadores[j2].time, 5, "j");
    vz::addestatjogador(*w, j1, a, 5, "j");

    // The saved career: as long, its last row of the same player, but its
    // first row is another player's row of this season at j1's club.
    vz::World outro = *w;
    auto linha = [&](int jogador, int temporada, int time, int jogos) {
        vz::temporadajogador_ t{};
        t.jogador = jogador;
        t.temporada = temporada;
        t.time = time;
        t.jogos = jogos;
        return t;
    };
    outro.historicojogadores = {linha(j3, 3, a, 7), linha(j2, 2, a, 4)};
    vzt::Pasta p;
    ASSERT_TRUE(vz::salvajogoem(outro, p / "outra.s11"));
    ASSERT_EQ(vz::carregajogo(*w, p.caminho, "outra.s11").resultado, vz::Carregou::carregado);

    vz::addestatjogador(*w, j1, a, 5, "j");
    ASSERT_EQ(w->historicojogadores.size(), 3u);
    EXPECT_EQ(w->historicojogadores[0].jogos, 7);  // j3's row untouched
    EXPECT_EQ(w->historicojogadores[2].jogador, j1);
    EXPECT_EQ(w->historicojogadores[2].jogos, 1);
}

// Two rows of one player and kind come only from a damaged file: the
// event counts in the first, the one a search in row order finds.
TEST(EstatJogador, TwoRowsOfOneKindCountInTheFirst) {
    auto w = mundo(3);
    const int a = novotime(*w, "Alvorada");
    const int j = novojogador(*w, "Tonho", a);
    vz::temporadajogador_ t{};
    t.jogador = j;
    t.temporada = 3;
    t.time = a;
    t.jogos = 1;
    w->historicojogadores = {t, t};
    w->historicojogadores[1].jogos = 5;
    w->estatjogos = {{j, 1, 5, a}, {j, 4, 5, a}};

    vz::addestatjogador(*w, j, a, 5, "j");
    EXPECT_EQ(w->historicojogadores[0].jogos, 2);
    EXPECT_EQ(w->historicojogadores[1].jogos, 5);
    EXPECT_EQ(w->estatjogos[0].total, 2);
    EXPECT_EQ(w->estatjogos[1].total, 4);
}

// A row of a history case: of season `temporada` (-1: the season under way,
// 3), of the player's club (clube 0), another club (1) or another player's
// (-1).
struct LinhaCaso {
    int temporada, clube;
};

// Appends a case's rows, 10 games each, of player `j` (of club `a`; `b` the
// other club, `outro` the other player) to `tabela`: the place of the first
// row of j at a in season 3, or -1.
int poelinhas(vz::TabelaLinhas<vz::temporadajogador_>& tabela, const std::vector<LinhaCaso>& linhas,
              int j, int outro, int a, int b) {
    int primeira = -1;
    for (const LinhaCaso& l : linhas) {
        vz::temporadajogador_ t{};
        t.jogador = l.clube < 0 ? outro : j;
        t.temporada = l.temporada < 0 ? 3 : l.temporada;
        t.time = l.clube == 0 ? a : b;
        t.jogos = 10;
        if (primeira < 0 && t.jogador == j && t.temporada == 3 && t.time == a)
            primeira = static_cast<int>(tabela.size());
        tabela.push_back(t);
    }
    return primeira;
}

// However a damaged file places the two rows of one kind among the player's
// other rows (seasons out of order, another club's row of the season between
// them, other players' rows around), the event counts in the first.
TEST(EstatJogador, TwoRowsOfOneKindAnywhereInTheHistoryCountInTheFirst) {
    const std::vector<std::vector<LinhaCaso>> casos = {
        {{3, 0}, {4, 1}, {3, 0}},
        {{3, 0}, {3, 1}, {3, 0}},
        {{2, 1}, {3, 1}, {3, 0}, {-1, -1}, {3, 1}, {3, 0}},
        {{3, 0}, {2, 1}, {3, 1}, {3, 0}},
        {{1, 0}, {2, 0}, {-1, -1}, {3, 0}, {1, 1}, {3, 0}},
    };
    for (size_t caso = 0; caso < casos.size(); ++caso) {
        auto w = mundo(3);
        const int a = novotime(*w, "Alvorada"), b = novotime(*w, "Barreiro");
        const int j = novojogador(*w, "Tonho", a), outro = novojogador(*w, "Zeca", b);
        const int primeira = poelinhas(w->historicojogadores, casos[caso], j, outro, a, b);
        vz::addestatjogador(*w, j, a, 5, "j");
        for (int r = 0; r < static_cast<int>(w->historicojogadores.size()); ++r)
            EXPECT_EQ(w->historicojogadores[r].jogos, r == primeira ? 11 : 10)
                << "case " << caso << " row " << r;
    }
}

// A loaded career's history index starts past the rows before the first of
// the season under way (met as the file is read): wherever that row lies
// (first, after a long head of past seasons spanning the reader's blocks,
// none at all), with later seasons, other clubs and other players' rows in
// the head, an event counts in the first row of its key, and the index
// agrees with a search from the top.
TEST(EstatJogador, ALoadedHistoryIsIndexedFromTheSeasonsFirstRow) {
    const std::vector<std::vector<LinhaCaso>> casos = {
        {{3, 0}, {2, 0}, {3, 0}},
        {{2, 1}, {4, 0}, {-1, -1}, {3, 1}, {3, 0}, {1, 0}, {3, 0}},
        {{1, 0}, {2, 1}, {2, 0}},
        {{4, 1}, {2, 0}, {-1, -1}},
    };
    for (const size_t cabeca : {size_t{0}, size_t{20'000}}) {
        for (size_t caso = 0; caso < casos.size(); ++caso) {
            SCOPED_TRACE("head " + std::to_string(cabeca) + " case " + std::to_string(caso));
            auto w = mundo(3);
            w->geral.versao = vz::kVersaoFormato;
            for (int k = 0; k < 20; ++k) novotime(*w, "Clube " + std::to_string(k));
            for (int k = 0; k < 200; ++k) novojogador(*w, "Jogador " + std::to_string(k), k % 20);
            w->campeonatos.resize(6);
            const int j = 21, outro = 22;
            const int a = w->jogadores[j].time, b = w->jogadores[outro].time;
            vz::World salvo = *w;
            // A head of past seasons of every player, then the case's rows.
            for (size_t r = 0; r < cabeca; ++r) {
                vz::temporadajogador_ t{};
                t.jogador = static_cast<int32_t>(1 + r % 199);
                t.temporada = static_cast<int32_t>(r % 3);
                t.time = static_cast<int32_t>(r % 20);
                salvo.historicojogadores.push_back(t);
            }
            const int primeira = poelinhas(salvo.historicojogadores, casos[caso], j, outro, a, b);
            vzt::Pasta p;
            ASSERT_TRUE(vz::salvajogoem(salvo, p / "historico.s11"));
            ASSERT_EQ(vz::carregajogo(*w, p.caminho, "historico.s11").resultado,
                      vz::Carregou::carregado);
            const size_t linhas = w->historicojogadores.size();
            vz::addestatjogador(*w, j, a, 5, "j");
            EXPECT_TRUE(vz::estatisticasindexadas(*w));
            if (primeira < 0) {
                ASSERT_EQ(w->historicojogadores.size(), linhas + 1);
                EXPECT_EQ(w->historicojogadores.back().jogos, 1);
            } else {
                ASSERT_EQ(w->historicojogadores.size(), linhas);
                for (size_t r = cabeca; r < linhas; ++r)
                    EXPECT_EQ(w->historicojogadores[r].jogos,
                              static_cast<int>(r) == primeira ? 11 : 10)
                        << "row " << r;
            }
        }
    }
}

// Many players in several competitions and clubs, over seasons, with the
// tables emptied, cut short or given a row from outside between the events:
// every event counts in the row a search through the table from the top
// finds, or opens a row at the end when there is none.
TEST(EstatJogador, EveryEventCountsInTheRowASearchFromTheTopFinds) {
    auto w = mundo(3);
    const int clubes[] = {novotime(*w, "Alvorada"), novotime(*w, "Barreiro"),
                          novotime(*w, "Cachoeira")};
    std::vector<int> jogadores;
    for (int k = 0; k < 1200; ++k)
        jogadores.push_back(novojogador(*w, "Jogador " + std::to_string(k), clubes[k % 3]));
    size_t adiantada = 0;  // the row of a later season put in out of turn
    Sorteio proximo{12345};
    for (int passo = 0; passo < 8000; ++passo) {
        SCOPED_TRACE("step " + std::to_string(passo));
        if (passo == 2000) {  // the season's end empties the season tables
            w->estatgols.clear();
            w->estatjogos.clear();
            w->geral.temporada = 4;
        } else if (passo == 3000) {  // next season's row of a player, out of turn
            vz::temporadajogador_ t{};
            t.jogador = jogadores[7];
            t.temporada = 5;
            t.time = clubes[1];
            adiantada = w->historicojogadores.size();
            w->historicojogadores.push_back(t);
        } else if (passo == 3500) {  // a table cut short behind the index's back
            w->estatjogos.resize(w->estatjogos.size() / 2);
        } else if (passo == 4000) {
            w->geral.temporada = 5;
        } else if (passo == 6000) {  // back to a season that has its rows
            w->geral.temporada = 3;
        }
        // Player 7 plays at one club from step 4000, where his early row waits.
        const int j = passo >= 4000 && passo % 10 == 0
                          ? jogadores[7]
                          : jogadores[proximo(passo < 1000 ? 1200 : 300)];
        const int clube = j == jogadores[7] && passo >= 4000 ? clubes[1] : clubes[proximo(3)];
        const int campeonato = static_cast<int>(proximo(4));
        const bool gol = proximo(3) == 0;
        const Esperado esperado = antesdoevento(*w, j, clube, campeonato, gol);

        vz::addestatjogador(*w, j, clube, campeonato, gol ? "gol" : "j");

        ASSERT_NO_FATAL_FAILURE(confereevento(*w, esperado));
        if (passo % 500 == 0) {
            EXPECT_TRUE(vz::estatisticasindexadas(*w));
        }
    }
    // The row put in out of turn took player 7's events of its season.
    const vz::temporadajogador_& t = w->historicojogadores[adiantada];
    EXPECT_GE(t.jogos + t.gols, 200);
}

// A match's games recorded together count in the rows a search from the
// top finds for each game in turn, or open them at the end, in the order of
// the games: with stretches longer than one pass of the batch, a player
// twice in a batch (his row opened by the first), players out of the table,
// and the tables emptied, cut short or moved to another season between
// matches.
TEST(EstatJogador, GamesOfAMatchCountAsASearchFromTheTopInTurn) {
    auto w = mundo(3);
    std::vector<int> jogadores, clubes;
    for (const char* nome : {"Alvorada", "Barreiro", "Cachoeira", "Dourado"})
        clubes.push_back(novotime(*w, nome));
    for (int k = 0; k < 600; ++k)
        jogadores.push_back(novojogador(*w, "Jogador " + std::to_string(k), clubes[k % 4]));
    // The tables as the plain search keeps them.
    std::vector<vz::estatistica_> jogos = w->estatjogos;
    std::vector<vz::temporadajogador_> temporadas(w->historicojogadores.begin(),
                                                  w->historicojogadores.end());
    std::vector<int> carreira(w->jogadores.size());
    for (size_t j = 0; j < carreira.size(); ++j) carreira[j] = w->jogadores[j].carreirajogos;
    auto conta = [&](int jogador, int time, int campeonato) {
        if (jogador < 1 || static_cast<size_t>(jogador) >= carreira.size()) return;
        ++carreira[static_cast<size_t>(jogador)];
        auto e = std::find_if(jogos.begin(), jogos.end(), [&](const vz::estatistica_& x) {
            return x.jogador == jogador && x.campeonato == campeonato;
        });
        if (e != jogos.end())
            ++e->total;
        else
            jogos.push_back({jogador, 1, campeonato, time});
        auto t =
            std::find_if(temporadas.begin(), temporadas.end(), [&](const vz::temporadajogador_& x) {
                return x.jogador == jogador && x.time == time && x.temporada == w->geral.temporada;
            });
        if (t != temporadas.end()) {
            ++t->jogos;
        } else {
            vz::temporadajogador_ novo{};
            novo.jogador = jogador;
            novo.jogos = 1;
            novo.temporada = w->geral.temporada;
            novo.time = time;
            temporadas.push_back(novo);
        }
    };

    Sorteio proximo{777};
    for (int partida = 0; partida < 900; ++partida) {
        SCOPED_TRACE("match " + std::to_string(partida));
        if (partida == 300) {  // the season's end
            w->estatjogos.clear();
            jogos.clear();
            w->geral.temporada = 4;
        } else if (partida == 500) {  // a table cut short behind the index's back
            w->estatjogos.resize(w->estatjogos.size() / 2);
            jogos.resize(jogos.size() / 2);
        } else if (partida == 700) {  // back to a season that has its rows
            w->geral.temporada = 3;
        }
        // Few players early (new rows), then many (rows found, mostly).
        const size_t n = proximo(partida % 50 == 0 ? 70 : 30);
        const int campeonato = static_cast<int>(proximo(5));
        std::vector<vz::jogojogador_> partidas;
        for (size_t k = 0; k < n; ++k) {
            const uint32_t sorte = proximo(40);
            int jogador = jogadores[proximo(partida < 100 ? 60 : 600)];
            if (sorte == 0) jogador = 0;                                      // no player
            if (sorte == 1) jogador = static_cast<int>(w->jogadores.size());  // beyond the table
            if (sorte == 2 && !partidas.empty()) jogador = partidas.front().jogador;
            partidas.push_back({jogador, clubes[proximo(4)]});
        }
        vz::addjogosjogadores(*w, partidas.data(), partidas.size(), campeonato);
        for (const vz::jogojogador_& j : partidas) conta(j.jogador, j.time, campeonato);

        ASSERT_EQ(w->estatjogos.size(), jogos.size());
        for (size_t r = 0; r < jogos.size(); ++r) {
            const vz::estatistica_ &x = w->estatjogos[r], &y = jogos[r];
            ASSERT_TRUE(x.jogador == y.jogador && x.total == y.total &&
                        x.campeonato == y.campeonato && x.time == y.time)
                << "games row " << r;
        }
        ASSERT_EQ(w->historicojogadores.size(), temporadas.size());
        for (size_t r = 0; r < temporadas.size(); ++r) {
            const vz::temporadajogador_ &x = w->historicojogadores[r], &y = temporadas[r];
            ASSERT_TRUE(x.jogador == y.jogador && x.jogos == y.jogos &&
                        x.temporada == y.temporada && x.time == y.time)
                << "season row " << r;
        }
        for (const int j : jogadores)
            ASSERT_EQ(w->jogadores[j].carreirajogos, carreira[static_cast<size_t>(j)])
                << "player " << j;
        if (partida % 100 == 0) {
            EXPECT_TRUE(vz::estatisticasindexadas(*w));
        }
    }
}

// A batch played without display keeps its goals' counts and counts them at
// its end: the same goals' rows, in the same order, as counted one by one,
// with the goals' other columns (season rows, career) counted at once all the
// same.
TEST(EstatJogador, GoalsKeptForTheBatchsEndCountAsAtOnce) {
    auto umavez = mundo(3), adiados = mundo(3);
    std::vector<int> jogadores, clubes;
    for (vz::World* w : {umavez.get(), adiados.get()}) {
        vz::instalaservicoscarreira(*w);
        clubes.clear();
        jogadores.clear();
        for (const char* nome : {"Alvorada", "Barreiro", "Cachoeira"})
            clubes.push_back(novotime(*w, nome));
        for (int k = 0; k < 40; ++k)
            jogadores.push_back(novojogador(*w, "Jogador " + std::to_string(k), clubes[k % 3]));
    }
    auto gol = [&](vz::World& w, int jogador, int time, int campeonato) {
        w.rodadaatual->addestatjogador(w, jogador, time, campeonato, "gol");
    };
    // A few batches: new keys (the goals of a player new to a competition,
    // two of them in one batch), keys found again, a row beyond the table.
    Sorteio proximo{4242};
    for (int batch = 0; batch < 6; ++batch) {
        SCOPED_TRACE("batch " + std::to_string(batch));
        adiados->rodadaatual->adiagols = true;
        for (int k = 0; k < 25; ++k) {
            int jogador = jogadores[proximo(batch < 2 ? 8 : 40)];
            if (proximo(30) == 0) jogador = static_cast<int>(adiados->jogadores.size());
            const int time = clubes[proximo(3)], campeonato = static_cast<int>(proximo(3));
            gol(*umavez, jogador, time, campeonato);
            gol(*adiados, jogador, time, campeonato);
        }
        EXPECT_EQ(adiados->historicojogadores.size(), umavez->historicojogadores.size());
        adiados->rodadaatual->adiagols = false;
        adiados->rodadaatual->contagolsadiados(*adiados);
        EXPECT_TRUE(adiados->rodadaatual->golsadiados.empty());

        ASSERT_EQ(adiados->estatgols.size(), umavez->estatgols.size());
        for (size_t r = 0; r < umavez->estatgols.size(); ++r) {
            const vz::estatistica_ &x = adiados->estatgols[r], &y = umavez->estatgols[r];
            ASSERT_TRUE(x.jogador == y.jogador && x.total == y.total &&
                        x.campeonato == y.campeonato && x.time == y.time)
                << "goals row " << r;
        }
        for (size_t r = 0; r < umavez->historicojogadores.size(); ++r)
            ASSERT_EQ(adiados->historicojogadores[r].gols, umavez->historicojogadores[r].gols)
                << "season row " << r;
        for (const int j : jogadores)
            ASSERT_EQ(adiados->jogadores[j].carreiragols, umavez->jogadores[j].carreiragols);
        EXPECT_TRUE(vz::estatisticasindexadas(*adiados));
    }
}

// Players whose rows lie 32,768 apart share the pair of last keys looked
// up (the pairs of a long career's table): events alternating between them,
// in several competitions and clubs, and with the pairs growing between the
// first players met, count in the rows a search from the top finds, as do
// those of players next to each other.
TEST(EstatJogador, PlayersSharingThePairOfLastKeysCountInTheirOwnRows) {
    constexpr int kLonge = 1 << 15;
    const std::vector<std::vector<int>> casos = {
        {5, 6},                           // neighbours, each his own pair
        {5, 5 + kLonge},                  // one pair
        {10 + kLonge, 10, 11 + kLonge},   // the far one first: the pairs at their most at once
        {3, 20'000, 3 + kLonge, 20'001},  // the pairs grow past 3, who then shares his
    };
    for (size_t caso = 0; caso < casos.size(); ++caso) {
        SCOPED_TRACE("case " + std::to_string(caso));
        auto w = mundo(3);
        const int clubes[] = {novotime(*w, "Alvorada"), novotime(*w, "Barreiro")};
        w->jogadores.resize(static_cast<size_t>(kLonge) + 100);
        const std::vector<int>& jogadores = casos[caso];
        Sorteio proximo{static_cast<uint32_t>(99 + caso)};
        for (int passo = 0; passo < 600; ++passo) {
            SCOPED_TRACE("step " + std::to_string(passo));
            if (passo == 300) {  // the season's end
                w->estatgols.clear();
                w->estatjogos.clear();
                w->geral.temporada = 4;
            }
            // Each player in turn at first, then drawn.
            const int j = passo < 40 ? jogadores[static_cast<size_t>(passo) % jogadores.size()]
                                     : jogadores[proximo(static_cast<uint32_t>(jogadores.size()))];
            const int clube = clubes[proximo(2)];
            const int campeonato = static_cast<int>(proximo(3));
            const bool gol = proximo(3) == 0;
            const Esperado esperado = antesdoevento(*w, j, clube, campeonato, gol);
            if (gol) {
                vz::addestatjogador(*w, j, clube, campeonato, "gol");
            } else {
                const vz::jogojogador_ jogo{j, clube};
                vz::addjogosjogadores(*w, &jogo, 1, campeonato);
            }
            ASSERT_NO_FATAL_FAILURE(confereevento(*w, esperado));
            if (passo % 50 == 0) {
                EXPECT_TRUE(vz::estatisticasindexadas(*w));
            }
        }
        EXPECT_TRUE(vz::estatisticasindexadas(*w));
    }
}

TEST(EstatJogador, RedCardSuspensionAndTheBoardsMessage) {
    // Seeds picked so that the draw of 35 gives 0 (10 matches), 4 (3) and 20 (1).
    struct Caso {
        uint32_t semente;
        bool humano;
        int partidas;
        bool mensagem;
    };
    const Caso casos[] = {
        {32, true, 10, true}, {4, true, 3, true}, {19, true, 1, false}, {32, false, 10, false}};
    for (const Caso& c : casos) {
        auto w = mundo();
        w->geral.tipo = 1;
        const int a = novotime(*w, "Alvorada");
        w->times[a].humano = c.humano;
        const int j = novojogador(*w, "Tonho", a);
        w->rng.randseed = c.semente;
        vz::addestatjogador(*w, j, a, 1, "cv");
        EXPECT_EQ(w->jogadores[j].suspensoes[1], c.partidas) << c.semente;
        EXPECT_EQ(w->jogadores[j].carreiracartoes, 1);
        EXPECT_EQ(w->historicojogadores[0].vermelhos, 1);
        ASSERT_EQ(w->mensagens.size(), c.mensagem ? 1u : 0u) << c.semente;
        if (c.mensagem) {
            EXPECT_EQ(w->mensagens[0].assunto, 2);
            EXPECT_EQ(w->mensagens[0].jogador, j);
            EXPECT_EQ(w->mensagens[0].multapendente, 1);
        }
    }
}

TEST(EstatJogador, InjuriesByAgeEnergyAndResistance) {
    struct Caso {
        uint32_t semente;
        int idade, energia, forca, caract1, caract2;
        int tipo;  // competition kind of the day
        int semanas, forcadepois;
        bool mensagem;
    };
    const Caso casos[] = {
        // 23, rested: one week, 9 days out, 3 strength, no message (seed 1:
        // the 1-in-300 draw gives 9).
        {1, 23, 80, 50, 0, 0, 1, 1, 47, false},
        // 33 and tired, first characteristic "Resistência": 1 + 2 + 2 weeks,
        // one less, 5 strength lost and 2 given back (seed 22).
        {22, 33, 40, 50, 12, 0, 1, 4, 47, true},
        // A 1-strength player ends at 1 before the bonus: 3 with it.
        {1, 23, 80, 1, 12, 0, 1, 1, 3, false},
        // Second characteristic "Resistência": one point back, no week less.
        {1, 23, 80, 50, 0, 12, 1, 1, 48, false},
        // The 1-in-300 draw: 15 + 3 weeks (seed 32).
        {32, 23, 80, 50, 0, 0, 1, 18, 47, true},
        // During a World Cup no message is filed.
        {32, 23, 80, 50, 0, 0, 7, 18, 47, false},
    };
    for (const Caso& c : casos) {
        auto w = mundo();
        w->geral.tipo = c.tipo;
        const int a = novotime(*w, "Alvorada");
        w->times[a].humano = 1;
        const int j = novojogador(*w, "Tonho", a, c.idade);
        w->jogadores[j].energia = c.energia;
        w->jogadores[j].forca = c.forca;
        w->jogadores[j].caract1 = c.caract1;
        w->jogadores[j].caract2 = c.caract2;
        w->rng.randseed = c.semente;
        vz::addestatjogador(*w, j, a, 1, "ct");
        const double hoje = vz::codificadata(2011, 3, 1);
        EXPECT_EQ(w->jogadores[j].contundidoate, hoje + 7 * c.semanas + 2) << c.semente;
        EXPECT_EQ(w->jogadores[j].forca, c.forcadepois) << c.semente;
        EXPECT_EQ(w->historicojogadores[0].contusoes, 1);
        ASSERT_EQ(w->mensagens.size(), c.mensagem ? 1u : 0u) << c.semente << " " << c.tipo;
        if (c.mensagem) {
            EXPECT_EQ(w->mensagens[0].remetente, 5);
        }
    }
}

TEST(EstatTecnico, FirstEventOpensTheRowThenCodesCount) {
    auto w = mundo(2);
    w->geral.tipo = 1;
    const int a = novotime(*w, "Alvorada");
    const int t = vzc::novotecnico(*w, "Seu Madruga");
    vz::addestattecnico(*w, -1, a, 5, "pr");  // nobody
    vz::addestattecnico(*w, t, a, 30, "pr");  // opens the row: one game, no points
    ASSERT_EQ(w->historicotecnicos.size(), 1u);
    EXPECT_EQ(w->historicotecnicos[0].jogos, 1);
    EXPECT_EQ(w->historicotecnicos[0].pontos, 0);
    EXPECT_EQ(w->tecnicos[t].pontos, 0);

    vz::addestattecnico(*w, t, a, 0, "j");
    vz::addestattecnico(*w, t, a, 0, "v");
    vz::addestattecnico(*w, t, a, 0, "d");
    vz::addestattecnico(*w, t, a, 0, "t");
    vz::addestattecnico(*w, t, a, 0, "tit");
    vz::addestattecnico(*w, t, a, 0, "x");
    vz::addestattecnico(*w, t, a, 3, "pr");
    w->geral.tipo = 3;  // state championship points: national ranking only
    vz::addestattecnico(*w, t, a, 15, "pr");
    const vz::temporadatecnico_& r = w->historicotecnicos[0];
    EXPECT_EQ(r.jogos, 2);
    EXPECT_EQ(r.vitorias, 1);
    EXPECT_EQ(r.derrotas, 1);
    EXPECT_EQ(r.titulos, 2);
    EXPECT_EQ(r.pontos, 18);
    EXPECT_EQ(r.time, a);
    EXPECT_EQ(r.temporada, 2);
    EXPECT_EQ(w->tecnicos[t].pontos, 18);
    EXPECT_EQ(w->tecnicos[t].pontosint, 3);

    // A new season, or another club, opens a new row.
    w->geral.temporada = 3;
    vz::addestattecnico(*w, t, a, 0, "j");
    EXPECT_EQ(w->historicotecnicos.size(), 2u);
}

TEST(Artilheiro, MostGoalsThenFewerGamesIsArchivedAndPaid) {
    auto w = mundo(2);
    const int liga1 = vzc::novocampeonato(*w, 1, 29, 1);
    const int liga2 = vzc::novocampeonato(*w, 1, 29, 2);
    const int copa = vzc::novocampeonato(*w, 2, 29, -1);
    vzc::novocampeonato(*w, 4, 29, 1);
    const int a = novotime(*w, "Alvorada"), b = novotime(*w, "Barreiro");
    const int j1 = novojogador(*w, "Tonho", a), j2 = novojogador(*w, "Dida", b),
              j3 = novojogador(*w, "Biro", b);
    auto linha = [](int j, int total, int camp, int time) {
        return vz::estatistica_{j, total, camp, time};
    };
    w->estatgols = {linha(j1, 12, liga1, a), linha(j2, 12, liga1, b), linha(j3, 4, liga2, b),
                    linha(j1, 2, copa, a)};
    w->estatjogos = {linha(j1, 20, liga1, a), linha(j2, 18, liga1, b)};

    vz::premiaartilheiro(*w, 1, 29, 1, -1, -1);
    ASSERT_EQ(w->artilheiros.size(), 1u);
    EXPECT_EQ(w->artilheiros[0].jogador, j2);  // fewer games
    EXPECT_EQ(w->artilheiros[0].time, b);
    EXPECT_EQ(w->artilheiros[0].gols, 12);
    EXPECT_EQ(w->artilheiros[0].campeonato, liga1);
    EXPECT_EQ(w->artilheiros[0].temporada, 2);
    EXPECT_EQ(w->times[b].caixa, vz::paraMoeda(1500000));
    EXPECT_EQ(w->financas[b].premios, 1500000);
    EXPECT_EQ(w->jogadores[j2].idolo, 1);

    // Every division's top scorer is paid and becomes an idol.
    vz::premiaartilheiro(*w, 1, 29, 2, -1, -1);
    EXPECT_EQ(w->artilheiros[1].jogador, j3);
    EXPECT_EQ(w->times[b].caixa, vz::paraMoeda(3000000));
    EXPECT_EQ(w->jogadores[j3].idolo, 1);

    vz::premiaartilheiro(*w, 2, 29, -1, -1, -1);
    EXPECT_EQ(w->times[a].caixa, vz::paraMoeda(1000000));
    EXPECT_EQ(w->jogadores[j1].idolo, 0);

    // No goal in a competition: no top scorer, no prize.
    vz::premiaartilheiro(*w, 4, 29, -1, -1, -1);
    // A competition missing from the list does not take the friendlies' goals.
    w->estatgols.push_back(linha(j1, 3, 0, a));
    vz::premiaartilheiro(*w, 3, -1, -1, 9, 1);
    EXPECT_EQ(w->artilheiros.size(), 3u);
}

TEST(GanchoEstatisticas, RecordsARealBatchOfMatches) {
    vz::World w;
    vz::criamundoteste(w, {60, 55, 70, 40, 50, 65, 45, 58}, 2024);
    vz::instalaservicoscarreira(w);
    vz::jogarodadateste(w);

    int golsjogo = 0, contusoesjogo = 0;
    for (int s = 1; s <= w.rodadaatual->numjogos; ++s) {
        golsjogo += w.jogosrodada[s].gols1 + w.jogosrodada[s].gols2;
        contusoesjogo += w.jogosrodada[s].contusoes[0] + w.jogosrodada[s].contusoes[1];
    }
    int contras = 0;
    for (const vz::lance_& l : w.lancesrodada)
        if (l.tipo == 8) ++contras;  // own goals count for no player
    int gols = 0, golshistorico = 0, contusoes = 0;
    for (const vz::estatistica_& e : w.estatgols) gols += e.total;
    for (const vz::temporadajogador_& t : w.historicojogadores) {
        golshistorico += t.gols;
        contusoes += t.contusoes;
        // Every row is of a club the player played for in the batch.
        EXPECT_EQ(w.jogadores[t.jogador].time, t.time);
    }
    EXPECT_GT(golsjogo, 0);
    EXPECT_EQ(gols, golsjogo - contras);
    EXPECT_EQ(golshistorico, gols);
    EXPECT_EQ(contusoes, contusoesjogo);
}

}  // namespace
