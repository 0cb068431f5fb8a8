#include "tests/support/screens/harness.h"

#include <QWidget>

#include "club/screens/tour/business_tour.h"
#include "editor/screens/editor_screens.h"
#include "matchday/screens/match_kit.h"
#include "newgame/world_builder.h"
#include "shell/save_file.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screens.h"
#include "shell/settings.h"
#include "shell/world.h"
#include "tests/support/paths.h"

namespace vz::telas {

namespace {
// The one application, with every screen in place (the test programs link
// every object of the screens libraries, so every form is registered and walked).
const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new vzt::AppEnvironment("screens_tests", [] {
        setDataDir(VZ_BIN_DIR);
        instalatelas();
        instalaleilaotour();
    }));
}  // namespace

void ScreenTest::SetUp() {
    vzt::WindowTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    definepastasav(pastasav());
    definearquivoini(arquivoini());
    // A fresh career in play, answered by the desktop as in the program.
    mundo() = World();
    mundo().decisoes = &decisoesmesa();
}

void ScreenTest::TearDown() {
    vzt::WindowTest::TearDown();
    definepastasav("");
    definearquivoini("");
}

std::string ScreenTest::pastasav() const { return dir.filePath("sav").toStdString(); }
std::string ScreenTest::arquivoini() const { return dir.filePath("varzelan.ini").toStdString(); }

void ScreenTest::novacarreira(uint32_t semente) {
    NovoJogoPtr n = novojogopadrao(2);
    n->w->rng.randseed = semente;
    iniciaescolha(*n->w, n->e);
    ASSERT_EQ(escolhetime(*n->w, n->e, n->e.listas[1].at(0), "Técnico 1"),
              ResultadoEscolha::construir);
    ResultadoMundo r = criamundo(*n->w, n->c, n->e, vz::arquivoini());
    ASSERT_TRUE(r.ok) << r.mensagem;
    // As the builder's window does: the desktop's answers stay.
    Decisions* respostas = mundo().decisoes;
    mundo() = std::move(*n->w);
    mundo().decisoes = respostas;
}

TForm13* ScreenTest::abreprincipal() {
    mundo().telainicial = 1;
    mostratelaprincipal();
    mundo().telainicial = 0;
    return TForm13::atual();
}

TForm13* MainScreenTest::abre() {
    novacarreira();
    return abreprincipal();
}

void MainScreenTest::TearDown() {
    delete TForm13::atual();
    ScreenTest::TearDown();
}

}  // namespace vz::telas
