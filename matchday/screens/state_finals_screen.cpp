/*
 * Fills a grid with one row for each line of the report it is given and waits for the user to go
 * on. The button, Enter and the fast mode's timer all end in GradButton2Click, which runs the
 * dismissals if they are pending and closes the form with mrOk. The flag demissoes starts false,
 * so a caller that wants the dismissals has to set it after construction and before the form is
 * left.
 */
#include "matchday/screens/state_finals_screen.h"

#include "controls/grid/grid.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/markup_label.h"
#include "loop/state_finals.h"
#include "matchday/screens/match_kit.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/name_tables.h"
#include "shell/screens/flags.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// layout: ours (the rules name the controls and the grid's columns)
constexpr int kRapido = 3000;  // fast mode: the report goes on after three seconds
// Display text only: the amounts are written into the string, so a change to the prizes paid has
// to be repeated here.
const char* const kPremios =
    "Prêmios:Campeão 1 milhão; Vice-campeão: 500 mil; Time do artilheiro: 500 mil.";

}  // namespace

TForm66::TForm66(QWidget* owner, const RelatorioEstaduais& relatorio) : Form(owner) {
    setObjectName("Form66");
    setClientSize(800, 600);
    tileBackground = true;
    answerKey(Qt::Key_Return, [this] { GradButton2Click(); });  // "Continuar >>"
    criapainel(this, "Panel1", 24, 24, 752, 552);
    auto marcado = [this](const char* nome, int y, int h, int tamanho) {
        auto* l = new TMarkupLabel(this);
        l->setObjectName(nome);
        l->setBounds(44, y, 712, h);
        l->setTransparent(true);
        l->setShadowColor(clBlack);
        l->setShadowOffset(1);
        l->setFont(CanvasFont{makeFont("Arial", tamanho, true), clWhite, 0});
        return l;
    };
    Label1 = marcado("Label1", 40, 32, 18);
    Label1->setHTMLText("<P align=\"center\"><shad>" + qs(relatorio.titulo) + "</shad></P>");
    Label3 = marcado("Label3", 80, 20, 9);
    Label3->setHTMLText("<P align=\"center\"><shad>" + QString::fromUtf8(kPremios) + "</shad></P>");
    gcamp = criagrid(this, "gcamp", 44, 110, 712, 400,
                     {{"gxescudo2", "", 26, TipoColuna::imagem, true, true, &bandeirasestados()},
                      {"gxclube2", "Estado", 50, TipoColuna::texto, true, true},
                      {"gxnacional2", "Campeão", 180},
                      {"gxestadual2", "Vice-Campeão", 180},
                      {"gxcopa2", "Artilheiro", 250}});
    for (const LinhaCampeaoEstadual& l : relatorio.linhas) {
        const int r = gcamp->AddRow(1);
        // The image column takes its picture number as text. The clamp keeps it from 0 to 26: -1
        // becomes 0 and 30 becomes 26.
        gcamp->SetCellTextByVariant("gxescudo2", r, QString::number(std::clamp(l.estado, 0, 26)));
        gcamp->SetCellTextByVariant("gxclube2", r, qs(l.sigla));
        gcamp->SetCellTextByVariant("gxnacional2", r, qs(l.nomecampeao));
        gcamp->SetCellTextByVariant("gxestadual2", r, qs(l.nomevice));
        gcamp->SetCellTextByVariant("gxcopa2", r, qs(l.artilheiro));
    }
    xibutton2 = criabotaobrilho(this, "xibutton2", "Continuar >>", 576, 524, 180, 38);
    xibutton2->onClick = [this] { GradButton2Click(); };
    Timer1 = new Timer(this, kRapido);
    // The timer is created in either mode, because GradButton2Click stops it without a null check.
    // Only fast mode starts it.
    Timer1->setEnabled(mundo().geral.rapido != 0);
    Timer1->onTimer = [this] {
        Timer1->setEnabled(false);
        GradButton2Click();
    };
    scaleToScreen();
    esticacolunas(gcamp, {"gxnacional2", "gxestadual2", "gxcopa2"});
    centreOnScreen();
}

// The timer is stopped first, or it could fire while a dismissal screen is open over this form and
// enter here again.
void TForm66::GradButton2Click() {
    Timer1->setEnabled(false);
    // The humans left without a national division are dismissed, each with
    // his dismissal screen over this one; then it closes.
    if (demissoes) {
        // Cleared before the call, so a second entry during the dismissals cannot run them twice.
        demissoes = false;
        demissoesestaduais(mundo());
    }
    setModalResult(mrOk);
    closeForm();
}

// Opens the form with a title and no rows. The year is 2010 plus the season, so season 3 reads
// 2013. Since demissoes stays false, closing this one dismisses nobody.
VZ_FORM(TForm66, "the state finals report and the regional division", "`statefinals` (season)",
        [](QWidget* o) {
            RelatorioEstaduais r;
            r.titulo = "Campeões Estaduais " + std::to_string(2010 + mundo().geral.temporada);
            return new TForm66(o, r);
        });

}  // namespace vz
