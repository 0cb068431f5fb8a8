// Careers for the competition screens' tests: a new game of the default world
// (one human on the first club of the first list), played headless until a
// day that a test needs, kept once per test program and copied into the
// career in play for each test. With VZ_FOTOS set to a folder, the tests
// write a picture of every screen they open there.
#pragma once
#include <QString>
#include <functional>
#include <memory>

#include "loop/day_loop.h"
#include "shell/world.h"
#include "tests/support/screens/harness.h"

class QWidget;

namespace vz {
struct World;
}

namespace vz::telas {

struct OpcoesTeste {
    int formato = 2;
    bool estaduais = true;
    uint32_t semente = 1;
};

// A career played from its first day until `ate` says stop (checked after
// every day with the screen that comes next), or `limite` days; `proxima`
// receives that screen.
std::unique_ptr<World> carreira(const OpcoesTeste& o,
                                const std::function<bool(const World&, const ProximaTela&)>& ate,
                                int limite, ProximaTela* proxima = nullptr);

// Writes the widget's picture into VZ_FOTOS, when set.
void foto(QWidget* w, const QString& nome);

}  // namespace vz::telas
