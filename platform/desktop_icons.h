// The desktop's icons, in place of the system's list of shell icons: an icon
// by its number in that list (a folder, a document, a drive, ...) or by a
// file's name (the icon of its type), small (16 x 16) or large (32 x 32),
// taken from the desktop's icon theme.
#pragma once
#include <QPixmap>
#include <QString>

namespace vz::desktop {

constexpr int kSmallIcon = 16, kLargeIcon = 32;

// The icon a shell-icon source names: the text read whole as a number is the
// icon's number in the list, any other text a file or folder (the type of
// one that exists, else the type its name gives). A null picture when the
// number has no icon or the theme has none for it; otherwise exactly 16 x 16
// (32 x 32 when large).
QPixmap shellIcon(const QString& source, bool large);

}  // namespace vz::desktop
