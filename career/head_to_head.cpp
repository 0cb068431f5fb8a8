/*
 * Sums up the meetings of two clubs in one pass over the results archive, counting from A's side
 * whoever played at home.
 */
#include "career/head_to_head.h"

#include "shell/result_record.h"
#include "shell/world.h"

namespace vz {

confronto_ confronto(const World& w, int timea, int timeb) {
    confronto_ c;
    const bool lido = w.resultados.visita(w, [&](const resultado_* linhas, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            const resultado_& r = linhas[k];
            int ga, gb;
            if (r.time1 == timea && r.time2 == timeb) {
                ga = r.gols1;
                gb = r.gols2;
            } else if (r.time1 == timeb && r.time2 == timea) {
                // A was away here, so a stored 1x3 counts as 3 goals for A.
                ga = r.gols2;
                gb = r.gols1;
            } else {
                continue;
            }
            ++c.jogos;
            c.gols1 += ga;
            c.gols2 += gb;
            if (ga > gb)
                ++c.vitorias1;
            else if (gb > ga)
                ++c.vitorias2;
            else
                ++c.empates;
            // Each meeting overwrites these fields, so the last one visited stays, in its own home
            // and away order.
            c.temporada = r.temporada;
            c.tipo = r.tipo;
            c.time1 = r.time1;
            c.time2 = r.time2;
            c.ultimogols1 = r.gols1;
            c.ultimogols2 = r.gols2;
        }
    });
    if (!lido) {
        // Drops counts gathered before the failure.
        c = {};
        c.ilegivel = true;
    }
    return c;
}

}  // namespace vz
