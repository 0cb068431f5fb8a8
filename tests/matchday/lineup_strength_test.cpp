// The zone strengths of a lineup (forcasetores) and the small lineup helpers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "matchday/lineup_marks.h"
#include "matchday/test_world.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/round_state_record.h"
#include "shell/world.h"
#include "tests/support/matchday/fixture.h"

using namespace vz;
using namespace vzteste;

namespace {

// A 4-4-2 (codes 1 | 22 24 11 13 14 16 2 9 6 8) of players of strength 50 in
// their own positions; the goalkeeper has 60.
struct Onze {
    World w;
    int time = -1, linha = -1;
    int jog[12] = {};  // by slot 1..11

    explicit Onze(bool humano = false) { linha = escala(humano, jog, time); }
    // Another club of the same world with the same lineup: its lineup row.
    int outro(int& clube) {
        int jogadores[12];
        return escala(false, jogadores, clube);
    }
    int escala(bool humano, int* jogadores, int& clube) {
        clube = novotime(w, humano);
        const int codigos[12] = {0, 22, 24, 11, 13, 14, 16, 2, 9, 6, 8, 1};
        std::vector<std::pair<int, int>> vagas;
        for (int v = 1; v <= 11; ++v) {
            const int c = codigos[v];
            jogadores[v] = novojogador(w, clube, requisitosposicao[c].posicao, v == 11 ? 60 : 50);
            vagas.push_back({c, jogadores[v]});
        }
        return novaescalacao(w, clube, vagas);
    }
    escalacao_& e() { return w.escalacoes[linha]; }
    int ataque(int z) { return e().zonasataque[z - 1]; }
    int defesa(int z) { return e().zonasdefesa[z - 1]; }
};

TEST(Forcasetores, EachCodeFeedsItsZones) {
    Onze o;
    forcasetores(o.w, o.linha);
    const int esperado[13] = {0, 100, 100, 100, 100, 100, 100, 50, 100, 50, 50, 100, 50};
    for (int z = 1; z <= 12; ++z) {
        EXPECT_EQ(o.ataque(z), esperado[z]) << "zone " << z;
        EXPECT_EQ(o.defesa(z), esperado[z]) << "zone " << z;
    }
    EXPECT_EQ(o.e().forca, 1000);
    EXPECT_EQ(o.e().forcadefesa, 1000);
    EXPECT_EQ(o.e().defesa, 60);
    EXPECT_EQ(o.e().irregular, 0);
}

TEST(Forcasetores, EnergyAndPositionScaleWithHalvesToEven) {
    Onze o;
    // Code 22 (zones 11, 12): strength 25 at half energy gives 12.5 -> 12.
    o.w.jogadores[o.jog[1]].forca = 25;
    o.w.jogadores[o.jog[1]].energia = 50;
    // Code 24 (zones 11, 10): strength 15 at half energy gives 7.5 -> 8.
    o.w.jogadores[o.jog[2]].forca = 15;
    o.w.jogadores[o.jog[2]].energia = 50;
    // Code 16 (zones 8, 7) played by a forward of strength 50: 35.
    o.w.jogadores[o.jog[6]].posicao = 4;
    forcasetores(o.w, o.linha);
    EXPECT_EQ(o.ataque(12), 12);
    EXPECT_EQ(o.ataque(11), 12 + 8);
    EXPECT_EQ(o.ataque(10), 8);
    EXPECT_EQ(o.ataque(7), 35);
    EXPECT_EQ(o.ataque(8), 50 + 35);
}

// A player's share is his strength (cut to 70 % out of position) scaled by
// his energy, each step rounded in extended precision: the same over every
// strength and energy, in the range of the precomputed values and beyond.
TEST(Forcasetores, ShareIsTheExtendedRoundingForEveryStrengthAndEnergy) {
    Onze o;
    jogador_& j = o.w.jogadores[o.jog[1]];  // code 22: the only share of zone 12
    const int posicao = j.posicao;
    std::vector<int> forcas, energias;
    for (int f = 0; f <= 300; ++f) forcas.push_back(f);
    for (int e = 0; e <= 100; ++e) energias.push_back(e);
    forcas.insert(forcas.end(), {1000, 4095, -1});
    energias.insert(energias.end(), {101, 150, -1});
    for (const bool foradeposicao : {false, true}) {
        j.posicao = foradeposicao ? 2 : posicao;
        for (const int f : forcas) {
            for (const int e : energias) {
                j.forca = f;
                j.energia = e;
                forcasetores(o.w, o.linha);
                const int32_t valor = foradeposicao ? arred(f * 0.7L) : f;
                ASSERT_EQ(o.ataque(12), arred((e / 100.0L) * valor))
                    << "strength " << f << " energy " << e << " out of position " << foradeposicao;
            }
        }
    }
}

TEST(Forcasetores, CodesInUseCountedByRangeAsBitByBit) {
    const std::pair<int, int> faixas[] = {{3, 8}, {11, 16}, {18, 25}, {10, 17}, {0, 7}};
    for (uint32_t i = 0; i < (1u << 16); ++i) {
        const uint32_t x = i * 2654435761u;
        for (const auto& [de, ate] : faixas) {
            const uint32_t faixa = ((2u << ate) - 1u) & ~((1u << de) - 1u);
            ASSERT_EQ(contafaixa(x, de, ate), contabits(x & faixa)) << x << " " << de;
        }
    }
}

TEST(Forcasetores, OutfieldPlayerInGoalIsIrregularForAnyClub) {
    for (bool humano : {false, true}) {
        Onze o(humano);
        o.w.jogadores[o.jog[11]].posicao = 2;  // a centre-back in slot 11
        forcasetores(o.w, o.linha);
        EXPECT_EQ(o.e().defesa, 6);
        EXPECT_EQ(o.defesa(1), 100);  // zone 1 unchanged
        EXPECT_EQ(o.defesa(2), 5);    // x 0.05
        EXPECT_EQ(o.defesa(3), 20);   // zones 3..12 x 0.2
        EXPECT_EQ(o.defesa(7), 10);
        EXPECT_EQ(o.ataque(3), 100);  // attack untouched
        EXPECT_EQ(o.e().irregular, 1) << "human " << humano;
    }
}

TEST(Forcasetores, SingleCentreBackCodePenalisesOnlyHumans) {
    for (bool humano : {false, true}) {
        Onze o(humano);
        o.e().posicoes[8] = 4;  // slots 9 and 10 both code 4: one distinct code
        o.e().posicoes[9] = 4;
        forcasetores(o.w, o.linha);
        if (humano) {
            EXPECT_EQ(o.e().irregular, 1);
            EXPECT_EQ(o.ataque(2), 70);   // 100 x 0.7
            EXPECT_EQ(o.defesa(2), 6);    // 100 x 0.3 x 0.2
            EXPECT_EQ(o.defesa(4), 30);   // x 0.3
            EXPECT_EQ(o.e().defesa, 12);  // 60 x 0.2
        } else {
            EXPECT_EQ(o.e().irregular, 0);
            EXPECT_EQ(o.ataque(2), 100);
            EXPECT_EQ(o.e().defesa, 60);
        }
    }
}

TEST(Forcasetores, NoCentreBackCutsEverythingToATenth) {
    for (bool humano : {false, true}) {
        Onze o(humano);
        o.e().posicoes[8] = 2;  // the two centre-backs play as full-backs
        o.e().posicoes[9] = 9;
        forcasetores(o.w, o.linha);
        EXPECT_EQ(o.e().defesa, 6);
        EXPECT_EQ(o.ataque(11), 10);
        EXPECT_EQ(o.defesa(5), 10);
        EXPECT_EQ(o.e().irregular, humano ? 1 : 0);
    }
}

TEST(Forcasetores, SendingOffOneOfTwoCentreBacksMakesAHumanLineupIrregular) {
    Onze o(true);
    forcasetores(o.w, o.linha);
    EXPECT_EQ(o.e().irregular, 0);
    expulsa(o.w, o.linha, o.jog[9]);  // code 6 leaves
    EXPECT_EQ(o.w.jogadores[o.jog[9]].emcampo, 0);
    EXPECT_EQ(o.e().irregular, 1);
    // The flag stays while the row lives.
    o.w.jogadores[o.jog[9]].emcampo = 1;
    forcasetores(o.w, o.linha);
    EXPECT_EQ(o.e().irregular, 1);
}

TEST(Forcasetores, SentOffGoalkeeperStillKeepsGoalButAddsNoZone) {
    Onze o;
    expulsa(o.w, o.linha, o.jog[11]);
    EXPECT_EQ(o.e().defesa, 60);
    expulsa(o.w, o.linha, o.jog[1]);  // code 22 off: zones 11 and 12 lose 50
    EXPECT_EQ(o.ataque(12), 0);
    EXPECT_EQ(o.ataque(11), 50);
}

TEST(Forcasetores, CrowdedLinesAreFlaggedForHumans) {
    struct Caso {
        int vagas[10];
        int zona;
        bool ataque;
        int valor;
    };
    // Four forwards (codes 18..25): attack 10..12 x 0.3, 1..9 x 0.7, defence x 0.4.
    // Five attacking/holding midfield codes 11..16: defence 5 and 8 halved.
    const Caso casos[] = {
        {{22, 24, 19, 21, 14, 16, 2, 9, 6, 8}, 11, true, 60},
        {{22, 24, 11, 13, 14, 15, 16, 9, 6, 8}, 8, false, 75},
    };
    for (const Caso& c : casos) {
        Onze o(true);
        for (int v = 0; v < 10; ++v) {
            o.e().posicoes[v] = c.vagas[v];
            o.w.jogadores[o.jog[v + 1]].posicao = requisitosposicao[c.vagas[v]].posicao;
        }
        forcasetores(o.w, o.linha);
        EXPECT_EQ(o.e().irregular, 1);
        EXPECT_EQ(c.ataque ? o.ataque(c.zona) : o.defesa(c.zona), c.valor);
    }
}

// marcasetores sets the irregular flag that forcasetores would set for the
// lineup as it stands, for human and computer clubs alike.
TEST(Forcasetores, MarcasetoresFlagsWhatForcasetoresFlags) {
    using Mudanca = void (*)(Onze&);
    const std::pair<const char*, Mudanca> casos[] = {
        {"nothing", [](Onze&) {}},
        {"outfield player in goal", [](Onze& o) { o.w.jogadores[o.jog[11]].posicao = 2; }},
        {"goalkeeper's code out of position on another slot",
         [](Onze& o) { o.e().posicoes[0] = 1; }},
        {"goalkeeper's code on a goalkeeper",
         [](Onze& o) {
             o.e().posicoes[0] = 1;
             o.w.jogadores[o.jog[1]].posicao = 0;
         }},
        {"goalkeeper's code on a slot without a row",
         [](Onze& o) {
             o.e().posicoes[0] = 1;
             o.e().titulares[0] = 100000;
         }},
        {"one centre-back code", [](Onze& o) { o.e().posicoes[9] = 2; }},
        {"no centre-back code",
         [](Onze& o) {
             o.e().posicoes[8] = 2;
             o.e().posicoes[9] = 9;
         }},
        {"four centre-back codes",
         [](Onze& o) {
             o.e().posicoes[0] = 3;
             o.e().posicoes[1] = 5;
         }},
        {"five codes 11..16", [](Onze& o) { o.e().posicoes[0] = 12; }},
        {"four forward codes",
         [](Onze& o) {
             o.e().posicoes[2] = 18;
             o.e().posicoes[3] = 19;
         }},
        {"six codes 10..17",
         [](Onze& o) {
             o.e().posicoes[0] = 10;
             o.e().posicoes[1] = 17;
         }},
        {"a centre-back sent off", [](Onze& o) { o.w.jogadores[o.jog[9]].emcampo = 0; }},
        {"a centre-back's code out of range", [](Onze& o) { o.e().posicoes[9] = 30; }},
        {"a centre-back's slot empty", [](Onze& o) { o.e().titulares[9] = 0; }},
        {"a centre-back's slot without a row", [](Onze& o) { o.e().titulares[9] = 100000; }},
    };
    for (const bool humano : {false, true}) {
        for (const auto& [nome, muda] : casos) {
            Onze marcado(humano);
            muda(marcado);
            Onze calculado = marcado;
            marcasetores(marcado.w, marcado.linha);
            forcasetores(calculado.w, calculado.linha);
            EXPECT_EQ(marcado.e().irregular, calculado.e().irregular)
                << nome << ", human " << humano;
        }
    }
}

TEST(Escalacao, FormationTextCountsCodesAsTheListNamesThem) {
    World w;
    const int t = novotime(w);
    for (int f = 1; f <= 10; ++f) {
        w.escalacoes.push_back(escalacao_{});
        escalacao_& e = w.escalacoes.back();
        e.posicoes[10] = formacoescodigos[f - 1][0];
        for (int k = 1; k < 11; ++k) e.posicoes[k - 1] = formacoescodigos[f - 1][k];
        EXPECT_EQ(textoformacao(w, static_cast<int>(w.escalacoes.size()) - 1),
                  std::string(nomesformacoes[f]).substr(0, 5))
            << "formation " << f;
    }
    (void)t;
}

TEST(Escalacao, GoalByAPlayerOfTheOtherClubIsAnOwnGoal) {
    World w;
    const int a = novotime(w), b = novotime(w);
    const int pa = novojogador(w, a, 4, 50), pb = novojogador(w, b, 2, 50);
    w.jogosrodada.assign(41, jogos{});
    w.jogosrodada[1].time1 = a;
    w.jogosrodada[1].time2 = b;
    w.jogosrodada[1].tick = 77;
    const int i = addevento(w, 1, pb, 1, 4, -1);
    const int k = addevento(w, 1, pa, 1, 4, -1);
    EXPECT_EQ(w.lancesrodada[i].tipo, 8);
    EXPECT_EQ(w.lancesrodada[i].time, a);
    EXPECT_EQ(w.lancesrodada[i].tick, 77);
    EXPECT_EQ(w.lancesrodada[k].tipo, 4);
}

TEST(Escalacao, RoleFromPositionAndCharacteristics) {
    struct Caso {
        int posicao, c1, c2, funcao;
    };
    const Caso casos[] = {
        {1, 6, 0, 1},  {1, 13, 7, 1}, {1, 7, 13, 0}, {1, 0, 13, 1},  {1, 4, 0, 1}, {1, 4, 7, 0},
        {1, 0, 0, 0},  {3, 4, 7, 1},  {3, 7, 4, 0},  {3, 0, 10, 0},  {3, 0, 0, 1}, {4, 8, 0, 2},
        {4, 10, 0, 0}, {4, 9, 0, 1},  {0, 6, 6, 0},  {2, 13, 13, 0},
    };
    World w;
    const int t = novotime(w);
    for (const Caso& c : casos) {
        const int p = novojogador(w, t, c.posicao, 50);
        w.jogadores[p].caract1 = c.c1;
        w.jogadores[p].caract2 = c.c2;
        EXPECT_EQ(funcaojogador(w, p), c.funcao) << c.posicao << " " << c.c1 << " " << c.c2;
    }
}

TEST(Escalacao, TakerAndCaptainAreTheFirstStartersThatFit) {
    World w;
    const int t = novotime(w);
    const int banco = novojogador(w, t, 4, 50);
    w.jogadores[banco].caract1 = 9;  // a finisher, but not a starter
    const int a = novojogador(w, t, 3, 50), b = novojogador(w, t, 3, 50),
              c = novojogador(w, t, 4, 50);
    for (int p : {a, b, c}) w.jogadores[p].titular = 1;
    w.jogadores[b].caract1 = 11;
    w.jogadores[c].caract1 = 4;
    escolhecobrador(w, t);
    EXPECT_EQ(w.times[t].batedor, c);  // Armação comes before Passe
    escolhecapitao(w, t);
    EXPECT_EQ(w.times[t].capitao, a);
    for (int p : {a, b, c}) w.jogadores[p].titular = 0;
    w.times[t].batedor = 99;
    escolhecobrador(w, t);
    EXPECT_EQ(w.times[t].batedor, 99);  // no starter: unchanged
    escolhecapitao(w, t);
    EXPECT_EQ(w.times[t].capitao, banco);
}

// In a long career a club's players lie far apart among thousands of retired
// players' rows, and players change clubs between the choices: the taker and
// the captain are still the first rows of the whole table that fit, and the
// available players are counted over all of the club's rows.
TEST(Escalacao, TakerAndCaptainInALongCareerAreTheFirstRowsThatFit) {
    World w;
    const int a = novotime(w), b = novotime(w);
    auto aposentados = [&](int n) {
        for (int k = 0; k < n; ++k) {
            const int p = novojogador(w, -1, 3, 50);
            // A retired starter who would fit every rule.
            w.jogadores[p].titular = 1;
            w.jogadores[p].caract1 = 9;
        }
    };
    auto doclube = [&](int time, int caract1, bool titular) {
        aposentados(700);
        const int p = novojogador(w, time, 3, 50);
        w.jogadores[p].caract1 = caract1;
        w.jogadores[p].titular = titular ? 1 : 0;
        return p;
    };
    const int b1 = doclube(b, 11, true);
    doclube(a, 0, false);  // the club's first row, not a starter
    const int a2 = doclube(a, 4, true), a3 = doclube(a, 0, true);
    const int b2 = doclube(b, 0, true);
    const int a4 = doclube(a, 9, true);
    aposentados(700);
    w.jogadores[1].nome.setUtf8("Zé Canhão");  // retired as well
    jogadoresemjogo(w);                        // the list in use before the changes
    // The plain rule over every row.
    auto cobrador = [&](int time) {
        auto titular = [&](size_t p) {
            return w.jogadores[p].time == time && w.jogadores[p].titular == 1;
        };
        for (size_t p = 1; p < w.jogadores.size(); ++p)
            if (titular(p) && w.jogadores[p].nome.utf8() == "Zé Canhão") return int(p);
        for (int c : {9, 4, 11})
            for (size_t p = 1; p < w.jogadores.size(); ++p)
                if (titular(p) && w.jogadores[p].caract1 == c) return int(p);
        for (size_t p = 1; p < w.jogadores.size(); ++p)
            if (titular(p)) return int(p);
        return -7;
    };
    auto capitao = [&](int time) {
        for (size_t p = 1; p < w.jogadores.size(); ++p)
            if (w.jogadores[p].time == time && w.jogadores[p].titular == 1) return int(p);
        return -7;
    };
    auto muda = [&](int p, int time) {
        w.jogadores[p].time = time;
        mudouclube(w, p);
    };
    int jovem = 0;
    struct Passo {
        const char* nome;
        std::function<void()> muda;
        int cobradora, capitaoa, cobradorb, capitaob;
    };
    const Passo passos[] = {
        {"as loaded", [] {}, a4, a2, b1, b1},
        {"the finisher leaves for the other club", [&] { muda(a4, b); }, a2, a2, a4, b1},
        {"an earlier row arrives", [&] { muda(b1, a); }, a2, b1, a4, b2},
        {"the first starter drops out", [&] { w.jogadores[b1].titular = 0; }, a2, a2, a4, b2},
        {"a youngster named for the kicks",
         [&] {
             jovem = novojogador(w, a, 3, 50);
             w.jogadores[jovem].titular = 1;
             w.jogadores[jovem].nome.setUtf8("Zé Canhão");
         },
         0, a2, a4, b2},
        {"the passer and the youngster retire",
         [&] {
             muda(a2, -1);
             saiudojogo(w, a2);
             muda(jovem, -1);
             saiudojogo(w, jovem);
         },
         a3, a3, a4, b2},
        {"nobody starts", [&] { w.jogadores[a3].titular = 0; }, -7, -7, a4, b2},
    };
    for (const Passo& s : passos) {
        s.muda();
        // -7 stays where nobody fits.
        w.times[a].batedor = w.times[a].capitao = -7;
        w.times[b].batedor = w.times[b].capitao = -7;
        for (int t : {a, b}) {
            escolhecobrador(w, t);
            escolhecapitao(w, t);
        }
        const int cobradora = s.cobradora == 0 ? jovem : s.cobradora;
        EXPECT_EQ(w.times[a].batedor, cobradora) << s.nome;
        EXPECT_EQ(w.times[a].capitao, s.capitaoa) << s.nome;
        EXPECT_EQ(w.times[b].batedor, s.cobradorb) << s.nome;
        EXPECT_EQ(w.times[b].capitao, s.capitaob) << s.nome;
        for (int t : {a, b}) {
            EXPECT_EQ(w.times[t].batedor, cobrador(t)) << s.nome;
            EXPECT_EQ(w.times[t].capitao, capitao(t)) << s.nome;
            int jogadores = 0;
            for (size_t p = 1; p < w.jogadores.size(); ++p) jogadores += w.jogadores[p].time == t;
            contadisponiveis(w, t);
            EXPECT_EQ(w.times[t].disponiveis, jogadores) << s.nome;
        }
    }
}

TEST(Escalacao, AvailablePlayersOfTheDaysKind) {
    World w;
    w.geral.tipo = 2;
    const int t = novotime(w);
    const int ok = novojogador(w, t, 3, 50, 100, 0, 0);
    const int cartoes = novojogador(w, t, 3, 50);
    const int suspenso = novojogador(w, t, 4, 50);
    const int contundido = novojogador(w, t, 1, 50);
    const int outrotipo = novojogador(w, t, 2, 50);
    w.jogadores[cartoes].amarelos[2] = 3;
    w.jogadores[suspenso].suspensoes[2] = 1;
    w.jogadores[contundido].contundidoate = datahoje(w) + 1;
    w.jogadores[outrotipo].amarelos[1] = 3;
    w.jogadores[outrotipo].suspensoes[1] = 2;
    contadisponiveis(w, t);
    EXPECT_EQ(w.times[t].disponiveis, 2);
    EXPECT_EQ(w.rodadaatual->disponiveisposicao[3], 1);
    EXPECT_EQ(w.rodadaatual->disponiveisposicao[2], 1);
    EXPECT_EQ(w.rodadaatual->disponiveisposicao[5], 1);  // a holding midfielder
    (void)ok;
}

}  // namespace

// The engine computes a lineup's strengths again only when something of them
// may have moved (the first tick, every fifteenth; a sending-off, an injury
// and a substitution compute their own lineup at once); after every tick of a
// batch of forty matches, whatever happened, the zones it keeps are exactly
// those a fresh computation gives.
TEST(ForcaSetores, TheZonesKeptBetweenTicksAreAlwaysFresh) {
    std::vector<int> forcas;
    for (int t = 0; t < 80; ++t) forcas.push_back(20 + (t * 37) % 75);
    World w;
    criamundoteste(w, forcas, 20260612u);
    preparabatchteste(w);
    iniciabatch(w);
    int conferidas = 0;
    for (int tick = 1; tick <= 190; ++tick) {
        jogatick(w, tick);
        for (size_t linha = 0; linha < w.escalacoes.size(); ++linha) {
            const escalacao_ guardada = w.escalacoes[linha];
            forcasetores(w, static_cast<int>(linha));
            const escalacao_& nova = w.escalacoes[linha];
            ASSERT_TRUE(
                std::equal(guardada.zonasataque, guardada.zonasataque + 12, nova.zonasataque) &&
                std::equal(guardada.zonasdefesa, guardada.zonasdefesa + 12, nova.zonasdefesa) &&
                guardada.defesa == nova.defesa && guardada.irregular == nova.irregular)
                << "lineup " << linha << " after tick " << tick;
            ++conferidas;
        }
    }
    EXPECT_EQ(conferidas, 190 * 80);
}

// ------------------------------------------------------------------------
// The tiring every fifteenth tick keeps each lineup's slots from one tiring
// to the next, and the strengths computed right after it come from them.
// Whatever changed in between, as the game changes it, both give what
// reading everything afresh gives: the energies of a fresh tiring and the
// values of forcasetores.

namespace {

// The outputs of the zone strengths of a lineup row.
std::vector<int32_t> saidas(const escalacao_& e) {
    std::vector<int32_t> s(std::begin(e.zonasataque), std::end(e.zonasataque));
    s.insert(s.end(), std::begin(e.zonasdefesa), std::end(e.zonasdefesa));
    s.insert(s.end(), {e.defesa, e.forca, e.forcadefesa, e.irregular});
    return s;
}

std::vector<int32_t> energias(const World& w) {
    std::vector<int32_t> s;
    for (const jogador_& j : w.jogadores) s.push_back(j.energia);
    return s;
}

// A tiring at `tick` and the strengths after it, from the kept slots.
void cansaerecalcula(World& w, int linha, int tick) {
    cansaescalacao(w, linha, tick);
    recalculasetores(w, linha, -1);
}

// A batch of 40 clubs of strengths `base` + (club * `passo` + seed) % `faixa`
// played tick by tick: every player's energy and every lineup's outputs after
// each tick. `esquece(tick)` says whether the kept slots are dropped after it.
template <class Esquece>
std::vector<std::vector<int32_t>> estadosdobatch(uint32_t semente, int base, int passo, int faixa,
                                                 Esquece esquece) {
    std::vector<int> forcas;
    for (int t = 0; t < 40; ++t)
        forcas.push_back(base + static_cast<int>((static_cast<uint32_t>(t * passo) + semente) %
                                                 static_cast<uint32_t>(faixa)));
    World w;
    criamundoteste(w, forcas, semente);
    preparabatchteste(w);
    iniciabatch(w);
    std::vector<std::vector<int32_t>> estados;
    for (int tick = 1; tick <= 190; ++tick) {
        jogatick(w, tick);
        if (esquece(tick)) esquecesetores();
        std::vector<int32_t> estado = energias(w);
        for (const escalacao_& e : w.escalacoes) {
            const std::vector<int32_t> s = saidas(e);
            estado.insert(estado.end(), s.begin(), s.end());
        }
        estados.push_back(std::move(estado));
    }
    return estados;
}

}  // namespace

// Within a match a change of a player's strength, position, age or idol
// flag is announced (forcasetores, marcasetores or colocatitular of his
// lineup; an injury takes the player off the pitch first); between matches
// nothing is, and the next match reads its lineups whole at its first tick
// (forcasetoresinicio) before its first tiring, at tick 15, or takes the
// reading made with the lineup (forcasetoresescalada) when it still holds.
TEST(Cansaco, KeptSlotsGiveWhatAFreshReadingGivesWhateverChangedInBetween) {
    using Mudanca = void (*)(Onze&);
    struct Caso {
        const char* nome;
        Mudanca muda;
        bool anunciada;  // within a match the game calls forcasetores after it
    };
    const Caso casos[] = {
        {"nothing", [](Onze&) {}, false},
        {"energies",
         [](Onze& o) {
             for (int v = 1; v <= 11; ++v) o.w.jogadores[o.jog[v]].energia = (v * 37) % 101;
         },
         false},
        {"energy out of the tables", [](Onze& o) { o.w.jogadores[o.jog[3]].energia = 150; }, false},
        {"strength", [](Onze& o) { o.w.jogadores[o.jog[2]].forca = 77; }, true},
        {"strength out of the tables", [](Onze& o) { o.w.jogadores[o.jog[2]].forca = 300; }, true},
        {"goalkeeper's strength", [](Onze& o) { o.w.jogadores[o.jog[11]].forca = 99; }, true},
        {"out of position", [](Onze& o) { o.w.jogadores[o.jog[5]].posicao = 4; }, true},
        {"old idol",
         [](Onze& o) {
             o.w.jogadores[o.jog[4]].idade = 36;
             o.w.jogadores[o.jog[4]].idolo = 1;
         },
         true},
        {"age", [](Onze& o) { o.w.jogadores[o.jog[6]].idade = 95; }, true},
        {"sent off", [](Onze& o) { o.w.jogadores[o.jog[7]].emcampo = 0; }, false},
        {"goalkeeper off the pitch", [](Onze& o) { o.w.jogadores[o.jog[11]].emcampo = 0; }, false},
        {"injured goalkeeper loses strength",
         [](Onze& o) {
             o.w.jogadores[o.jog[11]].emcampo = 0;
             forcasetores(o.w, o.linha);
             o.w.jogadores[o.jog[11]].forca -= 7;
         },
         false},
        {"injured goalkeeper loses strength, unannounced",
         [](Onze& o) {
             o.w.jogadores[o.jog[11]].emcampo = 0;
             o.w.jogadores[o.jog[11]].forca -= 7;
         },
         false},
        {"outfield player in goal", [](Onze& o) { o.w.jogadores[o.jog[11]].posicao = 2; }, true},
        {"another player",
         [](Onze& o) {
             o.e().titulares[2] = novojogador(o.w, o.time, 3, 64, 55);
             o.w.jogadores[o.e().titulares[2]].emcampo = 1;
         },
         false},
        {"another player in place",
         [](Onze& o) { colocatitular(o.w, o.time, novojogador(o.w, o.time, 3, 81, 40), 3); },
         false},
        {"empty slot", [](Onze& o) { o.e().titulares[3] = 0; }, false},
        {"player without a row", [](Onze& o) { o.e().titulares[3] = 100000; }, false},
        {"same player twice", [](Onze& o) { o.e().titulares[4] = o.jog[4]; }, false},
        {"another code", [](Onze& o) { o.e().posicoes[1] = 18; }, false},
        {"code out of range", [](Onze& o) { o.e().posicoes[1] = 30; }, false},
        {"second goalkeeper's code", [](Onze& o) { o.e().posicoes[0] = 1; }, false},
        {"four centre-back codes",
         [](Onze& o) {
             o.e().posicoes[0] = 3;
             o.e().posicoes[1] = 5;
         },
         false},
        {"table grows",
         [](Onze& o) {
             for (int i = 0; i < 300; ++i) novojogador(o.w, o.time, 2, 40);
         },
         false},
    };
    // Kept slots from the tiring before within the match, from the last one
    // of the lineup's previous match, or from the match's kick-off (antes 0:
    // forcasetoresinicio at its first tick; a change not within the match
    // is one made between the previous match's last tiring and the kick-off;
    // antes -1: one made between the lineup's making and the kick-off).
    struct Passo {
        int antes, tick;
        bool mesmojogo;
    };
    // The tiring and the strengths after it as two calls, or as the
    // engine's one call for a match (cansajogo; no other club here).
    for (const bool jogo : {false, true}) {
        for (const bool humano : {false, true}) {
            for (const Passo passo :
                 {Passo{45, 60, true}, Passo{90, 105, true}, Passo{180, 15, false},
                  Passo{105, 15, false}, Passo{0, 15, true}, Passo{0, 15, false},
                  Passo{-1, 15, false}}) {
                for (const Caso& caso : casos) {
                    Onze o(humano);
                    const bool antesdoinicio = passo.antes <= 0 && !passo.mesmojogo;
                    const int anterior = antesdoinicio ? 180 : passo.antes;
                    if (passo.antes < 0)
                        forcasetoresescalada(o.w, o.linha);
                    else if (anterior == 0)
                        forcasetoresinicio(o.w, o.linha);
                    else if (jogo)
                        cansajogo(o.w, o.time, -1, o.linha, -1, anterior);
                    else
                        cansaerecalcula(o.w, o.linha, anterior);
                    caso.muda(o);
                    if (passo.mesmojogo && caso.anunciada) forcasetores(o.w, o.linha);
                    // The kick-off's zones, checked below against a fresh
                    // reading of the lineup as it was then.
                    Onze lido = o;
                    std::vector<int32_t> noinicio;
                    if (antesdoinicio) {
                        forcasetoresinicio(o.w, o.linha);
                        noinicio = saidas(o.e());
                    }
                    Onze fresco = o;
                    if (jogo)
                        cansajogo(o.w, o.time, -1, o.linha, -1, passo.tick);
                    else
                        cansaerecalcula(o.w, o.linha, passo.tick);

                    esquecesetores();
                    cansaescalacao(fresco.w, fresco.linha, passo.tick);
                    forcasetores(fresco.w, fresco.linha);
                    EXPECT_EQ(energias(o.w), energias(fresco.w))
                        << caso.nome << ", tick " << passo.tick << " after " << passo.antes
                        << ", human " << humano << ", one call " << jogo;
                    EXPECT_EQ(saidas(o.e()), saidas(fresco.e()))
                        << caso.nome << ", tick " << passo.tick << " after " << passo.antes
                        << ", human " << humano << ", one call " << jogo;
                    if (antesdoinicio) {
                        forcasetores(lido.w, lido.linha);
                        EXPECT_EQ(noinicio, saidas(lido.e()))
                            << caso.nome << ", at kick-off after " << passo.antes << ", human "
                            << humano;
                    }
                }
            }
        }
    }
}

// The kick-off computation keeps the slots the first tiring reads: over
// batches of seeded matches, every tick leaves the energies and the zones a
// play whose kept slots are dropped right after the kick-off leaves.
TEST(Cansaco, SlotsKeptAtKickOffAreThoseAFreshReadingGives) {
    auto joga = [](uint32_t semente, bool esquece) {
        return estadosdobatch(semente, 15, 53, 90, [&](int tick) { return tick == 1 && esquece; });
    };
    for (const uint32_t semente : {1u, 77u, 4242u, 20260612u, 99991u, 31337u}) {
        const auto mantidos = joga(semente, false);
        const auto frescos = joga(semente, true);
        ASSERT_EQ(mantidos.size(), frescos.size());
        for (size_t t = 0; t < mantidos.size(); ++t)
            ASSERT_EQ(mantidos[t], frescos[t]) << "seed " << semente << ", tick " << t + 1;
    }
}

// The engine's steps tire the players after their play, from the kept
// slots while they stand (cansajogo): over batches of seeded matches, every
// tick leaves the energies and the zones that a play whose kept slots are
// all dropped after every tick (each tiring a whole reading) leaves.
TEST(Cansaco, KeptSlotsWithinAMatchGiveWhatAWholeReadingGivesEveryTick) {
    auto joga = [](uint32_t semente, bool esquece) {
        return estadosdobatch(semente, 10, 71, 95, [&](int) { return esquece; });
    };
    for (const uint32_t semente : {3u, 515u, 8080u, 20261214u, 424242u}) {
        const auto mantidos = joga(semente, false);
        const auto lidos = joga(semente, true);
        ASSERT_EQ(mantidos.size(), lidos.size());
        for (size_t t = 0; t < mantidos.size(); ++t)
            ASSERT_EQ(mantidos[t], lidos[t]) << "seed " << semente << ", tick " << t + 1;
    }
}

// The strengths from the kept slots over every strength and energy of the
// tables and beyond, in and out of position, outfield and in goal.
TEST(Cansaco, StrengthsAfterATiringAreForcasetoresForEveryStrengthAndEnergy) {
    Onze o;
    std::vector<int> forcas, energias;
    for (int f = 0; f <= 260; ++f) forcas.push_back(f);
    for (int e = 0; e <= 100; ++e) energias.push_back(e);
    forcas.insert(forcas.end(), {1000, -1});
    energias.insert(energias.end(), {150, -1});
    for (const int vaga : {1, 11}) {  // code 22, then the goalkeeper
        jogador_& j = o.w.jogadores[o.jog[vaga]];
        const int posicao = j.posicao;
        for (const bool foradeposicao : {false, true}) {
            j.posicao = foradeposicao ? 2 : posicao;
            for (const int f : forcas) {
                for (const int e : energias) {
                    j.forca = f;
                    j.energia = e + 1;  // the tiring takes one
                    cansaerecalcula(o.w, o.linha, 105);
                    const std::vector<int32_t> mantido = saidas(o.e());
                    o.e().irregular = 0;
                    forcasetores(o.w, o.linha);
                    ASSERT_EQ(mantido, saidas(o.e()))
                        << "slot " << vaga << ", strength " << f << ", energy " << j.energia
                        << ", out of position " << foradeposicao;
                    o.e().irregular = 0;
                }
            }
        }
        j.posicao = posicao;
    }
}

// A tiring within a match from the kept slots (cansajogo, fifteen ticks
// after the one that read them) goes through every slot, those whose
// player does not tire included, and computes the strengths from the
// energies it has just left: for lineups of every shape and energies at
// and beyond the ends of the tables, both give what a whole reading gives.
TEST(Cansaco, TiringsFromKeptSlotsGiveWhatAWholeReadingGivesForEveryShapeAndEnergy) {
    using Forma = void (*)(Onze&);
    const std::pair<const char*, Forma> formas[] = {
        {"as picked", [](Onze&) {}},
        {"goalkeeper off the pitch", [](Onze& o) { o.w.jogadores[o.jog[11]].emcampo = 0; }},
        {"outfield player off the pitch", [](Onze& o) { o.w.jogadores[o.jog[7]].emcampo = 0; }},
        {"empty slot", [](Onze& o) { o.e().titulares[3] = 0; }},
        {"player without a row", [](Onze& o) { o.e().titulares[3] = 100000; }},
        {"same player twice", [](Onze& o) { o.e().titulares[4] = o.jog[4]; }},
        {"goalkeeper twice", [](Onze& o) { o.e().titulares[0] = o.jog[11]; }},
        {"second goalkeeper's code", [](Onze& o) { o.e().posicoes[0] = 1; }},
        {"out of position", [](Onze& o) { o.w.jogadores[o.jog[5]].posicao = 4; }},
        {"outfield player in goal", [](Onze& o) { o.w.jogadores[o.jog[11]].posicao = 2; }},
        {"old idol",
         [](Onze& o) {
             o.w.jogadores[o.jog[4]].idade = 36;
             o.w.jogadores[o.jog[4]].idolo = 1;
         }},
        {"young idol", [](Onze& o) { o.w.jogadores[o.jog[4]].idolo = 1; }},
        {"age beyond the table", [](Onze& o) { o.w.jogadores[o.jog[6]].idade = 95; }},
        {"strengths at the tables' end",
         [](Onze& o) {
             for (int v = 1; v <= 11; ++v) o.w.jogadores[o.jog[v]].forca = 255;
         }},
        {"strength beyond the tables", [](Onze& o) { o.w.jogadores[o.jog[2]].forca = 256; }},
        {"four centre-back codes",
         [](Onze& o) {
             o.e().posicoes[0] = 3;
             o.e().posicoes[1] = 5;
         }},
    };
    // Every player's energy before the tiring (-1: a different one each).
    const int energias0[] = {-5, 0, 1, 2, 3, 10, 11, 50, 99, 100, 101, 150, -1};
    // The match alone or against another club (whose lineup stands as
    // picked; the engine's case, both lineups tired from their kept slots).
    for (const bool doisclubes : {false, true}) {
        for (const bool humano : {false, true}) {
            for (const int tick : {60, 105}) {
                for (const auto& [nome, forma] : formas) {
                    for (const int energia : energias0) {
                        Onze o(humano);
                        int time2 = -1;
                        const int linha2 = doisclubes ? o.outro(time2) : -1;
                        forma(o);
                        cansajogo(o.w, o.time, time2, o.linha, linha2, tick - 15);
                        int k = 0;
                        for (jogador_& j : o.w.jogadores)
                            j.energia = energia >= 0 ? energia : (k++ * 37) % 104 - 1;
                        Onze fresco = o;
                        cansajogo(o.w, o.time, time2, o.linha, linha2, tick);

                        esquecesetores();
                        cansaescalacao(fresco.w, fresco.linha, tick);
                        if (doisclubes) cansaescalacao(fresco.w, linha2, tick);
                        forcasetores(fresco.w, fresco.linha);
                        if (doisclubes) forcasetores(fresco.w, linha2);
                        const std::string caso =
                            std::string(nome) + ", energy " + std::to_string(energia) + ", tick " +
                            std::to_string(tick) + ", human " + std::to_string(humano) +
                            ", two clubs " + std::to_string(doisclubes);
                        EXPECT_EQ(energias(o.w), energias(fresco.w)) << caso;
                        EXPECT_EQ(saidas(o.e()), saidas(fresco.e())) << caso;
                        if (doisclubes) {
                            EXPECT_EQ(saidas(o.w.escalacoes[linha2]),
                                      saidas(fresco.w.escalacoes[linha2]))
                                << caso;
                        }
                    }
                }
            }
        }
    }
}

// Every outfield code, held by a kept share, feeds its own zones: a tiring
// from the kept slots gives what a whole reading gives, each slot's player
// of a different strength so that two shares could not trade zones unseen.
TEST(Cansaco, EveryCodeOfAKeptShareFeedsItsZones) {
    for (int codigo = 2; codigo <= 25; ++codigo) {
        for (const int vaga : {1, 5, 10}) {
            Onze o;
            for (int v = 1; v <= 11; ++v) o.w.jogadores[o.jog[v]].forca = 30 + 5 * v;
            o.e().posicoes[vaga - 1] = codigo;
            cansajogo(o.w, o.time, -1, o.linha, -1, 45);
            Onze fresco = o;
            cansajogo(o.w, o.time, -1, o.linha, -1, 60);

            esquecesetores();
            cansaescalacao(fresco.w, fresco.linha, 60);
            forcasetores(fresco.w, fresco.linha);
            EXPECT_EQ(saidas(o.e()), saidas(fresco.e())) << "code " << codigo << ", slot " << vaga;
        }
    }
}

// Within an engine step, a lineup changed after the tiring (a sending-off,
// an injury's substitution) goes through forcasetores: the strengths after
// the step then read the lineup afresh.
TEST(Cansaco, AChangeWithinTheStepIsReadAfresh) {
    Onze o;
    cansaescalacao(o.w, o.linha, 30);
    o.w.jogadores[o.jog[2]].emcampo = 0;
    o.w.jogadores[o.jog[11]].forca = 12;
    forcasetores(o.w, o.linha);
    o.w.jogadores[o.jog[11]].forca = 13;  // after the step's own computation
    recalculasetores(o.w, o.linha, -1);
    const std::vector<int32_t> depois = saidas(o.e());
    forcasetores(o.w, o.linha);
    EXPECT_EQ(depois, saidas(o.e()));
    EXPECT_EQ(o.e().defesa, 13);
}
