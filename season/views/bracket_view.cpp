/*
 * Builds the knockout brackets of the national cups and continental cups from the fixture list. A
 * tie is two neighbouring fixtures, so both builders find the first fixture of the opening phase
 * and step two at a time, numbering ties from 1 and stopping at the first one not yet drawn. Crest
 * places are also 1-based: tie n owns places 2n - 1 and 2n. The champion comes from the titles and
 * not from the final's score.
 */
#include "season/views/bracket_view.h"

#include "season/fixtures.h"
#include "season/services.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/fixture_record.h"
#include "shell/lookups.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vz {

namespace {

std::string placar(int a, int b) { return std::to_string(a) + "x" + std::to_string(b); }

// The tie whose first leg is fixture i, when both legs are there, belong to
// the competition and its clubs are drawn.
bool confrontosorteado(const World& w, size_t i, int tipo, int lote) {
    // The second leg is read at i + 1, so the last fixture of the list cannot start a tie.
    if (i + 1 >= w.partidas.size()) return false;
    const partida_& a = w.partidas[i];
    const partida_& b = w.partidas[i + 1];
    if (a.tipo != tipo || b.tipo != tipo || a.lote != lote || b.lote != lote) return false;
    return w.timeValido(a.time1) && w.timeValido(a.time2);
}

ConfrontoChave confronto(const World& w, size_t i) {
    const partida_& a = w.partidas[i];
    ConfrontoChave c;
    c.time1 = a.time1;
    c.time2 = a.time2;
    c.resultado = resultadoconfronto(a, w.partidas[i + 1]);
    return c;
}

}  // namespace

std::string resultadoconfronto(const partida_& ida, const partida_& volta) {
    if (!ida.jogado) return {};
    // A first leg of 2x1 and a return won 3x0 by the same club give "2x1-3x0". Shoot-out goals are
    // read from the first leg's record and follow as ";P:4x3".
    std::string s = placar(ida.gols1, ida.gols2);
    // The second leg is written from the first club's side too.
    if (volta.jogado) s += "-" + placar(volta.gols2, volta.gols1);
    if (ida.golspenaltis[0] > 0 || ida.golspenaltis[1] > 0)
        s += ";P:" + placar(ida.golspenaltis[0], ida.golspenaltis[1]);
    return s;
}

Chave chavecopa(const World& w, int linhapais) {
    Chave c;
    c.confrontos = 31;
    for (int& e : c.escudos) e = -1;
    if (linhapais < 0 || linhapais >= static_cast<int>(w.paises.size())) return c;
    // Fixtures are keyed by the row in paises, while names and competitions use the country id, so
    // both are needed.
    const int pais = w.paises[static_cast<size_t>(linhapais)].pais;
    c.titulo = "Tabela da Copa " + nomepaisartigo(pais);

    int inicio = 1;
    int32_t primeiro = achajogo(w, linhapais, 2, 1);
    if (primeiro < 0) {
        // A cup of 16 entrants begins at its second phase.
        primeiro = achajogo(w, linhapais, 2, 2);
        // Ties 1 to 16 are the first phase, 17 to 24 the second, 25 to 28 the third, then 29 and
        // 30, and 31 is the final.
        inicio = 17;
    }
    if (primeiro >= 0) {
        size_t i = static_cast<size_t>(primeiro);
        for (int n = inicio; n <= 31; ++n, i += 2) {
            // Later ties stay empty, so a cup under way shows only the phases drawn so far.
            if (!confrontosorteado(w, i, 2, linhapais)) break;
            ConfrontoChave& t = c.ties[static_cast<size_t>(n)];
            t = confronto(w, i);
            if (inicio == 17 && n <= 24) {
                // Its sixteen clubs stand one per row in the first column.
                const int k = 2 * (n - 17) + 1;
                // Tie 17 puts its clubs in rows 1 and 2, at crest places 1 and 3; tie 24 uses rows
                // 15 and 16. Each row holds one club, so its second side is hidden.
                for (int lado = 0; lado < 2; ++lado) {
                    ConfrontoChave& s = c.ties[static_cast<size_t>(k + lado)];
                    s.time1 = lado == 0 ? t.time1 : t.time2;
                    s.segundovisivel = false;
                    c.escudos[static_cast<size_t>(2 * (k + lado) - 1)] = s.time1;
                }
            } else if (n <= 16) {
                c.escudos[static_cast<size_t>(2 * n - 1)] = t.time1;
                c.escudos[static_cast<size_t>(2 * n)] = t.time2;
            }
        }
    }
    if (w.geral.fasecopa >= 6) {
        const int campeonato = indicecompeticao(w, 2, pais, -1, -1, -1);
        // Runs through all titles without stopping, so the last matching row gives the champion.
        for (const titulo_& t : w.titulos)
            if (campeonato > 0 && t.temporada == w.geral.temporada && t.campeonato == campeonato &&
                t.colocacao == 1)
                c.campeao = t.time;
    }
    return c;
}

Chave chavecontinental(const World& w, int tipo, int bloco) {
    Chave c;
    c.confrontos = 15;
    for (int& e : c.escudos) e = -1;
    for (const CopaChave& k : kCopasChave)
        if (k.tipo == tipo && k.bloco == bloco) c.titulo = k.titulo;
    // The bracket starts at phase 4 with eight ties, followed by four, two and the final: 15 in
    // all.
    const int32_t primeiro = achajogo(w, bloco, tipo, 4);
    if (primeiro >= 0) {
        size_t i = static_cast<size_t>(primeiro);
        for (int n = 1; n <= 15; ++n, i += 2) {
            if (!confrontosorteado(w, i, tipo, bloco)) break;
            c.ties[static_cast<size_t>(n)] = confronto(w, i);
            if (n <= 8) {
                c.escudos[static_cast<size_t>(2 * n - 1)] = c.ties[static_cast<size_t>(n)].time1;
                c.escudos[static_cast<size_t>(2 * n)] = c.ties[static_cast<size_t>(n)].time2;
            }
        }
    }
    // The service expects a country, so one is passed to stand for the block's continent. Going
    // through achacampeao means a replaced hook also decides the champion shown here.
    const int campeao = achacampeao(w, tipo, bloco == 2 ? 3 : 29, w.geral.temporada);
    if (w.timeValido(campeao)) c.campeao = campeao;
    return c;
}

int numcopaschave(const World& w) { return w.geral.continental2on ? 4 : 2; }

}  // namespace vz
