// The windows of the game on an offscreen screen of the size asked for, as a
// player's program opens them there: it prints, in the screen's own pixels,
// the screen's size, the size of the main menu, a dialog, the standings and a
// message box, and the drawn height of a crest, a check box and a line of
// text on a full-screen form ("key value..." lines). scale_test runs it at
// several sizes and compares the proportions.
//
//   scale_probe WxH DATA-DIR
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <string>

#include "controls/widgets/markup_buttons.h"
#include "newgame/world_builder.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/program_scale.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "platform/testkit/testkit.h"
#include "season/screens/standings_screen.h"
#include "shell/save_file.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/screens.h"
#include "shell/settings.h"
#include "shell/world.h"

namespace vz {
namespace {

void janela(const char* nome, QWidget* w) {
    processMessages();
    const QImage img = testkit::grab(w);
    std::printf("window %s %d %d\n", nome, img.width(), img.height());
}

// The height of what is drawn in a control's place on the form's picture:
// the rows with a pixel other than the form's colour.
int tinta(const QImage& img, const QWidget* form, const QWidget* w, QRgb fundo) {
    const qreal r = img.devicePixelRatio();
    const QRect area(w->mapTo(form, QPoint(0, 0)) * r, w->size() * r);
    int topo = -1, base = -1;
    for (int y = area.top(); y <= area.bottom() && y < img.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != (fundo & 0xFFFFFF)) {
                if (topo < 0) topo = y;
                base = y;
                break;
            }
    return topo < 0 ? 0 : base - topo + 1;
}

int sonda(int argc, char** argv) {
    int largura = 0, altura = 0;
    if (argc < 3 || std::sscanf(argv[1], "%dx%d", &largura, &altura) != 2) {
        std::fprintf(stderr, "usage: scale_probe WxH DATA-DIR\n");
        return 2;
    }
    QTemporaryDir temp;
    if (!temp.isValid() || !useOffscreenScreen(temp.filePath("screen.json"), largura, altura))
        return 1;
    testkit::setActive(true);
    Application app(argc, argv);
    setDataDir(QString::fromLocal8Bit(argv[2]));
    definepastasav(temp.filePath("sav").toStdString());
    definearquivoini(temp.filePath("varzelan.ini").toStdString());
    instalatelas();
    const QScreen* tela = QGuiApplication::primaryScreen();
    const qreal dpr = tela->devicePixelRatio();
    std::printf("screen %d %d\n", qRound(tela->geometry().width() * dpr),
                qRound(tela->geometry().height() * dpr));
    // The windows' icon as an X11 window puts it in its property: each size
    // the icon has, asked as Qt asks it, in the pixels of the picture given.
    app.setDesktopEntry("org.varzelan.Varzelan");
    const QIcon icone = QApplication::windowIcon();
    for (const QSize& s : icone.availableSizes()) {
        const QImage i = icone.pixmap(s).toImage();
        std::printf("icon %d %d\n", i.width(), i.height());
    }

    auto* menu = new TForm1();
    menu->showForm();
    janela("menu", menu);

    auto* sobre = new TForm45(menu);
    sobre->showForm();
    janela("dialog", sobre);
    delete sobre;

    // A new career: the standings show its clubs with their crests.
    NovoJogoPtr n = novojogopadrao(2);
    iniciaescolha(*n->w, n->e);
    const int clube = n->e.listas[1].at(0);
    if (escolhetime(*n->w, n->e, clube, "Técnico 1") != ResultadoEscolha::construir) return 1;
    if (!criamundo(*n->w, n->c, n->e, arquivoini()).ok) return 1;
    mundo() = std::move(*n->w);
    auto* tabela = new TForm36(menu);
    tabela->showForm();
    janela("standings", tabela);
    delete tabela;

    testkit::showRealMessageBoxes(true);
    QTimer::singleShot(0, [] {
        QWidget* caixa = QApplication::activeModalWidget();
        if (!caixa) return;
        janela("messagebox", caixa);
        testkit::key(caixa, Qt::Key_Return);
    });
    messageBox("Deseja salvar o jogo?", "", MB_YESNO);
    testkit::showRealMessageBoxes(false);

    // A full-screen form with a club's crest, a check box and a line of
    // text, each in its own place on a white ground.
    Form f;
    f.setColor(clWhite);
    f.setClientSize(800, 600);
    auto* escudo = new Image(&f);
    escudo->setBounds(10, 10, 40, 40);
    escudo->setPicture(miniescudo(mundo(), clube));
    auto* caixa = new TMarkupCheckBox(&f);
    caixa->setBounds(10, 60, 40, 24);
    auto* texto = new Label(&f, "Hg");
    texto->setFont(makeFont("Tahoma", 8));
    texto->setBounds(10, 100, 60, 20);
    f.scaleToScreen();
    f.showForm();
    processMessages();
    const QImage img = testkit::grab(&f);
    const QRgb branco = qRgb(255, 255, 255);
    std::printf("ink crest %d\n", tinta(img, &f, escudo, branco));
    std::printf("ink checkbox %d\n", tinta(img, &f, caixa, branco));
    std::printf("ink text %d\n", tinta(img, &f, texto, branco));
    f.closeForm();
    delete menu;
    return 0;
}

}  // namespace
}  // namespace vz

int main(int argc, char** argv) { return vz::sonda(argc, argv); }
