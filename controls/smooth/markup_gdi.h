// The GDI back-end of the markup renderer and its entry MarkupDrawEx, used by
// the markup label and the markup check and radio boxes (controls/widgets):
// runs drawn on a canvas bottom-aligned in their rectangle, cut with an
// ellipsis when word wrap is off, body and paragraph backgrounds, rotated
// text, the focus frame of the focused anchor, "idx:" pictures and the
// desktop's shell icons ("ssys:", "lsys:") sized by the screen's pixels per
// inch, named pictures from the caller's container and pictures at addresses
// from the caller's cache: drawn at their own size (an animated GIF's frame at
// its place) or, with WIDTH and HEIGHT, stretched into that box.
//
// Text is always drawn without the prefix rule: a lone "&" in a name shows as
// "&" and underlines nothing; "&amp;" shows as one "&".
#pragma once
#include <string>
#include <string_view>

#include "controls/markup/markup_render.h"
#include "platform/color.h"

namespace vz {
class Canvas;
class Graphic;
class ImageList;
}  // namespace vz

namespace vz::smooth {

// Where the GDI back-end finds the pictures of IMG and BODY tags: the
// markup label's picture container (by name) and its picture cache (by
// address). The widgets' containers implement it.
class MarkupPictureSource {
public:
    virtual ~MarkupPictureSource() = default;
    // The picture of that name or address, or nullptr.
    virtual Graphic* findPicture(const std::string& name) = 0;
};

// What the back-end asks of a picture of the markup label's own kind (an
// animated GIF shows one frame): its frame information made ready, the place
// of the frame it shows within the picture's area, and its stretch flag,
// which the back-end sets before it draws the picture into a box of the
// tag's WIDTH and HEIGHT.
class MarkupFramedPicture {
public:
    virtual ~MarkupFramedPicture() = default;
    virtual void prepareFrames() = 0;
    virtual int frameLeft() const = 0;
    virtual int frameTop() const = 0;
    // The size the picture takes in the text: an animated GIF's whole area.
    virtual int areaWidth() const = 0;
    virtual int areaHeight() const = 0;
    virtual void setStretch(bool on) = 0;
};

// Measures, draws or hit-tests markup on a canvas; the canvas font is the
// base font (see markup::Params). The canvas gets its font and brush back.
bool MarkupDrawEx(Canvas& canvas, std::string_view text, const markup::Params& p,
                  const ImageList* images, MarkupPictureSource* pictures,
                  MarkupPictureSource* pictureCache, markup::Result& out);

// The two-colour gradient of the markup's backgrounds and the markup label's:
// `steps` bands (0 is taken as 1), colour changing along x when horizontal,
// each channel and each band's start rounded to the nearest (ties to even);
// an outline in `border` unless it is clNone.
void GradientFill(Canvas& c, TColor from, TColor to, bool horizontal, const markup::Rect& r,
                  int steps, TColor border);

}  // namespace vz::smooth
