// The markup renderer: the small HTML-like markup the screens write for their
// tables, reports, notices and captions (FONT, B, I, U, S, SHAD, SUB, SUP, P,
// BR, HR, IND column stops, OFS, LI/UL lists, IMG pictures, A anchors, HI, E,
// Z, BODY, BLINK, R), cut into lines and runs, measured, aligned and drawn in
// two passes, and hit-tested.
//
// This file is the layout engine only, plain C++ over a Backend that measures
// and draws: the GDI+ back-end (markup_gdip.h) serves the smooth panel and the
// smooth message dialog, the GDI back-end (markup_gdi.h) the markup label and
// the markup check and radio boxes. Fonts, pixels and picture lookup are the
// back-ends'; a fixed-width back-end in the tests measures without a display.
//
// Markup is UTF-8 text. Names from files or users enter it only through
// escapamarkup (shell/markup_text.h); every entity of a run is decoded once,
// so an escaped "&lt;" shows as "&lt;" and never as "<".
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace vz::markup {

// Colours as the controls give them: 0x00BBGGRR, 0xFF0000nn for system
// colour nn, kNone for no colour.
using Color = uint32_t;
constexpr Color kNone = 0x1FFFFFFF;

// Left, top, right, bottom in pixels.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

struct Font {
    std::string face = "Tahoma";
    int size = 8;  // points
    Color color = 0;
    bool bold = false, italic = false, underline = false, strikeOut = false;
    bool operator==(const Font&) const = default;
};

// What a back-end knows of a picture named by an IMG source.
struct Picture {
    bool found = false;
    int width = 0, height = 0;
    // Drawn where the pen stands without moving it (an image-list entry
    // printed by the GDI back-end).
    bool penStays = false;
};

// The measuring and drawing primitives of one drawing target. The two
// back-ends lay out slightly differently; gdiplus() tells the engine which
// rules apply (see the table in markup_render.cpp).
class Backend {
public:
    virtual ~Backend() = default;
    virtual bool gdiplus() const = 0;
    // Once per call, before anything else; word wrap off lets the GDI
    // back-end cut runs with an ellipsis.
    virtual void begin(bool wordWrap) {}
    // Once per call, after everything (restores the target's state).
    virtual void end() {}
    // Height and width of a run in a font; r is where the run starts (pen,
    // line top, line right, run bottom).
    virtual int textHeight(const Font& f, std::string_view text) = 0;
    virtual int textWidth(const Font& f, std::string_view text, const Rect& r) = 0;
    // Draws a run in r with an optional background (kNone: transparent) and
    // returns its right edge. nextWord is the word that follows the run in
    // the markup (the GDI+ back-end runs an underline on under the space).
    virtual int drawText(const Font& f, std::string_view text, const Rect& r, Color background,
                         std::string_view nextWord) {
        return r.left + textWidth(f, text, r);
    }
    // A 1-pixel black line from (x1, y) to (x2, y).
    virtual void drawRule(int x1, int x2, int y) {}
    // A list bullet (a dot for odd levels, a circle for even ones) at r.left.
    virtual void drawBullet(const Font& f, int level, const Rect& r) {}
    // The wavy red error mark under a run from x0 to x1 above bottom.
    virtual void drawErrorMark(int x0, int x1, int bottom) {}
    // The picture an IMG source names, at WIDTH x HEIGHT when both are at
    // least 1, else at its own size.
    virtual Picture picture(std::string_view src, int width, int height) { return {}; }
    virtual void drawPicture(std::string_view src, const Rect& r, bool stretched) {}
    // The font colour of blinking text in its off phase.
    virtual Color blinkOffColor() { return 0xFFFFFF; }
    // GDI only: body and paragraph backgrounds, rotated text, focus frame.
    virtual void fillBand(const Rect& r, Color c) {}
    virtual void gradientBand(const Rect& r, Color from, Color to, bool horizontal) {}
    // BODY's BACKGROUND: a named picture tiled over r; an image-list entry
    // or a shell icon once at (pen, top).
    virtual void tilePicture(std::string_view src, const Rect& r, int pen, int top) {}
    // BODY's BGTOPRIGHT: a named picture once at r's top right corner; an
    // image-list entry or a shell icon at (right - the list's item width,
    // top), right and top being the line's.
    virtual void topRightPicture(std::string_view src, const Rect& r, int right, int top) {}
    virtual void rotate(int degrees) {}
    virtual void endRotation() {}
    virtual void drawFocusRect(const Rect& r) {}
};

struct Params {
    Rect rect;                    // area to lay out in
    int hitX = 0, hitY = 0;       // point to hit-test
    int focusLink = -1;           // 0-based index of the focused anchor
    int hoverLink = -1;           // 1-based number of the hovered anchor
    int shadowOffset = 0;         // shadow displacement, right and down
    bool hitTestOnly = false;     // the second pass measures instead of drawing
    bool measureOnly = false;     // only the first pass runs
    bool printing = false;        // target is a printer (picture scaling)
    bool selected = false;        // colours from tags are ignored
    bool blinkOn = false;         // blink phase
    bool hoverStyleOnly = false;  // only the hovered anchor looks like a link
    bool wordWrap = true;         // break at spaces
    double scaleFactor = 1.0;     // picture scale when printing
    Color urlColor = 0xFF0000;
    Color hoverColor = kNone;
    Color hoverFontColor = kNone;
    Color shadowColor = 0x808080;
    int lineSpacing = 0;  // pixels added to each line
};

struct Result {
    bool hit = false;       // the point lies on anchor text or an anchored picture
    std::string hitAnchor;  // target under the point; written only on a hit
    std::string plainText;  // text of the runs, "\r" for each BR
    std::string focusAnchor;
    int measuredWidth = 0;  // widest line + 2
    int measuredHeight = 0;
    int anchorCount = 0;
    int hoverAnchor = -1;            // 1-based number of the anchor under the point
    Rect hoverRect{-1, -1, -1, -1};  // its area; written only by the anchor's end
};

// Measures, draws or hit-tests markup (see Params). Returns Result::hit.
bool render(Backend& backend, const Font& base, std::string_view text, const Params& p,
            Result& out);

// A number as the markup writes it: leading blanks, a sign, decimal digits
// ("$" or "0x" for hexadecimal); reading stops at the first other character
// and keeps what it read (nothing read is 0). ok tells whether the whole text
// was a number.
int readNumber(std::string_view s, bool* ok = nullptr);
// "#RRGGBB" (capital hexadecimal digits) as R + G*256 + B*65536.
Color MarkupHexToColor(std::string_view text);
// The colour of a lower-case colour name ("clred", "clbtnface" ...); 0 for
// a name not in the table.
Color MarkupColorByName(std::string_view name);
// Every entity of a run decoded once, left to right: &amp; &quot; &sect;
// &permil; &reg; &copy; &para; &trade; &euro; &nbsp; &lt; &gt; (any case).
std::string decodeEntities(std::string_view run);
// Whether an anchor target may be opened through the desktop: only web
// addresses (http, https) and mail addresses (mailto), so a file path or a
// program written into a data file is never started from a link.
bool linkMayOpen(std::string_view target);

}  // namespace vz::markup
