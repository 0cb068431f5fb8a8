#include "shell/screens/main_menu.h"

#include <QFileInfo>
#include <QFontMetrics>

#include "controls/pictures/png_resources.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/graphics.h"
#include "platform/services.h"
#include "shell/screens/program.h"
#include "shell/screens/som.h"
#include "shell/start_tables.h"

namespace vz {

std::function<Form*(TForm1&)> TForm1::criaNovoJogo;
std::function<Form*(TForm1&)> TForm1::criaCarregar;
std::function<Form*(TForm1&)> TForm1::criaEditor;

namespace {
// Normal and hover pictures of the three buttons, and where they stand: the
// game's places, on the title picture's dark stand. The controls are 180
// wide and run past the 527-wide window's right edge by up to 7 pixels; the
// pictures, narrower and centred, show whole inside it.
struct BotaoMenu {
    const char* normal;
    const char* hover;
    int left, top;
};
// The title picture is 529 pixels wide, the window 527: a picture control as
// wide as the window, drawing the picture from its left edge, shows the same
// pixels as a 529-wide centred one cut by the window's edge, with the same
// picture coordinates under the mouse, and stays inside the window.
constexpr int kLarguraMenu = 527;
const BotaoMenu kBotoes[3] = {
    {"bt1", "bt5", 354, 110}, {"bt2", "bt6", 349, 204}, {"bt3", "bt7", 348, 156}};

// A PNG picture of the program's resources; a missing or damaged one raises
// the picture loader's error.
QPixmap pngdoprograma(const char* nome) {
    images::TPngPicture p;
    images_qt::LoadFromResourceName(p, QString::fromLatin1(nome));
    return QPixmap::fromImage(images_qt::ToQImage(p));
}
}  // namespace

QString enderecosite() { return QFileInfo(dataPath("manual.html")).absoluteFilePath(); }

QString enderecocontato() { return QString::fromUtf8("contato@varzelan.org"); }

void abresite() {
    // The desktop opens the page; a failure is ignored.
    (void)openUrl(enderecosite());
}

TForm1::TForm1(QWidget* owner) : Form(owner, FormOptions{}) {
    setObjectName("Form1");
    setClientSize(527, 306);
    setColor(clBlack);
    systemClose = SystemClose::Accepted;  // closing the main menu ends the program
    const QPixmap tinicio = resources::pixmap("tinicio");
    Image2 = new Image(this);
    Image2->setBounds(0, 0, kLarguraMenu, 306);
    Image2->setPicture(tinicio);
    Image2->hide();

    // The title picture, in front of the form's own controls.
    titulo_ = new Image(this);
    titulo_->setObjectName("tinicio");
    titulo_->setBounds(0, 0, kLarguraMenu, 306);
    titulo_->setPicture(tinicio);
    titulo_->onMouseMove = [this](Qt::KeyboardModifiers, int x, int y) { Image2MouseMove(x, y); };
    titulo_->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        Image2MouseDown(x, y);
    };

    for (int i = 0; i < 3; ++i) {
        // Picture buttons: the mouse presses them (the keyboard's Tab does
        // not stop on them).
        auto* b = new Image(this);
        b->setObjectName(QString("botao%1").arg(i + 1));
        b->setBounds(kBotoes[i].left, kBotoes[i].top, 180, 50);
        b->center = true;
        b->tag = i + 1;
        b->setPicture(pngdoprograma(kBotoes[i].normal));
        b->setHoverPicture(pngdoprograma(kBotoes[i].hover));
        b->onClick = [this, i] { botaoclick(i + 1); };
        b->onMouseMove = [this, i](Qt::KeyboardModifiers, int, int) { botaomousemove(i + 1); };
        botoes_[i] = b;
    }
    // Made last, "carregando..." shows over the title when it is made visible.
    Label2 = new Label(this, "carregando...");
    Label2->setFont(makeFont("Tahoma", 8, true));
    Label2->setFontColor(clWhite);
    Label2->move(96, 128);
    Label2->hide();
    FormCreate();
}

// What every later screen shares: the dialogs' background, the sounds, the
// custom cursor and the start-up tables.
void TForm1::FormCreate() {
    World& w = mundo();
    avisoMostrado_ = false;

    // The shared background of the dialogs, when its file exists.
    QString fundo = dataPath("img/f01.jpg");
    if (QFileInfo::exists(fundo)) {
        try {
            JpegImage j;
            j.loadFromFile(fundo);
            setFundotela(toPixmap(j));
        } catch (const PictureError&) {
            setFundotela(QPixmap());  // an unreadable picture is treated as missing
        }
    }

    for (const SomConst& s : sons) {
        QString arquivo = QString::fromUtf8(s.arquivo.data(), qsizetype(s.arquivo.size()));
        if (QFileInfo::exists(dataPath(arquivo)))
            abresom(arquivo, QString::fromUtf8(s.alias.data(), qsizetype(s.alias.size())));
    }
    screen::registerCursor(20, resources::cursor("cursor5"));
    iniciaestado(w);
}

void TForm1::formActivate() {
    if (avisoMostrado_) return;
    avisoMostrado_ = true;
    if (screen::logicalDpi() != 96) {
        auto* aviso = new TForm17(this);
        aviso->showForm();
    }
}

void TForm1::botaomousemove(int tag) {
    if (tag < 1 || tag > 3) return;
    if (screen::cursorNumber() != screen::crHourGlass) screen::setCursor(screen::crHandPoint);
    if (!hoverBotao_[tag - 1]) {
        botoes_[tag - 1]->setHover(true);
        hoverBotao_[tag - 1] = true;
    }
    for (int i = 0; i < 3; ++i)
        if (i != tag - 1 && hoverBotao_[i]) {
            botoes_[i]->setHover(false);
            hoverBotao_[i] = false;
        }
    hoverGlobal_ = true;
}

void TForm1::Image2MouseMove(int x, int y) {
    QPoint p(x, y);
    screen::setCursor(retSair.contains(p) || retSite.contains(p) ? screen::crHandPoint
                                                                 : screen::crDefault);
    if (hoverGlobal_) {
        for (int i = 0; i < 3; ++i) {
            botoes_[i]->setHover(false);
            hoverBotao_[i] = false;
        }
        hoverGlobal_ = false;
    }
}

void TForm1::Image2MouseDown(int x, int y) {
    screen::setCursor(screen::crDefault);
    QPoint p(x, y);
    if (retSair.contains(p)) {
        if (Application::instance()) Application::instance()->terminate();
        closeForm();
    } else if (retSite.contains(p)) {
        abresite();
    }
}

void TForm1::botaoclick(int tag) {
    switch (tag) {
    case 1: {
        if (!criaNovoJogo) return;
        screen::setCursor(screen::crHourGlass);
        botoes_[0]->setCursorNumber(screen::crHourGlass);
        Label2->show();
        processMessages();
        Form* f = nullptr;
        try {
            f = criaNovoJogo(*this);
        } catch (...) {
            screen::setCursor(screen::crDefault);
            botoes_[0]->setCursorNumber(screen::crDefault);
            Label2->hide();
            throw;
        }
        if (f) f->showForm();
        screen::setCursor(screen::crDefault);
        botoes_[0]->setCursorNumber(screen::crDefault);
        Label2->hide();
        hide();
        break;
    }
    case 2:
        if (criaCarregar)
            if (Form* f = criaCarregar(*this)) f->showModal();
        break;
    case 3:
        if (criaEditor)
            if (Form* f = criaEditor(*this)) f->showModal();
        break;
    }
}

// ---- TForm17 ----------------------------------------------------------------

TForm17::TForm17(QWidget* owner) : Form(owner, FormOptions{}) {
    setObjectName("Form17");
    setClientSize(375, 244);
    setColor(clGreen);
    tileBackground = true;
    closeOnKey(Qt::Key_Escape);
    auto* titulo = new Label(this, "Varzelan 2011");
    titulo->setFont(makeFont("Arial", 16, true));
    titulo->setFontColor(clYellow);
    titulo->move(20, 16);
    const char* textos[2] = {
        "O seu sistema está usando fontes grandes, o que deixará as telas do jogo cortadas.",
        "Vá em propriedades de vídeo do Windows e mude a fonte para normal 96 DPI, e reinicie o "
        "computador para jogar."};
    for (int i = 0; i < 2; ++i) {
        auto* l = new Label(this);
        l->autoSize = false;
        l->setWordWrap(true);
        l->setFont(makeFont("Tahoma", 9, true));
        l->setFontColor(clWhite);
        l->setBounds(20, 62 + i * 62, 335, 56);
        l->setCaption(QString::fromUtf8(textos[i]));
    }
    btok = new Button(this, "OK");
    btok->setBounds(150, 196, 75, 25);
    btok->onClick = [this] { closeForm(); };
}

// ---- TForm45 ----------------------------------------------------------------

TForm45::TForm45(QWidget* owner) : Form(owner, FormOptions{}) {
    setObjectName("Form45");
    setClientSize(572, 237);
    setColor(clGreen);
    tileBackground = true;
    closeOnKey(Qt::Key_Escape);
    auto* titulo = new Label(this, "Varzelan 2011");
    titulo->setFont(makeFont("Arial", 26, true));
    titulo->setFontColor(clYellow);
    titulo->move(24, 14);
    // The home page's address (the manual installed with the game) and the
    // contact address; either opens the home page.
    labsite = new Label(this, enderecosite());
    labcontato = new Label(this, enderecocontato());
    int y = 84;
    for (Label* l : {labsite, labcontato}) {
        l->setFont(makeFont("Tahoma", 10, false, false, true));
        l->setFontColor(clAqua);
        l->setCursorNumber(screen::crHandPoint);
        l->move(24, y);
        l->onClick = [] { abresite(); };
        y += 28;
    }
    auto* visite =
        new Label(this, QString::fromUtf8("Visite o site do jogo para ver outras novidades!"));
    visite->setFont(makeFont("Tahoma", 10, true));
    visite->setFontColor(clWhite);
    visite->move(24, 150);
    btfechar = new Button(this, "Fechar");
    btfechar->setBounds(470, 196, 80, 27);
    btfechar->onClick = [this] { closeForm(); };
}

VZ_FORM(TForm1, "the main menu: title picture, \"Novo Jogo\", \"Carregar Jogo\", the team editor",
        "`menu`, `menu-again`", [](QWidget*) { return new TForm1(); });

VZ_FORM(TForm17, "the large-fonts warning at start-up", "`largefonts`",
        [](QWidget* o) { return new TForm17(o); });

VZ_FORM(TForm45, "the about box", "`about`", [](QWidget* o) { return new TForm45(o); });

}  // namespace vz
