// Puts the club economy's screens in place: the contract dialogs are
// registered by class name (the main screen's "Propor contrato" opens
// TForm24 through the registry) and the main screen's counter-demand
// question opens TForm25. The desktop's dialogs of the pre-round events are
// put in place too: the purchase offer (TForm68), the loan request (TForm59)
// and the death notice (TForm72).
#pragma once

namespace vz {

void instalatelasclube();

}  // namespace vz
