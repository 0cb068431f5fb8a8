// Puts the competition screens in place: every form registered by its class
// name (platform/form_registry.h) for the form walk and the tour.
#pragma once

namespace vz {

void instalatelascompeticoes();

}  // namespace vz
