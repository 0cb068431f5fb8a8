// varzelan-backgrounds FOLDER: draws the background pictures the screens read
// beside the program and writes them into FOLDER/img: "f01.jpg", the picture
// every dialog tiles (written with libjpeg), "f02.bmp" behind the world
// builder's window and "f03.bmp" behind the load screen (written with our BMP
// writer). Night stadium, pitch and floodlights, like the title picture. Run
// at build time; everything it draws is ours.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

#include "platform/codecs/bmp_writer.h"
#include "platform/graphics.h"

namespace {

bool grava(const QString& caminho, const vz::Bytes& b) {
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(reinterpret_cast<const char*>(b.data()),
                                                 qsizetype(b.size())) != qsizetype(b.size())) {
        std::fprintf(stderr, "varzelan-backgrounds: cannot write %s\n", qPrintable(caminho));
        return false;
    }
    return true;
}

bool gravaBmp(const QString& caminho, const QImage& img) {
    QImage rgba = img.convertToFormat(QImage::Format_RGBA8888);
    vz::images::RgbaImage r;
    r.width = uint32_t(rgba.width());
    r.height = uint32_t(rgba.height());
    for (int y = 0; y < rgba.height(); ++y) {
        const uchar* l = rgba.constScanLine(y);
        r.rgba.insert(r.rgba.end(), l, l + rgba.width() * 4);
    }
    return grava(caminho, vz::images::EncodeBmp(r));
}

// A soft floodlight's glow: a bright core fading out.
void brilho(QPainter& p, QPointF c, double raio, int alfa) {
    QRadialGradient g(c, raio);
    g.setColorAt(0, QColor(255, 255, 225, alfa));
    g.setColorAt(0.25, QColor(255, 250, 200, alfa / 2));
    g.setColorAt(1, QColor(255, 250, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, raio, raio);
}

// A floodlight: its glow and its lamp bank.
void refletor(QPainter& p, QPointF c, double raio, int alfa) {
    brilho(p, c, raio, alfa);
    p.setBrush(QColor(255, 255, 240, std::min(255, alfa + 40)));
    p.drawRoundedRect(QRectF(c.x() - 9, c.y() - 4, 18, 8), 2, 2);  // the lamp bank
}

// The stands: a dark band with rows of tiny lights (the crowd's flashes).
void arquibancada(QPainter& p, int w, double topo, double base, uint32_t semente) {
    QLinearGradient g(0, topo, 0, base);
    g.setColorAt(0, QColor(14, 18, 32));
    g.setColorAt(1, QColor(22, 30, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, topo, w, base - topo));
    uint32_t s = semente;
    for (double y = topo + 5; y < base - 3; y += 7) {
        for (int x = 2; x < w; x += 5) {
            s = s * 1103515245u + 12345u;
            int v = int((s >> 16) % 100);
            if (v < 14) {
                p.setBrush(QColor(200 + v * 3, 190 + v * 3, 160, 60 + v * 8));
                p.drawRect(QRectF(x, y, 2, 2));
            }
        }
    }
    p.setPen(QPen(QColor(90, 110, 130, 90), 1));
    for (double y = topo + 3; y < base; y += 7) p.drawLine(QPointF(0, y), QPointF(w, y));
}

// The pitch seen from the stands: perspective stripes and lines.
void gramado(QPainter& p, int w, int h, double horizonte, int claridade) {
    QLinearGradient g(0, horizonte, 0, h);
    g.setColorAt(0, QColor(16, 70 + claridade / 2, 28));
    g.setColorAt(1, QColor(10, 48 + claridade / 3, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(0, horizonte, w, h - horizonte));
    const int faixas = 10;
    for (int i = 0; i < faixas; i += 2) {
        auto em = [&](double t) { return horizonte + (h - horizonte) * t * t; };
        double y0 = em(double(i) / faixas), y1 = em(double(i + 1) / faixas);
        p.setBrush(QColor(255, 255, 255, 10));
        p.drawRect(QRectF(0, y0, w, y1 - y0));
    }
    p.setPen(QPen(QColor(220, 240, 220, 70), 2));
    p.setBrush(Qt::NoBrush);
    double meio = horizonte + (h - horizonte) * 0.45;
    p.drawLine(QPointF(0, meio), QPointF(w, meio));
    p.drawEllipse(QPointF(w / 2.0, meio), w * 0.16, (h - horizonte) * 0.12);
}

// f01: the dialogs' background, 1024 x 768, dark enough for white text.
// Every dialog tiles it from its top left corner and puts its controls
// anywhere on it, so nothing in it stands out as a spot beside a control:
// the floodlights hang above the picture and only their glow comes down.
QImage fundoDialogos() {
    const int W = 1024, H = 768;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ceu(0, 0, 0, 260);
    ceu.setColorAt(0, QColor(5, 9, 24));
    ceu.setColorAt(1, QColor(10, 26, 34));
    p.fillRect(QRect(0, 0, W, 260), ceu);
    arquibancada(p, W, 150, 300, 7);
    gramado(p, W, H, 300, 40);
    for (int x : {90, 370, 654, 934}) brilho(p, QPointF(x, -70), 260, 130);
    // A veil so that every text on top reads well.
    p.fillRect(QRect(0, 0, W, H), QColor(0, 0, 0, 70));
    return img;
}

// f02: behind the world builder's window: the pitch from above at night.
QImage fundoConstrutor() {
    const int W = 420, H = 160;
    QImage img(W, H, QImage::Format_RGB32);
    img.fill(QColor(18, 84, 32));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < W; i += 42) p.fillRect(QRect(i, 0, 21, H), QColor(24, 96, 38));
    p.setPen(QPen(QColor(230, 245, 230, 150), 2));
    p.setBrush(Qt::NoBrush);
    QRectF campo(8, 8, W - 16, H - 16);
    p.drawRect(campo);
    p.drawLine(QPointF(W / 2.0, campo.top()), QPointF(W / 2.0, campo.bottom()));
    p.drawEllipse(QPointF(W / 2.0, H / 2.0), 30, 30);
    p.drawRect(QRectF(campo.left(), H / 2.0 - 40, 50, 80));
    p.drawRect(QRectF(campo.right() - 50, H / 2.0 - 40, 50, 80));
    QRadialGradient luz(QPointF(W / 2.0, H / 2.0), W * 0.7);
    luz.setColorAt(0, QColor(0, 0, 0, 0));
    luz.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(QRect(0, 0, W, H), luz);
    return img;
}

// f03: behind the load screen (344 x 263): the stadium at night under two
// floodlight towers.
QImage fundoCarregar() {
    const int W = 344, H = 263;
    QImage img(W, H, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ceu(0, 0, 0, 120);
    ceu.setColorAt(0, QColor(4, 8, 22));
    ceu.setColorAt(1, QColor(12, 30, 40));
    p.fillRect(QRect(0, 0, W, 120), ceu);
    arquibancada(p, W, 70, 130, 11);
    gramado(p, W, H, 130, 60);
    p.setPen(QPen(QColor(60, 70, 80), 3));
    for (int x : {40, 304}) p.drawLine(QPointF(x, 34), QPointF(x, 132));
    for (int x : {40, 304}) refletor(p, QPointF(x, 30), 80, 190);
    p.fillRect(QRect(0, 0, W, H), QColor(0, 0, 0, 80));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: varzelan-backgrounds FOLDER\n");
        return 2;
    }
    const QString pasta = QString::fromLocal8Bit(argv[1]) + "/img";
    if (!QDir().mkpath(pasta)) {
        std::fprintf(stderr, "varzelan-backgrounds: cannot make %s\n", qPrintable(pasta));
        return 1;
    }
    bool ok = grava(pasta + "/f01.jpg", vz::encodeJpeg(fundoDialogos(), 88));
    ok &= gravaBmp(pasta + "/f02.bmp", fundoConstrutor());
    ok &= gravaBmp(pasta + "/f03.bmp", fundoCarregar());
    return ok ? 0 : 1;
}
