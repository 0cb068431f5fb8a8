#pragma once
// Offers for players, both ways. A human manager bids for another club's
// player from the club browser: a computer seller answers by a fixed rule
// (`avaliaproposta`), a human seller in person (through the decisions); the
// player then may refuse to come down in reputation or ask for a raise
// (`interessejogador`). A computer club that gives up the only player it had
// at a position buys a replacement at once (`comprasubstituto`). Before a
// round a computer club may offer to buy one of the human's players.
//
// The deals are plain functions; the questions of the dialogs go through
// the decisions (shell/decisions.h).
#include <cstdint>
#include <string>

#include "shell/basic_types.h"

namespace vz {

struct World;

// The computer seller's answer to an offer of `valor` whole units from club
// `comprador` for the player.
struct AvaliacaoProposta {
    bool aceita = false;
    bool reposicao = false;     // the seller must buy a replacement after the sale
    int posicaoreposicao = 0;   // at this position
    bool exigeaumento = false;  // the deal stands if the player gets a raise
    float fatoraumento = 1;     // the raise over his salary (1.0 = +100 %)
    std::string mensagem = "Sua proposta não foi aceita";  // shown when it fails (UTF-8)
};
AvaliacaoProposta avaliaproposta(const World& w, int jogador, int comprador, int32_t valor);

// The player's wishes toward club `comprador`: he may refuse to join a club
// of lower reputation, or ask for a raise.
struct InteresseJogador {
    bool recusou = false;
    bool semexigencia = true;
    bool exigeaumento = false;
    float fatoraumento = 1;
};
InteresseJogador interessejogador(const World& w, int jogador, int comprador);

// The salary the player asks to join: his salary plus the raise, whole units.
int32_t salariopedido(const World& w, int jogador, bool exigeaumento, float fatoraumento);
// The text of the salary demand (UTF-8): "Para jogar no seu clube ... Deseja aceitar?".
std::string textoaumento(const World& w, int jogador, float fatoraumento, int32_t salario);

// "Você não pode adquirir mais jogadores pois já têm o limite de 28 no seu elenco".
extern const char* const kLimiteElenco;

// Whether the club's cash covers `valor` whole units (an offer, a price).
bool caixasuficiente(const World& w, int time, int32_t valor);

// The club buys one player of the position near the strength within the
// budget (whole units) from a computer club that can spare one.
void comprasubstituto(World& w, int time, int posicao, int forca, int32_t orcamento);

// How an offer or a purchase ended.
enum class Negocio {
    comprado,          // the player joined the buyer
    recusadovendedor,  // the selling club said no (mensagem tells why)
    vendedornegou,     // the selling human manager answered "Não"
    jogadorrecusou,    // the player refused to join (mensagem)
    aumentorecusado,   // the buyer turned down the player's salary demand
    invalido,  // not allowed now (squad full, cash short, same club, ...): mensagem says why
};
struct ResultadoNegocio {
    Negocio resultado = Negocio::invalido;
    std::string mensagem;  // the message line's text (UTF-8), empty when none
    bool aumento = false;  // bought after the buyer accepted the player's salary demand
};
// Whether the club's squad (`numjogadores`) has room for one more: fewer
// than 28 players.
bool vaganoelenco(const World& w, int time);

// "Propor compra": club `comprador` bids `valor` whole units for a player of
// another club. The buyer must have the cash and fewer than 28 players.
ResultadoNegocio fazproposta(World& w, int jogador, int comprador, int32_t valor);

// The club browser's "Comprar": club `comprador` buys a listed player at his
// asking price (the player may still refuse or ask for a raise).
ResultadoNegocio compralistado(World& w, int jogador, int comprador);

// The club browser's buttons for the selected player of club `exibido`, as
// seen by the human club `usuario`.
enum class EstadoBotao { manter, ativo, inativo };
struct BotoesNavegador {
    EstadoBotao oferta = EstadoBotao::manter;  // "Fazer uma oferta"
    bool comprar = false;                      // "Comprar"
    bool emprestimo = false;                   // "Pegar por empréstimo"
};
BotoesNavegador botoesnavegador(const World& w, int jogador, int exibido, int usuario);
// "Comprar" after switching the player panel between card and history: the
// stricter rule (the player's value within the cash, squad below 25, the
// club keeps 11 available players and its only goalkeeper).
bool comprarnohistorico(const World& w, int jogador, int exibido, int usuario);

// The price a computer club offers for a human's player (moeda): his value
// plus 25 to 60 % by a draw; 80 % of his asking price when he is listed at
// no more than that.
moeda propostacomputador(World& w, int jogador);
// A computer club offers to buy the player ("Proposta de compra"): the price
// is drawn, the question goes to the decisions, and on "Sim" the human's
// club sells (no news, no termination fine). True when sold.
bool respondepropostacomputador(World& w, int jogador, int comprador);

}  // namespace vz
