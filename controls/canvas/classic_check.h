// The desktop's classic check box and radio button indicators, as its frame-
// control drawing gives them with visual styles off: a 13 x 13 sunken box
// with the tick, and a 12 x 12 sunken circle with the dot; flat variants with
// a one-pixel frame; the inactive look in grey. Used by the markup check box
// and radio button; any control that shows a classic box may use them.
#pragma once
#include "controls/canvas/draw.h"

namespace vz {

// The box fills r's top-left 13 x 13 pixels.
void DrawClassicCheck(Canvas& c, const TRect& r, bool checked, bool inactive, bool flat);
// The circle fills r's top-left 12 x 12 pixels.
void DrawClassicRadio(Canvas& c, const TRect& r, bool checked, bool inactive, bool flat);

}  // namespace vz
