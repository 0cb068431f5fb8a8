/*
 * Shows the new-game set-up and keeps its choices in the NovoJogo state that the next form goes on
 * with. Clicks on the countries and the boxes change novo_->c through the set-up functions, after
 * which mostralista or mostracaixas redraws the controls from it, so the state decides what is
 * shown, not the control that was clicked. iniciarClick has the state checked and opens the form
 * its result calls for, while voltarClick goes back to the main menu.
 */
#include "shell/screens/setup_screen.h"

#include "controls/grid/grid.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/name_tables.h"
#include "shell/screens/club_choice_10.h"
#include "shell/screens/club_choice_20.h"
#include "shell/screens/custom_championship_screen.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {
const char* const kModoReal = "Jogar campeonatos por países (modo real)";
const char* const kModoFantasia = "Jogar campeonato personalizado (modo fantasia)";
const char* const kEstaduais = "Jogar Estaduais";
const char* const kEurocopa = "Jogar Eurocopa";
const char* const kCopaMundo = "Jogar Copa do Mundo";
const char* const kCopaAmerica = "Jogar Copa América";
const char* const kFormatos[2] = {"Divisões com 10 times cada", "Divisões com 20 times cada"};

// layout: ours. Two glass panels on the radial ground: the countries on the
// left, the format, the competitions and the humans on the right.
constexpr int kEsqX = 24, kEsqY = 24, kEsqL = 372, kEsqA = 552;
constexpr int kDirX = 412, kDirY = 24, kDirL = 364, kDirA = 552;
// The boxes start at y = 24 + 96 = 120 and are 364 - 48 = 316 wide, which leaves a margin of 24 on
// both sides of the right panel.
constexpr int kCaixaX = kDirX + 24, kCaixaL = kDirL - 48, kCaixaY = kDirY + 96, kPasso = 32;
}  // namespace

// Without a `novo` the form starts a new game of its own; with one it works on the caller's. The
// controls and their handlers are made first, then filled from the state, and scaled last.
TForm9::TForm9(QWidget* owner, NovoJogoPtr novo)
    : Form(owner), novo_(novo ? std::move(novo) : iniciaNovoJogo()) {
    setObjectName("Form9");
    setClientSize(800, 600);
    criafundo(this, 800, 600);
    criapainel(this, "painelpaises", kEsqX, kEsqY, kEsqL, kEsqA);
    criapainel(this, "painelopcoes", kDirX, kDirY, kDirL, kDirA);

    rd1 = criaradio(this, "rd1", sombra(QString::fromUtf8(kModoReal)), kEsqX + 16, kEsqY + 14,
                    kEsqL - 32);
    rd2 = criaradio(this, "rd2", sombra(QString::fromUtf8(kModoFantasia)), kEsqX + 16, kEsqY + 40,
                    kEsqL - 32);
    rd1->setChecked(true);
    rd1->onClick = [this] { modo(true); };
    rd2->onClick = [this] { modo(false); };

    list1 = criagridpaises(this, "list1");
    list1->setBounds(kEsqX + 16, kEsqY + 76, kEsqL - 32, kEsqA - 140);
    // The row number goes straight to marcapais, and mostralista pairs row i with c.lista[i], so
    // the grid must keep the order of c.lista.
    ligacaixaspaises(list1, [this](int row) {
        marcapais(novo_->c, row);
        mostralista();
    });
    VzGlowButton1 = criabotaobrilho(this, "VzGlowButton1", "Sel. todas", kEsqX + 16,
                                    kEsqY + kEsqA - 50, 120, 30);
    VzGlowButton1->onClick = [this] {
        selecionatodas(novo_->c);
        mostralista();
    };

    ComboBox1 = criacombo(this, "ComboBox1", kCaixaX, kDirY + 24, kCaixaL);
    for (const char* f : kFormatos) ComboBox1->addItem(QString::fromUtf8(f));
    // The format is kept as the row of kFormatos: 0 for divisions of 10 teams, 1 for divisions of
    // 20. Reordering those texts would change its meaning.
    ComboBox1->onChange = [this] { novo_->c.indiceformato = ComboBox1->itemIndex(); };

    combo1 = criacombo(this, "combo1", kCaixaX, kDirY + 60, kCaixaL);
    combo1->hide();

    struct Caixa_ {
        TMarkupCheckBox** caixa;
        const char* nome;
        Caixa qual;
    };
    // Each entry holds the address of a member pointer, so the loop can both fill the member and
    // tie the box to its Caixa value.
    const Caixa_ caixas[] = {{&ckestadual, "ckestadual", Caixa::estadual},
                             {&ckcopa, "ckcopa", Caixa::copa},
                             {&ckinter1, "ckinter1", Caixa::inter1},
                             {&ckinter2, "ckinter2", Caixa::inter2},
                             {&ckcopamundo, "ckcopamundo", Caixa::copamundo},
                             {&ckeurocopa, "ckeurocopa", Caixa::eurocopa},
                             {&ckcopaamerica, "ckcopaamerica", Caixa::copaamerica}};
    int y = kCaixaY;
    for (const Caixa_& c : caixas) {
        *c.caixa = criacaixa(this, c.nome, "", kCaixaX, y, kCaixaL);
        TMarkupCheckBox* cb = *c.caixa;
        // Copied out because the click comes long after `caixas` and the loop's reference `c` are
        // gone; the handler must capture values, not the entry.
        const Caixa qual = c.qual;
        cb->onClick = [this, cb, qual] {
            marcacaixa(novo_->c, qual, cb->Checked());
            // All the boxes are redrawn, not just the clicked one, so that they show whatever
            // marcacaixa left in the state, even where that differs from the click.
            mostracaixas();
        };
        y += kPasso;
    }
    // These four captions are fixed. Those of ckcopa, ckinter1 and ckinter2 depend on the state
    // and are set by mostracaixas.
    ckcopamundo->setCaption(sombra(QString::fromUtf8(kCopaMundo)));
    ckeurocopa->setCaption(sombra(QString::fromUtf8(kEurocopa)));
    ckcopaamerica->setCaption(sombra(QString::fromUtf8(kCopaAmerica)));
    ckestadual->setCaption(sombra(QString::fromUtf8(kEstaduais)));

    // After seven boxes y is 120 + 7 * 32 = 344, so this list lands at 354, below the last box;
    // another box in the table moves it down by itself.
    ComboBox2 = criacombo(this, "ComboBox2", kCaixaX + 150, y + 10, 60);
    for (int i = 1; i <= 6; ++i) ComboBox2->addItem(QString::number(i));
    // What is passed is the row, 0 to 5, not the number shown, 1 to 6. The selection made further
    // down does the reverse: numhumanos 3 selects row 2.
    ComboBox2->onChange = [this] { escolhenumhumanos(*novo_->w, ComboBox2->itemIndex()); };

    GradButton1 = criabotao(this, "GradButton1", "<< Voltar ao início", kDirX + 24,
                            kDirY + kDirA - 54, 150, 34);
    GradButton2 = criabotao(this, "GradButton2", "Iniciar Jogo >>", kDirX + kDirL - 174,
                            kDirY + kDirA - 54, 150, 34);
    GradButton1->onClick = [this] { voltarClick(); };
    GradButton2->onClick = [this] { iniciarClick(); };

    // The set-up's state: the scan made by the new game, the default boxes.
    const ConfiguracaoNovoJogo& c = novo_->c;
    for (const PaisOferecido& p : c.lista)
        combo1->addItem(qs(adjetivopais(p.pais)), bandeiras().get(p.pais));
    // The combo's rows were added in the order of c.lista, so the index in the list is also the
    // row. If no country matches, no row is chosen here.
    for (size_t i = 0; i < c.lista.size(); ++i)
        if (c.lista[i].pais == c.paisinicial) combo1->setItemIndex(int(i));
    list1->BeginUpdate();
    // The "marcado" column is left to mostralista, which must run after this loop because it goes
    // no further than the rows the grid has.
    for (const PaisOferecido& p : c.lista) {
        const int r = list1->AddRow(1);
        list1->SetCellTextByVariant("bandeira", r, QString::number(p.pais));
        list1->SetCellTextByVariant("pais", r, qs(nomespaises[size_t(p.pais)]));
        list1->SetCellTextByVariant("times", r, QString::number(p.times));
        list1->SetCellTextByVariant("id", r, QString::number(p.pais));
    }
    list1->EndUpdate();
    ComboBox1->setItemIndex(c.indiceformato);
    ComboBox2->setItemIndex(novo_->w->geral.numhumanos - 1);
    mostralista();
    mostracaixas();
    // The controls are placed in 800 x 600 coordinates, so scaling waits until all of them exist;
    // the "pais" column is stretched after it, to suit the scaled grid.
    scaleToScreen();
    esticacoluna(list1, "pais");
    onClose = [](CloseAction&) { screen::setCursor(screen::crDefault); };
}

void TForm9::mostralista() {
    const ConfiguracaoNovoJogo& c = novo_->c;
    // Bounded by both the list and the grid, so a grid with fewer rows than countries is never
    // written past its end.
    for (size_t i = 0; i < c.lista.size() && int(i) < list1->GetRowCount(); ++i)
        list1->SetCellTextByVariant("marcado", int(i), c.lista[i].marcado ? "1" : "0");
    list1->update();
}

// The boxes show the set-up's state; their captions follow the starting
// country (applied at creation: the scan picks the country itself).
void TForm9::mostracaixas() {
    const ConfiguracaoNovoJogo& c = novo_->c;
    const LegendasConfiguracao l = legendasconfiguracao(c);
    // Hiding the box does not clear c.estadual: the value stays in the state, and the box is still
    // set from it below.
    ckestadual->setVisible(l.mostraestadual);
    ckcopa->setCaption(sombra(qs(l.copa)));
    ckinter1->setCaption(sombra(qs(l.inter1)));
    ckinter2->setCaption(sombra(qs(l.inter2)));
    ckestadual->setChecked(c.estadual);
    ckcopa->setChecked(c.copa);
    ckinter1->setChecked(c.inter1);
    ckinter2->setChecked(c.inter2);
    ckcopamundo->setChecked(c.copamundo);
    ckeurocopa->setChecked(c.eurocopa);
    ckcopaamerica->setChecked(c.copaamerica);
}

// The custom mode switches off every control of the real mode.
void TForm9::modo(bool real) {
    // The mode goes into the state because iniciarClick reads it there. Both radio buttons are set
    // explicitly, so a call from code shows the same as a click. ComboBox2 is not in the list
    // below and stays usable in both modes.
    novo_->c.modoreal = real;
    rd1->setChecked(real);
    rd2->setChecked(!real);
    for (QWidget* w :
         std::initializer_list<QWidget*>{combo1, ComboBox1, ckestadual, ckcopa, ckinter1, ckinter2,
                                         ckcopamundo, ckeurocopa, ckcopaamerica, list1})
        w->setEnabled(real);
}

void TForm9::voltarClick() {
    voltaconfiguracao(novo_->c);
    mostramenu();
    closeForm();
}

// The hourglass is shown only for the real mode, and the cursor is restored before the result is
// handled, so neither the warning nor the next form appears under it.
void TForm9::iniciarClick() {
    const bool real = novo_->c.modoreal;
    if (real) screen::setCursor(screen::crHourGlass);
    const InicioConfiguracao r = iniciaconfiguracao(*novo_->w, novo_->c);
    screen::setCursor(screen::crDefault);
    switch (r) {
    case InicioConfiguracao::nenhumaliga:
        messageBox(QString::fromUtf8(kMsgNenhumaLiga), QString(), MB_OK | MB_ICONWARNING);
        // The form stays open with its state, so the player can change the choices and try again.
        return;
    case InicioConfiguracao::escolha20: {
        // The next form receives its own copy of the pointer before this one closes, so the new
        // game's state outlives the set-up form.
        auto* f = new TForm56(nullptr, novo_);
        closeForm();
        f->showForm();
        return;
    }
    case InicioConfiguracao::escolha10: {
        auto* f = new TForm11(nullptr, novo_);
        closeForm();
        f->showForm();
        return;
    }
    case InicioConfiguracao::personalizado: {
        auto* f = new TForm39(nullptr, novo_);
        // TForm39 keeps a pointer to this form, so the form is hidden and not closed as in the
        // other cases.
        f->configuracao = this;
        hide();
        f->showForm();
        return;
    }
    }
}

// The registry passes no NovoJogo, so a form opened this way starts a new game of its own.
VZ_FORM(TForm9, "the new-game set-up: countries, league format, options", "`setup`, `setup-custom`",
        [](QWidget* o) { return new TForm9(o); });

}  // namespace vz
