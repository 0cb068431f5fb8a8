#pragma once
// Installs what the career core provides to the layers below it through
// their seams: the match engine's statistics hooks (members of the World's
// match-day state, so it is installed on each World: after a new game and
// after a load). Programs and tests call this once per World they play.
//
// The season's service `achacampeao` keeps its default, which already reads
// the title archive that addtitulo writes.
namespace vz {

struct World;

void instalaservicoscarreira(World& w);

}  // namespace vz
