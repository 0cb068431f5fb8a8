#include "shell/decisions.h"

#include "shell/world.h"

namespace vz {

Decisions& DecisoesEncadeadas::seguinte() {
    static HeadlessDecisions semtela;
    return outras_ ? *outras_ : semtela;
}

Decisions& decisoes(World& w) {
    static HeadlessDecisions semtela;
    return w.decisoes ? *w.decisoes : semtela;
}

}  // namespace vz
