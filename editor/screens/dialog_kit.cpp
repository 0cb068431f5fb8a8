/*
 * Creates the captions and drop-down lists of the dialogs, passing the dialog to each constructor
 * and returning the control so the caller can fill it or keep its pointer.
 */
#include "editor/screens/dialog_kit.h"

#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/controls.h"

namespace vz {

namespace {
// The rows a drop-down list of the dialogs shows at once.
constexpr int kLinhasLista = 20;
}  // namespace

Label* rotulodialogo(QWidget* f, const char* texto, int x, int y, bool titulo) {
    auto* l = new Label(f);
    l->setFont(titulo ? makeFont("Arial", 12, true) : makeFont("Tahoma", 8, true));
    l->setCaption(QString::fromUtf8(texto));
    l->setFontColor(titulo ? kTituloDialogo : kTextoDialogo);
    l->setTransparent(true);
    l->move(x, y);
    return l;
}

TVzComboBox* listadialogo(QWidget* f, const char* nome, int x, int y, int w) {
    auto* c = new TVzComboBox(f);
    c->setObjectName(nome);
    // With y = 100 the box covers rows 97 to 117, so its middle, 107, falls beside the caption
    // text.
    c->setBounds(x, y - 3, w, 21);
    c->setFlat(true);
    c->setStyle(csDropDownList);
    c->setFont(makeFont("Tahoma", 8));
    c->setColor(clWindow);
    c->setDropDownCount(kLinhasLista);
    return c;
}

}  // namespace vz
