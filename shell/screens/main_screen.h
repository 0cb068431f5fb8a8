// The main screen (TForm13): the home screen of a match day for the human
// manager on turn: the toolbar and its menus, the club panel, the squad grid
// with the player panel (or the head-to-head panel), the next match and the
// play button. The screen shows; every rule is the core's
// (loop/main_screen_rules.h, shell/player_panel.h).
//
// Menu items, keys and clickable labels whose screens are not built yet are
// shown disabled; the icons of the toolbar that lead to them are dimmed.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "platform/form.h"
#include "shell/decisions.h"
#include "shell/player_panel.h"

namespace vz {

class Image;
class Label;
class PopupMenu;
class Shape;
class Timer;
class TGradient;
class TGradButton;
class TGxGrid;
class TMarkupLabel;
class TVzGlowButton;
namespace smooth {
class TVzSmoothLabel;
class TVzSmoothPanel;
class TVzSmoothProgressBar;
}  // namespace smooth

class TForm13 : public Form {
    Q_OBJECT
public:
    explicit TForm13(QWidget* owner = nullptr);
    ~TForm13() override;
    // The one main screen while it is open (the dialogs over it refresh it).
    static TForm13* atual();
    // The invitation to coach a national team (TForm76), set by its own code;
    // until then the invitation takes the computer's answer.
    static std::function<RespostaConvite(World&, const PedidoConvite&)> abreconvite;
    // The player's counter-demand to a contract offer (TForm25), set by the
    // club screens; until then the counter-demand takes the computer's answer.
    static std::function<RespostaSimNao(World&, const PedidoContraproposta&)> abrecontraproposta;

    // --- the components, by their names -------------------------------
    TGradient* Gradient1 = nullptr;
    Image* nova_barra = nullptr;
    Image* escudo = nullptr;
    smooth::TVzSmoothLabel *nometime_shad = nullptr, *nometime = nullptr;
    TMarkupLabel *lb_infot = nullptr, *lb_tec = nullptr, *lab_data = nullptr;
    Image *Image9 = nullptr, *imgj = nullptr, *Image10 = nullptr, *imgmoral = nullptr;
    TMarkupLabel *labmoney = nullptr, *label32 = nullptr, *lb_cores = nullptr;
    smooth::TVzSmoothProgressBar *bar1 = nullptr, *bar2 = nullptr;
    Image *Image12 = nullptr, *esc1 = nullptr, *Image13 = nullptr, *icon_arbitro = nullptr;
    TMarkupLabel* lb_infonext = nullptr;
    TVzGlowButton* btjogar = nullptr;
    TGxGrid* gridview1 = nullptr;
    Image* Image5 = nullptr;
    TMarkupLabel *lb_total = nullptr, *Label23 = nullptr;
    smooth::TVzSmoothPanel* pinfo_panel = nullptr;
    Image *Image1 = nullptr, *Image4 = nullptr;
    TMarkupLabel *lb_infojogn = nullptr, *lb_infojog = nullptr;
    TGradButton *btretirar = nullptr, *vender = nullptr, *contrato = nullptr, *aposentar = nullptr;
    smooth::TVzSmoothPanel* p_conf = nullptr;
    TMarkupLabel *lb_conf1 = nullptr, *lb_conf2 = nullptr, *lb_conf3 = nullptr, *lb_conf4 = nullptr,
                 *lb_conft1 = nullptr, *lb_conft2 = nullptr;
    Image *pimg = nullptr, *pimg2 = nullptr;
    Shape* Shape5 = nullptr;
    Timer* Timer1 = nullptr;
    PopupMenu *menujogo = nullptr, *menujogos = nullptr, *menufinancas = nullptr,
              *menutecnicos = nullptr, *menurankings = nullptr, *menuelenco = nullptr;

    // --- what the screen does ------------------------------------------
    // No human plays today: the creators pass the day on to the round.
    bool semhumano() const { return semhumano_; }
    void atualizatela();
    void atualizaelenco();
    void mostraclube();
    // The morale icon of the club on turn; with `dica`, its hint too.
    void mostramoral(bool dica);
    void mostraproximojogo();
    void mostraconfronto(int adversario);
    void infojogador(int jogador);
    void menujogador();
    // "Propor contrato": the contract dialog (TForm24) on the selected player;
    // after a signed contract his row shows the new salary and the sale and
    // contract buttons stay disabled until the selection changes.
    void novosalario();
    void mostracaixa();
    int jogadorselecionado() const;
    // The squad row of a player, -1 when he is not listed.
    int linhajogador(int jogador) const;
    // "Vender jogador": the sale dialog (TForm44) on the selected player,
    // when the squad's menu (`domenu`, by the menu's own rule) or the button
    // under the player panel (by the button's) is enabled for him; then his
    // row shows his asking price, or the squad without him after an
    // auction, and the cash again.
    void abrevenda(bool domenu);
    // "Aposentar jogador": the retirement dialog (TForm48).
    void abreaposentadoria();
    // The retirement dialog promoted `novo` in the place of `aposentado`:
    // the squad shows him, selected, with his details.
    void promovido(int aposentado, int novo);
    // "Escolher número": the shirt-number dialog (TForm82).
    void abrenumero();
    // Every row shows the shirt number its player wears now.
    void mostracamisas();
    void Timer1Timer();
    void btjogarClick();
    void proximotecnico();
    // "Se demitir": the resignation question; after a "Sim" the turn passes
    // on (the next human in the same slot, or the round), after a "Não"
    // nothing changes.
    void Sedemitir1Click();
    void barraclick(int x, int y);
    // Drops the menu of toolbar icon `icone` (0 to 10) under it.
    void abremenu(PopupMenu* menu, int icone);
    // The club browser on club `time`; false when it is not built.
    bool abrenavegador(int time, bool ampulheta = false);
    // A registered screen over this one (screen_kit's abreregistrada); the
    // hourglass only where the toolbar or the menu asks for it.
    bool abrenatela(const char* classe, bool telacheia = false, bool ampulheta = false);
    // The transfer log: 1 every club's transfers, 2 the managers' moves.
    void abretransferencias(int modo);
    // The screen's keys: F2 to F9, Ctrl+J, Ctrl+T and Ctrl+F.
    void teclas();
    void Image13Click();
    // "Jogos do seu time", F4 and Ctrl+J: the club's matches of the season.
    bool jogosdotime();

private:
    void criamenus();
    void contratoassinado(int jogador);
    void mostrasalario(int linha, int jogador);
    void poelinhaelenco(int linha, int jogador);
    void ajustatela();
    // The turn has passed to the human now in timeatual (or to the round).
    void passavez(bool rodada);
    bool eventospendentes_ = false;
    // The managers who heard their pre-round events on this day's screen.
    std::vector<int> ouviram_;
    bool semhumano_ = false;
    bool ascsalario_ = false, ascpasse_ = false;
    int adversario_ = -1;
    ListasTemporada listas_;
};

// Opens the main screen of the career in play, or, when no human plays
// today, goes on along the career until a main screen is due.
void mostratelaprincipal();

}  // namespace vz
