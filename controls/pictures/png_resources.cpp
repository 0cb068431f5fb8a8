#include "controls/pictures/png_resources.h"

#include "platform/codec_pictures.h"
#include "platform/graphics.h"

namespace vz::images_qt {

void LoadFromResourceName(images::TPngPicture& picture, const QString& name) {
    // The error names the resource that could not be opened.
    const images::EPNGCouldNotLoadResource erro(
        "The png image could not be loaded from the resource \"" + name.toStdString() + "\".");
    vz::Bytes bytes;
    try {
        bytes = vz::resources::bytes(name);
    } catch (...) {
        throw erro;
    }
    if (bytes.empty()) throw erro;
    images::TMemoryStream s(std::move(bytes));
    picture.LoadFromStream(s);
}

QImage ToQImage(const images::TPngPicture& picture) {
    images::RgbaImage img = picture.ToRGBA();
    if (img.width == 0 || img.height == 0) return QImage();
    return vz::fromRgba(img);
}

}  // namespace vz::images_qt
