#include "club/market.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "club/internal.h"
#include "club/transfers.h"
#include "club/values.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/sorting.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

namespace {

// Positions in the order goalkeeper, full-back, centre-back, midfielder,
// forward; reputations 0..5.
constexpr int kMaximo[7][5] = {{2, 3, 3, 5, 3},  // "none": an extra club or a club without division
                               {2, 3, 3, 5, 3}, {2, 3, 3, 5, 3}, {2, 3, 3, 5, 3},
                               {2, 3, 4, 6, 4}, {2, 4, 4, 6, 4}, {2, 4, 4, 6, 4}};
constexpr int kMinimo[5] = {2, 3, 3, 5, 3};
constexpr int kTetoComprador[5] = {3, 4, 4, 8, 4};
constexpr int kMinimoVendedor[5] = {2, 2, 2, 3, 2};
constexpr int kJanela[6] = {0, 5, 5, 10, 20, 50};
constexpr int kJanelaSulAmericana[6] = {0, 5, 5, 5, 5, 10};
constexpr int kJanelaCompletar[6] = {10, 15, 20, 30, 40, 50};
constexpr int kEuropeuOlhaAmerica[6] = {0, 0, 6, 5, 5, 4};
constexpr int kSulAmericanoOlhaEuropa[6] = {0, 0, 10, 4, 3, 2};

int rep(const World& w, int t) {
    const int r = w.times[static_cast<size_t>(t)].reputacao;
    return r < 0 ? 0 : r > 5 ? 5 : r;
}

int continenteclube(const World& w, int t) {
    return continentepais(w.times[static_cast<size_t>(t)].pais);
}

struct Candidato {
    int jogador, forca, nacionalidade, reputacao, divisao, media, pais, vendedor, continente, chave;
    int posicao;  // the player's position (a transfer keeps it)
    bool disponivel;
};

struct Comprador {
    int time, pais, reputacao, divisao, media, continente, chave;
};

struct Listado {
    int jogador, forca, posicao, time, reputacao, chave;
};

// The working tables of one market round.
struct Rodada {
    World& w;
    int ntimes;  // league and extra clubs
    std::vector<int> mediaforca, vendidos;
    std::vector<Candidato> candidatos;
    std::vector<Comprador> compradores;
    // Candidate rows (ascending) of each nationality, of each nationality
    // and position (nationality * 5 + position) and of each position: a
    // search looks only at the positions where its buyer has room.
    std::vector<std::vector<int>> pornacionalidade, pornacionalidadeposicao;
    std::vector<int> daposicao[5];
    int inicio = 0;
    int ultimocomprador = 0;
    bool varredura = false;  // every search looks at every candidate
    bool porforca = true;    // the candidates are strongest first
    bool ultimacompraok = false;

    explicit Rodada(World& mundo)
        : w(mundo), ntimes(std::min<int>(mundo.numTimesEmJogo(), mundo.times.size())) {
        mediaforca.assign(static_cast<size_t>(std::max(ntimes, 0)), 0);
        vendidos.assign(mediaforca.size(), 0);
    }

    bool computador(int t) const { return !w.times[static_cast<size_t>(t)].humano; }
    bool liga(int t) const { return t < w.geral.numtimes; }
    bool europaouamerica(int t) const { return continenteclube(w, t) <= 1; }

    void addcandidato(int p) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        const time_& v = w.times[static_cast<size_t>(j.time)];
        candidatos.push_back({p, j.forca, j.nacionalidade, v.reputacao, v.divisao,
                              mediaforca[static_cast<size_t>(j.time)], v.pais, j.time,
                              continentepais(v.pais), w.rng.Random(5000), j.posicao, true});
    }

    void ordenacandidatos() {
        ordenaporforca(candidatos);
        porforca = std::is_sorted(
            candidatos.begin(), candidatos.end(),
            [](const Candidato& a, const Candidato& b) { return a.forca > b.forca; });
        for (std::vector<int>& linhas : pornacionalidade) linhas.clear();
        for (std::vector<int>& linhas : pornacionalidadeposicao) linhas.clear();
        for (std::vector<int>& linhas : daposicao) linhas.clear();
        for (size_t i = 0; i < candidatos.size(); ++i) {
            const int pos = candidatos[i].posicao;
            const bool temposicao = pos >= 0 && pos <= 4;  // no search buys another
            if (temposicao) daposicao[pos].push_back(static_cast<int>(i));
            const int nac = candidatos[i].nacionalidade;
            if (!indexada(nac)) continue;  // searches wanting it look at every row
            if (static_cast<size_t>(nac) >= pornacionalidade.size()) {
                pornacionalidade.resize(static_cast<size_t>(nac) + 1);
                pornacionalidadeposicao.resize(5 * (static_cast<size_t>(nac) + 1));
            }
            pornacionalidade[static_cast<size_t>(nac)].push_back(static_cast<int>(i));
            if (temposicao)
                pornacionalidadeposicao[5 * static_cast<size_t>(nac) + static_cast<size_t>(pos)]
                    .push_back(static_cast<int>(i));
        }
    }

    static bool indexada(int nacionalidade) { return nacionalidade >= 0 && nacionalidade < 4096; }

    void medias() {
        std::vector<int> soma(mediaforca.size(), 0), conta(mediaforca.size(), 0);
        for (const int32_t p : jogadoresemjogo(w)) {
            jogador_& j = w.jogadores[static_cast<size_t>(p)];
            if (j.time < 0 || j.time >= ntimes) continue;
            j.negociado = 0;
            soma[static_cast<size_t>(j.time)] += j.forca;
            conta[static_cast<size_t>(j.time)] += 1;
        }
        for (size_t t = 0; t < mediaforca.size(); ++t)
            mediaforca[t] = conta[t] ? soma[t] / conta[t] : 0;
    }

    // The players each club can spare: far from its average, at a position
    // above its maximum, or listed.
    void ofertas() {
        // Each player in play is offered at most once (and the completing
        // pass offers fewer): room for them all, made once, and no list
        // copied to a larger block as it grows.
        candidatos.reserve(jogadoresemjogo(w).size());
        for (const int32_t p : jogadoresemjogo(w)) {
            const jogador_& j = w.jogadores[static_cast<size_t>(p)];
            const int v = j.time;
            if (v < 0 || v >= ntimes || !computador(v)) continue;
            if (!liga(v) && !(rep(w, v) >= 3 && europaouamerica(v))) continue;
            if (j.negociadoaux == 1) continue;
            const int media = mediaforca[static_cast<size_t>(v)];
            bool oferta = j.forca >= media + 10 || j.forca <= media - 10 ||
                          (j.posicao == posicaoexcedente(w, v) && !j.idolo) || j.avenda;
            if (oferta && j.idolo && w.rng.Random(3) != 1) oferta = false;
            if (!oferta || j.posicao < 0 || j.posicao > 4) continue;
            if (w.times[static_cast<size_t>(v)].porposicao[j.posicao] < kMinimoVendedor[j.posicao])
                continue;
            if (j.emprestado == 2) continue;
            addcandidato(static_cast<int>(p));
        }
        ordenacandidatos();
    }

    void listacompradores() {
        for (int t = 0; t < ntimes; ++t) {
            if (!computador(t)) continue;
            if (!liga(t) && !(rep(w, t) >= 4 && europaouamerica(t))) continue;
            const time_& c = w.times[static_cast<size_t>(t)];
            compradores.push_back({t, c.pais, c.reputacao, c.divisao,
                                   mediaforca[static_cast<size_t>(t)], continentepais(c.pais),
                                   w.rng.Random(5000)});
        }
        ordenaregistros(compradores, 0, static_cast<int>(compradores.size()) - 1,
                        [](const Comprador& a, const Comprador& b) {
                            if (a.reputacao != b.reputacao) return b.reputacao - a.reputacao;
                            return a.chave - b.chave;
                        });
    }

    // The fixed terms of one search of buyer b for position p (-1 any) in
    // mode 1 (buying) or 2 (completing squads).
    struct Busca {
        int b, p, modo, rb, media, continente, divisao, pais, limitevendas, lo, himax;
        int sorteios;  // draws of every look at a candidate
        bool cheio;    // the buyer's squad is full: it looks (and draws) but buys no one
    };

    Busca busca(int b, int p, int modo) const {
        const time_& cb = w.times[static_cast<size_t>(b)];
        Busca s{};
        s.b = b;
        s.p = p;
        s.modo = modo;
        s.rb = rep(w, b);
        s.media = mediaforca[static_cast<size_t>(b)];
        s.continente = continentepais(cb.pais);
        s.divisao = cb.divisao;
        s.pais = cb.pais;
        s.limitevendas = modo == 1 ? 3 : 10;
        s.lo = modo == 1 ? s.media - 10 : 0;
        if (modo == 1) {
            int bonus = 0;
            if (cb.divisao == 1)
                bonus = 10;
            else if (cb.divisao >= 2 && cb.divisao <= 4)
                bonus = 5;
            s.himax = kJanela[s.rb] + s.media + bonus;
            if (s.continente == kAmericaDoSul)
                s.himax = std::max(s.himax, kJanelaSulAmericana[s.rb] + s.media);
        } else {
            s.himax = kJanelaCompletar[s.rb] + s.media;
        }
        s.sorteios = (s.rb == 5) + (s.continente == kEuropa || s.continente == kAmericaDoSul) +
                     (modo == 2 && s.continente > 1);
        s.cheio = elencocheio(w, b);
        return s;
    }

    // The buyer has room for a player of the position: below its cap there,
    // and its squad not full.
    bool vaga(const Busca& s, int posicao) const {
        return !s.cheio &&
               w.times[static_cast<size_t>(s.b)].porposicao[posicao] < kTetoComprador[posicao];
    }

    // One look of the search at candidate x: its draws in the game's order
    // (always s.sorteios of them) and whether x is bought. `nacionalidade`
    // is the nationality wanted, carried from one look to the next.
    bool olha(const Busca& s, const Candidato& x, Gerador& g, int& nacionalidade) const {
        const int rb = s.rb, media = s.media, continente = s.continente;
        const int posicao = s.p == -1 ? x.posicao : s.p;
        int lo = s.lo;
        int hi = kJanela[rb] + media;
        if (s.divisao == 1)
            hi += 10;
        else if (s.divisao >= 2 && s.divisao <= 4)
            hi += 5;

        int repmin = rb - 2;
        if (rb == 5 && g.Random(3) == 1) repmin = 2;
        int repmax = rb + 1;
        if (x.forca < media - 30)
            repmax += 2;
        else if (x.forca < media)
            repmax += 1;

        int desejado;
        if (continente == kEuropa) {
            desejado = g.Random(kEuropeuOlhaAmerica[rb]) == 1 ? kAmericaDoSul : kEuropa;
        } else if (continente == kAmericaDoSul) {
            if (g.Random(kSulAmericanoOlhaEuropa[rb]) == 1) {
                desejado = kEuropa;
                nacionalidade = s.pais;
            } else {
                desejado = kAmericaDoSul;
            }
            if (x.reputacao >= rb) hi = kJanelaSulAmericana[rb] + media;
            if (s.modo == 2) {
                desejado = kAmericaDoSul;
                nacionalidade = -1;
            }
        } else {
            desejado = continente;
        }
        if (s.modo == 2 && desejado > 1) desejado = g.Random(2);
        // The first candidate looked at fixes the nationality wanted for
        // the rest of the search.
        if (nacionalidade == -1) nacionalidade = x.nacionalidade;

        if (s.modo == 2) {
            lo = 0;
            hi = kJanelaCompletar[rb] + media;
            repmin = 0;
            repmax = rb < 3 ? 3 : 5;
            if (s.b == ultimocomprador && !ultimacompraok && continente == kEuropa)
                desejado = kAmericaDoSul;
        }

        const int jpos = x.posicao;
        if (jpos < 0 || jpos > 4) return false;
        return vaga(s, jpos) && vendidos[static_cast<size_t>(x.vendedor)] < s.limitevendas &&
               x.disponivel && jpos == posicao && lo < x.forca && x.forca <= hi &&
               x.vendedor != s.b && x.reputacao >= repmin && x.reputacao <= repmax &&
               x.continente == desejado && x.nacionalidade == nacionalidade;
    }

    // What every look that buys x needs, whatever its draws give: a cheap
    // test that lets the search pass over most candidates.
    bool podecomprar(const Busca& s, const Candidato& x) const {
        if (!x.disponivel || x.forca <= s.lo || x.forca > s.himax || x.vendedor == s.b ||
            vendidos[static_cast<size_t>(x.vendedor)] >= s.limitevendas)
            return false;
        if (s.modo == 1) {
            const int repmin = s.rb == 5 ? 2 : s.rb - 2;
            if (x.reputacao < repmin || x.reputacao > s.rb + 3) return false;
            if (s.continente > 1 ? x.continente != s.continente
                                 : x.continente != kEuropa && x.continente != kAmericaDoSul)
                return false;
        } else {
            if (x.reputacao < 0 || x.reputacao > (s.rb < 3 ? 3 : 5)) return false;
            if (s.continente == kAmericaDoSul
                    ? x.continente != kAmericaDoSul
                    : x.continente != kEuropa && x.continente != kAmericaDoSul)
                return false;
        }
        const int jpos = x.posicao;
        if (jpos < 0 || jpos > 4 || (s.p != -1 && jpos != s.p)) return false;
        return vaga(s, jpos);
    }

    // The first candidate from row `de` on that the search buys, looking at
    // every one in turn with the real generator; -1 when none.
    int varre(const Busca& s, size_t de, int& nacionalidade) {
        for (size_t i = de; i < candidatos.size(); ++i)
            if (olha(s, candidatos[i], w.rng, nacionalidade)) return static_cast<int>(i);
        return -1;
    }

    // One search: the candidates from `inicio` on are looked at in order,
    // every look drawing the same number of times, until one is bought.
    // Only the looks that can buy are made: the others are passed over by
    // advancing the generator by their draws, so the draws, the purchase
    // and the generator come out as the look at every candidate gives them.
    void escolhecomprador(int b, int p, int modo) {
        w.rng.Randomize();
        const Busca s = busca(b, p, modo);
        const size_t n = candidatos.size();
        const size_t i0 = static_cast<size_t>(std::max(inicio, 0));
        int comprado = -1;
        if (i0 < n) {
            int nacionalidade = -1;
            const uint32_t semente = w.rng.randseed;
            if (olha(s, candidatos[i0], w.rng, nacionalidade)) {
                comprado = static_cast<int>(i0);
            } else if (varredura || !porforca || !indexada(nacionalidade) || !indexada(s.pais) ||
                       s.sorteios == 0) {
                comprado = varre(s, i0 + 1, nacionalidade);
            } else {
                comprado = procura(s, i0, semente, nacionalidade);
                w.rng.randseed = semente;
                const size_t fim = comprado >= 0 ? static_cast<size_t>(comprado) + 1 : n;
                w.rng.avanca(static_cast<uint64_t>(fim - i0) * static_cast<uint64_t>(s.sorteios));
            }
        }
        if (comprado >= 0) {
            Candidato& x = candidatos[static_cast<size_t>(comprado)];
            x.disponivel = false;
            vendidos[static_cast<size_t>(x.vendedor)] += 1;
            jogador_& j = w.jogadores[static_cast<size_t>(x.jogador)];
            j.negociado = 1;
            j.negociadoaux = 1;
            transferejogador(w, x.jogador, b, static_cast<int32_t>(unidades(j.passe)));
        }
        ultimocomprador = b;
        ultimacompraok = comprado >= 0;
    }

    // The first candidate after row i0 that the search buys, -1 when none;
    // `semente` is the generator before the look at i0 and `nacionalidade`
    // the nationality wanted after it. The generator is left as it was.
    int procura(const Busca& s, size_t i0, uint32_t semente, int nacionalidade) {
        // Candidates stronger than any window or not above its floor are
        // never bought: the rows worth a look lie between.
        const auto forca = [&](int limite) {
            return static_cast<size_t>(
                std::partition_point(candidatos.begin(), candidatos.end(),
                                     [&](const Candidato& x) { return x.forca > limite; }) -
                candidatos.begin());
        };
        const size_t de = std::max(i0 + 1, forca(s.himax));
        const size_t ate = forca(s.lo);
        if (de >= ate) return -1;

        // The look at row i, with the generator and the nationality wanted
        // it would have.
        const auto olhaem = [&](size_t i, int nac) {
            const Candidato& x = candidatos[i];
            if (!podecomprar(s, x)) return false;
            Gerador g;
            g.randseed = semente;
            g.avanca(static_cast<uint64_t>(i - i0) * static_cast<uint64_t>(s.sorteios));
            return olha(s, x, g, nac);
        };
        // The first look at rows `linhas` in [a, z) that buys, the nationality
        // wanted before those looks being `nac`.
        const auto primeiroem = [&](const std::vector<int>& linhas, int nac, size_t a,
                                    size_t z) -> int {
            for (auto it = std::lower_bound(linhas.begin(), linhas.end(), static_cast<int>(a));
                 it != linhas.end() && static_cast<size_t>(*it) < z; ++it)
                if (olhaem(static_cast<size_t>(*it), nac)) return *it;
            return -1;
        };
        // The positions the search can buy at: the one it wants, or any
        // where the buyer has room (his counts stay as they are until the
        // search buys).
        bool abertas[5];
        int nabertas = 0;
        for (int pos = 0; pos < 5; ++pos) {
            abertas[pos] = (s.p == -1 || s.p == pos) && vaga(s, pos);
            nabertas += abertas[pos];
        }
        // The first look in rows [a, z) at players of nationality `nac` that
        // buys; the nationality wanted before those looks is `nac` too.
        const auto primeiro = [&](int nac, size_t a, size_t z) -> int {
            if (static_cast<size_t>(nac) >= pornacionalidade.size() || nabertas == 0) return -1;
            if (nabertas == 5)
                return primeiroem(pornacionalidade[static_cast<size_t>(nac)], nac, a, z);
            // The first row of every open position's list, the earliest kept.
            int achado = -1;
            for (int pos = 0; pos < 5; ++pos) {
                if (!abertas[pos]) continue;
                const int r = primeiroem(pornacionalidadeposicao[5 * static_cast<size_t>(nac) +
                                                                 static_cast<size_t>(pos)],
                                         nac, a, z);
                if (r >= 0) {
                    achado = r;
                    z = static_cast<size_t>(r);
                }
            }
            return achado;
        };

        if (s.continente == kAmericaDoSul && s.modo == 2) {
            // Completing a South American squad wants any nationality.
            if (s.p >= 0 && s.p <= 4)
                return abertas[s.p] ? primeiroem(daposicao[s.p], nacionalidade, de, ate) : -1;
            for (size_t i = de; i < ate && nabertas > 0; ++i)
                if (olhaem(i, nacionalidade)) return static_cast<int>(i);
            return -1;
        }
        if (s.continente != kAmericaDoSul || nacionalidade == s.pais)
            return primeiro(nacionalidade, de, ate);

        // A South American buyer wants the first candidate's nationality
        // until a look of his turns to Europe: from that look on he wants
        // his own country's players.
        size_t virada = candidatos.size();
        if (kSulAmericanoOlhaEuropa[s.rb] >= 2) {
            Gerador g;
            g.randseed = semente;
            for (size_t i = i0; i < candidatos.size(); ++i) {
                if (s.rb == 5) g.proximo();
                if (g.Random(kSulAmericanoOlhaEuropa[s.rb]) == 1) {
                    virada = i;
                    break;
                }
            }
        }
        const int antes = primeiro(nacionalidade, de, std::min(ate, virada));
        if (antes >= 0) return antes;
        return primeiro(s.pais, std::max(de, virada), ate);
    }

    void compradoresia() {
        for (int passe = 0; passe < 4; ++passe)
            for (const Comprador& c : compradores)
                if (w.times[static_cast<size_t>(c.time)].numjogadores < 25)
                    escolhecomprador(c.time, posicaocarente(w, c.time), 1);
    }

    // The surplus players of each club, weakest first, become the candidates
    // of the completing pass.
    void listatransferiveis() {
        candidatos.clear();
        std::fill(vendidos.begin(), vendidos.end(), 0);
        std::vector<Listado> lista;
        lista.reserve(jogadoresemjogo(w).size());  // a row a player at most
        for (const int32_t p : jogadoresemjogo(w)) {
            const jogador_& j = w.jogadores[static_cast<size_t>(p)];
            const int t = j.time;
            if (j.emprestado >= 2 || j.negociado != 0) continue;
            if (t < 0 || t >= ntimes || !computador(t) || !europaouamerica(t)) continue;
            lista.push_back(
                {static_cast<int>(p), j.forca, j.posicao, t, rep(w, t), w.rng.Random(500)});
        }
        ordenaporforca(lista);
        // Each club's rows of the list, weakest first.
        std::vector<std::vector<int>> doclube(static_cast<size_t>(std::max(ntimes, 0)));
        for (int i = static_cast<int>(lista.size()) - 1; i >= 0; --i)
            doclube[static_cast<size_t>(lista[static_cast<size_t>(i)].time)].push_back(i);
        for (int t = 0; t < ntimes; ++t) {
            if (!computador(t) || !europaouamerica(t)) continue;
            const time_& c = w.times[static_cast<size_t>(t)];
            const int linha = (!liga(t) || c.divisao <= 0) ? 0 : rep(w, t) + 1;
            for (int pos = 0; pos < 5; ++pos) {
                int sobra = c.porposicao[pos] - kMaximo[linha][pos];
                for (const int i : doclube[static_cast<size_t>(t)]) {
                    if (sobra <= 0) break;
                    if (lista[static_cast<size_t>(i)].posicao != pos) continue;
                    addcandidato(lista[static_cast<size_t>(i)].jogador);
                    --sobra;
                }
            }
        }
        ordenacandidatos();
    }

    void completaelencos() {
        for (const Comprador& c : compradores)
            for (int k = 0; k < 4; ++k) {
                const int p = posicaocarente(w, c.time);
                if (p >= 0) escolhecomprador(c.time, p, 2);
            }
    }
};

}  // namespace

int posicaocarente(const World& w, int time) {
    if (!w.timeValido(time)) return -1;
    for (int p = 0; p < 5; ++p)
        if (w.times[static_cast<size_t>(time)].porposicao[p] < kMinimo[p]) return p;
    return -1;
}

int posicaoexcedente(const World& w, int time) {
    if (!w.timeValido(time)) return -1;
    const int linha = rep(w, time) + 1;
    for (int p = 0; p < 5; ++p)
        if (w.times[static_cast<size_t>(time)].porposicao[p] > kMaximo[linha][p]) return p;
    return -1;
}

namespace economia_interno {

void transferenciasia(World& w, bool varredura) {
    Rodada r(w);
    r.varredura = varredura;
    r.inicio = w.rng.Random(5);
    r.medias();
    r.ofertas();
    reiniciamarcas(w, [](jogador_& j) { j.negociadoaux = 0; });
    r.listacompradores();
    r.compradoresia();
    r.listatransferiveis();
    r.completaelencos();
}

}  // namespace economia_interno

void transferenciasia(World& w) { economia_interno::transferenciasia(w, false); }

void transferenciaaleatoria(World& w, int pais) {
    const int ultimo = std::min<int>(w.numTimesEmJogo(), w.times.size()) - 1;
    if (ultimo < 0) return;
    auto primeirodopais = [&](int id) {
        for (int t = 0; t < w.geral.numtimes && t <= ultimo; ++t)
            if (w.times[static_cast<size_t>(t)].pais == id) return t;
        return 0;
    };
    int s = 0;
    if (pais >= 0)
        s = primeirodopais(pais);
    else if (w.paises.size() >= 2)
        s = primeirodopais(
            w.paises[static_cast<size_t>(w.rng.Random(static_cast<int32_t>(w.paises.size())))]
                .pais);
    auto sorteia = [&] { return s + w.rng.Random(ultimo - s); };

    int vendedor = -1;
    for (int t = s; t <= ultimo && vendedor < 0; ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        if (!c.humano && c.numjogadores > 23 && c.disponiveis > 11 && c.divisao > 0) vendedor = t;
    }
    for (int k = 0; k < 500 && vendedor < 0; ++k) {
        const int t = sorteia();
        const time_& c = w.times[static_cast<size_t>(t)];
        if (!c.humano && c.disponiveis > 16 && c.nivel > 6 && c.divisao > 0) vendedor = t;
    }
    if (vendedor < 0) return;

    const time_& cv = w.times[static_cast<size_t>(vendedor)];
    int jogador = -1;
    for (int k = 0; k < 250 && jogador < 0; ++k) {
        const int pos = w.rng.Random(5);
        if (cv.porposicao[pos] <= 3) continue;
        for (const int32_t p : elencoclube(w, vendedor)) {
            const jogador_& j = w.jogadores[static_cast<size_t>(p)];
            if (j.posicao == pos && j.emprestado < 2) {
                jogador = p;
                break;
            }
        }
    }
    if (jogador < 1) return;

    static constexpr int kTeto[5] = {3, 4, 4, 8, 5};
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const bool europeu = continentepais(cv.pais) == kEuropa;
    int comprador = -1;
    for (int k = 0; k < 500 && comprador < 0; ++k) {
        const int t = sorteia();
        const time_& c = w.times[static_cast<size_t>(t)];
        if (t == vendedor || c.humano || c.disponiveis >= 22 || c.divisao <= 0 || elencocheio(w, t))
            continue;
        if (c.reputacao < cv.reputacao - 1 || c.reputacao > cv.reputacao + 1) continue;
        if (c.porposicao[j.posicao] >= kTeto[j.posicao]) continue;
        if (europeu && continentepais(c.pais) != kEuropa && c.pais != j.nacionalidade) continue;
        comprador = t;
    }
    if (comprador < 0) return;
    transferejogador(w, jogador, comprador, static_cast<int32_t>(unidades(j.passe)));
}

}  // namespace vz
