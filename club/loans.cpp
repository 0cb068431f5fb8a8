/*
 * Lends players, sends them home, sells them to the borrower and answers questions about loans.
 * Two records must agree: the player's own `time` and `emprestado`, and a row in w.emprestimos
 * that holds the owner and the end date. A new loan appends its row and then moves the player
 * through emprestajogador; a return uses the same move, then clears `emprestado` and closes the
 * row. Closed rows stay in the table with `jogador` at -1, so loops over it have to skip them.
 */
#include "club/loans.h"

#include "club/internal.h"
#include "club/offers.h"
#include "club/transfers.h"
#include "club/values.h"
#include "matchday/matchday.h"
#include "news/news.h"
#include "shell/club_record.h"
#include "shell/loan_record.h"
#include "shell/player_record.h"
#include "shell/players_in_play.h"
#include "shell/world.h"

namespace vz {

using namespace economia_interno;

namespace {

// The first active loan row of the player, or -1.
int linhaemprestimo(const World& w, int jogador) {
    // Closed rows hold -1, so a valid player index can match only an active one.
    for (size_t i = 0; i < w.emprestimos.size(); ++i)
        if (w.emprestimos[i].jogador == jogador) return static_cast<int>(i);
    return -1;
}

}  // namespace

void addemprestimo(World& w, int jogador, int dono, double fim) {
    emprestimo_ e{};
    e.jogador = jogador;
    e.fim = fim;
    e.dono = dono;
    w.emprestimos.push_back(e);
}

// Serves both directions, and marks the player as on loan (`emprestado` 2) in either. A caller
// sending him home must therefore set it back to 0 after this call, not before. It neither adds
// nor closes a loan row.
void emprestajogador(World& w, int jogador, int time, double fim) {
    if (!w.jogadorValido(jogador)) return;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    // The old club and the club paying his wage are read before `time` is overwritten; afterwards
    // the wage could no longer be taken off the right bill.
    const int antigo = j.time;
    const int folhaantiga = clubefolha(w, jogador);
    j.time = time;
    mudouclube(w, jogador);
    j.camisa = 0;
    j.contratoate = fim;
    j.emprestado = 2;
    movefolha(w, jogador, folhaantiga, time);

    const bool antigohumano = w.timeValido(antigo) && w.times[static_cast<size_t>(antigo)].humano;
    const bool novohumano = w.timeValido(time) && w.times[static_cast<size_t>(time)].humano;
    if (antigohumano && novohumano) j.recemchegado = 1;

    // The value 0 marks the arrival as a loan rather than a sale.
    chegadajogador(w, jogador, antigo, time, 0);
}

// Meant to be run again as days pass: a loan held back by a full squad keeps its row open and is
// tried at the next call, with the owner told each time. A loan ending exactly on `data` is due.
void devolveemprestimos(World& w, double data) {
    for (size_t i = 0; i < w.emprestimos.size(); ++i) {
        emprestimo_& e = w.emprestimos[i];
        if (e.jogador == -1 || e.fim > data) continue;
        const int jogador = e.jogador;
        const int dono = e.dono;
        if (!w.jogadorValido(jogador)) {  // a row no player answers to any more
            e.jogador = -1;
            continue;
        }
        if (w.timeValido(dono) && elencocheio(w, dono)) {
            // No room at the owner (his players away with a national team
            // count, they come back to him): he is told, and the loan waits
            // for a place.
            addmensagem(w, dono, kMsgEmprestimo, 0, jogador, -1, -1);
            continue;
        }
        // The contract runs from today's calendar date, not from `data` or the loan's end. The row
        // is closed only after the move, and is reached again by index rather than through `e`.
        emprestajogador(w, jogador, dono, hoje(w) + 120);
        w.jogadores[static_cast<size_t>(jogador)].emprestado = 0;
        w.emprestimos[i].jogador = -1;
    }
}

void cancelaemprestimo(World& w, int jogador) {
    const int i = linhaemprestimo(w, jogador);
    if (i < 0 || !w.jogadorValido(jogador)) return;
    emprestajogador(w, jogador, w.emprestimos[static_cast<size_t>(i)].dono,
                    hoje(w) + kDiasEmprestimo);
    // Undoes the 2 that emprestajogador has just written; otherwise he would still count as on
    // loan at his own club.
    w.jogadores[static_cast<size_t>(jogador)].emprestado = 0;
    w.emprestimos[static_cast<size_t>(i)].jogador = -1;
}

void compraemprestado(World& w, int jogador) {
    const int i = linhaemprestimo(w, jogador);
    if (i < 0 || !w.jogadorValido(jogador)) return;
    jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    // The borrower is noted first, because `time` is about to be set back to the owner and the
    // sale needs him as the buyer.
    const int borrower = j.time;
    const int dono = w.emprestimos[static_cast<size_t>(i)].dono;
    // He is the owner's player again before the owner sells him: his wage
    // goes back to the owner's bill, so the sale moves it only once.
    movefolha(w, jogador, clubefolha(w, jogador), dono);
    j.time = dono;
    mudouclube(w, jogador);
    // The price is the player's `passe` rounded to whole units. Only after the sale are the loan
    // mark and the row cleared.
    transferejogador(w, jogador, borrower, static_cast<int32_t>(unidades(j.passe)));
    w.jogadores[static_cast<size_t>(jogador)].emprestado = 0;
    w.emprestimos[static_cast<size_t>(i)].jogador = -1;
}

// Closes each row that names the player, not just the first. His `time` and `emprestado` are left
// for the caller.
void encerraemprestimo(World& w, int jogador) {
    for (emprestimo_& e : w.emprestimos)
        if (e.jogador == jogador) e.jogador = -1;
}

int contarecebidos(const World& w, int time) {
    int n = 0;
    for (const emprestimo_& e : w.emprestimos)
        if (e.jogador != -1 && w.jogadorValido(e.jogador) &&
            w.jogadores[static_cast<size_t>(e.jogador)].time == time)
            ++n;
    return n;
}

int contaemprestados(const World& w, int time) {
    int n = 0;
    for (const emprestimo_& e : w.emprestimos)
        if (e.jogador != -1 && e.dono == time) ++n;
    return n;
}

int contalistaemprestimo(const World& w, int time) {
    int n = 0;
    if (time < 0) {
        // Players without a club have no squad list to walk, so a negative `time` scans the whole
        // table, from place 1.
        for (size_t p = 1; p < w.jogadores.size(); ++p)
            if (w.jogadores[p].time == time && w.jogadores[p].emprestado == 1) ++n;
        return n;
    }
    // A club's players are its list's.
    for (const int32_t p : elencoclube(w, time))
        if (w.jogadores[static_cast<size_t>(p)].emprestado == 1) ++n;
    return n;
}

// A lower division number is the higher division, so a borrower level with the owner or above him
// is accepted at once. Below that the league format decides by the owner's level: in format 4 a
// division 2 owner lends to division 4 at level 18 but not at 19. Pairs and formats without a
// rule, such as division 3 to 4, are accepted.
bool aceitaemprestimo(const World& w, int jogador, int usuario) {
    if (!w.jogadorValido(jogador) || !w.timeValido(usuario)) return false;
    const int dono = w.jogadores[static_cast<size_t>(jogador)].time;
    if (!w.timeValido(dono)) return false;
    const int b = w.times[static_cast<size_t>(dono)].divisao;
    const int c = w.times[static_cast<size_t>(usuario)].divisao;
    const int nivel = w.times[static_cast<size_t>(dono)].nivel;
    if (c <= b) return true;
    if (w.geral.formato == 2) return !(b == 1 && nivel > 20);
    if (w.geral.formato == 4) {
        if (b == 1 && c == 2) return nivel < 20;
        if (b == 1 && c == 3) return nivel <= 20;
        if (b == 1 && c == 4) return false;
        if (b == 2 && c == 3) return nivel <= 20;
        if (b == 2 && c == 4) return nivel <= 18;
    }
    return true;
}

ResultadoEmprestimo pegaemprestado(World& w, int jogador, int usuario) {
    ResultadoEmprestimo r;
    // The checks run from the player's state to the squad's room, the limit of two and last the
    // owner's consent, and the first that fails gives the message. Those before the limit of two
    // leave the result `invalido`.
    if (!w.jogadorValido(jogador) || !w.timeValido(usuario)) return r;
    const jogador_& j = w.jogadores[static_cast<size_t>(jogador)];
    const int dono = j.time;
    if (!w.timeValido(dono)) {
        r.mensagem = "Este jogador não tem clube.";
        return r;
    }
    if (dono == usuario) {
        r.mensagem = "Este jogador já é do seu time.";
        return r;
    }
    if (j.emprestado != 1) {
        r.mensagem = "Este jogador não está disponível para empréstimo.";
        return r;
    }
    if (w.times[static_cast<size_t>(usuario)].numjogadores >= 28) {
        r.mensagem = kLimiteElenco;
        return r;
    }
    if (contarecebidos(w, usuario) >= 2) {
        r.resultado = Emprestimo::limite;
        r.mensagem = "Você pode ter no máximo 2 jogadores emprestados no seu time.";
        return r;
    }
    if (!aceitaemprestimo(w, jogador, usuario)) {
        r.resultado = Emprestimo::recusado;
        r.mensagem = j.nome.utf8() +
                     " não demonstrou interesse em jogar, por empréstimo, no seu "
                     "modesto time.";
        return r;
    }
    // One date serves as both the loan's end in the row and the contract's end on the player, so
    // the two cannot drift apart.
    const double fim = hoje(w) + kDiasEmprestimo;
    addemprestimo(w, jogador, dono, fim);
    emprestajogador(w, jogador, usuario, fim);
    // The owner is passed from the saved `dono`, since the player's `time` is already the
    // borrower.
    saidaescalacao(w, dono, jogador);
    r.resultado = Emprestimo::feito;
    return r;
}

bool respondepropostaemprestimo(World& w, int jogador, int time) {
    if (!w.jogadorValido(jogador) || !w.timeValido(time)) return false;
    const int dono = w.jogadores[static_cast<size_t>(jogador)].time;
    if (!w.timeValido(dono) || dono == time) return false;
    PedidoEmprestimoComputador p;
    p.jogador = jogador;
    p.time = time;
    const RespostaSimNao r = decisoes(w).emprestimocomputador(w, p);
    // An automatic answer lends the player; only an explicit no, or a bad or identical club,
    // returns false with nothing moved.
    if (!r.automatico && !r.sim) return false;
    const double fim = hoje(w) + kDiasEmprestimo;
    addemprestimo(w, jogador, dono, fim);
    emprestajogador(w, jogador, time, fim);
    return true;
}

}  // namespace vz
