#pragma once
// varzelan-gallery: draws every control of the program, offscreen, into PNG
// files, in the states that show its behaviour. Each control family has its
// own tools/gallery/gallery_*.cpp file with its pages, registered with
// VZ_GALLERY_PAGE; main() runs them all (or the families named on the command
// line) in the order of their names.
#include <QImage>
#include <QString>
#include <vector>

class QWidget;

namespace gallery {

// Where a page puts its pictures.
class Shots {
public:
    explicit Shots(const QString& dir) : dir_(dir) {}
    // Writes name + suffix + ".png" into the folder; a failure is reported at
    // the end.
    void save(const QString& name, const QImage& img);
    // A word added to every name saved from now on ("-classic").
    void setSuffix(const QString& s) { suffix_ = s; }
    // Shows the widget offscreen, lets it paint and saves its picture.
    void shoot(const QString& name, QWidget* w);
    const std::vector<QString>& written() const { return written_; }
    const std::vector<QString>& failed() const { return failed_; }

private:
    QString dir_, suffix_;
    std::vector<QString> written_, failed_;
};

using PageFn = void (*)(Shots&);

struct Page {
    const char* name;  // the picture family, e.g. "TGxGrid"
    PageFn fn;
};

bool registerPage(const Page& page);

// Runs a page's drawing with visual styles off, its pictures named with
// "-classic": the controls' classic look beside their themed one.
void withClassicLook(Shots& shots, PageFn fn);

}  // namespace gallery

#define VZ_GALLERY_CONCAT2(a, b) a##b
#define VZ_GALLERY_CONCAT(a, b) VZ_GALLERY_CONCAT2(a, b)
#define VZ_GALLERY_PAGE(name, fn)                                           \
    static const bool VZ_GALLERY_CONCAT(vz_gallery_registered_, __LINE__) = \
        ::gallery::registerPage({name, fn})
