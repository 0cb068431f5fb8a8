#pragma once
// Read-only questions about the competitions of the day (and the referee
// ranking, the one that writes).
#include <cstdint>

namespace vz {

struct World;

bool temhumano(const World& w);
bool humanonacopa(const World& w);
bool humanoestadual(const World& w);
bool humanocontinental(const World& w);
bool humanocontinental2(const World& w);
bool humanocontinentalem(const World& w, int continente);
bool humanocontinental2em(const World& w, int continente);
bool humanomundial(const World& w);
bool humanorecopa(const World& w);
bool timenarecopa(const World& w, int time);
bool humanoselecao(const World& w);
bool temcopanacional(const World& w);
bool humanocopanacional(const World& w);
// A continental club cup has reached its knockout rounds (the round counter
// of cont1 or cont2 at 4 or more): the knockout brackets have something to show.
bool matamatacontinental(const World& w);

int32_t paismostracamp(const World& w);
int32_t paismostracopa(const World& w);
int32_t rodadarecopa(const World& w);
bool selecaocompleta(const World& w, int pais);
void sorteiaarbitros(World& w);

// The opponent of the club on the current day for friendlies, the club world
// cup and the national-team tournaments; false when there is none (the
// caller's value is then left as it was).
bool proximoadversario(const World& w, int time, int32_t& adversario);

// The state a state-championship day opens on when no human plays one: the
// first of states 25, 18 and 10 in play, else the first state in play; 0
// with none.
int estadoinicial(const World& w);

}  // namespace vz
