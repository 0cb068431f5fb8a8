#pragma once
// News and the mailbox. Every subsystem files the managers' news through
// addmensagem, which turns an event code into a stored message (body, sender,
// subject) by the fixed selection table; the mailbox functions below give the
// screen its rows, texts and the unread label, and record reading a message
// and answering the fine question. Messages are never deleted: a human who
// leaves a club has that club's messages detached (apagamensagens).
//
// This library sits right above the shell (it needs nothing else), so the
// economy, the season and the match day can all file news.
#include <string>
#include <vector>

namespace vz {

struct World;
struct mensagem_;

// Event types of addmensagem (the `sub` argument is told beside each).
inline constexpr int kMsgBoasVindas = 0;   // 0 new game, 1 club taken from a job offer
inline constexpr int kMsgSuspensao = 1;    // matches: 2, 3, 5 or 10
inline constexpr int kMsgJogador = 2;      // 0 fined, 1 raise, 2 benched, 4 fight, 5 fans, 6 tired
inline constexpr int kMsgContusao = 3;     // weeks: 2..10 or 15..20
inline constexpr int kMsgGoleada = 4;      // 0
inline constexpr int kMsgImprensa = 9;     // 0 an idol joins a big club, 1 national-team rumours
inline constexpr int kMsgRacha = 11;       // 0
inline constexpr int kMsgVenda = 12;       // 0
inline constexpr int kMsgContrato = 13;    // 0 ends within 3 weeks, 1 ended
inline constexpr int kMsgEmprestimo = 14;  // 0 a loaned player cannot come back

// Files one message for `time`, dated with the current calendar day. The body
// is drawn from the event's range (w.rng), the subject too for a heavy
// defeat. A pair (tipo, sub) outside the table, a sale report for no player
// and a club that is not a row of w.times file nothing (and draw nothing).
void addmensagem(World& w, int time, int tipo, int sub, int jogador, int jogador2, int valor);

// Detaches every message addressed to `time` (time := -1): nobody sees them
// any more, but they stay in the table and in the save file.
void apagamensagens(World& w, int time);

// --- the mailbox screen -------------------------------------------------------

// One row of the mailbox list.
struct LinhaMensagem {
    int id = -1;            // index in w.mensagens
    bool lida = false;      // shown with the read picture; unread rows are bold
    std::string assunto;    // the composed subject
    std::string remetente;  // the sender
    std::string data;       // "dd/mm/aaaa"
};

// The messages of the club `timeatual` of geral, newest first.
std::vector<LinhaMensagem> caixaemails(const World& w);

// Texts of one message (UTF-8, plain text: a grid cell and a memo, not
// markup). The subject completes its fragment with the names of the
// message's players or club, and subject 1 with the current club.
std::string assuntomensagem(const World& w, const mensagem_& m);
std::string remetentemensagem(const World& w, const mensagem_& m);
// The body; a sale report is followed by the price in money words.
std::string textomensagem(const World& w, const mensagem_& m);

// Selecting a message: it becomes read. Returns whether the fine question is
// still open (the screen then shows it). An index outside the table does nothing.
bool lemensagem(World& w, int mensagem);
// "Sim" or "Não" to "Deseja multar o jogador em 30% do salário?": either
// answer closes the question for good.
void respondemulta(World& w, int mensagem, bool multar);

// Unread messages of a club.
int naolidas(const World& w, int time);
// The main screen's unread label, set when the mailbox closes.
std::string textonaolidas(int n);

}  // namespace vz
