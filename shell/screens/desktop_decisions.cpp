/*
 * Holds the single table of dialog callbacks, created on first use.
 */
#include "shell/screens/desktop_decisions.h"

namespace vz {

DialogosMesa& dialogosmesa() {
    static DialogosMesa d;
    return d;
}

}  // namespace vz
