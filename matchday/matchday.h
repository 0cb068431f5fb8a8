#pragma once
// The match engine of the match day, as plain functions on the World:
//  - the pitch model: position codes, formations and the zone strengths of a
//    lineup (forcasetores) with the small shared lineup helpers;
//  - the quick-result model that fixes every score at kick-off and schedules
//    its goals on ticks;
//  - the tick-based play-by-play engine (lancepartida) with fouls, cards,
//    injuries, set pieces, tiredness and computer substitutions;
//  - the computer clubs' lineups and tactics (escalacoesia);
//  - the players' match ratings and match rows (notajogador, registratitulares);
//  - the batch driver shared by the round screen and the quiet simulation.
//
// Draws all come from the World's one generator (w.rng). Re-seeding from the
// clock is a process policy applied once per batch at kick-off, never before
// single draws (that made every match of a batch share its draws).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shell/name_tables.h"

namespace vz {

struct World;

// ---------------------------------------------------------------- tables --

// Requirement of a position code: position group, side and role (-1 any).
struct requisito_ {
    int32_t posicao;
    int32_t lado;
    int32_t funcao;
};

extern const requisito_ requisitosposicao[26];  // [1..25]
extern const int zonasposicao[26][3];           // zones fed by each code, 0 = none
// The formations are formacoescodigos [f - 1] (shell name tables): eleven
// codes, the first for slot 11. Their items in the lineup screen's list:
extern const char* const nomesformacoes[11];   // [1..10]: "5-4-1" .. "3-4-3"
extern const requisito_ modelobanco[7];        // bench template of a computer lineup
extern const int preferenciasubstituto[5][5];  // groups tried per position group
extern const int golsfavorito[6][10];          // [band 1..5]
extern const int golszebra[6][10];
extern const int posicoeszona[13][8];  // [zone 1..12]
extern const int chancechute[13], chanceerropasse[13], chancedesarme[13], chancefalta[13],
    chancefaltadesarme[13];
extern const int destinospasse[4][13];  // [table 0..3][zone 1..12]

// Rounding of the game: to the nearest integer, halves to the even neighbour.
// Computed in extended precision, like the game's own arithmetic; done by
// hand because the library's rounding functions are slow on extended reals.
inline int32_t arred(long double x) {
    const int64_t t = static_cast<int64_t>(x);  // towards zero
    const long double resto = x - static_cast<long double>(t);
    int64_t r = t;
    if (resto > 0.5L || (resto == 0.5L && (t & 1)))
        r = t + 1;
    else if (resto < -0.5L || (resto == -0.5L && (t & 1)))
        r = t - 1;
    return static_cast<int32_t>(r);
}

// ------------------------------------------------------- lineup strength --

// Recomputes the zone values, goalkeeping value, strengths and the irregular
// flag of a lineup row.
void forcasetores(World& w, int linha);
// Appends an event of the slot for side 1/2; a goal (4) by a player of another
// club is stored as an own goal (8). Returns the new row's index.
int addevento(World& w, int lado, int jogador, int jogo, int tipo, int detalhe);
void colocatitular(World& w, int time, int jogador, int vaga);
int funcaojogador(const World& w, int jogador);
void escolhecobrador(World& w, int time);
void escolhecapitao(World& w, int time);
void contadisponiveis(World& w, int time);
// The same with the club's players already listed, in row order (a caller
// that prepares many clubs lists every club's players in one pass).
void contadisponiveis(World& w, int time, std::span<const int> elenco);
std::string textoformacao(const World& w, int linha);
struct placar_ {
    int gols1, gols2;
};
// Score of the first fixture of today's kind with that round and clubs;
// (-1, -1) when there is none.
placar_ placarjogo(const World& w, int rodada, int timefora, int timecasa);
int comparaarbitros(const int32_t* a, const int32_t* b);
int comparaartilheiros(const int32_t* a, const int32_t* b);

// The date of today (calendario [geral.dia]).
double datahoje(const World& w);
// The club of the player in the highest filled slot of a lineup row, or -1.
int timedaescalacao(const World& w, int linha);
// Venue text of a slot (owned by the day's state).
void defineestadio(World& w, int jogo, const std::string& nome);
const std::string& estadiojogo(const World& w, int jogo);

// ------------------------------------------------------------ quick model --

struct percentuais_ {
    int casa, empate, fora;
};
struct resultado_rapido_ {
    int resultado;  // 0 draw, 1 home win, 2 away win
    int gols1, gols2;
};

int diferencaforca(const World& w, int linha1, int linha2);
percentuais_ percentuaiscasa(int a, bool matamata);
percentuais_ percentuaisneutro(int a);
bool favoritovence(int a, int resultado);
resultado_rapido_ resultadorapido(World& w, int a, bool neutro, bool matamata);
void predefineplacar(World& w, int jogo);
// Plays the goals of the slot scheduled for that tick; returns the indices of
// the events added (the round screen shows them).
std::vector<int> marcagols(World& w, int tick, int jogo);
// The same without listing the events (a quiet batch shows none).
void marcagolsquieto(World& w, int tick, int jogo);
int autorgol(World& w, int linha, int zona, int modo);
int jogadorfalta(World& w, int linha, int zona);
int jogadornaposicao(const World& w, int linha, int codigo);
int registralance(World& w, int lado, int jogador, int jogo, int detalhe, int tipo);

// -------------------------------------------------------- play-by-play --

struct passo_ {
    int zona = -1, lado = -1, estado = -1, evento = -1, ladoevento = -1, jogador = -1, detalhe = -1;
};
struct acao_ {
    int zona, lado, evento;
};

int lancepartida(World& w, int jogo);
passo_ simulalance(World& w, int zona, int lado, int estado, int jogo, int linha1, int linha2);
acao_ resolveacao(World& w, int zona, int lado, int estado, int linha1, int linha2);
int zonapasse(World& w, int zona, int lado, int linha1, int linha2);
int zonareinicio(World& w, int lado);
inline int zonalado(int zona, int lado) { return lado == 1 ? zona : 13 - zona; }
inline int outrolado(int lado) { return lado == 1 ? 2 : 1; }
inline int zonatirometa(int lado) { return lado == 1 ? 2 : 11; }
inline int zonasaida(int lado) { return lado == 1 ? 5 : 8; }
int zonaescanteio(World& w, int lado);
int resolvepasse(World& w, int zona, int lado, int e, int f);
int resolvedrible(World& w, int zona, int lado, int e, int f);
int resolvedefesa(World& w, int e, int g);
bool chance(World& w, int a, int n);
// base - k x (b - c), rounded to the nearest (halves to the even one), with
// k = decimos / 10 taken in extended precision as the game takes it (0.5,
// 0.3, 0.2); b is the attacker's value, c the defender's.
int ajustadiferenca(int base, int b, int c, int decimos);
// The same, always in extended precision (the reference of the fast form).
int ajustadiferencaestendida(int base, int b, int c, int decimos);
// Whether a duel's chance beats a draw: ajustadiferenca (base, b, c, decimos)
// >= sorteio + 1, as the engine's steps test it.
bool superaajuste(int base, int b, int c, int decimos, int sorteio);
// The same test of an open-play duel of the engine's tables against the
// draw made from the generator's seed `semente`, as the engine's batch steps
// make it (one comparison of the seed): in zone `zona` (1 .. 12) a tackle
// (decimos 3) or a pass (5) against Random(100); a shot saved (decimos 2:
// base 92, c the goalkeeping value) against the draw of its range (108, 105
// or 98 by the goalkeeper).
bool duelonasemente(int zona, int b, int c, int decimos, uint32_t semente);

struct cartao_ {
    int jogador, tipo;
};
struct contusao_ {
    int jogador, substituto;
};
struct troca_resultado_ {
    int sai, entra;
};
struct penalti_ {
    int batedor, resultado;
};

cartao_ checacartao(World& w, int linha, int tick);
contusao_ checacontusao(World& w, int linha, int zona, int jogo);
int resolvefalta(World& w, int linha, int defesa);
penalti_ resolvepenalti(World& w, int linha, int defesa, int batedorfixo);
void gastaenergia(World& w, int time, int tick);
void acrescimos(World& w, int jogo);
troca_resultado_ substituicoesia(World& w, int linha, int jogo, int lado);
// Returns the chosen bench player; the bench place is left as it is (the
// caller takes him off the bench when the substitution is made).
troca_resultado_ escolhesubstituto(World& w, int linha, int sai, int codigo, bool procura);
int substitutocontusao(World& w, int linha, int contundido);
bool temamarelo(const World& w, int jogador);
void expulsa(World& w, int linha, int jogador);

// -------------------------------------------------------- match dialogs --

// The players on the pitch as the taker lists show them (penalty and
// shoot-out): by the display order of their slot codes, slot order within a
// code.
std::vector<int> batedoresdisponiveis(const World& w, int time);
// The computer's penalty taker: the club's taker while he is on the pitch,
// else the first player on the pitch of slots 10 down to 1; 0 none.
int batedorpenaltia(const World& w, int time);
// The goalkeeper facing a penalty: the slot-11 player (only while he is on
// the pitch when `soemcampo`), else the first goalkeeper on the pitch of
// slots 1..11, else the first player on the pitch; 0 none.
int goleiropenalti(const World& w, int time, bool soemcampo);
// The chance of scoring a penalty in per cent (40 .. 90).
int chancepenalti(const World& w, int batedor, int goleiro);
// The bench players offered to replace an injured player: only the bench
// goalkeepers for an injured goalkeeper when there is one, else the outfield
// bench by position (full-backs first) and bench slot; `improvisa` when a
// goalkeeper must be replaced by an outfield player.
struct candidatoscontusao_ {
    std::vector<int> jogadores;
    bool improvisa = false;
    // An injured goalkeeper with a goalkeeper on the bench: the list holds
    // the bench goalkeepers alone (and the dialog's creation ends there).
    bool sogoleiros = false;
};
candidatoscontusao_ candidatoscontusao(const World& w, int time, int contundido);

// ------------------------------------------------- computer preparation --

struct candidato_ {
    int32_t jogador;
    int32_t nota;
    int32_t naousado;
    int32_t energia;
    uint8_t usado;
    int32_t lado;
    int32_t funcao;
    int32_t posicao;
};

void escalacoesia(World& w);
void escalacaoia(World& w, int time);
// The same with the club's players already listed, in row order.
void escalacaoia(World& w, int time, std::span<const int> elenco);
void taticaia(World& w, int time);
int escolhejogador(World& w, std::vector<candidato_>& candidatos, requisito_ req, int codigo);
// One step of a lineup search for a position: a position group and how its
// passes compare side and role.
struct regrabusca_ {
    int grupo;
    int funcao;      // role asked in passes 1 and 2 (-1 any)
    bool umpasso;    // a single pass with that role, any side
    bool semfuncao;  // the role is never compared
};
// The steps of a search for position code `codigo` (-1 none): the
// requirement's own group, then the fallback groups of the code. The computer
// clubs' search (`goleiroreserva`) also falls back from a keeper, code 1, to
// groups 1 and 2; the lineup screen's automatic lineup does not.
// At most three steps, kept in place (the searches run for every slot of
// every lineup of the day).
struct regrasbusca_ {
    regrabusca_ regras[3];
    int n = 0;
    void push_back(const regrabusca_& r) { regras[n++] = r; }
    const regrabusca_* begin() const { return regras; }
    const regrabusca_* end() const { return regras + n; }
    size_t size() const { return static_cast<size_t>(n); }
    const regrabusca_& operator[](size_t i) const { return regras[i]; }
};
regrasbusca_ regrasbusca(requisito_ req, int codigo, bool goleiroreserva);
// Whether pass `passo` (1 ..) of a step takes a candidate of that group, side
// and role: pass 1 asks side and role, pass 2 the role, pass 3 neither.
bool aceitanabusca(const regrabusca_& r, requisito_ req, int passo, int posicao, int lado,
                   int funcao);
int comparacandidatos(const candidato_& a, const candidato_& b);
void limitaforca(World& w);
void cumpresuspensoes(World& w);

// ------------------------------------------------------ ratings and rows --

struct resumo_ {
    int gols = 0, golscontra = 0, penaltisperdidos = 0, amarelos = 0, vermelhos = 0, ticks = 182;
};
struct cartoes_ {
    int amarelos = 0, vermelhos = 0, segundoamarelo = 0, contusoes = 0;
};

void registratitulares(World& w, int sumula, int jogo);
void registrareservas(World& w, int sumula, int jogo);
// The same for the slot's events at rows `linhas` of lancesrodada, ascending
// (every row of the slot, as linhaslances lists them).
void registrareservas(World& w, int sumula, int jogo, std::span<const int32_t> linhas);
// registrareservas and then registratitulares of slot `jogo`, whose events
// are at rows `linhas` of lancesrodada, ascending (as linhaslances lists
// them): the summaries of the players' events are taken once for both.
void registrajogadores(World& w, int sumula, int jogo, std::span<const int32_t> linhas);
// The rows of lancesrodada of slot `jogo`, ascending.
std::vector<int32_t> linhaslances(const World& w, int jogo);
float notajogador(World& w, int jogador, int jogo, int time, int codigo);
resumo_ resumojogador(const World& w, int jogador);
cartoes_ cartoesjogador(const World& w, int jogador);

// Possession shares in per cent {home, away}. percentualposse is the
// report's integer rule; posseexibida the live screen's, which cuts a losing
// side by 10 % and a counter-attacking side by 30 %. A match without any
// possession counted shows 50 and 50 instead of dividing by zero.
struct posse_ {
    int casa, fora;
};
posse_ percentualposse(int posse1, int posse2);
posse_ posseexibida(const World& w, int jogo);

// ------------------------------------------------------------ batch driver --

// Empties the day's events, the booked players and the goals scheduled, and
// rebuilds jogosrodada as 41 empty slots.
void limparodada(World& w);
// Fills one slot (the core part of the round screen's slot set-up).
void preparajogo(World& w, int jogo, int tipo, int partida, int timefora, int timecasa);
// Kick-off of a batch: the re-seed policy, the slots' kick-off copies of the
// lineups and every score decided with its goals scheduled.
void iniciabatch(World& w);
// One clock tick of every slot of the batch: the engine runs while the match
// lasts, then the goals scheduled for the tick are played unless a lineup is
// irregular (then the engine's own goals count instead). Returns the events
// added in the tick, in order.
std::vector<int> jogatick(World& w, int tick);
// What a tick of a batch shows, slot by slot: the scheduled goals played
// (their event rows, in order) and the engine's event (-1 none).
class OuvinteTick {
public:
    virtual void lances(World& w, int jogo, const std::vector<int>& gols, int evento) = 0;

protected:
    ~OuvinteTick() = default;
};
// jogatick's play for slots 1 .. n: after each slot's engine step and goals,
// and before the next slot plays, the listener gets that slot's events when
// it has any. The slots' lineups are kept by the batch's ticks in
// rodadaatual's `linhaslote`.
void tickcomlances(World& w, int tick, int n, OuvinteTick& ouvinte);
// The same for one slot: the engine's event (-1 none) and the scheduled goals
// played; with `semtela`, as a batch without display plays them (whatever
// the lineups).
struct tiquejogo_ {
    int evento = -1;
    std::vector<int> gols;
};
tiquejogo_ jogatickjogo(World& w, int tick, int jogo, bool semtela = false);
// A whole batch without display: kick-off and the 190 ticks. Its scheduled
// goals are played whatever the lineups' `irregular` flags, unlike a batch
// on the clock with display.
void simularodada(World& w);
// One of those ticks for slots 1 .. n: each slot's engine step while its
// match lasts, then its scheduled goals (jogatickjogo without the events,
// with `semtela`).
void tickquieto(World& w, int tick, int n);
// The same with the slots 1 .. 63 that score on the tick already looked up
// (bit j for slot j, as slotscomgol gives them).
void tickquieto(World& w, int tick, int n, uint64_t comgol);
// A batch played in one loop keeps its slots' lineups (linhaslote_, in
// shell/round_state_record.h) from tick to tick.
struct linhaslote_;
// tickquieto for a tick of such a batch, with its slots' lineups kept in
// `lote` (the same draws and the same play).
void tickquieto(World& w, int tick, int n, uint64_t comgol, linhaslote_& lote);

// The automatic lineup of the lineup screen works on the screen's squad list
// and slots; this is its core.
struct linhaelenco_ {
    int32_t jogador;
    int32_t estado;  // 0 free, 1 starter, 2 substitute, 3 unavailable, 4 cannot be chosen
};
struct vaga_ {
    int32_t codigo;   // position code of a starter slot; 0 or -1 on the bench
    int32_t jogador;  // 0 or -1 empty
};
// Fills vagas [1..18] (index 0 unused) for formation f from the squad list.
// The list of candidates is also written to the debug file when a path is
// given; a file that cannot be written is skipped (returns false then), the
// lineup is made all the same.
bool escalacaoautomatica(World& w, std::vector<linhaelenco_>& lista, vaga_ (&vagas)[19],
                         int formacao, const char* arquivodebug);

}  // namespace vz
