/*
 * Prepares the texts of a club's history: its matches this season, head-to-head records, season by
 * season results, title counts and trophies. It reads the world and changes nothing in it. The
 * number `tipo` ties the parts together, choosing competition names, array slots and the wording
 * of a placing. retrospecto joins the result, manager and placing archives by season, while
 * contatitulos feeds both linhatitulos and trofeus. Archive reads can fail, and the callers then
 * show a message instead of partial figures.
 */
#include "career/club_history.h"

#include <algorithm>

#include "career/internal.h"
#include "season/queries.h"
#include "season/services.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/dates.h"
#include "shell/fixture_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/match_record.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/placing_record.h"
#include "shell/result_record.h"
#include "shell/sorting.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vz {

namespace {

using carreira::nometecnico;
using carreira::nometime;

// Starts on Sunday; jogosdotime shifts the weekday number to fit this order.
constexpr const char* kDiasSemana[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
// Indexed by the cup phase, which also serves as the placing of a club knocked out in it.
constexpr const char* kFasesCopa[7] = {"1ª fase",    "1ª fase", "Oitavas", "Quartas",
                                       "Semi-final", "Final",   "Campeão"};
// Not on the same scale as the national cup: phases 1 to 3 share a label here, so "Oitavas" is 4
// and not 2, and the title is 8 and not 6.
constexpr const char* kFasesContinental[9] = {"Campeão",    "1ª fase", "1ª fase",
                                              "1ª fase",    "Oitavas", "Quartas",
                                              "Semi-final", "Final",   "Campeão"};

// A phase outside the table gives empty text instead of reading past its end.
std::string fasecopa(int f) { return f >= 0 && f <= 6 ? kFasesCopa[f] : ""; }
std::string fasecontinental(int f) { return f >= 0 && f <= 8 ? kFasesContinental[f] : ""; }

// Gives null for an invalid index, so callers check the index and fetch the record in one step.
const time_* clube(const World& w, int t) {
    return w.timeValido(t) ? &w.times[static_cast<size_t>(t)] : nullptr;
}

// An invalid club counts as not South American and so ends up with the European cup names.
bool sulamericano(const World& w, int t) {
    const time_* c = clube(w, t);
    return c && continentepais(c->pais) == kAmericaDoSul;
}

std::string adjetivoestado(int estado) {
    return estado >= 0 && estado <= kUltimoEstado
               ? std::string(adjetivosestados[static_cast<size_t>(estado)])
               : std::string();
}

// The names of the continental cups in the club record: by the club's
// continent, and only when the cups are switched on.
struct NomesContinentais {
    std::string primeira, segunda;
};
NomesContinentais nomescontinentais(const World& w, int time) {
    NomesContinentais n;
    // Means "not South American": clubs of the other continents get the European names as well.
    const bool europa = !sulamericano(w, time);
    if (w.geral.continentalon) n.primeira = europa ? "Liga Campeões" : "Libertadores";
    if (w.geral.continental2on) n.segunda = europa ? "Liga Europa" : "Sul-Americana";
    return n;
}

std::string placarcom(int a, const char* x, int b) {
    return std::to_string(a) + x + std::to_string(b);
}

}  // namespace

// --- a club's matches of the season ---------------------------------------------

std::string nomecampeonatojogo(const World& w, int time, int tipo, bool confronto) {
    const time_* c = clube(w, time);
    const int pais = c ? c->pais : -1;
    const bool sul = sulamericano(w, time);
    // Cups 4, 6 and 10 are named from the continent of `time`, so the same kind can read
    // differently for two clubs. tipofiltro recognises several of these names by their exact text,
    // so a change here must be made there too.
    switch (tipo) {
    case 0:
    case 9: return "Amistoso";
    case 1: return "Campeonato " + adjetivopais(pais);
    case 2: return "Copa " + nomepaisartigo(pais);
    case 3: return confronto ? "Estadual" : "Camp. " + adjetivoestado(c ? c->estado : -1);
    case 4: return sul ? "Libertadores" : "Liga Campeões";
    case 5: return "Mundial Interclubes";
    case 6: return sul ? "Sul-Americana" : "Liga Europa";
    case 7: return "Copa do Mundo";
    case 8: return "Copa América";
    case 10: return sul ? "Recopa Sul-Americana" : "Recopa Europeia";
    default: return {};
    }
}

std::vector<LinhaJogoTime> jogosdotime(const World& w, int time, int tipo) {
    std::vector<LinhaJogoTime> linhas;
    for (size_t i = 0; i < w.partidas.size(); ++i) {
        const partida_& p = w.partidas[i];
        // A `tipo` of -1 switches the kind test off; the club must still be one of the two sides.
        if ((tipo != -1 && p.tipo != tipo) || (p.time1 != time && p.time2 != time)) continue;
        LinhaJogoTime l;
        l.data = p.data;
        // Adding 6 modulo 7 turns weekday 1 into index 0, "dom", and weekday 7 into index 6,
        // "sáb".
        l.datatexto = datatexto(p.data) + " - " + kDiasSemana[(diadasemana(p.data) + 6) % 7];
        l.local = p.time1 == time ? "C" : "F";
        l.time1 = nometime(w, p.time1);
        l.time2 = nometime(w, p.time2);
        l.campeonato = nomecampeonatojogo(w, time, p.tipo, false);
        if (p.jogado) {
            // The index into `w.partidas` is given just for played matches, together with the
            // figures that exist only after the match.
            l.partida = static_cast<int>(i);
            l.placar = placarcom(p.gols1, "x", p.gols2);
            l.publico = formatanumero(p.publico);
            l.renda = "$ " + formatadinheiro(p.renda);
        } else {
            l.placar = "x";
        }
        linhas.push_back(std::move(l));
    }
    // The stable sort keeps matches of the same date in the order they have in `w.partidas`.
    std::stable_sort(
        linhas.begin(), linhas.end(),
        [](const LinhaJogoTime& a, const LinhaJogoTime& b) { return a.data < b.data; });
    return linhas;
}

std::vector<std::string> filtrosjogos(const World& w, int time) {
    // These texts double as keys: the chosen one goes back through tipofiltro to become a kind, so
    // both functions must use the same spelling.
    std::vector<std::string> f = {"Todos os jogos", "Nacional", "Amistosos"};
    const time_* c = clube(w, time);
    if (w.geral.copanacional) f.push_back("Copa");
    if (w.geral.estaduaison) f.push_back("Estadual");
    // The cup entries depend on the club's own group number, while "Copa" and "Estadual" above
    // depend on switches of the whole game.
    if (c && c->grupocont1 > 0) f.push_back(nomecampeonatojogo(w, time, 4, false));
    if (c && c->grupocont2 > 0) f.push_back(nomecampeonatojogo(w, time, 6, false));
    if (c && timenarecopa(w, time)) f.push_back(nomecampeonatojogo(w, time, 10, false));
    return f;
}

int tipofiltro(std::string_view item) {
    if (item == "Todos os jogos") return -1;
    if (item == "Amistosos") return 0;
    if (item == "Nacional") return 1;
    if (item == "Copa") return 2;
    if (item == "Estadual") return 3;
    if (item == "Libertadores" || item == "Liga Campeões") return 4;
    if (item == "Sul-Americana" || item == "Liga Europa") return 6;
    if (item == "Recopa Europeia" || item == "Recopa Sul-Americana") return 10;
    // An unknown text must not return -1, since jogosdotime takes that as all matches; -2 is
    // compared like an ordinary kind.
    return -2;
}

// --- head-to-head ---------------------------------------------------------------

std::vector<TimeConfronto> timesconfronto(const World& w) {
    struct timesort_ {
        // A view into the club record, so sorting copies no text. The names become UTF-8 after the
        // sort.
        std::string_view nome;  // Windows-1252 bytes, compared as they are
        int time;
    };
    std::vector<timesort_> nomes;
    for (size_t t = 0; t < w.times.size(); ++t)
        nomes.push_back({w.times[t].nome.bytes(), static_cast<int>(t)});
    ordenaregistros(nomes, 0, static_cast<int>(nomes.size()) - 1,
                    [](const timesort_& a, const timesort_& b) {
                        // Bytes are compared as unsigned values, so accented capitals come after
                        // all plain letters: a name starting with "Á" (0xC1) stands behind one
                        // starting with "Z" (0x5A).
                        const int c = a.nome.compare(b.nome);
                        return c < 0 ? -1 : (c > 0 ? 1 : 0);
                    });
    std::vector<TimeConfronto> r;
    for (const timesort_& n : nomes) r.push_back({cp1252ToUtf8(n.nome), n.time});
    return r;
}

Confrontos mostraconfrontos(const World& w, int a, int b) {
    Confrontos c;
    std::vector<resultado_> encontros;
    // Meetings are gathered first and counted after the read has succeeded, so an archive that
    // fails halfway does not show up as a short record.
    const bool lido = w.resultados.visita(w, [&](const resultado_* linhas, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            const resultado_& r = linhas[k];
            if ((r.time1 == a && r.time2 == b) || (r.time1 == b && r.time2 == a))
                encontros.push_back(r);
        }
    });
    if (!lido) {
        c.jogos = kMsgArquivoIlegivel;
        // The flag lets the caller tell this message from a normal games count, as both travel in
        // `jogos`.
        c.ilegivel = true;
        return c;
    }
    int jogos = 0, va = 0, vb = 0, ga = 0, gb = 0;
    for (const resultado_& r : encontros) {
        // Goals are seen from the side of `a` and `b`, whoever was at home. If `a` lost 3-1 away,
        // time1 is `b`, and the swap gives golsa = 1 and golsb = 3.
        int golsa, golsb;
        if (r.time1 == a && r.time2 == b) {
            golsa = r.gols1;
            golsb = r.gols2;
        } else if (r.time1 == b && r.time2 == a) {
            golsa = r.gols2;
            golsb = r.gols1;
        } else {
            continue;
        }
        LinhaConfronto l;
        l.ano = std::to_string(2010 + r.temporada);
        const time_* casa = clube(w, r.time1);
        // The ground is taken from the home club's record as it stands now, not from the archived
        // result.
        l.local = casa ? casa->estadio.utf8() : std::string();
        l.time1 = nometime(w, r.time1);
        l.time2 = nometime(w, r.time2);
        l.placar = placarcom(r.gols1, "x", r.gols2);
        // Named from the side of `a`, with the short "Estadual" that needs no state.
        l.campeonato = nomecampeonatojogo(w, a, r.tipo, true);
        c.linhas.push_back(std::move(l));
        ++jogos;
        ga += golsa;
        gb += golsb;
        // Draws are not counted separately; they are what remains of `jogos` after both win
        // counts.
        if (golsa > golsb) ++va;
        if (golsb > golsa) ++vb;
    }
    c.jogos = std::to_string(jogos) + (jogos == 1 ? " jogo" : " jogos");
    if (jogos > 0) {
        auto totais = [](int v, int d, int gp, int gc) {
            return std::to_string(v) + "v " + std::to_string(d) + "d " + std::to_string(gp) +
                   "gp " + std::to_string(gc) + "gc ";
        };
        // The second line is the first one mirrored. Results of 2-1, 2-1 and 1-1 for `a` give "2v
        // 0d 5gp 3gc " and "0v 2d 3gp 5gc ".
        c.totais1 = totais(va, vb, ga, gb);
        c.totais2 = totais(vb, va, gb, ga);
    }
    return c;
}

// --- club record ----------------------------------------------------------------

contatitulos_ contatitulos(const World& w, int time) {
    contatitulos_ n;
    for (const titulo_& t : w.titulos) {
        // Title rows can hold other placings too, and just first places count.
        if (t.time != time || t.colocacao != 1) continue;
        // The title refers to its competition by index, so the index is checked before the kind
        // and division are looked up.
        if (t.campeonato < 0 || t.campeonato >= static_cast<int>(w.campeonatos.size())) continue;
        const campeonato_& c = w.campeonatos[static_cast<size_t>(t.campeonato)];
        switch (c.tipo) {
        case 1:
            if (c.divisao == 1) ++n.nacional;
            if (c.divisao == 2) ++n.divisao2;
            if (c.divisao == 3) ++n.divisao3;
            if (c.divisao == 4) ++n.divisao4;
            break;
        case 2: ++n.copa; break;
        case 4: ++n.continental1; break;
        case 5: ++n.mundial; break;
        case 6: ++n.continental2; break;
        case 10: ++n.recopa; break;
        default: break;
        }
    }
    // State titles come from the club record, which is why kind 3 has no case in the switch above.
    if (const time_* c = clube(w, time)) n.estadual = c->titulosestaduais();
    return n;
}

bool colocacoesdastemporadas(const World& w, int time, int primeira, int ultima,
                             std::vector<ColocacoesDaTemporada>& colocacoes) {
    // One slot per season with `primeira` at index 0: for seasons 5 to 25 there are 21 slots and
    // season 7 is in slot 2. A reversed range gives no slots, and the filter below then lets no
    // row through.
    colocacoes.assign(ultima >= primeira ? static_cast<size_t>(ultima - primeira + 1) : 0, {});
    const bool lido = w.colocacoes.visita(w, [&](const colocacao_* rs, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            const colocacao_& c = rs[k];
            // The season and the kind become array indexes below, so rows outside either range
            // have to be dropped here.
            if (c.time != time || c.temporada < primeira || c.temporada > ultima || c.tipo < 0 ||
                c.tipo > 10)
                continue;
            // The last row of (club, kind, season) has the last word.
            colocacoes[static_cast<size_t>(c.temporada - primeira)][static_cast<size_t>(c.tipo)] =
                c;
        }
    });
    // After a failure the vector is empty, so callers must test the result before indexing it.
    if (!lido) colocacoes.clear();
    return lido;
}

std::string textocolocacao(const World& w, int time, int tipo, int temporada) {
    if (!clube(w, time)) return {};
    std::vector<ColocacoesDaTemporada> achadas;
    // Asks for a range of one season, so after a successful read there is exactly one slot, index
    // 0.
    if (!colocacoesdastemporadas(w, time, temporada, temporada, achadas))
        return kMsgArquivoIlegivel;
    const colocacao_* achada = nullptr;
    // Points into `achadas`, so it is good just until this function returns; the text built from
    // it is a string of its own.
    if (tipo >= 0 && tipo <= 10 && achadas[0][static_cast<size_t>(tipo)])
        achada = &*achadas[0][static_cast<size_t>(tipo)];
    return textocolocacao(w, time, tipo, temporada, achada);
}

std::string textocolocacao(const World& w, int time, int tipo, int temporada,
                           const colocacao_* achada) {
    const time_* c = clube(w, time);
    if (!c) return {};
    const geral_& g = w.geral;
    const bool atual = temporada == g.temporada;
    const bool tem = achada != nullptr;
    const int colocacao = tem ? achada->colocacao : 0, divisao = tem ? achada->divisao : 0;
    // Third place in division 2 reads "3º - 2ª divisão".
    auto lugar = [&] {
        return std::to_string(colocacao) + "º - " + std::to_string(divisao) + "ª divisão";
    };
    switch (tipo) {
    case 1:
        // While the season is running just the division is given, even if a placing was passed in.
        if (atual) return "Na " + std::to_string(c->divisao) + "ª divisão";
        return tem ? lugar() : std::string();
    case 2: {
        // A club still in the cup shows the phase being played; the placing matters once it is out
        // or the season is over.
        if (atual && c->nacopa) return "Joga " + fasecopa(g.fasecopa);
        std::string r;
        if (tem) {
            // The placing is the last phase reached. 6 is the title, 5 a lost final, and 4 gives
            // "Elim. na Semi-final".
            if (colocacao == 6)
                r = "Campeão";
            else if (colocacao == 5)
                r = "Vice-Campeão";
            else
                r = "Elim. na " + fasecopa(colocacao);
        }
        // In an earlier season the title archive has the last word.
        if (!atual && achacampeao(w, 2, c->pais, temporada) == time) r = "Campeão";
        return r;
    }
    case 3:
        // The current season's state placing stays hidden until the state phase reaches 8.
        if (atual && g.faseestadual != 8) return {};
        return tem ? lugar() : std::string();
    case 4:
    case 6: {
        // Both continental cups share this branch; `tipo` picks the club's flag and the matching
        // phase counter.
        const bool nacopa = tipo == 4 ? c->nacont1 : c->nacont2;
        const int fase = tipo == 4 ? g.cont1[1] : g.cont2[1];
        if (atual && nacopa) return fase <= 4 ? "Joga 1ª Fase" : "Joga " + fasecontinental(fase);
        if (!tem) return {};
        // Here the title is 8 and the lost final 7, against 6 and 5 in the national cup. A 6
        // becomes "Elim. na Semi-final", or "Elim. Semi-final" in the current season.
        if (colocacao == 8) return "Campeão";
        if (colocacao == 7) return "Vice-Campeão";
        return (atual ? "Elim. " : "Elim. na ") + fasecontinental(colocacao);
    }
    case 5:
        // This placing is shown for other seasons only, even when one is already known for the
        // current season.
        if (atual || !tem) return {};
        switch (colocacao) {
        case 1: return "Campeão";
        case 2: return "Vice-Campeão";
        case 3: return "3º lugar";
        case 4: return "4º lugar";
        case 10: return "Elim. 1ª fase";
        default: return {};
        }
    case 10:
        // An unplayed super-cup fixture leaves only this season's result
        // open: an earlier season's was settled long ago.
        if ((atual && rodadarecopa(w) != -1) || !tem) return {};
        return colocacao == 1 ? "Campeão" : "Vice-Campeão";
    default: return {};
    }
}

bool tecnicosdastemporadas(const World& w, int time, int primeira, int ultima,
                           std::vector<std::string>& nomes) {
    nomes.assign(ultima >= primeira ? static_cast<size_t>(ultima - primeira + 1) : 0, {});
    // Ids are collected per season, not names, so a manager with several rows is listed once while
    // two managers who share a name both appear.
    std::vector<std::vector<int>> vistos(nomes.size());
    const bool lido = w.historicotecnicos.visita(w, [&](const temporadatecnico_* rs, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            const temporadatecnico_& t = rs[k];
            if (t.time != time || t.temporada < primeira || t.temporada > ultima) continue;
            std::vector<int>& v = vistos[static_cast<size_t>(t.temporada - primeira)];
            if (std::find(v.begin(), v.end(), t.tecnico) == v.end()) v.push_back(t.tecnico);
        }
    });
    if (!lido) {
        nomes.clear();
        return false;
    }
    // Names are joined after the read has succeeded, in the order their first rows appear in the
    // archive.
    for (size_t i = 0; i < nomes.size(); ++i)
        for (const int tecnico : vistos[i]) {
            if (!nomes[i].empty()) nomes[i] += ",";
            nomes[i] += nometecnico(w, tecnico);
        }
    return true;
}

std::vector<LinhaRetrospecto> retrospecto(const World& w, int time) {
    std::vector<LinhaRetrospecto> linhas;
    const time_* c = clube(w, time);
    if (!c) return linhas;
    const NomesContinentais nomes = nomescontinentais(w, time);
    // Indexed by `tipo`, so the order must not change. The blank entries keep "Recopa" at index
    // 10, and the two continental names are empty while their cup is switched off.
    const std::string nomestipos[11] = {"Amistosos",
                                        "Camp." + adjetivopais(c->pais),
                                        "Copa",
                                        adjetivoestado(c->estado),
                                        nomes.primeira,
                                        "Mundial",
                                        nomes.segunda,
                                        "",
                                        "",
                                        "",
                                        "Recopa"};

    const int ultima = w.geral.temporada;
    // Keeps the range within the 21 slots below: season 25 gives 5 to 25, season 21 gives 1 to 21,
    // and season 10 gives just 1 to 10.
    const int primeira = ultima >= 21 ? ultima - 20 : 1;
    // One pass over the results for the seasons shown, newest first.
    constexpr int kTemporadas = 21;
    // The sums of one season: the whole, and the same matches split by kind.
    struct Temporada {
        LinhaRetrospecto total;
        LinhaRetrospecto portipo[11];
    };
    std::vector<Temporada> temporadas(kTemporadas);
    const bool lido = w.resultados.visita(w, [&](const resultado_* rs, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            const resultado_& r = rs[k];
            if (r.temporada > ultima || r.temporada < primeira ||
                (r.time1 != time && r.time2 != time))
                continue;
            // Checked before it indexes `portipo`; a row dropped here is missing from the season
            // total as well.
            if (r.tipo < 0 || r.tipo > 10) continue;
            // Index 0 is the latest season here, while the manager and placing lists count from
            // `primeira`. With seasons 5 to 25, season 24 is slot 1 here and slot 19 there.
            Temporada& t = temporadas[static_cast<size_t>(ultima - r.temporada)];
            const int pro = r.time1 == time ? r.gols1 : r.gols2;
            const int contra = r.time1 == time ? r.gols2 : r.gols1;
            // Each match is added to the season total and to its kind, so the kind rows always add
            // up to the total.
            for (LinhaRetrospecto* l : {&t.total, &t.portipo[r.tipo]}) {
                ++l->j;
                l->gp += pro;
                l->gc += contra;
                if (pro > contra)
                    ++l->v;
                else if (pro < contra)
                    ++l->d;
                else
                    ++l->e;
            }
        }
    });
    std::vector<std::string> tecnicos;
    std::vector<ColocacoesDaTemporada> colocacoes;
    // One unreadable archive is enough to replace the whole table with a single warning row, whose
    // text sits in the managers column.
    if (!lido || !tecnicosdastemporadas(w, time, primeira, ultima, tecnicos) ||
        !colocacoesdastemporadas(w, time, primeira, ultima, colocacoes)) {
        LinhaRetrospecto aviso;
        aviso.tecnicos = kMsgArquivoIlegivel;
        aviso.ilegivel = true;
        linhas.push_back(aviso);
        return linhas;
    }
    for (int temporada = ultima; temporada >= primeira; --temporada) {
        Temporada& t = temporadas[static_cast<size_t>(ultima - temporada)];
        LinhaRetrospecto& total = t.total;
        LinhaRetrospecto* const portipo = t.portipo;
        // A season without a counted match gets no rows at all, even if it has managers or
        // placings on file.
        if (total.j == 0) continue;
        // Marks the season line; the rows per competition below it do not set the flag or the year
        // text.
        total.temporada = true;
        total.anoid = temporada;
        total.ano = std::to_string(2010 + temporada);
        total.tecnicos = tecnicos[static_cast<size_t>(temporada - primeira)];
        linhas.push_back(total);
        const ColocacoesDaTemporada& achadas =
            colocacoes[static_cast<size_t>(temporada - primeira)];
        // The competitions follow their season line in order of kind, leaving out those without a
        // match.
        for (int k = 0; k <= 10; ++k) {
            LinhaRetrospecto& l = portipo[k];
            if (l.j == 0) continue;
            l.anoid = temporada;
            l.campeonato = nomestipos[k];
            const std::optional<colocacao_>& achada = achadas[static_cast<size_t>(k)];
            // The placing was already fetched in the single pass above, so the archive is not read
            // again for each row.
            l.colocacao = textocolocacao(w, time, k, temporada, achada ? &*achada : nullptr);
            linhas.push_back(l);
        }
    }
    return linhas;
}

std::string linhatitulos(const World& w, int time) {
    const contatitulos_ n = contatitulos(w, time);
    const NomesContinentais nomes = nomescontinentais(w, time);
    std::string r;
    auto parte = [&](const std::string& rotulo, int k) {
        // Counts of zero are left out and each part closes with "; ", so two leagues and a cup
        // read "Nacional:2; Copa:1; ". A club without titles gets an empty string.
        if (k > 0) r += rotulo + ":" + std::to_string(k) + "; ";
    };
    parte("Nacional", n.nacional);
    parte("2ª divisão", n.divisao2);
    parte("3ª divisão", n.divisao3);
    parte("4ª divisão", n.divisao4);
    parte("Copa", n.copa);
    parte(nomes.primeira, n.continental1);
    parte(nomes.segunda, n.continental2);
    parte("Mundial", n.mundial);
    parte("Recopa", n.recopa);
    parte("Estadual", n.estadual);
    return r;
}

// --- trophy room ----------------------------------------------------------------

std::vector<Trofeu> trofeus(const World& w, int time) {
    std::vector<Trofeu> r;
    const time_* c = clube(w, time);
    // An invalid club gives an empty room; past this point `c` can be used without a further
    // check.
    if (!c) return r;
    const contatitulos_ n = contatitulos(w, time);
    if (n.nacional + n.copa + n.estadual + n.continental1 + n.continental2 + n.mundial == 0)
        return r;
    const bool sul = sulamericano(w, time);
    // Adds one trophy kind with its count, or nothing when there is none. Slots are numbered from
    // 1 by what is already in the list, so the order of the calls decides the places and a missing
    // title leaves no gap.
    auto poe = [&](const char* figura, const std::string& nome, int k, int desloca, int espaco) {
        if (k <= 0) return;
        Trofeu t;
        t.slot = static_cast<int>(r.size()) + 1;
        t.figura = figura;
        t.nome = nome;
        t.contagem = "[" + std::to_string(k) + "]";
        t.desloca = desloca;
        t.espaco = espaco;
        r.push_back(std::move(t));
    };
    // Unlike nomescontinentais, this does not look at the cup switches, so a cup won earlier keeps
    // its name in the room after it is switched off.
    const NomesContinentais nomes{sul ? "Libertadores" : "Liga Campeões",
                                  sul ? "Sul-Americana" : "Liga Europa"};
    poe("tr_mundial", "Mundial", n.mundial, 0, 12);
    if (sul)
        poe("tr_lib", nomes.primeira, n.continental1, 0, 17);
    else
        poe("tr_cl", nomes.primeira, n.continental1, 0, 15);
    poe(sul ? "tr_sul" : "tr_uefa", nomes.segunda, n.continental2, sul ? 5 : 0, 15);
    poe(sul ? "tr_recopas" : "tr_recopae", "Recopa", n.recopa, sul ? 5 : 0, 15);
    // The general figures stay in use for countries without a case in the switch below.
    const char* nacional = "tr_nacgen";
    const char* copa = "tr_copagen";
    int deslocacopa = 0;
    switch (c->pais) {
    case kPaisBrasil:
        nacional = "tr_nacbra";
        copa = "tr_copabra";
        // The offset goes with this one cup figure; the other countries keep 0.
        deslocacopa = -5;
        break;
    case 97:
        nacional = "tr_naceng";
        copa = "tr_copaeng";
        break;
    case 104:
        nacional = "tr_nacita";
        copa = "tr_copaita";
        break;
    case 65:
        nacional = "tr_nacesp";
        copa = "tr_copaesp";
        break;
    default: break;
    }
    // `nacional` counts first division titles alone, so titles of divisions 2 to 4 get no trophy,
    // though linhatitulos lists them.
    poe(nacional, adjetivopais(c->pais), n.nacional, 0, 15);
    poe(copa, "C. " + nomepaisartigo(c->pais), n.copa, deslocacopa, 15);
    poe("tr_estadual", adjetivoestado(c->estado), n.estadual, 0, 15);
    return r;
}

}  // namespace vz
