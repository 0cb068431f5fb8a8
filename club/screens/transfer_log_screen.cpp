/*
 * Lists transfers or managers' moves in a grid, with a club list that decides which rows appear.
 * The constructor builds the controls and fills the grid once; after that each choice in the club
 * list sets modo_ and time_ and fills it again from the core's rows. Managers' moves share the
 * same grid, with some columns hidden or retitled. The registration at the end takes the opening
 * mode and club from the consultas values.
 */
#include "club/screens/transfer_log_screen.h"

#include <QSignalBlocker>

#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/club_record.h"
#include "shell/screens/consultas.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/label_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Últimas transferências";
const char* const kTodos = "Todos";

}  // namespace

// layout: ours
TForm58::TForm58(QWidget* owner, ModoTransferencias modo, int time)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}),
      modo_(modo),
      time_(time) {
    setObjectName("Form58");
    molduradialogo(this, 600, 440);
    closeOnKey(Qt::Key_Escape);
    lbtitulo = rotulopainel(this, "lbtitulo", 20, 14, 300, 26, 14, true);
    lbtitulo->setHTMLText(sombra(QString::fromUtf8(kTitulo)));
    lbsubtitulo = rotulopainel(this, "lbsubtitulo", 20, 42, 300, 18, 9, false);
    combopais = criacombo(this, "combopais", 330, 40, 210);
    combopais->addItem(QString::fromUtf8(kTodos));
    const World& w = mundo();
    for (int t = 0; t < w.geral.numtimes && t < static_cast<int>(w.times.size()); ++t)
        combopais->addItem(qs(w.times[size_t(t)].nome.utf8()));
    bt3 = criabotao(this, "bt3", "X", 556, 14, 26, 22);
    bt3->onClick = [this] { setModalResult(mrCancel); };

    Gridview1 = criagrade(this, "Gridview1", 20, 70, 560, 350, 18, 18);
    colunanumero(Gridview1, "id", "", 10, false);
    colunatexto(Gridview1, "gxano", "Data", 70);
    colunatexto(Gridview1, "Gxjogador", "Jogador", 120, taLeftJustify);
    colunatexto(Gridview1, "gxorigem", "Clube de Origem", 120, taLeftJustify);
    colunatexto(Gridview1, "gxdestino", "Clube de Destino", 120, taLeftJustify);
    colunatexto(Gridview1, "gxvalor", "Valor", 90, taRightJustify);
    linhasalternadas(Gridview1);

    // The first fill runs before onChange is set, so choosing the opening item cannot call back
    // into combopaisChange.
    listatransferencias();
    combopais->onChange = [this] { combopaisChange(); };
}

void TForm58::listatransferencias() {
    // Clearing comes first, so an unreadable archive leaves an empty grid and not the rows of the
    // previous choice.
    Gridview1->ClearRows();
    const bool tecnicos = modo_ == ModoTransferencias::tecnicos;
    combopais->setVisible(!tecnicos);
    if (!tecnicos) {
        // Matches the list to modo_ and time_ with its signals held back until the block ends, so
        // that this is not taken for a user's choice. Club 4 selects item 5; a club out of range
        // selects nothing (-1).
        const QSignalBlocker calado(combopais);
        const World& w = mundo();
        if (modo_ == ModoTransferencias::todos)
            combopais->setItemIndex(0);
        else
            combopais->setItemIndex(time_ >= 0 && time_ < w.geral.numtimes ? time_ + 1 : -1);
    }
    TGxCustomColumn* jogador = Gridview1->ColumnByName("Gxjogador");
    TGxCustomColumn* destino = Gridview1->ColumnByName("gxdestino");
    jogador->Header().SetCaption(tecnicos ? QString::fromUtf8("Técnico") : "Jogador");
    jogador->SetWidth(tecnicos ? 160 : 120);
    destino->Header().SetCaption(tecnicos ? QString::fromUtf8("Clube em que foi admitido")
                                          : "Clube de Destino");
    destino->SetWidth(tecnicos ? 200 : 120);
    Gridview1->ColumnByName("gxorigem")->SetVisible(!tecnicos);
    Gridview1->ColumnByName("gxvalor")->SetVisible(!tecnicos);

    // The vz:: prefix is needed: inside the class the plain name finds this method, which takes no
    // arguments and hides the core's function.
    const ListaTransferencias l = vz::listatransferencias(mundo(), modo_, time_);
    lbsubtitulo->setHTMLText(sombra(qs(l.subtitulo)));
    // The rows that cannot be read are told in a box: the subtitle is too
    // small for the message.
    if (l.ilegivel) {
        messageBox(qs(kMsgArquivoIlegivel), QString(), MB_OK | MB_ICONWARNING);
        return;
    }
    // The early return above comes before BeginUpdate, so each BeginUpdate is matched by its
    // EndUpdate.
    Gridview1->BeginUpdate();
    for (const LinhaTransferencia& t : l.linhas) {
        const int r = Gridview1->AddRow(1);
        auto poe = [&](const char* coluna, const std::string& v) {
            Gridview1->SetCellTextByVariant(coluna, r, qs(v));
        };
        poe("id", std::to_string(t.id));
        poe("gxano", t.data);
        poe("Gxjogador", t.jogador);
        poe("gxorigem", t.origem);
        poe("gxdestino", t.destino);
        poe("gxvalor", t.valor);
    }
    Gridview1->EndUpdate();
}

void TForm58::combopaisChange() {
    const int i = combopais->itemIndex();
    // With no item selected, the current mode and club stay.
    if (i < 0) return;
    modo_ = i == 0 ? ModoTransferencias::todos : ModoTransferencias::clube;
    if (i > 0) time_ = i - 1;
    listatransferencias();
}

VZ_FORM(TForm58, "the transfer log (players, managers' moves)",
        "`transfers-all`, `transfers-club`, `transfers-managers`", [](QWidget* o) {
            // A mode outside 1 to 3 falls back to every club's transfers.
            const int modo = consultas::modotransferencias;
            return new TForm58(
                o, modo >= 1 && modo <= 3 ? ModoTransferencias(modo) : ModoTransferencias::todos,
                consultas::timetransferencias);
        });

}  // namespace vz
