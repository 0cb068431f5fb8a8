// The archived match report's texts: the events list, the crowd of the
// report's own kind, the formation on the pitch and the statistics.
#include <gtest/gtest.h>

#include "matchday/rules/lineup_rules.h"
#include "matchday/rules/report_view.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/match_report_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace {

using namespace vz;

// Two clubs (0 at home, 1 away) with eleven players each (rows 1..22) and
// one stored report.
struct Relatorio {
    World w;
    Relatorio() {
        w.times.resize(2);
        w.times[0].nome.setUtf8("Azul & Cia");
        w.times[1].nome.setUtf8("Verde");
        w.times[0].estadio.setUtf8("Estádio <Novo>");
        w.jogadores.resize(23);
        for (int p = 1; p <= 22; ++p) {
            w.jogadores[p].nome.setUtf8("Jogador " + std::to_string(p));
            w.jogadores[p].time = p <= 11 ? 0 : 1;
        }
        sumula_ s{};
        s.time1 = 0;
        s.time2 = 1;
        s.tipo = 1;
        s.publico = 23456;
        s.setores[0] = 1000;
        s.setores[1] = 20000;
        s.setores[2] = 2000;
        s.setores[3] = 456;
        s.renda = 1234567;
        w.sumulas.push_back(s);
    }
    sumula_& s() { return w.sumulas[0]; }
    void lance(int tipo, int time, int jogador, int tick, int detalhe = -1) {
        w.lances.push_back({tipo, time, jogador, detalhe, tick, 0});
    }
    // The number of event lines.
    int linhas() const {
        const std::string l = lancessumula(w, 0);
        int n = 0;
        for (size_t p = l.find("<P align="); p != std::string::npos; p = l.find("<P align=", p + 1))
            ++n;
        return n;
    }
};

TEST(Sumula, EventLinesAndTheirTexts) {
    Relatorio r;
    r.lance(4, 0, 9, 40);
    r.lance(19, 1, 12, 120, 20);
    r.lance(8, 1, 3, 150);
    r.lance(13, 1, 15, 170, 2);
    const std::string l = lancessumula(r.w, 0);
    EXPECT_NE(l.find("<P align=\"left\"><FONT color=\"#DFDF00\"  size=\"8\" face=\"Arial\"><B>"
                     "<IMG src=\"i_gol\"><shad>1x0 - Jogador 9 - 20' - 1º </shad></b></font></p>"),
              std::string::npos)
        << l;
    // The player coming off in brackets, then the one coming on; the icon after.
    EXPECT_NE(l.find("<shad>(Jogador 12) Jogador 20 14' - 2º </shad><IMG src=\"i_sub\">"),
              std::string::npos)
        << l;
    EXPECT_NE(l.find("1x1 - Jogador 3 - 29' - 2º (contra)"), std::string::npos) << l;
    EXPECT_NE(l.find("Jogador 15 39' - 2º </shad><IMG src=\"i_cv\">"), std::string::npos) << l;
}

// Twelve lines at most; the "..." line only from the sixteenth event on.
TEST(Sumula, TwelveLinesAndFromTheSixteenthEventOneEllipsis) {
    for (int eventos : {12, 13, 14, 15, 16, 20}) {
        Relatorio r;
        for (int k = 0; k < eventos; ++k) r.lance(13, 0, 2, 10 + k, 1);
        EXPECT_EQ(r.linhas(), 12) << eventos;
        const std::string l = lancessumula(r.w, 0);
        const size_t reticencias = l.find("<FONT color=\"#DFDF00\">...</font>");
        EXPECT_EQ(reticencias != std::string::npos, eventos >= 16) << eventos;
        if (reticencias != std::string::npos) {
            EXPECT_EQ(l.find("...", reticencias + 30), std::string::npos);
        }
    }
}

TEST(Sumula, CrowdOfTheReportsOwnKind) {
    Relatorio r;
    r.w.geral.tipo = 7;  // a tournament day: the report is a league match
    EXPECT_EQ(textopublicosumula(r.w, 0),
              "<SHAD><FONT color=\"#C1C100\">23 456 pagantes</shad></font>");
    EXPECT_EQ(dicapublicosumula(r.w, 0), "(G:1 000 A:20 000 Cd:2 000 Cm:456)");
    EXPECT_EQ(textorendasumula(r.w, 0), "<SHAD><FONT color=\"#C1C100\">$1 234 567</font></shad>");
    EXPECT_EQ(textoestadiosumula(r.w, 0),
              "<SHAD><FONT color=\"#C1C100\">Estádio &lt;Novo&gt;</font></shad>");
    r.w.geral.tipo = 1;
    for (int tipo : {5, 7, 8, 9}) {
        r.s().tipo = tipo;
        EXPECT_EQ(textopublicosumula(r.w, 0), "") << tipo;
        EXPECT_EQ(dicapublicosumula(r.w, 0), "") << tipo;
    }
    EXPECT_EQ(textopublicosumula(r.w, 5), "");  // no such report
}

TEST(Sumula, FormationOnThePitch) {
    Relatorio r;
    // 4-4-2: slot 11 the goalkeeper (code 1), then 2, 3, 4, 9 | 10, 11, 13, 17 | 19, 21.
    const int32_t codigos[11] = {2, 3, 4, 9, 10, 11, 13, 17, 19, 21, 1};
    for (int k = 0; k < 11; ++k) {
        r.s().posicoes1[k] = codigos[k];
        r.s().jogadores1[k] = k + 1;
    }
    EXPECT_EQ(textoformacaocodigos(r.s().posicoes1), "4-4-2");
    EXPECT_EQ(cabecalhoformacao(r.w, 0, 1),
              "<shad><P align=\"center\">Formação inicial:Azul &amp; Cia 4-4-2</p></shad>");
    // Player 5 is a defender (Zagueiro) in midfield code 10: a Lateral's
    // place, not a midfielder's; player 6 a midfielder in code 17 is at home.
    r.w.jogadores[5].posicao = 2;
    r.w.jogadores[6].posicao = 3;
    r.w.jogadores[8].posicao = 3;
    r.w.jogadores[1].posicao = 1;
    r.s().jogadores1[2] = 0;  // slot 3 empty
    r.s().posicoes1[9] = 0;   // slot 10 without a code
    r.w.jogadores[4].nome.setUtf8("Álvaro Éverton Silva");
    auto largura = [](std::string_view s) { return static_cast<int>(s.size()) * 6; };
    const auto c = formacaosumula(r.w, 0, 1, largura);
    EXPECT_TRUE(c[1].visivel);
    EXPECT_EQ(c[1].x, 25);
    EXPECT_EQ(c[1].y, 392);
    EXPECT_EQ(c[1].dica, "");
    EXPECT_EQ(c[1].texto,
              "<P align=\"center\"><shad><B>Jogador 1</shad></B><BR><shad>L</shad></P>");
    EXPECT_EQ(c[3].jogador, 0);
    EXPECT_TRUE(c[3].texto.empty());
    EXPECT_EQ(c[5].dica, "Z improvisado como M");
    EXPECT_EQ(c[5].texto,
              "<P align=\"center\"><shad><B><FONT color=\"#DFDF00\">Jogador 5</shad></B><BR>"
              "<shad>M</shad></font></P>");
    EXPECT_EQ(c[8].dica, "");  // a midfielder in code 17
    EXPECT_EQ(c[4].texto.find("Álvaro É.") != std::string::npos, true) << c[4].texto;
    EXPECT_FALSE(c[10].visivel);
    EXPECT_TRUE(c[11].goleiro);
    EXPECT_EQ(c[11].y, 533);
    EXPECT_EQ(nomecurto("Pelé Santos Silva", {}), "Pelé Santos Silva");  // nothing measures
}

TEST(Sumula, StatisticsBox) {
    Relatorio r;
    const int32_t a[6] = {120, 7, 11, 30, 14, 0}, b[6] = {60, 9, 4, 22, 18, 0};
    std::copy(a, a + 6, r.s().estatisticas1);
    std::copy(b, b + 6, r.s().estatisticas2);
    const std::string e = estatisticassumula(r.w, 0);
    EXPECT_EQ(e.substr(0, e.find("<BR>") + 4),
              "<shad>66%<IND x=\"40\">Posse de Bola<IND x=\"150\">34%</shad><BR>");
    EXPECT_NE(e.find("<shad>11<IND x=\"45\">Finalizações<IND x=\"150\">4</shad><BR>"),
              std::string::npos);
    EXPECT_NE(e.find("<shad>7<IND x=\"40\">Roubadas bola<IND x=\"150\">9</shad>"),
              std::string::npos);
    EXPECT_NE(e.find("<shad>14<IND x=\"40\">Faltas cometidas<IND x=\"150\">18</shad><BR>"),
              std::string::npos);
    // No possession counted at all: an even share, not a division by zero.
    std::fill(r.s().estatisticas1, r.s().estatisticas1 + 6, 0);
    std::fill(r.s().estatisticas2, r.s().estatisticas2 + 6, 0);
    EXPECT_EQ(estatisticassumula(r.w, 0).substr(0, 9), "<shad>50%");
}

}  // namespace
