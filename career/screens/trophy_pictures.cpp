/*
 * Paints the trophies with QPainter from a table of models and hands them out by name.
 * figuratrofeu looks the name up, desenha paints the model on its first request, and the result
 * stays in a static map for later calls. Inside desenha the order of the calls is the layering:
 * what is painted later covers what came before, down to the plinth at the end. The map has no
 * lock and QPixmap belongs to the GUI thread, so pictures have to be asked for there.
 */
#include "career/screens/trophy_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <map>
#include <string>

namespace vz {

namespace {

enum class Metal { ouro, prata };
enum class Corpo {
    taca,     // a round bowl on a stem
    alta,     // a tall slender cup
    globo,    // a globe held up by spiral bands
    orelhas,  // a big bowl with two large ear handles
    prato,    // a salver held upright on a stand
    tampa,    // a lidded cup with two handles
    coluna,   // a cup on a high column
    escudo,   // a shield on a stand
};
enum class Topo { nada, estrela, bola, coroa, figura };

// One trophy as a combination of parts, though not every body reads every field. The handles are
// drawn only for taca, coluna and tampa. The topping is ignored by globo, orelhas and escudo, and
// prato takes only the star, which it puts at its centre.
struct Modelo {
    const char* nome;
    Metal metal;
    Corpo corpo;
    Topo topo;
    bool alcas;   // small handles on the bowl
    QColor base;  // the plinth
    // The design size, before kEscala enlarges it.
    int largura, altura;
};

const QColor kMadeira(104, 62, 32);
const QColor kNegro(36, 36, 40);
const QColor kVerde(20, 90, 52);
const QColor kAzul(24, 44, 110);
const QColor kVinho(110, 24, 36);

// Names must be unique, since the lookup stops at the first match, and the order of the rows is
// the order nomestrofeus returns.
const Modelo kModelos[] = {
    {"tr_mundial", Metal::ouro, Corpo::globo, Topo::nada, false, kNegro, 70, 130},
    {"tr_lib", Metal::prata, Corpo::alta, Topo::figura, false, kMadeira, 62, 134},
    {"tr_cl", Metal::prata, Corpo::orelhas, Topo::nada, false, kNegro, 86, 128},
    {"tr_sul", Metal::prata, Corpo::coluna, Topo::bola, false, kAzul, 58, 130},
    {"tr_uefa", Metal::prata, Corpo::taca, Topo::nada, false, kVerde, 66, 126},
    {"tr_recopas", Metal::ouro, Corpo::prato, Topo::nada, false, kMadeira, 66, 118},
    {"tr_recopae", Metal::prata, Corpo::prato, Topo::estrela, false, kAzul, 66, 118},
    {"tr_nacbra", Metal::ouro, Corpo::taca, Topo::estrela, true, kVerde, 66, 128},
    {"tr_naceng", Metal::prata, Corpo::tampa, Topo::coroa, true, kVinho, 70, 130},
    {"tr_nacita", Metal::prata, Corpo::escudo, Topo::nada, false, kVerde, 64, 118},
    {"tr_nacesp", Metal::prata, Corpo::taca, Topo::nada, true, kVinho, 70, 124},
    {"tr_nacgen", Metal::ouro, Corpo::taca, Topo::nada, true, kNegro, 66, 124},
    {"tr_copabra", Metal::ouro, Corpo::coluna, Topo::estrela, true, kVerde, 62, 130},
    {"tr_copaeng", Metal::prata, Corpo::tampa, Topo::nada, true, kNegro, 66, 128},
    {"tr_copaita", Metal::ouro, Corpo::alta, Topo::estrela, false, kAzul, 56, 126},
    {"tr_copaesp", Metal::prata, Corpo::tampa, Topo::coroa, true, kVinho, 64, 132},
    {"tr_copagen", Metal::prata, Corpo::taca, Topo::bola, true, kNegro, 64, 124},
    {"tr_estadual", Metal::ouro, Corpo::taca, Topo::nada, true, kMadeira, 56, 104},
};

// The metal's brush across [x0, x1]: dark at both edges, a bright band left
// of the middle, as a polished cup under a light from the left.
QLinearGradient brilho(Metal m, double x0, double x1) {
    // Both ends have y = 0, so the colour changes only from left to right. From 0 to 100 the
    // brightest point falls at 35. Giving x0 greater than x1 mirrors the light, which the salver's
    // inner ring uses.
    QLinearGradient g(x0, 0, x1, 0);
    if (m == Metal::ouro) {
        g.setColorAt(0, QColor(150, 100, 18));
        g.setColorAt(0.35, QColor(255, 226, 110));
        g.setColorAt(0.5, QColor(236, 186, 52));
        g.setColorAt(1, QColor(128, 84, 12));
    } else {
        g.setColorAt(0, QColor(120, 124, 132));
        g.setColorAt(0.35, QColor(250, 252, 255));
        g.setColorAt(0.5, QColor(204, 208, 216));
        g.setColorAt(1, QColor(100, 104, 112));
    }
    return g;
}

QColor contorno(Metal m) { return m == Metal::ouro ? QColor(92, 60, 8) : QColor(70, 72, 80); }

// The plinth: a stepped block of the model's colour with a gold plate.
void plinto(QPainter& p, const Modelo& m, double w, double h) {
    // With h = 130 the upper step covers 106 to 114 and the lower one 113 to 129, overlapping by
    // one unit so that no gap shows, with one unit left below for the outline.
    const double topo = h - 24;
    QLinearGradient g(0, topo, 0, h);
    g.setColorAt(0, m.base.lighter(135));
    g.setColorAt(1, m.base.darker(140));
    p.setPen(QPen(m.base.darker(180), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(w * 0.2, topo, w * 0.6, 8), 2, 2);
    p.drawRoundedRect(QRectF(w * 0.12, topo + 7, w * 0.76, 16), 2, 2);
    p.setPen(QPen(QColor(120, 90, 20), 0.8));
    p.setBrush(brilho(Metal::ouro, w * 0.3, w * 0.7));
    p.drawRect(QRectF(w * 0.32, topo + 11, w * 0.36, 7));
}

// A stem from the bowl down to the plinth: a knot and a foot.
void haste(QPainter& p, const Modelo& m, double cx, double y0, double y1, double largura) {
    p.setPen(QPen(contorno(m.metal), 1));
    // The brush reaches 2.2 widths to each side because the foot spreads to 2 widths: a stem 5
    // wide ends in a foot 20 wide.
    p.setBrush(brilho(m.metal, cx - largura * 2.2, cx + largura * 2.2));
    QPainterPath h;
    h.moveTo(cx - largura / 2, y0);
    h.lineTo(cx + largura / 2, y0);
    // The foot flares over the last 8 units, so y1 - y0 must stay above 8 or the outline folds
    // over itself. The shortest stem in the table is the shield's, from 80 to 94.
    h.lineTo(cx + largura / 2, y1 - 8);
    h.lineTo(cx + largura * 2, y1);
    h.lineTo(cx - largura * 2, y1);
    h.lineTo(cx - largura / 2, y1 - 8);
    h.closeSubpath();
    p.drawPath(h);
    p.drawEllipse(QPointF(cx, y0 + (y1 - y0) * 0.4), largura * 0.9, 3.2);
}

void alcas(QPainter& p, const Modelo& m, double cx, double y, double meia, double tamanho) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(contorno(m.metal), 4.4, Qt::SolidLine, Qt::RoundCap));
    const QRectF e(cx - meia - tamanho * 0.8, y, tamanho, tamanho * 1.3);
    const QRectF d(cx + meia - tamanho * 0.2, y, tamanho, tamanho * 1.3);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock: 180
    // degrees from 90 give the left half of the ellipse, and from 270 the right half.
    p.drawArc(e, 90 * 16, 180 * 16);
    p.drawArc(d, 270 * 16, 180 * 16);
    // The same arcs again in a lighter tone and half the width, which leaves a dark edge of 1.1
    // units on each side.
    p.setPen(QPen(m.metal == Metal::ouro ? QColor(240, 200, 80) : QColor(220, 224, 232), 2.2,
                  Qt::SolidLine, Qt::RoundCap));
    p.drawArc(e, 90 * 16, 180 * 16);
    p.drawArc(d, 270 * 16, 180 * 16);
}

// Ten corners 36 degrees apart, starting straight up because y grows downwards. Even corners lie
// at r and odd ones at 0.45 r, so r = 8 gives tips at 8 and notches at 3.6.
void estrela(QPainter& p, QPointF c, double r, const QBrush& b, const QColor& linha) {
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 ? r * 0.45 : r;
        s << QPointF(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
    }
    p.setPen(QPen(linha, 0.8));
    p.setBrush(b);
    p.drawPolygon(s);
}

// Here y is the line the topping stands on, and everything rises from it: the star to 15 units
// above, the ball to 14, the crown to 13 and the figure to 23. The callers choose the height of
// the rim to leave that room.
void topo(QPainter& p, const Modelo& m, double cx, double y) {
    switch (m.topo) {
    case Topo::estrela:
        estrela(p, QPointF(cx, y - 7), 8, brilho(Metal::ouro, cx - 8, cx + 8), QColor(110, 70, 10));
        break;
    case Topo::bola:
        p.setPen(QPen(QColor(40, 40, 40), 0.9));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(cx, y - 7), 7, 7);
        p.setBrush(QColor(40, 40, 40));
        p.drawEllipse(QPointF(cx, y - 7), 2.6, 2.6);
        break;
    case Topo::coroa: {
        QPolygonF c;
        c << QPointF(cx - 9, y) << QPointF(cx - 10, y - 11) << QPointF(cx - 5, y - 5)
          << QPointF(cx, y - 13) << QPointF(cx + 5, y - 5) << QPointF(cx + 10, y - 11)
          << QPointF(cx + 9, y);
        p.setPen(QPen(QColor(110, 70, 10), 0.9));
        p.setBrush(brilho(Metal::ouro, cx - 10, cx + 10));
        p.drawPolygon(c);
        p.setBrush(QColor(190, 20, 40));
        p.drawEllipse(QPointF(cx, y - 3.5), 1.8, 1.8);
        break;
    }
    case Topo::figura: {
        // A player with the ball at his foot.
        p.setPen(QPen(contorno(m.metal), 0.8));
        p.setBrush(brilho(m.metal, cx - 6, cx + 6));
        p.drawEllipse(QPointF(cx, y - 20), 3, 3);
        QPainterPath corpo;
        corpo.moveTo(cx - 3, y - 16);
        corpo.lineTo(cx + 3, y - 16);
        corpo.lineTo(cx + 4, y - 8);
        corpo.lineTo(cx + 6, y);
        corpo.lineTo(cx + 2, y);
        corpo.lineTo(cx, y - 6);
        corpo.lineTo(cx - 3, y);
        corpo.lineTo(cx - 7, y - 1);
        corpo.lineTo(cx - 4, y - 8);
        corpo.closeSubpath();
        p.drawPath(corpo);
        p.drawEllipse(QPointF(cx + 8, y - 2), 2.2, 2.2);
        break;
    }
    case Topo::nada: break;
    }
}

// The models are drawn at this scale of their design sizes.
constexpr double kEscala = 1.25;

QPixmap desenha(const Modelo& m) {
    const double w = m.largura, h = m.altura;
    // Rounds to whole pixels, halves upwards: a 70 x 130 model becomes 87.5 x 162.5 and so 88 x
    // 163.
    QPixmap pm(int(std::lround(w * kEscala)), int(std::lround(h * kEscala)));
    // A new pixmap's contents are undefined until filled, and the area around the trophy has to
    // stay see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are design units. Pen widths scale too, so the 1.1 outline comes
    // out at 1.375 pixels.
    p.scale(kEscala, kEscala);
    const double cx = w / 2;
    const double chao = h - 24;  // where the trophy stands on its plinth
    // A soft shadow on the plinth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(cx + 3, chao), w * 0.3, 3);

    const QPen linha(contorno(m.metal), 1.1);
    const double meia = w * 0.3;  // half the bowl's width
    switch (m.corpo) {
    case Corpo::taca:
    case Corpo::coluna: {
        // A topping pushes the rim down from 10 to 22: it then stands at 20, and a star reaching
        // 15 higher still ends 5 below the picture's top.
        const double boca = m.topo == Topo::nada ? 10 : 22;
        // The column's bowl is 8 units shallower, which leaves a longer stem for the same height.
        const double fundo = m.corpo == Corpo::coluna ? boca + 36 : boca + 44;
        haste(p, m, cx, fundo, chao, m.corpo == Corpo::coluna ? 7 : 5);
        if (m.alcas) alcas(p, m, cx, boca + 6, meia, 14);
        QPainterPath taca;
        taca.moveTo(cx - meia, boca);
        taca.lineTo(cx + meia, boca);
        taca.cubicTo(cx + meia, boca + (fundo - boca) * 0.7, cx + 8, fundo - 4, cx + 4, fundo);
        taca.lineTo(cx - 4, fundo);
        // Mirrors the right wall's control points, so the bowl is symmetrical and the path ends
        // where it began.
        taca.cubicTo(cx - 8, fundo - 4, cx - meia, boca + (fundo - boca) * 0.7, cx - meia, boca);
        p.setPen(linha);
        p.setBrush(brilho(m.metal, cx - meia, cx + meia));
        p.drawPath(taca);
        // A flat ellipse centred on the rim makes the mouth look seen from slightly above.
        p.drawEllipse(QRectF(cx - meia, boca - 3, meia * 2, 6));
        topo(p, m, cx, boca - 2);
        break;
    }
    case Corpo::alta: {
        // The rim sits lower than on the round bowl because the figure needs 23 units: standing at
        // 28, its head reaches up to 5.
        const double boca = m.topo == Topo::nada ? 8 : 30;
        const double fundo = boca + 56;
        haste(p, m, cx, fundo, chao, 6);
        QPainterPath taca;
        const double r = meia * 0.7;
        taca.moveTo(cx - r, boca);
        taca.lineTo(cx + r, boca);
        taca.cubicTo(cx + r * 0.6, boca + 30, cx + r * 0.3, fundo - 6, cx + 5, fundo);
        taca.lineTo(cx - 5, fundo);
        taca.cubicTo(cx - r * 0.3, fundo - 6, cx - r * 0.6, boca + 30, cx - r, boca);
        p.setPen(linha);
        p.setBrush(brilho(m.metal, cx - r, cx + r));
        p.drawPath(taca);
        p.drawEllipse(QRectF(cx - r, boca - 2.5, r * 2, 5));
        topo(p, m, cx, boca - 2);
        break;
    }
    case Corpo::orelhas: {
        const double boca = 12, fundo = 70;
        haste(p, m, cx, fundo, chao, 7);
        // The big ears, from the rim down to the bowl's foot.
        p.setBrush(Qt::NoBrush);
        // Two passes over the same curves, 6 wide in the outline colour and then 3 wide in a light
        // tone, leave a dark edge of 1.5 on each side. Both ends of an ear lie inside the bowl's
        // outline, so the bowl painted next hides them.
        for (double larg : {6.0, 3.0}) {
            p.setPen(QPen(larg > 4 ? contorno(m.metal) : QColor(226, 230, 238), larg, Qt::SolidLine,
                          Qt::RoundCap));
            QPainterPath e, d;
            e.moveTo(cx - meia * 0.8, boca + 4);
            // The outer control points stay 2 units inside the picture's edges, and a Bézier curve
            // never leaves the hull of its control points, so the ears are not cut off.
            e.cubicTo(cx - w * 0.5 + 2, boca - 6, cx - w * 0.5 + 2, fundo - 4, cx - 10, fundo - 10);
            d.moveTo(cx + meia * 0.8, boca + 4);
            d.cubicTo(cx + w * 0.5 - 2, boca - 6, cx + w * 0.5 - 2, fundo - 4, cx + 10, fundo - 10);
            p.drawPath(e);
            p.drawPath(d);
        }
        QPainterPath taca;
        taca.moveTo(cx - meia, boca);
        taca.lineTo(cx + meia, boca);
        taca.cubicTo(cx + meia, boca + 40, cx + 8, fundo - 4, cx + 5, fundo);
        taca.lineTo(cx - 5, fundo);
        taca.cubicTo(cx - 8, fundo - 4, cx - meia, boca + 40, cx - meia, boca);
        p.setPen(linha);
        p.setBrush(brilho(m.metal, cx - meia, cx + meia));
        p.drawPath(taca);
        p.drawEllipse(QRectF(cx - meia, boca - 3, meia * 2, 6));
        break;
    }
    case Corpo::tampa: {
        // The rim is at 40 to make room for the lid. A topping then stands at 21, enough for a
        // star, ball or crown; the figure, 23 tall, would pass the picture's top.
        const double boca = 40, fundo = 86;
        haste(p, m, cx, fundo, chao, 6);
        if (m.alcas) alcas(p, m, cx, boca + 2, meia, 16);
        QPainterPath taca;
        taca.moveTo(cx - meia, boca);
        taca.lineTo(cx + meia, boca);
        taca.cubicTo(cx + meia + 2, boca + 32, cx + 8, fundo - 4, cx + 5, fundo);
        taca.lineTo(cx - 5, fundo);
        taca.cubicTo(cx - 8, fundo - 4, cx - meia - 2, boca + 32, cx - meia, boca);
        p.setPen(linha);
        p.setBrush(brilho(m.metal, cx - meia, cx + meia));
        p.drawPath(taca);
        // The lid: a dome with its knob.
        QPainterPath tampa;
        // The lid overhangs the rim by 2 units on each side and is painted with the pen and brush
        // still set from the bowl.
        tampa.moveTo(cx - meia - 2, boca);
        tampa.cubicTo(cx - meia, boca - 16, cx + meia, boca - 16, cx + meia + 2, boca);
        tampa.closeSubpath();
        p.drawPath(tampa);
        p.drawRect(QRectF(cx - 2.5, boca - 20, 5, 8));
        if (m.topo == Topo::nada)
            p.drawEllipse(QPointF(cx, boca - 22), 4, 4);
        else
            topo(p, m, cx, boca - 19);
        break;
    }
    case Corpo::globo: {
        // Bands spiralling up from the plinth to hold a globe.
        const double r = w * 0.26, cy = 10 + r;
        p.setPen(linha);
        p.setBrush(brilho(m.metal, cx - w * 0.3, cx + w * 0.3));
        // The sign mirrors one band into the other, and the second is painted over the first where
        // they cross. Their upper ends lie within the globe, which is painted afterwards and
        // covers them.
        for (int lado : {-1, 1}) {
            QPainterPath faixa;
            faixa.moveTo(cx + lado * 12, chao);
            faixa.cubicTo(cx + lado * 26, chao - 30, cx - lado * 24, cy + r + 20, cx - lado * 4,
                          cy + r * 0.6);
            faixa.lineTo(cx - lado * 10, cy + r * 0.5);
            faixa.cubicTo(cx - lado * 30, cy + r + 24, cx + lado * 16, chao - 26, cx + lado * 2,
                          chao);
            faixa.closeSubpath();
            p.drawPath(faixa);
        }
        // The light's centre is shifted up and to the left to match the light on the other cups.
        // These golds are fixed and do not follow the model's metal.
        QRadialGradient g(QPointF(cx - r * 0.35, cy - r * 0.35), r * 1.4);
        g.setColorAt(0, QColor(255, 236, 150));
        g.setColorAt(0.5, QColor(224, 170, 40));
        g.setColorAt(1, QColor(120, 78, 10));
        p.setBrush(g);
        p.drawEllipse(QPointF(cx, cy), r, r);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(130, 86, 12), 0.8));
        p.drawEllipse(QPointF(cx, cy), r * 0.45, r);
        p.drawLine(QPointF(cx, cy - r), QPointF(cx, cy + r));
        p.drawLine(QPointF(cx - r, cy), QPointF(cx + r, cy));
        p.drawEllipse(QRectF(cx - r * 0.9, cy - r * 0.55, r * 1.8, r * 0.3));
        break;
    }
    case Corpo::prato: {
        // A salver standing on a small stand: rim, inner ring and a boss.
        const double r = w * 0.42, cy = 12 + r;
        // The stem starts 4 units above the salver's lower edge, so that the disc painted next
        // hides the joint.
        haste(p, m, cx, cy + r - 4, chao, 5);
        p.setPen(linha);
        p.setBrush(brilho(m.metal, cx - r, cx + r));
        p.drawEllipse(QPointF(cx, cy), r, r);
        // The ends are swapped on purpose: the bright band falls right of the middle, opposite to
        // the rim's, and the ring looks hollowed.
        p.setBrush(brilho(m.metal, cx + r * 0.7, cx - r * 0.7));
        p.drawEllipse(QPointF(cx, cy), r * 0.74, r * 0.74);
        p.setBrush(brilho(m.metal, cx - r * 0.3, cx + r * 0.3));
        p.drawEllipse(QPointF(cx, cy), r * 0.3, r * 0.3);
        // The star sits on the boss, its radius of 0.26 r just inside the boss's 0.3 r.
        if (m.topo == Topo::estrela)
            estrela(p, QPointF(cx, cy), r * 0.26, brilho(Metal::ouro, cx - 6, cx + 6),
                    QColor(110, 70, 10));
        break;
    }
    case Corpo::escudo: {
        // A shield on a stand, with the tricolour stripe of a champions' badge.
        const double topoescudo = 12, baixo = 86;
        // Starts 6 units above the shield's tip, which is painted over the stem's top.
        haste(p, m, cx, baixo - 6, chao, 6);
        QPainterPath e;
        e.moveTo(cx - meia, topoescudo);
        e.lineTo(cx + meia, topoescudo);
        e.lineTo(cx + meia, topoescudo + 36);
        e.cubicTo(cx + meia, baixo - 20, cx + 10, baixo - 6, cx, baixo);
        e.cubicTo(cx - 10, baixo - 6, cx - meia, baixo - 20, cx - meia, topoescudo + 36);
        e.closeSubpath();
        p.setPen(linha);
        p.setBrush(brilho(m.metal, cx - meia, cx + meia));
        p.drawPath(e);
        // Three stripes of width f, side by side around the centre: with w = 64, f is about 8 and
        // together they take 24 of the shield's 38 units.
        const double f = meia * 0.42;
        // Without a pen the stripes meet with no line between them.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 140, 70));
        p.drawRect(QRectF(cx - f * 1.5, topoescudo + 8, f, 34));
        p.setBrush(QColor(250, 250, 250));
        p.drawRect(QRectF(cx - f * 0.5, topoescudo + 8, f, 34));
        p.setBrush(QColor(206, 30, 40));
        p.drawRect(QRectF(cx + f * 0.5, topoescudo + 8, f, 34));
        break;
    }
    }
    // The plinth's top edge is the same h - 24 at which the stems and bands end; the two values
    // have to change together.
    plinto(p, m, w, h);
    return pm;
}

}  // namespace

// A known name is painted once and then served from the map. An unknown one is not remembered: it
// goes through the whole table on each call and yields a null picture. The less<> comparator lets
// the map be searched with the string_view, without building a string first.
QPixmap figuratrofeu(std::string_view nome) {
    static std::map<std::string, QPixmap, std::less<>> guardadas;
    if (auto i = guardadas.find(nome); i != guardadas.end()) return i->second;
    for (const Modelo& m : kModelos) {
        if (nome != m.nome) continue;
        return guardadas.emplace(std::string(nome), desenha(m)).first->second;
    }
    return {};
}

// Built on the first call. The views point at the table's string literals, so they stay valid as
// long as the program runs.
const std::vector<std::string_view>& nomestrofeus() {
    static const std::vector<std::string_view> nomes = [] {
        std::vector<std::string_view> n;
        for (const Modelo& m : kModelos) n.push_back(m.nome);
        return n;
    }();
    return nomes;
}

}  // namespace vz
