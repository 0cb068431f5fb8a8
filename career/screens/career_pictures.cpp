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
    QPainterPath aba;
    aba.moveTo(r.topLeft());
    aba.lineTo(r.center().x(), r.top() + r.height() * 0.58);
    aba.lineTo(r.topRight());
    p.drawPath(aba);
}

// An open envelope in r: the flap up behind, a letter half out.
void envelopeaberto(QPainter& p, const QRectF& r, double traco, bool linhas) {
    const double meio = r.top() + r.height() * 0.38;
    p.setPen(QPen(kTraco, traco));
    p.setBrush(kEnvelope.darker(112));
    QPolygonF aba(
        {QPointF(r.left(), meio), QPointF(r.center().x(), r.top()), QPointF(r.right(), meio)});
    p.drawPolygon(aba);
    const QRectF carta(r.left() + r.width() * 0.14, r.top() + r.height() * 0.1, r.width() * 0.72,
                       r.height() * 0.62);
    p.setBrush(kPapel);
    p.drawRect(carta);
    if (linhas) {
        p.setPen(QPen(kLinha, traco * 0.8));
        for (int k = 1; k <= 3; ++k) {
            const double y = carta.top() + carta.height() * 0.2 * k;
            p.drawLine(QPointF(carta.left() + carta.width() * 0.12, y),
                       QPointF(carta.right() - carta.width() * 0.12, y));
        }
        p.setPen(QPen(kTraco, traco));
    }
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

}  // namespace

QPixmap figuracaixaemails() {
    QPixmap pm = transparente(48, 40);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A soft shadow under the envelope, as the title pictures have.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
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
            p.drawEllipse(QPointF(8, 9), 1.9, 1.9);
        }
        QPixmap aberto = transparente(16, 16);
        {
            QPainter p(&aberto);
            p.setRenderHint(QPainter::Antialiasing);
            envelopeaberto(p, QRectF(1.5, 1.5, 13, 13), 0.9, false);
        }
        l.add(fechado);
        l.add(aberto);
        return l;
    }();
    return lista;
}

}  // namespace vz
