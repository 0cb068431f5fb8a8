/*
 * Builds the paged career tables of managers and players as markup text. Both builders go the same
 * way: maisrecentes collects the matching archive rows and turns them newest first, one page of
 * them is printed, the totals are summed over the whole list, and pagina sets the paging fields.
 * If the archive cannot be read, the result carries just the message and the default paging
 * values.
 */
#include "career/career_tables.h"

#include <algorithm>
#include <vector>

#include "shell/club_record.h"
#include "shell/manager_season_record.h"
#include "shell/markup_text.h"
#include "shell/player_record.h"
#include "shell/player_season_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// The name goes into markup, so it is escaped first. An invalid club index gives an empty name and
// the row is still printed.
std::string nomeclube(const World& w, int t) {
    return w.timeValido(t) ? escapamarkup(w.times[static_cast<size_t>(t)].nome.utf8())
                           : std::string();
}

std::string s(int v) { return std::to_string(v); }

// The page bounds of a career of `total` rows.
void pagina(t_info& info, int total, int primeira, int tamanho) {
    // With 40 rows and pages of 15, row 0 leads to 15 and row 15 to 30; at row 30 the test 40 > 45
    // fails and `proxima` is -1. `anterior` is a flag, not a row number.
    info.proxima = total > primeira + tamanho ? primeira + tamanho : -1;
    info.anterior = primeira > 1 ? 1 : -1;
}

// The year of a row, or "" when the line above is of the same season.
std::string ano(int temporada, int& anterior) {
    // Season 1 is shown as 2011. The callers start `anterior` at 0 on each page, so a season
    // continued from the page before shows its year again.
    const std::string r = temporada != anterior ? s(2010 + temporada) : std::string();
    anterior = temporada;
    return r;
}

// The rows of an archive that `dele` picks (from the save file too), the
// latest first; false when the file no longer holds its rows.
template <class T, class F>
bool maisrecentes(const World& w, const TabelaArquivo<T>& tabela, std::vector<T>& linhas, F dele) {
    linhas.clear();
    // The rows arrive in blocks and the matching ones are copied out. When the visit fails,
    // `linhas` may hold part of a career, so callers must test the result before using it.
    const bool lido = tabela.visita(w, [&](const T* rs, size_t n) {
        for (size_t k = 0; k < n; ++k)
            if (dele(rs[k])) linhas.push_back(rs[k]);
    });
    // Newest first relies on the archive being stored oldest first; nothing is sorted by season
    // here.
    std::reverse(linhas.begin(), linhas.end());
    return lido;
}

}  // namespace

t_info carreiratecnico(const World& w, int tecnico, int primeira) {
    if (primeira < 0) primeira = 0;
    std::vector<temporadatecnico_> linhas;
    t_info info;
    if (!maisrecentes(w, w.historicotecnicos, linhas,
                      [tecnico](const temporadatecnico_& r) { return r.tecnico == tecnico; })) {
        info.texto = kMsgArquivoIlegivel;
        return info;
    }

    // The headings must keep the order of the row cells below: J, V, D, PR and Tit. are filled
    // from jogos, vitorias, derrotas, pontos and titulos.
    info.texto =
        "<IND x=\"5\">Ano <IND x=\"40\">Clube <IND x=\"173\">J<IND x=\"205\">V<IND x=\"235\">D"
        "<IND x=\"265\">PR<IND x=\"297\">Tit.<br>";
    const int total = static_cast<int>(linhas.size());
    int temporada = 0;
    // A `primeira` past the end prints no rows, but the header and the totals still appear.
    for (int i = primeira; i < total && i < primeira + kPaginaTecnico; ++i) {
        const temporadatecnico_& r = linhas[static_cast<size_t>(i)];
        info.texto += ano(r.temporada, temporada) + "<IND x=\"40\">" + nomeclube(w, r.time) +
                      "<IND x=\"173\">" + s(r.jogos) + "<IND x=\"207\">" + s(r.vitorias) +
                      "<IND x=\"238\">" + s(r.derrotas) + "<IND x=\"268\">" + s(r.pontos) +
                      "<IND x=\"300\">" + s(r.titulos) + "<br>";
    }
    // Summed over `linhas` and not over the page, so each page shows the same career totals.
    int j = 0, v = 0, d = 0, pr = 0, tit = 0;
    for (const temporadatecnico_& r : linhas) {
        j += r.jogos;
        v += r.vitorias;
        d += r.derrotas;
        pr += r.pontos;
        tit += r.titulos;
    }
    info.texto += "<b>Total na carreira:<IND x=\"173\">" + s(j) + "<IND x=\"207\">" + s(v) +
                  "<IND x=\"238\">" + s(d) + "<IND x=\"268\">" + s(pr) + " <IND x=\"300\">" +
                  s(tit) + "</b>";
    pagina(info, total, primeira, kPaginaTecnico);
    return info;
}

t_info carreirajogador(const World& w, int jogador, int primeira) {
    if (primeira < 0) primeira = 0;
    std::vector<temporadajogador_> linhas;
    t_info info;
    if (!maisrecentes(w, w.historicojogadores, linhas,
                      [jogador](const temporadajogador_& r) { return r.jogador == jogador; })) {
        info.texto = kMsgArquivoIlegivel;
        return info;
    }

    info.texto =
        "<IND x=\"5\">Ano <IND x=\"40\">Clube <IND x=\"173\">J<IND x=\"205\"><IMG src=\"i_gol\">"
        "<IND x=\"235\"><IMG src=\"i_ca\"><IND x=\"265\"><IMG src=\"i_cv\"><IND x=\"292\">"
        "<IMG src=\"i_ct\"><br>";
    const int total = static_cast<int>(linhas.size());
    // May be smaller than `primeira` when that lies past the end; the loops up to `fim` then do
    // not run.
    const int fim = std::min(total, primeira + kPaginaJogador);

    // The current season with nothing played yet, for a player who has a club.
    if (primeira == 0 && w.jogadorValido(jogador)) {
        const int clube = w.jogadores[static_cast<size_t>(jogador)].time;
        bool temporadaatual = false;
        // Looking at the first page is enough, because with the newest rows first the current
        // season would stand at its top.
        for (int i = primeira; i < fim; ++i)
            if (linhas[static_cast<size_t>(i)].temporada == w.geral.temporada)
                temporadaatual = true;
        // This line comes on top of the page's 17 rows. It is not part of `linhas`, so neither the
        // totals nor `proxima` change because of it.
        if (!temporadaatual && w.timeValido(clube))
            info.texto += s(2010 + w.geral.temporada) + "<IND x=\"40\">" + nomeclube(w, clube) +
                          "<IND x=\"173\">0<IND x=\"207\">0<IND x=\"238\">0<IND x=\"268\">0"
                          "<IND x=\"295\">0<br>";
    }

    int temporada = 0;
    for (int i = primeira; i < fim; ++i) {
        const temporadajogador_& r = linhas[static_cast<size_t>(i)];
        info.texto += ano(r.temporada, temporada) + "<IND x=\"40\">" + nomeclube(w, r.time) +
                      "<IND x=\"173\">" + s(r.jogos) + "<IND x=\"207\">" + s(r.gols) +
                      "<IND x=\"238\">" + s(r.amarelos) + "<IND x=\"268\">" + s(r.vermelhos) +
                      "<IND x=\"295\">" + s(r.contusoes) + "<br>";
    }
    // As in the manager's table, the sums cover the whole career and not just the rows printed
    // above.
    int j = 0, g = 0, ca = 0, cv = 0, ct = 0;
    for (const temporadajogador_& r : linhas) {
        j += r.jogos;
        g += r.gols;
        ca += r.amarelos;
        cv += r.vermelhos;
        ct += r.contusoes;
    }
    info.texto += "<b>Total na carreira:<IND x=\"173\">" + s(j) + "<IND x=\"207\">" + s(g) +
                  "<IND x=\"238\">" + s(ca) + "<IND x=\"268\">" + s(cv) + " <IND x=\"295\">" +
                  s(ct) + "</b>";
    pagina(info, total, primeira, kPaginaJogador);
    return info;
}

}  // namespace vz
