// Player match ratings and the match rows written after every match.
#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <span>

#include "matchday/matchday.h"
#include "shell/appearance_records.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/fill_rows.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

namespace {

int grau(const cartoes_& c) {
    if (c.segundoamarelo > 0) return 3;
    if (c.vermelhos > 0) return 2;
    if (c.amarelos > 0) return 1;
    return 0;
}

// Default code of a player's position when a row has none.
int codigopadrao(int posicao) {
    switch (posicao) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 7;
    case 3: return 15;
    default: return 23;
    }
}

// The games ("j") of a match's players, kept in order and recorded
// together through the statistics hooks when full and at the end.
class Jogos {
public:
    explicit Jogos(int campeonato) : campeonato_(campeonato) {}
    void anota(World& w, int jogador, int time) {
        if (n_ == kLote) envia(w);
        lote_[n_++] = {jogador, time};
    }
    void envia(World& w) {
        const estadorodada_& r = *w.rodadaatual;
        if (r.addjogosjogadores)
            r.addjogosjogadores(w, lote_, n_, campeonato_);
        else if (r.addestatjogador)
            for (size_t k = 0; k < n_; ++k)
                r.addestatjogador(w, lote_[k].jogador, lote_[k].time, campeonato_, "j");
        n_ = 0;
    }

private:
    static constexpr size_t kLote = 24;
    int campeonato_;
    size_t n_ = 0;
    jogojogador_ lote_[kLote];
};

// The index of the day's events by player (estadorodada_::pontaslances),
// brought up to date: the events added since its last use join the chains
// of the players they name (their own player, and the player a substitution
// brings on). The batch's start empties it with the events.
const estadorodada_& indicelances(const World& w) {
    const auto& r = *w.rodadaatual;
    if (r.lancesindexados > w.lancesrodada.size()) esvazialances(r);
    const size_t n = w.lancesrodada.size();
    if (r.lancesindexados == n) return r;
    const size_t jogadores = w.jogadores.size();
    if (r.pontaslances.size() < jogadores) {
        // Room for the player table's own room (a season's youngsters),
        // so that the index is not moved again as they arrive.
        r.pontaslances.reserve(std::max(w.jogadores.capacity(), jogadores));
        r.pontaslances.resize(jogadores);
    }
    r.proximolance.resize(2 * n, -1);
    auto anota = [&](int32_t p, int32_t elo) {
        if (p < 1 || static_cast<size_t>(p) >= jogadores) return;
        estadorodada_::pontalances_& ponta = r.pontaslances[static_cast<size_t>(p)];
        if (ponta.ultimo < 0) {
            ponta.primeiro = elo;
            r.lancestocados.push_back(p);
        } else {
            r.proximolance[static_cast<size_t>(ponta.ultimo)] = elo;
        }
        ponta.ultimo = elo;
    };
    for (; r.lancesindexados < n; ++r.lancesindexados) {
        const lance_& l = w.lancesrodada[r.lancesindexados];
        const auto elo = static_cast<int32_t>(2 * r.lancesindexados);
        anota(l.jogador, elo);
        if ((l.tipo == 19 || l.tipo == 20) && l.detalhe != l.jogador) anota(l.detalhe, elo + 1);
    }
    return r;
}

// arred(n * 0.5L), arred(n * 0.1L) and arred(n * 0.05L) of a match's shots:
// read from tables made once with that same extended arithmetic for the
// counts a match has, computed for any other.
constexpr int kChutesTabela = 256;
struct FracoesChutes {
    int32_t metade[kChutesTabela], decimo[kChutesTabela], vigesimo[kChutesTabela];
    FracoesChutes() {
        for (int n = 0; n < kChutesTabela; ++n) {
            metade[n] = arred(n * 0.5L);
            decimo[n] = arred(n * 0.1L);
            vigesimo[n] = arred(n * 0.05L);
        }
    }
};
const FracoesChutes fracoes;
int32_t metadechutes(int n) {
    return n >= 0 && n < kChutesTabela ? fracoes.metade[n] : arred(n * 0.5L);
}
int32_t decimochutes(int n) {
    return n >= 0 && n < kChutesTabela ? fracoes.decimo[n] : arred(n * 0.1L);
}
int32_t vigesimochutes(int n) {
    return n >= 0 && n < kChutesTabela ? fracoes.vigesimo[n] : arred(n * 0.05L);
}

// What a player's match rows take from his events: the summary of his match
// (resumojogador) and his cards and injuries (cartoesjogador), from one walk
// of his events.
struct Lances {
    resumo_ resumo;
    cartoes_ cartoes;
};
// The summary of a player no event names.
constexpr Lances kSemLances{};

// A player's walk of his events, one event at a time in row order.
struct PassoLances {
    Lances r;
    int entrou = -1;
    bool primeira = true;

    void anota(const lance_& l, int jogador) {
        if (l.jogador == jogador) {
            switch (l.tipo) {
            case 4:
            case 14:
            case 15: r.resumo.gols += 1; break;
            case 8: r.resumo.golscontra += 1; break;
            case 16: r.resumo.penaltisperdidos += 1; break;
            case 13:
                if (l.detalhe == 1) {
                    r.resumo.amarelos += 1;
                    r.cartoes.amarelos += 1;
                } else {
                    r.resumo.vermelhos += 1;
                    if (l.detalhe == 2)
                        r.cartoes.vermelhos += 1;
                    else if (l.detalhe == 3)
                        r.cartoes.segundoamarelo += 1;
                }
                break;
            case 18: r.cartoes.contusoes += 1; break;
            default: break;
            }
        }
        // A replacement after an injury (20) moves players like a substitution
        // (19); its injury event (18) names the same pair and is not counted.
        if ((l.tipo != 19 && l.tipo != 20) || (l.jogador != jogador && l.detalhe != jogador))
            return;
        if (primeira) {
            primeira = false;
            if (l.detalhe == jogador) {
                entrou = l.tick;
                r.resumo.ticks = 182 - l.tick;
            } else {
                r.resumo.ticks = l.tick;
            }
        } else if (entrou >= 0 && l.jogador == jogador) {
            r.resumo.ticks = l.tick - entrou;
            entrou = -1;
        }
    }
};

Lances lancesjogador(const World& w, const estadorodada_& ix, int jogador) {
    PassoLances passo;
    if (jogador < 0 || static_cast<size_t>(jogador) >= ix.pontaslances.size()) return passo.r;
    // His events in rows ascending: the chain's links, each row's link over 2.
    for (int32_t elo = ix.pontaslances[static_cast<size_t>(jogador)].primeiro; elo >= 0;
         elo = ix.proximolance[static_cast<size_t>(elo)])
        passo.anota(w.lancesrodada[static_cast<size_t>(elo) / 2], jogador);
    return passo.r;
}

// The walks of every player a slot's events name, made together in one pass
// over the slot's rows (ascending): each player's summary is the one
// lancesjogador gives, since a player's events are all in his slot's rows. A
// slot that names more players than the table holds is answered through the
// day's index instead.
class LancesDoJogo {
public:
    LancesDoJogo(const World& w, std::span<const int32_t> linhas) : w_(w) {
        preenchebytes(chaves_.data(), sizeof chaves_, ~uint32_t{0});
        const size_t jogadores = w.jogadores.size();
        for (const int32_t i : linhas) {
            const lance_& l = w.lancesrodada[static_cast<size_t>(i)];
            anota(l, l.jogador, jogadores);
            if ((l.tipo == 19 || l.tipo == 20) && l.detalhe != l.jogador)
                anota(l, l.detalhe, jogadores);
        }
    }

    Lances de(int jogador) const {
        Lances reserva;
        const Lances* l = achado(jogador, reserva);
        return l ? *l : Lances{};
    }

    // The same without a copy: nullptr when no event names him (his
    // summary is the empty one); `reserva` holds it when the day's index
    // answers.
    const Lances* achado(int jogador, Lances& reserva) const {
        if (cheio_) {
            reserva = lancesjogador(w_, indicelances(w_), jogador);
            return &reserva;
        }
        if (jogador < 1) return nullptr;
        for (size_t k = posicao(jogador);; k = (k + 1) & (kPosicoes - 1)) {
            if (chaves_[k] == jogador) return &passo(k).r;
            if (chaves_[k] < 0) return nullptr;
        }
    }

private:
    static constexpr size_t kPosicoes = 128;  // a power of 2, at most half full
    const World& w_;
    std::array<int32_t, kPosicoes> chaves_;
    // The walk of the player at each taken place, made there when he is
    // first named (the other places are never read).
    alignas(PassoLances) std::byte passos_[kPosicoes * sizeof(PassoLances)];
    size_t ocupadas_ = 0;
    bool cheio_ = false;

    PassoLances& passo(size_t k) {
        return *std::launder(reinterpret_cast<PassoLances*>(passos_ + k * sizeof(PassoLances)));
    }
    const PassoLances& passo(size_t k) const {
        return *std::launder(
            reinterpret_cast<const PassoLances*>(passos_ + k * sizeof(PassoLances)));
    }

    static size_t posicao(int32_t jogador) {
        return (static_cast<uint32_t>(jogador) * 0x9E3779B1u) >> 25;
    }
    void anota(const lance_& l, int32_t p, size_t jogadores) {
        if (cheio_ || p < 1 || static_cast<size_t>(p) >= jogadores) return;
        size_t k = posicao(p);
        while (chaves_[k] >= 0 && chaves_[k] != p) k = (k + 1) & (kPosicoes - 1);
        if (chaves_[k] < 0) {
            if (2 * (ocupadas_ + 1) > kPosicoes) {
                cheio_ = true;
                return;
            }
            ++ocupadas_;
            chaves_[k] = p;
            new (passos_ + k * sizeof(PassoLances)) PassoLances{};
        }
        passo(k).anota(l, p);
    }
};

Lances lancesjogador(const World& w, int jogador) {
    return lancesjogador(w, indicelances(w), jogador);
}

// What the ratings of one side's players read of their match, taken once
// for the side: its goals and the other side's, and how the side compares
// in possession, balls won and shots.
struct LadoJogo {
    int meusgols, golsdele;
    int chutesdele;
    int posse;            // the sign of the side's possession less the other side's
    int roubadas;         // the same of the balls won
    bool defendeumetade;  // the other side's shots saved outnumber half its shots
    bool abaixodecimo;    // fewer goals than a tenth of the side's shots
    bool abaixovigesimo;  // fewer goals than a twentieth of them
};

int sinal(int a, int b) { return a > b ? 1 : a < b ? -1 : 0; }

// The home side's view (`eu` 0) or the away side's (1).
LadoJogo ladodo(const jogos& s, int eu) {
    const int ele = 1 - eu;
    LadoJogo l{};
    l.meusgols = eu == 0 ? s.gols1 : s.gols2;
    l.golsdele = eu == 0 ? s.gols2 : s.gols1;
    l.chutesdele = s.chutes[ele];
    l.posse = sinal(s.posse[eu], s.posse[ele]);
    l.roubadas = sinal(s.roubadas[eu], s.roubadas[ele]);
    l.defendeumetade = l.chutesdele - l.golsdele > metadechutes(l.chutesdele);
    l.abaixodecimo = l.meusgols < decimochutes(s.chutes[eu]);
    l.abaixovigesimo = l.meusgols < vigesimochutes(s.chutes[eu]);
    return l;
}

// `time` is the home club of slot `jogo` or else its away side.
LadoJogo ladojogo(const jogos& s, int time) { return ladodo(s, time == s.time1 ? 0 : 1); }

float notajogador(World& w, const jogador_& j, int c, const LadoJogo& lado, const resumo_& r);

}  // namespace

cartoes_ cartoesjogador(const World& w, int jogador) { return lancesjogador(w, jogador).cartoes; }

resumo_ resumojogador(const World& w, int jogador) { return lancesjogador(w, jogador).resumo; }

float notajogador(World& w, int jogador, int jogo, int time, int c) {
    if (!w.jogadorValido(jogador) || jogo < 1 || jogo >= static_cast<int>(w.jogosrodada.size()))
        return 0.0f;
    return notajogador(w, w.jogadores[jogador], c, ladojogo(w.jogosrodada[jogo], time),
                       resumojogador(w, jogador));
}

namespace {

// A valid player's rating with his side's view of the match and his summary
// of it already taken. Every step of the rating is a whole number of half
// points: it is counted in halves (`meios`), exactly.
float notajogador(World& w, const jogador_& j, int c, const LadoJogo& lado, const resumo_& r) {
    const int meusgols = lado.meusgols;
    const int golsdele = lado.golsdele;
    if (c < 1 || c > 25) c = codigopadrao(j.posicao);
    auto em = [&](int de, int ate) { return c >= de && c <= ate; };
    auto sorte = [&](int n) { return w.rng.Random(n) == 1; };

    int meios;
    if (meusgols >= golsdele)
        meios = j.forca <= 60 ? 10 : 12;
    else
        meios = j.forca <= 30 ? 8 : j.forca <= 60 ? 9 : 10;
    if (j.posicao == 0) meios = 9;

    if (j.posicao != requisitosposicao[c].posicao) meios -= 3;

    if (em(10, 17)) {
        if (lado.posse > 0) {
            meios += sorte(3) ? 1 : 2;
            if (j.funcao == 0) meios += 1;
        } else if (lado.posse < 0) {
            meios -= sorte(3) ? 2 : 1;
            if (j.funcao == 0) meios -= 1;
        }
    }
    if (em(1, 13)) {
        if (lado.roubadas > 0) {
            meios += sorte(3) ? 2 : 1;
            if (em(3, 8) && sorte(4)) meios += 1;
            if (em(11, 13) && sorte(4)) meios += 1;
        } else if (lado.roubadas < 0) {
            meios -= 1;
            if (em(3, 8) && sorte(4)) meios -= 1;
            if (em(11, 13) && sorte(4)) meios -= 1;
        }
    }
    const int chutesdele = lado.chutesdele;
    if (c == 1) {
        meios += lado.defendeumetade ? 2 : -2;
        if (golsdele >= 4)
            meios -= 5;
        else if (golsdele >= 2)
            meios -= 2;
        else if (golsdele == 1)
            meios -= 1;
        else
            meios += 2;
        if (chutesdele < 5) meios -= 2;
    }
    if (em(14, 25)) {
        if (lado.abaixodecimo) {
            meios -= 2;
            if (em(18, 25) && sorte(3)) meios -= 1;
        }
        if (lado.abaixovigesimo) {
            meios -= 2;
            if (em(18, 25) && sorte(3)) meios -= 1;
        }
    }
    if (em(1, 13)) {
        if (golsdele == 0) {
            meios += 1;
            if (em(3, 8) && sorte(3)) meios += 1;
            if (em(11, 13) && sorte(3)) meios += 1;
        } else {
            meios -= golsdele;
            if (em(3, 8) && sorte(3)) meios -= 1;
            if (em(11, 13) && sorte(3)) meios -= 1;
        }
    }
    meios += 2 * (r.gols - r.golscontra - r.penaltisperdidos - r.amarelos) - 4 * r.vermelhos;
    meios += 4;
    if (meios < 12 && sorte(11)) meios = 16;
    if (meios < 10) meios = 2 * (w.rng.Random(2) + 3);
    if (c == 1) {
        if (chutesdele < 3) meios = 2 * (w.rng.Random(3) + 5);
        if (chutesdele > 15 && golsdele < 4) meios = 2 * (w.rng.Random(3) + 6);
        if (chutesdele > 20 && golsdele < 2) meios = 2 * (w.rng.Random(4) + 6);
        if (chutesdele > 20 && golsdele == 0) meios = 2 * (w.rng.Random(4) + 7);
    }
    if (meios >= 20) meios = sorte(8) ? 20 : 2 * (w.rng.Random(2) + 8);
    if (r.ticks < 30 && r.gols == 0)
        meios = 0;
    else if (r.ticks < 60)
        meios -= 2;
    return static_cast<float>(meios * 0.5);
}

}  // namespace

namespace {

// registratitulares with the slot's summaries at hand.
void titularesde(World& w, int sumula, int jogo, const LancesDoJogo& lancesdojogo) {
    const jogos& s = w.jogosrodada[jogo];
    Jogos jogados(s.campeonato);
    Lances reserva;
    for (int lado = 1; lado <= 2; ++lado) {
        const int linha = lado == 1 ? s.escalacao1 : s.escalacao2;
        const int time = lado == 1 ? s.time1 : s.time2;
        if (linha < 0 || linha >= static_cast<int>(w.escalacoes.size())) continue;
        const LadoJogo visto = ladojogo(s, time);
        const escalacao_& e = w.escalacoes[linha];
        for (int v = 0; v < 11; ++v) {
            const int p = e.titulares[v];
            if (p <= 0 || !w.jogadorValido(p)) continue;
            const Lances* lances = lancesdojogo.achado(p, reserva);
            jogados.anota(w, p, w.jogadores[p].time);
            const jogador_& j = w.jogadores[p];
            const float nota =
                notajogador(w, j, e.posicoes[v], visto, (lances ? lances : &kSemLances)->resumo);
            // Written in place; no event names him: no card and no injury,
            // as the zeroed row holds.
            atuacao_& a = w.atuacoes.emplace_back();
            a.sumula = sumula;
            a.jogador = p;
            a.posicao = e.posicoes[v];
            a.nota = nota;
            a.emcampo = j.emcampo ? 1 : 0;
            a.time = time;
            if (lances) {
                a.grau = grau(lances->cartoes);
                a.contusoes = lances->cartoes.contusoes;
            }
        }
    }
    jogados.envia(w);
}

// registrareservas with the slot's summaries at hand.
void reservasde(World& w, int sumula, int jogo, std::span<const int32_t> linhas,
                const LancesDoJogo& lancesdojogo) {
    const jogos& s = w.jogosrodada[jogo];
    const int campeonato = s.campeonato;
    Jogos jogados(campeonato);
    const LadoJogo lados[2] = {ladodo(s, 0), ladodo(s, 1)};
    for (const int32_t i : linhas) {
        // Writing the rows and drawing the ratings leave the events as they are.
        const lance_& l = w.lancesrodada[static_cast<size_t>(i)];
        if (l.jogo != jogo || (l.tipo != 19 && l.tipo != 20)) continue;
        const Lances lances = lancesdojogo.de(l.jogador);
        const cartoes_& c = lances.cartoes;
        const bool valido = w.jogadorValido(l.jogador);
        if (valido) jogados.anota(w, l.jogador, w.jogadores[l.jogador].time);
        const float nota = valido ? notajogador(w, w.jogadores[l.jogador], -1,
                                                lados[l.time == s.time1 ? 0 : 1], lances.resumo)
                                  : 0.0f;
        // Written in place.
        atuacaoreserva_& a = w.atuacoesreservas.emplace_back();
        a.saiu = l.jogador;
        a.entrou = l.detalhe;
        a.tick = l.tick;
        a.nota = nota;
        a.sumula = sumula;
        a.time = l.time;
        a.grau = grau(c);
        a.contusoes = c.contusoes;
    }
    jogados.envia(w);
}

}  // namespace

void registratitulares(World& w, int sumula, int jogo) {
    if (jogo < 1 || jogo >= static_cast<int>(w.jogosrodada.size())) return;
    const std::vector<int32_t> linhas = linhaslances(w, jogo);
    titularesde(w, sumula, jogo, LancesDoJogo(w, linhas));
}

std::vector<int32_t> linhaslances(const World& w, int jogo) {
    std::vector<int32_t> linhas;
    for (size_t i = 0; i < w.lancesrodada.size(); ++i)
        if (w.lancesrodada[i].jogo == jogo) linhas.push_back(static_cast<int32_t>(i));
    return linhas;
}

void registrareservas(World& w, int sumula, int jogo) {
    registrareservas(w, sumula, jogo, linhaslances(w, jogo));
}

void registrareservas(World& w, int sumula, int jogo, std::span<const int32_t> linhas) {
    if (jogo < 1 || jogo >= static_cast<int>(w.jogosrodada.size())) return;
    reservasde(w, sumula, jogo, linhas, LancesDoJogo(w, linhas));
}

void registrajogadores(World& w, int sumula, int jogo, std::span<const int32_t> linhas) {
    if (jogo < 1 || jogo >= static_cast<int>(w.jogosrodada.size())) return;
    const LancesDoJogo lancesdojogo(w, linhas);
    reservasde(w, sumula, jogo, linhas, lancesdojogo);
    titularesde(w, sumula, jogo, lancesdojogo);
}

posse_ percentualposse(int posse1, int posse2) {
    const int64_t soma = static_cast<int64_t>(posse1) + posse2;
    if (soma <= 0) return {50, 50};
    const int casa = static_cast<int>(static_cast<int64_t>(posse1) * 100 / soma);
    return {casa, 100 - casa};
}

posse_ posseexibida(const World& w, int jogo) {
    if (jogo < 0 || jogo >= static_cast<int>(w.jogosrodada.size())) return {50, 50};
    const jogos& s = w.jogosrodada[jogo];
    int32_t g = s.posse[0], h = s.posse[1];
    if (s.gols1 < s.gols2) g = arred(g * 0.9L);
    if (s.gols2 < s.gols1) h = arred(h * 0.9L);
    if (w.timeValido(s.time1) && w.times[s.time1].estilo == 2) g = arred(g * 0.7L);
    if (w.timeValido(s.time2) && w.times[s.time2].estilo == 2) h = arred(h * 0.7L);
    if (g == 0 && h == 0) g = h = 1;
    if (g + h <= 0) return {50, 50};
    const int casa = arred(g * 100.0L / (g + h));
    return {casa, 100 - casa};
}

}  // namespace vz
