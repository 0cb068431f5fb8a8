// The anti-aliased drawing services the smooth controls build their object
// layer on: a flat API in the shape of the desktop's GDI+ (graphics surfaces,
// pens with dashes, solid, linear-gradient, path-gradient, hatch and texture
// brushes, paths, regions and clipping, fonts, measured and drawn strings,
// images and bitmaps), drawn with QPainter. Every call returns a Status;
// objects are created by the calls and freed by the matching delete call.
#pragma once
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdint>
#include <vector>

namespace vz::gdip {

enum Status : int {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
};

using ARGB = uint32_t;
struct PointF {
    float x = 0, y = 0;
};
struct Point {
    int32_t x = 0, y = 0;
};
struct RectF {
    float x = 0, y = 0, width = 0, height = 0;
};

enum FillMode { FillModeAlternate = 0, FillModeWinding = 1 };
enum LinearGradientMode {
    LinearGradientModeHorizontal = 0,
    LinearGradientModeVertical = 1,
    LinearGradientModeForwardDiagonal = 2,
    LinearGradientModeBackwardDiagonal = 3
};
enum WrapMode {
    WrapModeTile = 0,
    WrapModeTileFlipX = 1,
    WrapModeTileFlipY = 2,
    WrapModeTileFlipXY = 3,
    WrapModeClamp = 4
};
enum DashStyle {
    DashStyleSolid = 0,
    DashStyleDash = 1,
    DashStyleDot = 2,
    DashStyleDashDot = 3,
    DashStyleDashDotDot = 4
};
enum SmoothingMode {
    SmoothingModeDefault = 0,
    SmoothingModeHighSpeed = 1,
    SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3,
    SmoothingModeAntiAlias = 4
};
enum CombineMode {
    CombineModeReplace = 0,
    CombineModeIntersect = 1,
    CombineModeUnion = 2,
    CombineModeXor = 3,
    CombineModeExclude = 4
};
enum Unit {
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6
};
enum FontStyle {
    FontStyleRegular = 0,
    FontStyleBold = 1,
    FontStyleItalic = 2,
    FontStyleUnderline = 4,
    FontStyleStrikeout = 8
};
enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };
enum StringFormatFlags : int {
    StringFormatFlagsNoWrap = 0x1000,
    StringFormatFlagsMeasureTrailingSpaces = 0x800,
    StringFormatFlagsLineLimit = 0x2000,
    StringFormatFlagsNoClip = 0x4000
};
enum StringTrimming {
    StringTrimmingNone = 0,
    StringTrimmingCharacter = 1,
    StringTrimmingWord = 2,
    StringTrimmingEllipsisCharacter = 3,
    StringTrimmingEllipsisWord = 4,
    StringTrimmingEllipsisPath = 5
};
enum HotkeyPrefix { HotkeyPrefixNone = 0, HotkeyPrefixShow = 1, HotkeyPrefixHide = 2 };
enum ColorAdjustType { ColorAdjustTypeDefault = 0, ColorAdjustTypeBitmap = 1 };
// Image formats as the picture classes test them.
enum ImageFormat {
    ImageFormatUndefined = 0,
    ImageFormatMemoryBMP = 1,
    ImageFormatBMP = 2,
    ImageFormatEMF = 3,
    ImageFormatWMF = 4,
    ImageFormatJPEG = 5,
    ImageFormatPNG = 6,
    ImageFormatGIF = 7,
    ImageFormatTIFF = 8,
    ImageFormatEXIF = 9,
    ImageFormatIcon = 10
};
constexpr int PixelFormat8bppIndexed = 0x00030803, PixelFormat24bppRGB = 0x00021808,
              PixelFormat32bppRGB = 0x00022009, PixelFormat32bppARGB = 0x0026200A,
              PixelFormat32bppPARGB = 0x000E200B;
constexpr int HatchStyleTotal = 53;

struct GpGraphics;
struct GpPen;
struct GpBrush;
struct GpPath;
struct GpRegion;
struct GpFontFamily;
struct GpFont;
struct GpStringFormat;
struct GpImage;
using GpBitmap = GpImage;
struct GpImageAttributes;

// Graphics surfaces: over a painter someone else owns (a control's paint
// event, a canvas) or over an image (a bitmap's own surface).
Status GdipCreateFromPainter(QPainter* painter, GpGraphics** g);
Status GdipGetImageGraphicsContext(GpImage* image, GpGraphics** g);
Status GdipDeleteGraphics(GpGraphics* g);
Status GdipGraphicsClear(GpGraphics* g, ARGB color);
// The painter under the surface, for GDI-style drawing on the same pixels.
Status GdipGetDC(GpGraphics* g, QPainter** dc);
Status GdipReleaseDC(GpGraphics* g, QPainter* dc);
Status GdipSetTextRenderingHint(GpGraphics* g, int hint);
Status GdipSetSmoothingMode(GpGraphics* g, int mode);
Status GdipGetSmoothingMode(GpGraphics* g, int* mode);
Status GdipDrawPath(GpGraphics* g, GpPen* pen, GpPath* path);
Status GdipFillPath(GpGraphics* g, GpBrush* brush, GpPath* path);
Status GdipFillRectangle(GpGraphics* g, GpBrush* brush, float x, float y, float w, float h);
Status GdipDrawRectangle(GpGraphics* g, GpPen* pen, float x, float y, float w, float h);
Status GdipDrawLine(GpGraphics* g, GpPen* pen, float x1, float y1, float x2, float y2);
Status GdipDrawLineI(GpGraphics* g, GpPen* pen, int x1, int y1, int x2, int y2);
// Text: a layout rectangle of width and height 0 means "from this origin".
Status GdipDrawString(GpGraphics* g, const char16_t* text, int length, GpFont* font,
                      const RectF* layout, GpStringFormat* format, GpBrush* brush);
Status GdipMeasureString(GpGraphics* g, const char16_t* text, int length, GpFont* font,
                         const RectF* layout, GpStringFormat* format, RectF* box,
                         int* codepointsFitted, int* linesFilled);
Status GdipDrawImageRect(GpGraphics* g, GpImage* image, float x, float y, float w, float h);
Status GdipDrawImageRectRect(GpGraphics* g, GpImage* image, float dx, float dy, float dw, float dh,
                             float sx, float sy, float sw, float sh, Unit srcUnit,
                             GpImageAttributes* attrs, void* abortCallback, void* callbackData);
Status GdipSetClipRegion(GpGraphics* g, GpRegion* region, CombineMode mode);
Status GdipResetClip(GpGraphics* g);

Status GdipCreatePen1(ARGB color, float width, Unit unit, GpPen** pen);
Status GdipSetPenDashStyle(GpPen* pen, DashStyle style);
Status GdipDeletePen(GpPen* pen);

Status GdipCreateSolidFill(ARGB color, GpBrush** brush);
Status GdipCreateLineBrushFromRect(const RectF* rect, ARGB c1, ARGB c2, LinearGradientMode mode,
                                   WrapMode wrap, GpBrush** brush);
Status GdipCreateLineBrush(const PointF* p1, const PointF* p2, ARGB c1, ARGB c2, WrapMode wrap,
                           GpBrush** brush);
Status GdipCreateLineBrushFromRectWithAngle(const RectF* rect, ARGB c1, ARGB c2, float angle,
                                            bool isAngleScalable, WrapMode wrap, GpBrush** brush);
Status GdipSetLineGammaCorrection(GpBrush* brush, bool on);
Status GdipCreateHatchBrush(int hatchStyle, ARGB fore, ARGB back, GpBrush** brush);
Status GdipCreateTexture(GpImage* image, WrapMode wrap, GpBrush** brush);
Status GdipCreatePathGradientFromPath(GpPath* path, GpBrush** brush);
Status GdipSetPathGradientCenterColor(GpBrush* brush, ARGB color);
Status GdipGetPathGradientPointCount(GpBrush* brush, int* count);
Status GdipSetPathGradientSurroundColorsWithCount(GpBrush* brush, const ARGB* colors, int* count);
Status GdipSetPathGradientCenterPoint(GpBrush* brush, const PointF* p);
Status GdipSetPathGradientCenterPointI(GpBrush* brush, const Point* p);
Status GdipSetPathGradientWrapMode(GpBrush* brush, WrapMode wrap);
Status GdipSetPathGradientPresetBlend(GpBrush* brush, const ARGB* colors, const float* positions,
                                      int count);
Status GdipDeleteBrush(GpBrush* brush);

Status GdipCreateStringFormat(int flags, uint16_t language, GpStringFormat** format);
Status GdipSetStringFormatAlign(GpStringFormat* f, StringAlignment a);
Status GdipSetStringFormatLineAlign(GpStringFormat* f, StringAlignment a);
Status GdipSetStringFormatTrimming(GpStringFormat* f, StringTrimming t);
Status GdipSetStringFormatHotkeyPrefix(GpStringFormat* f, HotkeyPrefix p);
Status GdipDeleteStringFormat(GpStringFormat* f);

// A family that is not installed gives FontFamilyNotFound (the Windows names
// Arial and Tahoma are served by their free stand-ins).
Status GdipCreateFontFamilyFromName(const char16_t* name, void* collection, GpFontFamily** family);
Status GdipDeleteFontFamily(GpFontFamily* family);
Status GdipCreateFont(const GpFontFamily* family, float emSize, int style, Unit unit,
                      GpFont** font);
Status GdipDeleteFont(GpFont* font);

Status GdipCreatePath(FillMode mode, GpPath** path);
Status GdipClosePathFigure(GpPath* path);
Status GdipAddPathLine(GpPath* path, float x1, float y1, float x2, float y2);
Status GdipAddPathArc(GpPath* path, float x, float y, float w, float h, float startAngle,
                      float sweepAngle);
Status GdipAddPathEllipse(GpPath* path, float x, float y, float w, float h);
Status GdipGetPointCount(GpPath* path, int* count);
Status GdipDeletePath(GpPath* path);

Status GdipCreateRegionRect(const RectF* rect, GpRegion** region);
Status GdipCreateRegionPath(GpPath* path, GpRegion** region);
Status GdipDeleteRegion(GpRegion* region);

// Images from the bytes of a picture (PNG, GIF, JPEG or BMP, told apart by
// their signatures, decoded by the game's own codecs).
Status GdipLoadImageFromStream(const std::vector<uint8_t>& bytes, GpImage** image);
Status GdipLoadImageFromStreamICM(const std::vector<uint8_t>& bytes, GpImage** image);
Status GdipCreateBitmapFromStream(const std::vector<uint8_t>& bytes, GpBitmap** bitmap);
Status GdipCreateBitmapFromStreamICM(const std::vector<uint8_t>& bytes, GpBitmap** bitmap);
Status GdipCreateBitmapFromScan0(int w, int h, int stride, int format, uint8_t* scan0,
                                 GpBitmap** bitmap);
// An image made from pixels we already hold.
Status GdipCreateBitmapFromImage(const QImage& img, GpBitmap** bitmap);
Status GdipGetImageWidth(GpImage* image, unsigned* w);
Status GdipGetImageHeight(GpImage* image, unsigned* h);
Status GdipGetImageFormat(GpImage* image, ImageFormat* format);
Status GdipGetImagePixelFormat(GpImage* image, int* format);
Status GdipBitmapGetPixel(GpBitmap* bitmap, int x, int y, ARGB* color);
// The bitmap composed over a background colour, as an opaque image.
Status GdipCreateHBITMAPFromBitmap(GpBitmap* bitmap, QImage* out, ARGB background);
Status GdipDisposeImage(GpImage* image);

Status GdipCreateImageAttributes(GpImageAttributes** attrs);
Status GdipSetImageAttributesColorKeys(GpImageAttributes* attrs, ColorAdjustType type, bool enable,
                                       ARGB low, ARGB high);
Status GdipDisposeImageAttributes(GpImageAttributes* attrs);

// The pixels of an image (tests, and the picture classes that copy them).
const QImage* imageOf(const GpImage* image);

}  // namespace vz::gdip
