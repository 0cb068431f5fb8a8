/*
 * Links managers to clubs and finds successors for them. assumetime and deixatime write the club's
 * and the manager's side of the link together, then refresh the human slots, the flags for places
 * where a human plays and a human's squad. The searches return a row of w.tecnicos or -1 and
 * change no links; novotecnico and escolhetecnico chain them from the closest match to the widest.
 * A manager they return may still run another club, so deixatime has to run for him before
 * assumetime.
 */
#include "career/managers.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <string_view>

#include "club/values.h"
#include "news/news.h"
#include "season/calendar.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/finance_record.h"
#include "shell/lookups.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kSemHumano = 5000;  // an empty human slot while the slots are sorted

// Names of new managers (common names, no real person meant).
constexpr std::array<std::string_view, 11> kNomes = {"Antônio", "Carlos",  "Eduardo", "Fernando",
                                                     "Geraldo", "Joaquim", "Luís",    "Márcio",
                                                     "Osvaldo", "Renato",  "Valdir"};
constexpr std::array<std::string_view, 11> kSobrenomes = {
    "Almeida",  "Barbosa",  "Cardoso", "Duarte",   "Fagundes", "Godoy",
    "Meireles", "Nogueira", "Prado",   "Quintela", "Teixeira"};

time_& clube(World& w, int t) { return w.times[static_cast<size_t>(t)]; }
tecnico_& tecnico(World& w, int t) { return w.tecnicos[static_cast<size_t>(t)]; }

// Players of the club (rows from 1, in index order): no sale listing, top
// morale, no loan offer and a contract of 10 to 39 weeks. The club's list
// holds exactly its players, ascending, so the retired players' rows of a
// long career are never read.
void renovaelenco(World& w, int time) {
    for (const int32_t j : elencoclube(w, time)) {
        jogador_& p = w.jogadores[static_cast<size_t>(j)];
        p.avenda = 0;
        p.moral = 3;
        p.moralaux = 1;
        if (p.emprestado == 1) p.emprestado = 0;
        contratosemanas(w, 10 + w.rng.Random(30), static_cast<int>(j));
    }
}

// Free for a computer club: without a club, not a human, never a removed one.
bool livre(const tecnico_& t) {
    return t.empregado == 0 && t.humano == 0 && t.afastado == 0 && !t.nome.empty();
}

// The club at position p (1-based) of division d (1-based) of a country row;
// -1 for an empty slot or a place outside the table.
int nalinha(const World& w, int linha, int d, int p) {
    if (linha < 0 || linha >= static_cast<int>(w.paises.size()) || d < 1 || d > 4 || p < 1 ||
        p > 20)
        return -1;
    const int t = w.paises[static_cast<size_t>(linha)].classificacaofinal[d - 1][p - 1];
    return w.timeValido(t) ? t : -1;
}

}  // namespace

// Overwrites both links without looking at the old ones. If the club still has a manager, or the
// manager a club, deixatime must have run first, or the other side keeps pointing here and a human
// is counted twice in numhumanos.
void assumetime(World& w, int time, int tec) {
    if (!w.timeValido(time) || !w.tecnicoValido(tec)) return;
    time_& c = clube(w, time);
    tecnico_& t = tecnico(w, tec);
    c.tecnico = tec;
    t.time = time;
    t.empregado = 1;
    // tecnicotroca accepts only managers whose carencia is 0, so it cannot poach the new man while
    // this count is above zero.
    t.carencia = 5;

    c.confianca = 100;
    c.torcida = 80;
    if (time < static_cast<int>(w.financas.size()))
        w.financas[static_cast<size_t>(time)].divida = 0;

    // Ticket prices of the division; a division outside the table (the
    // regional division) keeps the club's own.
    if (c.divisao >= 0 && c.divisao <= 4)
        for (int s = 1; s <= 4; ++s) c.ingresso[s] = w.precoingresso[c.divisao][s];

    if (t.humano) {
        // Set before atualizahumanos runs below, which reads this flag to rebuild the state flags.
        c.humano = 1;
        ++w.geral.numhumanos;
        bool vaga = false;
        for (int k = 1; k <= 6 && !vaga; ++k)
            if (w.geral.humanos[k] == -1) {
                w.geral.humanos[k] = time;
                vaga = true;
            }
        // At most six humans: the caller has always freed a slot before.
        assert(vaga);
        atualizahumanos(w);
        const int linha = indicepais(w, c.pais);
        if (linha >= 0) w.paises[static_cast<size_t>(linha)].comhumano = 1;
        // This has to follow atualizahumanos, which clears each state's flag and sets it again
        // only for human clubs found in the groups. A human club outside the groups gets its state
        // marked here.
        if (w.geral.estaduaison && c.pais == kPaisBrasil && c.estado >= 0 &&
            c.estado <= kUltimoEstado && w.estaduais[c.estado].ativo)
            w.estaduais[c.estado].comhumano = 1;
        renovaelenco(w, time);
    }

    // -1 means no budget is set: a club whose division is not 0 to 4 keeps its cash. Division 4,
    // for example, gets 1000000 plus 0 to 499999, so at most 1499999 before paraMoeda.
    int orcamento = -1;
    switch (c.divisao) {
    case 0: orcamento = 500000 + w.rng.Random(200000); break;
    case 1: orcamento = 6000000 + w.rng.Random(2000000); break;
    case 2: orcamento = 4000000 + w.rng.Random(1000000); break;
    case 3: orcamento = 2000000 + w.rng.Random(1000000); break;
    case 4: orcamento = 1000000 + w.rng.Random(500000); break;
    default: break;
    }
    if (orcamento >= 0) c.caixa = paraMoeda(orcamento);

    w.trocastecnicos.push_back({tec, w.geral.temporada, time});
}

void deixatime(World& w, int time, int tec) {
    if (!w.timeValido(time) || !w.tecnicoValido(tec)) return;
    time_& c = clube(w, time);
    tecnico_& t = tecnico(w, tec);

    t.divisaooferta = c.divisao;
    // A human leaving a second division in a country of two divisions, in a
    // game of four divisions of ten, is offered the fourth-division jobs.
    if (t.humano && w.geral.formato == 4 && c.divisao == 2) {
        const int linha = indicepais(w, c.pais);
        if (linha >= 0 && w.paises[static_cast<size_t>(linha)].numdivisoes == 2)
            t.divisaooferta = 4;
    }
    t.time = -1;
    t.timeanterior = time;
    t.empregado = 0;
    c.tecnico = -1;

    // For a computer manager the work ends here; the squad, friendlies and messages are touched
    // only when a human goes.
    if (!t.humano) return;
    renovaelenco(w, time);
    // Cleared before the calls below, because atualizahumanos, humanosnopais and humanosnoestado
    // read this flag and would still count the club.
    c.humano = 0;
    --w.geral.numhumanos;
    for (int k = 1; k <= 6; ++k)
        if (w.geral.humanos[k] == time) w.geral.humanos[k] = -1;
    atualizahumanos(w);
    if (w.geral.tipo != 0) cancelaamistosos(w, time);
    apagamensagens(w, time);
    // The country stays marked while another human club remains in it. With two human clubs in one
    // country, the first departure leaves a count of 1 and the flag untouched.
    const int linha = indicepais(w, c.pais);
    if (linha >= 0 && humanosnopais(w, c.pais) == 0)
        w.paises[static_cast<size_t>(linha)].comhumano = 0;
    if (w.geral.estaduaison && c.pais == kPaisBrasil && c.estado >= 0 &&
        c.estado <= kUltimoEstado && humanosnoestado(w, c.estado) == 0)
        w.estaduais[c.estado].comhumano = 0;
}

void atualizahumanos(World& w) {
    // Slots 12, -1, 3, -1, -1, -1 become 12, 5000, 3, 5000, 5000, 5000, sort to 3, 12 and four
    // times 5000, and are written back as 3, 12, -1, -1, -1, -1.
    std::array<int, 6> slots{};
    for (int k = 1; k <= 6; ++k)
        slots[k - 1] = w.geral.humanos[k] == -1 ? kSemHumano : w.geral.humanos[k];
    std::sort(slots.begin(), slots.end());
    for (int k = 1; k <= 6; ++k)
        w.geral.humanos[k] = slots[k - 1] == kSemHumano ? -1 : slots[k - 1];

    if (!w.geral.estaduaison) return;
    for (int e = 0; e <= 26; ++e) {
        estadual_& est = w.estaduais[e];
        est.comhumano = 0;
        const int ultimo = std::min(est.numgrupos, 4);
        for (int g = 0; g <= ultimo && !est.comhumano; ++g)
            for (int s = 0; s < 6; ++s) {
                const int t = est.grupos[g][s];
                if (w.timeValido(t) && w.times[static_cast<size_t>(t)].humano) {
                    est.comhumano = 1;
                    break;
                }
            }
    }
}

int humanosnopais(const World& w, int pais) {
    int n = 0;
    const int fim = std::min<int>(w.geral.numtimes, static_cast<int>(w.times.size()));
    for (int t = 0; t < fim; ++t)
        if (w.times[static_cast<size_t>(t)].pais == pais && w.times[static_cast<size_t>(t)].humano)
            ++n;
    return n;
}

int humanosnoestado(const World& w, int estado) {
    int n = 0;
    const int fim = std::min<int>(w.geral.numtimes, static_cast<int>(w.times.size()));
    for (int t = 0; t < fim; ++t)
        if (w.times[static_cast<size_t>(t)].estado == estado &&
            w.times[static_cast<size_t>(t)].humano)
            ++n;
    return n;
}

int tecnicolivre(const World& w, int pais) {
    for (size_t i = 0; i < w.tecnicos.size(); ++i)
        if (livre(w.tecnicos[i]) && (pais == -1 || w.tecnicos[i].pais == pais))
            return static_cast<int>(i);
    return -1;
}

int tecniconivel(const World& w, int pais, int divisao) {
    for (size_t i = 0; i < w.tecnicos.size(); ++i) {
        const tecnico_& t = w.tecnicos[i];
        if (livre(t) && (pais == -1 || t.pais == pais) && t.divisaooferta == divisao)
            return static_cast<int>(i);
    }
    return -1;
}

int tecnicotroca(World& w, int pais, int divisao, int time, int& timeanterior) {
    timeanterior = -1;
    const int linha = indicepais(w, pais);
    if (linha < 0) return -1;
    const pais_& p = w.paises[static_cast<size_t>(linha)];
    const int formato = w.geral.formato;

    int fundo, topo, inicio;
    if (formato == 2) {
        fundo = 17 + w.rng.Random(3);
        topo = 5;
        inicio = 2 + w.rng.Random(3);
    } else {
        fundo = 10;
        topo = 3;
        inicio = 2;
    }

    int modo = w.rng.Random(2);  // 0 the same division, 1 the division below
    if (w.geral.tipo == 1 && w.timeValido(time)) {
        // On a league day a club low in the table looks below more often.
        const int posicao = clube(w, time).classificacao[1];
        if (formato == 2) {
            // With Random(100) giving 0 to 99, "> 20" holds for 79 values, "> 50" for 49 and ">
            // 70" for 29. A place number under 6 keeps the even draw made above.
            if (posicao >= 16)
                modo = w.rng.Random(100) > 20 ? 1 : 0;
            else if (posicao >= 11)
                modo = w.rng.Random(100) > 50 ? 1 : 0;
            else if (posicao >= 6)
                modo = w.rng.Random(100) > 70 ? 1 : 0;
        } else if (posicao >= 6) {
            modo = w.rng.Random(100) > 20 ? 1 : 0;
        }
    }
    // The search stays in the same division when the club is in the format's last one, or when the
    // country plays fewer divisions than the format, even if one lies below.
    if (divisao == formato || formato > p.numdivisoes) modo = 0;

    auto candidato = [&](int t) {
        if (t < 0 || t == time) return -1;
        const time_& c = w.times[static_cast<size_t>(t)];
        if (c.humano || !w.tecnicoValido(c.tecnico)) return -1;
        return w.tecnicos[static_cast<size_t>(c.tecnico)].carencia == 0 ? c.tecnico : -1;
    };
    // The cap sends a club of division 4 in a country of two divisions to division 2. With modo 0,
    // division 0 stays 0, for which nalinha finds no club, so the search ends with -1.
    const int d = std::min(modo == 0 ? divisao : divisao + 1, p.numdivisoes);
    if (modo == 0) {
        // Upwards from the bottom, so the worst placed eligible club loses its manager first and
        // the places above topo are spared.
        for (int pos = fundo; pos >= topo; --pos) {
            const int t = nalinha(w, linha, d, pos);
            const int tec = candidato(t);
            if (tec >= 0) {
                timeanterior = t;
                return tec;
            }
        }
    } else {
        // Downwards from near the top: in the lower division the best placed eligible club comes
        // first.
        for (int pos = inicio; pos <= fundo; ++pos) {
            const int t = nalinha(w, linha, d, pos);
            const int tec = candidato(t);
            if (tec >= 0) {
                timeanterior = t;
                return tec;
            }
        }
    }
    return -1;
}

int timesemdivisao(const World& w, int pais) {
    const int fim = std::min<int>(w.geral.numtimes, static_cast<int>(w.times.size()));
    for (int t = 0; t < fim; ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        if (!c.humano && c.pais == pais && c.divisao == 0 && c.tecnico >= 0) return t;
    }
    return -1;
}

std::string nomealeatorio(World& w) {
    // Two statements fix the order of the draws; inside one expression C++ would leave open which
    // name is drawn first.
    const std::string_view nome = kNomes[static_cast<size_t>(w.rng.Random(11))];
    const std::string_view sobrenome = kSobrenomes[static_cast<size_t>(w.rng.Random(11))];
    return std::string(nome) + " " + std::string(sobrenome);
}

int novotecnico(World& w, int time) {
    if (!w.timeValido(time)) return -1;
    const int pais = clube(w, time).pais, divisao = clube(w, time).divisao;
    int t = tecniconivel(w, pais, divisao);
    if (t < 0) t = tecnicolivre(w, pais);
    // Only clubs of division 2 or lower take a manager from a club without a division; clubs of
    // division 1 or 0 go straight on to free managers of other countries.
    if (t < 0 && divisao >= 2) {
        const int outro = timesemdivisao(w, pais);
        if (outro >= 0) t = clube(w, outro).tecnico;
    }
    if (t < 0) t = tecnicolivre(w, -1);
    if (t >= 0) return t;

    tecnico_ novo{};
    novo.nome.setUtf8(nomealeatorio(w));
    novo.time = -1;
    novo.timeanterior = -1;
    novo.pais = pais;
    novo.divisaooferta = divisao;
    // Appending keeps the row indexes valid but may move the vector, so references into w.tecnicos
    // taken before this call must not be used after it.
    w.tecnicos.push_back(novo);
    return static_cast<int>(w.tecnicos.size()) - 1;
}

// Unlike novotecnico, this tries poaching right after the level match and never creates a manager:
// with no candidate, achou stays false and the caller has to cope. Only tecnicotroca fills
// anterior, so a value other than -1 says the new man must first leave that club.
escolhatecnico_ escolhetecnico(World& w, int time) {
    escolhatecnico_ e;
    if (!w.timeValido(time)) return e;
    const int pais = clube(w, time).pais, divisao = clube(w, time).divisao;
    const int antigo = clube(w, time).tecnico;
    int anterior = -1;
    int novo = tecniconivel(w, pais, divisao);
    if (novo < 0) novo = tecnicotroca(w, pais, divisao, time, anterior);
    if (novo < 0) novo = tecnicolivre(w, pais);
    if (novo < 0) novo = tecnicolivre(w, -1);
    if (novo < 0) return e;
    e.achou = true;
    e.novo = novo;
    e.antigo = antigo;
    e.timeanterior = anterior;
    return e;
}

}  // namespace vz
