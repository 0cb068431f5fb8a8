/*
 * Lets the player choose countries, a format and a cup, and writes each choice straight into the
 * new-game state held by novo_ instead of keeping it in the widgets. The constructor builds the
 * panel, wires the handlers and fills the grid once from c.listapersonalizada, so a grid row
 * number is also an index into that list. A tick goes through marcalinha into the state, and
 * mostracontagem then recounts from there and decides whether the player may continue. The screen
 * is left either for the menu or for TForm11, which receives the same novo_.
 */
#include "shell/screens/custom_championship_screen.h"

#include "controls/grid/grid.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/name_tables.h"
#include "shell/screens/club_choice_10.h"
#include "shell/screens/new_game_flow.h"
#include "shell/screens/screen_kit.h"

namespace vz {

namespace {
const char* const kTitulo = "Campeonato personalizado";
const char* const kSo = "(neste tipo de camp. só é disputado a liga e a copa nacional)";
const char* const kSelecione = "Selecione os países que vão participar do campeonato:";
const char* const kSistema = "Sistema de disputa:";
const char* const kComTimes = "Países com times:";
const char* const kSelecionados = "Países selecionados:";
const char* const kTimesSel = "Times selecionados:";
const char* const kLimite =
    "(o limite para este campeonato é de 1000 clubes, alguns clubes selecionados não serão "
    "incluídos)";
const char* const kFormulas[2] = {"4 divisões com 10 times cada", "2 divisões com 20 times cada"};
const char* const kCopa = "Jogar Copa de clubes";
// layout: ours. One panel, centred across the screen when shown.
constexpr int kPainelL = 560, kPainelA = 560;
}  // namespace

TForm39::TForm39(QWidget* owner, NovoJogoPtr novo) : Form(owner), novo_(std::move(novo)) {
    setObjectName("Form39");
    setClientSize(800, 600);
    tileBackground = true;
    setColor(rgb(10, 40, 20));
    auto* painel = criapainel(this, "Panel1", (800 - kPainelL) / 2, 20, kPainelL, kPainelA);
    Panel1 = painel;
    QWidget* const p = painel;  // every control sits on the panel
    const int x = 20, topo = 0;
    const TColor amarelo = clYellow, claro = rgb(220, 235, 220);
    criarotulo(p, "lbtitulo", QString::fromUtf8(kTitulo), x, topo + 14, 14, amarelo);
    criarotulo(p, "lbso", QString::fromUtf8(kSo), x, topo + 44, 8, claro);
    criarotulo(p, "lbselecione", QString::fromUtf8(kSelecione), x, topo + 70);

    list1 = criagridpaises(p, "list1");
    list1->setBounds(x, topo + 94, 300, 380);
    ligacaixaspaises(list1, [this](int row) { marcalinha(row); });

    // The right column starts 16 pixels after the grid: 20 + 316 = 336. With a width of 204 it
    // ends at 540, 20 short of the panel's 560.
    const int xd = x + 316;
    criarotulo(p, "lbcomtimes", QString::fromUtf8(kComTimes), xd, topo + 100);
    lbpaises = criarotulo(p, "lbpaises", "0", xd + 160, topo + 100, 9, amarelo);
    criarotulo(p, "lbsel", QString::fromUtf8(kSelecionados), xd, topo + 124);
    lbselecionados = criarotulo(p, "lbselecionados", "0", xd + 160, topo + 124, 9, amarelo);
    criarotulo(p, "lbtimessel", QString::fromUtf8(kTimesSel), xd, topo + 148);
    lbtimes = criarotulo(p, "lbtimes", "0", xd + 160, topo + 148, 9, amarelo);
    lblimite = criarotulo(p, "lblimite", QString::fromUtf8(kLimite), xd, topo + 174, 8,
                          rgb(255, 200, 120));
    // Auto-sizing is turned off so that the long sentence wraps inside a fixed box; the box ends
    // at 222, above the format label at 240.
    lblimite->autoSize = false;
    lblimite->setWordWrap(true);
    lblimite->setBounds(xd, topo + 174, 204, 48);

    criarotulo(p, "lbsistema", QString::fromUtf8(kSistema), xd, topo + 240);
    formulaper = criacombo(p, "formulaper", xd, topo + 262, 204);
    for (const char* f : kFormulas) formulaper->addItem(QString::fromUtf8(f));
    formulaper->onChange = [this] { novo_->c.formulaper = formulaper->itemIndex(); };
    ckcopaper = criacaixa(p, "ckcopaper", sombra(QString::fromUtf8(kCopa)), xd, topo + 300, 204);
    ckcopaper->onClick = [this] { novo_->c.copaper = ckcopaper->Checked(); };

    btvoltar = criabotao(p, "btvoltar", "<< Voltar", x, topo + kPainelA - 54, 130, 34);
    btcontinuar =
        criabotao(p, "btcontinuar", "Continuar >>", kPainelL - 150, topo + kPainelA - 54, 130, 34);
    btvoltar->onClick = [this] { voltarClick(); };
    btcontinuar->onClick = [this] { continuarClick(); };

    const ConfiguracaoNovoJogo& c = novo_->c;
    list1->BeginUpdate();
    // Rows must follow the list's order, because marcalinha uses the row number as the list index.
    // Reordering the list while the screen is open would tick the wrong country.
    for (const PaisOferecido& p : c.listapersonalizada) {
        const int r = list1->AddRow(1);
        list1->SetCellTextByVariant("bandeira", r, QString::number(p.pais));
        list1->SetCellTextByVariant("marcado", r, p.marcado ? "1" : "0");
        // p.pais indexes the name table without a range check, so it must be a valid country
        // number.
        list1->SetCellTextByVariant("pais", r, qs(nomespaises[size_t(p.pais)]));
        list1->SetCellTextByVariant("times", r, QString::number(p.times));
        list1->SetCellTextByVariant("id", r, QString::number(p.pais));
    }
    list1->EndUpdate();
    lbpaises->setCaption(QString::number(c.listapersonalizada.size()));
    lbpaises->adjustSize();
    formulaper->setItemIndex(c.formulaper);
    ckcopaper->setChecked(c.copaper);
    mostracontagem();
    scaleToScreen();
    esticacoluna(list1, "pais");
    // The panel is centred across the screen.
    onShow = [this] {
        // Uses the panel's actual width, since scaling may have changed it from kPainelL; only x
        // moves.
        Panel1->move((Panel1->parentWidget()->width() - Panel1->width()) / 2, Panel1->y());
    };
}

void TForm39::marcalinha(int row) {
    marcapaispersonalizado(novo_->c, row);
    const auto& l = novo_->c.listapersonalizada;
    // The cell is redrawn from the list after the change, so it shows what the state holds and not
    // what was clicked. With 3 countries, rows 0 to 2 are redrawn; -1 or 3 leaves the grid alone.
    if (row >= 0 && size_t(row) < l.size())
        list1->SetCellTextByVariant("marcado", row, l[size_t(row)].marcado ? "1" : "0");
    mostracontagem();
}

void TForm39::mostracontagem() {
    const ContagemPersonalizado n = contagempersonalizado(novo_->c);
    lbselecionados->setCaption(QString::number(n.paises));
    lbselecionados->adjustSize();
    lbtimes->setCaption(QString::number(n.times));
    lbtimes->adjustSize();
    // This is recomputed after each tick, so the button follows the current selection.
    btcontinuar->setEnabled(n.continuar);
    lblimite->setVisible(n.limite);
}

void TForm39::voltarClick() {
    // The pointer is null unless whoever opened this screen set it, as when the form is built by
    // the registration below.
    if (configuracao) configuracao->closeForm();
    mostramenu();
    closeForm();
}

void TForm39::continuarClick() {
    // A refusal leaves this screen open with the choices intact.
    if (!continuapersonalizado(*novo_->w, novo_->c)) return;
    // The next screen is built while novo_ is still at hand; after closeForm only the local f is
    // used.
    auto* f = new TForm11(nullptr, novo_);
    if (configuracao) configuracao->closeForm();
    closeForm();
    f->showForm();
}

VZ_FORM(TForm39, "the custom championship's set-up", "`custom`", [](QWidget* o) {
    NovoJogoPtr n = iniciaNovoJogo();
    // Set before iniciaconfiguracao, which receives this same configuration.
    n->c.modoreal = false;
    iniciaconfiguracao(*n->w, n->c);
    return new TForm39(o, n);
});

}  // namespace vz
