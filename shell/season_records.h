#pragma once
// Records of the season: fixtures, knockout slots, state championships,
// countries in play, continental qualifiers, calendar days and pairing rounds.
// Saved records are packed and laid out byte for byte; every offset is checked.
#include <cstddef>
#include <cstdint>

#include "shell/basic_types.h"

namespace vz {

#pragma pack(push, 1)

// partida_: one fixture of the season (table `partidas`). The two legs of a tie
// are consecutive records, first leg first.
struct partida_ {
    int32_t time1;  // home club of this leg; -1 until drawn
    int32_t time2;  // away club; -1 until drawn
    int32_t gols1;
    int32_t gols2;
    int32_t golspenaltis[2];  // shoot-out goals of the tie's first and second club
    int32_t tipo;             // competition kind
    int32_t rodada;           // round, phase or leg within the competition
    int32_t turno;            // leg; national cup: the tie's index in its phase; -1 super cup
    int32_t numconfronto;     // national cup: tie number counting down from 31; else -1
    int32_t reservado1;
    uint8_t jogado;  // played
    uint8_t reservado2[3];
    data_ data;       // match date
    int32_t lote;     // instance: country row, state, continental block or super-cup key
    int32_t renda;    // gate receipts
    int32_t publico;  // attendance
    int32_t reservado3;
};
static_assert(sizeof(partida_) == 72);
static_assert(offsetof(partida_, time1) == 0);
static_assert(offsetof(partida_, time2) == 4);
static_assert(offsetof(partida_, gols1) == 8);
static_assert(offsetof(partida_, gols2) == 12);
static_assert(offsetof(partida_, golspenaltis) == 16);
static_assert(offsetof(partida_, tipo) == 24);
static_assert(offsetof(partida_, rodada) == 28);
static_assert(offsetof(partida_, turno) == 32);
static_assert(offsetof(partida_, numconfronto) == 36);
static_assert(offsetof(partida_, reservado1) == 40);
static_assert(offsetof(partida_, jogado) == 44);
static_assert(offsetof(partida_, reservado2) == 45);
static_assert(offsetof(partida_, data) == 48);
static_assert(offsetof(partida_, lote) == 56);
static_assert(offsetof(partida_, renda) == 60);
static_assert(offsetof(partida_, publico) == 64);
static_assert(offsetof(partida_, reservado3) == 68);

// chave_: a knockout slot of the club world cup or of a national-team tournament.
struct chave_ {
    int32_t time1;
    int32_t time2;
    int32_t gols1;
    int32_t gols2;
    uint8_t reservado1[8];
    int32_t vencedor;           // side that went through
    FixedString<17> resultado;  // "2x1", with ";P:4x3" appended after a shoot-out
    uint8_t reservado2[2];
};
static_assert(sizeof(chave_) == 48);
static_assert(offsetof(chave_, time1) == 0);
static_assert(offsetof(chave_, time2) == 4);
static_assert(offsetof(chave_, gols1) == 8);
static_assert(offsetof(chave_, gols2) == 12);
static_assert(offsetof(chave_, reservado1) == 16);
static_assert(offsetof(chave_, vencedor) == 24);
static_assert(offsetof(chave_, resultado) == 28);
static_assert(offsetof(chave_, reservado2) == 46);

// estadual_: one of the 27 Brazilian state championships.
struct estadual_ {
    int32_t grupos[5][6];  // row r (level r + 1) of six club rows; -1 empty
    int32_t numgrupos;     // levels played, 0..4; 0 = no championship
    int32_t golsfinal[4];  // final: winner, runner-up goals in leg 1, then leg 2
    int32_t finalistas[2];
    uint8_t comhumano;
    uint8_t ativo;
    uint8_t encerrado;  // the state's round of the day has been played
    uint8_t reservado;
};
static_assert(sizeof(estadual_) == 152);
static_assert(offsetof(estadual_, grupos) == 0);
static_assert(offsetof(estadual_, numgrupos) == 120);
static_assert(offsetof(estadual_, golsfinal) == 124);
static_assert(offsetof(estadual_, finalistas) == 140);
static_assert(offsetof(estadual_, comhumano) == 148);
static_assert(offsetof(estadual_, ativo) == 149);
static_assert(offsetof(estadual_, encerrado) == 150);
static_assert(offsetof(estadual_, reservado) == 151);

// pais_: a country whose leagues are played.
struct pais_ {
    int32_t divisoes[4][20];  // club rows of divisions 1..4; a division of 10 uses 10 slots
    int32_t pais;             // country id
    int32_t numdivisoes;
    int32_t timesdopais;
    uint8_t comhumano;
    uint8_t reservado1[3];
    int32_t classificacaofinal[4][20];  // each division's table in standing order
    uint8_t mostrarjogos;
    uint8_t reservado2[3];
};
static_assert(sizeof(pais_) == 660);
static_assert(offsetof(pais_, divisoes) == 0);
static_assert(offsetof(pais_, pais) == 320);
static_assert(offsetof(pais_, numdivisoes) == 324);
static_assert(offsetof(pais_, timesdopais) == 328);
static_assert(offsetof(pais_, comhumano) == 332);
static_assert(offsetof(pais_, reservado1) == 333);
static_assert(offsetof(pais_, classificacaofinal) == 336);
static_assert(offsetof(pais_, mostrarjogos) == 656);
static_assert(offsetof(pais_, reservado2) == 657);

// classificados_: a country's clubs for the continental cups in order of
// precedence (entry 0 = place 1); -1 where there is none. Not saved.
struct classificados_ {
    int32_t times[10];
    int32_t reservado;
};
static_assert(sizeof(classificados_) == 44);
static_assert(offsetof(classificados_, times) == 0);

#pragma pack(pop)

// diacalendario_: a day of the season (table `calendario` [1..366], not saved).
// Laid out with natural alignment: the date sits on an 8-byte boundary.
struct diacalendario_ {
    int32_t dia;  // the day's number, equal to its index
    int32_t reservado1;
    data_ data;    // 1 January of the season's year plus dia - 1
    int32_t tipo;  // competition kind, -1 free, -2 kept, 1001 tournament eve
    int32_t reservado2;
};
static_assert(sizeof(diacalendario_) == 24);
static_assert(offsetof(diacalendario_, dia) == 0);
static_assert(offsetof(diacalendario_, data) == 8);
static_assert(offsetof(diacalendario_, tipo) == 16);

// rodadas: one round of a pairing table (up to ten pairs of positions). A
// working row only.
struct rodadas {
    int32_t jogos[10][2];
    int32_t reservado[3];
};
static_assert(sizeof(rodadas) == 92);
static_assert(offsetof(rodadas, jogos) == 0);

}  // namespace vz
