#include "shell/world.h"

#include "shell/start_tables.h"

namespace vz {

World::World() { carregaarbitros(*this); }

}  // namespace vz
