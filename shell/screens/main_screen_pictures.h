// The main screen's pictures, drawn by code: the toolbar with its eleven
// icons, the image lists of the squad grid (shirt numbers, condition codes,
// morale faces), the team-morale faces, and the small icons beside the club
// panel's labels.
#pragma once
#include <QPixmap>

#include "platform/controls.h"

namespace vz {

// The toolbar across the top of the screen (800 x 66), icons at the places
// of their hot areas; an icon whose bit (1 << icon, left to right) is clear
// in `prontos` is dimmed: its screen is not built yet.
QPixmap barraferramentas(unsigned prontos);
// Shirt numbers 0..99 (0: a plain shirt).
const ImageList& camisas();
// Condition codes 0..12: 1 suspended, 3 injured, 4 three yellow cards, and
// the same + 4 for an idol; 12 an idol with nothing to report.
const ImageList& condicoes();
// Morale faces by `moral` + 7 (0..14).
const ImageList& morais();
// The team's morale: index `moral` - 1 (0 "Ruim" .. 2 "Excelente").
const ImageList& moraltime();

enum class Icone { dinheiro, email, cores, historico, arbitro, jogadores, confrontos };
QPixmap icone(Icone i);
// The frame of the next-match box (216 x 124).
QPixmap quadroproximojogo(int largura, int altura);

}  // namespace vz
