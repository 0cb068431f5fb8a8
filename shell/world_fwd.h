#pragma once
// The World by name only, for the headers and sources that pass it along
// without reading its members (shell/world.h defines it).

namespace vz {

struct World;

}  // namespace vz
