// What the screenshot tour's parts in the screen folders (their *_tour.cpp)
// share: the numbered pictures of a folder, each screen checked as a person
// sees it first (layout_check.h), and the tour's stops at the main screen,
// which each folder registers where it writes them (VZ_TOUR_STOP); and the
// temporary folder the tour and the autoplay write everything into.
#pragma once
#include <QDir>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/testkit/testkit.h"
#include "shell/screens/tour/layout_check.h"

namespace vz {
class Form;
class TForm13;
}  // namespace vz

namespace vz::tour {

// The pictures "NN-<forma>-<oque>.png" in `pasta`, numbered on from `n`.
struct Fotos {
    QString pasta;
    int n;
    // Checks the screen, saves its picture and prints the picture's name;
    // false when it could not be saved.
    bool tira(QWidget* w, const char* forma, const char* oque) {
        processMessages();
        testkit::checkScreen(w);
        const QString nome =
            QString("%1-%2-%3.png").arg(n++, 2, 10, QChar('0')).arg(forma).arg(oque);
        if (!testkit::saveScreenshot(w, QDir(pasta).filePath(nome))) return false;
        std::printf("%s\n", qPrintable(nome));
        return true;
    }
};

// The writer of pictures the folders' tour parts take: Fotos::tira, which
// throws std::runtime_error naming the picture when it cannot be saved.
std::function<void(Form*, const char* forma, const char* oque)> fotografo(Fotos& fotos);

// Where on the player's road the tour makes a stop at the main screen: after
// the first main screen, before the play road's days; or after the days.
enum class Trecho { antesdosdias, depoisdosdias };

// A stop: it opens its screens from the main screen `principal` as a person
// does, pictures each with `fotos` and closes them again; it returns what it
// could not show ("" when everything showed). A stop that plays on leaves
// `principal` on the main screen it ends on.
using Parada = std::string (*)(TForm13*& principal, Fotos& fotos);

struct ParadaTour {
    Trecho trecho;
    int ordem;         // the stops of a stretch are made by their order
    const char* nome;  // the tour's step, named when it fails
    Parada parada;
};

// Registers a stop (for a static registrar: returns true).
bool registraparada(const ParadaTour& p);
// The stops of a stretch of the road, by their order.
std::vector<ParadaTour> paradas(Trecho trecho);

// Everything the game writes in a run of the tour or the autoplay goes into
// `pasta` (their temporary folder), nothing beside the program: the saves,
// the settings and the lineup's debug list (the working folder too); the
// game's data is read where it was.
void usapastatemporaria(const QString& pasta);

}  // namespace vz::tour

#define VZ_TOUR_CONCAT2(a, b) a##b
#define VZ_TOUR_CONCAT(a, b) VZ_TOUR_CONCAT2(a, b)
// VZ_TOUR_STOP(Trecho::antesdosdias, 30, "pre-round events", fn) in a
// folder's *_tour.cpp: the tour makes the stop with no other edit.
#define VZ_TOUR_STOP(trecho, ordem, nome, parada)                                \
    [[maybe_unused]] static const bool VZ_TOUR_CONCAT(vz_tour_stop_, __LINE__) = \
        ::vz::tour::registraparada({::vz::tour::trecho, ordem, nome, parada})
