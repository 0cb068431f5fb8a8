#include "shell/decisions.h"

#include "shell/world.h"

namespace vz {

Decisions& decisoes(World& w) {
    static HeadlessDecisions semtela;
    return w.decisoes ? *w.decisoes : semtela;
}

}  // namespace vz
