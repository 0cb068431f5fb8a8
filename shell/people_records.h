#pragma once
// Records of players, clubs, managers, national teams, club accounts, the
// competition list, referees and the reference ticket prices. Every saved
// record is laid out byte for byte as in a saved career: the layouts have no
// implicit padding, and the static_asserts pin the size and every offset.
// Reserved ranges carry no meaning but keep their bytes.
#include <cstddef>
#include <cstdint>
#include <string>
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

// A manager, human or computer (table `tecnicos`). 128 bytes.
struct tecnico_ {
    FixedString<25> nome;     // 0
    uint8_t reservado26[2];   // 26
    int32_t time;             // 28: current club row, -1 none
    int32_t timeanterior;     // 32: previous club row, -1 none
    int32_t divisaooferta;    // 36: division whose clubs make him offers (0 = lowest)
    int32_t pontos;           // 40: ranking points, national list
    int32_t pontosint;        // 44: ranking points, international list
    uint8_t novo;             // 48: new human manager
    uint8_t humano;           // 49
    uint8_t afastado;         // 50: a human removed from the game (kept for the archives)
    uint8_t reservado51;      // 51
    int32_t carencia;         // 52: rounds of grace (5 when he takes a club)
    uint8_t naselecao;        // 56: also coaches a national team
    uint8_t reservado57[3];   // 57
    int32_t pais;             // 60: country id
    uint8_t empregado;        // 64: has a club
    uint8_t reservado65[3];   // 65
    int32_t conquistas[7];    // 68: titles per kind 0..6
    uint8_t reservado96[12];  // 96
    int32_t conquistasdiv2;   // 108
    int32_t conquistasdiv3;   // 112
    int32_t conquistasdiv4;   // 116
    int32_t reservado;        // 120: 0 at creation
    uint8_t reservado124[4];  // 124
};
static_assert(std::is_trivially_copyable_v<tecnico_> && std::is_standard_layout_v<tecnico_>);
static_assert(sizeof(tecnico_) == 128);
static_assert(offsetof(tecnico_, nome) == 0);
static_assert(offsetof(tecnico_, reservado26) == 26);
static_assert(offsetof(tecnico_, time) == 28);
static_assert(offsetof(tecnico_, timeanterior) == 32);
static_assert(offsetof(tecnico_, divisaooferta) == 36);
static_assert(offsetof(tecnico_, pontos) == 40);
static_assert(offsetof(tecnico_, pontosint) == 44);
static_assert(offsetof(tecnico_, novo) == 48);
static_assert(offsetof(tecnico_, humano) == 49);
static_assert(offsetof(tecnico_, afastado) == 50);
static_assert(offsetof(tecnico_, reservado51) == 51);
static_assert(offsetof(tecnico_, carencia) == 52);
static_assert(offsetof(tecnico_, naselecao) == 56);
static_assert(offsetof(tecnico_, reservado57) == 57);
static_assert(offsetof(tecnico_, pais) == 60);
static_assert(offsetof(tecnico_, empregado) == 64);
static_assert(offsetof(tecnico_, reservado65) == 65);
static_assert(offsetof(tecnico_, conquistas) == 68);
static_assert(offsetof(tecnico_, reservado96) == 96);
static_assert(offsetof(tecnico_, conquistasdiv2) == 108);
static_assert(offsetof(tecnico_, conquistasdiv3) == 112);
static_assert(offsetof(tecnico_, conquistasdiv4) == 116);
static_assert(offsetof(tecnico_, reservado) == 120);
static_assert(offsetof(tecnico_, reservado124) == 124);

// A national team in play (table `selecoes`). 48 bytes. It and its club row
// point at each other: selecao_.time is the club row, and that club row's
// `estado` holds this row's index.
struct selecao_ {
    int32_t pais;             // 0: country id (= number of its file)
    int32_t continente;       // 4: continent code 0..5
    FixedString<30> tecnico;  // 8: coach name
    uint8_t reservado39[1];   // 39
    int32_t nivel;            // 40
    int32_t time;             // 44: club row that plays as this team
};
static_assert(std::is_trivially_copyable_v<selecao_> && std::is_standard_layout_v<selecao_>);
static_assert(sizeof(selecao_) == 48);
static_assert(offsetof(selecao_, pais) == 0);
static_assert(offsetof(selecao_, continente) == 4);
static_assert(offsetof(selecao_, tecnico) == 8);
static_assert(offsetof(selecao_, reservado39) == 39);
static_assert(offsetof(selecao_, nivel) == 40);
static_assert(offsetof(selecao_, time) == 44);

// A club's season accounts in whole money units (table `financas`, same
// index as `times`). 56 bytes. The season rollover clears every field
// except the bank debt `divida`.
struct financa_ {
    int32_t reservado1;  // 0: cleared with the row
    int32_t folha;       // 4: weekly wage bill
    int32_t salarios;    // 8: wages paid this season
    int32_t reservado2;  // 12: cleared with the row
    int32_t ingressos;   // 16: ticket income
    int32_t estadio;     // 20: stadium spending
    int32_t vendas;      // 24: player sales
    int32_t compras;     // 28: player purchases
    int32_t divida;      // 32: bank debt
    int32_t premios;     // 36: prize money
    int32_t juros;       // 40: last weekly interest
    int32_t patrocinio;  // 44: sponsorship
    int32_t diversos;    // 48: miscellaneous
    int32_t multas;      // 52: contract termination fines
};
static_assert(std::is_trivially_copyable_v<financa_> && std::is_standard_layout_v<financa_>);
static_assert(sizeof(financa_) == 56);
static_assert(offsetof(financa_, reservado1) == 0);
static_assert(offsetof(financa_, folha) == 4);
static_assert(offsetof(financa_, salarios) == 8);
static_assert(offsetof(financa_, reservado2) == 12);
static_assert(offsetof(financa_, ingressos) == 16);
static_assert(offsetof(financa_, estadio) == 20);
static_assert(offsetof(financa_, vendas) == 24);
static_assert(offsetof(financa_, compras) == 28);
static_assert(offsetof(financa_, divida) == 32);
static_assert(offsetof(financa_, premios) == 36);
static_assert(offsetof(financa_, juros) == 40);
static_assert(offsetof(financa_, patrocinio) == 44);
static_assert(offsetof(financa_, diversos) == 48);
static_assert(offsetof(financa_, multas) == 52);

// An entry of the competition list (table `campeonatos`; entry 0 is the
// friendly {0, -1, -1}). 12 bytes. `pais`: country id for kinds 1 and 2,
// state id 0..26 for kind 3, else -1. `divisao`: division 1..4 for kind 1,
// level 1.. for kind 3, continent for kinds 4, 6 and 10 (0 Europe,
// 1 South America), else -1.
struct campeonato_ {
    int32_t tipo;     // 0
    int32_t pais;     // 4
    int32_t divisao;  // 8

    friend bool operator==(const campeonato_&, const campeonato_&) = default;
};
static_assert(std::is_trivially_copyable_v<campeonato_> && std::is_standard_layout_v<campeonato_>);
static_assert(sizeof(campeonato_) == 12);
static_assert(offsetof(campeonato_, tipo) == 0);
static_assert(offsetof(campeonato_, pais) == 4);
static_assert(offsetof(campeonato_, divisao) == 8);

// A referee (table `arbitros` [1..42], filled at start-up, never saved, so
// it holds its name as an ordinary string).
struct arbitro_ {
    std::string nome;
    int32_t tecnica = 0;  // technique 3..5 ("Técnica:")
    int32_t rigor = 0;    // strictness 2..5 ("Rigor:")
    int32_t origem = 0;   // 29 (Brazil) domestic, 1 international
};

// Reference ticket prices by economy class 0..4 (0 = no division) and stadium
// sector 1..4 (geral, arquibancada, cadeiras, camarotes). 80 bytes, saved.
using precoingresso_ = IndexedArray<IndexedArray<int32_t, 1, 4>, 0, 4>;
static_assert(sizeof(precoingresso_) == 80 && std::is_trivially_copyable_v<precoingresso_>);

}  // namespace vz
