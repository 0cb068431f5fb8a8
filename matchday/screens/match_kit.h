// What the match-day screens share: the career's pictures (badges, shirts,
// the event icons and the pitch), the pitch panel with its shirts, the width
// of a caption's text, and the opening of the match day's screens one from
// another (the lineup, the round, the day's report, the season summary).
#pragma once
#include <QPixmap>
#include <QString>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "matchday/rules/live_match_rules.h"
#include "platform/controls.h"

namespace vz {

class Form;
class TGxGrid;
class TMarkupLabel;
struct World;
struct lance_;
namespace smooth {
class TGDIPPictureContainer;
class TVzSmoothPanel;
}  // namespace smooth

// A markup label of the match screens: transparent, white Arial with a
// black shadow one pixel down and right.
TMarkupLabel* marcado(QWidget* pai, const char* nome, int x, int y, int w, int h, int tamanho,
                      bool negrito = true);
// The picture of a match event's icon (nomeiconelance), null for none.
QPixmap iconelance(const lance_& l);
// The seven event icons by name, for the markup panels' IMG tags.
smooth::TGDIPPictureContainer& iconeseventos();

// The height a smooth panel's markup takes at the panel's width, measured
// as the panel measures it (below its caption text), so a screen can make the
// panel tall enough for every line.
int alturamarkup(smooth::TVzSmoothPanel* p);

// A club's badge (teams/escudos, a national team's symbol in
// teams/selecoes) shown in an image control, nothing when it is missing (a
// GIF of several frames plays there; with a box, a larger badge is scaled
// down into it); its shirt (teams/camisas, or the embedded "camisa1").
void mostraescudo(Image* controle, const World& w, int time, QSize caixa = QSize());
QPixmap camisaclube(const World& w, int time);

// The width of a text (UTF-8) in Arial 8, the shirts' caption font.
int larguraarial8(std::string_view texto);

// The pitch panel of the lineup and the live match, in the design's pixels:
// the pitch keeps the rules' points (pontoscampo, the bench at left
// kEsquerdaBanco) inside the panel, and the bench captions (at most 90 wide
// from 390 - 18) stand on it.
inline constexpr int kLarguraCampo = 385, kAlturaCampo = 600, kLarguraPainelCampo = 462;
inline constexpr int kLadoCamisa = 55, kAlturaLegenda = 32;
struct PainelCampo {
    Panel* painel = nullptr;        // Panel1: the pitch and the bench
    Image* campo = nullptr;         // Image1: the pitch
    Image* sobreposicao = nullptr;  // Image3: shown while a starter's shirt is dragged
};
// The panel in `cor` at the form's top left with the pitch and the overlay
// (hidden), whose top stands `desvio` pixels below the pitch's.
PainelCampo criapainelcampo(QWidget* pai, TColor cor, int desvio = 0);
// The shirts 1..18 on the panel (camisa<k>, tag k, dragged with the mouse;
// the end of a drag hides the overlay), each followed by its caption
// (labescal<k>, `larguralegenda` wide). The screen adds what a drag does.
void criacamisas(const PainelCampo& p, int larguralegenda, std::array<Image*, 19>& camisas,
                 std::array<TMarkupLabel*, 19>& legendas);
// A shirt at point `p` of the pitch, its caption `recuo` pixels to the left
// of it and `descida` below its top; on the form's scale. A caption at the
// pitch's foot ends there (the goalkeeper's), its text cut where the panel
// ends.
void poecamisacampo(const Form& f, Image* camisa, TMarkupLabel* legenda, ponto_ p, int recuo,
                    int descida, int larguralegenda);
// A shirt on the bench at `topo`, its caption `recuo` pixels to the left of
// it and `descida` below its top.
void poecamisabanco(const Form& f, Image* camisa, TMarkupLabel* legenda, int topo, int recuo,
                    int descida, int larguralegenda);

// The game's message dialog (one "Ok" button, white bold text with a shadow
// on green glass), modal; the text is markup.
void avisopartida(QWidget* owner, const std::string& markup, bool centrado = true);

// A list of the match-day screens: the grid with full-row selection, striped
// rows and the given columns.
// textoimagem: a text whose row carries its picture of `imagens` before it
// (the cell's Data, 0 by default), as a list item's own image.
enum class TipoColuna { texto, numero, imagem, barra, textoimagem };
struct ColunaGrid {
    const char* nome;
    const char* titulo;
    int largura;
    TipoColuna tipo = TipoColuna::texto;
    bool visivel = true;
    bool centro = false;
    const ImageList* imagens = nullptr;
};
TGxGrid* criagrid(QWidget* pai, const char* nome, int x, int y, int w, int h,
                  std::initializer_list<ColunaGrid> colunas);
// Shares the grid's free width (after its scaling) among the named columns,
// so the names take the room the screen gives the list.
void esticacolunas(TGxGrid* grid, std::initializer_list<const char*> colunas);
// The columns' design widths at the form's scale, as the grid's own width:
// lists whose columns fill their design width leave the room of the border
// and the vertical bar at the smallest screens (kFolgaBarra).
void escalacolunas(TGxGrid* grid, const Form& f);
inline constexpr int kFolgaBarra = 28;
// The idol icon of the lists: image 0 none, image 1 the idol's star.
const ImageList& iconesidolo();

// The screens of the match day and the season's end, each opened by the one
// before it. Every function shows its screen and returns it. After the day's
// report and the season summary the road goes on through the shell's
// seguecarreira (shell/screens/play_road.h).
Form* abretelarodada();       // the round screen (TForm46)
Form* abrerelatorio();        // the day's report (TForm67)
Form* abreresumotemporada();  // the season summary (TForm26)

// What the match day's dialogs open on when opened by name (the forms walk,
// the tour): the first n players of the human's club (or of club 0), that
// club, and the first human national team, else the first national team in
// play (or club 0 in a world without them). The screens' hooks on the
// career's road (the lineup screen, the round, the season summary, the
// call-up) are put in place by instalatelas() (shell/screens/screens.h).
std::vector<int> jogadoreshumano(const World& w, size_t n);
int timehumano(const World& w);
int selecaohumana(const World& w);

}  // namespace vz
