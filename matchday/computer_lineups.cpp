// The computer clubs' match preparation: before the round screen opens,
// every computer club that plays today gets a lineup and, in most
// competitions, freshly drawn tactics; then strengths and ages are clamped and
// one match of suspension is served.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "matchday/candidate_marks.h"
#include "matchday/lineup_marks.h"
#include "matchday/matchday.h"
#include "shell/club_record.h"
#include "shell/fixture_record.h"
#include "shell/friendly_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/lineup_record.h"
#include "shell/main_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/round_state_record.h"
#include "shell/sorting.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// The clubs of the super cup's next round (rodadarecopa).
void clubesrecopa(const std::vector<partida_>& partidas, std::vector<int>& lista) {
    int rodada = -1;
    for (const partida_& p : partidas) {
        if (p.tipo == 10 && !p.jogado) {
            rodada = p.rodada;
            break;
        }
    }
    if (rodada < 0) return;
    for (const partida_& p : partidas) {
        if (p.tipo == 10 && p.rodada == rodada) {
            lista.push_back(p.time1);
            lista.push_back(p.time2);
        }
    }
}

// The clubs of today's competition kind, and whether their tactics are drawn.
std::vector<int> clubesdodia(const World& w, bool& taticas) {
    std::vector<int> lista;
    const geral_& g = w.geral;
    taticas = true;
    const int numtimes = std::min<int>(g.numtimes, static_cast<int>(w.times.size()));
    switch (g.tipo) {
    case 0:
        taticas = false;
        for (const amistoso_& a : w.amistosos) {
            if (!a.feito && a.data == datahoje(w)) {
                lista.push_back(a.time1);
                lista.push_back(a.time2);
            }
        }
        break;
    case 1:
        for (int t = 0; t < numtimes; ++t)
            if (w.times[t].divisao > 0) lista.push_back(t);
        break;
    case 2:
        for (int t = 0; t < numtimes; ++t)
            if (w.times[t].nacopa) lista.push_back(t);
        break;
    case 3:
        for (int s = 0; s <= 26; ++s) {
            const estadual_& e = w.estaduais[s];
            const int n = e.ativo ? std::clamp<int>(e.numgrupos, 0, 5) : 0;
            for (int grupo = 0; grupo < n; ++grupo)
                for (int i = 0; i < 6; ++i) lista.push_back(e.grupos[grupo][i]);
        }
        break;
    case 4:
    case 6: {
        const int b0 = g.tipo == 4 ? 0 : 2;
        for (int b = b0; b < b0 + 2; ++b)
            for (int grupo = 0; grupo < 8; ++grupo)
                for (int s = 0; s < 4; ++s) lista.push_back(g.gruposcont[b][grupo][s]);
        break;
    }
    case 5: {
        taticas = false;
        const int par = g.fasemundial == 2 ? 3 : g.fasemundial == 3 ? 5 : 1;
        for (int k : {par, par + 1}) {
            lista.push_back(w.chavesmundial[k].time1);
            lista.push_back(w.chavesmundial[k].time2);
        }
        break;
    }
    case 7:
    case 8:
    case 9: {
        const int grupos = g.tipo == 7 ? 8 : g.tipo == 8 ? 3 : 4;
        for (int grupo = 0; grupo < grupos; ++grupo)
            for (int s = 0; s < 4; ++s) lista.push_back(g.gruposselecoes[grupo][s]);
        break;
    }
    case 10: clubesrecopa(w.partidas, lista); break;
    default: break;
    }
    return lista;
}

// The places of the bit sets of sides and roles past the values 0 .. 7: one
// that every candidate matches (a requirement of any side, a step of any
// role) and one that none does (a value no candidate of a list of small
// values has).
inline constexpr int kQualquer = 8;
inline constexpr int kNenhum = 9;
inline constexpr int kLugaresBits = 10;

inline int8_t lugarbits(int v, bool qualquer) {
    if (qualquer) return kQualquer;
    return v >= 0 && v < kQualquer ? static_cast<int8_t>(v) : kNenhum;
}

// The search steps of a requirement as bit set places, for a list whose
// groups, sides and roles are all in 0 .. 7: each step's group and the place
// of the role it compares, and the place of the requirement's side. Valid
// only when every step names a group 0 .. 4.
struct RegrasBits {
    struct Passo {
        int8_t grupo, funcao;
        bool umpasso;
    };
    Passo passos[3] = {};
    int8_t n = 0, lado = kQualquer;
    bool valida = false;
};

RegrasBits regrasbits(requisito_ req, const regrasbusca_& regras) {
    RegrasBits rb;
    rb.valida = true;
    rb.lado = lugarbits(req.lado, req.lado == -1);
    for (const regrabusca_& r : regras) {
        if (r.grupo < 0 || r.grupo >= 5) rb.valida = false;
        rb.passos[rb.n++] = {static_cast<int8_t>(r.grupo),
                             lugarbits(r.funcao, r.semfuncao || r.funcao == -1), r.umpasso};
    }
    return rb;
}

// The search steps of the lineup's slots, made once: those of each position
// code's own requirement (1 .. 25) and those of the bench template's places.
struct TabelaRegras {
    regrasbusca_ porcodigo[26];
    regrasbusca_ banco[7];
    RegrasBits bitsporcodigo[26];
    RegrasBits bitsbanco[7];
    bool bitsvalidas = true;  // every RegrasBits of the table is valid
    TabelaRegras() {
        for (int c = 1; c <= 25; ++c) {
            porcodigo[c] = regrasbusca(requisitosposicao[c], c, true);
            bitsporcodigo[c] = regrasbits(requisitosposicao[c], porcodigo[c]);
            bitsvalidas = bitsvalidas && bitsporcodigo[c].valida;
        }
        for (int i = 0; i < 7; ++i) {
            banco[i] = regrasbusca(modelobanco[i], -1, true);
            bitsbanco[i] = regrasbits(modelobanco[i], banco[i]);
            bitsvalidas = bitsvalidas && bitsbanco[i].valida;
        }
    }
};
const TabelaRegras& tabelaregras() {
    static const TabelaRegras t;
    return t;
}

// A candidate's sort key: mark, then energy, as one unsigned number that
// orders as the pair does, with the candidate's place in the list.
struct ChaveCandidato {
    uint64_t chave;
    int32_t indice;
};
inline uint64_t chavecandidato(int32_t nota, int32_t energia) {
    const auto semsinal = [](int32_t v) { return static_cast<uint32_t>(v) ^ 0x80000000u; };
    return (static_cast<uint64_t>(semsinal(nota)) << 32) | semsinal(energia);
}

// The same key for a short list whose marks and energies are all in
// 0 .. 255, packed for ordenachaves: the complement of mark and energy (the
// best first) above the candidate's place in the list.
inline uint32_t chavecurta(int32_t nota, int32_t energia, int indice) {
    const uint32_t par = static_cast<uint32_t>(nota) << 8 | static_cast<uint32_t>(energia);
    return (0xffffu - par) << 8 | static_cast<uint32_t>(indice);
}

// The working lists of a day's lineups, kept from one club to the next.
struct Rascunho {
    std::vector<candidato_> candidatos;
    std::vector<ChaveCandidato> chaves;
    std::vector<int32_t> ordem;  // the list's place of each sorted place
    std::vector<int> linhas;
    std::vector<uint8_t> usados;
    // The role (funcaojogador) of each position 0 .. 4 and pair of
    // characteristics 0 .. 15 met so far, -1 for one not met yet: a
    // player's role follows from his position and characteristics alone.
    int8_t funcoes[5][16][16];
    // The players in play lie far apart in the table (emjogoespalhado).
    bool espalhado = false;
    // The marks of the day's preparation list by row (`napreparacao`, up to
    // date, covering every row): a row off it has no third yellow card nor
    // suspension of any kind (a suspension is never below 0: the load refuses
    // one and the preparation stops at 0), and its cards are not read.
    const uint8_t* napreparacao = nullptr;
    // Whether the cards of row p are to be read.
    bool lecartoes(int p) const { return napreparacao[static_cast<size_t>(p)] != 0; }
    Rascunho() { std::memset(funcoes, -1, sizeof funcoes); }

    int funcao(const World& w, const jogador_& j, int p) {
        const uint32_t posicao = static_cast<uint32_t>(j.posicao);
        const uint32_t c1 = static_cast<uint32_t>(j.caract1);
        const uint32_t c2 = static_cast<uint32_t>(j.caract2);
        if (posicao >= 5 || (c1 | c2) >= 16) return funcaojogador(w, p);
        int8_t& f = funcoes[posicao][c1][c2];
        if (f >= 0) return f;
        const int nova = funcaojogador(w, p);
        if (nova >= 0 && nova <= INT8_MAX) f = static_cast<int8_t>(nova);
        return nova;
    }
};

// The candidates of a lineup by position group 0 .. 4, each group in the
// sorted order (best first), so that a search of escolhejogador only looks
// at the group it asks for: it takes the same candidate as walking the
// sorted list. The candidates stay where the list has them; the sorted keys
// order gives the list's place of each place of the sorted order. Up to 64 candidates,
// a search is a few operations on bit sets of the sorted places (the first
// set bit is the first candidate of the sorted order that the pass accepts);
// a longer list walks each group's candidates.
class GruposCandidatos {
public:
    // `chaves`, when given, are the sorted short keys, whose places in the
    // list are written to `ordem` as the groups are made; `pequenos`: every
    // candidate's group, side and role is in 0 .. kValores - 1.
    GruposCandidatos(const candidato_* lista, int32_t* ordem, int n, Rascunho& rascunho,
                     const uint32_t* chaves, bool pequenos)
        : lista_(lista),
          ordem_(ordem),
          n_(n),
          bits_(n <= 64),
          linhas_(rascunho.linhas),
          usados_(rascunho.usados) {
        static_assert(kMaxChaves <= 64, "the keys are given only for lists of the bit sets");
        if (bits_) {
            // The sets are made in place, from the zeros they start with.
            // Slot kValores collects the values past the bit sets (groups
            // kGrupos .. kValores - 1 are kept and never asked for).
            uint64_t* const grupo = grupo_;
            uint64_t* const lado = lado_;
            uint64_t* const funcao = funcao_;
            const auto monta = [&]<bool kPequenos>(auto lugar) {
                for (int i = 0; i < n; ++i) {
                    const candidato_& c = lista[lugar(i)];
                    const uint64_t bit = uint64_t{1} << i;
                    if constexpr (kPequenos) {
                        grupo[c.posicao] |= bit;
                        lado[c.lado] |= bit;
                        funcao[c.funcao] |= bit;
                    } else {
                        grupo[static_cast<uint32_t>(c.posicao) < kValores ? c.posicao : kValores] |=
                            bit;
                        lado[static_cast<uint32_t>(c.lado) < kValores ? c.lado : kValores] |= bit;
                        funcao[static_cast<uint32_t>(c.funcao) < kValores ? c.funcao : kValores] |=
                            bit;
                    }
                }
            };
            const auto dachave = [&](int i) {
                const int32_t o = static_cast<int32_t>(chaves[i] & 0xffu);
                ordem[i] = o;
                return o;
            };
            const auto daordem = [&](int i) { return ordem[i]; };
            if (chaves != nullptr && pequenos)
                monta.template operator()<true>(dachave);
            else if (chaves != nullptr)
                monta.template operator()<false>(dachave);
            else if (pequenos)
                monta.template operator()<true>(daordem);
            else
                monta.template operator()<false>(daordem);
            // Every candidate is free: the list is new.
            livres_ = n == 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1;
            outroslados_ = lado[kValores] != 0;
            outrasfuncoes_ = funcao[kValores] != 0;
            // The slot of the values past the sets becomes that of any value.
            lado_[kQualquer] = funcao_[kQualquer] = ~uint64_t{0};
            pequenos_ = pequenos;
            return;
        }
        usados_.assign(static_cast<size_t>(n), 0);
        linhas_.resize(static_cast<size_t>(n));
        int conta[kGrupos] = {};
        for (int i = 0; i < n; ++i) {
            const int g = candidato(i).posicao;
            if (g >= 0 && g < kGrupos) conta[g] += 1;
        }
        for (int g = 0; g < kGrupos; ++g) inicio_[g + 1] = inicio_[g] + conta[g];
        int proximo[kGrupos];
        for (int g = 0; g < kGrupos; ++g) proximo[g] = inicio_[g];
        for (int i = 0; i < n; ++i) {
            const int g = candidato(i).posicao;
            if (g >= 0 && g < kGrupos) linhas_[static_cast<size_t>(proximo[g]++)] = i;
        }
    }

    // escolhejogador over these candidates, with the search steps `regras`
    // of its requirement and position code.
    [[gnu::always_inline]] int escolhe(requisito_ req, const regrasbusca_& regras) {
        for (const regrabusca_& r : regras) {
            if (r.grupo < 0 || r.grupo >= kGrupos) {
                // A group no candidate is counted in: the whole list.
                const int i = escolheem(r, req);
                if (i >= 0) return toma(i);
                continue;
            }
            const int passes = r.umpasso ? 1 : 3;
            if (bits_) {
                const uint64_t nogrupo = livres_ & grupo_[r.grupo];
                if (nogrupo == 0) continue;
                // The passes that compare the role: the single one, or the
                // first two of three (the first also compares the side).
                const uint64_t comfuncao =
                    r.semfuncao || r.funcao == -1
                        ? nogrupo
                        : nogrupo & iguais(funcao_, outrasfuncoes_, r.funcao, &candidato_::funcao);
                if (r.umpasso) {
                    if (comfuncao != 0) return toma(std::countr_zero(comfuncao));
                    continue;
                }
                uint64_t aceitos = comfuncao;
                if (req.lado != -1)
                    aceitos &= iguais(lado_, outroslados_, req.lado, &candidato_::lado);
                if (aceitos == 0) aceitos = comfuncao;
                if (aceitos == 0) aceitos = nogrupo;
                return toma(std::countr_zero(aceitos));
            }
            for (int passo = 1; passo <= passes; ++passo) {
                for (int k = inicio_[r.grupo]; k < inicio_[r.grupo + 1]; ++k) {
                    const int i = linhas_[static_cast<size_t>(k)];
                    const candidato_& c = candidato(i);
                    if (usado(i) || !aceitanabusca(r, req, passo, c.posicao, c.lado, c.funcao))
                        continue;
                    return toma(i);
                }
            }
        }
        return -1;
    }

    // Whether escolhebits answers for this list: bit sets of small values.
    bool embits() const { return pequenos_; }

    // escolhe for a list of embits(), with the steps of a valid RegrasBits:
    // the same passes as bit set operations alone.
    [[gnu::always_inline]] int escolhebits(const RegrasBits& rb) {
        for (int k = 0; k < rb.n; ++k) {
            const RegrasBits::Passo& r = rb.passos[k];
            const uint64_t nogrupo = livres_ & grupo_[r.grupo];
            if (nogrupo == 0) continue;
            const uint64_t comfuncao = nogrupo & funcao_[r.funcao];
            if (r.umpasso) {
                if (comfuncao != 0) return tomabits(std::countr_zero(comfuncao));
                continue;
            }
            uint64_t aceitos = comfuncao & lado_[rb.lado];
            if (aceitos == 0) aceitos = comfuncao;
            if (aceitos == 0) aceitos = nogrupo;
            return tomabits(std::countr_zero(aceitos));
        }
        return -1;
    }

private:
    static constexpr int kGrupos = 5;
    static constexpr int kValores = 8;  // sides and roles kept as bit sets
    const candidato_* lista_;
    const int32_t* ordem_;  // written by the constructor when given the keys
    int n_;
    bool bits_;
    std::vector<int>& linhas_;      // only for a list past the bit sets
    std::vector<uint8_t>& usados_;  // the same
    int inicio_[kGrupos + 1] = {};
    static_assert(kValores == kQualquer, "the places of any and none follow the values");
    // Sides and roles also at kQualquer (every candidate) and kNenhum (none);
    // groups kGrupos .. kValores are never asked for.
    uint64_t livres_ = 0, grupo_[kValores + 1] = {}, lado_[kLugaresBits] = {},
             funcao_[kLugaresBits] = {};
    bool outroslados_ = false, outrasfuncoes_ = false;  // a value past the bit sets
    bool pequenos_ = false;  // bit sets and every value in 0 .. kValores - 1

    // The candidate of place i of the sorted order.
    const candidato_& candidato(int i) const { return lista_[ordem_[i]]; }
    int tomabits(int i) {
        livres_ &= ~(uint64_t{1} << i);
        return candidato(i).jogador;
    }
    bool usado(int i) const {
        return bits_ ? ((livres_ >> i) & 1) == 0 : usados_[static_cast<size_t>(i)] != 0;
    }
    int toma(int i) {
        if (bits_)
            livres_ &= ~(uint64_t{1} << i);
        else
            usados_[static_cast<size_t>(i)] = 1;
        return candidato(i).jogador;
    }

    // The places whose field equals v (`outros`: some candidate's field is
    // a value the bit sets do not keep).
    uint64_t iguais(const uint64_t (&porvalor)[kLugaresBits], bool outros, int v,
                    int32_t candidato_::*campo) const {
        if (v >= 0 && v < kValores) return porvalor[v];
        if (!outros) return 0;
        uint64_t m = 0;
        for (int i = 0; i < n_; ++i)
            if (candidato(i).*campo == v) m |= uint64_t{1} << i;
        return m;
    }

    // The first place of the sorted order that the step accepts, or -1.
    int escolheem(const regrabusca_& r, requisito_ req) const {
        const int passes = r.umpasso ? 1 : 3;
        for (int passo = 1; passo <= passes; ++passo) {
            for (int i = 0; i < n_; ++i) {
                const candidato_& c = candidato(i);
                if (usado(i) || !aceitanabusca(r, req, passo, c.posicao, c.lado, c.funcao))
                    continue;
                return i;
            }
        }
        return -1;
    }
};

// What the day's preparation does to every player with a club once the
// lineups are chosen (limitaforca and cumpresuspensoes). A value already in
// its bounds, the usual case, is left unwritten.
inline void preparajogador(jogador_& j, int tipo, bool suspensoes) {
    j.recemchegado = 0;
    if (static_cast<uint32_t>(j.forca - 1) > 99u) j.forca = std::clamp(j.forca, 1, 100);
    if (static_cast<uint32_t>(j.idade - 16) > 54u) j.idade = std::clamp(j.idade, 16, 70);
    if (!suspensoes) return;
    if (j.suspensoes[tipo] > 0) j.suspensoes[tipo] -= 1;
    if (j.amarelos[tipo] > 2) j.amarelos[tipo] = 0;
}

// Whether the day's preparation, on a day of any kind, would change
// something in the row.
inline bool temapreparar(const jogador_& j) {
    if (j.recemchegado != 0 || static_cast<uint32_t>(j.forca - 1) > 99u ||
        static_cast<uint32_t>(j.idade - 16) > 54u)
        return true;
#if defined(__SSE2__)
    // The eleven kinds as three groups of four of each array; the last
    // group's fourth value is the next field's, dropped by the mask.
    static_assert(kNumTiposCampeonato == 11);
    static_assert(offsetof(jogador_, amarelos) + 12 * sizeof(int32_t) <= sizeof(jogador_));
    static_assert(offsetof(jogador_, suspensoes) + 12 * sizeof(int32_t) <= sizeof(jogador_));
    const char* const linha = reinterpret_cast<const char*>(&j);
    const auto grupo = [&](size_t campo, int g) {
        return _mm_loadu_si128(
            reinterpret_cast<const __m128i*>(linha + campo + 16 * static_cast<size_t>(g)));
    };
    const __m128i dois = _mm_set1_epi32(2), zero = _mm_setzero_si128();
    const auto marca = [&](int g) {
        return _mm_or_si128(_mm_cmpgt_epi32(grupo(offsetof(jogador_, amarelos), g), dois),
                            _mm_cmpgt_epi32(grupo(offsetof(jogador_, suspensoes), g), zero));
    };
    const int bits = _mm_movemask_ps(_mm_castsi128_ps(_mm_or_si128(marca(0), marca(1)))) |
                     (_mm_movemask_ps(_mm_castsi128_ps(marca(2))) & 7);
    return bits != 0;
#else
    for (int k = 0; k < kNumTiposCampeonato; ++k)
        if (j.suspensoes[k] > 0 || j.amarelos[k] > 2) return true;
    return false;
#endif
}

// The rows the day's preparation visits: those that may hold something for
// it (World::emjogo.apreparar). The list is made from the players in play
// after a load and at each new season (whose rollover ages every player and
// clears the cards); rows appended since its last use join it. Between
// those, a row leaves it clean only through a writer that puts it back
// (marcapreparo: cards, suspensions, changes of club); the rest of the
// season's writers keep a clean row clean (growth and decline keep the
// strength in 1 .. 100, an injury takes at least as much as it gives back).
std::vector<int32_t>& listapreparo(World& w) {
    const std::vector<int32_t>& emjogo = jogadoresemjogo(w);
    indicejogadores_& ix = w.emjogo;
    const size_t n = w.jogadores.size();
    const jogador_* const jogadores = w.jogadores.data();
    if (ix.refazerpreparo || n < ix.linhaspreparo || ix.temporadapreparo != w.geral.temporada) {
        ix.apreparar.clear();
        ix.napreparacao.assign(n, 0);
        for (const int32_t p : emjogo) {
            if (!temapreparar(jogadores[p])) continue;
            ix.napreparacao[static_cast<size_t>(p)] = 1;
            ix.apreparar.push_back(p);
        }
        ix.refazerpreparo = false;
        ix.temporadapreparo = w.geral.temporada;
    } else if (ix.linhaspreparo < n) {
        ix.napreparacao.resize(n, 0);
        for (size_t p = ix.linhaspreparo; p < n; ++p) {
            if (p == 0 || !temapreparar(jogadores[p])) continue;
            ix.napreparacao[p] = 1;
            ix.apreparar.push_back(static_cast<int32_t>(p));
        }
    }
    ix.linhaspreparo = n;
    return ix.apreparar;
}

// The clubs with a fixture of today still to play, as flags by club row, on
// a day whose every match is one of today's fixtures (the national cup, the
// state and continental championships, whose lineups are made for every
// club of the competition); empty when every club's lineup is to be read: a
// day of another kind, a fixture of today whose clubs are not drawn yet, or
// a fixtures' index that does not cover every fixture.
std::vector<uint8_t> clubescomjogo(const World& w) {
    std::vector<uint8_t> joga;
    const int tipo = w.geral.tipo;
    if (tipo != 2 && tipo != 3 && tipo != 4 && tipo != 6) return joga;
    const indicepartidas_& ix = w.indicepartidas;
    if (ix.linhas != w.partidas.size() || ix.temporada != w.geral.temporada) return joga;
    joga.assign(w.times.size(), 0);
    const double hoje = datahoje(w);
    const auto d = std::lower_bound(ix.datas.begin(), ix.datas.end(), hoje);
    if (d == ix.datas.end() || *d != hoje) return joga;
    for (const int32_t i : ix.pordata[static_cast<size_t>(d - ix.datas.begin())]) {
        const partida_& p = w.partidas[static_cast<size_t>(i)];
        if (p.jogado) continue;
        if (!w.timeValido(p.time1) || !w.timeValido(p.time2)) return {};
        joga[static_cast<size_t>(p.time1)] = 1;
        joga[static_cast<size_t>(p.time2)] = 1;
    }
    return joga;
}

// escalacaoia over the club's players listed in row order, with the day's
// working lists, but for the reading of the lineup's strengths and the noting
// of its starters (notatitulares), left to the caller: the lineup's row, or
// -1 for no lineup. The rows are read as they
// come (asking the cache for the next club's rows ahead added instructions
// and saved no time); in a long career, each row is asked for some steps
// ahead in the club's list.
int escolheescalacao(World& w, int time, std::span<const int> elenco, Rascunho& rascunho);

// The starters of a lineup just chosen (row `linha`, or -1 for none) took
// their `jogou` marks: they are noted for the day's close.
void notatitulares(World& w, int linha) {
    if (linha < 0) return;
    const escalacao_& e = w.escalacoes[static_cast<size_t>(linha)];
    w.emjogo.notajogou(e.titulares);
}

}  // namespace

void escalacoesia(World& w) {
    bool taticas = true;
    const std::vector<int> clubes = clubesdodia(w, taticas);
    // Every lineup is chosen before any player is prepared for the day
    // (limitaforca, cumpresuspensoes): a lineup reads its club's players as
    // they stand before the preparation (suspension, cards, strength), and
    // the preparation reads nothing a lineup changes. Nobody changes clubs
    // meanwhile.
    Rascunho rascunho;
    // Each club's list of players as it stands, brought up to date with the
    // rows appended: a player who has moved on may still stand in it (until
    // elencoclube drops him), and the lineup skips him as it skips a player
    // who is not available.
    jogadoresemjogo(w);
    rascunho.espalhado = emjogoespalhado(w);
    const std::vector<std::vector<int32_t>>& elencos = w.emjogo.elencos;
    const auto elencode = [&](int t) {
        return t >= 0 && static_cast<size_t>(t) < elencos.size()
                   ? std::span<const int>(elencos[static_cast<size_t>(t)])
                   : std::span<const int>();
    };
    // The lineups of clubs without a match today are left unread.
    const std::vector<uint8_t> joga = clubescomjogo(w);
    // The list of the preparation is brought up to date first: the lineups
    // change none of the fields it looks at, and it tells them which rows
    // may hold cards or a suspension.
    std::vector<int32_t>& lista = listapreparo(w);
    rascunho.napreparacao = w.emjogo.napreparacao.data();
    for (const int t : clubes) {
        if (!w.timeValido(t) || w.times[t].humano) continue;
        const int linha = escolheescalacao(w, t, elencode(t), rascunho);
        notatitulares(w, linha);
        if (joga.empty() || joga[static_cast<size_t>(t)] != 0)
            forcasetoresescalada(w, linha);
        else
            forcasetoresadiada(w, linha);
        if (taticas) taticaia(w, t);
    }
    const int k = w.geral.tipo;
    // Every player with a club is prepared; only the rows of the list can
    // change. Those left clean leave it.
    uint8_t* const nalista = w.emjogo.napreparacao.data();
    jogador_* const jogadores = w.jogadores.data();
    // The pass, made once for a day with suspensions and once without.
    const auto prepara = [&]<bool kSuspensoes>() {
        size_t fica = 0;
        for (const int32_t p : lista) {
            jogador_& j = jogadores[p];
            if (j.time >= 0) preparajogador(j, k, kSuspensoes);
            if (temapreparar(j))
                lista[fica++] = p;
            else
                nalista[p] = 0;
        }
        lista.resize(fica);
    };
    if (k >= 0 && k < kNumTiposCampeonato)
        prepara.operator()<true>();
    else
        prepara.operator()<false>();
}

int comparacandidatos(const candidato_& a, const candidato_& b) {
    if (a.nota != b.nota) return a.nota > b.nota ? -1 : 1;
    if (a.energia != b.energia) return a.energia > b.energia ? -1 : 1;
    return 0;
}

void escalacaoia(World& w, int time) { escalacaoia(w, time, elencoclube(w, time)); }

void escalacaoia(World& w, int time, std::span<const int> elenco) {
    Rascunho r;
    listapreparo(w);
    r.napreparacao = w.emjogo.napreparacao.data();
    const int linha = escolheescalacao(w, time, elenco, r);
    notatitulares(w, linha);
    if (linha >= 0) forcasetoresescalada(w, linha);
}

namespace {

int escolheescalacao(World& w, int time, std::span<const int> elenco, Rascunho& rascunho) {
    if (!w.timeValido(time)) return -1;
    w.escalacoes.emplace_back();
    const int linha = static_cast<int>(w.escalacoes.size()) - 1;
    w.times[time].escalacao = linha;
    // The players available are counted (contadisponiveis) in the same pass
    // that lists the candidates: the same players, each counted by the role
    // he had before this lineup gives him his role of the day.
    const bool conta = w.geral.tipo >= 0 && w.geral.tipo < kNumTiposCampeonato;
    int32_t porposicao[6] = {};
    int disponiveis = 0;

    const int k = std::clamp<int>(w.geral.tipo, 0, kNumTiposCampeonato - 1);
    const double hoje = datahoje(w);
    // The working lists only grow: a club's candidates are written in place.
    if (rascunho.candidatos.size() < elenco.size()) {
        rascunho.candidatos.resize(elenco.size());
        rascunho.ordem.resize(elenco.size());
    }
    candidato_* const lista = rascunho.candidatos.data();
    int32_t* const ordem = rascunho.ordem.data();
    jogador_* const jogadores = w.jogadores.data();
    int n = 0;
    uint32_t foradabanda = 0;  // some mark or energy outside 0 .. 255
    uint32_t campos = 0;       // the bits of every group, side and role
    // The short sort keys of the first kMaxChaves candidates, written as they
    // are listed (of use only when every mark and energy is in the band),
    // with the room the sort works in after the last.
    uint32_t curtas[kMaxChaves + kFolgaChaves];
    // One candidate from the club's list.
    const auto lista1 = [&](int p) __attribute__((always_inline)) {
        jogador_& j = jogadores[p];
        if (j.time != time || j.contundidoate > hoje) return;
        if (rascunho.lecartoes(p) && (j.amarelos[k] >= 3 || j.suspensoes[k] != 0)) return;
        disponiveis += 1;
        const int32_t posicao = j.posicao;
        if (static_cast<uint32_t>(posicao) <= 4u) porposicao[posicao] += 1;
        if (posicao == 3 && j.funcao == 0) porposicao[5] += 1;
        const int32_t funcao = rascunho.funcao(w, j, p);
        j.funcao = funcao;
        j.emcampo = 0;
        if (j.energia < 20) j.energia = 30 + w.rng.Random(10);
        const int32_t energia = j.energia;
        const int32_t nota = notacandidato(j.forca, energia);
        candidato_& c = lista[n];
        c.jogador = p;  // mark and energy: in the short keys or again from the row
        c.lado = j.lado;
        c.funcao = funcao;
        c.posicao = posicao;
        foradabanda |= static_cast<uint32_t>(nota) | static_cast<uint32_t>(energia);
        campos |= static_cast<uint32_t>(posicao) | static_cast<uint32_t>(c.lado) |
                  static_cast<uint32_t>(funcao);
        if (n < kMaxChaves) curtas[n] = chavecurta(nota, energia, n);
        ++n;
    };
    const size_t tamanho = elenco.size();
    // In a long career the club's rows lie far apart (emjogoespalhado): the
    // first rows are asked for at once, and each step asks for the lines of
    // the row some steps on, from the club to the on-pitch mark (the cards,
    // read only for the rows the preparation keeps, are left to be asked for).
    constexpr size_t kAdiante = 6;
    size_t q = 0;
    if (rascunho.espalhado && tamanho > kAdiante) {
        for (size_t i = 0; i < kAdiante; ++i)
            adiantalinha<offsetof(jogador_, time), offsetof(jogador_, emcampo)>(jogadores +
                                                                                elenco[i]);
        for (; q < tamanho - kAdiante; ++q) {
            adiantalinha<offsetof(jogador_, time), offsetof(jogador_, emcampo)>(
                jogadores + elenco[q + kAdiante]);
            lista1(elenco[q]);
        }
    }
    for (; q < tamanho; ++q) lista1(elenco[q]);
    // A day of no known competition counts nobody.
    w.times[time].disponiveis = conta ? disponiveis : 0;
    std::copy_n(porposicao, 6, w.rodadaatual->disponiveisposicao);
    if (!conta)
        for (auto& c : w.rodadaatual->disponiveisposicao) c = 0;
    // Best mark first, then most energy: the keys go through the same sort
    // as the candidates would, so that ties end in the same order.
    const uint32_t* chaves = nullptr;
    if (n <= kMaxChaves && foradabanda <= 0xffu) {
        std::memset(curtas + n, 0, sizeof(uint32_t) * kFolgaChaves);
        ordenachavescomfolga(curtas, n);
        chaves = curtas;
    } else {
        if (rascunho.chaves.size() < static_cast<size_t>(n))
            rascunho.chaves.resize(static_cast<size_t>(n));
        ChaveCandidato* const longas = rascunho.chaves.data();
        for (int i = 0; i < n; ++i) {
            // The row holds the energy the listing left, and its mark follows.
            const jogador_& j = jogadores[lista[i].jogador];
            longas[i] = {chavecandidato(notacandidato(j.forca, j.energia), j.energia), i};
        }
        ordenaregistros(longas, 0, n - 1, [](const ChaveCandidato& a, const ChaveCandidato& b) {
            return a.chave > b.chave ? -1 : a.chave < b.chave ? 1 : 0;
        });
        for (int i = 0; i < n; ++i) ordem[i] = longas[i].indice;
    }
    GruposCandidatos grupos(lista, ordem, n, rascunho, chaves, campos < 8u);
    escalacao_& e = w.escalacoes[static_cast<size_t>(linha)];
    // colocatitular on the new lineup, whose bench is still empty.
    auto titular = [&](int p, int vaga) {
        e.titulares[vaga - 1] = p;
        jogador_& j = w.jogadores[p];
        j.emcampo = 1;
        j.jogou = 1;
    };

    const int x = w.rng.Random(100);
    const int f = x <= 1    ? 1
                  : x <= 3  ? 2
                  : x == 4  ? 4
                  : x <= 6  ? 3
                  : x <= 37 ? 4
                  : x <= 48 ? 5
                  : x <= 59 ? 6
                  : x <= 64 ? 7
                  : x <= 71 ? 8
                  : x <= 97 ? 9
                            : 10;

    const TabelaRegras& regras = tabelaregras();
    // The search by bit sets alone, for a list of small values.
    const bool embits = grupos.embits() && regras.bitsvalidas;
    for (int i = 0; i < 11; ++i) {
        const int codigo = formacoescodigos[f - 1][i];
        const int vaga = i == 0 ? 11 : i;
        e.posicoes[vaga - 1] = codigo;
        int p;
        if (codigo >= 1 && codigo <= 25)
            p = embits ? grupos.escolhebits(regras.bitsporcodigo[codigo])
                       : grupos.escolhe(requisitosposicao[codigo], regras.porcodigo[codigo]);
        else
            p = grupos.escolhe(requisitosposicao[codigo],
                               regrasbusca(requisitosposicao[codigo], codigo, true));
        if (p > 0) titular(p, vaga);
    }
    for (int vaga = 1; vaga <= 11; ++vaga) {
        if (e.titulares[vaga - 1] > 0) continue;
        const int codigo = e.posicoes[vaga - 1];
        const requisito_ r = requisitosposicao[codigo];
        const int g0 = std::clamp(r.posicao, 0, 4);
        for (int grupo : preferenciasubstituto[g0]) {
            const requisito_ req{grupo, r.lado, r.funcao};
            const int p = grupos.escolhe(req, regrasbusca(req, codigo, true));
            if (p > 0) {
                titular(p, vaga);
                break;
            }
        }
    }
    int banco = 0;
    for (int i = 0; i < 7; ++i) {
        const int p = embits ? grupos.escolhebits(regras.bitsbanco[i])
                             : grupos.escolhe(modelobanco[i], regras.banco[i]);
        if (p > 0) e.reservas[banco++] = p;
    }
    return linha;
}

}  // namespace

regrasbusca_ regrasbusca(requisito_ req, int codigo, bool goleiroreserva) {
    const bool atacante = codigo >= 18 && codigo <= 25;
    regrasbusca_ regras;
    regras.push_back({req.posicao, req.funcao, false, atacante});
    if (codigo == 1 && goleiroreserva) {
        regras.push_back({1, req.funcao, false, false});
        regras.push_back({2, req.funcao, false, false});
    } else if (codigo == 2 || codigo == 9) {
        regras.push_back({3, req.funcao, false, false});
        regras.push_back({2, req.funcao, false, false});
    } else if (codigo >= 3 && codigo <= 8) {
        regras.push_back({3, 0, true, false});
        regras.push_back({1, -1, false, true});
    } else if (codigo == 10 || codigo == 17) {
        regras.push_back({3, 1, false, false});
    } else if (codigo >= 14 && codigo <= 16) {
        regras.push_back({1, req.funcao, false, false});
        regras.push_back({4, req.funcao, false, false});
    } else if (atacante) {
        regras.push_back({3, req.funcao, false, true});
    }
    return regras;
}

bool aceitanabusca(const regrabusca_& r, requisito_ req, int passo, int posicao, int lado,
                   int funcao) {
    if (posicao != r.grupo) return false;
    if (!r.umpasso && passo == 1 && req.lado != -1 && lado != req.lado) return false;
    const bool comparafuncao = !r.semfuncao && (r.umpasso || passo < 3);
    return !(comparafuncao && r.funcao != -1 && funcao != r.funcao);
}

int escolhejogador(World& w, std::vector<candidato_>& candidatos, requisito_ req, int codigo) {
    for (const regrabusca_& r : regrasbusca(req, codigo, true)) {
        const int passes = r.umpasso ? 1 : 3;
        for (int passo = 1; passo <= passes; ++passo) {
            for (candidato_& c : candidatos) {
                if (c.usado || !aceitanabusca(r, req, passo, c.posicao, c.lado, c.funcao)) continue;
                c.usado = 1;
                return c.jogador;
            }
        }
    }
    return -1;
}

void taticaia(World& w, int time) {
    if (!w.timeValido(time)) return;
    time_& t = w.times[time];
    int x = w.rng.Random(100);
    t.estilo = x <= 69 ? 0 : x <= 79 ? 1 : 2;
    x = w.rng.Random(100);
    t.marcacao = x <= 4 ? 2 : x <= 69 ? 0 : 1;
    x = w.rng.Random(100);
    t.ataque = x <= 69 ? 0 : 1;
}

void limitaforca(World& w) {
    for (const int32_t p : jogadoresemjogo(w)) {
        jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (j.time < 0) continue;
        j.recemchegado = 0;
        j.forca = std::clamp(j.forca, 1, 100);
        j.idade = std::clamp(j.idade, 16, 70);
    }
}

void cumpresuspensoes(World& w) {
    const int k = w.geral.tipo;
    if (k < 0 || k >= kNumTiposCampeonato) return;
    for (const int32_t p : jogadoresemjogo(w)) {
        jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (j.time < 0) continue;
        if (j.suspensoes[k] > 0) j.suspensoes[k] -= 1;
        if (j.amarelos[k] > 2) j.amarelos[k] = 0;
    }
}

}  // namespace vz
