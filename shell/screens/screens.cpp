#include "shell/screens/screens.h"

#include <QStringList>
#include <string>
#include <vector>

#include "controls/grid/cells/grid_types.h"
#include "controls/pictures/gif_animation.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/program_scale.h"
#include "shell/club_record.h"
#include "shell/screen_classes.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/load_screen.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/program.h"
#include "shell/screens/setup_screen.h"
#include "shell/world.h"

namespace vz {

NovoJogoPtr novojogopadrao(int formato) {
    NovoJogoPtr n = iniciaNovoJogo();
    n->c.indiceformato = formato == 4 ? 0 : 1;
    selecionatodas(n->c);
    iniciaconfiguracao(*n->w, n->c);
    return n;
}

Scale escalajogo(int largura, int altura) {
    const Escala e = escalatela(largura, altura);
    return {e.numerador, e.denominador};
}

QSize telajogo(int largura, int altura) {
    const TamanhoTela t = telalogica(largura, altura);
    return {t.largura, t.altura};
}

namespace {
// The screen the program is shown as is chosen as its application starts,
// before instalatelas runs: the game's rule is in place from the start of
// every program that shows the game's screens.
const bool g_regratela = (setLogicalScreenRule(&telajogo), true);
}  // namespace

int clubecomputador() {
    const World& w = mundo();
    for (int t = 0; t < w.geral.numtimes && w.timeValido(t); ++t)
        if (!w.times[size_t(t)].humano) return t;
    return -1;
}

void instalatelas() {
    setDesignScaleRule(&escalajogo);
    // GIF pictures keep their frames and timing: a crest of several frames
    // plays where it is shown.
    images_qt::registerAnimatedGif();
    TForm1::criaNovoJogo = [](TForm1&) -> Form* { return new TForm9(); };
    TForm1::criaCarregar = [](TForm1& menu) -> Form* { return new TForm21(&menu); };

    // The grids' sorts draw their pivots from the game's one generator.
    setProgramRandom([](int n) { return int(mundo().rng.Random(n)); });
    // The desktop answers the career's questions from the first screen on.
    mundo().decisoes = &decisoesmesa();
    // The hooks each screens folder puts into the screens below it.
    runScreensSetups();
}

std::string indiceformas() {
    const std::vector<FormRow> formas = formIndex();
    QStringList donos;
    for (const FormRow& f : formas)
        if (!f.byName) donos << "`" + f.name + "`";
    QString t = QStringLiteral(
        "# Form index\n"
        "\n"
        "Every screen of the game keeps its form's class name (`TFormNN`), the name the\n"
        "main screen opens it by (`abreregistrada`) and the name the tour gives its\n"
        "pictures (`NN-TFormXX-what.png`). One line each: the file that defines and\n"
        "registers it (`VZ_FORM`), what it shows and the `what` of its tour pictures\n"
        "(those marked \"(season)\" come from `varzelan-tour DIR --season` only). Every\n"
        "form is built. This index is written by `tools/forms-index.sh` from the\n"
        "forms' own registrations (`varzelan-forms`).\n");
    if (!donos.isEmpty())
        t += "\nAll are registered under their class name but those that only the screen\n"
             "owning them opens (`VZ_FORM_OWNED`): " +
             donos.join(", ") + ".\n";
    t += "\n| form | file | what it shows | tour pictures |\n|---|---|---|---|\n";
    for (const FormRow& f : formas)
        t += "| `" + f.name + "` | `" + f.file + "` | " + f.shows + " | " + f.pictures + " |\n";
    return t.toStdString();
}

}  // namespace vz
