// TForm2, the editor's loading screen, and what the editor's screens share:
// the editor's tables and the way into the editor from the main menu.
#include <QFileInfo>
#include <QPainter>

#include "editor/screens/editor_screens.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/graphics.h"
#include "shell/screens/ignored_files_dialog.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/user_places.h"

namespace vz {

namespace {
constexpr const char* kTitulo = "Editor de Equipes";
constexpr const char* kCarregando = "Carregando equipes...";
constexpr const char* kTotal = "Total de Equipes:";
constexpr const char* kFundo = "img/f02.bmp";
constexpr int kEspera = 100;  // ms before the loading starts
}  // namespace

editor::Editor& editoratual() {
    static editor::Editor ed;
    return ed;
}

namespace {
// The main menu's "Editor de Times" opens the loading screen.
void instalaeditor() {
    TForm1::criaEditor = [](TForm1& menu) -> Form* { return new TForm2(&menu); };
}
}  // namespace

VZ_SCREENS_SETUP("editor", instalaeditor);

QPixmap figuradisco(const std::string& caminho) {
    if (caminho.empty()) return {};
    try {
        auto g = pictures::loadFile(QString::fromStdString(caminho));
        return g ? toPixmap(*g) : QPixmap();
    } catch (const std::exception&) {
        return {};  // an unreadable picture is shown as none
    }
}

TForm2::TForm2(QWidget* owner) : Form(owner, FormOptions{}) {
    setObjectName("Form2");
    setClientSize(360, 150);
    setColor(clBlack);
    // layout: ours
    Label1 = new Label(this);
    Label1->setObjectName("Label1");
    Label1->setFont(makeFont("Arial", 16, true));
    Label1->setCaption(QString::fromUtf8(kTitulo));
    Label1->setFontColor(clYellow);
    Label1->move(20, 14);
    Label2 = new Label(this, QString::fromUtf8(kCarregando));
    Label2->setObjectName("Label2");
    Label2->move(20, 56);
    Label3 = new Label(this, QString::fromUtf8(kTotal));
    Label3->setObjectName("Label3");
    Label3->move(20, 112);
    Label4 = new Label(this, "0");
    Label4->setObjectName("Label4");
    Label4->move(170, 112);
    for (Label* l : {Label2, Label3, Label4}) {
        const QString texto = l->caption();
        l->setFont(makeFont("Tahoma", 9, true));
        l->setCaption(texto);
        l->setFontColor(clWhite);
        l->setTransparent(true);
    }
    Label1->setTransparent(true);
    barra = new ProgressBar(this);
    barra->setObjectName("barra");
    barra->setBounds(20, 80, 320, 20);
    barra->setTextVisible(false);
    barra->setRange(0, editor::contaarquivostimes(pastastimes()));
    barra->setValue(0);
    const QString f = dataPath(kFundo);
    if (QFileInfo::exists(f)) fundo_ = figuradisco(f.toStdString());
    // Alt+F4 is ignored, as every close from outside; the loading starts on a timer.
    Timer1 = new Timer(this, kEspera);
    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer1->setEnabled(true);
}

void TForm2::formPaint(QPainter& p) {
    // The background picture tiled from the top-left corner; black without it.
    if (fundo_.isNull()) return;
    for (int y = 0; y < height(); y += fundo_.height())
        for (int x = 0; x < width(); x += fundo_.width()) p.drawPixmap(x, y, fundo_);
}

void TForm2::Timer1Timer() {
    Timer1->setEnabled(false);
    carregatimes();
}

void TForm2::carregatimes() {
    std::vector<std::string> avisos;
    editor::carregatimes(editoratual(), pastastimes(), avisos, [this](int n) {
        barra->setValue(std::min(n, barra->maximum()));
        Label4->setCaption(QString::number(n));
        processMessages();
        if (aoprogresso) aoprogresso(n);
    });
    principal_ = new TForm3();
    principal_->showForm();
    // The files left out, each with its reason, once the list is up.
    mostraarquivosignorados(principal_, avisos, kIntroducaoEditor);
    closeForm();
}

VZ_FORM(TForm2, "the team editor's loading screen while it reads every club file", "`carregando`",
        [](QWidget* o) { return new TForm2(o); });

}  // namespace vz
