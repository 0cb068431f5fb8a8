#include "club/transfer_log_view.h"

#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"

namespace vz {

namespace {

std::string nomeclube(const World& w, int t) {
    return w.timeValido(t) ? w.times[static_cast<size_t>(t)].nome.utf8() : std::string();
}

}  // namespace

ListaTransferencias listatransferencias(const World& w, ModoTransferencias modo, int time) {
    ListaTransferencias r;
    if (modo == ModoTransferencias::tecnicos) {
        r.subtitulo = "Técnicos";
        for (int i = static_cast<int>(w.trocastecnicos.size()) - 1;
             i >= 0 && static_cast<int>(r.linhas.size()) < kLimiteTransferencias; --i) {
            const trocatecnico_& t = w.trocastecnicos[static_cast<size_t>(i)];
            LinhaTransferencia l;
            l.id = i;
            l.data = std::to_string(t.temporada + 2010);
            l.jogador = w.tecnicoValido(t.tecnico)
                            ? w.tecnicos[static_cast<size_t>(t.tecnico)].nome.utf8()
                            : std::string();
            l.destino = nomeclube(w, t.time);
            r.linhas.push_back(std::move(l));
        }
        return r;
    }
    const bool clube = modo == ModoTransferencias::clube;
    r.subtitulo = clube ? "Jogadores - " + nomeclube(w, time) : std::string("Jogadores - todos");
    for (int i = static_cast<int>(w.historicotransferencias.size()) - 1; i >= 0; --i) {
        if (!clube && static_cast<int>(r.linhas.size()) >= kLimiteTransferencias) break;
        const transferencia_& t = w.historicotransferencias[static_cast<size_t>(i)];
        if (clube && t.de != time && t.para != time) continue;
        LinhaTransferencia l;
        l.id = i;
        l.data = datatexto(t.data);
        l.jogador = w.jogadorValido(t.jogador)
                        ? w.jogadores[static_cast<size_t>(t.jogador)].nome.utf8()
                        : std::string();
        l.origem = nomeclube(w, t.de);
        l.destino = nomeclube(w, t.para);
        l.valor = "$" + formatanumero(t.valor);
        r.linhas.push_back(std::move(l));
    }
    return r;
}

}  // namespace vz
