#include "shell/screens/world_builder_window.h"

#include <QPainter>

#include "controls/widgets/progress_cyl.h"
#include "loop/career_driver.h"
#include "newgame/world_builder.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/graphics.h"
#include "platform/handler.h"
#include "platform/services.h"
#include "shell/screens/ignored_files_dialog.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/screens.h"
#include "shell/screens/user_places.h"
#include "shell/settings.h"
#include "shell/world.h"

namespace vz {

namespace {
constexpr int kLargura = 420, kAltura = 160;  // the size of "img/f02.bmp"
constexpr int kIntervaloInicio = 500;         // ms until the build starts
const char* const kTitulo = "Voltando no Passado...";
}  // namespace

NovoJogoPtr iniciaNovoJogo() {
    auto n = std::make_shared<NovoJogo>();
    n->w->rng = mundo().rng;
    criaconfiguracao(*n->w, n->c, pastastimes());
    return n;
}

// layout: ours (the window holds a title and the bar)
TForm12::TForm12(QWidget* owner, NovoJogoPtr novo)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), novo_(std::move(novo)) {
    setObjectName("Form12");
    setClientSize(kLargura, kAltura);
    setColor(rgb(18, 84, 32));
    onPaint = [this](QPainter& p) { tilePicture(p, figurafixa("img/f02.bmp"), width(), height()); };

    Label1 = new Label(this, QString::fromUtf8(kTitulo));
    Label1->setObjectName("Label1");
    Label1->setFont(makeFont("Arial", 18, true, true));
    Label1->setFontColor(clYellow);
    Label1->setTransparent(true);
    Label1->autoSize = false;
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setBounds(10, 36, kLargura - 20, 40);

    barra = new TProgressCyl(this);
    barra->setObjectName("barra");
    barra->setBounds(40, 100, kLargura - 80, 24);
    barra->setCylinderEffect(ceMedium);
    barra->setFontEffect(feShadowBottomRight);
    barra->setFontShadowColor(clBlack);
    barra->setFont(CanvasFont{makeFont("Arial", 9, true), clWhite, 0});
    barra->setForeColor(rgb(230, 180, 0));
    barra->setBackColor(clWhite);
    barra->setBevelInner(bvNone);
    barra->setBevelOuter(bvNone);
    barra->setBorderWidth(2);
    barra->setMax(100);
    barra->setTextDone("");

    // The window's creation: the build's first step, then the timer.
    preparaconstrutor(*novo_->w);
    Timer1 = new Timer(this, kIntervaloInicio);
    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer1->setEnabled(true);
    screen::setCursor(screen::crHourGlass);
}

void TForm12::Timer1Timer() {
    Timer1->setEnabled(false);
    ResultadoMundo r = criamundo(*novo_->w, novo_->c, novo_->e, arquivoini(), [this](int p) {
        if (p != kSoRepinta) barra->setPosition(p);
        processMessages();  // the window repaints between the steps
        if (p != kSoRepinta) callHandler(onProgresso, p);
    });
    screen::setCursor(screen::crDefault);
    if (!r.ok) {
        messageBox(qs(r.mensagem), QString(), MB_OK | MB_ICONERROR);
        mostraarquivosignorados(this, r.avisos, kIntroducaoNovoJogo);
        if (escolha) escolha->closeForm();
        closeForm();
        mostramenu();
        return;
    }
    // The files left out, told once, over the finished bar, before the
    // career's first screen.
    mostraarquivosignorados(this, r.avisos, kIntroducaoNovoJogo);
    // The new career replaces the one in play as a whole; the answers to its
    // questions stay the desktop's.
    World& w = mundo();
    Decisions* respostas = w.decisoes;
    w = std::move(*novo_->w);
    w.decisoes = respostas;
    novo_->w = std::make_unique<World>();
    instalaservicos(w);
    if (escolha) escolha->closeForm();
    closeForm();
    if (r.tela == PrimeiraTela::principal) {
        w.telainicial = 1;
        mostratelaprincipal();
        // Cleared once the screen is shown: the first human of a new career
        // gets his pre-round events.
        w.telainicial = 0;
    } else {
        seguecarreira(ProximaTela{});  // the round screen's day, lineups already chosen
    }
}

VZ_FORM(TForm12, "the world builder's progress window", "`builder`",
        [](QWidget* o) { return new TForm12(o, novojogopadrao(2)); });

}  // namespace vz
