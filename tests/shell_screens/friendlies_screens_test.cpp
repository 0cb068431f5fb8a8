// Friendlies at the desktop: F9 and the matches menu open the booking screen;
// a friendly booked after the opponent's fee is confirmed, a second booking
// in the same visit, an opponent who refuses, a fee the cash cannot pay, and
// the pre-season question's screen.
#include <QAbstractItemView>
#include <QPointer>
#include <algorithm>

#include "club/friendlies.h"
#include "club/screens/friendlies_screen.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/screens/season_decisions.h"
#include "platform/app.h"
#include "platform/testkit/testkit.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/friendly_record.h"
#include "shell/money_text.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

time_& clube(int t) { return mundo().times[size_t(t)]; }

}  // namespace

class Amistosos : public MainScreenTest {
protected:
    // An opponent of the list that is a computer club of the same country
    // and division 1 (fee 150 000 at home, 50 000 away).
    int adversario(const TForm81& f) const {
        const World& w = mundo();
        const int t = w.geral.timeatual;
        for (int a : f.adversarios())
            if (!clube(a).humano && clube(a).pais == clube(t).pais && clube(a).divisao == 1)
                return a;
        return -1;
    }
    static int linha(const std::vector<int>& v, int x) {
        return int(std::find(v.begin(), v.end(), x) - v.begin());
    }
};

TEST_F(Amistosos, F9AndTheMatchesMenuOpenTheBookingScreen) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    int abertos = 0;
    testkit::handleModals([&](Form& f) {
        auto* a = qobject_cast<TForm81*>(&f);
        if (!a) return false;
        ++abertos;
        EXPECT_EQ(a->Label1->caption(), "Marcar amistoso");
        testkit::click(a->GradButton2);
        return true;
    });
    testkit::key(t, Qt::Key_F9);
    // The matches icon of the toolbar (in the picture's own pixels) drops its menu.
    Image* barra = t->nova_barra;
    testkit::click(barra, QPoint(181 * barra->width() / 800, 30 * barra->height() / 66));
    testkit::choose(t->menujogos, "Jogos Amistosos");
    testkit::handleModals(nullptr);
    EXPECT_EQ(abertos, 2);
}

TEST_F(Amistosos, BookedAtHomeThenASecondOneInTheSameVisit) {
    ASSERT_NE(abre(), nullptr);
    World& w = mundo();
    const int t = w.geral.timeatual;
    clube(t).reputacao = 3;
    clube(t).caixa = paraMoeda(1000000);
    QPointer<TForm81> f = new TForm81(nullptr, t, false);
    f->showForm();
    ASSERT_GE(f->dias().size(), 2u);
    const int a = adversario(*f);
    ASSERT_GE(a, 0);
    clube(a).reputacao = 3;
    EXPECT_FALSE(f->ComboBox1->isEnabled());
    EXPECT_FALSE(f->bt1->isEnabled());
    const int dia = f->dias()[0];
    testkit::choose(f->combo1, 0);
    EXPECT_TRUE(f->ComboBox1->isEnabled());
    testkit::choose(f->ComboBox1, linha(f->adversarios(), a));
    testkit::choose(f->combo3, 1);  // "Em casa"
    ASSERT_TRUE(f->bt1->isEnabled());
    QString pergunta;
    testkit::expectModal([&](Form& c) {
        auto* d = qobject_cast<TForm84*>(&c);
        ASSERT_NE(d, nullptr);
        pergunta = d->Label1->caption();
        testkit::click(d->btsim);
    });
    testkit::click(f->bt1);
    EXPECT_EQ(pergunta, "O clube " + qs(clube(a).nome.utf8()) + " quer uma cota de " +
                            qs(formatadinheiro(150000)));
    EXPECT_EQ(f->lbresultado->caption(), "amistoso marcado");
    EXPECT_EQ(clube(t).caixa, paraMoeda(850000));
    ASSERT_EQ(w.amistosos.size(), 1u);
    EXPECT_EQ(w.amistosos[0].time1, t);
    EXPECT_EQ(w.amistosos[0].time2, a);
    EXPECT_EQ(w.amistosos[0].data, w.calendario[dia].data);
    // The date goes from the list; the opponents stay for another booking.
    EXPECT_EQ(linha(f->dias(), dia), int(f->dias().size()));
    EXPECT_FALSE(f->bt1->isEnabled());
    EXPECT_FALSE(f->ComboBox1->isEnabled());
    EXPECT_EQ(f->ComboBox1->count(), int(f->adversarios().size()));

    testkit::choose(f->combo1, 0);
    testkit::choose(f->ComboBox1, linha(f->adversarios(), a));
    testkit::choose(f->combo3, 0);  // "Fora"
    testkit::expectModal([&](Form& c) {
        if (auto* d = qobject_cast<TForm84*>(&c)) testkit::click(d->btsim);
    });
    testkit::click(f->bt1);
    EXPECT_EQ(f->lbresultado->caption(), "amistoso marcado");
    ASSERT_EQ(w.amistosos.size(), 2u);
    EXPECT_EQ(w.amistosos[1].time1, a);
    EXPECT_EQ(clube(t).caixa, paraMoeda(800000));
    f->closeForm();
}

TEST_F(Amistosos, RefusedByTheOpponentForMoneyOrByTheManager) {
    ASSERT_NE(abre(), nullptr);
    World& w = mundo();
    const int t = w.geral.timeatual;
    QPointer<TForm81> f = new TForm81(nullptr, t, false);
    f->showForm();
    const int a = adversario(*f);
    ASSERT_GE(a, 0);
    auto marca = [&](bool sim) {
        testkit::choose(f->combo1, 0);
        testkit::choose(f->ComboBox1, linha(f->adversarios(), a));
        testkit::choose(f->combo3, 1);
        testkit::handleModals([&](Form& c) {
            auto* d = qobject_cast<TForm84*>(&c);
            if (!d) return false;
            testkit::click(sim ? d->btsim : d->btnao);
            return true;
        });
        testkit::click(f->bt1);
        testkit::handleModals(nullptr);
        return f->lbresultado->caption();
    };
    const QString nome = qs(clube(a).nome.utf8());
    clube(t).reputacao = 1;
    clube(a).reputacao = 4;
    clube(t).caixa = paraMoeda(1000000);
    EXPECT_EQ(marca(true), nome + QString::fromUtf8(" rejeitou o amistoso."));
    clube(t).reputacao = 2;
    clube(t).caixa = paraMoeda(149999);
    EXPECT_EQ(marca(true), "dinheiro insuficiente para a cota de " + qs(formatadinheiro(150000)));
    clube(t).caixa = paraMoeda(150000);
    EXPECT_EQ(marca(false), "amistoso rejeitado");
    EXPECT_TRUE(w.amistosos.empty());
    EXPECT_EQ(clube(t).caixa, paraMoeda(150000));
    f->closeForm();
}

// At a new season's start, after "Sim" to the pre-season question, each
// human books on the screen in pre-season mode: the dates stop at the first
// league or state-championship day, which the line under the club tells.
TEST_F(Amistosos, ThePreSeasonQuestionOpensTheScreenInPreSeasonMode) {
    ASSERT_NE(abre(), nullptr);
    World& w = mundo();
    const int t = w.geral.timeatual;
    int inicio = 0;
    for (int d = 1; d <= 366 && !inicio; ++d)
        if (w.calendario[d].tipo == 1 || w.calendario[d].tipo == 3) inicio = d;
    ASSERT_GT(inicio, 0);
    DecisoesTemporada decisoes(w.decisoes, nullptr);
    bool visto = false;
    testkit::expectModal([&](Form& f) {
        auto* a = qobject_cast<TForm81*>(&f);
        ASSERT_NE(a, nullptr);
        visto = true;
        EXPECT_EQ(a->Label1->caption(), QString::fromUtf8("Marcar amistosos pré-temporada"));
        EXPECT_TRUE(a->Label3->caption().startsWith("Camp. "));
        for (int d : a->dias()) EXPECT_LE(w.calendario[d].data, w.calendario[inicio].data);
        testkit::click(a->GradButton2);
    });
    decisoes.marcaamistosos(w, t);
    EXPECT_TRUE(visto);
}

}  // namespace vz::telas

namespace vz::telas {

// The opponents' list, some hundred clubs, drops down as a list of its
// drop-down count of rows that scrolls, never as tall as the screen.
TEST_F(Amistosos, TheOpponentsListDropsDownItsCountOfRows) {
    ASSERT_NE(abre(), nullptr);
    const int t = mundo().geral.timeatual;
    QPointer<TForm81> f = new TForm81(nullptr, t, false);
    f->showForm();
    ASSERT_GT(f->ComboBox1->count(), 3 * f->ComboBox1->DropDownCount());
    testkit::choose(f->combo1, 0);
    testkit::click(f->ComboBox1);
    QAbstractItemView* v = f->ComboBox1->view();
    ASSERT_TRUE(v->isVisible());
    const int linha = v->sizeHintForRow(0);
    ASSERT_GT(linha, 0);
    EXPECT_LE(v->window()->height(), (f->ComboBox1->DropDownCount() + 1) * linha);
    EXPECT_LT(v->window()->height(), screen::height() / 2);
    f->ComboBox1->hidePopup();
    f->closeForm();
}

}  // namespace vz::telas
