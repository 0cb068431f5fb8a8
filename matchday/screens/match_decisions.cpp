/*
 * Puts the match core's questions to the user in modal dialogs and reads each answer back once
 * showModal returns. CloseAction::None keeps a form in existence until its choice has been read,
 * and a QPointer notices if it was destroyed meanwhile. The penalty form outlives its question:
 * cobrancapenalti keeps it in penalti_, and penaltinarrado either narrates in it or closes it and
 * opens TForm54.
 */
#include "matchday/screens/match_decisions.h"

#include "matchday/screens/match_dialogs.h"
#include "matchday/screens/shootout_screens.h"

namespace vz {

RespostaContusao DecisoesPartida::substitutocontusao(World&, const PedidoContusao& p) {
    auto* f = new TForm53(dono_, p);
    QPointer<TForm53> guarda(f);
    f->closeAction = CloseAction::None;
    f->showModal();
    RespostaContusao r;
    r.automatico = false;
    if (guarda) {
        r.substituto = guarda->substitutoescolhido();
        guarda->closeAction = CloseAction::Free;
        guarda->closeForm();
    }
    return r;
}

RespostaPenalti DecisoesPartida::cobrancapenalti(World&, const PedidoPenalti& p) {
    if (penalti_) penalti_->deleteLater();
    auto* f = new TForm34(dono_, p);
    penalti_ = f;
    // The dialog stays on screen after "Bater": the narration follows in it.
    f->closeAction = CloseAction::None;
    f->showModal();
    RespostaPenalti r;
    // A taker of 0 means nobody was picked, and the answer then goes back with its defaults.
    if (penalti_ && penalti_->batedorpenalti() > 0) {
        r.automatico = false;
        r.batedor = penalti_->batedorpenalti();
    }
    return r;
}

void DecisoesPartida::penaltinarrado(World&, const NarracaoPenalti& n) {
    if (n.humanobate && penalti_) {
        TForm34* f = penalti_;
        // Cleared before narrating, since narra processes messages and this form now frees itself
        // on closing.
        penalti_ = nullptr;
        f->closeAction = CloseAction::Free;
        f->narra(n);
        f->showModal();
        return;
    }
    if (penalti_) {
        penalti_->closeAction = CloseAction::Free;
        penalti_->closeForm();
        penalti_ = nullptr;
    }
    auto* f = new TForm54(dono_, n);
    f->showModal();
}

RespostaBatedores DecisoesPartida::ordembatedores(World&, const PedidoBatedores& p) {
    auto* f = new TForm37(dono_, p);
    QPointer<TForm37> guarda(f);
    f->closeAction = CloseAction::None;
    f->showModal();
    RespostaBatedores r;
    if (guarda) {
        if (!guarda->ordem().empty()) {
            r.automatico = false;
            r.ordem = guarda->ordem();
        }
        guarda->closeAction = CloseAction::Free;
        guarda->closeForm();
    }
    return r;
}

}  // namespace vz
