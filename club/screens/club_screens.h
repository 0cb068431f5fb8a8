// The club economy's screens' hooks: the main screen's counter-demand
// question opens TForm25, the day's auction and the season's friendlies open
// their screens on the career's road, and the desktop's dialogs of the
// pre-round events are put in place: the purchase offer (TForm68), the loan
// request (TForm59) and the death notice (TForm72). The forms register
// themselves where they are defined; what they open on when opened by name
// (the forms walk, the tour) comes from here.
#pragma once

namespace vz {

// The player the contract dialog and the player actions open on: the main
// screen's selected row; without a main screen the first of the human's
// squad.
int jogadorcontrato();

// The player the deal dialogs open on without a browser: the first player
// of another club than the human's.
int jogadoroutroclube();

}  // namespace vz
