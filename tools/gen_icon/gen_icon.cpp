// Draws the program's icon for the desktop's menu in every size the icon
// theme expects, into OUTDIR/hicolor/<n>x<n>/apps/<name>.png: a rounded pitch
// with its lines and a ball on the centre spot; and OUTDIR/icon.qrc, which
// embeds them in the program under :/icons/hicolor, as the theme lays them
// out. Run at build time.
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

#include "platform/codec_pictures.h"
#include "platform/codecs/picture_codec.h"

namespace {

constexpr int kTamanhos[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

QImage icone(int n) {
    QImage img(n, n, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(n / 256.0, n / 256.0);

    // The pitch: a rounded square of green, lighter at the top.
    const QRectF campo(8, 8, 240, 240);
    QLinearGradient verde(0, 8, 0, 248);
    verde.setColorAt(0, QColor(70, 170, 70));
    verde.setColorAt(1, QColor(20, 105, 40));
    p.setPen(QPen(QColor(10, 60, 20), 6));
    p.setBrush(verde);
    p.drawRoundedRect(campo, 44, 44);

    // Its lines, bolder in the small sizes so that they still show.
    const double traco = n <= 32 ? 14 : 8;
    p.setPen(QPen(QColor(255, 255, 255, 230), traco));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(128, 22), QPointF(128, 234));
    p.drawEllipse(QPointF(128, 128), 62, 62);
    if (n > 32) {
        p.drawRect(QRectF(8 + 14, 88, 36, 80));
        p.drawRect(QRectF(248 - 14 - 36, 88, 36, 80));
    }

    // The ball: white with a dark pentagon and shading.
    QRadialGradient bola(QPointF(112, 112), 60);
    bola.setColorAt(0, Qt::white);
    bola.setColorAt(1, QColor(190, 190, 190));
    p.setPen(QPen(QColor(30, 30, 30), 6));
    p.setBrush(bola);
    p.drawEllipse(QPointF(128, 128), 44, 44);
    QPolygonF pentagono;
    for (int i = 0; i < 5; ++i)
        pentagono << QPointF(128 + 18 * std::sin(i * 2 * M_PI / 5),
                             128 - 18 * std::cos(i * 2 * M_PI / 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(pentagono);
    return img;
}

bool grava(const QString& caminho, const QImage& img) {
    const std::vector<uint8_t> b =
        vz::images::EncodePng(vz::toRgba(img.convertToFormat(QImage::Format_ARGB32)));
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char*>(b.data()),
                                                   qsizetype(b.size())) == qsizetype(b.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: varzelan-icon OUTDIR NAME\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString saida = QString::fromLocal8Bit(argv[1]);
    const QString nome = QString::fromLocal8Bit(argv[2]);
    QByteArray qrc = "<RCC>\n  <qresource prefix=\"/icons\">\n";
    for (int n : kTamanhos) {
        const QString pasta = QString("%1/hicolor/%2x%2/apps").arg(saida).arg(n);
        if (!QDir().mkpath(pasta) || !grava(pasta + "/" + nome + ".png", icone(n))) {
            std::fprintf(stderr, "varzelan-icon: cannot write into %s\n", qPrintable(pasta));
            return 1;
        }
        const QString arquivo = QString("hicolor/%1x%1/apps/%2.png").arg(n).arg(nome);
        qrc += QString("    <file>%1</file>\n").arg(arquivo).toUtf8();
    }
    qrc += "  </qresource>\n</RCC>\n";
    QFile lista(saida + "/icon.qrc");
    if (!lista.open(QIODevice::WriteOnly) || lista.write(qrc) != qrc.size()) {
        std::fprintf(stderr, "varzelan-icon: cannot write %s\n", qPrintable(lista.fileName()));
        return 1;
    }
    return 0;
}
