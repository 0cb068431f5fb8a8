// The player dialogs of the editor: TForm5 adds a player to the shown squad,
// TForm6 changes the selected one. Both keep the characteristic lists to the
// position's group (F1..F10 pick "Caract. 1:", 0..9 pick "Caract. 2:").
// Layout: ours.
#include "editor/screens/dialog_kit.h"
#include "editor/screens/editor_screens.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/characteristics.h"
#include "shell/name_tables.h"

namespace vz {

using namespace editor;

namespace {

const TColor kCorBotao = 15662574;  // the pale face of the game's glow buttons

// Row captions; the idol box has a row of its own, without a caption.
constexpr const char* kLegendas[] = {
    "Nome:", "Posição:", "País:", "Idade:", "", "Caract. 1:", "Caract. 2:", "Lado:"};
constexpr const char* kIdolo = "Ídolo";
constexpr const char* kLados[] = {"Direito", "Esquerdo"};
// Distance in pixels from one row to the next. Row i starts at 44 + i * kLinha, so the eighth row
// lies at 44 + 7 * 28 = 240, above the buttons at 280.
constexpr int kLinha = 28;
constexpr int kXCampo = 100;

QString q(const std::string& s) { return QString::fromStdString(s); }
QString u(const char* s) { return QString::fromUtf8(s); }

TVzComboBox* lista(QWidget* f, const char* nome, int y, int w) {
    return listadialogo(f, nome, kXCampo, y, w);
}

}  // namespace

// Builds the controls both dialogs share, one row for each entry of kLegendas. The handlers are
// connected at the very end, so the starting values set here do not run them. What differs between
// adding and editing is left to the formShow and BitBtn1Click of TForm5 and TForm6.
TFormJogador::TFormJogador(TForm3* principal, const char* nome, const char* titulo, const char* ok,
                           const char* cancela)
    : Form(principal, FormOptions{true, true, false, Position::ScreenCenter}),
      principal_(principal) {
    setObjectName(nome);
    setClientSize(330, 320);
    setColor(kFundoDialogo);
    keyPreview = true;
    rotulodialogo(this, titulo, 12, 8, true);
    Label* rotulos[8];
    for (int i = 0; i < 8; ++i) rotulos[i] = rotulodialogo(this, kLegendas[i], 12, 44 + i * kLinha);
    // Kept as a member because formShow hides this caption together with combo1 when the editor is
    // in national-team mode.
    labelpais = rotulos[2];
    Edit1 = new Edit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setBounds(kXCampo, 41, 210, 21);
    Edit1->setMaxLength(30);
    ComboBox1 = lista(this, "ComboBox1", 44 + kLinha, 120);
    for (Nome p : posicoes) ComboBox1->addItem(u(std::string(p).c_str()));
    ComboBox1->setItemIndex(0);
    combo1 = criacombopaises(this, "combo1");
    combo1->setBounds(kXCampo, 44 + 2 * kLinha - 3, 210, 21);
    TrackBar1 = new TrackBar(this);
    TrackBar1->setObjectName("TrackBar1");
    TrackBar1->setOrientation(Qt::Horizontal);
    TrackBar1->setBounds(kXCampo, 44 + 3 * kLinha - 4, 150, 22);
    TrackBar1->setRange(kIdadeMinima, kIdadeMaxima);
    TrackBar1->setValue(25);
    Label5 = new Label(this);
    Label5->setObjectName("Label5");
    Label5->setFont(makeFont("Tahoma", 8, true));
    // Written by hand to match the bar's starting value, since the handler that copies the value
    // into the caption is not connected yet.
    Label5->setCaption("25");
    Label5->setFontColor(kTextoDialogo);
    Label5->setTransparent(true);
    Label5->move(kXCampo + 158, 44 + 3 * kLinha);
    CheckBox1 = new TMarkupCheckBox(this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setCaption(u(kIdolo));
    CheckBox1->setFont(CanvasFont{makeFont("Tahoma", 8, true), kTextoDialogo, 0});
    CheckBox1->setTransparent(true);
    CheckBox1->setButtonType(btFlat);
    CheckBox1->setGeometry(kXCampo, 44 + 4 * kLinha - 2, 80, 18);
    ComboBox2 = lista(this, "ComboBox2", 44 + 5 * kLinha, 210);
    ComboBox3 = lista(this, "ComboBox3", 44 + 6 * kLinha, 210);
    ComboBox4 = lista(this, "ComboBox4", 44 + 7 * kLinha, 120);
    for (const char* l : kLados) ComboBox4->addItem(u(l));
    ComboBox4->setItemIndex(0);
    BitBtn1 = new TVzGlowButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setCaption(u(ok));
    BitBtn1->setGeometry(110, 280, 96, 28);
    BitBtn2 = new TVzGlowButton(this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn2->setCaption(u(cancela));
    BitBtn2->setGeometry(214, 280, 96, 28);
    for (TVzGlowButton* b : {BitBtn1, BitBtn2}) {
        b->setPosition(bpLeft);
        b->setCursor(screen::cursor(screen::crHandPoint));
        b->setFont(makeFont("Arial", 9, true));
        b->Appearance().setColor(kCorBotao);
        b->Appearance().setBorderColorHot(clGreen);
        b->Appearance().setBorderColorDown(clGreen);
    }
    // The first fill, for position 0. It needs ComboBox1 to ComboBox3 in place, and ComboBox1 has
    // no onChange yet to do it.
    preenchecaract();

    ComboBox1->onChange = [this] { preenchecaract(); };
    TrackBar1->onChange = [this] { Label5->setCaption(QString::number(TrackBar1->value())); };
    BitBtn1->onClick = [this] { confirma(); };
    BitBtn2->onClick = [this] { closeForm(); };
    onKeyDown = [this](int& key, Qt::KeyboardModifiers s) { FormKeyDown(key, s); };
}

// Rebuilds both characteristic lists for the selected position and goes back to the first entry of
// each. Whatever was selected before is lost, so a caller that wants a certain entry must select
// it after this call. No selected position counts as position 0.
void TFormJogador::preenchecaract() {
    const int pos = std::max(0, ComboBox1->itemIndex());
    // The flag tells itenscaract which of the two lists to give: true for ComboBox2, false for
    // ComboBox3.
    for (auto [combo, primeira] : {std::pair{ComboBox2, true}, {ComboBox3, false}}) {
        combo->clear();
        for (const std::string& s : itenscaract(pos, primeira)) combo->addItem(q(s));
        combo->setItemIndex(0);
    }
}

// Reads the controls as they stand and checks nothing; refusing bad values is up to
// adicionajogador and editajogador, whose result the callers test.
DadosJogador TFormJogador::dados() const {
    DadosJogador d;
    d.nome = Edit1->text().toStdString();
    d.posicao = std::max(0, ComboBox1->itemIndex());
    // The index in the list is itself the country's code. It is -1 when no country is selected,
    // which TForm6 replaces with the player's stored country.
    d.nacionalidade = combo1->itemIndex();
    d.idade = TrackBar1->value();
    d.idolo = CheckBox1->Checked();
    // An entry the list does not have leaves no selection: the group's first
    // code is stored (TForm6 keeps the player's own code when it fits).
    d.caract1 = codigocaract(d.posicao, ComboBox2->itemIndex());
    d.caract2 = codigocaract(d.posicao, ComboBox3->itemIndex());
    // Only the second entry, "Esquerdo", gives 1; the first one and no selection both give 0.
    d.lado = ComboBox4->itemIndex() == 1 ? 1 : 0;
    return d;
}

void TFormJogador::FormKeyDown(int& key, Qt::KeyboardModifiers m) {
    // The key still reaches the focused control after the dialog's use of it.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F10) {
        const int i = key - Qt::Key_F1;
        // F1 gives index 0 and F10 index 9. With a list of 6 entries, F7 gives index 6, which is
        // past the end, so the selection is cleared.
        ComboBox2->setItemIndex(i < ComboBox2->count() ? i : -1);
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9 && !(m & Qt::KeypadModifier)) {
        // Key 0 picks the first entry and 9 the tenth. Digits from the numeric keypad carry
        // KeypadModifier and do not get here.
        const int i = key - Qt::Key_0;
        ComboBox3->setItemIndex(i < ComboBox3->count() ? i : -1);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        key = 0;
        confirma();
    } else if (combo1->hasFocus() && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Letters are taken only while the country list has the focus, so names can still be typed
        // in Edit1. The key is then cleared, or the list would handle the same letter again.
        combopaiskeydown(combo1, key);
        key = 0;
    }
}

// ---- TForm5 ------------------------------------------------------------------------

TForm5::TForm5(TForm3* principal)
    : TFormJogador(principal, "Form5", "Adicionar jogador", "Adicionar", "Cancelar") {
    const Editor& ed = editoratual();
    // Starts from the country last used; a code of 0 or less, or one paisexiste does not know,
    // falls back to kPaisBrasil.
    combo1->setItemIndex(ed.ultimanacionalidade > 0 && paisexiste(ed.ultimanacionalidade)
                             ? ed.ultimanacionalidade
                             : kPaisBrasil);
}

// The country row follows the editor's mode at every showing, but the fields are cleared at the
// first one only, so showing the dialog again keeps what was typed.
void TForm5::formShow() {
    const bool selecao = editoratual().modoselecoes;
    combo1->setVisible(!selecao);
    labelpais->setVisible(!selecao);
    if (preparado_) return;
    preparado_ = true;
    CheckBox1->setChecked(false);
    Edit1->clear();
}

// Adds the player first and refreshes the main screen after, so the list is drawn with the new
// player. If the addition fails, the message is shown and the dialog stays open with its entries.
void TForm5::BitBtn1Click() {
    Editor& ed = editoratual();
    const Elenco e = elencoatual(ed);
    Resultado r = adicionajogador(ed, e, dados());
    if (!r.ok) {
        messageBox(q(r.mensagem), QString(), MB_OK | MB_ICONERROR);
        return;
    }
    // Null when the dialog is made through VZ_FORM below; there is then no list to refresh.
    if (principal_) {
        if (e.selecao)
            principal_->listjogselecao(e.indice);
        else
            principal_->listtime(e.indice);
    }
    // A successful result can carry a message too, shown once the list is up to date.
    if (!r.mensagem.empty()) messageBox(q(r.mensagem));
    closeForm();
}

// ---- TForm6 ------------------------------------------------------------------------

TForm6::TForm6(TForm3* principal, int slot)
    : TFormJogador(principal, "Form6", "Editar jogador", "OK", "Cancel"), slot_(slot) {
    closeOnKey(Qt::Key_Escape);  // "Cancel"
}

// Loads the player into the controls at the first showing only, so a later showing does not
// overwrite changes under way.
void TForm6::formShow() {
    if (preparado_) return;
    preparado_ = true;
    const Editor& ed = editoratual();
    const DadosJogador d = dadosjogador(ed, elencoatual(ed), slot_);
    // A stored position outside 0 to 4 is shown as 0, and confirming then passes 0 on to
    // editajogador.
    const int pos = d.posicao >= 0 && d.posicao <= 4 ? d.posicao : 0;
    ComboBox1->setItemIndex(pos);
    // Must come after the position is set and before the characteristics are selected: it refills
    // both lists and resets them to their first entry.
    preenchecaract();
    Edit1->setText(q(d.nome));
    ComboBox2->setItemIndex(indicecaract(pos, d.caract1));
    ComboBox3->setItemIndex(indicecaract(pos, d.caract2));
    ComboBox4->setItemIndex(d.lado == 1 ? 1 : 0);
    TrackBar1->setValue(d.idade);
    // Set here as well because a player aged 25 leaves the bar at its starting value, with no
    // change to report.
    Label5->setCaption(QString::number(TrackBar1->value()));
    CheckBox1->setChecked(d.idolo);
    combo1->setVisible(!ed.modoselecoes);
    labelpais->setVisible(!ed.modoselecoes);
    // An unknown country leaves no selection, which BitBtn1Click reads as "keep the stored one".
    if (!ed.modoselecoes) combo1->setItemIndex(paisexiste(d.nacionalidade) ? d.nacionalidade : -1);
}

void TForm6::BitBtn1Click() {
    Editor& ed = editoratual();
    const Elenco e = elencoatual(ed);
    // The player as stored before the change, the source for every field left without a selection.
    const DadosJogador antes = dadosjogador(ed, e, slot_);
    DadosJogador d = dados();
    // dados() has put the group's first code where nothing is selected. Here the old code takes
    // its place, passed through caractdogrupo with the position now chosen, which may differ from
    // the stored one.
    if (ComboBox2->itemIndex() < 0) d.caract1 = caractdogrupo(d.posicao, antes.caract1);
    if (ComboBox3->itemIndex() < 0) d.caract2 = caractdogrupo(d.posicao, antes.caract2);
    if (combo1->itemIndex() < 0) d.nacionalidade = antes.nacionalidade;
    Resultado r = editajogador(ed, e, slot_, d);
    if (!r.ok) {
        messageBox(q(r.mensagem), QString(), MB_OK | MB_ICONERROR);
        return;
    }
    if (principal_) {
        if (e.selecao) {
            principal_->listjogselecao(e.indice);
        } else {
            // The row changes in place, its characteristics as the two
            // three-letter forms (even when they are one characteristic
            // twice); the list takes position order and its own way of
            // writing them the next time the club is shown.
            const int row = principal_->Grid1->SelectedRow;
            principal_->atualizalinhajogador(row, slot_);
            // Read again after the edit, so the cell shows what was stored and not what the
            // controls held.
            const DadosJogador depois = dadosjogador(ed, e, slot_);
            // The selected row may be none or out of range, and then there is no cell to write.
            if (row >= 0 && row < principal_->Grid1->GetRowCount())
                principal_->Grid1->SetCellTextByVariant(
                    "habilidadejog", row, q(siglascaracteristicas(depois.caract1, depois.caract2)));
        }
    }
    if (!r.mensagem.empty()) messageBox(q(r.mensagem));
    closeForm();
}

VZ_FORM(TForm5, "the editor's player dialog: add a player", "`adicionar-jogador`",
        [](QWidget*) { return new TForm5(nullptr); });

VZ_FORM(TForm6, "the editor's player dialog: edit a player", "`editar-jogador`",
        [](QWidget*) { return new TForm6(nullptr, 1); });

}  // namespace vz
