#include "editor/screens/tour/editor_tour.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <cstdio>

#include "controls/grid/testkit/grid_testing.h"
#include "editor/screens/editor_screens.h"
#include "platform/app.h"
#include "platform/testkit/testkit.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/tour/layout_check.h"
#include "shell/screens/tour/tour_kit.h"

namespace vz {

namespace {

using tour::Fotos;

// A row of the club list with a Brazilian club that has players and a
// shirt picture (the panel then shows every part), else the first.
int clubemostrado(TForm3& f) {
    const editor::Editor& ed = editoratual();
    for (int r = 0; r < f.gridtimes->GetRowCount(); ++r) {
        int id = f.gridtimes->GetCellTextByVariant("id", r).toInt();
        if (ed.arqtimes[size_t(id)].pais == kPaisBrasil &&
            editor::contajogadores(ed.arqelencos[id]) >= 20 && !editor::getcamisa(ed, id).empty())
            return r;
    }
    return 0;
}

}  // namespace

int tourEditor(const QString& pasta, int primeiro, TForm1& menu) {
    QDir().mkpath(pasta);
    Fotos fotos{pasta, primeiro};
    QPointer<TForm3> principal;

    // The loading screen, half way through the files.
    testkit::expectModal([&](Form& f) {
        auto& carregando = static_cast<TForm2&>(f);
        bool tirada = false;
        carregando.aoprogresso = [&](int lidos) {
            if (!tirada && lidos * 2 >= carregando.barra->maximum()) {
                tirada = true;
                fotos.tira(&carregando, "TForm2", "carregando");
            }
        };
        carregando.Timer1Timer();
        principal = carregando.principal();
    });
    testkit::click(menu.botao(3));
    if (!principal) return fotos.n;
    TForm3& f3 = *principal;

    // The main screen in club mode, on a club with players and pictures.
    testkit::clickRow(f3.gridtimes, clubemostrado(f3));
    testkit::clickRow(f3.Grid1, 2);
    fotos.tira(&f3, "TForm3", "clubes");

    // Each dialog once, opened by its icon, looked at and cancelled.
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm7&>(f);
        testkit::fill(d.Edit1, QString::fromUtf8("Esporte Clube Nova Várzea"));
        testkit::fill(d.Edit2, QString::fromUtf8("Nova Várzea"));
        testkit::fill(d.Edit3, QString::fromUtf8("Juca Ferreira"));
        testkit::fill(d.Edit5, QString::fromUtf8("Campo do Morro"));
        testkit::fill(d.Edit4, "nova_varzea");
        testkit::choose(d.estadocombo, 25);
        fotos.tira(&d, "TForm7", "adicionar-clube");
        testkit::click(d.BitBtn2);
    });
    testkit::click(f3.Image5);
    testkit::expectModal([&](Form& f) {
        fotos.tira(&f, "TForm4", "editar-clube");
        testkit::click(static_cast<TForm4&>(f).BitBtn2);
    });
    testkit::click(f3.Image6);
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<Tform43&>(f);
        processMessages();
        const QString escudo = QString::fromStdString(
            editoratual().arqtimes[size_t(editoratual().timeeditado)].imagem.utf8());
        for (int i = 0; i < d.list1->count(); ++i)
            if (d.list1->item(i)->text().startsWith(escudo + ".")) {
                testkit::clickItem(d.list1, i);
                break;
            }
        fotos.tira(&d, "Tform43", "escudos");
        testkit::click(d.BitBtn2);
    });
    testkit::click(f3.Image1);
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm5&>(f);
        processMessages();
        testkit::fill(d.Edit1, QString::fromUtf8("Zé Roberto Lima"));
        testkit::choose(d.ComboBox1, 3);
        testkit::choose(d.ComboBox2, 2);
        testkit::choose(d.ComboBox3, 7);
        fotos.tira(&d, "TForm5", "adicionar-jogador");
        testkit::click(d.BitBtn2);
    });
    testkit::click(f3.Image10);
    testkit::expectModal([&](Form& f) {
        processMessages();
        fotos.tira(&f, "TForm6", "editar-jogador");
        testkit::click(static_cast<TForm6&>(f).BitBtn2);
    });
    testkit::click(f3.Image11);

    // The move dialog (not modal), from the squad's menu on the player's
    // row, with a club chosen.
    testkit::click(f3.Grid1, testkit::cellPoint(f3.Grid1, 0, 2), Qt::RightButton);
    testkit::choose(f3.PopupMenu1, QString::fromUtf8("Transferir jogador"));
    // Found first and pressed after: the steps let the windows closed
    // before them go, which the list of windows would still hold.
    QPointer<TForm79> mover;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<TForm79*>(w); m && m->isVisible()) mover = m;
    if (mover) {
        testkit::clickCell(mover->grid1, 1, 3);
        fotos.tira(mover, "TForm79", "transferir");
        testkit::click(mover->GradButton2);
    }

    // National teams.
    testkit::click(f3.xbt2);
    fotos.tira(&f3, "TForm3", "selecoes");
    testkit::expectModal([&](Form& f) {
        fotos.tira(&f, "TForm73", "editar-selecao");
        testkit::click(static_cast<TForm73&>(f).BitBtn2);
    });
    testkit::click(f3.Image6);
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm73&>(f);
        testkit::choose(d.combo1, 3);
        testkit::fill(d.Edit3, QString::fromUtf8("Tião Moreira"));
        fotos.tira(&d, "TForm73", "adicionar-selecao");
        testkit::click(d.BitBtn2);
    });
    testkit::click(f3.Image5);

    testkit::click(f3.xbt1);
    testkit::click(f3.Image9);
    processMessages();
    return fotos.n;
}

}  // namespace vz
