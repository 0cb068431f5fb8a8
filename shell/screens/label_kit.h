#pragma once
// The shadowed markup labels and centred pictures the screens lay on their
// panels: the main screen's club panel, the club browser's panel and squad,
// the offer dialogs and the transfer log. Each caller sets the captions and
// pictures; the fonts and the shadow are the same everywhere.
#include <QPixmap>

class QWidget;

namespace vz {

class Image;
class TMarkupLabel;
namespace smooth {
class TVzSmoothPanel;
}

// A transparent markup label in `fonte` (Tahoma unless told) of `tamanho`
// points (bold when `negrito`), white with a black shadow one pixel down and
// right.
TMarkupLabel* rotulopainel(QWidget* pai, const char* nome, int x, int y, int w, int h,
                           int tamanho = 9, bool negrito = false, const char* fonte = "Tahoma");
// A picture centred in its box: `p`, or none until the caller sets one.
Image* figurapainel(QWidget* pai, const char* nome, int x, int y, int w, int h,
                    const QPixmap& p = {});

// The panel's markup caption (career tables and player cards): white Arial
// with a black shadow, from the top left corner, `esquerda` pixels in.
void legendapainel(smooth::TVzSmoothPanel* p, int esquerda);

}  // namespace vz
