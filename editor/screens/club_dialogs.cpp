// The editor's dialogs on clubs and national teams: add club (TForm7), edit
// club (TForm4), the badge picker (Tform43), the national-team dialog
// (TForm73) and the move dialog (TForm79), with the country and state boxes
// and the colour squares they share. Plain green forms; the layouts are ours,
// in each constructor.
#include <QPointer>

#include "editor/screens/dialog_kit.h"
#include "editor/screens/editor_screens.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/disk.h"
#include "shell/name_tables.h"
#include "shell/screens/flags.h"
#include "shell/screens/screen_kit.h"

namespace vz {

using namespace editor;

namespace {

constexpr const char* kTituloAdiciona = "Adicionar Equipe";
constexpr const char* kTituloEdita = "Editar Equipe";
constexpr const char* kTituloAdicionaSelecao = "Adicionar Seleção";
constexpr const char* kTituloEditaSelecao = "Editar Seleção";
constexpr const char* kTituloTransferir = "Transferir Jogador";
constexpr const char* kParaClube = " para o clube:";
constexpr const char* kCliqueSelecionar = "Clique para selecionar";
constexpr const char* kSelecioneArquivo = "Selecione o arquivo";
constexpr const char* kPrevia = "Prévia";
constexpr const char* kST = "ST";
// Row i of the club dialogs stands at 48 + i * 28, so row 3 is at y = 132.
constexpr int kLinha = 28;    // distance between the rows of a dialog
constexpr int kXCampo = 130;  // where the fields start
constexpr int kLarguraCampo = 200;

QString q(const std::string& s) { return QString::fromStdString(s); }
QString u(const char* s) { return QString::fromUtf8(s); }
// A string_view need not end in a zero byte, so its length is passed along.
QString u(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

void erro(std::string_view texto) { messageBox(u(texto), QString(), MB_OK | MB_ICONERROR); }

Edit* campo(QWidget* f, const char* nome, int y, int maximo) {
    auto* e = new Edit(f);
    e->setObjectName(nome);
    // y is the row of the label; the box starts 3 pixels higher, at 45 for the row at 48. Controls
    // placed by hand with move or setBounds repeat the same - 3.
    e->setBounds(kXCampo, y - 3, kLarguraCampo, 21);
    e->setMaxLength(maximo);
    return e;
}

TGradButton* botao(QWidget* f, const char* nome, const char* texto, int x, int y) {
    auto* b = new TGradButton(f);
    b->setObjectName(nome);
    b->setCaption(u(texto));
    b->setBounds(x, y, 96, 26);
    b->setFont(makeFont("Tahoma", 8, true));
    b->SetColorScheme(csNeoSilver);
    b->setGradient(true);
    return b;
}

void preparadialogo(Form* f, const char* nome, int w, int h) {
    f->setObjectName(nome);
    f->setClientSize(w, h);
    f->setColor(kFundoDialogo);
}

// Shows the picture of a badge or symbol in a dialog (none for no name).
void mostra(Image* i, const PastasDados& pasta, const std::string& nome) {
    // An empty name goes on as an empty path without a folder lookup, which clears the picture.
    mostrafigura(i, nome.empty() ? std::string() : figuraem(pasta, nome));
}

}  // namespace

// ---- shared boxes --------------------------------------------------------------

QuadradoCor::QuadradoCor(QWidget* parent, TColor cor) : Shape(parent) {
    brushColor = cor;
    penColor = clBlack;
    setCursorNumber(screen::crHandPoint);
}

void QuadradoCor::setCor(TColor c) {
    // Setting the colour already shown costs no repaint.
    if (brushColor == c) return;
    brushColor = c;
    update();
}

TVzComboBox* criacombopaises(QWidget* parent, const char* nome) {
    auto* c = listadialogo(parent, nome, kXCampo, 0, kLarguraCampo);
    // Countries are added in id order, so the item index is the country id. The dialogs store
    // itemIndex() directly as the country; sorting or filtering this box would break that.
    for (int p = 0; p < kNumSelecoes; ++p) c->addItem(u(nomespaises[p]), bandeirapais(p));
    return c;
}

void combopaiskeydown(TVzComboBox* combo, int key) {
    // Qt's letter key codes equal the capital letters, so the key itself becomes the prefix to
    // look for. M looks for "Ma" instead, passing over names that begin with M and another letter.
    const QString alvo = key == Qt::Key_M ? QString("Ma") : QString(QChar(key));
    // The search starts at the top each time, so pressing the same letter again stays on the same
    // country. Without a match the choice is left alone.
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).startsWith(alvo)) {
            combo->setItemIndex(i);
            // The handler is called by hand so that a key jump has the same effects as a choice
            // with the mouse, such as showing or hiding the state box.
            if (combo->onChange) combo->onChange();
            return;
        }
}

TVzComboBox* criacomboestados(QWidget* parent, const char* nome) {
    auto* c = listadialogo(parent, nome, kXCampo, 0, 90);
    // The item index is the state number, as with countries, and -1 means that no state is chosen.
    for (int e = 0; e <= kUltimoEstado; ++e) c->addItem(u(siglasestados[e]), bandeiraestado(e));
    c->setItemIndex(-1);
    return c;
}

namespace {
// A key on a country box: the box's own key jump, the key used up.
void ligasaltopais(Form* f, TVzComboBox* combo) {
    f->keyPreview = true;
    // The form has one key handler, so the earlier one is kept in the closure and gets the keys
    // not used here. Replacing it outright would lose whatever it did.
    auto anterior = f->onKeyDown;
    f->onKeyDown = [combo, anterior](int& key, Qt::KeyboardModifiers m) {
        // Only bare or shifted letters count, and only while the box has the focus. Ctrl and Alt
        // combinations, and letters typed in the edit fields, pass on.
        if (combo->hasFocus() && key >= Qt::Key_A && key <= Qt::Key_Z &&
            !(m & ~Qt::ShiftModifier)) {
            combopaiskeydown(combo, key);
            key = 0;
            return;
        }
        if (anterior) anterior(key, m);
    };
}

}  // namespace

// ---- TForm7: add club ------------------------------------------------------------

TForm7::TForm7(TForm3* principal)
    : Form(principal, FormOptions{true, true, false, Position::ScreenCenter}),
      principal_(principal) {
    preparadialogo(this, "Form7", 470, 410);
    rotulodialogo(this, kTituloAdiciona, 12, 8, true);
    const char* legendas[] = {"Nome Completo:", "Nome Abreviado:", "Técnico:",        "Estadio:",
                              "Nível:",         "Reputação:",      "País:",           "Estado:",
                              "Cor de fundo:",  "Cor de texto:",   "Nome do arquivo:"};
    Label* rotulos[11];
    for (int i = 0; i < 11; ++i) rotulos[i] = rotulodialogo(this, legendas[i], 12, 48 + i * kLinha);
    // Label 7 is "Estado:", kept because it is hidden together with its box. Inserting a caption
    // before it in the array means changing this index too.
    labelestado = rotulos[7];
    Edit1 = campo(this, "Edit1", 48, 25);
    Edit2 = campo(this, "Edit2", 48 + kLinha, 25);
    Edit3 = campo(this, "Edit3", 48 + 2 * kLinha, 25);
    Edit5 = campo(this, "Edit5", 48 + 3 * kLinha, 30);
    ComboBox1 = listadialogo(this, "ComboBox1", kXCampo, 48 + 4 * kLinha, 70);
    // Items 0 to 25 sit at the index equal to their level, and "ST" follows at index 26.
    // BitBtn1Click hands over the index as the level, so the order of these items matters.
    for (int n = 0; n <= 25; ++n) ComboBox1->addItem(QString::number(n));
    ComboBox1->addItem(kST);
    ComboBox1->setItemIndex(10);
    ComboBox2 = listadialogo(this, "ComboBox2", kXCampo, 48 + 5 * kLinha, 120);
    for (Nome r : reputacoes) ComboBox2->addItem(u(r));
    ComboBox2->setItemIndex(0);
    combo1 = criacombopaises(this, "combo1");
    combo1->move(kXCampo, 48 + 6 * kLinha - 3);
    combo1->setItemIndex(kPaisBrasil);
    estadocombo = criacomboestados(this, "estadocombo");
    estadocombo->move(kXCampo, 48 + 7 * kLinha - 3);
    Shape1 = new QuadradoCor(this, clWhite);
    Shape1->setObjectName("Shape1");
    Shape1->setBounds(kXCampo, 48 + 8 * kLinha - 3, 40, 20);
    Shape2 = new QuadradoCor(this, clBlack);
    Shape2->setObjectName("Shape2");
    Shape2->setBounds(kXCampo, 48 + 9 * kLinha - 3, 40, 20);
    Edit4 = campo(this, "Edit4", 48 + 10 * kLinha, 21);
    // The square, the picture and the invitation overlap, and Qt draws later siblings on top. They
    // must be created in this order for the text to stay visible over the placeholder.
    Shape3 = new Shape(this);
    Shape3->setObjectName("Shape3");
    Shape3->setBounds(350, 48, 100, 100);
    Shape3->brushColor = rgb(0, 100, 0);
    Shape3->penColor = clWhite;
    Image1 = new Image(this);
    Image1->setObjectName("Image1");
    Image1->setBounds(350, 48, 100, 100);
    Image1->center = true;
    Image1->setCursorNumber(screen::crHandPoint);
    // The invitation sits on the placeholder until a badge is chosen.
    Label12 = rotulodialogo(this, kCliqueSelecionar, 350, 48);
    Label12->autoSize = false;
    Label12->setWordWrap(true);
    Label12->setAlignment(Qt::AlignCenter);
    Label12->setGeometry(354, 48, 92, 100);
    // The label covers most of the picture. Letting the mouse through makes a click on the text
    // reach Image1, which opens the badge picker.
    Label12->setAttribute(Qt::WA_TransparentForMouseEvents);
    BitBtn1 = botao(this, "BitBtn1", "Adicionar", 130, 48 + 11 * kLinha + 6);
    BitBtn2 = botao(this, "BitBtn2", "Cancelar", 234, 48 + 11 * kLinha + 6);

    // Both the box and its caption follow the country. Only their visibility changes, so a state
    // chosen earlier is still selected when Brazil comes back.
    auto mostraestado = [this] {
        const bool brasil = combo1->itemIndex() == kPaisBrasil;
        estadocombo->setVisible(brasil);
        labelestado->setVisible(brasil);
    };
    // The country was set before the handler existed, so the first state of the box has to be
    // worked out by hand.
    mostraestado();
    combo1->onChange = mostraestado;
    ligasaltopais(this, combo1);
    // The colour dialog starts at white (background) or black (text).
    Shape1->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        TColor c = clWhite;
        // The square changes only on OK; a cancelled colour dialog leaves the earlier choice.
        if (executeColorDialog(c, this)) Shape1->setCor(c);
    };
    Shape2->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        TColor c = clBlack;
        if (executeColorDialog(c, this)) Shape2->setCor(c);
    };
    Image1->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        Image1MouseDown();
    };
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    BitBtn2->onClick = [this] { closeForm(); };
}

// The false flag tells the picker not to write to any club: the club does not exist yet. The
// picked name comes back through mostraescudo and waits there for "Adicionar".
void TForm7::Image1MouseDown() { (new Tform43(principal_, false, this))->showModal(); }

void TForm7::mostraescudo(const std::string& nome) {
    // Kept until BitBtn1Click passes it on as the club's picture; an empty string means no badge.
    escudo = nome;
    // Without a badge the placeholder and its invitation come back.
    Shape3->setVisible(nome.empty());
    Label12->setVisible(nome.empty());
    mostra(Image1, editoratual().pastaescudos(), nome);
}

void TForm7::BitBtn1Click() {
    DadosClube d;
    d.nome = Edit1->text().toStdString();
    d.nomecurto = Edit2->text().toStdString();
    d.tecnico = Edit3->text().toStdString();
    d.estadio = Edit5->text().toStdString();
    d.arquivo = Edit4->text().toStdString();
    d.nivel = ComboBox1->itemIndex();
    // A box without a choice gives -1, which becomes 0, the first reputation.
    d.reputacao = std::max(0, ComboBox2->itemIndex());
    d.pais = combo1->itemIndex();
    d.estado = estadocombo->itemIndex();
    d.cor1 = static_cast<int>(Shape1->cor());
    d.cor2 = static_cast<int>(Shape2->cor());
    d.imagem = escudo;
    int novo = -1;
    Resultado r = adicionaclube(editoratual(), d, &novo);
    // A refusal leaves the dialog open with its fields untouched, so the user can correct them and
    // press the button again.
    if (!r.ok) {
        erro(r.mensagem);
        return;
    }
    // novo is the row given to the new club, which the main screen needs to insert just that one.
    if (principal_) principal_->inseretime(novo);
    // Success may carry a message as well; it is shown once the new club is in the main list.
    if (!r.mensagem.empty()) messageBox(q(r.mensagem));
    closeForm();
}

// ---- TForm4: edit club -------------------------------------------------------------

TForm4::TForm4(TForm3* principal)
    : Form(principal, FormOptions{true, true, false, Position::ScreenCenter}),
      principal_(principal),
      clube_(editoratual().timeeditado) {
    // The club was fixed when the dialog was built, so "Ok" edits that one even if the main
    // screen's current club changes meanwhile.
    preparadialogo(this, "Form4", 360, 370);
    rotulodialogo(this, kTituloEdita, 12, 8, true);
    const char* legendas[] = {
        "Nome completo:", "Nome abreviado:", "Técnico:", "Estádio:",      "Nível Inicial:",
        "Reputação:",     "País:",           "Estado:",  "Cor de Fundo:", "Cor de texto:"};
    Label* rotulos[10];
    for (int i = 0; i < 10; ++i) rotulos[i] = rotulodialogo(this, legendas[i], 12, 48 + i * kLinha);
    labelestado = rotulos[7];
    Edit1 = campo(this, "Edit1", 48, 25);
    Edit2 = campo(this, "Edit2", 48 + kLinha, 25);
    Edit3 = campo(this, "Edit3", 48 + 2 * kLinha, 25);
    Edit4 = campo(this, "Edit4", 48 + 3 * kLinha, 30);
    ComboBox1 = listadialogo(this, "ComboBox1", kXCampo, 48 + 4 * kLinha, 70);
    for (int n = 0; n <= 25; ++n) ComboBox1->addItem(QString::number(n));
    ComboBox2 = listadialogo(this, "ComboBox2", kXCampo, 48 + 5 * kLinha, 120);
    for (Nome r : reputacoes) ComboBox2->addItem(u(r));
    combo1 = criacombopaises(this, "combo1");
    combo1->move(kXCampo, 48 + 6 * kLinha - 3);
    estadocombo = criacomboestados(this, "estadocombo");
    estadocombo->move(kXCampo, 48 + 7 * kLinha - 3);
    Shape1 = new QuadradoCor(this, clWhite);
    Shape1->setObjectName("Shape1");
    Shape1->setBounds(kXCampo, 48 + 8 * kLinha - 3, 40, 20);
    Shape2 = new QuadradoCor(this, clBlack);
    Shape2->setObjectName("Shape2");
    Shape2->setBounds(kXCampo, 48 + 9 * kLinha - 3, 40, 20);
    BitBtn1 = botao(this, "BitBtn1", "Ok", 130, 48 + 10 * kLinha + 6);
    BitBtn2 = botao(this, "BitBtn2", "Cancelar", 234, 48 + 10 * kLinha + 6);

    // The fields show the club; the user's changes become pending values.
    const DadosClube d = dadosclube(editoratual(), clube_);
    Edit1->setText(q(d.nome));
    Edit2->setText(q(d.nomecurto));
    Edit3->setText(q(d.tecnico));
    Edit4->setText(q(d.estadio));
    // The box stops at 25, so a level above that shows as no choice. Level 26, for example, gives
    // index -1, and the pending level is touched only if the user picks one.
    ComboBox1->setItemIndex(d.nivel <= 25 ? d.nivel : -1);
    ComboBox2->setItemIndex(d.reputacao >= 0 && d.reputacao <= 5 ? d.reputacao : -1);
    combo1->setItemIndex(paisexiste(d.pais) ? d.pais : -1);
    estadocombo->setItemIndex(d.estado);
    Shape1->setCor(TColor(d.cor1));
    Shape2->setCor(TColor(d.cor2));
    // Cleared after the fields are filled and before the handlers are attached. In another order,
    // merely showing the club could count as a change by the user.
    pendente = {};

    Edit1->onChange = [this] { pendente.nome = Edit1->text().toStdString(); };
    Edit2->onChange = [this] { pendente.nomecurto = Edit2->text().toStdString(); };
    Edit3->onChange = [this] { pendente.tecnico = Edit3->text().toStdString(); };
    Edit4->onChange = [this] { pendente.estadio = Edit4->text().toStdString(); };
    ComboBox1->onChange = [this] { pendente.nivel = ComboBox1->itemIndex(); };
    ComboBox2->onChange = [this] { pendente.reputacao = ComboBox2->itemIndex(); };
    // The country does two jobs: it becomes a pending value, and it decides whether the state box
    // is shown.
    combo1->onChange = [this] {
        pendente.pais = combo1->itemIndex();
        formActivate();
    };
    estadocombo->onChange = [this] { pendente.estado = estadocombo->itemIndex(); };
    // The colour dialog starts at the square's colour; its colour is kept
    // whether it ends with OK or not (a cancel leaves it as it was).
    Shape1->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        TColor c = Shape1->cor();
        executeColorDialog(c, this);
        Shape1->setCor(c);
        // A click on the square makes its colour pending even after a cancel, with the value it
        // already had.
        pendente.cor1 = static_cast<int>(c);
    };
    Shape2->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        TColor c = Shape2->cor();
        executeColorDialog(c, this);
        Shape2->setCor(c);
        pendente.cor2 = static_cast<int>(c);
    };
    ligasaltopais(this, combo1);
    // Enter is "Ok", Esc "Cancelar".
    answerKey(Qt::Key_Return, [this] { BitBtn1Click(); });
    closeOnKey(Qt::Key_Escape);
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    BitBtn2->onClick = [this] { closeForm(); };
    formActivate();  // the state box as the club's country wants it from the start
}

void TForm4::formActivate() {
    // Depends on nothing but the country box, so it can run at any time and as often as needed: at
    // the end of the constructor and after each change of country.
    const bool brasil = combo1->itemIndex() == kPaisBrasil;
    estadocombo->setVisible(brasil);
    labelestado->setVisible(brasil);
}

void TForm4::BitBtn1Click() {
    // Only the pending values are passed, not the whole form, so editaclube can tell the edited
    // fields from the others.
    Resultado r = editaclube(editoratual(), clube_, pendente);
    if (!r.ok) {
        erro(r.mensagem);
        return;
    }
    if (principal_) principal_->atualizaclube(clube_);
    if (!r.mensagem.empty()) messageBox(q(r.mensagem));
    closeForm();
}

// ---- Tform43: badge picker ------------------------------------------------------------

Tform43::Tform43(TForm3* principal, bool escudoeditado, TForm7* adiciona, TForm73* selecao)
    : Form(principal, FormOptions{false, true, true, Position::ScreenCenter}),
      principal_(principal),
      escudoeditado_(escudoeditado),
      adiciona_(adiciona),
      selecao_(selecao) {
    // The picker serves two kinds of caller. With escudoeditado_ false it only reports the name to
    // the add dialog it was given; with true it applies the picture to the club or national team
    // being edited.
    preparadialogo(this, "form43", 420, 300);
    // A sizeable window with a title bar: its close box closes it and picks
    // nothing (Alt+F4 does not).
    systemClose = SystemClose::CloseBox;
    rotulodialogo(this, kSelecioneArquivo, 10, 8);
    rotulodialogo(this, kPrevia, 250, 8);
    list1 = new ListView(this);
    list1->setObjectName("list1");
    list1->setBounds(10, 28, 228, 220);
    list1->setSortingEnabled(true);
    Image1 = new Image(this);
    Image1->setObjectName("Image1");
    Image1->setBounds(250, 28, 160, 160);
    Image1->center = true;
    BitBtn1 = botao(this, "BitBtn1", "OK", 214, 262);
    BitBtn2 = botao(this, "BitBtn2", "Cancelar", 314, 262);
    // Enabled by the first selection, so "OK" can't be pressed before a picture has been picked.
    BitBtn1->setEnabled(false);
    list1->onSelect = [this] { list1SelectItem(); };
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    BitBtn2->onClick = [this] {
        escudoescolhido.clear();
        // An add dialog is left without a badge: the club or national team
        // it adds gets none, as the dialog now shows.
        if (!escudoeditado_) {
            if (adiciona_) adiciona_->mostraescudo({});
            if (selecao_) selecao_->mostrasimbolo({});
        }
        closeForm();
    };
}

PastasDados Tform43::pasta() const {
    // The folder follows the editor's current mode, not the dialog that opened the picker. List,
    // preview and "OK" must therefore all run in the same mode.
    const Editor& ed = editoratual();
    return ed.modoselecoes ? ed.pastaselecoes() : ed.pastaescudos();
}

void Tform43::formShow() {
    // The form can be shown more than once; without this flag each showing would add all the files
    // again.
    if (listado_) return;
    listado_ = true;
    for (const std::string& f : listafiguras(pasta())) list1->addItem(q(f));
}

void Tform43::list1SelectItem() {
    // A lost selection gives a negative index and changes nothing: the last picture stays chosen
    // and "OK" stays enabled.
    const int i = list1->selectedIndex();
    if (i < 0) return;
    // The list sorts itself, so the row number says nothing about the order of listafiguras; the
    // file name is read from the item.
    const std::string arquivo = list1->item(i)->text().toStdString();
    // The preview opens the file by its full name, while the name kept for the record is what
    // nomefigura makes of it.
    mostrafigura(Image1, pasta().caminho(arquivo));
    escudoescolhido = nomefigura(arquivo);
    BitBtn1->setEnabled(true);
}

void Tform43::BitBtn1Click() {
    Editor& ed = editoratual();
    if (!BitBtn1->isEnabled()) return;
    // The name must fit the record: 25 characters for a club, 30 for a
    // national team.
    const std::string recusa = validafigura(escudoescolhido, ed.modoselecoes ? 30 : 25);
    if (!recusa.empty()) {
        erro(recusa);
        return;
    }
    if (!ed.modoselecoes) {
        if (!escudoeditado_) {
            // Nothing is written yet: the add dialog shows the badge and stores it with the new
            // club.
            if (adiciona_) adiciona_->mostraescudo(escudoescolhido);
        } else if (!escudoescolhido.empty()) {
            // A badge that cannot be shown is not stored: the picker stays open.
            const std::string c = figuraem(ed.pastaescudos(), escudoescolhido);
            if (c.empty() || figuradisco(c).isNull()) {
                erro("Não foi possível abrir a figura " + escudoescolhido);
                return;
            }
            // The screens read the chosen picture again.
            esquecefigura(QString::fromStdString(c));
            // escolheescudo runs inside the condition, after the test for a main screen, so
            // without one nothing is stored. The picture was forgotten just before, so the redraw
            // in listtime loads it anew.
            if (principal_ &&
                principal_->mostra(escolheescudo(ed, ed.timeeditado, escudoescolhido)))
                principal_->listtime(ed.timeeditado);
        }
    } else {
        if (escudoeditado_) {
            if (principal_ &&
                principal_->mostra(escolhesimbolo(ed, ed.selecaoeditada, escudoescolhido)))
                principal_->listjogselecao(ed.selecaoeditada);
        }
        // This runs when editing too, since TForm73 passes itself in both modes: the symbol is
        // applied above and then also shown in the dialog behind.
        if (selecao_) selecao_->mostrasimbolo(escudoescolhido);
    }
    // Reached as well when the main screen's mostra returned false: the picker closes, only the
    // redraw is left out.
    closeForm();
}

// ---- TForm73: national team ------------------------------------------------------------

TForm73::TForm73(TForm3* principal, bool edicaoselecao)
    : Form(principal, FormOptions{true, false, false, Position::Designed}),
      principal_(principal),
      edicao_(edicaoselecao) {
    preparadialogo(this, "Form73", 380, 300);
    move(200, 120);  // a fixed place on the screen
    rotulodialogo(this, edicao_ ? kTituloEditaSelecao : kTituloAdicionaSelecao, 12, 8, true);
    const char* legendas[] = {
        "Pais:", "Nível:", "Técnico:", "Símbolo (opcional):", "Cor de fundo:", "Cor de texto:"};
    // The rows are uneven because of the symbol: its picture starts at 129 and is 60 high, ending
    // at 189, so the next row is at 200.
    const int ys[] = {48, 76, 104, 132, 200, 228};
    for (int i = 0; i < 6; ++i) rotulodialogo(this, legendas[i], 12, ys[i]);
    combo1 = criacombopaises(this, "combo1");
    combo1->move(kXCampo, ys[0] - 3);
    combo1->setItemIndex(-1);
    ComboBox1 = listadialogo(this, "ComboBox1", kXCampo, ys[1], 70);
    // Levels start at 1 here, so the index is one less than the level: the default index 14 is
    // level 15.
    for (int n = 1; n <= 25; ++n) ComboBox1->addItem(QString::number(n));
    ComboBox1->setItemIndex(14);
    Edit3 = campo(this, "Edit3", ys[2], 30);
    image1 = new Image(this);
    image1->setObjectName("image1");
    image1->setBounds(kXCampo + 20, ys[3] - 3, 60, 60);
    image1->center = true;
    image1->setCursorNumber(screen::crHandPoint);
    rotulodialogo(this, kCliqueSelecionar, kXCampo + 88, ys[3] + 20);
    Shape1 = new QuadradoCor(this, clWhite);
    Shape1->setObjectName("Shape1");
    Shape1->setBounds(kXCampo, ys[4] - 3, 40, 20);
    Shape2 = new QuadradoCor(this, clBlack);
    Shape2->setObjectName("Shape2");
    Shape2->setBounds(kXCampo, ys[5] - 3, 40, 20);
    BitBtn1 = botao(this, "BitBtn1", edicao_ ? "Ok" : "Adicionar", 130, 262);
    BitBtn2 = botao(this, "BitBtn2", "Cancelar", 234, 262);

    Editor& ed = editoratual();
    if (edicao_) {
        const DadosSelecao d = dadosselecao(ed, ed.selecaoeditada);
        combo1->setItemIndex(paisexiste(d.pais) ? d.pais : -1);
        // The country identifies the national team, so it can't be changed in an edit; "Ok" goes
        // by the editor's current team and does not read this box.
        combo1->setEnabled(false);
        // A stored level 20 selects index 19; one outside 1 to 25 shows as no choice.
        ComboBox1->setItemIndex(d.nivel >= 1 && d.nivel <= 25 ? d.nivel - 1 : -1);
        Edit3->setText(q(d.tecnico));
        Shape1->setCor(TColor(d.cor1));
        Shape2->setCor(TColor(d.cor2));
        // The symbol as the main screen finds it (a PNG too).
        mostra(image1, ed.pastaselecoes(), d.imagem);
    }
    // "Adicionar" needs a country: the box starts with none.
    BitBtn1->setEnabled(edicao_ || combo1->itemIndex() >= 0);
    combo1->onChange = [this] { BitBtn1->setEnabled(edicao_ || combo1->itemIndex() >= 0); };
    for (QuadradoCor* s : {Shape1, Shape2})
        s->onMouseDown = [this, s](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            TColor c = s->cor();
            if (executeColorDialog(c, this)) s->setCor(c);
        };
    image1->onClick = [this] { image1Click(); };
    BitBtn1->onClick = [this] { BitBtn1Click(); };
    BitBtn2->onClick = [this] { closeForm(); };
}

// When editing, the picker applies the symbol itself, so it does not wait for "Ok" and "Cancelar"
// here does not take it back. The picker goes by the editor's mode, so national-team mode must be
// on for the choice to return to this dialog.
void TForm73::image1Click() { (new Tform43(principal_, edicao_, nullptr, this))->showModal(); }

void TForm73::mostrasimbolo(const std::string& nome) {
    simbolo = nome;
    mostra(image1, editoratual().pastaselecoes(), nome);
}

void TForm73::BitBtn1Click() {
    Editor& ed = editoratual();
    DadosSelecao d;
    d.tecnico = Edit3->text().toStdString();
    d.cor1 = static_cast<int>(Shape1->cor());
    d.cor2 = static_cast<int>(Shape2->cor());
    // Turns the index back into a level: 14 becomes 15, and a box without a choice gives 0.
    d.nivel = ComboBox1->itemIndex() + 1;
    if (edicao_) {
        // d.pais and d.imagem keep their defaults on this path: the team is named by the second
        // argument, and the picker has already dealt with the symbol.
        Resultado r = editaselecao(ed, ed.selecaoeditada, d);
        if (!r.ok) {
            messageBox(q(r.mensagem));
            return;
        }
        if (principal_) {
            TGxGrid* g = principal_->gridselecoes;
            const int row = g->SelectedRow;
            // The grid may have no selected row, or one beyond its end, so the row is checked
            // before the cell is written. Only the level cell is updated, with the value read back
            // from the record.
            if (row >= 0 && row < g->GetRowCount())
                g->SetCellTextByVariant("selnivel", row,
                                        QString::number(ed.arqselecoes[ed.selecaoeditada].nivel));
            principal_->listjogselecao(ed.selecaoeditada);
        }
        closeForm();
        return;
    }
    // Only an added team takes its country and symbol from the dialog; the button stays disabled
    // until a country is chosen, so the index is not -1.
    d.pais = combo1->itemIndex();
    d.imagem = simbolo;
    Resultado r = adicionaselecao(ed, d);
    if (!r.ok) {
        messageBox(q(r.mensagem));
        return;
    }
    if (principal_) principal_->inseresselecao(d.pais);
    closeForm();
}

// ---- TForm79: move a player --------------------------------------------------------------

TForm79::TForm79(TForm3* principal, int slot, int origem)
    : Form(principal, FormOptions{true, false, false, Position::Designed}),
      principal_(principal),
      slot_(slot),
      origem_(origem) {
    preparadialogo(this, "Form79", 340, 380);
    move(240, 90);  // a fixed place on the screen
    Label1 = rotulodialogo(this, kTituloTransferir, 12, 8, true);
    Label1->setObjectName("Label1");
    const Editor& ed = editoratual();
    // slot counts from 1, hence the slot - 1. A club or slot out of range gives an empty name
    // instead of a read outside the arrays, and the dialog still opens.
    std::string nome = clubevalido(ed, origem) && slot >= 1 && slot <= kSlotsClube
                           ? ed.arqelencos[origem].nomes[slot - 1].utf8()
                           : std::string();
    Label2 = rotulodialogo(this, "", 12, 38);
    Label2->setObjectName("Label2");
    Label2->setCaption(q(nome) + u(kParaClube));
    grid1 = new TGxGrid(this);
    grid1->setObjectName("grid1");
    grid1->setBounds(12, 60, 316, 270);
    grid1->SetRowSize(18);
    grid1->SetHeaderSize(18);
    grid1->SetOptions(goHeader | goSelectFullRow | goDisableColumnMoving);
    grid1->SetAppearanceOptions(0);
    grid1->SelectionColor = clGreen;
    grid1->SetHighlightedTextColor(clWhite);
    grid1->ReadOnly = true;
    auto* id = grid1->Columns().Add<TGxNumberColumn>("idtr");
    // The hidden column carries each club's row in the editor's table. Grid rows follow the main
    // screen's order, so the position in the grid can't serve as the club.
    id->SetVisible(false);
    auto* clube = grid1->Columns().Add<TGxTextColumn>("clube");
    clube->Header().SetCaption(u("Clube"));
    clube->SetWidth(150);
    auto* bandeira = grid1->Columns().Add<TGxImageColumn>("paisimg");
    bandeira->Images = &bandeiras();
    bandeira->SetWidth(22);
    auto* pais = grid1->Columns().Add<TGxTextColumn>("paisnome");
    pais->Header().SetCaption(u("País"));
    pais->SetWidth(110);
    // The club list as it stands on the main screen, in its order.
    if (principal_) {
        TGxGrid* g = principal_->gridtimes;
        grid1->BeginUpdate();
        for (int r = 0; r < g->GetRowCount(); ++r) {
            int n = grid1->AddRow(1);
            // Cells are copied by column name, and only "id" changes its name, to "idtr". The copy
            // is made once: later changes to the main list don't appear here.
            for (auto [de, para] : {std::pair{"id", "idtr"},
                                    {"clube", "clube"},
                                    {"paisimg", "paisimg"},
                                    {"paisnome", "paisnome"}})
                grid1->SetCellTextByVariant(para, n, g->GetCellTextByVariant(de, r));
        }
        grid1->EndUpdate();
    }
    GradButton1 = botao(this, "GradButton1", "Transferir", 128, 342);
    GradButton2 = botao(this, "GradButton2", "Cancelar", 232, 342);
    GradButton1->setEnabled(false);
    grid1->OnSelectCell = [this](int col, int row) { grid1SelectCell(col, row); };
    GradButton1->onClick = [this] { GradButton1Click(); };
    GradButton2->onClick = [this] { closeForm(); };
}

void TForm79::grid1SelectCell(int, int row) {
    // A row outside the grid keeps the last destination and the button as they were.
    if (row < 0 || row >= grid1->GetRowCount()) return;
    destino_ = grid1->GetCellTextByVariant("idtr", row).toInt();
    // The button follows the selected club: moving from an allowed club to one that podetransferir
    // turns down disables it again.
    GradButton1->setEnabled(podetransferir(editoratual(), destino_));
}

void TForm79::GradButton1Click() {
    Editor& ed = editoratual();
    // Asks again at the moment of the move, since the tables may have changed after the row was
    // selected.
    if (destino_ < 0 || !podetransferir(ed, destino_)) return;
    // The player remembered when the dialog opened leaves the club he was in
    // then, whatever the main screen shows now.
    Resultado r = transferejogador(ed, slot_, origem_, destino_);
    // The main screen's mostra takes the result, and its answer decides the refresh. In
    // national-team mode no refresh follows, because the current squad there is not a club's.
    if (principal_ && principal_->mostra(r) && !ed.modoselecoes) principal_->jogadortransferido();
    closeForm();
}

// The registered dialogs are built without a main screen, so any use of principal_ in these
// classes has to allow for null.
VZ_FORM(TForm4, "the editor's club dialog: edit a club", "`editar-clube`",
        [](QWidget*) { return new TForm4(nullptr); });

VZ_FORM(TForm7, "the editor's club dialog: add a club", "`adicionar-clube`",
        [](QWidget*) { return new TForm7(nullptr); });

// With no add dialog and no main screen behind it, "OK" closes this picker without passing the
// choice on.
VZ_FORM(Tform43, "the editor's badge picker", "`escudos`",
        [](QWidget*) { return new Tform43(nullptr, false); });

// The false argument builds the add form; the edit form comes from the same class with true.
VZ_FORM(TForm73, "the editor's national-team dialog", "`adicionar-selecao`, `editar-selecao`",
        [](QWidget*) { return new TForm73(nullptr, false); });

// Without a main screen there is no list to copy, so the grid stays empty and "Transferir" stays
// disabled.
VZ_FORM(TForm79, "the editor's move dialog: a player to another club", "`transferir`",
        [](QWidget*) { return new TForm79(nullptr, 1, -1); });

}  // namespace vz
