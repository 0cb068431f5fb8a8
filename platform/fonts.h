// What the platform knows of the Windows faces beyond their stand-in
// families (app.h's fontFamilyFor): shared by the canvas fonts and the GDI+
// fonts.
#pragma once
#include <QString>

namespace vz {

// A Windows face heavier than bold (Arial Black): no free face of ours has
// its weight, so its stand-in is drawn bold whatever the style asked.
bool heavyFace(const QString& family);

}  // namespace vz
