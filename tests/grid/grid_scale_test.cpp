// A grid on a form that the screen scales: its rows, header, columns and font
// follow the form, so it shows the same rows and columns at every size and a
// press at a row's place on the form lands on that row.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "controls/grid/grid.h"
#include "controls/grid/testkit/grid_testing.h"
#include "platform/app.h"
#include "platform/form.h"
#include "platform/testkit/testkit.h"

using namespace vz;

namespace {
// The rows whose whole height shows in the grid's body.
int linhasinteiras(TGxGrid& g) {
    int n = 0;
    for (int r = 0; r < g.GetRowCount(); ++r)
        if (g.GetRowTop(r) >= g.BodyRect().top &&
            g.GetRowTop(r) + g.GetRowHeight(r) <= g.BodyRect().bottom)
            ++n;
    return n;
}
}  // namespace

TEST(GridOnAScaledForm, ShowsTheSameRowsAndAPressLandsOnTheRowAtItsPlace) {
    // The squad's 22 rows of 19 pixels under an 18-pixel header, with room
    // for no 23rd: as the main screen's list, shrunk and grown.
    const struct { int m, d; } escalas[] = {{4, 5}, {32, 25}, {9, 5}, {12, 5}};
    for (const auto& e : escalas) {
        SCOPED_TRACE(testing::Message() << e.m << "/" << e.d);
        testkit::reset();
        QPointer<Form> f = new Form();
        f->setClientSize(800, 600);
        auto* g = new TGxGrid(f);
        g->setObjectName("gridview1");
        g->SetBorderStyle(bsNone);
        g->SetOptions(goHeader | goSelectFullRow);
        g->Columns().Add<TGxTextColumn>("nome")->Header().SetCaption("Nome");
        g->Columns().Add<TGxNumberColumn>("forca")->Header().SetCaption("F");
        g->ColumnByName("nome")->SetWidth(150);
        g->ColumnByName("forca")->SetWidth(30);
        g->SetRowSize(19);
        for (int i = 0; i < 22; ++i) {
            g->AddRow(1);
            g->SetCellTextByVariant("nome", i, QString("Jogador %1").arg(i));
            g->SetCellTextByVariant("forca", i, QString::number(50 + i));
        }
        g->setGeometry(40, 30, 200, 0);
        // Exactly the header and 22 rows with their lines.
        g->resize(200, g->GetRowTop(21) + g->GetRowHeight(21) + 1);
        f->showForm();
        processMessages();
        ASSERT_EQ(linhasinteiras(*g), 22);
        const int pontos = fontPoints(g->GridFont().font);
        // Where rows 0, 10 and 21 are on the form, at the design's size.
        QPoint lugar[3];
        const int linhas[3] = {0, 10, 21};
        for (int k = 0; k < 3; ++k)
            lugar[k] = g->mapTo(f.data(), testkit::cellPoint(g, 0, linhas[k]));

        f->scaleBy(e.m, e.d);
        processMessages();
        EXPECT_EQ(linhasinteiras(*g), 22)
            << f->size().width() << "x" << f->size().height() << " grid " << g->geometry().y()
            << "+" << g->height() << " body " << g->BodyRect().top << ".." << g->BodyRect().bottom
            << " last row " << g->GetRowTop(21) << "+" << g->GetRowHeight(21);
        EXPECT_NEAR(g->GetRowHeight(5), 19.0 * e.m / e.d, 1);
        EXPECT_NEAR(g->HeaderSize(), 18.0 * e.m / e.d, 1);
        EXPECT_NEAR(g->ColumnByName("nome")->Width(), 150.0 * e.m / e.d, 1);
        EXPECT_NEAR(g->ColumnByName("forca")->Width(), 30.0 * e.m / e.d, 1);
        // The font in points, rounded as every font of a scaled form.
        EXPECT_EQ(fontPoints(g->GridFont().font), mulDiv(pontos, e.m, e.d));
        EXPECT_EQ(g->ColumnByName("nome")->Font().font.pixelSize(), g->GridFont().font.pixelSize());
        // A press where the row stands in the scaled picture selects it.
        for (int k = 0; k < 3; ++k) {
            const QPoint naforma(mulDiv(lugar[k].x(), e.m, e.d), mulDiv(lugar[k].y(), e.m, e.d));
            testkit::click(g, g->mapFrom(f.data(), naforma));
            EXPECT_EQ(g->GetSelectedRow(), linhas[k]) << "row " << linhas[k];
        }
        EXPECT_TRUE(testkit::stepFailures().empty());
        f->closeForm();
        processMessages();
        delete f;
    }
}
