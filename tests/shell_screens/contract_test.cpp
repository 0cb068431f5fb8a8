// The contract dialogs over the main screen of a new career: what TForm24
// shows and lets the manager type, the contract it signs (the player's
// salary and contract end, the club's wage bill, the squad row), the offers
// that change nothing (a refused counter-demand, a salary over the limit),
// the counter-demand accepted, and a renewed player free to be lined up.
#include <QAction>
#include <QPointer>
#include <cmath>
#include <cstring>

#include "club/contracts.h"
#include "club/screens/contract_dialog.h"
#include "controls/grid/grid.h"
#include "controls/grid/number_edit.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/rules/lineup_rules.h"
#include "matchday/screens/lineup_screen.h"
#include "platform/services.h"
#include "shell/calendar_day_record.h"
#include "shell/dates.h"
#include "shell/finance_record.h"
#include "shell/message_record.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

double hojemundo() { return mundo().calendario[mundo().geral.dia].data; }

jogador_& jog(int j) { return mundo().jogadores[size_t(j)]; }

// The club's wage bill as the sum of its players' salaries, whole units.
int64_t somafolha(int clube) {
    int64_t s = 0;
    for (const jogador_& j : mundo().jogadores)
        if (j.time == clube) s += j.salario;
    return std::llround(double(s) / double(kMoedaEscala));
}

// The lineup state of a player on a new lineup screen of the human's club.
int estadonaescalacao(int jogador) {
    auto* e = new TForm87();
    QPointer<TForm87> guarda(e);
    int estado = -1;
    for (const linhaelenco_& l : e->escalacao().lista)
        if (l.jogador == jogador) estado = l.estado;
    delete guarda.data();
    return estado;
}

}  // namespace

class Contrato : public ScreenTest {
protected:
    // The main screen of a new career with squad row `linha` selected.
    TForm13* abre(int linha) {
        novacarreira();
        TForm13* t = abreprincipal();
        if (t) testkit::clickRow(t->gridview1, linha);
        return t;
    }
    void TearDown() override {
        delete TForm13::atual();
        ScreenTest::TearDown();
    }
};

TEST_F(Contrato, TheMainScreenOpensItFromTheButtonAndTheSquadMenu) {
    TForm13* t = abre(1);
    ASSERT_NE(t, nullptr);
    const int j = t->jogadorselecionado();
    ASSERT_GT(j, 0);
    EXPECT_TRUE(t->contrato->isEnabled());
    int aberto = 0;
    auto confere = [&](Form& f) {
        auto* d = qobject_cast<TForm24*>(&f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->jogador(), j);
        ++aberto;
        testkit::click(d->bt3);
    };
    testkit::expectModal(confere);
    testkit::click(t->contrato);
    EXPECT_EQ(aberto, 1);

    // The squad menu: a right click on the player's row.
    QAction* propor = nullptr;
    for (QAction* a : t->menuelenco->actions())
        if (a->text() == "Propor contrato") propor = a;
    ASSERT_NE(propor, nullptr);
    auto menu = [&] {
        testkit::click(t->gridview1, testkit::cellPoint(t->gridview1, 2, 1), Qt::RightButton);
        EXPECT_TRUE(t->menuelenco->isVisible());
    };
    menu();
    EXPECT_TRUE(propor->isEnabled());
    testkit::expectModal(confere);
    testkit::choose(t->menuelenco, "Propor contrato");
    EXPECT_EQ(aberto, 2);
    EXPECT_TRUE(t->contrato->isEnabled());  // nothing signed

    // A player on loan at the club gets no contract: button and item disabled.
    jog(j).emprestado = 2;
    testkit::clickRow(t->gridview1, 0);
    testkit::clickRow(t->gridview1, 1);
    EXPECT_FALSE(t->contrato->isEnabled());
    menu();
    EXPECT_FALSE(propor->isEnabled());
    testkit::key(t->menuelenco, Qt::Key_Escape);
    EXPECT_FALSE(t->menuelenco->isVisible());
    // The action itself refuses him too.
    t->novosalario();
    EXPECT_EQ(aberto, 2);
}

TEST_F(Contrato, TheDialogShowsThePlayerAndOffersOnlyAWholeSalaryAboveZero) {
    ASSERT_NE(abre(0), nullptr);
    const int j = TForm13::atual()->jogadorselecionado();
    jog(j).salario = paraMoeda(27090) + 5000;  // 27 090.5 rounds to the even 27 090
    jog(j).contratoate = codificadata(2011, 6, 26);
    QPointer<TForm24> d = new TForm24(nullptr, j);
    d->showForm();
    EXPECT_EQ(d->Label1->caption(), qs(jog(j).nome.utf8()));
    EXPECT_EQ(d->Label2->caption(), QString::fromUtf8("Salário atual: 27 090"));
    EXPECT_EQ(d->Label3->caption(), "Contrato termina em: 26/06/2011");
    EXPECT_EQ(d->Edit1->text(), "27090");
    EXPECT_EQ(d->combom->currentText(), "6 meses");
    EXPECT_EQ(d->meses(), 6);
    EXPECT_TRUE(d->CHButton1->isEnabled());
    testkit::choose(d->combom, 2);
    EXPECT_EQ(d->meses(), 24);

    // "Oferecer" follows the box.
    struct Caso {
        const char* texto;
        bool oferece;
    };
    for (const Caso& c : {Caso{"", false}, Caso{"0", false}, Caso{"000", false}, Caso{"7", true},
                          Caso{"0500", true}}) {
        testkit::fill(d->Edit1, c.texto);
        EXPECT_EQ(d->CHButton1->isEnabled(), c.oferece) << c.texto;
    }
    // Typing keeps digits only, seven at most.
    testkit::fill(d->Edit1, "-1a2.3,45678901");
    EXPECT_EQ(d->Edit1->text(), "1234567");

    // The arrows step by 500 within 500 .. 9 999 999.
    struct Passo {
        const char* antes;
        bool sobe;
        const char* depois;
    };
    for (const Passo& p : {Passo{"9999499", true, "9999999"}, Passo{"9999500", true, "9999500"},
                           Passo{"", true, "500"}, Passo{"501", false, "1"},
                           Passo{"500", false, "500"}, Passo{"0", false, "0"}}) {
        testkit::fill(d->Edit1, p.antes);
        // The arrows' upper half goes up, the lower half down.
        QWidget* setas = d->Edit1->Buttons();
        testkit::click(setas, QPoint(setas->width() / 2, setas->height() * (p.sobe ? 1 : 3) / 4));
        EXPECT_EQ(d->Edit1->text(), p.depois) << p.antes << (p.sobe ? " up" : " down");
    }
    // The Up key is the up arrow.
    testkit::fill(d->Edit1, "1000");
    testkit::key(d, Qt::Key_Up);
    EXPECT_EQ(d->Edit1->text(), "1500");
    delete d.data();

    // An ended contract.
    jog(j).contratoate = hojemundo() - 1;
    d = new TForm24(nullptr, j);
    EXPECT_EQ(d->Label3->caption(), "Contrato termina em: expirado");
    delete d.data();
}

TEST_F(Contrato, AnOfferThatMeetsTheDemandSignsItAndTheRowShowsIt) {
    TForm13* t = abre(3);
    ASSERT_NE(t, nullptr);
    const int j = t->jogadorselecionado();
    const int clube = mundo().geral.timeatual;
    jog(j).avenda = 1;
    jog(j).precovenda = jog(j).passe * 2;
    const int32_t oferta = exigenciacontrato(mundo(), j, 24) + 1000;
    testkit::expectModal([&](Form& f) {
        auto& d = dynamic_cast<TForm24&>(f);
        testkit::choose(d.combom, 2);
        testkit::fill(d.Edit1, QString::number(oferta));
        testkit::click(d.CHButton1);
        EXPECT_EQ(d.modalResult(), mrOk);
    });
    testkit::click(t->contrato);

    int ano, mes, dia;
    decodificadata(hojemundo(), ano, mes, dia);
    EXPECT_EQ(jog(j).salario, paraMoeda(oferta));
    EXPECT_EQ(jog(j).contratoate, codificadata(ano + 2, mes, dia));
    EXPECT_EQ(jog(j).avenda, 0);  // off the transfer list
    EXPECT_EQ(mundo().financas[size_t(clube)].folha, somafolha(clube));
    // The squad row shows the new salary and the value again; selling or
    // offering again waits for another selection.
    const int r = t->gridview1->GetSelectedRow();
    QString salario, passe;
    t->gridview1->GetCellString(t->gridview1->ColumnByName("salario")->GetIndex(), r, salario);
    t->gridview1->GetCellString(t->gridview1->ColumnByName("passe")->GetIndex(), r, passe);
    EXPECT_EQ(salario, qs(formatanumero(oferta)));
    EXPECT_EQ(passe, qs(formatadinheirok(int32_t(unidadesMoeda(jog(j).passe)))));
    EXPECT_FALSE(t->contrato->isEnabled());
    EXPECT_FALSE(t->vender->isEnabled());
    ASSERT_EQ(testkit::modalsShown().size(), 1u);
}

TEST_F(Contrato, ARefusedCounterDemandOrAnOfferOverTheLimitChangesNothing) {
    TForm13* t = abre(5);
    ASSERT_NE(t, nullptr);
    const int j = t->jogadorselecionado();
    const int clube = mundo().geral.timeatual;
    const jogador_ antes = jog(j);
    const financa_ financa = mundo().financas[size_t(clube)];
    const size_t noticias = mundo().mensagens.size();
    const int32_t exigencia = exigenciacontrato(mundo(), j, 6);
    QString exigido;
    testkit::expectModal([&](Form& f) {
        auto& d = dynamic_cast<TForm24&>(f);
        testkit::expectModal([&](Form& c) {
            auto& p = dynamic_cast<TForm25&>(c);
            exigido = p.Label2->caption();
            testkit::click(p.button2);
        });
        testkit::fill(d.Edit1, QString::number(exigencia - 1));
        testkit::click(d.CHButton1);
        EXPECT_EQ(d.modalResult(), mrNone);  // the manager may offer again
        testkit::fill(d.Edit1, "9999999");
        testkit::click(d.CHButton1);
        EXPECT_EQ(d.modalResult(), mrNone);
        testkit::click(d.bt3);
    });
    testkit::click(t->contrato);
    EXPECT_EQ(exigido, qs("$" + formatanumero(exigencia)));
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(
        testkit::messageBoxes()[0].text,
        qs("Salário maior que o limite para este jogador que é $" + formatanumero(5 * exigencia)));
    EXPECT_EQ(std::memcmp(&jog(j), &antes, sizeof antes), 0);
    EXPECT_EQ(std::memcmp(&mundo().financas[size_t(clube)], &financa, sizeof financa), 0);
    EXPECT_EQ(mundo().mensagens.size(), noticias);
    EXPECT_TRUE(t->contrato->isEnabled());
}

TEST_F(Contrato, AnAcceptedCounterDemandSignsAndTheRenewedPlayerCanBeLinedUp) {
    TForm13* t = abre(2);
    ASSERT_NE(t, nullptr);
    const int j = t->jogadorselecionado();
    jog(j).contratoate = hojemundo() - 1;
    EXPECT_EQ(estadonaescalacao(j), kBloqueado);

    const int32_t exigencia = exigenciacontrato(mundo(), j, 12);
    testkit::expectModal([&](Form& f) {
        auto& d = dynamic_cast<TForm24&>(f);
        testkit::expectModal([](Form& c) { testkit::click(dynamic_cast<TForm25&>(c).button1); });
        testkit::choose(d.combom, 1);
        testkit::fill(d.Edit1, "1000");
        testkit::click(d.CHButton1);
        EXPECT_EQ(d.modalResult(), mrOk);  // both close
    });
    testkit::click(t->contrato);
    EXPECT_EQ(jog(j).salario, paraMoeda(exigencia));
    EXPECT_GT(jog(j).contratoate, hojemundo());
    EXPECT_EQ(estadonaescalacao(j), kLivre);
}

}  // namespace vz::telas
