// The strength of a lineup by pitch zone and the small lineup helpers shared
// by the lineup screens, the computer lineups and the engines.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "matchday/lineup_marks.h"
#include "matchday/matchday.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/fixture_record.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

namespace {

bool linhavalida(const World& w, int linha) {
    return linha >= 0 && linha < static_cast<int>(w.escalacoes.size());
}

// The player whose name makes him a club's first choice for set pieces.
constexpr const char* kCobradorPreferido = "Zé Canhão";

// A player's share of the zone strengths is computed in extended precision
// and rounded (arred), as the game always did; the two products of every
// player are looked up in tables made once by the very same expressions, so
// the results stay exactly those of the extended arithmetic while a lineup's
// strengths cost a few reads. Values outside the tables are computed directly.
// The factors of the shape rules, and x * factor rounded for zone values x
// of 0 .. kZonas - 1 (a zone sums the shares of a few players).
constexpr long double kFatores[] = {0.05L, 0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.7L, 0.9L};
enum Fator { f005, f01, f02, f03, f04, f05, f07, f09, kNumFatores };

struct TabelasSetores {
    static constexpr int kValores = 256;
    static constexpr int kEnergias = 128;  // a value's row: energies 0 .. 100 and unused places
    static constexpr int kZonas = 2048;
    uint8_t foradeposicao[kValores];  // arred(forca * 0.7L)
    // [valor * kEnergias + energia]: arred((energia / 100.0L) * valor), at most valor
    uint8_t comenergia[kValores * kEnergias];
    int16_t escalado[kNumFatores][kZonas];  // arred(x * kFatores[f])
};

TabelasSetores montatabelassetores() {
    TabelasSetores x{};
    for (int v = 0; v < TabelasSetores::kValores; ++v) {
        x.foradeposicao[v] = static_cast<uint8_t>(arred(v * 0.7L));
        for (int e = 0; e <= 100; ++e)
            x.comenergia[v * TabelasSetores::kEnergias + e] =
                static_cast<uint8_t>(arred((e / 100.0L) * v));
    }
    for (int f = 0; f < kNumFatores; ++f)
        for (int32_t z = 0; z < TabelasSetores::kZonas; ++z)
            x.escalado[f][z] = static_cast<int16_t>(arred(z * kFatores[f]));
    return x;
}

const TabelasSetores kTabelasSetores = montatabelassetores();

inline int32_t foradeposicao(int32_t forca) {
    if (static_cast<uint32_t>(forca) < TabelasSetores::kValores)
        return kTabelasSetores.foradeposicao[forca];
    return arred(forca * 0.7L);
}

// arred(x * factor), as the extended arithmetic gives it.
inline int32_t escalado(int32_t x, Fator f) {
    if (static_cast<uint32_t>(x) < TabelasSetores::kZonas) return kTabelasSetores.escalado[f][x];
    return arred(x * kFatores[f]);
}

inline int32_t comenergia(int32_t energia, int32_t valor) {
    if (static_cast<uint32_t>(energia) <= 100 &&
        static_cast<uint32_t>(valor) < TabelasSetores::kValores)
        return kTabelasSetores.comenergia[valor * TabelasSetores::kEnergias + energia];
    return arred((energia / 100.0L) * valor);
}

// The row of the energy table of a value below 256, by energy 0 .. 100.
inline const uint8_t* linhaenergia(uint32_t valor) {
    return &kTabelasSetores.comenergia[valor * TabelasSetores::kEnergias];
}

}  // namespace

double datahoje(const World& w) {
    if (w.geral.dia >= 1 && w.geral.dia <= 366) return w.calendario[w.geral.dia].data;
    return 0.0;
}

namespace {

[[gnu::always_inline]] inline int timedaescalacaoi(const World& w, int linha) {
    if (!linhavalida(w, linha)) return -1;
    const escalacao_& e = w.escalacoes[linha];
    for (int v = 10; v >= 0; --v) {
        const int p = e.titulares[v];
        if (p > 0 && w.jogadorValido(p)) return w.jogadores[p].time;
    }
    return -1;
}

}  // namespace

int timedaescalacao(const World& w, int linha) { return timedaescalacaoi(w, linha); }

namespace {

// What a position code feeds, read once per slot: the zones of its player's
// share (zone 0 stands for an empty entry) and the position group it asks.
struct alignas(8) CodigoSetor {
    int8_t zonas[3];
    int8_t posicao;
    bool alimenta;  // feeds at least one zone (every outfield code does)
};

struct TabelaCodigos {
    CodigoSetor c[26];
};

TabelaCodigos montatabelacodigos() {
    TabelaCodigos t{};
    for (int c = 0; c < 26; ++c) {
        for (int k = 0; k < 3; ++k) t.c[c].zonas[k] = static_cast<int8_t>(zonasposicao[c][k]);
        t.c[c].posicao = static_cast<int8_t>(requisitosposicao[c].posicao);
        t.c[c].alimenta = (zonasposicao[c][0] | zonasposicao[c][1] | zonasposicao[c][2]) != 0;
    }
    return t;
}

const TabelaCodigos kTabelaCodigos = montatabelacodigos();

// The energy a player loses at each tiring (every fifteenth tick), by age: 1
// up to 26, then one more at 34, 37, 43, 56, 61, 71, 81 and 91.
struct TabelaGasto {
    int8_t gasto[92];
};

constexpr TabelaGasto montatabelagasto() {
    TabelaGasto t{};
    for (int i = 0; i < 92; ++i)
        t.gasto[i] = static_cast<int8_t>(i <= 26   ? 1
                                         : i <= 33 ? 2
                                         : i <= 36 ? 3
                                         : i <= 42 ? 4
                                         : i <= 55 ? 5
                                         : i <= 60 ? 6
                                         : i <= 70 ? 7
                                         : i <= 80 ? 8
                                         : i <= 90 ? 9
                                                   : 10);
    return t;
}

constexpr TabelaGasto kTabelaGasto = montatabelagasto();

inline int gastoporidade(int idade) {
    if (idade < 0) return 1;
    return kTabelaGasto.gasto[idade < 91 ? idade : 91];
}

// Whether the lineup is a human club's: asked only when a shape rule needs it.
class HumanoPreguicoso {
public:
    HumanoPreguicoso(const World& w, int linha) : w_(w), linha_(linha) {}
    bool operator()() {
        if (estado_ < 0) {
            const int time = timedaescalacao(w_, linha_);
            estado_ = w_.timeValido(time) && w_.times[time].humano != 0 ? 1 : 0;
        }
        return estado_ != 0;
    }

private:
    const World& w_;
    int linha_;
    int estado_ = -1;
};

void calculasetores(World& w, escalacao_& e, HumanoPreguicoso& humano);

// ----------------------------------------------------------------------
// The tiring every fifteenth tick and the lineups' strengths computed again
// right after that step of the engine. The tiring keeps each lineup's slots
// as it reads them, from one tiring to the next: a kept slot stands while
// the slot holds the same player row and code, the table the same rows and
// the row the same idol flag, age, position, strength and on-pitch flag.
// The strengths after the step then come from the kept slots (see
// recalculasetores) with only the energies read from the rows.
//
// Within a match the tiring checks only the slots, the table and the
// on-pitch flags, which share the energy's part of the row; it reads the
// idol flag, age, position and strength again only at the first tiring
// after a forcasetores, marcasetores or colocatitular of the lineup, and
// at a match's first tiring when its kick-off kept no slots. That rests on
// a rule the game keeps: while a match is played, from its first tick on, a
// player's idol flag, age, position and strength change only together with
// his on-pitch flag (an injury takes him off, then costs him strength) or
// followed by one of those three calls for his lineup (every writer of them
// in the engine, the match screens and the screens open during a match
// makes one); between matches anything may change, and every match reads
// its lineups whole at its first tick (forcasetoresinicio) before its first
// tiring, at tick 15. A computer club's substitution changes slots, codes
// and on-pitch flags but no other value of a row: it reads the slots it
// changed again itself (forcasetorestroca) and the rest stay trusted.

// The row's bytes a kept slot depends on, read as two words: the idol flag
// and the age (with the name's last byte and two unused ones), and the
// position and the strength.
constexpr size_t kBytesIdade = offsetof(jogador_, idade) + 4 - 8;
constexpr size_t kBytesForca = offsetof(jogador_, posicao);
static_assert(offsetof(jogador_, idolo) >= kBytesIdade);
static_assert(offsetof(jogador_, forca) == kBytesForca + 4);

inline uint64_t bytesdalinha(const jogador_& j, size_t de) {
    uint64_t x;
    std::memcpy(&x, reinterpret_cast<const unsigned char*>(&j) + de, sizeof x);
    return x;
}

// Each code's zones as places in a row of zone values (zones 1 .. 12 at 0 ..
// 11, the code's empty entries at 12), for a share's two adds; `tres`: bit c
// for a code that feeds three zones, which a lineup's kept shares never
// hold (such a lineup is computed the long way).
constexpr uint8_t kZonaVazia = 12;
struct TabelaIndices {
    uint8_t zonas[26][2];
    uint32_t tres;
};

TabelaIndices montatabelaindices() {
    TabelaIndices t{};
    for (int c = 0; c < 26; ++c) {
        int n = 0;
        for (int z : zonasposicao[c]) {
            if (z < 1 || z > 12) continue;
            if (n < 2) t.zonas[c][n] = static_cast<uint8_t>(z - 1);
            ++n;
        }
        for (int k = n; k < 2; ++k) t.zonas[c][k] = kZonaVazia;
        if (n > 2) t.tres |= 1u << c;
    }
    return t;
}

const TabelaIndices kTabelaIndices = montatabelaindices();

// How a kept slot counts in the zone strengths.
enum PapelVaga : uint8_t { kNenhum, kParte, kGoleiro };

// A kept slot as a tiring within a match reads it, in 8 bytes.
struct VagaQuente {
    uint32_t linha = 0;   // the row checked: the player's, or row 0 for a slot without one
    uint8_t emcampo = 0;  // the checked row's on-pitch flag
};
static_assert(sizeof(VagaQuente) == 8);

// The rest of a kept slot, read where the whole slot is checked.
struct VagaFria {
    uint64_t idade = 0;  // bytesdalinha(kBytesIdade) of the checked row
    uint64_t forca = 0;  // bytesdalinha(kBytesForca) of the checked row
    uint8_t papel = kNenhum;
    uint8_t simples = 1;  // counts as the short computation needs (see LinhaPronta)
    uint8_t valor = 0;    // a share's or goalkeeper's value the energy scales (when simples)
    uint8_t codigo = 0;   // a share's code
};

// The places of a row of zone values (see kTabelaIndices) where a kept
// slot's share goes: a goalkeeper's value goes to kLugarGoleiro (and
// kZonaVazia), a slot that counts nowhere adds zero to kZonaVazia twice.
constexpr uint8_t kLugarGoleiro = 13;
constexpr int kLugares = 16;

constexpr int32_t kSemCansaco = -1000;
// The kick-off's reading (forcasetoresinicio) leaves the slots as a tiring
// at tick 0 would: the match's first tiring, at tick 15, trusts it as any
// tiring within a match trusts the one fifteen ticks before.
constexpr int32_t kInicio = 0;
// A lineup just made (forcasetoresescalada) left its slots as the kick-off's
// reading would: with nothing announced and no tiring since, the kick-off
// checks that its rows and slots still hold what it read and takes them.
constexpr int32_t kEscalada = -2000;

// A lineup's kept slots and shares, what every tiring and the strengths
// after it read first and together.
struct alignas(64) LinhaPronta {
    int32_t jogadores = -1;  // rows of the player table when read (-1: never read)
    // The tick of the last tiring, while nothing announced a change of the
    // lineup since (kSemCansaco otherwise): a tiring fifteen ticks later
    // trusts the rows' values the slots hold but the on-pitch flags.
    int32_t ultimocansaco = kSemCansaco;
    const jogador_* base = nullptr;  // the table's rows when checked
    // Checked whole by the tiring of the engine's current step, or made
    // current by a change since (see recalculasetores, forcasetorestroca).
    const World* conferida = nullptr;
    uint64_t geracao = 0;
    // The short computation holds: no shape rule applies, nobody plays in
    // goal out of position and every strength counted is within the tables.
    bool simples = false;
    // Bit v: slot v's share reads an energy its own tiring does not leave
    // within 1 .. 100 (a goalkeeper off the pitch).
    uint16_t semcansaco = 0;
    VagaQuente vagas[11];
    // The slots as a tiring within a match goes through them: each checked
    // row's on-pitch flag, the energy the slot's tiring changes (Prontas::
    // sobra for a slot that does not tire) and its change up to tick 90 and
    // after (0 for a slot that does not tire).
    const uint8_t* campos[11];
    int32_t* alvos[11];
    int8_t gastos[2][11];
    int32_t titulares[11] = {}, posicoes[11] = {};  // the lineup's when its slots were read
    // Each slot's share of the zone strengths: the energy at `leituras`
    // scales a value below 256 (`porenergia`: that value's row of the energy
    // table) and the result goes to the places `lugares`. A slot that counts
    // nowhere reads Prontas::sobra and the row of value 0.
    const int32_t* leituras[11];
    const uint8_t* porenergia[11];
    uint8_t lugares[11][2];
    VagaFria frias[11];
    // What the whole reading read of each slot's row besides: its energy;
    // and what it wrote: the zone values 1 .. 12 and the goalkeeping value.
    int32_t energias[11] = {};
    int32_t zonaslidas[12] = {};
    int32_t goleirolido = 0;
};

// Whether two rows of eleven values are the same, compared in words.
inline bool onzeiguais(const int32_t* a, const int32_t* b) {
    auto palavra = [](const int32_t* x, int i) {
        uint64_t r;
        std::memcpy(&r, x + i, sizeof r);
        return r;
    };
    const uint64_t diferenca = (palavra(a, 0) ^ palavra(b, 0)) | (palavra(a, 2) ^ palavra(b, 2)) |
                               (palavra(a, 4) ^ palavra(b, 4)) | (palavra(a, 6) ^ palavra(b, 6)) |
                               (palavra(a, 8) ^ palavra(b, 8)) |
                               static_cast<uint32_t>(a[10] ^ b[10]);
    return diferenca == 0;
}

#if defined(__SSE2__)
// Slots v .. v + 3 of two lineups' rows of eleven players (ta, tb) and codes
// (pa, pb): the lanes whose player or code differ are nonzero.
inline __m128i diferencaquatro(const int32_t* ta, const int32_t* pa, const int32_t* tb,
                               const int32_t* pb, int v) {
    auto carrega = [v](const int32_t* x) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + v));
    };
    return _mm_or_si128(_mm_xor_si128(carrega(ta), carrega(tb)),
                        _mm_xor_si128(carrega(pa), carrega(pb)));
}

// The lanes of x that are zero, as bits 0 .. 3.
inline uint32_t lanesnulas(__m128i x) {
    return static_cast<uint32_t>(
        _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(x, _mm_setzero_si128()))));
}
#endif

// The slots (bits 0 .. 10) whose player or code differ between two lineups'
// rows of eleven players (ta, tb) and codes (pa, pb): slots 0 .. 7 four at a
// time, 7 .. 10 as the last four.
inline uint32_t vagasdiferentes(const int32_t* ta, const int32_t* pa, const int32_t* tb,
                                const int32_t* pb) {
#if defined(__SSE2__)
    const uint32_t iguais = lanesnulas(diferencaquatro(ta, pa, tb, pb, 0)) |
                            lanesnulas(diferencaquatro(ta, pa, tb, pb, 4)) << 4 |
                            lanesnulas(diferencaquatro(ta, pa, tb, pb, 7)) << 7;
    return ~iguais & 0x7FFu;
#else
    uint32_t m = 0;
    for (int v = 0; v < 11; ++v) m |= ((ta[v] ^ tb[v]) | (pa[v] ^ pb[v])) != 0 ? 1u << v : 0u;
    return m;
#endif
}

// The slots (bits 0 .. 10) of a lineup's row of eleven codes that hold
// `codigo`.
inline uint32_t vagascomcodigo(const int32_t* posicoes, int32_t codigo) {
#if defined(__SSE2__)
    const __m128i c = _mm_set1_epi32(codigo);
    auto quatro = [&](int v) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(posicoes + v));
        return static_cast<uint32_t>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(x, c))));
    };
    return quatro(0) | quatro(4) << 4 | quatro(7) << 7;
#else
    uint32_t m = 0;
    for (int v = 0; v < 11; ++v) m |= posicoes[v] == codigo ? 1u << v : 0u;
    return m;
#endif
}

// Whether two lineups' rows of eleven players and codes are the same.
inline bool vagasiguais(const int32_t* ta, const int32_t* pa, const int32_t* tb,
                        const int32_t* pb) {
#if defined(__SSE2__)
    const __m128i d = _mm_or_si128(
        _mm_or_si128(diferencaquatro(ta, pa, tb, pb, 0), diferencaquatro(ta, pa, tb, pb, 4)),
        diferencaquatro(ta, pa, tb, pb, 7));
    return lanesnulas(d) == 0xFu;
#else
    return onzeiguais(ta, tb) && onzeiguais(pa, pb);
#endif
}

// The kept slots by lineup row, as a vector of them: a table of the thread's
// own, constant-initialized and with nothing to destroy, so that reading it
// asks no guard of the thread's first use; its rows are freed when the
// thread ends by a guard made at its first growth.
class LinhasProntas {
public:
    size_t size() const { return n_; }
    LinhaPronta& operator[](size_t i) { return dados_[i]; }
    const LinhaPronta& operator[](size_t i) const { return dados_[i]; }
    void clear() { n_ = 0; }
    // New rows as never read.
    void resize(size_t n);
    void libera() {
        delete[] dados_;
        dados_ = nullptr;
        n_ = capacidade_ = 0;
    }

private:
    LinhaPronta* dados_ = nullptr;
    size_t n_ = 0, capacidade_ = 0;
};

struct Prontas {
    LinhasProntas linhas;
    // Counts the calls that may follow a change of a lineup (see recalculasetores).
    uint64_t geracao = 1;
    // What the tiring of a slot that does not tire changes (by 0, within 1 .. 100).
    int32_t sobra = 50;
};
static_assert(std::is_trivially_destructible_v<Prontas>);

constinit thread_local Prontas prontas;

struct LiberaProntas {
    ~LiberaProntas() { prontas.linhas.libera(); }
};

void LinhasProntas::resize(size_t n) {
    if (n > capacidade_) {
        static thread_local LiberaProntas libera;
        (void)libera;
        const size_t capacidade = std::max(n, 2 * capacidade_);
        LinhaPronta* const dados = new LinhaPronta[capacidade];
        std::copy(dados_, dados_ + n_, dados);
        delete[] dados_;
        dados_ = dados;
        capacidade_ = capacidade;
    }
    for (size_t i = n_; i < n; ++i) dados_[i] = LinhaPronta{};
    n_ = n;
}

// A change of lineup row `linha` or of its players' rows: the calls that
// may follow one; the next tiring checks the slots whole.
inline void avisamudanca(int linha) {
    ++prontas.geracao;
    if (static_cast<size_t>(linha) < prontas.linhas.size())
        prontas.linhas[static_cast<size_t>(linha)].ultimocansaco = kSemCansaco;
}

// Player rows 1 .. jogadores - 1: p - 1 below the result.
inline uint32_t limitelinhas(int jogadores) {
    return jogadores > 1 ? static_cast<uint32_t>(jogadores) - 1u : 0u;
}

// A slot's tiring: whether it tires (a player on the pitch) and its energy
// change up to tick 90 and after, from its row's values and its code.
struct GastoVaga {
    bool cansa;
    int8_t gasto[2];
};

[[gnu::always_inline]] inline GastoVaga gastovaga(bool temlinha, uint8_t emcampo, int32_t idade,
                                                  bool idolo, int c) {
    if (!temlinha) return {false, {0, 0}};
    const int gasto = gastoporidade(idade);
    const int bonus = idolo && idade > 33 ? 1 : 0;
    return {
        emcampo != 0,
        {static_cast<int8_t>((c != 1 ? -gasto : 0) + bonus), static_cast<int8_t>(-gasto + bonus)}};
}

// The slot's on-pitch flag and tiring as the tiring within a match reads
// them (campos, alvos, gastos), of row `j`; `sobra` is Prontas::sobra.
[[gnu::always_inline]] inline void poecansaco(LinhaPronta& l, int v, const GastoVaga& g,
                                              jogador_& j, int32_t* sobra) {
    l.campos[v] = &j.emcampo;
    l.alvos[v] = g.cansa ? &j.energia : sobra;
    l.gastos[0][v] = g.cansa ? g.gasto[0] : 0;
    l.gastos[1][v] = g.cansa ? g.gasto[1] : 0;
}

// The tiring of slot `v` by its change `gastos[v]` of the half (the
// lineup's gastos[0] up to tick 90, gastos[1] after), the energy kept within
// 1 .. 100; a slot that does not tire changes Prontas::sobra by 0.
[[gnu::always_inline]] inline void cansavaga(const LinhaPronta& l, int v, const int8_t* gastos) {
    int32_t* const alvo = l.alvos[v];
    int32_t energia = *alvo + gastos[v];
    if (static_cast<uint32_t>(energia) - 1u > 99u) energia = energia < 1 ? 1 : 100;
    *alvo = energia;
}

// Slot v's share as the sums read it (leituras, porenergia, lugares), of a
// slot that counts as `papel` with the value `valor` and code `codigo` and
// whose row's energy is at `energia`; after the slot's tiring (poecansaco).
[[gnu::always_inline]] inline void poesoma(LinhaPronta& l, int v, uint8_t papel,
                                           const int32_t* energia, uint8_t valor, uint8_t codigo) {
    const int32_t* leitura = &prontas.sobra;
    uint8_t lugar0 = kZonaVazia, lugar1 = kZonaVazia;
    if (papel == kParte) {
        leitura = energia;
        lugar0 = kTabelaIndices.zonas[codigo][0];
        lugar1 = kTabelaIndices.zonas[codigo][1];
    } else if (papel == kGoleiro) {
        leitura = energia;
        lugar0 = kLugarGoleiro;
    } else {
        valor = 0;
    }
    l.leituras[v] = leitura;
    l.porenergia[v] = linhaenergia(valor);
    l.lugares[v][0] = lugar0;
    l.lugares[v][1] = lugar1;
    const uint32_t bit = 1u << v;
    const bool cansada = leitura == l.alvos[v] || leitura == &prontas.sobra;
    l.semcansaco = static_cast<uint16_t>(cansada ? l.semcansaco & ~bit : l.semcansaco | bit);
}

void montavaga(LinhaPronta& l, const escalacao_& e, int v, jogador_* linhas, int jogadores) {
    VagaQuente n;
    VagaFria f;
    const int32_t p = e.titulares[v];
    const bool temlinha = static_cast<uint32_t>(p) - 1u < limitelinhas(jogadores);
    n.linha = temlinha ? static_cast<uint32_t>(p) : 0u;
    jogador_& j = linhas[n.linha];
    f.idade = bytesdalinha(j, kBytesIdade);
    f.forca = bytesdalinha(j, kBytesForca);
    n.emcampo = j.emcampo;
    const int c = e.posicoes[v];
    const GastoVaga g = gastovaga(temlinha, n.emcampo, j.idade, j.idolo != 0, c);
    if (temlinha) {
        // The shares as calculasetores counts them.
        if (c == 1) {
            f.papel = kGoleiro;
            const bool natabela = static_cast<uint32_t>(j.forca) < TabelasSetores::kValores;
            f.valor = natabela ? static_cast<uint8_t>(j.forca) : 0;
            f.simples = j.posicao == 0 && natabela;
        } else if (static_cast<uint32_t>(c) - 1u <= 24u) {
            const CodigoSetor k = kTabelaCodigos.c[c];
            if (j.emcampo && k.alimenta) {
                f.papel = kParte;
                f.codigo = static_cast<uint8_t>(c);
                const int32_t valor = j.posicao == k.posicao ? j.forca : foradeposicao(j.forca);
                const bool natabela = static_cast<uint32_t>(valor) < TabelasSetores::kValores;
                f.valor = natabela ? static_cast<uint8_t>(valor) : 0;
                f.simples = natabela && ((kTabelaIndices.tres >> c) & 1u) == 0;
            }
        }
    }
    l.vagas[v] = n;
    l.frias[v] = f;
    poecansaco(l, v, g, j, &prontas.sobra);
    poesoma(l, v, f.papel, &j.energia, f.valor, f.codigo);
}

// Whether the lineup's kept slots (each slot's share as montavaga keeps it)
// count as the short computation needs, as calculasetores counts them.
void derivalinha(LinhaPronta& l) {
    bool simples = true;
    uint32_t usado = 0;
    for (int v = 0; v < 11; ++v) {
        const VagaFria& f = l.frias[v];
        simples = simples && f.simples;
        if (f.papel == kParte) usado |= 1u << f.codigo;
    }
    auto conta = [&](int de, int ate) { return contafaixa(usado, de, ate); };
    const int zagueiros = conta(3, 8);
    l.simples = simples && zagueiros >= 2 && zagueiros <= 3 && conta(11, 16) <= 4 &&
                conta(18, 25) <= 3 && conta(10, 17) <= 5;
}

// Rows of zone values are read and written as groups of four values, each
// held in a register: copied or cleared as whole rows, they may become
// string instructions, slow for so few bytes.
using Int4 = int32_t __attribute__((vector_size(16)));

[[gnu::always_inline]] inline Int4 lequatro(const int32_t* x) {
    Int4 v;
    std::memcpy(&v, x, sizeof v);
    return v;
}

[[gnu::always_inline]] inline void escrevequatro(int32_t* x, Int4 v) {
    std::memcpy(x, &v, sizeof v);
}

// Writes the zone values 1 .. 12 held in `zonas` (at 0 .. 11), their sums and
// the goalkeeping value.
[[gnu::always_inline]] inline void escrevezonasvalores(escalacao_& e, const int32_t* zonas,
                                                       int32_t goleiro) {
    const Int4 z0 = lequatro(zonas), z1 = lequatro(zonas + 4), z2 = lequatro(zonas + 8);
    escrevequatro(e.zonasataque, z0);
    escrevequatro(e.zonasataque + 4, z1);
    escrevequatro(e.zonasataque + 8, z2);
    escrevequatro(e.zonasdefesa, z0);
    escrevequatro(e.zonasdefesa + 4, z1);
    escrevequatro(e.zonasdefesa + 8, z2);
    const Int4 s = z0 + z1 + z2;
    const int32_t total = s[0] + s[1] + s[2] + s[3];
    e.forca = total;
    e.forcadefesa = total;
    e.defesa = goleiro;
}

// A row of zone values (kLugares) made zeros, a group of four at a time.
[[gnu::always_inline]] inline void zerazonas(int32_t* zonas) {
    for (int k = 0; k < kLugares / 4; ++k) escrevequatro(zonas + 4 * k, Int4{});
}

// The sums of the short computation of forcasetores from the kept shares,
// slot by slot, added to `zonas` (zeros: the zones' values by place,
// kTabelaIndices, the goalkeeping value at kLugarGoleiro); false where an
// energy falls outside the tables. Without kConfere, every energy the
// shares read is known to be within 1 .. 100: the lineup's slots were just
// tired (cansajogo) and each share reads the energy its own slot's tiring
// left (LinhaPronta::semcansaco is 0).
template <bool kConfere>
[[gnu::always_inline]] inline bool somasimples(const LinhaPronta& l, int32_t* zonas) {
#pragma GCC unroll 11
    for (int v = 0; v < 11; ++v) {
        const uint32_t energia = static_cast<uint32_t>(*l.leituras[v]);
        if (kConfere && energia > 100) return false;
        const int32_t parte = l.porenergia[v][energia];
        zonas[l.lugares[v][0]] += parte;
        zonas[l.lugares[v][1]] += parte;
    }
    return true;
}

// The short computation of forcasetores from the kept shares; false (and
// nothing written) where an energy falls outside the tables.
template <bool kConfere>
[[gnu::always_inline]] inline bool calculasimples(const LinhaPronta& l, escalacao_& e) {
    alignas(16) int32_t zonas[kLugares] = {};
    if (!somasimples<kConfere>(l, zonas)) return false;
    escrevezonasvalores(e, zonas, zonas[kLugarGoleiro]);
    return true;
}

// calculasimples for a lineup whose slots were just tired (cansajogo).
[[gnu::always_inline]] inline bool calculacansadas(const LinhaPronta& l, escalacao_& e) {
    return l.semcansaco == 0 ? calculasimples<false>(l, e) : calculasimples<true>(l, e);
}

// What a position code adds to the zone strengths of the direct computation
// (see calculadireto): its three entries as places in a row of zone values
// (as kTabelaIndices, the empty ones at kZonaVazia), the position group it
// asks and its bit among the codes in use (none for a code that feeds no
// zone).
struct CodigoLugares {
    uint8_t lugares[3];
    int32_t posicao;
    uint32_t bit;
};

struct TabelaCodigoLugares {
    CodigoLugares c[26];
};

TabelaCodigoLugares montatabelacodigolugares() {
    TabelaCodigoLugares t{};
    for (int c = 0; c < 26; ++c) {
        for (int k = 0; k < 3; ++k) {
            const int z = zonasposicao[c][k];
            t.c[c].lugares[k] = z >= 1 && z <= 12 ? static_cast<uint8_t>(z - 1) : kZonaVazia;
        }
        t.c[c].posicao = kTabelaCodigos.c[c].posicao;
        t.c[c].bit = kTabelaCodigos.c[c].alimenta ? 1u << c : 0u;
    }
    return t;
}

const TabelaCodigoLugares kTabelaCodigoLugares = montatabelacodigolugares();

// calculasetores in one pass over the slots where every value is within the
// tables, the goalkeepers play in their position and no shape rule applies
// (the common case); false, with no zone written, otherwise. With `l`, the
// same pass keeps the lineup's slots and shares as the next tiring would
// read them (montavaga, derivalinha); when it returns false they are left
// marked unread. Each slot's row is read whole before anything of it is
// kept.
template <bool kGuarda>
bool calculadireto(World& w, escalacao_& e, HumanoPreguicoso& humano, LinhaPronta* l) {
    jogador_* const linhas = w.jogadores.data();
    const int jogadores = static_cast<int>(w.jogadores.size());
    const uint32_t limite = limitelinhas(jogadores);
    // The zones' values by place (kTabelaCodigoLugares).
    alignas(16) int32_t zonas[kLugares] = {};
    int32_t goleiro = 0;
    uint32_t usado = 0;
    [[maybe_unused]] int32_t* sobra = nullptr;
    [[maybe_unused]] uint32_t semcansaco = 0;
    if constexpr (kGuarda) {
        l->jogadores = -1;  // until the pass is done
        sobra = &prontas.sobra;
    }
    for (int v = 0; v < 11; ++v) {
        const int c = e.posicoes[v];
        const int p = e.titulares[v];
        const bool temlinha = static_cast<uint32_t>(p) - 1u < limite;
        // Kept slots read row 0 for a slot without a row (forcasetoresinicio
        // keeps none for an empty table); otherwise such a slot reads nothing.
        if constexpr (!kGuarda)
            if (static_cast<uint32_t>(c) - 1u > 24u || !temlinha) continue;
        jogador_& j = linhas[temlinha ? p : 0];
        const int32_t posicao = j.posicao;
        const uint32_t forca = static_cast<uint32_t>(j.forca);
        const uint32_t energia = static_cast<uint32_t>(j.energia);
        const uint8_t emcampo = j.emcampo;
        // The slot as montavaga keeps it; its share (papel, valor, codigo)
        // is set below.
        [[maybe_unused]] VagaFria f;
        [[maybe_unused]] GastoVaga g;
        // The slot's share as poesoma keeps it, set where the pass decides
        // it (poesoma itself here cost the pass its inlined stores).
        [[maybe_unused]] const int32_t* leitura = sobra;
        [[maybe_unused]] const uint8_t* porenergia = linhaenergia(0);
        [[maybe_unused]] uint16_t lugares = kZonaVazia * 0x101u;
        if constexpr (kGuarda) {
            l->energias[v] = static_cast<int32_t>(energia);
            f.idade = bytesdalinha(j, kBytesIdade);
            f.forca = bytesdalinha(j, kBytesForca);
            g = gastovaga(temlinha, emcampo, j.idade, j.idolo != 0, c);
        }
        // Strength below 256 and energy 0 .. 100, so energy + 155 below 256
        // too (in 64 bits: no wrap-around).
        const bool natabela =
            (uint64_t{forca} | (uint64_t{energia} + 155u)) < uint64_t{TabelasSetores::kValores};
        if (static_cast<uint32_t>(c) - 1u > 24u || !temlinha) {
            // counts nowhere
        } else if (c == 1) {
            if (posicao != 0 || !natabela) return false;
            goleiro += linhaenergia(forca)[energia];
            if constexpr (kGuarda) {
                f.papel = kGoleiro;
                f.valor = static_cast<uint8_t>(forca);
                leitura = &j.energia;
                porenergia = linhaenergia(forca);
                lugares = kLugarGoleiro | kZonaVazia << 8;
                semcansaco |= static_cast<uint32_t>(!g.cansa) << v;
            }
        } else if (emcampo) {
            if (!natabela) return false;
            const CodigoLugares& k = kTabelaCodigoLugares.c[c];
            const uint32_t valor =
                posicao == k.posicao ? forca : kTabelasSetores.foradeposicao[forca];
            const int32_t parte = linhaenergia(valor)[energia];
            zonas[k.lugares[0]] += parte;
            zonas[k.lugares[1]] += parte;
            zonas[k.lugares[2]] += parte;
            usado |= k.bit;
            if constexpr (kGuarda) {
                if (k.bit != 0) {
                    f.papel = kParte;
                    f.codigo = static_cast<uint8_t>(c);
                    f.valor = static_cast<uint8_t>(valor);
                    leitura = &j.energia;
                    porenergia = linhaenergia(valor);
                    std::memcpy(&lugares, kTabelaIndices.zonas[c], sizeof lugares);
                }
            }
        }
        if constexpr (kGuarda) {
            l->vagas[v] = {temlinha ? static_cast<uint32_t>(p) : 0u, emcampo};
            l->frias[v] = f;
            poecansaco(*l, v, g, j, sobra);
            l->leituras[v] = leitura;
            l->porenergia[v] = porenergia;
            std::memcpy(l->lugares[v], &lugares, sizeof lugares);
        }
    }
    auto conta = [&](int de, int ate) { return contafaixa(usado, de, ate); };
    const int zagueiros = conta(3, 8);
    if (zagueiros == 0 || zagueiros > 3 || conta(11, 16) > 4 || conta(18, 25) > 3 ||
        conta(10, 17) > 5 || (zagueiros == 1 && humano()))
        return false;
    escrevezonasvalores(e, zonas, goleiro);
    if constexpr (kGuarda) {
        // Every slot counted as the short computation needs; of the shape
        // rules only a single centre-back of a computer club passed.
        l->simples = zagueiros >= 2 && (usado & kTabelaIndices.tres) == 0;
        std::memcpy(l->zonaslidas, zonas, sizeof l->zonaslidas);
        l->goleirolido = goleiro;
        l->semcansaco = static_cast<uint16_t>(semcansaco);
        std::memcpy(l->titulares, e.titulares, sizeof l->titulares);
        std::memcpy(l->posicoes, e.posicoes, sizeof l->posicoes);
        l->base = linhas;
        l->jogadores = jogadores;
    }
    return true;
}

void calculacompleto(World& w, escalacao_& e, HumanoPreguicoso& humano);

// Whether a whole reading (calculadireto keeping the slots) would read
// again what it read: the same table, slots and codes, and each slot's row
// the same idol flag, age, position, strength, on-pitch flag and energy.
inline bool aindalidas(const LinhaPronta& l, const escalacao_& e, const jogador_* linhas,
                       int jogadores) {
    if (l.jogadores != jogadores || l.base != linhas || !onzeiguais(e.titulares, l.titulares) ||
        !onzeiguais(e.posicoes, l.posicoes))
        return false;
    uint64_t diferenca = 0;
#pragma GCC unroll 11
    for (int v = 0; v < 11; ++v) {
        const jogador_& j = linhas[l.vagas[v].linha];
        diferenca |= (bytesdalinha(j, kBytesIdade) ^ l.frias[v].idade) |
                     (bytesdalinha(j, kBytesForca) ^ l.frias[v].forca) |
                     static_cast<uint8_t>(j.emcampo ^ l.vagas[v].emcampo) |
                     static_cast<uint32_t>(j.energia ^ l.energias[v]);
    }
    return diferenca == 0;
}

// The whole reading of forcasetoresinicio, its kept slots marked `marca`
// when it holds.
void lecomslots(World& w, int linha, int32_t marca) {
    HumanoPreguicoso humano(w, linha);
    escalacao_& e = w.escalacoes[linha];
    if (w.jogadores.empty()) {
        calculasetores(w, e, humano);
        return;
    }
    auto& prontaslinhas = prontas.linhas;
    if (static_cast<size_t>(linha) >= prontaslinhas.size())
        prontaslinhas.resize(static_cast<size_t>(linha) + 1);
    LinhaPronta& l = prontaslinhas[static_cast<size_t>(linha)];
    if (calculadireto<true>(w, e, humano, &l))
        l.ultimocansaco = marca;
    else
        calculacompleto(w, e, humano);
}

}  // namespace

void forcasetores(World& w, int linha) {
    if (!linhavalida(w, linha)) return;
    avisamudanca(linha);
    HumanoPreguicoso humano(w, linha);
    calculasetores(w, w.escalacoes[linha], humano);
}

void forcasetoresescalada(World& w, int linha) {
    if (!linhavalida(w, linha)) return;
    avisamudanca(linha);
    lecomslots(w, linha, kEscalada);
}

void forcasetoresadiada(World& w, int linha) {
    if (!linhavalida(w, linha)) return;
    avisamudanca(linha);
    w.escalacoes[static_cast<size_t>(linha)].semleitura = 1;
}

void forcasetoresinicio(World& w, int linha) {
    if (!linhavalida(w, linha)) return;
    const size_t i = static_cast<size_t>(linha);
    if (i < prontas.linhas.size()) {
        LinhaPronta& l = prontas.linhas[i];
        // The reading made with the lineup, which the reading below would
        // repeat from the same values: its slots stand and its zones are
        // written again (`simples`: no shape rule asked whether the club is
        // a human's).
        if (l.ultimocansaco == kEscalada && l.simples &&
            aindalidas(l, w.escalacoes[i], w.jogadores.data(),
                       static_cast<int>(w.jogadores.size()))) {
            escrevezonasvalores(w.escalacoes[i], l.zonaslidas, l.goleirolido);
            ++prontas.geracao;
            l.ultimocansaco = kInicio;
            return;
        }
    }
    avisamudanca(linha);
    lecomslots(w, linha, kInicio);
}

namespace {

// The kept slots as the tiring at `tick` of world `w` left them: checked,
// of the calls since the last change, for the next tiring to trust.
inline void cansadaem(LinhaPronta& l, const World& w, int tick) {
    l.conferida = &w;
    l.geracao = prontas.geracao;
    l.ultimocansaco = tick;
}

// Whether a lineup's kept slots stand as the tiring fifteen ticks before
// left them (the same rows, slots, codes and on-pitch flags).
[[gnu::always_inline]] inline bool mantidasvalem(const LinhaPronta& l, const escalacao_& e,
                                                 const jogador_* linhas, int jogadores, int tick) {
    if (l.ultimocansaco != tick - 15 || l.jogadores != jogadores || l.base != linhas ||
        jogadores < 1)
        return false;
    uint32_t mudados = 0;
#pragma GCC unroll 11
    for (int v = 0; v < 11; ++v) mudados |= *l.campos[v] ^ l.vagas[v].emcampo;
    return mudados == 0 && vagasiguais(e.titulares, e.posicoes, l.titulares, l.posicoes);
}

// The tiring at `tick` of every kept slot in turn.
[[gnu::always_inline]] inline void cansavagas(const LinhaPronta& l, int tick) {
    const int8_t* const gastos = l.gastos[tick > 90 ? 1 : 0];
#pragma GCC unroll 11
    for (int v = 0; v < 11; ++v) cansavaga(l, v, gastos);
}

// The tiring within a match from a lineup's kept slots when they stand as
// the tiring fifteen ticks before left them: every slot in turn; false, with
// nothing tired, otherwise.
[[gnu::always_inline]] inline bool cansamantidas(const LinhaPronta& l, const escalacao_& e,
                                                 const jogador_* linhas, int jogadores, int tick) {
    if (!mantidasvalem(l, e, linhas, jogadores, tick)) return false;
    cansavagas(l, tick);
    return true;
}

// cansaescalacao; kRapida: first the way of cansamantidas.
template <bool kRapida>
void cansaescalacaoi(World& w, int linha, int tick) {
    if (!linhavalida(w, linha)) return;
    const escalacao_& e = w.escalacoes[linha];
    jogador_* const linhas = w.jogadores.data();
    const int jogadores = static_cast<int>(w.jogadores.size());
    auto& prontaslinhas = prontas.linhas;
    if (static_cast<size_t>(linha) >= prontaslinhas.size())
        prontaslinhas.resize(static_cast<size_t>(linha) + 1);
    LinhaPronta& l = prontaslinhas[static_cast<size_t>(linha)];
    if (jogadores < 1) {  // no rows at all: nobody tires
        l.conferida = nullptr;
        l.ultimocansaco = kSemCansaco;
        return;
    }
    if (kRapida && cansamantidas(l, e, linhas, jogadores, tick)) {
        cansadaem(l, w, tick);
        return;
    }
    bool mudou = false;
    if (l.jogadores != jogadores || l.base != linhas) {
        for (int v = 0; v < 11; ++v) montavaga(l, e, v, linhas, jogadores);
        std::memcpy(l.titulares, e.titulares, sizeof l.titulares);
        std::memcpy(l.posicoes, e.posicoes, sizeof l.posicoes);
        l.jogadores = jogadores;
        l.base = linhas;
        mudou = true;
    }
    // The slots' players and codes are checked together first; the slots
    // one by one only where they differ. Within a match (`confia`) the rows'
    // values but the on-pitch flag stand as the slots hold them.
    auto passa = [&](auto conferevagas, auto confia, auto depois90) {
        for (int v = 0; v < 11; ++v) {
            VagaQuente& s = l.vagas[v];
            const jogador_& j = linhas[s.linha];
            if ((conferevagas &&
                 ((e.titulares[v] ^ l.titulares[v]) | (e.posicoes[v] ^ l.posicoes[v])) != 0) ||
                j.emcampo != s.emcampo ||
                (!confia && (bytesdalinha(j, kBytesForca) != l.frias[v].forca ||
                             bytesdalinha(j, kBytesIdade) != l.frias[v].idade))) {
                montavaga(l, e, v, linhas, jogadores);
                mudou = true;
            }
            cansavaga(l, v, l.gastos[depois90 ? 1 : 0]);
        }
    };
    auto passaconfia = [&](auto conferevagas, auto depois90) {
        if (l.ultimocansaco == tick - 15)
            passa(conferevagas, std::true_type{}, depois90);
        else
            passa(conferevagas, std::false_type{}, depois90);
    };
    const bool iguais = onzeiguais(e.titulares, l.titulares) && onzeiguais(e.posicoes, l.posicoes);
    if (tick > 90) {
        if (iguais)
            passaconfia(std::false_type{}, std::true_type{});
        else
            passaconfia(std::true_type{}, std::true_type{});
    } else {
        if (iguais)
            passaconfia(std::false_type{}, std::false_type{});
        else
            passaconfia(std::true_type{}, std::false_type{});
    }
    if (mudou) {
        derivalinha(l);
        std::memcpy(l.titulares, e.titulares, sizeof l.titulares);
        std::memcpy(l.posicoes, e.posicoes, sizeof l.posicoes);
    }
    cansadaem(l, w, tick);
}

}  // namespace

void cansaescalacao(World& w, int linha, int tick) { cansaescalacaoi<true>(w, linha, tick); }

namespace {

// `cansadas`: the rows of the lineups whose kept slots cansajogo has just
// tired (see calculasimples), or none.
constexpr size_t kNenhuma = ~size_t{0};
[[gnu::always_inline]] inline void recalculasetoresi(World& w, int linha1, int linha2,
                                                     size_t cansada1 = kNenhuma,
                                                     size_t cansada2 = kNenhuma) {
    const int jogadores = static_cast<int>(w.jogadores.size());
    const jogador_* const linhas = w.jogadores.data();
    for (const int linha : {linha1, linha2}) {
        if (!linhavalida(w, linha)) continue;
        escalacao_& e = w.escalacoes[linha];
        if (static_cast<size_t>(linha) < prontas.linhas.size()) {
            const LinhaPronta& l = prontas.linhas[static_cast<size_t>(linha)];
            if (l.simples && l.conferida == &w && l.geracao == prontas.geracao &&
                l.jogadores == jogadores && l.base == linhas &&
                (static_cast<size_t>(linha) == cansada1 || static_cast<size_t>(linha) == cansada2
                     ? calculacansadas(l, e)
                     : calculasimples<true>(l, e)))
                continue;
        }
        HumanoPreguicoso humano(w, linha);
        calculasetores(w, e, humano);
    }
    ++prontas.geracao;
}

}  // namespace

void recalculasetores(World& w, int linha1, int linha2) { recalculasetoresi(w, linha1, linha2); }

namespace {

// The lineup of club `time` when it is the match's row `linha` and its kept
// slots stand as the tiring fifteen ticks before left them (mantidasvalem)
// and count as the short computation needs; nullptr otherwise.
[[gnu::always_inline]] inline LinhaPronta* mantidadojogo(const World& w, int time, int linha,
                                                         const jogador_* linhas, int jogadores,
                                                         int tick) {
    if (!w.timeValido(time) || w.times[static_cast<size_t>(time)].escalacao != linha)
        return nullptr;
    const size_t i = static_cast<size_t>(static_cast<int64_t>(linha));
    if (i >= w.escalacoes.size() || i >= prontas.linhas.size()) return nullptr;
    LinhaPronta& l = prontas.linhas[i];
    if (!l.simples || !mantidasvalem(l, w.escalacoes[i], linhas, jogadores, tick)) return nullptr;
    return &l;
}

// The strengths of lineup row `linha` from its kept slots' sums `zonas`
// (somasimples), or computed whole where the sums did not hold (`somou`).
[[gnu::always_inline]] inline void escrevecansada(World& w, int linha, bool somou,
                                                  const int32_t* zonas) {
    escalacao_& e = w.escalacoes[static_cast<size_t>(linha)];
    if (somou) {
        escrevezonasvalores(e, zonas, zonas[kLugarGoleiro]);
        return;
    }
    HumanoPreguicoso humano(w, linha);
    calculasetores(w, e, humano);
}

}  // namespace

void cansajogo(World& w, int time1, int time2, int linha1, int linha2, int tick) {
    const int jogadores = static_cast<int>(w.jogadores.size());
    jogador_* const linhas = w.jogadores.data();
    // The usual step: each club's lineup is the match's own (two rows) and
    // its kept slots stand and count as the short computation needs. Both
    // are checked first (a tiring changes no value the other's check reads),
    // then tired in turn, and the strengths of both come from their kept
    // shares as the way below takes them; the sums of both are made before
    // either is written (the sums read only the rows' energies).
    if (linha1 != linha2) {
        LinhaPronta* const a = mantidadojogo(w, time1, linha1, linhas, jogadores, tick);
        LinhaPronta* const b =
            a ? mantidadojogo(w, time2, linha2, linhas, jogadores, tick) : nullptr;
        if (b) {
            cansavagas(*a, tick);
            cansadaem(*a, w, tick);
            cansavagas(*b, tick);
            cansadaem(*b, w, tick);
            alignas(16) int32_t zonasa[kLugares], zonasb[kLugares];
            zerazonas(zonasa);
            zerazonas(zonasb);
            const bool somoua =
                a->semcansaco == 0 ? somasimples<false>(*a, zonasa) : somasimples<true>(*a, zonasa);
            const bool somoub =
                b->semcansaco == 0 ? somasimples<false>(*b, zonasb) : somasimples<true>(*b, zonasb);
            escrevecansada(w, linha1, somoua, zonasa);
            escrevecansada(w, linha2, somoub, zonasb);
            ++prontas.geracao;
            return;
        }
    }
    const size_t nescalacoes = w.escalacoes.size();
    size_t cansadas[2] = {kNenhuma, kNenhuma};
    // The lineups tired from their kept slots (cansamantidas), by club.
    LinhaPronta* mantidas[2] = {nullptr, nullptr};
    const int times[2] = {time1, time2};
    for (int k = 0; k < 2; ++k) {
        const int time = times[k];
        if (!w.timeValido(time)) continue;
        const int linha = w.times[static_cast<size_t>(time)].escalacao;
        const size_t i = static_cast<size_t>(static_cast<int64_t>(linha));
        // cansaescalacao's way within a match when no slot is read again:
        // the kept slots stand as the tiring fifteen ticks before left
        // them, every on-pitch flag included.
        LinhaPronta* l =
            i < nescalacoes && i < prontas.linhas.size() ? &prontas.linhas[i] : nullptr;
        if (!l || !cansamantidas(*l, w.escalacoes[i], linhas, jogadores, tick)) {
            cansaescalacaoi<false>(w, linha, tick);
            if (i < nescalacoes && jogadores >= 1) cansadas[k] = i;
            continue;
        }
        cansadas[k] = i;
        cansadaem(*l, w, tick);
        mantidas[k] = l;
    }
    // Both clubs' lineups are the match's and were tired from their kept
    // slots, which count as the short computation needs: the strengths come
    // from them as recalculasetores takes them (the tirings left them
    // checked, of the calls since the last change), without looking the
    // lineups up again.
    if (mantidas[0] && mantidas[1] && cansadas[0] == static_cast<size_t>(int64_t{linha1}) &&
        cansadas[1] == static_cast<size_t>(int64_t{linha2}) && mantidas[0]->simples &&
        mantidas[1]->simples) {
        for (int k = 0; k < 2; ++k) {
            escalacao_& e = w.escalacoes[cansadas[k]];
            if (calculacansadas(*mantidas[k], e)) continue;
            HumanoPreguicoso humano(w, k == 0 ? linha1 : linha2);
            calculasetores(w, e, humano);
        }
        ++prontas.geracao;
        return;
    }
    recalculasetoresi(w, linha1, linha2, cansadas[0], cansadas[1]);
}

void esquecesetores() {
    prontas.linhas.clear();
    ++prontas.geracao;
}

namespace {

// marcasetores once the change is announced.
void marcairregular(World& w, int linha) {
    escalacao_& e = w.escalacoes[linha];
    if (e.irregular) return;
    const int jogadores = static_cast<int>(w.jogadores.size());
    // Player rows 1 .. jogadores - 1: p - 1 below `limite`.
    const uint32_t limite = limitelinhas(jogadores);
    // A goalkeeper's code held by an outfield player marks any lineup; the
    // shape rules only a human club's, so they are counted only for one.
    for (uint32_t b = vagascomcodigo(e.posicoes, 1); b != 0; b &= b - 1) {
        const int p = e.titulares[std::countr_zero(b)];
        if (static_cast<uint32_t>(p) - 1u < limite && w.jogadores[p].posicao != 0) {
            e.irregular = 1;
            return;
        }
    }
    // Whether the lineup is a human club's, as HumanoPreguicoso asks it.
    const int time = timedaescalacaoi(w, linha);
    if (!w.timeValido(time) || w.times[static_cast<size_t>(time)].humano == 0) return;
    uint32_t usado = 0;
    for (int v = 0; v < 11; ++v) {
        const int c = e.posicoes[v];
        const int p = e.titulares[v];
        if (c < 2 || c > 25 || static_cast<uint32_t>(p) - 1u >= limite) continue;
        if (w.jogadores[p].emcampo && kTabelaCodigos.c[c].alimenta) usado |= 1u << c;
    }
    auto conta = [&](int de, int ate) { return contafaixa(usado, de, ate); };
    const int zagueiros = conta(3, 8);
    if (zagueiros <= 1 || zagueiros > 3 || conta(11, 16) > 4 || conta(18, 25) > 3 ||
        conta(10, 17) > 5)
        e.irregular = 1;
}

}  // namespace

void marcasetores(World& w, int linha) {
    if (!linhavalida(w, linha)) return;
    avisamudanca(linha);
    marcairregular(w, linha);
}

void marcasetorestroca(World& w, int linha) {
    if (!linhavalida(w, linha)) return;
    ++prontas.geracao;
    marcairregular(w, linha);
}

void forcasetorestroca(World& w, int linha, int tick) {
    if (!linhavalida(w, linha)) return;
    const size_t i = static_cast<size_t>(linha);
    const int jogadores = static_cast<int>(w.jogadores.size());
    jogador_* const linhas = w.jogadores.data();
    if (i >= prontas.linhas.size() || tick < 1 || jogadores < 1) {
        forcasetores(w, linha);
        return;
    }
    LinhaPronta& l = prontas.linhas[i];
    if (l.ultimocansaco != tick - tick % 15 || l.jogadores != jogadores || l.base != linhas) {
        forcasetores(w, linha);
        return;
    }
    // The kept slots stand as the match's last tiring (or its kick-off)
    // left them but where the change moved a player or a code, or a player
    // on or off the pitch: those slots are read again.
    escalacao_& e = w.escalacoes[i];
    uint32_t novas = vagasdiferentes(e.titulares, e.posicoes, l.titulares, l.posicoes);
#pragma GCC unroll 11
    for (int v = 0; v < 11; ++v)
        novas |= static_cast<uint32_t>(*l.campos[v] != l.vagas[v].emcampo) << v;
    // Whether every slot read again kept its code and role (a share, a
    // goalkeeper or neither) and counts as the short computation needs, as
    // the lineup did: the codes in use, so the shape rules, stand. Each slot
    // read again keeps its own share (montavaga).
    bool nolugar = l.simples;
    for (uint32_t b = novas; b != 0; b &= b - 1) {
        const int v = std::countr_zero(b);
        const uint8_t papel = l.frias[v].papel;
        nolugar = nolugar && e.posicoes[v] == l.posicoes[v];
        montavaga(l, e, v, linhas, jogadores);
        nolugar = nolugar && l.frias[v].papel == papel && l.frias[v].simples;
    }
    if (novas != 0) {
        if (!nolugar) {
            derivalinha(l);
            std::memcpy(l.posicoes, e.posicoes, sizeof l.posicoes);
        }
        std::memcpy(l.titulares, e.titulares, sizeof l.titulares);
    }
    ++prontas.geracao;
    l.conferida = &w;
    l.geracao = prontas.geracao;
    if (l.simples && calculasimples<true>(l, e)) return;
    HumanoPreguicoso humano(w, linha);
    calculasetores(w, e, humano);
}

namespace {

void calculasetores(World& w, escalacao_& e, HumanoPreguicoso& humano) {
    if (!calculadireto<false>(w, e, humano, nullptr)) calculacompleto(w, e, humano);
}

// calculasetores where the direct computation does not hold.
void calculacompleto(World& w, escalacao_& e, HumanoPreguicoso& humano) {
    int32_t ataque[13] = {};
    int32_t defesa[13];
    int32_t goleiro = 0;
    uint32_t usado = 0;     // bit c: position code c feeds a zone
    uint32_t goleiros = 0;  // bit v: slot v is a goalkeeper's with a player row
    const int jogadores = static_cast<int>(w.jogadores.size());
    const jogador_* const linhas = w.jogadores.data();

    // Every outfield code adds its player's strength, scaled by energy and
    // cut by 30 % when he plays out of his position, to the zones it feeds;
    // attack and defence start alike.
    // Player rows 1 .. jogadores - 1: p - 1 below `limite`.
    const uint32_t limite = jogadores > 1 ? static_cast<uint32_t>(jogadores) - 1u : 0u;
    for (int v = 0; v < 11; ++v) {
        const int c = e.posicoes[v];
        const int p = e.titulares[v];
        if (static_cast<uint32_t>(c) - 1u > 24u || static_cast<uint32_t>(p) - 1u >= limite)
            continue;
        if (c == 1) {
            goleiros |= 1u << v;
            continue;
        }
        const jogador_& j = linhas[p];
        const CodigoSetor k = kTabelaCodigos.c[c];
        if (!j.emcampo || !k.alimenta) continue;
        const uint32_t forca = static_cast<uint32_t>(j.forca);
        const uint32_t energia = static_cast<uint32_t>(j.energia);
        int32_t soma;
        // Both in the tables: strength below 256 and energy 0 .. 100, so
        // energy + 155 below 256 too (in 64 bits: no wrap-around).
        if ((uint64_t{forca} | (uint64_t{energia} + 155u)) < TabelasSetores::kValores) {
            const uint32_t valor =
                j.posicao == k.posicao ? forca : kTabelasSetores.foradeposicao[forca];
            soma = linhaenergia(valor)[energia];
        } else {
            const int32_t valor = j.posicao == k.posicao ? j.forca : foradeposicao(j.forca);
            soma = comenergia(j.energia, valor);
        }
        ataque[k.zonas[0]] += soma;
        ataque[k.zonas[1]] += soma;
        ataque[k.zonas[2]] += soma;
        usado |= 1u << c;
    }
    // Zone 0 only collected the codes' empty entries.
    std::memcpy(defesa, ataque, sizeof defesa);

    // The goalkeeper counts whether or not he is still on the pitch; an
    // outfield player in goal leaves the defence wide open. Slots in order.
    for (uint32_t g = goleiros; g != 0; g &= g - 1) {
        const jogador_& j = linhas[e.titulares[std::countr_zero(g)]];
        goleiro += comenergia(j.energia, j.forca);
        if (j.posicao != 0) {
            goleiro = escalado(goleiro, f01);
            defesa[2] = escalado(defesa[2], f005);
            for (int z = 3; z <= 12; ++z) defesa[z] = escalado(defesa[z], f02);
            e.irregular = 1;
        }
    }

    // How many of the codes de..ate (at most eight) are in use.
    auto conta = [&](int de, int ate) { return contafaixa(usado, de, ate); };
    auto escala = [&](int32_t* zonas, int de, int ate, Fator f) {
        for (int z = de; z <= ate; ++z) zonas[z] = escalado(zonas[z], f);
    };
    auto marca = [&]() {
        if (!e.irregular && humano()) e.irregular = 1;
    };

    const int zagueiros = conta(3, 8);
    if (zagueiros == 1 && humano()) {
        escala(ataque, 1, 12, f07);
        escala(defesa, 1, 12, f03);
        defesa[2] = escalado(defesa[2], f02);
        goleiro = escalado(goleiro, f02);
        marca();
    }
    if (zagueiros == 0) {
        goleiro = escalado(goleiro, f01);
        escala(defesa, 1, 12, f01);
        escala(ataque, 1, 12, f01);
        marca();
    }
    if (zagueiros > 3) {
        goleiro = escalado(goleiro, f09);
        escala(defesa, 1, 3, f07);
        escala(ataque, 1, 12, f07);
        marca();
    }
    if (conta(11, 16) > 4) {
        defesa[5] = escalado(defesa[5], f05);
        defesa[8] = escalado(defesa[8], f05);
        marca();
    }
    if (conta(18, 25) > 3) {
        escala(ataque, 10, 12, f03);
        escala(ataque, 1, 9, f07);
        escala(defesa, 1, 12, f04);
        marca();
    }
    if (conta(10, 17) > 5) {
        escala(defesa, 4, 9, f05);
        marca();
    }

    std::memcpy(e.zonasataque, ataque + 1, sizeof e.zonasataque);
    std::memcpy(e.zonasdefesa, defesa + 1, sizeof e.zonasdefesa);
    int32_t somaataque = 0, somadefesa = 0;
    for (int z = 1; z <= 12; ++z) {
        somaataque += ataque[z];
        somadefesa += defesa[z];
    }
    e.forca = somaataque;
    e.forcadefesa = somadefesa;
    e.defesa = goleiro;
}

}  // namespace

int addevento(World& w, int lado, int jogador, int jogo, int tipo, int detalhe) {
    lance_ l{};
    const jogos& s = w.jogosrodada[jogo];
    l.tipo = tipo;
    l.time = lado == 1 ? s.time1 : s.time2;
    l.jogador = jogador;
    l.detalhe = detalhe;
    l.tick = s.tick;
    l.jogo = jogo;
    if (tipo == 4 && w.jogadorValido(jogador) && w.jogadores[jogador].time != l.time) l.tipo = 8;
    w.lancesrodada.push_back(l);
    return static_cast<int>(w.lancesrodada.size()) - 1;
}

void colocatitular(World& w, int time, int jogador, int vaga) {
    if (vaga < 1 || vaga > 11 || !w.timeValido(time) || !w.jogadorValido(jogador)) return;
    const int linha = w.times[time].escalacao;
    if (!linhavalida(w, linha)) return;
    avisamudanca(linha);
    escalacao_& e = w.escalacoes[linha];
    e.titulares[vaga - 1] = jogador;
    w.jogadores[jogador].emcampo = 1;
    w.jogadores[jogador].jogou = 1;
    w.emjogo.notajogou(jogador);
    for (int b = 0; b < 7; ++b) {
        if (e.reservas[b] == jogador) {
            e.reservas[b] = 0;
            break;
        }
    }
}

int funcaojogador(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return 0;
    const jogador_& j = w.jogadores[jogador];
    const int c1 = j.caract1, c2 = j.caract2;
    // Whether characteristic c is one of a set given as a mask of bits.
    auto em = [](int c, uint32_t conjunto) {
        return c >= 0 && c < 32 && ((conjunto >> c) & 1u) != 0;
    };
    constexpr uint32_t k4_8_9_11 = (1u << 4) | (1u << 8) | (1u << 9) | (1u << 11);
    constexpr uint32_t k6_8_13 = (1u << 6) | (1u << 8) | (1u << 13);
    switch (j.posicao) {
    case 1:  // Lateral
        if (c1 == 6 || c1 == 13) return 1;
        if (c1 == 7 || c1 == 10) return 0;
        if (c2 == 13) return 1;
        if (c2 != 7 && c2 != 10 && em(c1, k4_8_9_11)) return 1;
        return 0;
    case 3:  // Meio Campo
        if (em(c1, k4_8_9_11)) return 1;
        if (c1 == 7 || c1 == 10) return 0;
        if (c2 == 7 || c2 == 10) return 0;
        return 1;
    case 4:  // Atacante
        if (em(c1, k6_8_13)) return 2;
        if (c1 == 7 || c1 == 10) return 0;
        return 1;
    default: return 0;
    }
}

void escolhecobrador(World& w, int time) {
    if (!w.timeValido(time)) return;
    // The club's players in row order: the first of them that fits is the
    // first row of the whole table that does, and the list holds no player
    // far apart from the others in a long career.
    const std::vector<int32_t>& elenco = elencoclube(w, time);
    auto titular = [&](int32_t p) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        return j.time == time && j.titular == 1;
    };
    const std::string preferido = kCobradorPreferido;
    for (const int32_t p : elenco) {
        if (titular(p) && w.jogadores[static_cast<size_t>(p)].nome.utf8() == preferido) {
            w.times[time].batedor = p;
            return;
        }
    }
    for (int c : {9, 4, 11}) {
        for (const int32_t p : elenco) {
            if (titular(p) && w.jogadores[static_cast<size_t>(p)].caract1 == c) {
                w.times[time].batedor = p;
                return;
            }
        }
    }
    for (const int32_t p : elenco) {
        if (titular(p)) {
            w.times[time].batedor = p;
            return;
        }
    }
}

void escolhecapitao(World& w, int time) {
    if (!w.timeValido(time)) return;
    // The first starter of the club in row order (see escolhecobrador).
    for (const int32_t p : elencoclube(w, time)) {
        const jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (j.time == time && j.titular == 1) {
            w.times[time].capitao = p;
            return;
        }
    }
    const int n = static_cast<int>(w.jogadores.size());
    for (int p = 1; p <= 28 && p < n; ++p) {
        if (w.jogadores[p].time == time) {
            w.times[time].capitao = p;
            return;
        }
    }
}

namespace {

// Counts the available players of a club among `jogadores` (club members
// and others alike, in row order).
template <typename Jogadores>
void contadisponiveisde(World& w, int time, const Jogadores& jogadores) {
    auto& conta = w.rodadaatual->disponiveisposicao;
    for (auto& c : conta) c = 0;
    if (!w.timeValido(time)) return;
    w.times[time].disponiveis = 0;
    const int k = w.geral.tipo;
    if (k < 0 || k >= kNumTiposCampeonato) return;
    const double hoje = datahoje(w);
    for (const int p : jogadores) {
        const jogador_& j = w.jogadores[p];
        if (j.time != time || j.amarelos[k] >= 3 || j.suspensoes[k] != 0 || j.contundidoate > hoje)
            continue;
        w.times[time].disponiveis += 1;
        if (j.posicao >= 0 && j.posicao <= 4) conta[j.posicao] += 1;
        if (j.posicao == 3 && j.funcao == 0) conta[5] += 1;
    }
}

}  // namespace

void contadisponiveis(World& w, int time) {
    // Only the players of the club row count, and they are its list's.
    contadisponiveisde(w, time, elencoclube(w, time));
}

void contadisponiveis(World& w, int time, std::span<const int> elenco) {
    contadisponiveisde(w, time, elenco);
}

std::string textoformacao(const World& w, int linha) {
    if (!linhavalida(w, linha)) return "0-0-0";
    const escalacao_& e = w.escalacoes[linha];
    int d = 0, m = 0, a = 0;
    for (int v = 0; v < 10; ++v) {
        const int c = e.posicoes[v];
        if (c >= 1 && c <= 9)
            ++d;
        else if (c >= 10 && c <= 17)
            ++m;
        else if (c >= 18 && c <= 25)
            ++a;
    }
    return std::to_string(d) + "-" + std::to_string(m) + "-" + std::to_string(a);
}

int comparaarbitros(const int32_t* a, const int32_t* b) {
    if (a[2] != b[2]) return a[2] > b[2] ? -1 : 1;
    if (a[1] != b[1]) return a[1] < b[1] ? -1 : 1;
    return 0;
}

int comparaartilheiros(const int32_t* a, const int32_t* b) {
    if (a[1] != b[1]) return a[1] > b[1] ? -1 : 1;
    if (a[2] != b[2]) return a[2] < b[2] ? -1 : 1;
    return 0;
}

placar_ placarjogo(const World& w, int rodada, int timefora, int timecasa) {
    for (const partida_& p : w.partidas) {
        if (p.tipo == w.geral.tipo && p.rodada == rodada && p.time1 == timecasa &&
            p.time2 == timefora)
            return {p.gols1, p.gols2};
    }
    return {-1, -1};
}

void defineestadio(World& w, int jogo, const std::string& nome) {
    if (jogo < 0 || jogo > 40) return;
    w.rodadaatual->estadios[jogo] = nome;
    if (jogo < static_cast<int>(w.jogosrodada.size())) w.jogosrodada[jogo].estadio = jogo;
}

const std::string& estadiojogo(const World& w, int jogo) {
    static const std::string vazio;
    if (jogo < 0 || jogo > 40) return vazio;
    return w.rodadaatual->estadios[jogo];
}

}  // namespace vz
