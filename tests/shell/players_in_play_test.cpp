// The players in play: the rows the day's loops walk, kept as players
// arrive, wait for their national team, retire and die, and made again
// when the table is replaced.
#include "shell/players_in_play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace {

using Linhas = std::vector<int32_t>;

// Rows 1..6: clubs 0, 1, -1 (out of the game), 2 (a national team's row),
// -1 (waiting for his national team), 0.
vz::World mundo() {
    vz::World w;
    w.jogadores.resize(7);
    const int32_t times[] = {0, 0, 1, -1, 2, -1, 0};
    for (size_t p = 0; p < w.jogadores.size(); ++p) w.jogadores[p].time = times[p];
    w.convocados.push_back({5, 2});
    return w;
}

TEST(JogadoresEmJogo, ClubsNationalTeamsAndTheWaitingInRowOrder) {
    vz::World w = mundo();
    EXPECT_EQ(vz::jogadoresemjogo(w), (Linhas{1, 2, 4, 5, 6}));
}

TEST(JogadoresEmJogo, FollowsArrivalsRetirementsDeathsAndLoads) {
    struct Caso {
        const char* nome;
        void (*muda)(vz::World&);
        Linhas esperado;
    };
    const Caso casos[] = {
        {"a youngster arrives",
         [](vz::World& w) {
             w.jogadores.push_back(w.jogadores[1]);
             w.jogadores.push_back(w.jogadores[2]);
         },
         {1, 2, 4, 5, 6, 7, 8}},
        {"a veteran retires and his youngster takes his place",
         [](vz::World& w) {
             w.jogadores.push_back(w.jogadores[2]);
             w.jogadores[2].time = -1;
             vz::saiudojogo(w, 2);
         },
         {1, 4, 5, 6, 7}},
        {"a player dies",
         [](vz::World& w) {
             w.jogadores[6].time = -1;
             vz::saiudojogo(w, 6);
         },
         {1, 2, 4, 5}},
        {"another career's shorter table",
         [](vz::World& w) {
             w.jogadores.resize(4);
             w.jogadores[3].time = 1;
             w.convocados.clear();
         },
         {1, 2, 3}},
    };
    for (const Caso& c : casos) {
        vz::World w = mundo();
        vz::jogadoresemjogo(w);  // the list in use before the change
        c.muda(w);
        EXPECT_EQ(vz::jogadoresemjogo(w), c.esperado) << c.nome;
    }
}

// After a load the list is made from the rows the reading found holding a
// club or a mark, and comes out as the list made from the whole table: the
// players in play, the waiting (also those whose row holds neither, first
// or last, called up twice), the marked rows out of play; call-ups of no
// player row are left out.
TEST(JogadoresEmJogo, MadeFromTheRowsWithAClubOrAMarkAsFromTheWholeTable) {
    struct Linha {
        int32_t time;
        int32_t energia = 100;
        int32_t negociadoaux = 0;
    };
    struct Caso {
        const char* nome;
        std::vector<Linha> linhas;  // rows 1..
        std::vector<int32_t> convocados;
    };
    const Caso casos[] = {
        {"clubs, retired, a national team's row", {{0}, {-1}, {1}, {-1}, {2}}, {}},
        {"the waiting with no club or mark, first, between and last",
         {{-1}, {0}, {-1}, {-1, 80}, {-1}},
         {1, 3, 5, 3}},
        {"marked rows out of play, one of them waiting",
         {{-1, 90}, {-1, 100, 1}, {0}, {-1, 0}},
         {2}},
        {"call-ups of no player row", {{0}, {-1}}, {0, 3, 99, -4}},
        {"no player in play", {{-1}, {-1, 100, 1}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        vz::World w;
        w.times.resize(3);
        w.jogadores.resize(1 + c.linhas.size());
        w.jogadores[0].time = -1;
        for (size_t k = 0; k < c.linhas.size(); ++k) {
            vz::jogador_& j = w.jogadores[k + 1];
            j.time = c.linhas[k].time;
            j.energia = c.linhas[k].energia;
            j.negociadoaux = c.linhas[k].negociadoaux;
        }
        for (int32_t p : c.convocados) w.convocados.push_back({p, 0});
        Linhas comclubeoumarca;
        for (size_t p = 0; p < w.jogadores.size(); ++p) {
            const vz::jogador_& j = w.jogadores[p];
            if (j.time != -1 || j.energia != 100 || j.negociadoaux != 0)
                comclubeoumarca.push_back(static_cast<int32_t>(p));
        }
        vz::World todas = w;
        vz::jogadoresemjogo(todas);
        vz::refazdaslinhas(w, comclubeoumarca);
        EXPECT_EQ(w.emjogo.jogadores, todas.emjogo.jogadores);
        EXPECT_EQ(w.emjogo.marcados, todas.emjogo.marcados);
        EXPECT_EQ(w.emjogo.elencos, todas.emjogo.elencos);
        EXPECT_EQ(w.emjogo.espalhado, todas.emjogo.espalhado);
        EXPECT_EQ(w.emjogo.linhas, todas.emjogo.linhas);
        EXPECT_EQ(vz::jogadoresemjogo(w), vz::jogadoresemjogo(todas));
    }
}

// What a look at every row finds: the rows of club row `t`, ascending.
Linhas doclube(const vz::World& w, int t) {
    Linhas r;
    for (size_t p = 1; p < w.jogadores.size(); ++p)
        if (w.jogadores[p].time == t) r.push_back(static_cast<int32_t>(p));
    return r;
}

// A long run of moves (transfers, call-ups and returns, retirements with
// their youngsters, deaths) against a look at every row: each club's list
// and the list of players in play always agree with the table, and the
// resets of every player reach every row that holds a mark, also the rows
// of those who left the game holding one.
TEST(ElencoClube, FollowsEveryMoveAndTheResetsReachEveryMark) {
    vz::World w;
    const int clubes = 6;  // rows 4 and 5: national teams
    w.times.resize(clubes);
    w.jogadores.resize(1);
    for (int k = 0; k < 40; ++k) {
        vz::jogador_ j{};
        j.time = k % 4;
        j.energia = 100;
        w.jogadores.push_back(j);
    }
    std::mt19937 sorteio(12345);
    auto um = [&](int n) { return static_cast<int>(sorteio() % static_cast<unsigned>(n)); };
    auto umemjogo = [&]() {
        const Linhas& e = vz::jogadoresemjogo(w);
        return e[static_cast<size_t>(um(static_cast<int>(e.size())))];
    };
    for (int passo = 0; passo < 3000; ++passo) {
        const int acao = um(6);
        const int32_t p = umemjogo();
        vz::jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (acao <= 1 && j.time >= 0 && j.time < 4) {  // a transfer or a loan
            j.time = um(4);
            vz::mudouclube(w, p);
        } else if (acao == 2 && j.time >= 0 && j.time < 4) {  // called up
            w.convocados.push_back({p, j.time});
            j.time = 4 + um(2);
            vz::mudouclube(w, p);
        } else if (acao == 3 && !w.convocados.empty()) {  // the national teams go home
            for (const vz::convocado_& c : w.convocados) {
                w.jogadores[static_cast<size_t>(c.jogador)].time = c.timeorigem;
                vz::mudouclube(w, c.jogador);
            }
            w.convocados.clear();
        } else if (acao == 4 && j.time >= 0 && j.time < 4) {  // retires, a youngster comes
            vz::jogador_ n = j;
            n.emcampo = 0;
            j.time = -1;
            j.emcampo = static_cast<uint8_t>(um(2));
            j.energia = 90 + um(11);
            vz::saiudojogo(w, p);
            w.jogadores.push_back(n);
        } else if (acao == 5) {  // a match marks some, a reset clears them
            for (int k = 0; k < 5; ++k) {
                vz::jogador_& x = w.jogadores[static_cast<size_t>(umemjogo())];
                x.auxjogo = 1 + um(3);
                x.energia = um(100);
            }
            if (um(2))
                vz::reiniciamarcas(w, [](vz::jogador_& x) {
                    x.auxjogo = 0;
                    x.emcampo = 0;
                });
            else
                vz::reiniciamarcas(w, [](vz::jogador_& x) { x.energia = 100; });
        }
        if (passo % 7 == 0) {
            for (int t = 0; t < clubes; ++t) {
                ASSERT_EQ(vz::elencoclube(w, t), doclube(w, t))
                    << "club row " << t << " step " << passo;
            }
        }
    }
    for (int t = 0; t < clubes; ++t) EXPECT_EQ(vz::elencoclube(w, t), doclube(w, t)) << t;
    vz::reiniciamarcas(w, [](vz::jogador_& x) {
        x.auxjogo = 0;
        x.emcampo = 0;
        x.energia = 100;
    });
    for (size_t p = 0; p < w.jogadores.size(); ++p) {
        const vz::jogador_& x = w.jogadores[p];
        EXPECT_TRUE(x.auxjogo == 0 && x.emcampo == 0 && x.energia == 100) << "row " << p;
    }
    // A load finds the marks of the rows out of play again.
    w.jogadores[1].time = -1;
    w.jogadores[1].energia = 7;
    w.convocados.clear();
    w.emjogo = {};
    vz::reiniciamarcas(w, [](vz::jogador_& x) { x.energia = 100; });
    EXPECT_EQ(w.jogadores[1].energia, 100);
}

// A named change made to the small world, a case of the clearings' tests.
struct Mudanca {
    const char* nome;
    void (*muda)(vz::World&);
};

// The clearing of the match marks after a day visits only the rows that can
// hold one: every row ends without a mark however it got one.
TEST(JogadoresEmJogo, ClearingTheMatchMarksReachesEveryMarkedRow) {
    const Mudanca casos[] = {
        {"starters and a substitute of the day's lineups",
         [](vz::World& w) {
             vz::escalacao_ e{};
             e.titulares[0] = 1;
             e.titulares[10] = 2;
             e.reservas[0] = 6;
             e.reservas[1] = -1;
             w.escalacoes.push_back(e);
             w.jogadores[1].emcampo = 1;
             w.jogadores[2].emcampo = 1;
             w.jogadores[6].auxjogo = 2;
         }},
        {"an empty place of a lineup points at row 0",
         [](vz::World& w) {
             w.escalacoes.push_back(vz::escalacao_{});
             w.jogadores[0].emcampo = 1;
         }},
        {"a youngster's row copied from his marked predecessor's",
         [](vz::World& w) {
             w.jogadores[2].emcampo = 1;
             w.jogadores.push_back(w.jogadores[2]);
             w.jogadores[2].time = -1;
             vz::saiudojogo(w, 2);
         }},
        {"a load: marks in rows no lineup names",
         [](vz::World& w) {
             w.jogadores[4].emcampo = 1;
             w.jogadores[6].auxjogo = 3;
             w.jogadores[3].emcampo = 1;
             w.emjogo = {};
         }},
    };
    for (const Mudanca& c : casos) {
        vz::World w = mundo();
        vz::limpamarcasjogo(w);
        c.muda(w);
        vz::limpamarcasjogo(w);
        for (size_t p = 0; p < w.jogadores.size(); ++p)
            EXPECT_TRUE(w.jogadores[p].emcampo == 0 && w.jogadores[p].auxjogo == 0)
                << c.nome << ": row " << p;
    }
}

// A player took part in a match: his mark is set and his row noted.
void jogou(vz::World& w, int p) {
    w.jogadores[static_cast<size_t>(p)].jogou = 1;
    w.emjogo.notajogou(p);
}

// The clearing of the day's `jogou` marks visits only the rows noted as they
// were marked and those appended since: it leaves every row as a walk over
// the players in play would, a row out of play keeping its mark.
TEST(JogadoresEmJogo, ClearingThePlayedMarksIsAWalkOverThePlayersInPlay) {
    const Mudanca casos[] = {
        {"players noted as they played, one waiting for his national team",
         [](vz::World& w) {
             for (const int p : {1, 5, 6}) jogou(w, p);
         }},
        {"empty places of a lineup noted with the starters",
         [](vz::World& w) {
             const int32_t titulares[4] = {2, 0, -1, 4};
             w.jogadores[2].jogou = w.jogadores[4].jogou = 1;
             w.jogadores[0].jogou = 1;  // row 0 is no player's: left as it is
             w.emjogo.notajogou(titulares, 4);
         }},
        {"a row out of play, marked and noted, keeps its mark", [](vz::World& w) { jogou(w, 3); }},
        {"a player noted, then retired, keeps his mark",
         [](vz::World& w) {
             jogou(w, 2);
             w.jogadores[2].time = -1;
             vz::saiudojogo(w, 2);
         }},
        {"a youngster's row copied from his marked predecessor's",
         [](vz::World& w) {
             jogou(w, 2);
             w.jogadores.push_back(w.jogadores[2]);
             w.jogadores[2].time = -1;
             vz::saiudojogo(w, 2);
         }},
        {"a load: marks no one noted",
         [](vz::World& w) {
             w.jogadores[4].jogou = 1;
             w.jogadores[3].jogou = 1;
             w.emjogo = {};
         }},
        {"more notes than rows drop the list: later marks are not noted",
         [](vz::World& w) {
             for (int i = 0; i < 20; ++i) jogou(w, 1);
             jogou(w, 6);
         }},
    };
    for (const Mudanca& c : casos) {
        vz::World w = mundo();
        vz::limpajogou(w);
        c.muda(w);
        std::vector<uint8_t> antes;
        for (size_t p = 0; p < w.jogadores.size(); ++p) antes.push_back(w.jogadores[p].jogou);
        vz::limpajogou(w);
        const Linhas& emjogo = vz::jogadoresemjogo(w);
        for (size_t p = 0; p < w.jogadores.size(); ++p) {
            const bool dentro =
                std::find(emjogo.begin(), emjogo.end(), static_cast<int32_t>(p)) != emjogo.end();
            EXPECT_EQ(w.jogadores[p].jogou, dentro ? 0 : antes[p]) << c.nome << ": row " << p;
        }
    }
}

}  // namespace
