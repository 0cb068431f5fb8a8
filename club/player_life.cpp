#include "club/player_life.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "club/internal.h"
#include "club/loans.h"
#include "club/player_growth.h"
#include "club/values.h"
#include "shell/club_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

namespace {

// Row of the growth's divisor (kDivisores) by calendar and club (computer
// club of level 21 or more, of level 19..20, any other club).
int linhadivisor(const World& w, const time_& c) {
    const bool estaduais = w.geral.estaduaison != 0;
    const bool formato2 = w.geral.formato == 2;
    const int linha = (estaduais ? 0 : 2) + (formato2 ? 0 : 1);
    int coluna = 2;
    if (!c.humano && c.nivel >= 21)
        coluna = 0;
    else if (!c.humano && c.nivel >= 19)
        coluna = 1;
    return linha * 3 + coluna;
}

// Numerator of the growth by the club level's column and age (17..31).
constexpr int kPorIdade[4][15] = {{11, 10, 9, 8, 7, 6, 5, 5, 5, 5, 5, 5, 4, 4, 4},
                                  {10, 9, 7, 6, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5, 5},
                                  {9, 8, 7, 6, 6, 6, 6, 6, 6, 5, 5, 5, 5, 5, 5},
                                  {4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}};
constexpr int kMaxNumerador = 11;

int colunanumerador(int nivel) {
    if (nivel >= 18) return 0;
    if (nivel >= 15) return 1;
    if (nivel >= 11) return 2;
    return 3;
}

// The numerator at an age from the column's ages.
inline int numeradorevolucao(int idade, const int* coluna) {
    const uint32_t i = static_cast<uint32_t>(idade) - 17u;
    return i <= 14u ? coluna[i] : 0;
}

// The single-precision sums of the accumulator.
float somafloat(float a, double b) { return static_cast<float>(static_cast<double>(a) + b); }

// The growth of a day as the sums give it: the numerator over the divisor,
// played, top morale, less the strength band's discount, at least 0.01.
float crescimentocalculado(int numerador, int divisor, bool jogou, bool moralalta, int faixa) {
    static constexpr double kDesconto[4] = {-0.05, -0.04, -0.03, -0.02};
    float g = static_cast<float>(static_cast<double>(numerador) / divisor);
    if (jogou) g = somafloat(g, 0.05);
    if (moralalta) g = somafloat(g, 0.01);
    if (faixa < 4) g = somafloat(g, kDesconto[faixa]);
    if (g <= 0) g = 0.01f;
    return g;
}

// Every growth of a day, worked out once.
struct TabelaCrescimento {
    // By divisor row, numerator, played, top morale and strength band.
    float g[crescimento_interno::kNumDivisores][kMaxNumerador + 1][2][2][5];
    TabelaCrescimento() {
        for (int d = 0; d < crescimento_interno::kNumDivisores; ++d)
            for (int n = 0; n <= kMaxNumerador; ++n)
                for (int jg = 0; jg < 2; ++jg)
                    for (int m = 0; m < 2; ++m)
                        for (int f = 0; f < 5; ++f)
                            g[d][n][jg][m][f] = crescimentocalculado(
                                n, crescimento_interno::kDivisores[d], jg != 0, m != 0, f);
    }
};

const TabelaCrescimento& tabelacrescimento() {
    static const TabelaCrescimento t;
    return t;
}

// The band of the strength's discount for 0..100.
constexpr auto kFaixaForca = [] {
    std::array<uint8_t, 101> f{};
    for (int forca = 0; forca <= 100; ++forca)
        f[static_cast<size_t>(forca)] = forca >= 71   ? 0
                                        : forca >= 51 ? 1
                                        : forca >= 41 ? 2
                                        : forca >= 30 ? 3
                                                      : 4;
    return f;
}();

inline int faixaforca(int forca) {
    const auto f = static_cast<uint32_t>(forca);
    return f <= 100u ? kFaixaForca[f] : 4;
}

// Base strength of a youth player by the club's juniors.
int forcajunior(World& w, int clube) {
    const bool computador = w.timeValido(clube) && !w.times[static_cast<size_t>(clube)].humano;
    const int nivel = w.timeValido(clube) ? w.times[static_cast<size_t>(clube)].nivel : 0;
    const int r = w.rng.Random(100);
    if (computador && nivel >= 20) {
        if (r <= 9) return 10 + w.rng.Random(2);
        if (r <= 29) return 10 + w.rng.Random(4);
        if (r <= 39) return 12 + w.rng.Random(4);
        if (r <= 59) return 14 + w.rng.Random(4);
        if (r <= 79) return 15 + w.rng.Random(4);
        if (r <= 98) return 15 + w.rng.Random(5);
        return 20 + w.rng.Random(7);
    }
    if (computador && nivel >= 18) {
        if (r <= 9) return 8 + w.rng.Random(2);
        if (r <= 79) return 8 + w.rng.Random(4);
        if (r <= 98) return 10 + w.rng.Random(5);
        return 10 + w.rng.Random(7);
    }
    if (r <= 34) return 2 + w.rng.Random(5);
    if (r <= 79) return 4 + w.rng.Random(8);
    if (r <= 98) return 7 + w.rng.Random(5);
    return 10 + w.rng.Random(5);
}

// Bonus for the strength of the player he replaces.
int bonusjunior(World& w, int forcaantiga) {
    static constexpr int kBonus[4][3] = {{30, 20, 10}, {20, 15, 10}, {10, 7, 5}, {5, 3, 2}};
    int faixa;
    if (forcaantiga >= 90)
        faixa = 0;
    else if (forcaantiga >= 70)
        faixa = 1;
    else if (forcaantiga >= 50)
        faixa = 2;
    else if (forcaantiga >= 35)
        faixa = 3;
    else
        return 0;
    return kBonus[faixa][w.rng.Random(3)];
}

// Characteristics drawn for a promoted player's new position.
void caracteristicasjunior(World& w, jogador_& j) {
    struct Par {
        int a, b;
    };
    static constexpr Par kGoleiro[3] = {{0, 2}, {2, 3}, {3, 0}};
    static constexpr Par kLateral[3] = {{6, 10}, {6, 13}, {10, 11}};
    static constexpr Par kZagueiro[3] = {{7, 10}, {7, 12}, {7, 5}};
    static constexpr Par kMeia[4] = {{7, 10}, {7, 11}, {4, 11}, {4, 9}};
    static constexpr Par kAtacante[3] = {{9, 5}, {13, 9}, {8, 9}};
    Par p{};
    switch (j.posicao) {
    case 0: p = kGoleiro[w.rng.Random(3)]; break;
    case 1: p = kLateral[w.rng.Random(3)]; break;
    case 2: p = kZagueiro[w.rng.Random(3)]; break;
    case 3: p = kMeia[w.rng.Random(4)]; break;
    default: p = kAtacante[w.rng.Random(3)]; break;
    }
    j.caract1 = p.a;
    j.caract2 = p.b;
}

}  // namespace

namespace {

// What the growth of a player reads from his club.
struct ClubeEvolucao {
    const int* numeradores = nullptr;    // by age from 17
    const float* crescimento = nullptr;  // the table's part of the club's divisor
    int divisao = 0;
};

ClubeEvolucao clubeevolucao(const World& w, const time_& c, const TabelaCrescimento& t) {
    return {kPorIdade[colunanumerador(c.nivel)], &t.g[linhadivisor(w, c)][0][0][0][0], c.divisao};
}

// The strength cap of the club's division (limiteforca).
bool abaixodolimite(int divisao, int forca) {
    switch (divisao) {
    case 2: return forca <= 80;
    case 3: return forca <= 60;
    case 4: return forca <= 40;
    case 5: return forca <= 30;
    default: return true;
    }
}

inline void evoluide(jogador_& j, const ClubeEvolucao& c) {
    const int n = numeradorevolucao(j.idade, c.numeradores);
    const int jogou = j.jogou != 0 ? 1 : 0;
    const int moral = j.moral == 3 ? 1 : 0;
    const float g = c.crescimento[((n * 2 + jogou) * 2 + moral) * 5 + faixaforca(j.forca)];
    j.evolucao = somafloat(j.evolucao, g);
    if (j.evolucao >= 1) {
        if (j.forca < 100 && abaixodolimite(c.divisao, j.forca)) {
            j.forca += 1;
            j.evolucao = somafloat(j.evolucao, -1.0);
        } else {
            // A capped player keeps only the fraction: the surplus must not
            // turn into points later, when the cap lifts or decline begins.
            j.evolucao = somafloat(j.evolucao, -std::floor(static_cast<double>(j.evolucao)));
        }
    }
    if (j.forca < 1) j.forca = 1;
}

// The decline step of a player of 32 or more at a club of division
// `divisao` (0 without one), in the league format and calendar given.
inline void declinade(jogador_& j, int divisao, int formato, bool estaduais) {
    if ((divisao == 1 && j.forca <= 30) || (divisao == 2 && j.forca <= 20) ||
        (divisao == 3 && j.forca <= 10))
        return;

    const int a = j.idade - 31;
    float c;
    if (j.forca >= 71)
        c = static_cast<float>(a * 1.5);
    else if (j.forca >= 51)
        c = static_cast<float>(a * 1.2);
    else
        c = static_cast<float>(a * 0.8);
    if (c < 1) return;

    double r = 0;
    if (formato == 2)
        r = static_cast<double>(c) / (estaduais ? 70 : 60);
    else if (formato == 4)
        r = static_cast<double>(c) / (estaduais ? 50 : 30);
    j.evolucao = somafloat(j.evolucao, r);
    if (j.evolucao >= 1 && j.forca > 1) {
        j.forca -= 1;
        j.evolucao = somafloat(j.evolucao, -1.0);
    }
    if (j.forca < 1) j.forca = 1;
}

}  // namespace

namespace crescimento_interno {

int faixacrescimento(int forca) { return faixaforca(forca); }

float crescimentodia(int numerador, int linhadivisor, bool jogou, bool moralalta, int forca) {
    return tabelacrescimento().g[linhadivisor][numerador][jogou][moralalta][faixaforca(forca)];
}

}  // namespace crescimento_interno

bool limiteforca(const World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return true;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (!w.timeValido(j.time)) return true;
    return abaixodolimite(w.times[static_cast<size_t>(j.time)].divisao, j.forca);
}

void evoluijogador(World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (!w.timeValido(j.time)) return;
    evoluide(j, clubeevolucao(w, w.times[static_cast<size_t>(j.time)], tabelacrescimento()));
}

void envelhece(World& w, int jogador) {
    if (!w.jogadorValido(jogador)) return;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const int divisao = w.timeValido(j.time) ? w.times[static_cast<size_t>(j.time)].divisao : 0;
    declinade(j, divisao, w.geral.formato, w.geral.estaduaison != 0);
}

namespace {

// The day's step over the players of the clubs that develop today
// (`clubes`, by club row: no growth table for a club that does not), club by
// club: the rows of the others (a club without a division on a league day,
// no club at all) are not read. Each step reads and writes its own player
// only, so the order of the steps does not matter.
void passodia(World& w, const std::vector<ClubeEvolucao>& clubes) {
    jogadoresemjogo(w);  // each club's list brought up to date
    const std::vector<std::vector<int32_t>>& elencos = w.emjogo.elencos;
    const size_t n = std::min(clubes.size(), elencos.size());
    const int formato = w.geral.formato;
    const bool estaduais = w.geral.estaduaison != 0;
    jogador_* const linhas = w.jogadores.data();
    // In a long career a club's rows lie far apart: the next club's rows are
    // asked for (age to strength, `jogou` and growth, morale) while this
    // club's are worked on.
    const bool espalhado = emjogoespalhado(w);
    auto adianta = [&](size_t t) {
        for (; t < n; ++t) {
            if (!clubes[t].crescimento) continue;
            for (const int32_t p : elencos[t]) {
                const jogador_* const linha = linhas + p;
                adiantalinha<offsetof(jogador_, idade), offsetof(jogador_, forca)>(linha);
                adiantalinha<offsetof(jogador_, jogou), offsetof(jogador_, evolucao)>(linha);
                adiantalinha<offsetof(jogador_, moral), offsetof(jogador_, moral)>(linha);
            }
            return;
        }
    };
    if (espalhado) adianta(0);
    for (size_t t = 0; t < n; ++t) {
        const ClubeEvolucao& c = clubes[t];
        if (!c.crescimento) continue;
        if (espalhado) adianta(t + 1);
        // A player who has moved on may still stand in the list.
        const int32_t time = static_cast<int32_t>(t);
        for (const int32_t p : elencos[t]) {
            jogador_& j = linhas[p];
            if (j.time != time) continue;
            if (j.idade <= 31)
                evoluide(j, c);
            else
                declinade(j, c.divisao, formato, estaduais);
        }
    }
}

// What each club in play gives its players' growth today; none when no
// player develops today (a round of another kind).
std::vector<ClubeEvolucao> clubesdodia(const World& w) {
    const int tipo = w.geral.tipo;
    if (tipo != 1 && tipo != 3) return {};
    // A club whose players do not grow today keeps no table.
    const int n = std::min<int>(w.numTimesEmJogo(), static_cast<int>(w.times.size()));
    std::vector<ClubeEvolucao> clubes(static_cast<size_t>(std::max(n, 0)));
    const TabelaCrescimento& tabela = tabelacrescimento();
    for (int t = 0; t < n; ++t) {
        const time_& c = w.times[static_cast<size_t>(t)];
        if (tipo == 1 && c.divisao <= 0) continue;
        clubes[static_cast<size_t>(t)] = clubeevolucao(w, c, tabela);
    }
    return clubes;
}

}  // namespace

void evoluijogadores(World& w) {
    const std::vector<ClubeEvolucao> clubes = clubesdodia(w);
    if (!clubes.empty()) passodia(w, clubes);
}

void evoluiefechadia(World& w) {
    // The growth reads the marks: they are cleared after it, from the rows
    // noted as they were set.
    evoluijogadores(w);
    limpajogou(w);
}

int substitutoaposentado(World& w, int jogador, std::string_view nome, int posicao, bool recontar) {
    if (!w.jogadorValido(jogador)) return -1;
    const int clube = w.jogadores[static_cast<size_t>(jogador)].time;
    w.jogadores[static_cast<size_t>(jogador)].time = -1;
    // He leaves the game: a loan of his ends with him.
    encerraemprestimo(w, jogador);
    saiudojogo(w, jogador);

    jogador_ n = w.jogadores[static_cast<size_t>(jogador)];
    const int forcaantiga = n.forca;
    const bool idoloantigo = n.idolo != 0;
    n.time = clube;

    const int r = w.rng.Random(100);
    n.idade = r <= 34 ? 20 : r <= 74 ? 19 : r <= 88 ? 18 : 17;
    n.forca = forcajunior(w, clube);
    n.forca += bonusjunior(w, forcaantiga);
    const bool idolo = idoloantigo ? w.rng.Random(2) == 1 : w.rng.Random(70) == 1;
    n.idolo = idolo ? 1 : 0;
    if (idolo) n.forca += 10 + w.rng.Random(10);

    if (!nome.empty()) n.nome.setUtf8(nome);
    n.contundidoate = hoje(w);
    n.energia = 100;
    n.moral = 3;
    n.camisa = 0;
    n.evolucao = 0;
    n.carreiragols = n.carreiracartoes = n.carreirajogos = 0;
    n.moralaux = 0;
    n.moralflag = 0;
    n.cansado = 0;
    n.moraltempo = 0;
    // The youngster starts clean: no cards or suspensions of any kind, not
    // listed, not lent.
    for (int k = 0; k < kNumTiposCampeonato; ++k) n.amarelos[k] = n.suspensoes[k] = 0;
    n.avenda = 0;
    n.emprestado = 0;
    w.jogadores.push_back(n);
    const int novo = static_cast<int>(w.jogadores.size()) - 1;

    if (posicao >= 0 && posicao <= 4) {
        jogador_& j = w.jogadores[static_cast<size_t>(novo)];
        j.posicao = posicao;
        caracteristicasjunior(w, j);
    }
    // Value and wage are the youngster's own: priced once his position is
    // set and his career goals cleared, never on his predecessor's goals
    // (a bonus of up to 100 %) or old position.
    jogador_& j = w.jogadores[static_cast<size_t>(novo)];
    j.passe = paraMoeda(valorpasse(w, novo));
    j.salario = paraMoeda(pedidosalario(w, novo));
    j.precovenda = j.passe;
    contratosemanas(w, 4, novo);

    if (recontar && w.timeValido(clube)) {
        contaelenco(w, clube);
        somasalarios(w, clube);
    }
    return novo;
}

int aposentajogador(World& w, int jogador, std::string_view nome, int posicao) {
    if (nome.empty() || !w.jogadorValido(jogador)) return -1;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    if (j.idade < 32 || !w.timeValido(j.time)) return -1;
    return substitutoaposentado(w, jogador, nome, posicao == j.posicao ? -1 : posicao);
}

int falecimento(World& w, int time) {
    if (!w.timeValido(time)) return 0;
    // The loop ends with the one who leaves.
    for (const int32_t p : elencoclube(w, time)) {
        jogador_& j = w.jogadores[static_cast<size_t>(p)];
        if (j.idade < 53) continue;
        if (w.rng.Random(3) != 1 && j.idade <= 60) continue;
        j.time = -1;
        encerraemprestimo(w, static_cast<int>(p));
        saiudojogo(w, static_cast<int>(p));
        contaelenco(w, time);
        somasalarios(w, time);
        w.times[static_cast<size_t>(time)].pontos[1] -= 5;
        return static_cast<int>(p);
    }
    return 0;
}

}  // namespace vz
