// The trophy room's pictures, drawn by code in the look of the game's other
// cups: polished gold or silver with a light from the left, a dark plinth
// with its plate, each competition's trophy a shape of its own. Named as the
// trophy room places them (tr_mundial, tr_lib, ... tr_estadual).
#pragma once
#include <QPixmap>
#include <string_view>
#include <vector>

namespace vz {

// The picture of a trophy by its name; a null picture for a name that is not
// one of the 18.
QPixmap figuratrofeu(std::string_view nome);
// The 18 names, in the order the room's hidden pictures are listed.
const std::vector<std::string_view>& nomestrofeus();

}  // namespace vz
