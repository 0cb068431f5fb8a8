#include "career/statistics.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <tuple>
#include <vector>

#include "career/archives.h"
#include "matchday/matchday.h"
#include "news/news.h"
#include "shell/club_record.h"
#include "shell/fill_rows.h"
#include "shell/finance_record.h"
#include "shell/finance_sums.h"
#include "shell/lookups.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/player_record.h"
#include "shell/player_season_record.h"
#include "shell/players_in_play.h"
#include "shell/round_state_record.h"
#include "shell/sorting.h"
#include "shell/statistic_record.h"
#include "shell/title_record.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kResistencia = 12;  // the characteristic that shortens injuries

// The index of a table by key (shell/world.h): a row's key is its owner (a
// player, a manager) and its kind (a competition; a club), and the slots
// hold the first row of each key in table order, the row a search from the
// top finds (the game never makes two rows of one key; only a damaged file
// holds two). A history table is indexed only in its rows of one season, the
// season under way, the only one its rows are looked up in. The index
// catches up with the rows appended since its last use, and starts again
// when the table was emptied or replaced.
//
// How each table keys its rows: `dono` and `tipo` make the key; `temporada`
// is the row's season (0 in the tables of one season).
struct ChaveEstatistica {
    static int32_t dono(const estatistica_& e) { return e.jogador; }
    static int32_t tipo(const estatistica_& e) { return e.campeonato; }
    static int32_t temporada(const estatistica_&) { return 0; }
};
struct ChaveHistoricoJogador {
    static int32_t dono(const temporadajogador_& t) { return t.jogador; }
    static int32_t tipo(const temporadajogador_& t) { return t.time; }
    static int32_t temporada(const temporadajogador_& t) { return t.temporada; }
};
struct ChaveHistoricoTecnico {
    static int32_t dono(const temporadatecnico_& t) { return t.tecnico; }
    static int32_t tipo(const temporadatecnico_& t) { return t.time; }
    static int32_t temporada(const temporadatecnico_& t) { return t.temporada; }
};

// Owners are table rows of players or managers; a larger number or a
// negative one comes only from a damaged file and is never indexed.
constexpr int32_t kMaiorDono = 1 << 22;
constexpr size_t kPosicoesMinimas = 1024;
// Pairs of last keys at most (indicelinhas_::recentes), 256 KiB a table:
// one for each owner up to the players of a young career; in a long one the
// players in play, most of them in the table's last rows, seldom share one,
// while the hundreds of thousands of retired players before them take no
// memory.
constexpr uint32_t kParesRecentes = 1u << 15;

bool donoindexado(int32_t dono) { return dono >= 0 && dono < kMaiorDono; }

// Each owner has a run of four slots where his keys start, the kind
// choosing one of them: the owners of neighbouring rows (a club's players,
// mostly) have their keys side by side, and a match's lookups read few
// stretches of the slots. The slots are as many as the keys need (at most
// half of them taken), not four for every owner up to the highest: in a
// long career most player rows are retired players, who have no key of
// the season, and owners far apart share runs.
constexpr size_t kPosicoesPorDono = 4;

size_t posicaoinicial(const indicelinhas_& ix, int32_t dono, int32_t tipo) {
    const size_t tipomisturado = (uint32_t{static_cast<uint32_t>(tipo)} * 0x9E3779B1u) >> 30;
    return (size_t{static_cast<uint32_t>(dono)} * kPosicoesPorDono + tipomisturado) &
           (ix.posicoes.size() - 1);
}

// The first row of the key among the covered rows, or -1.
template <typename K, typename T, typename A>
int32_t procura(const indicelinhas_& ix, const std::vector<T, A>& tabela, int32_t dono,
                int32_t tipo) {
    if (ix.posicoes.empty() || !donoindexado(dono)) return -1;
    const size_t mascara = ix.posicoes.size() - 1;
    for (size_t p = posicaoinicial(ix, dono, tipo);; p = (p + 1) & mascara) {
        const int32_t r = ix.posicoes[p];
        if (r < 0) return -1;
        const T& linha = tabela[static_cast<size_t>(r)];
        if (K::dono(linha) == dono && K::tipo(linha) == tipo) return r;
    }
}

// Where the owner's pair of last keys starts.
size_t pardo(const indicelinhas_& ix, int32_t dono) {
    return 2 * size_t{static_cast<uint32_t>(dono) & ix.mascararecentes};
}

// The owner's key found last (or the one before) when it is (dono, tipo) of
// the season the slots hold, or -1. Each kept row was the first of its key
// when it was kept, and stays the first while the index goes on covering the
// same table (rows are only appended).
template <typename K, typename T, typename A>
int32_t recente(indicelinhas_& ix, const std::vector<T, A>& tabela, int32_t dono, int32_t tipo) {
    int32_t* par = ix.recentes.data() + pardo(ix, dono);
    for (int k = 0; k < 2; ++k) {
        const int32_t r = par[k];
        if (r < 0 || static_cast<size_t>(r) >= tabela.size()) continue;
        const T& linha = tabela[static_cast<size_t>(r)];
        if (K::dono(linha) != dono || K::tipo(linha) != tipo || K::temporada(linha) != ix.temporada)
            continue;
        if (k == 1) std::swap(par[0], par[1]);
        return r;
    }
    return -1;
}

// The owner's key found last when it is (dono, tipo) of the season the
// slots hold, or -1: the first test of recente, alone.
template <typename K, typename T, typename A>
[[gnu::always_inline]] inline int32_t ultimachave(const indicelinhas_& ix,
                                                  const std::vector<T, A>& tabela, int32_t dono,
                                                  int32_t tipo) {
    const int32_t r = ix.recentes[pardo(ix, dono)];
    if (static_cast<uint32_t>(r) >= tabela.size()) return -1;
    const T& linha = tabela[static_cast<size_t>(r)];
    return K::dono(linha) == dono && K::tipo(linha) == tipo && K::temporada(linha) == ix.temporada
               ? r
               : -1;
}

// The owner's key found before the last when it is (dono, tipo) of the
// season the slots hold, which then becomes the last, or -1: the second test
// of recente, alone, for a caller that has just seen the first fail.
template <typename K, typename T, typename A>
[[gnu::always_inline]] inline int32_t chaveanterior(indicelinhas_& ix,
                                                    const std::vector<T, A>& tabela, int32_t dono,
                                                    int32_t tipo) {
    int32_t* const par = ix.recentes.data() + pardo(ix, dono);
    const int32_t r = par[1];
    if (static_cast<uint32_t>(r) >= tabela.size()) return -1;
    const T& linha = tabela[static_cast<size_t>(r)];
    if (K::dono(linha) != dono || K::tipo(linha) != tipo || K::temporada(linha) != ix.temporada)
        return -1;
    std::swap(par[0], par[1]);
    return r;
}

// Keeps row `r`, the first of its key, as the owner's key found last. The
// pairs grow, up to their most, to a power of two above the owner that has
// none of his own; the rows kept stay where they are, each still found by
// its owner's lookups (its owner had his own pair) or never again (a row in
// a shared pair, its owner's pair now elsewhere: the row's own fields tell
// every other owner it is not his).
void lembra(indicelinhas_& ix, int32_t dono, int32_t r) {
    if (dono < 0) return;
    const auto d = static_cast<uint32_t>(dono);
    if (d > ix.mascararecentes && ix.mascararecentes + 1 < kParesRecentes) {
        const uint32_t pares = std::min(kParesRecentes, std::bit_ceil(d + 1));
        ix.recentes.resize(2 * size_t{pares}, -1);
        ix.mascararecentes = pares - 1;
    }
    const size_t i = pardo(ix, dono);
    if (ix.recentes[i] == r) return;
    ix.recentes[i + 1] = ix.recentes[i];
    ix.recentes[i] = r;
}

// The first row of the key among the covered rows (the index up to date),
// or -1: the owner's last keys first, then the slots.
template <typename K, typename T, typename A>
int32_t achalinha(indicelinhas_& ix, const std::vector<T, A>& tabela, int32_t dono, int32_t tipo) {
    if (const int32_t r = recente<K>(ix, tabela, dono, tipo); r >= 0) return r;
    const int32_t r = procura<K>(ix, tabela, dono, tipo);
    if (r >= 0) lembra(ix, dono, r);
    return r;
}

// Puts row `r`, of a key not yet in the slots, in its slot.
template <typename K, typename T, typename A>
void guarda(indicelinhas_& ix, const std::vector<T, A>& tabela, int32_t r) {
    const T& linha = tabela[static_cast<size_t>(r)];
    const size_t mascara = ix.posicoes.size() - 1;
    size_t p = posicaoinicial(ix, K::dono(linha), K::tipo(linha));
    while (ix.posicoes[p] >= 0) p = (p + 1) & mascara;
    ix.posicoes[p] = r;
    ++ix.ocupadas;
}

// Room for one more key: the slots stay at most half full, doubled when
// needed and every kept row placed again.
template <typename K, typename T, typename A>
void abreespaco(indicelinhas_& ix, const std::vector<T, A>& tabela) {
    if (2 * (ix.ocupadas + 1) <= ix.posicoes.size()) return;
    std::vector<int32_t> antigas(std::max(kPosicoesMinimas, 2 * ix.posicoes.size()), -1);
    antigas.swap(ix.posicoes);
    ix.ocupadas = 0;
    for (const int32_t r : antigas)
        if (r >= 0) guarda<K>(ix, tabela, r);
}

// No last key kept; the pairs keep their room.
void esquecerecentes(indicelinhas_& ix) {
    preenchebytes(ix.recentes.data(), ix.recentes.size() * sizeof(int32_t), ~0u);
}

// No row covered; the slots keep their room.
void esvazia(indicelinhas_& ix) {
    std::fill(ix.posicoes.begin(), ix.posicoes.end(), -1);
    esquecerecentes(ix);
    ix.ocupadas = 0;
    ix.linhas = 0;
    ix.ultimadono = -1;
    ix.maiortemporada = 0;
}

// The index of `tabela` brought up to date for lookups in season
// `temporada` (0 for the tables of one season).
template <typename K, typename T, typename A>
[[gnu::noinline]] void atualiza(indicelinhas_& ix, const std::vector<T, A>& tabela,
                                int32_t temporada) {
    // The table was emptied or replaced: the last covered row is gone or
    // is another owner's.
    if (tabela.size() < ix.linhas ||
        (ix.linhas > 0 && K::dono(tabela[ix.linhas - 1]) != ix.ultimadono))
        esvazia(ix);
    if (ix.temporada != temporada) {
        // A season later than every covered row has no rows yet among them;
        // any other is looked for in the whole table again.
        if (ix.linhas == 0 || temporada > ix.maiortemporada) {
            std::fill(ix.posicoes.begin(), ix.posicoes.end(), -1);
            esquecerecentes(ix);
            ix.ocupadas = 0;
        } else {
            esvazia(ix);
        }
        ix.temporada = temporada;
    }
    const size_t n = tabela.size();
    for (; ix.linhas < n; ++ix.linhas) {
        if (ix.linhas > 0 && K::temporada(tabela[ix.linhas]) != temporada) {
            // A run of rows of other seasons (the archive of a long career,
            // at the first use after a load) only moves the latest season
            // on: one light pass over it.
            const T* const linhas = tabela.data();
            int32_t maior = ix.maiortemporada;
            size_t r = ix.linhas;
            for (; r < n; ++r) {
                const int32_t t = K::temporada(linhas[r]);
                if (t == temporada) break;
                maior = std::max(maior, t);
            }
            ix.maiortemporada = maior;
            ix.ultimadono = K::dono(linhas[r - 1]);
            ix.linhas = r;
            if (r == n) break;
        }
        const T& linha = tabela[ix.linhas];
        const int32_t dono = K::dono(linha), t = K::temporada(linha);
        ix.ultimadono = dono;
        if (ix.linhas == 0 || t > ix.maiortemporada) ix.maiortemporada = t;
        if (t != temporada || !donoindexado(dono)) continue;
        if (procura<K>(ix, tabela, dono, K::tipo(linha)) >= 0) continue;
        abreespaco<K>(ix, tabela);
        guarda<K>(ix, tabela, static_cast<int32_t>(ix.linhas));
    }
}

// The same, at once when it covers the whole table for that season and the
// last covered row is still its owner's.
template <typename K, typename T, typename A>
indicelinhas_& indexado(indicelinhas_& ix, const std::vector<T, A>& tabela, int32_t temporada) {
    if (ix.linhas != tabela.size() || ix.temporada != temporada ||
        (ix.linhas > 0 && K::dono(tabela[ix.linhas - 1]) != ix.ultimadono))
        atualiza<K>(ix, tabela, temporada);
    return ix;
}

// Appends a row of a key the index, up to date, has just not found, and
// covers it.
template <typename K, typename T, typename A>
T& acrescenta(indicelinhas_& ix, std::vector<T, A>& tabela, const T& linha) {
    tabela.push_back(linha);
    const int32_t dono = K::dono(linha), t = K::temporada(linha);
    ix.linhas = tabela.size();
    ix.ultimadono = dono;
    if (ix.linhas == 1 || t > ix.maiortemporada) ix.maiortemporada = t;
    if (t == ix.temporada && donoindexado(dono)) {
        abreespaco<K>(ix, tabela);
        guarda<K>(ix, tabela, static_cast<int32_t>(ix.linhas - 1));
        lembra(ix, dono, static_cast<int32_t>(ix.linhas - 1));
    }
    return tabela.back();
}

// The first row of (player, competition) in a season table, or nullptr.
estatistica_* achaestatistica(indicelinhas_& ix, std::vector<estatistica_>& tabela, int jogador,
                              int campeonato) {
    const int32_t r = achalinha<ChaveEstatistica>(indexado<ChaveEstatistica>(ix, tabela, 0), tabela,
                                                  jogador, campeonato);
    return r >= 0 ? &tabela[static_cast<size_t>(r)] : nullptr;
}

// Adds one to (player, competition) in a season table, or starts the row.
void contaestatistica(indicelinhas_& ix, std::vector<estatistica_>& tabela, int jogador,
                      int campeonato, int time) {
    if (estatistica_* e = achaestatistica(ix, tabela, jogador, campeonato)) {
        ++e->total;
        return;
    }
    acrescenta<ChaveEstatistica>(ix, tabela, estatistica_{jogador, 1, campeonato, time});
}

// The first row of (owner, club) in the season under way, or nullptr.
template <typename K, typename T, typename A>
T* linhadatemporada(const World& w, indicelinhas_& ix, std::vector<T, A>& tabela, int dono,
                    int time) {
    const int32_t r = achalinha<K>(indexado<K>(ix, tabela, w.geral.temporada), tabela, dono, time);
    return r >= 0 ? &tabela[static_cast<size_t>(r)] : nullptr;
}

// The player's season row at that club.
temporadajogador_& temporadadojogador(World& w, int jogador, int time) {
    if (temporadajogador_* t = linhadatemporada<ChaveHistoricoJogador>(
            w, w.indicehistoricojogadores, w.historicojogadores, jogador, time))
        return *t;
    temporadajogador_ novo{};
    novo.jogador = jogador;
    novo.temporada = w.geral.temporada;
    novo.time = time;
    return acrescenta<ChaveHistoricoJogador>(w.indicehistoricojogadores, w.historicojogadores,
                                             novo);
}

// See estatisticasindexadas: the index, brought up to date on a copy, against
// a search from the top for every key of the table.
template <typename K, typename T, typename A>
bool confere(indicelinhas_ ix, const std::vector<T, A>& tabela, int32_t temporada) {
    atualiza<K>(ix, tabela, temporada);
    struct Linha {
        int32_t dono, tipo, linha;
    };
    std::vector<Linha> linhas;
    for (size_t r = 0; r < tabela.size(); ++r) {
        const T& l = tabela[r];
        if (K::temporada(l) == temporada && donoindexado(K::dono(l)))
            linhas.push_back({K::dono(l), K::tipo(l), static_cast<int32_t>(r)});
    }
    std::sort(linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) {
        return std::tie(a.dono, a.tipo, a.linha) < std::tie(b.dono, b.tipo, b.linha);
    });
    size_t chaves = 0;
    for (size_t k = 0; k < linhas.size(); ++k) {
        if (k > 0 && linhas[k].dono == linhas[k - 1].dono && linhas[k].tipo == linhas[k - 1].tipo)
            continue;
        ++chaves;
        if (procura<K>(ix, tabela, linhas[k].dono, linhas[k].tipo) != linhas[k].linha) return false;
    }
    // Every owner's last key that a lookup would take is the first row of
    // its key.
    for (size_t i = 0; i < ix.recentes.size(); ++i) {
        const int32_t r = ix.recentes[i];
        if (r < 0 || static_cast<size_t>(r) >= tabela.size()) continue;
        const T& l = tabela[static_cast<size_t>(r)];
        const int32_t dono = K::dono(l);
        if (pardo(ix, dono) != i / 2 * 2 || K::temporada(l) != ix.temporada) continue;
        if (procura<K>(ix, tabela, dono, K::tipo(l)) != r) return false;
    }
    return chaves == ix.ocupadas;
}

int suspensao(int sorteio) {
    if (sorteio == 0) return 10;
    if (sorteio <= 2) return 5;
    if (sorteio <= 5) return 3;
    if (sorteio <= 15) return 2;
    return 1;
}

bool humano(const World& w, int time) {
    return w.timeValido(time) && w.times[static_cast<size_t>(time)].humano != 0;
}

int tipoatual(const World& w) {
    const int tipo = w.geral.tipo;
    return tipo >= 0 && tipo < kNumTiposCampeonato ? tipo : 0;
}

// Weeks out by age, the energy adding one when the player was tired.
int semanascontusao(World& w, const jogador_& j) {
    int semanas = j.energia < 50 ? 1 : 0;
    const int idade = j.idade;
    if (idade < 26)
        semanas += 1;
    else if (idade <= 30)
        semanas += 1 + w.rng.Random(3);
    else if (idade <= 35)
        semanas += 2 + w.rng.Random(3);
    else if (idade <= 40)
        semanas += 3 + w.rng.Random(4);
    else if (idade <= 50)
        semanas += 4 + w.rng.Random(4);
    else if (idade <= 60)
        semanas += 5 + w.rng.Random(4);
    else
        semanas += 6 + w.rng.Random(4);
    return semanas;
}

// Strength lost by age. Between 41 and 60 the loss steps on from the 36..40
// band towards the oldest players' 10 (8, then 9).
int perdaforca(int idade) {
    if (idade < 16) return 0;
    if (idade <= 20) return 2;
    if (idade <= 25) return 3;
    if (idade <= 30) return 4;
    if (idade <= 35) return 5;
    if (idade <= 40) return 7;
    if (idade <= 50) return 8;
    if (idade <= 60) return 9;
    return 10;
}

void contusao(World& w, int jogador, int time) {
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    int semanas = semanascontusao(w, j);
    j.forca -= perdaforca(j.idade);
    if (j.forca < 1) j.forca = 1;
    if (j.caract1 == kResistencia)
        j.forca += 2;
    else if (j.caract2 == kResistencia)
        j.forca += 1;
    if (j.caract1 == kResistencia && semanas > 1) --semanas;
    if (w.rng.Random(300) == 1) semanas = 15 + w.rng.Random(6);
    if (semanas >= 1) j.contundidoate = datahoje(w) + 7 * semanas + 2;
    const int tipo = w.geral.tipo;
    if ((tipo < 7 || tipo == 10) && humano(w, time) && semanas > 1)
        addmensagem(w, time, kMsgContusao, semanas, jogador, 0, 0);
}

enum class Evento { nenhum, jogo, gol, amarelo, vermelho, contundido };

// The event of a code: "j", "gol", "ca", "cv", "ct"; any other is none.
Evento eventodo(const char* c) {
    switch (c[0]) {
    case 'j': return c[1] == '\0' ? Evento::jogo : Evento::nenhum;
    case 'g': return c[1] == 'o' && c[2] == 'l' && c[3] == '\0' ? Evento::gol : Evento::nenhum;
    case 'c':
        if (c[1] == '\0' || c[2] != '\0') return Evento::nenhum;
        return c[1] == 'a'   ? Evento::amarelo
               : c[1] == 'v' ? Evento::vermelho
               : c[1] == 't' ? Evento::contundido
                             : Evento::nenhum;
    default: return Evento::nenhum;
    }
}

}  // namespace

namespace {

// Asks the cache for what counting the games of `jogos` reads: each
// player's row and last keys, then the rows those keys name. Kept out of
// the compiler's view across calls: a function that only asks the cache
// changes nothing it can see, and its calls would be dropped. (Clang keeps
// a call that asks the cache; it only needs the call kept out of line.)
#if defined(__clang__)
#define VZ_SO_CACHE [[gnu::noinline]]
#else
#define VZ_SO_CACHE [[gnu::noipa]]
#endif
VZ_SO_CACHE void adiantajogos(const World& w, const indicelinhas_& ie, const indicelinhas_& ih,
                              const jogojogador_* jogos, size_t n) {
    const size_t jogadores = w.jogadores.size();
    for (size_t k = 0; k < n; ++k) {
        const auto p = static_cast<uint32_t>(jogos[k].jogador);
        if (p >= jogadores) continue;
        __builtin_prefetch(ie.recentes.data() + pardo(ie, jogos[k].jogador));
        __builtin_prefetch(ih.recentes.data() + pardo(ih, jogos[k].jogador));
        adiantalinha<offsetof(jogador_, carreirajogos), offsetof(jogador_, carreirajogos)>(
            w.jogadores.data() + p);
    }
    for (size_t k = 0; k < n; ++k) {
        {
            const auto r = static_cast<uint32_t>(ie.recentes[pardo(ie, jogos[k].jogador)]);
            if (r < w.estatjogos.size()) __builtin_prefetch(&w.estatjogos[r], 1);
        }
        {
            const auto r = static_cast<uint32_t>(ih.recentes[pardo(ih, jogos[k].jogador)]);
            if (r < w.historicojogadores.size()) __builtin_prefetch(&w.historicojogadores[r], 1);
        }
    }
}
#undef VZ_SO_CACHE

}  // namespace

void addjogosjogadores(World& w, const jogojogador_* jogos, size_t n, int campeonato) {
    // The games are counted one player after the other as if recorded one
    // by one (in a young career, asking the cache beforehand for the rows
    // each player's keys name added instructions and saved no time).
    indicelinhas_& ie = indexado<ChaveEstatistica>(w.indiceestatjogos, w.estatjogos, 0);
    indicelinhas_& ih = indexado<ChaveHistoricoJogador>(w.indicehistoricojogadores,
                                                        w.historicojogadores, w.geral.temporada);
    // In a long career the rows lie far apart (emjogoespalhado).
    if (emjogoespalhado(w)) adiantajogos(w, ie, ih, jogos, n);
    // Counting appends no player rows: the valid rows are read once.
    const int linhas = static_cast<int>(w.jogadores.size());
    for (size_t k = 0; k < n; ++k) {
        const int32_t p = jogos[k].jogador, time = jogos[k].time;
        if (p < 1 || p >= linhas) continue;  // no player (World::jogadorValido)
        // The key found last answers most lookups at once, the one before it
        // those of a player between two competitions; past both, the slots,
        // then a new row (the index stays up to date: only this loop
        // appends to the table).
        int32_t re = ultimachave<ChaveEstatistica>(ie, w.estatjogos, p, campeonato);
        if (re < 0) re = chaveanterior<ChaveEstatistica>(ie, w.estatjogos, p, campeonato);
        if (re < 0) {
            re = procura<ChaveEstatistica>(ie, w.estatjogos, p, campeonato);
            if (re >= 0) lembra(ie, p, re);
        }
        if (re >= 0)
            ++w.estatjogos[static_cast<size_t>(re)].total;
        else
            acrescenta<ChaveEstatistica>(ie, w.estatjogos, estatistica_{p, 1, campeonato, time});
        if (const int32_t rh =
                ultimachave<ChaveHistoricoJogador>(ih, w.historicojogadores, p, time);
            rh >= 0)
            ++w.historicojogadores[static_cast<size_t>(rh)].jogos;
        else
            ++temporadadojogador(w, p, time).jogos;
        ++w.jogadores[static_cast<size_t>(p)].carreirajogos;
    }
}

void addestatjogador(World& w, int jogador, int time, int campeonato, const char* codigo) {
    if (!codigo || !w.jogadorValido(jogador)) return;
    const Evento e = eventodo(codigo);
    if (e == Evento::nenhum) return;
    if (e == Evento::jogo) {
        const jogojogador_ jogo{jogador, time};
        addjogosjogadores(w, &jogo, 1, campeonato);
        return;
    }
    const bool gol = e == Evento::gol, amarelo = e == Evento::amarelo,
               vermelho = e == Evento::vermelho;

    if (gol) {
        estadorodada_& r = *w.rodadaatual;
        if (r.adiagols)
            r.golsadiados.push_back({jogador, time, campeonato});
        else
            contaestatistica(w.indiceestatgols, w.estatgols, jogador, campeonato, time);
    }

    temporadajogador_& t = temporadadojogador(w, jogador, time);
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (gol) {
        ++t.gols;
        ++j.carreiragols;
    } else if (amarelo) {
        ++t.amarelos;
        ++j.carreiracartoes;
        ++j.amarelos[tipoatual(w)];
        marcapreparo(w, jogador);
    } else if (vermelho) {
        ++t.vermelhos;
        ++j.carreiracartoes;
        const int partidas = suspensao(w.rng.Random(35));
        if (humano(w, time) && partidas > 1)
            addmensagem(w, time, kMsgSuspensao, partidas, jogador, 0, 0);
        j.suspensoes[tipoatual(w)] += partidas;
        marcapreparo(w, jogador);
    } else {
        ++t.contusoes;
        contusao(w, jogador, time);
    }
}

void contagolsadiados(World& w) {
    estadorodada_& r = *w.rodadaatual;
    indicelinhas_& ix = indexado<ChaveEstatistica>(w.indiceestatgols, w.estatgols, 0);
    // In turn, as contaestatistica would, each goal's lookup independent of
    // the one before (the scorers' rows lie anywhere; their misses overlap).
    // The index stays up to date: only this loop appends to the table.
    for (const golestat_& g : r.golsadiados) {
        int32_t linha = ultimachave<ChaveEstatistica>(ix, w.estatgols, g.jogador, g.campeonato);
        if (linha < 0)
            linha = chaveanterior<ChaveEstatistica>(ix, w.estatgols, g.jogador, g.campeonato);
        if (linha < 0) {
            linha = procura<ChaveEstatistica>(ix, w.estatgols, g.jogador, g.campeonato);
            if (linha >= 0) lembra(ix, g.jogador, linha);
        }
        if (linha >= 0)
            ++w.estatgols[static_cast<size_t>(linha)].total;
        else
            acrescenta<ChaveEstatistica>(ix, w.estatgols,
                                         estatistica_{g.jogador, 1, g.campeonato, g.time});
    }
    r.golsadiados.clear();
}

void addestattecnico(World& w, int tecnico, int time, int valor, std::string_view codigo) {
    if (!w.tecnicoValido(tecnico)) return;
    temporadatecnico_* linha = linhadatemporada<ChaveHistoricoTecnico>(
        w, w.indicehistoricotecnicos, w.historicotecnicos, tecnico, time);
    if (!linha) {
        // His first event of the season at this club opens the row with one game.
        temporadatecnico_ novo{};
        novo.tecnico = tecnico;
        novo.jogos = 1;
        novo.time = time;
        novo.temporada = w.geral.temporada;
        acrescenta<ChaveHistoricoTecnico>(w.indicehistoricotecnicos, w.historicotecnicos, novo);
        return;
    }
    if (codigo == "j")
        ++linha->jogos;
    else if (codigo == "v")
        ++linha->vitorias;
    else if (codigo == "d")
        ++linha->derrotas;
    else if (codigo == "tit" || codigo == "t")
        ++linha->titulos;
    else if (codigo == "pr") {
        linha->pontos += valor;
        tecnico_& t = w.tecnicos[static_cast<size_t>(tecnico)];
        t.pontos += valor;
        // State championship points count only in the national ranking.
        if (w.geral.tipo != 3) t.pontosint += valor;
    }
}

bool estatisticasindexadas(const World& w) {
    const int32_t temporada = w.geral.temporada;
    return confere<ChaveEstatistica>(w.indiceestatgols, w.estatgols, 0) &&
           confere<ChaveEstatistica>(w.indiceestatjogos, w.estatjogos, 0) &&
           confere<ChaveHistoricoJogador>(w.indicehistoricojogadores, w.historicojogadores,
                                          temporada) &&
           confere<ChaveHistoricoTecnico>(w.indicehistoricotecnicos, w.historicotecnicos,
                                          temporada);
}

int32_t premioartilheiro(int tipo) {
    switch (tipo) {
    case 1: return 1500000;
    case 2: return 1000000;
    case 3: return 500000;
    default: return 0;
    }
}

void premiaartilheiro(World& w, int tipo, int pais, int divisao, int estado, int variante) {
    const int campeonato = indicecompeticao(w, tipo, pais, divisao, estado, variante);
    // A competition missing from the list has no goals of its own (index 0
    // is the friendlies').
    if (campeonato <= 0) return;

    // Rows {player, goals, games, club}, in the order comparaartilheiros reads.
    struct Linha {
        int32_t v[4];
    };
    std::vector<Linha> lista;
    for (const estatistica_& g : w.estatgols) {
        if (g.campeonato != campeonato) continue;
        const estatistica_* j =
            achaestatistica(w.indiceestatjogos, w.estatjogos, g.jogador, campeonato);
        lista.push_back({{g.jogador, g.total, j ? j->total : 0, g.time}});
    }
    if (lista.empty()) return;
    ordenaregistros(lista, 0, static_cast<int>(lista.size()) - 1,
                    [](const Linha& a, const Linha& b) { return comparaartilheiros(a.v, b.v); });

    const Linha& melhor = lista.front();
    const int jogador = melhor.v[0], time = melhor.v[3];
    addartilheiro(w, campeonato, time, jogador, melhor.v[1]);
    if (!w.timeValido(time)) return;

    const int32_t premio = premioartilheiro(tipo);
    if (premio == 0) return;
    w.times[static_cast<size_t>(time)].caixa += paraMoeda(premio);
    if (time < static_cast<int>(w.financas.size()))
        somalimitada(w.financas[static_cast<size_t>(time)].premios, premio);
    if (tipo == 1 && w.jogadorValido(jogador)) w.jogadores[static_cast<size_t>(jogador)].idolo = 1;
}

}  // namespace vz
