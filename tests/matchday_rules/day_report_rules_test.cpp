// The day's report rules on hand-made archives: the lineup blocks with their
// substitution chains, goals and cards, the match's figures, the results
// grid with its header rows, and the groups listed first.
#include <gtest/gtest.h>

#include <string>

#include "matchday/rules/day_report_rules.h"
#include "shell/appearance_records.h"
#include "shell/calendar_day_record.h"
#include "shell/country_record.h"
#include "shell/event_record.h"
#include "shell/match_report_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

// Two clubs, and report 0 of today between them (club 0 at home).
struct Relatorio {
    World w;
    Relatorio(int tipo = 1) {
        criamundo(w, 2, tipo);
        sumula_ s{};
        s.time1 = 0;
        s.time2 = 1;
        s.tipo = tipo;
        s.data = w.calendario[kDia].data;
        w.sumulas.push_back(s);
    }
    int jogador(int time, int k, const char* nome) {
        int n = 0;
        for (size_t p = 1; p < w.jogadores.size(); ++p)
            if (w.jogadores[p].time == time && n++ == k) {
                w.jogadores[p].nome.setUtf8(nome);
                return static_cast<int>(p);
            }
        return 0;
    }
    void atuacao(int jogador, int time, int codigo, float nota, int contusoes = 0) {
        atuacao_ a{};
        a.sumula = 0;
        a.jogador = jogador;
        a.time = time;
        a.posicao = codigo;
        a.nota = nota;
        a.contusoes = contusoes;
        w.atuacoes.push_back(a);
    }
    void substituicao(int saiu, int entrou, int tick, float nota, int contusoes = 0) {
        atuacaoreserva_ r{};
        r.saiu = saiu;
        r.entrou = entrou;
        r.tick = tick;
        r.nota = nota;
        r.sumula = 0;
        r.contusoes = contusoes;
        w.atuacoesreservas.push_back(r);
    }
    void lance(int tipo, int time, int jogador, int tick, int detalhe = -1) {
        lance_ l{};
        l.tipo = tipo;
        l.time = time;
        l.jogador = jogador;
        l.tick = tick;
        l.detalhe = detalhe;
        l.jogo = 0;
        w.lances.push_back(l);
    }
};

TEST(Relatorio, SubstitutionsArePrintedInTheOrderTheyWereMade) {
    Relatorio r;
    const int a = r.jogador(0, 0, "Alfa"), b = r.jogador(0, 1, "Beta"), c = r.jogador(0, 2, "Gama"),
              d = r.jogador(0, 3, "Delta"), e = r.jogador(0, 4, "Épsilon");
    // One slot with no change, one changed once, one changed three times.
    r.atuacao(e, 0, 1, 7.0f);
    r.atuacao(b, 0, 22, 6.5f);
    r.substituicao(a, b, 130, 5.5f);
    const int f = r.jogador(0, 5, "Fim"), g = r.jogador(0, 6, "Gol");
    r.atuacao(g, 0, 11, 0.0f, 1);
    r.substituicao(c, d, 40, 6.0f);      // the first change of the slot, at 20'
    r.substituicao(d, f, 100, 5.0f, 1);  // then Delta, injured, off at 4' of the 2nd half
    r.substituicao(f, g, 150, 6.5f);     // then Fim off at 29'

    const DetalhePartida dp = mostrapartida(r.w, 0, ',');
    EXPECT_EQ(dp.escalacao[0],
              // code 1 (G) first, then 11 (M), then 22 (A) in the display order
              "<FONT  size=\"10\"><b>G<IND x=\"12\"> - Épsilon <IND x=\"165\">7</b></font><br>"
              // a chain's lines end as the game writes them: "</b><font><br>",
              // the last "<font><br>"
              "<FONT  size=\"10\"><b>M<IND x=\"12\"> - Gama<IND x=\"165\">6</b><font><br>"
              "<FONT  size=\"9\"><IMG src=\"i_sub\">Delta <img src=\"i_ct\"> 20/1º "
              "<IND x=\"165\">5</b><font><br>"
              "<FONT  size=\"9\"><IMG src=\"i_sub\">Fim 4/2º <IND x=\"165\">6,5</b><font><br>"
              // the last line: the name, a blank, the injury icon, the minute
              "<FONT  size=\"9\"><IMG src=\"i_sub\">Gol  <img src=\"i_ct\">29/2º "
              "<IND x=\"165\">s/n<font><br>"
              "<FONT  size=\"10\"><b>A<IND x=\"12\"> - Alfa<IND x=\"165\">5,5</b><font><br>"
              "<FONT  size=\"9\"><IMG src=\"i_sub\">Beta 19/2º <IND x=\"165\">6,5<font><br>");
    EXPECT_EQ(dp.escalacao[1], "");
}

TEST(Relatorio, GoalsAndCards) {
    Relatorio r;
    const int m = r.jogador(0, 9, "Matador"), z = r.jogador(1, 3, "Zagueiro <z>"),
              v = r.jogador(1, 9, "Visitante");
    r.lance(4, 0, m, 20);
    r.lance(8, 0, z, 93);  // an own goal by the second club's player counts for the first
    r.lance(15, 1, v, 150);
    r.lance(13, 1, z, 60, 1);
    r.lance(13, 0, m, 170, 3);
    r.lance(14, 0, m, 92);
    const DetalhePartida d = mostrapartida(r.w, 0, ',');
    EXPECT_EQ(d.gols,
              "<FONT size=\"8\" face=\"Arial\">"
              "<P align=\"left\">1x0 Matador 10/1º </p>"
              "<P align=\"left\">2x0 Zagueiro &lt;z&gt; 0/2º (C)</p>"
              "<P align=\"right\">2x1 Visitante 29/2º (P)</p>"
              "<P align=\"left\">3x1 Matador 46/1º (F)</p></font>");
    EXPECT_EQ(d.cartoes[0], "<br><IMG src=\"i_cacv\">Matador 39/2º<br>");
    EXPECT_EQ(d.cartoes[1], "<br><IMG src=\"i_ca\">Zagueiro &lt;z&gt; 30/1º<br>");
}

TEST(Relatorio, TheMatchFigures) {
    Relatorio r(2);
    sumula_& s = r.w.sumulas[0];
    s.estatisticas1[0] = 120;
    s.estatisticas2[0] = 70;
    s.estatisticas1[2] = 9;
    s.estatisticas2[4] = 14;
    s.gols1 = s.gols2 = 1;
    s.penaltis = 1;
    s.golspenaltis[0] = 4;
    s.golspenaltis[1] = 3;
    s.publico = 23456;
    s.setores[0] = 20000;
    s.setores[3] = 3456;
    s.renda = 99000;
    s.estilos[1] = 2;
    s.marcacoes[1] = 2;
    s.ataques[0] = 1;
    DetalhePartida d = mostrapartida(r.w, 0, ',');
    EXPECT_EQ(d.posse1, "63%");
    EXPECT_EQ(d.posse2, "37%");
    EXPECT_EQ(d.placar, "1 x 1");
    EXPECT_EQ(d.penaltis, "(P:4x3)");
    EXPECT_EQ(d.finalizacoes[0], 9);
    EXPECT_EQ(d.faltas[1], 14);
    EXPECT_EQ(d.estadio, "Estádio 0");
    EXPECT_EQ(d.publico, "23 456 pagantes");
    EXPECT_EQ(d.dicapublico, "(G:20 000 A:0 Cd:0 Cm:3 456)");
    EXPECT_EQ(d.renda, "$99 000");
    EXPECT_EQ(d.estilo[1], "Contra-ataque");
    EXPECT_EQ(d.marcacao[1], "Muito Pesada");
    EXPECT_EQ(d.ataque[0], "Pelas laterais");
    // No possession counted: an even share, never a division by zero.
    s.estatisticas1[0] = s.estatisticas2[0] = 0;
    s.penaltis = 0;
    s.tipo = 5;
    d = mostrapartida(r.w, 0, ',');
    EXPECT_EQ(d.posse1, "50%");
    EXPECT_EQ(d.penaltis, "");
    EXPECT_EQ(d.estadio, "Japão");
    EXPECT_FALSE(d.mostrapublico);
    EXPECT_EQ(d.publico, "");
    EXPECT_EQ(textonota(7.0f, ','), "7");
    EXPECT_EQ(textonota(6.5f, ','), "6,5");
    EXPECT_EQ(textonota(6.5f, '.'), "6.5");
    EXPECT_EQ(textonota(0.0f, ','), "s/n");
}

TEST(Relatorio, ResultRowsAndTheirHeaders) {
    struct Caso {
        const char* nome;
        int tipo, formato, divisoes, jogos, rodada, fase;
        std::vector<int> cabecalhos;  // rows holding a header
    };
    const Caso casos[] = {
        {"league, 10-club divisions", 1, 4, 2, 10, 0, 0, {0, 6}},
        {"league, 20-club divisions", 1, 2, 2, 20, 0, 0, {0, 11}},
        {"league, three 20-club divisions", 1, 2, 3, 30, 0, 0, {0, 11, 22}},
        // The cup's phase as the report finds it (the day loop has moved it
        // on): the groups while it is at most 3.
        {"continental groups", 4, 2, 1, 16, 6, 3, {0, 3, 6, 9, 12, 15, 18, 21}},
        {"continental groups' last round", 4, 2, 1, 16, 6, 4, {}},
        {"continental knockout", 4, 2, 1, 8, 7, 5, {}},
        {"a state's two levels", 3, 2, 1, 6, 0, 5, {0, 4}},
        {"the state final", 3, 2, 1, 1, 0, 7, {}},
    };
    for (const Caso& c : casos) {
        Relatorio r(c.tipo);
        r.w.sumulas.clear();
        r.w.geral.formato = c.formato;
        r.w.geral.faseestadual = c.fase;
        r.w.geral.cont1[1] = c.fase;
        r.w.paises[0].numdivisoes = c.divisoes;
        r.w.estaduais[0].numgrupos = 2;
        const int grupo = c.tipo == 4 ? 1 : 0;
        for (int k = 0; k < c.jogos + 2; ++k) {
            sumula_ s{};
            s.tipo = k == c.jogos ? 0 : c.tipo;  // another kind: not listed
            s.data = r.w.calendario[kDia].data - (k == c.jogos + 1 ? 1 : 0);  // another day
            s.grupo = grupo;
            s.rodada = c.rodada;
            s.gols1 = k;
            r.w.sumulas.push_back(s);
        }
        const auto linhas = resultadosdia(r.w, grupo);
        std::vector<int> cabecalhos;
        int partidas = 0;
        for (size_t i = 0; i < linhas.size(); ++i) {
            if (linhas[i].sumula < 0)
                cabecalhos.push_back(static_cast<int>(i));
            else {
                // The score with no blanks: "3x0".
                EXPECT_EQ(linhas[i].placar, std::to_string(partidas) + "x0") << c.nome;
                EXPECT_EQ(linhas[i].gols1, partidas++) << c.nome;
            }
        }
        EXPECT_EQ(partidas, c.jogos) << c.nome;
        EXPECT_EQ(cabecalhos, c.cabecalhos) << c.nome;
        EXPECT_EQ(primeirapartida(linhas), 0) << c.nome;
    }
    // A header names its division.
    Relatorio r(1);
    r.w.geral.formato = 4;
    EXPECT_EQ(resultadosdia(r.w, 0).front().cabecalho, "1ª divisão");
}

TEST(Relatorio, WhatIsListedFirst) {
    Relatorio r(1);
    pais_ outro = r.w.paises[0];
    outro.comhumano = 0;
    outro.mostrarjogos = 0;
    r.w.paises.push_back(outro);
    outro.mostrarjogos = 1;
    r.w.paises.push_back(outro);
    r.w.paises[0].comhumano = 0;
    GrupoRelatorio g = gruporelatorio(r.w);
    EXPECT_TRUE(g.paises);
    EXPECT_EQ(g.grupo, 2);  // the first country shown on the round screen
    r.w.paises[0].comhumano = 1;
    EXPECT_EQ(gruporelatorio(r.w).grupo, 0);

    r.w.geral.tipo = 4;
    g = gruporelatorio(r.w);
    EXPECT_TRUE(g.copas);
    EXPECT_EQ(g.grupo, 1);
    EXPECT_EQ(g.copa2, "Liga Campeões");

    r.w.geral.tipo = 3;
    r.w.estaduais[4].ativo = r.w.estaduais[9].ativo = r.w.estaduais[25].ativo = 1;
    r.w.estadoatual = 25;
    g = gruporelatorio(r.w);
    EXPECT_EQ(g.listaestados, (std::vector<int>{4, 9, 25}));
    EXPECT_EQ(g.grupo, 25);
    r.w.estaduais[9].comhumano = 1;
    EXPECT_EQ(gruporelatorio(r.w).grupo, 9);
    EXPECT_FALSE(temclassificacao(2));
    EXPECT_TRUE(temclassificacao(3));
}

// A state championship day whose round screen played the human's state and
// then another one: the title names the state whose results are listed, in
// the round's words, for each state the list offers.
TEST(Relatorio, TheTitleNamesTheStateListed) {
    Relatorio r(3);
    r.w.geral.tipo = 3;
    r.w.estaduais[9].ativo = r.w.estaduais[25].ativo = 1;
    r.w.estaduais[9].comhumano = 1;
    auto& rodada = *r.w.rodadaatual;
    rodada.descricaorodada = " - 1º turno - 1ª rodada";
    rodada.legenda = "Campeonato " + std::string(adjetivosestados[25]) + rodada.descricaorodada;
    rodada.titulorodada = rodada.legenda;
    r.w.estadoatual = 25;
    ASSERT_EQ(gruporelatorio(r.w).grupo, 9);
    for (int e : gruporelatorio(r.w).listaestados)
        EXPECT_EQ(
            legendarelatorio(r.w, e),
            "Campeonato " + std::string(adjetivosestados[size_t(e)]) + " - 1º turno - 1ª rodada");
}

}  // namespace
