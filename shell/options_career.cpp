/*
 * Bounds-checks a country row, then toggles its display byte in place.
 */
#include "shell/options_career.h"

#include "shell/country_record.h"
#include "shell/world.h"

namespace vz {

bool alternamostrarjogos(World& w, int linha) {
    if (linha < 0 || linha >= int(w.paises.size())) return false;
    uint8_t& f = w.paises[size_t(linha)].mostrarjogos;
    // Any nonzero byte counts as set, so 2 becomes 0.
    f = f ? 0 : 1;
    return f != 0;
}

}  // namespace vz
