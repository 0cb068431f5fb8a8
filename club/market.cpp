#include "club/market.h"

#include <vector>

#include "club/internal.h"
#include "club/transfers.h"
#include "shell/lookups.h"
#include "shell/sorting.h"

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
    int inicio = 0;
    int ultimocomprador = 0;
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
                              continentepais(v.pais), w.rng.Random(5000), true});
    }

    void ordenacandidatos() {
        ordenaregistros(candidatos, 0, static_cast<int>(candidatos.size()) - 1,
                        [](const Candidato& a, const Candidato& b) {
                            if (a.forca != b.forca) return b.forca - a.forca;
                            return a.chave - b.chave;
                        });
    }

    void medias() {
        std::vector<int> soma(mediaforca.size(), 0), conta(mediaforca.size(), 0);
        for (size_t p = 1; p < w.jogadores.size(); ++p) {
            jogador_& j = w.jogadores[p];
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
        for (size_t p = 1; p < w.jogadores.size(); ++p) {
            const jogador_& j = w.jogadores[p];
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

    // One search of buyer b for position p (-1 any) in mode 1 (buying) or 2
    // (completing squads); at most one purchase.
    void escolhecomprador(int b, int p, int modo) {
        w.rng.Randomize();
        const time_& cb = w.times[static_cast<size_t>(b)];
        const int rb = rep(w, b);
        const int media = mediaforca[static_cast<size_t>(b)];
        const int continente = continentepais(cb.pais);
        const int limitevendas = modo == 1 ? 3 : 10;
        int lo = media - 10;
        int nacionalidade = -1;
        bool comprou = false;

        for (size_t i = static_cast<size_t>(std::max(inicio, 0)); i < candidatos.size(); ++i) {
            Candidato& x = candidatos[i];
            const int posicao = p == -1 ? w.jogadores[static_cast<size_t>(x.jogador)].posicao : p;
            int hi = kJanela[rb] + media;
            if (cb.divisao == 1)
                hi += 10;
            else if (cb.divisao >= 2 && cb.divisao <= 4)
                hi += 5;

            int repmin = rb - 2;
            if (rb == 5 && w.rng.Random(3) == 1) repmin = 2;
            int repmax = rb + 1;
            if (x.forca < media - 30)
                repmax += 2;
            else if (x.forca < media)
                repmax += 1;

            int desejado;
            if (continente == kEuropa) {
                desejado = w.rng.Random(kEuropeuOlhaAmerica[rb]) == 1 ? kAmericaDoSul : kEuropa;
            } else if (continente == kAmericaDoSul) {
                if (w.rng.Random(kSulAmericanoOlhaEuropa[rb]) == 1) {
                    desejado = kEuropa;
                    nacionalidade = cb.pais;
                } else {
                    desejado = kAmericaDoSul;
                }
                if (x.reputacao >= rb) hi = kJanelaSulAmericana[rb] + media;
                if (modo == 2) {
                    desejado = kAmericaDoSul;
                    nacionalidade = -1;
                }
            } else {
                desejado = continente;
            }
            if (modo == 2 && desejado > 1) desejado = w.rng.Random(2);
            // The first candidate looked at fixes the nationality wanted for
            // the rest of the search.
            if (nacionalidade == -1) nacionalidade = x.nacionalidade;

            if (modo == 2) {
                lo = 0;
                hi = kJanelaCompletar[rb] + media;
                repmin = 0;
                repmax = rb < 3 ? 3 : 5;
                if (b == ultimocomprador && !ultimacompraok && continente == kEuropa)
                    desejado = kAmericaDoSul;
            }

            const int jpos = w.jogadores[static_cast<size_t>(x.jogador)].posicao;
            if (jpos < 0 || jpos > 4) continue;
            if (cb.porposicao[jpos] < kTetoComprador[jpos] &&
                vendidos[static_cast<size_t>(x.vendedor)] < limitevendas && x.disponivel &&
                jpos == posicao && lo < x.forca && x.forca <= hi && x.vendedor != b &&
                x.reputacao >= repmin && x.reputacao <= repmax && x.continente == desejado &&
                x.nacionalidade == nacionalidade) {
                x.disponivel = false;
                vendidos[static_cast<size_t>(x.vendedor)] += 1;
                jogador_& j = w.jogadores[static_cast<size_t>(x.jogador)];
                j.negociado = 1;
                j.negociadoaux = 1;
                transferejogador(w, x.jogador, b, static_cast<int32_t>(unidades(j.passe)));
                comprou = true;
                break;
            }
        }
        ultimocomprador = b;
        ultimacompraok = comprou;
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
        for (size_t p = 1; p < w.jogadores.size(); ++p) {
            const jogador_& j = w.jogadores[p];
            const int t = j.time;
            if (j.emprestado >= 2 || j.negociado != 0) continue;
            if (t < 0 || t >= ntimes || !computador(t) || !europaouamerica(t)) continue;
            lista.push_back(
                {static_cast<int>(p), j.forca, j.posicao, t, rep(w, t), w.rng.Random(500)});
        }
        ordenaregistros(lista, 0, static_cast<int>(lista.size()) - 1,
                        [](const Listado& a, const Listado& b) {
                            if (a.forca != b.forca) return b.forca - a.forca;
                            return a.chave - b.chave;
                        });
        for (int t = 0; t < ntimes; ++t) {
            if (!computador(t) || !europaouamerica(t)) continue;
            const time_& c = w.times[static_cast<size_t>(t)];
            const int linha = (!liga(t) || c.divisao <= 0) ? 0 : rep(w, t) + 1;
            for (int pos = 0; pos < 5; ++pos) {
                int sobra = c.porposicao[pos] - kMaximo[linha][pos];
                for (int i = static_cast<int>(lista.size()) - 1; i >= 0 && sobra > 0; --i) {
                    if (lista[static_cast<size_t>(i)].time != t ||
                        lista[static_cast<size_t>(i)].posicao != pos)
                        continue;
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

void transferenciasia(World& w) {
    Rodada r(w);
    r.inicio = w.rng.Random(5);
    r.medias();
    r.ofertas();
    for (size_t p = 1; p < w.jogadores.size(); ++p) w.jogadores[p].negociadoaux = 0;
    r.listacompradores();
    r.compradoresia();
    r.listatransferiveis();
    r.completaelencos();
}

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
        for (size_t p = 1; p < w.jogadores.size(); ++p) {
            const jogador_& j = w.jogadores[p];
            if (j.time == vendedor && j.posicao == pos && j.emprestado < 2) {
                jogador = static_cast<int>(p);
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
        if (t == vendedor || c.humano || c.disponiveis >= 22 || c.divisao <= 0) continue;
        if (c.reputacao < cv.reputacao - 1 || c.reputacao > cv.reputacao + 1) continue;
        if (c.porposicao[j.posicao] >= kTeto[j.posicao]) continue;
        if (europeu && continentepais(c.pais) != kEuropa && c.pais != j.nacionalidade) continue;
        comprador = t;
    }
    if (comprador < 0) return;
    transferejogador(w, jogador, comprador, static_cast<int32_t>(unidades(j.passe)));
}

}  // namespace vz
