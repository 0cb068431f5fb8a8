// The world builder: foreign clubs, clubs, managers, players and their
// strengths, the competition list, the first screen, and a build that fails
// on a file gone bad after the scan.
#include "newgame/world_builder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "fixture.h"
#include "newgame/club_choice.h"
#include "newgame/setup.h"
#include "season/services.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/finance_record.h"
#include "shell/fixture_record.h"
#include "shell/lineup_record.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/message_record.h"
#include "shell/player_record.h"
#include "shell/save_file.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"
#include "tests/support/newgame/novo_jogo.h"

namespace vz {
namespace {

using vzt::NovoJogo;
using vzt::PastaTimes;

// Human 1 takes the club of a radio of TForm11's first division.
void umhumano(World& w, EscolhaClubes& e, int linhapais, int vaga) {
    w.geral.numhumanos = 1;
    escolhepais(w, e, linhapais);
    ASSERT_EQ(escolhetime(w, e, e.radios[1][static_cast<size_t>(vaga)].time, "Ana"),
              ResultadoEscolha::construir);
}

// Brazil, when its leagues are not played, gives up to 14 foreign clubs, each
// of the next ten countries of the list up to 12, the others up to 10; a
// played country gives none. Foreign clubs get their economy from their level.
TEST(ConstrutorMundo, ForeignClubQuotas) {
    PastaTimes p;
    vzt::gravapais(p, 3, 22, "ale");    // played
    vzt::gravapais(p, 29, 15, "bra");   // levels 1..15
    vzt::gravapais(p, 11, 13, "arg");   // position 2
    vzt::gravapais(p, 104, 11, "ita");  // position 12
    vzt::Clube invalido = vzt::clube("bra_invalido", 29);
    invalido.nivel = 25;
    invalido.jogadores = 4;
    vzt::gravaclube(p, invalido);
    // The best Brazilian club of all, in a file cut short: skipped with a message.
    ArquivoClube forte = vzt::montaclube(vzt::clube("bra_curto", 29));
    forte.cabecalho.valido = 1;
    forte.cabecalho.marca = 11;
    forte.cabecalho.nivel = 25;
    std::vector<uint8_t> curto = vzt::bytesclube(forte);
    curto.resize(1316);
    vzt::gravabytes(p.caminho + "/bra_curto.t11", curto);

    NovoJogo n(p.caminho, [](ConfiguracaoNovoJogo& c) { c.paisinicial = 3; });
    ASSERT_TRUE(n.r.ok) << n.r.mensagem;
    // The short file is told once (the scan's messages and the builder's are
    // one list); the invalid club is left out without a word, and so is a
    // world without national teams.
    ASSERT_EQ(n.r.avisos.size(), 1u) << ::testing::PrintToString(n.r.avisos);
    EXPECT_NE(n.r.avisos[0].find("bra_curto.t11"), std::string::npos);
    const World& w = *n.w;
    EXPECT_EQ(w.geral.numtimes, 22);
    EXPECT_EQ(w.geral.numextras, 14 + 12 + 10);
    const estrangeiros_& e = w.geral.estrangeiros;
    EXPECT_EQ(e.contagem(1), 14);
    EXPECT_EQ(e.contagem(2), 12);
    EXPECT_EQ(e.contagem(12), 10);
    EXPECT_EQ(e.contagem(14), 0);  // Germany is played
    // The best levels first: Brazil's level-1 club and the invalid file stay out.
    std::vector<int> niveis;
    for (int k = 1; k <= 14; ++k) {
        const time_& t = w.times[static_cast<size_t>(e.clube(1, k))];
        EXPECT_EQ(t.pais, 29);
        niveis.push_back(t.nivel);
    }
    EXPECT_EQ(niveis, (std::vector<int>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    for (int k = 1; k <= e.contagem(1); ++k) {
        const time_& t = w.times[static_cast<size_t>(e.clube(1, k))];
        EXPECT_NE(t.nome.utf8(), "bra00");
        EXPECT_NE(t.nome.utf8(), "bra_invalido");
        // Level 15 plays as a third-division club, below 12 as a fourth.
        EXPECT_EQ(t.divisao, t.nivel >= 12 ? 3 : 4);
        EXPECT_EQ(t.capacidade[2], t.nivel >= 12 ? 15000 : 9000);
        EXPECT_EQ(t.ingresso[4], t.nivel >= 12 ? 40 : 30);
        EXPECT_EQ(unidadesMoeda(t.caixa), t.nivel >= 12 ? 7'000'000 : 2'000'000);
    }
    // Foreign clubs follow the league clubs, in list order.
    EXPECT_EQ(e.clube(1, 1), 22);
    EXPECT_EQ(e.clube(2, 1), 22 + 14);
}

// A club of level 30 in a file starts at level 9. League clubs take their
// players' base strength from their division, foreign clubs from their level.
TEST(ConstrutorMundo, StartingStrengths) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    ArquivoClube trinta = vzt::montaclube(vzt::clube("arg_trinta", 11));
    trinta.cabecalho.valido = 1;
    trinta.cabecalho.marca = 11;
    trinta.cabecalho.nivel = 30;
    vzt::gravabytes(p.caminho + "/arg_trinta.t11", vzt::bytesclube(trinta));
    vzt::gravapais(p, 29, 3, "bra");
    ArquivoClube estrangeiro = vzt::montaclube(vzt::clube("bra_trinta", 29));
    estrangeiro.cabecalho.valido = 1;
    estrangeiro.cabecalho.marca = 11;
    estrangeiro.cabecalho.nivel = 30;
    vzt::gravabytes(p.caminho + "/bra_trinta.t11", vzt::bytesclube(estrangeiro));

    NovoJogo n(p.caminho, [](ConfiguracaoNovoJogo& c) { c.indiceformato = 0; });
    ASSERT_TRUE(n.r.ok) << n.r.mensagem;
    const World& w = *n.w;
    ASSERT_EQ(w.geral.numtimes, 23);
    ASSERT_EQ(w.geral.numextras, 4);
    for (int t = 0; t < w.numTimesEmJogo(); ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        EXPECT_GE(c.nivel, 1);
        EXPECT_LE(c.nivel, 25);
        // Base, 0..5 more, a starter 8..9 more, an idol 7..11 more.
        int base = 0;
        if (t < w.geral.numtimes) {
            base = (c.divisao == 1 ? 20 : c.divisao == 2 ? 15 : 0) + c.nivel;
        } else {
            base = c.nivel <= 5 ? 7 : c.nivel <= 10 ? 12 : -1;
        }
        for (size_t j = 1; j < w.jogadores.size(); ++j) {
            const jogador_& x = w.jogadores[j];
            if (x.time != t) continue;
            const int extra = x.forca - base - (x.titular == 1 ? 8 : 0) - (x.idolo ? 7 : 0);
            EXPECT_GE(extra, 0) << c.nome.utf8();
            EXPECT_LE(extra, 5 + (x.titular == 1 ? 1 : 0) + (x.idolo ? 4 : 0)) << c.nome.utf8();
        }
    }
    // The level-30 club: first in the league table by level, then level 9.
    const int liga = w.paises[0].divisoes[0][0];
    EXPECT_EQ(w.times[static_cast<size_t>(liga)].nome.utf8(), "arg_trinta");
    EXPECT_EQ(w.times[static_cast<size_t>(liga)].nivel, 9);
    // The foreign one: no division from level 30 (class 0 money), then level 9.
    for (int t = w.geral.numtimes; t < w.numTimesEmJogo(); ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        if (c.nome.utf8() != "bra_trinta") continue;
        EXPECT_EQ(c.nivel, 9);
        EXPECT_EQ(c.divisao, 0);
        EXPECT_EQ(unidadesMoeda(c.caixa), 2'000'000);
    }
}

// The strengths follow the generator draw by draw: Random(6) for every player,
// Random(2) more for a starter, Random(5) more for an idol.
TEST(ConstrutorMundo, StartingStrengthDrawsGolden) {
    World w;
    w.geral.formato = 2;
    w.geral.numtimes = 1;
    w.times.resize(2);
    w.times[0].divisao = 2;
    w.times[0].nivel = 10;
    w.times[1].nivel = 13;
    w.jogadores.resize(4);
    for (size_t p = 1; p < 4; ++p) w.jogadores[p].time = p < 3 ? 0 : 1;
    w.jogadores[1].titular = 1;
    w.jogadores[2].idolo = 1;
    w.jogadores[3].titular = 1;
    w.jogadores[3].idolo = 1;
    w.financas.resize(2);
    w.rng.randseed = 12345;
    // The draws, by the generator's rule seed := seed * 134775813 + 1.
    uint32_t s = 12345;
    auto sorteio = [&](uint32_t n) {
        s = s * 134775813u + 1u;
        return static_cast<int>((uint64_t{s} * n) >> 32);
    };
    const int f1 = 15 + 10 + sorteio(6) + 8 + sorteio(2);
    const int f2 = 15 + 10 + sorteio(6) + 7 + sorteio(5);
    const int f3 = 19 + sorteio(6) + 8 + sorteio(2) + 7 + sorteio(5);
    forcainicial(w, 0);
    forcainicial(w, 1);
    EXPECT_EQ(w.jogadores[1].forca, f1);
    EXPECT_EQ(w.jogadores[2].forca, f2);
    EXPECT_EQ(w.jogadores[3].forca, f3);
    EXPECT_EQ(w.jogadores[1].forca, 35);  // the values for seed 12345 (Python)
    EXPECT_EQ(w.jogadores[2].forca, 34);
    EXPECT_EQ(w.jogadores[3].forca, 39);
    EXPECT_GT(w.jogadores[1].passe, 0);
    EXPECT_GT(w.jogadores[1].salario, 0);
}

// Human managers take the names typed; `tecnicoshumanos` lists them in
// club-row order, and each human club's file coach becomes a free manager.
TEST(ConstrutorMundo, HumanManagersInClubRowOrder) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    NovoJogo n(
        p.caminho, [](ConfiguracaoNovoJogo& c) { c.indiceformato = 0; },
        [](World& w, EscolhaClubes& e) {
            w.geral.numhumanos = 2;
            ASSERT_EQ(escolhetime(w, e, 15, "Ana"), ResultadoEscolha::proximo);
            ASSERT_EQ(escolhetime(w, e, 3, "Bia"), ResultadoEscolha::construir);
        });
    ASSERT_TRUE(n.r.ok) << n.r.mensagem;
    const World& w = *n.w;
    const int t = 22;  // clubs, so the first free manager row
    ASSERT_EQ(w.tecnicos.size(), size_t(t + 6));
    EXPECT_EQ(w.geral.tecnicoshumanos[1], 3);
    EXPECT_EQ(w.geral.tecnicoshumanos[2], 15);
    EXPECT_EQ(w.geral.tecnicoshumanos[3], -1);
    EXPECT_EQ(w.tecnicos[3].nome.utf8(), "Bia");
    EXPECT_EQ(w.tecnicos[15].nome.utf8(), "Ana");
    EXPECT_EQ(w.tecnicos[3].humano, 1);
    EXPECT_EQ(w.tecnicos[4].humano, 0);
    EXPECT_EQ(w.tecnicos[4].nome.utf8(), "Técnico do Arquivo");
    for (int livre : {t, t + 1}) {
        EXPECT_EQ(w.tecnicos[static_cast<size_t>(livre)].nome.utf8(), "Técnico do Arquivo");
        EXPECT_EQ(w.tecnicos[static_cast<size_t>(livre)].time, -1);
        EXPECT_EQ(w.tecnicos[static_cast<size_t>(livre)].empregado, 0);
    }
    EXPECT_EQ(w.tecnicos[static_cast<size_t>(t)].divisaooferta, w.times[3].divisao);
    EXPECT_TRUE(w.tecnicos[static_cast<size_t>(t + 2)].nome.empty());
    // The one on turn is the last to choose; both got the welcome message.
    EXPECT_EQ(w.geral.tecnicoatual, 3);
    ASSERT_EQ(w.mensagens.size(), 2u);
    // The bar's values, and a repaint after each club's players (22 clubs).
    std::vector<int> esperado = {10, 20};
    esperado.insert(esperado.end(), 22, kSoRepinta);
    esperado.insert(esperado.end(), {30, 40, 60, 70, 80, 100});
    EXPECT_EQ(n.progresso, esperado);
}

TEST(ConstrutorMundo, CustomChampionship) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    vzt::gravapais(p, 29, 20, "bra");
    vzt::gravaselecao(p, 29, 20);
    NovoJogo n(
        p.caminho, [](ConfiguracaoNovoJogo& c) { c.modoreal = false; },
        [](World& w, EscolhaClubes& e) { umhumano(w, e, 0, 4); });
    ASSERT_TRUE(n.r.ok) << n.r.mensagem;
    const World& w = *n.w;
    EXPECT_EQ(w.geral.numextras, 0);
    EXPECT_EQ(w.geral.numtimes, 42);
    EXPECT_EQ(w.times.size(), 42u);  // no national teams: the tournaments are off
    for (const time_& t : w.times) EXPECT_EQ(t.pais, 202);
    EXPECT_EQ(w.campeonatos,
              (std::vector<campeonato_>{
                  {0, -1, -1}, {1, 202, 1}, {1, 202, 2}, {1, 202, 3}, {1, 202, 4}, {2, 202, -1}}));
}

// Without state championships no state is held, so none has a human club,
// even when the human's club is row 0 (the zero of a state table that was
// never dealt).
TEST(ConstrutorMundo, NoStateHasAHumanWithoutStateChampionships) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    NovoJogo h(
        p.caminho, [](ConfiguracaoNovoJogo&) {},
        [](World& w, EscolhaClubes& e) {
            w.geral.numhumanos = 1;
            ASSERT_EQ(escolhetime(w, e, 0, "Ana"), ResultadoEscolha::construir);
        });
    ASSERT_TRUE(h.r.ok) << h.r.mensagem;
    ASSERT_EQ(h.w->geral.estaduaison, 0);
    ASSERT_EQ(h.w->times[0].humano, 1);
    for (int s = 0; s <= 26; ++s) EXPECT_EQ(h.w->estaduais[s].comhumano, 0) << s;
}

// Divisions of 20 without state championships start on a league day: the
// human's main screen, or the round screen when nobody plays by hand.
TEST(ConstrutorMundo, FirstScreenOnALeagueDay) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    {
        NovoJogo n(
            p.caminho, [](ConfiguracaoNovoJogo&) {},
            [](World& w, EscolhaClubes& e) {
                w.geral.numhumanos = 1;
                ASSERT_EQ(escolhetime(w, e, e.listas[1][0], "Ana"), ResultadoEscolha::construir);
            });
        ASSERT_TRUE(n.r.ok) << n.r.mensagem;
        EXPECT_EQ(n.w->geral.tipo, 1);
        EXPECT_EQ(n.r.tela, PrimeiraTela::principal);
        EXPECT_EQ(n.w->telainicial, 1);
        EXPECT_TRUE(n.w->escalacoes.empty());
    }
    {
        NovoJogo n(p.caminho, [](ConfiguracaoNovoJogo&) {});
        ASSERT_TRUE(n.r.ok) << n.r.mensagem;
        EXPECT_EQ(n.r.tela, PrimeiraTela::rodada);
        EXPECT_EQ(n.w->loteatual, 0);
        EXPECT_FALSE(n.w->escalacoes.empty());
    }
}

// The first match day of divisions of 10 without state championships is a
// cup day. A human whose country's cup starts in phase 2 sees the round
// screen; a country with first-round ties keeps the main screen.
TEST(ConstrutorMundo, FirstScreenOnACupDay) {
    PastaTimes p;
    vzt::gravapais(p, 11, 42, "arg");  // four divisions: 32 entrants, phase 1
    vzt::gravapais(p, 60, 22, "equ");  // two divisions: 16 entrants, from phase 2
    auto formato4 = [](ConfiguracaoNovoJogo& c) { c.indiceformato = 0; };
    {
        NovoJogo n(p.caminho, formato4, [](World& w, EscolhaClubes& e) { umhumano(w, e, 1, 0); });
        ASSERT_TRUE(n.r.ok) << n.r.mensagem;
        EXPECT_EQ(n.w->geral.tipo, 2);
        EXPECT_EQ(n.r.tela, PrimeiraTela::rodada);
        EXPECT_EQ(n.w->loteatual, 0);
        EXPECT_EQ(n.w->telainicial, 1);
        EXPECT_FALSE(n.w->escalacoes.empty());  // the computer lineups are chosen
    }
    {
        NovoJogo n(p.caminho, formato4, [](World& w, EscolhaClubes& e) { umhumano(w, e, 0, 0); });
        ASSERT_TRUE(n.r.ok) << n.r.mensagem;
        EXPECT_EQ(n.r.tela, PrimeiraTela::principal);
    }
}

// When no country has a first-round tie on the first day, a cup day, the cup
// moves to its second phase and the career starts on day 45, a league day,
// on the main screen.
TEST(ConstrutorMundo, CupDayWithoutFirstRoundTies) {
    PastaTimes p;
    vzt::gravapais(p, 60, 22, "equ");
    NovoJogo n(
        p.caminho, [](ConfiguracaoNovoJogo& c) { c.indiceformato = 0; },
        [](World& w, EscolhaClubes& e) { umhumano(w, e, 0, 0); });
    ASSERT_TRUE(n.r.ok) << n.r.mensagem;
    const World& w = *n.w;
    EXPECT_EQ(n.r.tela, PrimeiraTela::principal);
    EXPECT_EQ(w.geral.tipo, 1);
    EXPECT_EQ(w.geral.dia, 45);
    EXPECT_EQ(w.geral.fasecopa, 2);
    EXPECT_EQ(w.geral.rodada, 1);
}

// A state-championship day without a human in the states opens the round
// screen on São Paulo's, Rio's or Minas' championship, in that order of
// preference, else the first held.
TEST(ConstrutorMundo, FirstScreenOnAStateDay) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    vzt::gravapais(p, 29, 12, "brr", 18);
    vzt::gravapais(p, 29, 10, "brm", 10);
    NovoJogo n(
        p.caminho, [](ConfiguracaoNovoJogo& c) { c.estadual = true; },
        [](World& w, EscolhaClubes& e) {
            w.geral.numhumanos = 1;
            escolhepais(w, e, 0);
            ASSERT_EQ(escolhetime(w, e, e.listas[1][0], "Ana"), ResultadoEscolha::construir);
        });
    ASSERT_TRUE(n.r.ok) << n.r.mensagem;
    EXPECT_EQ(n.w->geral.tipo, 3);
    EXPECT_EQ(n.r.tela, PrimeiraTela::rodada);
    EXPECT_EQ(n.w->estadoatual, 18);
}

// A placed club's file that can no longer be read whole ends the new game
// with a message naming it, and the world stays as the club choice left it.
TEST(ConstrutorMundo, FileGoneBadAfterTheScanBuildsNothing) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    auto w = std::make_unique<World>();
    ConfiguracaoNovoJogo c;
    criaconfiguracao(*w, c, p.caminho);
    selecionatodas(c);
    ASSERT_EQ(iniciaconfiguracao(*w, c), InicioConfiguracao::escolha20);
    EscolhaClubes e;
    iniciaescolha(*w, e);
    ASSERT_EQ(escolhetime(*w, e, e.listas[1][0], "Ana"), ResultadoEscolha::construir);
    const std::vector<uint8_t> antes = gravajogo(*w);

    std::vector<uint8_t> curto = vzt::bytesclube(vzt::montaclube(vzt::clube("arg07", 11)));
    curto.resize(600);
    vzt::gravabytes(p.caminho + "/arg07.t11", curto);
    ResultadoMundo r = criamundo(*w, c, e, p.caminho + "/sem-opcoes.ini");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.mensagem.find("arg07.t11"), std::string::npos) << r.mensagem;
    EXPECT_EQ(gravajogo(*w), antes);
    EXPECT_TRUE(w->jogadores.empty());
    EXPECT_FALSE(c.colocacao.cabecalhos.empty());

    std::filesystem::remove(p.caminho + "/arg07.t11");
    r = criamundo(*w, c, e, p.caminho + "/sem-opcoes.ini");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(gravajogo(*w), antes);
}

}  // namespace
}  // namespace vz

namespace vz {
namespace {

// A Copa América that misses national teams cannot be played: the world
// builder switches it off with a message, and the calendar and the
// competition list lose it (the league keeps its days).
TEST(ConstrutorMundo, ATournamentMissingNationalTeamsIsSwitchedOff) {
    PastaTimes p;
    vzt::gravapais(p, 11, 22, "arg");
    vzt::gravaselecao(p, 11, 20);
    vzt::gravaselecao(p, 29, 20);
    restauraservicostemporada();
    NovoJogo n(p.caminho, [](ConfiguracaoNovoJogo& c) { marcacaixa(c, Caixa::copaamerica, true); });
    ASSERT_TRUE(n.r.ok) << n.r.mensagem;
    const World& w = *n.w;
    EXPECT_EQ(w.geral.copaamericaon, 0);
    EXPECT_NE(ultimamensagem().find("Copa América"), std::string::npos);
    int diasliga = 0;
    for (int d = 1; d <= 366; ++d) {
        EXPECT_NE(w.calendario[d].tipo, 8) << d;
        EXPECT_NE(w.calendario[d].tipo, 1001) << d;
        diasliga += w.calendario[d].tipo == 1;
    }
    EXPECT_GT(diasliga, 0);
    for (const campeonato_& c : w.campeonatos) EXPECT_NE(c.tipo, 8);
    // Every league fixture stands on a league day.
    for (const partida_& f : w.partidas) {
        if (f.tipo != 1) continue;
        bool achou = false;
        for (int d = 1; d <= 366 && !achou; ++d)
            achou = w.calendario[d].data == f.data && w.calendario[d].tipo == 1;
        EXPECT_TRUE(achou);
    }
}

}  // namespace
}  // namespace vz
