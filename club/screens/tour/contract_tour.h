// The contract dialogs in the screenshot tour: opened from the main screen's
// "Propor contrato" on its selected player and pictured with the counter-
// demand an offer too low brings (refused, then "Cancelar": the career does
// not change); and, day after day of a season, every expired contract of
// the human's squad renewed through the dialogs as a player would, so that
// he keeps eleven players to line up. Scripted input in the platform's test
// mode.
#pragma once
#include <functional>

namespace vz {

class Form;
class TForm13;

// Pictures TForm24 and TForm25 over the main screen; false when the dialog
// cannot be opened (its button disabled) or did not show.
bool tourcontrato(TForm13& principal,
                  const std::function<void(Form*, const char* forma, const char* oque)>& foto);

// Offers every player of the squad whose contract has expired his current
// salary for two years, accepting his counter-demand; returns the number of
// contracts signed.
int renovacontratos(TForm13& principal);

}  // namespace vz
