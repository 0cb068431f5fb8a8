// PNG pictures from the program's embedded resources, and PNG pictures as Qt
// images, for the screens that create TPngPicture objects directly.
#pragma once
#include <QImage>
#include <QString>

#include "platform/codecs/pngpicture.h"

namespace vz::images_qt {

// Loads the raw-data resource `name` into the picture; a resource that is
// missing or unreadable raises EPNGCouldNotLoadResource ("The png image could
// not be loaded from the resource ID."), a damaged picture the decoder's own
// exception.
void LoadFromResourceName(images::TPngPicture& picture, const QString& name);

// The picture's pixels as a Qt image (straight alpha; null when empty).
QImage ToQImage(const images::TPngPicture& picture);

}  // namespace vz::images_qt
