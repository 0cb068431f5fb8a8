#include "shell/screens/screens.h"

#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/screen_classes.h"
#include "shell/screens/club_choice_10.h"
#include "shell/screens/club_choice_20.h"
#include "shell/screens/club_colours_dialog.h"
#include "shell/screens/custom_championship_screen.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/list_colours_dialog.h"
#include "shell/screens/load_screen.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/options_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/save_name_dialog.h"
#include "shell/screens/setup_screen.h"
#include "shell/screens/world_builder_window.h"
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

void instalatelas() {
    setDesignScaleRule(&escalajogo);
    TForm1::criaNovoJogo = [](TForm1&) -> Form* { return new TForm9(); };
    TForm1::criaCarregar = [](TForm1& menu) -> Form* { return new TForm21(&menu); };

    registerForm("TForm1", [](QWidget*) { return new TForm1(); });
    registerForm("TForm9", [](QWidget* o) { return new TForm9(o); });
    registerForm("TForm11", [](QWidget* o) { return new TForm11(o, novojogopadrao(4)); });
    registerForm("TForm12", [](QWidget* o) { return new TForm12(o, novojogopadrao(2)); });
    registerForm("TForm13", [](QWidget* o) { return new TForm13(o); });
    registerForm("TForm17", [](QWidget* o) { return new TForm17(o); });
    registerForm("TForm21", [](QWidget* o) { return new TForm21(o); });
    registerForm("TForm32", [](QWidget* o) { return new TForm32(o); });
    registerForm("TForm39", [](QWidget* o) {
        NovoJogoPtr n = iniciaNovoJogo();
        n->c.modoreal = false;
        iniciaconfiguracao(*n->w, n->c);
        return new TForm39(o, n);
    });
    registerForm("TForm40", [](QWidget* o) { return new TForm40(o); });
    registerForm("TForm41", [](QWidget* o) { return new TForm41(o); });
    registerForm("TForm45", [](QWidget* o) { return new TForm45(o); });
    registerForm("TForm56", [](QWidget* o) { return new TForm56(o, novojogopadrao(2)); });
    registerForm("TForm64", [](QWidget* o) { return new TForm64(o); });
    registerForm("TForm86", [](QWidget* o) { return new TForm86(o); });
    // The desktop answers the career's questions from the first screen on.
    mundo().decisoes = &decisoesmesa();
}

}  // namespace vz
