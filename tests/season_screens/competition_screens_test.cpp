// The competition screens opened on played careers: each shows what the core
// says, its controls answer, and the match report opens from the screens
// that list played matches.
#include <QPointer>

#include "career.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/screens/report_screen.h"
#include "platform/testing.h"
#include "season/bracket_view.h"
#include "season/fixtures_view.h"
#include "season/screens/bracket_screens.h"
#include "season/screens/fixtures_screen.h"
#include "season/screens/scorers_screen.h"
#include "season/screens/standings_screen.h"
#include "season/screens/standings_table.h"
#include "season/screens/tournament_groups_screen.h"
#include "season/standings_view.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"

namespace vz::telas {

namespace {

// The careers the tests open the screens on, built once.
const World& liga() {
    static auto w = carreira(
        {}, [](const World& w) { return w.geral.rodada >= 8; }, 120);
    return *w;
}
const World& estadual() {
    static auto w = carreira(
        {}, [](const World& w) { return w.geral.tipo == 3 && w.geral.faseestadual >= 3; }, 120);
    return *w;
}

const World& copaamerica() {
    static auto w = carreira(
        {}, [](const World& w) { return w.geral.tipo == 8 && w.geral.fasetorneio >= 5; }, 200);
    return *w;
}

class Competicoes : public ScreenTest {};

}  // namespace

TEST_F(Competicoes, StandingsShowTheDivisionsInTheirOrder) {
    mundo() = liga();
    const World& w = mundo();
    auto* f = new TForm36();
    QPointer<TForm36> guarda(f);
    f->show();
    foto(f, "TForm36-nacional");
    EXPECT_EQ(f->tipomostrado(), w.geral.tipo == 3 ? 3 : 1);
    const int linha = f->linhapais();
    const auto& linhas = f->tabelanacional(1)->linhas();
    ASSERT_EQ(linhas.size(), 20u);
    const int primeiro = w.paises[static_cast<size_t>(linha)].classificacaofinal[0][0];
    EXPECT_EQ(linhas[0].nome, qs(w.times[static_cast<size_t>(primeiro)].nome.utf8()));
    EXPECT_EQ(linhas[0].posicao, "1º");
    f->GradButton1Click(3);
    foto(f, "TForm36-estadual");
    f->GradButton1Click(4);
    foto(f, "TForm36-continental");
    delete guarda.data();
}

TEST_F(Competicoes, FixturesListTheCurrentRound) {
    mundo() = liga();
    auto* f = new TForm63();
    QPointer<TForm63> guarda(f);
    f->show();
    foto(f, "TForm63-nacional");
    EXPECT_EQ(f->tipo(), 1);
    EXPECT_EQ(f->entrada(), rodadaatual(mundo(), 1).entrada);
    const auto partidas = f->partidas();
    ASSERT_FALSE(partidas.empty());
    EXPECT_EQ(partidas.front(), -2);
    delete guarda.data();
}

TEST_F(Competicoes, ScorersAndBrackets) {
    mundo() = liga();
    auto* f = new TForm20();
    QPointer<TForm20> guarda(f);
    f->show();
    foto(f, "TForm20-liga");
    delete guarda.data();
    auto* c = new TForm35();
    QPointer<TForm35> g2(c);
    c->show();
    foto(c, "TForm35-copa");
    delete g2.data();
    auto* k = new TForm69(nullptr, 4);
    QPointer<TForm69> g3(k);
    k->show();
    foto(k, "TForm69-continental");
    delete g3.data();
}

TEST_F(Competicoes, StateChampionshipDay) {
    mundo() = estadual();
    auto* f = new TForm36();
    QPointer<TForm36> guarda(f);
    f->show();
    EXPECT_EQ(f->tipomostrado(), 3);
    foto(f, "TForm36-dia-estadual");
    delete guarda.data();
}

TEST_F(Competicoes, MatchReport) {
    mundo() = liga();
    ASSERT_FALSE(mundo().sumulas.empty());
    auto* f = new TForm52(nullptr, static_cast<int>(mundo().sumulas.size()) - 1, 1);
    QPointer<TForm52> guarda(f);
    f->show();
    foto(f, "TForm52-lado1");
    f->nometime2Click();
    f->MarkupLabel1Click();
    foto(f, "TForm52-lado2");
    delete guarda.data();
}

TEST_F(Competicoes, TournamentGroupsAndBracket) {
    mundo() = copaamerica();
    ASSERT_EQ(mundo().geral.tipo, 8);
    auto* f = new TForm78();
    QPointer<TForm78> guarda(f);
    f->show();
    foto(f, "TForm78-copaamerica");
    EXPECT_TRUE(f->botaogrupo(4)->isHidden());
    EXPECT_FALSE(f->botaogrupo(3)->isHidden());
    EXPECT_TRUE(f->jogochave(1).time1->isHidden());
    f->gr1Click(2);
    foto(f, "TForm78-grupoB");
    delete guarda.data();
}

}  // namespace vz::telas
