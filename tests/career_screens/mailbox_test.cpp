// The mailbox over the main screen: F7 opens it on the human's messages,
// newest first; a click on a message reads it and shows its text; a
// suspension report asks the fine question once; the "X" writes the main
// screen's unread label. The label is every human's own in hot seat.
#include <QPointer>

#include "career/screens/mailbox_screen.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "loop/main_screen_rules.h"
#include "news/news.h"
#include "platform/testkit/testkit.h"
#include "shell/club_record.h"
#include "shell/message_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/world.h"
#include "tests/support/screens/career.h"

namespace vz::telas {

namespace {

class Caixa : public ScreenTest {
protected:
    TForm13* abre() {
        novacarreira();
        return abreprincipal();
    }
};

QString celula(TGxGrid* g, const char* coluna, int row) {
    QString s;
    g->GetCellString(g->ColumnByName(coluna)->GetIndex(), row, s);
    return s;
}

}  // namespace

TEST_F(Caixa, ReadsAMessageAnswersTheFineAndWritesTheLabelOnClosing) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    World& w = mundo();
    const int time = w.geral.timeatual;
    const std::vector<int> elenco = ordemelenco(w, time);
    ASSERT_GE(elenco.size(), 2u);
    // A suspension (the fine question), then a sale report with its price;
    // and a message for another club, which this mailbox never lists.
    addmensagem(w, time, kMsgSuspensao, 3, elenco[0], 0, 0);
    addmensagem(w, time, kMsgVenda, 0, elenco[1], time + 1, 1500000);
    addmensagem(w, time + 1, kMsgGoleada, 0, 0, 0, 0);
    const int suspensao = int(w.mensagens.size()) - 3;
    const int venda = suspensao + 1;
    ASSERT_TRUE(w.mensagens[size_t(suspensao)].multapendente);
    const std::vector<LinhaMensagem> linhas = caixaemails(w);
    ASSERT_EQ(linhas.size(), 3u);  // with the board's welcome of the new game

    bool vista = false;
    t->label32->setHTMLText(QString("antes"));
    const QString antes = t->label32->GetMarkupText();
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm62*>(&f);
        ASSERT_TRUE(c);
        vista = true;
        // The rows are the core's, newest first, unread.
        ASSERT_EQ(c->grid->GetRowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(c->mensagemdalinha(r), linhas[size_t(r)].id);
            EXPECT_EQ(celula(c->grid, "assunto", r).toStdString(), linhas[size_t(r)].assunto);
            EXPECT_EQ(celula(c->grid, "from", r).toStdString(), linhas[size_t(r)].remetente);
            EXPECT_EQ(celula(c->grid, "gxdata", r).toStdString(), linhas[size_t(r)].data);
            EXPECT_EQ(celula(c->grid, "lido", r), "0");
        }
        EXPECT_EQ(c->mensagemdalinha(0), venda);
        EXPECT_FALSE(c->pmulta->isVisible());

        // The sale report: its text ends with the price, no question.
        testkit::clickRow(c->grid, 0);
        EXPECT_EQ(c->Memo1->toPlainText().toStdString(),
                  textomensagem(w, w.mensagens[size_t(venda)]));
        EXPECT_TRUE(c->Memo1->toPlainText().startsWith("O jogador que estava à venda foi vendido"));
        EXPECT_TRUE(w.mensagens[size_t(venda)].lida);
        EXPECT_EQ(celula(c->grid, "lido", 0), "1");
        EXPECT_FALSE(c->pmulta->isVisible());

        // The suspension: the question shows until it is answered, once.
        testkit::clickRow(c->grid, 1);
        EXPECT_TRUE(w.mensagens[size_t(suspensao)].lida);
        ASSERT_TRUE(c->pmulta->isVisible());
        foto(c, "TForm62-multa");
        EXPECT_EQ(c->lbmulta->text(),
                  QString::fromUtf8("Deseja multar o jogador em 30% do salário?"));
        testkit::click(c->btsim);
        EXPECT_FALSE(c->pmulta->isVisible());
        EXPECT_FALSE(w.mensagens[size_t(suspensao)].multapendente);
        testkit::clickRow(c->grid, 0);
        testkit::clickRow(c->grid, 1);
        EXPECT_FALSE(c->pmulta->isVisible());

        // Until the "X" the main screen keeps its count.
        EXPECT_EQ(t->label32->GetMarkupText(), antes);
        testkit::click(c->GradButton1);
    });
    testkit::key(t, Qt::Key_F7);
    ASSERT_TRUE(vista);
    EXPECT_EQ(t->label32->GetMarkupText(), QString::fromUtf8("<shad>1 notícia não lida</shad>"));
    delete t;
}

// By the keyboard: the mailbox opens with the focus on its messages, Home
// reads the first and Down the next (each marked read, its text shown); Esc
// does not close it (and leaves the main screen's count alone), its "X" does.
TEST_F(Caixa, TheArrowsReadTheMessagesAsSoonAsItOpens) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    World& w = mundo();
    const int time = w.geral.timeatual;
    addmensagem(w, time, kMsgVenda, 0, ordemelenco(w, time).at(1), time + 1, 1500000);
    const std::vector<LinhaMensagem> linhas = caixaemails(w);
    ASSERT_EQ(linhas.size(), 2u);
    bool vista = false;
    testkit::expectModal([&](Form& f) {
        auto* c = qobject_cast<TForm62*>(&f);
        ASSERT_TRUE(c);
        vista = true;
        for (int r = 0; r < 2; ++r) {
            SCOPED_TRACE(r);
            testkit::key(c, r == 0 ? Qt::Key_Home : Qt::Key_Down);
            const mensagem_& m = w.mensagens[size_t(linhas[size_t(r)].id)];
            EXPECT_EQ(c->Memo1->toPlainText().toStdString(), textomensagem(w, m));
            EXPECT_TRUE(m.lida);
        }
        EXPECT_TRUE(c->grid->hasFocus());
        const QString antes = t->label32->GetMarkupText();
        testkit::key(c, Qt::Key_Escape);
        EXPECT_EQ(c->modalResult(), mrNone);
        EXPECT_EQ(t->label32->GetMarkupText(), antes);
        testkit::click(c->GradButton1);
    });
    testkit::key(t, Qt::Key_F7);
    ASSERT_TRUE(vista);
    EXPECT_EQ(t->label32->GetMarkupText(), QString::fromUtf8("<shad>Sem novas notícias</shad>"));
    delete t;
}

TEST_F(Caixa, AnOpenFineQuestionWaitsForTheNextVisit) {
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    World& w = mundo();
    const int time = w.geral.timeatual;
    addmensagem(w, time, kMsgSuspensao, 10, ordemelenco(w, time).at(0), 0, 0);
    const int m = int(w.mensagens.size()) - 1;
    for (int visita = 0; visita < 2; ++visita) {
        testkit::expectModal([&](Form& f) {
            auto* c = qobject_cast<TForm62*>(&f);
            ASSERT_TRUE(c);
            testkit::clickRow(c->grid, 0);
            EXPECT_TRUE(c->pmulta->isVisible()) << "visit " << visita;
            // "X" closes it without an answer: the main screen counts the
            // unread again.
            testkit::click(c->GradButton1);
        });
        t->label32->setHTMLText(QString("antes"));
        testkit::click(t->imgj);
        EXPECT_TRUE(w.mensagens[size_t(m)].multapendente);
        EXPECT_EQ(t->label32->GetMarkupText(),
                  QString::fromUtf8("<shad>1 notícia não lida</shad>"));
    }
    delete t;
}

TEST_F(Caixa, TheNewsLabelIsEachHumansOwn) {
    // Hot seat: the next human on turn has no news, and the label says so
    // rather than keeping the previous human's count.
    QPointer<TForm13> t = abre();
    ASSERT_TRUE(t);
    World& w = mundo();
    const int time = w.geral.timeatual;
    ASSERT_EQ(naolidas(w, time), 1);  // the board's welcome
    t->atualizatela();
    EXPECT_EQ(t->label32->GetMarkupText(), QString::fromUtf8("<shad>1 notícia não lida</shad>"));
    int outro = -1;
    for (int c = 0; c < int(w.times.size()) && outro < 0; ++c)
        if (c != time && naolidas(w, c) == 0 && w.times[size_t(c)].divisao > 0) outro = c;
    ASSERT_GE(outro, 0);
    w.geral.timeatual = outro;
    t->atualizatela();
    EXPECT_EQ(t->label32->GetMarkupText(), QString::fromUtf8("<shad>Sem novas notícias</shad>"));
    delete t;
}

}  // namespace vz::telas
