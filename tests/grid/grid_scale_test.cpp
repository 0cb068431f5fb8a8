// A grid on a full-screen form: the form's factor reaches everything the
// grid draws (rows, header, columns, fonts), so it shows the rows and
// columns of its design on every screen, and a press anywhere on a row as
// drawn lands on that row, low in the list as at its top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <cmath>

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
    // for no 23rd, on the form of 800 pixels the screens scale: 0.8 at
    // 640x480, none at 800x600, 1.28 at 1024x768, 1.6 at 1280x1024.
    const struct {
        int w, h;
        double f;
    } telas[] = {{640, 480, 0.8}, {800, 600, 1.0}, {1024, 768, 1.28}, {1280, 1024, 1.6}};
    // The 4:3 screens' rule: the form grows or shrinks by the width over 800.
    setDesignScaleRule([](int w, int) { return Scale{w, 800}; });
    for (const auto& t : telas) {
        SCOPED_TRACE(testing::Message() << t.w << "x" << t.h);
        testkit::reset();
        screen::setTestMetrics(t.w, t.h, 96);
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
        const int altura = g->GetRowTop(21) + g->GetRowHeight(21) + 1;
        g->resize(200, altura);
        const int pontos = fontPoints(g->GridFont().font);
        f->scaleToScreen();
        f->showForm();
        processMessages();
        // The grid grew or shrank with the form; what it draws is its design.
        EXPECT_NEAR(g->height(), altura * t.f, 1);
        EXPECT_EQ(linhasinteiras(*g), 22);
        EXPECT_EQ(g->GetRowHeight(5), 19);
        EXPECT_EQ(g->HeaderSize(), 18);
        EXPECT_EQ(g->ColumnByName("nome")->Width(), 150);
        EXPECT_EQ(fontPoints(g->GridFont().font), pontos);
        // A press on the first and the last screen pixel of a row's inside
        // as drawn (its design's pixels times the factor) selects that row.
        for (int r : {0, 10, 21}) {
            const int topo = g->GetRowTop(r);
            const int primeiro = int(std::ceil((topo + 1) * t.f - 1e-9));
            const int ultimo = int(std::ceil((topo + 19) * t.f - 1e-9)) - 1;
            for (int y : {primeiro, ultimo}) {
                testkit::click(g, QPoint(int(60 * t.f), y));
                EXPECT_EQ(g->GetSelectedRow(), r) << "row " << r << " at y " << y;
            }
        }
        // And the test kit's press at a cell finds it at its drawn place.
        testkit::clickCell(g, 1, 17);
        EXPECT_EQ(g->GetSelectedRow(), 17);
        EXPECT_TRUE(testkit::stepFailures().empty());
        f->closeForm();
        processMessages();
        delete f;
    }
    setDesignScaleRule(nullptr);
    screen::clearTestMetrics();
}
