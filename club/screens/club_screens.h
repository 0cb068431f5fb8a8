// Puts the club economy's screens in place: the contract dialogs are
// registered by class name (the main screen's "Propor contrato" opens
// TForm24 through the registry) and the main screen's counter-demand
// question opens TForm25.
#pragma once

namespace vz {

void instalatelasclube();

}  // namespace vz
