/*
 * Keeps a linked chain of answerers headed by w.decisoes, with headless answers where it ends in
 * null. The World must outlive an installed layer, since remove writes to it.
 */
#include "shell/decisions.h"

#include "shell/world.h"

namespace vz {

Decisions& DecisoesEncadeadas::seguinte() {
    static HeadlessDecisions semtela;
    return outras_ ? *outras_ : semtela;
}

void CamadaDecisoes::instala(World& w, std::unique_ptr<DecisoesEncadeadas> camada) {
    // Must precede the assignment below, which frees the old layer while the chain may still point
    // at it.
    remove();
    camada_ = std::move(camada);
    if (!camada_) return;
    camada_->outras_ = w.decisoes;
    w.decisoes = camada_.get();
    mundo_ = &w;
}

void CamadaDecisoes::remove() {
    if (!mundo_) return;
    World& w = *mundo_;
    mundo_ = nullptr;
    DecisoesEncadeadas* eu = camada_.get();
    Decisions* abaixo = eu->outras_;
    // A question still running inside the detached layer now passes on to the headless answers.
    eu->outras_ = nullptr;
    if (w.decisoes == eu) {
        w.decisoes = abaixo;
        return;
    }
    // A layer above ours: the one that passes on to ours now passes on below it.
    for (auto* e = dynamic_cast<DecisoesEncadeadas*>(w.decisoes); e;
         e = dynamic_cast<DecisoesEncadeadas*>(e->outras_))
        if (e->outras_ == eu) {
            e->outras_ = abaixo;
            return;
        }
}

Decisions& decisoes(World& w) {
    static HeadlessDecisions semtela;
    return w.decisoes ? *w.decisoes : semtela;
}

}  // namespace vz
