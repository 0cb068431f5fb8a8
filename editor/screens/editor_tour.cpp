/*
 * Walks through the editor as a user would and saves a numbered picture of each screen. Modal
 * dialogs hold up the call that opens them, so the handler that fills, photographs and closes a
 * dialog is registered just before that call. The order therefore matters: each handler casts the
 * form to the type the next action opens. Dialogs are closed without running their confirm action,
 * so what is typed into them is only for the picture.
 */
#include "editor/screens/editor_tour.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <cstdio>

#include "editor/screens/editor_screens.h"
#include "platform/app.h"
#include "platform/testing.h"
#include "shell/screens/main_menu.h"

namespace vz {

namespace {

struct Fotos {
    QString pasta;
    int n;
    void tira(QWidget* w, const char* forma, const char* oque) {
        // Runs the pending events first, so the picture shows the latest changes to the widget.
        processMessages();
        // The number is padded to two digits, as in "07-TForm5-adicionar-jogador.png". It goes up
        // even when saving fails, so a failure leaves a gap and the later names stay the same.
        const QString nome =
            QString("%1-%2-%3.png").arg(n++, 2, 10, QChar('0')).arg(forma).arg(oque);
        if (testkit::saveScreenshot(w, QDir(pasta).filePath(nome)))
            std::printf("%s\n", qPrintable(nome));
    }
};

// A row of the club list with a Brazilian club that has players and a
// shirt picture (the panel then shows every part), else the first.
int clubemostrado(TForm3& f) {
    const editor::Editor& ed = editoratual();
    for (int r = 0; r < f.gridtimes->GetRowCount(); ++r) {
        int id = f.gridtimes->GetCellTextByVariant("id", r).toInt();
        if (ed.arqtimes[size_t(id)].pais == 29 && editor::contajogadores(ed.arqelencos[id]) >= 20 &&
            !editor::getcamisa(ed, id).empty())
            return r;
    }
    // No club passed all three tests, so the first row is used.
    return 0;
}

}  // namespace

// Numbering starts at `primeiro`, and the next free number is returned so that further pictures
// can carry on from it.
int tourEditor(const QString& pasta, int primeiro, TForm1& menu) {
    QDir().mkpath(pasta);
    Fotos fotos{pasta, primeiro};
    // A QPointer turns null by itself if the form is deleted, which the test after the menu click
    // relies on.
    QPointer<TForm3> principal;

    // The loading screen, half way through the files.
    testkit::expectModal([&](Form& f) {
        auto& carregando = static_cast<TForm2&>(f);
        bool tirada = false;
        carregando.aoprogresso = [&](int lidos) {
            // Doubling avoids the rounding of a division: with 301 files the picture is taken at
            // 151, since 302 >= 301 but 300 is not. `tirada` keeps the later calls from taking
            // another.
            if (!tirada && lidos * 2 >= carregando.barra->maximum()) {
                tirada = true;
                fotos.tira(&carregando, "TForm2", "carregando");
            }
        };
        // Loading is started by hand here and has finished when the call returns, so the main
        // screen can be fetched on the next line.
        carregando.Timer1Timer();
        principal = carregando.principal();
    });
    menu.botaoclick(3);
    // Without a main screen there is nothing more to show; the pictures already taken still count.
    if (!principal) return fotos.n;
    TForm3& f3 = *principal;

    // The main screen in club mode, on a club with players and pictures.
    f3.gridtimes->SelectCell(0, clubemostrado(f3), true, Qt::NoModifier);
    f3.Grid1->SelectCell(0, 2, true, Qt::NoModifier);
    fotos.tira(&f3, "TForm3", "clubes");

    // Each dialog once, looked at and cancelled.
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm7&>(f);
        d.Edit1->setText(QString::fromUtf8("Esporte Clube Nova Várzea"));
        d.Edit2->setText(QString::fromUtf8("Nova Várzea"));
        d.Edit3->setText(QString::fromUtf8("Juca Ferreira"));
        d.Edit5->setText(QString::fromUtf8("Campo do Morro"));
        d.Edit4->setText("nova_varzea");
        d.estadocombo->setItemIndex(25);
        fotos.tira(&d, "TForm7", "adicionar-clube");
        d.closeForm();
    });
    f3.adicionaclube();
    testkit::expectModal([&](Form& f) {
        fotos.tira(&f, "TForm4", "editar-clube");
        f.closeForm();
    });
    f3.editaclube();
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<Tform43&>(f);
        processMessages();
        const QString escudo = QString::fromStdString(
            editoratual().arqtimes[size_t(editoratual().timeeditado)].imagem.utf8());
        for (int i = 0; i < d.list1->count(); ++i)
            if (d.list1->item(i)->text().startsWith(escudo + ".")) {
                d.list1->setCurrentRow(i);
                break;
            }
        fotos.tira(&d, "Tform43", "escudos");
        d.closeForm();
    });
    f3.escolheescudo();
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm5&>(f);
        // Lets the dialog finish coming up before the fields are filled, as its own set-up of them
        // would replace the sample values.
        processMessages();
        d.Edit1->setText(QString::fromUtf8("Zé Roberto Lima"));
        d.ComboBox1->setItemIndex(3);
        d.preenchecaract();
        d.ComboBox2->setItemIndex(2);
        d.ComboBox3->setItemIndex(7);
        fotos.tira(&d, "TForm5", "adicionar-jogador");
        d.closeForm();
    });
    f3.adicionajogador();
    testkit::expectModal([&](Form& f) {
        processMessages();
        fotos.tira(&f, "TForm6", "editar-jogador");
        f.closeForm();
    });
    f3.editajogador();

    // The move dialog (not modal) with a club chosen.
    f3.transferirjogador();
    // This dialog does not block, so no handler is used: the call above has returned and the open
    // window is looked up among the top-level ones. The visibility test skips one that is already
    // closed.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<TForm79*>(w); m && m->isVisible()) {
            m->grid1->SelectCell(1, 3, true, Qt::NoModifier);
            fotos.tira(m, "TForm79", "transferir");
            m->closeForm();
        }

    // National teams.
    f3.xbt2Click();
    fotos.tira(&f3, "TForm3", "selecoes");
    testkit::expectModal([&](Form& f) {
        fotos.tira(&f, "TForm73", "editar-selecao");
        f.closeForm();
    });
    f3.editaclube();
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm73&>(f);
        d.combo1->setItemIndex(3);
        // Enabled by hand so the picture shows the button ready to press.
        d.BitBtn1->setEnabled(true);
        d.Edit3->setText(QString::fromUtf8("Tião Moreira"));
        fotos.tira(&d, "TForm73", "adicionar-selecao");
        d.closeForm();
    });
    f3.adicionaclube();

    // Goes back to club mode before leaving, then lets the events of the return to the menu run
    // before the caller continues.
    f3.xbt1Click();
    f3.voltamenu();
    processMessages();
    return fotos.n;
}

}  // namespace vz
