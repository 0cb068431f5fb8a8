#pragma once
// Loans: a player plays for another club for a fixed time while his owning
// club keeps him. The player really moves (his `time` is the borrower); a
// loan row remembers the owner and the end date, and the day loop sends him
// back. Every loan made in the game lasts 180 days.
#include <cstdint>
#include <string>

namespace vz {

struct World;

inline constexpr int kDiasEmprestimo = 180;

// Appends an active loan row.
void addemprestimo(World& w, int jogador, int dono, double fim);
// Moves the player to `time` as a loan move (no money, no fee, no contract
// weeks) with contract end `fim`; used to lend and to send back.
void emprestajogador(World& w, int jogador, int time, double fim);
// Ends every loan whose end date is not after `data`: the player goes back
// with 120 days of contract; an owner that already has more than 27 players
// is told (news 14) and the loan stays until there is room.
void devolveemprestimos(World& w, double data);
// Ends the player's loan at once: he returns to his owner for 180 days.
void cancelaemprestimo(World& w, int jogador);
// The borrowing club buys the player from his owner at his value.
void compraemprestado(World& w, int jogador);
// Closes the player's active loan row without moving him (he left the game).
void encerraemprestimo(World& w, int jogador);

// Players the club has borrowed (active loans whose player is now there).
int contarecebidos(const World& w, int time);
// The club's players away on loan (active loans it owns).
int contaemprestados(const World& w, int time);
// The club's players offered for loan (`emprestado` 1).
int contalistaemprestimo(const World& w, int time);

// Whether the player's club agrees to lend him to the human's club `usuario`
// (division and level rule of the club browser).
bool aceitaemprestimo(const World& w, int jogador, int usuario);

// The club browser's "Pegar por empréstimo": the human club `usuario`
// borrows a player his club offers for loan.
enum class Emprestimo { feito, limite, recusado, invalido };
struct ResultadoEmprestimo {
    Emprestimo resultado = Emprestimo::invalido;
    std::string mensagem;  // the message line's text (UTF-8), empty when done
};
ResultadoEmprestimo pegaemprestado(World& w, int jogador, int usuario);

// A computer club asks to borrow a player the human offered for loan: the
// question goes to the decisions; on "Sim" the loan is made. True when lent.
bool respondepropostaemprestimo(World& w, int jogador, int time);

}  // namespace vz
