#pragma once
// What the editor's dialogs share: their colours, a caption (or the
// dialog's title) and a drop-down list, in the look of the club and player
// dialogs.
#include "platform/color.h"

class QWidget;

namespace vz {

class Label;
class TVzComboBox;

inline constexpr TColor kFundoDialogo = clGreen;
inline constexpr TColor kTextoDialogo = clWhite;
inline constexpr TColor kTituloDialogo = clYellow;

// A caption at (x, y): Tahoma 8 bold in the dialog's text colour, or the
// title in Arial 12 bold and yellow.
Label* rotulodialogo(QWidget* f, const char* texto, int x, int y, bool titulo = false);
// A flat drop-down list whose top stands 3 pixels above `y`, the captions'
// line.
TVzComboBox* listadialogo(QWidget* f, const char* nome, int x, int y, int w);

}  // namespace vz
