// An image to paint a control's face into before it is copied onto the
// control: as many pixels as the screen gives the control (a scale factor of
// 2 doubles them, so the face stays sharp), painted in the control's own
// coordinates, and not yet filled.
#pragma once
#include <QImage>
#include <QWidget>

namespace vz {

inline QImage faceBuffer(const QWidget* w, QImage::Format format) {
    const qreal ratio = w->devicePixelRatioF();
    QImage img(w->size() * ratio, format);
    img.setDevicePixelRatio(ratio);
    return img;
}

}  // namespace vz
