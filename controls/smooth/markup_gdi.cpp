/*
 * Renders markup onto a Canvas by giving markup::render a back-end to call. MarkupDrawEx copies
 * the canvas font into a base font and builds the back-end, whose constructor saves the canvas
 * font, brush and pen; begin() sets the text flags and end() puts the saved state back. Text
 * methods load their run's font into the canvas first, so the canvas font keeps changing during a
 * render. Sources are tried as image list entry, shell icon, then named graphic, in the same order
 * when sized and when drawn.
 */
#include "controls/smooth/markup_gdi.h"

#include <QFontMetrics>
#include <cmath>

#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/desktop_icons.h"
#include "platform/graphics.h"

namespace vz::smooth {

namespace {

constexpr TColor kErrorMarkColor = 0x0000FF;  // red
constexpr int kGradientSteps = 64;

// The length check keeps s[i] in range. The casts matter because toupper is undefined for negative
// char values, which the bytes of non-ASCII UTF-8 text can be.
bool startsCI(std::string_view s, std::string_view p) {
    if (s.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
        if (std::toupper(uint8_t(s[i])) != std::toupper(uint8_t(p[i]))) return false;
    return true;
}

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Turns a size at 96 pixels per inch into screen pixels: at 144 per inch, 16 becomes 24.
int scaled(int v) { return mulDiv(v, screen::logicalDpi(), 96); }

// A source containing "idx:" (any case) is an entry of the image list: the
// number after its first four characters.
bool isListEntry(std::string_view src) {
    for (size_t i = 0; i + 4 <= src.size(); ++i)
        if (startsCI(src.substr(i), "IDX:")) return true;
    return false;
}
// Call it only for a source isListEntry accepted: that guarantees four characters, and substr
// throws when its start lies past the end. "idx:12" reads "12".
int listIndex(std::string_view src) { return markup::readNumber(src.substr(4)); }

// "ssys:" and "lsys:" name the desktop's small and large shell icons.
bool isShellIcon(std::string_view src) { return startsCI(src, "SSYS:") || startsCI(src, "LSYS:"); }
// Needs the five-character prefix that isShellIcon checks for. The rest goes to the desktop
// lookup; the prefix only picks large ("lsys:") or small.
QPixmap shellIcon(std::string_view src) {
    return desktop::shellIcon(qs(src.substr(5)), startsCI(src, "LSYS:"));
}

// Keeps references and plain pointers to the caller's objects, the params included, so it must not
// outlive the call that built it.
class GdiBackend : public markup::Backend {
public:
    GdiBackend(Canvas& c, const ImageList* images, MarkupPictureSource* pictures,
               MarkupPictureSource* cache, const markup::Params& p)
        : c_(c),
          images_(images),
          pictures_(pictures),
          cache_(cache),
          p_(p),
          keepFont_(c.font),
          keepBrush_(c.brush),
          keepPen_(c.pen) {}

    bool gdiplus() const override { return false; }
    // DT_BOTTOM works only together with DT_SINGLELINE. The same flags serve measuring and
    // drawing, so a change here alters both the widths and the painted text.
    void begin(bool wordWrap) override {
        flags_ = DT_BOTTOM | DT_SINGLELINE | DT_EXPANDTABS | DT_EXTERNALLEADING | DT_NOPREFIX;
        if (!wordWrap) flags_ |= DT_END_ELLIPSIS;
        wordWrap_ = wordWrap;
        c_.brush.style = BrushStyle::Clear;
    }
    void end() override {
        c_.font = keepFont_;
        c_.brush = keepBrush_;
        c_.pen = keepPen_;
    }

    int textHeight(const markup::Font& f, std::string_view text) override {
        use(f);
        return c_.textHeight(qs(text));
    }
    // With DT_CALCRECT the call draws nothing and resizes q to the text instead. A rectangle
    // turned inside out is taken as empty.
    int textWidth(const markup::Font& f, std::string_view text, const markup::Rect& r) override {
        use(f);
        QRect q(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
        c_.drawText(qs(text), q, flags_ | DT_CALCRECT);
        return q.width();
    }
    // Returns where the next run starts: r.left plus the full measured width, even when the run is
    // cut or skipped. With wrap off, r from 10 to 50, a text 60 wide and a "w" 8 wide, the text is
    // squeezed into 40 pixels with an ellipsis and 70 is returned. A next run at 70 is past 50 - 8
    // = 42 and is not drawn.
    int drawText(const markup::Font& f, std::string_view text, const markup::Rect& r,
                 markup::Color background, std::string_view) override {
        const int w = textWidth(f, text, r);
        if (!wordWrap_ && r.left >= r.right - textWidth(f, "w", r)) return r.left + w;
        use(f);
        const int h = c_.textHeight(qs(text));
        // Bottom-aligned in its rectangle: runs of different sizes share a
        // base line.
        QRect q(r.left, r.bottom - h, w, h);
        if (!wordWrap_) q.setWidth(std::max(0, std::min(w, r.right - r.left)));
        if (background != markup::kNone) c_.painter().fillRect(q, toQColor(background));
        if (escapement_ != 0) {
            c_.textOut(q.left(), q.top(), qs(text));
        } else {
            c_.drawText(qs(text), q, (flags_ & ~DT_EXTERNALLEADING) | DT_NOCLIP);
        }
        return r.left + w;
    }
    void drawRule(int x1, int x2, int y) override {
        CanvasPen keep = c_.pen;
        c_.pen.color = clBlack;
        c_.pen.width = 1;
        c_.pen.style = PenStyle::Solid;
        c_.moveTo(x1, y);
        c_.lineTo(x2, y);
        c_.pen = keep;
    }
    // Odd levels get a round bullet, even ones an "o". Without DT_BOTTOM in its flags the sign
    // sits at the top of r, unlike the runs.
    void drawBullet(const markup::Font& f, int level, const markup::Rect& r) override {
        markup::Font sf = f;
        sf.face = "Symbol";
        use(sf);
        QRect q(r.left, r.top, std::max(0, r.right - r.left), std::max(0, r.bottom - r.top));
        c_.drawText(level % 2 ? QString(QChar(0x2022)) : QString("o"), q, DT_NOPREFIX);
    }
    void drawErrorMark(int x0, int x1, int bottom) override {
        CanvasPen keep = c_.pen;
        c_.pen.color = kErrorMarkColor;
        c_.pen.width = 1;
        c_.pen.style = PenStyle::Solid;
        // The zigzag's phase depends on x alone, so marks of neighbouring runs join. From 5 to 9
        // it passes (4, bottom+1), (6, bottom-1), (8, bottom+1) and (10, bottom-1); a mark
        // starting at 9 is rounded down to 8 and begins at bottom+1 too.
        int x = x0 / 2 * 2;
        int v = x % 4 == 0 ? 2 : 0;
        c_.moveTo(x, bottom + v - 1);
        while (x < x1) {
            v = v == 2 ? 0 : 2;
            c_.lineTo(x + 2, bottom + v - 1);
            x += 2;
        }
        c_.pen = keep;
    }
    // An empty result means not found. The requested box counts only for named graphics and only
    // when both sides are at least 1; otherwise the picture's own size is reported.
    markup::Picture picture(std::string_view src, int width, int height) override {
        const bool stretched = width >= 1 && height >= 1;
        if (isListEntry(src)) {
            const int i = listIndex(src);
            if (!images_ || i >= images_->count()) return {};
            return {true, scaled(images_->width()), scaled(images_->height()), p_.printing};
        }
        if (isShellIcon(src)) {
            const QPixmap icon = shellIcon(src);
            if (icon.isNull()) return {};
            return {true, scaled(icon.width()), scaled(icon.height())};
        }
        if (Graphic* g = named(src)) {
            if (g->empty()) return {};
            if (stretched) return {true, scaled(width), scaled(height)};
            if (auto* framed = dynamic_cast<MarkupFramedPicture*>(g)) {
                framed->prepareFrames();
                return {true, scaled(framed->areaWidth()), scaled(framed->areaHeight())};
            }
            return {true, scaled(g->width()), scaled(g->height())};
        }
        return {};
    }
    void drawPicture(std::string_view src, const markup::Rect& r, bool stretched) override {
        if (isListEntry(src)) {
            const int i = listIndex(src);
            if (!images_ || i < 0 || i >= images_->count()) return;
            if (!p_.printing) {
                images_->draw(c_.painter(), r.left, r.top, i);
            } else {
                QPixmap px = images_->get(i);
                c_.painter().drawPixmap(
                    QRect(r.left, r.top, int(std::nearbyint(images_->width() * p_.scaleFactor)),
                          int(std::nearbyint(images_->height() * p_.scaleFactor))),
                    px);
            }
            return;
        }
        if (isShellIcon(src)) {
            const QPixmap icon = shellIcon(src);
            if (icon.isNull()) return;
            smoothOnScaledScreen(c_.painter());
            if (!p_.printing)
                c_.painter().drawPixmap(r.left, r.top, icon);
            else
                c_.painter().drawPixmap(
                    QRect(r.left, r.top, int(std::nearbyint(icon.width() * p_.scaleFactor)),
                          int(std::nearbyint(icon.height() * p_.scaleFactor))),
                    icon);
            return;
        }
        if (Graphic* g = named(src)) {
            auto* framed = dynamic_cast<MarkupFramedPicture*>(g);
            if (stretched) {
                if (framed) framed->setStretch(true);
                c_.stretchDraw(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), *g);
            } else if (framed) {
                // The shown frame may cover just part of the picture's area, so its offset is
                // added to the corner of r.
                framed->prepareFrames();
                c_.draw(r.left + framed->frameLeft(), r.top + framed->frameTop(), *g);
            } else {
                c_.draw(r.left, r.top, *g);
            }
        }
    }
    // Taken from the saved copy, so it is the brush colour the canvas had before the render.
    markup::Color blinkOffColor() override { return keepBrush_.color; }
    void fillBand(const markup::Rect& r, markup::Color c) override {
        if (c == markup::kNone) return;
        c_.painter().fillRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                              toQColor(c));
    }
    void gradientBand(const markup::Rect& r, markup::Color from, markup::Color to,
                      bool horizontal) override {
        GradientFill(c_, from, to, horizontal, r, kGradientSteps, clNone);
    }
    // Only named graphics are repeated; an image list entry or a shell icon is drawn once, at pen
    // and top.
    void tilePicture(std::string_view src, const markup::Rect& r, int pen, int top) override {
        if (isListEntry(src) || isShellIcon(src)) {
            markup::Picture pic = picture(src, 0, 0);
            if (pic.found) drawPicture(src, {pen, top, pen + pic.width, top + pic.height}, false);
            return;
        }
        Graphic* g = named(src);
        // The size checks also let the loops below end: a step of zero would never reach the far
        // edge.
        if (!g || g->empty() || g->width() <= 0 || g->height() <= 0) return;
        c_.painter().save();
        // Intersecting keeps a clip that is already set in force. In a band from 0 to 100, tiles
        // 40 wide start at 0, 40 and 80, and the last is cut to 20 pixels.
        c_.painter().setClipRect(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top),
                                 Qt::IntersectClip);
        for (int y = r.top; y < r.bottom; y += g->height())
            for (int x = r.left; x < r.right; x += g->width()) c_.draw(x, y, *g);
        c_.painter().restore();
    }
    // The zero sizes passed to picture() ask for the picture's own size. `right` and `top` place
    // list entries and shell icons only; a named graphic goes into the top right corner of r.
    void topRightPicture(std::string_view src, const markup::Rect& r, int right, int top) override {
        markup::Picture pic = picture(src, 0, 0);
        if (!pic.found) return;
        if (isListEntry(src) || isShellIcon(src)) {
            // Placed by the image list's item width (a shell icon without a
            // list by its own).
            const int w = images_ ? images_->width() : pic.width;
            drawPicture(src, {right - w, top, right - w + pic.width, top + pic.height}, false);
            return;
        }
        drawPicture(src, {r.right - pic.width, r.top, r.right, r.top + pic.height}, false);
    }
    // Held in tenths of a degree, so 45 becomes 450. The canvas gets it at the next use(), and
    // drawText switches to textOut while it is not zero.
    void rotate(int degrees) override { escapement_ = degrees * 10; }
    void endRotation() override { escapement_ = 0; }
    void drawFocusRect(const markup::Rect& r) override {
        QPainter& p = c_.painter();
        p.save();
        QPen pen(toQColor(c_.font.color), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen outlines one pixel more than the given width and height, so one is taken
        // off each to keep the frame inside r.
        p.drawRect(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
        p.restore();
    }

private:
    void use(const markup::Font& f) {
        QFont q = makeFont(qs(f.face), f.size, f.bold, f.italic, f.underline);
        q.setStrikeOut(f.strikeOut);
        c_.font.font = q;
        c_.font.color = f.color;
        c_.font.escapement = escapement_;
    }
    // The "://" test must come first, since an address contains a colon too and would be refused
    // by the second test. Either source may be null, which finds nothing.
    Graphic* named(std::string_view src) {
        if (src.find("://") != std::string_view::npos)
            return cache_ ? cache_->findPicture(std::string(src)) : nullptr;
        if (src.find(':') != std::string_view::npos || !pictures_) return nullptr;
        return pictures_->findPicture(std::string(src));
    }

    Canvas& c_;
    const ImageList* images_;
    MarkupPictureSource* pictures_;
    MarkupPictureSource* cache_;
    const markup::Params& p_;
    CanvasFont keepFont_;
    CanvasBrush keepBrush_;
    CanvasPen keepPen_;
    unsigned flags_ = 0;
    bool wordWrap_ = true;
    int escapement_ = 0;
};

}  // namespace

void GradientFill(Canvas& c, TColor from, TColor to, bool horizontal, const markup::Rect& r,
                  int steps, TColor border) {
    if (steps <= 0) steps = 1;
    const TColor a = colorToRGB(from), b = colorToRGB(to);
    const int span = horizontal ? r.right - r.left : r.bottom - r.top;
    QPainter& p = c.painter();
    for (int i = 0; i < steps; ++i) {
        // Red is the lowest byte of a TColor, so shifts 0, 8 and 16 give red, green and blue. The
        // fraction is i / steps, so the first band is exactly `from` and the last stops short of
        // `to`: from 0 to 255 in 64 steps it ends at 251.
        auto ch = [&](int shift) {
            const int c1 = int(a >> shift & 255), c2 = int(b >> shift & 255);
            return int(std::nearbyint(c1 + double(i) * (c2 - c1) / steps));
        };
        const QColor col(ch(0), ch(8), ch(16));
        const int start = int(std::nearbyint(double(i) * span / steps));
        // The extra pixel closes gaps left by rounding the starts, and the next band paints over
        // any overlap. A span of 100 in 64 steps starts bands at 0, 2, 3 and 5, each 2 long;
        // std::min keeps the last ones inside r.
        const int len = span / steps + 1;
        if (horizontal) {
            const int x0 = r.left + start, x1 = std::min(r.right, x0 + len);
            p.fillRect(QRect(x0, r.top, x1 - x0, r.bottom - r.top), col);
        } else {
            const int y0 = r.top + start, y1 = std::min(r.bottom, y0 + len);
            p.fillRect(QRect(r.left, y0, r.right - r.left, y1 - y0), col);
        }
    }
    if (border != clNone) {
        p.save();
        p.setPen(toQColor(border));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(r.left, r.top, r.right - r.left - 1, r.bottom - r.top - 1));
        p.restore();
    }
}

bool MarkupDrawEx(Canvas& canvas, std::string_view text, const markup::Params& p,
                  const ImageList* images, MarkupPictureSource* pictures,
                  MarkupPictureSource* pictureCache, markup::Result& out) {
    GdiBackend b(canvas, images, pictures, pictureCache, p);
    // The base font must be read before render runs, because the back-end overwrites the canvas
    // font run by run.
    markup::Font base;
    base.face = canvas.font.font.family().toStdString();
    base.size = fontPoints(canvas.font.font);
    base.color = canvas.font.color;
    base.bold = canvas.font.font.bold();
    base.italic = canvas.font.font.italic();
    base.underline = canvas.font.font.underline();
    base.strikeOut = canvas.font.font.strikeOut();
    return markup::render(b, base, text, p, out);
}

}  // namespace vz::smooth
