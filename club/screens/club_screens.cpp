#include "club/screens/club_screens.h"

#include "club/auction.h"
#include "club/contracts.h"
#include "club/screens/auction_screen.h"
#include "club/screens/contract_dialog.h"
#include "club/screens/death_notice_dialog.h"
#include "club/screens/friendlies_screen.h"
#include "club/screens/loan_request_dialog.h"
#include "club/screens/purchase_offer_dialog.h"
#include "controls/widgets/grad_button.h"
#include "loop/main_screen_rules.h"
#include "platform/form_registry.h"
#include "shell/friendly_record.h"
#include "shell/player_record.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

int jogadorcontrato() {
    if (TForm13* t = TForm13::atual(); t && t->jogadorselecionado() > 0)
        return t->jogadorselecionado();
    const std::vector<int> elenco = ordemelenco(mundo(), mundo().geral.timeatual);
    return elenco.empty() ? 0 : elenco.front();
}

int jogadoroutroclube() {
    const World& w = mundo();
    for (int p = 1; p < static_cast<int>(w.jogadores.size()); ++p) {
        const int t = w.jogadores[size_t(p)].time;
        if (t >= 0 && t < w.numTimesEmJogo() && t != w.geral.timeatual) return p;
    }
    return 0;
}

namespace {

// The day's auction on the career's road: its screen runs the lots with the
// humans bidding, then the day's main screen opens (at once without a lot).
void abreleilaododia(int lotes, int jogador) {
    World& w = mundo();
    estadoleilao_ l;
    l.lotesleilao = lotes;
    l.loteleilao = jogador;
    abreleilao(w, l);
    if (l.fase == FaseLeilao::fechado) {
        mostratelaprincipal();
        return;
    }
    auto* f = new TForm23(nullptr, l);
    if (Form* m = menuprincipal()) m->hide();
    f->showForm();
}

// The dialogs of the pre-round events open over the main screen.
QWidget* donoeventos() { return TForm13::atual(); }

void instalaclube() {
    // The day's auction on the road; friendlies at a season's start.
    telaspartida().leilao = abreleilaododia;
    telaspartida().amistosos = [](int time) {
        auto* f = new TForm81(nullptr, time, true);
        f->showModal();
    };
    TForm13::abrecontraproposta = [](World&, const PedidoContraproposta& p) {
        QWidget* dono = TForm24::atual();
        if (!dono) dono = TForm13::atual();
        return perguntacontraproposta(dono, p);
    };

    // The pre-round events: a purchase offer, a loan request, a death.
    DialogosMesa& d = dialogosmesa();
    d.compracomputador = [](World&, const PedidoCompraComputador& p) {
        return perguntacompra(donoeventos(), p);
    };
    d.emprestimocomputador = [](World&, const PedidoEmprestimoComputador& p) {
        return perguntaemprestimo(donoeventos(), p);
    };
    d.falecimento = [](World&, int jogador) { avisofalecimento(donoeventos(), jogador); };
}

}  // namespace

VZ_SCREENS_SETUP("club", instalaclube);

}  // namespace vz
