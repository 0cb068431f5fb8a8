// The grid's stateless drawing and measuring helpers under the names its
// parts use (TCalcProvider, TGraphicsProvider, TMaskProvider,
// TDrawProvider). The routines themselves live in the shared canvas library
// (controls/canvas), which the smooth controls and the buttons use too.
#pragma once
#include "controls/canvas/blend.h"
#include "controls/canvas/classic.h"
#include "controls/canvas/draw.h"

namespace vz {

// The vz:: on each call is needed: inside the struct the plain name finds the member first, so an
// unqualified Percent(max, value) would call itself without end. The same holds for the other
// forwarders that keep their routine's name.
struct TCalcProvider {
    static double Percent(double max, double value) { return vz::Percent(max, value); }
    static bool RectsTouch(const TRect& a, const TRect& b) { return vz::RectsTouch(a, b); }
    static TPoint AlignBox(int w, int h, int vertical, int horizontal, const TRect& r, int margin) {
        return vz::AlignBox(w, h, vertical, horizontal, r, margin);
    }
    static TRect ResizeRect(const TRect& r, int dl, int dt, int dr, int db) {
        return vz::ResizeRect(r, dl, dt, dr, db);
    }
};

// Holds no state: the canvas comes in with each drawing call, so whatever a routine leaves set on
// it stays with the caller's canvas.
struct TGraphicsProvider {
    static TColor BlendColors(TColor a, TColor b, int w) { return vz::BlendColors(a, b, w); }
    static TColor MixColors(TColor c1, TColor c2, double t) { return vz::MixColors(c1, c2, t); }
    static void ClipToRect(Canvas& c, const TRect& r) { vz::ClipToRect(c, r); }
    static void DrawRaisedPanel(Canvas& c, const TRect& r, bool dark) {
        vz::DrawRaisedPanel(c, r, dark);
    }
    static void DrawFocusFrame(Canvas& c, const TRect& r, bool solid) {
        vz::DrawFocusFrame(c, r, solid);
    }
    static void DrawHorizontalGradient(Canvas& c, const TRect& r, TColor from, TColor to) {
        vz::DrawHorizontalGradient(c, r, from, to);
    }
    static void DrawVerticalGradient(Canvas& c, const TRect& r, TColor from, TColor to) {
        vz::DrawVerticalGradient(c, r, from, to);
    }
    // a is the alignment code; the grid's input cell passes 0 for left, 1 for right and 2 for
    // centre.
    static void DrawTextAligned(Canvas& c, const TRect& r, bool rtl, const QString& t, int a) {
        vz::DrawTextAligned(c, r, rtl, t, a);
    }
    static void DrawTextWrapped(Canvas& c, const TRect& r, bool rtl, const QString& t, bool wrap,
                                int vertical, int horizontal) {
        vz::DrawTextWrapped(c, r, rtl, t, wrap, vertical, horizontal);
    }
};

// Forwards to the same blend as TGraphicsProvider::BlendColors, so a change to that routine shows
// under both names.
struct TMaskProvider {
    static TColor BlendColors(TColor a, TColor b, int w) { return vz::BlendColors(a, b, w); }
};

struct TDrawProvider {
    // The name differs from the routine it reaches: the image goes through DrawAlphaGraphic, which
    // the header and footer glyphs use too.
    static void DrawGraphic(Canvas& c, int x, int y, const QImage& img) {
        vz::DrawAlphaGraphic(c, x, y, img);
    }
};

}  // namespace vz
