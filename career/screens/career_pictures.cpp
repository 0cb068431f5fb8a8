/*
 * Draws small pictures with QPainter and hands them out as pixmaps or as image lists. The two
 * envelope helpers and the cup helper place their shapes by fractions of the rectangle they get,
 * so one drawing serves several sizes, while the caller supplies the pen width of the envelopes.
 * The two list functions build their pictures on the first call and return the same list
 * afterwards; the two pixmap functions draw a new picture on each call. Shapes are painted from
 * back to front, so the order of the drawing calls decides what is hidden.
 */
#include "career/screens/career_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace vz {

namespace {

const QColor kPapel(250, 250, 240);
const QColor kEnvelope(238, 226, 196);
const QColor kTraco(70, 60, 50);
const QColor kSelo(214, 160, 20);
const QColor kLinha(150, 150, 165);

// A new QPixmap has undefined contents, so the fill is needed before any painting; without it,
// stray pixels could show around the shapes.
QPixmap transparente(int w, int h) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    return pm;
}

// A closed envelope in r: body, flap folded down to the middle.
void envelopefechado(QPainter& p, const QRectF& r, double traco) {
    p.setPen(QPen(kTraco, traco));
    p.setBrush(kEnvelope);
    p.drawRoundedRect(r, r.width() * 0.06, r.width() * 0.06);
    p.setBrush(kEnvelope.darker(108));
    // The path is left open on purpose of the outline: Qt fills it as a closed triangle but
    // strokes only the two slanted sides, so the top edge keeps the body's own line.
    QPainterPath aba;
    aba.moveTo(r.topLeft());
    aba.lineTo(r.center().x(), r.top() + r.height() * 0.58);
    aba.lineTo(r.topRight());
    p.drawPath(aba);
}

// An open envelope in r: the flap up behind, a letter half out.
void envelopeaberto(QPainter& p, const QRectF& r, double traco, bool linhas) {
    // The height of the envelope's shoulders. The raised flap's base and the front's upper corners
    // both use it, so the two pieces meet at the sides.
    const double meio = r.top() + r.height() * 0.38;
    p.setPen(QPen(kTraco, traco));
    p.setBrush(kEnvelope.darker(112));
    QPolygonF aba(
        {QPointF(r.left(), meio), QPointF(r.center().x(), r.top()), QPointF(r.right(), meio)});
    p.drawPolygon(aba);
    // The letter's bottom lies at 0.10 + 0.62 = 0.72 of the height, the same as the lowest point
    // of the notch in the front, so the paper reaches down to the notch without a gap.
    const QRectF carta(r.left() + r.width() * 0.14, r.top() + r.height() * 0.1, r.width() * 0.72,
                       r.height() * 0.62);
    p.setBrush(kPapel);
    p.drawRect(carta);
    if (linhas) {
        p.setPen(QPen(kLinha, traco * 0.8));
        for (int k = 1; k <= 3; ++k) {
            // The lines fall at 20, 40 and 60 percent of the letter's height; the front, painted
            // later, covers whatever part of them lies below its notch.
            const double y = carta.top() + carta.height() * 0.2 * k;
            p.drawLine(QPointF(carta.left() + carta.width() * 0.12, y),
                       QPointF(carta.right() - carta.width() * 0.12, y));
        }
        // The front below is outlined with the current pen, so the envelope's pen must come back
        // after the thin writing lines.
        p.setPen(QPen(kTraco, traco));
    }
    // Painted last so that it hides the lower corners of the letter and leaves only the part above
    // the notch in view.
    p.setBrush(kEnvelope);
    QPainterPath corpo;
    corpo.moveTo(r.left(), meio);
    corpo.lineTo(r.center().x(), r.top() + r.height() * 0.72);
    corpo.lineTo(r.right(), meio);
    corpo.lineTo(r.right(), r.bottom());
    corpo.lineTo(r.left(), r.bottom());
    corpo.closeSubpath();
    p.drawPath(corpo);
}

const QColor kOuro(232, 184, 40);
const QColor kOuroEscuro(150, 104, 16);
const QColor kOuroClaro(255, 236, 150);

// A golden cup in r: the bowl with its two handles, the stem and the base.
void taca(QPainter& p, const QRectF& r) {
    const double w = r.width(), h = r.height();
    // Turns fractions of r into a point: (0, 0) is the top left corner and (1, 1) the bottom
    // right.
    auto pt = [&](double fx, double fy) { return QPointF(r.left() + w * fx, r.top() + h * fy); };
    // The gradient runs across the bowl only, from 0.2 to 0.8 of the width. Its bright stop at
    // 0.35 therefore lands at 0.2 + 0.35 x 0.6 = 0.41, a little left of the middle.
    QLinearGradient brilho(pt(0.2, 0), pt(0.8, 0));
    brilho.setColorAt(0, kOuro.darker(115));
    brilho.setColorAt(0.35, kOuroClaro);
    brilho.setColorAt(1, kOuro.darker(125));
    p.setPen(QPen(kOuroEscuro, 0.9));
    // Handles behind the bowl.
    p.setBrush(Qt::NoBrush);
    // Each handle is a whole ellipse; the bowl painted over it hides the inner part and leaves the
    // outer loop.
    p.drawEllipse(QRectF(pt(0.04, 0.1), pt(0.36, 0.46)));
    p.drawEllipse(QRectF(pt(0.64, 0.1), pt(0.96, 0.46)));
    p.setBrush(brilho);
    QPainterPath taca;
    taca.moveTo(pt(0.2, 0.06));
    taca.lineTo(pt(0.8, 0.06));
    // The two curves mirror each other and meet at (0.5, 0.62), which is where the stem begins.
    taca.cubicTo(pt(0.8, 0.42), pt(0.66, 0.6), pt(0.5, 0.62));
    taca.cubicTo(pt(0.34, 0.6), pt(0.2, 0.42), pt(0.2, 0.06));
    p.drawPath(taca);
    p.drawRect(QRectF(pt(0.45, 0.62), pt(0.55, 0.78)));
    p.drawRoundedRect(QRectF(pt(0.28, 0.78), pt(0.72, 0.94)), 1, 1);
}

}  // namespace

QPixmap bandeirainternacional() {
    QPixmap pm(18, 12);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF globo(4.5, 0.8, 9, 9.6);
    // The light centre is moved 1.5 pixels up and left of the globe's middle, which gives the disc
    // its round look.
    QRadialGradient mar(globo.center() - QPointF(1.5, 1.5), 6);
    mar.setColorAt(0, QColor(110, 170, 235));
    mar.setColorAt(1, QColor(20, 70, 160));
    p.setPen(QPen(QColor(15, 45, 110), 0.7));
    p.setBrush(mar);
    p.drawEllipse(globo);
    // The brush stays off from here to the end, so that neither the meridian ellipse nor the final
    // frame fills over the globe.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(225, 235, 250), 0.6));
    p.drawEllipse(QRectF(globo.center().x() - 2, globo.top(), 4, globo.height()));
    p.drawLine(QPointF(globo.center().x(), globo.top()),
               QPointF(globo.center().x(), globo.bottom()));
    p.drawLine(QPointF(globo.left(), globo.center().y()),
               QPointF(globo.right(), globo.center().y()));
    // At 2.6 pixels from the top the globe's edge is about 0.5 pixels in from its box, so an inset
    // of 1.2 keeps the line's ends inside the disc.
    p.drawLine(QPointF(globo.left() + 1.2, globo.top() + 2.6),
               QPointF(globo.right() - 1.2, globo.top() + 2.6));
    p.drawLine(QPointF(globo.left() + 1.2, globo.bottom() - 2.6),
               QPointF(globo.right() - 1.2, globo.bottom() - 2.6));
    // The one-pixel grey frame of the country flags.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(128, 128, 128));
    // A one-pixel outline covers one pixel more than the size given, so 17 x 11 reaches the last
    // column and row of the 18 x 12 picture.
    p.drawRect(0, 0, 17, 11);
    return pm;
}

const ImageList& iconesgaleria() {
    // Built inside the function and not at namespace scope because a QPixmap needs the running GUI
    // application, which does not exist yet during static initialisation.
    static const ImageList lista = [] {
        ImageList l(18, 18);
        QPixmap escudo = transparente(18, 18);
        {
            // The inner block ends the painter before the finished picture is added to the list.
            QPainter p(&escudo);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath forma;
            forma.moveTo(3, 2.5);
            forma.lineTo(15, 2.5);
            forma.lineTo(15, 9);
            forma.cubicTo(15, 12.5, 12, 14.5, 9, 16);
            forma.cubicTo(6, 14.5, 3, 12.5, 3, 9);
            forma.closeSubpath();
            QLinearGradient fundo(3, 2, 15, 16);
            fundo.setColorAt(0, QColor(235, 235, 240));
            fundo.setColorAt(1, QColor(170, 175, 185));
            p.setPen(QPen(kTraco, 1));
            p.setBrush(fundo);
            p.drawPath(forma);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 110, 50));
            // The stripe spans 7.5 to 10.5, centred on x = 9 like the shield, which spans 3 to 15.
            p.drawRect(QRectF(7.5, 3, 3, 12));
        }
        QPixmap copa = transparente(18, 18);
        {
            QPainter p(&copa);
            p.setRenderHint(QPainter::Antialiasing);
            taca(p, QRectF(1, 0.5, 16, 17));
        }
        // The order of the two calls fixes the indexes that callers use.
        l.add(escudo);
        l.add(copa);
        return l;
    }();
    return lista;
}

QPixmap figuracaixaemails() {
    QPixmap pm = transparente(48, 40);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft shadow under the envelope, as the title pictures have.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The shadow ends 3 pixels beyond the envelope at the right (46 against 43) and at the bottom
    // (38 against 35). It starts at y = 14, about the height of the shoulders, so the raised flap
    // casts none.
    p.drawRoundedRect(QRectF(5, 14, 41, 24), 3, 3);
    envelopeaberto(p, QRectF(2, 2, 41, 33), 1.4, true);
    return pm;
}

const ImageList& marcasemail() {
    static const ImageList lista = [] {
        ImageList l(16, 16);
        QPixmap fechado = transparente(16, 16);
        {
            QPainter p(&fechado);
            p.setRenderHint(QPainter::Antialiasing);
            envelopefechado(p, QRectF(1.5, 3.5, 13, 9.5), 0.9);
            p.setPen(QPen(kSelo.darker(140), 0.6));
            p.setBrush(kSelo);
            // The flap's tip is at 3.5 + 9.5 x 0.58, about 9, and the middle at x = 8, so the seal
            // sits right on the tip.
            p.drawEllipse(QPointF(8, 9), 1.9, 1.9);
        }
        QPixmap aberto = transparente(16, 16);
        {
            QPainter p(&aberto);
            p.setRenderHint(QPainter::Antialiasing);
            // No writing at this size: the lines would be only about 1.6 pixels apart.
            envelopeaberto(p, QRectF(1.5, 1.5, 13, 13), 0.9, false);
        }
        l.add(fechado);
        l.add(aberto);
        return l;
    }();
    return lista;
}

}  // namespace vz
