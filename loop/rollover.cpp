/*
 * Turns the finished season into the next one, all on the shared World. novatemporada drives the
 * sequence: it calls sobedesce for each country, montaestaduais when the state championships are
 * on, and premiostemporada last. Order matters throughout: the state exchange reads the old
 * positions before the statistics are zeroed, wages are set before birthdays and retirements, and
 * the season number advances only after the computer clubs have traded. Random draws come from the
 * one generator w.rng, so adding, dropping or moving a draw changes the results of the steps after
 * it.
 */
#include "loop/rollover.h"

#include <algorithm>
#include <array>
#include <vector>

#include "career/managers.h"
#include "club/market.h"
#include "club/player_life.h"
#include "club/values.h"
#include "loop/internal.h"
#include "season/calendar.h"
#include "season/fixtures.h"
#include "season/national_cup.h"
#include "season/placement.h"
#include "season/tournaments.h"
#include "shell/appearance_records.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/event_record.h"
#include "shell/finance_record.h"
#include "shell/finance_sums.h"
#include "shell/fixture_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/lineup_record.h"
#include "shell/main_record.h"
#include "shell/manager_record.h"
#include "shell/match_record.h"
#include "shell/match_report_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/sorting.h"
#include "shell/state_championship_record.h"
#include "shell/statistic_record.h"
#include "shell/world.h"

namespace vz {

using namespace jogo_interno;

// The youngest and oldest ages are decided without a draw. Between them a draw above the limit for
// his age and position retires him, so a lower limit means a likelier end: an outfield player of
// 38 has limit 30, so 31 retires him and 30 keeps him, while a goalkeeper of 38 goes only from 61.
bool aposentaveterano(World& w, int idade, int posicao) {
    if (idade <= 35) return false;
    if (idade >= 49) return true;
    const bool goleiro = posicao == 0;
    int limite;
    if (idade == 36)
        limite = goleiro ? 70 : 50;
    else if (idade <= 38)
        limite = goleiro ? 60 : 30;
    else if (idade <= 40)
        limite = goleiro ? 50 : 20;
    else if (idade <= 42)
        limite = goleiro ? 25 : 10;
    else if (idade <= 44)
        limite = goleiro ? 20 : 5;
    else if (idade <= 46)
        limite = goleiro ? 5 : 4;
    else
        limite = goleiro ? 1 : 3;
    return w.rng.Random(100) > limite;
}

namespace {

// The two entrants of a country from outside its leagues; -1 when missing.
std::array<int32_t, 2> entrantes(World& w, int pais) {
    struct Candidato {
        // The level passes through uint8_t before it is widened, so it sorts as a value from 0 to
        // 255.
        int32_t nivel;
        int32_t time;
        // Random tie-break between clubs of equal level. It is drawn once per candidate before the
        // sort, because a draw inside the comparison would give contradictory answers.
        int32_t chave;
    };
    std::vector<Candidato> v;
    const int n = std::min<int>(w.numTimesEmJogo(), static_cast<int>(w.times.size()));
    for (int t = 0; t < n; ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        if (c.divisao == 0 && c.pais == pais)
            v.push_back(
                {static_cast<int32_t>(static_cast<uint8_t>(c.nivel)), t, w.rng.Random(100)});
    }
    if (v.size() > 1)
        ordenaregistros(v, 0, static_cast<int>(v.size()) - 1,
                        [](const Candidato& a, const Candidato& b) {
                            if (a.nivel != b.nivel) return a.nivel > b.nivel ? -1 : 1;
                            return a.chave > b.chave ? -1 : (a.chave < b.chave ? 1 : 0);
                        });
    // Only the first ten of the sorted candidates can become entrants; a club sorted eleventh is
    // out whatever the stir draws. Unused places stay at -1 and fail the swap test below, so the
    // clubs remain packed at the front.
    std::array<int32_t, 10> lista;
    lista.fill(-1);
    for (size_t k = 0; k < v.size() && k < 10; ++k) lista[k] = v[k].time;
    // The stir: every place may swap with a drawn one when both hold a club
    // index above 0 (club row 0 stays where the sort put it).
    for (int k = 0; k < 10; ++k) {
        // The draw is made for empty places too, so the stir takes ten numbers from the generator
        // however many candidates there are.
        const int r = w.rng.Random(10);
        if (lista[static_cast<size_t>(k)] > 0 && lista[static_cast<size_t>(r)] > 0)
            std::swap(lista[static_cast<size_t>(k)], lista[static_cast<size_t>(r)]);
    }
    // With one candidate the second entry is -1, and with none both are; sobedesce then leaves the
    // clubs in those places where they are.
    return {lista[0], lista[1]};
}

}  // namespace

// Picks the entrants while the clubs still carry their old divisao, builds the new divisions
// beside the old tables, then writes them over those tables. A second call in the same season
// would therefore move clubs again, taking the new order for final placings.
void sobedesce(World& w, int linhapais) {
    if (linhapais < 0 || linhapais >= static_cast<int>(w.paises.size())) return;
    geral_& g = w.geral;
    const int pais = w.paises[static_cast<size_t>(linhapais)].pais;

    const std::array<int32_t, 2> entra = entrantes(w, pais);
    for (int32_t e : entra)
        if (time_* c = clube(w, e)) {
            c->confianca = 100;
            c->torcida = 100;
        }

    pais_& p = w.paises[static_cast<size_t>(linhapais)];
    const int n = g.formato == 2 ? 20 : 10;  // clubs per division
    const int k = g.formato == 2 ? 4 : 2;    // clubs that go up and down
    const int D = std::clamp<int>(p.numdivisoes, 0, 4);
    // Places are 1-based positions of the old final tables.
    auto lugar = [&](int d, int pos) { return p.classificacaofinal[d - 1][pos - 1]; };

    // Filled completely before anything is written back, because a division takes clubs from the
    // old tables of its neighbours above and below. The -1 marks a slot that holds no club.
    int32_t novas[4][20];
    for (auto& d : novas)
        for (auto& s : d) s = -1;
    std::vector<int32_t> saem;
    for (int d = 1; d <= D; ++d) {
        int32_t* slot = novas[d - 1];
        // Division 1 keeps its own top k; a lower division opens with the clubs coming down. With
        // n = 20 and k = 4, places 17 to 20 of division 1 become slots 1 to 4 of division 2.
        for (int i = 1; i <= k; ++i) slot[i - 1] = d == 1 ? lugar(d, i) : lugar(d - 1, n - k + i);
        for (int i = k + 1; i <= n - k; ++i) slot[i - 1] = lugar(d, i);
        if (d < D) {
            // The top k of the division below fill the last k slots: with n = 20, places 1 to 4 of
            // division 3 become slots 17 to 20 of division 2.
            for (int i = 1; i <= k; ++i) slot[n - k + i - 1] = lugar(d + 1, i);
            continue;
        }
        // The lowest division: its last two leave the national league for the
        // two entrants; a club whose entrant is missing keeps its place.
        for (int i = n - k + 1; i <= n - 2; ++i) slot[i - 1] = lugar(d, i);
        // With 20 clubs the loop above keeps places 17 and 18, and places 19 and 20 are offered
        // here. With 10 clubs k is 2, so the loop above does nothing and places 9 and 10 are
        // offered.
        for (int j = 0; j < 2; ++j) {
            const int pos = n - 1 + j;
            if (entra[static_cast<size_t>(j)] >= 0) {
                slot[pos - 1] = entra[static_cast<size_t>(j)];
                saem.push_back(lugar(d, pos));
            } else {
                slot[pos - 1] = lugar(d, pos);
            }
        }
    }
    // The leavers appear in no new division, so the assignment below does not reach them and they
    // would otherwise keep their old divisao.
    for (int32_t t : saem)
        if (time_* c = clube(w, t)) c->divisao = 0;
    for (int d = 1; d <= D; ++d)
        for (int s = 0; s < n; ++s) {
            const int32_t t = novas[d - 1][s];
            p.divisoes[d - 1][s] = t;
            // The final table starts as a copy of the new division, so it holds the right clubs
            // before the first league day sorts it.
            p.classificacaofinal[d - 1][s] = t;
            if (time_* c = clube(w, t)) c->divisao = d;
        }

    g.rodada = 1;
    g.turno = 1;

    // Needs the divisao assigned just above, since the prices come from that division's row. In a
    // country without divisions no slot was filled, and the entrants take row 0.
    for (int32_t e : entra)
        if (time_* c = clube(w, e)) {
            const int classe = std::clamp<int>(c->divisao, 0, 4);
            for (int s = 1; s <= 4; ++s) c->ingresso[s] = w.precoingresso[classe][s];
        }

    // Comes after the exchange on purpose: the regional division's best have already moved up to
    // division 3 and the clubs relegated from there are now in this row. Whoever is left in it
    // returns to divisao 0, entrants included.
    if (pais == kPaisBrasil && g.regional) {
        for (int s = 0; s < 20; ++s) {
            if (time_* c = clube(w, p.divisoes[3][s])) c->divisao = 0;
            p.divisoes[3][s] = -1;
            p.classificacaofinal[3][s] = -1;
        }
        p.numdivisoes = 3;
    }

    const int emjogo = std::min<int>(w.numTimesEmJogo(), static_cast<int>(w.times.size()));
    for (int32_t e : entra) {
        time_* c = clube(w, e);
        // Only an entrant without a manager gets one here. The first club row outside the leagues
        // with a named computer manager gives him up; the country is not compared, so he may come
        // from abroad.
        if (!c || c->tecnico != -1) continue;
        for (int t = 0; t < emjogo; ++t) {
            const time_& o = w.times[static_cast<size_t>(t)];
            if (o.divisao != 0 || o.humano || o.tecnico <= 0 || !w.tecnicoValido(o.tecnico) ||
                w.tecnicos[static_cast<size_t>(o.tecnico)].nome.empty())
                continue;
            // Copied before deixatime runs, because o refers to the very club that call works on.
            const int m = o.tecnico;
            deixatime(w, t, m);
            assumetime(w, e, m);
            break;
        }
    }

    // Club and manager must name each other. A computer manager whose club is gone or now names
    // someone else is set free here; human managers are left alone.
    for (tecnico_& m : w.tecnicos) {
        if (m.humano || m.nome.empty() || m.time < 0) continue;
        const time_* c = clube(w, m.time);
        const int eu = static_cast<int>(&m - w.tecnicos.data());
        if (!c || c->tecnico != eu) {
            m.empregado = 0;
            m.time = -1;
        }
    }
}

// Reads last season's positions from classificacao[3], so it must run before they are zeroed. In
// grupos, rows 0 to numgrupos - 1 are the levels and the next row holds the waiting clubs, six
// slots each.
void montaestaduais(World& w) {
    auto pos3 = [&](int t) {
        const time_* c = clube(w, t);
        return c ? c->classificacao[3] : -1;
    };
    for (int s = 0; s <= 26; ++s) {
        estadual_& e = w.estaduais[s];
        if (!e.ativo) continue;
        const int niveis = std::clamp<int>(e.numgrupos, 0, 4);
        for (int g = 1; g <= niveis; ++g) {
            int ultimo = -1, sobe = -1;
            for (int j = 0; j < 6 && ultimo < 0; ++j)
                if (pos3(e.grupos[g - 1][j]) == 6) ultimo = j;
            if (g < niveis) {
                for (int j = 0; j < 6 && sobe < 0; ++j)
                    if (pos3(e.grupos[g][j]) == 1) sobe = j;
            } else if (clube(w, e.grupos[g][0])) {
                sobe = 0;
            }
            // An exchange needs both a sixth-placed club here and a club to come up. If either is
            // missing, the level keeps its clubs.
            if (ultimo < 0 || sobe < 0) continue;
            std::swap(e.grupos[g - 1][ultimo], e.grupos[g][sobe]);
            // Zeroing both positions stops a club from moving twice. Without it, the club that
            // fell from level 1 to level 2 would still show position 6, could be found as the last
            // of level 2 in the next pass, and would fall again.
            w.times[static_cast<size_t>(e.grupos[g - 1][ultimo])].classificacao[3] = 0;
            w.times[static_cast<size_t>(e.grupos[g][sobe])].classificacao[3] = 0;
        }
    }
    for (int s = 0; s <= 26; ++s) {
        w.estaduais[s].comhumano = 0;
        w.estaduais[s].encerrado = 0;
    }
    const int liga = std::min<int>(w.geral.numtimes, static_cast<int>(w.times.size()));
    for (int t = 0; t < liga; ++t) w.times[static_cast<size_t>(t)].noestadual = 0;

    // The stir follows the exchanges because they take the first slot of the waiting row. That row
    // is stirred as well, which decides who stands first in it for next season.
    for (int s = 0; s <= 26; ++s) {
        estadual_& e = w.estaduais[s];
        if (!e.ativo) continue;
        const int linhas = std::clamp<int>(e.numgrupos, 0, 4) + 1;
        for (int r = 0; r < linhas; ++r)
            for (int j = 0; j < 6; ++j) {
                const int x = w.rng.Random(6);
                if (e.grupos[r][j] >= 0 && e.grupos[r][x] >= 0)
                    std::swap(e.grupos[r][j], e.grupos[r][x]);
            }
    }
    for (int s = 0; s <= 26; ++s) {
        estadual_& e = w.estaduais[s];
        const int linhas = std::clamp<int>(e.numgrupos, 0, 4) + 1;
        for (int r = 0; r < linhas; ++r)
            for (int j = 0; j < 6; ++j) {
                time_* c = clube(w, e.grupos[r][j]);
                if (!c) continue;
                // The waiting row is numbered too: with numgrupos 2, levels 1 and 2 play and
                // divestadual 3 means waiting. iniciatemporada relies on this when it drops
                // invitations from clubs with divestadual above numgrupos.
                c->divestadual = r + 1;
                c->noestadual = 1;
                if (c->humano) e.comhumano = 1;
            }
    }
    for (int t = 0; t < liga; ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        if (c.tecnico != -1 || !c.noestadual) continue;
        // Searches from the end of the list for a free, named computer manager with divisaooferta
        // above 2. If there is none, the club stays without a manager.
        for (int m = static_cast<int>(w.tecnicos.size()) - 1; m >= 0; --m) {
            const tecnico_& x = w.tecnicos[static_cast<size_t>(m)];
            if (!x.empregado && !x.humano && x.time == -1 && x.divisaooferta > 2 &&
                !x.nome.empty()) {
                assumetime(w, t, m);
                break;
            }
        }
    }
}

// A computer club's cash is replaced, so nothing it saved or owed there carries over, while a
// human club's sponsorship is added to what it has. Clubs outside divisions 1 to 4 use entry 0 of
// the tables. This must follow the emptying of the finance rows, or the sponsorship booked here
// would be lost.
void premiostemporada(World& w) {
    const bool estaduais = w.geral.estaduaison != 0;
    const int n = std::min<int>(w.numTimesEmJogo(), static_cast<int>(w.times.size()));
    for (int t = 0; t < n; ++t) {
        time_& c = w.times[static_cast<size_t>(t)];
        const int d = (c.divisao >= 1 && c.divisao <= 4) ? c.divisao : 0;
        if (!c.humano) {
            static constexpr int64_t base[5] = {200000, 10000000, 5000000, 2000000, 500000};
            static constexpr int64_t baseestaduais[5] = {200000, 12000000, 9000000, 4000000,
                                                         1000000};
            static constexpr int32_t parte[5] = {200000, 1000000, 1000000, 1000000, 500000};
            const int64_t b = estaduais ? baseestaduais[d] : base[d];
            // For a division 2 club with the state championships on, this is 9000000 plus a draw
            // below 1000000, passed through paraMoeda.
            c.caixa = paraMoeda(b + w.rng.Random(parte[d]));
        } else {
            static constexpr int64_t patrocinio[5] = {0, 3000000, 1500000, 1000000, 800000};
            c.caixa += paraMoeda(patrocinio[d]);
            if (t < static_cast<int>(w.financas.size()))
                somalimitada(w.financas[static_cast<size_t>(t)].patrocinio, patrocinio[d]);
        }
    }
}

void novatemporada(World& w) {
    geral_& g = w.geral;
    g.reavaliacaofeita = 0;

    for (size_t i = 0; i < w.financas.size(); ++i) {
        // Row i belongs to club i. Only the debt survives the reset, and confianca and torcida are
        // lifted to at least 80 without lowering a higher value.
        financa_& f = w.financas[i];
        const int32_t divida = f.divida;
        f = financa_{};
        f.divida = divida;
        if (time_* c = clube(w, static_cast<int>(i))) {
            c->confianca = std::max(c->confianca, 80);
            c->torcida = std::max(c->torcida, 80);
        }
    }
    for (tecnico_& m : w.tecnicos) m.novo = 1;

    for (size_t l = 0; l < w.paises.size(); ++l) sobedesce(w, static_cast<int>(l));
    g.rodadacopa = 1;

    // The archived reports go; their events stay until the summary's
    // continue button empties them.
    w.sumulas.clear();
    w.estatgols.clear();
    w.estatjogos.clear();
    w.atuacoes.clear();
    w.atuacoesreservas.clear();
    w.escalacoes.clear();
    w.jogosrodada.clear();
    w.partidas.clear();
    w.indicepartidas = {};

    // Taken from the old calendar, before iniciacalendario rebuilds it further down. It decides
    // the wages below: a human club's player whose contract runs to this day or later keeps his
    // wage, while players of computer clubs get a new one regardless.
    const double ultimodia = w.calendario[366].data;
    // Only the players in play have a club: the rows of those who left the
    // game are passed over. The list is copied, for the retirements below
    // append their youngsters and take the veterans out of it.
    const std::vector<int32_t> emjogo_ = jogadoresemjogo(w);
    // Values and wages are worked out before the birthdays, so idade is still the age of the
    // season just played.
    for (const int32_t p : emjogo_) {
        jogador_& j = w.jogadores[static_cast<size_t>(p)];
        const time_* c = clube(w, j.time);
        if (!c) continue;
        for (int k = 1; k <= 9; ++k) {
            j.amarelos[k] = 0;
            j.suspensoes[k] = 0;
        }
        j.energia = 100;
        j.passe = paraMoeda(valorpasse(w, p));
        if (!c->humano || j.contratoate < ultimodia) j.salario = paraMoeda(pedidosalario(w, p));
    }
    const int emjogo = std::min<int>(w.numTimesEmJogo(), static_cast<int>(w.times.size()));

    if (g.continentalon)
        for (int s = 1; s <= 6; ++s) {
            w.chavesmundial[s].time1 = -1;
            w.chavesmundial[s].time2 = -1;
            w.chavesmundial[s].vencedor = -1;
        }
    if (g.estaduaison) {
        // Must stay ahead of the loop that zeroes classificacao[3] and of the full reset of the
        // statistics, since the exchange between levels is decided by those positions.
        montaestaduais(w);
        g.faseestadual = 1;
        g.turnoestadual = 1;
        const int liga = std::min<int>(g.numtimes, static_cast<int>(w.times.size()));
        for (int t = 0; t < liga; ++t) w.times[static_cast<size_t>(t)].classificacao[3] = 0;
    }
    g.fasecopa = 1;
    g.jogocopa = 1;

    for (time_& c : w.times)
        for (int k = 0; k <= 9; ++k) {
            c.pontos[k] = c.disputados[k] = c.vitorias[k] = c.derrotas[k] = 0;
            c.golspro[k] = c.golscontra[k] = c.classificacao[k] = 0;
        }
    w.ligaencerrada = 0;

    // The clubs that lose a veteran get their squads and wage bills counted
    // once, after the last retirement (nothing in between reads them), the
    // club of the last retirement last.
    std::vector<int> aposentaram;
    // The list was copied before any retirement, so the youngsters who replace veterans neither
    // age nor face the retirement test this year. Players of human clubs only have their birthday.
    for (const int32_t p : emjogo_) {
        jogador_& j = w.jogadores[static_cast<size_t>(p)];
        const time_* c = clube(w, j.time);
        if (!c) continue;
        j.idade += 1;
        if (c->humano) continue;
        j.avenda = 0;
        if (j.emprestado != 2) j.emprestado = 0;
        if (aposentaveterano(w, j.idade, j.posicao)) {
            // The club is noted before the replacement, and j is not used after it: adding a
            // youngster can move the player records and leave the reference dangling.
            aposentaram.push_back(j.time);
            substitutoaposentado(w, p, "", -1, false);
        }
    }

    if (!aposentaram.empty()) {
        std::vector<int> ordem;  // each club once, at its last retirement
        std::vector<bool> visto(w.times.size(), false);
        // Walking backwards meets each club first at its last retirement; the reversal then
        // restores time order. Retirements at clubs 7, 3, 7 are collected as 7, 3 and counted as
        // 3, 7.
        for (size_t i = aposentaram.size(); i-- > 0;) {
            const int t = aposentaram[i];
            if (!visto[static_cast<size_t>(t)]) {
                visto[static_cast<size_t>(t)] = true;
                ordem.push_back(t);
            }
        }
        std::reverse(ordem.begin(), ordem.end());
        contaelencos(w, ordem);
    }
    // The wage bills of the new wages and youngsters, counted once: nothing
    // since the wages were set reads or moves them.
    somasalarios(w);

    {
        // Listing the surplus moves nobody: every club's players are listed once.
        for (int t = 0; t < emjogo; ++t) excedentesavenda(w, t, elencoclube(w, t));
    }
    listaavenda(w);
    // The trades still run under the old season number, after retirements and new wages have
    // settled the squads.
    transferenciasia(w);

    // From here on g.temporada is the new season, which is what the tournament-year tests below
    // see.
    g.temporada += 1;
    for (auto& pote : g.potes)
        for (int32_t& x : pote) x = -1;
    for (tecnico_& m : w.tecnicos) m.naselecao = 0;

    if (g.copadomundoon && anocopadomundo(w)) {
        g.convocacaovista = 0;
        preparacopadomundo(w);
        verificatorneio(w, 7);
    }
    if (g.copaamericaon && anocopaamerica(w)) {
        g.convocacaovista = 0;
        sorteiacopaamerica(w);
        verificatorneio(w, 8);
    }
    if (g.eurocopaon && anoeurocopa(w)) {
        g.convocacaovista = 0;
        sorteiaeurocopa(w);
        verificatorneio(w, 9);
    }

    iniciacalendario(w);
    // The second argument is the kind of competition, numbered like the day kinds: 1 for the
    // leagues, 3 for the states, 2 for the national cups. The third is the country's or the
    // state's row.
    for (size_t l = 0; l < w.paises.size(); ++l) geratabela(w, 1, static_cast<int>(l));
    if (g.estaduaison)
        for (int s = 0; s <= 26; ++s)
            if (w.estaduais[s].ativo) geratabela(w, 3, s);
    if (g.copanacional)
        for (size_t l = 0; l < w.paises.size(); ++l) geratabela(w, 2, static_cast<int>(l));
    // Passes the season just finished: when season 5 has ended, g.temporada is already 6 and the
    // draw receives 5.
    if (g.continentalon) sorteiacontinentais(w, g.temporada - 1, 1);
    if (g.copanacional)
        for (size_t l = 0; l < w.paises.size(); ++l) sorteiacopanacional(w, static_cast<int>(l));
    premiostemporada(w);
}

}  // namespace vz
