// Match reports and the results archive, checked byte by byte against the
// saved layouts (offsets written out here from the record tables, not taken
// from the structs).
#include <gtest/gtest.h>

#include <cstring>

#include "shell/appearance_records.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/lineup_record.h"
#include "shell/main_record.h"
#include "shell/match_record.h"
#include "shell/match_report_record.h"
#include "shell/result_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

// Writes valor at a byte offset without checking bounds, so the offset plus the size of T must fit
// in the buffer. Callers name T explicitly because it fixes the width: poe<int32_t> fills four
// bytes, poe<double> eight.
template <typename T>
void poe(std::vector<uint8_t>& b, size_t deslocamento, T valor) {
    std::memcpy(b.data() + deslocamento, &valor, sizeof valor);
}

// Copies the whole object, padding included, so a comparison also requires the unused bytes to
// match. R has to be trivially copyable for memcpy to be valid.
template <typename R>
std::vector<uint8_t> bytes(const R& r) {
    std::vector<uint8_t> b(sizeof r);
    std::memcpy(b.data(), &r, sizeof r);
    return b;
}

// Fills one slot by hand, runs historicorodada to turn it into a report with its events and
// appearances, then arquivaresultado for the result row. The expected rows are built from literal
// offsets, so a field that moves or changes size in the struct fails here.
TEST(Sumula, ReportAndResultRowsByteForByte) {
    World w;
    criamundo(w, 2, 4);
    w.geral.cont1[0] = 2;  // a group match of the second turn, round 2: round 5
    w.geral.cont1[1] = 2;
    w.geral.turno = 1;
    w.loteatual = 2;
    escalatodos(w);
    limparodada(w);
    w.rodadaatual->numjogos = 1;
    preparajogo(w, 1, 4, -1, 1, 0);
    jogos& s = w.jogosrodada[1];
    s.gols1 = 2;
    s.gols2 = 1;
    s.renda = 12345;
    s.publico = 1000;
    // Different values per sector, so that two swapped sectors would show; they add up to the
    // crowd of 1000.
    const int setores[4] = {100, 200, 300, 400};
    for (int k = 0; k < 4; ++k) s.publicosetor[k] = setores[k];
    s.pordisputa = 1;
    s.golsdisputa[0] = 4;
    s.golsdisputa[1] = 3;
    for (int v = 0; v < 11; ++v) {
        s.jogadores1[v] = w.escalacoes[w.times[0].escalacao].titulares[v];
        s.jogadores2[v] = w.escalacoes[w.times[1].escalacao].titulares[v];
        s.posicoes1[v] = w.escalacoes[w.times[0].escalacao].posicoes[v];
        s.posicoes2[v] = w.escalacoes[w.times[1].escalacao].posicoes[v];
    }
    // All twelve numbers differ, so a statistic written to the wrong field or the wrong side
    // cannot pass unnoticed.
    const int estat[2][6] = {{100, 7, 12, 30, 11, 210}, {82, 9, 5, 41, 15, 150}};
    for (int l = 0; l < 2; ++l) {
        s.posse[l] = estat[l][0];
        s.roubadas[l] = estat[l][1];
        s.chutes[l] = estat[l][2];
        s.passeserrados[l] = estat[l][3];
        s.faltas[l] = estat[l][4];
        s.passescertos[l] = estat[l][5];
    }
    w.times[0].estilo = 2, w.times[0].ataque = 1, w.times[0].marcacao = 0;
    w.times[1].estilo = 1, w.times[1].ataque = 0, w.times[1].marcacao = 2;
    // Read after the loop above, which is what fills jogadores1.
    const int marcador = s.jogadores1[9];
    // The last value is the slot and the one before it the tick. Events of slot 1 surround one of
    // slot 2, so the copy has to filter by slot and keep the order.
    w.lancesrodada.push_back({4, 0, marcador, -1, 40, 1});
    w.lancesrodada.push_back({13, 1, s.jogadores2[3], 1, 77, 2});  // another slot's
    w.lancesrodada.push_back({4, 0, marcador, -1, 150, 1});
    // With three reports and five events already there, the new report gets index 3 and its events
    // indexes 5 and 6. Starting from empty lists would hide a mix-up between slot number and
    // report index.
    w.sumulas.resize(3);  // reports of earlier days
    w.lances.resize(5);

    historicorodada(w);
    arquivaresultado(w, 1);

    ASSERT_EQ(w.sumulas.size(), 4u);
    // Starts at zero, so offsets not written below, such as 172 to 347, must be zero in the
    // report. Comparing the vectors also checks that the record is 600 bytes long.
    std::vector<uint8_t> e(600, 0);
    poe<int32_t>(e, 0, 0);
    poe<int32_t>(e, 4, 1);
    poe<int32_t>(e, 8, 2);
    poe<int32_t>(e, 12, 1);
    poe<int32_t>(e, 16, 12345);
    poe<int32_t>(e, 20, 1000);
    for (int k = 0; k < 4; ++k) poe<int32_t>(e, 24 + 4 * k, setores[k]);
    poe<int32_t>(e, 48, 4);
    poe<int32_t>(e, 52, 5);
    poe<int32_t>(e, 56, 1);
    poe<int32_t>(e, 60, 2);
    poe<double>(e, 64, kDomingo);
    // A single byte for the shoot-out flag; bytes 73 to 75 stay zero before the next integer at
    // 76.
    e[72] = 1;
    poe<int32_t>(e, 76, 4);
    poe<int32_t>(e, 80, 3);
    for (int v = 0; v < 11; ++v) {
        // Eleven integers take 44 bytes, so the home players at 84 end just where the visitors
        // begin, at 128. The positions follow the same pattern from 348 and 392.
        poe<int32_t>(e, 84 + 4 * v, s.jogadores1[v]);
        poe<int32_t>(e, 128 + 4 * v, s.jogadores2[v]);
        poe<int32_t>(e, 348 + 4 * v, s.posicoes1[v]);
        poe<int32_t>(e, 392 + 4 * v, s.posicoes2[v]);
    }
    for (int k = 0; k < 6; ++k) {
        poe<int32_t>(e, 524 + 4 * k, estat[0][k]);
        poe<int32_t>(e, 548 + 4 * k, estat[1][k]);
    }
    // Home and visitor alternate within each pair: styles 2 and 1, attacks 1 and 0, pressing 0 and
    // 2.
    const int32_t taticas[6] = {2, 1, 1, 0, 0, 2};  // styles, attacks, pressing
    for (int k = 0; k < 6; ++k) poe<int32_t>(e, 572 + 4 * k, taticas[k]);
    EXPECT_EQ(bytes(w.sumulas[3]), e);

    // The slot's two events, renumbered to the report.
    ASSERT_EQ(w.lances.size(), 7u);
    EXPECT_EQ(w.lances[5].tick, 40);
    EXPECT_EQ(w.lances[6].tick, 150);
    // The events entered with slot number 1 and leave with 3, the index of their report in
    // sumulas.
    EXPECT_EQ(w.lances[5].jogo, 3);
    EXPECT_EQ(w.lances[6].jogo, 3);

    // One row per player of each eleven.
    EXPECT_EQ(w.atuacoes.size(), 22u);
    for (const atuacao_& a : w.atuacoes) EXPECT_EQ(a.sumula, 3);

    ASSERT_EQ(w.resultados.size(), 1u);
    // Six integers fill the 24 bytes, leaving no padding. The row opens with the two clubs and the
    // score, 0, 1, 2, 1.
    std::vector<uint8_t> r(24, 0);
    const int32_t campos[6] = {0, 1, 2, 1, 3, 4};
    for (int k = 0; k < 6; ++k) poe<int32_t>(r, 4 * k, campos[k]);
    EXPECT_EQ(bytes(w.resultados[0]), r);
}

// Each kind takes its round from a different counter, and later turns add an offset. Rows set the
// counters they need and leave most others at 0 or 1, so reading the wrong one usually gives a
// different number.
TEST(Sumula, RoundNumberOfTheReports) {
    struct Caso {
        int tipo, formato, turno, rodada, rodadacopa, turnoestadual, faseestadual;
        int c1, c2, fasetorneio, esperado;
    };
    // In the league, round 3 of turn 2 becomes 22 in format 2 (19 + 3) but 12 in format 4 (9 + 3).
    // State phase 4 in turn 2 gives 9, and continental round 2 in the second group turn gives 5.
    // Kinds 0 and 10 give 0 even with rodada at 9.
    const Caso casos[] = {
        {1, 2, 1, 7, 0, 0, 0, 0, 0, 0, 7},  {1, 2, 2, 3, 0, 0, 0, 0, 0, 0, 22},
        {1, 4, 2, 3, 0, 0, 0, 0, 0, 0, 12}, {2, 2, 1, 1, 1, 0, 0, 0, 0, 0, 1},
        {3, 2, 1, 1, 0, 2, 4, 0, 0, 0, 9},  {4, 2, 1, 1, 0, 0, 0, 2, 0, 0, 5},
        {6, 2, 1, 1, 0, 0, 0, 0, 1, 0, 3},  {5, 2, 1, 1, 0, 0, 0, 0, 0, 0, 1},
        {7, 2, 1, 1, 0, 0, 0, 0, 0, 5, 5},  {0, 2, 1, 9, 0, 0, 0, 0, 0, 0, 0},
        {10, 2, 1, 9, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        // A new world per row, so no counter carries over from the previous one.
        World w;
        geral_& g = w.geral;
        g.tipo = c.tipo;
        g.formato = c.formato;
        g.turno = c.turno;
        g.rodada = c.rodada;
        g.rodadacopa = c.rodadacopa;
        g.turnoestadual = c.turnoestadual;
        g.faseestadual = c.faseestadual;
        g.cont1[0] = c.c1;  // 2: the second group turn
        g.cont1[1] = 2;
        g.cont2[0] = c.c2;
        g.cont2[1] = 3;
        g.fasetorneio = c.fasetorneio;
        EXPECT_EQ(rodadasumula(w), c.esperado) << "kind " << c.tipo;
    }
}

}  // namespace
