// Gallery page of the shared drawing helpers: gradients, panels, edges,
// focus frames, the classic scroll parts and text placement.
#include "controls/canvas/blend.h"
#include "controls/canvas/classic.h"
#include "platform/app.h"
#include "tools/gallery/gallery.h"

namespace {

// Paints each helper's samples onto one shared image at fixed coordinates, then saves it as a
// single picture. A new sample needs a free rectangle, since a later call paints over what is
// there.
void pageCanvas(gallery::Shots& shots) {
    using namespace vz;
    QImage img(360, 220, QImage::Format_RGB32);
    img.fill(toQColor(clBtnFace));
    {
        // The inner block ends the canvas before save() reads the image, so nothing is still
        // drawing on it by then.
        Canvas c(&img);
        c.font.font = makeFont("Tahoma", 8);
        c.font.color = clWindowText;
        DrawHorizontalGradient(c, {10, 10, 110, 30}, clWhite, rgb(0, 102, 204));
        DrawVerticalGradient(c, {120, 10, 220, 30}, rgb(240, 220, 175), clWhite);
        FillRect(c, {230, 10, 280, 30}, BlendColors(clBlack, clWhite, 10));
        FillRect(c, {290, 10, 340, 30}, MixColors(clWhite, clBlack, 0.5));
        DrawRaisedPanel(c, {10, 40, 110, 70}, false);
        DrawRaisedPanel(c, {120, 40, 220, 70}, true);
        FillRect(c, {230, 40, 340, 70}, clWindow);
        DrawFocusFrame(c, {234, 44, 336, 66}, false);
        // DrawEdge returns the rectangle to fill next, so the fill follows the edge instead of
        // repeating its coordinates.
        TRect e = DrawEdge(c, {10, 80, 60, 110}, EDGE_RAISED);
        FillRect(c, e, clBtnFace);
        e = DrawEdge(c, {70, 80, 120, 110}, EDGE_SUNKEN);
        FillRect(c, e, clWindow);
        // The four buttons cover the four directions; the down arrow sets only the first flag and
        // the left arrow only the second.
        DrawScrollButton(c, {130, 80, 147, 97}, ARROW_UP, false, false);
        DrawScrollButton(c, {150, 80, 167, 97}, ARROW_DOWN, true, false);
        DrawScrollButton(c, {170, 80, 187, 97}, ARROW_LEFT, false, true);
        DrawScrollButton(c, {190, 80, 207, 97}, ARROW_RIGHT, false, false);
        DrawScrollTrack(c, {220, 80, 237, 140}, false);
        DrawScrollThumb(c, {220, 95, 237, 120});
        DrawScrollTrack(c, {240, 80, 257, 140}, true);
        FillRect(c, {10, 150, 200, 210}, clWindow);
        // The three text boxes are 20 pixels high but start 15 apart, so each overlaps the next by
        // 5.
        DrawTextAligned(c, {12, 150, 198, 170}, false, "Esquerda", 0);
        DrawTextAligned(c, {12, 165, 198, 185}, false, "Centro & meio", 2);
        DrawTextAligned(c, {12, 180, 198, 200}, false, "Direita com um texto longo demais", 1);
        FillRect(c, {210, 150, 300, 210}, clWindow);
        DrawTextWrapped(c, {212, 150, 298, 210}, false, "Texto quebrado em palavras no meio", true,
                        2, 2);
        FillRect(c, {310, 80, 340, 210}, clWindow);
        DrawVerticalText(c, {312, 80, 338, 208}, "Vertical");
    }
    shots.save("canvas-helpers", img);
}

}  // namespace

VZ_GALLERY_PAGE("canvas", pageCanvas);
