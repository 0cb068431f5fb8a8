// The look of the controls with visual styles switched off: the desktop's
// classic 3-D edges, frame-control buttons (the scroll arrows, the combo
// button), the checker-pattern scroll track. Also the controls' binding to
// the visual styles (platform/themes.h: the two questions and the themed
// parts) and the small colour-scheme table of the grid's Office 2007 header
// style.
#pragma once
#include "controls/canvas/draw.h"

namespace vz {

// Visual styles are in use: the application is themed and its theme is
// active. A failure of the desktop while asking raises "Error in Themes".
bool ThemesAvailable();
// ThemesAvailable for a control about to paint: an error is shown in the
// game's message box (once the paint is over) and the classic look is used.
bool ThemesInUse();
// Draws theme part `part` in `state` of `themeClass` over r; false when
// nothing was drawn (no style, or a part the desktop's look does not have),
// so the caller draws its classic look.
bool DrawThemedPart(Canvas& c, const TRect& r, const char* themeClass, int part, int state);

// Entry `colour` (0..21, taken modulo 128) of a colour scheme; scheme 0 means
// the scheme in use, which is always 2. Unknown entries are 0.
TColor SchemeColor(int colour, int scheme = 0);

// 3-D edges (the desktop's DrawEdge): raised or sunken, outer and inner ring.
enum EdgeKind {
    EDGE_RAISED,
    EDGE_SUNKEN,
    EDGE_ETCHED,
    EDGE_BUMP,
    BDR_RAISEDINNER,
    BDR_SUNKENOUTER
};
// Draws the edge inside r and returns r shrunk by the edge's width (the
// BF_ADJUST result).
TRect DrawEdge(Canvas& c, const TRect& r, EdgeKind kind);

// Frame-control buttons.
enum ArrowKind { ARROW_UP, ARROW_DOWN, ARROW_LEFT, ARROW_RIGHT, ARROW_COMBO };
// A button face with an arrow: raised, or flat (one shadow line) when pushed;
// the arrow grey when disabled.
void DrawScrollButton(Canvas& c, const TRect& r, ArrowKind arrow, bool pushed, bool disabled);
// A small solid triangle of the given size (height of an up arrow) centred
// in r.
void DrawArrowGlyph(Canvas& c, const TRect& r, ArrowKind arrow, int size, TColor color);
// The scroll track: pressed cl3DDkShadow, else the checker pattern of
// clBtnHighlight and clScrollBar.
void DrawScrollTrack(Canvas& c, const TRect& r, bool pressed);
// A raised thumb: the raised edge, the inside filled clBtnFace.
void DrawScrollThumb(Canvas& c, const TRect& r);

}  // namespace vz
