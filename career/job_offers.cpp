/*
 * Fills the world's list of club offers for a manager, shows it and carries out the move he
 * accepts. Three generators write the list: one for a manager without a club and two that judge a
 * club's season, by confidence and final places. Each clears the list first and picks clubs from
 * the countries' final tables, passing over those run by humans. mostrapropostas then asks the
 * dialog, hands the chosen slot to assumeproposta and empties the list, so a generator has to run
 * before it. The order of the random draws is part of the result, as they all come from the
 * world's one generator.
 */
#include "career/job_offers.h"

#include "career/internal.h"
#include "career/managers.h"
#include "club/values.h"
#include "news/news.h"
#include "shell/characteristics.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/manager_record.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kSorteiosPosicao = 100;  // state-round position draws before a slot is given up

// The club at place p (1-based) of division d (1-based) of a country row; -1
// for an empty slot or a place outside the table.
int natabela(const World& w, int linha, int d, int p) {
    // Callers pass rows, divisions and places they have only drawn or computed, such as row -1 for
    // a country without a league or division 0, and rely on getting -1 here.
    if (linha < 0 || linha >= static_cast<int>(w.paises.size()) || d < 1 || d > 4 || p < 1 ||
        p > 20)
        return -1;
    const int t = w.paises[static_cast<size_t>(linha)].classificacaofinal[d - 1][p - 1];
    return w.timeValido(t) ? t : -1;
}

// A row outside the table counts as having 0 divisions, which natabela then answers with -1 for
// each place.
int numdivisoes(const World& w, int linha) {
    return linha >= 0 && linha < static_cast<int>(w.paises.size())
               ? w.paises[static_cast<size_t>(linha)].numdivisoes
               : 0;
}

// Indexes the club table unchecked, so callers test t >= 0 first.
bool humano(const World& w, int t) { return w.times[static_cast<size_t>(t)].humano != 0; }

void limpalista(World& w) {
    for (int& s : w.listapropostas) s = -1;
}

// Puts a club in the first empty slot.
void oferece(World& w, int time) {
    // With no slot at -1 left the offer is dropped without notice.
    for (int& s : w.listapropostas)
        if (s == -1) {
            s = time;
            return;
        }
}

// A uniform draw over the rows of paises.
int paisaleatorio(World& w) { return w.rng.Random(static_cast<int>(w.paises.size())); }

// A random country row other than `proprio` (there are at least two).
int outropais(World& w, int proprio) {
    // Redraws until the row differs, so with a single row equal to `proprio` it would never end;
    // callers check that paises has at least two rows.
    int r = paisaleatorio(w);
    while (r == proprio) r = paisaleatorio(w);
    return r;
}

// Walks places de..ate (either direction) of a division; the first club not
// run by a human is offered.
void percorre(World& w, int linha, int d, int de, int ate, bool exigeestadual = false) {
    // From 6 to 1 the step is -1 and the walk climbs the table; from 3 to 10 it goes down. Equal
    // ends look at that one place.
    const int passo = de <= ate ? 1 : -1;
    for (int p = de;; p += passo) {
        const int t = natabela(w, linha, d, p);
        if (t >= 0 && !humano(w, t) &&
            (!exigeestadual || w.times[static_cast<size_t>(t)].divestadual > 0)) {
            oferece(w, t);
            return;
        }
        // Tested after the place was looked at, so `ate` itself is included. The end must be
        // reached by an exact match, which the step of 1 towards it guarantees.
        if (p == ate) return;
    }
}

// A club takes a human who has no club and qualifies for his offers.
bool qualifica(const World& w, int t, int anterior) {
    // The t >= 0 test must stay first, as humano indexes with t. The last test keeps a club from
    // filling two slots, and `anterior` keeps the manager's previous club from calling him back.
    return t >= 0 && !humano(w, t) && t != anterior && !nalistapropostas(w, t);
}

}  // namespace

bool nalistapropostas(const World& w, int time) {
    for (int s : w.listapropostas)
        if (s == time) return true;
    return false;
}

// Slot 0 alone decides: when it is empty, offers in later slots are not shown.
bool temproposta(const World& w) {
    const int t = w.listapropostas[0];
    return w.timeValido(t) && indicepais(w, w.times[static_cast<size_t>(t)].pais) >= 0;
}

// Slot 1 is drawn in the manager's own country, later slots possibly abroad. For each slot a
// division near his level is chosen, then a place in its lower part. Game type 3 has its own
// shorter draw, limited to the own country.
void propostasdesempregado(World& w, int pais, int tecnico) {
    limpalista(w);
    if (!w.tecnicoValido(tecnico) || w.paises.empty()) return;
    const tecnico_& tec = w.tecnicos[static_cast<size_t>(tecnico)];
    const int anterior = tec.timeanterior;
    int nivel = tec.divisaooferta;
    const int proprio = indicepais(w, pais);
    const int formato = w.geral.formato;

    if (w.geral.tipo == 3) {
        const int n = 1 + w.rng.Random(2);
        int d = nivel;
        // Without a level he starts in the country's last division, or in 4 for Brazil when both
        // state flags are on.
        if (d <= 0) {
            d = numdivisoes(w, proprio);
            if (pais == kPaisBrasil && w.geral.estaduaison && w.geral.regional) d = 4;
        }
        for (int k = 0; k < n; ++k)
            for (int s = 0; s < kSorteiosPosicao; ++s) {
                // Random(n) gives 0 to n-1, so format 2 draws places 10 to 20 and the others 4 to
                // 10.
                const int p = formato == 2 ? 20 - w.rng.Random(11) : 10 - w.rng.Random(7);
                const int t = natabela(w, proprio, d, p);
                if (qualifica(w, t, anterior) && w.times[static_cast<size_t>(t)].noestadual) {
                    w.listapropostas[k] = t;
                    break;
                }
            }
        return;
    }

    int n = 1 + w.rng.Random(4);
    // Up to four slots are tried, but at most two in format 2 for a manager with no level or in
    // division 4.
    if (formato == 2 && (nivel == 0 || nivel >= 4) && n > 2) n = 2;
    for (int k = 1; k <= n; ++k) {
        int linha = proprio;
        if (k > 1) {
            // Drawn even when the next line puts the own country back, so the number of draws
            // stays the same in both cases.
            linha = paisaleatorio(w);
            if (formato == 2 && (nivel == 0 || nivel >= 3)) linha = proprio;
        }
        const int divisoes = numdivisoes(w, linha);
        // Set once and kept for the later slots: a manager without a level takes the last division
        // of the first country, even when a later slot looks at another one.
        if (nivel == 0) nivel = divisoes;

        int d;
        // Level 3 in a country of four divisions gives division 3 in 69% of cases, 2 in about 6%
        // and 4 in the remaining 25% or so.
        if (w.rng.Random(100) > 30 && nivel > 0)
            d = nivel;
        else if (w.rng.Random(100) < 20 && nivel < 4)
            d = nivel - 1;
        else if (nivel > 0 && divisoes > nivel)
            d = nivel + 1;
        else
            d = divisoes;
        // Level 1 minus 1 gives 0 and becomes division 1. The cap comes last, so level 4 in a
        // country of two divisions ends in division 2, and a row without divisions ends at 0,
        // where no club is found.
        if (d == 0) d = 1;
        if (d < 0) d = divisoes;
        if (d > divisoes) d = divisoes;

        // The places drawn: from `topo` down `faixa` places.
        int topo, faixa;
        // The ranges are places 4 to 10 in format 4, 6 to 15 or 7 to 12 in division 4 depending on
        // turno, and 10 to 20 otherwise.
        if (formato == 4) {
            topo = 10;
            faixa = 7;
        } else if (d == 4) {
            topo = w.geral.turno == 1 ? 15 : 12;
            faixa = w.geral.turno == 1 ? 10 : 6;
        } else {
            topo = 20;
            faixa = 11;
        }
        // The place is drawn until its club qualifies; when none of those
        // places can, the slot stays empty.
        bool alguem = false;
        // Scans exactly the places the loop below can draw. If the two ranges drift apart, that
        // loop could run forever looking for a club it cannot reach.
        for (int p = topo - faixa + 1; p <= topo && !alguem; ++p)
            alguem = qualifica(w, natabela(w, linha, d, p), anterior);
        while (alguem) {
            const int t = natabela(w, linha, d, topo - w.rng.Random(faixa));
            if (qualifica(w, t, anterior)) {
                w.listapropostas[k - 1] = t;
                break;
            }
        }
    }
}

// At most one offer results, as each case makes a single walk. The club needs confidence above 80
// and a high enough league place; its division then decides which division calls, usually a higher
// one, or a first division abroad for a club already at the top.
void propostasmeiotemporada(World& w, int time) {
    limpalista(w);
    if (!w.timeValido(time) || w.paises.empty()) return;
    const time_& c = w.times[static_cast<size_t>(time)];
    int r = paisaleatorio(w);
    const int posicao = c.classificacao[1];
    auto bem = [&](int limite) { return c.confianca > 80 && posicao >= 1 && posicao <= limite; };
    // Where a leader, a national-cup finalist or a state finalist starts.
    auto inicio = [&] {
        // The last test that holds wins: a leader whose classificacao[3] is 3 starts at place 5,
        // not 3.
        int s = 1;
        if (posicao == 1) s = 3;
        if (c.classificacao[2] == 2) s = 4;
        if (c.classificacao[3] == 3) s = 5;
        return s;
    };
    const int proprio = indicepais(w, c.pais);
    const bool variospaises = w.paises.size() >= 2;

    if (w.geral.formato == 4) {
        switch (c.divisao) {
        case 4: {
            int u;
            // The step up is 3 divisions in 1% of cases, otherwise mostly 1 and sometimes 2. The
            // walk climbs from place 6, so the weakest of those clubs is asked first.
            if (w.rng.Random(100) > 98)
                u = 3;
            else
                u = w.rng.Random(100) > 30 ? 1 : 2;
            if (bem(2)) percorre(w, r, 4 - u, 6, 1);
            break;
        }
        case 3: {
            const int u = w.rng.Random(100) > 10 ? 1 : 2;
            if (bem(2)) percorre(w, r, 3 - u, 6, 1);
            break;
        }
        case 2:
            if (bem(3)) percorre(w, r, 1, inicio(), 10);
            break;
        case 1:
            if (variospaises && bem(2)) {
                r = outropais(w, proprio);
                int s = inicio();
                if (w.rng.Random(100) > 98) s = 2;
                percorre(w, r, 1, s, 10);
            }
            break;
        default: break;
        }
        return;
    }

    // Starting places for the walks up to place 4; a lower place in the table means a weaker club
    // calls.
    static constexpr int kInicios[5] = {19, 18, 16, 13, 10};
    switch (c.divisao) {
    case 4:
        if (bem(3)) percorre(w, r, 3, kInicios[w.rng.Random(5)], 4);
        break;
    case 3:
        if (bem(4)) percorre(w, r, 2, kInicios[w.rng.Random(5)], 4);
        break;
    case 2:
        if (bem(4)) {
            // Starts at places 8 to 15 in 19% of cases, else 14 to 19, and climbs to place 5.
            const int s = w.rng.Random(100) > 80 ? 8 + w.rng.Random(8) : 14 + w.rng.Random(6);
            percorre(w, r, 1, s, 5);
        }
        break;
    case 1:
        if (variospaises && bem(3)) {
            r = outropais(w, proprio);
            const int s = 2 + w.rng.Random(posicao + 2);  // 2..4, 2..5, 2..6 by place 1..3
            percorre(w, r, 1, s, 10);
        }
        break;
    default: break;
    }
}

// Makes up to four walks, one abroad and three at home, each adding at most one club. The slots
// fill in that order, so an offer from abroad comes first.
void propostasfimtemporada(World& w, int time) {
    limpalista(w);
    if (!w.timeValido(time)) return;
    const time_& c = w.times[static_cast<size_t>(time)];
    const int posicao = c.classificacao[1];
    const int proprio = indicepais(w, c.pais);

    // Abroad.
    if (w.rng.Random(100) > 10 && c.divisao == 1 && w.paises.size() >= 2 && c.confianca >= 81 &&
        posicao >= 1 && posicao <= 4) {
        const int r = outropais(w, proprio);
        // A club with none of the three marks draws from the widest range.
        int n = 6;
        if (c.classificacao[3] < 4)
            n = 6;
        else if (c.classificacao[2] == 2)
            n = 4;
        else if (posicao == 1)
            n = 3;
        // In 1% of cases the start is narrowed to place 1 or 2.
        if (w.rng.Random(100) > 98) n = 2;
        percorre(w, r, 1, 1 + w.rng.Random(n), 10);
    }

    // Brazil's clubs also call from its fourth and first divisions.
    if (c.pais == kPaisBrasil && numdivisoes(w, proprio) == 4 && c.divisao == 1 && posicao >= 1 &&
        posicao <= 10) {
        // Climbs from a place between 10 and 14 up to 4; while the state championships are on,
        // only clubs with a state division count.
        percorre(w, proprio, 4, 10 + w.rng.Random(5), 4, w.geral.estaduaison != 0);
        int p = 2 + w.rng.Random(4);
        // The draw stands before the place test, so it is used up whether or not the club is the
        // leader.
        if (w.rng.Random(100) > 30 && posicao == 1) percorre(w, proprio, 1, p, 20);
        p = 12 + w.rng.Random(7);
        if (w.rng.Random(100) > 30) percorre(w, proprio, 1, p, 20);
    }
}

int mostrapropostas(World& w) {
    int tomado = -1;
    if (temproposta(w)) {
        PedidoPropostas pedido;
        pedido.tecnico = w.geral.tecnicoatual;
        // The first offer is shown (temproposta); the others only when their
        // club's country plays a league.
        for (int k = 0; k < 4; ++k) {
            const int t = w.listapropostas[k];
            if (w.timeValido(t) &&
                (k == 0 || indicepais(w, w.times[static_cast<size_t>(t)].pais) >= 0))
                pedido.times[k] = t;
        }
        const RespostaPropostas r = decisoes(w).propostas(w, pedido);
        int escolha = r.escolha;
        // An automatic answer takes the first offer for a manager without a club and declines for
        // one who has a club.
        if (r.automatico) {
            const int tec = w.geral.tecnicoatual;
            escolha =
                w.tecnicoValido(tec) && w.tecnicos[static_cast<size_t>(tec)].time < 0 ? 0 : -1;
        }
        if (escolha >= 0 && escolha < 4 && pedido.times[escolha] >= 0) {
            tomado = w.listapropostas[escolha];
            assumeproposta(w, escolha);
        }
    }
    // Cleared only now because assumeproposta reads the chosen club from the list; a declined
    // offer does not survive the call.
    limpalista(w);
    return tomado;
}

void assumeproposta(World& w, int slot) {
    if (slot < 0 || slot > 3) return;
    const int x = w.listapropostas[slot];
    const int h = w.geral.tecnicoatual;
    if (!w.timeValido(x) || !w.tecnicoValido(h)) return;
    // Both the offering club's manager and the human's present club are read before any move, so
    // the exchange below works from the old pairing.
    const int y = w.times[static_cast<size_t>(x)].tecnico;
    const int c = w.tecnicos[static_cast<size_t>(h)].time;
    if (c < 0) {
        if (y >= 0) deixatime(w, x, y);
        assumetime(w, x, h);
    } else {
        // The offering club's manager takes over the human's old club.
        if (y >= 0) deixatime(w, x, y);
        // Both clubs are vacated before either is filled. If the offering club had no manager,
        // nobody is put in the human's old club here.
        deixatime(w, c, h);
        if (y >= 0) assumetime(w, c, y);
        assumetime(w, x, h);
    }
    // The club's players, ascending (its list holds exactly them).
    for (const int32_t j : elencoclube(w, x)) {
        // Each player gets the same fresh morale and his own draw of 10 to 39 for the contract;
        // walking in ascending order ties each draw to the same player.
        jogador_& p = w.jogadores[static_cast<size_t>(j)];
        p.moral = 3;
        p.moralaux = 1;
        contratosemanas(w, 10 + w.rng.Random(30), j);
    }
    addmensagem(w, x, kMsgBoasVindas, 1, 0, 0, 0);
}

// Builds a line such as "Alvorada(Brasil) - 2ª divisão". A country id outside the name table
// leaves the brackets empty, and division 0 reads as regional.
std::string textoproposta(const World& w, int time) {
    if (!w.timeValido(time)) return {};
    const time_& c = w.times[static_cast<size_t>(time)];
    const std::string pais = c.pais >= 0 && c.pais < kNumPaises
                                 ? std::string(nomespaises[static_cast<size_t>(c.pais)])
                                 : std::string();
    const std::string divisao =
        c.divisao == 0 ? "Divisão regional" : std::to_string(c.divisao) + "ª divisão";
    return c.nome.utf8() + "(" + pais + ") - " + divisao;
}

std::vector<LinhaElencoProposta> elencoproposta(const World& w, int time) {
    std::vector<LinhaElencoProposta> linhas;
    const std::vector<int32_t> doclube = linhasdotime(w, time);
    // One pass per position groups the squad by position 0 to 4 and keeps the club list's order
    // within each; a player with another position value is left out.
    for (int pos = 0; pos <= 4; ++pos)
        for (const int32_t j : doclube) {
            const jogador_& p = w.jogadores[static_cast<size_t>(j)];
            if (p.time != time || p.posicao != pos) continue;
            LinhaElencoProposta l;
            l.jogador = j;
            l.idolo = p.idolo != 0;
            l.posicao = std::string(posicoes[static_cast<size_t>(pos)].substr(0, 1));
            l.nome = p.nome.utf8();
            l.forca = p.forca;
            l.energia = std::to_string(p.energia) + "%";
            l.salario = formatanumero(static_cast<int32_t>(unidadesMoeda(p.salario)));
            l.passe = formatanumero(static_cast<int32_t>(unidadesMoeda(p.passe)));
            l.caracteristica = siglascaracteristicas(p.caract1, p.caract2);
            l.idade = p.idade;
            linhas.push_back(std::move(l));
        }
    return linhas;
}

}  // namespace vz
