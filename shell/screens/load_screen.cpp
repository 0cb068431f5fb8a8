/*
 * Lists the saved careers, previews the selected one, and deletes or loads it. The file name in
 * arquivo_ links these steps: selecting a row runs previajogo, which stores the name, and the load
 * and delete buttons act on that name and do nothing while it is empty. A refused load leaves the
 * dialog open for another choice; an accepted one closes it, hides the main menu and hands control
 * to the career's first screen.
 */
#include "shell/screens/load_screen.h"

#include <QPainter>

#include "club/values.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "loop/career_driver.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/graphics.h"
#include "platform/services.h"
#include "season/calendar.h"
#include "shell/main_record.h"
#include "shell/save_file.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"

namespace vz {

namespace {
const char* const kTitulo = "Carregar jogo";
const char* const kInvalido = "arquivo inválido";
const char* const kApagar = "Deseja apagar mesmo o arquivo?";
constexpr int kLargura = 344, kAltura = 263;
// The dialog's own picture under the tiles: a dark green ground.
constexpr TColor kFundo = 0x102810;
}  // namespace

// layout: ours (the list on top, the preview under it, the three buttons last)
TForm21::TForm21(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("Form21");
    setCaption(QString::fromUtf8(kTitulo));
    setClientSize(kLargura, kAltura);
    setColor(kFundo);
    onPaint = [this](QPainter& p) { tilePicture(p, figurafixa("img/f03.bmp"), width(), height()); };
    closeOnKey(Qt::Key_Escape);

    grid1 = new TGxGrid(this);
    grid1->setObjectName("grid1");
    grid1->setBounds(10, 10, kLargura - 20, 118);
    grid1->SetRowSize(18);
    grid1->SetOptions(goSelectFullRow);
    grid1->SetAppearanceOptions(0);
    grid1->SelectionColor = rgb(20, 110, 40);
    grid1->SetHighlightedTextColor(clWhite);
    grid1->SetGridLinesColor(rgb(225, 232, 225));
    auto* arquivo = grid1->Columns().Add<TGxTextColumn>("gxarquivo");
    arquivo->SetWidth(kLargura - 24);
    auto* status = grid1->Columns().Add<TGxNumberColumn>("gxstatus");
    status->SetVisible(false);
    // This is the link from the list to the preview; previajogo reads the row from the grid
    // itself, so the event's arguments are not needed.
    grid1->OnSelectCell = [this](int, int) { previajogo(); };

    const TColor valor = rgb(255, 230, 120);
    lbtecnicot = criarotulo(this, "lbtecnicot", QString::fromUtf8("Técnico:"), 14, 134);
    lbtecnico = criarotulo(this, "lbtecnico", "", 76, 134, 9, valor);
    lbano = criarotulo(this, "lbano", "", 286, 134, 9, valor);
    lbtimet = criarotulo(this, "lbtimet", "Time:", 14, 152);
    lbtime = criarotulo(this, "lbtime", "", 76, 152, 9, valor);
    lbproximot = criarotulo(this, "lbproximot", QString::fromUtf8("Próximo Jogo:"), 14, 170);
    // The value under its caption: a league day's text is long.
    lbproximo = criarotulo(this, "lbproximo", "", 30, 188, 9, valor);
    for (Label* l : {lbtecnicot, lbtecnico, lbano, lbtimet, lbtime, lbproximot, lbproximo})
        l->hide();

    btcarregar = criabotao(this, "btcarregar", "Carregar", 14, 222, 100, 30);
    btcancelar = criabotao(this, "btcancelar", "Cancelar", 122, 222, 100, 30);
    btapagar = criabotao(this, "btapagar", "Apagar ", 230, 222, 100, 30);
    btcarregar->onClick = [this] { carregajogo(); };
    btcancelar->onClick = [this] {
        // With the name cleared, arquivo() returns an empty string after Cancel.
        arquivo_.clear();
        closeForm();
    };
    btapagar->onClick = [this] { apagaclick(); };

    // Opening: one row per saved career, nothing selected, the preview hidden.
    grid1->BeginUpdate();
    for (const std::string& nome : listasaves()) {
        const int r = grid1->AddRow(1);
        grid1->SetCellTextByVariant("gxarquivo", r, qs(nome));
    }
    grid1->EndUpdate();
    grid1->SetSelectedRow(-1);
}

void TForm21::previajogo() {
    const int r = grid1->GetSelectedRow();
    // With no valid row the last stored name is kept, and the preview is read again for that file.
    // At opening there is no such name, so the method returns below.
    if (r >= 0 && r < grid1->GetRowCount()) {
        QString nome;
        grid1->GetCellString(grid1->ColumnByName("gxarquivo")->GetIndex(), r, nome);
        arquivo_ = utf8(nome);
    }
    if (arquivo_.empty()) return;
    // The vz:: prefix selects the save-file function over this method of the same name. It gets
    // only the folder and the file name, and its result stays in a local record, so previewing
    // does not replace the career in play.
    const std::optional<geral_> g = vz::previajogo(pastasav(), arquivo_);
    if (!g) return;  // deleted meanwhile, or unreadable: the preview stays as it was
    auto mostra = [](Label* l, const QString& t) {
        l->setCaption(t);
        l->adjustSize();
    };
    // Only version 11 is shown as a career; a readable file with another number gets the
    // invalid-file text in the place of the next match.
    if (g->versao == 11) {
        mostra(lbtecnico, qs(g->nometecnico.utf8()));
        mostra(lbtime, qs(g->nometime.utf8()));
        // Seasons count from 2010, so temporada 3 is shown as 2013.
        mostra(lbano, QString::number(2010 + g->temporada));
        // The invalid-file branch blanks this caption, so it has to be written again and not
        // merely shown.
        mostra(lbproximot, QString::fromUtf8("Próximo Jogo:"));
        mostra(lbproximo, qs(textoproximojogo(*g)));
        for (Label* l : {lbtecnicot, lbtecnico, lbano, lbtimet, lbtime, lbproximot, lbproximo})
            l->show();
    } else {
        for (Label* l : {lbtecnico, lbtime, lbano, lbproximot}) mostra(l, "");
        mostra(lbproximo, QString::fromUtf8(kInvalido));
        lbproximo->show();
    }
}

void TForm21::apagaclick() {
    const int r = grid1->GetSelectedRow();
    // Both are needed: the name to delete the file, the row index to remove its line from the
    // grid.
    if (r < 0 || arquivo_.empty()) return;
    if (messageBox(QString::fromUtf8(kApagar), QString(), MB_YESNO | MB_ICONQUESTION) != mrYes)
        return;
    if (!apagasave(pastasav(), arquivo_)) return;  // nothing was deleted: the row stays
    grid1->DeleteRow(r);
    // Cleared before the selection changes, so a preview started by that change finds no name and
    // returns.
    arquivo_.clear();
    grid1->SetSelectedRow(-1);
    // Nothing is selected now: the deleted career's preview goes with it.
    for (Label* l : {lbtecnicot, lbtecnico, lbano, lbtimet, lbtime, lbproximot, lbproximo})
        l->hide();
}

void TForm21::carregajogo() {
    if (arquivo_.empty()) return;
    screen::setCursor(screen::crHourGlass);
    // A reference to the shared world, so after a successful load the calls below work on the
    // career just read.
    World& w = mundo();
    const GanchosCarga ganchos{iniciacalendario, listaavenda};
    const ResultadoCarga r = vz::carregajogo(w, pastasav(), arquivo_, ganchos);
    // The normal cursor comes back before the result is examined, so the message box does not
    // appear under the hourglass.
    screen::setCursor(screen::crDefault);
    if (r.resultado != Carregou::carregado) {
        // A file that cannot be opened gets the plain box; one refused for
        // its content, the error box.
        const bool abriu = r.resultado != Carregou::erroabrir;
        // The conditional binds more loosely than |, so the error icon belongs only to the case
        // where the file was opened.
        messageBox(qs(r.mensagem), QString(), abriu ? MB_OK | MB_ICONERROR : MB_OK);
        return;  // the career in play is untouched; another file can be chosen
    }
    // The services are installed for the loaded world before its first screen is chosen and
    // opened. After closeForm only local variables are used, so the remaining steps do not depend
    // on this dialog. The main menu may not exist, hence the test.
    instalaservicos(w);
    closeForm();
    if (Form* m = menuprincipal()) m->hide();
    seguecarreira(telainicialcarga(w));
}

VZ_FORM(TForm21, "\"Carregar Jogo\": the saved careers", "`load`",
        [](QWidget* o) { return new TForm21(o); });

}  // namespace vz
