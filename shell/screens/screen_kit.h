// What the shell's screens share: text at the screen edge, the pictures of
// the country lists (flags by country id, the tick boxes), pictures read from
// the folders beside the program, the tiling of background pictures, and the
// road between the screens of a career (the main menu, the main screen).
#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "platform/controls.h"

namespace vz {

class Form;
class TGxGrid;
class TGxImageColumn;
class TGxNumberColumn;
class TGxProgressColumn;
class TGxTextColumn;
struct World;

// UTF-8 from the core to the screen.
inline QString qs(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
inline std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

// The flag of every country id 0..202 (drawn by code, 18 x 12), and the two
// tick pictures of the lists: 0 an empty box, 1 a ticked one.
const ImageList& bandeiras();
const ImageList& marcas();

// A picture beside the program (path relative to its folder, '/' or '\', or
// absolute), through the registered picture classes; a null pixmap when the
// file is missing or cannot be read. Each file is read and decoded once per
// run: the screens share the decoded picture, read again only when the
// file's size or time changed or esquecefigura dropped it. A GIF of several
// frames gives its still frame here.
QPixmap carregafigura(const std::string& relativo);
// Shows such a picture in an image control (nothing when it is missing or
// unreadable). A GIF of several frames plays there: one animation per file,
// shared by every control that shows it and running while one does, each
// control repainting only itself. With a box, a picture larger than it is
// scaled down into it, keeping its proportions.
void mostrafigura(Image* controle, const std::string& caminho, QSize caixa = QSize());
// Drops the kept picture of a file (a path beside the program or absolute),
// so the next carregafigura reads it again; the team editor calls it for the
// picture it gives a club.
void esquecefigura(const QString& caminho);
// Drops every kept picture: the next carregafigura of each reads it again.
void esquecefiguras();
// How many picture files carregafigura has read from disk in this run.
long leiturasdefigura();
// The same, kept after the first read (background pictures).
const QPixmap& figurafixa(const QString& relativo);

// A list of countries as the set-up screens show it: flag, tick, "País",
// "Times" and the hidden id.
TGxGrid* criagridpaises(QWidget* parent, const QString& nome);
// The ticking of such a list's countries: a click on a row's box, or Space
// on the chosen row (the keyboard alone: Tab to the list, the arrows),
// calls `marca` with the row.
void ligacaixaspaises(TGxGrid* grid, std::function<void(int row)> marca);

// The named column takes the width the other visible columns leave (after
// the form was scaled: the columns keep their designed widths).
void esticacoluna(TGxGrid* grid, const QString& coluna);

// A list of the screens: a header row of `cabecalho` pixels over rows of
// `linha` pixels, the whole row selected, no extra look.
TGxGrid* criagrade(QWidget* parent, const QString& nome, int x, int y, int w, int h, int linha,
                   int cabecalho);
// A squad list, "gridview1" (the main screen's, the national team's): the
// same with 20-pixel rows under a 16-pixel header and light green lines.
TGxGrid* criagradeelenco(QWidget* parent, int x, int y, int w, int h);
// Rows in white and light yellow by turns; the selected row keeps the
// selection's colour.
void linhasalternadas(TGxGrid* grid);

// Columns added to the end of a list, with their UTF-8 caption. Numbers are
// centred, caption too; a text column's caption is aligned as its cells; a
// picture column's cells are centred (its caption as the grid leaves it). A
// hidden column holds what the screen reads back.
TGxNumberColumn* colunanumero(TGxGrid* grid, const char* nome, const char* titulo, int largura,
                              bool visivel = true);
TGxTextColumn* colunatexto(TGxGrid* grid, const char* nome, const char* titulo, int largura,
                           TAlignment a = taCenter, bool visivel = true);
TGxImageColumn* colunaimagem(TGxGrid* grid, const char* nome, const char* titulo, int largura,
                             const ImageList* figuras, bool visivel = true);
// A player's energy: a gradient bar with its figure, "Energia" over it.
TGxProgressColumn* colunaenergia(TGxGrid* grid, int largura);

// A screen registered under its class name by a library above this one (the
// competition screens): whether it is built, and opening it modally over
// `dono`, with the hourglass while it is created unless `ampulheta` is
// false; `telacheia` makes it fill the screen on the small screens (640 x
// 480, 800 x 600). False when it is not built. `resultado`, when given,
// receives the form's modal result.
bool formaregistrada(const char* classe);
bool abreregistrada(QWidget* dono, const char* classe, bool telacheia = false,
                    int* resultado = nullptr, bool ampulheta = true);

// The main menu (the program's main form), shown again when a career ends or
// a new game is abandoned.
Form* menuprincipal();
void mostramenu();

}  // namespace vz

namespace vz {
namespace smooth {
class TVzSmoothPanel;
}
class TVzGlowButton;
class TGradButton;
class TVzComboBox;

// The look the shell's screens share: a dark rounded glass panel, white bold
// captions over the background, green glow buttons, gradient push buttons
// and flat drop-down lists.
smooth::TVzSmoothPanel* criapainel(QWidget* parent, const QString& nome, int x, int y, int w,
                                   int h);
// A list panel of the career's tables: cream to white, a green border, the
// panels' rounding and shadow; its markup caption in Arial 8 (bold when
// asked) with a black shadow, placed at (esquerda, topo).
smooth::TVzSmoothPanel* criapainellista(QWidget* parent, const QString& nome, int w, int h,
                                        bool negrito, int esquerda, int topo);
Label* criarotulo(QWidget* parent, const QString& nome, const QString& texto, int x, int y,
                  int tamanho = 9, TColor cor = clWhite);
TVzGlowButton* criabotaobrilho(QWidget* parent, const QString& nome, const QString& texto, int x,
                               int y, int w, int h);
TGradButton* criabotao(QWidget* parent, const QString& nome, const QString& texto, int x, int y,
                       int w, int h);
// The rows a drop-down list of the screens shows at once.
inline constexpr int kLinhasCombo = 20;
TVzComboBox* criacombo(QWidget* parent, const QString& nome, int x, int y, int w);
// The club's mini badge (18 x 18) for a list item; null when the file is
// missing or of another size.
QPixmap miniescudo(const World& w, int time);

}  // namespace vz

namespace vz {
class TMarkupCheckBox;
class TMarkupRadioButton;
class TGradient;

// A markup check box or radio button of the screens (white bold caption with
// its shadow over the dark panels). A check box is a tab stop.
TMarkupCheckBox* criacaixa(QWidget* parent, const QString& nome, const QString& legenda, int x,
                           int y, int w);
TMarkupRadioButton* criaradio(QWidget* parent, const QString& nome, const QString& legenda, int x,
                              int y, int w);
// The radial green ground of the screens that draw no background picture.
TGradient* criafundo(QWidget* parent, int w, int h);
// "<shad>" + text + "</shad>".
QString sombra(const QString& texto);

}  // namespace vz
