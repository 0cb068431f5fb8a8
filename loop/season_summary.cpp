/*
 * Closes a season on screen and opens the next. criaresumotemporada notes which season ended and
 * then runs the rollover, so the champion lists are read afterwards from the archived titles and
 * scorers by season number, not from the league tables, which already hold the new divisions.
 * continuaresumo decides whether the game goes on, and iniciatemporada then settles the human
 * managers' jobs, sets the first day and chooses the screen to show. The steps share w.geral,
 * whose season number has already advanced when the lists are built.
 */
#include "loop/season_summary.h"

#include <algorithm>

#include "career/archives.h"
#include "career/firings.h"
#include "career/job_offers.h"
#include "career/statistics.h"
#include "club/loans.h"
#include "loop/internal.h"
#include "loop/phase_ends.h"
#include "loop/rollover.h"
#include "matchday/matchday.h"
#include "season/calendar.h"
#include "season/queries.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/event_record.h"
#include "shell/friendly_record.h"
#include "shell/invitation_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/scorer_record.h"
#include "shell/state_championship_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vz {

using namespace jogo_interno;

namespace {

std::string nome(const World& w, int t) {
    const time_* c = clube(w, t);
    return c ? c->nome.utf8() : std::string();
}

std::string nometec(const World& w, int m) {
    return w.tecnicoValido(m) ? w.tecnicos[static_cast<size_t>(m)].nome.utf8() : std::string();
}

// Index of the competition {tipo, pais, divisao} in the list, 0 when none.
int competicao(const World& w, int tipo, int pais, int divisao) {
    const campeonato_ chave{tipo, pais, divisao};
    // The search starts at 1 because 0 is the answer for not found; titulo relies on this and
    // returns no row for it.
    for (size_t i = 1; i < w.campeonatos.size(); ++i)
        if (w.campeonatos[i] == chave) return static_cast<int>(i);
    return 0;
}

// The title row of a competition's placing in the season, or nullptr.
const titulo_* titulo(const World& w, int campeonato, int temporada, int colocacao) {
    if (campeonato <= 0) return nullptr;
    for (const titulo_& t : w.titulos)
        if (t.temporada == temporada && t.campeonato == campeonato && t.colocacao == colocacao)
            return &t;
    return nullptr;
}

// "Name (Club - 12 gols - $prize)" of a competition's top scorer; no row
// without one.
void artilheiro(const World& w, std::vector<LinhaResumo>& v, int campeonato, int temporada,
                const std::string& premio = {}) {
    const int a = achaartilheiro(w, campeonato, temporada);
    if (a < 0 || a >= static_cast<int>(w.artilheiros.size())) return;
    const artilheiro_& x = w.artilheiros[static_cast<size_t>(a)];
    LinhaResumo l;
    // The images tell the rows apart: 0 for a heading, 1 and 2 for champion and runner-up, 5 for
    // the top scorer.
    l.imagem = 5;
    l.time = x.time;
    const std::string jogador =
        w.jogadorValido(x.jogador) ? w.jogadores[static_cast<size_t>(x.jogador)].nome.utf8() : "";
    l.texto = jogador + " (" + nome(w, x.time) + " - " + std::to_string(x.gols) + " gols";
    if (!premio.empty()) l.texto += " - $" + premio;
    l.texto += ")";
    v.push_back(l);
}

// A champion or runner-up row from a title row and its manager.
LinhaResumo colocado(const World& w, int imagem, int time, int tecnico, const std::string& premio) {
    LinhaResumo l;
    l.imagem = imagem;
    // Without a club the row keeps its image but gets no text, so a list that adds it anyway shows
    // an empty placing.
    if (!clube(w, time)) return l;
    l.time = time;
    l.texto = nome(w, time) + " - Téc.:" + nometec(w, tecnico) + premio;
    return l;
}

}  // namespace

// The division rows' prize texts, a fixed table by league format: the
// champion of division 1 reads "5 milhões" in both (format 2 pays more).
std::string premiodivisao(const World& w, int divisao, int colocacao) {
    static const char* const kTextos[4][2] = {{"5 milhões", "3.5 milhões"},
                                              {"2.5 milhões", "2 milhões"},
                                              {"1.5 milhão", "1 milhão"},
                                              {"750 mil", "500 mil"}};
    // Outside divisions 1 to 4 and places 1 and 2 the text is empty. These strings are only shown;
    // no money is paid from them.
    if (divisao < 1 || divisao > 4 || colocacao < 1 || colocacao > 2) return {};
    if (w.geral.formato == 2 && divisao == 3 && colocacao == 2) return "1 milhao";
    return kTextos[divisao - 1][colocacao - 1];
}

// Creating the summary is what moves the game to the next season, so it must happen once per
// season: another call would roll over again.
ResumoTemporada criaresumotemporada(World& w) {
    geral_& g = w.geral;
    ResumoTemporada r;
    // Saved before novatemporada adds 1 to g.temporada. The champion lists need this number, since
    // the new season has no titles yet.
    r.temporadaencerrada = g.temporada;
    r.mostrapaises = w.paises.size() > 1;
    const time_* c = clube(w, g.timeatual);
    // Opens on the country of the current club, or Brazil when there is none; if that country has
    // no row, the first row is used.
    const int linha = indicepais(w, c ? c->pais : kPaisBrasil);
    r.linhapais = linha >= 0 ? linha : 0;
    g.selatual = 0;
    g.torneioencerrado = 0;
    novatemporada(w);
    // After season 1 the international page stays off even with the continental cups switched on;
    // from season 2 the switch decides.
    r.internacional = r.temporadaencerrada > 1 && g.continentalon;
    return r;
}

// The season must be the finished one, as kept in temporadaencerrada. Each division gives a
// heading, two placings and, if there is one, its top scorer; the national cup follows in the same
// form.
std::vector<LinhaResumo> campeoesnacionais(const World& w, int linhapais, int temporada) {
    std::vector<LinhaResumo> v;
    if (linhapais < 0 || linhapais >= static_cast<int>(w.paises.size())) return v;
    const pais_& p = w.paises[static_cast<size_t>(linhapais)];
    // The regional division has just been dissolved by the rollover; its
    // results are still shown.
    const int divisoes =
        (p.pais == kPaisBrasil && w.geral.regional) ? 4 : std::clamp<int>(p.numdivisoes, 0, 4);
    for (int d = 1; d <= divisoes; ++d) {
        v.push_back({0, -1, std::to_string(d) + "ª Divisão"});
        for (int lugar = 1; lugar <= 2; ++lugar) {
            const int t = achacolocado(w, p.pais, lugar, temporada, 1, d);
            const int m = tecnicocampeao(w, p.pais, lugar, temporada, 1, d);
            v.push_back(colocado(w, lugar, t, m, " ($" + premiodivisao(w, d, lugar) + ")"));
        }
        // The prize text on division 1's scorer only.
        artilheiro(w, v, indicecompeticao(w, 1, p.pais, d, -1, -1), temporada,
                   d == 1 ? "1.5 milhão" : "");
    }
    if (w.geral.copanacional) {
        v.push_back({0, -1, "Copa " + nomepaisartigo(p.pais)});
        const int copa = indicecompeticao(w, 2, p.pais, -1, -1, -1);
        for (int lugar = 1; lugar <= 2; ++lugar) {
            const titulo_* t = titulo(w, copa, temporada, lugar);
            // A cup without a title row passes -1 for club and manager, and colocado turns that
            // into an empty placing instead of leaving the row out.
            v.push_back(colocado(w, lugar, t ? t->time : -1, t ? t->tecnico : -1,
                                 lugar == 1 ? "($4 milhões)" : "($2 milhões)"));
        }
        artilheiro(w, v, copa, temporada);
    }
    return v;
}

std::vector<LinhaResumo> campeoesinternacionais(const World& w, int temporada) {
    std::vector<LinhaResumo> v;
    const geral_& g = w.geral;
    // Kind and divisao together pick the competition: kinds 4, 6 and 10 each exist for South
    // America and for Europe, told apart by divisao, while kind 5 has a single edition with -1.
    struct Secao {
        bool mostra;
        const char* titulo;
        int tipo, divisao;
        const char* premios[2];  // the champion's and the runner-up's texts
    };
    const Secao secoes[] = {
        {g.continentalon != 0, "Mundial Interclubes", 5, -1, {" ($5 milhões)", " ($3 milhões)"}},
        {g.continentalon != 0,
         "Taça Libertadores",
         4,
         kAmericaDoSul,
         {" ($5 milhões)", " ($3 milhões)"}},
        {g.continentalon != 0, "Liga Campeões", 4, kEuropa, {" ($5 milhões)", " ($3 milhões)"}},
        {g.continental2on != 0,
         "Copa Sul-Americana",
         6,
         kAmericaDoSul,
         {" ($3 milhões)", " ($1.5 milhão)"}},
        {g.continental2on != 0,
         "Liga Europa da UEFA",
         6,
         kEuropa,
         {" ($3 milhões)", " ($1.5 milhão)"}},
        {g.continentalon && g.continental2on,
         "Recopa Sul-Americana",
         10,
         kAmericaDoSul,
         {" ($1 milhão)", " ($500 mil)"}},
        {g.continentalon && g.continental2on,
         "Recopa Europeia",
         10,
         kEuropa,
         {" ($1 milhão)", " ($500 mil)"}},
    };
    for (const Secao& s : secoes) {
        if (!s.mostra) continue;
        v.push_back({0, -1, s.titulo});
        const int c = competicao(w, s.tipo, -1, s.divisao);
        const titulo_* campeao = titulo(w, c, temporada, 1);
        for (int lugar = 1; lugar <= 2; ++lugar) {
            const titulo_* t = lugar == 1 ? campeao : titulo(w, c, temporada, 2);
            const int time = t ? t->time : -1;
            // Unlike the national list, a placing without a club is left out here, so a
            // competition with no titles shows its heading without placings.
            if (clube(w, time))
                v.push_back(colocado(w, lugar, time, t->tecnico, s.premios[lugar - 1]));
        }
        artilheiro(w, v, c, temporada);
    }
    return v;
}

bool continuaresumo(World& w) {
    // The season number has already advanced: after season 49 it reads 50 and play goes on, after
    // season 50 it reads 51 and the game stops. Stopping also switches rapido off.
    if (w.geral.temporada < 51) return true;
    w.geral.rapido = 0;
    return false;
}

// Jobs come first, then the friendlies, then the first day. If a human is involved that day the
// main screen opens; otherwise the computer line-ups are made and the round is shown directly. The
// special case of a cup day without a national cup also returns to the main screen.
ProximaTela iniciatemporada(World& w) {
    geral_& g = w.geral;
    const int liga = std::min<int>(g.numtimes, static_cast<int>(w.times.size()));
    for (int t = 0; t < liga; ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        // Looks only at human clubs the rollover left outside the divisions; their managers are
        // dismissed unless the state championship still gives the club a way in.
        if (c.divisao != 0 || !c.humano) continue;
        // A Brazilian club in a played state championship may still reach
        // the regional division through it.
        const bool estadual = c.pais == kPaisBrasil && g.regional && g.estaduaison &&
                              c.divestadual != 0 && c.estado >= 0 && c.estado <= kUltimoEstado &&
                              w.estaduais[c.estado].ativo;
        if (!estadual) demitehumano(w, t, false);
    }

    // Each invitation is put to its manager as a list with a single offer. The club is checked
    // again at this point because the rollover may have moved it to the waiting row, and an
    // earlier invitation in this loop may have given it a human manager.
    for (const convite_& cv : w.convites) {
        const tecnico_* m = tecnico(w, cv.tecnico);
        if (!m || !m->humano) continue;
        w.listapropostas[0] = cv.time;
        w.listapropostas[1] = w.listapropostas[2] = w.listapropostas[3] = -1;
        g.tecnicoatual = cv.tecnico;
        const time_* c = clube(w, cv.time);
        if (!c || c->humano || !c->noestadual || c->estado < 0 || c->estado > 26) continue;
        if (c->divestadual > w.estaduais[c->estado].numgrupos) continue;
        w.tecnicos[static_cast<size_t>(cv.tecnico)].novo = 0;
        mostrapropostas(w);
    }
    // Emptied only after the loop, since cv refers to entries of this list.
    w.convites.clear();

    g.dia = 1;
    w.amistosos.clear();
    w.lances.clear();

    // The question is skipped in rapido mode and when nobody human plays. An automatic answer also
    // arranges nothing, even if it says yes.
    if (!g.rapido && numhumanos(w) > 0) {
        Decisions& d = decisoes(w);
        const RespostaSimNao r = d.amistosospretemporada(w);
        if (!r.automatico && r.sim)
            for (int k = 1; k <= numhumanos(w); ++k) {
                if (!clube(w, g.humanos[k])) continue;
                // timeatual follows the club being asked, so after the loop it stays on the last
                // human club handled.
                g.timeatual = g.humanos[k];
                d.marcaamistosos(w, g.timeatual);
            }
    }

    proximodia(w);
    // Read after proximodia so that the kind belongs to the day g.dia holds at that point; the
    // loans are returned by the same day's date.
    g.tipo = w.calendario[g.dia].tipo;
    devolveemprestimos(w, w.calendario[g.dia].data);

    bool humano = false;
    // A day of kind 0 always counts as a human's day. Kinds without a case, such as 5, leave
    // humano false and go on to the round.
    switch (g.tipo) {
    case 0: humano = true; break;
    case 1: humano = temhumano(w); break;
    case 2: humano = humanocopanacional(w); break;
    case 3: humano = humanoestadual(w); break;
    case 4: humano = humanocontinental(w); break;
    case 6: humano = humanocontinental2(w); break;
    case 7: humano = humanoselecao(w); break;
    default: break;
    }
    sorteiaarbitros(w);
    if (humano) {
        w.telainicial = 1;
        ProximaTela p;
        p.tela = Tela::principal;
        return p;
    }
    w.loteatual = 0;
    // No cup match can be shown, so the cup phase is stepped over, the day becomes a league day
    // and the main screen opens. This returns before the computer line-ups are made.
    if (g.tipo == 2 && !temcopanacional(w)) {
        g.fasecopa += 1;
        g.tipo = 1;
        g.dia = 45;
        w.telainicial = 1;
        ProximaTela p;
        p.tela = Tela::principal;
        return p;
    }
    // State 0 is the starting choice, but without groups it has nothing to show. The active one
    // among 25, 18 and 10 is taken in that order, then the lowest active index; if no state is
    // active it stays 0.
    if (g.tipo == 3 && w.estadoatual == 0 && w.estaduais[0].numgrupos == 0) {
        int estado = -1;
        for (int s : {25, 18, 10})
            if (estado < 0 && w.estaduais[s].ativo) estado = s;
        for (int s = 0; s <= 26 && estado < 0; ++s)
            if (w.estaduais[s].ativo) estado = s;
        w.estadoatual = std::max(estado, 0);
    }
    // Only the continental kinds, 4 and 6, start at batch 1; the other days start at 0.
    w.loteatual = (g.tipo == 4 || g.tipo == 6) ? 1 : 0;
    escalacoesia(w);
    ProximaTela p;
    p.tela = Tela::rodada;
    return p;
}

}  // namespace vz
