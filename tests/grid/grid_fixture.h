#pragma once
// A small squad table for the grid's tests: names, strengths, a hidden sort
// key; every selection, sort and change event written to a log.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "controls/grid/grid.h"
#include "platform/app.h"
#include "platform/testkit/testkit.h"

// A turn of the mouse wheel sent to w at `at`: a delta of (0, -120) is a
// notch down, (120, 0) a sideways turn (a tilted wheel, a swipe).
inline void turnWheel(QWidget* w, QPoint delta, QPointF at = QPointF(50, 50),
                      Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), delta, Qt::NoButton, keys, Qt::NoScrollPhase,
                  false);
    QCoreApplication::sendEvent(w, &e);
}

class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        vz::testkit::reset();
        vz::screen::setCursor(vz::screen::crDefault);
    }
    void TearDown() override {
        grid_.reset();
        QCoreApplication::processEvents();
    }

    // Columns nome (text), forca (number), chave (hidden number); rows named
    // "J0".."Jn" with strength 50 + 7 x i mod 40.
    vz::TGxGrid& make(int rows, unsigned options = vz::goHeader | vz::goSelectFullRow) {
        using namespace vz;
        grid_ = std::make_unique<TGxGrid>();
        TGxGrid& g = *grid_;
        g.setObjectName("grid1");
        g.SetBorderStyle(bsNone);
        g.resize(300, 200);
        g.SetOptions(options);
        // The grid's window exists, as on a form: column changes reach it.
        (void)g.winId();
        g.Columns().Add<TGxTextColumn>("nome")->Header().SetCaption("Nome");
        g.Columns().Add<TGxNumberColumn>("forca")->Header().SetCaption("F");
        auto* chave = g.Columns().Add<TGxNumberColumn>("chave");
        chave->SetVisible(false);
        for (int i = 0; i < rows; ++i) {
            g.AddRow(1);
            g.SetCellTextByVariant("nome", i, QString("J%1").arg(i));
            g.SetCellTextByVariant("forca", i, QString::number(50 + (7 * i) % 40));
            g.SetCellTextByVariant("chave", i, QString::number(i));
        }
        g.OnSelectCell = [this](int c, int r) { log("select", c, r); };
        g.OnDeselectCell = [this](int c, int r) { log("deselect", c, r); };
        g.OnSortColumn = [this](int c, bool asc) {
            // What the handler sees: the rows still in the old order.
            events.push_back("sort " + std::to_string(c) + (asc ? " asc" : " desc") +
                             " first=" + grid_->GetCellTextByVariant("nome", 0).toStdString());
        };
        g.OnAfterSort = [this](int c) { log("aftersort", c, -1); };
        return g;
    }
    void log(const char* what, int c, int r) {
        events.push_back(std::string(what) + " " + std::to_string(c) + "," + std::to_string(r));
    }
    std::string name(int row) { return grid_->GetCellTextByVariant("nome", row).toStdString(); }
    std::vector<std::string> names() {
        std::vector<std::string> v;
        for (int r = 0; r < grid_->GetRowCount(); ++r) v.push_back(name(r));
        return v;
    }
    void focus() {
        grid_->show();
        grid_->activateWindow();
        QApplication::setActiveWindow(grid_.get());
        grid_->setFocus();
        QCoreApplication::processEvents();
    }
    std::unique_ptr<vz::TGxGrid> grid_;
    std::vector<std::string> events;
};
