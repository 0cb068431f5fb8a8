#pragma once
// time_: a club or a national team in play, a row of the World's `times`.
// Saved with the career byte for byte: the layout has no implicit padding, and the
// asserts below pin its size and every offset.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// A club, or a national team in play (table `times`). 736 bytes.
struct time_ {
    FixedString<25> nome;       // 0: short name
    FixedString<30> imagem;     // 26: base name of the picture files
    uint8_t humano;             // 57
    uint8_t reservado58[2];     // 58
    int32_t pais;               // 60: country id
    int32_t estado;             // 64: state 0..26; on a national-team row, its selecoes row
    int32_t tecnico;            // 68: manager row, -1 caretaker
    moeda caixa;                // 72: cash
    int32_t confianca;          // 80: board confidence 0..100
    int32_t torcida;            // 84: fans' support 0..100
    int32_t reputacao;          // 88: 0..5 (names in reputacoes)
    int32_t posgrupo;           // 92: slot 1..4 in its tournament group
    int32_t escalacao;          // 96: row of today's lineup in escalacoes
    int32_t numjogadores;       // 100: squad size, at most 28
    int32_t porposicao[5];      // 104: players per position
    int32_t divisao;            // 124: national division 1..4, 0 none
    int32_t divestadual;        // 128: state division (1-based)
    int32_t grupocont1;         // 132: group in the first continental cup, 0 none
    int32_t grupocont2;         // 136: group in the second continental cup, 0 none
    int32_t grupo;              // 140: group 1..8 in a national-team tournament
    int32_t nivel;              // 144: level 0..25
    uint8_t reservado148[4];    // 148
    int32_t disponiveis;        // 152: available players
    int32_t capitao;            // 156: player row
    int32_t batedor;            // 160: penalty and free-kick taker
    int32_t cores[2];           // 164: [0] main, [1] secondary
    int32_t pontos[10];         // 172: per kind 0..9
    int32_t disputados[10];     // 212
    int32_t vitorias[10];       // 252
    int32_t derrotas[10];       // 292
    int32_t golspro[10];        // 332
    int32_t golscontra[10];     // 372
    int32_t classificacao[10];  // 412: table position per kind
    int32_t ultimoresultado;    // 452: 1 win, 2 loss, 0 draw
    FixedString<30> estadio;    // 456
    uint8_t reservado487[5];    // 487
    IndexedArray<int32_t, 1, 4> ingresso;       // 492: ticket price per sector 1..4
    IndexedArray<int32_t, 1, 4> capacidade;     // 508: seats per sector 1..4
    uint8_t nacopa;                             // 524
    uint8_t natorneio;                          // 525
    uint8_t noestadual;                         // 526
    uint8_t nacont1;                            // 527
    uint8_t nacont2;                            // 528
    uint8_t nomundial;                          // 529
    uint8_t reservado530[6];                    // 530
    int32_t estilo;                             // 536: 0..2 (taticas[estilo])
    int32_t marcacao;                           // 540: 0..2 (taticas[6 + marcacao])
    int32_t ataque;                             // 544: 0..1 (taticas[3 + ataque])
    int32_t moral;                              // 548: 1 "Ruim", 2 "Boa", 3 "Excelente"
    int32_t moralpontos;                        // 552
    int32_t historico[kNumTiposCampeonato][3];  // 556: all-time points, goals for, against per kind
    IndexedArray<int32_t, 1, 10> pontoscolocacao;  // 688: placement points per kind 1..10
    int32_t prestigio;                             // 728
    uint8_t reservado732[4];                       // 732

    // Draws are never stored.
    int32_t empates(int tipo) const { return disputados[tipo] - vitorias[tipo] - derrotas[tipo]; }
    // The kind-0 triple of historico holds other values: the morale event
    // (1..4, consumed by the morale update) and the count of state titles.
    int32_t& eventomoral() { return historico[0][1]; }
    int32_t eventomoral() const { return historico[0][1]; }
    int32_t& titulosestaduais() { return historico[0][2]; }
    int32_t titulosestaduais() const { return historico[0][2]; }
};
static_assert(std::is_trivially_copyable_v<time_> && std::is_standard_layout_v<time_>);
static_assert(sizeof(time_) == 736);
static_assert(offsetof(time_, nome) == 0);
static_assert(offsetof(time_, imagem) == 26);
static_assert(offsetof(time_, humano) == 57);
static_assert(offsetof(time_, reservado58) == 58);
static_assert(offsetof(time_, pais) == 60);
static_assert(offsetof(time_, estado) == 64);
static_assert(offsetof(time_, tecnico) == 68);
static_assert(offsetof(time_, caixa) == 72);
static_assert(offsetof(time_, confianca) == 80);
static_assert(offsetof(time_, torcida) == 84);
static_assert(offsetof(time_, reputacao) == 88);
static_assert(offsetof(time_, posgrupo) == 92);
static_assert(offsetof(time_, escalacao) == 96);
static_assert(offsetof(time_, numjogadores) == 100);
static_assert(offsetof(time_, porposicao) == 104);
static_assert(offsetof(time_, divisao) == 124);
static_assert(offsetof(time_, divestadual) == 128);
static_assert(offsetof(time_, grupocont1) == 132);
static_assert(offsetof(time_, grupocont2) == 136);
static_assert(offsetof(time_, grupo) == 140);
static_assert(offsetof(time_, nivel) == 144);
static_assert(offsetof(time_, reservado148) == 148);
static_assert(offsetof(time_, disponiveis) == 152);
static_assert(offsetof(time_, capitao) == 156);
static_assert(offsetof(time_, batedor) == 160);
static_assert(offsetof(time_, cores) == 164);
static_assert(offsetof(time_, pontos) == 172);
static_assert(offsetof(time_, disputados) == 212);
static_assert(offsetof(time_, vitorias) == 252);
static_assert(offsetof(time_, derrotas) == 292);
static_assert(offsetof(time_, golspro) == 332);
static_assert(offsetof(time_, golscontra) == 372);
static_assert(offsetof(time_, classificacao) == 412);
static_assert(offsetof(time_, ultimoresultado) == 452);
static_assert(offsetof(time_, estadio) == 456);
static_assert(offsetof(time_, reservado487) == 487);
static_assert(offsetof(time_, ingresso) == 492);
static_assert(offsetof(time_, capacidade) == 508);
static_assert(offsetof(time_, nacopa) == 524);
static_assert(offsetof(time_, natorneio) == 525);
static_assert(offsetof(time_, noestadual) == 526);
static_assert(offsetof(time_, nacont1) == 527);
static_assert(offsetof(time_, nacont2) == 528);
static_assert(offsetof(time_, nomundial) == 529);
static_assert(offsetof(time_, reservado530) == 530);
static_assert(offsetof(time_, estilo) == 536);
static_assert(offsetof(time_, marcacao) == 540);
static_assert(offsetof(time_, ataque) == 544);
static_assert(offsetof(time_, moral) == 548);
static_assert(offsetof(time_, moralpontos) == 552);
static_assert(offsetof(time_, historico) == 556);
static_assert(offsetof(time_, historico) + 4 == 560);  // eventomoral
static_assert(offsetof(time_, historico) + 8 == 564);  // titulosestaduais
static_assert(offsetof(time_, pontoscolocacao) == 688);
static_assert(offsetof(time_, prestigio) == 728);
static_assert(offsetof(time_, reservado732) == 732);

}  // namespace vz
