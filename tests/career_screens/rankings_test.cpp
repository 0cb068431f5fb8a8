// The all-time club rankings over a career played headless past its first
// season's end: opened from the main screen's rankings menu, both lists are
// the core's for the country shown, a mode switch keeps a list already built
// for that country, the country box rebuilds the list on display, and a game
// of a single country hides the box.
#include <QFontMetrics>
#include <QPointer>

#include "career/rankings.h"
#include "career/screens/club_rankings_screen.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/form_registry.h"
#include "platform/testkit/testkit.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/name_tables.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"
#include "tests/support/screens/career.h"

namespace vz::telas {

namespace {

using Parada = std::function<bool(const World&, const ProximaTela&)>;

// A career past the end of its first season: every club has its placing
// points and its all-time points.
const World& passadaatemporada() {
    static auto w = carreira(
        {}, Parada([](const World& w, const ProximaTela&) { return w.geral.temporada >= 2; }), 500);
    return *w;
}

class Rankings : public ScreenTest {};

// A click on an icon of the main screen's toolbar, at a point of the bar's
// 800 x 66 picture.
void icone(TForm13* t, int x, int y) {
    Image* barra = t->nova_barra;
    testkit::click(barra, QPoint(x * barra->width() / 800, y * barra->height() / 66));
}

std::string celula(TGxGrid* g, const QString& coluna, int row) {
    QString s;
    g->GetCellString(g->ColumnByName(coluna)->GetIndex(), row, s);
    return utf8(s);
}

const char* const kTipos[7] = {
    "", "gxnacional", "gxcopa", "gxestadual", "gxlibertadores", "gxmundial", "gxsulamericana"};

// The placings list shows the core's rows for the country, in its order.
void conferecolocacao(TForm71& f, int pais) {
    const World& w = mundo();
    const std::vector<LinhaRankingColocacao> linhas = rankingcolocacao(w, pais);
    ASSERT_EQ(f.listr1->GetRowCount(), int(linhas.size())) << pais;
    for (int r = 0; r < int(linhas.size()); ++r) {
        const LinhaRankingColocacao& l = linhas[size_t(r)];
        EXPECT_EQ(celula(f.listr1, "gxcolocacao1", r), std::to_string(r + 1));
        EXPECT_EQ(f.timedalinha(f.listr1, r), l.time);
        EXPECT_EQ(celula(f.listr1, "gxclube1", r), l.nome);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(celula(f.listr1, QString(kTipos[k]) + "1", r), l.pontos[k]);
        EXPECT_EQ(celula(f.listr1, "gxtotal1", r), std::to_string(l.total));
    }
}

void conferepontos(TForm71& f, int pais) {
    const World& w = mundo();
    const std::vector<LinhaRankingPontos> linhas = rankingpontos(w, pais);
    ASSERT_EQ(f.listr2->GetRowCount(), int(linhas.size())) << pais;
    for (int r = 0; r < int(linhas.size()); ++r) {
        const LinhaRankingPontos& l = linhas[size_t(r)];
        EXPECT_EQ(celula(f.listr2, "gxcolocacao2", r), std::to_string(r + 1));
        EXPECT_EQ(f.timedalinha(f.listr2, r), l.time);
        EXPECT_EQ(celula(f.listr2, "gxclube2", r), l.nome);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(celula(f.listr2, QString(kTipos[k]) + "2", r), l.campanhas[k]);
        EXPECT_EQ(celula(f.listr2, "gxtotal2", r), std::to_string(l.pontos));
    }
}

// The columns shown and the continental captions are the core's.
void conferecolunas(TGxGrid* g, int sufixo, int pais) {
    const ColunasRanking c = colunasranking(mundo(), pais);
    auto col = [&](int k) { return g->ColumnByName(QString(kTipos[k]) + QString::number(sufixo)); };
    EXPECT_EQ(col(2)->Visible(), c.copa) << pais;
    EXPECT_EQ(col(3)->Visible(), c.estadual) << pais;
    EXPECT_EQ(col(4)->Visible(), c.continentais) << pais;
    EXPECT_EQ(col(5)->Visible(), c.continentais) << pais;
    EXPECT_EQ(col(6)->Visible(), c.continental2) << pais;
    EXPECT_EQ(utf8(col(4)->Header().Caption()), c.nome1) << pais;
    EXPECT_EQ(utf8(col(6)->Header().Caption()), c.nome2) << pais;
}

}  // namespace

TEST_F(Rankings, BothListsFollowTheCountryAndAModeSwitchBuildsNothingTwice) {
    mundo() = passadaatemporada();
    QPointer<TForm13> t = abreprincipal();
    ASSERT_TRUE(t);
    const World& w = mundo();
    int brasil = -1;
    for (size_t i = 0; i < w.paises.size(); ++i)
        if (w.paises[i].pais == kPaisBrasil) brasil = int(i);
    ASSERT_GE(brasil, 0);
    ASSERT_GE(w.paises.size(), 2u);

    bool vista = false;
    testkit::expectModal([&](Form& forma) {
        auto* f = qobject_cast<TForm71*>(&forma);
        ASSERT_TRUE(f);
        vista = true;
        foto(f, "TForm71-placings");
        // It opens on Brazil in the placings mode, both lists built for it.
        EXPECT_TRUE(f->combopais->isVisible());
        EXPECT_EQ(f->combopais->count(), int(w.paises.size()) + 1);
        EXPECT_EQ(f->combopais->itemIndex(), brasil);
        EXPECT_EQ(f->combopais->itemText(f->combopais->count() - 1), "Internacional");
        EXPECT_TRUE(f->listr1->isVisible());
        EXPECT_FALSE(f->listr2->isVisible());
        EXPECT_FALSE(f->lblegenda->isVisible());
        EXPECT_EQ(f->bt1->ColorScheme(), csGrass);
        EXPECT_EQ(f->bt2->ColorScheme(), csNeoSilver);
        conferecolocacao(*f, kPaisBrasil);
        conferecolunas(f->listr1, 1, kPaisBrasil);
        // A season ended: the champions have their points.
        ASSERT_GT(f->listr1->GetRowCount(), 20);
        EXPECT_NE(celula(f->listr1, "gxtotal1", 0), "0");
        EXPECT_EQ(f->construida1(), kPaisBrasil);
        EXPECT_EQ(f->construida2(), kPaisBrasil);

        // The points mode shows the list built at the opening, with its legend.
        testkit::click(f->bt2);
        foto(f, "TForm71-points");
        EXPECT_TRUE(f->listr2->isVisible());
        EXPECT_FALSE(f->listr1->isVisible());
        EXPECT_TRUE(f->lblegenda->isVisible());
        EXPECT_EQ(f->bt2->ColorScheme(), csGrass);
        EXPECT_EQ(f->bt1->ColorScheme(), csNeoSilver);
        EXPECT_EQ(f->construcoes2(), 1);
        conferepontos(*f, kPaisBrasil);
        EXPECT_NE(celula(f->listr2, "gxtotal2", 0), "0");

        // "Internacional" rebuilds the list on display for the world; the
        // other keeps its country until it is shown again.
        testkit::choose(f->combopais, f->combopais->count() - 1);
        EXPECT_EQ(f->construida2(), -1);
        EXPECT_EQ(f->construida1(), kPaisBrasil);
        conferepontos(*f, -1);
        conferecolunas(f->listr2, 2, -1);
        testkit::click(f->bt1);
        EXPECT_EQ(f->construida1(), -1);
        EXPECT_EQ(f->construcoes1(), 2);
        conferecolocacao(*f, -1);
        foto(f, "TForm71-world");
        testkit::click(f->bt2);
        testkit::click(f->bt1);
        EXPECT_EQ(f->construcoes1(), 2);
        EXPECT_EQ(f->construcoes2(), 2);

        // Another country, picked in the placings mode.
        const int outra = brasil == 0 ? 1 : 0;
        testkit::choose(f->combopais, outra);
        conferecolocacao(*f, w.paises[size_t(outra)].pais);
        conferecolunas(f->listr1, 1, w.paises[size_t(outra)].pais);
        testkit::click(f->btfechar);
    });
    icone(t, 700, 20);
    testkit::choose(t->menurankings, "Ranking de clubes");
    EXPECT_TRUE(vista);
    t->closeForm();
}

TEST_F(Rankings, ASingleCountryHidesTheBoxAndRanksThatCountryInBothModes) {
    mundo() = passadaatemporada();
    World& w = mundo();
    // Only the first country's league is played.
    w.paises.resize(1);
    const int pais = w.paises[0].pais;
    QPointer<TForm71> f = qobject_cast<TForm71*>(registeredForms().at("TForm71")(nullptr));
    ASSERT_TRUE(f);
    f->show();
    EXPECT_FALSE(f->combopais->isVisible());
    conferecolocacao(*f, pais);
    testkit::click(f->bt2);
    conferepontos(*f, pais);
    testkit::key(f, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(f.isNull());
}

// A long career's figures, four digits each (five for the totals): both
// lists of Brazil, whose every column shows, keep their columns as they are
// laid out, in the list's own type; a figure wider than its column runs on
// as far as the column lets it.
TEST_F(Rankings, TheListsKeepTheirColumnsWhateverTheFigures) {
    mundo() = passadaatemporada();
    World& w = mundo();
    w.geral.copanacional = w.geral.estaduaison = 1;
    w.geral.continentalon = w.geral.continental2on = 1;
    for (int t = 0; t < w.geral.numtimes; ++t)
        for (int k = 1; k <= 6; ++k) {
            w.times[size_t(t)].pontoscolocacao[k] = 9000 + t;
            for (int i = 0; i < 3; ++i) w.times[size_t(t)].historico[k][i] = 8000 + 111 * i + t;
        }
    QPointer<TForm71> f = qobject_cast<TForm71*>(registeredForms().at("TForm71")(nullptr));
    ASSERT_TRUE(f);
    f->show();
    for (int sufixo : {1, 2}) {
        if (sufixo == 2) testkit::click(f->bt2);
        TGxGrid* g = sufixo == 1 ? f->listr1 : f->listr2;
        ASSERT_GT(g->GetRowCount(), 0);
        const int largura = sufixo == 1 ? 80 : 78;
        for (int k = 1; k <= 6; ++k) {
            TGxCustomColumn* c = g->ColumnByName(QString(kTipos[k]) + QString::number(sufixo));
            ASSERT_TRUE(c->Visible()) << k;
            EXPECT_EQ(c->Width(), largura) << k;
            EXPECT_EQ(c->Font().font,
                      g->ColumnByName(QString("gxclube") + QString::number(sufixo))->Font().font)
                << k;
        }
        EXPECT_EQ(g->ColumnByName(QString("gxtotal") + QString::number(sufixo))->Width(),
                  sufixo == 1 ? 64 : 62);
        EXPECT_EQ(g->ColumnByName(QString("gxclube") + QString::number(sufixo))->Width(),
                  sufixo == 1 ? 150 : 160);
    }
    foto(f, "TForm71-four-digits");
    testkit::key(f, Qt::Key_Escape);
}

}  // namespace vz::telas
