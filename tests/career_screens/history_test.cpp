// The club's matches of the season and the head-to-head history, on a
// career played headless for part of a season: their rows are the core's,
// the filter and the club lists answer, a played match opens its report.
#include <unistd.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "career/archives.h"
#include "career/club_history.h"
#include "career/head_to_head.h"
#include "career/screens/club_record_screen.h"
#include "career/screens/head_to_head_screen.h"
#include "career/screens/season_matches_screen.h"
#include "club/screens/transfer_log_screen.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "loop/main_screen_rules.h"
#include "matchday/screens/report_screen.h"
#include "platform/form_registry.h"
#include "platform/testkit/testkit.h"
#include "season/screens/competition_kit.h"
#include "shell/archive_table.h"
#include "shell/match_record.h"
#include "shell/save_file.h"
#include "shell/screens/consultas.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/transfer_record.h"
#include "shell/world.h"
#include "tests/support/scratch.h"
#include "tests/support/screens/career.h"

namespace vz::telas {

namespace {

using Parada = std::function<bool(const World&, const ProximaTela&)>;
// The career is played once, on the first call, and kept for the whole run, since simulating it is
// the slow part. The predicate ends play once geral.rodada reaches 8, so the season has matches
// behind it and matches still to come. Callers get a const reference and assign it into mundo(),
// which leaves this one unchanged for the next test.
const World& liga() {
    static auto w = carreira(
        {}, Parada([](const World& w, const ProximaTela&) { return w.geral.rodada >= 8; }), 120);
    return *w;
}

class Historia : public ScreenTest {};

// sendEvent delivers the key before it returns, so a test can check the effect on the next line.
// Only the press is sent, with no release after it.
void tecla(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, key, m);
    QCoreApplication::sendEvent(w, &e);
}

// Clicks the middle of a row, found from the row's own rectangle in grid coordinates. A double
// click is sent as the four events Qt itself delivers: press, release, double click, release.
void clicalinha(TGxGrid* g, int row, bool duplo = false) {
    const TRect r = g->GetRowRect(row);
    const QPointF p(g->width() / 2.0, (r.top + r.bottom) / 2.0);
    std::vector<QEvent::Type> tipos{QEvent::MouseButtonPress, QEvent::MouseButtonRelease};
    if (duplo) tipos.insert(tipos.end(), {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease});
    for (auto t : tipos) {
        // Qt's buttons argument is the state after the event: a release leaves no button held,
        // while a press or a double click has the left one down.
        QMouseEvent e(t, p, g->mapToGlobal(p), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(g, &e);
    }
}

// Reads the text the grid itself gives for a cell, so the tests compare what is shown and not the
// data behind it. The column must exist, because the lookup is dereferenced at once.
std::string celula(TGxGrid* g, const char* coluna, int row) {
    QString s;
    g->GetCellString(g->ColumnByName(coluna)->GetIndex(), row, s);
    return utf8(s);
}

// The item of a list with this text, chosen as a person chooses it.
bool escolhe(TVzComboBox* c, const std::string& texto) {
    // A text missing from the list gives a negative index. Returning false then lets the caller's
    // ASSERT_TRUE stop the test, instead of going on with the old choice.
    const int i = c->findText(qs(texto));
    if (i < 0) return false;
    c->setCurrentIndex(i);
    return true;
}

}  // namespace

TEST_F(Historia, TheSeasonMatchesFilterAndOpenThePlayedMatchesReports) {
    mundo() = liga();
    const World& w = mundo();
    const int time = w.geral.timeatual;
    // The registry's factory takes only a parent, so the club to show is handed over in this
    // global, which must be set before the form is created.
    consultas::timejogos = time;
    QPointer<TForm18> f = qobject_cast<TForm18*>(registeredForms().at("TForm18")(nullptr));
    ASSERT_TRUE(f);
    f->show();
    foto(f, "TForm18");
    EXPECT_EQ(f->Label1->text(), nomeclube(w, time));

    struct Caso {
        const char* filtro;
        int tipo;
    };
    // Type -1 asks jogosdotime for every match. That case comes first and touches no combo, so it
    // also checks the list the form opens with; the other two choose their filter first.
    for (const Caso& c : {Caso{"Todos os jogos", -1}, Caso{"Nacional", 1}, Caso{"Amistosos", 0}}) {
        SCOPED_TRACE(c.filtro);
        if (std::string(c.filtro) != "Todos os jogos") {
            ASSERT_TRUE(escolhe(f->combo1, c.filtro));
        }
        const std::vector<LinhaJogoTime> jogos = jogosdotime(w, time, c.tipo);
        // This has to be an ASSERT: the loop below reads grid rows by the core's count, and
        // differing counts would make it read rows that aren't there.
        ASSERT_EQ(f->list1->GetRowCount(), int(jogos.size()));
        for (int r = 0; r < int(jogos.size()); ++r) {
            const LinhaJogoTime& j = jogos[size_t(r)];
            EXPECT_EQ(f->partidadalinha(r), j.partida);
            EXPECT_EQ(celula(f->list1, "gxdata", r), j.datatexto);
            EXPECT_EQ(celula(f->list1, "gxforacasa", r), j.local);
            // The three cells are joined so that one comparison covers the whole pairing; a match
            // not yet played reads as the home club, "x" and the away club.
            EXPECT_EQ(celula(f->list1, "gxtime1", r) + " " + celula(f->list1, "gxx", r) + " " +
                          celula(f->list1, "gxtime2", r),
                      j.time1 + " " + j.placar + " " + j.time2);
            EXPECT_EQ(celula(f->list1, "gxnomecamp", r), j.campeonato);
        }
    }
    // The loop left the list on "Amistosos", so the league has to be chosen again before looking
    // for a played and a future row.
    ASSERT_TRUE(escolhe(f->combo1, "Nacional"));
    ASSERT_GT(f->list1->GetRowCount(), 8);

    // A played league match opens its stored report; one still to come
    // opens nothing.
    int jogada = -1, futura = -1;
    // partidadalinha is negative for a match still to come, so its sign separates the two kinds.
    // The first row of each is kept, and -1 is left if there is none.
    for (int r = 0; r < f->list1->GetRowCount(); ++r) {
        if (f->partidadalinha(r) >= 0 && jogada < 0) jogada = r;
        if (f->partidadalinha(r) < 0 && futura < 0) futura = r;
    }
    ASSERT_GE(jogada, 0);
    ASSERT_GE(futura, 0);
    // Makes sure the world holds a report for this match, so a failure further on points to the
    // screen and not to missing data.
    const int sumula = achasumulapartida(w, f->partidadalinha(jogada));
    ASSERT_GE(sumula, 0);
    EXPECT_EQ(celula(f->list1, "gxx", futura), "x");
    QString casa;
    // The handler is registered before the double click because the report is modal: it has to be
    // inspected and closed from within the handler. The text is copied out, as the form is closed
    // by the time it is compared.
    testkit::expectModal([&](Form& s) {
        auto* r = qobject_cast<TForm52*>(&s);
        ASSERT_TRUE(r);
        casa = r->nometime1->GetMarkupText();
        s.closeForm();
    });
    clicalinha(f->list1, jogada, true);
    // The label gives markup, which may hold more than the bare name, so the club is looked for
    // inside it.
    EXPECT_TRUE(casa.contains(qs(celula(f->list1, "gxtime1", jogada)))) << casa.toStdString();
    // The list of modals grows through the test, so the check is that its size stays the same
    // across the click.
    const size_t antes = testkit::modalsShown().size();
    clicalinha(f->list1, futura, true);
    EXPECT_EQ(testkit::modalsShown().size(), antes);

    // Enter closes the screen.
    tecla(f, Qt::Key_Return);
    // The QPointer turns null only when the form is really destroyed, so pending deletions are run
    // before checking it.
    flushDeletes();
    EXPECT_TRUE(f.isNull());
}

TEST_F(Historia, TheHeadToHeadListsEveryMeetingOfTheTwoClubsChosen) {
    mundo() = liga();
    const World& w = mundo();
    const int time = w.geral.timeatual;
    // A club the human's club has met, and one it never met.
    int rival = -1, estranho = -1;
    for (int t = 0; t < w.numTimesEmJogo(); ++t) {
        if (t == time) continue;
        // The first club on each side of the count is taken: one with at least one meeting, one
        // with none. The human's own club is skipped.
        const int jogos = confronto(w, time, t).jogos;
        if (jogos > 0 && rival < 0) rival = t;
        if (jogos == 0 && estranho < 0) estranho = t;
    }
    ASSERT_GE(rival, 0);
    ASSERT_GE(estranho, 0);

    // Opened from the rankings menu: nothing chosen, nothing shown.
    consultas::confrontotimes[0] = consultas::confrontotimes[1] = -1;
    QPointer<TForm15> f = qobject_cast<TForm15*>(registeredForms().at("TForm15")(nullptr));
    ASSERT_TRUE(f);
    f->show();
    EXPECT_EQ(f->Gridview1->GetRowCount(), 0);
    EXPECT_TRUE(f->Label1->text().isEmpty());
    const std::string nometime = utf8(nomeclube(w, time)), nomerival = utf8(nomeclube(w, rival));
    ASSERT_TRUE(escolhe(f->c1, nometime));
    ASSERT_TRUE(escolhe(f->c2, nometime));
    tecla(f, Qt::Key_Return);  // the same club twice: nothing
    EXPECT_EQ(f->Gridview1->GetRowCount(), 0);

    ASSERT_TRUE(escolhe(f->c2, nomerival));
    tecla(f, Qt::Key_Return);
    foto(f, "TForm15");
    // The clubs go in the same order as in c1 and c2, since time1, time2 and the totals depend on
    // which club is first.
    const Confrontos c = mostraconfrontos(w, time, rival);
    ASSERT_EQ(f->Gridview1->GetRowCount(), int(c.linhas.size()));
    for (int r = 0; r < int(c.linhas.size()); ++r) {
        EXPECT_EQ(celula(f->Gridview1, "gxt1", r), c.linhas[size_t(r)].time1);
        EXPECT_EQ(celula(f->Gridview1, "gxp", r), c.linhas[size_t(r)].placar);
        EXPECT_EQ(celula(f->Gridview1, "gxt2", r), c.linhas[size_t(r)].time2);
        EXPECT_EQ(celula(f->Gridview1, "gxcamp", r), c.linhas[size_t(r)].campeonato);
    }
    EXPECT_EQ(utf8(f->Label4->text()), c.jogos);
    EXPECT_EQ(utf8(f->Label5->text()), c.totais1);
    EXPECT_EQ(utf8(f->Label1->text()), nometime);
    EXPECT_EQ(utf8(f->Label2->text()), nomerival);

    // Two clubs that never met: "0 jogos" and no totals.
    ASSERT_TRUE(escolhe(f->c2, utf8(nomeclube(w, estranho))));
    // The button is used here where Enter was used above, so both ways of asking are covered.
    testkit::click(f->bt3);
    EXPECT_EQ(f->Gridview1->GetRowCount(), 0);
    EXPECT_EQ(f->Label4->text(), "0 jogos");
    EXPECT_TRUE(f->Label5->text().isEmpty());
    EXPECT_TRUE(f->Label6->text().isEmpty());
    testkit::key(f, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(f.isNull());

    // Opened on two clubs (the next-opponent panel): shown at once.
    consultas::confrontotimes[0] = time;
    consultas::confrontotimes[1] = rival;
    QPointer<TForm15> g = qobject_cast<TForm15*>(registeredForms().at("TForm15")(nullptr));
    ASSERT_TRUE(g);
    // The rows are checked without calling show(), so the form must have filled itself while being
    // created.
    EXPECT_EQ(g->Gridview1->GetRowCount(), int(c.linhas.size()));
    // A position in the combo isn't a club number, so timedaposicao translates it before the
    // comparison.
    EXPECT_EQ(g->timedaposicao(g->c1->itemIndex()), time);
    EXPECT_EQ(g->timedaposicao(g->c2->itemIndex()), rival);
    delete g;
}

// A career whose copy of its past seasons can no longer be read back (a
// disk that fails; the save file it was loaded from plays no part): the
// head-to-head, the club record and the transfer log tell it in a box, with
// no half-read rows and no message squeezed into a label.
TEST_F(Historia, PastSeasonsThatCannotBeReadBackAreToldInABox) {
    vzt::Pasta pasta;
    const std::string arquivo = pasta / "liga.s11";
    mundo() = liga();
    ASSERT_TRUE(salvajogoem(mundo(), arquivo));
    // Loading replaces mundo() with a career read from disk, whose resultados has an open archive
    // behind it, as the test checks before cutting it. The reference w is taken only after this.
    const ResultadoCarga carga = carregajogo(mundo(), pasta.caminho, "liga.s11");
    ASSERT_EQ(carga.resultado, Carregou::carregado) << carga.mensagem;
    const World& w = mundo();
    const int time = w.geral.timeatual;
    int rival = -1;
    // The rival is picked while the archive is still whole.
    for (int t = 0; t < w.numTimesEmJogo() && rival < 0; ++t)
        if (t != time && confronto(w, time, t).jogos > 0) rival = t;
    ASSERT_GE(rival, 0);
    ASSERT_NE(w.resultados.arquivo(), nullptr);
    // Cutting the file to zero bytes through its open descriptor leaves the world in memory still
    // counting past matches, while their bytes are gone. This single cut has to make all the reads
    // below fail, the transfer log's included.
    ASSERT_EQ(::ftruncate(w.resultados.arquivo()->descritor(), 0), 0);

    // The next-opponent panel keeps its one-line heading; the message takes
    // the lines of the totals.
    const TextosConfronto painel = vz::mostraconfronto(w, time, rival);
    EXPECT_EQ(painel.resumo, "<shad>Histórico de Confrontos</shad>");
    EXPECT_NE(painel.placar.find(kMsgArquivoIlegivel), std::string::npos);

    consultas::confrontotimes[0] = consultas::confrontotimes[1] = -1;
    QPointer<TForm15> f = qobject_cast<TForm15*>(registeredForms().at("TForm15")(nullptr));
    ASSERT_TRUE(f);
    f->show();
    ASSERT_TRUE(escolhe(f->c1, utf8(nomeclube(w, time))));
    ASSERT_TRUE(escolhe(f->c2, utf8(nomeclube(w, rival))));
    // The list of boxes also grows through the test, so each screen is checked for exactly one
    // more than before, and the newest is the one read.
    size_t caixas = testkit::messageBoxes().size();
    testkit::click(f->bt3);
    ASSERT_EQ(testkit::messageBoxes().size(), caixas + 1);
    EXPECT_EQ(utf8(testkit::messageBoxes().back().text), kMsgArquivoIlegivel);
    EXPECT_EQ(f->Gridview1->GetRowCount(), 0);
    EXPECT_TRUE(f->Label4->text().isEmpty());
    EXPECT_TRUE(f->Label5->text().isEmpty());
    testkit::key(f, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(f.isNull());

    consultas::timehistorico = time;
    // Counted before the form is created, so a box raised by the constructor or by show() counts
    // either way.
    caixas = testkit::messageBoxes().size();
    QPointer<TForm55> r = qobject_cast<TForm55*>(registeredForms().at("TForm55")(nullptr));
    ASSERT_TRUE(r);
    r->show();
    ASSERT_EQ(testkit::messageBoxes().size(), caixas + 1);
    EXPECT_EQ(utf8(testkit::messageBoxes().back().text), kMsgArquivoIlegivel);
    EXPECT_EQ(r->Grid->GetRowCount(), 0);
    delete r;

    // With no stored transfers there would be nothing to read back, and the box expected below
    // would prove nothing.
    ASSERT_GT(w.historicotransferencias.guardadas(), 0u);
    caixas = testkit::messageBoxes().size();
    // This form is built directly because its constructor takes a mode and a club as well as the
    // parent; here it lists all transfers, with -1 in place of a club.
    QPointer<TForm58> l = new TForm58(nullptr, ModoTransferencias::todos, -1);
    l->show();
    ASSERT_EQ(testkit::messageBoxes().size(), caixas + 1);
    EXPECT_EQ(utf8(testkit::messageBoxes().back().text), kMsgArquivoIlegivel);
    EXPECT_EQ(l->Gridview1->GetRowCount(), 0);
    delete l.data();
}

TEST_F(Historia, TheMainScreenOpensTheSeasonMatchesAndTheHeadToHead) {
    novacarreira();
    QPointer<TForm13> t = abreprincipal();
    ASSERT_TRUE(t);
    // F4 and Ctrl+J must both open the season's matches, on the human's club. A new handler is
    // registered for each key, ahead of the key press.
    for (auto [key, mods] : {std::pair{Qt::Key_F4, Qt::KeyboardModifiers(Qt::NoModifier)},
                             std::pair{Qt::Key_J, Qt::KeyboardModifiers(Qt::ControlModifier)}}) {
        testkit::expectModal([&](Form& f) {
            auto* s = qobject_cast<TForm18*>(&f);
            ASSERT_TRUE(s);
            EXPECT_EQ(s->time(), mundo().geral.timeatual);
            f.closeForm();
        });
        tecla(t, key, mods);
    }
    testkit::expectModal([&](Form& f) {
        ASSERT_TRUE(qobject_cast<TForm15*>(&f));
        f.closeForm();
    });
    testkit::click(t->Image13);
    testkit::click(t->lb_conf3);
    // One modal for F4, one for Ctrl+J and one for the two clicks together, so the head-to-head is
    // the third, at index 2.
    ASSERT_EQ(testkit::modalsShown().size(), 3u);
    EXPECT_EQ(testkit::modalsShown()[2], "vz::TForm15");
    // Opening it from the main screen must also have put the human's club in first place.
    EXPECT_EQ(consultas::confrontotimes[0], mundo().geral.timeatual);
    delete t;
}

}  // namespace vz::telas
