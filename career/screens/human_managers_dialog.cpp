/*
 * Lists the human managers and lets the player add or remove one. The rules are the career core's:
 * it says whether another human fits, carries out the change and words any refusal, and the grid
 * is touched only after it has agreed. TForm50 opens TForm51 for a new name and takes it over as
 * that window closes. Each grid row carries its manager's id in a column of its own, which is how
 * a selected row leads back to the manager.
 */
#include "career/screens/human_managers_dialog.h"

#include <QCloseEvent>

#include "career/humans.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/manager_record.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr TColor kFundo = 0x143C0A;  // under the background picture, when it is missing
constexpr int kLargura = 440, kAltura = 292;
// The longest name the edit box of TForm51 accepts, in characters.
constexpr int kMaxNome = 25;

const char* const kTextos[] = {
    "Técnicos Humanos:",    // 0
    "Remover selecionado",  // 1
    "Adicionar novo",       // 2
    "Fechar",               // 3
    "Nome do Técnico:",     // 4
    "OK",                   // 5
};

}  // namespace

// layout: ours. The caption, the list of the humans, the three buttons under
// it.
TForm50::TForm50(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), w_(mundo()) {
    setObjectName("Form50");
    setCaption(QString::fromUtf8(kTextos[0]));
    molduradialogo(this, kLargura, kAltura);
    Label1 = criarotulo(this, "Label1", QString::fromUtf8(kTextos[0]), 24, 18, 12, clYellow);

    grid1 = gradetabela(this, "grid1", 24, 48, kLargura - 48, 170, 20, 18);
    colunanumero(grid1, "numero", "", 28);
    colunatexto(grid1, "gxtecnico", "Técnico", 180, taLeftJustify);
    colunatexto(grid1, "gxclube", "Clube Atual", 160, taLeftJustify);
    colunanumero(grid1, "id", "", 40, false);
    linhasalternadas(grid1);
    // "Remover selecionado" is available only with a real row selected; FormCreate and
    // btremoverClick switch it off again after clearing the selection.
    grid1->OnSelectCell = [this](int, int row) {
        btremover->setEnabled(row >= 0 && row < grid1->GetRowCount());
    };

    const int y = kAltura - 62;
    btremover = criabotao(this, "btremover", QString::fromUtf8(kTextos[1]), 24, y, 150, 30);
    btadicionar = criabotao(this, "btadicionar", QString::fromUtf8(kTextos[2]), 184, y, 130, 30);
    btfechar =
        criabotao(this, "btfechar", QString::fromUtf8(kTextos[3]), kLargura - 114, y, 90, 30);
    btremover->onClick = [this] { btremoverClick(); };
    btadicionar->onClick = [this] { btadicionarClick(); };
    btfechar->onClick = [this] { closeForm(); };

    FormCreate();
}

// Reads the whole list anew from the world. Later additions and removals change single rows
// instead of coming back here.
void TForm50::FormCreate() {
    grid1->BeginUpdate();
    grid1->ClearRows();
    for (const LinhaHumano& l : listahumanos(w_))
        acrescentalinha(l.numero, l.tecnico, qs(l.nome), qs(l.clube));
    grid1->EndUpdate();
    grid1->SetSelectedRow(-1);
    btremover->setEnabled(false);
    btadicionar->setEnabled(podeadicionarhumano(w_));
}

void TForm50::acrescentalinha(int numero, int tecnico, const QString& nome, const QString& clube) {
    adicionalinha(grid1, {{"numero", QString::number(numero)},
                          {"gxtecnico", nome},
                          {"gxclube", clube},
                          {"id", QString::number(tecnico)}});
}

// Returns the manager's id, not the number shown in the first column, which only counts the rows.
// With nothing selected the row is -1 and so is the result.
int TForm50::tecnicodalinha(int row) const {
    if (row < 0 || row >= grid1->GetRowCount()) return -1;
    QString id;
    grid1->GetCellString(grid1->ColumnByName("id")->GetIndex(), row, id);
    return id.toInt();
}

void TForm50::btremoverClick() {
    const int row = grid1->GetSelectedRow();
    const int m = tecnicodalinha(row);
    if (m < 0) return;
    // The answer is empty when the manager was removed; otherwise it is the reason to show, and
    // the row stays.
    const std::string aviso = removehumano(w_, m);
    if (!aviso.empty()) {
        messageBox(qs(aviso), QString(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    grid1->DeleteRow(row);
    grid1->SetSelectedRow(-1);
    btremover->setEnabled(false);
    btadicionar->setEnabled(podeadicionarhumano(w_));
    grid1->update();
}

void TForm50::btadicionarClick() {
    // Asked again at the click, so a name is never requested when no further human can be added.
    if (!podeadicionarhumano(w_)) return;
    auto* d = new TForm51(this);
    QString nome;
    // The name is copied out at the moment of closing into a local that the handler holds by
    // reference, so nome has to outlive the showModal call below.
    d->onClose = [d, &nome](CloseAction&) { nome = d->nomenovotecnico; };
    d->showModal();
    const int m = adicionahumano(w_, utf8(nome));
    // A negative result means no manager was added, so the list stays as it is.
    if (m < 0) return;
    // The new row is numbered after the last: with two rows in the list it gets 3. The name is
    // read back from the world rather than taken as typed, and the club cell starts empty.
    acrescentalinha(grid1->GetRowCount() + 1, m, qs(w_.tecnicos[size_t(m)].nome.utf8()), QString());
    btadicionar->setEnabled(podeadicionarhumano(w_));
    grid1->update();
}

// layout: ours. A small window with its title bar: the caption, the box and
// "OK" beside it.
TForm51::TForm51(QWidget* owner)
    : Form(owner, FormOptions{false, true, true, Position::ScreenCenter}) {
    setObjectName("Form51");
    setCaption(QString::fromUtf8(kTextos[4]));
    setClientSize(300, 96);
    setColor(kFundo);
    tileBackground = true;
    // Its close box closes it as "OK" does (the name typed is kept); Alt+F4
    // does nothing.
    systemClose = SystemClose::CloseBox;
    Label1 = criarotulo(this, "Label1", QString::fromUtf8(kTextos[4]), 16, 14, 10, clYellow);
    Edit1 = new Edit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMaxLength(kMaxNome);
    Edit1->setFont(makeFont("Tahoma", 10));
    Edit1->setBounds(16, 44, 196, 26);
    btok = criabotao(this, "btok", QString::fromUtf8(kTextos[5]), 222, 43, 62, 28);
    btok->setEnabled(false);
    Edit1->onChange = [this] {
        // Stored at every change, so the name is there whichever way the window closes, by "OK" or
        // by its close box.
        nomenovotecnico = Edit1->text();
        btok->setEnabled(!Edit1->text().isEmpty());
    };
    btok->onClick = [this] {
        if (aceitanome()) closeForm();
    };
    onShow = [this] { Edit1->setFocus(); };
}

// A name with characters the game cannot keep is refused with a message and
// the dialog stays for another.
bool TForm51::aceitanome() {
    // An empty name passes without a message: this lets the player leave by the close box without
    // typing anything, while "OK" is disabled then.
    if (nomenovotecnico.isEmpty()) return true;
    const std::string recusa = nometecnicorecusado(utf8(nomenovotecnico));
    if (recusa.empty()) return true;
    messageBox(qs(recusa), QString(), MB_OK | MB_ICONWARNING);
    Edit1->setFocus();
    // The refused name is selected whole, so typing replaces it at once.
    Edit1->selectAll();
    return false;
}

// The close box has to pass the same check as "OK". For a refused name the event is ignored and
// the window stays open; otherwise the base class carries on with the closing.
void TForm51::closeEvent(QCloseEvent* e) {
    if (!aceitanome()) {
        e->ignore();
        return;
    }
    Form::closeEvent(e);
}

VZ_FORM(TForm50, "the list of human managers (\"Técnicos Humanos:\"): adding and removing humans",
        "`humanmanagers`, `humanmanagers-added`", [](QWidget* o) { return new TForm50(o); });

// Opened only by the human managers' list (TForm50).
VZ_FORM_OWNED(TForm51, "a new human manager's name (\"Nome do Técnico:\")", "`managername`");

}  // namespace vz
