#include "club/screens/club_screens.h"

#include "club/auction.h"
#include "club/contracts.h"
#include "club/screens/auction_screen.h"
#include "club/screens/bank_loan_dialog.h"
#include "club/screens/club_browser.h"
#include "club/screens/contract_dialog.h"
#include "club/screens/death_notice_dialog.h"
#include "club/screens/expansion_dialog.h"
#include "club/screens/finance_statement_dialog.h"
#include "club/screens/friendlies_screen.h"
#include "club/screens/loan_request_dialog.h"
#include "club/screens/offer_dialogs.h"
#include "club/screens/player_search_screen.h"
#include "club/screens/purchase_offer_dialog.h"
#include "club/screens/retirement_dialog.h"
#include "club/screens/sale_dialog.h"
#include "club/screens/shirt_number_dialog.h"
#include "club/screens/stadium_screen.h"
#include "club/screens/transfer_log_screen.h"
#include "controls/widgets/grad_button.h"
#include "loop/main_screen_rules.h"
#include "platform/form_registry.h"
#include "shell/screens/consultas.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// The player the contract dialog opens on: the main screen's selected row;
// without a main screen (the forms walk) the first of the human's squad.
int jogadorcontrato() {
    if (TForm13* t = TForm13::atual(); t && t->jogadorselecionado() > 0)
        return t->jogadorselecionado();
    const std::vector<int> elenco = ordemelenco(mundo(), mundo().geral.timeatual);
    return elenco.empty() ? 0 : elenco.front();
}

// A computer club for the dialogs opened by name (the forms walk): the
// first club in play that no human runs.
int clubecomputador() {
    const World& w = mundo();
    for (int t = 0; t < w.geral.numtimes && w.timeValido(t); ++t)
        if (!w.times[size_t(t)].humano) return t;
    return -1;
}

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

// The player the deal dialogs open on without a browser (the forms walk,
// the tour): the first player of another club than the human's.
int jogadoroutroclube() {
    const World& w = mundo();
    for (int p = 1; p < static_cast<int>(w.jogadores.size()); ++p) {
        const int t = w.jogadores[size_t(p)].time;
        if (t >= 0 && t < w.numTimesEmJogo() && t != w.geral.timeatual) return p;
    }
    return 0;
}

}  // namespace

void instalatelasclube() {
    registerForm("TForm14", [](QWidget* o) { return new TForm14(o, consultas::timeconsulta); });
    registerForm("TForm58", [](QWidget* o) {
        const int modo = consultas::modotransferencias;
        return new TForm58(
            o, modo >= 1 && modo <= 3 ? ModoTransferencias(modo) : ModoTransferencias::todos,
            consultas::timetransferencias);
    });
    registerForm("TForm27", [](QWidget* o) { return new TForm27(o); });
    registerForm("TForm60", [](QWidget* o) {
        TForm14* b = TForm14::atual();
        return new TForm60(
            o, b && b->jogadorselecionado() > 0 ? b->jogadorselecionado() : jogadoroutroclube());
    });
    registerForm("TForm61", [](QWidget* o) {
        return new TForm61(o, std::string("Sua proposta não foi aceita"));
    });
    registerForm("TForm49", [](QWidget* o) {
        const World& w = mundo();
        PedidoVendaHumano p;
        p.jogador = jogadoroutroclube();
        p.vendedor = w.jogadorValido(p.jogador) ? w.jogadores[size_t(p.jogador)].time : -1;
        p.comprador = w.geral.timeatual;
        p.valor = 1000000;
        return new TForm49(o, p);
    });
    registerForm("TForm24", [](QWidget* o) { return new TForm24(o, jogadorcontrato()); });
    registerForm("TForm25", [](QWidget* o) {
        PedidoContraproposta p;
        p.jogador = jogadorcontrato();
        p.salarioexigido = exigenciacontrato(mundo(), p.jogador, kMesesContrato[0]);
        return new TForm25(o, p);
    });
    // The club's money: the statement and the bank loan of the human on turn.
    registerForm("TForm22", [](QWidget* o) { return new TForm22(o, mundo().geral.timeatual); });
    registerForm("TForm28", [](QWidget* o) { return new TForm28(o, mundo().geral.timeatual); });
    // The stadium and its expansion.
    registerForm("TForm8", [](QWidget* o) { return new TForm8(o, mundo().geral.timeatual); });
    registerForm("TForm10", [](QWidget* o) { return new TForm10(o, mundo().geral.timeatual); });
    // The player actions on the selected player: retirement, shirt number, sale.
    registerForm("TForm48", [](QWidget* o) { return new TForm48(o, jogadorcontrato()); });
    registerForm("TForm82", [](QWidget* o) { return new TForm82(o, jogadorcontrato()); });
    registerForm("TForm44", [](QWidget* o) { return new TForm44(o, jogadorcontrato()); });
    registerForm("TForm23", [](QWidget* o) { return new TForm23(o, estadoleilao_{}); });
    // Friendlies, from the main screen and at a season's start.
    registerForm("TForm81",
                 [](QWidget* o) { return new TForm81(o, mundo().geral.timeatual, false); });
    registerForm("TForm84", [](QWidget* o) {
        PedidoAmistoso p;
        p.adversario = clubecomputador();
        return new TForm84(o, p);
    });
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
    registerForm("TForm68", [](QWidget* o) {
        PedidoCompraComputador p;
        p.jogador = jogadorcontrato();
        p.comprador = clubecomputador();
        if (mundo().jogadorValido(p.jogador)) p.oferta = mundo().jogadores[size_t(p.jogador)].passe;
        return new TForm68(o, p);
    });
    registerForm("TForm59", [](QWidget* o) {
        return new TForm59(o, PedidoEmprestimoComputador{jogadorcontrato(), clubecomputador()});
    });
    registerForm("TForm72", [](QWidget* o) { return new TForm72(o, jogadorcontrato()); });
    DialogosMesa& d = dialogosmesa();
    d.compracomputador = [](World&, const PedidoCompraComputador& p) {
        return perguntacompra(donoeventos(), p);
    };
    d.emprestimocomputador = [](World&, const PedidoEmprestimoComputador& p) {
        return perguntaemprestimo(donoeventos(), p);
    };
    d.falecimento = [](World&, int jogador) { avisofalecimento(donoeventos(), jogador); };
}

}  // namespace vz
