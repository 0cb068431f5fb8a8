// Board reviews, the dismissal sentence and the round's list of changes.
#include "career/firings.h"

#include <gtest/gtest.h>

#include "career/managers.h"
#include "fixture.h"
#include "shell/club_record.h"
#include "shell/manager_change_record.h"
#include "shell/manager_record.h"
#include "shell/world.h"

namespace {

using vzc::mundo;

// Records the notices and answers the resignation question.
struct Avisos : vz::HeadlessDecisions {
    std::vector<vz::AvisoDemissao> demissoes;
    std::vector<std::vector<vz::demissaorodada_>> rodadas;
    std::string marcacao;
    bool demitir = false;
    void demissao(vz::World&, const vz::AvisoDemissao& a) override { demissoes.push_back(a); }
    void trocastecnicos(vz::World& w) override {
        // The list is copied at the moment of the notice, because demissoes has emptied it by the
        // time it returns and the test could no longer see the rows.
        rodadas.push_back(w.demissoesrodada);
        marcacao = vz::linhastrocastecnicos(w, {"idx:0"});
    }
    // The answer follows demitir, which is false unless a test sets it, so by default a
    // resignation is not confirmed.
    vz::RespostaSimNao confirmademissao(vz::World&, int) override { return {false, demitir}; }
};

// A league at format 4 with the notices wired in. The clubs' rows follow the table, so times[5] is
// the club in 6th place. All start at confidence 50, which no test here sees dismissed; a test
// puts a club at risk by lowering it to 9.
struct Revisao : ::testing::Test {
    std::unique_ptr<vz::World> w = mundo(2, 4);
    Avisos avisos;
    void SetUp() override {
        vzc::liga(*w, 29, 2, 10);
        w->geral.tipo = 1;
        w->decisoes = &avisos;
        for (auto& t : w->times) t.confianca = 50;
    }
};

TEST_F(Revisao, HumanFiredAnywhereComputerOnlyFromSixthPlace) {
    const int h = vzc::humano(*w, "Eu");
    // The human is put in charge by hand. The old manager is reached through the club's tecnico,
    // so he must be released before that field is overwritten.
    w->tecnicos[h].time = 0;  // the leader, run by the human
    w->tecnicos[h].empregado = 1;
    w->tecnicos[w->times[0].tecnico].time = -1;
    w->tecnicos[w->times[0].tecnico].empregado = 0;
    w->times[0].tecnico = h;
    w->times[0].humano = 1;
    w->geral.humanos[1] = 0;
    w->geral.numhumanos = 1;
    w->times[0].confianca = 9;
    w->times[4].confianca = 9;  // 5th place: kept
    w->times[5].confianca = 9;  // 6th place: fired
    const int semdivisao = vzc::novotime(*w, "Sem Divisão");
    w->times[semdivisao].confianca = 0;  // never reviewed
    const int livre = vzc::novotecnico(*w, "Livre");
    w->tecnicos[livre].divisaooferta = 1;
    // Both managers are noted before the review, which replaces them in the club rows.
    const int velho = w->times[5].tecnico;
    const int antigo = w->times[0].tecnico;  // the human

    w->geral.vertrocatecnicos = 1;
    w->rng.randseed = 3;
    vz::demissoes(*w);

    // The two dismissals are reported in different ways: the human's through this notice with its
    // successor, the computer's in the round's list. That is why the list below has one row
    // although two clubs changed manager.
    ASSERT_EQ(avisos.demissoes.size(), 1u);
    const vz::AvisoDemissao& a = avisos.demissoes[0];
    EXPECT_EQ(a.time, 0);
    EXPECT_EQ(a.tecnico, antigo);
    EXPECT_EQ(w->times[0].tecnico, a.sucessor);
    EXPECT_EQ(w->times[0].humano, 0);
    EXPECT_EQ(w->tecnicos[antigo].time, -1);
    EXPECT_EQ(w->geral.numhumanos, 0);
    // A new manager starts with full confidence, so the 9 that cost the last one his job does not
    // carry over to him.
    EXPECT_EQ(w->times[0].confianca, 100);

    EXPECT_EQ(w->times[4].confianca, 9);
    EXPECT_NE(w->times[5].tecnico, velho);
    EXPECT_EQ(w->times[5].confianca, 100);
    EXPECT_EQ(w->times[semdivisao].confianca, 0);

    // The computer change was listed (with a reason 1..4), then emptied.
    ASSERT_EQ(avisos.rodadas.size(), 1u);
    ASSERT_EQ(avisos.rodadas[0].size(), 1u);
    EXPECT_EQ(avisos.rodadas[0][0].time, 5);
    EXPECT_EQ(avisos.rodadas[0][0].tecnicoantigo, velho);
    EXPECT_GE(avisos.rodadas[0][0].motivo, 1);
    EXPECT_LE(avisos.rodadas[0][0].motivo, 4);
    EXPECT_TRUE(w->demissoesrodada.empty());
}

TEST_F(Revisao, APoachedSuccessorSwapsTheTwoManagers) {
    // No free manager: the successor comes from another club of the division.
    w->times[7].confianca = 9;
    // Kept now because the club's field will name the successor afterwards, while the test must
    // follow where the dismissed manager went.
    const int demitido = w->times[7].tecnico;
    w->geral.vertrocatecnicos = 1;
    w->rng.randseed = 11;
    vz::demissoes(*w);
    ASSERT_EQ(avisos.rodadas.size(), 1u);
    const auto& linhas = avisos.rodadas[0];
    ASSERT_EQ(linhas.size(), 2u);
    // Which club loses its manager is left to the draw, so the test reads it from the second row
    // instead of fixing it.
    const int x = linhas[1].time;
    EXPECT_EQ(linhas[0].time, 7);
    EXPECT_EQ(linhas[0].motivo, 0);
    EXPECT_EQ(linhas[1].motivo, 0);
    // The two rows mirror each other: the new manager of the first is the old one of the second,
    // and the reverse. Both have reason 0, which the list shows as an exchange, unlike the 1 to 4
    // of a dismissal.
    EXPECT_EQ(linhas[0].tecniconovo, linhas[1].tecnicoantigo);
    EXPECT_EQ(linhas[1].tecniconovo, demitido);
    EXPECT_EQ(w->times[x].tecnico, demitido);  // the fired manager takes over X
    EXPECT_EQ(w->times[7].tecnico, linhas[0].tecniconovo);
}

TEST_F(Revisao, NoListWithTheOptionOffOrWithoutChanges) {
    w->times[7].confianca = 9;
    w->geral.vertrocatecnicos = 0;
    vz::demissoes(*w);
    EXPECT_TRUE(avisos.rodadas.empty());
    EXPECT_EQ(w->times[7].confianca, 100);  // the change happened all the same
    // The first review raised the club to 100, so the second finds nobody to dismiss. With no rows
    // there is no notice, even though the option is now on.
    w->geral.vertrocatecnicos = 1;
    vz::demissoes(*w);
    EXPECT_TRUE(avisos.rodadas.empty());
}

// The review reads the table of the current competition kind: the day loop
// has already set it to the next event day's, so a club 6th in the league is
// judged by its cup placing when a cup day follows.
TEST_F(Revisao, TheTableOfTheCurrentKindJudges) {
    w->times[5].confianca = 9;  // 6th in the league
    const int velho = w->times[5].tecnico;
    w->geral.tipo = 2;
    // With 0 in the cup table the club is kept despite its 6th place in the league. Its confidence
    // is still 9, so the second review differs in the cup placing alone.
    w->times[5].classificacao[2] = 0;
    vz::demissoes(*w);
    EXPECT_EQ(w->times[5].tecnico, velho);
    w->times[5].classificacao[2] = 6;
    vz::demissoes(*w);
    EXPECT_NE(w->times[5].tecnico, velho);
}

TEST(Demissao, SentenceByReason) {
    auto w = mundo();
    const int t = vzc::novotime(*w, "Alvorada");
    const int m = vzc::novotecnico(*w, "Seu Lunga");
    w->times[t].tecnico = m;
    w->times[t].divisao = 1;
    // The rows show which reason wins when several apply. A request comes first, then having no
    // division, then fans below 15, then debt, and last the general sentence. In the first row
    // support is 14 and the club is in debt, yet the fans are blamed; at 15 the debt is.
    struct Caso {
        int torcida;
        int64_t caixa;
        int divisao;
        bool pedido;
        const char* frase;
    };
    const std::string inicio = "Seu Lunga, Alvorada resolveu lhe demitir, ";
    const Caso casos[] = {
        {14, -1, 1, false,
         "porque a pressão da torcida foi grande pois seus resultados não estavam sendo bons."},
        {15, -1, 1, false,
         "pois você estava levando nosso clube para um pântano de dívidas sem fim."},
        {50, 0, 1, false,
         "você não foi aprovado como treinador de nosso clube, da próxima vez tente ter melhores "
         "resultados."},
        {10, -1, 0, false,
         "nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube."},
        {10, -1, 0, true, "conforme você solicitou, boa sorte no próximo clube."},
    };
    for (const Caso& c : casos) {
        w->times[t].torcida = c.torcida;
        w->times[t].caixa = c.caixa;
        w->times[t].divisao = c.divisao;
        EXPECT_EQ(vz::frasedemissao(*w, t, c.pedido), inicio + c.frase);
    }
}

TEST_F(Revisao, ResignationOnlyWhenConfirmed) {
    const int h = vzc::humano(*w, "Eu");
    const int velho = w->times[3].tecnico;
    // Club 3 is emptied by hand on both sides, manager and club, before the human takes it over.
    w->tecnicos[velho].time = -1;
    w->tecnicos[velho].empregado = 0;
    w->times[3].tecnico = -1;
    // A free manager, so that one is available to follow the human at club 3.
    vzc::novotecnico(*w, "Livre");
    vz::assumetime(*w, 3, h);
    EXPECT_FALSE(vz::pededemissao(*w, 3));  // "Não"
    EXPECT_EQ(w->times[3].tecnico, h);
    avisos.demitir = true;
    EXPECT_TRUE(vz::pededemissao(*w, 3));
    EXPECT_EQ(w->tecnicos[h].time, -1);
    ASSERT_EQ(avisos.demissoes.size(), 1u);
    EXPECT_NE(avisos.demissoes[0].frase.find("conforme você solicitou"), std::string::npos);
    // Without a screen the answer is "Não".
    w->decisoes = nullptr;
    // The successor has to leave first so that the human can take the same club again and be asked
    // a second time, now with no one to answer.
    vz::deixatime(*w, 3, w->times[3].tecnico);
    vz::assumetime(*w, 3, h);
    EXPECT_FALSE(vz::pededemissao(*w, 3));
}

TEST(Demissao, RoundListMarkupEscapesNames) {
    auto w = mundo();
    const int t = vzc::novotime(*w, "<b>&");
    const int a = vzc::novotecnico(*w, "Velho"), b = vzc::novotecnico(*w, "Novo");
    // A row holds the club, the old manager, the new one and the reason. The second row reverses
    // the managers, so a mix-up of the two columns would show.
    w->demissoesrodada.push_back({t, a, b, 3});
    w->demissoesrodada.push_back({t, b, a, 0});
    // One image is passed for two rows: the first row uses it and the second gets an empty source.
    // The club's name is escaped so that its characters cannot be read as tags of the list.
    EXPECT_EQ(vz::linhastrocastecnicos(*w, {"idx:4"}),
              "<FONT color=\"#008040\"><IMG src=\"idx:4\"<IND x=\"22\">&lt;b&gt;&amp;"
              "<IND x=\"172\">Velho<IND x=\"340\">Novo<IND x=\"500\">Torcida descontente"
              "</FONT><br>"
              "<FONT color=\"#008040\"><IMG src=\"\"<IND x=\"22\">&lt;b&gt;&amp;"
              "<IND x=\"172\">Novo<IND x=\"340\">Velho<IND x=\"500\">Troca de técnicos"
              "</FONT><br>");
}

}  // namespace
