/*
 * Measures and paints a push-button face from one GlowDrawInput: a background in two gradient
 * halves, border and focus frame, caption with optional notes, picture and drop-down arrow.
 * Measuring and painting both start with faceParts, which settles rectangles, layout and picture
 * size, and hand its result to measureCaption, so both rest on the same arithmetic. measureCaption
 * also chooses whether text goes through the GDI+ calls or the canvas, and painting follows that
 * choice. Painting runs back to front on one QPainter shared by the GDI+ surface and the canvas,
 * so the order of the steps and the half-pixel shift between them matter.
 */
#include "controls/widgets/glow_draw.h"

#include <QFontDatabase>
#include <algorithm>
#include <memory>

#include "controls/canvas/blend.h"
#include "controls/canvas/draw.h"
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/gdiplus.h"
#include "platform/graphics.h"

namespace vz {

using namespace gdip;

namespace {

constexpr int kRadius = 3;
constexpr int kSplitPart = 12;  // the drop-down half when the face is split
constexpr int kDarkerPart = -10;
constexpr int kPictureShrink = 8;  // centring leaves this much for the arrow
constexpr TColor kFocusColor = 14986633;
constexpr int kEdgeDarker = -5;
constexpr TColor kEdgeLight = 0xE6E6E6;  // white a tenth darker
constexpr int kArrowSize = 5;
// Used as the width, and in MeasureGlowButton also the height, of a layout area meant to be larger
// than the caption, so that wrapping comes from the caption's own line breaks and not from the
// area's edge.
constexpr int kCalcSize = 4096;

// TColor keeps red in the low byte and ARGB keeps blue there, so the outer bytes change places and
// the alpha is set to opaque. A resolved colour of 0xE4AD89 comes out as 0xFF89ADE4.
ARGB argbOf(TColor c) {
    TColor v = colorToRGB(c);
    return 0xFF000000u | (v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF);
}

// Owners of the drawing services' objects, freed at the end of the call.
template <class T, Status (*Del)(T*)>
struct Owned {
    T* p = nullptr;
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
        if (p) Del(p);
    }
    // Gives a creation call the address to fill. It does not free what p already holds, so it is
    // meant for an owner that is still empty; filling one twice would lose the first object.
    T** out() { return &p; }
    // Lets an owner be passed where the raw pointer is expected while ownership stays here. The
    // result is null as long as nothing was created.
    operator T*() const { return p; }
};
using Graphics = Owned<GpGraphics, GdipDeleteGraphics>;
using Pen = Owned<GpPen, GdipDeletePen>;
using Brush = Owned<GpBrush, GdipDeleteBrush>;
using Path = Owned<GpPath, GdipDeletePath>;
using Family = Owned<GpFontFamily, GdipDeleteFontFamily>;
using Font = Owned<GpFont, GdipDeleteFont>;
using Format = Owned<GpStringFormat, GdipDeleteStringFormat>;
using Image = Owned<GpImage, GdipDisposeImage>;
using Attributes = Owned<GpImageAttributes, GdipDisposeImageAttributes>;

// In these layouts picture and caption are stacked, so measureCaption adds their heights and takes
// the larger width; in the others it is the widths that add up.
bool isTopBottom(TButtonLayout l) {
    return l == blGlyphTop || l == blGlyphBottom || l == blGlyphTopAdjusted ||
           l == blGlyphBottomAdjusted;
}

// One half of the face: a solid fill, then a linear gradient over it or a
// radial one inside an ellipse reaching about half way down (or up).
void DrawGlowHalf(GpGraphics* g, const QRect& half, bool upper, TGDIPGradient kind, TColor start,
                  TColor end) {
    // QRect::right() is left + width - 1, so the edges are rebuilt as left + width and top +
    // height, which are the exclusive edges the callers started from.
    const int hl = half.left(), ht = half.top(), hr = half.left() + half.width(),
              hb = half.top() + half.height(), hw = hr - hl, hh = hb - ht;
    // The fills take the half's right and bottom edges as their size; with hl
    // 0 this spans the width, and a lower half runs past the face's bottom,
    // where it is clipped.
    Brush solid;
    // The solid colour goes down first, so the start colour still shows where the ellipse does not
    // reach or when a gradient brush cannot be created.
    GdipCreateSolidFill(argbOf(start), solid.out());
    GdipFillRectangle(g, solid, float(hl), float(ht), float(hr), float(hb));
    // A half without area has nothing for a gradient to run across, so it ends with the solid
    // fill.
    if (hw <= 0 || hh <= 0) return;
    if (kind == ggRadial) {
        Path ellipse;
        GdipCreatePath(FillModeAlternate, ellipse.out());
        // On a face 24 high at 0 the upper half runs from 0 to 12 and its ellipse from -4 to 8;
        // the lower half runs from 11 to 24 and its ellipse from 11 to 35, so only the ellipse's
        // upper part is in view.
        if (upper)
            GdipAddPathEllipse(ellipse, float(hl), float(ht - hh / 2 + 2), float(hr), float(hb));
        else
            GdipAddPathEllipse(ellipse, float(hl), float(ht), float(hr), float(hb));
        Brush radial;
        if (GdipCreatePathGradientFromPath(ellipse, radial.out()) != Ok) return;
        // The end colour is brightest at the face's outer edge, the top for the upper half and the
        // bottom for the lower, and fades to the start colour on the ellipse's outline, where it
        // blends into the solid fill.
        PointF centre{float(hl + hw / 2), float(upper ? ht : hb)};
        GdipSetPathGradientCenterPoint(radial, &centre);
        GdipSetPathGradientCenterColor(radial, argbOf(end));
        ARGB surround = argbOf(start);
        // The count is passed by pointer because the call also writes to it. One surround colour
        // serves the whole outline.
        int count = 1;
        GdipSetPathGradientSurroundColorsWithCount(radial, &surround, &count);
        // A path gradient paints only inside its own path, so filling the larger rectangle leaves
        // the solid colour around the ellipse untouched.
        GdipFillRectangle(g, radial, float(hl), float(ht), float(hr), float(hb));
        return;
    }
    // Radial has already returned, so a kind other than the two diagonals ends up as a vertical
    // gradient.
    const LinearGradientMode mode = kind == ggDiagonalForward ? LinearGradientModeForwardDiagonal
                                    : kind == ggDiagonalBackward
                                        ? LinearGradientModeBackwardDiagonal
                                        : LinearGradientModeVertical;
    // The gradient is laid out on the half's real size and not on the larger area filled below, so
    // the whole run from one colour to the other fits in the visible half.
    RectF r{float(hl), float(ht), float(hw), float(hh)};
    Brush linear;
    // The halves meet at the middle line in their end colours.
    if (GdipCreateLineBrushFromRect(&r, argbOf(upper ? start : end), argbOf(upper ? end : start),
                                    mode, WrapModeTile, linear.out()) != Ok)
        return;
    GdipFillRectangle(g, linear, float(hl), float(ht), float(hr), float(hb));
}

// Goes clockwise from the top left. The top line ends at x + w - d while its arc starts at x + w -
// radius; the path joins the two with a straight piece, so with x 0, w 20 and radius 3 the line to
// 14 is carried on to 17. With radius 0 the four lines alone give the rectangle.
void addRoundRect(GpPath* path, float x, float y, float w, float h, float radius) {
    const float d = 2 * radius;
    GdipAddPathLine(path, x + radius, y, x + w - d, y);
    GdipAddPathArc(path, x + w - d, y, d, d, 270, 90);
    GdipAddPathLine(path, x + w, y + radius, x + w, y + h - d);
    GdipAddPathArc(path, x + w - d, y + h - d, d, d, 0, 90);
    GdipAddPathLine(path, x + w - d, y + h, x + radius, y + h);
    GdipAddPathArc(path, x, y + h - d, d, d, 90, 90);
    GdipAddPathLine(path, x, y + h - d, x, y + radius);
    GdipAddPathArc(path, x, y, d, d, 180, 90);
    GdipClosePathFigure(path);
}

// The stroke runs on x + w and y + h themselves, so a caller passes one less than the face's size:
// a face of 75 by 25 at 0, 0 is outlined with 74 and 24.
void DrawRoundRectOutline(GpGraphics* g, TColor color, int x, int y, int w, int h, int radius) {
    Pen pen;
    GdipCreatePen1(argbOf(color), 1, UnitPixel, pen.out());
    if (radius == 0) {
        GdipDrawRectangle(g, pen, float(x), float(y), float(w), float(h));
        return;
    }
    Path path;
    GdipCreatePath(FillModeAlternate, path.out());
    addRoundRect(path, float(x), float(y), float(w), float(h), float(radius));
    GdipDrawPath(g, pen, path);
}

// The same path in dots, also for a radius of 0.
void DrawDottedRoundRect(GpGraphics* g, TColor color, int x, int y, int w, int h, int radius) {
    Pen pen;
    GdipCreatePen1(argbOf(color), 1, UnitPixel, pen.out());
    GdipSetPenDashStyle(pen, DashStyleDot);
    Path path;
    GdipCreatePath(FillModeAlternate, path.out());
    addRoundRect(path, float(x), float(y), float(w), float(h), float(radius));
    GdipDrawPath(g, pen, path);
}

// Makes a pen for this one line, for edges whose colour differs from the outline they belong to.
void line(GpGraphics* g, TColor color, float x1, float y1, float x2, float y2) {
    Pen pen;
    GdipCreatePen1(argbOf(color), 1, UnitPixel, pen.out());
    GdipDrawLine(g, pen, x1, y1, x2, y2);
}

// The left edge of a middle or right button: darker when it is hot or down,
// else a light line kept clear of the corners.
void innerLeftEdge(GpGraphics* g, TColor color, float x, float y, float h, bool hotOrDown) {
    if (hotOrDown)
        line(g, DarkerColor(color, kEdgeDarker), x, y, x, y + h);
    else
        line(g, kEdgeLight, x, y + 2, x, y + h - 2);
}

// bpLeft: rounded at the left; top and bottom run to the right edge, which
// is drawn a little darker.
void DrawGlowEdgesLeft(GpGraphics* g, TColor color, int xi, int yi, int wi, int hi, int ri) {
    const float x = float(xi), y = float(yi), w = float(wi), h = float(hi), r = float(ri),
                d = 2 * r;
    Pen pen;
    GdipCreatePen1(argbOf(color), 1, UnitPixel, pen.out());
    // The figure is left open at the right, so the path's own colour is not stroked where the
    // darker line goes. Segments are joined in the order they are added, from bottom right round
    // to top right; another order would draw joining lines across the face.
    Path path;
    GdipCreatePath(FillModeAlternate, path.out());
    GdipAddPathLine(path, x + w, y + h, x + r, y + h);
    GdipAddPathArc(path, x, y + h - d, d, d, 90, 90);
    GdipAddPathLine(path, x, y + h - d, x, y + r);
    GdipAddPathArc(path, x, y, d, d, 180, 90);
    GdipAddPathLine(path, x + r, y, x + w, y);
    GdipDrawPath(g, pen, path);
    // Drawn after the path, so the darker colour also wins where this line meets the ends of the
    // top and bottom edges.
    line(g, DarkerColor(color, kEdgeDarker), x + w, y, x + w, y + h);
}

// bpMiddle: no arcs; top and bottom start a pixel left of the rectangle.
void DrawGlowEdgesMiddle(GpGraphics* g, TColor color, int xi, int yi, int wi, int hi, int,
                         bool hotOrDown) {
    const float x = float(xi), y = float(yi), w = float(wi), h = float(hi);
    Pen pen;
    GdipCreatePen1(argbOf(color), 1, UnitPixel, pen.out());
    GdipDrawLine(g, pen, x - 1, y + h, x + w, y + h);
    GdipDrawLine(g, pen, x - 1, y, x + w, y);
    line(g, DarkerColor(color, kEdgeDarker), x + w, y, x + w, y + h);
    // Comes last so that, when hot or down, it lies over the top and bottom lines where they cross
    // x.
    innerLeftEdge(g, color, x, y, h, hotOrDown);
}

// bpRight: rounded at the right.
void DrawGlowEdgesRight(GpGraphics* g, TColor color, int xi, int yi, int wi, int hi, int ri,
                        bool hotOrDown) {
    const float x = float(xi), y = float(yi), w = float(wi), h = float(hi), r = float(ri),
                d = 2 * r;
    Pen pen;
    GdipCreatePen1(argbOf(color), 1, UnitPixel, pen.out());
    Path path;
    GdipCreatePath(FillModeAlternate, path.out());
    GdipAddPathLine(path, x, y, x + w - d, y);
    GdipAddPathArc(path, x + w - d, y, d, d, 270, 90);
    GdipAddPathLine(path, x + w, y + r, x + w, y + h - d);
    GdipAddPathArc(path, x + w - d, y + h - d, d, d, 0, 90);
    GdipAddPathLine(path, x + w, y + h, x, y + h);
    GdipDrawPath(g, pen, path);
    innerLeftEdge(g, color, x, y, h, hotOrDown);
}

// Builds the arrow from two shrinking lines and a one-pixel tip at x + 2, y + 2, with x, y as its
// top left corner. Pointing down the lines are rows; otherwise they are columns and the arrow
// points right. The shade pixels of the down arrow sit directly under its stepped edge.
void DrawDropArrow(Canvas& c, int x, int y, TColor color, bool down, TColor shade) {
    if (down) {
        DrawLine(c, x, y, x + kArrowSize, y, color);
        DrawLine(c, x + 1, y + 1, x + 4, y + 1, color);
        SetPixel(c, x + 2, y + 2, color);
        for (TPoint p :
             {TPoint{x, y + 1}, {x + 4, y + 1}, {x + 1, y + 2}, {x + 3, y + 2}, {x + 2, y + 3}})
            SetPixel(c, p.x, p.y, shade);
    } else {
        DrawLine(c, x, y, x, y + kArrowSize, color);
        DrawLine(c, x + 1, y + 1, x + 1, y + 4, color);
        SetPixel(c, x + 2, y + 2, color);
        for (TPoint p : {TPoint{x + 2, y + 1}, {x + 1, y + 4}, {x + 3, y + 2}})
            SetPixel(c, p.x, p.y, shade);
    }
}

// A picture decoded from its stored bytes for this one drawing.
bool decodePicture(const Graphic& picture, Image& image) {
    // Decoding the stored bytes keeps the file format known, which both callers test to tell
    // bitmaps from the rest. When this returns false they draw nothing.
    Bytes bytes;
    try {
        bytes = picture.saveToBytes();
    } catch (const PictureError&) {
        // A picture without file bytes is drawn from its pixels.
        return GdipCreateBitmapFromImage(picture.toImage(), image.out()) == Ok;
    }
    return GdipLoadImageFromStream(bytes, image.out()) == Ok;
}

// A bitmap picture is drawn with its bottom-left colour left out.
void DrawGDIPPictureAt(GpGraphics* g, int x, int y, const Graphic& picture) {
    Image image;
    if (!decodePicture(picture, image)) return;
    unsigned w = 0, h = 0;
    GdipGetImageWidth(image, &w);
    GdipGetImageHeight(image, &h);
    ImageFormat format = ImageFormatUndefined;
    GdipGetImageFormat(image, &format);
    // Other formats carry their own transparency if they have one, so they are drawn at full size
    // without a colour key.
    if (format != ImageFormatBMP) {
        GdipDrawImageRect(g, image, float(x), float(y), float(w), float(h));
        return;
    }
    ARGB key = 0;
    // Rows count from the top, so the bottom-left pixel is at row h - 1. Its alpha is then forced
    // to opaque, so a pixel read as 0x00FF00FF gives the key 0xFFFF00FF.
    GdipBitmapGetPixel(image, 0, int(h) - 1, &key);
    key |= 0xFF000000u;
    Attributes attrs;
    GdipCreateImageAttributes(attrs.out());
    // The low and high keys are the same, so exactly one colour drops out and neighbouring shades
    // stay visible.
    GdipSetImageAttributesColorKeys(attrs, ColorAdjustTypeDefault, true, key, key);
    GdipDrawImageRectRect(g, image, float(x), float(y), float(w), float(h), 0, 0, float(w),
                          float(h), UnitPixel, attrs, nullptr, nullptr);
}

void DrawGDIPPictureStretched(GpGraphics* g, Canvas& c, const QRect& r, const Graphic& picture) {
    Image image;
    if (!decodePicture(picture, image)) return;
    ImageFormat format = ImageFormatUndefined;
    GdipGetImageFormat(image, &format);
    // For a bitmap the canvas does both the scaling and the transparency, through a Bitmap made
    // from the decoded image; the colour key of DrawGDIPPictureAt is not used here.
    if (format == ImageFormatBMP) {
        Bitmap b(*imageOf(image));
        b.transparent = true;
        c.stretchDraw(r, b);
        return;
    }
    GdipDrawImageRect(g, image, float(r.x()), float(r.y()), float(r.width()), float(r.height()));
}

// The measured box of a text as the drawing services lay it out: placed in
// the layout rectangle by the format's alignments.
RectF alignedBox(const RectF& layout, RectF box, TButtonLayout l) {
    // These choices mirror the alignments measureCaption sets on the string format, and the two
    // must change together or the measured box will not match the drawn text. In a layout 100 wide
    // at 0, a box 40 wide lands at 0 for near, 60 for far and 30 when centred.
    const bool near = l == blGlyphLeftAdjusted, far = l == blGlyphRightAdjusted;
    const bool top = l == blGlyphTopAdjusted, bottom = l == blGlyphBottomAdjusted;
    box.x = near  ? layout.x
            : far ? layout.x + layout.width - box.width
                  : layout.x + (layout.width - box.width) / 2;
    box.y = top      ? layout.y
            : bottom ? layout.y + layout.height - box.height
                     : layout.y + (layout.height - box.height) / 2;
    return box;
}

// The drawing services' surface over the canvas's painter for one call. It
// puts pixel centres on whole coordinates, as the drawing services of the
// desktop do, so one-pixel outlines stay sharp; the painter's state is
// restored when it ends.
class Surface {
public:
    // The painter is borrowed and has to outlive this object. Its state is saved before the
    // graphics object is made, so later changes, including translations made straight on the
    // painter, are undone by the destructor.
    explicit Surface(QPainter& painter) : painter_(painter) {
        painter_.save();
        GdipCreateFromPainter(&painter_, &g_);
    }
    ~Surface() {
        // The graphics object works on the painter, so it goes before the painter's state is put
        // back.
        GdipDeleteGraphics(g_);
        painter_.restore();
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    operator GpGraphics*() const { return g_; }

private:
    QPainter& painter_;
    GpGraphics* g_ = nullptr;
};

// What measuring and painting both work out first: the content rectangle
// beside the drop-down part, the layout, the picture's size with the spacing
// on the caption's side, and the caption's text.
struct FaceParts {
    // Without a drop-down part, content is the whole face and drop stays an empty rectangle.
    QRect content, drop;
    QString notesText;
    TButtonLayout layout = blGlyphLeft;
    bool glyphUsable = false, forced = false, hasPicture = false, hasListImage = false;
    bool hasCaption = false;
    // Zero when there is no picture. With a drawn caption one of them also holds the spacing, so
    // they are not always the bare picture size.
    int pw = 0, ph = 0;
    QString text;  // the caption drawn, line breaks applied
};

FaceParts faceParts(const GlowDrawInput& in) {
    FaceParts f;
    const int L = in.rect.left(), T = in.rect.top(), Rt = in.rect.left() + in.rect.width(),
              B = in.rect.top() + in.rect.height();
    f.content = in.rect;
    if (in.dropDownButton) {
        if (in.dropDownPosition == dpRight) {
            // setRight takes the last pixel inside, hence the - 1: content then ends directly
            // before the first pixel of drop. The bottom position below works the same way on
            // heights.
            f.content.setRight(Rt - kGlowDropDownSize - 1);
            f.drop = QRect(QPoint(Rt - kGlowDropDownSize, T), QPoint(Rt - 1, B - 1));
        } else {
            f.content.setBottom(B - kGlowDropDownSize - 1);
            f.drop = QRect(QPoint(L, B - kGlowDropDownSize), QPoint(Rt - 1, B - 1));
        }
    }
    // The notes are joined with nothing between them, so a space or line break has to be part of
    // the strings. Having notes also overrides the requested layout with the left-adjusted one.
    f.notesText = in.notes.join(QString());
    f.layout = f.notesText.isEmpty() ? in.layout : blGlyphLeftAdjusted;

    // A glyph less than 2 pixels wide or high counts as absent, so the picture or the list image
    // takes its place.
    f.glyphUsable = in.glyphBitmap && in.glyphBitmap->width() >= 2 && in.glyphBitmap->height() >= 2;
    f.forced = in.pictureSize.width() > 0 && in.pictureSize.height() > 0;
    f.hasPicture = in.picture && !in.picture->empty();
    f.hasListImage = in.images && in.imageIndex >= 0;
    int& pw = f.pw;
    int& ph = f.ph;
    // The first source present wins: glyph, then picture, then list image. Section 12 of
    // DrawGlowButton goes through them in the same order and must keep doing so, or it would paint
    // one source at another's size.
    if (f.glyphUsable)
        pw = in.glyphBitmap->width(), ph = in.glyphBitmap->height();
    else if (f.hasPicture)
        pw = in.picture->width(), ph = in.picture->height();
    else if (f.hasListImage)
        pw = in.images->width(), ph = in.images->height();
    // A forced size replaces that of a glyph or picture only; list images keep their own.
    if (f.forced && (f.glyphUsable || f.hasPicture))
        pw = in.pictureSize.width(), ph = in.pictureSize.height();
    QString caption = in.caption;
    // Set even when drawCaption is off. The picture is then still placed as if beside a caption,
    // but no spacing is added to it.
    f.hasCaption = !caption.isEmpty() || !in.wideCaption.isEmpty();
    const TButtonLayout layout = f.layout;
    if (f.hasCaption && in.drawCaption) {
        // Testing for more than 0 keeps a face without a picture from getting a gap. A 16 pixel
        // picture with spacing 4 becomes 20 wide; for the top layouts the height grows instead,
        // and for the bottom layouts neither does.
        if (pw > 0 && (layout == blGlyphLeft || layout == blGlyphRight ||
                       layout == blGlyphLeftAdjusted || layout == blGlyphRightAdjusted))
            pw += in.spacing;
        if (ph > 0 && (layout == blGlyphTop || layout == blGlyphTopAdjusted)) ph += in.spacing;
    }
    if (f.hasCaption) {
        // "\n" in a caption breaks the line (a space when the picture size is
        // forced: those buttons are one line high).
        caption.replace(QLatin1String("\\n"), f.forced ? QStringLiteral(" ") : QStringLiteral("\n"),
                        Qt::CaseInsensitive);
        // The wide caption is only a substitute for an empty caption and is used as it stands,
        // without the replacement above.
        f.text = caption.isEmpty() ? in.wideCaption : caption;
    }
    return f;
}

// The drawing services' objects the caption and the notes are measured and
// drawn with.
struct CaptionTools {
    // Owned by the caller, so the fonts and the format made while measuring are still there for
    // drawing. Members are destroyed in reverse order, so the fonts go before the families they
    // were made from.
    Family captionFamily, notesFamily;
    Font font, notesFont;
    Format format;
};

// The caption's measured box (and the notes'), and the size the whole content
// needs.
struct CaptionBox {
    bool gdipText = false;  // drawn by the drawing services, else by the canvas
    // The caption's position and size, then the notes' width and height, which stay 0 when there
    // are no notes.
    float bx = 0, by = 0, bw = 0, bh = 0, nw = 0, nh = 0;
    // The caption's lower edge; DrawGlowButton places the arrow of a right-hand drop-down part by
    // it.
    int textBottom = 0;
    QSize size;
};

// Measures the caption and the notes laid out in P, which the picture narrows
// on the drawing services' path.
CaptionBox measureCaption(Canvas& c, GpGraphics* g, const GlowDrawInput& in, const FaceParts& f,
                          RectF& P, CaptionTools& t) {
    // An unknown face falls back to Arial.
    auto family = [](const QString& name, Family& fam) {
        // The UTF-16 copy is held in a variable so that its buffer lives through both calls. The
        // test on fam.p catches failures that come with another status.
        std::u16string n = name.toStdU16String();
        Status s = GdipCreateFontFamilyFromName(n.c_str(), nullptr, fam.out());
        if (s == FontFamilyNotFound || s == FontStyleNotFound || !fam.p)
            GdipCreateFontFamilyFromName(u"Arial", nullptr, fam.out());
    };
    // Only bold, italic and underline are passed on; other attributes of the font have no effect
    // on this path.
    auto styleOf = [](const QFont& font) {
        return (font.bold() ? FontStyleBold : 0) | (font.italic() ? FontStyleItalic : 0) |
               (font.underline() ? FontStyleUnderline : 0);
    };
    family(in.font.font.family(), t.captionFamily);
    family(in.notesFont.font.family(), t.notesFamily);

    CaptionBox m;
    const TButtonLayout layout = f.layout;
    const int pw = f.pw, ph = f.ph, spacing = in.spacing;
    const int w = f.content.width(), h = f.content.height();
    float &bx = m.bx, &by = m.by, &bw = m.bw, &bh = m.bh, &nw = m.nw, &nh = m.nh;
    QSize& size = m.size;
    // The drawing services are used only when smoothing is asked for and the font is scalable and
    // known to the font database. Otherwise the canvas measures and draws the text.
    m.gdipText =
        in.antiAlias != aaNone && isVectorFont(in.font.font) && isScreenFont(in.font.font.family());
    if (m.gdipText) {
        const std::u16string text16 = f.text.toStdU16String(),
                             notes16 = f.notesText.toStdU16String();
        GdipCreateFont(t.captionFamily, float(fontPoints(in.font.font)), styleOf(in.font.font),
                       UnitPoint, t.font.out());
        GdipCreateStringFormat(in.wordWrap ? 0 : StringFormatFlagsNoWrap, 0, t.format.out());
        GdipSetStringFormatAlign(t.format, layout == blGlyphLeftAdjusted ? StringAlignmentNear
                                           : layout == blGlyphRightAdjusted
                                               ? StringAlignmentFar
                                               : StringAlignmentCenter);
        GdipSetStringFormatLineAlign(t.format, layout == blGlyphTopAdjusted ? StringAlignmentNear
                                               : layout == blGlyphBottomAdjusted
                                                   ? StringAlignmentFar
                                                   : StringAlignmentCenter);
        // An ampersand marks the shortcut letter: it is not shown itself, and the character after
        // it is underlined.
        GdipSetStringFormatHotkeyPrefix(t.format, HotkeyPrefixShow);
        GdipSetStringFormatTrimming(t.format, StringTrimming(in.trimming));
        // The hint has to be set before measuring, as it can change the width of text, and it
        // stays on g for the drawing that follows.
        if (in.antiAlias == aaClearType) GdipSetTextRenderingHint(g, 5);
        if (in.antiAlias == aaAntiAlias) GdipSetTextRenderingHint(g, 4);
        RectF box;
        GdipMeasureString(g, text16.c_str(), int(text16.size()), t.font, &P, t.format, &box,
                          nullptr, nullptr);
        box = alignedBox(P, box, layout);
        bx = box.x, by = box.y, bw = box.width, bh = box.height;
        m.textBottom = roundEven(by + bh);
        // The caption has been measured in the full width by now; only the notes are measured in
        // the narrowed one. P belongs to the caller, so the change stays visible there.
        if (pw > 0) P.width -= float(pw + spacing);
        if (!f.notesText.isEmpty()) {
            GdipCreateFont(t.notesFamily, float(fontPoints(in.notesFont.font)),
                           styleOf(in.notesFont.font), UnitPoint, t.notesFont.out());
            RectF nbox;
            GdipMeasureString(g, notes16.c_str(), int(notes16.size()), t.notesFont, &P, t.format,
                              &nbox, nullptr, nullptr);
            nw = nbox.width, nh = nbox.height;
        }
        // pw and ph may already contain one spacing, and one more is added as a margin. With a
        // caption of 60 by 15, a 16 pixel picture widened to 20 at its side, and spacing 4, the
        // side-by-side size is 84 by 20.
        if (isTopBottom(layout))
            size = QSize(std::max(roundEven(bw) + spacing, pw + spacing),
                         roundEven(bh) + ph + spacing);
        else
            size = QSize(std::max(roundEven(nw), roundEven(bw)) + pw + spacing,
                         std::max(roundEven(bh) + spacing + roundEven(nh), ph + spacing));
        return m;
    }
    // From here on is the canvas path. It leaves c.font set to the last font measured, so drawing
    // has to set the font again.
    c.font = in.font;
    const int sx = roundEven(P.x), sy = roundEven(P.y);
    // drawText with DT_CALCRECT changes S to fit the text. A single line grows from the token
    // width of 2, while wrapped text starts very wide and so breaks only where the caption has
    // line breaks; DrawGlowButton measures again in the real width.
    QRect S(sx, sy, in.wordWrap ? kCalcSize : 2, 0);
    const int th =
        c.drawText(f.text, S, DT_CALCRECT | (in.wordWrap ? DT_WORDBREAK : DT_SINGLELINE));
    S.setHeight(th);
    // The lower edge of text centred in P: a height of 25 and text 13 high give 19.
    m.textBottom = (roundEven(P.height) + th) / 2;
    bw = float(S.width());
    bh = float(th);
    if (!f.notesText.isEmpty()) {
        c.font = in.notesFont;
        QRect N(sx, sy, 2, 0);
        const int res = c.drawText(f.notesText, N, DT_CALCRECT | DT_WORDBREAK);
        nw = float(N.width()), nh = float(res);
    }
    const int sl = S.left(), sr = S.left() + S.width(), st = S.top();
    switch (layout) {
    case blGlyphLeft:
        // sr - sl is the text's width, so this is the left edge of picture and caption centred as
        // one block: (100 - 40 - 20) / 2 = 20 for w 100, text 40 and pw 20.
        bx = float((w + sl - sr - pw) / 2), by = float(st);
        size = QSize(roundEven(bw) + pw + spacing, std::max(roundEven(bh) + spacing, ph + spacing));
        break;
    case blGlyphTop:
        bx = float(sl), by = float((h + st - th - ph - 2) / 2);
        size = QSize(std::max(roundEven(bw) + spacing, pw + spacing), roundEven(bh) + ph + spacing);
        break;
    case blGlyphRight:
    case blGlyphRightAdjusted:
        bx = float(sl), by = float(st);
        size = QSize(roundEven(bw) + pw + spacing, std::max(roundEven(bh) + spacing, ph + spacing));
        break;
    case blGlyphLeftAdjusted:
        bx = float(sl), by = float(st);
        // Notes are present only in this layout, so it is the one case here that takes their width
        // and height into account.
        size = QSize(std::max(roundEven(nw), roundEven(bw)) + pw + spacing,
                     std::max(roundEven(bh) + spacing + roundEven(nh), ph + spacing));
        break;
    default:
        bx = float(sl), by = float(st);
        size = QSize(std::max(roundEven(bw) + spacing, pw + spacing), roundEven(bh) + ph + spacing);
        break;
    }
    return m;
}

}  // namespace

bool isScreenFont(const QString& face) {
    // The desktop's screen fonts: the families the font database holds (the
    // faces the program serves among them), by the family a face is drawn in.
    const QString family = fontFamilyFor(face);
    const QStringList families = QFontDatabase::families();
    // Either name is enough: a face missing under its own name still counts when the family it is
    // drawn in is there.
    return std::any_of(families.begin(), families.end(), [&](const QString& f) {
        return f.compare(face, Qt::CaseInsensitive) == 0 ||
               f.compare(family, Qt::CaseInsensitive) == 0;
    });
}

bool isVectorFont(const QFont& font) {
    // An outline face (the vector bit); no face of the desktop is a device
    // font.
    return QFontDatabase::isScalable(QFontInfo(font).family());
}

QSize MeasureGlowButton(Canvas& c, const GlowDrawInput& in) {
    const FaceParts f = faceParts(in);
    // No caption means no spacing was added, so this is the bare picture size, or 0 by 0 without a
    // picture. The drop-down part is not included in the size returned here or below.
    if (!f.hasCaption) return QSize(f.pw, f.ph);
    Surface g(c.painter());
    GdipSetSmoothingMode(g, SmoothingModeAntiAlias);
    CaptionTools tools;
    // Laid out without limits, the caption takes the room it asks for.
    RectF P{float(f.content.left()), float(f.content.top()), float(kCalcSize), float(kCalcSize)};
    return measureCaption(c, g, in, f, P, tools).size;
}

void DrawGlowButton(Canvas& c, const GlowDrawInput& in) {
    const int L = in.rect.left(), T = in.rect.top(), Rt = in.rect.left() + in.rect.width(),
              B = in.rect.top() + in.rect.height();
    const int W = Rt - L, H = B - T, H2 = H / 2, r = in.rounded ? kRadius : 0;
    const GlowColorSet& col = in.colors;

    // 1. The drop-down part, the content rectangle, the picture's size.
    const FaceParts f = faceParts(in);
    const QRect& content = f.content;
    const QRect& drop = f.drop;
    const QString& notesText = f.notesText;
    const TButtonLayout layout = f.layout;
    const bool glyphUsable = f.glyphUsable, forced = f.forced, hasPicture = f.hasPicture,
               hasListImage = f.hasListImage, hasCaption = f.hasCaption;
    const int pw = f.pw, ph = f.ph;
    // These hold the whole face until a caption replaces them with the content size; a picture
    // without a caption is centred in the whole face.
    int w = W, h = H;

    // 2. The surface.
    Surface g(c.painter());
    QPainter& painter = c.painter();

    // 3. The background halves.
    auto half = [](int l, int t, int rr, int b) {
        // Takes exclusive right and bottom edges and turns them into QRect's inclusive corners.
        return QRect(QPoint(l, t), QPoint(rr - 1, b - 1));
    };
    if (!in.noBackground) {
        if (in.dropDownButton && in.hotOrDownColours && in.dropDownSplit) {
            // When this is true the drop-down part takes the colours passed through dark() and the
            // main part takes them unchanged; otherwise it is the other way round, so the two
            // parts always differ in treatment.
            const bool overDrop = in.dropDownState == 2;
            const auto dark = [](TColor x) { return DarkerColor(x, kDarkerPart); };
            const TColor mc = overDrop ? col.color : dark(col.color),
                         mct = overDrop ? col.colorTo : dark(col.colorTo),
                         mm = overDrop ? col.mirror : dark(col.mirror),
                         mmt = overDrop ? col.mirrorTo : dark(col.mirrorTo);
            const TColor dc = overDrop ? dark(col.color) : col.color,
                         dct = overDrop ? dark(col.colorTo) : col.colorTo,
                         dm = overDrop ? dark(col.mirror) : col.mirror,
                         dmt = overDrop ? dark(col.mirrorTo) : col.mirrorTo;
            const TGDIPGradient dropKind = overDrop ? col.gradient : ggRadial;
            if (in.dropDownPosition == dpRight) {
                DrawGlowHalf(g, half(L, T + H2 - 1, Rt - kSplitPart, B), false, col.gradientMirror,
                             mm, mmt);
                DrawGlowHalf(g, half(L, T, Rt - kSplitPart, B - H2), true, col.gradient, mc, mct);
                DrawGlowHalf(g, half(Rt - kSplitPart, T + H2 - 1, Rt, B), false, col.gradientMirror,
                             dm, dmt);
                DrawGlowHalf(g, half(Rt - kSplitPart, T, Rt, B - H2), true, dropKind, dc, dct);
            } else {
                const int k = (B - T - kSplitPart) / 2;
                DrawGlowHalf(g, half(L, T + k - 1, Rt, B - kSplitPart), false, col.gradientMirror,
                             mm, mmt);
                DrawGlowHalf(g, half(L, T, Rt, B - kSplitPart - k), true, col.gradient, mc, mct);
                // This strip has to come last. On a face 36 high at 0, the main part's lower half
                // starts at 11 and is filled 24 high, down to 35, which runs into the strip that
                // starts at 24.
                DrawGlowHalf(g, half(L, B - kSplitPart, Rt, B), true, dropKind, dc, dct);
            }
        } else {
            // The lower half is painted first because the two overlap. With a height of 25 it
            // covers 11 to 25 and the upper half 0 to 13, so the upper one must cover the shared
            // rows.
            DrawGlowHalf(g, half(L, T + H2 - 1, Rt, B), false, col.gradientMirror, col.mirror,
                         col.mirrorTo);
            DrawGlowHalf(g, half(L, T, Rt, B - H2), true, col.gradient, col.color, col.colorTo);
        }
    }

    // 4. Shapes and text from here on are anti-aliased.
    GdipSetSmoothingMode(g, SmoothingModeAntiAlias);
    // Moves whole coordinates onto pixel centres for the outlines. The canvas's text path takes
    // the shift back for itself, and section 12 takes it back for the rest of the call.
    painter.translate(0.5, 0.5);

    // 5, 6. Border and focus frame.
    if (!in.noBackground && in.border) {
        const bool hotOrDown = in.mouseInControl || in.down;
        switch (in.position) {
        case bpStandalone: DrawRoundRectOutline(g, col.border, L, T, Rt - 1, B - 1, r); break;
        case bpLeft: DrawGlowEdgesLeft(g, col.border, L, T, Rt - 1, B - 1, r); break;
        case bpMiddle: DrawGlowEdgesMiddle(g, col.border, L, T, Rt - 1, B - 1, r, hotOrDown); break;
        case bpRight: DrawGlowEdgesRight(g, col.border, L, T, Rt - 1, B - 1, r, hotOrDown); break;
        }
    }
    // Two frames nested inside the border: on a face 75 wide at 0 the border runs from 0 to 74,
    // the solid frame from 1 to 73 and the dotted one from 2 to 72.
    if (in.focusBorder) {
        DrawRoundRectOutline(g, kFocusColor, L + 1, T + 1, Rt - 3, B - 3, r);
        DrawDottedRoundRect(g, clGray, L + 2, T + 2, Rt - 5, B - 5, r);
    }

    int px = 0, py = 0, textBottom = 0;
    // 7-11. The caption and the notes, measured in the content rectangle.
    if (hasCaption) {
        const QString& text = f.text;
        // From here w and h are the content's size, without the drop-down part, and section 12
        // sees these values too.
        w = content.width(), h = content.height();
        RectF P{float(content.left()), float(content.top()), float(w), float(h)};
        CaptionTools tools;
        const CaptionBox box = measureCaption(c, g, in, f, P, tools);
        const bool gdipText = box.gdipText;
        const float bx = box.bx, bw = box.bw, bh = box.bh, nh = box.nh;
        textBottom = box.textBottom;
        // The caption in the font's colour, grey when the button is off.
        const TColor textColor = in.enabled ? in.font.color : clGray;

        // Where the picture and the text go.
        if (!in.wordWrap) P = RectF{float(L), float(T), float(w), float(h)};
        const int half_h = std::max(0, (h - ph) / 2) + T;
        const int centre_x = std::max(0, (w - pw) / 2) + L;
        switch (layout) {
        case blGlyphLeft:
        case blGlyphLeftAdjusted:
            P.x = float(L + pw + 2), P.width = float(w - pw - 2);
            // bx means different things on the two paths. With w 100, text 40 and pw 20, the
            // drawing services centre the text alone, giving 30, and half the picture is taken off
            // to get 20; the canvas path already holds 20 as the block's left edge.
            px = gdipText || layout == blGlyphLeftAdjusted ? roundEven(bx - pw / 2) : roundEven(bx);
            px = std::max(px, 2);
            py = half_h;
            break;
        case blGlyphTop:
        case blGlyphTopAdjusted:
            P.y = float(T + ph), P.height = float(h - ph - 2);
            px = centre_x;
            if (layout == blGlyphTop)
                py = roundEven(P.y) + std::max(0, roundEven(P.height - bh) / 2) - ph -
                     (gdipText ? 0 : 4);
            else
                py = roundEven(P.y) - ph;
            py = std::max(py, 2);
            break;
        case blGlyphBottom:
            P.y = 2, P.height = float(h - ph - 2);
            px = centre_x;
            // Puts the picture under the centred caption: with h 60, ph 16 and text 14 high on the
            // drawing services' path, the text takes 16 to 30 and the picture starts at 30. The
            // next line keeps it 2 pixels off the bottom when the text is too tall.
            py = std::max(0, roundEven(P.height - bh) / 2) + roundEven(bh + (gdipText ? 2 : 5));
            if (py > h - ph) py = h - ph - 2;
            break;
        case blGlyphBottomAdjusted:
            P.y = 2, P.height = float(h - ph - (gdipText ? 2 : 4));
            px = centre_x;
            if (gdipText) {
                py = std::max(0, h / 2) + roundEven(bh + 2);
                if (py > h - ph) py = h - ph - 2;
            } else {
                py = h - ph - 2;
            }
            break;
        case blGlyphRight:
            P.x = 2, P.width = float(w - pw - 4);
            // The gap left of the text, the text and 4 pixels more. With w 100, text 40 and pw 20
            // that is 18 + 40 + 4 = 62.
            px = std::max(0, roundEven(P.width - bw) / 2) + roundEven(bw) + 4;
            if (px > w - pw) px = w - pw - 2;
            // pw holds the spacing as well as the picture, so the picture itself starts one
            // spacing further right. This follows the limit above: 78 + 4 is 82, and a 16 pixel
            // picture ends at 98 of 100.
            px += in.spacing;
            py = half_h;
            break;
        case blGlyphRightAdjusted:
            P.x = 2, P.width = float(w - pw - 4);
            px = w - pw - 2 + in.spacing;
            py = half_h;
            break;
        }
        if (in.fullRectGlyph) {
            P = RectF{float(L), float(T), float(Rt), float(B)};
            // The glyph is a backdrop in this mode, so it is painted before the caption, and
            // section 12 leaves it out.
            if (in.drawGlyph && glyphUsable) c.draw(px, py, *in.glyphBitmap);
        }

        if (in.drawCaption) {
            if (gdipText) {
                const std::u16string text16 = text.toStdU16String(),
                                     notes16 = notesText.toStdU16String();
                Brush textBrush;
                GdipCreateSolidFill(argbOf(textColor), textBrush.out());
                if (!notesText.isEmpty()) {
                    // With notes the two texts are centred as a pair, so the format must start at
                    // the top of P and P.y is moved instead. With P 60 high, a caption of 15 and
                    // notes of 25, the caption starts 10 down and the notes 25 down.
                    GdipSetStringFormatLineAlign(tools.format, StringAlignmentNear);
                    P.y += (P.height - roundEven(bh) - roundEven(nh)) / 2;
                }
                P.x -= 1;
                GdipDrawString(g, text16.c_str(), int(text16.size()), tools.font, &P, tools.format,
                               textBrush);
                if (!notesText.isEmpty()) {
                    P.y += roundEven(bh);
                    Brush notesBrush;
                    GdipCreateSolidFill(argbOf(in.notesFont.color), notesBrush.out());
                    GdipDrawString(g, notes16.c_str(), int(notes16.size()), tools.notesFont, &P,
                                   tools.format, notesBrush);
                }
            } else {
                painter.save();
                // The canvas draws on whole pixels, so the half-pixel shift is taken back for this
                // text only; the restore below brings it back for section 12 to undo.
                painter.translate(-0.5, -0.5);
                QRect S(roundEven(P.x), roundEven(P.y), roundEven(P.width), roundEven(P.height));
                c.brush.style = BrushStyle::Clear;
                // DT_VCENTER and DT_BOTTOM work only together with DT_SINGLELINE, which is why
                // wrapped text gets its top edge worked out by hand further down.
                unsigned flags = in.wordWrap ? DT_WORDBREAK : DT_SINGLELINE;
                switch (layout) {
                case blGlyphTop:
                case blGlyphTopAdjusted: flags |= DT_CENTER; break;
                case blGlyphLeftAdjusted:
                    S.setLeft(S.left() + 2);
                    if (notesText.isEmpty())
                        flags |= DT_VCENTER;
                    else
                        S.setTop((S.height() - roundEven(bh) - roundEven(nh)) / 2);
                    break;
                case blGlyphRightAdjusted: flags |= DT_RIGHT | DT_VCENTER; break;
                case blGlyphBottomAdjusted: flags |= DT_CENTER | DT_BOTTOM; break;
                default: flags |= DT_CENTER | DT_VCENTER; break;
                }
                QRect R2 = S;
                c.font = in.font;
                // Has to follow the assignment of the whole font, which would otherwise overwrite
                // it with the font's own colour.
                c.font.color = textColor;
                if (in.wordWrap) {
                    QRect m = S;
                    // Measures the height the text needs when wrapped in its real width. It works
                    // on the copy m because DT_CALCRECT changes the rectangle it is given.
                    const int th2 = c.drawText(text, m, flags | DT_CALCRECT);
                    const int bottom = R2.top() + R2.height();
                    // With the picture on top the text starts right below it; bottom-adjusted text
                    // ends at the rectangle's lower edge, and top-adjusted text keeps the top it
                    // has.
                    if (layout == blGlyphTop)
                        R2.setTop(py + ph);
                    else if (layout == blGlyphBottomAdjusted)
                        R2.setTop(bottom - th2);
                    else if (layout != blGlyphTopAdjusted)
                        R2.setTop((R2.height() - th2) / 2);
                    R2.setBottom(bottom - 1);
                }
                c.drawText(text, R2, flags);
                if (!notesText.isEmpty()) {
                    R2.moveTop(R2.top() + roundEven(bh));
                    R2.setHeight(roundEven(nh));
                    c.font = in.notesFont;
                    c.drawText(notesText, R2, flags);
                }
                painter.restore();
            }
        }
    }

    // 12. The picture, then the drop-down separator and arrow.
    painter.translate(-0.5, -0.5);
    if (in.drawGlyph && !in.fullRectGlyph) {
        // Only a picture without a caption uses these. With a drop-down part at the right of a
        // face 60 wide, a 16 pixel picture goes to (52 - 16) / 2 = 18 and not to 22.
        int cw = w, chh = h;
        if (in.dropDownButton) (in.dropDownPosition == dpBottom ? chh : cw) -= kPictureShrink;
        // With a caption the position is already known and the size passed in is ignored. Without
        // one, pw and ph hold no spacing, so centring by them is exact; a picture larger than the
        // face starts at its top left corner.
        auto at = [&](int iw, int ih) {
            return hasCaption
                       ? QPoint(px, py)
                       : QPoint(std::max(0, (cw - iw) / 2) + L, std::max(0, (chh - ih) / 2) + T);
        };
        if (glyphUsable) {
            QPoint p = at(pw, ph);
            if (forced) {
                // The transparent flag is set on a copy, so the caller's glyph keeps its own
                // setting. The target takes in.pictureSize and not pw and ph, which may include
                // the spacing and would stretch the picture too far.
                Bitmap b = *in.glyphBitmap;
                b.transparent = true;
                c.stretchDraw(QRect(p, in.pictureSize), b);
            } else {
                c.draw(p.x(), p.y(), *in.glyphBitmap);
            }
        } else if (hasPicture) {
            QPoint p = at(pw, ph);
            if (forced)
                DrawGDIPPictureStretched(g, c, QRect(p, in.pictureSize), *in.picture);
            else
                DrawGDIPPictureAt(g, p.x(), p.y(), *in.picture);
        } else if (hasListImage && in.imageIndex != -1) {
            // Asks the list for its size because pw may include the spacing. Whether the image
            // looks enabled depends on imagesEnabled and not on the button's own state.
            QPoint p = at(in.images->width(), in.images->height());
            in.images->draw(painter, p.x(), p.y(), in.imageIndex, in.imagesEnabled);
        }
    }
    if (in.dropDownButton) {
        c.brush.style = BrushStyle::Clear;
        const int dl = drop.left(), dt = drop.top(), dr = drop.left() + drop.width(),
                  db = drop.top() + drop.height();
        if (in.hotOrDownColours && in.dropDownSplit) {
            // The separator runs along the edge shared with the content: the top edge of a strip
            // at the bottom, the left edge of one at the right.
            if (in.dropDownPosition == dpBottom)
                DrawLine(c, dl, dt, dr, dt, col.border);
            else
                DrawLine(c, dl, dt, dl, db, col.border);
        }
        // Centres the arrow in the strip: from 84 to 100 it starts at 84 + (16 - 5) / 2 = 89.
        const int ax = dl + (dr - dl - kArrowSize) / 2;
        // Beside a caption the arrow sits just above the text's bottom.
        const int ay = in.dropDownPosition == dpBottom || !hasCaption ? dt + 1 + (db - dt - 3) / 2
                                                                      : textBottom - 8;
        DrawDropArrow(c, ax, ay, in.enabled ? clBlack : clGray, in.arrowDown, clWhite);
    }
}

}  // namespace vz
