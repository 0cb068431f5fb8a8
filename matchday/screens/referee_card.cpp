/*
 * Builds a small fixed card once, in the constructor, from one row of the world's referees: the
 * name on top, then two lines that each pair a captioned number with a bar at the same height. The
 * values are read when the card opens and are not refreshed afterwards. The opener registered at
 * the end takes the row from the main screen's referee icon.
 */
#include "matchday/screens/referee_card.h"

#include "controls/widgets/progress_cyl.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/referee_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Árbitro";
const char* const kTecnica = "Técnica:";
const char* const kRigor = "Rigor:";

constexpr TColor kFundo = 0x143C0A;  // under the background picture, when it is missing
constexpr int kMaximo = 5;           // the bars' range is 0..5

// Both bars come from here so they share one look and scale. The range is set before the position,
// so a `valor` of 3 is placed on 0..5.
TProgressCyl* barra(QWidget* pai, const char* nome, int y, int valor) {
    auto* b = new TProgressCyl(pai);
    b->setObjectName(nome);
    b->setBounds(100, y, 150, 18);
    b->setProEffect(peCustom);
    b->setOrientation(pbHorizontal);
    b->setCylinderEffect(ceMedium);
    b->setFontEffect(feShadowBottomRight);
    b->setFontShadowColor(clBlack);
    b->setFont(CanvasFont{makeFont("Arial", 9, true), clWhite, 0});
    b->setForeColor(clRed);
    b->setBackColor(clWhite);
    b->setBevelColor(clGreen);
    b->setBevelInner(bvNone);
    b->setBevelOuter(bvNone);
    b->setBorderWidth(0);
    b->ForeStyle().setIntensity(3.0f);
    b->BackStyle().setIntensity(4.0f);
    b->setTextDone("");
    b->setShowText(false);  // the card's bars show no text
    b->setMin(0);
    b->setMax(kMaximo);
    b->setPosition(valor);
    return b;
}

}  // namespace

// layout: ours
TForm80::TForm80(QWidget* owner, int arbitro)
    : Form(owner, FormOptions{false, false, true, Position::ScreenCenter}) {
    setObjectName("Form80");
    setCaption(QString::fromUtf8(kTitulo));
    setClientSize(270, 110);
    setColor(kFundo);
    tileBackground = true;
    // A tool window: the close box of its title bar closes it, and no key
    // does (Alt+F4 neither).
    systemClose = SystemClose::CloseBox;
    const World& w = mundo();
    // A row outside 1..42 never indexes the array: a blank arbitro_ takes its place and the card
    // is built from that.
    const bool valido = arbitro >= 1 && arbitro <= 42;
    const arbitro_ a = valido ? w.arbitros[arbitro] : arbitro_{};
    Label1 = criarotulo(this, "Label1", qs(a.nome), 16, 12, 10, clYellow);
    Label2 = criarotulo(this, "Label2",
                        QString::fromUtf8(kTecnica) + " " + QString::number(a.tecnica), 16, 44);
    bartecnica = barra(this, "bartecnica", 44, a.tecnica);
    Label3 = criarotulo(this, "Label3", QString::fromUtf8(kRigor) + " " + QString::number(a.rigor),
                        16, 74);
    barrigor = barra(this, "barrigor", 74, a.rigor);
}

VZ_FORM(TForm80, "the referee's card: technique and strictness on cylinder bars", "`referee`",
        [](QWidget* o) {
            const TForm13* t = TForm13::atual();
            // The icon's tag carries the row. Without a main screen, or with a tag of 0 or less,
            // row 1 is shown.
            return new TForm80(o, t && t->icon_arbitro->tag > 0 ? t->icon_arbitro->tag : 1);
        });

}  // namespace vz
