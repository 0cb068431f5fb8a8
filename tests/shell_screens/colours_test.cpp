// The colour dialogs: the club's two colours (stored only when one changed)
// and the list colours of the options (the career and the settings file).
#include <QPointer>

#include "controls/widgets/grad_button.h"
#include "platform/controls.h"
#include "shell/club_record.h"
#include "shell/screens/club_colours_dialog.h"
#include "shell/screens/list_colours_dialog.h"
#include "shell/screens/program.h"
#include "shell/settings.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

class Colours : public ScreenTest {};

TEST_F(Colours, ClubColoursChangeOnlyOnOkAndStoreBoth) {
    novacarreira();
    World& w = mundo();
    time_& t = w.times[size_t(w.geral.timeatual)];
    const int32_t antes0 = t.cores[0], antes1 = t.cores[1];

    QPointer<TForm86> d = new TForm86();
    d->showForm();
    testkit::click(d->btok);  // nothing changed
    EXPECT_EQ(t.cores[0], antes0);
    EXPECT_EQ(t.cores[1], antes1);

    d = new TForm86();
    d->showForm();
    testkit::answerColorDialog(clNone);  // cancelled: the swatch keeps its colour
    testkit::click(d->cor2);
    EXPECT_EQ(d->cor2->brushColor, TColor(antes1));
    testkit::answerColorDialog(0x123456);
    testkit::click(d->cor2);
    EXPECT_EQ(t.cores[1], antes1);  // not stored before "OK"
    testkit::click(d->btok);
    EXPECT_EQ(t.cores[0], antes0);
    EXPECT_EQ(t.cores[1], 0x123456);
    flushDeletes();
}

TEST_F(Colours, ListColoursGoToTheCareerAndTheSettingsFile) {
    QPointer<TForm64> d = new TForm64();
    d->showForm();
    testkit::answerColorDialog(0x00AA33);
    testkit::click(d->cores[2]);
    EXPECT_EQ(mundo().geral.cores[2], 0x00AA33);
    std::string v;
    lerini(arquivoini(), "opcoes", "cor2", v);
    EXPECT_EQ(cortexto(v), 0x00AA33);

    testkit::click(d->btpadrao);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(mundo().geral.cores[i], kCoresPadrao[i]);
        lerini(arquivoini(), "opcoes", "cor" + std::to_string(i), v);
        EXPECT_EQ(cortexto(v), kCoresPadrao[i]);
    }
    delete d.data();
}

}  // namespace vz::telas
