/*
 * Renders markup onto a GDI+ surface by giving markup::render a back-end to call. MarkupDrawGDIP
 * turns the caller's TFont into the renderer's font, and the text methods turn each run's font
 * back into a TFont that they pass along with the call. Background bands, tiling, rotation and the
 * focus frame are not overridden, so the base class's versions apply. List images and shell icons
 * are painted through a QPainter borrowed from the surface, named pictures directly on it.
 */
#include "controls/smooth/markup_gdip.h"

#include <QPainter>
#include <cmath>

#include "controls/smooth/picture_container.h"
#include "platform/controls.h"
#include "platform/desktop_icons.h"

namespace vz::smooth {

namespace {

constexpr TColor kErrorMarkColor = 0x0000FF;  // red

// The reverse of toMarkupFont. A field copied in only one of the two is lost between the caller's
// font and the drawn run.
TFont toTFont(const markup::Font& f) {
    TFont t;
    t.name = f.face;
    t.size = f.size;
    t.color = f.color;
    t.bold = f.bold;
    t.italic = f.italic;
    t.underline = f.underline;
    t.strikeOut = f.strikeOut;
    return t;
}

bool startsCI(std::string_view s, std::string_view p) {
    if (s.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
        if (std::toupper(uint8_t(s[i])) != std::toupper(uint8_t(p[i]))) return false;
    return true;
}

// A source containing "idx:" (any case) is an entry of the image list: the
// number after its first four characters.
bool isListEntry(std::string_view src) {
    for (size_t i = 0; i + 4 <= src.size(); ++i)
        if (startsCI(src.substr(i), "IDX:")) return true;
    return false;
}
// Only for a source isListEntry accepted, which has the four characters skipped here.
int listIndex(std::string_view src) { return markup::readNumber(src.substr(4)); }

// "ssys:" and "lsys:" name the desktop's small and large shell icons.
bool isShellIcon(std::string_view src) { return startsCI(src, "SSYS:") || startsCI(src, "LSYS:"); }
QPixmap shellIcon(std::string_view src) {
    const std::string_view name = src.substr(5);
    return desktop::shellIcon(QString::fromUtf8(name.data(), qsizetype(name.size())),
                              startsCI(src, "LSYS:"));
}

class GdipBackend : public markup::Backend {
public:
    GdipBackend(TGPGraphics* g, const ImageList* images, TGDIPPictureContainer* pictures,
                bool printing, double scale)
        : g_(g), images_(images), pictures_(pictures), printing_(printing), scale_(scale) {}

    bool gdiplus() const override { return true; }
    void begin(bool) override { g_->SetTextRenderingHint(4); }

    int textHeight(const markup::Font& f, std::string_view text) override {
        return GPTextHeight(g_, text, toTFont(f));
    }
    // kMeasureOnly makes GPDrawText write the text's extent into ir instead of painting. ir is a
    // local copy, so the caller's rectangle stays as it was.
    int textWidth(const markup::Font& f, std::string_view text, const markup::Rect& r) override {
        IntRect ir{r.left, r.top, r.right, r.bottom};
        GPDrawText(g_, text, ir, toTFont(f), kMeasureOnly, clNone);
        return ir.right - ir.left;
    }
    int drawText(const markup::Font& f, std::string_view text, const markup::Rect& r,
                 markup::Color background, std::string_view nextWord) override {
        if (text == " ") return r.left;  // a lone space is measured (0), never drawn
        TFont tf = toTFont(f);
        std::string shown(text);
        if (f.underline && !nextWord.empty()) {
            // The underline runs on under the trailing space when the next
            // word still fits on the line.
            std::string both = shown + std::string(nextWord);
            // With r from 10 to 100 and both words 80 wide together, 90 is below 102, so the
            // underscore is added.
            if (r.left + textWidth(f, both, r) < r.right + 2) shown += "_";
        }
        IntRect ir{r.left, r.top, r.right, r.bottom};
        GPDrawText(g_, shown, ir, tf, 0, background == markup::kNone ? clNone : background);
        // Measured from `text`, not `shown`, so the added underscore does not push the next run
        // along.
        return r.left + textWidth(f, text, r);
    }
    void drawRule(int x1, int x2, int y) override {
        TGPPen pen(ColorToGPColor(clBlack), 1);
        g_->DrawLine(&pen, x1, y, x2, y);
    }
    void drawBullet(const markup::Font& f, int level, const markup::Rect& r) override {
        TFont tf = toTFont(f);
        tf.name = "Symbol";
        IntRect ir{r.left, r.top, r.right, r.bottom};
        GPDrawText(g_, level % 2 ? "\u2022" : "o", ir, tf, 0, clNone);
    }
    void drawErrorMark(int x0, int x1, int bottom) override {
        TGPPen pen(ColorToGPColor(kErrorMarkColor), 1);
        int x = x0 / 2 * 2;
        int v = x % 4 == 0 ? 2 : 0;
        // `more` is set before the segment is drawn, so one segment follows after x reaches x1,
        // and an empty range still gets one. From 5 to 9 the line runs from (4, bottom-2) over (6,
        // bottom-4), (8, bottom-2) and (10, bottom-4) to (12, bottom-2).
        for (bool more = true; more; x += 2) {
            more = x < x1;
            v = v == 2 ? 0 : 2;
            g_->DrawLine(&pen, x, bottom - 2 - v, x + 2, bottom - 4 + v);
        }
    }
    // Sizes are returned without any scaling to the screen. The requested box counts only for
    // named pictures and needs both sides to be at least 1.
    markup::Picture picture(std::string_view src, int width, int height) override {
        const bool stretched = width >= 1 && height >= 1;
        if (isListEntry(src)) {
            int i = listIndex(src);
            if (!images_ || i >= images_->count()) return {};
            return {true, images_->width(), images_->height()};
        }
        if (isShellIcon(src)) {
            const QPixmap icon = shellIcon(src);
            if (icon.isNull()) return {};
            return {true, icon.width(), icon.height()};
        }
        if (TVzGDIPPicture* pic = named(src)) {
            if (stretched) return {true, width, height};
            // A width of 0 is taken to mean that the picture has not been measured yet.
            if (pic->width() == 0) pic->measure();
            return {true, pic->width(), pic->height()};
        }
        return {};
    }
    // The stretch flag is not needed: a named picture is handed the whole of r either way.
    void drawPicture(std::string_view src, const markup::Rect& r, bool) override {
        if (isListEntry(src)) {
            int i = listIndex(src);
            // List entries are left out when printing, while shell icons are drawn scaled.
            if (printing_ || !images_ || i < 0 || i >= images_->count()) return;
            // A GDI+ surface must not be drawn on while its device context is handed out, so each
            // GetHDC is followed by ReleaseHDC before returning.
            QPainter* dc = g_->GetHDC();
            if (dc) images_->draw(*dc, r.left, r.top, i);
            g_->ReleaseHDC(dc);
            return;
        }
        if (isShellIcon(src)) {
            const QPixmap icon = shellIcon(src);
            if (icon.isNull()) return;
            QPainter* dc = g_->GetHDC();
            // Printing: stretched by the scale factor.
            if (dc && !printing_)
                dc->drawPixmap(r.left, r.top, icon);
            else if (dc)
                dc->drawPixmap(QRect(r.left, r.top, int(std::nearbyint(icon.width() * scale_)),
                                     int(std::nearbyint(icon.height() * scale_))),
                               icon);
            g_->ReleaseHDC(dc);
            return;
        }
        if (TVzGDIPPicture* pic = named(src)) pic->drawGDIP(g_, {r.left, r.top, r.right, r.bottom});
    }

private:
    // Any colon rules a source out, so addresses find nothing here. An empty picture counts as not
    // found, so picture() reserves no room for it.
    TVzGDIPPicture* named(std::string_view src) {
        if (!pictures_ || src.find(':') != std::string_view::npos) return nullptr;
        TVzGDIPPicture* pic = pictures_->FindPicture(std::string(src));
        return pic && !pic->isEmpty() ? pic : nullptr;
    }

    TGPGraphics* g_;
    const ImageList* images_;
    TGDIPPictureContainer* pictures_;
    bool printing_;
    double scale_;
};

}  // namespace

markup::Font toMarkupFont(const TFont& t) {
    markup::Font f;
    f.face = t.name;
    f.size = t.size;
    f.color = t.color;
    f.bold = t.bold;
    f.italic = t.italic;
    f.underline = t.underline;
    f.strikeOut = t.strikeOut;
    return f;
}

bool MarkupDrawGDIP(TGPGraphics* g, const TFont& font, std::string_view text,
                    const markup::Params& p, const ImageList* images,
                    TGDIPPictureContainer* pictures, markup::Result& out) {
    // Without a surface nothing is rendered and `out` is left untouched.
    if (!g) return false;
    GdipBackend b(g, images, pictures, p.printing, p.scaleFactor);
    return markup::render(b, toMarkupFont(font), text, p, out);
}

}  // namespace vz::smooth
