/*
 * Closes the season of the 27 states: finds each champion from the two final legs, records
 * honours, points and money, and returns the rows to show. With the regional option on, the
 * results are also written into w.colocacoesestaduais, which then supplies the clubs of Brazil's
 * division 4. The dismissal step is a separate call that reads the clubs' divisions, so it has to
 * come after the evaluation: a club just placed in division 4 keeps its manager.
 */
#include "loop/state_finals.h"

#include <algorithm>

#include "career/archives.h"
#include "career/firings.h"
#include "career/statistics.h"
#include "loop/internal.h"
#include "season/fixtures.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/invitation_record.h"
#include "shell/lookups.h"
#include "shell/main_record.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/scorer_record.h"
#include "shell/sorting.h"
#include "shell/state_championship_record.h"
#include "shell/state_placing_record.h"
#include "shell/world.h"

namespace vz {

using namespace jogo_interno;

// Aggregate goals matter only when each side won one leg: 0-1 and then 3-1 gives one leg each and
// 3-2 overall, so the result is 1. Two draws are level on both counts and fall to the last return.
int decidefinalestadual(int a, int b, int c, int d) {
    const int pernasvencedor = (a > b) + (c > d);
    const int pernasvice = (b > a) + (d > c);
    if (pernasvencedor != pernasvice) return pernasvencedor > pernasvice ? 1 : 2;
    if (a + c != b + d) return a + c > b + d ? 1 : 2;
    return 1;
}

namespace {

std::string nome(const World& w, int t) {
    const time_* c = clube(w, t);
    return c ? c->nome.utf8() : std::string();
}

}  // namespace

RelatorioEstaduais campeoesestaduais(World& w) {
    geral_& g = w.geral;
    RelatorioEstaduais r;
    r.titulo = "Campeões Estaduais " + std::to_string(2010 + g.temporada);

    // A pass of its own, so that a state skipped below for lack of a valid finalist still has its
    // scorers paid. A state with numgrupos 0 pays none, and levels above 4 are ignored.
    for (int s = 0; s <= 26; ++s) {
        if (!w.estaduais[s].ativo) continue;
        for (int nivel = 1; nivel <= std::clamp<int>(w.estaduais[s].numgrupos, 0, 4); ++nivel)
            premiaartilheiro(w, 3, -1, -1, s, nivel);
    }

    for (int s = 0; s <= 26; ++s) {
        const estadual_& e = w.estaduais[s];
        if (!e.ativo) continue;
        const int* f = e.golsfinal;
        const bool vencedor = decidefinalestadual(f[0], f[1], f[2], f[3]) == 1;
        const int campeao = vencedor ? e.finalistas[0] : e.finalistas[1];
        const int vice = vencedor ? e.finalistas[1] : e.finalistas[0];
        // Everything after this indexes w.times by both finalists without another check, so one
        // unresolved club skips the whole state, including its row.
        if (!clube(w, campeao) || !clube(w, vice)) continue;
        const int tec = tecnicodotime(w, campeao);

        addtitulo(w, 3, campeao, -1, -1, s, 1, 1);
        addtitulo(w, 3, vice, -1, -1, s, 1, 2);
        addcampeao(w, 3, campeao, tec, s, 1, kPaisBrasil);
        // The finalists' places must be written before divisaoregional runs, because its sort
        // ranks by posicao within a group.
        if (g.regional)
            for (colocacaoestadual_& c : w.colocacoesestaduais) {
                if (c.time == campeao) c.posicao = 1;
                if (c.time == vice) c.posicao = 2;
            }

        LinhaCampeaoEstadual l;
        l.estado = s;
        l.sigla = std::string(siglasestados[static_cast<size_t>(s)]);
        l.campeao = campeao;
        l.vice = vice;
        l.nomecampeao = nome(w, campeao);
        l.nomevice = nome(w, vice);
        const int a = achaartilheiro(w, indicecompeticao(w, 3, -1, -1, s, 1), g.temporada);
        int clubeartilheiro = -1;
        // With no scorer row found, the text stays empty and clubeartilheiro stays -1, which is
        // tested again before the payment.
        if (a >= 0 && a < static_cast<int>(w.artilheiros.size())) {
            const artilheiro_& x = w.artilheiros[static_cast<size_t>(a)];
            const std::string jogador =
                w.jogadorValido(x.jogador) ? w.jogadores[static_cast<size_t>(x.jogador)].nome.utf8()
                                           : std::string();
            l.artilheiro =
                jogador + " (" + nome(w, x.time) + ") - " + std::to_string(x.gols) + " gols";
            clubeartilheiro = x.time;
        }
        r.linhas.push_back(l);

        addestattecnico(w, tec, campeao, 1, "tit");
        w.times[static_cast<size_t>(campeao)].titulosestaduais() += 1;
        addcolocacao(w, campeao, 1, 3, 1);
        addcolocacao(w, vice, 2, 3, 1);
        if (tec >= 0) addestattecnico(w, tec, campeao, 15, "pr");
        w.times[static_cast<size_t>(campeao)].pontoscolocacao[3] += 5;
        w.times[static_cast<size_t>(vice)].pontoscolocacao[3] += 3;
        // The level-1 top scorer's club (the grid's row) is paid too, on top
        // of the scorer's prize of the archive above.
        premia(w, campeao, 1000000);
        premia(w, vice, 500000);
        // The scorer's club may also be a finalist and then collects both sums: a champion with
        // the top scorer gets 1,000,000 + 500,000 here.
        if (clube(w, clubeartilheiro)) premia(w, clubeartilheiro, 500000);
    }

    // Runs once after the loop, since it needs the places of all the states. The candidates are
    // then dropped so that they do not carry over into another season.
    if (g.regional) {
        divisaoregional(w);
        w.colocacoesestaduais.clear();
    }
    return r;
}

void divisaoregional(World& w) {
    const int linha = indicepais(w, kPaisBrasil);
    if (linha < 0) return;
    std::vector<colocacaoestadual_> v = w.colocacoesestaduais;
    // Group comes first, so a third place in group 1 ranks ahead of a first place in group 2. A
    // human club wins only ties in group and place, before points and goals are compared.
    auto ordem = [](const colocacaoestadual_& a, const colocacaoestadual_& b) {
        if (a.grupo != b.grupo) return a.grupo < b.grupo ? -1 : 1;
        if (a.posicao != b.posicao) return a.posicao < b.posicao ? -1 : 1;
        if (a.humano != b.humano) return a.humano ? -1 : 1;
        if (a.pontos != b.pontos) return a.pontos > b.pontos ? -1 : 1;
        if (a.golspro != b.golspro) return a.golspro > b.golspro ? -1 : 1;
        return 0;
    };
    if (v.size() > 1) ordenaregistros(v, 0, static_cast<int>(v.size()) - 1, ordem);

    std::vector<bool> escolhido(v.size(), false);
    std::vector<int32_t> lista;
    // Clubs that already have a national division are passed over, so a state's place goes to its
    // next candidate.
    auto disponivel = [&](size_t i) {
        const time_* c = clube(w, v[i].time);
        return !escolhido[i] && c && c->divisao == 0;
    };
    auto escolhe = [&](size_t i) {
        escolhido[i] = true;
        // A club may be a candidate twice only through a corrupt list; it
        // is taken once.
        for (size_t j = 0; j < v.size(); ++j)
            if (v[j].time == v[i].time) escolhido[j] = true;
        lista.push_back(v[i].time);
    };
    // Since v is sorted, the first available entry of a state is its best one.
    auto melhor = [&](int estado) -> int {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].estado == estado && disponivel(i)) return static_cast<int>(i);
        return -1;
    };
    // These four states get a place before the others, in this order, and still take part in both
    // rounds below.
    for (int s : {25, 18, 10, 22}) {
        const int i = melhor(s);
        if (i >= 0) escolhe(static_cast<size_t>(i));
    }
    // Each round offers one more club per active state, so a state listed above can supply up to
    // three here. Within a round, human clubs go first, then points and goals; this order matters
    // because only the first 20 of lista are used.
    for (int passo = 0; passo < 2; ++passo) {
        std::vector<int> melhores;
        for (int s = 0; s <= 26; ++s) {
            if (!w.estaduais[s].ativo) continue;
            const int i = melhor(s);
            if (i >= 0) melhores.push_back(i);
        }
        if (melhores.size() > 1)
            ordenaregistros(melhores, 0, static_cast<int>(melhores.size()) - 1, [&](int a, int b) {
                const colocacaoestadual_& x = v[static_cast<size_t>(a)];
                const colocacaoestadual_& y = v[static_cast<size_t>(b)];
                if (x.humano != y.humano) return x.humano ? -1 : 1;
                if (x.pontos != y.pontos) return x.pontos > y.pontos ? -1 : 1;
                if (x.golspro != y.golspro) return x.golspro > y.golspro ? -1 : 1;
                return 0;
            });
        // Availability is asked again because choosing a club also marks its duplicates, which may
        // stand under another state in melhores.
        for (int i : melhores)
            if (disponivel(static_cast<size_t>(i))) escolhe(static_cast<size_t>(i));
    }
    // Remaining places are filled in sorted order; the list may run past 20, and the surplus clubs
    // keep division 0.
    if (lista.size() < 20)
        for (size_t i = 0; i < v.size(); ++i)
            if (disponivel(i)) escolhe(i);
    // Nothing of the country or its clubs has been changed up to here, so leaving now keeps the
    // existing divisions.
    if (lista.size() < 20) return;

    pais_& p = w.paises[static_cast<size_t>(linha)];
    for (int s = 0; s < 20; ++s) {
        const int32_t t = lista[static_cast<size_t>(s)];
        // The division arrays count from 0 and a club's divisao from 1: index 3 here is division 4
        // there.
        p.divisoes[3][s] = t;
        p.classificacaofinal[3][s] = t;
        w.times[static_cast<size_t>(t)].divisao = 4;
    }
    p.numdivisoes = 4;
    geraquartadivisao(w, linha);
}

void demissoesestaduais(World& w) {
    w.convites.clear();
    const int liga = std::min<int>(w.geral.numtimes, static_cast<int>(w.times.size()));
    for (int t = 0; t < liga; ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        if (c.divisao != 0 || !c.humano) continue;
        // The pair is stored before the dismissal, while the club's record still holds its
        // manager.
        w.convites.push_back(convite_{c.tecnico, t});
        demitehumano(w, t, false);
    }
}

}  // namespace vz
