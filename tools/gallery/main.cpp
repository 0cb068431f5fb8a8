// varzelan-gallery DIR [PAGE...]: every registered page draws its control's
// pictures into DIR, offscreen, with the program's pinned fonts.
#include <QDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

#include "platform/app.h"
#include "platform/testkit/testkit.h"
#include "platform/themes.h"
#include "tools/gallery/gallery.h"

namespace gallery {

// A local static is built on first use, so pages can register during static initialisation
// whatever order the files are initialised in.
static std::vector<Page>& pages() {
    static std::vector<Page> all;
    return all;
}

// The result lets a call serve as the initialiser of a variable.
bool registerPage(const Page& page) {
    pages().push_back(page);
    return true;
}

// Failures are recorded, not thrown, so a page goes on to its next picture and main reports them
// at the end.
void Shots::save(const QString& shot, const QImage& img) {
    const QString name = shot + suffix_;
    QString path = dir_ + "/" + name + ".png";
    if (!img.isNull() && img.save(path, "PNG"))
        written_.push_back(name);
    else
        failed_.push_back(name);
}

// Ends with themes on and an empty suffix whatever was set before, so it should be entered in that
// state and not nested.
void withClassicLook(Shots& shots, PageFn fn) {
    vz::themes::setActive(false);
    shots.setSuffix("-classic");
    try {
        fn(shots);
    } catch (...) {
        vz::themes::setActive(true);
        shots.setSuffix("");
        // Passed on so that main still counts the page as failed.
        throw;
    }
    vz::themes::setActive(true);
    shots.setSuffix("");
}

void Shots::shoot(const QString& name, QWidget* w) {
    w->show();
    vz::processMessages();
    save(name, vz::testkit::grab(w));
}

}  // namespace gallery

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: varzelan-gallery DIR [PAGE...]\n");
        return 1;
    }
    // Pictures are made offscreen: no window opens, and timers, message boxes
    // and the clock are the test kit's, so every run draws the same.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    vz::testkit::setActive(true);
    vz::Application app(argc, argv);
    QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "varzelan-gallery: cannot create %s\n", argv[1]);
        return 1;
    }
    // Sorting a copy leaves the registry alone.
    auto all = gallery::pages();
    std::sort(all.begin(), all.end(), [](const gallery::Page& a, const gallery::Page& b) {
        return std::strcmp(a.name, b.name) < 0;
    });
    gallery::Shots shots(dir);
    int errors = 0;
    for (const auto& p : all) {
        // With no page names given, every page runs.
        if (argc > 2 && std::none_of(argv + 2, argv + argc,
                                     [&](const char* n) { return std::strcmp(n, p.name) == 0; }))
            continue;
        // One failing page does not stop the others.
        try {
            p.fn(shots);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "varzelan-gallery: page %s failed: %s\n", p.name, e.what());
            ++errors;
        }
    }
    for (const QString& f : shots.failed())
        std::fprintf(stderr, "varzelan-gallery: could not write %s.png\n", qPrintable(f));
    std::printf("pictures %zu\n", shots.written().size());
    return errors || !shots.failed().empty() ? 1 : 0;
}
