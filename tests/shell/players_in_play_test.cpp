// The players in play: the rows the day's loops walk, kept as players
// arrive, wait for their national team, retire and die, and made again
// when the table is replaced.
#include "shell/players_in_play.h"

#include <gtest/gtest.h>

#include <vector>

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
             vz::saiudojogo(w);
         },
         {1, 4, 5, 6, 7}},
        {"a player dies",
         [](vz::World& w) {
             w.jogadores[6].time = -1;
             vz::saiudojogo(w);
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

}  // namespace
