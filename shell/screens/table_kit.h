#pragma once
// The look the game's table screens share (the career's history, records and
// rankings, the competitions' lists): the form with the black border over
// the tiled background, the list with the green selection, a list row
// filled column by column, and the columns every squad list shows.
#include <initializer_list>
#include <utility>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGxGrid;
struct World;

// Makes `f` `largura` x `altura` in `cor` under the tiled background, with a
// black border two pixels wide unless `borda` is false.
void molduratabela(Form* f, int largura, int altura, TColor cor = clGreen, bool borda = true);
// A list (shell/screens/screen_kit.h: criagrade) whose selected row is green
// with white text.
TGxGrid* gradetabela(QWidget* pai, const QString& nome, int x, int y, int w, int h, int linha,
                     int cabecalho);
// Adds a row at the end of `g` with each text in the column of its name;
// returns the row.
int adicionalinha(TGxGrid* g, std::initializer_list<std::pair<const char*, QString>> celulas);
// The columns the squad lists of the main screen and the national-team
// tournament share, on row `linha` for `jogador`: "id", "posicaojog" (the
// position's letter), "condicao", "nome", "forca", "energia", "habilidades"
// (the characteristics, both names in the hint when they differ), "idade"
// and "moral" (0 to 14).
void poecolunaselenco(TGxGrid* g, int linha, const World& w, int jogador, int condicao);

}  // namespace vz
