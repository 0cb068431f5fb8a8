// The club choice for divisions of 20: the captions of each human's turn,
// the lists' coupling, the refusal of a club another human took, and the
// builder's window after the last one.
#include <QPointer>

#include "controls/widgets/glow_button.h"
#include "controls/widgets/vz_combo.h"
#include "newgame/club_choice.h"
#include "platform/controls.h"
#include "shell/screens/club_choice_20.h"
#include "shell/screens/screens.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

class ClubChoice : public ScreenTest {};

TEST_F(ClubChoice, TwoHumansChooseInTurnAndCannotShareAClub) {
    NovoJogoPtr n = novojogopadrao(2);
    escolhenumhumanos(*n->w, 1);  // "2" in the set-up
    QPointer<TForm56> f = new TForm56(nullptr, n);
    f->showForm();
    EXPECT_TRUE(f->Label10->isVisibleTo(f));
    EXPECT_EQ(f->Label10->caption(), "Time 1");
    EXPECT_EQ(f->btescolher->caption(), "Escolher time 2");
    EXPECT_FALSE(f->btescolher->isEnabled());
    EXPECT_TRUE(f->combod[1]->isVisibleTo(f));
    EXPECT_FALSE(f->combod[5]->isVisibleTo(f));  // no regional division without states

    testkit::choose(f->combod[1], 1);
    EXPECT_FALSE(f->btescolher->isEnabled());  // no name yet
    testkit::fill(f->edtnome, "Ana");
    EXPECT_TRUE(f->btescolher->isEnabled());
    // Choosing in another list puts the first back on its header.
    testkit::choose(f->combod[2], 3);
    EXPECT_EQ(f->combod[1]->itemIndex(), 0);
    testkit::choose(f->combod[1], 1);
    EXPECT_EQ(f->combod[2]->itemIndex(), 0);
    const int primeiro = f->timeescolhido();
    ASSERT_GE(primeiro, 0);

    testkit::click(f->btescolher);
    EXPECT_EQ(f->Label10->caption(), "Time 2");
    EXPECT_EQ(f->btescolher->caption(), "Iniciar jogo");
    EXPECT_TRUE(f->edtnome->text().isEmpty());
    EXPECT_FALSE(f->btescolher->isEnabled());
    EXPECT_EQ(f->combod[1]->itemText(1), "[Ana]");

    // The second human picks the same club: refused, he chooses again.
    testkit::fill(f->edtnome, "Bia");
    testkit::choose(f->combod[1], 1);
    testkit::click(f->btescolher);
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].text.toStdString(), kMsgTimeHumano);
    EXPECT_EQ(n->e.escolhaatual, 2);

    // Another club: the builder's window opens (cancelled here).
    testkit::choose(f->combod[1], 2);
    testkit::click(f->btescolher);
    ASSERT_EQ(testkit::modalsShown().size(), 1u);
    EXPECT_EQ(testkit::modalsShown()[0], "vz::TForm12");
    EXPECT_EQ(n->w->geral.humanos[1], primeiro);
    EXPECT_NE(n->w->geral.humanos[2], primeiro);
    delete f.data();
}

}  // namespace vz::telas
