// The editor's screens, offscreen, pressed as a person does (mouse and keys
// sent to the window at each control's place): the way in from the main
// menu, the layout of every form, the enable rules of the dialogs, the squad
// list's keys and clicks, and the dialogs' actions reaching the files.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>
#include <filesystem>
#include <set>

#include "controls/grid/testkit/grid_testing.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "editor/screens/editor_screens.h"
#include "platform/form_registry.h"
#include "platform/testkit/testkit.h"
#include "shell/characteristics.h"
#include "shell/national_team_record.h"
#include "shell/screens/ignored_files_dialog.h"
#include "shell/screens/main_menu.h"
#include "shell/world.h"
#include "tests/support/editor/fixture.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;
using namespace vz::editor;

namespace fs = std::filesystem;

namespace {

// A click on a grid's cell in the named column.
void clicacelula(TGxGrid* g, const char* coluna, int row) {
    testkit::clickCell(g, g->ColumnByName(coluna)->GetIndex(), row);
}

// A combo box given the keyboard as a person does: a click, and Esc to
// close the list it opens.
void focacombo(QComboBox* c) {
    testkit::click(c);
    testkit::key(c->view(), Qt::Key_Escape);
}

QString texto(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Every control lies inside its parent and every named control has its own name.
void confereforma(QWidget* f) {
    std::set<QString> nomes;
    for (QWidget* w : f->findChildren<QWidget*>()) {
        // The form's own controls (not the parts inside a Qt widget).
        if (w->isWindow() || !dynamic_cast<EventSink*>(w) || !w->isVisibleTo(f)) continue;
        const QRect dentro = w->parentWidget()->rect();
        EXPECT_TRUE(dentro.contains(w->geometry()))
            << f->objectName().toStdString() << ": " << w->objectName().toStdString() << " at "
            << w->x() << "," << w->y() << " " << w->width() << "x" << w->height();
        if (!w->objectName().isEmpty()) {
            EXPECT_TRUE(nomes.insert(w->objectName()).second)
                << f->objectName().toStdString() << ": " << w->objectName().toStdString();
        }
    }
}

}  // namespace

class TelasEditor : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        m = std::make_unique<vzt::MundoEditor>();
        fs::create_directories(m->teams + "/escudos");
        fs::create_directories(m->teams + "/camisas");
        QImage escudo(60, 60, QImage::Format_ARGB32);
        escudo.fill(Qt::darkGreen);
        escudo.save(QString::fromStdString(m->teams + "/escudos/clube_a.png"), "PNG");
        auto a = vzt::clubeteste("a", 1, 12, 11);
        a.cabecalho.imagem.setUtf8("clube_a");
        vzt::gravaclubeteste(m->teams, a);
        vzt::gravaclubeteste(m->teams, vzt::clubeteste("b", 2, 22));  // 24 players
        vzt::gravaclubeteste(m->teams, vzt::clubeteste("cheio", 1, 24, 0, 11));
        vzt::gravaselecaoteste(m->selecoes, vzt::selecaoteste(29, 16, 11));
        setDataDir(QString::fromStdString(m->pasta.caminho));
        runScreensSetups();  // the main menu's "Editor de Times" opens the editor
        menu = new TForm1();
        Application::instance()->setMainForm(menu);
        menu->showForm();
    }
    void TearDown() override {
        if (principal) principal->closeForm();
        delete menu;
        flushDeletes();
        PlatformTest::TearDown();
    }
    // Enters the editor through the main menu's button.
    TForm3* entra() {
        testkit::expectModal([this](Form& f) {
            auto& c = static_cast<TForm2&>(f);
            c.Timer1Timer();
            principal = c.principal();
        });
        testkit::click(menu->botao(3));
        flushDeletes();
        return principal;
    }
    int indice(const std::string& chave) {
        const Editor& ed = editoratual();
        for (size_t i = 0; i < ed.arqtimes.size(); ++i)
            if (ed.arqtimes[i].arquivo.utf8() == chave) return static_cast<int>(i);
        return -1;
    }
    int linha(const std::string& chave) {
        for (int r = 0; r < principal->gridtimes->GetRowCount(); ++r)
            if (editoratual()
                    .arqtimes[principal->gridtimes->GetCellTextByVariant("id", r).toInt()]
                    .arquivo.utf8() == chave)
                return r;
        return -1;
    }
    void mostra(const std::string& chave) { testkit::clickRow(principal->gridtimes, linha(chave)); }
    // The squad menu's item on a player's row: a right click there.
    void menujogador(int row, const char* item) {
        testkit::click(principal->Grid1, testkit::cellPoint(principal->Grid1, 2, row),
                       Qt::RightButton);
        testkit::choose(principal->PopupMenu1, QString::fromUtf8(item));
    }
    std::unique_ptr<vzt::MundoEditor> m;
    QPointer<TForm1> menu;
    QPointer<TForm3> principal;
};

TEST_F(TelasEditor, TheMenuButtonLoadsTheFilesAndOpensTheMainScreen) {
    // A short club file is left out, with the notice of the files left out
    // naming it, over the editor's main screen.
    vzt::gravabytes(m->teams + "/curto.t11", std::vector<uint8_t>(300, 0));
    QString aviso;
    testkit::expectModal([this](Form& f) {
        auto& c = static_cast<TForm2&>(f);
        c.Timer1Timer();
        principal = c.principal();
    });
    testkit::expectModal([&](Form& f) {
        auto& d = dynamic_cast<TFormArquivosIgnorados&>(f);
        aviso = d.lista->GetMarkupText();
        testkit::click(d.btcontinuar);
    });
    testkit::click(menu->botao(3));
    flushDeletes();
    ASSERT_NE(principal, nullptr);
    EXPECT_EQ(testkit::modalsShown(),
              (std::vector<QString>{"vz::TForm2", "vz::TFormArquivosIgnorados"}));
    EXPECT_TRUE(testkit::messageBoxes().empty());
    EXPECT_TRUE(aviso.contains(QString::fromUtf8(
        "O arquivo de time curto.t11 foi ignorado: o arquivo está incompleto (tem 300 bytes, e um "
        "arquivo de time tem 1317).")))
        << aviso.toStdString();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(principal->gridtimes->GetRowCount(), 3);
    // The first club is shown; the main screen fills the screen.
    EXPECT_EQ(principal->Label4->caption(), "Clube a");
    EXPECT_EQ(principal->Label13->caption(), "Total:13 jogadores");
    EXPECT_EQ(principal->Label14->caption(), "11");
    EXPECT_FALSE(principal->Image1->picture().isNull());
    EXPECT_EQ(principal->size(), QSize(1024, 768));
    // Back to the menu.
    testkit::click(principal->Image9);
    flushDeletes();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(principal.isNull());
}

TEST_F(TelasEditor, EveryFormStandsInsideItsClientArea) {
    auto* carregando = new TForm2(menu);
    confereforma(carregando);
    carregando->closeForm();
    ASSERT_NE(entra(), nullptr);
    confereforma(principal);
    testkit::click(principal->xbt2);
    confereforma(principal);
    testkit::click(principal->xbt1);
    testkit::clickRow(principal->Grid1, 1);
    std::vector<Form*> formas = {new TForm79(principal, 2, 0),  new TForm7(principal),
                                 new TForm4(principal),         new Tform43(principal, true),
                                 new TForm73(principal, false), new TForm5(principal),
                                 new TForm6(principal, 2)};
    for (Form* f : formas) {
        f->show();
        confereforma(f);
        f->closeForm();
    }
}

TEST_F(TelasEditor, DialogButtonsFollowTheirRules) {
    ASSERT_NE(entra(), nullptr);
    // The move dialog: nothing chosen, a club with room, a club of 25.
    testkit::clickRow(principal->Grid1, 1);
    menujogador(1, "Transferir jogador");
    TForm79* mover = principal->findChild<TForm79*>();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->isVisible());
    EXPECT_FALSE(mover->GradButton1->isEnabled());
    auto escolhe = [&](const std::string& chave) {
        for (int r = 0; r < mover->grid1->GetRowCount(); ++r)
            if (mover->grid1->GetCellTextByVariant("idtr", r).toInt() == indice(chave))
                testkit::clickCell(mover->grid1, 1, r);
    };
    escolhe("b");
    EXPECT_TRUE(mover->GradButton1->isEnabled());
    escolhe("cheio");
    EXPECT_FALSE(mover->GradButton1->isEnabled());
    escolhe("b");
    testkit::click(mover->GradButton1);
    EXPECT_EQ(contajogadores(editoratual().arqelencos[indice("b")]), 25);
    EXPECT_EQ(principal->Label13->caption(), "Total:12 jogadores");

    // The badge picker: "OK" waits for a file.
    testkit::expectModal([](Form& f) {
        auto& p = static_cast<Tform43&>(f);
        EXPECT_FALSE(p.BitBtn1->isEnabled());
        ASSERT_EQ(p.list1->count(), 1);
        testkit::clickItem(p.list1, 0);
        EXPECT_TRUE(p.BitBtn1->isEnabled());
        EXPECT_EQ(p.escudoescolhido, "clube_a");
        testkit::click(p.BitBtn2);
    });
    testkit::click(principal->Image1);

    // The add-club dialog: the state box only for Brazil.
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm7&>(f);
        EXPECT_TRUE(d.estadocombo->isVisibleTo(&d));
        testkit::choose(d.combo1, 11);
        EXPECT_FALSE(d.estadocombo->isVisibleTo(&d));
        testkit::click(d.BitBtn2);
    });
    testkit::click(principal->Image5);
    // The edit-club dialog of a club outside Brazil has no state box.
    mostra("cheio");
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm4&>(f);
        EXPECT_FALSE(d.estadocombo->isVisibleTo(&d));
        testkit::choose(d.combo1, 29);
        EXPECT_TRUE(d.estadocombo->isVisibleTo(&d));
        testkit::click(d.BitBtn2);
    });
    testkit::click(principal->Image6);

    // The national-team dialog: "Adicionar" waits for a country; the
    // add-player dialog has no country box for a national team.
    testkit::click(principal->xbt2);
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm73&>(f);
        EXPECT_FALSE(d.BitBtn1->isEnabled());
        testkit::choose(d.combo1, 4);
        EXPECT_TRUE(d.BitBtn1->isEnabled());
        testkit::click(d.BitBtn2);
    });
    testkit::click(principal->Image5);
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm5&>(f);
        EXPECT_FALSE(d.combo1->isVisibleTo(&d));
        testkit::click(d.BitBtn2);
    });
    testkit::click(principal->Image10);
    EXPECT_EQ(testkit::modalsShown().size(), 6u);
}

TEST_F(TelasEditor, SquadKeysAndStarterClicks) {
    ASSERT_NE(entra(), nullptr);
    mostra("cheio");
    // 25 rows: the add-player dialog does not open (button, F1).
    testkit::click(principal->Image10);
    testkit::clickRow(principal->Grid1, 0);
    testkit::key(principal, Qt::Key_F1);
    ASSERT_EQ(testkit::messageBoxes().size(), 2u);
    EXPECT_EQ(testkit::messageBoxes()[1].text, texto(kMsgElencoCheio));
    EXPECT_EQ(testkit::modalsShown().size(), 1u);  // only the loading screen

    // Club a: 11 starters; a click on a non-starter's mark changes nothing,
    // a click on a starter's frees the place.
    mostra("a");
    TGxGrid* g = principal->Grid1;
    const int ultimo = g->GetRowCount() - 1;  // the last forward, not a starter
    const int slot = g->GetCellTextByVariant("idjog", ultimo).toInt();
    clicacelula(g, "status", ultimo);
    EXPECT_EQ(g->GetCellTextByVariant("status", ultimo), "0");
    clicacelula(g, "status", 0);
    EXPECT_EQ(g->GetCellTextByVariant("status", 0), "0");
    EXPECT_EQ(principal->Label14->caption(), "10");
    clicacelula(g, "status", ultimo);
    EXPECT_EQ(g->GetCellTextByVariant("status", ultimo), "1");
    const int a = indice("a");
    EXPECT_EQ(vzt::bytesde(m->teams + "/a.t11")[192 + 1000 + slot - 1], 1);

    // F5 ages the selected player; F8 and F9 set his foot.
    testkit::clickRow(g, 0);
    const int idade = editoratual().arqelencos[a].idade[0];
    testkit::key(g, Qt::Key_F5);
    EXPECT_EQ(editoratual().arqelencos[a].idade[0], idade + 1);
    EXPECT_EQ(g->GetCellTextByVariant("idade", 0), QString::number(idade + 1));
    testkit::key(g, Qt::Key_F8);
    EXPECT_EQ(g->GetCellTextByVariant("gxlado", 0), "E");
    testkit::key(g, Qt::Key_F9);
    EXPECT_EQ(g->GetCellTextByVariant("gxlado", 0), "D");
    EXPECT_EQ(vzt::bytesde(m->teams + "/a.t11")[192 + 950], idade + 1);
    // Delete removes the row and the player.
    testkit::key(g, Qt::Key_Delete);
    EXPECT_EQ(principal->Label13->caption(), "Total:12 jogadores");
    EXPECT_TRUE(vagamarcada(editoratual().arqelencos[a].nomes[0]));

    // National teams: F5 does nothing.
    testkit::click(principal->xbt2);
    testkit::clickRow(principal->Grid1, 0);
    const int antes = editoratual().arqselecoes[29].idade[0];
    testkit::key(principal->Grid1, Qt::Key_F5);
    EXPECT_EQ(editoratual().arqselecoes[29].idade[0], antes);
}

TEST_F(TelasEditor, DialogsWriteThroughTheCore) {
    ASSERT_NE(entra(), nullptr);
    // A new club: refused while its file name is taken, then added on top.
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm7&>(f);
        testkit::fill(d.Edit1, "Novo Futebol Clube");
        testkit::fill(d.Edit2, "Novo");
        testkit::fill(d.Edit3, QString::fromUtf8("Técnico"));
        testkit::fill(d.Edit5, QString::fromUtf8("Estádio"));
        testkit::fill(d.Edit4, "A");
        testkit::click(d.BitBtn1);
        EXPECT_TRUE(d.isVisible());
        testkit::fill(d.Edit4, "novo");
        testkit::choose(d.ComboBox1, 26);  // "ST"
        testkit::click(d.BitBtn1);
    });
    testkit::click(principal->Image5);
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].text, texto(kMsgArquivoExiste));
    EXPECT_TRUE(fs::exists(m->teams + "/novo.t11"));
    EXPECT_EQ(principal->gridtimes->GetCellTextByVariant("clube", 0), "Novo");
    EXPECT_EQ(principal->gridtimes->GetCellTextByVariant("nivel", 0), "10");
    EXPECT_EQ(principal->Label4->caption(), "Novo");

    // A player typed with the shortcut keys: "Meio Campo", F3 and "7".
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm5&>(f);
        testkit::fill(d.Edit1, QString::fromUtf8("Zé da Várzea"));
        testkit::choose(d.ComboBox1, 3);
        // (A digit typed into the name would also go into the name.)
        focacombo(d.ComboBox4);
        testkit::key(&d, Qt::Key_F3);
        testkit::key(&d, Qt::Key_7);
        testkit::key(&d, Qt::Key_Return);
    });
    testkit::click(principal->Image10);
    const int novo = editoratual().timeeditado;
    const arqelenco_& e = editoratual().arqelencos[novo];
    EXPECT_EQ(e.nomes[0].utf8(), "Zé da Várzea");
    EXPECT_EQ(e.caract1[0], 6);
    EXPECT_EQ(e.caract2[0], 11);
    EXPECT_EQ(principal->Grid1->GetRowCount(), 1);

    // Editing the club: only what was changed is applied.
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm4&>(f);
        testkit::fill(d.Edit1, "");
        testkit::fill(d.Edit4, "Arena Nova");
        testkit::click(d.BitBtn1);
    });
    testkit::click(principal->Image6);
    EXPECT_EQ(editoratual().arqtimes[novo].nome.utf8(), "Novo Futebol Clube");
    EXPECT_EQ(editoratual().arqtimes[novo].estadio.utf8(), "Arena Nova");
    EXPECT_EQ(principal->Label11->caption(), "Arena Nova");

    // Dragging the player onto "Seleções" copies him into Brazil's team.
    testkit::clickRow(principal->Grid1, 0);
    const QPoint linha0 = testkit::cellPoint(principal->Grid1, 2, 0);
    testkit::press(principal->Grid1, linha0);
    testkit::moveTo(principal->Grid1, linha0 + QPoint(0, 20));
    const QPoint alvo = principal->xbt2->rect().center();
    testkit::moveTo(principal->xbt2, alvo);
    testkit::release(principal->xbt2, alvo);
    EXPECT_EQ(editoratual().arqselecoes[29].nomes[16].utf8(), "Zé da Várzea");
    EXPECT_EQ(editoratual().arqselecoes[29].numjogadores, 17);

    // Deleting the club, confirmed: its file goes, its row goes.
    testkit::answerMessageBox(mrYes);
    testkit::click(principal->Image7);
    EXPECT_FALSE(fs::exists(m->teams + "/novo.t11"));
    EXPECT_TRUE(fs::exists(m->teams + "/a.t11"));
    EXPECT_EQ(principal->gridtimes->GetRowCount(), 3);
    EXPECT_TRUE(testkit::messageBoxes().back().text.startsWith("Quer mesmo excluir o time Novo."));
}

// The squad grid's in-place path (off in the game, where players are edited
// through TForm6): a typed name, age or foot reaches the file; a name the
// file cannot hold is refused and the cell shows the old one again.
TEST_F(TelasEditor, TheInPlacePathGoesThroughTheCore) {
    TForm3::edicaonolugar = true;
    ASSERT_NE(entra(), nullptr);
    TForm3::edicaonolugar = false;
    mostra("a");
    TGxGrid* g = principal->Grid1;
    const int a = indice("a");
    const int slot = g->GetCellTextByVariant("idjog", 1).toInt();
    // The cell clicked (its editor opens), its text selected and typed over,
    // Enter.
    auto edita = [&](const char* coluna, const QString& texto) {
        testkit::clickCell(g, g->ColumnByName(coluna)->GetIndex(), 1);
        testkit::key(g, Qt::Key_End);
        testkit::key(g, Qt::Key_Home, Qt::ShiftModifier);
        testkit::type(g, texto);
        testkit::key(g, Qt::Key_Return);
    };
    edita("nome", QString::fromUtf8("Novo Nome"));
    edita("idade", "33");
    edita("gxlado", "E");
    const arqelenco_& e = editoratual().arqelencos[a];
    EXPECT_EQ(e.nomes[slot - 1].utf8(), "Novo Nome");
    EXPECT_EQ(e.idade[slot - 1], 33);
    EXPECT_EQ(e.lado[slot - 1], 1);
    EXPECT_EQ(vzt::bytesde(m->teams + "/a.t11")[192 + 950 + slot - 1], 33);
    edita("nome", QString::fromUtf8("Nome ☃"));
    EXPECT_EQ(e.nomes[slot - 1].utf8(), "Novo Nome");
    EXPECT_EQ(g->GetCellTextByVariant("nome", 1), "Novo Nome");
    ASSERT_FALSE(testkit::messageBoxes().empty());
    EXPECT_TRUE(testkit::messageBoxes().back().text.contains("☃"));
}

// The player dialogs fill their fields when they open; a refusal box that
// takes the focus and gives it back must not wipe what the user typed.
TEST_F(TelasEditor, PlayerDialogsKeepWhatWasTypedWhenTheyAreActivatedAgain) {
    ASSERT_NE(entra(), nullptr);
    mostra("a");
    const int a = indice("a");
    testkit::clickRow(principal->Grid1, 1);
    const int slot = principal->Grid1->GetCellTextByVariant("idjog", 1).toInt();
    // The age slider: a click gives it the keys, Home goes to the lowest age.
    auto idade = [](TrackBar* t, int anos) {
        QStyleOptionSlider o;
        o.initFrom(t);
        o.minimum = t->minimum();
        o.maximum = t->maximum();
        o.sliderPosition = o.sliderValue = t->value();
        o.orientation = t->orientation();
        testkit::click(
            t,
            t->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, t).center());
        testkit::key(t, Qt::Key_Home);
        for (int i = t->minimum(); i < anos; ++i) testkit::key(t, Qt::Key_Right);
    };
    auto ativa = [](QWidget* w) {
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(w, &e);
    };
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm6&>(f);
        // Filled when it comes up, whether or not the window is activated.
        EXPECT_EQ(d.Edit1->text().toStdString(),
                  editoratual().arqelencos[a].nomes[slot - 1].utf8());
        EXPECT_EQ(d.TrackBar1->value(), editoratual().arqelencos[a].idade[slot - 1]);
        ativa(&d);
        testkit::fill(d.Edit1, QString::fromUtf8("Nome ☃"));
        idade(d.TrackBar1, 40);
        EXPECT_EQ(d.TrackBar1->value(), 40);
        testkit::click(d.BitBtn1);  // refused: the name has a character the file cannot hold
        ativa(&d);                  // the focus comes back from the error box
        EXPECT_EQ(d.Edit1->text(), QString::fromUtf8("Nome ☃"));
        EXPECT_EQ(d.TrackBar1->value(), 40);
        testkit::fill(d.Edit1, "Nome Certo");
        testkit::click(d.BitBtn1);
    });
    testkit::click(principal->Image11);
    EXPECT_EQ(editoratual().arqelencos[a].nomes[slot - 1].utf8(), "Nome Certo");
    EXPECT_EQ(editoratual().arqelencos[a].idade[slot - 1], 40);

    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm5&>(f);
        ativa(&d);
        testkit::fill(d.Edit1, QString::fromUtf8("Novo ☃"));
        ASSERT_FALSE(d.CheckBox1->Checked());
        testkit::click(d.CheckBox1);
        testkit::click(d.BitBtn1);
        ativa(&d);
        EXPECT_EQ(d.Edit1->text(), QString::fromUtf8("Novo ☃"));
        EXPECT_TRUE(d.CheckBox1->Checked());
        testkit::click(d.BitBtn2);
    });
    testkit::click(principal->Image10);
}

// "OK" on a club player with one characteristic twice: his row shows the
// two three-letter forms joined by "/" until the club is listed again, when
// the list writes the one name.
TEST_F(TelasEditor, OkOnOneCharacteristicTwiceShowsBothShortFormsUntilTheClubIsListed) {
    ASSERT_NE(entra(), nullptr);
    mostra("a");
    testkit::clickRow(principal->Grid1, 1);
    const int slot = principal->Grid1->GetCellTextByVariant("idjog", 1).toInt();
    int codigo = -1;
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm6&>(f);
        testkit::choose(d.ComboBox2, 2);
        testkit::choose(d.ComboBox3, 2);
        codigo = codigocaract(d.ComboBox1->itemIndex(), 2);
        testkit::click(d.BitBtn1);
    });
    testkit::click(principal->Image11);
    ASSERT_GE(codigo, 0);
    const QString siglas = QString::fromStdString(siglascaracteristicas(codigo, codigo));
    EXPECT_EQ(principal->Grid1->GetCellTextByVariant("habilidadejog", 1), siglas);
    mostra("a");
    for (int r = 0; r < principal->Grid1->GetRowCount(); ++r) {
        if (principal->Grid1->GetCellTextByVariant("idjog", r).toInt() == slot) {
            EXPECT_EQ(principal->Grid1->GetCellTextByVariant("habilidadejog", r),
                      QString::fromStdString(nomecaracteristica(codigo)));
        }
    }
}

// A badge picked in the add dialogs and then a pick cancelled: the dialog is
// left without a badge (and shows none), so the club or national team is
// added without one.
TEST_F(TelasEditor, ACancelledPickLeavesTheAddDialogsWithoutABadge) {
    ASSERT_NE(entra(), nullptr);
    auto escolhe = [](bool cancela) {
        testkit::expectModal([cancela](Form& f) {
            auto& p = static_cast<Tform43&>(f);
            if (cancela) {
                testkit::click(p.BitBtn2);
                return;
            }
            ASSERT_GT(p.list1->count(), 0);
            testkit::clickItem(p.list1, 0);
            testkit::click(p.BitBtn1);
        });
    };
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm7&>(f);
        testkit::fill(d.Edit1, "Sem Escudo FC");
        testkit::fill(d.Edit2, "Sem Escudo");
        testkit::fill(d.Edit3, "Treinador");
        testkit::fill(d.Edit5, "Campo");
        testkit::fill(d.Edit4, "semescudo");
        escolhe(false);
        testkit::click(d.Image1);
        EXPECT_EQ(d.escudo, "clube_a");
        EXPECT_FALSE(d.Image1->picture().isNull());
        escolhe(true);
        testkit::click(d.Image1);
        EXPECT_EQ(d.escudo, "");
        EXPECT_TRUE(d.Image1->picture().isNull());
        EXPECT_TRUE(d.Label12->isVisibleTo(&d));
        testkit::click(d.BitBtn1);
    });
    testkit::click(principal->Image5);
    ASSERT_GE(indice("semescudo"), 0);
    EXPECT_EQ(editoratual().arqtimes[indice("semescudo")].imagem.utf8(), "");

    testkit::click(principal->xbt2);
    fs::create_directories(m->selecoes);
    QImage simbolo(40, 40, QImage::Format_ARGB32);
    simbolo.fill(Qt::red);
    ASSERT_TRUE(simbolo.save(QString::fromStdString(m->selecoes + "/sel_4.png"), "PNG"));
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm73&>(f);
        testkit::choose(d.combo1, 4);
        testkit::fill(d.Edit3, "Treinador");
        escolhe(false);
        testkit::click(d.image1);
        EXPECT_EQ(d.simbolo, "sel_4");
        escolhe(true);
        testkit::click(d.image1);
        EXPECT_EQ(d.simbolo, "");
        EXPECT_TRUE(d.image1->picture().isNull());
        testkit::click(d.BitBtn1);
    });
    testkit::click(principal->Image5);
    EXPECT_TRUE(selecaolistada(editoratual(), 4));
    EXPECT_EQ(editoratual().arqselecoes[4].imagem.utf8(), "");
}

// Names come from files anyone can pass around: one that looks like markup
// is shown as the characters it holds, never as formatting.
TEST_F(TelasEditor, NamesThatLookLikeMarkupAreShownAsTyped) {
    auto c = vzt::clubeteste("marca", 1, 11);
    c.cabecalho.nomecurto.setUtf8("<b>Negrito</b>");
    c.cabecalho.tecnico.setUtf8("<i>Treinador</i>");
    c.elenco.nomes[0].setUtf8("<u>Goleiro</u>");
    vzt::gravaclubeteste(m->teams, c);
    ASSERT_NE(entra(), nullptr);
    mostra("marca");
    // Shown as plain text, a label is at least as wide as all its characters.
    auto inteiro = [](Label* l) {
        return l->sizeHint().width() >= l->fontMetrics().horizontalAdvance(l->caption());
    };
    EXPECT_EQ(principal->Label4->caption(), "<b>Negrito</b>");
    EXPECT_TRUE(inteiro(principal->Label4));
    EXPECT_TRUE(inteiro(principal->Label6));
    testkit::clickRow(principal->Grid1, 0);
    menujogador(0, "Transferir jogador");
    TForm79* mover = principal->findChild<TForm79*>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->Label2->caption(), "<u>Goleiro</u> para o clube:");
    EXPECT_TRUE(inteiro(mover->Label2));
    testkit::click(mover->GradButton2);
}

// With no national team listed, "Seleções" shows none: the squad of a record
// the list leaves out (no manager) cannot be changed from an empty list.
TEST_F(TelasEditor, AnEmptyNationalListShowsNoSquad) {
    fs::remove(m->selecoes + "/29.s11");
    auto s = vzt::selecaoteste(0, 16, 11);
    s.tecnico.clear();
    vzt::gravaselecaoteste(m->selecoes, s);
    const auto antes = vzt::bytesde(m->selecoes + "/0.s11");
    ASSERT_NE(entra(), nullptr);
    testkit::click(principal->xbt2);
    EXPECT_EQ(principal->gridselecoes->GetRowCount(), 0);
    EXPECT_EQ(principal->Grid1->GetRowCount(), 0);
    EXPECT_EQ(principal->Label13->caption(), "Total:0 jogadores");
    EXPECT_EQ(principal->Label4->caption(), "");
    testkit::click(principal->Grid1);
    testkit::key(principal->Grid1, Qt::Key_Delete);
    testkit::click(principal->Image10);
    EXPECT_EQ(vzt::bytesde(m->selecoes + "/0.s11"), antes);
    // Only the loading screen, and the notice that the national team without
    // a coach is not shown.
    EXPECT_EQ(testkit::modalsShown(),
              (std::vector<QString>{"vz::TForm2", "vz::TFormArquivosIgnorados"}));
}

// A click on the flag or country header puts the club list in country order,
// higher levels first, then names in byte order; the grid's own sort of that
// column (ascending, or descending on the second click) comes first and the
// country-and-level order is what stays.
TEST_F(TelasEditor, SortingByCountryLeavesTheCountryAndLevelOrder) {
    auto alem = vzt::clubeteste("alem", 1, 11, 0, 3);
    alem.cabecalho.nivel = 1;
    vzt::gravaclubeteste(m->teams, alem);
    auto topo = vzt::clubeteste("topo", 1, 11);
    topo.cabecalho.nivel = 20;
    vzt::gravaclubeteste(m->teams, topo);
    ASSERT_NE(entra(), nullptr);
    TGxGrid* g = principal->gridtimes;
    auto ordem = [&] {
        std::vector<std::string> v;
        for (int r = 0; r < g->GetRowCount(); ++r)
            v.push_back(g->GetCellTextByVariant("clube", r).toStdString());
        return v;
    };
    // Countries 3, 11 ("cheio") and 29; in 29 level 20, then 12 by name.
    const std::vector<std::string> esperada = {"Clube alem", "Clube cheio", "Clube topo", "Clube a",
                                               "Clube b"};
    for (const char* coluna : {"paisnome", "paisimg"}) {
        TGxCustomColumn* c = g->ColumnByName(coluna);
        testkit::clickHeader(g, coluna);  // first click: ascending
        EXPECT_EQ(ordem(), esperada) << coluna;
        testkit::clickHeader(g, coluna);  // second click: descending
        EXPECT_EQ(ordem(), esperada) << coluna;
        c->SetSorted(false);
    }
}

// The club list draws an unplayable club's name in red: when a change to the
// squad makes the club playable (or no longer), its row is drawn again.
TEST_F(TelasEditor, TheClubListIsDrawnAgainWhenASquadChanges) {
    auto quase = vzt::clubeteste("quase", 1, 10);  // one outfield player short
    vzt::gravaclubeteste(m->teams, quase);
    ASSERT_NE(entra(), nullptr);
    mostra("quase");
    EXPECT_FALSE(linhaclube(editoratual(), indice("quase")).valido);
    struct Pinturas : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } pinturas;
    QWidget* lista = principal->gridtimes;
    for (QWidget* w : lista->findChildren<QWidget*>()) w->installEventFilter(&pinturas);
    lista->installEventFilter(&pinturas);
    processMessages();
    pinturas.n = 0;
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm5&>(f);
        testkit::fill(d.Edit1, QString::fromUtf8("Reforço"));
        testkit::choose(d.ComboBox1, 4);
        testkit::click(d.BitBtn1);
    });
    testkit::click(principal->Image10);
    processMessages();
    EXPECT_TRUE(linhaclube(editoratual(), indice("quase")).valido);
    EXPECT_GT(pinturas.n, 0);
    // Deleting a player makes it unplayable again.
    pinturas.n = 0;
    testkit::clickRow(principal->Grid1, 0);
    testkit::click(principal->Image12);
    processMessages();
    EXPECT_FALSE(linhaclube(editoratual(), indice("quase")).valido);
    EXPECT_GT(pinturas.n, 0);
}
