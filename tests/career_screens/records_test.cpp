// A player's history, a club's record and trophy room and the champions
// history, on a career played headless for two seasons: their rows and texts
// are the core's, their buttons and rows answer a person's hand, and every
// opener reaches them.
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "career/career_tables.h"
#include "career/club_history.h"
#include "career/honours.h"
#include "career/screens/champions_screen.h"
#include "career/screens/club_record_screen.h"
#include "career/screens/player_history_screen.h"
#include "club/screens/club_browser.h"
#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/screens/report_screen.h"
#include "platform/form_registry.h"
#include "platform/format/format_settings.h"
#include "platform/testkit/testkit.h"
#include "season/screens/competition_kit.h"
#include "season/screens/scorers_screen.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/dates.h"
#include "shell/lookups.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/match_report_record.h"
#include "shell/player_record.h"
#include "shell/player_season_record.h"
#include "shell/screens/consultas.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/title_record.h"
#include "shell/world.h"
#include "tests/support/screens/career.h"

namespace vz::telas {

namespace {

using Parada = std::function<bool(const World&, const ProximaTela&)>;
// Two seasons played and six league rounds of the third.
const World& duastemporadas() {
    // The static local is filled on the first call, so the career is played once and later tests
    // reuse it. Callers get a const reference and assign it to mundo(), which copies it: a test
    // may then change its own world without spoiling the next one's. The lambda is the stopping
    // condition, season 3 or later with the round at 6 or more.
    static auto w = carreira({}, Parada([](const World& w, const ProximaTela&) {
                                 return w.geral.temporada >= 3 && w.geral.rodada >= 6;
                             }),
                             1000);
    return *w;
}

class Registros : public ScreenTest {
protected:
    // Covers tests that leave the main form alive, for example after a failed ASSERT. Deleting a
    // null pointer does nothing, so tests that never open that form need no check. Pending
    // deletions are flushed before the base class takes its own things down.
    void TearDown() override {
        delete TForm13::atual();
        flushDeletes();
        ScreenTest::TearDown();
    }
};

// The cell is found by its column's name rather than its position, so the column has to exist in
// the grid. The text comes back as UTF-8, ready to compare with the core's std::string values.
std::string celula(TGxGrid* g, const char* coluna, int row) {
    QString s;
    g->GetCellString(g->ColumnByName(coluna)->GetIndex(), row, s);
    return utf8(s);
}

// Builds the form from its registered class name, with no parent. If the form is of another class
// the cast yields null, nothing is shown and the caller's ASSERT_TRUE stops the test. The forms
// read their subject from consultas, so jogadorconsulta or timehistorico must be set before this
// call. The caller then closes or deletes the form.
template <class F>
F* abre(const char* classe) {
    auto* f = qobject_cast<F*>(registeredForms().at(classe)(nullptr));
    if (f) f->show();
    return f;
}

// The player of the human's club with the most matches this season.
int jogadorcomjogos(const World& w) {
    // Stays -1 when nobody at the club has played, which the callers rule out with ASSERT_GT. The
    // comparison below is strict and starts from 0: with 12, 15 and 15 matches, the first player
    // with 15 is returned.
    int melhor = -1;
    size_t mais = 0;
    for (int j = 1; j < int(w.jogadores.size()); ++j) {
        if (w.jogadores[size_t(j)].time != w.geral.timeatual) continue;
        const size_t n = jogosdojogador(w, j).size();
        if (n > mais) {
            mais = n;
            melhor = j;
        }
    }
    return melhor;
}

}  // namespace

TEST_F(Registros, APlayersHistoryShowsHisCareerAndHisSeasonsMatchesWithTheirReports) {
    mundo() = duastemporadas();
    const World& w = mundo();
    // The career may stop at any season from 3 on, so the exact season is pinned here before
    // anything is compared.
    ASSERT_EQ(w.geral.temporada, 3);
    const int j = jogadorcomjogos(w);
    ASSERT_GT(j, 0);
    consultas::jogadorconsulta = j;
    QPointer<TForm16> f = abre<TForm16>("TForm16");
    ASSERT_TRUE(f);
    foto(f, "TForm16");
    EXPECT_EQ(utf8(f->MarkupLabel1->GetMarkupText()), titulojogador(w, j));
    // The 0 is the first row of the page wanted: the form opens on its first page, and the core is
    // asked for the same one.
    EXPECT_EQ(f->infojt->Caption().HTMLText(), carreirajogador(w, j, 0).texto);

    const std::vector<LinhaJogoJogador> jogos = jogosdojogador(w, j);
    ASSERT_FALSE(jogos.empty());
    // This has to be an ASSERT: the loop below reads the grid by the core's row numbers, so a
    // shorter grid would be read past its end.
    ASSERT_EQ(f->gridview1->GetRowCount(), int(jogos.size()));
    for (int r = 0; r < int(jogos.size()); ++r) {
        const LinhaJogoJogador& l = jogos[size_t(r)];
        EXPECT_EQ(f->sumuladalinha(r), l.sumula);
        EXPECT_EQ(celula(f->gridview1, "gxdata", r), datatexto(l.data));
        EXPECT_EQ(celula(f->gridview1, "gxjogo", r), l.jogo);
        EXPECT_EQ(celula(f->gridview1, "gxnota", r), FloatToStr(l.nota));
    }
    // Newest first.
    EXPECT_GE(jogos.front().data, jogos.back().data);

    // A double click opens that match's report, the home side first.
    const sumula_& s = w.sumulas[size_t(jogos.front().sumula)];
    QString casa;
    // The handler has to be in place before the double click, because the report is modal and the
    // click does not return until it is closed. The home side's text is kept in casa and checked
    // afterwards, so a report that never opened also fails.
    testkit::expectModal([&](Form& m) {
        auto* r = qobject_cast<TForm52*>(&m);
        ASSERT_TRUE(r);
        casa = r->nometime1->GetMarkupText();
        m.closeForm();
    });
    testkit::doubleClickRow(f->gridview1, 0);
    ASSERT_EQ(testkit::modalsShown().size(), 1u);
    EXPECT_TRUE(casa.contains(nomeclube(w, s.time1))) << casa.toStdString();

    // Esc does not close it; "X" does.
    testkit::key(f, Qt::Key_Escape);
    flushDeletes();
    ASSERT_FALSE(f.isNull());
    testkit::click(f->GradButton1);
    flushDeletes();
    EXPECT_TRUE(f.isNull());
}

TEST_F(Registros, ALongCareerPagesSeventeenRowsAtATime) {
    mundo() = duastemporadas();
    World& w = mundo();
    const int j = jogadorcomjogos(w);
    ASSERT_GT(j, 0);
    // Forty rows of earlier seasons for him (in front of his real ones, so
    // his real rows stay the newest).
    std::vector<temporadajogador_> antigas;
    // The seventh value runs from -40 to -1, so no two of the forty rows are alike and a page
    // starting at the wrong row gives a different text.
    for (int k = 0; k < 40; ++k)
        antigas.push_back({j, k % 3, 1, 0, 10 + k, 0, -40 + k, w.geral.timeatual});
    // His real rows are counted before the insertion; counted after it, the forty added rows would
    // be included and linhas would be 40 too many.
    const size_t reais =
        size_t(std::count_if(w.historicojogadores.begin(), w.historicojogadores.end(),
                             [j](const auto& t) { return t.jogador == j; }));
    w.historicojogadores.insert(w.historicojogadores.begin(), antigas.begin(), antigas.end());
    const int linhas = 40 + int(reais);

    consultas::jogadorconsulta = j;
    QPointer<TForm16> f = abre<TForm16>("TForm16");
    ASSERT_TRUE(f);
    // Checks a page by the index of its first row, its text and its two buttons. GradButton2 goes
    // forward and must show while more rows follow; GradButton3 goes back and must show on pages
    // after the first.
    auto pagina = [&](int primeira, bool mais, bool menos) {
        SCOPED_TRACE(primeira);
        EXPECT_EQ(f->paginaatual(), primeira);
        EXPECT_EQ(f->infojt->Caption().HTMLText(), carreirajogador(w, j, primeira).texto);
        EXPECT_EQ(f->GradButton2->isVisible(), mais);
        EXPECT_EQ(f->GradButton3->isVisible(), menos);
    };
    pagina(0, true, false);
    testkit::click(f->GradButton2);
    pagina(17, true, true);
    testkit::click(f->GradButton2);
    // The third page covers rows 34 to 50, so a fourth exists only with more than 51 rows. With 2
    // real rows there are 42: this page ends at row 41 and the forward button is hidden.
    pagina(34, linhas > 51, true);
    while (f->GradButton2->isVisible()) testkit::click(f->GradButton2);
    const int ultima = f->paginaatual();
    // The last page must reach the last row, whose index is linhas - 1. With 42 rows the page
    // starts at 34, and 34 + 17 = 51 is past 41.
    EXPECT_GT(ultima + kPaginaJogador, linhas - 1);
    testkit::click(f->GradButton3);
    // One step back from the last page, the forward button must be there again. Pages start at
    // multiples of 17, so "greater than 1" means any page but the first: from 34 the step lands on
    // 17 and the back button stays.
    pagina(ultima - 17, true, ultima - 17 > 1);
    while (f->GradButton3->isVisible()) testkit::click(f->GradButton3);
    pagina(0, true, false);
    delete f.data();
}

TEST_F(Registros, NoPlayerShowsAnEmptyHistory) {
    mundo() = duastemporadas();
    // With -1 as the player the form must still open, with no text, no matches and no forward
    // button, instead of indexing the player list with it.
    consultas::jogadorconsulta = -1;
    QPointer<TForm16> f = abre<TForm16>("TForm16");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->infojt->Caption().HTMLText().empty());
    EXPECT_EQ(f->gridview1->GetRowCount(), 0);
    EXPECT_FALSE(f->GradButton2->isVisible());
    delete f.data();
}

// Every place a player's history opens from: the main screen's squad (double
// click, the player panel's icon, the squad menu's item), the club browser's
// squad (double click, "Histórico Completo") and the top scorers' list.
TEST_F(Registros, ThePlayersHistoryOpensFromTheSquadsAndTheTopScorers) {
    std::vector<int> vistos;
    // Sets up the handler for one opening and so is called again before each action. The handler
    // notes whose history came up and closes it by its own button, which lets the blocked click
    // return.
    auto espera = [&] {
        testkit::expectModal([&](Form& f) {
            auto* h = qobject_cast<TForm16*>(&f);
            ASSERT_TRUE(h);
            vistos.push_back(h->jogador());
            testkit::click(h->GradButton1);
        });
    };

    novacarreira();
    QPointer<TForm13> t = abreprincipal();
    ASSERT_TRUE(t);
    // Selecting the row first gives the player all three openers must agree on. The icon acts on
    // the selection, while the double click and the right click below land on the same row 1.
    testkit::clickRow(t->gridview1, 1);
    const int j = t->jogadorselecionado();
    ASSERT_GT(j, 0);
    espera();
    testkit::doubleClickRow(t->gridview1, 1);
    espera();
    testkit::click(t->Image4);
    testkit::click(t->gridview1, testkit::cellPoint(t->gridview1, 2, 1), Qt::RightButton);
    ASSERT_TRUE(t->menuelenco->isVisible());
    espera();
    testkit::choose(t->menuelenco, QString::fromUtf8("Histórico do Jogador"));
    // The parentheses matter: this is three copies of j, one per opener, where braces would make a
    // list of 3 and j. It checks the number of openings as well as the player.
    EXPECT_EQ(vistos, std::vector<int>(3, j));
    EXPECT_EQ(consultas::modoconsulta, 1);
    delete t.data();

    vistos.clear();
    QPointer<TForm14> b = new TForm14(nullptr, mundo().geral.timeatual);
    b->show();
    testkit::clickRow(b->joglist, 2);
    const int k = b->jogadorselecionado();
    ASSERT_GT(k, 0);
    espera();
    testkit::doubleClickRow(b->joglist, 2);
    testkit::click(b->Image13);  // the career instead of the card
    espera();
    testkit::click(b->bthistorico);
    EXPECT_EQ(vistos, std::vector<int>(2, k));
    delete b.data();

    vistos.clear();
    // The scorers' list needs rows to click, so the world is replaced by the played career before
    // the form is built.
    mundo() = duastemporadas();
    QPointer<TForm20> a = new TForm20();
    a->show();
    ASSERT_GT(a->t1->GetRowCount(), 0);
    espera();
    testkit::doubleClickRow(a->t1, 0);
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0], a->jogadores().at(0));
    delete a.data();
}

// The league club with the most titles, and one of the human's division
// with none.
std::pair<int, int> clubescomesemtitulos(const World& w) {
    // Counts first places per club. The range check on t.time keeps a title whose club is outside
    // the league clubs from indexing past the vector.
    std::vector<int> titulos(size_t(w.geral.numtimes), 0);
    for (const titulo_& t : w.titulos)
        if (t.colocacao == 1 && t.time >= 0 && t.time < w.geral.numtimes) ++titulos[size_t(t.time)];
    // On a tie max_element gives the first club. If nobody had won anything it would still point
    // at club 0, which is why a caller that needs a real champion checks that its titles line is
    // not empty.
    const auto mais = std::max_element(titulos.begin(), titulos.end());
    const time_& humano = w.times[size_t(w.geral.timeatual)];
    // Takes the first club without titles in the human's country and division, and stays -1 if
    // each of them has won something; the record test asserts against that.
    int nenhum = -1;
    for (int t = 0; t < w.geral.numtimes && nenhum < 0; ++t)
        if (titulos[size_t(t)] == 0 && w.times[size_t(t)].pais == humano.pais &&
            w.times[size_t(t)].divisao == humano.divisao)
            nenhum = t;
    return {int(mais - titulos.begin()), nenhum};
}

TEST_F(Registros, TheClubRecordShowsItsSeasonsPlacingsManagersAndTitles) {
    mundo() = duastemporadas();
    const World& w = mundo();
    const auto [campeao, semtitulos] = clubescomesemtitulos(w);
    ASSERT_GE(semtitulos, 0);
    ASSERT_NE(linhatitulos(w, campeao), "");
    // The same checks run on a club with titles and on one without, so both the filled and the
    // empty titles text are covered.
    for (int time : {campeao, semtitulos}) {
        SCOPED_TRACE(time);
        consultas::timehistorico = time;
        QPointer<TForm55> f = abre<TForm55>("TForm55");
        ASSERT_TRUE(f);
        if (time == campeao) foto(f, "TForm55");
        EXPECT_EQ(f->Label5->text(), nomeclube(w, time));
        const std::vector<LinhaRetrospecto> linhas = retrospecto(w, time);
        ASSERT_EQ(f->Grid->GetRowCount(), int(linhas.size()));
        int temporadas = 0;
        for (int r = 0; r < int(linhas.size()); ++r) {
            const LinhaRetrospecto& l = linhas[size_t(r)];
            temporadas += l.temporada;
            EXPECT_EQ(celula(f->Grid, "ano", r), l.ano);
            EXPECT_EQ(celula(f->Grid, "campeonato", r), l.campeonato);
            EXPECT_EQ(celula(f->Grid, "colocacao", r), l.colocacao);
            // The six figures are joined into one string, such as 38/20/10/8/60/35, so a single
            // comparison covers the row and a failure prints all of it. The order is played, won,
            // lost, drawn, goals for, goals against.
            EXPECT_EQ(celula(f->Grid, "J", r) + "/" + celula(f->Grid, "V", r) + "/" +
                          celula(f->Grid, "D", r) + "/" + celula(f->Grid, "E", r) + "/" +
                          celula(f->Grid, "GP", r) + "/" + celula(f->Grid, "GC", r),
                      std::to_string(l.j) + "/" + std::to_string(l.v) + "/" + std::to_string(l.d) +
                          "/" + std::to_string(l.e) + "/" + std::to_string(l.gp) + "/" +
                          std::to_string(l.gc));
            EXPECT_EQ(celula(f->Grid, "tecnicos", r), l.tecnicos);
        }
        // Three seasons with matches, the newest on top.
        EXPECT_EQ(temporadas, 3);
        EXPECT_EQ(celula(f->Grid, "ano", 0), "2013");
        EXPECT_EQ(utf8(f->Label2->text()), linhatitulos(w, time));
        // Compares two truth values, so it works both ways: Label1 must be empty for the club
        // without titles and must hold text for the champion.
        EXPECT_EQ(f->Label1->text().isEmpty(), time == semtitulos);
        testkit::key(f, Qt::Key_Escape);
        flushDeletes();
        EXPECT_TRUE(f.isNull());
    }
}

// A season with several managers of long names: the list keeps its columns
// as they are laid out and the form its size; the names run on as far as
// their column lets them.
TEST_F(Registros, TheClubRecordKeepsItsColumnsWhateverTheNames) {
    mundo() = duastemporadas();
    World& w = mundo();
    const int time = clubescomesemtitulos(w).first;
    const int temporada = w.geral.temporada;
    const char* const nomes[] = {"Bartolomeu Vasconcelos Jr", "Anastácio Figueiredo Neto",
                                 "Quintiliano Bragança"};
    for (int k = 0; k < 3; ++k) {
        w.tecnicos[size_t(k + 1)].nome.setUtf8(nomes[k]);
        // The three managers are tied to the same club and the same season, so their names have to
        // share one cell, that of the newest season in row 0.
        w.historicotecnicos.push_back({k + 1, 1, 0, 0, 0, 0, time, temporada});
    }
    consultas::timehistorico = time;
    QPointer<TForm55> curto = abre<TForm55>("TForm55");
    ASSERT_TRUE(curto);
    // Widths and form size are taken while the long names are in place, then compared with a
    // second form opened after the names are cut to two letters. Any fitting to the content would
    // make the two differ.
    std::map<std::string, int> larguras;
    for (const char* c : {"ano", "campeonato", "colocacao", "J", "GC", "tecnicos"})
        larguras[c] = curto->Grid->ColumnByName(c)->Width();
    const QSize tamanho = curto->size();
    const std::string juntos = celula(curto->Grid, "tecnicos", 0);
    for (const char* n : nomes) EXPECT_NE(juntos.find(n), std::string::npos) << juntos;
    delete curto.data();

    // Without the long names: the same columns, the same form.
    for (int k = 0; k < 3; ++k) w.tecnicos[size_t(k + 1)].nome.setUtf8("Zé");
    QPointer<TForm55> f = abre<TForm55>("TForm55");
    ASSERT_TRUE(f);
    for (const auto& [c, largura] : larguras)
        EXPECT_EQ(f->Grid->ColumnByName(c.c_str())->Width(), largura) << c;
    EXPECT_EQ(f->size(), tamanho);
    testkit::key(f, Qt::Key_Escape);
    flushDeletes();
}

TEST_F(Registros, TheTrophyRoomStandsOneTrophyPerKindWonWithItsCount) {
    mundo() = duastemporadas();
    World& w = mundo();
    const auto [campeao, semtitulos] = clubescomesemtitulos(w);
    // Counts the trophies on show. The slots are numbered from 1 to 7, and isVisible adds 1 or 0
    // to the sum.
    auto visiveis = [](TForm74* f) {
        int n = 0;
        for (int s = 1; s <= 7; ++s) n += f->figuras[size_t(s)]->isVisible();
        return n;
    };

    consultas::timehistorico = semtitulos;
    QPointer<TForm74> f = abre<TForm74>("TForm74");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->lbvazia->isVisible());
    EXPECT_EQ(visiveis(f), 0);
    delete f.data();

    consultas::timehistorico = campeao;
    f = abre<TForm74>("TForm74");
    ASSERT_TRUE(f);
    foto(f, "TForm74");
    const std::vector<Trofeu> t = trofeus(w, campeao);
    ASSERT_FALSE(t.empty());
    EXPECT_FALSE(f->lbvazia->isVisible());
    EXPECT_EQ(visiveis(f), int(t.size()));
    for (const Trofeu& r : t) {
        EXPECT_EQ(utf8(f->lab[size_t(r.slot)]->text()), r.nome);
        EXPECT_EQ(utf8(f->labc[size_t(r.slot)]->text()), r.contagem);
        // The trophy's top at 120; its name from its left, 15 wider than it.
        const QRect figura = f->figuras[size_t(r.slot)]->geometry();
        EXPECT_EQ(figura.top(), 120) << r.nome;
        EXPECT_EQ(f->lab[size_t(r.slot)]->x(), figura.left()) << r.nome;
        EXPECT_EQ(f->lab[size_t(r.slot)]->width(), figura.width() + 15) << r.nome;
    }
    testkit::click(f->GradButton1);
    flushDeletes();
    EXPECT_TRUE(f.isNull());

    // A Brazilian club that has won all seven kinds the room shows: seven
    // trophies side by side, none over another, all inside the room.
    int brasileiro = -1;
    for (int k = 0; k < w.geral.numtimes && brasileiro < 0; ++k)
        if (w.times[size_t(k)].pais == 29) brasileiro = k;
    ASSERT_GE(brasileiro, 0);
    // Six competitions, their kind first, looked up through indicecompeticao and each given to the
    // club as a title. The lookup must return an index above 0, or the title would point at no
    // competition.
    const int kinds[][3] = {{1, 29, 1},  {2, 29, -1}, {4, 29, -1},
                            {5, -1, -1}, {6, 29, -1}, {10, 29, -1}};
    for (const auto& k : kinds) {
        const int c = indicecompeticao(w, k[0], k[1], k[2], -1, -1);
        ASSERT_GT(c, 0) << k[0];
        w.titulos.push_back({1, c, brasileiro, 1, -1});
    }
    // The seventh trophy comes from this counter and not from the titles list. It stands in slot
    // 7, and the 2 set here is what the "[2]" checked at the end shows.
    w.times[size_t(brasileiro)].titulosestaduais() = 2;
    consultas::timehistorico = brasileiro;
    f = abre<TForm74>("TForm74");
    ASSERT_TRUE(f);
    foto(f, "TForm74-seven");
    ASSERT_EQ(visiveis(f), 7);
    for (int s = 1; s <= 7; ++s) {
        SCOPED_TRACE(s);
        const QRect r = f->figuras[size_t(s)]->geometry();
        EXPECT_GE(r.left(), 0);
        EXPECT_LE(r.right(), f->width());
        EXPECT_TRUE(f->lab[size_t(s)]->isVisible());
        EXPECT_TRUE(f->labc[size_t(s)]->isVisible());
        EXPECT_FALSE(f->labc[size_t(s)]->text().isEmpty());
        if (s > 1) {
            // QRect's right() is the last column inside the rectangle, so the strict comparison
            // rules out even a shared pixel: a figure at 10 and 80 wide ends at 89, and the next
            // may start at 90.
            EXPECT_GT(r.left(), f->figuras[size_t(s - 1)]->geometry().right());
        }
    }
    EXPECT_EQ(f->labc[7]->text(), "[2]");
    delete f.data();
}

// The club browser's "Retrospecto" and "Troféus" links and the next-match
// panel's club names open the club's record and trophy room.
TEST_F(Registros, TheClubsRecordAndTrophiesOpenFromTheBrowserAndTheNextMatch) {
    novacarreira();
    QPointer<TForm13> t = abreprincipal();
    ASSERT_TRUE(t);
    std::vector<std::pair<QString, int>> vistos;
    // Notes which of the two forms opened and for which club, in order, so one list proves both
    // the right form and the right club for each link.
    auto espera = [&] {
        testkit::expectModal([&](Form& f) {
            if (auto* r = qobject_cast<TForm55*>(&f)) vistos.push_back({"TForm55", r->time()});
            if (auto* r = qobject_cast<TForm74*>(&f)) vistos.push_back({"TForm74", r->time()});
            f.closeForm();
        });
    };
    const int usuario = mundo().geral.timeatual;
    testkit::click(t->Image13);
    ASSERT_TRUE(t->p_conf->isVisible());
    // The opponent's club index is carried in the label's tag. It is checked against the club
    // range first, since a value outside it would name no club and make the later comparison
    // pointless.
    const int adversario = t->lb_infonext->tag;
    ASSERT_GE(adversario, 0);
    ASSERT_LT(adversario, mundo().geral.numtimes);
    espera();
    testkit::click(t->lb_conft1);
    espera();
    testkit::click(t->lb_conft2);
    using V = std::vector<std::pair<QString, int>>;
    EXPECT_EQ(vistos, (V{{"TForm55", usuario}, {"TForm55", adversario}}));
    delete t.data();

    vistos.clear();
    QPointer<TForm14> b = new TForm14(nullptr, usuario);
    b->show();
    espera();
    testkit::click(b->lbretrospecto);
    espera();
    testkit::click(b->lbtrofeus);
    EXPECT_EQ(vistos, (V{{"TForm55", usuario}, {"TForm74", usuario}}));
    delete b.data();
}

// The champions' lines as the core writes them without badges: the screen's
// own badge references ("idx:" + its picture's place) taken out.
std::string semescudos(const std::string& markup) {
    // Turns src="idx:12" into src="" whatever the number. The core is called with a badge function
    // that returns an empty string, so its text has the same empty references and the two can be
    // compared whole.
    return utf8(qs(markup).replace(QRegularExpression("src=\"idx:[0-9]+\""), "src=\"\""));
}

// The names go through fromUtf8 because some carry accents. The result is the item's place in the
// box, which testkit::choose takes.
int itemcom(TVzComboBox* c, const char* texto) { return c->findText(QString::fromUtf8(texto)); }

TEST_F(Registros, TheChampionsHistoryListsTheChampionsOfTheCompetitionChosen) {
    mundo() = duastemporadas();
    const World& w = mundo();
    QPointer<TForm29> f = abre<TForm29>("TForm29");
    ASSERT_TRUE(f);
    foto(f, "TForm29");
    const auto nada = [](int) { return std::string(); };
    auto lista = [&] { return semescudos(f->p_camp->Caption().HTMLText()); };
    const int linha = linhapaiscampeoes(w);
    ASSERT_GE(w.paises.size(), 2u);
    EXPECT_EQ(f->linhapais(), linha);
    EXPECT_EQ(f->combopais->itemIndex(), linha);
    EXPECT_EQ(f->combo1->currentText(), QString::fromUtf8("Nacional - 1ª divisão"));
    const std::string primeira = campeoes(w, 1, linha, 1, nada);
    // Without this, an empty list on the screen would match an empty answer from the core and the
    // comparison below would prove nothing.
    ASSERT_NE(primeira, "");
    EXPECT_EQ(lista(), primeira);
    // The super cups are listed from the third season on.
    EXPECT_GE(itemcom(f->combo1, "Recopa Sul-Americana"), 0);

    // The cup stays chosen when the country changes; another choice goes back
    // to the first division.
    testkit::choose(f->combo1, itemcom(f->combo1, "Copa"));
    EXPECT_EQ(lista(), campeoes(w, 2, linha, -1, nada));
    // Any row but the current one will do: row 1 when the human's is 0, otherwise row 0. The two
    // countries asserted above make sure it exists.
    const int outra = linha == 0 ? 1 : 0;
    testkit::choose(f->combopais, outra);
    EXPECT_EQ(f->linhapais(), outra);
    EXPECT_EQ(f->combo1->currentText(), "Copa");
    EXPECT_EQ(lista(), campeoes(w, 2, outra, -1, nada));
    testkit::choose(f->combo1, itemcom(f->combo1, "Libertadores"));
    // The country picked just before has no part in this competition: the core is asked with a
    // fixed 29 rather than with outra, and the country box is hidden.
    EXPECT_EQ(lista(), campeoes(w, 4, 29, -1, nada));
    EXPECT_FALSE(f->combopais->isVisible());
    // The first division has to be chosen before the country, since the country box is hidden
    // while the continental cup is on display.
    testkit::choose(f->combo1, 0);
    testkit::choose(f->combopais, linha);
    EXPECT_EQ(f->combo1->currentText(), QString::fromUtf8("Nacional - 1ª divisão"));
    EXPECT_EQ(lista(), primeira);

    // The state championships: the state list in place of the countries'.
    testkit::choose(f->combo1, itemcom(f->combo1, "Estadual"));
    EXPECT_TRUE(f->combo2->isVisible());
    EXPECT_FALSE(f->combopais->isVisible());
    ASSERT_GE(f->estados().size(), 2u);
    // The box gives only a row; estados() turns it into the state's number, which the core
    // expects. The list must open on the state of the human's club.
    const int estado = f->estados().at(size_t(f->combo2->itemIndex()));
    EXPECT_EQ(estado, w.times[size_t(w.geral.timeatual)].estado);
    EXPECT_EQ(lista(), campeoes(w, 3, estado, 1, nada));
    const int outroestado = f->combo2->itemIndex() == 0 ? 1 : 0;
    testkit::choose(f->combo2, outroestado);
    EXPECT_EQ(lista(), campeoes(w, 3, f->estados().at(size_t(outroestado)), 1, nada));

    // Enter closes it.
    testkit::key(f, Qt::Key_Return);
    flushDeletes();
    EXPECT_TRUE(f.isNull());
}

TEST_F(Registros, TheToolbarsChampionsIconOpensTheChampionsHistory) {
    novacarreira();
    QPointer<TForm13> t = abreprincipal();
    ASSERT_TRUE(t);
    bool visto = false;
    // The flag is set inside the handler and tested after the click, so the test fails both when
    // another form opens and when none does.
    testkit::expectModal([&](Form& f) {
        visto = qobject_cast<TForm29*>(&f) != nullptr;
        f.closeForm();
    });
    Image* barra = t->nova_barra;
    // The point is given on the bar's 800 x 66 picture and scaled to its real size: on a bar of
    // 1600 x 132, (610, 20) becomes (1220, 40). Multiplying before dividing keeps the integer
    // division from losing the fraction.
    testkit::click(barra, QPoint(610 * barra->width() / 800, 20 * barra->height() / 66));
    EXPECT_TRUE(visto);
    delete t.data();
}

// On the screens of 800 x 600 and below the icon's champions history fills the
// screen, its list taking the room and its "X" in reach; from 1024 x 768 on it
// keeps its size.
TEST_F(Registros, TheChampionsHistoryFillsASmallScreen) {
    const struct {
        int largura, altura;
        bool enche;
    } telas[] = {{800, 600, true}, {1024, 768, false}};
    for (const auto& tela : telas) {
        // The screen size has to be set before the main form is built, as the forms opened
        // afterwards are measured against it.
        screen::setTestMetrics(tela.largura, tela.altura);
        novacarreira();
        mundo().telainicial = 1;
        mostratelaprincipal();
        mundo().telainicial = 0;
        QPointer<TForm13> t = TForm13::atual();
        ASSERT_TRUE(t);
        bool visto = false;
        testkit::expectModal([&](Form& f) {
            auto* c = qobject_cast<TForm29*>(&f);
            visto = c != nullptr;
            if (!c) return;
            // Two truth values are compared, so the large screen is tested too: at 800 x 600 the
            // form must have exactly the screen's size, and at 1024 x 768 it must not.
            EXPECT_EQ(c->size() == QSize(tela.largura, tela.altura), tela.enche) << tela.largura;
            // The list reaches down to the form's foot, wholly inside it.
            const QRect lista = c->ScrollBox1->geometry();
            EXPECT_LE(lista.bottom(), c->height()) << tela.largura;
            // Together with the line above, this keeps the list's foot within the last 30 pixels
            // of the form: between 570 and 600 on a form 600 high.
            EXPECT_GE(lista.bottom(), c->height() - 30) << tela.largura;
            // A short list leaves the panel at its own height.
            EXPECT_EQ(c->p_camp->height(), 436) << tela.largura;
            EXPECT_LE(c->GradButton1->geometry().right(), c->width()) << tela.largura;
            testkit::click(c->GradButton1);
        });
        Image* barra = t->nova_barra;
        testkit::click(barra, QPoint(610 * barra->width() / 800, 20 * barra->height() / 66));
        EXPECT_TRUE(visto) << tela.largura;
        // The main form goes before the next pass, which sets another screen size and takes the
        // current form from TForm13::atual() again.
        delete t.data();
        flushDeletes();
    }
}

}  // namespace vz::telas
