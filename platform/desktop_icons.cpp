#include "platform/desktop_icons.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <array>

namespace vz::desktop {

namespace {

// The list's numbered icons and the theme's names for them; numbers without
// a name have no icon here.
constexpr std::array<const char*, 41> kNumbered = {
    "text-x-generic",            // 0 a file of unknown type
    "x-office-document",         // 1 a document
    "application-x-executable",  // 2 a program
    "folder",                    // 3 a folder
    "folder-open",               // 4 an open folder
    "media-floppy",              // 5 a 5.25" disk drive
    "media-floppy",              // 6 a 3.5" disk drive
    "drive-removable-media",     // 7 a removable drive
    "drive-harddisk",            // 8 a hard disk
    "folder-remote",             // 9 a network drive
    "network-offline",           // 10 a network drive, disconnected
    "drive-optical",             // 11 a CD drive
    "drive-removable-media",     // 12 a RAM drive
    "network-workgroup",         // 13 the entire network
    "network-wired",             // 14 a network
    "computer",                  // 15 the computer
    "printer",                   // 16 the printers
    "network-workgroup",         // 17 the neighbourhood
    "network-workgroup",         // 18 a workgroup
    "applications-other",        // 19 the programs
    "folder-documents",          // 20 the documents
    "preferences-system",        // 21 the settings
    "system-search",             // 22 find
    "help-browser",              // 23 help
    "system-run",                // 24 run
    "system-suspend",            // 25 suspend
    "computer",                  // 26 docking
    "system-shutdown",           // 27 shut down
    "folder-publicshare",        // 28 a shared folder
    "emblem-symbolic-link",      // 29 a shortcut
    nullptr,                     // 30
    "user-trash",                // 31 the bin, empty
    "user-trash-full",           // 32 the bin, full
    "network-wireless",          // 33 dial-up
    "user-desktop",              // 34 the desktop
    "preferences-system",        // 35 the control panel
    "applications-other",        // 36 a program group
    "printer",                   // 37 the printers' folder
    "preferences-desktop-font",  // 38 the fonts
    "preferences-desktop",       // 39 the task bar
    "media-optical-audio",       // 40 an audio CD
};

QIcon themed(const QString& name, const QString& fallback = {}) {
    // A desktop without a theme of its own: the common one, where installed.
    static const bool once = [] {
        if (QIcon::fallbackThemeName().isEmpty()) QIcon::setFallbackThemeName("Adwaita");
        return true;
    }();
    (void)once;
    QIcon icon = QIcon::fromTheme(name);
    if (icon.isNull() && !fallback.isEmpty()) icon = QIcon::fromTheme(fallback);
    return icon;
}

QPixmap atSize(const QIcon& icon, int side) {
    if (icon.isNull()) return {};
    QPixmap p = icon.pixmap(QSize(side, side));
    if (p.isNull()) return {};
    p.setDevicePixelRatio(1);
    if (p.width() == side && p.height() == side) return p;
    // A theme without this size: its nearest, fitted on the list's square.
    QPixmap out(side, side);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize s = p.size().scaled(side, side, Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(QPoint((side - s.width()) / 2, (side - s.height()) / 2), s), p);
    return out;
}

}  // namespace

QPixmap shellIcon(const QString& source, bool large) {
    const int side = large ? kLargeIcon : kSmallIcon;
    bool number = false;
    const int index = source.toInt(&number);
    if (number) {
        if (index < 0 || index >= int(kNumbered.size()) || !kNumbered[size_t(index)]) return {};
        return atSize(themed(kNumbered[size_t(index)]), side);
    }
    if (source.isEmpty()) return {};
    const QFileInfo info(source);
    if (info.isDir()) return atSize(themed("folder"), side);
    static const QMimeDatabase types;
    const QMimeType type = types.mimeTypeForFile(
        source, info.exists() ? QMimeDatabase::MatchDefault : QMimeDatabase::MatchExtension);
    return atSize(themed(type.iconName(), type.genericIconName()), side);
}

}  // namespace vz::desktop
