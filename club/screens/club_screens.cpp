#include "club/screens/club_screens.h"

#include "club/contracts.h"
#include "club/screens/contract_dialog.h"
#include "loop/main_screen_rules.h"
#include "platform/form_registry.h"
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

}  // namespace

void instalatelasclube() {
    registerForm("TForm24", [](QWidget* o) { return new TForm24(o, jogadorcontrato()); });
    registerForm("TForm25", [](QWidget* o) {
        PedidoContraproposta p;
        p.jogador = jogadorcontrato();
        p.salarioexigido = exigenciacontrato(mundo(), p.jogador, kMesesContrato[0]);
        return new TForm25(o, p);
    });
    TForm13::abrecontraproposta = [](World&, const PedidoContraproposta& p) {
        QWidget* dono = TForm24::atual();
        if (!dono) dono = TForm13::atual();
        return perguntacontraproposta(dono, p);
    };
}

}  // namespace vz
