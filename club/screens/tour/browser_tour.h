// The club browser and the transfer market in the screenshot tour: the
// browser opened from the main screen's toolbar on the human's club, then
// on another club with a player's card and his history; the offer dialog,
// the seller's refusal and the salary demand; a hot-seat sale question; the
// player search with its results; the transfer log in each list. Nothing a
// career keeps changes: every dialog is cancelled or refused. Scripted input
// in the platform's test mode.
#pragma once
#include <functional>

namespace vz {

class Form;
class TForm13;

// False when a screen could not be opened (its icon disabled).
bool tournavegador(TForm13& principal,
                   const std::function<void(Form*, const char* forma, const char* oque)>& foto);

}  // namespace vz
