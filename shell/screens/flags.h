// The flags of the Brazilian states (the main menu's state image list in the
// game's own words): our own drawings made from the state id (stripes,
// crosses and discs in a fixed palette), the same on every run. And every
// country's flag, a simplified drawing of the real one (screen_kit.h's
// bandeiras() holds them at the lists' size).
#pragma once
#include "platform/controls.h"

namespace vz {

inline constexpr int kLarguraBandeiraEstado = 18;
inline constexpr int kAlturaBandeiraEstado = 12;

// Picture i is the flag of state i (0..26).
const ImageList& bandeirasestados();
// One flag; an empty picture for an index outside the list.
QPixmap bandeiraestado(int estado);
// The flag of a country id (screen_kit's list); empty outside 0..202.
QPixmap bandeirapais(int pais);
// Draws the flag of a country id at any size, with a one-pixel grey frame;
// empty outside 0..202.
QPixmap desenhabandeirapais(int pais, int largura, int altura);

}  // namespace vz
