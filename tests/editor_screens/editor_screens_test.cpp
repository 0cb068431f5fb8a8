// The editor's screens, offscreen, with scripted input: the way in from the
// main menu, the layout of every form, the enable rules of the dialogs, the
// squad list's keys and clicks, and the dialogs' actions reaching the files.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <filesystem>
#include <set>

#include "../editor/fixture.h"
#include "editor/screens/editor_screens.h"
#include "platform/testing.h"
#include "shell/screens/main_menu.h"
#include "tests/support/platform_test.h"

using namespace vz;
using namespace vz::editor;

namespace fs = std::filesystem;

namespace {

void tecla(QWidget* w, int key) {
    w->setFocus();
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier,
                key >= Qt::Key_0 && key <= Qt::Key_Z ? QString(QChar(key)) : QString());
    QCoreApplication::sendEvent(w, &e);
}

void clica(QWidget* w, QPoint p) {
    for (auto t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
}

// The centre of a grid cell, in the grid's coordinates.
QPoint celula(TGxGrid* g, const char* coluna, int row) {
    TRect r = g->GetCellRect(g->ColumnByName(coluna)->GetIndex(), row);
    const int b = g->BorderWidth();
    return QPoint(b + (r.left + r.right) / 2, b + (r.top + r.bottom) / 2);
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
        instalaeditor();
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
        menu->botaoclick(3);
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
    void mostra(const std::string& chave) {
        principal->gridtimes->SelectCell(0, linha(chave), true, Qt::NoModifier);
    }
    std::unique_ptr<vzt::MundoEditor> m;
    QPointer<TForm1> menu;
    QPointer<TForm3> principal;
};

TEST_F(TelasEditor, TheMenuButtonLoadsTheFilesAndOpensTheMainScreen) {
    // A short club file is left out, with a message naming it.
    vzt::gravabytes(m->teams + "/curto.t11", std::vector<uint8_t>(300, 0));
    ASSERT_NE(entra(), nullptr);
    EXPECT_EQ(testkit::modalsShown(), (std::vector<QString>{"vz::TForm2"}));
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_TRUE(testkit::messageBoxes()[0].text.contains("curto.t11"));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(principal->gridtimes->GetRowCount(), 3);
    // The first club is shown; the main screen fills the screen.
    EXPECT_EQ(principal->Label4->caption(), "Clube a");
    EXPECT_EQ(principal->Label13->caption(), "Total:13 jogadores");
    EXPECT_EQ(principal->Label14->caption(), "11");
    EXPECT_FALSE(principal->Image1->picture().isNull());
    EXPECT_EQ(principal->size(), QSize(1024, 768));
    // Back to the menu.
    principal->voltamenu();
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
    principal->xbt2Click();
    confereforma(principal);
    principal->xbt1Click();
    principal->Grid1->SelectCell(0, 1, true, Qt::NoModifier);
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
    principal->Grid1->SelectCell(0, 1, true, Qt::NoModifier);
    principal->transferirjogador();
    TForm79* mover = principal->findChild<TForm79*>();
    ASSERT_NE(mover, nullptr);
    EXPECT_TRUE(mover->isVisible());
    EXPECT_FALSE(mover->GradButton1->isEnabled());
    auto escolhe = [&](const std::string& chave) {
        for (int r = 0; r < mover->grid1->GetRowCount(); ++r)
            if (mover->grid1->GetCellTextByVariant("idtr", r).toInt() == indice(chave))
                mover->grid1->SelectCell(1, r, true, Qt::NoModifier);
    };
    escolhe("b");
    EXPECT_TRUE(mover->GradButton1->isEnabled());
    escolhe("cheio");
    EXPECT_FALSE(mover->GradButton1->isEnabled());
    escolhe("b");
    mover->GradButton1->Click();
    EXPECT_EQ(contajogadores(editoratual().arqelencos[indice("b")]), 25);
    EXPECT_EQ(principal->Label13->caption(), "Total:12 jogadores");

    // The badge picker: "OK" waits for a file.
    testkit::expectModal([](Form& f) {
        auto& p = static_cast<Tform43&>(f);
        EXPECT_FALSE(p.BitBtn1->isEnabled());
        ASSERT_EQ(p.list1->count(), 1);
        p.list1->setCurrentRow(0);
        EXPECT_TRUE(p.BitBtn1->isEnabled());
        EXPECT_EQ(p.escudoescolhido, "clube_a");
        p.closeForm();
    });
    principal->escolheescudo();

    // The add-club dialog: the state box only for Brazil.
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm7&>(f);
        EXPECT_TRUE(d.estadocombo->isVisibleTo(&d));
        d.combo1->setCurrentIndex(11);
        EXPECT_FALSE(d.estadocombo->isVisibleTo(&d));
        d.closeForm();
    });
    principal->adicionaclube();
    // The edit-club dialog of a club outside Brazil has no state box.
    mostra("cheio");
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm4&>(f);
        EXPECT_FALSE(d.estadocombo->isVisibleTo(&d));
        d.combo1->setCurrentIndex(29);
        EXPECT_TRUE(d.estadocombo->isVisibleTo(&d));
        d.closeForm();
    });
    principal->editaclube();

    // The national-team dialog: "Adicionar" waits for a country; the
    // add-player dialog has no country box for a national team.
    principal->xbt2Click();
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm73&>(f);
        EXPECT_FALSE(d.BitBtn1->isEnabled());
        d.combo1->setCurrentIndex(4);
        EXPECT_TRUE(d.BitBtn1->isEnabled());
        d.closeForm();
    });
    principal->adicionaclube();
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm5&>(f);
        EXPECT_FALSE(d.combo1->isVisibleTo(&d));
        d.closeForm();
    });
    principal->adicionajogador();
    EXPECT_EQ(testkit::modalsShown().size(), 6u);
}

TEST_F(TelasEditor, SquadKeysAndStarterClicks) {
    ASSERT_NE(entra(), nullptr);
    mostra("cheio");
    // 25 rows: the add-player dialog does not open (button, F1).
    principal->adicionajogador();
    tecla(principal->Grid1, Qt::Key_F1);
    ASSERT_EQ(testkit::messageBoxes().size(), 2u);
    EXPECT_EQ(testkit::messageBoxes()[1].text, texto(kMsgElencoCheio));
    EXPECT_EQ(testkit::modalsShown().size(), 1u);  // only the loading screen

    // Club a: 11 starters; a click on a non-starter's mark changes nothing,
    // a click on a starter's frees the place.
    mostra("a");
    TGxGrid* g = principal->Grid1;
    const int ultimo = g->GetRowCount() - 1;  // the last forward, not a starter
    const int slot = g->GetCellTextByVariant("idjog", ultimo).toInt();
    clica(g, celula(g, "status", ultimo));
    EXPECT_EQ(g->GetCellTextByVariant("status", ultimo), "0");
    clica(g, celula(g, "status", 0));
    EXPECT_EQ(g->GetCellTextByVariant("status", 0), "0");
    EXPECT_EQ(principal->Label14->caption(), "10");
    clica(g, celula(g, "status", ultimo));
    EXPECT_EQ(g->GetCellTextByVariant("status", ultimo), "1");
    const int a = indice("a");
    EXPECT_EQ(vzt::bytesde(m->teams + "/a.t11")[192 + 1000 + slot - 1], 1);

    // F5 ages the selected player; F8 and F9 set his foot.
    g->SelectCell(0, 0, true, Qt::NoModifier);
    const int idade = editoratual().arqelencos[a].idade[0];
    tecla(g, Qt::Key_F5);
    EXPECT_EQ(editoratual().arqelencos[a].idade[0], idade + 1);
    EXPECT_EQ(g->GetCellTextByVariant("idade", 0), QString::number(idade + 1));
    tecla(g, Qt::Key_F8);
    EXPECT_EQ(g->GetCellTextByVariant("gxlado", 0), "E");
    tecla(g, Qt::Key_F9);
    EXPECT_EQ(g->GetCellTextByVariant("gxlado", 0), "D");
    EXPECT_EQ(vzt::bytesde(m->teams + "/a.t11")[192 + 950], idade + 1);
    // Delete removes the row and the player.
    tecla(g, Qt::Key_Delete);
    EXPECT_EQ(principal->Label13->caption(), "Total:12 jogadores");
    EXPECT_TRUE(vagamarcada(editoratual().arqelencos[a].nomes[0]));

    // National teams: F5 does nothing.
    principal->xbt2Click();
    principal->Grid1->SelectCell(0, 0, true, Qt::NoModifier);
    const int antes = editoratual().arqselecoes[29].idade[0];
    tecla(principal->Grid1, Qt::Key_F5);
    EXPECT_EQ(editoratual().arqselecoes[29].idade[0], antes);
}

TEST_F(TelasEditor, DialogsWriteThroughTheCore) {
    ASSERT_NE(entra(), nullptr);
    // A new club: refused while its file name is taken, then added on top.
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm7&>(f);
        d.Edit1->setText("Novo Futebol Clube");
        d.Edit2->setText("Novo");
        d.Edit3->setText(QString::fromUtf8("Técnico"));
        d.Edit5->setText(QString::fromUtf8("Estádio"));
        d.Edit4->setText("A");
        d.BitBtn1->Click();
        EXPECT_TRUE(d.isVisible());
        d.Edit4->setText("novo");
        d.ComboBox1->setCurrentIndex(26);  // "ST"
        d.BitBtn1->Click();
    });
    principal->adicionaclube();
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].text, texto(kMsgArquivoExiste));
    EXPECT_TRUE(fs::exists(m->teams + "/novo.t11"));
    EXPECT_EQ(principal->gridtimes->GetCellTextByVariant("clube", 0), "Novo");
    EXPECT_EQ(principal->gridtimes->GetCellTextByVariant("nivel", 0), "10");
    EXPECT_EQ(principal->Label4->caption(), "Novo");

    // A player typed with the shortcut keys: "Meio Campo", F3 and "7".
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm5&>(f);
        d.Edit1->setText(QString::fromUtf8("Zé da Várzea"));
        d.ComboBox1->setCurrentIndex(3);
        // (A digit typed into the name would also go into the name.)
        tecla(d.ComboBox4, Qt::Key_F3);
        tecla(d.ComboBox4, Qt::Key_7);
        tecla(d.ComboBox4, Qt::Key_Return);
    });
    principal->adicionajogador();
    const int novo = editoratual().timeeditado;
    const arqelenco_& e = editoratual().arqelencos[novo];
    EXPECT_EQ(e.nomes[0].utf8(), "Zé da Várzea");
    EXPECT_EQ(e.caract1[0], 6);
    EXPECT_EQ(e.caract2[0], 11);
    EXPECT_EQ(principal->Grid1->GetRowCount(), 1);

    // Editing the club: only what was changed is applied.
    testkit::expectModal([](Form& f) {
        auto& d = static_cast<TForm4&>(f);
        d.Edit1->setText("");
        d.Edit4->setText("Arena Nova");
        d.BitBtn1->Click();
    });
    principal->editaclube();
    EXPECT_EQ(editoratual().arqtimes[novo].nome.utf8(), "Novo Futebol Clube");
    EXPECT_EQ(editoratual().arqtimes[novo].estadio.utf8(), "Arena Nova");
    EXPECT_EQ(principal->Label11->caption(), "Arena Nova");

    // Dragging the player onto "Seleções" copies him into Brazil's team.
    principal->Grid1->SelectCell(0, 0, true, Qt::NoModifier);
    drag::begin(principal->Grid1, true);
    const QPoint alvo = principal->xbt2->geometry().center();
    drag::moveTo(alvo);
    drag::drop(alvo);
    EXPECT_EQ(editoratual().arqselecoes[29].nomes[16].utf8(), "Zé da Várzea");
    EXPECT_EQ(editoratual().arqselecoes[29].numjogadores, 17);

    // Deleting the club, confirmed: its file goes, its row goes.
    testkit::answerMessageBox(mrYes);
    principal->excluiclube();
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
    auto edita = [&](const char* coluna, const QString& texto) {
        g->EditCell(g->ColumnByName(coluna)->GetIndex(), 1, texto);
        g->ApplyEditing();
        g->EndEditing();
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
    principal->Grid1->SelectCell(0, 1, true, Qt::NoModifier);
    const int slot = principal->Grid1->GetCellTextByVariant("idjog", 1).toInt();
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
        d.Edit1->setText(QString::fromUtf8("Nome ☃"));
        d.TrackBar1->setValue(40);
        d.BitBtn1->Click();  // refused: the name has a character the file cannot hold
        ativa(&d);           // the focus comes back from the error box
        EXPECT_EQ(d.Edit1->text(), QString::fromUtf8("Nome ☃"));
        EXPECT_EQ(d.TrackBar1->value(), 40);
        d.Edit1->setText("Nome Certo");
        d.BitBtn1->Click();
    });
    principal->editajogador();
    EXPECT_EQ(editoratual().arqelencos[a].nomes[slot - 1].utf8(), "Nome Certo");
    EXPECT_EQ(editoratual().arqelencos[a].idade[slot - 1], 40);

    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm5&>(f);
        ativa(&d);
        d.Edit1->setText(QString::fromUtf8("Novo ☃"));
        d.CheckBox1->setChecked(true);
        d.BitBtn1->Click();
        ativa(&d);
        EXPECT_EQ(d.Edit1->text(), QString::fromUtf8("Novo ☃"));
        EXPECT_TRUE(d.CheckBox1->Checked());
        d.closeForm();
    });
    principal->adicionajogador();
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
                p.BitBtn2->Click();
                return;
            }
            ASSERT_GT(p.list1->count(), 0);
            p.list1->setCurrentRow(0);
            p.BitBtn1->Click();
        });
    };
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm7&>(f);
        d.Edit1->setText("Sem Escudo FC");
        d.Edit2->setText("Sem Escudo");
        d.Edit3->setText("Treinador");
        d.Edit5->setText("Campo");
        d.Edit4->setText("semescudo");
        escolhe(false);
        d.Image1MouseDown();
        EXPECT_EQ(d.escudo, "clube_a");
        EXPECT_FALSE(d.Image1->picture().isNull());
        escolhe(true);
        d.Image1MouseDown();
        EXPECT_EQ(d.escudo, "");
        EXPECT_TRUE(d.Image1->picture().isNull());
        EXPECT_TRUE(d.Label12->isVisibleTo(&d));
        d.BitBtn1->Click();
    });
    principal->adicionaclube();
    ASSERT_GE(indice("semescudo"), 0);
    EXPECT_EQ(editoratual().arqtimes[indice("semescudo")].imagem.utf8(), "");

    principal->xbt2Click();
    fs::create_directories(m->selecoes);
    QImage simbolo(40, 40, QImage::Format_ARGB32);
    simbolo.fill(Qt::red);
    ASSERT_TRUE(simbolo.save(QString::fromStdString(m->selecoes + "/sel_4.png"), "PNG"));
    testkit::expectModal([&](Form& f) {
        auto& d = static_cast<TForm73&>(f);
        d.combo1->setCurrentIndex(4);
        d.Edit3->setText("Treinador");
        escolhe(false);
        d.image1Click();
        EXPECT_EQ(d.simbolo, "sel_4");
        escolhe(true);
        d.image1Click();
        EXPECT_EQ(d.simbolo, "");
        EXPECT_TRUE(d.image1->picture().isNull());
        d.BitBtn1->Click();
    });
    principal->adicionaclube();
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
    principal->Grid1->SelectCell(0, 0, true, Qt::NoModifier);
    principal->transferirjogador();
    TForm79* mover = principal->findChild<TForm79*>();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->Label2->caption(), "<u>Goleiro</u> para o clube:");
    EXPECT_TRUE(inteiro(mover->Label2));
    mover->closeForm();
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
    principal->xbt2Click();
    EXPECT_EQ(principal->gridselecoes->GetRowCount(), 0);
    EXPECT_EQ(principal->Grid1->GetRowCount(), 0);
    EXPECT_EQ(principal->Label13->caption(), "Total:0 jogadores");
    EXPECT_EQ(principal->Label4->caption(), "");
    tecla(principal->Grid1, Qt::Key_Delete);
    principal->adicionajogador();
    EXPECT_EQ(vzt::bytesde(m->selecoes + "/0.s11"), antes);
    EXPECT_EQ(testkit::modalsShown().size(), 1u);  // only the loading screen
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
        c->SetSorted(true);  // first click: ascending
        EXPECT_EQ(ordem(), esperada) << coluna;
        c->SetSortKind(c->SortKind() == skAscending ? skDescending : skAscending);  // second click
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
        d.Edit1->setText("Reforço");
        d.ComboBox1->setCurrentIndex(4);
        d.BitBtn1->Click();
    });
    principal->adicionajogador();
    processMessages();
    EXPECT_TRUE(linhaclube(editoratual(), indice("quase")).valido);
    EXPECT_GT(pinturas.n, 0);
    // Deleting a player makes it unplayable again.
    pinturas.n = 0;
    principal->Grid1->SelectCell(0, 0, true, Qt::NoModifier);
    principal->excluijogador();
    processMessages();
    EXPECT_FALSE(linhaclube(editoratual(), indice("quase")).valido);
    EXPECT_GT(pinturas.n, 0);
}
