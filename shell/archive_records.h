#pragma once
// Archive records: match reports, results, titles, champions, scorers,
// placings, transfers, manager moves, season rows and statistics. All are
// saved with the career as raw bytes, so every offset below is part of the
// save format.
//
// Where a record is given only as its fields in order and its size, the
// offsets follow natural alignment (int32 on 4 bytes, doubles on 8, bytes
// anywhere, the record rounded up to its largest member), which gives
// exactly the stated size; the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// A stored match report (600 bytes; bytes not listed stay zero).
struct sumula_ {
    int32_t time1;             // 0: home club row
    int32_t time2;             // 4: away club row
    int32_t gols1;             // 8
    int32_t gols2;             // 12
    int32_t renda;             // 16: gate receipts, whole units
    int32_t publico;           // 20: total attendance
    int32_t setores[4];        // 24: geral, arquibancada, cadeiras, camarotes
    uint8_t zero1[8];          // 40
    int32_t tipo;              // 48: competition kind
    int32_t rodada;            // 52
    int32_t turno;             // 56
    int32_t grupo;             // 60: state, country row or continental block
    data_ data;                // 64: date of the match day
    uint8_t penaltis;          // 72: decided on penalties
    uint8_t zero2[3];          // 73
    int32_t golspenaltis[2];   // 76: shoot-out goals of the tie's first and second club
    int32_t jogadores1[11];    // 84: home players on the pitch at the end
    int32_t jogadores2[11];    // 128
    uint8_t zero3[176];        // 172
    int32_t posicoes1[11];     // 348: position codes of the home players
    int32_t posicoes2[11];     // 392
    uint8_t zero4[88];         // 436
    int32_t estatisticas1[6];  // 524: possession, balls won, shots, wrong passes, fouls, completed
                               // passes
    int32_t estatisticas2[6];  // 548
    int32_t estilos[2];        // 572
    int32_t ataques[2];        // 580
    int32_t marcacoes[2];      // 588
    uint8_t zero5[4];          // 596
};
static_assert(sizeof(sumula_) == 600 && std::is_trivially_copyable_v<sumula_>);
static_assert(offsetof(sumula_, tipo) == 48 && offsetof(sumula_, data) == 64);
static_assert(offsetof(sumula_, penaltis) == 72 && offsetof(sumula_, golspenaltis) == 76);
static_assert(offsetof(sumula_, jogadores1) == 84 && offsetof(sumula_, jogadores2) == 128);
static_assert(offsetof(sumula_, posicoes1) == 348 && offsetof(sumula_, posicoes2) == 392);
static_assert(offsetof(sumula_, estatisticas1) == 524 && offsetof(sumula_, estatisticas2) == 548);
static_assert(offsetof(sumula_, estilos) == 572 && offsetof(sumula_, ataques) == 580);
static_assert(offsetof(sumula_, marcacoes) == 588);

// A row of the results archive (every match of kinds 0..6 and 10 ever played).
struct resultado_ {
    int32_t time1;      // 0
    int32_t time2;      // 4
    int32_t gols1;      // 8
    int32_t gols2;      // 12
    int32_t temporada;  // 16
    int32_t tipo;       // 20
};
static_assert(sizeof(resultado_) == 24 && std::is_trivially_copyable_v<resultado_>);
static_assert(offsetof(resultado_, temporada) == 16 && offsetof(resultado_, tipo) == 20);

// A title or placing of a competition (champion's row just before the runner-up's).
struct titulo_ {
    int32_t temporada;   // 0
    int32_t campeonato;  // 4: index in `campeonatos`, 0 not found
    int32_t time;        // 8: club row
    int32_t colocacao;   // 12: 1 champion, 2 runner-up, 3, 4
    int32_t tecnico;  // 16: manager; 50000 + selecoes row for a national team without one; -1 none
};
static_assert(sizeof(titulo_) == 20 && std::is_trivially_copyable_v<titulo_>);
static_assert(offsetof(titulo_, colocacao) == 12 && offsetof(titulo_, tecnico) == 16);

// Champions by kind.
struct campeao_ {
    int32_t temporada;  // 0
    int32_t tipo;       // 4: competition kind
    int32_t time;       // 8: club row (country id for kinds 7..9)
    int32_t tecnico;    // 12
    int32_t divisao;    // 16: division (kind 1), state (kind 3), else -1
    int32_t colocacao;  // 20: 1 or 2
    int32_t pais;       // 24: country, or continental block for kinds 4 and 6
};
static_assert(sizeof(campeao_) == 28 && std::is_trivially_copyable_v<campeao_>);
static_assert(offsetof(campeao_, divisao) == 16 && offsetof(campeao_, pais) == 24);

// Top-scorer archive.
struct artilheiro_ {
    int32_t temporada;   // 0
    int32_t campeonato;  // 4: competition index
    int32_t time;        // 8
    int32_t jogador;     // 12
    int32_t reservado1;  // 16: always 0
    int32_t gols;        // 20
    int32_t reservado2;  // 24: always 0
};
static_assert(sizeof(artilheiro_) == 28 && std::is_trivially_copyable_v<artilheiro_>);
static_assert(offsetof(artilheiro_, jogador) == 12 && offsetof(artilheiro_, gols) == 20);

// Season placing of a club.
struct colocacao_ {
    int32_t time;       // 0
    int32_t temporada;  // 4
    int32_t tipo;       // 8
    int32_t colocacao;  // 12: placing code by kind
    int32_t divisao;    // 16: division (kind 1), state level (kind 3)
};
static_assert(sizeof(colocacao_) == 20 && std::is_trivially_copyable_v<colocacao_>);
static_assert(offsetof(colocacao_, colocacao) == 12 && offsetof(colocacao_, divisao) == 16);

// A candidate for Brazil's regional division, appended when a state's
// group stage ends: {club, state, place, level, points, goals for, human}.
struct colocacaoestadual_ {
    int32_t time;     // 0
    int32_t estado;   // 4
    int32_t posicao;  // 8: place in its group (1, 2 for the finalists)
    int32_t grupo;    // 12: group level
    int32_t pontos;   // 16
    int32_t golspro;  // 20
    uint8_t humano;   // 24
    uint8_t reservado[3];
};
static_assert(sizeof(colocacaoestadual_) == 28 && std::is_trivially_copyable_v<colocacaoestadual_>);
static_assert(offsetof(colocacaoestadual_, golspro) == 20 &&
              offsetof(colocacaoestadual_, humano) == 24);

// The transfer log.
struct transferencia_ {
    int32_t jogador;   // 0
    uint8_t zero1[4];  // 4
    data_ data;        // 8: date of the move
    int32_t de;        // 16: club left
    int32_t para;      // 20: club joined
    int32_t valor;     // 24: fee in whole units, 0 for a loan move
    uint8_t zero2[4];  // 28
};
static_assert(sizeof(transferencia_) == 32 && std::is_trivially_copyable_v<transferencia_>);
static_assert(offsetof(transferencia_, data) == 8 && offsetof(transferencia_, de) == 16);
static_assert(offsetof(transferencia_, para) == 20 && offsetof(transferencia_, valor) == 24);

// The manager-move log.
struct trocatecnico_ {
    int32_t tecnico;    // 0
    int32_t temporada;  // 4
    int32_t time;       // 8
};
static_assert(sizeof(trocatecnico_) == 12 && std::is_trivially_copyable_v<trocatecnico_>);
static_assert(offsetof(trocatecnico_, time) == 8);

// A player's season row, key (player, season, club).
struct temporadajogador_ {
    int32_t jogador;    // 0
    int32_t gols;       // 4
    int32_t amarelos;   // 8
    int32_t vermelhos;  // 12
    int32_t jogos;      // 16
    int32_t contusoes;  // 20
    int32_t temporada;  // 24
    int32_t time;       // 28
};
static_assert(sizeof(temporadajogador_) == 32 && std::is_trivially_copyable_v<temporadajogador_>);
static_assert(offsetof(temporadajogador_, temporada) == 24 &&
              offsetof(temporadajogador_, time) == 28);

// A manager's season row, key (manager, season, club).
struct temporadatecnico_ {
    int32_t tecnico;    // 0
    int32_t jogos;      // 4
    int32_t vitorias;   // 8
    int32_t derrotas;   // 12
    int32_t pontos;     // 16: ranking points earned
    int32_t titulos;    // 20
    int32_t time;       // 24
    int32_t temporada;  // 28
};
static_assert(sizeof(temporadatecnico_) == 32 && std::is_trivially_copyable_v<temporadatecnico_>);
static_assert(offsetof(temporadatecnico_, time) == 24 &&
              offsetof(temporadatecnico_, temporada) == 28);

// Goals (`estatgols`) or games (`estatjogos`) of a player in one competition.
struct estatistica_ {
    int32_t jogador;     // 0
    int32_t total;       // 4
    int32_t campeonato;  // 8: competition index
    int32_t time;        // 12: club when the first goal or game was recorded
};
static_assert(sizeof(estatistica_) == 16 && std::is_trivially_copyable_v<estatistica_>);
static_assert(offsetof(estatistica_, campeonato) == 8 && offsetof(estatistica_, time) == 12);

}  // namespace vz
