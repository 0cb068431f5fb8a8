/*
 * Holds the World behind mundo(), built on the first call.
 */
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

World& mundo() {
    static World w;
    return w;
}

}  // namespace vz
