// The pre-round events' dialogs in the screenshot tour: over the main
// screen, a computer club's purchase offer and loan request for one of the
// human's players, both refused, and the notice of a player's death, told
// only (nobody dies). The career goes on as it was: the generator's seed and
// the player's loan state are put back. Scripted input in the platform's
// test mode.
#pragma once
#include <functional>

namespace vz {

class Form;
class TForm13;

// Pictures TForm68, TForm59 and TForm72 over the main screen; false when one
// of them did not show.
bool toureventos(TForm13& principal,
                 const std::function<void(Form*, const char* forma, const char* oque)>& foto);

}  // namespace vz
