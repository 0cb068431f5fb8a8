#pragma once
// jogador_: a player, a row of the World's `jogadores`. Saved with the career byte for byte: the
// layout has no implicit padding, and the asserts below pin its size and every offset.
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "shell/basic_types.h"

namespace vz {

// A player (table `jogadores`; row 0 holds no player). 280 bytes.
struct jogador_ {
    FixedString<20> nome;     // 0
    uint8_t idolo;            // 21: idol (star) flag
    uint8_t reservado22[2];   // 22
    int32_t idade;            // 24: age in years
    int32_t nacionalidade;    // 28: country id
    int32_t time;             // 32: club row, -1 free (a national team's row while called up)
    int32_t posicao;          // 36: 0..4 (names in posicoes)
    int32_t forca;            // 40: strength 1..100
    int32_t lado;             // 44: 0 right ("D"), 1 left ("E")
    int32_t extra;            // 48: ninth column of the squad file; nothing reads it
    uint8_t reservado52[4];   // 52
    moeda salario;            // 56: weekly salary
    moeda passe;              // 64: transfer value
    moeda precovenda;         // 72: asking price while listed
    int32_t titular;          // 80: 1 starter, 2 bench, 0 none
    int32_t camisa;           // 84: shirt number 1..28, 0 none
    int32_t funcao;           // 88: role within the position
    int32_t caract1;          // 92: characteristic 0..13
    int32_t caract2;          // 96: characteristic 0..13
    uint8_t reservado100[4];  // 100
    data_ contundidoate;      // 104: injured until
    data_ contratoate;        // 112: contract end (loan end while on loan)
    int32_t energia;          // 120: 0..100
    uint8_t jogou;            // 124: took part in today's match
    uint8_t avenda;           // 125: on the transfer list
    uint8_t reservado126[2];  // 126
    float evolucao;           // 128: strength growth accumulator
    uint8_t reservado132[1];  // 132
    uint8_t recemchegado;     // 133: joined this round
    uint8_t emcampo;          // 134: on the pitch in the current match
    uint8_t reservado135[1];  // 135
    int32_t auxjogo;          // 136: per-match counter
    int32_t amarelos[kNumTiposCampeonato];    // 140: yellow cards per kind
    int32_t suspensoes[kNumTiposCampeonato];  // 184: suspension matches left per kind
    int32_t moral;                            // 228: 1..3
    int32_t moralaux;                         // 232
    uint8_t moralflag;                        // 236
    uint8_t reservado237[3];                  // 237
    int32_t renovacao;                        // 240
    uint8_t renovou;                          // 244
    uint8_t cansado;                          // 245: low-energy complaint sent
    uint8_t reservado246[2];                  // 246
    int32_t moraltempo;                       // 248: rounds left in the morale countdown
    int32_t avisocontrato;                    // 252: contract warnings sent 0..2
    int32_t emprestado;                       // 256: 0 none, 1 available for loan, 2 out on loan
    int32_t carreiragols;                     // 260
    int32_t carreiracartoes;                  // 264
    int32_t carreirajogos;                    // 268
    uint8_t negociado;                        // 272
    uint8_t reservado273[3];                  // 273
    int32_t negociadoaux;                     // 276
};
static_assert(std::is_trivially_copyable_v<jogador_> && std::is_standard_layout_v<jogador_>);
static_assert(sizeof(jogador_) == 280);
static_assert(offsetof(jogador_, nome) == 0);
static_assert(offsetof(jogador_, idolo) == 21);
static_assert(offsetof(jogador_, reservado22) == 22);
static_assert(offsetof(jogador_, idade) == 24);
static_assert(offsetof(jogador_, nacionalidade) == 28);
static_assert(offsetof(jogador_, time) == 32);
static_assert(offsetof(jogador_, posicao) == 36);
static_assert(offsetof(jogador_, forca) == 40);
static_assert(offsetof(jogador_, lado) == 44);
static_assert(offsetof(jogador_, extra) == 48);
static_assert(offsetof(jogador_, reservado52) == 52);
static_assert(offsetof(jogador_, salario) == 56);
static_assert(offsetof(jogador_, passe) == 64);
static_assert(offsetof(jogador_, precovenda) == 72);
static_assert(offsetof(jogador_, titular) == 80);
static_assert(offsetof(jogador_, camisa) == 84);
static_assert(offsetof(jogador_, funcao) == 88);
static_assert(offsetof(jogador_, caract1) == 92);
static_assert(offsetof(jogador_, caract2) == 96);
static_assert(offsetof(jogador_, reservado100) == 100);
static_assert(offsetof(jogador_, contundidoate) == 104);
static_assert(offsetof(jogador_, contratoate) == 112);
static_assert(offsetof(jogador_, energia) == 120);
static_assert(offsetof(jogador_, jogou) == 124);
static_assert(offsetof(jogador_, avenda) == 125);
static_assert(offsetof(jogador_, reservado126) == 126);
static_assert(offsetof(jogador_, evolucao) == 128);
static_assert(offsetof(jogador_, reservado132) == 132);
static_assert(offsetof(jogador_, recemchegado) == 133);
static_assert(offsetof(jogador_, emcampo) == 134);
static_assert(offsetof(jogador_, reservado135) == 135);
static_assert(offsetof(jogador_, auxjogo) == 136);
static_assert(offsetof(jogador_, amarelos) == 140);
static_assert(offsetof(jogador_, suspensoes) == 184);
static_assert(offsetof(jogador_, moral) == 228);
static_assert(offsetof(jogador_, moralaux) == 232);
static_assert(offsetof(jogador_, moralflag) == 236);
static_assert(offsetof(jogador_, reservado237) == 237);
static_assert(offsetof(jogador_, renovacao) == 240);
static_assert(offsetof(jogador_, renovou) == 244);
static_assert(offsetof(jogador_, cansado) == 245);
static_assert(offsetof(jogador_, reservado246) == 246);
static_assert(offsetof(jogador_, moraltempo) == 248);
static_assert(offsetof(jogador_, avisocontrato) == 252);
static_assert(offsetof(jogador_, emprestado) == 256);
static_assert(offsetof(jogador_, carreiragols) == 260);
static_assert(offsetof(jogador_, carreiracartoes) == 264);
static_assert(offsetof(jogador_, carreirajogos) == 268);
static_assert(offsetof(jogador_, negociado) == 272);
static_assert(offsetof(jogador_, reservado273) == 273);
static_assert(offsetof(jogador_, negociadoaux) == 276);

}  // namespace vz
