#pragma once
// jogos: a match of the day, a row of the World's `jogosrodada` (not saved),
// with its substitution log troca_. Packed, every offset checked below.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

#pragma pack(push, 1)

// A substitution of the log `trocas` of a match (read by nothing).
struct troca_ {
    int32_t jogador;
    int32_t minuto;
};
static_assert(sizeof(troca_) == 8);

// One match of the day (table `jogosrodada`, 41 slots, slot 0 unused, not
// saved). "[2]" fields are indexed by side: [0] home (side 1), [1] away (side 2).
struct jogos {
    int32_t campeonato;              // competition key (indicecompeticao)
    int32_t divisao;                 // the home club's division
    int32_t time1, time2;            // home and away club rows
    int32_t escalacao1, escalacao2;  // the two lineup rows
    int32_t substituicoes[2];        // substitutions left
    int32_t arbitro;                 // referee (arbitros index)
    int32_t renda;                   // gate receipts, whole money units
    int32_t publico;                 // total crowd
    int32_t publicosetor[4];  // crowd per stadium sector (geral, arquibancada, cadeiras, camarotes)
    int32_t estadio;   // handle of the venue text: see estadiojogo()/defineestadio() (matchday)
    uint8_t flags[2];  // cleared at set-up, read by nothing
    uint8_t reservado1[6];
    int32_t gols1, gols2;  // score
    troca_ trocas[2][3];   // substitution log per side (read by nothing)
    int32_t numtrocas[2];
    int32_t posse[2];                        // ticks in possession
    int32_t chutes[2];                       // shots
    int32_t roubadas[2];                     // balls won
    int32_t passeserrados[2];                // passes lost
    int32_t faltas[2];                       // fouls committed
    int32_t jogadores1[11], jogadores2[11];  // slot players at kick-off
    int32_t posicoes1[11], posicoes2[11];    // slot codes at kick-off
    int32_t penaltis[2];                     // penalty kicks taken
    int32_t passescertos[2];                 // completed passes
    uint8_t pordisputa;                      // decided by a penalty shoot-out
    uint8_t reservado2[3];
    int32_t golsdisputa[2];   // shoot-out goals
    int32_t partida;          // fixture (partidas index)
    int32_t sorte;            // 0..2 drawn at kick-off, read by nothing
    int32_t tickfinal;        // the match's last tick (set at tick 180)
    int32_t zona;             // ball zone in the home side's frame (0 before the first tick)
    int32_t ladobola;         // side in possession 1/2 (0 before the first tick)
    int32_t estado;           // engine state carried to the next tick
    int32_t tick;             // ticks played
    int32_t amarelosjogo[2];  // yellow cards
    int32_t expulsoes[2];     // players sent off
    int32_t contusoes[2];     // injuries
};
static_assert(std::is_trivially_copyable_v<jogos>);
static_assert(sizeof(jogos) == 432);
static_assert(offsetof(jogos, campeonato) == 0);
static_assert(offsetof(jogos, divisao) == 4);
static_assert(offsetof(jogos, time1) == 8);
static_assert(offsetof(jogos, time2) == 12);
static_assert(offsetof(jogos, escalacao1) == 16);
static_assert(offsetof(jogos, escalacao2) == 20);
static_assert(offsetof(jogos, substituicoes) == 24);
static_assert(offsetof(jogos, arbitro) == 32);
static_assert(offsetof(jogos, renda) == 36);
static_assert(offsetof(jogos, publico) == 40);
static_assert(offsetof(jogos, publicosetor) == 44);
static_assert(offsetof(jogos, estadio) == 60);
static_assert(offsetof(jogos, flags) == 64);
static_assert(offsetof(jogos, gols1) == 72);
static_assert(offsetof(jogos, gols2) == 76);
static_assert(offsetof(jogos, trocas) == 80);
static_assert(offsetof(jogos, numtrocas) == 128);
static_assert(offsetof(jogos, posse) == 136);
static_assert(offsetof(jogos, chutes) == 144);
static_assert(offsetof(jogos, roubadas) == 152);
static_assert(offsetof(jogos, passeserrados) == 160);
static_assert(offsetof(jogos, faltas) == 168);
static_assert(offsetof(jogos, jogadores1) == 176);
static_assert(offsetof(jogos, jogadores2) == 220);
static_assert(offsetof(jogos, posicoes1) == 264);
static_assert(offsetof(jogos, posicoes2) == 308);
static_assert(offsetof(jogos, penaltis) == 352);
static_assert(offsetof(jogos, passescertos) == 360);
static_assert(offsetof(jogos, pordisputa) == 368);
static_assert(offsetof(jogos, golsdisputa) == 372);
static_assert(offsetof(jogos, partida) == 380);
static_assert(offsetof(jogos, sorte) == 384);
static_assert(offsetof(jogos, tickfinal) == 388);
static_assert(offsetof(jogos, zona) == 392);
static_assert(offsetof(jogos, ladobola) == 396);
static_assert(offsetof(jogos, estado) == 400);
static_assert(offsetof(jogos, tick) == 404);
static_assert(offsetof(jogos, amarelosjogo) == 408);
static_assert(offsetof(jogos, expulsoes) == 416);
static_assert(offsetof(jogos, contusoes) == 424);

#pragma pack(pop)

}  // namespace vz
