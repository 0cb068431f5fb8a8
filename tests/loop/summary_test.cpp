// The season summary's texts (what each place was paid) and the new
// season's first day.
#include <gtest/gtest.h>

#include "career/archives.h"
#include "fixture.h"
#include "loop/season_summary.h"
#include "season/calendar.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/player_record.h"
#include "shell/state_championship_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vzplay {
namespace {

// The division rows' texts are a fixed table by format: "5 milhões" for
// the champion of division 1 in both (format 2 pays 7 million), and "1
// milhao" for the runner-up of division 3 in format 2.
TEST(Resumo, DivisionPrizeTextsAreTheFormatsTable) {
    World w;
    mundo(w, 8, 1);
    struct Caso {
        int formato, divisao, colocacao;
        const char* texto;
    };
    for (const Caso c :
         {Caso{2, 1, 1, "5 milhões"}, Caso{4, 1, 1, "5 milhões"}, Caso{2, 1, 2, "3.5 milhões"},
          Caso{2, 2, 1, "2.5 milhões"}, Caso{4, 2, 2, "2 milhões"}, Caso{2, 3, 1, "1.5 milhão"},
          Caso{2, 3, 2, "1 milhao"}, Caso{4, 3, 2, "1 milhão"}, Caso{4, 4, 1, "750 mil"},
          Caso{4, 4, 2, "500 mil"}}) {
        w.geral.formato = c.formato;
        EXPECT_EQ(premiodivisao(w, c.divisao, c.colocacao), c.texto)
            << c.formato << " " << c.divisao << " " << c.colocacao;
    }
}

// A top scorer's row carries a prize text in division 1 only.
TEST(Resumo, NationalRowsWithTheFirstDivisionsScorersPrizeOnly) {
    World w;
    mundo(w, 20, 1, {}, 2);
    w.geral.temporada = 3;
    w.campeonatos = {{0, -1, -1}, {1, 29, 1}, {1, 29, 2}};
    addtitulo(w, 1, 10, 29, 2, -1, -1, 1);
    addcampeao(w, 1, 10, 10, 2, 1, 29);
    const int p = elenco(w, 12)[16];
    addartilheiro(w, 2, 12, p, 9);
    const std::vector<LinhaResumo> v = campeoesnacionais(w, 0, 3);
    // 1ª Divisão: header, champion, runner-up; 2ª: header, champion, runner-up, scorer.
    ASSERT_EQ(v.size(), 7u);
    EXPECT_EQ(v[0].texto, "1ª Divisão");
    EXPECT_TRUE(v[1].texto.empty());  // no title archived: no text
    EXPECT_EQ(v[3].texto, "2ª Divisão");
    EXPECT_EQ(v[4].texto, "Clube 11 - Téc.:Técnico 10 ($2.5 milhões)");
    EXPECT_EQ(v[4].imagem, 1);
    EXPECT_EQ(v[6].imagem, 5);
    EXPECT_EQ(v[6].texto, w.jogadores[p].nome.utf8() + " (Clube 13 - 9 gols)");
}

// Each section's champion and runner-up show its table's texts, a foreign
// club's and a European champion's as any other.
TEST(Resumo, ContinentalPrizeTextsAreTheSectionsTable) {
    World w;
    mundo(w, 12, 1);
    w.geral.temporada = 4;
    w.geral.numtimes = 10;  // clubs 10 and 11 are foreign
    w.geral.continentalon = 1;
    w.campeonatos = {{0, -1, -1}, {5, -1, -1}, {4, -1, 1}, {4, -1, 0}};
    for (int t : {0, 1, 2}) w.times[static_cast<size_t>(t)].pais = 3;  // European clubs
    // Libertadores: 4 beats 5; Liga Campeões: 0 beats 1; club world cup: 10
    // (foreign, unpaid) beats 2.
    w.titulos = {{4, 2, 4, 1, 4}, {4, 2, 5, 2, 5},   {4, 3, 0, 1, 0},
                 {4, 3, 1, 2, 1}, {4, 1, 10, 1, -1}, {4, 1, 2, 2, 2}};
    const std::vector<LinhaResumo> v = campeoesinternacionais(w, 4);
    std::vector<std::string> textos;
    for (const LinhaResumo& l : v) textos.push_back(l.texto);
    const std::vector<std::string> esperados = {"Mundial Interclubes",
                                                "Clube 11 - Téc.: ($5 milhões)",
                                                "Clube 3 - Téc.:Técnico 2 ($3 milhões)",
                                                "Taça Libertadores",
                                                "Clube 5 - Téc.:Técnico 4 ($5 milhões)",
                                                "Clube 6 - Téc.:Técnico 5 ($3 milhões)",
                                                "Liga Campeões",
                                                "Clube 1 - Téc.:Técnico 0 ($5 milhões)",
                                                "Clube 2 - Téc.:Técnico 1 ($3 milhões)"};
    EXPECT_EQ(textos, esperados);
}

TEST(NovaTemporada, ACupDayWithoutFirstRoundTiesJumpsToDay45) {
    // The new season's first event is a national cup day, no country has a
    // first-round tie and nobody human plays: the cup moves to its second
    // phase, the day to 45, a league day, and the main screen opens with the
    // first screen's flag set.
    World w;
    mundo(w, 8, 2);
    w.geral.numhumanos = 0;
    for (int d = 1; d <= 366; ++d) w.calendario[d].tipo = kDiaLivre;
    w.calendario[5].tipo = 2;
    w.calendario[9].tipo = 1;
    w.geral.copanacional = 1;
    w.geral.fasecopa = 1;
    w.geral.jogocopa = 1;
    const ProximaTela p = iniciatemporada(w);
    EXPECT_EQ(p.tela, Tela::principal);
    EXPECT_EQ(w.geral.dia, 45);
    EXPECT_EQ(w.geral.tipo, 1);
    EXPECT_EQ(w.geral.fasecopa, 2);
    EXPECT_EQ(w.telainicial, 1);
}

TEST(NovaTemporada, HumansWithoutADivisionAreDismissedUnlessAStateMayTakeThemUp) {
    struct Caso {
        bool regional, estaduais, ativo;
        bool demitido;
    };
    for (const Caso c : {Caso{true, true, true, false}, Caso{false, true, true, true},
                         Caso{true, false, true, true}, Caso{true, true, false, true}}) {
        World w;
        mundo(w, 8, 1, {2});
        w.times[2].divisao = 0;
        w.times[2].divestadual = 1;
        w.times[2].estado = 5;
        w.estaduais[5].ativo = c.ativo;
        w.geral.regional = c.regional;
        w.geral.estaduaison = c.estaduais;
        w.geral.rapido = 1;  // no friendlies question
        iniciatemporada(w);
        EXPECT_EQ(w.times[2].humano == 0, c.demitido) << c.regional << c.estaduais << c.ativo;
    }
}

TEST(NovaTemporada, FastModeEndsWithTheFiftyFirstSeason) {
    World w;
    mundo(w, 8, 1);
    w.geral.rapido = 1;
    w.geral.temporada = 50;
    EXPECT_TRUE(continuaresumo(w));
    w.geral.temporada = 51;
    EXPECT_FALSE(continuaresumo(w));
    EXPECT_EQ(w.geral.rapido, 0);
}

}  // namespace
}  // namespace vzplay
