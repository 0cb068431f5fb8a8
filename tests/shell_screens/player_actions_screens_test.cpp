// The player actions of the main screen at the desktop: "Aposentar jogador"
// promotes a youth player in the retired one's place, "Escolher número"
// moves a shirt number from a team-mate and the squad shows both rows right,
// and the referee icon opens the referee's card.
#include <QAction>
#include <QPointer>

#include "club/screens/retirement_dialog.h"
#include "club/screens/shirt_number_dialog.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/progress_cyl.h"
#include "controls/widgets/vz_combo.h"
#include "loop/main_screen_rules.h"
#include "matchday/screens/referee_card.h"
#include "platform/testkit/testkit.h"
#include "shell/player_record.h"
#include "shell/referee_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

jogador_& jog(int j) { return mundo().jogadores[size_t(j)]; }

QAction* item(QMenu* m, const char* texto) {
    for (QAction* a : m->actions())
        if (a->text() == QString::fromUtf8(texto)) return a;
    return nullptr;
}

// The squad row of a player, -1 when he is not listed.
int linha(TForm13& t, int jogador) {
    for (int r = 0; r < t.gridview1->GetRowCount(); ++r) {
        QString id;
        t.gridview1->GetCellString(t.gridview1->ColumnByName("id")->GetIndex(), r, id);
        if (id.toInt() == jogador) return r;
    }
    return -1;
}

QString celula(TForm13& t, const char* coluna, int r) {
    QString s;
    t.gridview1->GetCellString(t.gridview1->ColumnByName(coluna)->GetIndex(), r, s);
    return s;
}

}  // namespace

class AcoesJogador : public MainScreenTest {};

TEST_F(AcoesJogador, ARetiredPlayerMakesWayForTheYouthPlayerNamedAndPlaced) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    testkit::clickRow(t->gridview1, 2);
    const int j = t->jogadorselecionado();
    ASSERT_GT(j, 0);
    const int clube = jog(j).time;
    // Under 32 nobody retires.
    jog(j).idade = 31;
    testkit::clickRow(t->gridview1, 0);
    testkit::clickRow(t->gridview1, 2);
    EXPECT_FALSE(t->aposentar->isEnabled());
    jog(j).idade = 34;
    testkit::clickRow(t->gridview1, 0);
    testkit::clickRow(t->gridview1, 2);
    ASSERT_TRUE(t->aposentar->isEnabled());
    const int posicao = (jog(j).posicao + 2) % 5;

    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm48*>(&f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Label2->caption(), qs(jog(j).nome.utf8()));
        EXPECT_EQ(d->Edit1->text(), qs(jog(j).nome.utf8()));
        EXPECT_EQ(d->combo1->itemIndex(), jog(j).posicao);
        // An empty name retires nobody.
        testkit::fill(d->Edit1, "");
        testkit::click(d->GradButton1);
        EXPECT_EQ(jog(j).time, clube);
        testkit::fill(d->Edit1, QString("Juninho Paz"));
        testkit::choose(d->combo1, posicao);
        testkit::click(d->GradButton1);
    });
    testkit::click(t->aposentar);
    EXPECT_EQ(jog(j).time, -1);
    const int novo = t->jogadorselecionado();
    ASSERT_NE(novo, j);
    EXPECT_EQ(jog(novo).nome.utf8(), "Juninho Paz");
    EXPECT_EQ(jog(novo).posicao, posicao);
    EXPECT_EQ(jog(novo).time, clube);
    EXPECT_GE(jog(novo).idade, 17);
    EXPECT_LE(jog(novo).idade, 20);
    // He takes the veteran's row, whatever his position: the squad is not
    // listed again.
    EXPECT_EQ(linha(*t, j), -1);
    EXPECT_EQ(linha(*t, novo), 2);
    EXPECT_EQ(t->gridview1->GetSelectedRow(), 2);
    EXPECT_FALSE(t->aposentar->isEnabled());
}

TEST_F(AcoesJogador, AShirtNumberMovedFromATeamMate) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    testkit::clickRow(t->gridview1, 1);
    const int a = t->jogadorselecionado();
    const int b = [&] {
        QString id;
        t->gridview1->GetCellString(t->gridview1->ColumnByName("id")->GetIndex(), 4, id);
        return id.toInt();
    }();
    ASSERT_TRUE(a > 0 && b > 0 && a != b);
    for (size_t k = 1; k < mundo().jogadores.size(); ++k)
        if (mundo().jogadores[k].time == jog(a).time) mundo().jogadores[k].camisa = 0;
    jog(a).camisa = 7;
    jog(b).camisa = 10;
    t->atualizaelenco();
    const int r = linha(*t, a);
    testkit::clickRow(t->gridview1, r);

    // The squad menu: a right click on his row.
    QAction* numero = item(t->menuelenco, "Escolher número");
    ASSERT_NE(numero, nullptr);
    auto escolhe = [&] {
        testkit::click(t->gridview1, testkit::cellPoint(t->gridview1, 2, linha(*t, a)),
                       Qt::RightButton);
        ASSERT_TRUE(numero->isEnabled());
        testkit::choose(t->menuelenco, QString::fromUtf8("Escolher número"));
    };
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm82*>(&f);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(d->lista->count(), 29);
        EXPECT_EQ(d->lista->currentRow(), 7);
        EXPECT_EQ(d->lista->item(0)->text(), QString::fromUtf8("Sem número"));
        EXPECT_EQ(d->lista->item(10)->text(), "10 - " + qs(jog(b).nome.utf8()));
        EXPECT_EQ(d->lista->item(11)->text(), "11 - ");
        testkit::clickItem(d->lista, 10);
        testkit::click(d->button1);
    });
    escolhe();
    EXPECT_EQ(jog(a).camisa, 10);
    EXPECT_EQ(jog(b).camisa, 0);
    // Both rows show the numbers they wear now: no two players with one number.
    EXPECT_EQ(celula(*t, "status", linha(*t, a)), "10");
    EXPECT_EQ(celula(*t, "status", linha(*t, b)), "0");

    // "Cancelar" changes nothing.
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm82*>(&f);
        ASSERT_NE(d, nullptr);
        testkit::clickItem(d->lista, 3);
        testkit::click(d->GradButton1);
    });
    escolhe();
    EXPECT_EQ(jog(a).camisa, 10);
}

TEST_F(AcoesJogador, TheRefereeIconOpensHisCard) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    const int arbitro = t->icon_arbitro->tag;
    ASSERT_GT(arbitro, 0);
    ASSERT_TRUE(t->icon_arbitro->isVisible());
    const arbitro_& a = mundo().arbitros[arbitro];
    bool visto = false;
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm80*>(&f);
        ASSERT_NE(c, nullptr);
        visto = true;
        EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Árbitro"));
        EXPECT_EQ(c->Label1->caption(), qs(a.nome));
        EXPECT_EQ(c->bartecnica->Position(), a.tecnica);
        EXPECT_EQ(c->barrigor->Position(), a.rigor);
        EXPECT_EQ(c->bartecnica->Max(), 5);
        EXPECT_FALSE(c->bartecnica->ShowText());
        // No key closes it, Esc and Alt+F4 neither.
        testkit::key(c, Qt::Key_Escape);
        testkit::key(c, Qt::Key_F4, Qt::AltModifier);
        EXPECT_EQ(c->modalResult(), mrNone);
        EXPECT_TRUE(c->isVisible());
        c->close();
    });
    testkit::click(t->icon_arbitro);
    EXPECT_TRUE(visto);

    // The close box of its title bar (the window manager's close) closes it:
    // the card returns and the main screen goes on.
    visto = false;
    testkit::expectModal([&](Form& f) {
        visto = true;
        f.close();
        EXPECT_NE(f.modalResult(), mrNone);
        if (f.modalResult() == mrNone) f.setModalResult(mrCancel);  // no hang when refused
    });
    testkit::click(t->icon_arbitro);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(t->isVisible());
}

// Without a referee for the match the icon stays, with no hint, and a click
// on it opens nothing.
TEST_F(AcoesJogador, TheRefereeIconStaysWithoutAReferee) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    World& w = mundo();
    for (int k = 1; k <= 12; ++k) w.geral.arbitrosjogo[k] = 0;
    t->atualizatela();
    EXPECT_TRUE(t->icon_arbitro->isVisible());
    EXPECT_EQ(t->icon_arbitro->tag, 0);
    EXPECT_TRUE(t->icon_arbitro->toolTip().isEmpty());
    const size_t mostrados = testkit::modalsShown().size();
    testkit::click(t->icon_arbitro);
    EXPECT_EQ(testkit::modalsShown().size(), mostrados);
    EXPECT_TRUE(t->isVisible());
}

// The cash and the head-to-head clubs' names take the game's own link
// cursor ("cursor5"), as the other links of the club panel do.
TEST_F(AcoesJogador, TheCashAndTheHeadToHeadNamesTakeTheLinkCursor) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    const QCursor link = t->label32->cursor();
    ASSERT_FALSE(link.pixmap().isNull());  // cursor5, a picture
    for (QWidget* l :
         std::initializer_list<QWidget*>{t->labmoney, t->lb_conft1, t->lb_conft2, t->lb_conf3})
        EXPECT_EQ(l->cursor().pixmap().cacheKey(), link.pixmap().cacheKey())
            << l->objectName().toStdString();
}

}  // namespace vz::telas
