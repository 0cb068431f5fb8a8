/*
 * Supplies what the competition screens share: club names and colours read from the World,
 * pictures painted in code, and ready-made labels, buttons and combo boxes. The name and colour
 * lookups answer an invalid club index with an empty text or a neutral colour, so a caller can
 * pass an empty place. The widget helpers create a child of the given parent and leave its click
 * or change handler to the caller. The two fill helpers fix the order of the items, which callers
 * need to turn a selection back into a country row or a state.
 */
#include "season/screens/competition_kit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/screens/report_screen.h"
#include "platform/app.h"
#include "season/views/tournament_view.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/name_tables.h"
#include "shell/screens/screen_kit.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// The brush stroke behind the titles and its letters.
constexpr TColor kPincelada = 0x1A1A1A, kPinceladaBorda = 0x3A3A3A;
// The bytes run blue, green, red from the highest down, so this is red 255, green 215, blue 0.
constexpr TColor kLetrasTitulo = 0x00D7FF;  // golden yellow

}  // namespace

QString nomeclube(const World& w, int time) {
    return w.timeValido(time) ? qs(w.times[static_cast<size_t>(time)].nome.utf8()) : QString();
}

// cores[0] is the background and cores[1], read by cortexto, the letters. The mask keeps the three
// colour bytes and drops whatever the top byte holds.
TColor corfundo(const World& w, int time) {
    return w.timeValido(time) ? TColor(w.times[static_cast<size_t>(time)].cores[0]) & 0xFFFFFF
                              : clSilver;
}

TColor cortexto(const World& w, int time) {
    if (!w.timeValido(time)) return clBlack;
    return TColor(w.times[static_cast<size_t>(time)].cores[1]) & 0xFFFFFF;
}

QPixmap escudopequeno(const World& w, int time) { return miniescudo(w, time); }

QPixmap emblematorneio(int tipo, int largura, int altura) {
    QPixmap pm(largura, altura);
    // A new QPixmap has undefined pixels, so it is cleared before painting; transparent lets the
    // screen's background show around the cup.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A golden cup, scaled to the picture, with the tournament's name under it.
    const double e = std::min(largura / 140.0, altura / 150.0);
    const double cx = largura / 2.0;
    // From here on the drawing uses a fixed design of 140 by 150 with x = 0 in the middle. Moving
    // before scaling keeps cx in real pixels. A picture of 280 x 150 gets the scale min(2, 1) = 1,
    // so the cup stays in proportion with free space at both sides.
    p.translate(cx, 0);
    p.scale(e, e);
    QPainterPath taca;
    taca.moveTo(-34, 14);
    taca.lineTo(34, 14);
    taca.cubicTo(34, 58, 14, 72, 6, 78);
    taca.lineTo(6, 96);
    taca.lineTo(22, 104);
    taca.lineTo(-22, 104);
    taca.lineTo(-6, 96);
    taca.lineTo(-6, 78);
    taca.cubicTo(-14, 72, -34, 58, -34, 14);
    QLinearGradient ouro(-34, 0, 34, 0);
    ouro.setColorAt(0, QColor(170, 120, 20));
    ouro.setColorAt(0.45, QColor(255, 220, 90));
    ouro.setColorAt(1, QColor(150, 100, 15));
    p.setPen(QPen(QColor(90, 60, 10), 1.5));
    p.setBrush(ouro);
    p.drawPath(taca);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 150, 40), 4));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 180
    // degrees from 90 draw the left handle, and from 270 the right one.
    p.drawArc(QRectF(-50, 20, 24, 30), 90 * 16, 180 * 16);
    p.drawArc(QRectF(26, 20, 24, 30), 270 * 16, 180 * 16);
    if (tipo == 7) {  // the World Cup's: a ball on the cup
        p.setPen(QPen(QColor(40, 40, 40), 1.2));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(0, 8), 11, 11);
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(0, 8), 4, 4);
    }
    p.setFont(makeFont("Arial", 14, true));
    p.setPen(QColor(255, 230, 120));
    // The text box ends at 148, within the design's height of 150, and the letters shrink or grow
    // with the cup.
    p.drawText(QRectF(-70, 108, 140, 40), Qt::AlignHCenter | Qt::AlignTop, qs(nometorneio(tipo)));
    return pm;
}

QPixmap figuratitulo(const QString& texto, int largura, int altura) {
    QPixmap pm(largura, altura);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A stroke of a wide brush: thick in the middle, frayed at both ends.
    QPainterPath traco;
    const double meio = altura / 2.0;
    // The notches at the ends are set in fixed pixels and the curves in fractions of the width, so
    // a wider picture stretches the middle and leaves the frayed ends about the same.
    traco.moveTo(4, meio - 6);
    traco.cubicTo(largura * 0.3, 2, largura * 0.7, 1, largura - 3, meio - 8);
    traco.lineTo(largura - 9, meio - 1);
    traco.lineTo(largura - 2, meio + 4);
    traco.cubicTo(largura * 0.7, altura - 1, largura * 0.3, altura - 2, 2, meio + 8);
    traco.lineTo(9, meio + 1);
    traco.closeSubpath();
    p.setPen(QPen(toQColor(kPinceladaBorda), 1.2));
    p.setBrush(toQColor(kPincelada));
    p.drawPath(traco);
    QFont f = makeFont("Arial", 13, true);
    p.setFont(f);
    p.setPen(toQColor(kLetrasTitulo));
    // The text is neither shrunk nor wrapped, so the caller has to give a width that holds it.
    p.drawText(QRect(0, 0, largura, altura), Qt::AlignCenter, texto);
    return pm;
}

Image* imagemtitulo(QWidget* parent, const QString& texto, int x, int y, int largura, int altura) {
    auto* i = new Image(parent);
    i->setObjectName("Image1");
    i->setBounds(x, y, largura, altura);
    i->setPicture(figuratitulo(texto, largura, altura));
    return i;
}

Label* novorotulo(QWidget* parent, const QString& texto) {
    auto* l = new Label(parent);
    // With autoSize off the label keeps the bounds its caller sets when the caption changes, as
    // the bracket's columns need.
    l->autoSize = false;
    l->setCaption(texto);
    return l;
}

TGradButton* botaofechar(QWidget* parent, int x, int y, int w, int h) {
    auto* b = new TGradButton(parent);
    b->setObjectName("GradButton1");
    b->SetColorScheme(csNeoRose);
    b->setGradient(true);
    b->setCaption("X");
    b->setFont(makeFont("Tahoma", 9, true));
    b->setBounds(x, y, w, h);
    return b;
}

TGradButton* botaocompeticao(QWidget* parent, const QString& nome, const QString& texto, int x,
                             int y, int w, int h) {
    auto* b = new TGradButton(parent);
    b->setObjectName(nome);
    b->SetColorScheme(csNeoSilver);
    b->setGradient(true);
    b->setCaption(texto);
    b->setFont(makeFont("Arial", 8));
    b->setBounds(x, y, w, h);
    return b;
}

TVzComboBox* listafigura(QWidget* parent, const QString& nome, int x, int y, int w) {
    auto* c = new TVzComboBox(parent);
    c->setObjectName(nome);
    c->setFont(makeFont("Tahoma", 8));
    c->setBounds(x, y, w, 21);
    c->setDropDownCount(26);
    c->setStyle(csDropDownList);
    return c;
}

// Adds one item for every country, in row order and without gaps, so the item index equals the row
// in w.paises. TForm35 depends on this.
void preenchepaises(TVzComboBox* c, const World& w) {
    c->clear();
    for (const pais_& p : w.paises)
        c->addItem(qs(std::string(nomeSeguro(nomespaises, p.pais))), bandeirapais(p.pais));
}

// States out of play are skipped, so an item index is not a state number; the returned vector maps
// one to the other. With states 10, 18 and 25 in play, item 1 is state 18.
std::vector<int> preencheestados(TVzComboBox* c, const World& w, QString (*legenda)(int)) {
    c->clear();
    std::vector<int> estados;
    for (int s = 0; s <= 26; ++s) {
        if (!w.estaduais[s].ativo) continue;
        estados.push_back(s);
        c->addItem(legenda(s), bandeiraestado(s));
    }
    return estados;
}

void abresumula(QWidget* dono, int sumula, int lado) {
    // A negative sumula means there is no report to open, so the call ends without a window.
    if (sumula < 0) return;
    auto* f = new TForm52(dono, sumula, lado);
    f->showModal();
}

}  // namespace vz
