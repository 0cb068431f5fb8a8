// The live-match screen's rules on one match of two full squads: the drops on
// a side's lineup row (exchanges, substitutions, position moves, a player sent
// off), and the texts: event list, statistics, header lines, the first leg.
#include <gtest/gtest.h>

#include <string>

#include "matchday/rules/live_match_rules.h"
#include "season/fixtures.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/fixture_record.h"
#include "shell/lineup_record.h"
#include "shell/manager_record.h"
#include "shell/match_record.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"
#include "tests/support/round/fixture.h"

namespace {

using namespace vzrodada;

int largura(std::string_view s) { return static_cast<int>(s.size()) * 6; }

// Club 0 (human) at home against club 1 in slot 1, both with computer
// lineups of eleven and a bench of seven.
struct Partida {
    World w;
    Partida(int tipo = 1) {
        criamundo(w, 2, tipo);
        w.times[0].humano = 1;
        escalatodos(w);
        limparodada(w);
        w.rodadaatual->numjogos = 1;
        preparajogo(w, 1, tipo, -1, 1, 0);
        w.jogosrodada[1].tick = 100;
    }
    escalacao_& linha(int lado) { return w.escalacoes[linhadolado(w, 1, lado)]; }
    int contalances(int tipo) const {
        int n = 0;
        for (const lance_& l : w.lancesrodada) n += l.tipo == tipo;
        return n;
    }
};

TEST(AoVivo, SubstitutionsUntilNoneIsLeft) {
    Partida p;
    escalacao_& e = p.linha(1);
    const int sai = e.titulares[4], entra = e.reservas[2];
    ResultadoTroca r = trocaaovivo(p.w, 1, 1, 5, 14);
    ASSERT_EQ(r.tipo, TrocaAoVivo::substituicao);
    EXPECT_EQ(e.titulares[4], entra);
    EXPECT_EQ(e.reservas[2], -1);
    EXPECT_TRUE(p.w.jogadores[entra].emcampo);
    EXPECT_TRUE(p.w.jogadores[entra].jogou);
    EXPECT_FALSE(p.w.jogadores[sai].emcampo);
    const lance_& l = p.w.lancesrodada.at(r.evento);
    EXPECT_EQ(l.tipo, 19);
    EXPECT_EQ(l.jogador, sai);
    EXPECT_EQ(l.detalhe, entra);
    EXPECT_EQ(l.time, 0);
    EXPECT_EQ(p.w.jogosrodada[1].substituicoes[0], 2);
    // The used bench place cannot be used again, in either direction.
    EXPECT_EQ(trocaaovivo(p.w, 1, 1, 14, 3).tipo, TrocaAoVivo::nada);
    // An engine's injury replacement took one: the manager has one left.
    p.w.jogosrodada[1].substituicoes[0] -= 1;
    EXPECT_EQ(trocaaovivo(p.w, 1, 1, 12, 2).tipo, TrocaAoVivo::substituicao);
    const size_t eventos = p.w.lancesrodada.size();
    const int titular = e.titulares[2];
    EXPECT_EQ(trocaaovivo(p.w, 1, 1, 3, 13).tipo, TrocaAoVivo::semsubstituicoes);
    EXPECT_EQ(e.titulares[2], titular);
    EXPECT_EQ(p.w.lancesrodada.size(), eventos);
    // Two bench shirts, a shirt on itself, the computer's side: nothing.
    EXPECT_EQ(trocaaovivo(p.w, 1, 1, 15, 16).tipo, TrocaAoVivo::nada);
    EXPECT_EQ(trocaaovivo(p.w, 1, 1, 4, 4).tipo, TrocaAoVivo::nada);
    EXPECT_EQ(trocaaovivo(p.w, 1, 2, 4, 13).tipo, TrocaAoVivo::nada);
    EXPECT_EQ(p.w.jogosrodada[1].substituicoes[1], 3);
}

TEST(AoVivo, APlayerSentOffNeverComesBack) {
    Partida p;
    escalacao_& e = p.linha(1);
    const int expulso = e.titulares[6];
    expulsa(p.w, linhadolado(p.w, 1, 1), expulso);
    ASSERT_FALSE(p.w.jogadores[expulso].emcampo);
    const int reserva = e.reservas[0];
    // Not replaced by a substitute (the side would be eleven again)...
    EXPECT_EQ(trocaaovivo(p.w, 1, 1, 7, 12).tipo, TrocaAoVivo::expulso);
    EXPECT_EQ(trocaaovivo(p.w, 1, 1, 12, 7).tipo, TrocaAoVivo::expulso);
    EXPECT_EQ(e.reservas[0], reserva);
    EXPECT_EQ(p.w.jogosrodada[1].substituicoes[0], 3);
    // ... nor moved into another starter's place.
    const int outro = e.titulares[1];
    EXPECT_EQ(trocaaovivo(p.w, 1, 1, 2, 7).tipo, TrocaAoVivo::expulso);
    EXPECT_EQ(e.titulares[1], outro);
    EXPECT_EQ(e.titulares[6], expulso);
    EXPECT_EQ(p.contalances(19), 0);
}

TEST(AoVivo, ExchangesAndMovesChangeTheLineupsShape) {
    Partida p;
    escalacao_& e = p.linha(1);
    ASSERT_FALSE(e.irregular);
    // An outfield player in goal: the lineup is irregular.
    const int goleiro = e.titulares[10], campo = e.titulares[3];
    EXPECT_EQ(trocaaovivo(p.w, 1, 1, 11, 4).tipo, TrocaAoVivo::trocados);
    EXPECT_EQ(e.titulares[10], campo);
    EXPECT_EQ(e.titulares[3], goleiro);
    EXPECT_TRUE(e.irregular);

    // "4-4-2": the shirt at code 2 moved onto the square of code 20.
    Partida q;
    escalacao_& f = q.linha(1);
    const int codigos[11] = {22, 24, 11, 13, 14, 16, 2, 9, 6, 8, 1};
    for (int v = 0; v < 11; ++v) f.posicoes[v] = codigos[v];
    EXPECT_NE(textoformacaoaovivo(q.w, 1, 1).find(" 4-4-2</p>"), std::string::npos);
    // The point in the overlay's own coordinates is tested as it is: the
    // overlay stands 5 pixels below the pitch's top, so a drop on the
    // shirt's top edge (5 above the square in the overlay) finds no code, and
    // the squares reach 5 pixels below the shirts.
    const ponto_ alvo = pontoscampo[20];
    EXPECT_EQ(moveaovivo(q.w, 1, 1, 7, alvo.x, alvo.y - 5), 0);
    EXPECT_EQ(f.posicoes[6], 2);
    EXPECT_EQ(moveaovivo(q.w, 1, 1, 7, alvo.x, alvo.y), 20);
    EXPECT_EQ(f.posicoes[6], 20);
    EXPECT_NE(textoformacaoaovivo(q.w, 1, 1).find(" 3-4-3</p>"), std::string::npos);
    // The goalkeeper and points outside every square move nothing.
    EXPECT_EQ(moveaovivo(q.w, 1, 1, 11, alvo.x, alvo.y), 0);
    EXPECT_EQ(moveaovivo(q.w, 1, 1, 3, 0, 0), 0);
    EXPECT_EQ(f.posicoes[10], 1);
}

TEST(AoVivo, TheEventList) {
    Partida p;
    const int casa = p.linha(1).titulares[9], fora = p.linha(2).titulares[9];
    const int zagueirofora = p.linha(2).titulares[2];
    p.w.jogadores[casa].nome.setUtf8("Casa");
    p.w.jogadores[fora].nome.setUtf8("Fora");
    p.w.jogadores[zagueirofora].nome.setUtf8("Azar <x>");
    auto evento = [&](int lado, int jogador, int tipo, int detalhe, int tick) {
        p.w.jogosrodada[1].tick = tick;
        return addevento(p.w, lado, jogador, 1, tipo, detalhe);
    };
    evento(1, casa, 4, -1, 30);           // 1x0
    evento(2, fora, 4, -1, 93);           // 1x1 on the second half's first tick
    evento(1, zagueirofora, 4, -1, 120);  // an own goal for the home side: 2x1
    const std::string t = mostralances(p.w, 1);
    EXPECT_NE(t.find("<P align=\"left\"><FONT color=\"#DFDF00\"  size=\"8\" face=\"Arial\"><B>"
                     "<IMG src=\"i_gol\"><shad>1x0 - Casa - 15' - 1º </shad></b></font></p>"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("<P align=\"right\"><FONT color=\"#DFDF00\"  size=\"8\" face=\"Arial\"><B>"
                     "<shad>1x1 - Fora - 0' - 2º </shad><IMG src=\"i_gol\"></b></font></p>"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("<IMG src=\"i_golv\"><shad>2x1 - Azar &lt;x&gt; - 14' - 2º (contra) </shad>"),
              std::string::npos)
        << t;

    // Twenty events: fifteen lines and "...".
    for (int i = 0; i < 17; ++i) evento(2, fora, 13, 1, 140 + i);
    const std::string longa = mostralances(p.w, 1);
    size_t linhas = 0;
    for (size_t k = longa.find("</p>"); k != std::string::npos; k = longa.find("</p>", k + 1))
        ++linhas;
    EXPECT_EQ(linhas, 15u);
    EXPECT_NE(longa.find("<FONT color=\"#DFDF00\">...</font>"), std::string::npos);
}

TEST(AoVivo, PossessionShownAndTheStatistics) {
    Partida p;
    jogos& s = p.w.jogosrodada[1];
    s.posse[0] = 60;
    s.posse[1] = 40;
    s.gols1 = 1;  // the away side is losing
    s.chutes[0] = 7;
    s.faltas[1] = 12;
    p.w.times[0].estilo = p.w.times[1].estilo = 0;
    const std::string t = estatisticasaovivo(p.w, 1);
    EXPECT_EQ(t.rfind("<shad>62%<IND x=\"40\">Posse de Bola<IND x=\"150\">38%</shad><BR>", 0), 0u)
        << t;
    EXPECT_NE(t.find("<shad>7<IND x=\"45\">Finalizações<IND x=\"150\">0</shad><BR>"),
              std::string::npos);
    EXPECT_NE(t.find("<shad>0<IND x=\"40\">Faltas cometidas<IND x=\"150\">12</shad><BR>"),
              std::string::npos);
    s.posse[0] = s.posse[1] = 0;
    EXPECT_EQ(estatisticasaovivo(p.w, 1).rfind("<shad>50%<IND", 0), 0u);
}

TEST(AoVivo, CaptionsOfTheShirts) {
    Partida p;
    const int j = p.linha(1).titulares[0];
    jogador_& a = p.w.jogadores[j];
    a.nome.setUtf8("Nenê");
    a.posicao = 4;
    a.forca = 77;
    a.caract1 = 9;
    a.caract2 = 6;
    a.lado = 1;
    a.energia = 81;
    a.camisa = 0;
    const LegendaCamisa banco = infocamisa(p.w, 14, j, 0, largura);
    EXPECT_EQ(banco.markup,
              "<P align=\"center\"><shad><B>Nenê</shad></B><BR><shad>A (81%)</shad></P>");
    EXPECT_EQ(banco.dica, std::string("Força:77 ") + std::string(caracteristicasabrev[9]) + "/" +
                              std::string(caracteristicasabrev[6]) + " Lado:E");
    const LegendaCamisa zaga = infocamisa(p.w, 3, j, 4, largura);
    EXPECT_NE(zaga.markup.find("<FONT color=\"#DFDF00\">Nenê"), std::string::npos);
    EXPECT_EQ(zaga.dica, "Força:77 - A improvisado como Z");
}

TEST(AoVivo, HeaderLinesByKind) {
    Partida p(2);
    p.w.tecnicos[0].nome.setUtf8("Mestre & Cia");
    EXPECT_EQ(linhatecnico(p.w, 0),
              "<SHAD><FONT color=\"#C1C100\">Tec: Mestre &amp; Cia</font></shad>");
    p.w.times[1].tecnico = -1;
    EXPECT_EQ(linhatecnico(p.w, 1), "<SHAD><FONT color=\"#C1C100\">Tec: </font></shad>");
    jogos& s = p.w.jogosrodada[1];
    s.publico = 12345;
    s.publicosetor[0] = 10000;
    s.publicosetor[1] = 2000;
    s.publicosetor[2] = 300;
    s.publicosetor[3] = 45;
    s.renda = 1234567;
    EXPECT_EQ(textopublico(p.w, 1).texto,
              "<SHAD><FONT color=\"#C1C100\">12 345 pagantes</shad></font>");
    EXPECT_EQ(textopublico(p.w, 1).dica, "(G:10 000 A:2 000 Cd:300 Cm:45)");
    EXPECT_EQ(textorenda(p.w, 1), "<SHAD><FONT color=\"#C1C100\">$1 234 567</font></shad>");
    for (int tipo : {5, 7, 8, 9, 10}) {
        p.w.geral.tipo = tipo;
        EXPECT_EQ(textopublico(p.w, 1).texto, "") << tipo;
    }
    // A national team without a manager shows its coach.
    p.w.geral.tipo = 7;
    selecao_ sel{};
    sel.tecnico.setUtf8("Professor Pardal");
    p.w.selecoes.push_back(sel);
    p.w.times[1].estado = 0;
    EXPECT_NE(linhatecnico(p.w, 1).find("Tec: Professor Pardal<"), std::string::npos);

    // The cup's second leg shows the first leg, home club first.
    p.w.geral.tipo = 2;
    p.w.geral.fasecopa = 3;
    p.w.geral.jogocopa = 2;
    EXPECT_EQ(textoprimeirojogo(p.w, 1), "");  // no first leg found
    addjogo(p.w, 1, 0, 3, 2, 0, 1, -1, p.w.calendario[kDia].data - 7);
    p.w.partidas.back().gols1 = 2;
    p.w.partidas.back().gols2 = 1;
    p.w.times[0].nome.setUtf8("Anfitrião");
    p.w.times[1].nome.setUtf8("Visita");
    EXPECT_EQ(textoprimeirojogo(p.w, 1),
              "<SHAD>Primeiro Jogo</SHAD><BR><SHAD><FONT color=\"#FFFFFF\">Visita</FONT></SHAD>"
              "<IND x=\"120\"><SHAD>2</SHAD><BR><SHAD><FONT color=\"#FFFFFF\">Anfitrião</FONT>"
              "</SHAD><IND x=\"120\"><SHAD>1</SHAD><BR>");
    p.w.geral.jogocopa = 1;
    EXPECT_EQ(textoprimeirojogo(p.w, 1), "");
}

// The goals stand at the column stop 120 whatever the clubs' names: a long
// name runs up to them as the box draws it.
TEST(AoVivo, TheFirstLegsGoalsStandAtTheirColumnWhateverTheNames) {
    Partida p(2);
    p.w.geral.tipo = 2;
    p.w.geral.fasecopa = 3;
    p.w.geral.jogocopa = 2;
    addjogo(p.w, 1, 0, 3, 2, 0, 1, -1, p.w.calendario[kDia].data - 7);
    p.w.partidas.back().gols1 = 3;
    p.w.partidas.back().gols2 = 0;
    p.w.times[0].nome.setUtf8("Clube Atlético do Norte");
    p.w.times[1].nome.setUtf8("Cruzada Caumbó");
    EXPECT_EQ(textoprimeirojogo(p.w, 1),
              "<SHAD>Primeiro Jogo</SHAD><BR><SHAD><FONT color=\"#FFFFFF\">Cruzada Caumbó</FONT>"
              "</SHAD><IND x=\"120\"><SHAD>3</SHAD><BR><SHAD><FONT color=\"#FFFFFF\">"
              "Clube Atlético do Norte</FONT></SHAD><IND x=\"120\"><SHAD>0</SHAD><BR>");
}

TEST(AoVivo, TheMinuteLabelOfTheRoundScreen) {
    const struct {
        int tick;
        const char* texto;
    } casos[] = {{1, "1'"},    {2, "1'"},           {3, "1'"},          {4, "2'"},
                 {91, "45'"},  {92, "Intervalo"},   {93, "Intervalo"},  {94, "1'"},
                 {181, "44'"}, {182, "Acréscimos"}, {189, "Acréscimos"}};
    World w;
    for (const auto& c : casos) {
        w.rodadaatual->tickrodada = c.tick;
        EXPECT_EQ(relogiorodada(w), c.texto) << c.tick;
    }
    w.rodadaatual->tickrodada = 0;
    EXPECT_EQ(relogiorodada(w), "");
    // After a shown batch's last tick: between batches, before a shoot-out
    // and at the day's end alike.
    w.rodadaatual->fimdejogo = true;
    for (int passo : {int(PassoRodada::relogio), int(PassoRodada::fim)}) {
        w.rodadaatual->passo = passo;
        EXPECT_EQ(relogiorodada(w), "Fim de Jogo");
    }
    w.rodadaatual->intervaloativo = true;
    EXPECT_EQ(textorelogio(w).tempo, "<SHAD><P align=\"center\">I</p></shad>");
    EXPECT_EQ(textorelogio(w).metade, "");
}

}  // namespace
