// A player's history, a club's record and trophy room and the champions
// history, on a career played headless for two seasons: their rows and texts
// are the core's, their buttons and rows answer a person's hand, and every
// opener reaches them.
#include <QPointer>
#include <algorithm>

#include "career.h"
#include "career/career_tables.h"
#include "career/honours.h"
#include "career/screens/player_history_screen.h"
#include "club/screens/club_browser.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_testing.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "matchday/screens/report_screen.h"
#include "platform/form_registry.h"
#include "platform/format/format_settings.h"
#include "platform/testing.h"
#include "season/screens/competition_kit.h"
#include "season/screens/scorers_screen.h"
#include "shell/dates.h"
#include "shell/screens/consultas.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz::telas {

namespace {

using Parada = std::function<bool(const World&, const ProximaTela&)>;
// Two seasons played and six league rounds of the third.
const World& duastemporadas() {
    static auto w = carreira({}, Parada([](const World& w, const ProximaTela&) {
                                 return w.geral.temporada >= 3 && w.geral.rodada >= 6;
                             }),
                             1000);
    return *w;
}

class Registros : public ScreenTest {
protected:
    void TearDown() override {
        delete TForm13::atual();
        flushDeletes();
        ScreenTest::TearDown();
    }
};

std::string celula(TGxGrid* g, const char* coluna, int row) {
    QString s;
    g->GetCellString(g->ColumnByName(coluna)->GetIndex(), row, s);
    return utf8(s);
}

template <class F>
F* abre(const char* classe) {
    auto* f = qobject_cast<F*>(registeredForms().at(classe)(nullptr));
    if (f) f->show();
    return f;
}

// The player of the human's club with the most matches this season.
int jogadorcomjogos(const World& w) {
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
    ASSERT_EQ(w.geral.temporada, 3);
    const int j = jogadorcomjogos(w);
    ASSERT_GT(j, 0);
    consultas::jogadorconsulta = j;
    QPointer<TForm16> f = abre<TForm16>("TForm16");
    ASSERT_TRUE(f);
    foto(f, "TForm16");
    EXPECT_EQ(utf8(f->MarkupLabel1->GetMarkupText()), titulojogador(w, j));
    EXPECT_EQ(f->infojt->Caption().HTMLText(), carreirajogador(w, j, 0).texto);

    const std::vector<LinhaJogoJogador> jogos = jogosdojogador(w, j);
    ASSERT_FALSE(jogos.empty());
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
    for (int k = 0; k < 40; ++k)
        antigas.push_back({j, k % 3, 1, 0, 10 + k, 0, -40 + k, w.geral.timeatual});
    const size_t reais =
        size_t(std::count_if(w.historicojogadores.begin(), w.historicojogadores.end(),
                             [j](const auto& t) { return t.jogador == j; }));
    w.historicojogadores.insert(w.historicojogadores.begin(), antigas.begin(), antigas.end());
    const int linhas = 40 + int(reais);

    consultas::jogadorconsulta = j;
    QPointer<TForm16> f = abre<TForm16>("TForm16");
    ASSERT_TRUE(f);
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
    pagina(34, linhas > 51, true);
    while (f->GradButton2->isVisible()) testkit::click(f->GradButton2);
    const int ultima = f->paginaatual();
    EXPECT_GT(ultima + kPaginaJogador, linhas - 1);
    testkit::click(f->GradButton3);
    pagina(ultima - 17, true, ultima - 17 > 1);
    while (f->GradButton3->isVisible()) testkit::click(f->GradButton3);
    pagina(0, true, false);
    delete f.data();
}

TEST_F(Registros, NoPlayerShowsAnEmptyHistory) {
    mundo() = duastemporadas();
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
    auto espera = [&] {
        testkit::expectModal([&](Form& f) {
            auto* h = qobject_cast<TForm16*>(&f);
            ASSERT_TRUE(h);
            vistos.push_back(h->jogador());
            testkit::click(h->GradButton1);
        });
    };

    novacarreira();
    mundo().telainicial = 1;
    mostratelaprincipal();
    mundo().telainicial = 0;
    QPointer<TForm13> t = TForm13::atual();
    ASSERT_TRUE(t);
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

}  // namespace vz::telas
