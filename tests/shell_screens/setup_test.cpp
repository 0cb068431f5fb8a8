// The set-up screen's list ticking and the coupling of its boxes, the custom
// championship's counts, and the club choice for divisions of 10 with a club
// taken by the first human.
#include <QPointer>

#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "platform/controls.h"
#include "shell/screens/club_choice_10.h"
#include "shell/screens/custom_championship_screen.h"
#include "shell/screens/screens.h"
#include "shell/screens/setup_screen.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

class Setup : public ScreenTest {
protected:
    // The tick of a row of a list of countries as it shows: "1" or "0".
    static QString marcado(TGxGrid* l, int row) {
        QString s;
        l->GetCellString(l->ColumnByName("marcado")->GetIndex(), row, s);
        return s;
    }
    // A new game's set-up in the custom championship's mode, its list made.
    static NovoJogoPtr personalizado() {
        NovoJogoPtr n = iniciaNovoJogo();
        n->c.modoreal = false;
        iniciaconfiguracao(*n->w, n->c);
        return n;
    }
};

TEST_F(Setup, TicksBoxesAndModes) {
    QPointer<TForm9> f = new TForm9();
    f->showForm();
    TGxGrid* l = f->list1;
    ASSERT_GT(l->GetRowCount(), 1);
    const int marca = l->ColumnByName("marcado")->GetIndex();
    EXPECT_EQ(marcado(l, 0), "0");
    testkit::clickCell(l, marca, 0);
    EXPECT_EQ(marcado(l, 0), "1");
    testkit::clickCell(l, 2, 0);  // a click on the name column ticks nothing
    EXPECT_EQ(marcado(l, 0), "1");
    testkit::clickCell(l, marca, 0);
    EXPECT_EQ(marcado(l, 0), "0");

    // Nothing ticked: the start is refused with the game's message.
    testkit::click(f->GradButton2);
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].text, "Selecione pelo menos uma liga");
    ASSERT_FALSE(f.isNull());

    // Unticking the first continental cup unticks the second; ticking the
    // second ticks the first back.
    testkit::click(f->ckinter1);
    EXPECT_FALSE(f->ckinter1->Checked());
    EXPECT_FALSE(f->ckinter2->Checked());
    testkit::click(f->ckinter2);
    EXPECT_TRUE(f->ckinter2->Checked());
    EXPECT_TRUE(f->ckinter1->Checked());
    // Brazil is offered and starts: the state championships box shows.
    EXPECT_TRUE(f->ckestadual->isVisibleTo(f));
    EXPECT_TRUE(f->ckcopa->Caption().contains("Copa do Brasil"));

    // The custom mode switches the real mode's controls off.
    testkit::click(f->rd2);
    EXPECT_TRUE(f->rd2->Checked());
    EXPECT_FALSE(f->rd1->Checked());
    EXPECT_FALSE(f->list1->isEnabled());
    EXPECT_FALSE(f->ckcopa->isEnabled());
    testkit::click(f->rd1);
    EXPECT_TRUE(f->list1->isEnabled());
    delete f.data();
}

namespace {
// Tab, as a person presses it, until the control holds the focus (false
// when a round of the window's controls never reaches it).
bool tabate(QWidget* alvo) {
    for (int i = 0; i < 40 && !alvo->hasFocus(); ++i) testkit::key(alvo->window(), Qt::Key_Tab);
    return alvo->hasFocus();
}
}  // namespace

// Each competition's box by the keyboard alone: Tab reaches it, its focus
// frame shows, Space ticks or unticks it through the same rule as a click.
TEST_F(Setup, TabReachesEveryBoxAndSpaceTicksIt) {
    QPointer<TForm9> f = new TForm9();
    f->showForm();
    TMarkupCheckBox* const caixas[] = {f->ckestadual,  f->ckcopa,     f->ckinter1,     f->ckinter2,
                                       f->ckcopamundo, f->ckeurocopa, f->ckcopaamerica};
    for (TMarkupCheckBox* c : caixas) {
        SCOPED_TRACE(c->objectName().toStdString());
        ASSERT_TRUE(tabate(c));
        EXPECT_TRUE(c->look().focused);
        const bool antes = c->Checked();
        testkit::key(c, Qt::Key_Space);
        EXPECT_NE(c->Checked(), antes);
        testkit::key(c, Qt::Key_Space);
        EXPECT_EQ(c->Checked(), antes);
    }
    // Space on the first continental cup's box unticks the second's too.
    ASSERT_TRUE(f->ckinter1->Checked());
    ASSERT_TRUE(tabate(f->ckinter1));
    testkit::key(f->ckinter1, Qt::Key_Space);
    EXPECT_FALSE(f->ckinter1->Checked());
    EXPECT_FALSE(f->ckinter2->Checked());
    delete f.data();
}

// A country's box by the keyboard alone: Tab reaches the list, the arrows
// choose a row and Space ticks or unticks that row's country, as a click on
// its box does; the custom championship's list answers the same keys.
TEST_F(Setup, TabReachesTheCountriesAndSpaceTicksOne) {
    QPointer<TForm9> f = new TForm9();
    f->showForm();
    TGxGrid* l = f->list1;
    ASSERT_GT(l->GetRowCount(), 2);
    ASSERT_TRUE(tabate(l));
    testkit::key(l, Qt::Key_Home);
    testkit::key(l, Qt::Key_Down);
    ASSERT_EQ(l->SelectedRow, 1);
    testkit::key(l, Qt::Key_Space);
    EXPECT_EQ(marcado(l, 1), "1");
    EXPECT_EQ(marcado(l, 0), "0");
    EXPECT_TRUE(f->novo().c.lista[1].marcado);
    testkit::key(l, Qt::Key_Space);
    EXPECT_EQ(marcado(l, 1), "0");
    EXPECT_FALSE(f->novo().c.lista[1].marcado);
    delete f.data();

    NovoJogoPtr n = personalizado();
    QPointer<TForm39> g = new TForm39(nullptr, n);
    g->showForm();
    ASSERT_TRUE(tabate(g->list1));
    testkit::key(g->list1, Qt::Key_Home);
    testkit::key(g->list1, Qt::Key_Space);
    EXPECT_TRUE(n->c.listapersonalizada[0].marcado);
    EXPECT_EQ(g->lbselecionados->caption(), "1");
    delete g.data();
}

TEST_F(Setup, TheCustomChampionshipNeeds42Clubs) {
    NovoJogoPtr n = personalizado();
    QPointer<TForm39> f = new TForm39(nullptr, n);
    f->showForm();
    EXPECT_FALSE(f->btcontinuar->isEnabled());
    const int marca = f->list1->ColumnByName("marcado")->GetIndex();
    int total = 0, r = 0;
    while (total < 42 && r < f->list1->GetRowCount()) {
        testkit::clickCell(f->list1, marca, r);
        total += n->c.listapersonalizada[size_t(r)].times;
        ++r;
        EXPECT_EQ(f->btcontinuar->isEnabled(), total >= 42) << total;
    }
    EXPECT_EQ(f->lbtimes->caption(), QString::number(total));
    EXPECT_EQ(f->lbselecionados->caption(), QString::number(r));
    EXPECT_FALSE(f->lblimite->isVisibleTo(f));
    delete f.data();
}

TEST_F(Setup, DivisionsOfTenDisableAClubAnotherHumanTook) {
    NovoJogoPtr n = novojogopadrao(4);
    escolhenumhumanos(*n->w, 1);
    QPointer<TForm11> f = new TForm11(nullptr, n);
    f->showForm();
    EXPECT_EQ(f->radios[1].size(), 10u);
    TMarkupRadioButton* primeiro = f->radios[1][0];
    EXPECT_TRUE(primeiro->isEnabled());
    testkit::click(primeiro);
    testkit::fill(f->edtnome, "Ana");
    ASSERT_TRUE(f->btescolher->isEnabled());
    testkit::click(f->btescolher);
    EXPECT_FALSE(primeiro->isEnabled());
    EXPECT_FALSE(primeiro->Checked());
    EXPECT_FALSE(f->btescolher->isEnabled());
    EXPECT_EQ(f->btescolher->caption(), "Iniciar jogo");
    delete f.data();
}

}  // namespace vz::telas
