#include "club/screens/club_screens.h"

#include "club/contracts.h"
#include "club/screens/bank_loan_dialog.h"
#include "club/screens/contract_dialog.h"
#include "club/screens/death_notice_dialog.h"
#include "club/screens/finance_statement_dialog.h"
#include "club/screens/loan_request_dialog.h"
#include "club/screens/purchase_offer_dialog.h"
#include "loop/main_screen_rules.h"
#include "platform/form_registry.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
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

// The dialogs of the pre-round events open over the main screen.
QWidget* donoeventos() { return TForm13::atual(); }

}  // namespace

void instalatelasclube() {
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
