// The career's questions at the desktop, over the main screen of a new
// career: each question opens its dialog, and the answer given there is the
// one played (the player sold or kept, lent or kept; the death told).
#include <QPointer>

#include "career/firings.h"
#include "career/humans.h"
#include "career/job_offers.h"
#include "career/managers.h"
#include "career/screens/dismissal_dialog.h"
#include "career/screens/job_offers_screen.h"
#include "career/screens/manager_changes_dialog.h"
#include "career/screens/resignation_dialog.h"
#include "club/loans.h"
#include "club/offers.h"
#include "club/screens/death_notice_dialog.h"
#include "club/screens/loan_request_dialog.h"
#include "club/screens/purchase_offer_dialog.h"
#include "controls/grid/grid.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "loop/main_screen_rules.h"
#include "platform/controls.h"
#include "platform/testkit/testkit.h"
#include "shell/club_record.h"
#include "shell/manager_change_record.h"
#include "shell/manager_record.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

namespace vz::telas {

namespace {

jogador_& jog(int j) { return mundo().jogadores[size_t(j)]; }

QString nometec(int t) { return qs(mundo().tecnicos[size_t(t)].nome.utf8()); }

// The players of a club in row order.
std::vector<int> jogadoresde(int clube) {
    std::vector<int> v;
    for (size_t p = 1; p < mundo().jogadores.size(); ++p)
        if (mundo().jogadores[p].time == clube) v.push_back(int(p));
    return v;
}

// The game menu's item, as a person chooses it: the toolbar's "Opções" icon
// (x 110..147 of the 800 x 66 picture) drops the menu, a click on the item.
void escolhe(TForm13* t, const char* texto) {
    Image* barra = t->nova_barra;
    testkit::click(barra, QPoint(128 * barra->width() / 800, 30 * barra->height() / 66));
    testkit::choose(t->menujogo, QString::fromUtf8(texto));
}

// The first computer club of the human's division.
int compradorda(int humano) {
    const World& w = mundo();
    for (int t = 0; t < w.geral.numtimes; ++t)
        if (!w.times[size_t(t)].humano &&
            w.times[size_t(t)].divisao == w.times[size_t(humano)].divisao)
            return t;
    return -1;
}

}  // namespace

class PerguntasCarreira : public ScreenTest {
protected:
    // The main screen of a new career; the first human's pre-round events
    // are left out (telainicial) unless a test fires its timer.
    TForm13* abre(uint32_t semente = 1) {
        novacarreira(semente);
        mundo().telainicial = 1;
        mostratelaprincipal();
        return TForm13::atual();
    }
    void TearDown() override {
        delete TForm13::atual();
        ScreenTest::TearDown();
    }
    int humano() const { return mundo().geral.timeatual; }
    // A player of the human's squad, not on loan.
    int umjogador() const {
        for (int p : ordemelenco(mundo(), humano()))
            if (mundo().jogadores[size_t(p)].emprestado == 0) return p;
        return 0;
    }
};

TEST_F(PerguntasCarreira, APurchaseOfferIsAnsweredInItsDialogAndTheBuyerPaysOnce) {
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim ? "Sim" : "Não");
        ASSERT_NE(abre(), nullptr);
        const int j = umjogador(), b = compradorda(humano());
        ASSERT_GT(j, 0);
        ASSERT_GE(b, 0);
        const moeda caixacomprador = mundo().times[size_t(b)].caixa;
        const moeda caixavendedor = mundo().times[size_t(humano())].caixa;
        QString oferta;
        int abertos = 0;
        testkit::expectModal([&](Form& f) {
            auto* d = qobject_cast<TForm68*>(&f);
            ASSERT_NE(d, nullptr) << f.metaObject()->className();
            ++abertos;
            EXPECT_EQ(d->lbjogador->caption(), qs(jog(j).nome.utf8()));
            EXPECT_EQ(d->lbclube->caption(), qs(mundo().times[size_t(b)].nome.utf8()));
            oferta = d->lboferta->caption();
            testkit::click(sim ? static_cast<QWidget*>(d->bt3) : d->GradButton1);
        });
        const bool vendido = respondepropostacomputador(mundo(), j, b);
        EXPECT_EQ(abertos, 1);
        EXPECT_EQ(vendido, sim);
        if (sim) {
            EXPECT_EQ(jog(j).time, b);
            // The price the dialog showed is the fee (his value now); the
            // buyer is given the fee back and ends 3200 raw units higher.
            const moeda fee = jog(j).passe;
            EXPECT_GT(fee, 0);
            EXPECT_EQ(qs(formatadinheiro(int32_t(fee / kMoedaEscala))), oferta);
            EXPECT_EQ(mundo().times[size_t(b)].caixa, caixacomprador + 3200);
        } else {
            EXPECT_EQ(jog(j).time, humano());
            EXPECT_EQ(mundo().times[size_t(b)].caixa, caixacomprador);
            EXPECT_EQ(mundo().times[size_t(humano())].caixa, caixavendedor);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(PerguntasCarreira, ALoanRequestIsAnsweredInItsDialog) {
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim ? "Sim" : "Não");
        ASSERT_NE(abre(), nullptr);
        const int j = umjogador(), b = compradorda(humano());
        jog(j).emprestado = 1;  // offered for loan
        int abertos = 0;
        testkit::expectModal([&](Form& f) {
            auto* d = qobject_cast<TForm59*>(&f);
            ASSERT_NE(d, nullptr) << f.metaObject()->className();
            ++abertos;
            EXPECT_EQ(d->lbjogador->caption(), qs(jog(j).nome.utf8()));
            const time_& c = mundo().times[size_t(b)];
            EXPECT_EQ(d->lbclube->caption(),
                      qs(c.nome.utf8() + " (" + std::to_string(c.divisao) + "ª divisão)"));
            testkit::click(sim ? static_cast<QWidget*>(d->bt3) : d->GradButton1);
        });
        EXPECT_EQ(respondepropostaemprestimo(mundo(), j, b), sim);
        EXPECT_EQ(abertos, 1);
        EXPECT_EQ(jog(j).time, sim ? b : humano());
        EXPECT_EQ(jog(j).emprestado, sim ? 2 : 1);  // refused: still offered
        TearDown();
        SetUp();
    }
}

TEST_F(PerguntasCarreira, AnOldPlayersDeathIsToldBeforeTheSquadIsShownWithoutHim) {
    TForm13* t = abre();
    ASSERT_NE(t, nullptr);
    World& w = mundo();
    mundo().telainicial = 0;
    w.geral.tipo = 1;
    const int j = umjogador();
    jog(j).idade = 61;  // older than 60: he dies on the first league day
    const int pontos = w.times[size_t(humano())].pontos[1];
    std::vector<QString> vistos;
    bool naquadro = true;
    testkit::handleModals([&](Form& f) {
        vistos.push_back(f.metaObject()->className());
        auto* d = qobject_cast<TForm72*>(&f);
        if (!d) return false;  // any other question: its dialog closed, "Não"
        EXPECT_EQ(d->lbnome->caption(), qs(jog(j).nome.utf8()));
        // The squad grid still lists him while the notice is up.
        naquadro = false;
        for (int r = 0; r < t->gridview1->GetRowCount(); ++r) {
            QString id;
            t->gridview1->GetCellString(0, r, id);
            if (id.toInt() == j) naquadro = true;
        }
        testkit::click(d->bt3);
        return true;
    });
    testkit::fireTimer(*t->Timer1);
    testkit::handleModals(nullptr);
    EXPECT_EQ(std::count(vistos.begin(), vistos.end(), "vz::TForm72"), 1);
    EXPECT_TRUE(naquadro);
    EXPECT_EQ(jog(j).time, -1);
    EXPECT_EQ(w.times[size_t(humano())].pontos[1], pontos - 5);
    for (int r = 0; r < t->gridview1->GetRowCount(); ++r) {
        QString id;
        t->gridview1->GetCellString(0, r, id);
        EXPECT_NE(id.toInt(), j);
    }
}

// Hot seat with two humans on a league day, each with a player of 61 (who
// dies when his club's events run) and the first on turn with a second one: each
// human hears his own events once, on his own turn. A "Não" to the
// resignation changes nothing and brings no second draw of events; a "Sim"
// shows the dismissal notice with the names of the notice (the manager who
// left, his successor) and passes the turn to the next human, who moves
// into the same slot and hears his own events.
TEST_F(PerguntasCarreira, HotSeatHumansHearTheirOwnEventsOnceAndResignAtTheirTurn) {
    novacarreira();
    World& w = mundo();
    const int a = w.geral.humanos[1];
    // A second human takes a computer club of the first one's division.
    const int b = compradorda(a);
    const int tb = adicionahumano(w, "Técnico 2");
    ASSERT_GE(tb, 0);
    deixatime(w, b, w.times[size_t(b)].tecnico);
    assumetime(w, b, tb);
    ASSERT_EQ(w.geral.numhumanos, 2);
    w.geral.tipo = 1;
    for (int t : {a, b}) w.times[size_t(t)].numjogadores = 14;  // no purchase offers

    std::vector<QString> vistos;
    std::vector<int> mortos;
    bool demitir = false;
    QString antigo, sucessor;
    testkit::handleModals([&](Form& f) {
        vistos.push_back(f.objectName());
        if (auto* d = qobject_cast<TForm72*>(&f)) {
            mortos.push_back(w.geral.timeatual);
            testkit::click(d->bt3);
        } else if (auto* d = qobject_cast<TForm65*>(&f)) {
            testkit::click(demitir ? static_cast<QWidget*>(d->btsim) : d->btnao);
        } else if (auto* d = qobject_cast<TForm31*>(&f)) {
            antigo = d->lbtecnico->caption();
            sucessor = d->lbsucessor->caption();
            testkit::click(d->btcontinuar);
        } else {
            return false;
        }
        return true;
    });
    w.telainicial = 0;  // as after a new game: the first human hears his events
    mostratelaprincipal();
    TForm13* t = TForm13::atual();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(w.geral.timeatual, std::min(a, b));
    const int primeiro = w.geral.timeatual, segundo = std::max(a, b);
    const int tecprimeiro = w.times[size_t(primeiro)].tecnico;
    const std::vector<int> e1 = jogadoresde(primeiro), e2 = jogadoresde(segundo);
    const int outro = e1[4];
    jog(e1[3]).idade = jog(outro).idade = jog(e2[3]).idade = 61;
    testkit::fireTimer(*t->Timer1);
    EXPECT_EQ(mortos, std::vector<int>{primeiro});

    // "Não": the same human, no second draw of his events.
    escolhe(t, "Se demitir");
    EXPECT_EQ(w.geral.timeatual, primeiro);
    EXPECT_TRUE(w.times[size_t(primeiro)].humano);
    EXPECT_EQ(mortos.size(), 1u);
    EXPECT_EQ(jog(outro).time, primeiro);

    // "Sim": he leaves; the notice names him and the successor the board hired.
    demitir = true;
    escolhe(t, "Se demitir");
    testkit::handleModals(nullptr);
    EXPECT_FALSE(w.times[size_t(primeiro)].humano);
    const int novo = w.times[size_t(primeiro)].tecnico;
    ASSERT_NE(novo, tecprimeiro);
    EXPECT_EQ(antigo, nometec(tecprimeiro));
    EXPECT_EQ(sucessor, QString::fromUtf8("Para seu lugar foi contratado ") + nometec(novo));
    EXPECT_EQ(w.geral.timeatual, segundo);
    EXPECT_EQ(mortos, (std::vector<int>{primeiro, segundo}));
    EXPECT_EQ(std::count(vistos.begin(), vistos.end(), "Form65"), 2);
    EXPECT_EQ(std::count(vistos.begin(), vistos.end(), "Form31"), 1);
}

// The round's manager changes are shown while the review's list holds them;
// the list is empty once the review returns.
TEST_F(PerguntasCarreira, TheRoundsManagerChangesAreShownBeforeTheListIsEmptied) {
    ASSERT_NE(abre(), nullptr);
    World& w = mundo();
    w.geral.vertrocatecnicos = 1;
    int fraco = -1;
    for (int c = 0; c < w.geral.numtimes && fraco < 0; ++c)
        if (!w.times[size_t(c)].humano && w.times[size_t(c)].divisao > 0) fraco = c;
    ASSERT_GE(fraco, 0);
    w.times[size_t(fraco)].confianca = 5;
    w.times[size_t(fraco)].classificacao[1] = 12;
    const int antigo = w.times[size_t(fraco)].tecnico;
    size_t linhas = 0;
    QString lista;
    testkit::expectModal([&](Form& f) {
        auto* d = qobject_cast<TForm57*>(&f);
        ASSERT_NE(d, nullptr) << f.metaObject()->className();
        linhas = w.demissoesrodada.size();
        lista = qs(d->lista->Caption().HTMLText());
        testkit::click(d->btcontinuar);
    });
    w.geral.tipo = 1;
    demissoes(w);
    EXPECT_GE(linhas, 1u);
    EXPECT_TRUE(lista.contains(qs(w.times[size_t(fraco)].nome.utf8())));
    EXPECT_TRUE(lista.contains(nometec(antigo)));
    EXPECT_TRUE(w.demissoesrodada.empty());
}

// The job offers: the offer chosen is the club taken, "Rejeitar todos"
// takes none; a club without a manager takes the human and moves nobody
// into his old club.
TEST_F(PerguntasCarreira, AJobOfferTakenIsTheOneChosenAndRejectingTakesNone) {
    struct Caso {
        int escolha;  // 0..2, -1 "Rejeitar todos"
        bool semtecnico;
    };
    for (const Caso c : {Caso{1, false}, Caso{-1, false}, Caso{0, true}}) {
        SCOPED_TRACE(c.escolha);
        ASSERT_NE(abre(), nullptr);
        World& w = mundo();
        const int humano = w.geral.timeatual;
        const int h = w.times[size_t(humano)].tecnico;
        std::vector<int> clubes;
        for (int t = 0; t < w.geral.numtimes && clubes.size() < 3; ++t)
            if (!w.times[size_t(t)].humano && w.tecnicoValido(w.times[size_t(t)].tecnico))
                clubes.push_back(t);
        ASSERT_EQ(clubes.size(), 3u);
        if (c.semtecnico) deixatime(w, clubes[0], w.times[size_t(clubes[0])].tecnico);
        std::vector<int> tecnicos;
        for (int t : clubes) tecnicos.push_back(w.times[size_t(t)].tecnico);
        for (int k = 0; k < 3; ++k) w.listapropostas[k] = clubes[size_t(k)];
        w.geral.tecnicoatual = h;
        testkit::expectModal([&](Form& f) {
            auto* d = qobject_cast<TForm30*>(&f);
            ASSERT_NE(d, nullptr) << f.metaObject()->className();
            EXPECT_EQ(d->escolha(), 0);  // the first offer is chosen at first
            if (c.escolha < 0) {
                testkit::click(d->btrejeitar);
                return;
            }
            testkit::click(d->r[size_t(c.escolha)]);
            EXPECT_EQ(d->lbplantel->caption(),
                      qs("Plantel - " + w.times[size_t(clubes[size_t(c.escolha)])].nome.utf8()));
            testkit::click(d->btassumir);
        });
        const int tomado = mostrapropostas(w);
        if (c.escolha < 0) {
            EXPECT_EQ(tomado, -1);
            EXPECT_EQ(w.tecnicos[size_t(h)].time, humano);
        } else {
            const int x = clubes[size_t(c.escolha)];
            EXPECT_EQ(tomado, x);
            EXPECT_EQ(w.tecnicos[size_t(h)].time, x);
            // His old club gets the offering club's manager: nobody when it had none.
            EXPECT_EQ(w.times[size_t(humano)].tecnico, tecnicos[size_t(c.escolha)]);
        }
        // The other offering clubs keep their managers.
        for (int k = 0; k < 3; ++k) {
            if (k != c.escolha) {
                EXPECT_EQ(w.times[size_t(clubes[size_t(k)])].tecnico, tecnicos[size_t(k)]);
            }
        }
        EXPECT_EQ(w.listapropostas[0], -1);
        TearDown();
        SetUp();
    }
}

}  // namespace vz::telas
