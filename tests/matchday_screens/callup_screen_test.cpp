// The national-team call-up at the desktop, pressed as a person does: the
// squad's limits asked on every press of ">>" and "<<" after searches and
// removals, "Continuar >>" as the only way out, and the road of a human
// national coach opening the screen and playing the squad he picked.
#include <QApplication>
#include <QPointer>
#include <algorithm>

#include "career/callup.h"
#include "controls/grid/edit.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "loop/day_loop.h"
#include "matchday/screens/callup_screen.h"
#include "platform/app.h"
#include "platform/testkit/testkit.h"
#include "shell/callup_record.h"
#include "shell/club_record.h"
#include "shell/national_team_record.h"
#include "shell/player_record.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

constexpr int kGoleiro = 0;  // "Posição:" item "Goleiro"
constexpr int kQualquerPosicao = 5;

// The player of a grid's row.
int jogadordalinha(TGxGrid* g, int r) {
    QString id;
    g->GetCellString(g->ColumnByName("gxid")->GetIndex(), r, id);
    return id.toInt();
}

// The national team in play whose country has the most club players, and
// the club players of that country by place (goalkeepers, outfield).
struct Selecao {
    int time = -1, pais = -1, goleiros = 0, linha = 0;
};
Selecao maiorselecao() {
    const World& w = mundo();
    Selecao melhor;
    for (const selecao_& s : w.selecoes) {
        if (!w.timeValido(s.time)) continue;
        Selecao c{s.time, w.times[size_t(s.time)].pais, 0, 0};
        for (size_t j = 1; j < w.jogadores.size(); ++j) {
            const jogador_& p = w.jogadores[j];
            if (p.nacionalidade != c.pais || p.time < 0 || p.time >= w.numTimesEmJogo()) continue;
            ++(p.posicao == 0 ? c.goleiros : c.linha);
        }
        if (c.goleiros + c.linha > melhor.goleiros + melhor.linha) melhor = c;
    }
    return melhor;
}

}  // namespace

class TelaConvocacao : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        novacarreira(3);
        sel = maiorselecao();
        ASSERT_GE(sel.goleiros, 4) << "the test needs a fourth goalkeeper to refuse";
        ASSERT_GE(sel.linha, 21) << "the test needs a 21st outfield player to refuse";
    }
    void TearDown() override {
        std::vector<QPointer<Form>> abertas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Form*>(w); f && f != menuprincipal()) abertas.push_back(f);
        for (QPointer<Form>& f : abertas) delete f.data();
        ScreenTest::TearDown();
    }
    // The screen shown without its modal loop, for pressing its controls.
    TForm77* abre() {
        auto* f = new TForm77(nullptr, sel.time);
        f->showForm();
        processMessages();
        return f;
    }
    // "Procurar" with the position chosen in "Posição:".
    static void procura(TForm77* f, int posicao) {
        if (f->cbposicao->itemIndex() != posicao) testkit::choose(f->cbposicao, posicao);
        testkit::click(f->GradButton3);
    }
    // The rows found that are not in the squad, of goalkeepers or not.
    static std::vector<int> livres(TForm77* f, bool goleiros) {
        std::vector<int> r;
        const Convocacao& c = f->convocacao();
        for (int k = 0; k < f->gfind->GetRowCount(); ++k) {
            const int j = jogadordalinha(f->gfind, k);
            if ((mundo().jogadores[size_t(j)].posicao == 0) != goleiros) continue;
            if (std::find(c.jogadores.begin(), c.jogadores.end(), j) == c.jogadores.end())
                r.push_back(k);
        }
        return r;
    }
    // Adds n players of the found rows by clicking each row and ">>".
    static void adiciona(TForm77* f, bool goleiros, int n) {
        for (int k = 0; k < n; ++k) {
            const std::vector<int> l = livres(f, goleiros);
            ASSERT_FALSE(l.empty());
            testkit::clickRow(f->gfind, l.front());
            ASSERT_TRUE(f->GradButton1->isEnabled()) << k;
            testkit::click(f->GradButton1);
        }
    }

    Selecao sel;
};

TEST_F(TelaConvocacao, TheSquadButtonsAskTheLimitsOnEveryPressSearchAndRemoval) {
    QPointer<TForm77> f = abre();
    EXPECT_FALSE(f->GradButton1->isEnabled());
    EXPECT_FALSE(f->GradButton2->isEnabled());
    EXPECT_FALSE(f->bt2->isEnabled());

    // Goalkeepers: three go in; a row selected stays pressable only while
    // its player may still come in.
    procura(f, kGoleiro);
    ASSERT_GE(f->gfind->GetRowCount(), 4);
    EXPECT_FALSE(f->GradButton1->isEnabled()) << "a search leaves no row selected";
    testkit::clickRow(f->gfind, 0);
    ASSERT_TRUE(f->GradButton1->isEnabled());
    testkit::click(f->GradButton1);
    EXPECT_FALSE(f->GradButton1->isEnabled()) << "the row's player is in the squad now";
    EXPECT_EQ(f->convocacao().goleiros, 1);
    adiciona(f, true, 2);
    EXPECT_EQ(f->convocacao().goleiros, 3);
    EXPECT_EQ(f->lbgoleiros->GetMarkupText(), sombra("3"));
    // A fourth goalkeeper selected: ">>" stays off.
    testkit::clickRow(f->gfind, livres(f, true).front());
    EXPECT_FALSE(f->GradButton1->isEnabled()) << "a fourth goalkeeper";

    // Another search: the row the old list had selected is gone with it.
    procura(f, kQualquerPosicao);
    EXPECT_FALSE(f->GradButton1->isEnabled()) << "no row is selected after a search";
    adiciona(f, false, 15);
    EXPECT_TRUE(f->bt2->isEnabled()) << "2 goalkeepers and 15 outfield players may go";
    adiciona(f, false, 5);
    EXPECT_EQ(f->convocacao().linha, 20);
    EXPECT_EQ(f->lblinha->GetMarkupText(), sombra("20"));
    testkit::clickRow(f->gfind, livres(f, false).front());
    EXPECT_FALSE(f->GradButton1->isEnabled()) << "a 21st outfield player";
    // A goalkeeper row of the same list is ruled by the goalkeepers' count.
    testkit::clickRow(f->gfind, livres(f, true).front());
    EXPECT_FALSE(f->GradButton1->isEnabled()) << "still a fourth goalkeeper";

    // Removals: each press takes the selected squad row and leaves none
    // selected, so "<<" waits for the next selection.
    testkit::clickRow(f->gsel, 0);
    ASSERT_TRUE(f->GradButton2->isEnabled());
    const int primeiro = jogadordalinha(f->gsel, 0);
    testkit::click(f->GradButton2);
    EXPECT_FALSE(f->GradButton2->isEnabled()) << "no squad row is selected after a removal";
    EXPECT_EQ(f->convocacao().goleiros, 2);
    EXPECT_EQ(f->gsel->GetRowCount(), 22);
    EXPECT_EQ(
        std::count(f->convocacao().jogadores.begin(), f->convocacao().jogadores.end(), primeiro),
        0);
    // The goalkeeper row still selected in the found list may come in again.
    EXPECT_TRUE(f->GradButton1->isEnabled()) << "a third goalkeeper again";
    // The found list sorted by strength: the selection follows its player.
    const int escolhido = jogadordalinha(f->gfind, f->gfind->GetSelectedRow());
    testkit::clickHeader(f->gfind, "gxforca");
    EXPECT_EQ(jogadordalinha(f->gfind, f->gfind->GetSelectedRow()), escolhido);
    EXPECT_TRUE(f->GradButton1->isEnabled());
    // An outfield player out: "Continuar >>" waits for 20 outfield players.
    testkit::clickRow(f->gsel, f->gsel->GetRowCount() - 1);
    testkit::click(f->GradButton2);
    EXPECT_EQ(f->convocacao().linha, 19);
    EXPECT_FALSE(f->bt2->isEnabled()) << "after a removal 20 outfield players are needed";
    EXPECT_EQ(f->lblinha->GetMarkupText(), sombra("19"));

    // Emptied row by row: the counters never go below 0.
    while (f->gsel->GetRowCount() > 0) {
        testkit::clickRow(f->gsel, 0);
        testkit::click(f->GradButton2);
    }
    EXPECT_FALSE(f->GradButton2->isEnabled()) << "nothing to remove from an empty squad";
    EXPECT_EQ(f->convocacao().goleiros, 0);
    EXPECT_EQ(f->convocacao().linha, 0);
    EXPECT_FALSE(f->bt2->isEnabled());
}

TEST_F(TelaConvocacao, TheNameSearchFindsOnlyTheCountrysClubPlayers) {
    QPointer<TForm77> f = abre();
    // The first letters of a player of the country, typed in lower case.
    procura(f, kQualquerPosicao);
    ASSERT_GT(f->gfind->GetRowCount(), 0);
    const World& w = mundo();
    const int j = jogadordalinha(f->gfind, 0);
    const QString nome = qs(w.jogadores[size_t(j)].nome.utf8());
    testkit::fill(f->edtnome, nome.left(3).toLower());
    testkit::click(f->GradButton3);
    ASSERT_GT(f->gfind->GetRowCount(), 0);
    for (int r = 0; r < f->gfind->GetRowCount(); ++r) {
        const jogador_& p = w.jogadores[size_t(jogadordalinha(f->gfind, r))];
        EXPECT_EQ(p.nacionalidade, sel.pais);
        EXPECT_TRUE(qs(p.nome.utf8()).startsWith(nome.left(3), Qt::CaseInsensitive));
        EXPECT_TRUE(p.time >= 0 && p.time < w.numTimesEmJogo());
    }
    EXPECT_EQ(f->lbstatus->GetMarkupText(),
              sombra(QString::number(f->gfind->GetRowCount()) + " jogadores encontrados"));
    testkit::fill(f->edtnome, "zzzzz");
    testkit::click(f->GradButton3);
    EXPECT_EQ(f->gfind->GetRowCount(), 0);
    EXPECT_EQ(f->lbstatus->GetMarkupText(), sombra("Nenhum jogador encontrado"));
    EXPECT_FALSE(f->GradButton1->isEnabled());
}

// The road of a tournament's first day: the human national coach's call-up
// opens its screen, Esc does not leave it, and the squad he picked is the
// one that plays (his players in the national team's row, each with the
// club he goes back to), not the computer's pick.
TEST_F(TelaConvocacao, TheHumanNationalCoachPicksHisSquadOnTheRoad) {
    World& w = mundo();
    w.geral.numselhumanas = 1;
    w.geral.selhumanas[0] = sel.time;
    std::vector<int> escolhidos;
    std::vector<int> origens;
    int abertas = 0;
    testkit::expectModal([&](Form& d) {
        auto* f = qobject_cast<TForm77*>(&d);
        ASSERT_NE(f, nullptr) << d.metaObject()->className();
        ++abertas;
        testkit::key(f, Qt::Key_Escape);
        ASSERT_TRUE(f->isVisible()) << "Esc leaves the call-up";
        // The weakest goalkeepers and outfield players: not the computer's pick.
        procura(f, kGoleiro);
        for (int k = f->gfind->GetRowCount() - 2; k < f->gfind->GetRowCount(); ++k) {
            testkit::clickRow(f->gfind, k);
            testkit::click(f->GradButton1);
        }
        procura(f, kQualquerPosicao);
        for (int k = f->gfind->GetRowCount() - 1; k >= 0 && f->convocacao().linha < 15; --k) {
            if (mundo().jogadores[size_t(jogadordalinha(f->gfind, k))].posicao == 0) continue;
            testkit::clickRow(f->gfind, k);
            if (f->GradButton1->isEnabled()) testkit::click(f->GradButton1);
        }
        escolhidos = f->convocacao().jogadores;
        for (int j : escolhidos) origens.push_back(mundo().jogadores[size_t(j)].time);
        testkit::click(f->bt2);
    });
    ProximaTela p;
    p.tela = Tela::torneio;
    p.convocacoes = {1};
    seguecarreira(p);
    ASSERT_EQ(abertas, 1);
    ASSERT_EQ(escolhidos.size(), 17u);
    int nasselecao = 0;
    for (size_t j = 1; j < w.jogadores.size(); ++j) nasselecao += w.jogadores[j].time == sel.time;
    EXPECT_EQ(nasselecao, 17);
    for (size_t k = 0; k < escolhidos.size(); ++k) {
        const int j = escolhidos[k];
        EXPECT_EQ(w.jogadores[size_t(j)].time, sel.time);
        const auto c = std::find_if(w.convocados.begin(), w.convocados.end(),
                                    [&](const convocado_& r) { return r.jogador == j; });
        ASSERT_NE(c, w.convocados.end());
        EXPECT_EQ(c->timeorigem, origens[k]);
    }
}

}  // namespace vz::telas
