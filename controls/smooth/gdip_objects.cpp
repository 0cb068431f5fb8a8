/*
 * Wraps the flat gp::Gdip functions in classes that each hold one native handle. A constructor
 * creates the handle and stores the outcome in FLastStatus instead of throwing, the methods pass
 * their status through keep, and the destructors free the handle if there is one. Null wrapper
 * arguments are mostly turned into null handles, so the call below decides what to answer. The
 * colour helpers convert TColor to ARGB, and the text functions at the end build on the classes:
 * they make a font, measure or draw with it and free it again.
 */
#include "controls/smooth/gdip_objects.h"

#include <QImage>
#include <cmath>

namespace vz::smooth {

namespace {
// Decodes UTF-8. The size is passed along with the pointer, so a zero character inside the text
// does not cut it short, and the copy is made while q still owns the buffer.
std::u16string utf16(std::string_view s) {
    QString q = QString::fromUtf8(s.data(), qsizetype(s.size()));
    return std::u16string(reinterpret_cast<const char16_t*>(q.utf16()), size_t(q.size()));
}
}  // namespace

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4,
// where std::round would give 3 and 4.
int roundEven(double v) { return int(std::nearbyint(v)); }

gp::ARGB ColorToGPColor(TColor c) { return MakeAlphaColor(255, c); }

// After colorToRGB a TColor carries red in its lowest byte and blue in the third, the reverse of
// ARGB. So 0x00FF8000 has red 0x00, green 0x80 and blue 0xFF, and with alpha 255 it becomes
// 0xFF0080FF.
gp::ARGB MakeAlphaColor(uint8_t alpha, TColor c) {
    TColor rgbv = colorToRGB(c);
    return MakeARGB(alpha, uint8_t(rgbv), uint8_t(rgbv >> 8), uint8_t(rgbv >> 16));
}

gp::ARGB MakeARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    // Each byte is widened before the shift; as a plain int, an alpha of 128 or more would run
    // into the sign bit. The bytes 128, 1, 2, 3 give 0x80010203.
    return gp::ARGB(a) << 24 | gp::ARGB(r) << 16 | gp::ARGB(g) << 8 | gp::ARGB(b);
}

gp::ARGB MakeGPColor(uint8_t r, uint8_t g, uint8_t b) { return MakeARGB(255, r, g, b); }

// ---- graphics --------------------------------------------------------------------

TGPGraphics::TGPGraphics(QPainter* dc) { FLastStatus = gp::GdipCreateFromPainter(dc, &FNative); }

// Returns a new object even when there is no bitmap or the call fails, so success has to be read
// from the status and not from the pointer. The caller deletes it.
TGPGraphics* TGPGraphics::CreateFromImage(TGPBitmap* bitmap) {
    auto* g = new TGPGraphics;
    if (bitmap) g->FLastStatus = gp::GdipGetImageGraphicsContext(bitmap->native(), &g->FNative);
    return g;
}

TGPGraphics::~TGPGraphics() {
    if (FNative) gp::GdipDeleteGraphics(FNative);
}

gp::Status TGPGraphics::Clear(gp::ARGB c) { return keep(gp::GdipGraphicsClear(FNative, c)); }

QPainter* TGPGraphics::GetHDC() {
    // Starts as null, so a call that fails without setting it hands back null and not a stray
    // pointer.
    QPainter* dc = nullptr;
    keep(gp::GdipGetDC(FNative, &dc));
    return dc;
}

gp::Status TGPGraphics::ReleaseHDC(QPainter* dc) { return keep(gp::GdipReleaseDC(FNative, dc)); }

gp::Status TGPGraphics::SetTextRenderingHint(int hint) {
    return keep(gp::GdipSetTextRenderingHint(FNative, hint));
}

gp::Status TGPGraphics::SetSmoothingMode(int mode) {
    return keep(gp::GdipSetSmoothingMode(FNative, mode));
}

int TGPGraphics::GetSmoothingMode() {
    // -1 means the mode could not be read. TGDIPFill::paintPart relies on this and restores a mode
    // only when it is 0 or more.
    int mode = -1;
    keep(gp::GdipGetSmoothingMode(FNative, &mode));
    return mode;
}

gp::Status TGPGraphics::DrawPath(TGPPen* pen, TGPGraphicsPath* path) {
    return keep(
        gp::GdipDrawPath(FNative, pen ? pen->native() : nullptr, path ? path->native() : nullptr));
}

gp::Status TGPGraphics::FillPath(TGPBrush* brush, TGPGraphicsPath* path) {
    return keep(gp::GdipFillPath(FNative, brush ? brush->native() : nullptr,
                                 path ? path->native() : nullptr));
}

gp::Status TGPGraphics::FillRectangle(TGPBrush* brush, float x, float y, float w, float h) {
    // An empty rectangle or a missing brush counts as done: it returns Ok and leaves the stored
    // status alone. Only a size of exactly 0 is caught; a negative one still goes to the native
    // call.
    if (w == 0 || h == 0 || !brush || !brush->native() || !FNative) return gp::Ok;
    return keep(gp::GdipFillRectangle(FNative, brush->native(), x, y, w, h));
}

gp::Status TGPGraphics::DrawRectangle(TGPPen* pen, float x, float y, float w, float h) {
    return keep(gp::GdipDrawRectangle(FNative, pen ? pen->native() : nullptr, x, y, w, h));
}

gp::Status TGPGraphics::DrawLine(TGPPen* pen, int x1, int y1, int x2, int y2) {
    return keep(gp::GdipDrawLineI(FNative, pen ? pen->native() : nullptr, x1, y1, x2, y2));
}

gp::Status TGPGraphics::DrawLineF(TGPPen* pen, float x1, float y1, float x2, float y2) {
    return keep(gp::GdipDrawLine(FNative, pen ? pen->native() : nullptr, x1, y1, x2, y2));
}

gp::Status TGPGraphics::DrawString(const std::u16string& text, TGPFont* font, gp::PointF origin,
                                   TGPStringFormat* format, TGPBrush* brush) {
    // A layout without width and height gives only the starting point, so the text is neither
    // wrapped nor cut to a box.
    gp::RectF layout{origin.x, origin.y, 0, 0};
    return keep(gp::GdipDrawString(
        FNative, text.c_str(), int(text.size()), font ? font->native() : nullptr, &layout,
        format ? format->native() : nullptr, brush ? brush->native() : nullptr));
}

// Takes UTF-8 despite its name. The converted string is kept in a local because the native call
// reads it through a bare pointer.
gp::Status TGPGraphics::DrawAnsiString(std::string_view text, TGPFont* font,
                                       const gp::RectF& layout, TGPStringFormat* format,
                                       TGPBrush* brush) {
    std::u16string s = utf16(text);
    return keep(gp::GdipDrawString(
        FNative, s.c_str(), int(s.size()), font ? font->native() : nullptr, &layout,
        format ? format->native() : nullptr, brush ? brush->native() : nullptr));
}

// The layout limits where lines may wrap, and box receives the space the text takes up. fitted and
// lines are handed on as they come.
gp::Status TGPGraphics::MeasureString(const std::u16string& text, TGPFont* font,
                                      const gp::RectF& layout, TGPStringFormat* format,
                                      gp::RectF& box, int* fitted, int* lines) {
    return keep(gp::GdipMeasureString(FNative, text.c_str(), int(text.size()),
                                      font ? font->native() : nullptr, &layout,
                                      format ? format->native() : nullptr, &box, fitted, lines));
}

gp::Status TGPGraphics::DrawImageRect(TGPImage* image, int x, int y, int w, int h) {
    return keep(gp::GdipDrawImageRect(FNative, image ? image->native() : nullptr, float(x),
                                      float(y), float(w), float(h)));
}

// Scales the source rectangle, given in unit, into d. The two trailing nulls are the abort
// callback and its data, so a drawing cannot be cancelled midway.
gp::Status TGPGraphics::DrawImageRectRect(TGPImage* image, const gp::RectF& d, float sx, float sy,
                                          float sw, float sh, gp::Unit unit,
                                          TGPImageAttributes* attrs) {
    return keep(gp::GdipDrawImageRectRect(FNative, image ? image->native() : nullptr, d.x, d.y,
                                          d.width, d.height, sx, sy, sw, sh, unit,
                                          attrs ? attrs->native() : nullptr, nullptr, nullptr));
}

// With CombineModeReplace the region takes the place of the present clip; other modes combine the
// two. ResetClip removes clipping altogether and does not bring back an earlier region.
gp::Status TGPGraphics::SetClip(TGPRegion* region, gp::CombineMode mode) {
    return keep(gp::GdipSetClipRegion(FNative, region ? region->native() : nullptr, mode));
}

gp::Status TGPGraphics::ResetClip() { return keep(gp::GdipResetClip(FNative)); }

// ---- pens and brushes ----------------------------------------------------------------

TGPPen::TGPPen(gp::ARGB color, float width) {
    // UnitWorld makes the width follow the transform of the graphics, so a scaled drawing gets a
    // scaled line.
    FLastStatus = gp::GdipCreatePen1(color, width, gp::UnitWorld, &FNative);
}
TGPPen::~TGPPen() {
    if (FNative) gp::GdipDeletePen(FNative);
}
gp::Status TGPPen::SetDashStyle(gp::DashStyle style) {
    return keep(gp::GdipSetPenDashStyle(FNative, style));
}

// Frees the handle for every kind of brush; the derived constructors only create it.
TGPBrush::~TGPBrush() {
    if (FNative) gp::GdipDeleteBrush(FNative);
}

TGPSolidBrush::TGPSolidBrush(gp::ARGB color) {
    FLastStatus = gp::GdipCreateSolidFill(color, &FNative);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const gp::RectF& r, gp::ARGB c1, gp::ARGB c2,
                                               gp::LinearGradientMode mode) {
    // WrapModeTile repeats the gradient beyond r. Whoever fills right up to the edges should pass
    // a slightly larger rectangle, as TGDIPFill::paintPart does.
    FLastStatus = gp::GdipCreateLineBrushFromRect(&r, c1, c2, mode, gp::WrapModeTile, &FNative);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(gp::PointF p1, gp::PointF p2, gp::ARGB c1,
                                               gp::ARGB c2) {
    FLastStatus = gp::GdipCreateLineBrush(&p1, &p2, c1, c2, gp::WrapModeTile, &FNative);
}

// A scalable angle is adjusted to the proportions of the rectangle, so 45 degrees follows the
// shape of a wide one. The brush is returned even if its creation failed, and the caller owns it.
TGPLinearGradientBrush* TGPLinearGradientBrush::CreateWithAngle(const gp::RectF& r, gp::ARGB c1,
                                                                gp::ARGB c2, float angle,
                                                                bool scalable) {
    auto* b = new TGPLinearGradientBrush;
    b->FLastStatus = gp::GdipCreateLineBrushFromRectWithAngle(&r, c1, c2, angle, scalable,
                                                              gp::WrapModeTile, &b->FNative);
    return b;
}

gp::Status TGPLinearGradientBrush::SetGammaCorrection(bool on) {
    return keep(gp::GdipSetLineGammaCorrection(FNative, on));
}

TGPHatchBrush::TGPHatchBrush(int style, gp::ARGB fore, gp::ARGB back) {
    FLastStatus = gp::GdipCreateHatchBrush(style, fore, back, &FNative);
}

TGPTextureBrush::TGPTextureBrush(TGPImage* image, gp::WrapMode wrap) {
    FLastStatus = gp::GdipCreateTexture(image ? image->native() : nullptr, wrap, &FNative);
}

TGPPathGradientBrush::TGPPathGradientBrush(TGPGraphicsPath* path) {
    FLastStatus = gp::GdipCreatePathGradientFromPath(path ? path->native() : nullptr, &FNative);
}

gp::Status TGPPathGradientBrush::SetCenterColor(gp::ARGB c) {
    keep(gp::GdipSetPathGradientCenterColor(FNative, c));
    return FLastStatus;
}

int TGPPathGradientBrush::GetPointCount() {
    int n = 0;
    keep(gp::GdipGetPathGradientPointCount(FNative, &n));
    return n;
}

// count goes in as the number of colours and comes out as the number used. More colours than the
// path has points, or a path without points, is refused before the native call. Fewer are allowed:
// TGDIPFill::paintRadial passes a single colour for the whole rim.
gp::Status TGPPathGradientBrush::SetSurroundColors(const gp::ARGB* colors, int& count) {
    const int points = GetPointCount();
    if (!colors || points < count || points <= 0) return keep(gp::InvalidParameter);
    // Works on a copy, so the caller's count keeps its value when the call fails.
    int used = count;
    keep(gp::GdipSetPathGradientSurroundColorsWithCount(FNative, colors, &used));
    if (FLastStatus == gp::Ok) count = used;
    return FLastStatus;
}

gp::Status TGPPathGradientBrush::SetCenterPoint(gp::PointF p) {
    return keep(gp::GdipSetPathGradientCenterPoint(FNative, &p));
}

gp::Status TGPPathGradientBrush::SetWrapMode(gp::WrapMode w) {
    return keep(gp::GdipSetPathGradientWrapMode(FNative, w));
}

// colors and positions run in parallel and both need count entries. GDI+ expects the positions to
// rise from 0 at the rim to 1 at the centre, as the shadow in TGDIPFill::Fill passes them.
gp::Status TGPPathGradientBrush::SetInterpolationColors(const gp::ARGB* colors,
                                                        const float* positions, int count) {
    if (count <= 0 || !colors) return keep(gp::InvalidParameter);
    return keep(gp::GdipSetPathGradientPresetBlend(FNative, colors, positions, count));
}

// ---- text objects --------------------------------------------------------------------

TGPStringFormat::TGPStringFormat(int flags, uint16_t language) {
    FLastStatus = gp::GdipCreateStringFormat(flags, language, &FNative);
}
TGPStringFormat::~TGPStringFormat() {
    if (FNative) gp::GdipDeleteStringFormat(FNative);
}
gp::Status TGPStringFormat::SetAlign(gp::StringAlignment a) {
    return keep(gp::GdipSetStringFormatAlign(FNative, a));
}
gp::Status TGPStringFormat::SetLineAlign(gp::StringAlignment a) {
    return keep(gp::GdipSetStringFormatLineAlign(FNative, a));
}
gp::Status TGPStringFormat::SetTrimming(gp::StringTrimming t) {
    return keep(gp::GdipSetStringFormatTrimming(FNative, t));
}
gp::Status TGPStringFormat::SetHotkeyPrefix(gp::HotkeyPrefix p) {
    return keep(gp::GdipSetStringFormatHotkeyPrefix(FNative, p));
}

TGPFontFamily::TGPFontFamily(const QString& name) {
    // The null collection stands for the fonts installed on the system. An unknown name shows up
    // only in the status, which CreateGPFont checks.
    FLastStatus = gp::GdipCreateFontFamilyFromName(reinterpret_cast<const char16_t*>(name.utf16()),
                                                   nullptr, &FNative);
}
TGPFontFamily::~TGPFontFamily() {
    if (FNative) gp::GdipDeleteFontFamily(FNative);
}

TGPFont::TGPFont(TGPFontFamily* family, float emSize, int style, gp::Unit unit) {
    FLastStatus =
        gp::GdipCreateFont(family ? family->native() : nullptr, emSize, style, unit, &FNative);
}
TGPFont::~TGPFont() {
    if (FNative) gp::GdipDeleteFont(FNative);
}

// ---- paths and regions -------------------------------------------------------------

TGPGraphicsPath::TGPGraphicsPath(gp::FillMode mode) {
    FLastStatus = gp::GdipCreatePath(mode, &FNative);
}
TGPGraphicsPath::~TGPGraphicsPath() {
    if (FNative) gp::GdipDeletePath(FNative);
}
gp::Status TGPGraphicsPath::CloseFigure() { return keep(gp::GdipClosePathFigure(FNative)); }
gp::Status TGPGraphicsPath::AddLine(float x1, float y1, float x2, float y2) {
    return keep(gp::GdipAddPathLine(FNative, x1, y1, x2, y2));
}
// Adds a piece of the ellipse that fits the box x, y, w, h; start and sweep are degrees, clockwise
// from the positive x axis. If the figure already has a piece, a straight line leads from its end
// to the arc.
gp::Status TGPGraphicsPath::AddArc(float x, float y, float w, float h, float start, float sweep) {
    return keep(gp::GdipAddPathArc(FNative, x, y, w, h, start, sweep));
}
gp::Status TGPGraphicsPath::AddEllipse(float x, float y, float w, float h) {
    return keep(gp::GdipAddPathEllipse(FNative, x, y, w, h));
}
int TGPGraphicsPath::GetPointCount() {
    int n = 0;
    keep(gp::GdipGetPointCount(FNative, &n));
    return n;
}

TGPRegion::TGPRegion(const gp::RectF& r) { FLastStatus = gp::GdipCreateRegionRect(&r, &FNative); }
TGPRegion::TGPRegion(TGPGraphicsPath* path) {
    FLastStatus = gp::GdipCreateRegionPath(path ? path->native() : nullptr, &FNative);
}
TGPRegion::~TGPRegion() {
    if (FNative) gp::GdipDeleteRegion(FNative);
}

// ---- images ------------------------------------------------------------------------------

TGPImage::TGPImage(const std::vector<uint8_t>& bytes, bool useICM) {
    FLastStatus = useICM ? gp::GdipLoadImageFromStreamICM(bytes, &FNative)
                         : gp::GdipLoadImageFromStream(bytes, &FNative);
}
TGPImage::~TGPImage() {
    if (FNative) gp::GdipDisposeImage(FNative);
}
unsigned TGPImage::GetWidth() {
    unsigned w = 0;
    keep(gp::GdipGetImageWidth(FNative, &w));
    return w;
}
unsigned TGPImage::GetHeight() {
    unsigned h = 0;
    keep(gp::GdipGetImageHeight(FNative, &h));
    return h;
}
int TGPImage::GetImageFormat() {
    gp::ImageFormat f = gp::ImageFormatUndefined;
    // A failed query gives 0 and not the initial value of f.
    if (keep(gp::GdipGetImageFormat(FNative, &f)) != gp::Ok) return 0;
    return int(f);
}
int TGPImage::GetPixelFormat() {
    int f = 0;
    keep(gp::GdipGetImagePixelFormat(FNative, &f));
    return f;
}

TGPBitmap::TGPBitmap(const std::vector<uint8_t>& bytes, bool useICM) {
    FLastStatus = useICM ? gp::GdipCreateBitmapFromStreamICM(bytes, &FNative)
                         : gp::GdipCreateBitmapFromStream(bytes, &FNative);
}
TGPBitmap::TGPBitmap(int width, int height, int pixelFormat) {
    // With no pixel data and a stride of 0, GDI+ allocates the pixels itself.
    FLastStatus = gp::GdipCreateBitmapFromScan0(width, height, 0, pixelFormat, nullptr, &FNative);
}
gp::Status TGPBitmap::GetPixel(int x, int y, gp::ARGB& color) {
    return keep(gp::GdipBitmapGetPixel(FNative, x, y, &color));
}
gp::Status TGPBitmap::GetHBITMAP(gp::ARGB background, QImage& out) {
    return keep(gp::GdipCreateHBITMAPFromBitmap(FNative, &out, background));
}

TGPImageAttributes::TGPImageAttributes() { FLastStatus = gp::GdipCreateImageAttributes(&FNative); }
TGPImageAttributes::~TGPImageAttributes() {
    if (FNative) gp::GdipDisposeImageAttributes(FNative);
}
// Pixels whose channels all lie between those of low and high become transparent; the same colour
// twice keys out exactly that colour.
gp::Status TGPImageAttributes::SetColorKey(gp::ARGB low, gp::ARGB high, gp::ColorAdjustType type) {
    return keep(gp::GdipSetImageAttributesColorKeys(FNative, type, true, low, high));
}

// ---- text ---------------------------------------------------------------------------------

TGPFont* CreateGPFont(TGPGraphics*, const TFont& font) {
    auto* family = new TGPFontFamily(QString::fromStdString(font.name));
    // Only a missing family or style leads to Arial; another error is kept and ends in a font
    // without a usable handle.
    if (family->lastStatus() == gp::FontFamilyNotFound ||
        family->lastStatus() == gp::FontStyleNotFound) {
        delete family;
        family = new TGPFontFamily("Arial");
    }
    int style = (font.bold ? gp::FontStyleBold : 0) | (font.italic ? gp::FontStyleItalic : 0) |
                (font.underline ? gp::FontStyleUnderline : 0);
    auto* f = new TGPFont(family, float(font.size), style, gp::UnitPoint);
    // The family is needed only while the font is being created, so it can go before the font is
    // returned.
    delete family;
    return f;
}

int GPTextHeight(TGPGraphics* g, std::string_view text, const TFont& font) {
    TGPFont* f = CreateGPFont(g, font);
    gp::RectF box;
    // The layout is far larger than normal text, so lines are not wrapped at the width of a
    // control and the height is that of the text alone.
    g->MeasureString(utf16(text), f, gp::RectF{0, 0, 10000, 10000}, nullptr, box);
    delete f;
    return roundEven(box.height);
}

// Measures, draws or does both. With kMeasureOnly or a background colour, r is first resized to
// the text, its left and top staying in place; otherwise r keeps its size and the height returned
// is the one the caller passed in.
int GPDrawText(TGPGraphics* g, std::string_view text, IntRect& r, const TFont& font, int flags,
               TColor background) {
    TGPFont* f = CreateGPFont(g, font);
    const bool measuring = flags & kMeasureOnly;
    if (measuring || background != clNone) {
        // The width a measure gives less a margin: 2, and above 8 points
        // another (size - 8) / 1.5, to the nearest.
        const float m =
            2.f + (font.size > 8 ? float(roundEven((double(font.size) - 8.0) / 1.5)) : 0.f);
        // The same hint is set again before drawing, so that the measured width fits the drawn
        // text.
        g->SetTextRenderingHint(5);
        std::string copy(text);
        // GDI+ leaves trailing spaces out of a measured width, so a narrow letter stands in for
        // the last one and makes it count. Only the copy changes; the drawing uses the original
        // text.
        if (copy.size() > 1 && copy.back() == ' ') copy.back() = 'i';
        gp::RectF box;
        g->MeasureString(
            utf16(copy), f,
            gp::RectF{float(r.left), float(r.top), float(r.width() + 1000), float(r.height())},
            nullptr, box);
        // A run never measures less than nothing (a lone space would).
        r.right = r.left + std::max(0, roundEven(box.width - m));
        r.bottom = r.top + roundEven(box.height);
        if (background != clNone) {
            TGPSolidBrush b(ColorToGPColor(background));
            // Painted before the text, which would otherwise be covered. It uses the unrounded
            // sizes of the box and not the whole numbers stored in r.
            g->FillRectangle(&b, float(r.left + 1), float(r.top), box.width - m + 1, box.height);
        }
    }
    if (!measuring) {
        g->SetTextRenderingHint(5);
        TGPSolidBrush b(ColorToGPColor(font.color));
        g->DrawString(utf16(text), f, gp::PointF{float(r.left), float(r.top)}, nullptr, &b);
    }
    delete f;
    return r.bottom - r.top;
}

}  // namespace vz::smooth
