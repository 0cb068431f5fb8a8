// The club browser TForm14: the tree of every country's divisions and clubs
// on the left, the chosen club's panel (crest, manager, reputation, division
// and placing, board and fans gauges, links to its history), its squad, and
// the selected player's card or career history. The human on turn buys a
// listed player ("Comprar"), bids for any player ("Fazer uma oferta", the
// offer dialog TForm60) or borrows one his club offers for loan ("Pegar por
// empréstimo"). The rules are the core's (club/browser_view.h,
// club/offers.h, club/loans.h); the screen shows and passes the presses on.
#pragma once
#include <memory>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGxGrid;
class TGradButton;
class TMarkupLabel;
class TProgressCyl;
namespace smooth {
class TVzSmoothPanel;
}

class TForm14 : public Form {
    Q_OBJECT
public:
    // Shows club `time` (the openers' timeselecionado).
    TForm14(QWidget* owner, int time);
    ~TForm14() override;
    // The browser while it is open (the offer dialogs refresh it).
    static TForm14* atual();

    int timeselecionado() const { return time_; }
    bool mostraficha() const { return mostraficha_; }

    // --- the components, by their names -------------------------------
    TGxGrid* GxGrid1 = nullptr;
    smooth::TVzSmoothPanel* mainpanel = nullptr;
    Image *escudo = nullptr, *Image7 = nullptr;
    TMarkupLabel *Label4 = nullptr, *Label3 = nullptr, *Label1 = nullptr, *Label5 = nullptr;
    TMarkupLabel *lbconfianca = nullptr, *lbtorcida = nullptr;
    TProgressCyl *gp1 = nullptr, *gp2 = nullptr;
    // "Retrospecto", "Calendário", "Transfers", "Troféus" and their icons.
    TMarkupLabel *lbretrospecto = nullptr, *lbcalendario = nullptr, *lbtransfers = nullptr,
                 *lbtrofeus = nullptr;
    Image *imgretrospecto = nullptr, *imgcalendario = nullptr, *imgtransfers = nullptr,
          *imgtrofeus = nullptr;
    TGxGrid* joglist = nullptr;
    smooth::TVzSmoothPanel* infojt = nullptr;
    Image *Image1 = nullptr, *Image13 = nullptr, *Image4 = nullptr;
    TGradButton* bthistorico = nullptr;  // "Histórico Completo"
    PopupMenu* menujogador = nullptr;    // the squad's pop-up: "Histórico de jogos"
    TMarkupLabel *lbcaixa = nullptr, *Label22 = nullptr, *Label27 = nullptr;
    TGradButton *bt1 = nullptr, *bt2 = nullptr, *bt4 = nullptr, *bt3 = nullptr;

    // --- what the screen does ------------------------------------------
    void arvoretimes();
    // Refills the club panel and the squad for the club on show and selects
    // the first row.
    void mostraelenco();
    void fichajogador(int jogador);
    // The player of the selected squad row; 0 when none.
    int jogadorselecionado() const;
    // Shows another club (a tree click).
    void mostratime(int time);
    void bt1Click();  // "Comprar"
    void bt2Click();  // "Fazer uma oferta"
    void bt4Click();  // "Pegar por empréstimo"
    // The message line's text, as it shows.
    QString mensagem() const;
    // Shows plain text (a player's name in it shows as written).
    void mostramensagem(const QString& texto);

private:
    class Decisoes;
    std::unique_ptr<Decisoes> decisoes_;
    void linhaselecionada();
    void botoes();
    void mostracaixa();
    void removelinha(int jogador);
    void alternaficha(bool ficha);
    int time_;
    bool mostraficha_ = true;
};

}  // namespace vz
