/*
 * Spreads clubs over divisions, ranks each country's clubs for the continental cups and fills the
 * club world cup bracket. addtimesextras turns club headers into club rows and passes the list to
 * distribuidivisoes, which sorts it by level. sorteiacontinentais rebuilds w.classificados from
 * the final tables before it draws; montamundial calls it for those lists alone and then picks its
 * six clubs from them and from the champions. Ties in level are settled by the career's generator,
 * so adding or moving a draw changes later results.
 */
#include "season/placement.h"

#include "season/continental.h"
#include "season/fixtures.h"
#include "season/internal.h"
#include "season/services.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/qualifiers_record.h"
#include "shell/world.h"

namespace vz {

using namespace temporada_interno;

// c.contador is the number of club rows in use, so each new club takes row contador - 1. Clubs
// already in c.lista before the call are placed in divisions together with the new ones.
void addtimesextras(World& w, ColocacaoClubes& c, int linhapais, int pais) {
    int criados = 0;
    for (const CabecalhoClube& h : c.cabecalhos) {
        if (h.pais != pais || !clubecolocavel(h)) continue;
        ++c.contador;
        const int32_t linha = c.contador - 1;
        if (static_cast<int32_t>(w.times.size()) < c.contador)
            w.times.resize(static_cast<size_t>(c.contador));
        if (static_cast<int32_t>(w.arquivostimes.size()) < c.contador)
            w.arquivostimes.resize(static_cast<size_t>(c.contador));
        // The reference is taken after the resize, because growing the vector can move its rows.
        time_& t = w.times[static_cast<size_t>(linha)];
        t.nome.set(h.nomecurto);
        t.imagem.set(h.imagem);
        t.pais = h.pais;
        t.estado = h.estado;
        t.nivel = h.nivel;
        w.arquivostimes[static_cast<size_t>(linha)] = h.arquivo;
        c.lista.push_back({linha, h.nivel, 0});
        ++criados;
    }
    distribuidivisoes(w, c, linhapais);
    w.geral.numtimes += criados;
}

void distribuidivisoes(World& w, ColocacaoClubes& c, int linhapais) {
    // One key is drawn per club before sorting; drawing inside the comparison would give it no
    // consistent order.
    for (auto& it : c.lista) it.chave = sorteio(w, 50);
    ordenalinhas(c.lista, [](const ColocacaoClubes::Item& a, const ColocacaoClubes::Item& b) {
        if (a.nivel != b.nivel) return a.nivel > b.nivel ? -1 : 1;
        return a.chave < b.chave ? -1 : (a.chave > b.chave ? 1 : 0);
    });
    const int n = static_cast<int>(c.lista.size());
    int divisoes = 0;
    int tamanho = 0;
    if (w.geral.formato == 2) {
        tamanho = 20;
        // Each step up needs the places of all divisions plus two: 82 is 4 x 20 + 2 and, below, 32
        // is 3 x 10 + 2. Three divisions of 10 therefore leave at least two clubs over, which the
        // 32-club national cup needs.
        divisoes = n >= 82 ? 4 : n >= 62 ? 3 : n >= 42 ? 2 : 1;
    } else {
        tamanho = 10;
        divisoes = n >= 42 ? 4 : n >= 32 ? 3 : 2;
    }
    if (linhapais >= 0 && linhapais < static_cast<int>(w.paises.size())) {
        pais_& p = w.paises[static_cast<size_t>(linhapais)];
        p.numdivisoes = divisoes;
        // Clubs beyond the last place are not written and keep their divisao. With divisions of
        // 10, k = 23 lands in slot 3 of the third division.
        for (int k = 0; k < n && k < divisoes * tamanho; ++k) {
            const int div = k / tamanho;
            const int slot = k % tamanho;
            const int32_t time = c.lista[static_cast<size_t>(k)].time;
            p.divisoes[div][slot] = time;
            // The final table starts out in the same order, which gives listaclassificados a
            // ranking to read before a season has been played.
            p.classificacaofinal[div][slot] = time;
            w.times[static_cast<size_t>(time)].divisao = div + 1;
        }
    }
    // Empties the list so the clubs of this country are not carried over to the next one.
    c.lista.clear();
}

classificados_ melhoresdopais(World& w, int pais) {
    struct Linha {
        int32_t time;
        int32_t nivel;
        int32_t chave;
    };
    std::vector<Linha> linhas;
    const int32_t fim = std::min<int32_t>(w.geral.numtimes + w.geral.numextras,
                                          static_cast<int32_t>(w.times.size()));
    for (int32_t t = 0; t < fim; ++t) {
        if (w.times[static_cast<size_t>(t)].pais != pais) continue;
        const int32_t nivel = w.times[static_cast<size_t>(t)].nivel;
        // Levels from 16 up are grouped into bands so that close clubs tie and the random key
        // orders them: 16 and 17 count as 17, 18 and 19 as 18, 20 and above as 20.
        int32_t n = nivel;
        int32_t perda = 0;
        if (nivel >= 20) {
            n = 20;
            perda = 2;
        } else if (nivel >= 18) {
            n = 18;
            perda = 2;
        } else if (nivel >= 16) {
            n = 17;
            perda = 1;
        }
        // After the first season a club in a band has one chance in twelve of dropping: 20 becomes
        // 18, while 18 and 17 become 16. Clubs below level 16 use up no draw.
        if (perda > 0 && w.geral.temporada > 1 && sorteio(w, 12) == 1) n -= perda;
        linhas.push_back({t, n, 0});
    }
    for (auto& l : linhas) l.chave = sorteio(w, 100);
    ordenalinhas(linhas, [](const Linha& a, const Linha& b) {
        if (a.nivel != b.nivel) return a.nivel > b.nivel ? -1 : 1;
        return a.chave > b.chave ? -1 : (a.chave < b.chave ? 1 : 0);
    });
    classificados_ r{};
    for (int k = 0; k < 10; ++k)
        r.times[k] = k < static_cast<int>(linhas.size()) ? linhas[static_cast<size_t>(k)].time : -1;
    r.reservado = 0;
    return r;
}

// Countries with a row of their own use their list in w.classificados, so that must be filled
// first; the others are ranked by melhoresdopais. Rows past n stay at -1.
void preenchelinhas(World& w, LinhasSorteio& linhas, const int32_t* paises, int n) {
    for (auto& l : linhas) l.fill(-1);
    for (int k = 0; k < n && k < static_cast<int>(linhas.size()); ++k) {
        const int linha = indicepais(w, paises[k]);
        const classificados_ c = (linha >= 0 && linha < static_cast<int>(w.classificados.size()))
                                     ? w.classificados[static_cast<size_t>(linha)]
                                     : melhoresdopais(w, paises[k]);
        for (int p = 0; p < 10; ++p)
            linhas[static_cast<size_t>(k)][static_cast<size_t>(p)] = c.times[p];
    }
}

// The row must be valid, as it is not checked here.
classificados_ listaclassificados(const World& w, int linha, int temporada) {
    classificados_ r{};
    for (auto& t : r.times) t = -1;
    const pais_& p = w.paises[static_cast<size_t>(linha)];
    const int32_t* tabela = p.classificacaofinal[0];
    const int32_t d = achacampeao(w, 2, p.pais, temporada);
    int vagas = 0;
    if (d >= 0) {
        // Places are looked up for continents 1 and 0; elsewhere the count stays 0 and the plain
        // table order is used.
        const int cont = continentepais(p.pais);
        if (cont == 1)
            vagas = vagascontinentais(p.pais, 4, 1);
        else if (cont == 0)
            vagas = vagascontinentais(p.pais, 4, 2);
    }
    // With a single place the cup winner gets no priority.
    if (d >= 0 && vagas > 1) {
        // The best-placed other club, then the cup winner, then the rest of
        // places 1..9 in table order.
        int32_t primeiro = -1;
        for (int k = 0; k < 20; ++k) {
            if (tabela[k] >= 0 && tabela[k] != d) {
                primeiro = tabela[k];
                break;
            }
        }
        int n = 0;
        r.times[n++] = primeiro;
        r.times[n++] = d;
        // If the table starts 7, 4, 9, 2 and club 9 won the cup, the list starts 7, 9, 4, 2; if
        // club 7 won it, 4, 7, 9, 2. A winner from the top nine leaves the tenth entry at -1,
        // since just seven others remain.
        for (int k = 0; k < 9 && n < 10; ++k) {
            const int32_t t = tabela[k];
            if (t == d || t == primeiro) continue;
            r.times[n++] = t;
        }
    } else {
        for (int k = 0; k < 10; ++k) r.times[k] = tabela[k];
    }
    return r;
}

// The lists are rebuilt for every country whatever modo is; a modo other than 1 stops there,
// before the draws and fixtures.
void sorteiacontinentais(World& w, int temporada, int modo) {
    w.classificados.assign(w.paises.size(), classificados_{});
    for (size_t linha = 0; linha < w.paises.size(); ++linha)
        w.classificados[linha] = listaclassificados(w, static_cast<int>(linha), temporada);

    if (modo != 1 || !w.geral.continentalon) return;
    sorteiasulamericana(w);
    sorteiaeuropa(w);
    if (temporada >= 2 && w.geral.continentalon && w.geral.continental2on) jogosrecopa(w);
    // geracontinental copies the clubs out of gruposcont at this moment, so the groups must be
    // settled by now.
    geratabela(w, 4, -1);
    if (w.geral.continental2on) geratabela(w, 6, -1);
}

namespace {

// Countries of the club world cup draw rows, in row order.
enum : int {
    // Each value is both an index into kPaisesMundial and a row of the draw, so the two lists must
    // keep the same order and length.
    kJapao,
    kArabia,
    kChina,
    kCoreia,
    kEgito,
    kMarrocos,
    kAfricaSul,
    kTunisia,
    kCostaRica,
    kCanada,
    kEUA,
    kAustralia,
    kNovaZelandia,
    kMexico,
    kCongo,
    kEmirados,
    kPapua,
    kNumMundial
};
const int32_t kPaisesMundial[kNumMundial] = {107, 9,  43, 49,  57,  129, 1,  190, 51,
                                             38,  68, 14, 143, 131, 157, 59, 148};

struct Faixa {
    int32_t limite;  // draws below this pick the country
    int linha;       // row of the country, -1 for none
};

// Limits are cumulative and must ascend: with 30, 55, 60, 85, 100 the chances are 30, 25, 5, 25
// and 15 in 100, and r = 57 picks the third row. The club is the first of that row; when there is
// none, the first reserve row with a club supplies it.
int32_t escolhe(World& w, const LinhasSorteio& linhas, std::initializer_list<Faixa> faixas,
                std::initializer_list<int> reserva) {
    const int32_t r = sorteio(w, 100);
    int32_t escolhido = -1;
    for (const Faixa& f : faixas) {
        if (r < f.limite) {
            if (f.linha >= 0) escolhido = linhas[static_cast<size_t>(f.linha)][0];
            break;
        }
    }
    if (escolhido >= 0) return escolhido;
    for (int linha : reserva) {
        const int32_t t = linhas[static_cast<size_t>(linha)][0];
        if (t >= 0) return t;
    }
    return -1;
}

}  // namespace

// Returns false before touching the bracket or the flags if one of the six places has no valid
// club, although w.classificados has been rebuilt by then.
bool montamundial(World& w) {
    LinhasSorteio linhas;
    for (auto& l : linhas) l.fill(-1);
    // Must come before preenchelinhas, which reads the lists it rebuilds; modo -1 leaves the cups
    // undrawn.
    sorteiacontinentais(w, w.geral.temporada, -1);
    preenchelinhas(w, linhas, kPaisesMundial, kNumMundial);

    const int32_t e1 = achacampeao(w, 4, 29, w.geral.temporada);
    const int32_t e2 = achacampeao(w, 4, 3, w.geral.temporada);
    const int32_t e3 = escolhe(
        w, linhas, {{30, kJapao}, {55, kArabia}, {60, kChina}, {85, kCoreia}, {100, kEmirados}},
        {kJapao, kArabia, kChina, kCoreia, kEmirados});
    const int32_t e4 = escolhe(
        w, linhas, {{20, kEgito}, {40, kMarrocos}, {50, kAfricaSul}, {90, kCongo}, {100, kTunisia}},
        {kCongo, kEgito, kMarrocos, kAfricaSul, kTunisia});
    // When e1 already comes from country 131, the row of that country is left out, so it cannot
    // supply a second club here.
    const bool mexicano = linhavalida(w, e1) && w.times[static_cast<size_t>(e1)].pais == 131;
    const int32_t e5 =
        mexicano ? escolhe(w, linhas, {{50, kCostaRica}, {55, kCanada}, {100, kEUA}},
                           {kCostaRica, kCanada, kEUA})
                 : escolhe(w, linhas, {{20, kCostaRica}, {25, kCanada}, {35, kEUA}, {100, kMexico}},
                           {kCostaRica, kCanada, kEUA});
    const int32_t e6 =
        escolhe(w, linhas, {{50, kAustralia}, {60, -1}, {80, kNovaZelandia}, {100, kPapua}},
                {kAustralia, kNovaZelandia, kPapua});

    const int32_t e[6] = {e1, e2, e3, e4, e5, e6};
    for (int32_t t : e) {
        if (!linhavalida(w, t)) {
            mostramensagem(w, "Erro no jogo, reinstale os times");
            return false;
        }
    }
    // A draw of 2 gives 0 for the first arrangement and 1 for the second.
    if (sorteio(w, 2) == 0) {
        // e3 and e6 keep their places in both arrangements; the draw decides whether e4 or e5
        // meets e3.
        w.chavesmundial[1].time1 = e3;
        w.chavesmundial[1].time2 = e4;
        w.chavesmundial[2].time1 = e5;
        w.chavesmundial[2].time2 = e6;
    } else {
        w.chavesmundial[1].time1 = e3;
        w.chavesmundial[1].time2 = e5;
        w.chavesmundial[2].time1 = e4;
        w.chavesmundial[2].time2 = e6;
    }
    // Decides which of e1 and e2 takes entry 3 and which entry 4; time2 of both entries is left as
    // it is.
    if (sorteio(w, 2) == 0) {
        w.chavesmundial[3].time1 = e1;
        w.chavesmundial[4].time1 = e2;
    } else {
        w.chavesmundial[3].time1 = e2;
        w.chavesmundial[4].time1 = e1;
    }
    for (int32_t t : e) w.times[static_cast<size_t>(t)].nomundial = 1;
    return true;
}

}  // namespace vz
