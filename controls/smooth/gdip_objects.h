// The object layer over the platform's GDI+-like drawing services
// (platform/gdiplus.h): one small class per object kind, each owning its
// native object and deleting it with itself, plus the colour functions and
// the three text functions that bridge the controls' fonts to the drawing
// services. Every smooth control, the fill, the pictures and the markup
// renderer's GDI+ back-end draw through it; nothing here draws by itself.
//
// Status keeping: a constructor stores the status of its creation call;
// every other operation stores a failing status and returns what it got, so
// lastStatus() holds the last failure since creation. Nothing throws.
#pragma once
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/gdiplus.h"

class QPainter;

namespace vz::smooth {

namespace gp = vz::gdip;

// A font as the controls publish it: face, size in points, colour, style.
struct TFont {
    std::string name = "Tahoma";
    int size = 8;
    TColor color = clWindowText;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    bool operator==(const TFont&) const = default;
};

// Integer rectangle: left, top, right, bottom.
struct IntRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const IntRect&) const = default;
};

// ---- colours -----------------------------------------------------------------

// A colour with alpha 255 (system colours resolved).
gp::ARGB ColorToGPColor(TColor c);
// The same with the given alpha.
gp::ARGB MakeAlphaColor(uint8_t alpha, TColor c);
gp::ARGB MakeARGB(uint8_t a, uint8_t r, uint8_t g, uint8_t b);
gp::ARGB MakeGPColor(uint8_t r, uint8_t g, uint8_t b);
inline uint8_t GPColorRed(gp::ARGB c) { return uint8_t(c >> 16); }
inline uint8_t GPColorGreen(gp::ARGB c) { return uint8_t(c >> 8); }
inline uint8_t GPColorBlue(gp::ARGB c) { return uint8_t(c); }
inline gp::RectF MakeFloatRect(float x, float y, float w, float h) { return {x, y, w, h}; }
inline gp::PointF MakeFloatPoint(float x, float y) { return {x, y}; }
inline gp::Point MakeIntPoint(int x, int y) { return {x, y}; }

// ---- wrappers -------------------------------------------------------------------

class TGdiplusBase {
public:
    TGdiplusBase() = default;
    TGdiplusBase(const TGdiplusBase&) = delete;
    TGdiplusBase& operator=(const TGdiplusBase&) = delete;
    gp::Status lastStatus() const { return FLastStatus; }

protected:
    gp::Status keep(gp::Status s) {
        if (s != gp::Ok) FLastStatus = s;
        return s;
    }
    gp::Status FLastStatus = gp::Ok;
};

class TGPPen;
class TGPBrush;
class TGPGraphicsPath;
class TGPFont;
class TGPStringFormat;
class TGPImage;
class TGPBitmap;
class TGPImageAttributes;
class TGPRegion;

class TGPGraphics : public TGdiplusBase {
public:
    explicit TGPGraphics(QPainter* dc);
    // A surface on a bitmap; without one no call is made and the handle is 0.
    static TGPGraphics* CreateFromImage(TGPBitmap* bitmap);
    ~TGPGraphics();
    gp::GpGraphics* native() const { return FNative; }

    gp::Status Clear(gp::ARGB c);
    QPainter* GetHDC();
    gp::Status ReleaseHDC(QPainter* dc);
    gp::Status SetTextRenderingHint(int hint);
    gp::Status SetSmoothingMode(int mode);
    int GetSmoothingMode();
    gp::Status DrawPath(TGPPen* pen, TGPGraphicsPath* path);
    gp::Status FillPath(TGPBrush* brush, TGPGraphicsPath* path);
    // No call (and Ok) for a width or height of 0, a missing brush or surface.
    gp::Status FillRectangle(TGPBrush* brush, float x, float y, float w, float h);
    gp::Status FillRectangleRect(TGPBrush* brush, const gp::RectF& r) {
        return FillRectangle(brush, r.x, r.y, r.width, r.height);
    }
    gp::Status DrawRectangle(TGPPen* pen, float x, float y, float w, float h);
    gp::Status DrawRectangleRect(TGPPen* pen, const gp::RectF& r) {
        return DrawRectangle(pen, r.x, r.y, r.width, r.height);
    }
    gp::Status DrawLine(TGPPen* pen, int x1, int y1, int x2, int y2);
    gp::Status DrawLineF(TGPPen* pen, float x1, float y1, float x2, float y2);
    // UTF-16 text from an origin (layout 0 x 0).
    gp::Status DrawString(const std::u16string& text, TGPFont* font, gp::PointF origin,
                          TGPStringFormat* format, TGPBrush* brush);
    // UTF-8 text in a layout rectangle.
    gp::Status DrawAnsiString(std::string_view text, TGPFont* font, const gp::RectF& layout,
                              TGPStringFormat* format, TGPBrush* brush);
    gp::Status MeasureString(const std::u16string& text, TGPFont* font, const gp::RectF& layout,
                             TGPStringFormat* format, gp::RectF& box, int* fitted = nullptr,
                             int* lines = nullptr);
    gp::Status DrawImageRect(TGPImage* image, int x, int y, int w, int h);
    gp::Status DrawImageRectRect(TGPImage* image, const gp::RectF& dest, float sx, float sy,
                                 float sw, float sh, gp::Unit unit, TGPImageAttributes* attrs);
    gp::Status SetClip(TGPRegion* region, gp::CombineMode mode);
    gp::Status ResetClip();

private:
    TGPGraphics() = default;
    gp::GpGraphics* FNative = nullptr;
};

class TGPPen : public TGdiplusBase {
public:
    TGPPen(gp::ARGB color, float width = 1);
    ~TGPPen();
    gp::Status SetDashStyle(gp::DashStyle style);
    gp::GpPen* native() const { return FNative; }

private:
    gp::GpPen* FNative = nullptr;
};

class TGPBrush : public TGdiplusBase {
public:
    ~TGPBrush();
    gp::GpBrush* native() const { return FNative; }

protected:
    TGPBrush() = default;
    gp::GpBrush* FNative = nullptr;
};

class TGPSolidBrush : public TGPBrush {
public:
    explicit TGPSolidBrush(gp::ARGB color);
};

class TGPLinearGradientBrush : public TGPBrush {
public:
    TGPLinearGradientBrush(const gp::RectF& r, gp::ARGB c1, gp::ARGB c2,
                           gp::LinearGradientMode mode);
    TGPLinearGradientBrush(gp::PointF p1, gp::PointF p2, gp::ARGB c1, gp::ARGB c2);
    static TGPLinearGradientBrush* CreateWithAngle(const gp::RectF& r, gp::ARGB c1, gp::ARGB c2,
                                                   float angle, bool scalable);
    gp::Status SetGammaCorrection(bool on);

private:
    TGPLinearGradientBrush() = default;
};

class TGPHatchBrush : public TGPBrush {
public:
    TGPHatchBrush(int style, gp::ARGB fore, gp::ARGB back);
};

class TGPTextureBrush : public TGPBrush {
public:
    TGPTextureBrush(TGPImage* image, gp::WrapMode wrap);
};

class TGPPathGradientBrush : public TGPBrush {
public:
    explicit TGPPathGradientBrush(TGPGraphicsPath* path);
    gp::Status SetCenterColor(gp::ARGB c);
    int GetPointCount();
    // count in: the colours to use; out: the count used (only on success).
    gp::Status SetSurroundColors(const gp::ARGB* colors, int& count);
    gp::Status SetCenterPoint(gp::PointF p);
    gp::Status SetWrapMode(gp::WrapMode w);
    gp::Status SetInterpolationColors(const gp::ARGB* colors, const float* positions, int count);
};

class TGPStringFormat : public TGdiplusBase {
public:
    explicit TGPStringFormat(int flags = 0, uint16_t language = 0);
    ~TGPStringFormat();
    gp::Status SetAlign(gp::StringAlignment a);
    gp::Status SetLineAlign(gp::StringAlignment a);
    gp::Status SetTrimming(gp::StringTrimming t);
    gp::Status SetHotkeyPrefix(gp::HotkeyPrefix p);
    gp::GpStringFormat* native() const { return FNative; }

private:
    gp::GpStringFormat* FNative = nullptr;
};

class TGPFontFamily : public TGdiplusBase {
public:
    explicit TGPFontFamily(const QString& name);
    ~TGPFontFamily();
    gp::GpFontFamily* native() const { return FNative; }

private:
    gp::GpFontFamily* FNative = nullptr;
};

class TGPFont : public TGdiplusBase {
public:
    TGPFont(TGPFontFamily* family, float emSize, int style, gp::Unit unit);
    ~TGPFont();
    gp::GpFont* native() const { return FNative; }

private:
    gp::GpFont* FNative = nullptr;
};

class TGPGraphicsPath : public TGdiplusBase {
public:
    explicit TGPGraphicsPath(gp::FillMode mode = gp::FillModeAlternate);
    ~TGPGraphicsPath();
    gp::Status CloseFigure();
    gp::Status AddLine(float x1, float y1, float x2, float y2);
    gp::Status AddArc(float x, float y, float w, float h, float start, float sweep);
    gp::Status AddEllipse(float x, float y, float w, float h);
    int GetPointCount();
    gp::GpPath* native() const { return FNative; }

private:
    gp::GpPath* FNative = nullptr;
};

class TGPRegion : public TGdiplusBase {
public:
    explicit TGPRegion(const gp::RectF& r);
    explicit TGPRegion(TGPGraphicsPath* path);
    ~TGPRegion();
    gp::GpRegion* native() const { return FNative; }

private:
    gp::GpRegion* FNative = nullptr;
};

class TGPImage : public TGdiplusBase {
public:
    // Decodes the bytes of a picture file; an undecodable one leaves no
    // native image (width and height 0).
    explicit TGPImage(const std::vector<uint8_t>& bytes, bool useICM = false);
    ~TGPImage();
    unsigned GetWidth();
    unsigned GetHeight();
    // 1 memory BMP, 2 BMP, 5 JPEG, 6 PNG, 7 GIF ... 0 for anything else.
    int GetImageFormat();
    int GetPixelFormat();
    int GetPixelDepth() { return (GetPixelFormat() >> 8) & 0xFF; }
    bool HasAlpha() { return (GetPixelFormat() >> 18) & 1; }
    bool IsIndexed() { return (GetPixelFormat() >> 16) & 1; }
    gp::GpImage* native() const { return FNative; }

protected:
    TGPImage() = default;
    gp::GpImage* FNative = nullptr;
};

class TGPBitmap : public TGPImage {
public:
    explicit TGPBitmap(const std::vector<uint8_t>& bytes, bool useICM = false);
    TGPBitmap(int width, int height, int pixelFormat = gp::PixelFormat32bppARGB);
    gp::Status GetPixel(int x, int y, gp::ARGB& color);
    // The bitmap over a background colour, as an opaque picture.
    gp::Status GetHBITMAP(gp::ARGB background, QImage& out);
};

class TGPImageAttributes : public TGdiplusBase {
public:
    TGPImageAttributes();
    ~TGPImageAttributes();
    gp::Status SetColorKey(gp::ARGB low, gp::ARGB high,
                           gp::ColorAdjustType type = gp::ColorAdjustTypeDefault);
    gp::GpImageAttributes* native() const { return FNative; }

private:
    gp::GpImageAttributes* FNative = nullptr;
};

// ---- text ------------------------------------------------------------------------

// A font for a control's font: its face ("Arial" when the face or its style
// is not installed), bold 1, italic 2, underline 4, the size in points. The
// caller frees it.
TGPFont* CreateGPFont(TGPGraphics* g, const TFont& font);
// Height of the text's box in a 10000 x 10000 layout, rounded.
int GPTextHeight(TGPGraphics* g, std::string_view text, const TFont& font);
// Measures (flags 0x400) and/or draws a run of text at r's top-left. When
// measuring or painting a background, r's right and bottom become the run's
// extent (a trailing space counts about as wide as an "i"). Returns the
// height r ends with.
constexpr int kMeasureOnly = 0x400;
int GPDrawText(TGPGraphics* g, std::string_view text, IntRect& r, const TFont& font, int flags,
               TColor background);

// Rounds to the nearest integer, ties to the even one.
int roundEven(double v);

}  // namespace vz::smooth
