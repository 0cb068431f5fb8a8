#include "shell/screens/program.h"

namespace vz {

World& mundo() {
    static World w;
    return w;
}

}  // namespace vz
