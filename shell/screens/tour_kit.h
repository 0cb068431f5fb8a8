// What the screenshot tour's parts in the screen folders (their *_tour.cpp)
// share: the numbered pictures of a folder, each screen checked as a person
// sees it first (layout_check.h).
#pragma once
#include <QDir>
#include <QString>
#include <QWidget>
#include <cstdio>

#include "platform/app.h"
#include "platform/testing.h"
#include "shell/screens/layout_check.h"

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

}  // namespace vz::tour
