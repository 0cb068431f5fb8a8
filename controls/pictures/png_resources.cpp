/*
 * Bridges embedded resources, the PNG decoder and Qt: one function fills a picture from a named
 * resource, the other turns its decoded pixels into a QImage.
 */
#include "controls/pictures/png_resources.h"

#include "platform/codec_pictures.h"
#include "platform/graphics.h"

namespace vz::images_qt {

void LoadFromResourceName(images::TPngPicture& picture, const QString& name) {
    // Whatever keeps the resource from being read, the error is the same.
    vz::Bytes bytes;
    try {
        bytes = vz::resources::bytes(name);
    } catch (...) {
        throw images::EPNGCouldNotLoadResource();
    }
    // A resource that reads as zero bytes counts as not loadable, so the decoder is not started on
    // it.
    if (bytes.empty()) throw images::EPNGCouldNotLoadResource();
    images::TMemoryStream s(std::move(bytes));
    picture.LoadFromStream(s);
}

QImage ToQImage(const images::TPngPicture& picture) {
    images::RgbaImage img = picture.ToRGBA();
    if (img.width == 0 || img.height == 0) return QImage();
    return vz::fromRgba(img);
}

}  // namespace vz::images_qt
