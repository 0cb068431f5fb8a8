#pragma once
// Contract renewal. The human manager offers one of his players a weekly
// salary for 6, 12 or 24 months; the player's demand comes from his salary
// demand, the length and the club's league position. An offer that meets it
// is signed at once, a lower one brings the player's counter-demand (a
// question of the decisions), one far above it is refused as over the limit.
#include <cstdint>
#include <string>

namespace vz {

struct World;

// The lengths a contract is offered for, in months, in the order of the
// contract dialog's length box ("6 meses", "1 ano", "2 anos").
inline constexpr int kMesesContrato[3] = {6, 12, 24};

// What the contract dialog shows when it opens on a player: his name, his
// salary in whole units (rounded; the new-salary box starts at it) and the
// end of his contract, "Contrato termina em: dd/mm/aaaa", or "Contrato
// termina em: expirado" once the date has passed. All UTF-8, plain text.
struct TelaContrato {
    std::string nome;
    int32_t salario = 0;
    std::string salarioatual;  // formatanumero(salario)
    std::string termino;
};
TelaContrato telacontrato(const World& w, int jogador);
// The counter-demand as the player says it: "$" + the amount.
std::string textoexigencia(int32_t salarioexigido);

// The demand (whole units) of the player for a contract of `meses` months
// (6, 12 or 24) at his club.
int32_t exigenciacontrato(const World& w, int jogador, int meses);

enum class Contrato {
    assinado,       // signed at the salary offered, or at the counter-demand
    acimadolimite,  // refused: far above the player's demand (mensagem)
    recusado,       // the manager turned down the counter-demand
    invalido,       // no such player, a player on loan, an offer of 0 or less
};
struct ResultadoContrato {
    Contrato resultado = Contrato::invalido;
    int32_t salario = 0;    // the salary signed, whole units
    int32_t exigencia = 0;  // the player's demand
    std::string mensagem;   // the message box's text (UTF-8)
};
// "Oferecer": offers `oferta` whole units a week for `meses` months.
ResultadoContrato ofertacontrato(World& w, int jogador, int meses, int32_t oferta);

// Signs a new contract at `salario` whole units for `meses` months: the
// player leaves the transfer list, and a raise of more than 30 % on the
// amount the manager typed (`digitado`) lifts his morale and brings his
// thanks (news). The club's wage bill is recomputed.
void novocontrato(World& w, int jogador, int32_t salario, int meses, int32_t digitado);

// Keeps a club's players whose contracts have ended for 12 weeks more from
// today at their salaries, as the options' automatic renewal of ended
// contracts does; a player on loan at the club (his date is the loan's end)
// is left as he is. Returns how many were kept. Headless careers call it
// for every human club at each day's start: nobody answers a human club's
// contract warnings there, and a career taken up at the desktop must not
// find the squad short of players under contract.
int renovacontratosencerrados(World& w, int time);

}  // namespace vz
