/*
 * Replaces managers whose board has lost confidence in them and builds the texts that tell of it.
 * demissoes walks the clubs in table order, hands human clubs to demitehumano and settles computer
 * clubs itself, noting those changes in w.demissoesrodada. That list is emptied at both ends of
 * demissoes, so its rows are there for linhastrocastecnicos during the trocastecnicos decision but
 * not after it. A resignation through pededemissao ends in the same demitehumano.
 */
#include "career/firings.h"

#include <algorithm>

#include "career/internal.h"
#include "career/managers.h"
#include "shell/club_record.h"
#include "shell/manager_change_record.h"
#include "shell/manager_record.h"
#include "shell/markup_text.h"
#include "shell/world.h"

namespace vz {

using carreira::nometecnico;
using carreira::nometime;

// Indexed by the change's `motivo`: both rows of a swap carry 0, any other change in demissoes
// gets 1 + Random(4), whatever the club's real state.
const char* const motivosdemissao[5] = {"Troca de técnicos", "Crise financeira", "Maus resultados",
                                        "Torcida descontente", "Maus resultados"};

void demissoes(World& w) {
    w.demissoesrodada.clear();
    const int fim = std::min<int>(w.geral.numtimes, static_cast<int>(w.times.size()));
    for (int t = 0; t < fim; ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        // Confidence 9 is judged and 10 is not.
        if (c.divisao <= 0 || c.confianca >= 10) continue;
        // A human club is replaced whatever its table position, and it adds no row to
        // demissoesrodada.
        if (c.humano) {
            demitehumano(w, t, false);
            continue;
        }
        // A computer club in the top five of the current kind's table keeps
        // its manager (a kind without a table keeps it too).
        const int tipo = w.geral.tipo;
        const int posicao = tipo >= 0 && tipo < 10 ? c.classificacao[tipo] : 0;
        if (posicao < 6) continue;
        const escolhatecnico_ e = escolhetecnico(w, t);
        // Without a candidate, or without a manager to dismiss, the club stays as it is.
        if (!e.achou || e.antigo < 0) continue;
        if (e.timeanterior < 0) {
            deixatime(w, t, e.antigo);
            const int outro = w.tecnicos[static_cast<size_t>(e.novo)].time;
            if (outro >= 0) deixatime(w, outro, e.novo);
            assumetime(w, t, e.novo);
            w.demissoesrodada.push_back({t, e.antigo, e.novo, 1 + w.rng.Random(4)});
        } else {
            // A swap: the fired manager takes over the club that lost his successor.
            deixatime(w, t, e.antigo);
            // Both managers leave before either takes over. With m1 at club A and m2 at club B,
            // both are free first, then A gets m2 and B gets m1.
            deixatime(w, e.timeanterior, e.novo);
            assumetime(w, t, e.novo);
            assumetime(w, e.timeanterior, e.antigo);
            w.demissoesrodada.push_back({t, e.antigo, e.novo, 0});
            w.demissoesrodada.push_back({e.timeanterior, e.novo, e.antigo, 0});
        }
    }
    // With the option off the changes still stand; only the notice is skipped.
    if (!w.demissoesrodada.empty() && w.geral.vertrocatecnicos) decisoes(w).trocastecnicos(w);
    w.demissoesrodada.clear();
}

std::string frasedemissao(const World& w, int time, bool pedidodemissao) {
    if (!w.timeValido(time)) return {};
    const time_& c = w.times[static_cast<size_t>(time)];
    // The first matching reason wins: with support 12 and negative cash the fans' text is used,
    // because support is tested before cash.
    std::string motivo;
    if (pedidodemissao)
        motivo = "conforme você solicitou, boa sorte no próximo clube";
    else if (c.divisao == 0)
        motivo = "nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube.";
    else if (c.torcida < 15)
        motivo =
            "porque a pressão da torcida foi grande pois seus resultados não estavam sendo bons";
    else if (c.caixa < 0)
        motivo = "pois você estava levando nosso clube para um pântano de dívidas sem fim";
    else
        motivo =
            "você não foi aprovado como treinador de nosso clube, da próxima vez tente ter "
            "melhores resultados";
    std::string frase =
        nometecnico(w, c.tecnico) + ", " + c.nome.utf8() + " resolveu lhe demitir, " + motivo;
    if (frase.back() != '.') frase += '.';
    return frase;
}

AvisoDemissao demitehumano(World& w, int time, bool pedidodemissao) {
    AvisoDemissao a;
    if (!w.timeValido(time)) return a;
    a.time = time;
    a.tecnico = w.times[static_cast<size_t>(time)].tecnico;
    // The sentence names the manager still in post, so it must be built before deixatime.
    a.frase = frasedemissao(w, time, pedidodemissao);
    a.sucessor = novotecnico(w, time);
    if (a.tecnico >= 0) deixatime(w, time, a.tecnico);
    // Without a successor the notice carries his negative number and nobody takes over here.
    if (a.sucessor >= 0) {
        const int outro = w.tecnicos[static_cast<size_t>(a.sucessor)].time;
        if (outro >= 0) deixatime(w, outro, a.sucessor);
        assumetime(w, time, a.sucessor);
    }
    decisoes(w).demissao(w, a);
    return a;
}

bool pededemissao(World& w, int time) {
    if (!w.timeValido(time) || !w.times[static_cast<size_t>(time)].humano) return false;
    const RespostaSimNao r = decisoes(w).confirmademissao(w, time);
    // An automatic answer counts as a refusal, even with `sim` set.
    if (r.automatico || !r.sim) return false;
    demitehumano(w, time, true);
    return true;
}

std::string linhastrocastecnicos(const World& w, const std::vector<std::string>& escudos) {
    std::string texto;
    for (size_t i = 0; i < w.demissoesrodada.size(); ++i) {
        const demissaorodada_& d = w.demissoesrodada[i];
        const std::string escudo = i < escudos.size() ? escudos[i] : std::string();
        const int motivo = d.motivo >= 0 && d.motivo <= 4 ? d.motivo : 0;
        // The badge's IMG tag ends at the column stop's ">".
        texto += "<FONT color=\"#008040\"><IMG src=\"" + escudo + "\"<IND x=\"22\">" +
                 escapamarkup(nometime(w, d.time)) + "<IND x=\"172\">" +
                 escapamarkup(nometecnico(w, d.tecnicoantigo)) + "<IND x=\"340\">" +
                 escapamarkup(nometecnico(w, d.tecniconovo)) + "<IND x=\"500\">" +
                 motivosdemissao[motivo] + "</FONT><br>";
    }
    return texto;
}

}  // namespace vz
