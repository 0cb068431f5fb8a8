#pragma once
// What the options screen changes in the career beyond the settings file:
// the leagues whose matches the round screen shows even without a human club
// (the display flag of each `paises` row). The flag is part of the career and
// is never written to the settings file.

namespace vz {

struct World;

// Flips the display flag of the country row; returns the new state (false,
// nothing changed, for a row outside `paises`).
bool alternamostrarjogos(World& w, int linha);

}  // namespace vz
