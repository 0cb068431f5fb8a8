// Draws the pictures and cursors the program embeds (title, menu buttons,
// pitch, shirts, pitch overlay, event icons, cursors) and writes them, with
// the resource list for rcc, into the folder given on the command line.
// Run at build time; everything it draws is ours.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>
#include <cstdio>
#include <functional>

#include "platform/app.h"
#include "platform/codec_pictures.h"
#include "platform/codecs/picture_codec.h"
#include "platform/graphics.h"

namespace {

// The output folder. main sets it before the first picture is written.
QString g_out;
// Names of the files written so far, relative to g_out; main turns them into the resource list at
// the end.
QStringList g_files;

// The writers for JPEG, PNG and cursors end here. A name enters g_files only after its bytes were
// accepted, so the resource list does not name a picture that failed.
bool writeBytes(const QString& name, const QByteArray& b) {
    QFile f(g_out + "/" + name);
    if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) {
        std::fprintf(stderr, "gen_resources: cannot write %s\n", qPrintable(f.fileName()));
        return false;
    }
    g_files << name;
    return true;
}

// For pictures that cover their whole canvas: JPEG has no transparency. The caller gives the name
// without its extension.
bool writeJpeg(const QString& name, const QImage& img) {
    vz::Bytes b = vz::encodeJpeg(img, 92);
    return writeBytes(name + ".jpg",
                      QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())));
}

// PNG through the game's own encoder (RGBA, transparency kept).
bool writePng(const QString& name, const QImage& src) {
    // The canvases hold colours premultiplied by alpha, while PNG stores them straight; ARGB32 is
    // the straight form.
    std::vector<uint8_t> b =
        vz::images::EncodePng(vz::toRgba(src.convertToFormat(QImage::Format_ARGB32)));
    return writeBytes(name + ".png",
                      QByteArray(reinterpret_cast<const char*>(b.data()), qsizetype(b.size())));
}

// Low byte first, as the cursor format wants: 513 (0x0201) is written as 01 02. Bits above the
// sixteenth are lost.
void put16(QByteArray& b, int v) {
    b.append(char(v & 255));
    b.append(char((v >> 8) & 255));
}
void put32(QByteArray& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 255));
}

// A Windows cursor file: one 32 x 32 image of 32 bits per pixel with its mask.
bool writeCursor(const QString& name, const QImage& src, int hx, int hy) {
    // The file is a 6-byte header, a 16-byte directory entry and then the bitmap. The bitmap is
    // built first because the entry states its size.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    QByteArray dib;
    // The size of the bitmap header itself: this field and those down to the last zero make up its
    // 40 bytes.
    put32(dib, 40);
    put32(dib, uint32_t(w));
    // The header counts the colour picture and the mask as one stacked bitmap, so a 32-pixel
    // cursor states 64.
    put32(dib, uint32_t(h * 2));
    put16(dib, 1);
    put16(dib, 32);
    // No compression; the size, resolution and palette fields that follow may stay zero for plain
    // 32-bit pixels.
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    put32(dib, 0);
    // Bitmap rows run from the bottom up, and the bytes of a pixel go blue, green, red, alpha.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            QRgb c = img.pixel(x, y);
            dib.append(char(qBlue(c)));
            dib.append(char(qGreen(c)));
            dib.append(char(qRed(c)));
            dib.append(char(qAlpha(c)));
        }
    // Mask rows hold one bit per pixel and are padded to four bytes: 32 pixels take 4 bytes, 33
    // would take 8.
    int stride = (w + 31) / 32 * 4;
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(stride, 0);
        // A set bit lets the screen show through, so it marks the fully transparent pixels. The
        // leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < w; ++x)
            if (qAlpha(img.pixel(x, y)) == 0) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        dib.append(row);
    }
    QByteArray f;
    // Reserved zero, type 2 for a cursor (1 would be an icon), and the number of images.
    put16(f, 0);
    put16(f, 2);
    put16(f, 1);
    // Width and height have one byte each, so the picture may be at most 256 pixels a side; 256 is
    // stored as 0, which the format reads back as 256.
    f.append(char(w));
    f.append(char(h));
    f.append(char(0));
    f.append(char(0));
    // The hot spot in pixels from the top left corner. An icon file has colour planes and bit
    // depth in these two places.
    put16(f, hx);
    put16(f, hy);
    put32(f, uint32_t(dib.size()));
    // Where the bitmap starts: 6 bytes of header plus one entry of 16. A second image in the file
    // would move it.
    put32(f, 22);
    f.append(dib);
    return writeBytes(name + ".cur", f);
}

// A new QImage holds undefined pixels, so the fill is needed even for a transparent canvas.
// Premultiplied alpha is the form QPainter blends on directly.
QImage canvas(int w, int h, QColor fill = Qt::transparent) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The shadow goes first so that the text covers it, shifted right and down by off pixels. Uses the
// font already set on the painter and leaves the pen at the text's colour.
void shadowText(QPainter& p, const QRectF& r, int flags, const QString& s, QColor fg,
                QColor shadow = QColor(0, 0, 0, 200), int off = 2) {
    p.setPen(shadow);
    p.drawText(r.translated(off, off), flags, s);
    p.setPen(fg);
    p.drawText(r, flags, s);
}

// ---- title ----------------------------------------------------------------

QImage title() {
    const int W = 529, H = 306;
    QImage img = canvas(W, H, Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Night stadium: a dark sky over a lit pitch in perspective.
    QLinearGradient sky(0, 0, 0, H);
    sky.setColorAt(0, QColor(6, 12, 30));
    sky.setColorAt(0.45, QColor(10, 40, 30));
    sky.setColorAt(1, QColor(4, 70, 20));
    p.fillRect(img.rect(), sky);
    // The near corners lie 60 pixels outside the picture on both sides, so the touchlines run out
    // of the frame.
    QPolygonF pitch({QPointF(-60, H), QPointF(150, 150), QPointF(380, 150), QPointF(W + 60, H)});
    QLinearGradient grass(0, 150, 0, H);
    grass.setColorAt(0, QColor(20, 110, 35));
    grass.setColorAt(1, QColor(40, 160, 50));
    p.setBrush(grass);
    p.setPen(Qt::NoPen);
    p.drawPolygon(pitch);
    for (int i = 0; i < 6; ++i) {  // mowing stripes
        // Each stripe fills the first half of a sixth of the pitch's depth: for i = 1, t runs from
        // 1/6 to 1/4, which is y 176 to 189.
        double t0 = i / 6.0, t1 = (i + 0.5) / 6.0;
        // A point on the left or right touchline, with t = 0 at the far end and 1 at the near one,
        // so the stripes' ends follow the slanting sides.
        auto at = [&](double t, bool left) {
            QPointF a = left ? QPointF(150, 150) : QPointF(380, 150),
                    b = left ? QPointF(-60, H) : QPointF(W + 60, H);
            return a + (b - a) * t;
        };
        p.setBrush(QColor(255, 255, 255, 14));
        p.drawPolygon(QPolygonF({at(t0, true), at(t0, false), at(t1, false), at(t1, true)}));
    }
    p.setPen(QPen(QColor(235, 245, 235, 170), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(pitch);
    // At y = 210 the touchlines stand at about x 69 and 460, so this line ends just inside them.
    // The ends are fixed numbers: if the pitch's corners move, they must be worked out again.
    p.drawLine(QPointF(75, 210), QPointF(455, 210));
    // Flattened to look like a circle lying on the ground.
    p.drawEllipse(QPointF(265, 210), 70, 16);
    // Floodlights.
    for (int x : {40, 490}) {
        // The glow fades to no alpha at exactly the ellipse's radius, so no rim shows. Part of it
        // falls outside the picture.
        QRadialGradient g(QPointF(x, 30), 90);
        g.setColorAt(0, QColor(255, 255, 220, 200));
        g.setColorAt(1, QColor(255, 255, 220, 0));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, 30), 90, 90);
    }
    // The dark stand behind the menu buttons.
    p.setPen(QPen(QColor(120, 200, 120, 160), 1));
    p.setBrush(QColor(0, 0, 0, 235));
    // Around the three buttons' pictures (x 364 to 524 at the most), its
    // frame whole inside the 527-wide window.
    p.drawRoundedRect(QRectF(352, 100, 174, 166), 14, 14);
    // A ball.
    QRadialGradient ball(QPointF(96, 92), 26, QPointF(88, 84));
    // The gradient's focus sits up and left of the ball's centre, so the light seems to come from
    // there.
    ball.setColorAt(0, Qt::white);
    ball.setColorAt(1, QColor(170, 170, 170));
    p.setBrush(ball);
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.drawEllipse(QPointF(96, 92), 24, 24);
    QPolygonF pent;
    // Corners 72 degrees apart, starting at the top: y grows downwards, so minus the cosine puts i
    // = 0 at (96, 84).
    for (int i = 0; i < 5; ++i)
        pent << QPointF(96 + 8 * std::sin(i * 2 * M_PI / 5), 92 - 8 * std::cos(i * 2 * M_PI / 5));
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(pent);
    // The name.
    QFont f = vz::makeFont("Arial", 34, true);
    p.setFont(f);
    shadowText(p, QRectF(130, 18, 390, 50), Qt::AlignLeft | Qt::AlignVCenter, "VARZELAN",
               QColor(255, 214, 0), QColor(0, 0, 0, 220), 3);
    p.setFont(vz::makeFont("Arial", 16, true));
    shadowText(p, QRectF(132, 68, 80, 24), Qt::AlignLeft | Qt::AlignVCenter, "2011", Qt::white);
    // The home page (the player's manual) inside its hot rectangle (222,69)-(382,78).
    QFont small = vz::makeFont("Arial", 7);
    // A size in pixels replaces the one in points, so the text keeps its height at any screen
    // resolution and fits its 13-pixel box.
    small.setPixelSize(10);
    p.setFont(small);
    p.setPen(QColor(200, 230, 255));
    p.drawText(QRectF(222, 67, 161, 13), Qt::AlignCenter, "Manual do jogo");
    // The exit word inside (16,269)-(55,285).
    p.setFont(vz::makeFont("Arial", 10, true));
    shadowText(p, QRectF(16, 268, 40, 18), Qt::AlignCenter, "Sair", QColor(255, 230, 120),
               QColor(0, 0, 0, 220), 1);
    p.setFont(vz::makeFont("Arial", 8));
    shadowText(p, QRectF(130, 280, 250, 16), Qt::AlignLeft | Qt::AlignVCenter,
               "o jogo de técnico de futebol", QColor(220, 240, 220), QColor(0, 0, 0, 200), 1);
    return img;
}

// ---- menu buttons ---------------------------------------------------------

// 160 wide: centred in the menu's 180-wide controls, whose right edge runs
// past the window's, each picture shows whole inside it.
QImage button(const QString& caption, bool hover) {
    // The hover picture differs in colours only; shape and text position stay the same, so nothing
    // jumps when one replaces the other.
    const int W = 160, H = 50;
    QImage img = canvas(W, H);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The margin leaves room for the outline, half of which falls outside the rectangle.
    QRectF r(4, 6, W - 8, H - 12);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    if (hover) {
        g.setColorAt(0, QColor(255, 236, 120));
        g.setColorAt(0.5, QColor(240, 180, 20));
        g.setColorAt(1, QColor(170, 110, 0));
    } else {
        g.setColorAt(0, QColor(70, 170, 80));
        g.setColorAt(0.5, QColor(20, 110, 40));
        g.setColorAt(1, QColor(10, 60, 20));
    }
    p.setPen(QPen(hover ? QColor(255, 250, 210) : QColor(150, 220, 150), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, 12, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 45));
    // A faint gloss on the upper half, 144 x 16 pixels inside the 152 x 38 button. It is painted
    // before the caption so that it does not pale the letters.
    p.drawRoundedRect(QRectF(r.left() + 4, r.top() + 3, r.width() - 8, r.height() / 2 - 3), 9, 9);
    p.setFont(vz::makeFont("Arial", 12, true));
    // The dark hover caption takes a light shadow, the white one a dark shadow. An empty caption
    // draws nothing, as for bt9.
    shadowText(p, r, Qt::AlignCenter, caption, hover ? QColor(60, 30, 0) : Qt::white,
               hover ? QColor(255, 255, 255, 120) : QColor(0, 0, 0, 200), 1);
    return img;
}

// ---- pitch ----------------------------------------------------------------

void pitchLines(QPainter& p, int W, int H, QColor c) {
    // Draws in the pixels of a W x H picture with the goals at top and bottom. The outer lines
    // keep 12 pixels from the edge; the boxes and the circle have fixed sizes and do not scale
    // with W and H.
    p.setPen(QPen(c, 2));
    p.setBrush(Qt::NoBrush);
    QRectF f(12, 12, W - 24, H - 24);
    p.drawRect(f);
    p.drawLine(QPointF(f.left(), H / 2.0), QPointF(f.right(), H / 2.0));
    p.drawEllipse(QPointF(W / 2.0, H / 2.0), 52, 52);
    double bw = 210, bh = 86, sw = 100, sh = 32;
    p.drawRect(QRectF((W - bw) / 2, f.top(), bw, bh));
    p.drawRect(QRectF((W - bw) / 2, f.bottom() - bh, bw, bh));
    p.drawRect(QRectF((W - sw) / 2, f.top(), sw, sh));
    p.drawRect(QRectF((W - sw) / 2, f.bottom() - sh, sw, sh));
    // drawArc counts sixteenths of a degree, anticlockwise from three o'clock: 200 to 340 degrees
    // is the lower part of the oval. It reaches y = 108, ten pixels beyond the box's line at 98.
    p.drawArc(QRectF(W / 2.0 - 44, f.top() + bh - 30 - 20, 88, 60), 200 * 16, 140 * 16);
    // The mirror image at the other end: 20 to 160 degrees, the upper part, again ten pixels
    // beyond the box's line.
    p.drawArc(QRectF(W / 2.0 - 44, f.bottom() - bh - 10, 88, 60), 20 * 16, 140 * 16);
}

QImage pitch() {
    const int W = 385, H = 600;
    QImage img = canvas(W, H, QColor(30, 130, 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Twelve bands of 50 pixels, the first 25 of each lighter. The lines come afterwards, or the
    // stripes would cover them.
    for (int i = 0; i < 12; ++i) p.fillRect(QRect(0, i * H / 12, W, H / 24), QColor(40, 145, 50));
    pitchLines(p, W, H, QColor(240, 250, 240));
    return img;
}

// An even white veil with alpha 40 of 255, the same size as the picture from pitch().
QImage pitchOverlay() {
    const int W = 385, H = 600;
    QImage img = canvas(W, H);
    QPainter p(&img);
    p.fillRect(img.rect(), QColor(255, 255, 255, 40));
    return img;
}

// ---- shirts and icons -------------------------------------------------------

QPainterPath shirtPath(double s) {
    QPainterPath path;
    // The corners are given as fractions of the side s, so one outline serves both the 50-pixel
    // shirts and the 26-pixel ones on the cursors.
    auto P = [s](double x, double y) { return QPointF(x * s, y * s); };
    path.moveTo(P(0.34, 0.08));
    // The collar: 0.2 is only the curve's control point; the curve itself dips to 0.14, or 7
    // pixels in a 50-pixel shirt.
    path.quadTo(P(0.5, 0.2), P(0.66, 0.08));
    // Down the right side, along the hem and up the left. The two halves mirror each other, their
    // x values adding up to 1, so a change on one side needs its twin on the other.
    path.lineTo(P(0.92, 0.2));
    path.lineTo(P(0.98, 0.42));
    path.lineTo(P(0.8, 0.46));
    path.lineTo(P(0.78, 0.94));
    path.lineTo(P(0.22, 0.94));
    path.lineTo(P(0.2, 0.46));
    path.lineTo(P(0.02, 0.42));
    path.lineTo(P(0.08, 0.2));
    path.closeSubpath();
    return path;
}

// Paints body, stripes and outline in that order, so that the outline covers the stripes' ends.
// The stripe colour has no effect when stripes is false.
QImage shirt(int size, QColor body, QColor stripe, QColor outline, bool stripes) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path = shirtPath(size);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawPath(path);
    if (stripes) {
        p.setClipPath(path);
        // Three stripes, at 0.3, 0.5 and 0.7 of the width: in a 50-pixel shirt they start at 15,
        // 25 and 35 and are 4 wide.
        for (double x = 0.3; x < 0.8; x += 0.2)
            p.fillRect(QRectF(x * size, 0, 0.08 * size, size), stripe);
        // The clip must go before the outline is drawn, or the outer half of the pen would be cut
        // off.
        p.setClipping(false);
    }
    // Never thinner than a pixel: size 50 gives 1.25, while size 26 would give 0.65 and is raised
    // to 1.
    p.setPen(QPen(outline, std::max(1.0, size / 40.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    return img;
}

// ---- event icons (12 x 12) ------------------------------------------------

// The event lists set an icon on each line of Arial 8 text: no taller than
// the text's own line (12 pixels), so that an icon does not make its line
// taller and the longest list still fits its panel. The icons are drawn on a
// 16-unit grid scaled to the icon's size, their outlines a pixel wide.
constexpr int kIcone = 12;

// Starts an icon: afterwards the caller draws in units from 0 to 16, each 0.75 pixels. The image
// is put in place before begin(), since the painter stays tied to the image it was given. Callers
// declare the image before the painter, so that the painter is destroyed first.
void iconCanvas(QPainter& p, QImage& img) {
    img = canvas(kIcone, kIcone);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kIcone / 16.0, kIcone / 16.0);
}

QPen outline(QColor c) {
    QPen pen(c, 1);
    // A cosmetic pen ignores the painter's scale; otherwise this one would shrink to 0.75 pixels.
    pen.setCosmetic(true);
    return pen;
}

QImage ballIcon(QColor body) {
    QImage img;
    QPainter p;
    iconCanvas(p, img);
    p.setPen(outline(QColor(20, 20, 20)));
    p.setBrush(body);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    // A black patch in the middle and the seams from its corners to the rim:
    // a ball, not a ring, at the icon's small size.
    auto at = [](double r, int i) {
        // The point at distance r from the icon's centre (8, 8) in the direction of corner i, the
        // first straight up: at(2.8, 0) is (8, 5.2).
        return QPointF(8 + r * std::sin(i * 2 * M_PI / 5), 8 - r * std::cos(i * 2 * M_PI / 5));
    };
    QPolygonF pent;
    p.setPen(outline(QColor(120, 120, 120)));
    for (int i = 0; i < 5; ++i) {
        pent << at(2.8, i);
        // From the patch's corner out to 7, the ball's own radius. The patch is filled after the
        // loop and covers the seams' inner ends.
        p.drawLine(at(2.8, i), at(7, i));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawPolygon(pent);
    return img;
}

void card(QPainter& p, QPointF at, QColor c, double angle) {
    // Saves the painter's state so that this card's shift and turn do not add to the next one's.
    p.save();
    p.translate(at);
    p.rotate(angle);
    p.setPen(outline(QColor(40, 40, 40)));
    p.setBrush(c);
    // Centred on the origin, so the rotation turns the card about its own middle; a positive angle
    // leans it clockwise.
    p.drawRoundedRect(QRectF(-4, -6, 8, 12), 1.2, 1.2);
    p.restore();
}

// Takes one or two colours: the list must not be empty, and colours after the second are ignored.
// With two, the second card lies over the first.
QImage cardIcon(std::vector<QColor> colours) {
    QImage img;
    QPainter p;
    iconCanvas(p, img);
    if (colours.size() == 1)
        card(p, QPointF(8, 8), colours[0], 10);
    else {
        card(p, QPointF(6, 8), colours[0], -12);
        card(p, QPointF(10, 8), colours[1], 12);
    }
    return img;
}

QImage injuryIcon() {
    QImage img;
    QPainter p;
    iconCanvas(p, img);
    p.setPen(outline(QColor(120, 0, 0)));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 20, 20));
    // Both bars are centred on (8, 8), the disc's centre, and overlap into a cross.
    p.drawRect(QRectF(6.5, 3, 3, 10));
    p.drawRect(QRectF(3, 6.5, 10, 3));
    return img;
}

QImage substitutionIcon() {
    QImage img;
    QPainter p;
    iconCanvas(p, img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 170, 40));  // coming on
    p.drawPolygon(QPolygonF({QPointF(4.5, 1), QPointF(8.5, 6), QPointF(6, 6), QPointF(6, 15),
                             QPointF(3, 15), QPointF(3, 6), QPointF(0.5, 6)}));
    p.setBrush(QColor(210, 30, 30));  // going off
    // The first arrow turned half round the icon's centre: each point is 16 minus its twin, (4.5,
    // 1) becoming (11.5, 15).
    p.drawPolygon(QPolygonF({QPointF(11.5, 15), QPointF(15.5, 10), QPointF(13, 10), QPointF(13, 1),
                             QPointF(10, 1), QPointF(10, 10), QPointF(7.5, 10)}));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_resources OUTDIR\n");
        return 1;
    }
    // Lets Qt draw without a display, as on a build machine. It must be set before the application
    // object is made, which is when Qt picks its platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Needs the application object, and must come before title() and button(), which draw text.
    vz::loadFonts();
    g_out = QString::fromLocal8Bit(argv[1]);
    // &= does not stop at the first failure: the remaining pictures are still written, each
    // failure is reported, and the exit code tells at the end.
    bool ok = true;
    ok &= writeJpeg("tinicio", title());
    ok &= writeJpeg("campogrande", pitch());
    const char* captions[] = {"Novo Jogo", "Carregar Jogo", "Editor de Times", "Sair"};
    for (int i = 0; i < 4; ++i) {
        // Normal pictures are bt1 to bt4 and their hover versions bt5 to bt8: caption 1 gives bt2
        // and bt6.
        ok &= writePng(QString("bt%1").arg(i + 1), button(QString::fromUtf8(captions[i]), false));
        ok &= writePng(QString("bt%1").arg(i + 5), button(QString::fromUtf8(captions[i]), true));
    }
    ok &= writePng("bt9", button(QString(), false));
    // Cursors: the hand of the menus, and the shirts dragged on the lineup
    // screens (outfield, goalkeeper, substitute, club without a shirt file).
    {
        QImage hand = canvas(32, 32);
        QPainter p(&hand);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath h;
        h.moveTo(9, 1);
        h.lineTo(13, 1);
        h.lineTo(13, 10);
        h.lineTo(22, 12);
        h.lineTo(24, 15);
        h.lineTo(23, 25);
        h.lineTo(19, 30);
        h.lineTo(11, 30);
        h.lineTo(4, 20);
        h.lineTo(6, 17);
        h.lineTo(9, 19);
        h.closeSubpath();
        p.setPen(QPen(Qt::black, 1.3));
        p.setBrush(QColor(255, 230, 120));
        p.drawPath(h);
        // Ends the painting before the image is handed on to be converted and written.
        p.end();
        // The hot spot is the tip of the finger, midway between the path's first two points.
        ok &= writeCursor("cursor5", hand, 11, 1);
    }
    struct C {
        const char* name;
        QColor body, stripe;
    };
    // Body and stripe colours of cursor1 to cursor3 repeat those of camisa1 to camisa3 below;
    // change them together so that the dragged shirt matches.
    const C drags[] = {{"cursor0", QColor(220, 220, 220), QColor(160, 160, 160)},
                       {"cursor1", QColor(200, 30, 30), Qt::white},
                       {"cursor2", QColor(30, 150, 60), QColor(20, 20, 20)},
                       {"cursor3", QColor(60, 90, 200), QColor(200, 200, 200)}};
    for (const C& c : drags) {
        QImage cur = canvas(32, 32);
        QPainter p(&cur);
        // A 26-pixel shirt at (6, 6) fills the canvas to its lower right corner and leaves the top
        // left to the arrow, which is drawn over it and whose tip (0, 0) is the hot spot.
        p.drawImage(6, 6, shirt(26, c.body, c.stripe, Qt::black, true));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(0, 11), QPoint(3, 8), QPoint(6, 13),
                                QPoint(8, 12), QPoint(5, 7), QPoint(9, 7)}));
        p.end();
        ok &= writeCursor(c.name, cur, 0, 0);
    }
    // The grid's cursors: column and row splitters, a column that cannot be
    // dragged, the row indicator, the mirrored arrow and the wheel-roll marks.
    {
        // Gives each drawing a clear 32 x 32 canvas and a white pen with a black brush, so that
        // the cursor shows on dark and light grounds alike.
        auto cur = [](const std::function<void(QPainter&)>& draw) {
            QImage img = canvas(32, 32);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(Qt::white, 1));
            p.setBrush(Qt::black);
            draw(p);
            return img;
        };
        auto arrowHead = [](QPainter& p, QPointF tip, double dx, double dy) {
            // n is the direction turned by a right angle. (dx, dy) must have length 1 for the head
            // to be 5 long and 8 wide: tip (30, 16) heading (1, 0) has its back corners at (25,
            // 20) and (25, 12).
            QPointF n(-dy, dx);
            p.drawPolygon(QPolygonF(
                {tip, tip - QPointF(dx, dy) * 5 + n * 4, tip - QPointF(dx, dy) * 5 - n * 4}));
        };
        ok &= writeCursor("horzsplit", cur([&](QPainter& p) {
                              p.drawRect(QRectF(14, 6, 1.5, 20));
                              p.drawRect(QRectF(17, 6, 1.5, 20));
                              p.drawRect(QRectF(5, 15, 22, 2));
                              arrowHead(p, QPointF(2, 16), -1, 0);
                              arrowHead(p, QPointF(30, 16), 1, 0);
                          }),
                          16, 16);
        // The same figure as horzsplit with x and y exchanged.
        ok &= writeCursor("vertsplit", cur([&](QPainter& p) {
                              p.drawRect(QRectF(6, 14, 20, 1.5));
                              p.drawRect(QRectF(6, 17, 20, 1.5));
                              p.drawRect(QRectF(15, 5, 2, 22));
                              arrowHead(p, QPointF(16, 2), 0, -1);
                              arrowHead(p, QPointF(16, 30), 0, 1);
                          }),
                          16, 16);
        ok &= writeCursor("columnnodrag", cur([&](QPainter& p) {
                              // Replaces the white pen and black brush that cur sets: a ring with
                              // a slash and nothing filled.
                              p.setPen(QPen(QColor(200, 0, 0), 3));
                              p.setBrush(Qt::NoBrush);
                              p.drawEllipse(QRectF(6, 6, 20, 20));
                              p.drawLine(QPointF(9, 23), QPointF(23, 9));
                          }),
                          16, 16);
        // The hot spot is the triangle's tip, not the centre of the canvas.
        ok &= writeCursor(
            "indicatorselect", cur([&](QPainter& p) {
                p.drawPolygon(QPolygonF({QPointF(8, 6), QPointF(24, 16), QPointF(8, 26)}));
            }),
            24, 16);
        // The arrow's tip is at its upper right, and the hot spot goes with it.
        ok &= writeCursor(
            "reversedarrow", cur([&](QPainter& p) {
                p.drawPolygon(
                    QPolygonF({QPointF(20, 1), QPointF(20, 19), QPointF(16, 15), QPointF(13, 22),
                               QPointF(10, 21), QPointF(13, 14), QPointF(8, 14)}));
            }),
            20, 1);
        // The arrows tell the directions: both here, up alone in rollup, down alone in rolldown.
        // Ring and hot spot stay in the same place in the three.
        ok &= writeCursor("roll", cur([&](QPainter& p) {
                              p.drawEllipse(QRectF(13, 13, 6, 6));
                              arrowHead(p, QPointF(16, 2), 0, -1);
                              arrowHead(p, QPointF(16, 30), 0, 1);
                          }),
                          16, 16);
        ok &= writeCursor("rollup", cur([&](QPainter& p) {
                              p.drawEllipse(QRectF(13, 13, 6, 6));
                              arrowHead(p, QPointF(16, 2), 0, -1);
                          }),
                          16, 16);
        ok &= writeCursor("rolldown", cur([&](QPainter& p) {
                              p.drawEllipse(QRectF(13, 13, 6, 6));
                              arrowHead(p, QPointF(16, 30), 0, 1);
                          }),
                          16, 16);
    }
    ok &= writePng("campoalpha", pitchOverlay());
    // Shirts: the empty slot, the default outfield shirt, the goalkeeper's and
    // the substitutes'.
    ok &= writePng("camisa0", shirt(50, QColor(255, 255, 255, 70), QColor(255, 255, 255, 70),
                                    QColor(230, 230, 230), false));
    ok &= writePng("camisa1", shirt(50, QColor(200, 30, 30), Qt::white, Qt::black, true));
    ok &= writePng("camisa2", shirt(50, QColor(30, 150, 60), QColor(20, 20, 20), Qt::black, true));
    // Drawn plain: with stripes off, the grey is passed but not used.
    ok &= writePng("camisa3",
                   shirt(50, QColor(60, 90, 200), QColor(200, 200, 200), Qt::black, false));
    ok &= writePng("i_gol", ballIcon(Qt::white));
    ok &= writePng("i_golv", ballIcon(QColor(255, 120, 120)));
    ok &= writePng("i_ca", cardIcon({QColor(250, 220, 0)}));
    ok &= writePng("i_cv", cardIcon({QColor(220, 20, 20)}));
    // Yellow first, so the red card lies on top.
    ok &= writePng("i_cacv", cardIcon({QColor(250, 220, 0), QColor(220, 20, 20)}));
    ok &= writePng("i_ct", injuryIcon());
    ok &= writePng("i_sub", substitutionIcon());
    // The resource list for rcc.
    QFile qrc(g_out + "/varzelan.qrc");
    // Comes last because the writers above fill g_files as they go; a picture added after this
    // point would be missing from the program.
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text)) return 1;
    QTextStream ts(&qrc);
    ts << "<RCC>\n  <qresource prefix=\"/res\">\n";
    // rcc looks for the names beside the list, which lies in the same folder as the pictures. The
    // program then finds them under the prefix, for example :/res/bt1.png.
    for (const QString& f : g_files) ts << "    <file>" << f << "</file>\n";
    ts << "  </qresource>\n</RCC>\n";
    return ok ? 0 : 1;
}
