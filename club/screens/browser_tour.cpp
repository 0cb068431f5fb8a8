/*
 * Drives the club browser, its dialogs, the transfer log and the player search, handing each
 * screen to foto with its class and a label. A modal screen holds up the call that opens it, so
 * its handler is registered before the click and must close the screen for the tour to go on. The
 * offer dialogs are instead shown without blocking, photographed and closed in line. The return
 * value tells whether the browser appeared.
 */
#include "club/screens/browser_tour.h"

#include "club/offers.h"

#include "club/screens/club_browser.h"
#include "club/screens/offer_dialogs.h"
#include "club/screens/player_search_screen.h"
#include "club/screens/transfer_log_screen.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "platform/testing.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/world.h"

namespace vz {

namespace {

// Another club of the human's country with a full squad: the first one of
// the human's division that is not his.
int outroclube(const World& w) {
    const int u = w.geral.timeatual;
    // Takes the lowest row that shares the country and has at least 16 players; the division is
    // not compared.
    for (int t = 0; t < w.geral.numtimes; ++t)
        if (t != u && w.times[size_t(t)].pais == w.times[size_t(u)].pais &&
            w.times[size_t(t)].numjogadores >= 16)
            return t;
    // When no club fits, row 0 or 1 is returned, whichever is not the human's, without looking at
    // country or squad.
    return u == 0 ? 1 : 0;
}

}  // namespace

bool tournavegador(TForm13& principal,
                   const std::function<void(Form*, const char*, const char*)>& foto) {
    World& w = mundo();
    bool visto = false;
    testkit::expectModal([&](Form& f) {
        auto* b = qobject_cast<TForm14*>(&f);
        if (!b) return;
        visto = true;
        foto(b, "TForm14", "browser-own");
        b->mostratime(outroclube(w));
        // Picks the fourth row, or the last one in a shorter list: with two rows, row 1.
        b->joglist->SetSelectedRow(std::min(3, b->joglist->GetRowCount() - 1));
        foto(b, "TForm14", "browser-card");
        // This one player feeds the offer, the salary demand and the sale question below.
        const int jogador = b->jogadorselecionado();

        // The offer dialog, a refused offer and the salary demand.
        auto* oferta = new TForm60(b, jogador);
        oferta->show();
        foto(oferta, "TForm60", "offer");
        oferta->closeForm();
        auto* recusa = new TForm61(b, std::string("Sua proposta não foi aceita"));
        recusa->show();
        foto(recusa, "TForm61", "refused");
        recusa->closeForm();
        PedidoAumento aumento;
        aumento.jogador = jogador;
        aumento.comprador = w.geral.timeatual;
        aumento.fatoraumento = 0.9f;
        // Uses the same 0.9 as fatoraumento, so the salary and the factor in the request agree.
        aumento.salariopedido = salariopedido(w, jogador, true, 0.9f);
        auto* exigencia = new TForm61(b, aumento);
        exigencia->show();
        foto(exigencia, "TForm61", "salarydemand");
        exigencia->closeForm();
        // Filled in by hand: the club on display sells to the human on turn for a fixed 1,500,000.
        PedidoVendaHumano venda;
        venda.jogador = jogador;
        venda.vendedor = b->timeselecionado();
        venda.comprador = w.geral.timeatual;
        venda.valor = 1500000;
        auto* pergunta = new TForm49(b, venda);
        pergunta->show();
        foto(pergunta, "TForm49", "hotseat");
        pergunta->closeForm();

        b->Image13->onClick();
        foto(b, "TForm14", "browser-history");

        // The club's transfers through its link.
        testkit::expectModal([&](Form& g) {
            if (auto* l = qobject_cast<TForm58*>(&g)) {
                foto(l, "TForm58", "transfers-club");
                l->bt3->Click();
            }
        });
        b->lbtransfers->onClick();
        // Closes the browser, which lets the toolbar click that opened it return.
        b->bt3->Click();
    });
    principal.barraclick(440, 20);  // "Ver todos os times"
    if (!visto) return false;

    // The transfer log from the menus: every club's transfers, the managers.
    for (auto [modo, oque] : {std::pair{1, "transfers-all"}, std::pair{2, "transfers-managers"}}) {
        // The init-capture makes a copy because C++17 lambdas cannot capture a structured binding
        // directly.
        testkit::expectModal([&, oque = oque](Form& g) {
            if (auto* l = qobject_cast<TForm58*>(&g)) {
                foto(l, "TForm58", oque);
                l->bt3->Click();
            }
        });
        principal.abretransferencias(modo);
    }

    // The search: every forward of the human's country above strength 50.
    testkit::expectModal([&](Form& f) {
        auto* s = qobject_cast<TForm27*>(&f);
        if (!s) return;
        // Both filters are set before the search button is pressed, so the picture shows their
        // result.
        s->c2->setItemIndex(4);
        s->c1->setItemIndex(3);
        s->button2->Click();
        foto(s, "TForm27", "search");
        s->btfechar->Click();
    });
    principal.barraclick(500, 20);  // "Procurar jogador"
    return true;
}

}  // namespace vz
