// TForm3, the editor's main screen: the club or national-team list on the
// left, the details panel and the squad on the right, picture buttons below.
#include <QApplication>
#include <QCursor>

#include "editor/screens/editor_pictures.h"
#include "editor/screens/editor_screens.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/graphics.h"
#include "shell/screens/flags.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/screen_kit.h"

namespace vz {

using namespace editor;

// FormCreate reads this once, while the form is being built, so a new value reaches only screens
// opened afterwards. While it is false Grid1 stays read-only, as criagrid left it.
bool TForm3::edicaonolugar = false;

namespace {

// Texts of the screen.
constexpr const char* kClubes = "Clubes";
constexpr const char* kSelecoes = "Seleções";
constexpr const char* kReputacao = "Reputação:";
constexpr const char* kEstadio = "Estádio:";
constexpr const char* kTecnico = "Técnico:";
constexpr const char* kNivelInicial = "Nível inicial:";
constexpr const char* kMenuAdicionar = "Adicionar jogador";
constexpr const char* kMenuDeletar = "Deletar Jogador";
constexpr const char* kMenuEditar = "Editar Jogador";
constexpr const char* kMenuTransferir = "Transferir jogador";

// Colours: the dark green of the screen, the cream of odd rows.
const TColor kFundo = rgb(0, 102, 0);
const TColor kListra = rgb(255, 255, 236);
const TColor kNomeInvalido = clRed;

// Layout: ours (the Part gives roles, not places), in the 800 x 600 space.
constexpr int kLista[4] = {10, 38, 330, 510};
// Left, top, width and height, in the order setBounds takes them. The panel ends at x = 350 + 440
// = 790 and y = 8 + 196 = 204, so the squad grid at y = 212 starts 8 below it.
constexpr int kPainel[4] = {350, 8, 440, 196};
constexpr int kElenco[4] = {350, 212, 440, 298};
constexpr int kYBotoes = 556;

// One column of a grid. nome is the key by which poe and pega reach the cells, so renaming a
// column here means renaming it in each call that uses it. A largura of 0 makes a hidden column
// that carries the row's id or slot.
struct Coluna {
    const char* nome;
    const char* titulo;
    int largura;
    char tipo;  // 'n' number (hidden when width 0), 't' text, 'i' image
};
// The club list, the national-team list and the squad list.
constexpr Coluna kColunasTimes[] = {{"id", "", 0, 'n'},
                                    {"clube", "Clube", 150, 't'},
                                    {"paisimg", "", 22, 'i'},
                                    {"paisnome", "País", 100, 't'},
                                    {"nivel", "Nível", 40, 'n'}};
// The order matters twice: it is the order on screen, and the image list array given to
// criacolunas is matched to it by position.
constexpr Coluna kColunasSelecoes[] = {{"idsel", "", 0, 'n'},
                                       {"paisimg2", "", 22, 'i'},
                                       {"selnome", "Seleção Nacional", 220, 't'},
                                       {"selnivel", "Nível", 50, 'n'}};
// Both status and estrela draw from the list of status pictures, and paisjog from the flags.
// Moving one of these columns means moving its entry in imelenco too. The hidden idjog holds the
// player's slot, which the player actions read back.
constexpr Coluna kColunasElenco[] = {{"idjog", "", 0, 'n'},
                                     {"status", "", 22, 'i'},
                                     {"estrela", "", 22, 'i'},
                                     {"nome", "Nome", 132, 't'},
                                     {"posicaojog", "Posição", 80, 't'},
                                     {"paisjog", "País", 30, 'i'},
                                     {"idade", "Idade", 36, 'n'},
                                     {"habilidadejog", "Carac.", 64, 't'},
                                     {"gxlado", "Lado", 32, 't'}};

QString q(const std::string& s) { return QString::fromStdString(s); }

// Adds the columns of one table to a grid. N is deduced from cols, but imagens arrives as a bare
// pointer with no length, so the caller must supply one entry for each column, with nullptr where
// the column shows no picture.
template <size_t N>
void criacolunas(TGxGrid* g, const Coluna (&cols)[N], const ImageList* imagens[]) {
    int i = 0;
    for (const Coluna& c : cols) {
        TGxCustomColumn* col = nullptr;
        if (c.tipo == 'n') {
            col = g->Columns().Add<TGxNumberColumn>(c.nome);
        } else if (c.tipo == 'i') {
            auto* im = g->Columns().Add<TGxImageColumn>(c.nome);
            // i advances for columns of each type, not just for images, so the index is the
            // column's place in the table: paisimg is third in kColunasTimes and takes imagens[2].
            im->Images = imagens[i];
            col = im;
        } else {
            col = g->Columns().Add<TGxTextColumn>(c.nome);
        }
        col->Header().SetCaption(QString::fromUtf8(c.titulo));
        // A hidden column still holds its text, and pega reads ids and slots from it. That is why
        // such a column is added and hidden instead of left out.
        if (c.largura == 0)
            col->SetVisible(false);
        else
            col->SetWidth(c.largura);
        if (c.tipo != 't') col->SetAlignment(taCenter);
        ++i;
    }
}

// Values go in as text whatever the column type. An image column gets the number of its picture as
// a string, so "3" in estrela selects picture 3 of the column's list.
void poe(TGxGrid* g, const char* col, int row, const QString& v) {
    g->SetCellTextByVariant(col, row, v);
}

// A club's row of the club list, and a national team's of theirs.
void poeclube(TGxGrid* g, int row, const LinhaClube& l) {
    poe(g, "id", row, QString::number(l.id));
    poe(g, "clube", row, q(l.clube));
    poe(g, "paisimg", row, QString::number(l.bandeira));
    poe(g, "paisnome", row, q(l.paisnome));
    poe(g, "nivel", row, QString::number(l.nivel));
}
// The id is written twice because a national team's number is also its flag's index: idsel keeps
// it for the selection handler, and paisimg2 draws it.
void poeselecao(TGxGrid* g, int row, const LinhaSelecao& l) {
    poe(g, "idsel", row, QString::number(l.id));
    poe(g, "paisimg2", row, QString::number(l.id));
    poe(g, "selnome", row, q(l.nome));
    poe(g, "selnivel", row, QString::number(l.nivel));
}
QString pega(TGxGrid* g, const char* col, int row) { return g->GetCellTextByVariant(col, row); }

}  // namespace

// Builds the controls first and calls FormCreate last. That order is needed: FormCreate fills the
// grids, hooks the events and shows the first club, which touches the labels, images and Grid1
// created here.
TForm3::TForm3(QWidget* owner) : Form(owner, FormOptions{true, false, false, Position::Designed}) {
    setObjectName("Form3");
    setClientSize(larguraprojeto, 600);
    setColor(kFundo);
    keyPreview = true;

    xbt1 = new TGradButton(this);
    xbt1->setObjectName("xbt1");
    xbt1->setCaption(QString::fromUtf8(kClubes));
    xbt1->setBounds(10, 8, 100, 24);
    xbt2 = new TGradButton(this);
    xbt2->setObjectName("xbt2");
    xbt2->setCaption(QString::fromUtf8(kSelecoes));
    xbt2->setBounds(114, 8, 100, 24);
    for (TGradButton* b : {xbt1, xbt2}) {
        b->setFont(makeFont("Tahoma", 8, true));
        b->setGradient(true);
        b->setTabStop(false);
    }

    gridtimes = criagrid("gridtimes");
    gridselecoes = criagrid("gridselecoes");
    const ImageList* flags = &vz::bandeiras();
    // Parallel to kColunasTimes by position: only the third column, paisimg, shows pictures.
    const ImageList* imtimes[] = {nullptr, nullptr, flags, nullptr, nullptr};
    criacolunas(gridtimes, kColunasTimes, imtimes);
    const ImageList* imsel[] = {nullptr, flags, nullptr, nullptr};
    criacolunas(gridselecoes, kColunasSelecoes, imsel);
    for (TGxGrid* g : {gridtimes, gridselecoes})
        g->setBounds(kLista[0], kLista[1], kLista[2], kLista[3]);
    // Both lists occupy the same rectangle, so one of them must be hidden at any time. The screen
    // starts with the clubs, and xbt1Click and xbt2Click swap the two.
    gridselecoes->hide();

    Panel1 = new Panel(this);
    Panel1->setObjectName("Panel1");
    Panel1->setBounds(kPainel[0], kPainel[1], kPainel[2], kPainel[3]);
    Panel1->setBevel(Panel::Lowered);
    Label4 = rotulo("Label4", 12, 6, 16, true);
    Label1 = rotulo("Label1", 12, 38, 9, true);
    Label2 = rotulo("Label2", 12, 64, 8, true);
    Label3 = rotulo("Label3", 100, 64, 8, false);
    Label10 = rotulo("Label10", 12, 84, 8, true);
    Label11 = rotulo("Label11", 100, 84, 8, false);
    Label5 = rotulo("Label5", 12, 104, 8, true);
    Label6 = rotulo("Label6", 100, 104, 8, false);
    Label7 = rotulo("Label7", 12, 124, 8, true);
    Label8 = rotulo("Label8", 100, 124, 8, false);
    Label9 = rotulo("Label9", 34, 148, 8, false);
    Label12 = rotulo("Label12", 34, 168, 8, false);
    Label2->setCaption(QString::fromUtf8(kReputacao));
    Label10->setCaption(QString::fromUtf8(kEstadio));
    Label5->setCaption(QString::fromUtf8(kTecnico));
    Label7->setCaption(QString::fromUtf8(kNivelInicial));
    auto imagem = [&](QWidget* pai, const char* nome, int x, int y, int w, int h) {
        auto* i = new Image(pai);
        i->setObjectName(nome);
        i->setBounds(x, y, w, h);
        i->center = true;
        return i;
    };
    Image2 = imagem(Panel1, "Image2", 12, 150, 18, 12);
    Image3 = imagem(Panel1, "Image3", 12, 170, 18, 12);
    Image1 = imagem(Panel1, "Image1", 296, 24, 60, 60);
    Image13 = imagem(Panel1, "Image13", 366, 24, 60, 60);

    Grid1 = criagrid("Grid1");
    const ImageList* status = &figurasstatus();
    const ImageList* imelenco[] = {nullptr, status,  status,  nullptr, nullptr,
                                   flags,   nullptr, nullptr, nullptr};
    criacolunas(Grid1, kColunasElenco, imelenco);
    Grid1->setBounds(kElenco[0], kElenco[1], kElenco[2], kElenco[3]);

    // rotulo makes its labels children of Panel1. These two belong under the squad grid, so they
    // are moved to the form and placed again, since a position counts from the parent's corner.
    // The zeros passed here are overwritten by the move.
    Label13 = rotulo("Label13", 0, 0, 8, true);
    Label13->setParent(this);
    Label13->move(350, 518);
    Label14 = rotulo("Label14", 0, 0, 8, true);
    Label14->setParent(this);
    Label14->move(546, 518);
    for (Label* l : {Label13, Label14}) l->setFontColor(clWhite);
    Image4 = imagem(this, "Image4", 522, 514, 20, 20);
    // Picture 1 is the one the status column shows for a starter, so it serves as the legend for
    // the starter count in Label14 beside it.
    Image4->setPicture(figurasstatus().get(1));

    Image5 = botaofigura("Image5", kBotaoAdicionaClube, 10, kYBotoes);
    Image6 = botaofigura("Image6", kBotaoEditaClube, 123, kYBotoes);
    Image7 = botaofigura("Image7", kBotaoExcluiClube, 236, kYBotoes);
    Image10 = botaofigura("Image10", kBotaoAdicionaJogador, 350, kYBotoes);
    Image11 = botaofigura("Image11", kBotaoEditaJogador, 463, kYBotoes);
    Image12 = botaofigura("Image12", kBotaoExcluiJogador, 576, kYBotoes);
    Image9 = botaofigura("Image9", kBotaoMenu, 689, 514);
    Image8 = botaofigura("Image8", kBotaoSair, 689, kYBotoes);

    PopupMenu1 = new PopupMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addItem(QString::fromUtf8(kMenuAdicionar), [this] { adicionajogador(); });
    PopupMenu1->addItem(QString::fromUtf8(kMenuDeletar), [this] { excluijogador(); });
    PopupMenu1->addItem(QString::fromUtf8(kMenuEditar), [this] { editajogador(); });
    PopupMenu1->addItem(QString::fromUtf8(kMenuTransferir), [this] { transferirjogador(); });

    FormCreate();
}

// Gives the lists and the squad the same look and makes them read-only. The columns and bounds are
// left to the caller. FormCreate lifts ReadOnly again on Grid1 alone, when edicaonolugar is set.
TGxGrid* TForm3::criagrid(const char* nome) {
    auto* g = new TGxGrid(this);
    g->setObjectName(nome);
    g->SetRowSize(18);
    g->SetHeaderSize(18);
    g->SetOptions(goHeader | goSelectFullRow | goDisableColumnMoving);
    g->SetAppearanceOptions(0);
    g->SelectionColor = clGreen;
    g->SetHighlightedTextColor(clWhite);
    g->SetGridLinesColor(rgb(225, 225, 225));
    g->ReadOnly = true;
    g->AutoScroll = true;
    // Striped rows; selected cells keep the grid's selection colours.
    g->OnCellColoring = [g](int, int row, TColor& cell, TColor&, TCellState state) {
        if (state & csSelected) return;
        // The row check leaves the area below the last row in the grid's own colour. With three
        // rows, 0 and 2 are white and 1 is cream.
        if (row < g->GetRowCount()) cell = row % 2 ? kListra : clWhite;
    };
    return g;
}

// Creates a label on Panel1, which must therefore exist before the first call. Sizes above 9
// points use Arial, so the 16 point title differs from the 8 and 9 point texts in Tahoma.
Label* TForm3::rotulo(const char* nome, int x, int y, int pontos, bool negrito) {
    auto* l = new Label(Panel1);
    l->setObjectName(nome);
    l->setFont(makeFont(pontos > 9 ? "Arial" : "Tahoma", pontos, negrito));
    l->move(x, y);
    l->setTransparent(true);
    return l;
}

// Makes a button from an image with two pictures, normal and hover, which the mouse handlers
// switch between. indice is cast to BotaoEditor unchecked, so pass one of its values. The click
// action is attached later, in FormCreate.
Image* TForm3::botaofigura(const char* nome, int indice, int x, int y) {
    auto* i = new Image(this);
    i->setObjectName(nome);
    i->setBounds(x, y, kLarguraBotaoEditor, kAlturaBotaoEditor);
    i->setPicture(figurabotao(static_cast<BotaoEditor>(indice), false));
    i->setHoverPicture(figurabotao(static_cast<BotaoEditor>(indice), true));
    i->onMouseEnter = [i] { i->setHover(true); };
    i->onMouseLeave = [i] { i->setHover(false); };
    i->setCursorNumber(screen::crHandPoint);
    return i;
}

// Fills both lists before hooking the events, so that no handler of this screen runs on a
// half-filled grid. Selecting the first club comes last, because it relies on the handler set here
// to fill the panel and the squad.
void TForm3::FormCreate() {
    Editor& ed = editoratual();
    if (Application* app = Application::instance())
        if (Form* menu = app->mainForm(); menu && menu != this) menu->hide();

    preenchegridtimes();
    preenchegridselecoes();
    // The editor's state is one static object that outlives this form, so an earlier visit may
    // have left it in national-team mode. It is reset to agree with the club list, which is the
    // one visible at the start.
    ed.modoselecoes = false;
    xbt1->SetColorScheme(csGrass);
    xbt2->SetColorScheme(csNeoSilver);

    // Events.
    onKeyDown = [this](int& key, Qt::KeyboardModifiers s) { FormKeyDown(key, s); };
    xbt1->onClick = [this] { xbt1Click(); };
    xbt2->onClick = [this] { xbt2Click(); };
    // Only a drag that comes from a grid is accepted. The drop handler ignores the source and
    // works from the row selected in Grid1.
    xbt2->onDragOver = [](QWidget* source, int, int, DragState, bool& accept) {
        accept = dynamic_cast<TGxGrid*>(source) != nullptr;
    };
    xbt2->onDragDrop = [this](QWidget*, int, int) { xbt2DragDrop(); };
    // The club is identified by the id stored in the row, never by the row number, because
    // sorting, inserting and deleting change the rows. timeeditado is set before listtime so that
    // the shared state and the squad on screen name the same club.
    gridtimes->OnSelectCell = [this](int, int row) {
        if (row < 0 || row >= gridtimes->GetRowCount()) return;
        editoratual().timeeditado = pega(gridtimes, "id", row).toInt();
        listtime(editoratual().timeeditado);
    };
    // The validity is asked for whenever a cell is formatted and is not stored in the grid.
    // Repainting is therefore enough to bring a name's colour up to date, which is what
    // redesenhaclubes does.
    gridtimes->OnCellFormating = [this](int col, int row, TColor& cor, uint8_t&, TCellState) {
        if (gridtimes->Columns().ColumnAt(col)->Name != "clube") return;
        const int id = pega(gridtimes, "id", row).toInt();
        cor = linhaclube(editoratual(), id).valido ? clBlack : kNomeInvalido;
    };
    // After the grid's own sort of the clicked column, the flag and country
    // columns put the list in country-and-level order.
    gridtimes->OnAfterSort = [this](int col) {
        const QString nome = gridtimes->Columns().ColumnAt(col)->Name;
        // Both columns stand for the country, so a click on either heading gives the same order.
        // Other columns keep the order the grid has just made.
        if (nome == "paisimg" || nome == "paisnome") sortbypaisnivel();
    };
    gridtimes->onDblClick = [this] { editaclube(); };
    gridselecoes->OnSelectCell = [this](int, int row) {
        if (row < 0 || row >= gridselecoes->GetRowCount()) return;
        listjogselecao(pega(gridselecoes, "idsel", row).toInt());
    };
    gridselecoes->onDblClick = [this] { editaclube(); };
    Grid1->OnCellClick = [this](int col, int row) { Grid1CellClick(col, row); };
    // The status column is left out because a click there already switches the player between
    // starter and reserve in Grid1CellClick. Opening the edit form from a double click on it would
    // mix the two actions.
    Grid1->OnCellDblClick = [this](int col, int) {
        if (col != Grid1->ColumnByName("status")->GetIndex()) editajogador();
    };
    Grid1->OnKeyDown = [this](int& key, Qt::KeyboardModifiers s) { Grid1KeyDown(key, s); };
    // The right button opens the menu, with the point converted to screen coordinates since x and
    // y count from the grid. The left button starts a drag only when a player is selected and a
    // club is shown.
    Grid1->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        if (b == Qt::RightButton) {
            QPoint g = Grid1->mapToGlobal(QPoint(x, y));
            PopupMenu1->popupAt(g.x(), g.y());
        } else if (b == Qt::LeftButton && slotselecionado() > 0 && !editoratual().modoselecoes) {
            // A player dragged onto "Seleções" is copied into his national team.
            drag::begin(Grid1, false);
        }
    };
    // Grid1 alone becomes editable, and within it only the columns given coEditing below.
    // Grid1AfterEdit has a branch for each of those names and ignores others, so a new editable
    // column needs a branch there as well.
    if (edicaonolugar) {
        // Name, age and foot typed into their cells go to the core as TForm6's would.
        Grid1->ReadOnly = false;
        for (const char* c : {"nome", "idade", "gxlado"}) {
            TGxCustomColumn* col = Grid1->ColumnByName(c);
            col->SetOptions(col->Options() | coEditing);
        }
        Grid1->OnAfterEdit = [this](int col, int row, const QString& v) {
            Grid1AfterEdit(col, row, v);
        };
    }
    // Clicks on the panel's texts edit the club or national team; a press
    // on the badge or shirt picks a badge.
    for (Label* l : {Label4, Label1, Label11, Label6, Label8, Label3, Label12})
        l->onClick = [this] { editaclube(); };
    Image3->onClick = [this] { editaclube(); };
    for (Image* i : {Image1, Image13})
        i->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
            escolheescudo();
        };
    Image5->onClick = [this] { adicionaclube(); };
    Image6->onClick = [this] { editaclube(); };
    Image7->onClick = [this] { excluiclube(); };
    Image10->onClick = [this] { adicionajogador(); };
    Image11->onClick = [this] { editajogador(); };
    Image12->onClick = [this] { excluijogador(); };
    // Leaves the program, not just the editor. The main form was only hidden by FormCreate, so it
    // is closed here too, before this screen closes itself.
    Image8->onClick = [this] {
        if (Application* app = Application::instance()) {
            app->terminate();
            if (Form* menu = app->mainForm(); menu && menu != this) menu->closeForm();
        }
        closeForm();
    };
    Image9->onClick = [this] { voltamenu(); };

    // Bounds up to this point are in the 800 x 600 design space, so scaling has to wait until the
    // controls are in place.
    scaleToScreen();
    move(0, 0);
    // With at least one club, selecting row 0 sets timeeditado and fills the panel through
    // OnSelectCell. With none, no selection can do that, so -1 is stored as "no club" and the
    // panel is refreshed directly.
    if (gridtimes->GetRowCount() > 0) {
        gridtimes->SelectCell(0, 0, true, Qt::NoModifier);
    } else {
        ed.timeeditado = -1;
        listtime(-1);
    }
}

void TForm3::preenchegridtimes() {
    gridtimes->BeginUpdate();
    gridtimes->ClearRows();
    for (const LinhaClube& l : linhasclubes(editoratual())) {
        int r = gridtimes->AddRow(1);
        poeclube(gridtimes, r, l);
    }
    gridtimes->EndUpdate();
}

void TForm3::preenchegridselecoes() {
    gridselecoes->BeginUpdate();
    gridselecoes->ClearRows();
    for (const LinhaSelecao& l : linhasselecoes(editoratual())) {
        int r = gridselecoes->AddRow(1);
        poeselecao(gridselecoes, r, l);
    }
    gridselecoes->EndUpdate();
}

namespace {
// Replaces the whole squad grid, for a club or a national team alike. status becomes 1 for a
// starter and 0 otherwise, and estrela 3 for an idol and 4 otherwise; all four are picture numbers
// in the same list. contatitulares later counts the "1" texts, so changing those values breaks the
// count.
void preencheelenco(TGxGrid* g, const std::vector<LinhaJogador>& linhas) {
    g->BeginUpdate();
    g->ClearRows();
    for (const LinhaJogador& l : linhas) {
        int r = g->AddRow(1);
        poe(g, "idjog", r, QString::number(l.slot));
        poe(g, "status", r, l.titular ? "1" : "0");
        poe(g, "estrela", r, l.idolo ? "3" : "4");
        poe(g, "nome", r, q(l.nome));
        poe(g, "posicaojog", r, q(l.posicaonome));
        poe(g, "paisjog", r, QString::number(l.bandeira));
        g->CellByVariant("paisjog", r)->SetHint(l.paisnome);
        poe(g, "idade", r, QString::number(l.idade));
        poe(g, "habilidadejog", r, q(l.carac));
        poe(g, "gxlado", r, q(l.lado));
    }
    g->EndUpdate();
}
}  // namespace

// Shows a club in the panel and its squad in Grid1. It does not set timeeditado, so the caller
// must see that it names the same club: the keyboard and transfer actions combine timeeditado with
// a slot read from Grid1.
void TForm3::listtime(int clube) {
    const Editor& ed = editoratual();
    const PainelClube p = painelclube(ed, clube);
    Label1->setCaption(q(p.nome));
    Label4->setCaption(q(p.nomecurto));
    Label8->setCaption(q(p.nivel));
    Label3->setCaption(q(p.reputacao));
    Label11->setCaption(q(p.estadio));
    Label6->setCaption(q(p.tecnico));
    Label9->setCaption(q(p.paisnome));
    Image2->setPicture(bandeirapais(p.bandeira));
    // cor1 paints the panel and cor2 the texts, both taken from the club. Without a valid club the
    // neutral button colour and black are used.
    Panel1->setColor(clubevalido(ed, clube) ? TColor(p.cor1) : clBtnFace);
    for (Label* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9,
                     Label10, Label11, Label12})
        l->setFontColor(clubevalido(ed, clube) ? TColor(p.cor2) : clBlack);
    // Cleared first because the shirt is loaded only when the club has a path for one. Otherwise
    // the previous club's shirt would stay on screen.
    Image13->setPicture(QPixmap());
    mostrafigura(Image1, p.escudo);  // centred at its own size
    if (!p.camisa.empty()) Image13->setPicture(figuradisco(p.camisa));
    // Visibility is set on each call, in both directions, because the previous club may have
    // differed and because mostramodo shows these two controls without looking at the club.
    Image3->setVisible(p.mostraestado);
    Label12->setVisible(p.mostraestado);
    if (p.mostraestado) {
        Image3->setPicture(bandeiraestado(p.estado));
        Label12->setCaption(q(p.siglaestado));
    }
    const auto linhas = listaelenco(ed, elencoclube(clube));
    // Must run before Label14 is set: contatitulares counts the cells of Grid1, not the entries of
    // linhas.
    preencheelenco(Grid1, linhas);
    Label13->setCaption(q(textototal(static_cast<int>(linhas.size()))));
    Label14->setCaption(QString::number(contatitulares()));
    redesenhaclubes();
}

// Counterpart of listtime for national teams. Unlike listtime it records the team in the shared
// state itself. It fills only the labels that stay visible in this mode, since mostramodo hides
// the rest. A pais of -1 stands for no team.
void TForm3::listjogselecao(int pais) {
    Editor& ed = editoratual();
    ed.selecaoeditada = pais;
    const PainelSelecao p = painelselecao(ed, pais);
    Label4->setCaption(q(p.nome));
    Label6->setCaption(q(p.tecnico));
    Label8->setCaption(q(p.nivel));
    // Both ends are included: 0 is a real country and kUltimoPais the last one. Outside that range
    // the neutral colours are used, as with -1 from an empty list.
    const bool existe = pais >= 0 && pais <= kUltimoPais;
    for (Label* l : {Label4, Label5, Label6, Label7, Label8})
        l->setFontColor(existe ? TColor(p.cor2) : clBlack);
    Panel1->setColor(existe ? TColor(p.cor1) : clBtnFace);
    Image13->setPicture(QPixmap());
    if (!p.camisa.empty()) Image13->setPicture(figuradisco(p.camisa));
    mostrafigura(Image1, p.simbolo);
    const auto linhas = listaelenco(ed, elencoselecao(pais));
    preencheelenco(Grid1, linhas);
    Label13->setCaption(q(textototal(static_cast<int>(linhas.size()))));
    Label14->setCaption(QString::number(contatitulares()));
}

// Counts from the grid, so the status cells must be up to date before the call. Each comparison
// adds 0 or 1: rows holding "1", "0" and "1" give 2.
int TForm3::contatitulares() {
    int n = 0;
    for (int r = 0; r < Grid1->GetRowCount(); ++r) n += pega(Grid1, "status", r) == "1";
    return n;
}

// For changes made to single rows of Grid1, such as a deletion, where the squad is not listed
// again. It must follow the row change, as both totals are taken from the grid.
void TForm3::contaestatisticas() {
    Label13->setCaption(q(textototal(Grid1->GetRowCount())));
    Label14->setCaption(QString::number(contatitulares()));
    redesenhaclubes();
}

void TForm3::redesenhaclubes() {
    // A squad change can make a club playable or not: its name's colour in
    // the club list follows.
    gridtimes->InvalidateArea(gaBody);
}

// Reads the ids off the grid, has the editor order them and rebuilds the rows in that order. Only
// the ids survive the rebuild; the other cells are fetched again for each club.
void TForm3::sortbypaisnivel() {
    std::vector<int> ids;
    for (int r = 0; r < gridtimes->GetRowCount(); ++r)
        ids.push_back(pega(gridtimes, "id", r).toInt());
    const Editor& ed = editoratual();
    gridtimes->BeginUpdate();
    gridtimes->ClearRows();
    // The namespace is needed here: the plain name would find this method, which takes no
    // arguments, instead of the editor's function.
    for (int id : editor::sortbypaisnivel(ed, ids)) {
        const LinhaClube l = linhaclube(ed, id);
        int r = gridtimes->AddRow(1);
        poeclube(gridtimes, r, l);
    }
    gridtimes->EndUpdate();
}

// Hides the club-only parts of the panel for national teams and shows them again for clubs. It
// also shows the state flag and its label, which not every club uses, so listtime has to run
// afterwards to hide them where needed.
void TForm3::mostramodo() {
    const bool sel = editoratual().modoselecoes;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label9, Image2, Label10, Label11,
                                                      Label12, Image3, Label2, Label3})
        w->setVisible(!sel);
}

void TForm3::xbt2Click() {
    Editor& ed = editoratual();
    xbt2->SetColorScheme(csGrass);
    xbt1->SetColorScheme(csNeoSilver);
    gridtimes->hide();
    gridselecoes->show();
    // Only a real change of mode selects the first row. A second click on the same button keeps
    // the current team. The mode is set before the selection so that whatever the selection
    // triggers already sees national-team mode.
    if (!ed.modoselecoes) {
        ed.modoselecoes = true;
        mostramodo();
        if (gridselecoes->GetRowCount() > 0) {
            gridselecoes->SelectCell(0, 0, true, Qt::NoModifier);
        } else {
            // No national team listed: none is shown (a record the list
            // leaves out is not edited through an empty list).
            listjogselecao(-1);
        }
    }
    ed.modoselecoes = true;
}

// Mirror of xbt2Click. mostramodo comes before the selection because listtime, run by that
// selection, has the final say on the state flag and its label.
void TForm3::xbt1Click() {
    Editor& ed = editoratual();
    xbt1->SetColorScheme(csGrass);
    xbt2->SetColorScheme(csNeoSilver);
    gridselecoes->hide();
    gridtimes->show();
    if (ed.modoselecoes) {
        ed.modoselecoes = false;
        mostramodo();
        if (gridtimes->GetRowCount() > 0)
            gridtimes->SelectCell(0, 0, true, Qt::NoModifier);
        else
            listtime(-1);
    }
    Label2->show();
    Label3->show();
    ed.modoselecoes = false;
}

// Returns the slot of the selected player, or 0 when no row is selected. Slots start at 1, as the
// slot - 1 used to index the tables shows, so callers test for slot <= 0. The slot comes from the
// hidden column and does not depend on the row's position.
int TForm3::slotselecionado() {
    const int r = Grid1->SelectedRow;
    if (r < 0 || r >= Grid1->GetRowCount()) return 0;
    return pega(Grid1, "idjog", r).toInt();
}

// Turns an editor result into a message and a yes or no. A failure always shows an error box and
// returns false; a success shows a box only if it carries a text. Callers update the grid only on
// true, except Grid1AfterEdit, which reloads the row either way.
bool TForm3::mostra(const Resultado& r) {
    if (!r.ok) {
        messageBox(q(r.mensagem), QString(), MB_OK | MB_ICONERROR);
        return false;
    }
    if (!r.mensagem.empty()) messageBox(q(r.mensagem), QString(), MB_OK | MB_ICONINFORMATION);
    return true;
}

// ---- clubs and national teams ----------------------------------------------------

void TForm3::adicionaclube() {
    if (editoratual().modoselecoes) {
        (new TForm73(this, false))->showModal();
    } else {
        (new TForm7(this))->showModal();
    }
}

void TForm3::editaclube() {
    Editor& ed = editoratual();
    if (ed.modoselecoes) {
        // selecaoeditada may be -1 or a team that is not in the list, and neither may be opened
        // for editing.
        if (!selecaolistada(ed, ed.selecaoeditada)) return;
        (new TForm73(this, true))->showModal();
        return;
    }
    if (gridtimes->SelectedRow < 0 || !clubelistado(ed, ed.timeeditado)) return;
    (new TForm4(this))->showModal();
}

// Asks first, then deletes in the editor's tables, and removes the row only once that has
// succeeded, so a refused deletion leaves the list as it was. Selecting row 0 afterwards replaces
// timeeditado, which still holds the deleted club; with no rows left it becomes -1.
void TForm3::excluiclube() {
    Editor& ed = editoratual();
    if (ed.modoselecoes) return;  // national teams are never deleted
    const int row = gridtimes->SelectedRow;
    if (row < 0 || row >= gridtimes->GetRowCount() || !clubelistado(ed, ed.timeeditado)) return;
    if (messageBox(q(perguntaexclusao(ed, ed.timeeditado)), QString(),
                   MB_YESNO | MB_ICONQUESTION) != mrYes)
        return;
    if (!mostra(editor::excluiclube(ed, ed.timeeditado))) return;
    gridtimes->DeleteRow(row);
    if (gridtimes->GetRowCount() > 0) {
        gridtimes->SelectCell(0, 0, true, Qt::NoModifier);
    } else {
        ed.timeeditado = -1;
        listtime(-1);
    }
}

// In national-team mode a press on the badge opens the team's edit form; the badge picker is used
// for clubs only.
void TForm3::escolheescudo() {
    Editor& ed = editoratual();
    if (ed.modoselecoes) {
        editaclube();
        return;
    }
    if (!clubelistado(ed, ed.timeeditado)) return;
    (new Tform43(this, true))->showModal();
}

// Call after a club's data has changed. The list row is rewritten only if the selected row is that
// club's; the panel and squad are listed again in either case.
void TForm3::atualizaclube(int clube) {
    const int row = gridtimes->SelectedRow;
    if (row >= 0 && row < gridtimes->GetRowCount() && pega(gridtimes, "id", row).toInt() == clube) {
        const LinhaClube l = linhaclube(editoratual(), clube);
        poeclube(gridtimes, row, l);
    }
    listtime(clube);
}

// Puts a club at the top of the list and makes it current. The row is filled before it is selected
// because the selection handler reads the id from it; on an empty row it would read 0.
void TForm3::inseretime(int clube) {
    const LinhaClube l = linhaclube(editoratual(), clube);
    gridtimes->InsertRow(0);
    poeclube(gridtimes, 0, l);
    gridtimes->SelectCell(0, 0, true, Qt::NoModifier);
    editoratual().timeeditado = clube;
    listtime(clube);
}

void TForm3::inseresselecao(int pais) {
    const LinhaSelecao l = linhaselecao(editoratual(), pais);
    const int sel = gridselecoes->SelectedRow;
    // The new team goes just below the selected one, or to the top when none is selected: with row
    // 4 selected it becomes row 5. As in inseretime, the cells are written before the row is
    // selected.
    const int row = sel >= 0 && sel < gridselecoes->GetRowCount() ? sel + 1 : 0;
    gridselecoes->InsertRow(row);
    poeselecao(gridselecoes, row, l);
    gridselecoes->SelectCell(1, row, true, Qt::NoModifier);
    listjogselecao(pais);
}

// ---- players -------------------------------------------------------------------

void TForm3::adicionajogador() {
    Editor& ed = editoratual();
    const Elenco e = elencoatual(ed);
    // elencoatual tells whether the squad being edited is a club's or a national team's, and the
    // index is checked against the matching list. This precedes the question of free space, which
    // makes sense only for a squad that is listed.
    if (e.selecao ? !selecaolistada(ed, e.indice) : !clubelistado(ed, e.indice)) return;
    if (!podeadicionarjogador(ed, e)) {
        // The text is passed with its explicit length, so the conversion does not depend on a
        // terminating zero.
        messageBox(QString::fromUtf8(kMsgElencoCheio.data(), qsizetype(kMsgElencoCheio.size())),
                   QString(), MB_OK | MB_ICONERROR);
        return;
    }
    (new TForm5(this))->showModal();
}

void TForm3::editajogador() {
    const int slot = slotselecionado();
    if (slot <= 0) return;
    (new TForm6(this, slot))->showModal();
}

// Changes only the view: the selected row goes and the totals are counted again. Moving the player
// in the editor's tables is left to the caller.
void TForm3::jogadortransferido() {
    const int row = Grid1->SelectedRow;
    if (row >= 0 && row < Grid1->GetRowCount()) Grid1->DeleteRow(row);
    contaestatisticas();
}

// The editor deletes first, and the row follows only on success, so the grid never loses a player
// the tables still hold. The same path serves clubs and national teams, as elencoatual picks the
// squad.
void TForm3::excluijogador() {
    const int slot = slotselecionado();
    if (slot <= 0) return;
    const int row = Grid1->SelectedRow;
    if (!mostra(editor::excluijogador(editoratual(), elencoatual(editoratual()), slot))) return;
    Grid1->DeleteRow(row);
    contaestatisticas();
}

void TForm3::transferirjogador() {
    Editor& ed = editoratual();
    const int slot = slotselecionado();
    // A move takes a player of the club shown; national teams only copy.
    if (ed.modoselecoes || slot <= 0 || !clubelistado(ed, ed.timeeditado)) return;
    auto* f = new TForm79(this, slot, ed.timeeditado);
    f->showForm();
}

// A click on the status picture makes the player a starter or takes him out. The cell is then
// rewritten from the table instead of being flipped, so it shows what the editor stored. A refused
// change leaves the cell alone.
void TForm3::Grid1CellClick(int col, int row) {
    if (col != Grid1->ColumnByName("status")->GetIndex()) return;
    if (row < 0 || row >= Grid1->GetRowCount()) return;
    Editor& ed = editoratual();
    const Elenco e = elencoatual(ed);
    const int slot = pega(Grid1, "idjog", row).toInt();
    if (mostra(alternatitular(ed, e, slot))) {
        const int k = slot - 1;
        // Tables count players from 0 and slots from 1, so slot 7 is entry 6. The two tables are
        // tested differently: a national team's starter is exactly 1, while any nonzero value
        // marks a club's.
        const bool titular = e.selecao ? ed.arqselecoes[e.indice].titular[k] == 1
                                       : ed.arqelencos[e.indice].titular[k] != 0;
        poe(Grid1, "status", row, titular ? "1" : "0");
    }
    Label14->setCaption(QString::number(contatitulares()));
}

// Delete comes before the mode check because it works for clubs and national teams. F5 (age), F8
// and F9 (foot) act only on a club's player, since they use timeeditado.
void TForm3::Grid1KeyDown(int& key, Qt::KeyboardModifiers) {
    Editor& ed = editoratual();
    const int slot = slotselecionado();
    const int row = Grid1->SelectedRow;
    if (key == Qt::Key_Delete) {
        excluijogador();
        return;
    }
    if (ed.modoselecoes || slot <= 0) return;
    // A reference, not a copy, so the age read after envelhecejogador is the one the table then
    // holds. It is bound only after the check above has ruled out national-team mode and an empty
    // selection.
    const arqelenco_& e = ed.arqelencos[ed.timeeditado];
    if (key == Qt::Key_F5) {
        if (mostra(envelhecejogador(ed, ed.timeeditado, slot)))
            poe(Grid1, "idade", row, QString::number(e.idade[slot - 1]));
    } else if (key == Qt::Key_F8 || key == Qt::Key_F9) {
        // F8 stores 1 and shows "E", F9 stores 0 and shows "D". Grid1AfterEdit maps the typed
        // letter "E" to 1 in the same way, so the two must change together.
        if (mostra(mudalado(ed, ed.timeeditado, slot, key == Qt::Key_F8 ? 1 : 0)))
            poe(Grid1, "gxlado", row, key == Qt::Key_F8 ? "E" : "D");
    }
}

void TForm3::Grid1AfterEdit(int col, int row, const QString& value) {
    Editor& ed = editoratual();
    if (row < 0 || row >= Grid1->GetRowCount()) return;
    const int slot = pega(Grid1, "idjog", row).toInt();
    const Elenco e = elencoatual(ed);
    const QString nome = Grid1->Columns().ColumnAt(col)->Name;
    // Starts from the player's full data and replaces one field, so the others go back unchanged.
    // Text that is not a number gives age 0, which is handed to the editor like any other value.
    // For the foot, " e " is trimmed and raised to "E" and gives 1; other text gives 0.
    DadosJogador d = dadosjogador(ed, e, slot);
    if (nome == "nome")
        d.nome = value.toStdString();
    else if (nome == "idade")
        d.idade = value.toInt();
    else if (nome == "gxlado")
        d.lado = value.trimmed().toUpper() == "E" ? 1 : 0;
    else
        return;
    mostra(editor::editajogador(ed, e, slot, d));
    // The row shows what the file holds, whether the core took the text or not.
    atualizalinhajogador(row, slot);
}

// Rewrites one row from the editor's tables; row and slot must belong to the same player. If the
// slot is not in the squad the row stays as it is. The status cell and the totals are not touched,
// so a change of starters needs its own update.
void TForm3::atualizalinhajogador(int row, int slot) {
    if (row < 0 || row >= Grid1->GetRowCount()) return;
    const Editor& ed = editoratual();
    for (const LinhaJogador& l : listaelenco(ed, elencoatual(ed))) {
        if (l.slot != slot) continue;
        poe(Grid1, "nome", row, q(l.nome));
        poe(Grid1, "posicaojog", row, q(l.posicaonome));
        poe(Grid1, "habilidadejog", row, q(l.carac));
        poe(Grid1, "paisjog", row, QString::number(l.bandeira));
        Grid1->CellByVariant("paisjog", row)->SetHint(l.paisnome);
        poe(Grid1, "idade", row, QString::number(l.idade));
        poe(Grid1, "gxlado", row, q(l.lado));
        poe(Grid1, "estrela", row, l.idolo ? "3" : "4");
    }
    redesenhaclubes();
}

// Copies the selected player of the shown club into his national team. Grid1 needs no update,
// because the club's squad stays on screen and this is a copy, not a move.
void TForm3::xbt2DragDrop() {
    Editor& ed = editoratual();
    const int slot = slotselecionado();
    if (ed.modoselecoes || slot <= 0) return;
    std::string msg;
    // A player without a national team, or a national team without a free
    // slot, is not copied (silently, as the game has no message for it).
    const Copia c = dragjogadorselecao(ed, ed.timeeditado, slot, &msg);
    // Whether a box appears depends on the text alone; the result only chooses between the error
    // and the information icon.
    if (!msg.empty())
        messageBox(q(msg), QString(),
                   MB_OK | (c == Copia::erro ? MB_ICONERROR : MB_ICONINFORMATION));
}

void TForm3::FormKeyDown(int& key, Qt::KeyboardModifiers) {
    Editor& ed = editoratual();
    if (key == Qt::Key_F1) {
        adicionajogador();
    } else if (key == Qt::Key_F2) {
        if (clubelistado(ed, ed.timeeditado)) mostra(salvaclube(ed, ed.timeeditado));
    }
}

// Undoes the hiding done in FormCreate. The menu is shown before this form closes, so the program
// is not left without a window in between.
void TForm3::voltamenu() {
    if (Application* app = Application::instance())
        if (Form* menu = app->mainForm(); menu && menu != this) menu->showForm();
    closeForm();
}

// The loading screen creates this form with no owner that would delete it, so closing has to free
// it.
void TForm3::formClose(CloseAction& a) { a = CloseAction::Free; }

// The widget passed in is ignored, so the form is created without an owner here too, just as the
// loading screen does.
VZ_FORM(TForm3, "the team editor's main screen: clubs and squads, national teams",
        "`clubes`, `selecoes`", [](QWidget*) { return new TForm3(); });

}  // namespace vz
