// The main screen's player panel: season figures for the club, the status
// and contract lines by their order of precedence, and the panel's markup.
#include <gtest/gtest.h>

#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/name_tables.h"
#include "shell/player_panel.h"
#include "shell/player_record.h"
#include "shell/statistic_record.h"
#include "shell/suspension_text.h"
#include "shell/world.h"

namespace vz {

namespace {
// Two clubs, player 1 of club 0 on a league day of 10 March 2011.
World mundo() {
    World w;
    w.times.resize(2);
    w.jogadores.resize(3);
    // The day is an index into calendario, and the date stored there is what the tests treat as
    // today.
    w.geral.dia = 70;
    // The competition kind of the day picks which entry of amarelos and suspensoes counts, here
    // entry 1.
    w.geral.tipo = 1;
    w.calendario[70].data = codificadata(2011, 3, 10);
    jogador_& j = w.jogadores[1];
    // The angle brackets are there for the markup test, which expects them escaped.
    j.nome.setUtf8("Zé <Bola>");
    j.time = 0;
    j.posicao = 3;
    j.camisa = 10;
    j.forca = 81;
    j.idade = 29;
    j.passe = paraMoeda(1234567);
    j.salario = paraMoeda(4500);
    j.caract1 = 2;
    j.caract2 = 5;
    j.contratoate = codificadata(2011, 12, 31);
    // Player 2 belongs to the other club, so figures asked for club 0 must leave him out.
    w.jogadores[2].time = 1;
    return w;
}
}  // namespace

TEST(PlayerPanel, SeasonFiguresCountOnlyTheClubsPlayersNow) {
    World w = mundo();
    // The second number is the count. Both rows of player 1 add up, 2 + 3 = 5, although their last
    // numbers differ.
    w.estatgols = {{1, 2, 1, 0}, {1, 3, 4, 1}, {2, 5, 1, 1}};  // player 1 scored for two clubs
    w.estatjogos = {{1, 7, 1, 0}, {2, 9, 1, 0}};               // player 2 has left club 0
    const ListasTemporada l = listagols(w, 0);
    EXPECT_EQ(golsjogador(l, 1), 5);
    EXPECT_EQ(jogosjogador(l, 1), 7);
    // The player's present club decides, not the row's: player 2 has 9 matches recorded above, yet
    // club 0 gets zero for him.
    EXPECT_EQ(golsjogador(l, 2), 0);
    EXPECT_EQ(jogosjogador(l, 2), 0);
}

// For the status, three yellows come before a suspension and a suspension before an injury. For
// the contract, a new arrival comes before a loan. Dates differ in their boundary: an injury dated
// today is already over, while a contract dated today still holds and one dated yesterday has
// expired.
TEST(PlayerPanel, StatusAndContractLinesTakeTheFirstThatApplies) {
    struct Caso {
        const char* nome;
        // A plain function pointer suffices because the lambdas below capture nothing.
        void (*muda)(jogador_&);
        const char* status;
        const char* contrato;
    } casos[] = {
        {"fit", [](jogador_&) {}, "", "Contrato até 31/12/2011"},
        {"three yellows over a suspension",
         [](jogador_& j) {
             j.amarelos[1] = 3;
             // Set as well so that both reasons apply at once; the yellow cards must win, giving 1
             // match and not 2.
             j.suspensoes[1] = 2;
         },
         "Suspenso por 1 jogo: 3 cartões amarelos", "Contrato até 31/12/2011"},
        {"suspended in another kind only", [](jogador_& j) { j.suspensoes[2] = 2; }, "",
         "Contrato até 31/12/2011"},
        {"suspended over injured",
         [](jogador_& j) {
             j.suspensoes[1] = 2;
             // Later than today, so the injury would show if the suspension did not come first.
             j.contundidoate = codificadata(2011, 4, 1);
         },
         "Suspenso por 2 jogo(s)", "Contrato até 31/12/2011"},
        {"injured until today is fit",
         [](jogador_& j) { j.contundidoate = codificadata(2011, 3, 10); }, "",
         "Contrato até 31/12/2011"},
        {"injured", [](jogador_& j) { j.contundidoate = codificadata(2011, 3, 20); },
         "Contundido até 20/03/2011", "Contrato até 31/12/2011"},
        {"contract ends today", [](jogador_& j) { j.contratoate = codificadata(2011, 3, 10); }, "",
         "Contrato até 10/03/2011"},
        {"expired", [](jogador_& j) { j.contratoate = codificadata(2011, 3, 9); }, "",
         "Jogador com contrato expirado"},
        {"on loan", [](jogador_& j) { j.emprestado = 2; }, "", "Emprestado até 31/12/2011"},
        {"joined this round",
         [](jogador_& j) {
             // Both marks are set, and the loan text must give way to the one about the next
             // match.
             j.emprestado = 2;
             j.recemchegado = 1;
         },
         "", "Jogador só disponível no próximo jogo"},
    };
    for (const Caso& c : casos) {
        // A fresh world for each case keeps one case's change from reaching the next.
        World w = mundo();
        c.muda(w.jogadores[1]);
        EXPECT_EQ(textostatus(w, 1), c.status) << c.nome;
        EXPECT_EQ(textocontrato(w, 1), c.contrato) << c.nome;
    }
    World w = mundo();
    EXPECT_EQ(textostatus(w, 0), "");  // row 0 holds no player
    // Row 99 lies beyond the three rows made, and the answer is an empty text rather than a read
    // past the table.
    EXPECT_EQ(textocontrato(w, 99), "");
}

// The three places that tell a suspension: the panel gives the yellow cards'
// reason, the card does not, and the auction's lot tells a suspension of n
// matches before the cards.
TEST(PlayerPanel, EachPlaceTellsASuspensionItsOwnWay) {
    // Three cards are a threshold, not an exact match: 4 still gives the text for 3, and 2 give
    // none. With 4 cards and 2 matches the panel and card tell the cards, the auction the matches.
    struct Caso {
        int amarelos, suspensoes;
        const char *painel, *ficha, *leilao;
    };
    for (const Caso& c : {
             Caso{3, 0, "Suspenso por 1 jogo: 3 cartões amarelos", "Suspenso por 1 jogo",
                  "Suspenso por 1 jogo"},
             Caso{0, 2, "Suspenso por 2 jogo(s)", "Suspenso por 2 jogo(s)",
                  "Suspenso por 2 jogo(s)"},
             Caso{4, 2, "Suspenso por 1 jogo: 3 cartões amarelos", "Suspenso por 1 jogo",
                  "Suspenso por 2 jogo(s)"},
             Caso{2, 0, "", "", ""},
         }) {
        // Zeroed, so entries of the other kinds hold neither cards nor suspensions.
        jogador_ j{};
        j.amarelos[1] = c.amarelos;
        j.suspensoes[1] = c.suspensoes;
        EXPECT_EQ(textosuspensao(j, 1, LinhaSuspensao::painel), c.painel) << c.amarelos;
        EXPECT_EQ(textosuspensao(j, 1, LinhaSuspensao::ficha), c.ficha) << c.amarelos;
        EXPECT_EQ(textosuspensao(j, 1, LinhaSuspensao::leilao), c.leilao) << c.amarelos;
        // Another competition kind's cards and suspensions say nothing.
        EXPECT_EQ(textosuspensao(j, 2, LinhaSuspensao::leilao), "");
        // The count of kinds, passed as a kind, must give an empty text instead of being used as
        // an index.
        EXPECT_EQ(textosuspensao(j, kNumTiposCampeonato, LinhaSuspensao::painel), "");
    }
}

TEST(PlayerPanel, TheMarkupEscapesTheNameAndFollowsTheScreenHeight) {
    World w = mundo();
    w.estatgols = {{1, 4, 1, 0}};
    w.estatjogos = {{1, 6, 1, 0}};
    // Two cards stay under the threshold of three: they appear in the C.A. count while the status
    // at the end of the markup stays empty.
    w.jogadores[1].amarelos[1] = 2;
    const ListasTemporada l = listagols(w, 0);
    const TextosJogador p = infojogador(w, 1, l, false);
    // The name's own brackets are escaped but the panel's tags are not, so escaping has to happen
    // before the name is put into the markup.
    EXPECT_EQ(p.nome, "<B><SHAD>10 - Zé &lt;Bola&gt;<IND x=\"150\">M</SHAD></B>");
    EXPECT_EQ(p.detalhes,
              "<SHAD><B>Força:</B>81<IND x=\"150\"><B>Idade</B>:29<BR><B>Valor Passe:</B>$1 234 "
              "567<IND x=\"150\"><B>Salário</B>:$4 500<BR><B>Jogos:</B>6 <B>Gols:</B>4 "
              "<B>C.A.:</B>2<BR><B>Características:</B>" +
                  std::string(caracteristicas[2]) + "/" + std::string(caracteristicas[5]) +
                  "<BR><B>Contrato:</B>Contrato até 31/12/2011<BR></shad><shad><B></B></SHAD>");
    // Taller than 600 pixels: the stop at 200 and a blank line between lines.
    const TextosJogador g = infojogador(w, 1, l, true);
    EXPECT_EQ(g.nome, "<B><SHAD>10 - Zé &lt;Bola&gt;<IND x=\"200\">M</SHAD></B>");
    // Finding no stop at 150 proves that none was left behind when the wider layout was chosen.
    EXPECT_EQ(g.detalhes.find("<IND x=\"150\">"), std::string::npos);
    EXPECT_NE(g.detalhes.find("81<IND x=\"200\"><B>Idade"), std::string::npos);
    EXPECT_NE(g.detalhes.find("567<IND x=\"200\"><B>Salário"), std::string::npos);
    EXPECT_NE(g.detalhes.find("<BR><BR><B>Valor Passe"), std::string::npos);
    // Shirt 0 means no number, so the name follows the opening tags directly, without a number and
    // dash.
    w.jogadores[1].camisa = 0;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(infojogador(w, 1, l, false).nome.rfind("<B><SHAD>Zé", 0), 0u);
    // Listed for sale: the grid shows the asking price, the panel his value.
    w.jogadores[1].avenda = 1;
    // Differs from the 1234567 set in mundo, so the text shows which of the two amounts was used.
    w.jogadores[1].precovenda = paraMoeda(2000000);
    EXPECT_NE(infojogador(w, 1, l, false).detalhes.find("<B>Valor Passe:</B>$1 234 567"),
              std::string::npos);
}

}  // namespace vz
