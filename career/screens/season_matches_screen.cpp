/*
 * Lists one club's matches of the season from the shared World, under its badge and name, with a
 * combo that narrows the list by competition. The constructor builds the widgets and FormCreate
 * then fills the heading, the filters and the unfiltered list. A change of filter turns the
 * combo's text into a kind and rebuilds the whole list through listajogos. Each row hides its
 * fixture id, which a double click translates into a stored report.
 */
#include "career/screens/season_matches_screen.h"

#include "career/archives.h"
#include "career/club_history.h"
#include "career/screens/career_screens.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/competition_kit.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/screens/consultas.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kLargura = 800, kAltura = 480;
// The blue byte comes first: 0x800000 is blue 128 with no red, and would be a dark red if read as
// RGB.
constexpr TColor kCasa = 0x800000;  // navy (BGR)
constexpr TColor kFora = 0x0000B9;  // dark red (BGR)

}  // namespace

// layout: ours: the badge and the club's name across the top, the filter
// beside them, the list below.
TForm18::TForm18(QWidget* owner, int time)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}),
      w_(mundo()),
      time_(time) {
    setObjectName("Form18");
    molduratabela(this, kLargura, kAltura, clGreen, false);  // no drawn frame
    fechacomenter(this);

    escudo = new Image(this);
    escudo->setObjectName("escudo");
    escudo->setBounds(16, 4, 60, 60);  // a badge's own size
    Label1 = criarotulo(this, "Label1", "", 86, 18, 14);
    Label1->setFont(makeFont("Tahoma", 14, true));
    // A fixed box, since the name is set only later in FormCreate; it ends at 436, before the
    // combo at 450.
    Label1->setGeometry(86, 18, 350, 28);
    combo1 = criacombo(this, "combo1", 450, 22, 220);
    combo1->onChange = [this] { combo1Select(); };
    bt3 = botaofechar(this, kLargura - 49, 18);
    bt3->onClick = [this] { bt3Click(); };

    list1 = gradetabela(this, "list1", 16, 68, kLargura - 32, kAltura - 84, 19, 18);
    // The visible columns add up to 754 of the list's 768, so widening one by more than 14 means
    // narrowing another.
    colunatexto(list1, "gxdata", "Data", 112);
    colunatexto(list1, "gxforacasa", "", 22);
    colunatexto(list1, "gxtime1", "", 130, taRightJustify);
    colunatexto(list1, "gxx", "", 40);
    colunatexto(list1, "gxtime2", "", 130, taLeftJustify);
    colunatexto(list1, "gxnomecamp", "Campeonato", 176, taLeftJustify);
    colunatexto(list1, "gxpublico", "Público", 64);
    colunatexto(list1, "gxrenda", "Renda", 80);
    colunanumero(list1, "gxid", "", 40, false);
    linhasalternadas(list1);
    // "C" in navy, "F" in dark red, on the selected row too.
    list1->OnCellFormating = [this](int col, int row, TColor& cor, uint8_t&, TCellState) {
        if (row < 0 || row >= list1->GetRowCount()) return;
        // Looked up by name on each call, so the columns can be reordered without breaking the
        // colours.
        const int c = list1->ColumnByName("gxforacasa")->GetIndex();
        if (col != c) return;
        QString s;
        list1->GetCellString(c, row, s);
        // Any text other than "C", an empty one included, takes the away colour.
        cor = s == "C" ? kCasa : kFora;
    };
    list1->OnCellDblClick = [this](int, int) { list1DblClick(); };

    FormCreate();
}

void TForm18::FormCreate() {
    Label1->setText(w_.timeValido(time_) ? nomeclube(w_, time_) : QString());
    if (w_.timeValido(time_)) {
        const std::string caminho = caminhoescudo(w_, time_, pastasdados());
        // With no badge path the image is simply left blank.
        if (!caminho.empty()) mostrafigura(escudo, caminho);
    }
    combo1->clear();
    for (const std::string& f : filtrosjogos(w_, time_)) combo1->addItem(qs(f));
    combo1->setItemIndex(0);
    // The list is filled directly, without asking tipofiltro, so the first combo entry and the -1
    // passed here have to mean the same choice.
    listajogos(-1);
}

void TForm18::listajogos(int tipo) {
    list1->BeginUpdate();
    list1->ClearRows();
    // A filter that names no kind lists nothing.
    if (tipo != -2) {
        for (const LinhaJogoTime& j : jogosdotime(w_, time_, tipo))
            adicionalinha(list1, {{"gxdata", qs(j.datatexto)},
                                  {"gxforacasa", qs(j.local)},
                                  {"gxtime1", qs(j.time1)},
                                  {"gxx", qs(j.placar)},
                                  {"gxtime2", qs(j.time2)},
                                  {"gxnomecamp", qs(j.campeonato)},
                                  {"gxpublico", qs(j.publico)},
                                  {"gxrenda", qs(j.renda)},
                                  {"gxid", QString::number(j.partida)}});
    }
    list1->EndUpdate();
    list1->SetSelectedRow(-1);
}

void TForm18::combo1Select() {
    // With nothing selected in the combo, the rows already listed stay as they are.
    if (combo1->itemIndex() < 0) return;
    // The kind is found from the entry's text, not its position, so the texts given by
    // filtrosjogos must be ones that tipofiltro recognises.
    listajogos(tipofiltro(utf8(combo1->currentText())));
}

// Two cases give -1: a row outside the list, and a match not played yet, whose id was stored as
// the text "-1" and converts back to that number. list1DblClick stops on both.
int TForm18::partidadalinha(int row) const {
    if (row < 0 || row >= list1->GetRowCount()) return -1;
    QString id;
    list1->GetCellString(list1->ColumnByName("gxid")->GetIndex(), row, id);
    return id.toInt();
}

void TForm18::list1DblClick() {
    const int p = partidadalinha(list1->GetSelectedRow());
    if (p < 0) return;
    // The row holds a fixture id, while abresumula takes a report id, hence the lookup in between;
    // the rows of TForm16 hold the report id itself.
    abresumula(this, achasumulapartida(w_, p), 1);
}

void TForm18::bt3Click() { closeForm(); }

// The club is worked out from consultas::timejogos when the form is created, so a caller wanting a
// particular club sets it first.
VZ_FORM(TForm18, "a club's matches of the season, opening the played matches' reports",
        "`seasonmatches`",
        [](QWidget* o) { return new TForm18(o, timeouatual(consultas::timejogos)); });

}  // namespace vz
