// Visual styles: the desktop's own look for the parts that themed controls
// draw (header items and the header's rest, the tree's expand glyph, the list
// view's frame, push buttons, check boxes, radio buttons, the combo box's
// drop-down button, the edit's frame, the spin buttons, the scroll bar's
// arrows, thumbs and tracks in both orientations), drawn through Qt's style,
// the desktop's style or Fusion where the desktop sets none; a part in its
// disabled state takes the style's disabled colours. A control asks whether
// styles are in use (the application is themed and the theme is active) and
// draws its classic look when they are not. Parts are named by theme class,
// part and state numbers, as the controls' own drawing rules name them.
#pragma once
#include <QRect>
#include <functional>
#include <string_view>

class QPainter;
class QStyle;

namespace vz::themes {

// The application is themed: a desktop application runs with a style.
bool appThemed();
// The theme is active: the desktop's look is switched on (setActive).
bool themeActive();
// Switches the desktop's look on or off for the whole program (on at start);
// off, every themed control draws its classic look.
void setActive(bool on);

// The style that draws the parts; null without a desktop application.
QStyle* style();

// Draws the part into r. False (nothing drawn) when there is no style, or
// the class, part or state is not one the controls use.
bool drawPart(QPainter& p, const QRect& r, std::string_view themeClass, int part, int state);

// Tests: makes the two questions run `probe` first, which may throw as a
// failing desktop service would; an empty function removes it.
void setProbeForTest(std::function<void()> probe);

}  // namespace vz::themes
