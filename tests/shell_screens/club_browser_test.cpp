// The club browser and the transfer market at the desktop, over a new
// career: the main screen's toolbar, key, labels and menus that open them;
// the buttons' row rule after every refill of the squad and every press
// re-testing its rule; the row that leaves after a deal; the offer dialog's
// amount; a sale between two humans through the seller's question; the
// transfer log's lists and the player search. Presses are mouse clicks on
// the window at the control's place.
#include <QAction>
#include <QPointer>
#include <QTest>

#include "club/browser_view.h"
#include "club/offers.h"
#include "club/screens/club_browser.h"
#include "club/screens/offer_dialogs.h"
#include "club/screens/player_search_screen.h"
#include "club/screens/transfer_log_screen.h"
#include "controls/grid/edit.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/markup/markup_render.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/progress_cyl.h"
#include "controls/widgets/vz_combo.h"
#include "platform/testkit/testkit.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/loan_record.h"
#include "shell/manager_record.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/screens/consultas.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

jogador_& jog(int j) { return mundo().jogadores[size_t(j)]; }
time_& clube(int t) { return mundo().times[size_t(t)]; }

// A click where a person clicks: on the window, at the point of the
// control's centre (the widget on top there gets it).
void clique(QWidget* c, QPoint p = {-1, -1}) {
    QWidget* janela = c->window();
    if (p.x() < 0) p = c->rect().center();
    QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {}, c->mapTo(janela, p));
}
void clique2(QWidget* c, QPoint p) {
    QWidget* janela = c->window();
    QTest::mouseDClick(janela->windowHandle(), Qt::LeftButton, {}, c->mapTo(janela, p));
}

// A grid row's centre, its ancestors expanded first.
QPoint linha(TGxGrid* g, int r) {
    for (int p = g->GetRowParent(r); p >= 0; p = g->GetRowParent(p)) g->SetRowExpanded(p, true);
    g->ScrollToRow(r);
    const TRect x = g->GetRowRect(r);
    return {(x.left + x.right) / 2, (x.top + x.bottom) / 2};
}

// The tree row of a club.
int notime(TForm14* b, int time) {
    TGxGrid* g = b->GxGrid1;
    for (int r = 0; r < g->GetRowCount(); ++r)
        if (g->GetCellTextByVariant("treeid", r) == QString::number(time)) return r;
    return -1;
}

// The squad row of a player.
int nojogador(TForm14* b, int jogador) {
    TGxGrid* g = b->joglist;
    for (int r = 0; r < g->GetRowCount(); ++r)
        if (g->GetCellTextByVariant("id", r) == QString::number(jogador)) return r;
    return -1;
}

struct Botoes {
    bool comprar, oferta, emprestimo;
    bool operator==(const Botoes&) const = default;
};
Botoes botoes(TForm14* b) {
    return {b->bt1->isEnabled(), b->bt2->isEnabled(), b->bt4->isEnabled()};
}

// What a markup label shows: its text without the tags, the entities read.
QString mostrado(const TMarkupLabel* l) {
    return QString::fromStdString(
        markup::decodeEntities(MarkupStrip(l->GetMarkupText()).toStdString()));
}

}  // namespace

class Navegador : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The offscreen display is 800 pixels wide: the screens keep their
        // design size, so every control lies on it.
        screen::setTestMetrics(800, 600);
        novacarreira();
        usuario = mundo().geral.timeatual;
        // A computer club of the human's country and reputation (its players
        // ask nothing to join).
        for (int t = 0; t < mundo().geral.numtimes; ++t)
            if (t != usuario && clube(t).pais == clube(usuario).pais &&
                clube(t).numjogadores >= 18) {
                outro = t;
                break;
            }
        clube(outro).reputacao = clube(usuario).reputacao;
    }
    void TearDown() override {
        delete navegador.data();
        delete TForm13::atual();
        flushDeletes();
        ScreenTest::TearDown();
    }
    // A computer club of the human's country and division, with a squad.
    int outrodadivisao() {
        for (int t = 0; t < mundo().geral.numtimes; ++t)
            if (t != usuario && clube(t).pais == clube(usuario).pais &&
                clube(t).divisao == clube(usuario).divisao && clube(t).numjogadores >= 18)
                return t;
        return outro;
    }
    TForm14* abre(int time) {
        navegador = new TForm14(nullptr, time);
        navegador->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(navegador));
        return navegador;
    }
    // Selects a club by a click on its tree row and a player by a click on
    // his squad row.
    void escolhe(int time, int jogador = 0) {
        clique(navegador->GxGrid1, linha(navegador->GxGrid1, notime(navegador, time)));
        ASSERT_EQ(navegador->timeselecionado(), time);
        if (jogador > 0) {
            const int r = nojogador(navegador, jogador);
            ASSERT_GE(r, 0);
            clique(navegador->joglist, linha(navegador->joglist, r));
            ASSERT_EQ(navegador->jogadorselecionado(), jogador);
        }
    }
    std::vector<int> elenco(int time) {
        std::vector<int> r;
        for (int p = 1; p < int(mundo().jogadores.size()); ++p)
            if (jog(p).time == time) r.push_back(p);
        return r;
    }
    int usuario = 0, outro = -1;
    QPointer<TForm14> navegador;
};

TEST_F(Navegador, TheMainScreenOpensItsScreens) {
    TForm13* t = abreprincipal();
    ASSERT_NE(t, nullptr);
    std::vector<int> vistos;
    auto fecha = [&](Form& f) {
        auto* b = qobject_cast<TForm14*>(&f);
        ASSERT_NE(b, nullptr);
        vistos.push_back(b->timeselecionado());
        clique(b->bt3);
    };
    // The toolbar's icon on the human's club, F8 on club row 1, the next
    // match's label on the next opponent.
    testkit::expectModal(fecha);
    clique(t->nova_barra, {440 * t->nova_barra->width() / 800, 20 * t->nova_barra->height() / 66});
    testkit::expectModal(fecha);
    QTest::keyClick(t->windowHandle(), Qt::Key_F8);
    const int adversario = t->lb_infonext->tag;
    ASSERT_GE(adversario, 0);
    testkit::expectModal(fecha);
    clique(t->lb_infonext);
    EXPECT_EQ(vistos, (std::vector<int>{usuario, 1, adversario}));

    // The menus' transfer logs: every club's, the managers'.
    std::vector<ModoTransferencias> modos;
    auto log = [&](Form& f) {
        auto* l = qobject_cast<TForm58*>(&f);
        ASSERT_NE(l, nullptr);
        modos.push_back(l->modo());
        clique(l->bt3);
    };
    for (PopupMenu* m : {t->menurankings, t->menutecnicos})
        for (QAction* a : m->actions())
            if (a->text() == "Transferências de Jogadores" ||
                a->text() == "Últimas contratações de técnicos") {
                EXPECT_TRUE(a->isEnabled());
                testkit::expectModal(log);
                a->trigger();
            }
    EXPECT_EQ(modos, (std::vector<ModoTransferencias>{ModoTransferencias::todos,
                                                      ModoTransferencias::tecnicos}));
}

TEST_F(Navegador, EveryRefillOfTheSquadRunsTheRowRuleForTheThreeButtons) {
    TForm14* b = abre(usuario);
    // One's own club: nothing to buy, bid for or borrow.
    EXPECT_EQ(botoes(b), (Botoes{false, false, false}));

    // Another club's player offered for loan, listed at one unit above the
    // cash: only the offer and the loan.
    const std::vector<int> e = elenco(outro);
    const int p = e.at(5);
    jog(p).emprestado = 1;
    jog(p).avenda = 1;
    jog(p).precovenda = clube(usuario).caixa + paraMoeda(1);
    escolhe(outro, p);
    EXPECT_EQ(botoes(b), (Botoes{false, true, true}));
    jog(p).precovenda = clube(usuario).caixa;
    escolhe(usuario);
    escolhe(outro, p);
    EXPECT_EQ(botoes(b), (Botoes{true, true, true}));

    // Back on one's own club the loan button goes too, so no player of one's
    // own is ever lent to oneself.
    escolhe(usuario);
    EXPECT_EQ(botoes(b), (Botoes{false, false, false}));
    clique(b->bt4);
    for (int q : e) EXPECT_EQ(jog(q).time, outro);
    EXPECT_TRUE(mundo().emprestimos.empty());

    // A player on loan at the club: nothing at all.
    const int emprestado = e.at(6);
    jog(emprestado).emprestado = 2;
    escolhe(outro, emprestado);
    EXPECT_EQ(botoes(b), (Botoes{false, false, false}));

    // A full squad of 28: no purchase, no loan, the offer keeps its state;
    // pressed, it only disables itself, with no message.
    escolhe(outro, p);
    clube(usuario).numjogadores = 28;
    clique(b->joglist, linha(b->joglist, 0));
    clique(b->joglist, linha(b->joglist, nojogador(b, p)));
    EXPECT_EQ(botoes(b), (Botoes{false, true, false}));
    clique(b->bt2);
    EXPECT_FALSE(b->bt2->isEnabled());
    EXPECT_EQ(b->mensagem(), "");
    EXPECT_EQ(testkit::modalsShown().size(), 0u);

    // "Comprar" enabled while there was room, pressed once the squad is full:
    // nothing at all.
    clube(usuario).numjogadores = 20;
    clique(b->joglist, linha(b->joglist, 0));
    clique(b->joglist, linha(b->joglist, nojogador(b, p)));
    ASSERT_TRUE(b->bt1->isEnabled());
    clube(usuario).numjogadores = 28;
    const int64_t caixa = clube(usuario).caixa;
    clique(b->bt1);
    EXPECT_EQ(jog(p).time, outro);
    EXPECT_EQ(clube(usuario).caixa, caixa);
    EXPECT_EQ(b->mensagem(), "");
    EXPECT_EQ(testkit::modalsShown().size(), 0u);
}

// A club chosen in the tree shows its squad with the first row selected,
// and leaves "Comprar" and "Fazer uma oferta" off until a row is chosen.
TEST_F(Navegador, AClubChosenInTheTreeLeavesTheBuyingButtonsOff) {
    TForm14* b = abre(usuario);
    const std::vector<int> e = elenconavegador(mundo(), outro);
    jog(e[0]).avenda = 1;
    jog(e[0]).emprestado = 1;
    jog(e[0]).precovenda = paraMoeda(1000);
    clique(b->GxGrid1, linha(b->GxGrid1, notime(b, outro)));
    ASSERT_EQ(b->timeselecionado(), outro);
    ASSERT_EQ(b->jogadorselecionado(), e[0]);
    EXPECT_EQ(botoes(b), (Botoes{false, false, true}));
    clique(b->joglist, linha(b->joglist, 0));
    EXPECT_EQ(botoes(b), (Botoes{true, true, true}));
}

TEST_F(Navegador, AfterADealThePurchaseAndTheLoanAreOff) {
    TForm14* b = abre(outro);
    const std::vector<int> e = elenconavegador(mundo(), outro);
    // The first row listed within the cash; the second offered for loan.
    jog(e[0]).avenda = 1;
    jog(e[0]).precovenda = paraMoeda(1000);
    jog(e[1]).emprestado = 1;
    jog(e[1]).avenda = jog(e[2]).avenda = 0;
    jog(e[2]).emprestado = 0;
    escolhe(outro, e[0]);
    ASSERT_TRUE(b->bt1->isEnabled());
    const int64_t caixa = clube(usuario).caixa;
    clique(b->bt1);
    EXPECT_EQ(jog(e[0]).time, usuario);
    EXPECT_EQ(clube(usuario).caixa, caixa - paraMoeda(1000));
    EXPECT_EQ(nojogador(b, e[0]), -1);
    EXPECT_EQ(b->mensagem(), "Jogador comprado com sucesso.");
    // Bought: "Comprar" and "Pegar por empréstimo" off, though the row now
    // under the selection is offered for loan; the offer as it was.
    EXPECT_EQ(b->jogadorselecionado(), e[1]);
    EXPECT_EQ(botoes(b), (Botoes{false, true, false}));

    // That row chosen and borrowed: no message, the row goes, both off.
    clique(b->joglist, linha(b->joglist, nojogador(b, e[1])));
    ASSERT_EQ(botoes(b), (Botoes{false, true, true}));
    clique(b->bt4);
    EXPECT_EQ(jog(e[1]).time, usuario);
    EXPECT_EQ(jog(e[1]).emprestado, 2);
    EXPECT_EQ(b->mensagem(), "");
    EXPECT_EQ(nojogador(b, e[1]), -1);
    EXPECT_EQ(botoes(b), (Botoes{false, true, false}));
}

// "Comprar" on a listed player who asks for a raise: accepted, the deal is
// done, the browser shows the club again from its first row and says so.
TEST_F(Navegador, APurchaseOnTheSalaryDemandRefreshesTheBrowser) {
    outro = outrodadivisao();
    clube(outro).reputacao = 5;
    clube(usuario).reputacao = 4;
    clube(usuario).caixa = paraMoeda(900000000);
    TForm14* b = abre(outro);
    const std::vector<int> e = elenconavegador(mundo(), outro);
    const int p = e.back();
    jog(p).idade = 24;
    jog(p).avenda = 1;
    jog(p).precovenda = paraMoeda(100000);
    escolhe(outro, p);
    ASSERT_TRUE(b->bt1->isEnabled());
    bool demanda = false;
    testkit::expectModal([&](Form& f) {
        auto* t = qobject_cast<TForm61*>(&f);
        ASSERT_NE(t, nullptr);
        demanda = t->btconf->isVisible();
        testkit::click(t->bt2);  // "Aceitar"
    });
    clique(b->bt1);
    EXPECT_TRUE(demanda);
    EXPECT_EQ(jog(p).time, usuario);
    EXPECT_EQ(nojogador(b, p), -1);
    EXPECT_EQ(b->jogadorselecionado(), elenconavegador(mundo(), outro).front());
    EXPECT_EQ(b->mensagem(), "Jogador comprado com sucesso.");
}

// In the history view "Comprar" weighs the player's value against the cash,
// not his asking price; the purchase itself still refuses a price above the
// cash.
TEST_F(Navegador, TheHistoryViewsComprarWeighsTheValue) {
    TForm14* b = abre(outro);
    const std::vector<int> e = elenconavegador(mundo(), outro);
    const int p = e.back();  // not a goalkeeper
    jog(p).avenda = 1;
    jog(p).passe = paraMoeda(1000);
    jog(p).precovenda = clube(usuario).caixa + paraMoeda(1);
    escolhe(outro, p);
    EXPECT_FALSE(b->bt1->isEnabled());
    clique(b->Image13);
    EXPECT_FALSE(b->mostraficha());
    ASSERT_TRUE(b->bt1->isEnabled());
    clique(b->bt1);
    EXPECT_EQ(jog(p).time, outro);
    EXPECT_FALSE(b->mensagem().isEmpty());
    clique(b->Image4);
    EXPECT_TRUE(b->mostraficha());
    // Worth more than the cash, asked for less: the card allows it, the
    // history view does not.
    jog(p).passe = clube(usuario).caixa + paraMoeda(1);
    jog(p).precovenda = paraMoeda(1000);
    clique(b->joglist, linha(b->joglist, 0));
    clique(b->joglist, linha(b->joglist, nojogador(b, p)));
    EXPECT_TRUE(b->bt1->isEnabled());
    clique(b->Image13);
    EXPECT_FALSE(b->bt1->isEnabled());
}

// The player panel writes inside its frame, a few pixels in from its top
// left corner, and the career's table heads its goals and cards with the
// match-event icons (a red card and a red cross among them: nothing else on
// the panel is red).
TEST_F(Navegador, ThePlayerPanelWritesInsideItsFrameAndHeadsTheCareerWithIcons) {
    TForm14* b = abre(outro);
    escolhe(outro, elenconavegador(mundo(), outro).front());
    auto vermelhos = [&] {
        const QImage i = b->infojt->grab().toImage();
        int n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x) {
                const QColor c = i.pixelColor(x, y);
                if (c.red() > 180 && c.green() < 70 && c.blue() < 70) ++n;
            }
        return n;
    };
    EXPECT_EQ(vermelhos(), 0);  // the card
    EXPECT_GE(b->infojt->markupRect().left, 10);
    EXPECT_GE(b->infojt->markupRect().top, 8);
    clique(b->Image13);
    ASSERT_FALSE(b->mostraficha());
    EXPECT_GT(vermelhos(), 0);
    EXPECT_GE(b->infojt->markupRect().left, 10);
    EXPECT_GE(b->infojt->markupRect().top, 8);
}

// On a large screen the tree and the squad keep their columns as they are
// laid out (no column stretched to the grid's width); a click on a club's
// row shows the club.
TEST_F(Navegador, OnALargeScreenTheColumnsKeepTheirWidths) {
    screen::setTestMetrics(1280, 1024);
    TForm14* b = abre(usuario);
    TGxGrid* g = b->GxGrid1;
    EXPECT_EQ(g->ColumnByName("treetree")->Width(), 188);
    EXPECT_EQ(b->joglist->ColumnByName("nomejog")->Width(), 116);
    const int r = notime(b, outro);
    testkit::openTreeTo(g, r);
    testkit::click(g, testkit::cellPoint(g, g->ColumnByName("treetree")->GetIndex(), r));
    EXPECT_TRUE(testkit::stepFailures().empty());
    EXPECT_EQ(b->timeselecionado(), outro);
    // On a screen wider than 800 the gauges are 24 pixels high.
    EXPECT_EQ(b->gp1->height(), 24);
    EXPECT_EQ(b->gp2->height(), 24);
}

// Club, manager and player names holding "<", ">" or "&" show as written in
// the browser's panel and in the deal dialogs' labels.
TEST_F(Navegador, NamesWithMarkupShowAsWrittenInThePanelAndTheDealDialogs) {
    World& w = mundo();
    ASSERT_TRUE(w.tecnicoValido(clube(outro).tecnico));
    const int p = elenconavegador(w, outro).back();
    const std::string time = "Ana <b>Teste</b> & Cia", tecnico = "Zé <i>&</i> Sá",
                      jogador = "Dario <u>&amp;</u>", comprador = "Azul <&> Branco";
    clube(outro).nome.setUtf8(time);
    w.tecnicos[size_t(clube(outro).tecnico)].nome.setUtf8(tecnico);
    jog(p).nome.setUtf8(jogador);
    clube(usuario).nome.setUtf8(comprador);

    TForm14* b = abre(outro);
    QPointer<TForm60> oferta = new TForm60(nullptr, p);
    QPointer<TForm49> pedido = new TForm49(nullptr, PedidoVendaHumano{p, outro, usuario, 1000});
    PedidoAumento aumento;
    aumento.jogador = p;
    aumento.salariopedido = 900;
    aumento.fatoraumento = 0.5f;
    QPointer<TForm61> exigencia = new TForm61(nullptr, aumento);
    const std::string mensagem =
        jogador + " não demonstrou interesse em jogar no seu modesto time.";
    QPointer<TForm61> aviso = new TForm61(nullptr, mensagem);
    struct Caso {
        const char* onde;
        const TMarkupLabel* label;
        std::string texto;
    };
    const Caso casos[] = {
        {"browser: club", b->Label4, time},
        {"browser: manager", b->Label3, tecnico},
        {"offer: player", oferta->lbnome, jogador},
        {"sale question: manager", pedido->lbtecnico, tecnico},
        {"sale question: request", pedido->lbpedido,
         comprador + " está querendo comprar o jogador: " + jogador},
        {"salary demand", exigencia->Label1,
         "Para jogar no seu clube " + jogador +
             " quer um aumento de salário de 50%, passando seu "
             "salário para $900. Deseja aceitar?"},
        {"notice", aviso->Label1, mensagem},
    };
    for (const Caso& c : casos) EXPECT_EQ(mostrado(c.label).toStdString(), c.texto) << c.onde;
    for (Form* f : std::initializer_list<Form*>{oferta, pedido, exigencia, aviso}) delete f;
}

TEST_F(Navegador, TheOfferDialogWeighsTheAmountItOffers) {
    const int p = elenconavegador(mundo(), outro).back();
    clube(usuario).caixa = paraMoeda(1000000);
    struct Caso {
        int64_t valor;
        const char* digitado;
        bool propoe;
    };
    // The value cut to thousands fits the cash, the value itself does not.
    jog(p).passe = paraMoeda(1000500);
    QPointer<TForm60> d = new TForm60(nullptr, p);
    d->show();
    EXPECT_EQ(d->Edit1->text(), "1000");
    EXPECT_EQ(d->valorproposta(), 1000500);
    // Weighed by the amount in the box (black); never offered above the cash.
    EXPECT_EQ(d->lbvalor->Font().color, clBlack);
    EXPECT_FALSE(d->bt1->isEnabled());
    for (const Caso& c : {Caso{0, "999", true}, Caso{0, "1001", false}, Caso{0, "", false},
                          Caso{0, "0", false}, Caso{0, "1000", true}}) {
        d->Edit1->setText(c.digitado);
        EXPECT_EQ(d->bt1->isEnabled(), c.propoe) << c.digitado;
        // The amount in black while it can be offered, in red past the cash.
        if (c.propoe) {
            EXPECT_EQ(d->lbvalor->Font().color, clBlack) << c.digitado;
        }
        if (c.digitado == std::string("1001")) {
            EXPECT_EQ(d->lbvalor->Font().color, clRed);
        }
    }
    delete d.data();
}

// The amount under the box: an empty box clears it; text that is no whole
// number of 1 or more only disables "Propor compra", the label keeping the
// last amount.
TEST_F(Navegador, TheOfferDialogClearsTheAmountOnlyForAnEmptyBox) {
    const int p = elenconavegador(mundo(), outro).back();
    QPointer<TForm60> d = new TForm60(nullptr, p);
    d->show();
    const auto valor = [&] { return d->lbvalor->HTMLText().join(""); };
    const QString ultimo = qs(formatadinheiro(999999000));
    testkit::fill(d->Edit1, "999999");
    EXPECT_TRUE(valor().contains(ultimo)) << valor().toStdString();
    EXPECT_FALSE(d->bt1->isEnabled());
    for (const char* sem : {"0", "-500", "abc"}) {
        testkit::fill(d->Edit1, "999999");
        testkit::fill(d->Edit1, sem);
        EXPECT_TRUE(valor().contains(ultimo)) << sem;
        EXPECT_FALSE(d->bt1->isEnabled()) << sem;
    }
    testkit::fill(d->Edit1, "12");
    EXPECT_TRUE(valor().contains(qs(formatadinheiro(12000)))) << valor().toStdString();
    EXPECT_TRUE(d->bt1->isEnabled());
    testkit::fill(d->Edit1, "");
    EXPECT_EQ(valor().toStdString(), "");
    EXPECT_FALSE(d->bt1->isEnabled());
    delete d.data();
}

// The seller takes the offer, the player will not come down: the browser's
// message line and the dialog's own message box (one "Ok") say so, and the
// dialog closes.
TEST_F(Navegador, APlayerWhoRefusesIsToldInTheDialogsMessageBox) {
    outro = outrodadivisao();
    clube(outro).reputacao = 5;
    clube(usuario).reputacao = 2;
    clube(usuario).caixa = paraMoeda(900000000);
    TForm14* b = abre(outro);
    const int p = elenconavegador(mundo(), outro).back();
    jog(p).avenda = 1;  // his club takes his value
    // A name holding markup characters shows as written on the message line.
    jog(p).nome.setUtf8("Dario <u>&</u> Filho");
    escolhe(outro, p);
    const QString recusa = qs(jog(p).nome.utf8()) + " se recusou a transferir para o seu time.";
    QPointer<TForm60> oferta;
    QString caixa;
    testkit::expectModal([&](Form& f) {
        oferta = qobject_cast<TForm60*>(&f);
        ASSERT_NE(oferta, nullptr);
        testkit::expectModal([&](Form& m) {
            caixa = m.metaObject()->className();
            testkit::key(&m, Qt::Key_Return);
        });
        testkit::click(oferta->bt1);
    });
    clique(b->bt2);
    EXPECT_EQ(caixa, "vz::smooth::TVzSmoothMessageDialogForm");
    EXPECT_TRUE(testkit::messageBoxes().empty());
    EXPECT_EQ(b->mensagem(), recusa);
    EXPECT_TRUE(oferta.isNull() || !oferta->isVisible());
    EXPECT_EQ(jog(p).time, outro);
}

// The offer by the keyboard: the amount typed into the box; Enter there and
// Esc leave the dialog as it is (no key of its own), Tab to "Propor compra"
// and Space proposes it (here to a human seller, whose question follows).
TEST_F(Navegador, TheOfferDialogTakesTheFocusKeysAndNoKeyOfItsOwn) {
    clube(outro).humano = 1;
    TForm14* b = abre(outro);
    const int p = elenconavegador(mundo(), outro).back();
    escolhe(outro, p);
    int perguntas = 0;
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm60*>(&f);
        ASSERT_NE(d, nullptr);
        testkit::fill(d->Edit1, "1");
        for (int k : {int(Qt::Key_Return), int(Qt::Key_Escape)}) testkit::key(d->Edit1, k);
        EXPECT_EQ(d->modalResult(), mrNone);
        EXPECT_EQ(perguntas, 0);
        testkit::expectModal([&](Form& q) {
            auto* h = qobject_cast<TForm49*>(&q);
            ASSERT_NE(h, nullptr);
            ++perguntas;
            clique(h->bt1);
        });
        for (int i = 0; i < 20 && !d->bt1->hasFocus(); ++i) testkit::key(d, Qt::Key_Tab);
        ASSERT_TRUE(d->bt1->hasFocus());
        testkit::key(d->bt1, Qt::Key_Space);
        if (d->isVisible() && d->modalResult() == mrNone) {
            ADD_FAILURE() << "the offer stays after Space on its button";
            d->closeForm();
        }
    });
    clique(b->bt2);
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(jog(p).time, usuario);
}

// A deal the player takes only with a raise: the offer dialog closes, and
// then his demand shows (over the browser, no offer dialog behind it).
TEST_F(Navegador, TheOfferDialogClosesBeforeThePlayersDemandShows) {
    // A seller of the human's division (no division rule), of a greater
    // reputation: a player aged 24 asks 90 % more.
    outro = outrodadivisao();
    ASSERT_EQ(clube(outro).divisao, clube(usuario).divisao);
    clube(outro).reputacao = 5;
    clube(usuario).reputacao = 4;
    clube(usuario).caixa = paraMoeda(900000000);
    TForm14* b = abre(outro);
    const int p = elenconavegador(mundo(), outro).back();
    jog(p).idade = 24;
    jog(p).avenda = 1;  // his club takes his value
    escolhe(outro, p);
    bool demanda = false, ofertaatras = true;
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm60*>(&f);
        ASSERT_NE(d, nullptr);
        testkit::expectModal([&](Form& q) {
            auto* t = qobject_cast<TForm61*>(&q);
            ASSERT_NE(t, nullptr);
            demanda = t->btconf->isVisible();
            ofertaatras = d->isVisible();
            testkit::click(t->btconf);  // "Recusar"
        });
        testkit::click(d->bt1);
    });
    clique(b->bt2);
    EXPECT_TRUE(demanda);
    EXPECT_FALSE(ofertaatras);
    EXPECT_EQ(jog(p).time, outro);
    EXPECT_TRUE(testkit::stepFailures().empty());
}

TEST_F(Navegador, ASaleBetweenTwoHumansGoesThroughTheSellersQuestion) {
    clube(outro).humano = 1;
    TForm14* b = abre(outro);
    const int p = elenconavegador(mundo(), outro).back();
    escolhe(outro, p);
    int perguntas = 0;
    for (const bool sim : {false, true}) {
        testkit::expectModal([&](Form& f) {
            auto* d = qobject_cast<TForm60*>(&f);
            ASSERT_NE(d, nullptr);
            d->Edit1->setText("1");
            testkit::expectModal([&](Form& q) {
                auto* h = qobject_cast<TForm49*>(&q);
                ASSERT_NE(h, nullptr);
                ++perguntas;
                clique(sim ? h->bt1 : h->bt2);
            });
            clique(d->bt1);
        });
        clique(b->bt2);
        EXPECT_EQ(jog(p).time, sim ? usuario : outro);
    }
    EXPECT_EQ(perguntas, 2);
    EXPECT_EQ(nojogador(b, p), -1);
}

TEST_F(Navegador, TheTransferLogSwitchesBetweenEveryClubAndOne) {
    World& w = mundo();
    for (int i = 0; i < 3; ++i) {
        transferencia_ t{};
        t.jogador = 1;
        t.data = w.calendario[1].data;
        t.de = i == 0 ? outro : 0;
        t.para = usuario;
        t.valor = 1000 * i;
        w.historicotransferencias.push_back(t);
    }
    QPointer<TForm58> l = new TForm58(nullptr, ModoTransferencias::clube, outro);
    l->show();
    EXPECT_EQ(l->Gridview1->GetRowCount(), 1);
    EXPECT_EQ(l->combopais->itemIndex(), outro + 1);
    // "Todos", chosen with the keyboard on the club list.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(l));
    l->combopais->setFocus();
    QTest::keyClick(l->windowHandle(), Qt::Key_Home);
    EXPECT_EQ(l->modo(), ModoTransferencias::todos);
    EXPECT_EQ(l->Gridview1->GetRowCount(), int(w.historicotransferencias.size()));
    delete l.data();
    // The managers' list has no club list.
    l = new TForm58(nullptr, ModoTransferencias::tecnicos, -1);
    l->show();
    EXPECT_FALSE(l->combopais->isVisible());
    delete l.data();
}

// The transfer log as the menus open it, pictured as the tour pictures a
// screen: the form rendered onto a page it does not clear first. The grid
// owns every pixel of its rectangle (its parent paints nothing under it),
// frame included, so nothing of the page may show through there: not after
// a menu has just closed, nor after the club list has changed the rows.
TEST_F(Navegador, TheTransferLogsGridPaintsAllOfItsFrame) {
    TForm13* t = abreprincipal();
    ASSERT_NE(t, nullptr);
    const QRgb marca = qRgb(255, 0, 255);
    auto semmarcas = [&](TForm58* l, const char* quando) {
        TGxGrid* g = l->Gridview1;
        QImage pagina(l->size(), QImage::Format_RGB32);
        pagina.fill(marca);
        l->render(&pagina);
        const QRect area(g->mapTo(l, QPoint(0, 0)), g->size());
        int marcas = 0;
        QPoint primeira;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (pagina.pixel(x, y) == marca && marcas++ == 0)
                    primeira = QPoint(x, y) - area.topLeft();
        EXPECT_EQ(marcas, 0) << quando << ": the page shows through the grid, first at ("
                             << primeira.x() << ", " << primeira.y() << ") of " << g->width()
                             << " x " << g->height();
    };
    struct Caso {
        PopupMenu* menu;
        int icone;  // x of the menu's icon on the toolbar's 800-pixel picture
        const char* item;
        bool clubes;
    } casos[] = {
        {t->menurankings, 700, "Transferências de Jogadores", true},
        {t->menutecnicos, 562, "Últimas contratações de técnicos", false},
    };
    for (const Caso& c : casos) {
        bool aberto = false;
        testkit::expectModal([&](Form& f) {
            auto* l = qobject_cast<TForm58*>(&f);
            ASSERT_NE(l, nullptr);
            aberto = true;
            semmarcas(l, c.item);
            if (c.clubes) {
                testkit::choose(l->combopais, outro + 1);
                ASSERT_EQ(l->modo(), ModoTransferencias::clube);
                testkit::choose(l->combopais, 0);
                ASSERT_EQ(l->modo(), ModoTransferencias::todos);
                semmarcas(l, "back on every club");
            }
            clique(l->bt3);
        });
        clique(t->nova_barra,
               {c.icone * t->nova_barra->width() / 800, 20 * t->nova_barra->height() / 66});
        testkit::choose(c.menu, QString::fromUtf8(c.item));
        EXPECT_TRUE(aberto) << c.item;
    }
}

TEST_F(Navegador, TheSearchFindsPlayersAndOpensTheirClub) {
    QPointer<TForm27> s = new TForm27(nullptr);
    s->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(s));
    s->c1->setItemIndex(4);  // any strength
    s->ckpais->setChecked(false);
    s->c2->setItemIndex(0);  // goalkeepers
    clique(s->button2);
    const std::vector<int> achados = buscajogadores(mundo(), s->filtro());
    ASSERT_FALSE(achados.empty());
    EXPECT_EQ(s->gfind->GetRowCount(), int(achados.size()));
    EXPECT_EQ(MarkupStrip(s->Label9->GetMarkupText()),
              QString::fromStdString(textobusca(achados.size())));
    clique2(s->gfind, linha(s->gfind, 2));
    ASSERT_NE(TForm14::atual(), nullptr);
    EXPECT_EQ(TForm14::atual()->timeselecionado(), jog(achados[2]).time);
    navegador = TForm14::atual();
    delete s.data();
}

// The search opens with the focus in the name box: a name typed at once
// lands there; Enter in the box searches nothing (no button takes it from
// there), Tab to "Procurar" and Enter searches (the window stays, the rows
// are the players of that name); Esc closes it.
TEST_F(Navegador, TheSearchTakesANameTypedAtOnceAndProcurarByTheFocusKeys) {
    QPointer<TForm27> s = new TForm27(nullptr);
    const std::vector<int> todos = buscajogadores(mundo(), s->filtro());
    ASSERT_FALSE(todos.empty());
    jog(todos[0]).nome.setUtf8("Zéfiro Teclado");
    s->show();
    s->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    EXPECT_TRUE(s->Edit1->hasFocus());
    testkit::type(s, QString::fromUtf8("Zéfiro"));
    EXPECT_EQ(s->Edit1->text(), QString::fromUtf8("Zéfiro"));
    const int antes = s->gfind->GetRowCount();
    testkit::key(s, Qt::Key_Return);
    EXPECT_EQ(s->gfind->GetRowCount(), antes);
    for (int i = 0; i < 40 && !s->button2->hasFocus(); ++i) testkit::key(s, Qt::Key_Tab);
    ASSERT_TRUE(s->button2->hasFocus());
    testkit::key(s, Qt::Key_Return);
    ASSERT_FALSE(s.isNull());
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->modalResult(), mrNone);
    ASSERT_EQ(s->gfind->GetRowCount(), 1);
    EXPECT_EQ(s->gfind->GetCellTextByVariant("gxnome", 0), QString::fromUtf8("Zéfiro Teclado"));
    // Esc closes it.
    testkit::key(s, Qt::Key_Escape);
    processMessages();
    EXPECT_TRUE(s.isNull() || !s->isVisible());
    delete s.data();
}

// The squad's pop-up holds "Histórico de jogos": chosen on a player's row it
// opens that player's history, as the double click and "Histórico Completo"
// do.
TEST_F(Navegador, TheSquadsPopUpOpensThePlayersMatchHistory) {
    TForm14* b = abre(outro);
    const std::vector<int> e = elenconavegador(mundo(), outro);
    ASSERT_GE(e.size(), 3u);
    const int p = e[2];
    escolhe(outro, p);
    testkit::click(b->joglist, linha(b->joglist, nojogador(b, p)), Qt::RightButton);
    ASSERT_TRUE(b->menujogador->isVisible());
    int aberto = 0;
    testkit::expectModal([&](Form& f) {
        EXPECT_STREQ(f.metaObject()->className(), "vz::TForm16");
        EXPECT_EQ(consultas::jogadorconsulta, p);
        ++aberto;
        f.closeForm();
    });
    testkit::choose(b->menujogador, QString::fromUtf8("Histórico de jogos"));
    EXPECT_EQ(aberto, 1);
}

// A player's salary demand after a deal answers by "Aceitar", "Recusar" or
// Esc (the first button); the seller's refusal is a notice under one "OK".
TEST_F(Navegador, TheSalaryDemandAndTheRefusalNoticeArePressed) {
    const std::vector<int> e = elenconavegador(mundo(), outro);
    ASSERT_FALSE(e.empty());
    PedidoAumento p;
    p.jogador = e.front();
    p.comprador = usuario;
    p.valor = 100000;
    p.salariopedido = 900;
    p.fatoraumento = 0.5f;
    struct Caso {
        const char* como;
        int botao;  // 0 "Aceitar", 1 "Recusar", 2 Esc
        bool sim;
    } casos[] = {{"Aceitar", 0, true}, {"Recusar", 1, false}, {"Esc", 2, true}};
    for (const Caso& c : casos) {
        testkit::expectModal([&](Form& f) {
            auto* t = qobject_cast<TForm61*>(&f);
            ASSERT_TRUE(t) << c.como;
            ASSERT_TRUE(t->btconf->isVisible());
            if (c.botao == 0)
                testkit::click(t->bt2);
            else if (c.botao == 1)
                testkit::click(t->btconf);
            else
                testkit::key(t, Qt::Key_Escape);
        });
        EXPECT_EQ(perguntaaumento(nullptr, p).sim, c.sim) << c.como;
    }
    int avisos = 0;
    testkit::expectModal([&](Form& f) {
        auto* t = qobject_cast<TForm61*>(&f);
        ASSERT_TRUE(t);
        EXPECT_FALSE(t->btconf->isVisible());
        ++avisos;
        testkit::click(t->bt2);
    });
    (new TForm61(nullptr, std::string("Sua proposta não foi aceita")))->showModal();
    EXPECT_EQ(avisos, 1);
    EXPECT_TRUE(testkit::stepFailures().empty());
    flushDeletes();
}

}  // namespace vz::telas
