/*
 * Creates and styles the controls that screens place on their panels. The two factory functions
 * return the new control so the caller can go on to fill it, while legendapainel restyles the
 * caption a panel already has and leaves its text alone.
 */
#include "shell/screens/label_kit.h"

#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/markup_label.h"
#include "platform/app.h"
#include "platform/canvas.h"
#include "platform/controls.h"

namespace vz {

TMarkupLabel* rotulopainel(QWidget* pai, const char* nome, int x, int y, int w, int h, int tamanho,
                           bool negrito, const char* fonte) {
    auto* l = new TMarkupLabel(pai);
    l->setObjectName(nome);
    l->setBounds(x, y, w, h);
    l->setTransparent(true);
    l->setFont(CanvasFont{makeFont(fonte, tamanho, negrito), clWhite, 0});
    l->setShadowColor(clBlack);
    l->setShadowOffset(1);
    return l;
}

Image* figurapainel(QWidget* pai, const char* nome, int x, int y, int w, int h, const QPixmap& p) {
    auto* i = new Image(pai);
    i->setObjectName(nome);
    i->setBounds(x, y, w, h);
    i->center = true;
    // A null picture is not passed on, so the control stays as created until the caller sets one.
    if (!p.isNull()) i->setPicture(p);
    return i;
}

void legendapainel(smooth::TVzSmoothPanel* p, int esquerda) {
    // Taken by reference, so the setters below act on the panel's own caption.
    smooth::TVzSmoothPanelCaption& c = p->Caption();
    smooth::TFont letra;
    letra.name = "Arial";
    letra.color = clWhite;
    c.setHTMLFont(letra);
    // The custom location goes with the explicit left and top set next.
    c.setHTMLLocation(smooth::plCustom);
    c.setHTMLLeft(esquerda);
    c.setHTMLTop(8);
    c.setHTMLShadowColor(clBlack);
    c.setHTMLShadowOffset(1);
}

}  // namespace vz
