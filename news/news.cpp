/*
 * Turns event codes into stored messages and later composes from them the strings the mailbox
 * shows. A stored message keeps numbers rather than finished text: a body, a subject, a sender
 * code and player or club rows, so names are looked up afresh at each display. addmensagem appends
 * to w.mensagens and nothing here erases from it, which lets a message's position serve as its id
 * in lemensagem and respondemulta. A negative club marks a detached message, which the mailbox and
 * the unread count both have to leave out.
 */
#include "news/news.h"

#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/message_record.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/start_tables.h"
#include "shell/world.h"

namespace vz {

namespace {

// What a message copies from addmensagem's last three arguments.
enum Copia { kNada, kJogador, kDoisJogadores, kTudo };

// One line of the selection table: an event (type and a range of subs), the
// range of bodies drawn from, the sender, the subject (0: drawn among 5..7)
// and whether the board asks about a fine.
struct Selecao {
    int tipo, submin, submax;
    // Both ends are included: 4 and 6 become 4 + Random(3), so body 4, 5 or 6.
    int corpo1, corpo2;
    int remetente, assunto;
    Copia copia;
    bool multa;
};

// Bodies and subjects are 1-based positions in textosmensagens and assuntosmensagens, so
// reordering those tables changes what these rows and the messages already stored say. For
// example, type 3 with sub 6 matches the row for 5 to 6 and gives a body from 32 to 35, sender 5
// and subject 4.
constexpr Selecao kSelecao[] = {
    {0, 0, 0, 73, 73, 1, 1, kNada, false},  // welcome at a new game
    {0, 1, 1, 1, 1, 1, 1, kNada, false},    // welcome after a job offer
    {1, 10, 10, 2, 3, 1, 2, kJogador, true},
    {1, 5, 5, 4, 6, 1, 2, kJogador, true},
    {1, 3, 3, 7, 11, 1, 2, kJogador, true},
    {1, 2, 2, 12, 17, 1, 2, kJogador, true},
    {2, 0, 0, 18, 21, 3, 3, kJogador, false},  // a player protests against a fine
    {2, 1, 1, 67, 67, 3, 10, kJogador, false},
    {2, 2, 2, 53, 54, 3, 11, kJogador, false},
    {2, 4, 4, 57, 58, 3, 13, kDoisJogadores, false},
    {2, 5, 5, 59, 61, 3, 14, kJogador, false},
    {2, 6, 6, 62, 63, 3, 11, kJogador, false},
    {3, 2, 2, 25, 27, 5, 4, kJogador, false},
    {3, 3, 3, 28, 29, 5, 4, kJogador, false},
    {3, 4, 4, 30, 31, 5, 4, kJogador, false},
    {3, 5, 6, 32, 35, 5, 4, kJogador, false},
    {3, 7, 7, 36, 37, 5, 4, kJogador, false},
    {3, 8, 10, 38, 41, 5, 4, kJogador, false},
    {3, 15, 20, 42, 45, 5, 4, kJogador, false},
    {4, 0, 0, 46, 48, 2, 0, kNada, false},
    {9, 0, 0, 22, 24, 4, 8, kDoisJogadores, false},
    {9, 1, 1, 70, 70, 1, 16, kNada, false},
    {11, 0, 0, 51, 52, 1, 9, kJogador, false},
    {12, 0, 0, 69, 69, 1, 15, kTudo, false},
    {13, 0, 0, 71, 71, 1, 17, kTudo, false},
    {13, 1, 1, 72, 72, 1, 18, kTudo, false},
    {14, 0, 0, 74, 74, 1, 19, kTudo, false},
};

// The first matching row wins. Type 3 with sub 12 falls between the rows for 8 to 10 and 15 to 20,
// so it yields nullptr and addmensagem files nothing.
const Selecao* selecao(int tipo, int sub) {
    for (const Selecao& s : kSelecao)
        if (s.tipo == tipo && sub >= s.submin && sub <= s.submax) return &s;
    return nullptr;
}

// Has to stay equal to the body of the type 12 row in kSelecao, because textomensagem recognises a
// sale report by its body alone.
constexpr int kCorpoVenda = 69;

std::string nomejogador(const World& w, int j) {
    return w.jogadorValido(j) ? w.jogadores[static_cast<size_t>(j)].nome.utf8() : std::string();
}

// An invalid row gives an empty name, so a subject still shows its fixed fragment and w.times is
// not read out of range.
std::string nometime(const World& w, int t) {
    return w.timeValido(t) ? w.times[static_cast<size_t>(t)].nome.utf8() : std::string();
}

// Subjects count from 1 and the array from 0: subject 4 reads element 3, and anything out of range
// gives an empty fragment.
std::string_view assuntotexto(int assunto) {
    if (assunto < 1 || assunto > static_cast<int>(assuntosmensagens.size())) return {};
    return assuntosmensagens[static_cast<size_t>(assunto - 1)];
}

bool indicevalido(const World& w, int i) {
    return i >= 0 && i < static_cast<int>(w.mensagens.size());
}

}  // namespace

void addmensagem(World& w, int time, int tipo, int sub, int jogador, int jogador2, int valor) {
    if (tipo == kMsgVenda && jogador < 1) return;
    const Selecao* s = selecao(tipo, sub);
    if (!s || !w.timeValido(time)) return;

    mensagem_ m{};
    m.time = time;
    const int dia = w.geral.dia;
    // The range is tested before the calendar is indexed; a day outside it leaves the message with
    // date 0.0.
    m.data = (dia >= 1 && dia <= 366) ? w.calendario[dia].data : 0.0;
    // A range of one body gives that body without a draw.
    m.texto =
        s->corpo1 == s->corpo2 ? s->corpo1 : s->corpo1 + w.rng.Random(s->corpo2 - s->corpo1 + 1);
    m.remetente = s->remetente;
    // The fans' protest draws its subject among three.
    m.assunto = s->assunto != 0 ? s->assunto : 5 + w.rng.Random(3);
    m.multapendente = s->multa ? 1 : 0;
    // Arguments the row does not copy are dropped, and the message keeps its initial values for
    // them.
    if (s->copia != kNada) m.jogador = jogador;
    // The meaning of jogador2 depends on the subject: assuntomensagem reads it as a club row for
    // subjects 8 and 15, but as a second player for 13.
    if (s->copia == kDoisJogadores || s->copia == kTudo) m.jogador2 = jogador2;
    if (s->copia == kTudo) m.valor = valor;
    w.mensagens.push_back(m);
}

void apagamensagens(World& w, int time) {
    for (mensagem_& m : w.mensagens)
        if (m.time == time) m.time = -1;
}

std::string assuntomensagem(const World& w, const mensagem_& m) {
    const std::string assunto(assuntotexto(m.assunto));
    switch (m.assunto) {
    // Names the club being managed now, not m.time; for rows built by caixaemails the two are the
    // same.
    case 1: return assunto + nometime(w, w.geral.timeatual);
    case 2:
    case 4:
    case 19: return nomejogador(w, m.jogador) + assunto;
    case 8:
    case 15: return nomejogador(w, m.jogador) + assunto + nometime(w, m.jogador2);
    case 9:
    case 14:
    case 16:
    case 17:
    case 18: return assunto + nomejogador(w, m.jogador);
    case 13: return assunto + nomejogador(w, m.jogador) + " e " + nomejogador(w, m.jogador2);
    default: return assunto;
    }
}

std::string remetentemensagem(const World& w, const mensagem_& m) {
    switch (m.remetente) {
    case 1: return "Diretoria";
    case 2: return "Torcida";
    case 3: return "Jogador: " + nomejogador(w, m.jogador);
    case 4: return "Imprensa";
    case 5: return "Dep. Médico";
    default: return {};
    }
}

std::string textomensagem(const World& w, const mensagem_& m) {
    if (m.texto < 1 || m.texto > static_cast<int>(textosmensagens.size())) return {};
    std::string texto(textosmensagens[static_cast<size_t>(m.texto - 1)]);
    if (m.texto == kCorpoVenda) texto += formatadinheiro(m.valor);
    return texto;
}

std::vector<LinhaMensagem> caixaemails(const World& w) {
    std::vector<LinhaMensagem> linhas;
    const int time = w.geral.timeatual;
    // Detached messages (club -1) belong to nobody, not to a human without a club.
    if (time < 0) return linhas;
    // New messages are appended, so walking backwards puts the newest first. The test comes before
    // the decrement, so the unsigned index handles 0 and an empty table without wrapping.
    for (size_t i = w.mensagens.size(); i-- > 0;) {
        const mensagem_& m = w.mensagens[i];
        if (m.time != time) continue;
        LinhaMensagem l;
        l.id = static_cast<int>(i);
        l.lida = m.lida != 0;
        l.assunto = assuntomensagem(w, m);
        l.remetente = remetentemensagem(w, m);
        l.data = datatexto(m.data);
        linhas.push_back(std::move(l));
    }
    return linhas;
}

// Reading leaves multapendente alone, so selecting the message again returns true until
// respondemulta clears it.
bool lemensagem(World& w, int mensagem) {
    if (!indicevalido(w, mensagem)) return false;
    mensagem_& m = w.mensagens[static_cast<size_t>(mensagem)];
    m.lida = 1;
    return m.multapendente != 0;
}

void respondemulta(World& w, int mensagem, bool /*multar*/) {
    // The board only wanted an answer: the question closes, whatever it is.
    if (indicevalido(w, mensagem)) w.mensagens[static_cast<size_t>(mensagem)].multapendente = 0;
}

int naolidas(const World& w, int time) {
    // Without this, a caller with no club, passing -1, would be given the count of unread detached
    // messages.
    if (time < 0) return 0;
    int n = 0;
    for (const mensagem_& m : w.mensagens)
        if (m.time == time && !m.lida) ++n;
    return n;
}

std::string textonaolidas(int n) {
    if (n == 1) return "<shad>1 notícia não lida</shad>";
    if (n > 1) return "<shad>" + std::to_string(n) + " notícias não lidas</shad>";
    return "<shad>Sem novas notícias</shad>";
}

}  // namespace vz
