#pragma once
// Tables the main menu fills at start-up: referees, host cities of the
// national-team tournaments and the mailbox texts. Texts are UTF-8.
#include <array>
#include <string_view>

namespace vz {

struct World;

// Referees: rows 1..25 domestic (origem 29), rows 26..42 international
// (origem 1); names are ours.
struct ArbitroConst {
    std::string_view nome;
    int tecnica;
    int rigor;
    int origem;
};
extern const std::array<ArbitroConst, 42> kArbitros;  // index 0 = row 1

// Fills w.arbitros [1..42].
void carregaarbitros(World& w);

}  // namespace vz
