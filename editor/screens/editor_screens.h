// The team editor's screens: the loading screen TForm2, the main screen
// TForm3 with its club and national-team lists, the move dialog TForm79, the
// club dialogs TForm7 (add) and TForm4 (edit), the badge picker Tform43, the
// national-team dialog TForm73 and the player dialogs TForm5 (add) and TForm6
// (edit). They show what the editor's core (editor/editor_*.h) returns and
// call its actions; every rule, check and file write is the core's. A
// refusal of the core is shown in an error box and changes nothing.
//
// The squad grid is read-only: players are edited through TForm6, as the
// game does. The in-place path (the grid's own editors on the name, age and
// foot cells, each typed text handed to the core by Grid1AfterEdit) is wired
// and tested; `TForm3::edicaonolugar` switches it on.
#pragma once
#include <QPixmap>
#include <string>
#include <vector>

#include "controls/grid/grid.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/vz_combo.h"
#include "editor/editor_actions.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace vz {

// The editor's tables while it runs (entering the editor reloads them).
editor::Editor& editoratual();

// A picture file as a pixmap; an empty one when it is missing or unreadable.
QPixmap figuradisco(const std::string& caminho);

class TForm3;

// The loading screen: counts the club files, then reads every file into the
// editor's tables, opens the main screen and closes.
class TForm2 : public Form {
    Q_OBJECT
public:
    explicit TForm2(QWidget* owner = nullptr);
    Label* Label1 = nullptr;  // "Editor de Equipes"
    Label* Label2 = nullptr;  // "Carregando equipes..."
    Label* Label3 = nullptr;  // "Total de Equipes:"
    Label* Label4 = nullptr;  // the counter
    ProgressBar* barra = nullptr;
    Timer* Timer1 = nullptr;
    void Timer1Timer();
    // The main screen it opened (for tests and the tour).
    TForm3* principal() const { return principal_; }
    // Called after each club file read (the tour takes its picture there).
    std::function<void(int lidos)> aoprogresso;

protected:
    void formPaint(QPainter& p) override;

private:
    void carregatimes();
    TForm3* principal_ = nullptr;
    QPixmap fundo_;
};

// The editor's main screen.
class TForm3 : public Form {
    Q_OBJECT
public:
    explicit TForm3(QWidget* owner = nullptr);

    TGradButton* xbt1 = nullptr;  // "Clubes"
    TGradButton* xbt2 = nullptr;  // "Seleções"
    TGxGrid* gridtimes = nullptr;
    TGxGrid* gridselecoes = nullptr;
    Panel* Panel1 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
          *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
          *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
          *Label13 = nullptr, *Label14 = nullptr;
    Image *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr,
          *Image13 = nullptr;
    // Picture buttons: add, edit, delete club; add, edit, delete player;
    // quit; back to the main menu.
    Image *Image5 = nullptr, *Image6 = nullptr, *Image7 = nullptr, *Image10 = nullptr,
          *Image11 = nullptr, *Image12 = nullptr, *Image8 = nullptr, *Image9 = nullptr;
    TGxGrid* Grid1 = nullptr;
    PopupMenu* PopupMenu1 = nullptr;

    // The in-place editing of the squad grid (off: players are edited
    // through TForm6).
    static bool edicaonolugar;

    void listtime(int clube);
    void listjogselecao(int pais);
    int contatitulares();
    void sortbypaisnivel();
    void xbt1Click();
    void xbt2Click();

    // Actions as the buttons, keys and menu items run them.
    void adicionaclube();
    void editaclube();
    void excluiclube();
    void escolheescudo();
    void adicionajogador();
    void editajogador();
    void excluijogador();
    void transferirjogador();
    void Grid1CellClick(int col, int row);
    void Grid1KeyDown(int& key, Qt::KeyboardModifiers shift);
    void Grid1AfterEdit(int col, int row, const QString& value);
    void xbt2DragDrop();
    void voltamenu();

    // Rewrites a squad row from the slot's player (after an edit).
    void atualizalinhajogador(int row, int slot);
    // The squad list's selected slot, 0 when none.
    int slotselecionado();
    // Rewrites the club list row of a club (after an edit) and the panel.
    void atualizaclube(int clube);
    // Adds a national team's row after the selected one and shows it.
    void inseresselecao(int pais);
    void inseretime(int clube);
    // Shows a refusal or a note of the core; true when the action went ahead.
    bool mostra(const editor::Resultado& r);
    // A player moved to another club: his row leaves the squad list and the
    // counts follow.
    void jogadortransferido();

protected:
    void formClose(CloseAction& a) override;

private:
    void FormCreate();
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
    void preenchegridtimes();
    void preenchegridselecoes();
    void contaestatisticas();
    void redesenhaclubes();
    void mostramodo();
    TGxGrid* criagrid(const char* nome);
    Label* rotulo(const char* nome, int x, int y, int pontos, bool negrito);
    Image* botaofigura(const char* nome, int indice, int x, int y);
};

// The move dialog: carries the selected player to another club.
class TForm79 : public Form {
    Q_OBJECT
public:
    TForm79(TForm3* principal, int slot, int origem);
    Label* Label1 = nullptr;  // "Transferir Jogador"
    Label* Label2 = nullptr;  // the player's name + " para o clube:"
    TGxGrid* grid1 = nullptr;
    TGradButton* GradButton1 = nullptr;  // "Transferir"
    TGradButton* GradButton2 = nullptr;  // "Cancelar"
    void grid1SelectCell(int col, int row);
    void GradButton1Click();

private:
    TForm3* principal_;
    int slot_, origem_, destino_ = -1;
};

// A colour square of the editor's dialogs: a click opens the colour dialog.
class QuadradoCor : public Shape {
public:
    QuadradoCor(QWidget* parent, TColor cor);
    TColor cor() const { return brushColor; }
    void setCor(TColor c);
};

// The country box: the 202 countries with their flags, entry = country id.
TVzComboBox* criacombopaises(QWidget* parent, const char* nome);
// The key jump of the country box: "M" goes to the first name starting "Ma",
// any other key to the first name starting with that character.
void combopaiskeydown(TVzComboBox* combo, int key);
// The state box: the 27 states with their flags.
TVzComboBox* criacomboestados(QWidget* parent, const char* nome);

// Add club.
class TForm7 : public Form {
    Q_OBJECT
public:
    explicit TForm7(TForm3* principal);
    Edit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit5 = nullptr, *Edit4 = nullptr;
    TVzComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *combo1 = nullptr,
                *estadocombo = nullptr;
    Label* labelestado = nullptr;
    QuadradoCor *Shape1 = nullptr, *Shape2 = nullptr;
    Image* Image1 = nullptr;
    Shape* Shape3 = nullptr;
    Label* Label12 = nullptr;  // "Clique para selecionar"
    TGradButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    std::string escudo;  // the badge picked while the dialog is open
    void BitBtn1Click();
    void Image1MouseDown();
    void mostraescudo(const std::string& nome);

private:
    TForm3* principal_;
};

// Edit club.
class TForm4 : public Form {
    Q_OBJECT
public:
    explicit TForm4(TForm3* principal);
    Edit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    TVzComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *combo1 = nullptr,
                *estadocombo = nullptr;
    Label* labelestado = nullptr;
    QuadradoCor *Shape1 = nullptr, *Shape2 = nullptr;
    TGradButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    editor::EdicaoClube pendente;  // the user's changes, applied by "Ok"
    void BitBtn1Click();

protected:
    void formActivate() override;

private:
    TForm3* principal_;
    int clube_;
};

class TForm73;

// The badge picker: the pictures of teams/escudos (clubs) or teams/selecoes
// (national teams).
class Tform43 : public Form {
    Q_OBJECT
public:
    // `escudoeditado`: apply the pick to the shown club or national team and
    // write it; otherwise only hand it to the dialog that opened the picker.
    Tform43(TForm3* principal, bool escudoeditado, TForm7* adiciona = nullptr,
            TForm73* selecao = nullptr);
    ListView* list1 = nullptr;
    Image* Image1 = nullptr;
    TGradButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    std::string escudoescolhido;  // the base name chosen
    void list1SelectItem();
    void BitBtn1Click();

protected:
    void formShow() override;

private:
    PastasDados pasta() const;
    TForm3* principal_;
    bool escudoeditado_;
    TForm7* adiciona_;
    TForm73* selecao_;
    bool listado_ = false;
};

// Add or edit a national team.
class TForm73 : public Form {
    Q_OBJECT
public:
    TForm73(TForm3* principal, bool edicaoselecao);
    TVzComboBox* combo1 = nullptr;
    TVzComboBox* ComboBox1 = nullptr;
    Edit* Edit3 = nullptr;
    Image* image1 = nullptr;
    QuadradoCor *Shape1 = nullptr, *Shape2 = nullptr;
    TGradButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    std::string simbolo;  // the symbol picked while the dialog is open
    void BitBtn1Click();
    void image1Click();
    void mostrasimbolo(const std::string& nome);

private:
    TForm3* principal_;
    bool edicao_;
};

// Add (TForm5) or edit (TForm6) a player of the shown squad.
class TFormJogador : public Form {
    Q_OBJECT
public:
    Edit* Edit1 = nullptr;
    TVzComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr,
                *ComboBox4 = nullptr, *combo1 = nullptr;
    Label *labelpais = nullptr, *Label5 = nullptr;
    TrackBar* TrackBar1 = nullptr;
    TMarkupCheckBox* CheckBox1 = nullptr;
    TVzGlowButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    void preenchecaract();
    editor::DadosJogador dados() const;

protected:
    TFormJogador(TForm3* principal, const char* nome, const char* titulo, const char* ok,
                 const char* cancela);
    void FormKeyDown(int& key, Qt::KeyboardModifiers shift);
    virtual void confirma() = 0;
    TForm3* principal_;
    // The fields are set once, when the dialog comes up (whether or not the
    // window manager activates it); the focus coming back from an error box
    // leaves what the user typed.
    bool preparado_ = false;
};

class TForm5 : public TFormJogador {
    Q_OBJECT
public:
    explicit TForm5(TForm3* principal);
    void BitBtn1Click();

protected:
    void formShow() override;
    void confirma() override { BitBtn1Click(); }
};

class TForm6 : public TFormJogador {
    Q_OBJECT
public:
    TForm6(TForm3* principal, int slot);
    void BitBtn1Click();

protected:
    void formShow() override;
    void confirma() override { BitBtn1Click(); }

private:
    int slot_;
};

}  // namespace vz
