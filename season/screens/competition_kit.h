// What the competition screens (standings, fixtures, scorers, brackets, the
// national-team tournament screens) share on the screen side: club names and
// pictures at the screen edge, the title pictures drawn on a brush stroke,
// the state pictures of the state lists, the "X" button, the lists of
// countries and states, and the opening of the archived match report.
#pragma once
#include <QPixmap>
#include <QString>
#include <vector>

#include "platform/color.h"
#include "platform/controls.h"
#include "shell/screens/flags.h"

namespace vz {

struct World;
class Form;
class TGradButton;
class TVzComboBox;

// A club's name (UTF-8 from its record) and its colours: the first entry
// the background, the second the text (black or white where the club's text
// colour would nearly vanish into its background).
QString nomeclube(const World& w, int time);
TColor corfundo(const World& w, int time);
TColor cortexto(const World& w, int time);
// The club's mini badge (18 x 18), null when there is none.
QPixmap escudopequeno(const World& w, int time);

// The screens' title pictures: capitals in yellow on a dark brush stroke
// ("TABELA DE JOGOS", "ARTILHEIROS").
QPixmap figuratitulo(const QString& texto, int largura = 190, int altura = 34);
// The screen's title ("Image1"): that picture in a box at x, y of its size.
Image* imagemtitulo(QWidget* parent, const QString& texto, int x, int y, int largura = 190,
                    int altura = 34);

// The tournament's emblem (kind 7, 8 or 9): a golden cup with its name.
QPixmap emblematorneio(int tipo, int largura, int altura);

// A label of the size its form gives it (it never sizes itself to its text).
Label* novorotulo(QWidget* parent, const QString& texto = QString());
// Sets a label's text, cut with "…" where it would not fit.
void poetexto(Label* l, const QString& texto);
// Sets a label's text in `fonte`, or in a smaller size of it (down to
// `minimo` points) where the whole text fits only so; "…" only past that.
void poetextointeiro(Label* l, const QString& texto, const QFont& fonte, int minimo);

// The "X" that closes a window.
TGradButton* botaofechar(QWidget* parent, int x, int y, int w = 33, int h = 24);
// A competition button ("Nacional", "Estadual", ...).
TGradButton* botaocompeticao(QWidget* parent, const QString& nome, const QString& texto, int x,
                             int y, int w, int h);
// A flat list with pictures.
TVzComboBox* listafigura(QWidget* parent, const QString& nome, int x, int y, int w);
// Fills a list with one entry per country row in play (flag and name).
void preenchepaises(TVzComboBox* c, const World& w);
// Fills a list with the states whose championship is played (picture and
// caption by `legenda`), returning the states in list order.
std::vector<int> preencheestados(TVzComboBox* c, const World& w, QString (*legenda)(int estado));

// Opens the archived report of a match (TForm52) over `dono`, the home side
// shown first.
void abresumula(QWidget* dono, int sumula, int lado = 1);

}  // namespace vz
