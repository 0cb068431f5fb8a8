/*
 * Paints the state flags by arithmetic instead of loading picture files. A seed goes through
 * desenha, which picks one of seven layouts and asks coresde for three palette colours; cria
 * repeats this for consecutive seeds and collects the pictures in an ImageList. The state list is
 * built on the first request and then kept, so that request must come after the Qt GUI application
 * exists, as QPixmap needs it. Country flags are only looked up here, in the list bandeiras()
 * returns.
 */
#include "shell/screens/flags.h"

#include <QPainter>
#include <array>

#include "shell/screens/screen_kit.h"

namespace vz {

namespace {

constexpr int kEstados = 27;

// The palette of every flag (RGB).
constexpr std::array<QRgb, 12> kCores = {0xC8102E, 0xFFFFFF, 0x00843D, 0x003DA5,
                                         0xFFD100, 0x000000, 0x6CACE4, 0xE35205,
                                         0x7A1E3A, 0x009A44, 0xF4E04D, 0x1D428A};

enum Desenho { kFaixas, kColunas, kDuas, kCruz, kDisco, kDiagonal, kCanto, kNumDesenhos };

// Three colours of the palette, each different from the one before.
std::array<QColor, 3> coresde(unsigned semente) {
    // Each step forward is 1 to 11 places in a palette of 12, so it cannot land on the index it
    // left. Seed 1009 gives a = 5, b = 5+1+1 = 7 and d = 7+1+2 = 10.
    std::array<QColor, 3> c;
    unsigned a = semente * 5u % kCores.size();
    unsigned b = (a + 1 + semente * 7u % (kCores.size() - 1)) % kCores.size();
    unsigned d = (b + 1 + semente * 3u % (kCores.size() - 1)) % kCores.size();
    // Moving d off a cannot make it meet b: b is a+1 only when the seed is a multiple of 11, and
    // then d is already a+2.
    if (d == a) d = (d + 1) % kCores.size();
    // fromRgb ignores the alpha byte, so palette entries written without one still give opaque
    // colours.
    c[0] = QColor::fromRgb(kCores[a]);
    c[1] = QColor::fromRgb(kCores[b]);
    c[2] = QColor::fromRgb(kCores[d]);
    return c;
}

QPixmap desenha(unsigned semente) {
    const int w = kLarguraBandeiraEstado, h = kAlturaBandeiraEstado;
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const auto c = coresde(semente);
    const QRect r(0, 0, w, h);
    switch (static_cast<Desenho>((semente * 11u + 3u) % kNumDesenhos)) {
    case kFaixas:
        // With h = 12 the stripes start at 0, 4 and 8. The extra pixel closes the gaps that
        // rounding would leave at other heights; the next stripe paints over it and the picture's
        // edge cuts the last one.
        for (int i = 0; i < 3; ++i) p.fillRect(QRect(0, i * h / 3, w, h / 3 + 1), c[size_t(i)]);
        break;
    case kColunas:
        for (int i = 0; i < 3; ++i) p.fillRect(QRect(i * w / 3, 0, w / 3 + 1, h), c[size_t(i)]);
        break;
    case kDuas:
        p.fillRect(QRect(0, 0, w, h / 2), c[0]);
        p.fillRect(QRect(0, h / 2, w, h - h / 2), c[1]);
        break;
    case kCruz:
        p.fillRect(r, c[0]);
        p.fillRect(QRect(4, 0, 3, h), c[1]);
        p.fillRect(QRect(0, 4, w, 3), c[1]);
        break;
    case kDisco:
        p.fillRect(r, c[0]);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(c[1]);
        p.drawEllipse(QRectF(w / 2.0 - 3, h / 2.0 - 3, 6, 6));
        break;
    case kDiagonal: {
        p.fillRect(r, c[0]);
        QPolygon t;
        t << QPoint(0, h) << QPoint(w, 0) << QPoint(w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(c[1]);
        p.drawPolygon(t);
        break;
    }
    case kCanto:
    default:
        p.fillRect(r, c[0]);
        p.fillRect(QRect(0, 0, 7, 6), c[1]);
        p.fillRect(QRect(0, h - 3, w, 3), c[2]);
        break;
    }
    // The frame goes on last, over every layout. The brush must be cleared first, because the disc
    // and diagonal cases leave one set and drawRect would fill the whole flag with it.
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, w - 1, h - 1));
    return pm;
}

ImageList cria(int n, unsigned deslocamento) {
    ImageList l(kLarguraBandeiraEstado, kAlturaBandeiraEstado);
    for (int i = 0; i < n; ++i) l.add(desenha(static_cast<unsigned>(i) + deslocamento));
    return l;
}

}  // namespace

const ImageList& bandeirasestados() {
    // State i is drawn from seed 1009 + i, so changing the offset changes the flags. State 0 gets
    // (1009*11+3) % 7 = 0, the horizontal stripes.
    static const ImageList l = cria(kEstados, 1009);
    return l;
}

QPixmap bandeirapais(int pais) { return bandeiras().get(pais); }

QPixmap bandeiraestado(int estado) {
    return estado >= 0 && estado < kEstados ? bandeirasestados().get(estado) : QPixmap();
}

}  // namespace vz
