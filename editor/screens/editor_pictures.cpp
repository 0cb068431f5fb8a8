/*
 * Paints the editor's pictures in code, so no picture file is read for them. The marks of the
 * squad list are drawn once into a shared image list, where a picture's place is the number the
 * grid cells refer to. A button's picture is painted anew on each call: the face first, then the
 * mark over it, then the caption, with the mark and caption looked up in one table by the button's
 * enum value.
 */
#include "editor/screens/editor_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/app.h"

namespace vz {

namespace {

constexpr int kTamanhoStatus = 20;
const QColor kVerdeTitular(30, 150, 40);
const QColor kCinzaVazio(170, 170, 170);
const QColor kOuro(255, 200, 40), kOuroBorda(150, 110, 0);

// Captions and marks of the picture buttons.
struct Botao {
    const char* legenda;
    char marca;  // '+', '*', 'x', '<', '>'
    bool jogador;
};
// The rows stand in the order of BotaoEditor, because figurabotao uses the enum value as the
// index. A new button needs its row at the same place here, or the captions after it shift.
constexpr Botao kBotoes[kNumBotoesEditor] = {
    {"Novo clube", '+', false},  {"Editar clube", '*', false},  {"Excluir clube", 'x', false},
    {"Novo jogador", '+', true}, {"Editar jogador", '*', true}, {"Excluir jogador", 'x', true},
    {"Sair", '>', false},        {"Menu", '<', false}};
const QColor kFaceTopo(250, 250, 240), kFaceBase(200, 214, 190);
const QColor kFaceTopoHover(255, 255, 210), kFaceBaseHover(236, 220, 120);
const QColor kBorda(0, 60, 0), kTexto(0, 50, 0);

// Ten corners, 36 degrees apart, alternate between the outer radius r1 (even i) and the inner r2
// (odd i). The angle starts at -90 degrees, which points up because y grows downwards: with centre
// (10, 10.5) and r1 = 7.5 the first tip is at (10, 3).
QPolygonF estrela(QPointF c, double r1, double r2) {
    QPolygonF p;
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 ? r2 : r1, a = -M_PI / 2 + i * M_PI / 5;
        p << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return p;
}

QPixmap status(int i) {
    QPixmap pm(kTamanhoStatus, kTamanhoStatus);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs from 4.5 to 15.5 both ways, which centres the disc on (10, 10) in the 20-pixel picture.
    const QRectF bola(4.5, 4.5, 11, 11);
    switch (i) {
    case 0:  // not a starter: an empty ring
        p.setPen(QPen(kCinzaVazio, 1.5));
        p.drawEllipse(bola);
        break;
    case 1:  // a starter: a green disc with a tick
        p.setPen(QPen(kVerdeTitular.darker(150), 1));
        p.setBrush(kVerdeTitular);
        p.drawEllipse(bola);
        p.setPen(QPen(Qt::white, 1.8));
        p.drawPolyline(QPolygonF() << QPointF(7, 10) << QPointF(9.3, 12.5) << QPointF(13.5, 7.5));
        break;
    case 3:  // an idol: a gold star
        p.setPen(QPen(kOuroBorda, 1));
        p.setBrush(kOuro);
        p.drawPolygon(estrela(QPointF(10, 10.5), 7.5, 3.2));
        break;
    case 4:  // not an idol: a faint outline
        // No brush is set, and a new painter has none, so only the outline shows.
        p.setPen(QPen(kCinzaVazio, 1));
        p.drawPolygon(estrela(QPointF(10, 10.5), 7.5, 3.2));
        break;
    // Number 2 ends here and stays transparent. It must still be added to the list, or 3 and 4
    // would move down one place.
    default: break;
    }
    return pm;
}

// Draws into the caller's painter, so the pen and brush set here are undone by the save and
// restore pair.
void marca(QPainter& p, char m, QRectF r, bool jogador) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // A shirt for players, a shield for clubs.
    QPainterPath forma;
    if (jogador) {
        forma.moveTo(r.left() + 4, r.top() + 1);
        forma.lineTo(r.center().x() - 2, r.top() + 3);
        forma.lineTo(r.center().x() + 2, r.top() + 3);
        forma.lineTo(r.right() - 4, r.top() + 1);
        forma.lineTo(r.right(), r.top() + 6);
        forma.lineTo(r.right() - 3, r.top() + 8);
        forma.lineTo(r.right() - 4, r.bottom());
        forma.lineTo(r.left() + 4, r.bottom());
        forma.lineTo(r.left() + 3, r.top() + 8);
        forma.lineTo(r.left(), r.top() + 6);
        forma.closeSubpath();
    } else {
        forma.moveTo(r.left() + 1, r.top() + 1);
        forma.lineTo(r.right() - 1, r.top() + 1);
        forma.lineTo(r.right() - 1, r.center().y());
        forma.quadTo(r.right() - 2, r.bottom() - 2, r.center().x(), r.bottom());
        forma.quadTo(r.left() + 2, r.bottom() - 2, r.left() + 1, r.center().y());
        forma.closeSubpath();
    }
    p.setPen(QPen(kBorda, 1));
    p.setBrush(QColor(20, 120, 30));
    p.drawPath(forma);
    p.setPen(QPen(Qt::white, 2));
    // The sign sits 1.5 pixels below the middle: for the button's rectangle (6, 8, 18, 18) that is
    // (15, 18.5).
    const QPointF c = r.center() + QPointF(0, 1.5);
    switch (m) {
    case '+':
        p.drawLine(c + QPointF(-3.5, 0), c + QPointF(3.5, 0));
        p.drawLine(c + QPointF(0, -3.5), c + QPointF(0, 3.5));
        break;
    case 'x':
        p.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
        p.drawLine(c + QPointF(-3, 3), c + QPointF(3, -3));
        break;
    case '*': p.drawLine(c + QPointF(-3.5, 3.5), c + QPointF(3, -3)); break;
    case '<':
        p.drawPolyline(QPolygonF()
                       << c + QPointF(2, -3.5) << c + QPointF(-2, 0) << c + QPointF(2, 3.5));
        break;
    case '>':
        p.drawPolyline(QPolygonF()
                       << c + QPointF(-2, -3.5) << c + QPointF(2, 0) << c + QPointF(-2, 3.5));
        break;
    default: break;
    }
    p.restore();
}

}  // namespace

const ImageList& figurasstatus() {
    // Built on the first call and kept until the program ends. Pixmaps need the application
    // object, so that call must come after it exists.
    static const ImageList l = [] {
        ImageList r(kTamanhoStatus, kTamanhoStatus);
        for (int i = 0; i <= 4; ++i) r.add(status(i));
        return r;
    }();
    return l;
}

QPixmap figurabotao(BotaoEditor b, bool hover) {
    const Botao& d = kBotoes[b];
    QPixmap pm(kLarguraBotaoEditor, kAlturaBotaoEditor);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel border on pixel centres, from 0.5 to 103.5 across and
    // 0.5 to 33.5 down, so it is neither cut off nor blurred.
    QRectF face(0.5, 0.5, kLarguraBotaoEditor - 1, kAlturaBotaoEditor - 1);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0, hover ? kFaceTopoHover : kFaceTopo);
    g.setColorAt(1, hover ? kFaceBaseHover : kFaceBase);
    p.setPen(QPen(kBorda, 1));
    p.setBrush(g);
    p.drawRoundedRect(face, 5, 5);
    marca(p, d.marca, QRectF(6, 8, 18, 18), d.jogador);
    p.setFont(makeFont("Tahoma", 8, true));
    p.setPen(kTexto);
    // The text starts at 28, clear of the mark that ends at 24, and wraps at 102, two pixels short
    // of the right edge.
    p.drawText(QRectF(28, 0, kLarguraBotaoEditor - 30, kAlturaBotaoEditor),
               Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, QString::fromUtf8(d.legenda));
    return pm;
}

}  // namespace vz
