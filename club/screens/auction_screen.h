// The auction TForm23 ("Venda de jogador em leilão"), full screen. It runs
// the lots of an auction (club/auction.h) page by page: the bidding page
// shows the lot (seller, player card, start price) and the human club whose
// turn it is to bid, which types a bid in thousands and presses "Ofertar";
// after the last bidder the lot is decided (computer clubs may outbid the
// humans) and the result page shows for 2.5 s before the next lot or the
// end. Opened by the sale dialog on the human's own lot (modal, one lot), or
// by the career's road on the day's lots of computer clubs, after which the
// day's main screen opens.
#pragma once
#include <optional>

#include "club/auction.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"

namespace vz {

class TGradButton;

class TForm23 : public Form {
    Q_OBJECT
public:
    // `leilao`: an auction opened on its first lot (abreleilao, leiloajogador).
    TForm23(QWidget* owner, const estadoleilao_& leilao);
    ~TForm23() override;
    // The auction screen while it is open.
    static TForm23* atual();

    const estadoleilao_& leilao() const { return l_; }

    // The bidding page.
    Label *Label1 = nullptr, *lbvendedor = nullptr, *lbnome = nullptr, *lbposicao = nullptr;
    Label *lbforca = nullptr, *lbcaracteristica = nullptr, *lbidade = nullptr, *lbsalario = nullptr,
          *lbjogos = nullptr, *lbamarelos = nullptr, *lbenergia = nullptr, *lbpais = nullptr,
          *lbsituacao = nullptr, *lbpreco = nullptr;
    Image *escudovendedor = nullptr, *bandeira = nullptr;
    Label *lblicitante = nullptr, *lbinstrucao = nullptr, *lboferta = nullptr, *lbvalor = nullptr,
          *lbaviso = nullptr;
    Edit* Edit1 = nullptr;
    TGradButton* CHButton1 = nullptr;  // "Ofertar"
    // The result page.
    Label* lbresultado = nullptr;
    Image* escudocomprador = nullptr;
    Timer *Timer1 = nullptr, *Timer2 = nullptr;

    // "Ofertar".
    void CHButton1Click();
    void Edit1Change();
    std::optional<int> lancedacaixa() const;
    // Whether the result page shows.
    bool resultado() const;

private:
    void mostra();
    void mostralote();
    void mostraresultado();
    void tique();
    void encerraleilao();
    estadoleilao_ l_;
    QWidget* pagina1_ = nullptr;
    QWidget* pagina2_ = nullptr;
};

}  // namespace vz
