// DrawGlowButton: the whole face of a glow button (upper gradient half, lower
// mirror half, border, focus frame, picture, caption, notes, drop-down arrow)
// from explicit inputs, drawn through the GDI+-like drawing services;
// MeasureGlowButton: the size the same content needs. The button
// (glow_button.h) chooses the inputs; this file keeps no state between calls.
#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "controls/widgets/glow_appearance.h"
#include "controls/widgets/widget_types.h"
#include "platform/canvas.h"

namespace vz {

class Bitmap;
class Graphic;
class ImageList;

enum TDropDownPosition { dpRight, dpBottom };
enum TButtonPosition { bpStandalone, bpLeft, bpMiddle, bpRight };
enum TAntiAlias { aaNone, aaClearType, aaAntiAlias };
// Trimming of a caption that does not fit (the drawing services' values).
enum TGlowTrimming {
    StringTrimmingNone,
    StringTrimmingCharacter,
    StringTrimmingWord,
    StringTrimmingEllipsisCharacter,
    StringTrimmingEllipsisWord,
    StringTrimmingEllipsisPath
};

struct GlowDrawInput {
    QRect rect;             // the client rectangle (left and top 0)
    GlowColorSet colors{};  // face colours, border and gradient kinds
    QString caption;        // drawn texts; the wide caption when empty
    QString wideCaption;
    bool drawCaption = true;
    CanvasFont font;  // caption font and colour
    const ImageList* images = nullptr;
    int imageIndex = -1;
    bool imagesEnabled = true;
    TButtonLayout layout = blGlyphLeft;
    bool dropDownButton = false;
    bool hotOrDownColours = false;
    bool enabled = true;
    bool focusBorder = false;
    TDropDownPosition dropDownPosition = dpRight;
    const Graphic* picture = nullptr;  // file-backed picture, or none
    QSize pictureSize{0, 0};           // forced size; (0, 0) the natural one
    TAntiAlias antiAlias = aaClearType;
    bool drawGlyph = true;
    const Bitmap* glyphBitmap = nullptr;
    int dropDownState = 0;  // 0 none, 1 over the main part, 2 over the drop-down part
    bool noBackground = false;
    bool mouseInControl = false;
    TButtonPosition position = bpStandalone;
    bool dropDownSplit = true;
    bool border = true;
    bool fullRectGlyph = false;
    bool wordWrap = true;
    bool rounded = true;
    bool arrowDown = true;
    int spacing = 2;
    TGlowTrimming trimming = StringTrimmingNone;
    QStringList notes;
    CanvasFont notesFont;
    bool down = false;
};

// The drop-down part is this wide (or high).
constexpr int kGlowDropDownSize = 14;

// The size the face's content (picture, caption and notes, with their
// spacing) needs, laid out without limits. Nothing is drawn.
QSize MeasureGlowButton(Canvas& c, const GlowDrawInput& in);

// Draws a glow button face on the canvas, in the input's rectangle.
void DrawGlowButton(Canvas& c, const GlowDrawInput& in);

// The caption is drawn with the anti-aliased text engine when anti-aliasing
// is on, its font is an outline face and its face is one of the desktop's
// screen fonts.
bool isScreenFont(const QString& face);
// Whether a font is an outline (vector) face.
bool isVectorFont(const QFont& font);

}  // namespace vz
