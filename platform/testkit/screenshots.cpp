// The shown windows and their pictures, as the tests and the tour take them.
#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include "platform/app.h"
#include "platform/codec_pictures.h"
#include "platform/testkit/testkit.h"

namespace vz::testkit {

QWidget* shownWindow(const std::function<bool(QObject*)>& e) {
    processMessages();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && e(w)) return w;
    return nullptr;
}

QImage grab(QWidget* w) { return w->grab().toImage(); }

bool saveScreenshot(QWidget* w, const QString& path) {
    CodecPicture png("PNG");
    png.setImage(grab(w));
    try {
        png.saveToFile(path);
        return true;
    } catch (const PictureError&) {
        return false;
    }
}

}  // namespace vz::testkit
