#pragma once
// geral_: the single main record of a career (5352 bytes), stored whole, as
// raw bytes, in every saved career. Reserved ranges carry no meaning but keep
// their bytes: they are written as they stand and read back unchanged.
//
// The layout has no implicit padding (every field sits on its natural
// alignment); the static_asserts below pin the size and every offset.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// Foreign clubs added for the continental cups (offset 384 of geral_, 3780
// bytes): row r = 1..44 belongs to the r-th country of the world builder's
// foreign-club list; row 0 is never filled. Entries k = 1..20 of row r are
// club rows; the row's count is kept apart, after all entries.
struct estrangeiros_ {
    static constexpr int kLinhas = 44;    // rows 1..44 (row 0 unused)
    static constexpr int kPorLinha = 20;  // entries 1..20

    int32_t clubes[kLinhas + 1][kPorLinha];  // [r][k-1]
    int32_t quantidade[kLinhas + 1];         // [r], 0..20

    int32_t& clube(int r, int k) { return clubes[checkRow(r)][checkEntry(k) - 1]; }
    int32_t clube(int r, int k) const { return clubes[checkRow(r)][checkEntry(k) - 1]; }
    int32_t& contagem(int r) { return quantidade[checkRow(r)]; }
    int32_t contagem(int r) const { return quantidade[checkRow(r)]; }

private:
    static int checkRow(int r) {
        if (r < 0 || r > kLinhas) throw std::out_of_range("estrangeiros row");
        return r;
    }
    static int checkEntry(int k) {
        if (k < 1 || k > kPorLinha) throw std::out_of_range("estrangeiros entry");
        return k;
    }
};
static_assert(sizeof(estrangeiros_) == 3780);

struct geral_ {
    uint8_t reservado0[4];                        // 0
    int32_t versao;                               // 4: format version, always 11
    int32_t timeatual;                            // 8: club row of the human on turn
    uint8_t reservado12[4];                       // 12
    int32_t tecnicoatual;                         // 16: manager of the club on turn
    IndexedArray<int32_t, 1, 6> tecnicoshumanos;  // 20: manager row per human slot, -1 empty
    int32_t numtimes;                             // 44: clubs of the played leagues
    int32_t numextras;                            // 48: extra and foreign clubs after them
    uint8_t reservado52[4];                       // 52
    uint8_t reservado56[4];                       // 56
    int32_t rodada;                               // 60: league round
    int32_t turno;                                // 64: league turn 1 or 2
    uint8_t reservado68[52];                      // 68
    int32_t tipo;                                 // 120: competition kind of the day
    FixedString<50> nomesave;                     // 124: save file name
    uint8_t reservado175[1];                      // 175
    int32_t temporada;                            // 176: season index (year 2010 + temporada)
    int32_t paisinicial;                          // 180: country chosen at set-up, 202 custom
    int32_t velocidade;                           // 184: round clock interval (ms), human plays
    int32_t velocidade2;                          // 188: round clock interval (ms), no human
    int32_t salvarauto;                           // 192: autosave choice 0..3
    uint8_t vertrocatecnicos;                     // 196
    uint8_t intervalo;                            // 197
    uint8_t verpenalty;                           // 198
    uint8_t coresnalista;                         // 199
    uint8_t som;                                  // 200
    uint8_t negrito;                              // 201
    uint8_t manterescalacao;                      // 202
    uint8_t reservado203[1];                      // 203
    int32_t emails;                               // 204: contract-warning choice 0..3
    int32_t cores[5];                             // 208: list colours by position
    uint8_t reservado228[4];                      // 228
    int32_t ver[4];                               // 232: display choice per continental cup
    uint8_t renovaauto;                           // 248
    uint8_t copanacional;                         // 249
    uint8_t reservado250[2];                      // 250
    int32_t fasecopa;                             // 252
    int32_t rodadacopa;                           // 256
    int32_t jogocopa;                             // 260
    FixedString<30> nomecopa;                     // 264
    uint8_t reservado295[1];                      // 295
    int32_t numhumanos;                           // 296: 0..6
    IndexedArray<int32_t, 1, 6> humanos;          // 300: club row per human slot, -1 empty
    int32_t formato;                              // 324: 2 = divisions of 20, 4 = of 10
    int32_t dia;                                  // 328: calendar day 1..366
    uint8_t estaduaison;                          // 332
    uint8_t continentalon;                        // 333
    uint8_t continental2on;                       // 334
    uint8_t reservado335[4];                      // 335
    uint8_t copadomundoon;                        // 339
    uint8_t eurocopaon;                           // 340
    uint8_t copaamericaon;                        // 341
    uint8_t reservado342[2];                      // 342
    int32_t turnoestadual;                        // 344
    int32_t faseestadual;                         // 348
    uint8_t reservado352[4];                      // 352
    int32_t cont1[3];              // 356: first continental cup: group turn, round, leg
    int32_t cont2[3];              // 368: second continental cup: group turn, round, leg
    int32_t fasemundial;           // 380
    estrangeiros_ estrangeiros;    // 384
    int32_t gruposcont[4][8][4];   // 4164: [block][group-1][slot-1]
    uint8_t reservado4676[16];     // 4676
    int32_t gruposselecoes[8][4];  // 4692: [group-1][slot-1]
    uint8_t reservado4820[192];    // 4820
    int32_t numselhumanas;         // 5012
    int32_t selatual;              // 5016
    int32_t selhumanas[6];         // 5020: -1 empty
    int32_t fasetorneio;           // 5044
    int32_t rodadatorneio;         // 5048
    int32_t edicoes[3];            // 5052: World Cup, Copa América, Eurocopa
    uint8_t torneioencerrado;      // 5064
    uint8_t reservado5065[3];      // 5065
    int32_t sede;                  // 5068: host index (1-based)
    int32_t potes[4][8];           // 5072: [tier][k], -1 empty
    uint8_t rapido;                // 5200: fast mode
    FixedString<25> nometecnico;   // 5201
    FixedString<25> nometime;      // 5227
    uint8_t reservado5253[3];      // 5253
    int32_t convocacaofeita;       // 5256
    int32_t reavaliacaofeita;      // 5260
    uint8_t convocacaovista;       // 5264
    uint8_t sorteioreal;           // 5265
    uint8_t reservado5266[2];      // 5266
    IndexedArray<int32_t, 1, 12> arbitrosjogo;  // 5268: referee per match slot of the day
    uint8_t reservado5316[32];                  // 5316
    uint8_t regional;                           // 5348: Brazil's fourth division is regional
    uint8_t reservado5349[3];                   // 5349

    // Continental group tables: block 0..3 (0 and 1 for kind 4, 2 and 3 for
    // kind 6), group 1..8, slot 1..4.
    int32_t& grupocont(int bloco, int grupo, int slot) {
        return gruposcont[b4(bloco)][g8(grupo) - 1][s4(slot) - 1];
    }
    int32_t grupocont(int bloco, int grupo, int slot) const {
        return gruposcont[b4(bloco)][g8(grupo) - 1][s4(slot) - 1];
    }
    // National-team tournament groups: group 1..8, slot 1..4.
    int32_t& gruposelecao(int grupo, int slot) {
        return gruposselecoes[g8(grupo) - 1][s4(slot) - 1];
    }
    int32_t gruposelecao(int grupo, int slot) const {
        return gruposselecoes[g8(grupo) - 1][s4(slot) - 1];
    }

private:
    static int b4(int b) {
        if (b < 0 || b > 3) throw std::out_of_range("gruposcont block");
        return b;
    }
    static int g8(int g) {
        if (g < 1 || g > 8) throw std::out_of_range("group");
        return g;
    }
    static int s4(int s) {
        if (s < 1 || s > 4) throw std::out_of_range("group slot");
        return s;
    }
};

static_assert(std::is_trivially_copyable_v<geral_> && std::is_standard_layout_v<geral_>);
static_assert(sizeof(geral_) == 5352);
static_assert(offsetof(geral_, reservado0) == 0);
static_assert(offsetof(geral_, versao) == 4);
static_assert(offsetof(geral_, timeatual) == 8);
static_assert(offsetof(geral_, reservado12) == 12);
static_assert(offsetof(geral_, tecnicoatual) == 16);
static_assert(offsetof(geral_, tecnicoshumanos) == 20);
static_assert(offsetof(geral_, numtimes) == 44);
static_assert(offsetof(geral_, numextras) == 48);
static_assert(offsetof(geral_, reservado52) == 52);
static_assert(offsetof(geral_, reservado56) == 56);
static_assert(offsetof(geral_, rodada) == 60);
static_assert(offsetof(geral_, turno) == 64);
static_assert(offsetof(geral_, reservado68) == 68);
static_assert(offsetof(geral_, tipo) == 120);
static_assert(offsetof(geral_, nomesave) == 124);
static_assert(offsetof(geral_, reservado175) == 175);
static_assert(offsetof(geral_, temporada) == 176);
static_assert(offsetof(geral_, paisinicial) == 180);
static_assert(offsetof(geral_, velocidade) == 184);
static_assert(offsetof(geral_, velocidade2) == 188);
static_assert(offsetof(geral_, salvarauto) == 192);
static_assert(offsetof(geral_, vertrocatecnicos) == 196);
static_assert(offsetof(geral_, intervalo) == 197);
static_assert(offsetof(geral_, verpenalty) == 198);
static_assert(offsetof(geral_, coresnalista) == 199);
static_assert(offsetof(geral_, som) == 200);
static_assert(offsetof(geral_, negrito) == 201);
static_assert(offsetof(geral_, manterescalacao) == 202);
static_assert(offsetof(geral_, reservado203) == 203);
static_assert(offsetof(geral_, emails) == 204);
static_assert(offsetof(geral_, cores) == 208);
static_assert(offsetof(geral_, reservado228) == 228);
static_assert(offsetof(geral_, ver) == 232);
static_assert(offsetof(geral_, renovaauto) == 248);
static_assert(offsetof(geral_, copanacional) == 249);
static_assert(offsetof(geral_, reservado250) == 250);
static_assert(offsetof(geral_, fasecopa) == 252);
static_assert(offsetof(geral_, rodadacopa) == 256);
static_assert(offsetof(geral_, jogocopa) == 260);
static_assert(offsetof(geral_, nomecopa) == 264);
static_assert(offsetof(geral_, reservado295) == 295);
static_assert(offsetof(geral_, numhumanos) == 296);
static_assert(offsetof(geral_, humanos) == 300);
static_assert(offsetof(geral_, formato) == 324);
static_assert(offsetof(geral_, dia) == 328);
static_assert(offsetof(geral_, estaduaison) == 332);
static_assert(offsetof(geral_, continentalon) == 333);
static_assert(offsetof(geral_, continental2on) == 334);
static_assert(offsetof(geral_, reservado335) == 335);
static_assert(offsetof(geral_, copadomundoon) == 339);
static_assert(offsetof(geral_, eurocopaon) == 340);
static_assert(offsetof(geral_, copaamericaon) == 341);
static_assert(offsetof(geral_, reservado342) == 342);
static_assert(offsetof(geral_, turnoestadual) == 344);
static_assert(offsetof(geral_, faseestadual) == 348);
static_assert(offsetof(geral_, reservado352) == 352);
static_assert(offsetof(geral_, cont1) == 356);
static_assert(offsetof(geral_, cont2) == 368);
static_assert(offsetof(geral_, fasemundial) == 380);
static_assert(offsetof(geral_, estrangeiros) == 384);
static_assert(offsetof(geral_, estrangeiros) + offsetof(estrangeiros_, quantidade) == 3984);
static_assert(offsetof(geral_, gruposcont) == 4164);
static_assert(offsetof(geral_, reservado4676) == 4676);
static_assert(offsetof(geral_, gruposselecoes) == 4692);
static_assert(offsetof(geral_, reservado4820) == 4820);
static_assert(offsetof(geral_, numselhumanas) == 5012);
static_assert(offsetof(geral_, selatual) == 5016);
static_assert(offsetof(geral_, selhumanas) == 5020);
static_assert(offsetof(geral_, fasetorneio) == 5044);
static_assert(offsetof(geral_, rodadatorneio) == 5048);
static_assert(offsetof(geral_, edicoes) == 5052);
static_assert(offsetof(geral_, torneioencerrado) == 5064);
static_assert(offsetof(geral_, reservado5065) == 5065);
static_assert(offsetof(geral_, sede) == 5068);
static_assert(offsetof(geral_, potes) == 5072);
static_assert(offsetof(geral_, rapido) == 5200);
static_assert(offsetof(geral_, nometecnico) == 5201);
static_assert(offsetof(geral_, nometime) == 5227);
static_assert(offsetof(geral_, reservado5253) == 5253);
static_assert(offsetof(geral_, convocacaofeita) == 5256);
static_assert(offsetof(geral_, reavaliacaofeita) == 5260);
static_assert(offsetof(geral_, convocacaovista) == 5264);
static_assert(offsetof(geral_, sorteioreal) == 5265);
static_assert(offsetof(geral_, reservado5266) == 5266);
static_assert(offsetof(geral_, arbitrosjogo) == 5268);
static_assert(offsetof(geral_, reservado5316) == 5316);
static_assert(offsetof(geral_, regional) == 5348);
static_assert(offsetof(geral_, reservado5349) == 5349);

inline constexpr int32_t kVersaoFormato = 11;

}  // namespace vz
