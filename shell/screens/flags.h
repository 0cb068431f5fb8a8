// The flags of the Brazilian states (the main menu's state image list in the
// game's own words), beside the country flags of screen_kit.h: our own
// drawings made from the state id (stripes, crosses and discs in a fixed
// palette), the same on every run.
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

}  // namespace vz
