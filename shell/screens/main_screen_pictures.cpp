/*
 * Paints the main screen's pictures with QPainter instead of loading image files. Small shape
 * functions draw inside a rectangle the caller gives, so the toolbar and the 20 pixel icons share
 * some of them. The image lists are built on their first call and kept in function statics, and a
 * picture's position in its list is the code it stands for, so the order of adding must not
 * change. The toolbar, the single icons and the next-match panel are painted anew on each call.
 * Pixmaps need the GUI application to exist, so nothing here may be called before it does.
 */
#include "shell/screens/main_screen_pictures.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "platform/app.h"

namespace vz {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A new QPixmap has undefined contents, so it is cleared first; otherwise the parts a shape does
// not cover would show garbage.
QPixmap tela(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    return pm;
}

// The outline in fractions of `r`, so one shirt fits any size: in a 16 x 16 box the right sleeve
// tip (0.98, 0.26) lands at (15.7, 4.2). Only the path is returned; pen and brush are the
// caller's.
QPainterPath camisa(QRectF r) {
    auto at = [&](double x, double y) {
        return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
    };
    QPainterPath p;
    p.moveTo(at(0.28, 0.04));
    p.lineTo(at(0.40, 0.12));
    p.lineTo(at(0.60, 0.12));
    p.lineTo(at(0.72, 0.04));
    p.lineTo(at(0.98, 0.26));
    p.lineTo(at(0.84, 0.42));
    p.lineTo(at(0.80, 0.96));
    p.lineTo(at(0.20, 0.96));
    p.lineTo(at(0.16, 0.42));
    p.lineTo(at(0.02, 0.26));
    p.closeSubpath();
    return p;
}

// ---- the toolbar icons, each drawn in its box --------------------------------

void engrenagem(QPainter& p, QRectF r) {
    const QPointF c = r.center();
    // The shorter side sets the radius, so the gear stays round in an oblong box; the 1 taken off
    // keeps the outline inside it. The toolbar's box of 33 x 28 gives 14 - 1 = 13.
    const double R = std::min(r.width(), r.height()) / 2 - 1;
    QPainterPath g;
    // Sixteen points 22.5 degrees apart, the even ones at the full radius and the odd ones at 0.78
    // of it, make eight teeth. The first must be a moveTo, or the path would start at the origin.
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8, rr = (i % 2) ? R * 0.78 : R;
        const QPointF q(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        i ? g.lineTo(q) : g.moveTo(q);
    }
    g.closeSubpath();
    g.addEllipse(c, R * 0.32, R * 0.32);
    // With odd-even filling the inner circle is a hole, and the bar shows through the hub.
    g.setFillRule(Qt::OddEvenFill);
    p.setBrush(QColor(200, 210, 220));
    p.setPen(QPen(QColor(60, 70, 80), 1.2));
    p.drawPath(g);
}

void calendario(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r.adjusted(2, 4, -2, -1), 3, 3);
    p.fillRect(QRectF(r.left() + 2.5, r.top() + 4.5, r.width() - 5, 7), QColor(210, 40, 40));
    // fillRect leaves the painter's brush alone, so the white of the paper is still set and the
    // day squares come out white with a grey edge.
    p.setPen(QColor(120, 120, 120));
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            p.drawRect(QRectF(r.left() + 6 + j * 6.5, r.top() + 15 + i * 5.5, 3, 3));
}

void moedas(QPainter& p, QRectF r) {
    // Each coin lies 4 to the right of and 6 above the one before; being 9 high, it covers the
    // upper 3 of it, so they must be drawn from the bottom up. The box must be wider than 12,
    // since a coin is 12 narrower than it.
    for (int i = 0; i < 3; ++i) {
        const QRectF m(r.left() + 4 + i * 4, r.bottom() - 10 - i * 6, r.width() - 12, 9);
        p.setPen(QPen(QColor(120, 90, 0), 1));
        p.setBrush(QColor(245, 200, 40));
        p.drawEllipse(m);
    }
    p.setPen(QColor(20, 110, 30));
    p.setFont(makeFont("Arial", 12, true));
    p.drawText(r.adjusted(0, -6, 0, 0), Qt::AlignRight | Qt::AlignTop, "$");
}

void tabela(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(50, 50, 50), 1));
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(3, 3, -3, -3));
    for (int i = 0; i < 4; ++i) {
        const double y = r.top() + 6 + i * (r.height() - 12) / 4;
        p.fillRect(QRectF(r.left() + 5, y + 1, r.width() - 10, 4),
                   i == 0 ? QColor(30, 140, 60) : QColor(170, 190, 170));
    }
}

void estadio(QPainter& p, QRectF r) {
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(150, 160, 175));
    p.drawEllipse(r.adjusted(1, 6, -1, -2));
    p.setBrush(QColor(40, 150, 60));
    p.drawEllipse(r.adjusted(9, 12, -9, -7));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawLine(QPointF(r.left() + 5, r.top() + 9), QPointF(r.left() + 5, r.top() + 1));
    p.drawLine(QPointF(r.right() - 5, r.top() + 9), QPointF(r.right() - 5, r.top() + 1));
}

// The whole shield is filled with `a`, then its right half is painted over with `b`.
void escudo(QPainter& p, QRectF r, QColor a, QColor b) {
    QPainterPath s;
    s.moveTo(r.left(), r.top());
    s.lineTo(r.right(), r.top());
    s.lineTo(r.right(), r.top() + r.height() * 0.5);
    s.quadTo(r.right(), r.bottom(), r.center().x(), r.bottom());
    s.quadTo(r.left(), r.bottom(), r.left(), r.top() + r.height() * 0.5);
    s.closeSubpath();
    p.setPen(QPen(QColor(30, 30, 30), 1));
    p.setBrush(a);
    p.drawPath(s);
    // The clip keeps the half's square corners inside the curved outline. Without the restore it
    // would stay on the painter and cut off whatever is drawn next, such as the neighbouring
    // shield.
    p.save();
    p.setClipPath(s);
    p.fillRect(QRectF(r.center().x(), r.top(), r.width() / 2, r.height()), b);
    p.restore();
}

void escudos(QPainter& p, QRectF r) {
    // In the toolbar's box, 51 wide, the three shields of 20 overlap by 6.5, so the order of the
    // calls decides which lies in front: the right one over the middle one over the left one.
    escudo(p, QRectF(r.left() + 2, r.top() + 4, 20, 24), QColor(200, 30, 30), Qt::white);
    escudo(p, QRectF(r.center().x() - 10, r.top() + 2, 20, 24), QColor(20, 60, 170),
           QColor(250, 210, 0));
    escudo(p, QRectF(r.right() - 22, r.top() + 4, 20, 24), QColor(20, 130, 50), Qt::black);
}

void lupa(QPainter& p, QRectF r) {
    const QPointF c(r.left() + r.width() * 0.42, r.top() + r.height() * 0.42);
    p.setPen(QPen(QColor(90, 60, 20), 4, Qt::SolidLine, Qt::RoundCap));
    // The handle starts about 9.9 from the centre, just inside the lens's radius of 10, and is
    // drawn first so that the lens covers the joint.
    p.drawLine(c + QPointF(7, 7), QPointF(r.right() - 3, r.bottom() - 3));
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(190, 225, 255, 200));
    p.drawEllipse(c, 10, 10);
}

void pessoa(QPainter& p, QRectF r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 195, 150));
    p.drawEllipse(QPointF(r.center().x(), r.top() + 8), 6, 6);
    p.setBrush(QColor(40, 60, 120));
    p.drawRoundedRect(QRectF(r.center().x() - 9, r.top() + 15, 18, r.height() - 16), 5, 5);
    p.setBrush(QColor(250, 200, 30));
    p.drawEllipse(QPointF(r.center().x() + 4, r.top() + 22), 3, 3);
}

void taca(QPainter& p, QRectF r) {
    const double cx = r.center().x();
    QPainterPath t;
    t.moveTo(cx - 11, r.top() + 3);
    t.lineTo(cx + 11, r.top() + 3);
    t.quadTo(cx + 11, r.top() + 20, cx + 2, r.top() + 22);
    t.lineTo(cx + 2, r.bottom() - 7);
    t.lineTo(cx + 7, r.bottom() - 2);
    t.lineTo(cx - 7, r.bottom() - 2);
    t.lineTo(cx - 2, r.bottom() - 7);
    t.lineTo(cx - 2, r.top() + 22);
    t.quadTo(cx - 11, r.top() + 20, cx - 11, r.top() + 3);
    // Dark, bright and dark again from left to right makes the flat outline look like round metal.
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(180, 130, 20));
    g.setColorAt(0.5, QColor(255, 225, 90));
    g.setColorAt(1, QColor(170, 120, 10));
    p.setPen(QPen(QColor(110, 80, 0), 1));
    p.setBrush(g);
    p.drawPath(t);
}

void bola(QPainter& p, QRectF r) {
    const QPointF c = r.center();
    const double R = std::min(r.width(), r.height()) / 2 - 2;
    // The light's centre is moved a third of the radius up and to the left, which gives the ball
    // its highlight.
    QRadialGradient g(c - QPointF(R / 3, R / 3), R * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(170, 170, 170));
    p.setPen(QPen(QColor(30, 30, 30), 1.2));
    p.setBrush(g);
    p.drawEllipse(c, R, R);
    QPolygonF pent;
    // Sine for x and minus cosine for y put the first corner straight above the centre, as y grows
    // downwards.
    for (int i = 0; i < 5; ++i)
        pent << QPointF(c.x() + R * 0.38 * std::sin(i * 2 * kPi / 5),
                        c.y() - R * 0.38 * std::cos(i * 2 * kPi / 5));
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(pent);
}

void podio(QPainter& p, QRectF r) {
    const double w = r.width() / 3;
    // Heights as fractions of the box, measured up from its bottom: in the toolbar's 28 high box
    // the middle step is 0.85 * 28 = 23.8.
    const double h[3] = {0.55, 0.85, 0.4};
    const QColor c[3] = {QColor(190, 190, 200), QColor(240, 190, 40), QColor(200, 130, 70)};
    p.setPen(QPen(QColor(50, 50, 50), 1));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(c[i]);
        p.drawRect(QRectF(r.left() + i * w, r.bottom() - r.height() * h[i], w, r.height() * h[i]));
    }
}

}  // namespace

// Bit k of `prontos` belongs to entry k of `icones`, counted from the left: set draws the icon at
// full strength, clear at 0.3. With 5 (bits 0 and 2) the gear and the coins are bright and the
// other nine dim.
QPixmap barraferramentas(unsigned prontos) {
    return [prontos] {
        const int W = 800, H = 66;
        // Drawn in the screen's own pixels (the bar spans the main screen,
        // its name and icons would be a soft enlargement otherwise); the
        // picture keeps its 800 x 66 in the screen's units.
        const qreal ratio = std::max<qreal>(1, qGuiApp ? qGuiApp->devicePixelRatio() : 1);
        // Rounded up so that a fractional ratio loses no edge: at 1.25 the height of 82.5 becomes
        // 83 pixels.
        QPixmap b(int(std::ceil(W * ratio)), int(std::ceil(H * ratio)));
        // Must be set before the painter is opened: the painter takes the scale from it, and the
        // coordinates below are all in the 800 x 66 units.
        b.setDevicePixelRatio(ratio);
        b.fill(Qt::transparent);
        QPainter p(&b);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, H);
        g.setColorAt(0, QColor(40, 45, 50, 235));
        g.setColorAt(0.5, QColor(15, 18, 22, 235));
        g.setColorAt(1, QColor(5, 8, 10, 235));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        // The lowest 4 units stay transparent; the green line, 2 wide and centred on H - 5, ends
        // flush with the bar's edge.
        p.drawRoundedRect(QRectF(0, 0, W, H - 4), 0, 0);
        p.setPen(QPen(QColor(120, 200, 120, 160), 2));
        p.drawLine(QPointF(0, H - 5), QPointF(W, H - 5));
        // The product's name at the left, before the first icon.
        p.setFont(makeFont("Arial", 13, true, true));
        p.setPen(QColor(0, 0, 0, 200));
        // The shadow: the same text in black, one unit right and down, drawn first so that the
        // yellow lies over it.
        p.drawText(QRectF(9, 15, 100, 30), Qt::AlignLeft | Qt::AlignVCenter, "Varzelan");
        p.setPen(QColor(255, 214, 0));
        p.drawText(QRectF(8, 14, 100, 30), Qt::AlignLeft | Qt::AlignVCenter, "Varzelan");
        // The icons in their hot areas (x ranges of the toolbar's rule).
        struct Ic {
            int x0, x1, y0, y1;
            void (*fn)(QPainter&, QRectF);
        };
        // The order here is the bit order of `prontos`, so moving or inserting an entry shifts the
        // meaning of the bits after it.
        const Ic icones[] = {{110, 147, 11, 43, engrenagem}, {163, 200, 11, 43, calendario},
                             {223, 262, 11, 40, moedas},     {279, 312, 8, 40, tabela},
                             {339, 385, 8, 40, estadio},     {412, 467, 4, 35, escudos},
                             {487, 526, 6, 35, lupa},        {550, 575, 4, 36, pessoa},
                             {596, 625, 4, 36, taca},        {638, 664, 2, 37, bola},
                             {684, 716, 4, 36, podio}};
        for (size_t k = 0; k < std::size(icones); ++k) {
            const Ic& i = icones[k];
            // The shapes set their own pen, brush and font; the restore stops these and the
            // opacity from reaching the next icon.
            p.save();
            p.setOpacity(prontos & (1u << k) ? 1.0 : 0.3);
            // The drawing box is the hot area less 2 on each side: the gear's 110 to 147 by 11 to
            // 43 gives 33 x 28 at (112, 13).
            i.fn(p, QRectF(i.x0 + 2, i.y0 + 2, i.x1 - i.x0 - 4, i.y1 - i.y0 - 4));
            p.restore();
        }
        return b;
    }();
}

// The index is the shirt number, 0 to 99; 0 is a shirt without a number. The reference stays valid
// until the program ends.
const ImageList& camisas() {
    static ImageList l = [] {
        ImageList r(16, 16);
        for (int n = 0; n < 100; ++n) {
            QPixmap pm = tela(16, 16);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(20, 60, 20), 0.8));
            p.setBrush(QColor(250, 250, 250));
            p.drawPath(camisa(QRectF(0, 0, 16, 16)));
            if (n > 0) {
                QFont f = makeFont("Arial", 6, true);
                // The pixel size replaces the 6 given to makeFont; two digits get the smaller one
                // so that they fit the shirt's width.
                f.setPixelSize(n > 9 ? 7 : 8);
                p.setFont(f);
                p.setPen(QColor(20, 20, 20));
                p.drawText(QRectF(2, 3, 12, 12), Qt::AlignCenter, QString::number(n));
            }
            r.add(pm);
        }
        return r;
    }();
    return l;
}

// Indexes 0 to 12, each a sign, a star, or both; a code without either still adds an empty
// picture, so that the later ones keep their places.
const ImageList& condicoes() {
    static ImageList l = [] {
        ImageList r(16, 16);
        for (int c = 0; c <= 12; ++c) {
            QPixmap pm = tela(16, 16);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            // True for every code from 5 up, 12 included: these carry the star.
            const bool idolo = c >= 5 && c != 12 ? true : c == 12;
            // Codes 5 to 11 are a base sign plus 4, and 12 is the star alone. So 5 is the red card
            // with a star (base 1), 7 the cross with a star (base 3), and 12 has base 0 and no
            // other sign.
            const int base = c == 12 ? 0 : (c >= 5 ? c - 4 : c);
            switch (base) {
            case 1:  // suspended: a red card
                p.setPen(QColor(120, 0, 0));
                p.setBrush(QColor(220, 30, 30));
                p.drawRoundedRect(QRectF(4.5, 2.5, 7, 11), 1, 1);
                break;
            case 3:  // injured: a red cross
                p.setPen(QColor(150, 150, 150));
                p.setBrush(Qt::white);
                p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
                p.fillRect(QRect(6, 4, 4, 9), QColor(210, 20, 20));
                p.fillRect(QRect(3, 7, 10, 3), QColor(210, 20, 20));
                break;
            case 4:  // three yellow cards
                p.setPen(QColor(140, 110, 0));
                p.setBrush(QColor(250, 210, 20));
                for (int i = 0; i < 3; ++i)
                    p.drawRoundedRect(QRectF(1.5 + i * 4, 2.5 + i, 6, 9), 1, 1);
                break;
            default: break;
            }
            if (idolo) {  // a gold star, small in a corner beside another sign
                QPolygonF star;
                const bool so = base == 0;
                // Alone, the star fills the picture with radius 7; otherwise it shrinks to radius
                // 4 around (12, 4), the top right corner, and is drawn after the sign to lie over
                // it.
                const double cx = so ? 8 : 12, cy = so ? 8.5 : 4, R = so ? 7 : 4;
                for (int i = 0; i < 10; ++i) {
                    // Ten points 36 degrees apart, starting straight up, alternate between the tip
                    // radius and 0.43 of it, which makes five tips.
                    const double rr = i % 2 ? R * 0.43 : R, a = -kPi / 2 + i * kPi / 5;
                    star << QPointF(cx + rr * std::cos(a), cy + rr * std::sin(a));
                }
                p.setPen(QColor(150, 110, 0));
                p.setBrush(QColor(255, 200, 40));
                p.drawPolygon(star);
            }
            r.add(pm);
        }
        return r;
    }();
    return l;
}

namespace {
QPixmap rosto(double t) {  // 0 sad red .. 1 happy green
    QPixmap pm = tela(16, 16);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // `t` must stay within 0 to 1, or the colour parts leave the range fromRgbF accepts. 0 gives
    // red 0.9 and green 0.3, 1 gives red 0.25 and green 0.85.
    const QColor face = QColor::fromRgbF(0.9 - 0.65 * t, 0.3 + 0.55 * t, 0.15);
    p.setPen(face.darker(170));
    p.setBrush(face);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(Qt::black, 1.2));
    p.drawPoint(QPointF(5.5, 6));
    p.drawPoint(QPointF(10.5, 6));
    QPainterPath boca;
    boca.moveTo(4.5, 10);
    // The control point bends the mouth: at t = 0 it lies at y = 7, above the corners, for a
    // frown; at 0.5 the line is straight; at 1 it lies at 13 for a smile.
    boca.quadTo(8, 10 + (t - 0.5) * 6, 11.5, 10);
    p.setBrush(Qt::NoBrush);
    p.drawPath(boca);
    return pm;
}
}  // namespace

// Fifteen faces, of which three differ: up to index 8 the clamp gives 0, index 9 gives 0.5, and 10
// to 14 give 1. Without the clamp index 0 would pass -4 to rosto.
const ImageList& morais() {
    static ImageList l = [] {
        ImageList r(16, 16);
        // 8, 9, 10 are the morale 1, 2, 3 of a player; the rest go along.
        for (int i = 0; i <= 14; ++i) r.add(rosto(std::clamp((i - 8) / 2.0, 0.0, 1.0)));
        return r;
    }();
    return l;
}

const ImageList& moraltime() {
    static ImageList l = [] {
        ImageList r(16, 16);
        // Indexes 0, 1 and 2 give 0, 0.5 and 1; the divisor must stay a double, since whole
        // division would turn the middle face into the sad one.
        for (int i = 0; i < 3; ++i) r.add(rosto(i / 2.0));
        return r;
    }();
    return l;
}

// The picture starts transparent, so a value that no case handles comes back empty.
QPixmap icone(Icone i) {
    QPixmap pm = tela(20, 20);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, 18, 18);
    switch (i) {
    case Icone::dinheiro: moedas(p, r); break;
    case Icone::email:
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(250, 250, 240));
        p.drawRect(QRectF(2, 5, 16, 11));
        p.drawPolyline(QPolygonF({QPointF(2, 5), QPointF(10, 11), QPointF(18, 5)}));
        break;
    case Icone::cores:
        for (int k = 0; k < 3; ++k) {
            const QColor c[3] = {QColor(220, 40, 40), QColor(40, 90, 220), QColor(250, 210, 20)};
            p.setPen(QPen(QColor(40, 40, 40), 0.8));
            p.setBrush(c[k]);
            // The centres fall at (7, 7), (13, 7) and (7, 13); with radius 5 and 6 between
            // neighbours the discs overlap, the later ones on top.
            p.drawEllipse(QPointF(7 + (k % 2) * 6, 7 + (k / 2) * 6 + (k == 1 ? 0 : 0)), 5, 5);
        }
        break;
    case Icone::historico:
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(245, 240, 220));
        p.drawRect(QRectF(4, 2, 12, 16));
        for (int k = 0; k < 4; ++k) p.drawLine(QPointF(6, 6 + k * 3), QPointF(14, 6 + k * 3));
        break;
    case Icone::arbitro:
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(20, 20, 20));
        p.drawRoundedRect(QRectF(3, 5, 14, 12), 2, 2);
        p.fillRect(QRectF(6, 5, 2, 12), QColor(240, 240, 240));
        p.fillRect(QRectF(12, 5, 2, 12), QColor(240, 240, 240));
        p.setBrush(QColor(235, 195, 150));
        p.drawEllipse(QPointF(10, 3.5), 2.8, 2.8);
        break;
    case Icone::jogadores:
        p.setPen(QPen(QColor(20, 60, 20), 0.8));
        p.setBrush(QColor(240, 240, 240));
        p.drawPath(camisa(QRectF(1, 1, 13, 13)));
        p.setBrush(QColor(60, 170, 80));
        // Shifted 5 right and down from the first shirt and drawn after it, so it stands in front.
        p.drawPath(camisa(QRectF(6, 6, 13, 13)));
        break;
    case Icone::confrontos:
        // Two shields 9 wide that meet at x = 10, without the overlap of the toolbar's three.
        escudo(p, QRectF(1, 3, 9, 12), QColor(200, 30, 30), Qt::white);
        escudo(p, QRectF(10, 3, 9, 12), QColor(20, 60, 170), QColor(250, 210, 0));
        break;
    }
    return pm;
}

QPixmap quadroproximojogo(int largura, int altura) {
    QPixmap pm = tela(largura, altura);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Dark glass like the screen's panels: white text reads on every club's colours.
    QLinearGradient g(0, 0, 0, altura);
    g.setColorAt(0, QColor(12, 26, 42, 225));
    g.setColorAt(1, QColor(4, 12, 22, 225));
    p.setPen(QPen(QColor(112, 160, 112), 1.2));
    p.setBrush(g);
    // Inset by 1 on each side, because the 1.2 wide outline reaches 0.6 beyond the rectangle and
    // would be cut off at the picture's edge. Both sizes must therefore be above 2.
    p.drawRoundedRect(QRectF(1, 1, largura - 2, altura - 2), 10, 10);
    return pm;
}

}  // namespace vz
