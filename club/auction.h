#pragma once
// Selling a human's player (at an asking price, or by auction at once) and
// the auction itself. The auction runs lot by lot as a small state machine
// that explicit calls drive: the auction screen's "Ofertar" and its timer, or
// a headless run through the decisions.
//
//   abreleilao -> [lances: each human club that can pay bids in turn]
//              -> resultado (sold or "Não houve compradores")
//              -> tiqueleilao: the next lot (back to lances) or fechado
//
// A lot of the day's auction is a listed player of a computer club; a human's
// own lot comes from the sale dialog with its start price. After the humans'
// bids, computer clubs may outbid them.
#include <cstdint>
#include <string>

#include "shell/basic_types.h"

namespace vz {

struct World;

enum class FaseLeilao {
    lances,     // `licitante` is to bid (ofertaleilao)
    resultado,  // the lot is decided; the screen waits 2.5 s, then tiqueleilao
    fechado,    // over: the day's main screen (or the sale's) opens
};

struct estadoleilao_ {
    // Set by the opener.
    int loteleilao = -1;             // the lot's player; -1: the auction picks it
    bool leilaovenda = false;        // opened by the sale dialog: one lot only
    bool lotehumano = false;         // a human's own lot with his start price
    int32_t precoinicialhumano = 0;  // that price, whole units
    int lotesleilao = 0;             // lots left in the day's auction
    // The lot under way.
    int32_t precoinicial = 0;
    int vendedorleilao = -1;
    int inicioleilao = 0;  // where club searches start
    int ultimocompradorleilao = -1;
    int licitante = -1;        // the human club bidding now
    int posicaolicitante = 0;  // the humans-list slot after it
    int32_t maiorlance = 0;    // the best human bid
    int timemaiorlance = 0;
    bool lancehumano = false;
    // Where it stands.
    FaseLeilao fase = FaseLeilao::fechado;
    int temporizador = 0;  // after a result: 1 ends the auction, 2 opens the next lot
    bool vendido = false;  // the result of the lot
    int comprador = -1;
    int32_t preco = 0;
};

// The main screen's margin of the auction (`fatorleilao`): a draw on 10
// gives 0 (0..3), 0.1 (4..7) or -0.1 (8..9).
void sorteiamargemleilao(World& w);

// Opens the auction on its first lot.
void abreleilao(World& w, estadoleilao_& l);
// "Ofertar": the bidder offers `lance` whole units. False when his cash is
// positive but below the bid: he bids again ("Valor maior que seu dinheiro
// em caixa").
bool ofertaleilao(World& w, estadoleilao_& l, int32_t lance);
// The screen's timer after a result: the next lot, or the end.
void tiqueleilao(World& w, estadoleilao_& l);
// Runs the whole auction without a screen: each bid is asked to the
// decisions (no bid without display), each result followed by the tick.
void jogaleilao(World& w, estadoleilao_& l);
// The day's auction without a screen (headless careers): opens the auction
// of `lotes` lots (`jogador` the first lot, -1 drawn) and plays every lot to
// its end, the humans' bids asked to the decisions.
void jogaleilaododia(World& w, int lotes, int jogador);

// The texts of the screen (UTF-8).
std::string textolicitante(const World& w, const estadoleilao_& l);
std::string textoresultadoleilao(const World& w, const estadoleilao_& l);

// What the bidding page shows of the lot under way (UTF-8).
struct FichaLeilao {
    std::string vendedor;  // seller + " está leiloando o jogador:"
    std::string nome;
    std::string posicao;  // position initial and side: "M(D)"
    std::string forca, caracteristica, idade, salario, jogos, amarelos, energia;
    int nacionalidade = 0;
    std::string pais;
    std::string situacao;  // suspended, injured, or empty
    std::string precoinicial;
};
FichaLeilao fichaleilao(const World& w, const estadoleilao_& l);
// A price box of the sale dialog: a value in thousands, round(value / 10 000)
// div 1000.
int32_t milharesvenda(moeda valor);

// The sale dialog. By auction: the player becomes the human's own lot at
// `milhares` thousands (0: 100) and the auction opens. At an asking price: he
// is listed at `milhares` thousands (0: 100). False when the player is not a
// human club's own (on loan there, or no club).
bool leiloajogador(World& w, estadoleilao_& l, int jogador, int32_t milhares);
bool colocaavenda(World& w, int jogador, int32_t milhares);

}  // namespace vz
