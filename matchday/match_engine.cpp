// The play-by-play engine: one step of every match per clock tick. The ball
// moves through the twelve zones; duels compare the zone values of the two
// lineups; fouls, cards, injuries, set pieces, tiredness, the added time and
// the computer's substitutions happen along the way.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <type_traits>

#include "matchday/batch_marks.h"
#include "matchday/lineup_marks.h"
#include "matchday/matchday.h"
#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

namespace {

bool linhavalida(const World& w, int linha) {
    return linha >= 0 && linha < static_cast<int>(w.escalacoes.size());
}

bool emcampo(const World& w, int p) {
    return p > 0 && w.jogadorValido(p) && w.jogadores[p].emcampo;
}

int vagadojogador(const escalacao_& e, int jogador) {
    for (int v = 0; v < 11; ++v)
        if (e.titulares[v] == jogador) return v;
    return -1;
}

bool humano(const World& w, int time) { return w.timeValido(time) && w.times[time].humano != 0; }

const char* const textospasso[10] = {"",
                                     "perdeu bola<br>",
                                     "passou a bola<br>",
                                     "chute fora<br>",
                                     "chute certo<br>",
                                     "sofreu falta<br>",
                                     "sofreu penalty<br>",
                                     "escanteio<br>",
                                     "tiro meta<br>",
                                     "errou passe<br>"};

// The taker of a set piece: the club's regular taker while he is on the
// pitch and still at the club.
bool batedorvalido(const World& w, int time, int b) {
    return w.timeValido(time) && b > 0 && emcampo(w, b) && w.jogadores[b].time == time;
}

// A penalty in a shown match with a human club, as its dialog decides it:
// the human picks the taker (or the computer's rule does), the goalkeeper by
// the dialog's rule, one draw of a hundred against the chance, and the
// narration's lines drawn in the dialog's order.
penalti_ penaltidialogo(World& w, int jogo, int meutime, int outrotime) {
    NarracaoPenalti n;
    n.jogo = jogo;
    n.timepenalti = meutime;
    n.timegoleiro = outrotime;
    n.humanobate = humano(w, meutime);
    if (n.humanobate) {
        PedidoPenalti pedido;
        pedido.jogo = jogo;
        pedido.timepenalti = meutime;
        pedido.timegoleiro = outrotime;
        pedido.humanobate = true;
        pedido.batedores = batedoresdisponiveis(w, meutime);
        n.goleiro = goleiropenalti(w, outrotime, true);
        const RespostaPenalti r = decisoes(w).cobrancapenalti(w, pedido);
        const bool valido =
            !r.automatico && std::find(pedido.batedores.begin(), pedido.batedores.end(),
                                       r.batedor) != pedido.batedores.end();
        n.batedor = valido ? r.batedor : batedorpenaltia(w, meutime);
        n.abertura = w.rng.Random(5);
    } else {
        n.batedor = batedorpenaltia(w, meutime);
        n.abertura = w.rng.Random(5);
        n.goleiro = goleiropenalti(w, outrotime, false);
    }
    n.corrida = w.rng.Random(4);
    n.chance = chancepenalti(w, n.batedor, n.goleiro);
    n.gol = n.chance >= w.rng.Random(100) + 1;
    n.desfecho = w.rng.Random(n.humanobate ? 11 : 6);
    decisoes(w).penaltinarrado(w, n);
    if (n.batedor <= 0) return {-1, -1};
    return {n.batedor, n.gol ? 1 : 2};
}

}  // namespace

bool chance(World& w, int a, int n) { return a >= w.rng.Random(n) + 1; }

namespace {

// The factors as extended reals: 0.3 and 0.2 are not exact in binary.
constexpr long double kFator[10] = {0.0L, 0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.6L, 0.7L, 0.8L, 0.9L};

}  // namespace

int ajustadiferencaestendida(int base, int b, int c, int decimos) {
    const long double fator = decimos >= 0 && decimos <= 9 ? kFator[decimos] : decimos / 10.0L;
    if (c < b) return arred(base - fator * (b - c));
    return arred(base + fator * (c - b));
}

namespace {

// The halves of an odd factor k / 10 (1, 3, 7, 9): k x |d| / 10 is a half
// only for |d| = 10 i + 5. The extended product P = fator x |d| misses that
// half by an error E = P - k |d| / 10 (exact: P and the half are close) of a
// sign and size that only |d| sets. Then base + P (or base - P) is the half
// h = base +- k |d| / 10 plus E (or minus it), rounded to 64 bits: E lasts
// when it is above half a unit of h's last place, 2^(e - 64) for
// 2^e <= |h| < 2^(e + 1), i.e. while 2|h| is below a power of two that |d|
// sets; else the sum is the half itself and rounds to the even neighbour.
// (For |h| = 1/2, a power of two, the spacing below is finer: that one case
// takes the extended arithmetic itself.)
struct MeiosFator {
    static constexpr int kMaximo = 8192;
    // [|d|]: E lasts while 2|h| is below |limite|; the sign of E is the
    // sign of limite (0: the product is the half itself, or |d| is no half).
    int16_t limite[kMaximo + 1];
};

MeiosFator montameios(int decimos) {
    MeiosFator t{};
    for (int ad = 5; ad <= MeiosFator::kMaximo; ad += 10) {
        const long double produto = kFator[decimos] * ad;
        const long double erro = produto - static_cast<long double>(decimos * ad) / 10.0L;
        if (erro == 0.0L) continue;
        int exp = 0;
        const long double mantissa = std::frexp(erro < 0 ? -erro : erro, &exp);
        // |E| = mantissa x 2^exp is above 2^(e - 64) while e - 64 < exp - 1,
        // or e - 64 = exp - 1 with |E| above that power of two; 2|h| has
        // e + 2 binary digits: E lasts while 2|h| < 2^(bits - 1).
        const int bits = exp + 65 + (mantissa != 0.5L ? 1 : 0);
        const int limite = bits <= 0 ? 0 : bits >= 16 ? 32767 : 1 << (bits - 1);
        t.limite[ad] = static_cast<int16_t>(erro < 0 ? -limite : limite);
    }
    return t;
}

// The rounding of base + kDecimos / 10 x (c - b) for an odd factor where
// that is a half q + 1/2 (|c - b| = 10 i + 5, at most 8192); out of the
// duels' way.
template <int kDecimos>
[[gnu::noinline]] int meiofator(int base, int b, int c) {
    static const MeiosFator t = montameios(kDecimos);
    const int d = c - b;
    const int q = (10 * base + kDecimos * d - 5) / 10;
    const int dobro = 2 * q + 1;  // 2h
    if (dobro == 1 || dobro == -1) return ajustadiferencaestendida(base, b, c, kDecimos);
    const int limite = t.limite[d < 0 ? -d : d];
    if ((dobro < 0 ? -dobro : dobro) < (limite < 0 ? -limite : limite)) {
        // base + P leaves the half by E, base - P by -E.
        const bool acima = (d < 0) == (limite < 0);
        return acima ? q + 1 : q;
    }
    return q + (q & 1);
}

// In tenths the value is n / 10 with n = 10 x base + decimos x (c - b).
// Away from a half its rounding is the integer one: the extended factor's
// error is far below a tenth. A half of a factor inexact in binary hangs on
// that error (0.3 x 25 is a hair above 7.5 in extended precision): the table
// of the factor's halves gives it. Values beyond the checked range are rare:
// they take the extended arithmetic itself. The engine's duels ask fixed
// factors, known when compiled.
template <int kDecimos>
inline int ajustadecimos(int base, int b, int c) {
    static_assert(kDecimos >= 0 && kDecimos <= 9);
    constexpr int64_t kLimite = 8192;
    const int64_t d = static_cast<int64_t>(c) - b;
    if (d < -kLimite || d > kLimite || base < 0 || base > 100)
        return ajustadiferencaestendida(base, b, c, kDecimos);
    const int64_t n = 10 * static_cast<int64_t>(base) + kDecimos * d;
    // n is at least -73 728: shifted up, the division truncates like floor.
    constexpr int64_t kDesvio = 10 * 8192;
    const int64_t q = (n + kDesvio) / 10 - kDesvio / 10;
    const int64_t r = n - 10 * q;  // 0..9
    if (r == 5) {
        // A half of a factor exact in binary (a half itself) is exact in the
        // extended arithmetic too, and rounds to the even neighbour.
        if constexpr (kDecimos == 5) {
            return static_cast<int>(q + (q & 1));
        } else if constexpr (kDecimos % 2 == 1) {
            return meiofator<kDecimos>(base, b, c);
        }
    }
    return static_cast<int>(q + (r > 5 ? 1 : 0));
}

}  // namespace

int ajustadiferenca(int base, int b, int c, int decimos) {
    switch (decimos) {
    case 0: return ajustadecimos<0>(base, b, c);
    case 1: return ajustadecimos<1>(base, b, c);
    case 2: return ajustadecimos<2>(base, b, c);
    case 3: return ajustadecimos<3>(base, b, c);
    case 4: return ajustadecimos<4>(base, b, c);
    case 5: return ajustadecimos<5>(base, b, c);
    case 6: return ajustadecimos<6>(base, b, c);
    case 7: return ajustadecimos<7>(base, b, c);
    case 8: return ajustadecimos<8>(base, b, c);
    case 9: return ajustadecimos<9>(base, b, c);
    default: return ajustadiferencaestendida(base, b, c, decimos);
    }
}

namespace {

[[gnu::always_inline]] inline int resolvepassei(World& w, int zona, int lado, int e, int f) {
    const int z = zonalado(zona, lado);
    return chance(w, ajustadecimos<5>(chanceerropasse[z], e, f), 100) ? -1 : 2;
}

}  // namespace

int resolvepasse(World& w, int zona, int lado, int e, int f) {
    return resolvepassei(w, zona, lado, e, f);
}

namespace {

[[gnu::always_inline]] inline int resolvedriblei(World& w, int zona, int lado, int e, int f) {
    if (e > 0 && f == 0) return 2;
    const int z = zonalado(zona, lado);
    return chance(w, ajustadecimos<3>(chancedesarme[z], e, f), 100) ? -1 : 2;
}

}  // namespace

int resolvedrible(World& w, int zona, int lado, int e, int f) {
    return resolvedriblei(w, zona, lado, e, f);
}

int resolvedefesa(World& w, int e, int g) {
    const int n = g <= 5 ? 108 : g <= 9 ? 105 : 98;
    return chance(w, ajustadecimos<2>(92, e, g), n) ? -1 : 2;
}

int zonareinicio(World& w, int lado) {
    const int x = w.rng.Random(100);
    if (x == 0) return 1;
    const int z = x <= 33 ? 5 : x <= 66 ? 6 : x <= 80 ? 4 : x <= 85 ? 8 : x <= 91 ? 9 : 7;
    return zonalado(z, lado);
}

int zonaescanteio(World& w, int lado) {
    if (w.rng.Random(100) <= 50) return lado == 1 ? 12 : 3;
    return lado == 1 ? 10 : 1;
}

namespace {

// A lineup row, or null when there is none.
inline const escalacao_* escalacaode(const World& w, int linha) {
    return linhavalida(w, linha) ? &w.escalacoes[static_cast<size_t>(linha)] : nullptr;
}

// c ? a : b without a jump, for the choices as random as the draws (a
// guessed jump would miss half the time): a conditional move, which the
// compiler would otherwise often turn into a jump.
template <class T>
[[gnu::always_inline]] inline T escolhe(bool c, T a, T b) {
    static_assert(std::is_integral_v<T> && (sizeof(T) == 4 || sizeof(T) == 8));
#if defined(__x86_64__) && defined(__GNUC__)
    asm("testb %b[c], %b[c]\n\tcmovne %[a], %[b]" : [b] "+r"(b) : [a] "r"(a), [c] "r"(c) : "cc");
    return b;
#else
    return c ? a : b;
#endif
}

// lado == 1 ? a : b the same way, the comparison itself setting the flag
// the move reads (no truth value kept between them).
template <class T>
[[gnu::always_inline]] inline T escolheseum(int lado, T a, T b) {
    static_assert(std::is_integral_v<T> && (sizeof(T) == 4 || sizeof(T) == 8));
#if defined(__x86_64__) && defined(__GNUC__)
    asm("cmpl $1, %[l]\n\tcmove %[a], %[b]" : [b] "+r"(b) : [a] "r"(a), [l] "rm"(lado) : "cc");
    return b;
#else
    return lado == 1 ? a : b;
#endif
}

// zonalado without a jump: the side in possession is as random as the draws.
[[gnu::always_inline]] inline int zonadolado(int zona, int lado) {
    return escolheseum(lado, zona, 13 - zona);
}

// The target of a pass from zone z by a row of destinospasse, or the long
// ball of destinopasse.
[[gnu::always_inline]] inline int destinodalinha(const int* linha, int64_t z, int lado,
                                                 const int32_t* defesa) {
    int destino = linha[z];
    // Only a pass from zone 2, 4, 5 or 6 may be a long ball.
    if (defesa && ((0x74u >> z) & 1u)) {
        const int32_t* d = defesa;
        const bool meio = z == 5 || z == 4 || z == 6;
        if (d[1] == 0 && (meio || z == 2))
            destino = 11;
        else if (d[0] == 0 && meio)
            destino = 12;
        else if (d[2] == 0 && meio)
            destino = 10;
    }
    return zonadolado(destino, lado);
}
// The same by table `tabela` (0 .. 3).
[[gnu::always_inline]] inline int destinodatabela(int tabela, int z, int lado,
                                                  const int32_t* defesa) {
    return destinodalinha(destinospasse[tabela], z, lado, defesa);
}

// The target of a pass from zone z (the passer's frame): the table by up to
// three draws of `sorteio`, then a long ball into a defence that left a zone
// of its back line empty. `defesa` holds the defending side's own zones 1..3
// at [0..2] (null: no lineup).
template <class Sorteio>
[[gnu::always_inline]] inline int destinopasse(Sorteio& sorteio, int z, int lado,
                                               const int32_t* defesa) {
    int tabela = 3;
    if (sorteio(100) > 50)
        tabela = 0;
    else if (sorteio(100) > 50)
        tabela = 1;
    else if (sorteio(100) > 50)
        tabela = 2;
    return destinodatabela(tabela, z, lado, defesa);
}

// The pass's target; `outra` is the defending side's lineup (null: none).
[[gnu::always_inline]] inline int zonapassei(World& w, int zona, int lado,
                                             const escalacao_* outra) {
    auto sorteio = [&w](int32_t n) { return w.rng.Random(n); };
    return destinopasse(sorteio, zonalado(zona, lado), lado, outra ? outra->zonasdefesa : nullptr);
}

}  // namespace

int zonapasse(World& w, int zona, int lado, int linha1, int linha2) {
    return zonapassei(w, zona, lado, escalacaode(w, lado == 1 ? linha2 : linha1));
}

namespace {

[[gnu::always_inline]] inline acao_ resolveacaoi(World& w, int zona, int lado, int estado,
                                                 int linha1, int linha2) {
    const int outro = outrolado(lado);
    const int z = zonalado(zona, lado);
    const escalacao_* minha = escalacaode(w, lado == 1 ? linha1 : linha2);
    const escalacao_* dele = escalacaode(w, lado == 1 ? linha2 : linha1);
    int e = 0, f = 0, g = 0;
    if (minha) e = minha->zonasataque[z - 1];
    if (dele) {
        f = dele->zonasdefesa[zonalado(zona, outro) - 1];
        g = dele->defesa;
    }

    if (estado == 3) return {zonareinicio(w, lado), lado, 2};
    if (estado == 2 && e == 0) return {zona, outro, 10};
    if (w.rng.Random(100) < chancefalta[z] && f > 0) return {zona, lado, 5};
    if (estado != 8 && resolvedriblei(w, zona, lado, e, f) == -1) {
        if (w.rng.Random(100) < chancefaltadesarme[z]) return {zona, lado, 5};
        return {zona, outro, 1};
    }
    if (w.rng.Random(100) < chancechute[z]) {
        if (resolvedefesa(w, e, g) == -1) {
            if (w.rng.Random(100) > 50) return {zonatirometa(outro), outro, 3};
            return {zonaescanteio(w, lado), lado, 7};
        }
        return {zona, outro, 4};
    }
    if (resolvepassei(w, zona, lado, e, f) == -1) return {zona, outro, 9};
    return {zonapassei(w, zona, lado, dele), lado, 2};
}

}  // namespace

acao_ resolveacao(World& w, int zona, int lado, int estado, int linha1, int linha2) {
    return resolveacaoi(w, zona, lado, estado, linha1, linha2);
}

namespace {

// Whether the lineup has two distinct centre-back codes (3 .. 8). The
// formations list their back line last: slots 8 and 9 hold two of them, or
// slots 6 and 7 when the last two are wing-backs; else the codes of every
// slot are gathered.
[[gnu::always_inline]] inline bool doiszagueiros(const escalacao_& e) {
    const auto par = [&](int a, int b) {
        const uint32_t ca = static_cast<uint32_t>(e.posicoes[a]);
        const uint32_t cb = static_cast<uint32_t>(e.posicoes[b]);
        return ca - 3u <= 5u && cb - 3u <= 5u && ca != cb;
    };
    if (par(8, 9) || par(6, 7)) return true;
    uint32_t zag = 0;  // bit c - 3: code c is in the lineup
    for (int v = 0; v < 11; ++v) {
        const uint32_t c = static_cast<uint32_t>(e.posicoes[v]) - 3u;
        zag |= c <= 5u ? 1u << c : 0u;
    }
    return (zag & (zag - 1)) != 0;
}

// Whether substituicoesia surely changes nobody and draws nothing: before
// the late changes of tired players, a side with no change left, or a
// lineup with its goalkeeper on the pitch and two different centre-back
// codes. Otherwise the check itself decides.
[[gnu::always_inline]] inline bool semtrocaia(const World& w, const jogos& s, int linha, int lado) {
    const int trocas = s.substituicoes[lado - 1];
    if (s.tick > 92 && trocas > 1) return false;
    if (!linhavalida(w, linha) || trocas < 1) return true;
    const escalacao_& e = w.escalacoes[linha];
    if (e.titulares[10] <= 0 || !emcampo(w, e.titulares[10])) return false;
    return doiszagueiros(e);
}

[[gnu::always_inline]] inline passo_ simulalancei(World& w, int zona, int lado, int estado,
                                                  int jogo, int linha1, int linha2) {
    jogos& s = w.jogosrodada[jogo];
    const int outro = outrolado(lado);
    const int minha = lado == 1 ? linha1 : linha2;
    const int dele = lado == 1 ? linha2 : linha1;
    const int meutime = lado == 1 ? s.time1 : s.time2;
    const int outrotime = lado == 1 ? s.time2 : s.time1;
    passo_ p;

    // 1. The computer may change a player every fourth tick.
    if (s.tick % 4 == 0 && w.timeValido(meutime) && !humano(w, meutime) &&
        !semtrocaia(w, s, minha, lado)) {
        const troca_resultado_ t = substituicoesia(w, minha, jogo, lado);
        if (t.sai > 0 && t.entra > 0) return {zona, lado, estado, 19, lado, t.sai, t.entra};
    }
    // 2. After a foul the referee may show a card to the side that fouled.
    if (estado == 11) {
        const cartao_ c = checacartao(w, dele, s.tick);
        if (c.jogador > 0) return {zona, lado, 12, 13, outro, c.jogador, c.tipo};
    }
    // 3. After a card the fouled side may lose a player injured.
    bool bolaparada = estado == 17;
    if (estado == 12) {
        const contusao_ c = checacontusao(w, minha, zona, jogo);
        if (c.jogador > 0) return {zona, lado, 17, 18, lado, c.jogador, c.substituto};
        bolaparada = true;
    }
    // 4. The set piece: a free kick or a penalty.
    if (bolaparada) {
        const int g = linhavalida(w, dele) ? w.escalacoes[dele].defesa : 0;
        if (w.rng.Random(100) <= 90) {
            const int autor = resolvefalta(w, minha, g);
            if (autor > 0) return {zonasaida(outro), outro, -1, 14, lado, autor, -1};
        } else {
            penalti_ pen{-1, -1};
            const auto& rodada = *w.rodadaatual;
            const bool dialogo = !rodada.semtela && !rodada.testemotor &&
                                 (humano(w, meutime) || humano(w, outrotime));
            if (dialogo)
                pen = penaltidialogo(w, jogo, meutime, outrotime);
            else
                pen = resolvepenalti(w, minha, g, -1);
            if (pen.resultado == 1 && pen.batedor > 0)
                return {zonasaida(outro), outro, -1, 15, lado, pen.batedor, -1};
            if (pen.resultado >= 2 && pen.batedor > 0)
                return {zonalado(2, outro), outro, -1, 16, lado, pen.batedor, pen.resultado};
        }
    }

    // 5. Open play.
    const acao_ a = resolveacaoi(w, zona, lado, estado, linha1, linha2);
    if (a.evento == 4) {
        const int marcador = outrolado(a.lado);
        int autor;
        if (w.rng.Random(100) > 0)
            autor = autorgol(w, marcador == 1 ? linha1 : linha2, a.zona, -1);
        else
            autor = autorgol(w, a.lado == 1 ? linha1 : linha2, -1, -2);
        p = {zonasaida(a.lado), a.lado, -1, 4, marcador, autor, -1};
    } else if (a.evento == 5) {
        p = {a.zona, a.lado, 11, 5, outrolado(a.lado), -1, -1};
    } else {
        p = {a.zona, a.lado, a.evento, a.evento, a.lado, -1, -1};
    }

    if (w.rodadaatual->testemotor && p.evento >= 1 && p.evento <= 9) {
        w.rodadaatual->tracopassos += "bc:" + std::to_string(lado) + "(" + std::to_string(zona) +
                                      ")>" + "bc:" + std::to_string(p.lado) + " (" +
                                      std::to_string(p.zona) + ") - " + textospasso[p.evento];
    }
    return p;
}

}  // namespace

passo_ simulalance(World& w, int zona, int lado, int estado, int jogo, int linha1, int linha2) {
    return simulalancei(w, zona, lado, estado, jogo, linha1, linha2);
}

namespace {

// The open play's counters of an event (1 .. 10) after which the ball is
// side `lado`'s: a ball won (1), a pass made (2) and a shot to a corner (7)
// count for that side; a shot wide to a goal kick (3), a foul (5) and a pass
// lost (9) for the other; a pass taken back (10) is the other's pass lost
// instead of made. The other events count nothing here. One addition at a
// place the table gives: the events are as random as the draws, and a jump
// on them would often be guessed wrong.
struct ContagemJogada {
    uint16_t lugar[2];  // by the side in possession: the byte offset in jogos
    int8_t soma;
};
constexpr ContagemJogada contagem(size_t campo, bool dooutro, int soma) {
    const auto lugar = [&](int i) {
        return static_cast<uint16_t>(campo + sizeof(int32_t) * static_cast<size_t>(i ^ dooutro));
    };
    return {{lugar(0), lugar(1)}, static_cast<int8_t>(soma)};
}
constexpr ContagemJogada kContagens[11] = {contagem(offsetof(jogos, chutes), false, 0),
                                           contagem(offsetof(jogos, roubadas), false, 1),
                                           contagem(offsetof(jogos, passescertos), false, 1),
                                           contagem(offsetof(jogos, chutes), true, 1),
                                           contagem(offsetof(jogos, chutes), false, 0),
                                           contagem(offsetof(jogos, faltas), true, 1),
                                           contagem(offsetof(jogos, chutes), false, 0),
                                           contagem(offsetof(jogos, chutes), false, 1),
                                           contagem(offsetof(jogos, chutes), false, 0),
                                           contagem(offsetof(jogos, passeserrados), true, 1),
                                           contagem(offsetof(jogos, passeserrados), true, 1)};
// evento 1 .. 10, lado 1 or 2.
[[gnu::always_inline]] inline void contajogada(jogos& s, int evento, int lado) {
    const ContagemJogada& k = kContagens[evento];
    *reinterpret_cast<int32_t*>(reinterpret_cast<char*>(&s) + k.lugar[lado - 1]) += k.soma;
    if (evento == 10) [[unlikely]]
        s.passescertos[2 - lado] -= 1;
}

// Whether an open-play goal of the side that already has g goals is called
// off: the more it has, the likelier (later in the match a side may score
// more before it is); and open-play goals only count when a lineup is
// irregular, otherwise the score is the quick model's.
bool golanulado(World& w, const jogos& s, int g) {
    bool anulado = false;
    if (s.tick <= 91) {
        if (g == 2)
            anulado = w.rng.Random(100) > 80;
        else if (g == 3)
            anulado = w.rng.Random(100) > 70;
        else if (g == 4)
            anulado = w.rng.Random(100) > 30;
        else if (g >= 5 && g <= 100)
            anulado = w.rng.Random(100) > 1;
    } else {
        if (g == 4)
            anulado = w.rng.Random(100) > 80;
        else if (g == 5)
            anulado = w.rng.Random(100) > 50;
        else if (g == 6)
            anulado = w.rng.Random(100) > 3;
        else if (g == 7 || g == 8)
            anulado = w.rng.Random(100) > 1;
        else if (g >= 9 && g <= 100)
            anulado = w.rng.Random(100) > 0;
    }
    if (anulado) return true;
    const bool irregular = (linhavalida(w, s.escalacao1) && w.escalacoes[s.escalacao1].irregular) ||
                           (linhavalida(w, s.escalacao2) && w.escalacoes[s.escalacao2].irregular);
    return !irregular;
}

[[gnu::always_inline]] inline int lancepartidai(World& w, int jogo) {
    if (jogo < 1 || jogo >= static_cast<int>(w.jogosrodada.size())) return -1;
    // The lineups' strengths need computing again after the tick only on the
    // match's first tick (whatever happened since the lineups were chosen)
    // and when the players tire (every fifteenth tick). Whatever else moves a
    // lineup computes it at once itself: a sending-off, an injury and a
    // substitution in the tick, a change between ticks.
    bool recalcula = false, cansados = false;
    {
        jogos& s = w.jogosrodada[jogo];
        if (s.ladobola <= 0) s.ladobola = w.rng.Random(2) + 1;
        if (s.zona <= 0) s.zona = zonalado(5, s.ladobola);
        s.tick += 1;
        if (s.tick == 180) acrescimos(w, jogo);
        if (s.tick % 15 == 0) {
            gastaenergia(w, s.time1, s.tick);
            gastaenergia(w, s.time2, s.tick);
            recalcula = cansados = true;
        }
        if (s.tick == 1) recalcula = true;
        s.posse[s.ladobola - 1] += 1;
    }
    const jogos& s0 = w.jogosrodada[jogo];
    const passo_ p =
        simulalancei(w, s0.zona, s0.ladobola, s0.estado, jogo, s0.escalacao1, s0.escalacao2);
    jogos& s = w.jogosrodada[jogo];
    s.zona = p.zona;
    s.ladobola = p.lado;
    s.estado = p.estado;

    const int lado = p.lado;
    const int le = p.ladoevento;
    const int ie = (le == 2 ? 2 : 1) - 1;
    int indice = -1;
    switch (p.evento) {
    case 4: {
        const bool anulado = golanulado(w, s, le == 1 ? s.gols1 : s.gols2);
        if (!anulado && p.jogador > 0) {
            s.chutes[ie] += 1;
            if (le == 1)
                s.gols1 += 1;
            else
                s.gols2 += 1;
            indice = registralance(w, le, p.jogador, jogo, -1, 4);
        }
        break;
    }
    case 13:
        indice = registralance(w, le, p.jogador, jogo, p.detalhe, 13);
        if (p.detalhe == 1)
            w.jogosrodada[jogo].amarelosjogo[ie] += 1;
        else
            w.jogosrodada[jogo].expulsoes[ie] += 1;
        break;
    case 14:
        if (le == 1)
            s.gols1 += 1;
        else
            s.gols2 += 1;
        s.chutes[ie] += 1;
        indice = registralance(w, le, p.jogador, jogo, -1, 14);
        break;
    case 15:
        if (le == 1)
            s.gols1 += 1;
        else
            s.gols2 += 1;
        s.chutes[ie] += 1;
        s.penaltis[ie] += 1;
        indice = registralance(w, le, p.jogador, jogo, -1, 15);
        break;
    case 16:
        s.chutes[ie] += 1;
        s.penaltis[ie] += 1;
        indice = registralance(w, le, p.jogador, jogo, -1, 16);
        break;
    case 18:
        indice = registralance(w, le, p.jogador, jogo, p.detalhe, 18);
        w.jogosrodada[jogo].contusoes[ie] += 1;
        break;
    case 19: indice = registralance(w, le, p.jogador, jogo, p.detalhe, 19); break;
    default:
        if (p.evento >= 1 && p.evento <= 10) contajogada(s, p.evento, lado);
        break;
    }
    if (recalcula) {
        const jogos& f = w.jogosrodada[jogo];
        if (cansados) {
            recalculasetores(w, f.escalacao1, f.escalacao2);
        } else {
            forcasetoresinicio(w, f.escalacao1);
            forcasetoresinicio(w, f.escalacao2);
        }
    }
    return indice;
}

}  // namespace

int lancepartida(World& w, int jogo) { return lancepartidai(w, jogo); }

namespace {

// The World's generator with its seed in a register for a stretch of draws
// that nothing else makes (the same draws, in the same order); the seed goes
// back before anything else draws.
struct SementeLocal {
    uint32_t s;
    // Random(n) for n > 0.
    [[gnu::always_inline]] int32_t operator()(uint32_t n) {
        s = s * 134775813u + 1u;
        return static_cast<int32_t>((static_cast<uint64_t>(s) * n) >> 32);
    }
    // The seed of the next draw (the draw made from it, whatever its range).
    [[gnu::always_inline]] uint32_t proxima() {
        s = s * 134775813u + 1u;
        return s;
    }
};

// The seed after one more draw from s, and Random(n) of the draw whose seed
// is s.
[[gnu::always_inline]] inline uint32_t adiante(uint32_t s) { return s * 134775813u + 1u; }
[[gnu::always_inline]] inline int32_t sorteiode(uint32_t s, uint32_t n) {
    return static_cast<int32_t>((static_cast<uint64_t>(s) * n) >> 32);
}

// destinopasse with the local seed, without a jump on its draws (each goes
// on with a chance of one half): the next three draws are taken at once and
// the table and the seed picked by them. A draw of Random(100) is at most 50
// exactly when the seed is below 51 x 2^32 / 100.
[[gnu::always_inline]] inline int destinopasse(SementeLocal& r, int64_t z, int lado,
                                               const int32_t* defesa) {
    constexpr uint64_t kAte50 = ((uint64_t{51} << 32) + 99) / 100;
    uint32_t s1 = adiante(r.s);
    uint32_t s2 = adiante(s1);
    const uint32_t s3 = adiante(s2);
#if defined(__x86_64__) && defined(__GNUC__)
    // Each comparison's carry (the draw at most 50) picks the seed and
    // goes into the draws' bits (bit 0: the first draw): one flag for both.
    uint32_t bits = 0;
    asm("cmpl %[k], %[s3]\n\t"
        "adcl %[b], %[b]\n\t"
        "cmpl %[k], %[s2]\n\t"
        "cmovbl %[s3], %[s2]\n\t"
        "adcl %[b], %[b]\n\t"
        "cmpl %[k], %[s1]\n\t"
        "cmovbl %[s2], %[s1]\n\t"
        "adcl %[b], %[b]"
        : [b] "+r"(bits), [s1] "+r"(s1), [s2] "+r"(s2)
        : [s3] "r"(s3), [k] "i"(static_cast<uint32_t>(kAte50))
        : "cc");
    r.s = s1;
#else
    const bool t0 = s1 < kAte50, t1 = s2 < kAte50, t2 = s3 < kAte50;
    r.s = escolhe(t0, escolhe(t1, s3, s2), s1);
    const uint32_t bits = static_cast<uint32_t>(t0) | (static_cast<uint32_t>(t1) << 1) |
                          (static_cast<uint32_t>(t2) << 2);
#endif
    // The table is the count of the first draws at most 50, in a row.
    static constexpr const int* kTabelas[8] = {destinospasse[0], destinospasse[1], destinospasse[0],
                                               destinospasse[2], destinospasse[0], destinospasse[1],
                                               destinospasse[0], destinospasse[3]};
    return destinodalinha(kTabelas[bits], z, lado, defesa);
}

// Whether a duel's adjusted chance beats the draw x (0 ..): ajustadecimos
// (base, b, c) >= x + 1, without the division. In tenths the chance is
// n / 10 rounded, n = 10 base + kDecimos (c - b); away from its half
// 10 x + 5 it is above x exactly when n is; at that half the rounding itself
// decides.
template <int kDecimos>
[[gnu::always_inline]] inline bool superaajuste(int base, int b, int c, int x) {
    const int64_t d = static_cast<int64_t>(c) - b;
    if (static_cast<uint64_t>(d + 8192) <= 16384u && static_cast<uint32_t>(base) <= 100u) {
        const int64_t n = 10 * static_cast<int64_t>(base) + kDecimos * d;
        const int64_t meio = 10 * static_cast<int64_t>(x) + 5;
        if (n != meio) return n > meio;
    }
    return ajustadecimos<kDecimos>(base, b, c) >= x + 1;
}

}  // namespace

bool superaajuste(int base, int b, int c, int decimos, int sorteio) {
    switch (decimos) {
    case 2: return superaajuste<2>(base, b, c, sorteio);
    case 3: return superaajuste<3>(base, b, c, sorteio);
    case 5: return superaajuste<5>(base, b, c, sorteio);
    default: return ajustadiferenca(base, b, c, decimos) >= sorteio + 1;
    }
}

namespace {

// The seed below which a draw of Random(n) made from it falls below a: the
// draw (s x n) >> 32 is below the whole number a exactly when s x n is below
// a x 2^32, i.e. when s is below a x 2^32 / n rounded up.
constexpr uint64_t limitesemente(int64_t a, uint32_t n) {
    if (a <= 0) return 0;
    if (a >= n) return uint64_t{1} << 32;
    return ((static_cast<uint64_t>(a) << 32) + n - 1) / n;
}

// An open-play duel against a draw of Random(n), as limits of the draw's
// seed: superaajuste (base, b, c, draw) holds exactly when the seed is below
// the limit of the difference c - b. The adjusted chance depends on the
// difference alone, and the common differences are in the table; the others
// take superaajuste itself. A row per range of the goalkeeping value (the
// shot saved: base 92, the draw's range by the goalkeeper).
template <int kDecimos, int kLinhas>
struct LimitesDuelo {
    static constexpr int kJanela = 256;     // differences -kJanela .. kJanela - 1
    uint64_t limite[kLinhas][2 * kJanela];  // [row][c - b + kJanela]
    int32_t base[kLinhas];
    uint32_t n[kLinhas];

    LimitesDuelo(const int (&bases)[kLinhas], const int (&sorteios)[kLinhas]) {
        for (int k = 0; k < kLinhas; ++k) {
            base[k] = bases[k];
            n[k] = static_cast<uint32_t>(sorteios[k]);
            for (int d = -kJanela; d < kJanela; ++d)
                limite[k][d + kJanela] =
                    limitesemente(ajustadecimos<kDecimos>(base[k], 0, d), n[k]);
        }
    }
    // Whether the duel of row k beats the draw made from seed s.
    [[gnu::always_inline]] bool vence(int64_t k, int64_t b, int64_t c, uint32_t s) const {
        const uint64_t i = static_cast<uint64_t>(c - b + kJanela);
        if (i < 2 * kJanela) [[likely]]
            return s < limite[k][i];
        return superaajuste<kDecimos>(base[k], static_cast<int>(b), static_cast<int>(c),
                                      sorteiode(s, n[k]));
    }
};

// The open play of a zone (the passer's frame) as limits of the draws'
// seeds (see limitesemente), in one row: the chances of a foul, of a foul
// on a tackle and of a shot (compared with a draw of Random(100) alone),
// and the tackle's (decimos 3) and the pass's (5) duels against a draw of a
// hundred by the difference c - b, side by side (both duels of a step take
// the same difference). The duels' limits are kept in 32 bits, which hold
// every limit but 2^32, the one of a duel won whatever the draw: the
// differences kept run up to the first at which some zone's duel is won
// whatever the draw (the pass lost in a zone of base 50, half a point a
// unit: 99, whose 99.5 rounds to 100), and the few steps from it on take
// superaajuste itself.
struct JogadaZona {
    static constexpr int kAbaixo = 256;  // differences -kAbaixo ..
    static constexpr int kAcima = 99;    // .. kAcima - 1
    static constexpr int kDiferencas = kAbaixo + kAcima;
    enum Duelo { kDesarme, kPasse };
    uint64_t falta, faltadesarme, chute;
    uint32_t duelo[kDiferencas][2];  // [c - b + kAbaixo][Duelo]
};
struct TabelaJogadas {
    JogadaZona z[13];
    TabelaJogadas() {
        for (int k = 0; k <= 12; ++k) {
            JogadaZona& t = z[k];
            t.falta = limitesemente(chancefalta[k], 100);
            t.faltadesarme = limitesemente(chancefaltadesarme[k], 100);
            t.chute = limitesemente(chancechute[k], 100);
            for (int d = -JogadaZona::kAbaixo; d < JogadaZona::kAcima; ++d) {
                t.duelo[d + JogadaZona::kAbaixo][JogadaZona::kDesarme] = static_cast<uint32_t>(
                    limitesemente(ajustadecimos<3>(chancedesarme[k], 0, d), 100));
                t.duelo[d + JogadaZona::kAbaixo][JogadaZona::kPasse] = static_cast<uint32_t>(
                    limitesemente(ajustadecimos<5>(chanceerropasse[k], 0, d), 100));
            }
        }
    }
};
const TabelaJogadas kJogadas;

// The index of a duel's difference c - b in JogadaZona::duelo (out of the
// table at or past kDiferencas).
[[gnu::always_inline]] inline uint64_t indiceduelo(int64_t b, int64_t c) {
    return static_cast<uint64_t>(c - b + JogadaZona::kAbaixo);
}
// Whether the duel of zone z whose difference c - b has index i beats the
// draw made from seed s.
template <JogadaZona::Duelo kDuelo>
[[gnu::always_inline]] inline bool vencejogada(const JogadaZona& linha, int64_t z, uint64_t i,
                                               int64_t b, int64_t c, uint32_t s) {
    if (i < JogadaZona::kDiferencas) [[likely]]
        return s < linha.duelo[i][kDuelo];
    const int x = sorteiode(s, 100);
    if constexpr (kDuelo == JogadaZona::kDesarme)
        return superaajuste<3>(chancedesarme[z], static_cast<int>(b), static_cast<int>(c), x);
    else
        return superaajuste<5>(chanceerropasse[z], static_cast<int>(b), static_cast<int>(c), x);
}

constexpr int kBaseDefesa[3] = {92, 92, 92};
constexpr int kSorteiosDefesa[3] = {108, 105, 98};
const LimitesDuelo<2, 3> kDuelosDefesa(kBaseDefesa, kSorteiosDefesa);

// The row of kDuelosDefesa by the goalkeeping value.
[[gnu::always_inline]] inline int faixadefesa(int g) { return g <= 5 ? 0 : g <= 9 ? 1 : 2; }

}  // namespace

bool duelonasemente(int zona, int b, int c, int decimos, uint32_t semente) {
    if (decimos == 2) return kDuelosDefesa.vence(faixadefesa(c), b, c, semente);
    if (zona < 0 || zona > 12) return false;
    if (decimos == 3)
        return vencejogada<JogadaZona::kDesarme>(kJogadas.z[zona], zona, indiceduelo(b, c), b, c,
                                                 semente);
    if (decimos == 5)
        return vencejogada<JogadaZona::kPasse>(kJogadas.z[zona], zona, indiceduelo(b, c), b, c,
                                               semente);
    return false;
}

namespace {

// The open play of resolveacao for a step whose two lineups are rows of the
// table and whose side in possession is 1 or 2, its draws taken from `r`. A
// pass, made or lost, is written to the slot `s` at once (the ball's zone and
// side, the state and the passer's count) and returns the event 0; any
// other outcome is returned for the caller to write.
//
// The zone of the ball in the frame of the side in possession is `z` (at the
// width of an index), and `v` holds the values the step's duels compare, the
// attack of the side in possession there (`e`) and the defence facing it
// (`f`, the zone in the defending side's frame): valoreszona reads them. A
// caller that reads them as soon as it has the lineups (kLidos), and the
// whole step, also have the zone's row of kJogadas kept in a register rather
// than worked out again from the table for each of its fields.
struct ValoresZona {
    int64_t e, f;
};
[[gnu::always_inline]] inline int64_t zonadaposse(int zona, int lado) {
    return escolheseum<int64_t>(lado, zona, 13 - int64_t{zona});
}
[[gnu::always_inline]] inline ValoresZona valoreszona(int64_t z, const escalacao_& minha,
                                                      const escalacao_& dele) {
    return {minha.zonasataque[z - 1], dele.zonasdefesa[12 - z]};
}
template <bool kLidos>
[[gnu::always_inline]] inline acao_ jogadaaberta(SementeLocal& r, jogos& s, int zona, int lado,
                                                 int estado, ValoresZona v,
                                                 const escalacao_& dele) {
    // The other side (3 - lado) is worked out where a return needs it.
    const int64_t z = zonadaposse(zona, lado);
    const JogadaZona* linha = &kJogadas.z[z];
#if defined(__GNUC__)
    if constexpr (kLidos) asm("" : "+r"(linha));
#endif
    const JogadaZona& c = *linha;
    const int64_t e = v.e;
    const int64_t f = v.f;
    const uint64_t i = indiceduelo(e, f);  // both duels'
    // The restart after a shot wide, and a pass into a zone without attack
    // (state 2 and no attack: both zero after taking 2 from the state): one
    // test for both (the state itself is as random as the draws).
    if ((estado == 3) | (((estado - 2) | e) == 0)) [[unlikely]] {
        if (estado == 3) {
            const int x = r(100);
            if (x == 0) return {1, lado, 2};
            const int zr = x <= 33 ? 5 : x <= 66 ? 6 : x <= 80 ? 4 : x <= 85 ? 8 : x <= 91 ? 9 : 7;
            return {zonalado(zr, lado), lado, 2};
        }
        return {zona, lado ^ 3, 10};
    }
    if (r.proxima() < c.falta && f > 0) return {zona, lado, 5};
    if (estado != 8 && !(e > 0 && f == 0) &&
        vencejogada<JogadaZona::kDesarme>(c, z, i, e, f, r.proxima())) {
        if (r.proxima() < c.faltadesarme) return {zona, lado, 5};
        return {zona, lado ^ 3, 1};
    }
    if (r.proxima() < c.chute) {
        const int g = dele.defesa;
        if (kDuelosDefesa.vence(faixadefesa(g), e, g, r.proxima())) {
            if (r(100) > 50) return {zonatirometa(lado ^ 3), lado ^ 3, 3};
            if (r(100) <= 50) return {lado == 1 ? 12 : 3, lado, 7};
            return {lado == 1 ? 10 : 1, lado, 7};
        }
        return {zona, lado ^ 3, 4};
    }
    // A pass, lost or made: its duel's draw and the target's are taken
    // together and the outcome picked by the duel.
    const uint32_t s1 = adiante(r.s);
    const bool errou = vencejogada<JogadaZona::kPasse>(c, z, i, e, f, s1);
    r.s = s1;
    const int destino = destinopasse(r, z, lado, dele.zonasdefesa);
    r.s = escolhe(errou, s1, r.s);
    const int perde = errou;  // the ball goes to the other side (3 - lado)
    s.zona = escolhe(errou, zona, destino);
    s.ladobola = lado ^ (3 * perde);
    s.estado = 2 + 7 * perde;
    // A pass made counts for the passer's side as made (event 2), a pass
    // lost as lost (event 9, counted for the side that lost the ball).
    const size_t lugar =
        escolhe(errou, offsetof(jogos, passeserrados), offsetof(jogos, passescertos)) +
        sizeof(int32_t) * static_cast<size_t>(lado - 1);
    *reinterpret_cast<int32_t*>(reinterpret_cast<char*>(&s) + lugar) += 1;
    return {0, 0, 0};
}

// A shot on target of the open play (evento 4) from a step played by
// passocomum, finished as simulalance and lancepartida finish it.
[[gnu::noinline]] int chutecerto(World& w, int jogo, acao_ a) {
    const jogos& s0 = w.jogosrodada[jogo];
    const int linha1 = s0.escalacao1, linha2 = s0.escalacao2;
    const int marcador = outrolado(a.lado);
    int autor;
    if (w.rng.Random(100) > 0)
        autor = autorgol(w, marcador == 1 ? linha1 : linha2, a.zona, -1);
    else
        autor = autorgol(w, a.lado == 1 ? linha1 : linha2, -1, -2);
    jogos& s = w.jogosrodada[jogo];
    s.zona = zonasaida(a.lado);
    s.ladobola = a.lado;
    s.estado = -1;
    const int le = marcador;
    const int ie = le - 1;
    const bool anulado = golanulado(w, s, le == 1 ? s.gols1 : s.gols2);
    if (!anulado && autor > 0) {
        s.chutes[ie] += 1;
        if (le == 1)
            s.gols1 += 1;
        else
            s.gols2 += 1;
        return registralance(w, le, autor, jogo, -1, 4);
    }
    return -1;
}

// lancepartida for a step of the common kind, played with the generator's
// seed in a register: the step of tick `tick` (the match's next), past the
// match's first tick, after no card or injury (after a foul only when the
// referee shows no card), between two lineup rows of the table (`esc`,
// `nesc` rows). The caller tells that the tick does not run with the engine
// trace on (no rows otherwise), and whether the players tire (`cansa`); on
// a fourth tick (kOlhaTroca) the computer's side must surely change nobody
// (semtrocaia). On the tick that adds the time (kAcrescimo) its draw comes
// first, as acrescimos makes it. Returns kFora, having changed nothing, for
// any other step; kDentro for a step that called nothing outside the
// engine's tables, kFez for one that did.
enum PassoComum { kFora, kDentro, kFez };
// The clubs and players as a tick's look for a change reads them (read again
// with the other tables).
struct ElencosTick {
    const time_* times = nullptr;
    int numtimes = 0;
    const jogador_* jogadores = nullptr;
    int numjogadores = 0;
};
// Whether the computer's side in possession (lado) of a step on a fourth
// tick may change a player: semtrocaia fails for the step's tick (tiring
// changes nothing it reads), and substituicoesia decides. The late look for
// a tired player takes its first draw (above 60 to look) from `r` when it
// looks for nobody, as substituicoesia would take it.
[[gnu::always_inline]] inline bool olhatroca(SementeLocal& r, const jogos& s, int lado, int tick,
                                             const escalacao_& minha, const ElencosTick& el) {
    const int meutime = lado == 1 ? s.time1 : s.time2;
    if (meutime < 0 || meutime >= el.numtimes || el.times[meutime].humano != 0) return false;
    // A side with no change left changes nobody and draws nothing.
    const int trocas = s.substituicoes[lado - 1];
    const int goleiro = minha.titulares[10];
    const bool urgente = trocas >= 1 && (goleiro < 1 || goleiro >= el.numjogadores ||
                                         !el.jogadores[goleiro].emcampo || !doiszagueiros(minha));
    if (urgente) return true;
    if (tick <= 92 || trocas <= 1) return false;
    SementeLocal olha = r;
    if (olha(100) <= 60) {
        r = olha;
        return false;
    }
    return true;
}

template <bool kOlhaTroca, bool kAcrescimo>
[[gnu::always_inline]] inline PassoComum passocomum(World& w, jogos& s, int jogo, int tick,
                                                    bool cansa, const escalacao_* esc, size_t nesc,
                                                    const ElencosTick& el, int& indice) {
    const int lado = s.ladobola;
    const int estado = s.estado;
    const size_t l1 = static_cast<size_t>(static_cast<int64_t>(s.escalacao1));
    const size_t l2 = static_cast<size_t>(static_cast<int64_t>(s.escalacao2));
    // The states after a card (12) and an injury (17), and any the open play
    // never leaves (past 11), take the whole step.
    if (s.tick + 1 != tick || static_cast<uint32_t>(lado - 1) > 1u ||
        static_cast<uint32_t>(s.zona - 1) >= 12u || l1 >= nesc || l2 >= nesc || estado > 11)
        return kFora;
    const size_t lminha = escolheseum(lado, l1, l2);
    const size_t ldele = l1 ^ l2 ^ lminha;
    // Whether the computer's side may change a player (semtrocaia fails for
    // the step's tick; tiring changes nothing it reads): substituicoesia
    // decides, before the referee's draws after a foul.
    SementeLocal r{w.rng.randseed};
    int32_t acrescimo = 0;
    if constexpr (kAcrescimo) acrescimo = r(4);
    bool troca = false;
    if constexpr (kOlhaTroca) {
        troca = olhatroca(r, s, lado, tick, esc[lminha], el);
        if (troca && estado == 11) return kFora;
    }
    if (estado == 11) {
        // checacartao's draws, looked at ahead (tiring draws nothing): a
        // card takes the whole step.
        if (r(100) > 93) return kFora;
        if (r(tick < 90 ? 700 : 400) == 1) return kFora;
    }
    s.tick = tick;
    if constexpr (kAcrescimo)
        s.tickfinal = std::min(190, 184 + acrescimo + 2 * (s.expulsoes[0] + s.expulsoes[1]));
    // The players tire before a substitution's look (it reads energies);
    // otherwise after the play, which reads none, with the strengths.
    if (cansa && troca) {
        gastaenergia(w, s.time1, tick);
        gastaenergia(w, s.time2, tick);
        esc = w.escalacoes.data();
    }
    s.posse[lado - 1] += 1;
    if constexpr (kOlhaTroca) {
        if (troca) {
            if constexpr (kAcrescimo) w.rng.randseed = r.s;
            const troca_resultado_ t =
                substituicoesia(w, lado == 1 ? s.escalacao1 : s.escalacao2, jogo, lado);
            esc = w.escalacoes.data();
            r.s = w.rng.randseed;
            if (t.sai > 0 && t.entra > 0) {
                indice = registralance(w, lado, t.sai, jogo, t.entra, 19);
                if (cansa) {
                    const jogos& f = w.jogosrodada[static_cast<size_t>(jogo)];
                    recalculasetores(w, f.escalacao1, f.escalacao2);
                }
                return kFez;
            }
        }
    }
    const escalacao_& minha = esc[lminha];
    const escalacao_& dele = esc[ldele];
    const acao_ a = jogadaaberta<true>(r, s, s.zona, lado, estado,
                                       valoreszona(zonadaposse(s.zona, lado), minha, dele), dele);
    w.rng.randseed = r.s;
    indice = -1;
    if (a.evento == 0) {
        if (!cansa && !troca) return kDentro;
    } else if (a.evento == 4) {
        indice = chutecerto(w, jogo, a);
    } else {
        s.zona = a.zona;
        s.ladobola = a.lado;
        contajogada(s, a.evento, a.lado);
        s.estado = a.evento == 5 ? 11 : a.evento;
        if (!cansa && !troca) return kDentro;
    }
    if (cansa) {
        const jogos& f = w.jogosrodada[static_cast<size_t>(jogo)];
        if (troca)
            recalculasetores(w, f.escalacao1, f.escalacao2);
        else
            cansajogo(w, f.time1, f.time2, f.escalacao1, f.escalacao2, tick);
    }
    return kFez;
}

// The common steps of a tick without tiring that call nothing outside the
// engine's tables, their draws from the seed `r` (carried from one slot to
// the next): as passocomum, for the step of slot `s`. kSegue for a step
// played; kPara, having changed nothing (r included), for one that needs
// the whole step or a substitution's look (passocomum, lancepartida); kChute
// for an open play that ended in a shot on target (`chute`), played up to
// chutecerto.
// With kLote the slot's two lineups are `par` (a batch's kept rows, both in
// the table) instead of rows of `esc` looked up and checked.
enum PassoRapido { kSegue, kPara, kChute };
template <bool kOlhaTroca, bool kLote>
[[gnu::always_inline]] inline PassoRapido passorapido(SementeLocal& semente, jogos& s, int tick,
                                                      const escalacao_* esc, size_t nesc,
                                                      const escalacao_* const* par,
                                                      const ElencosTick& el) {
    const int lado = s.ladobola;
    const int estado = s.estado;
    const escalacao_* minha;
    const escalacao_* dele;
    ValoresZona v;
    constexpr bool kLidos = kLote && !kOlhaTroca;
    if constexpr (kLote) {
        if (s.tick + 1 != tick || static_cast<uint32_t>(lado - 1) > 1u ||
            static_cast<uint32_t>(s.zona - 1) >= 12u || estado > 11)
            return kPara;
        // Side 1's row first: the side's own is at lado - 1 (0 or 1 here).
        const size_t i = static_cast<uint32_t>(lado - 1);
        minha = par[i];
        dele = par[i ^ 1];
        // Without a look for a change, the zone values at once: the step's
        // duels wait for them.
        if constexpr (!kOlhaTroca) v = valoreszona(zonadaposse(s.zona, lado), *minha, *dele);
    } else {
        // A row below 0 reads as one past the table's end.
        const size_t l1 = static_cast<uint32_t>(s.escalacao1);
        const size_t l2 = static_cast<uint32_t>(s.escalacao2);
        if (s.tick + 1 != tick || static_cast<uint32_t>(lado - 1) > 1u ||
            static_cast<uint32_t>(s.zona - 1) >= 12u || l1 >= nesc || l2 >= nesc || estado > 11)
            return kPara;
        const size_t lminha = escolheseum(lado, l1, l2);
        minha = esc + lminha;
        dele = esc + (l1 ^ l2 ^ lminha);
    }
    SementeLocal r = semente;
    if constexpr (kOlhaTroca) {
        if (olhatroca(r, s, lado, tick, *minha, el)) return kPara;
    }
    if (estado == 11) {
        if (r(100) > 93) return kPara;
        if (r(tick < 90 ? 700 : 400) == 1) return kPara;
    }
    s.tick = tick;
    s.posse[lado - 1] += 1;
    if constexpr (!kLidos) v = valoreszona(zonadaposse(s.zona, lado), *minha, *dele);
    const acao_ a = jogadaaberta<kLidos>(r, s, s.zona, lado, estado, v, *dele);
    semente = r;
    if (a.evento == 0) return kSegue;
    if (a.evento == 4) return kChute;
    s.zona = a.zona;
    s.ladobola = a.lado;
    contajogada(s, a.evento, a.lado);
    s.estado = a.evento == 5 ? 11 : a.evento;
    return kSegue;
}

// passorapido for the slots from `s` up to `ate` (not included) in turn, the
// generator's seed taken from `semente`: the slot that stopped (kPara or
// kChute, told by `chutou`), or `ate`, and the seed after the steps played.
// Out of line, so that the loop keeps what it needs in registers.
struct ParadaRapida {
    jogos* s;
    uint32_t semente;
    uint32_t chutou;
};
template <bool kOlhaTroca>
[[gnu::noinline]] ParadaRapida passosrapidos(uint32_t semente, jogos* s, jogos* ate, int tick,
                                             const escalacao_* esc, size_t nesc,
                                             const ElencosTick& el) {
    SementeLocal r{semente};
    for (; s != ate; ++s) {
        const PassoRapido k = passorapido<kOlhaTroca, false>(r, *s, tick, esc, nesc, nullptr, el);
        if (k != kSegue) [[unlikely]]
            return {s, r.s, k == kChute};
    }
    return {s, r.s, 0};
}
// The same with the slots' lineups kept by the batch: `par` holds the pair
// of slot `s`, and the pairs of the slots after it follow.
template <bool kOlhaTroca>
[[gnu::noinline]] ParadaRapida passosrapidoslote(uint32_t semente, jogos* s, jogos* ate, int tick,
                                                 const escalacao_* const (*par)[2],
                                                 const ElencosTick& el) {
    SementeLocal r{semente};
    for (; s != ate; ++s, ++par) {
        const PassoRapido k = passorapido<kOlhaTroca, true>(r, *s, tick, nullptr, 0, *par, el);
        if (k != kSegue) [[unlikely]]
            return {s, r.s, k == kChute};
    }
    return {s, r.s, 0};
}

// Looks the lineups of slots 1 .. 63 up again in the tables as they are.
[[gnu::noinline]] void montalote(linhaslote_& lote, const jogos* jogosrodada, size_t numjogos,
                                 const escalacao_* esc, size_t nesc) {
    lote.base = esc;
    lote.tamanho = nesc;
    lote.fora = 0;
    const size_t fim = std::min<size_t>(numjogos, 64);
    for (size_t j = 1; j < 64; ++j) {
        const size_t l1 = j < fim ? static_cast<uint32_t>(jogosrodada[j].escalacao1) : nesc;
        const size_t l2 = j < fim ? static_cast<uint32_t>(jogosrodada[j].escalacao2) : nesc;
        if (l1 >= nesc || l2 >= nesc) {
            lote.fora |= uint64_t{1} << j;
            lote.linhas[j][0] = lote.linhas[j][1] = nullptr;
        } else {
            lote.linhas[j][0] = esc + l1;
            lote.linhas[j][1] = esc + l2;
        }
    }
}

// The slots j .. n of a tick from the first one past the end of the slots'
// table (should it be shorter than the batch): as tickslots, each one's
// step (the whole step: one the table holds again) then its goals.
template <bool kLances>
[[gnu::noinline]] void slotsalem(World& w, int tick, int j, int n, uint64_t comgol,
                                 OuvinteTick* ouvinte) {
    for (; j <= n; ++j) {
        int evento = -1;
        if (static_cast<size_t>(j) < w.jogosrodada.size() &&
            (tick <= 182 || w.jogosrodada[static_cast<size_t>(j)].tickfinal >= tick))
            evento = lancepartidai(w, j);
        const bool agendado = j >= 64 || ((comgol >> j) & 1u);
        if constexpr (kLances) {
            std::vector<int> gols;
            if (agendado && jogaagendados(w, tick, j, comgol, false)) gols = marcagols(w, tick, j);
            if (evento >= 0 || !gols.empty()) ouvinte->lances(w, j, gols, evento);
        } else {
            if (agendado && jogaagendados(w, tick, j, comgol, true)) marcagolsquieto(w, tick, j);
        }
    }
}

// A tick of slots 1 .. n: the slots in turn, each one's engine step then its
// goals (the draws keep that order). With a listener, each slot's events
// go to it before the next slot plays.
template <bool kLances, bool kOlhaTroca, bool kAcrescimo, bool kTarde, bool kLote = false>
[[gnu::always_inline]] inline void tickslots(World& w, int tick, int n, uint64_t comgol,
                                             OuvinteTick* ouvinte, linhaslote_* lote = nullptr) {
    // What only the tick decides: the first tick and the engine trace take
    // the whole step; the tick that adds the time is its own kind.
    const bool comum =
        tick > 1 && (kAcrescimo ? tick == 180 : tick != 180) && !w.rodadaatual->testemotor;
    const bool cansa = tick % 15 == 0;
    // Before the added time (kTarde: ticks past 182) every match lasts.
    constexpr bool todos = !kTarde;
    // The tables as the tick begins, read again after anything outside the
    // engine's common steps ran. On a tick without common steps passocomum
    // sees no lineup rows (and so takes no step). The slots 1 .. fim are
    // rows of the table.
    jogos* jogosrodada = nullptr;
    size_t numjogos = 0;
    int fim = 0;
    const escalacao_* escalacoes = nullptr;
    size_t numescalacoes = 0;
    ElencosTick elencos;
    auto letabelas = [&] {
        jogosrodada = w.jogosrodada.data();
        numjogos = w.jogosrodada.size();
        fim = static_cast<int>(std::min<int64_t>(n, static_cast<int64_t>(numjogos) - 1));
        escalacoes = w.escalacoes.data();
        numescalacoes = comum ? w.escalacoes.size() : 0;
        if constexpr (kOlhaTroca) {
            elencos.times = w.times.data();
            elencos.numtimes = static_cast<int>(w.times.size());
            elencos.jogadores = w.jogadores.data();
            elencos.numjogadores = static_cast<int>(w.jogadores.size());
        }
        if constexpr (kLote) {
            if (comum && (lote->base != escalacoes || lote->tamanho != numescalacoes)) [[unlikely]]
                montalote(*lote, jogosrodada, numjogos, escalacoes, numescalacoes);
        }
    };
    letabelas();
    // Most slots score nothing on the tick: the next slot with its bit set
    // (every slot from 64 on) is the next one looked at.
    // The batch's slots without two rows of the table stop the run too (the
    // whole step decides theirs).
    auto seguinte = [=](int j) {
        if (j >= 63) return j + 1;
        uint64_t para = comgol;
        if constexpr (kLote) para |= lote->fora;
        const uint64_t depois = para & (~uint64_t{0} << (j + 1));
        return depois != 0 ? std::countr_zero(depois) : 64;
    };
    int marcado = seguinte(0);
    // Without tiring, the steps that call nothing outside the engine's
    // tables are played in a row up to the next slot with goals or a step
    // that needs more.
    const bool rapido = !kAcrescimo && !kTarde && comum && !cansa;
    int j = 1;
    for (; j <= fim; ++j) {
        int evento = -1;
        bool jogado = false;
        if (rapido && j != marcado) {
            const int ate = std::min(marcado, fim + 1);
            ParadaRapida p;
            if constexpr (kLote)
                p = passosrapidoslote<kOlhaTroca>(w.rng.randseed, jogosrodada + j,
                                                  jogosrodada + ate, tick, lote->linhas + j,
                                                  elencos);
            else
                p = passosrapidos<kOlhaTroca>(w.rng.randseed, jogosrodada + j, jogosrodada + ate,
                                              tick, escalacoes, numescalacoes, elencos);
            w.rng.randseed = p.semente;
            j = static_cast<int>(p.s - jogosrodada);
            if (j > fim) break;
            if (p.chutou) {
                // The shot was taken from the ball's zone by the side in
                // possession, neither written yet.
                const jogos& c = jogosrodada[static_cast<size_t>(j)];
                evento = chutecerto(w, j, {c.zona, c.ladobola ^ 3, 4});
                letabelas();
                jogado = true;
            }
        }
        jogos& s = jogosrodada[static_cast<size_t>(j)];
        if (!jogado && (todos || s.tickfinal >= tick)) {
            const PassoComum c = passocomum<kOlhaTroca, kAcrescimo>(
                w, s, j, tick, cansa, escalacoes, numescalacoes, elencos, evento);
            if (c == kFora) evento = lancepartidai(w, j);
            if (c != kDentro) letabelas();
        }
        // The slot's scheduled goals, when it is the next one with any.
        const bool agendado = j == marcado;
        if (agendado) marcado = seguinte(j);
        if constexpr (kLances) {
            std::vector<int> gols;
            if (agendado && jogaagendados(w, tick, j, comgol, false)) {
                gols = marcagols(w, tick, j);
                letabelas();
            }
            if (evento >= 0 || !gols.empty()) {
                ouvinte->lances(w, j, gols, evento);
                letabelas();
            }
        } else {
            if (agendado && jogaagendados(w, tick, j, comgol, true)) {
                marcagolsquieto(w, tick, j);
                letabelas();
            }
        }
    }
    if (j <= n) [[unlikely]]
        slotsalem<kLances>(w, tick, j, n, comgol, ouvinte);
}

// The tick that adds the time (180, once a batch), out of the other ticks'
// way.
template <bool kLances>
[[gnu::noinline]] void tickacrescimo(World& w, int tick, int n, uint64_t comgol,
                                     OuvinteTick* ouvinte) {
    tickslots<kLances, true, true, false>(w, tick, n, comgol, ouvinte);
}

// The ticks of the added time (past 182, when each match lasts as long as
// its own added time), out of the other ticks' way.
template <bool kLances>
[[gnu::noinline]] void ticktarde(World& w, int tick, int n, uint64_t comgol, OuvinteTick* ouvinte) {
    if (tick % 4 == 0)
        tickslots<kLances, true, false, true>(w, tick, n, comgol, ouvinte);
    else
        tickslots<kLances, false, false, true>(w, tick, n, comgol, ouvinte);
}

template <bool kLances, bool kLote = false>
[[gnu::always_inline]] inline void tickslots(World& w, int tick, int n, uint64_t comgol,
                                             OuvinteTick* ouvinte, linhaslote_* lote = nullptr) {
    if (tick > 182) [[unlikely]] {
        ticktarde<kLances>(w, tick, n, comgol, ouvinte);
    } else if (tick % 4 == 0) {
        if (tick == 180) [[unlikely]]
            tickacrescimo<kLances>(w, tick, n, comgol, ouvinte);
        else
            tickslots<kLances, true, false, false, kLote>(w, tick, n, comgol, ouvinte, lote);
    } else {
        tickslots<kLances, false, false, false, kLote>(w, tick, n, comgol, ouvinte, lote);
    }
}

}  // namespace

// The schedule is fixed at kick-off: one look tells the slots that score.
void tickquieto(World& w, int tick, int n) {
    tickquieto(w, tick, n, slotscomgol(*w.rodadaatual, tick, n));
}

void tickquieto(World& w, int tick, int n, uint64_t comgol) {
    tickslots<false>(w, tick, n, comgol, nullptr);
}

void tickquieto(World& w, int tick, int n, uint64_t comgol, linhaslote_& lote) {
    tickslots<false, true>(w, tick, n, comgol, nullptr, &lote);
}

void tickcomlances(World& w, int tick, int n, OuvinteTick& ouvinte) {
    estadorodada_& r = *w.rodadaatual;
    tickslots<true, true>(w, tick, n, slotscomgol(r, tick, n), &ouvinte, &r.linhaslote);
}

// ------------------------------------------------------------- incidents --

bool temamarelo(const World& w, int jogador) {
    const auto& l = w.rodadaatual->amarelados;
    return std::find(l.begin(), l.end(), jogador) != l.end();
}

void expulsa(World& w, int linha, int jogador) {
    if (!linhavalida(w, linha) || jogador <= 0) return;
    if (vagadojogador(w.escalacoes[linha], jogador) < 0) return;
    if (w.jogadorValido(jogador)) w.jogadores[jogador].emcampo = 0;
    forcasetores(w, linha);
}

cartao_ checacartao(World& w, int linha, int tick) {
    const int r = w.rng.Random(100);
    if (r > 93) {
        const int p = jogadorfalta(w, linha, -1);
        if (p <= 0) return {-1, -1};
        if (temamarelo(w, p)) {
            expulsa(w, linha, p);
            return {p, 3};
        }
        w.rodadaatual->amarelados.push_back(p);
        return {p, 1};
    }
    const bool vermelho = tick < 90 ? w.rng.Random(700) == 1 : w.rng.Random(400) == 1;
    if (!vermelho) return {-1, -1};
    const int p = jogadorfalta(w, linha, -1);
    if (p <= 0) return {-1, -1};
    expulsa(w, linha, p);
    return {p, 2};
}

contusao_ checacontusao(World& w, int linha, int zona, int jogo) {
    const int p = jogadorfalta(w, linha, zona);
    if (p <= 0) return {-1, -1};
    const int en = w.jogadores[p].energia;
    const int n = en <= 10   ? 19
                  : en <= 20 ? 20
                  : en <= 30 ? 21
                  : en <= 40 ? 22
                  : en <= 50 ? 23
                  : en <= 60 ? 24
                  : en <= 80 ? 25
                             : 26;
    if (w.rng.Random(n) != 1) return {-1, -1};

    expulsa(w, linha, p);
    jogos& s = w.jogosrodada[jogo];
    const int lado = linha == s.escalacao1 ? 1 : 2;
    const int time = lado == 1 ? s.time1 : s.time2;
    int substituto = -1;
    if (s.substituicoes[lado - 1] > 0) {
        bool automatico = true;
        if (humano(w, time) && !w.rodadaatual->semtela) {
            const candidatoscontusao_ c = candidatoscontusao(w, time, p);
            PedidoContusao pedido;
            pedido.jogo = jogo;
            pedido.time = time;
            pedido.jogadorcontundido = p;
            pedido.candidatos = c.jogadores;
            pedido.improvisa = c.improvisa;
            const RespostaContusao r = decisoes(w).substitutocontusao(w, pedido);
            if (c.jogadores.empty()) {
                // Nobody can come on: the side plays on without substitutions,
                // unless the list was the bench goalkeepers' (all of them
                // playing already), whose dialog only closes.
                automatico = false;
                if (!c.sogoleiros) w.jogosrodada[jogo].substituicoes[lado - 1] = 0;
            } else if (!r.automatico) {
                automatico = false;
                // The dialog's choice comes off the bench.
                if (std::find(c.jogadores.begin(), c.jogadores.end(), r.substituto) !=
                    c.jogadores.end()) {
                    escalacao_& e = w.escalacoes[linha];
                    for (int b = 0; b < 7; ++b) {
                        if (e.reservas[b] == r.substituto) {
                            e.reservas[b] = -1;
                            substituto = r.substituto;
                            break;
                        }
                    }
                }
            }
        }
        if (automatico) substituto = substitutocontusao(w, linha, p);
    }
    jogos& s2 = w.jogosrodada[jogo];
    if (substituto > 0 && w.jogadorValido(substituto)) {
        s2.substituicoes[lado - 1] -= 1;
        escalacao_& e = w.escalacoes[linha];
        const int v = vagadojogador(e, p);
        if (v >= 0) e.titulares[v] = substituto;
        w.jogadores[substituto].emcampo = 1;
        w.jogadores[substituto].jogou = 1;
        w.emjogo.notajogou(substituto);
        forcasetores(w, linha);
    } else {
        substituto = -1;
    }
    return {p, substituto};
}

int resolvefalta(World& w, int linha, int defesa) {
    if (!linhavalida(w, linha)) return -1;
    const int time = timedaescalacao(w, linha);
    const escalacao_& e = w.escalacoes[linha];
    int batedor = w.timeValido(time) ? w.times[time].batedor : -1;
    if (!batedorvalido(w, time, batedor)) {
        batedor = -1;
        for (int v = 0; v < 10 && batedor <= 0; ++v)
            if (emcampo(w, e.titulares[v])) batedor = e.titulares[v];
        if (batedor <= 0) batedor = e.titulares[w.rng.Random(10)];
        if (batedor <= 0 || !w.jogadorValido(batedor)) return -1;
        if (w.timeValido(time)) w.times[time].batedor = batedor;
    }
    const bool gol =
        w.jogadores[batedor].forca > defesa ? w.rng.Random(100) <= 12 : w.rng.Random(100) <= 2;
    return gol ? batedor : -1;
}

penalti_ resolvepenalti(World& w, int linha, int defesa, int batedorfixo) {
    if (!linhavalida(w, linha)) return {-1, -1};
    const int time = timedaescalacao(w, linha);
    const escalacao_& e = w.escalacoes[linha];
    int batedor = w.timeValido(time) ? w.times[time].batedor : -1;
    if (!batedorvalido(w, time, batedor)) {
        // The scan runs from slot 10 down to slot 1 and the last player found
        // on the pitch takes the kick: the lowest slot still on the pitch.
        batedor = -1;
        for (int v = 9; v >= 0; --v)
            if (emcampo(w, e.titulares[v])) batedor = e.titulares[v];
    }
    if (batedorfixo > 0) batedor = batedorfixo;
    if (batedor <= 0 || !w.jogadorValido(batedor)) return {-1, -1};
    const bool gol =
        w.jogadores[batedor].forca > defesa ? w.rng.Random(100) <= 85 : w.rng.Random(100) <= 75;
    return {batedor, gol ? 1 : 2};
}

void gastaenergia(World& w, int time, int tick) {
    if (!w.timeValido(time)) return;
    cansaescalacao(w, w.times[time].escalacao, tick);
}

void acrescimos(World& w, int jogo) {
    jogos& s = w.jogosrodada[jogo];
    s.tickfinal = std::min(190, 184 + w.rng.Random(4) + 2 * (s.expulsoes[0] + s.expulsoes[1]));
}

// ------------------------------------------------------- substitutions --

namespace {

// The bench search: for each group in turn, a player of the group with the
// role of the requirement, then any player of the group. Returns the bench
// place (0..6) or -1. The bench is read once: for each group, its places
// with the role and its places at all, as bit sets.
int procurabanco(const World& w, const escalacao_& e, int codigo, int grupos) {
    if (codigo < 1 || codigo > 25) return -1;
    const requisito_ r = requisitosposicao[codigo];
    const int g0 = std::clamp(r.posicao, 0, 4);
    uint32_t nogrupo[5] = {}, comfuncao[5] = {};
    const jogador_* const jogadores = w.jogadores.data();
    const int linhas = static_cast<int>(w.jogadores.size());
    for (int b = 0; b < 7; ++b) {
        const int p = e.reservas[b];
        if (p < 1 || p >= linhas) continue;
        const jogador_& j = jogadores[p];
        const uint32_t g = static_cast<uint32_t>(j.posicao);
        if (g > 4) continue;  // in no group the search asks for
        nogrupo[g] |= 1u << b;
        if (j.funcao == r.funcao) comfuncao[g] |= 1u << b;
    }
    for (int k = 0; k < grupos; ++k) {
        const int grupo = preferenciasubstituto[g0][k];
        if (comfuncao[grupo] != 0) return std::countr_zero(comfuncao[grupo]);
        if (nogrupo[grupo] != 0) return std::countr_zero(nogrupo[grupo]);
    }
    return -1;
}

}  // namespace

troca_resultado_ escolhesubstituto(World& w, int linha, int sai, int codigo, bool procura) {
    if (!linhavalida(w, linha)) return {-1, -1};
    escalacao_& e = w.escalacoes[linha];
    if (sai > 0) {
        const int v = vagadojogador(e, sai);
        if (v >= 0) codigo = e.posicoes[v];
    } else if (procura) {
        // The player on the pitch of the highest code 10 .. 25, of the first
        // slot among those of that code.
        sai = -1;
        int maior = 9;
        for (int v = 0; v < 11; ++v) {
            const int c = e.posicoes[v];
            if (c > maior && c <= 25 && emcampo(w, e.titulares[v])) {
                maior = c;
                sai = e.titulares[v];
            }
        }
    }
    // The place chosen is spent at once, whatever becomes of the choice.
    const int b = procurabanco(w, e, codigo, 4);
    if (b < 0) return {sai, -1};
    const int entra = e.reservas[b];
    e.reservas[b] = -1;
    return {sai, entra};
}

int substitutocontusao(World& w, int linha, int contundido) {
    if (!linhavalida(w, linha)) return -1;
    escalacao_& e = w.escalacoes[linha];
    const int v = vagadojogador(e, contundido);
    if (v < 0) return -1;
    const int b = procurabanco(w, e, e.posicoes[v], 5);
    if (b < 0) return -1;
    const int p = e.reservas[b];
    e.reservas[b] = -1;
    return p;
}

troca_resultado_ substituicoesia(World& w, int linha, int jogo, int lado) {
    jogos& s = w.jogosrodada[jogo];
    if (!linhavalida(w, linha) || s.substituicoes[lado - 1] < 1) return {-1, -1};
    enum { nenhum, goleiro, zagueiro, cansado } tipo = nenhum;
    troca_resultado_ t{-1, -1};
    // The slot of the player who leaves, where the search found him (-1:
    // looked up below). Each search spends the bench place it chooses, also
    // when a later one replaces its choice.
    int vaga = -1;
    {
        escalacao_& e = w.escalacoes[linha];
        if (e.titulares[10] <= 0 || !emcampo(w, e.titulares[10])) {
            t = escolhesubstituto(w, linha, -1, 1, true);
            tipo = goleiro;
        }
        if (!doiszagueiros(e)) {
            t = escolhesubstituto(w, linha, -1, 3, true);
            tipo = zagueiro;
        }
        if (s.tick > 92 && s.substituicoes[lado - 1] > 1 && w.rng.Random(100) > 60) {
            // The first player on the pitch below 80 of energy (the first
            // slot holding him) and the bench search for his slot's code,
            // as escolhesubstituto makes it.
            const jogador_* const jogadores = w.jogadores.data();
            const int linhas = static_cast<int>(w.jogadores.size());
            for (int v = 0; v < 11; ++v) {
                const int p = e.titulares[v];
                if (p >= 1 && p < linhas && jogadores[p].emcampo && jogadores[p].energia < 80) {
                    const int b = procurabanco(w, e, e.posicoes[v], 4);
                    t = {p, b >= 0 ? e.reservas[b] : -1};
                    if (b >= 0) e.reservas[b] = -1;
                    tipo = cansado;
                    vaga = v;
                    break;
                }
            }
        }
    }
    if (t.sai <= 0 || t.entra <= 0) return {-1, -1};
    escalacao_& e = w.escalacoes[linha];
    const int v = tipo == cansado ? vaga : vagadojogador(e, t.sai);

    // The player leaves (the lineup is computed whole once the newcomer is
    // in: of its shape without him only the irregular flag lasts).
    if (v >= 0) {
        if (w.jogadorValido(t.sai)) w.jogadores[t.sai].emcampo = 0;
        marcasetorestroca(w, linha);
    }
    s.substituicoes[lado - 1] -= 1;
    if (v >= 0) {
        e.titulares[v] = t.entra;
        if (tipo == zagueiro) {
            bool tem6 = false;
            for (int k = 0; k < 11; ++k) tem6 = tem6 || e.posicoes[k] == 6;
            e.posicoes[v] = tem6 ? 8 : 6;
        } else if (tipo == goleiro) {
            e.posicoes[v] = 1;
            e.titulares[10] = t.entra;
            e.titulares[v] = 0;
        }
    }
    w.jogadores[t.entra].emcampo = 1;
    w.jogadores[t.entra].jogou = 1;
    w.emjogo.notajogou(t.entra);
    forcasetorestroca(w, linha, s.tick);
    return t;
}

}  // namespace vz
