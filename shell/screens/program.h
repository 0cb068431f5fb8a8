// What the whole program shares on the screen side: the one game state.
#pragma once

namespace vz {

struct World;

// The state of the career in play; a new game or a load replaces it whole.
World& mundo();

}  // namespace vz
