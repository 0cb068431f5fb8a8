/*
 * Turns the archived transfers or the managers' moves into display rows, newest first.
 * listatransferencias picks the log by mode and hands dofim a lambda that makes one row from one
 * record; dofim walks the log backwards in blocks until the lambda returns false or the rows run
 * out. A failed read discards the rows gathered so far and sets ilegivel, so a half-read list is
 * not shown.
 */
#include "club/transfer_log_view.h"

#include <algorithm>
#include <vector>

#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/markup_text.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"

namespace vz {

namespace {

std::string nomeclube(const World& w, int t) {
    return w.timeValido(t) ? w.times[static_cast<size_t>(t)].nome.utf8() : std::string();
}

// Shows `f(linha, r)` the rows of a log (row r of the table) from its newest
// back, a block at a time, until `f` has enough (false): the lists want the
// newest rows, and a long career's are mostly in the save file. False when
// the file no longer holds its rows.
template <class T, class F>
bool dofim(const World& w, const TabelaArquivo<T>& log, F f) {
    constexpr size_t kBloco = 2048;
    std::vector<T> bloco(std::min(log.linhas(), kBloco));
    // fim is one past the last row not yet visited, and bloco[0] holds log row de. With 5000 rows
    // the reads cover rows 2952 to 4999, then 904 to 2951, then 0 to 903.
    for (size_t fim = log.linhas(); fim > 0;) {
        const size_t n = std::min(fim, kBloco);
        const size_t de = fim - n;
        if (!log.le(w, de, bloco.data(), n)) return false;
        for (size_t k = n; k-- > 0;)
            if (!f(bloco[k], de + k)) return true;
        fim = de;
    }
    return true;
}

}  // namespace

ListaTransferencias listatransferencias(const World& w, ModoTransferencias modo, int time) {
    ListaTransferencias r;
    auto cheia = [&r] { return static_cast<int>(r.linhas.size()) >= kLimiteTransferencias; };
    bool lido = true;
    if (modo == ModoTransferencias::tecnicos) {
        r.subtitulo = "Técnicos";
        lido = dofim(w, w.trocastecnicos, [&](const trocatecnico_& t, size_t i) {
            if (cheia()) return false;
            LinhaTransferencia l;
            l.id = static_cast<int>(i);
            // A move stores its season number, not a date: season 3 shows as 2013.
            l.data = std::to_string(t.temporada + 2010);
            l.jogador = w.tecnicoValido(t.tecnico)
                            ? w.tecnicos[static_cast<size_t>(t.tecnico)].nome.utf8()
                            : std::string();
            l.destino = nomeclube(w, t.time);
            r.linhas.push_back(std::move(l));
            return true;
        });
    } else {
        const bool clube = modo == ModoTransferencias::clube;
        r.subtitulo = clube ? "Jogadores - " + escapamarkup(nomeclube(w, time))
                            : std::string("Jogadores - todos");
        lido = dofim(w, w.historicotransferencias, [&](const transferencia_& t, size_t i) {
            // The cap applies to the list of every club alone. For one club the walk covers the
            // whole log, and a row of other clubs returns true so that the search goes on.
            if (!clube && cheia()) return false;
            if (clube && t.de != time && t.para != time) return true;
            LinhaTransferencia l;
            l.id = static_cast<int>(i);
            l.data = datatexto(t.data);
            l.jogador = w.jogadorValido(t.jogador)
                            ? w.jogadores[static_cast<size_t>(t.jogador)].nome.utf8()
                            : std::string();
            l.origem = nomeclube(w, t.de);
            l.destino = nomeclube(w, t.para);
            l.valor = "$" + formatanumero(t.valor);
            r.linhas.push_back(std::move(l));
            return true;
        });
    }
    if (!lido) {
        r.linhas.clear();
        r.ilegivel = true;
    }
    return r;
}

}  // namespace vz
