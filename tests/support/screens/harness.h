// The screens' tests: the platform in test mode on the offscreen display, the
// data folders of the build beside the program, and a settings file and a
// save folder of each test's own; and the main screen of a new career.
#pragma once
#include <QTemporaryDir>
#include <cstdint>
#include <string>

#include "tests/support/qt/qt_app.h"

namespace vz {
class TForm13;
}

namespace vz::telas {

class ScreenTest : public vzt::WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new career of the default world (divisions of 20, one human on the
    // first club of the first list, "Técnico 1") as the career in play.
    static void novacarreira(uint32_t semente = 1);
    // The main screen of the career in play, shown as after a load (no
    // pre-round events); null when it does not open.
    static TForm13* abreprincipal();
    std::string pastasav() const;
    std::string arquivoini() const;

    QTemporaryDir dir;
};

// A new career's first main screen, shown as after a load (no pre-round
// events); the test's end frees it.
class MainScreenTest : public ScreenTest {
protected:
    void TearDown() override;
    TForm13* abre();
};

}  // namespace vz::telas
