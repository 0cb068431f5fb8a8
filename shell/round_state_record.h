#pragma once
// estadorodada_: the match day's working state, the World's `rodadaatual`
// (not saved), with the rows it holds: the goals decided at kick-off and
// the players' games handed to the season statistics.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vz {

struct World;
struct escalacao_;

// A goal decided at kick-off and played on its tick (table `golsagendados`,
// emptied before each batch's kick-off; not saved).
struct golagendado_ {
    int32_t jogo;  // jogosrodada slot
    int32_t lado;  // 1 home, 2 away
    int32_t tick;  // 1..190
};

// One player's game ("j") in a match, for the club it counts for.
struct jogojogador_ {
    int32_t jogador;
    int32_t time;
};

// A goal whose season statistic waits for its batch's end (see
// estadorodada_::golsadiados): the scorer, the club it counts for and the
// competition.
struct golestat_ {
    int32_t jogador;
    int32_t time;
    int32_t campeonato;
};

// The lineups of slots 1 .. 63 of a batch, kept by its ticks: their rows
// are looked up once and checked once. Valid while the slots keep their
// lineup rows, which nothing but the batch's set-up writes (a batch that
// lets anything else change a slot's rows plays its ticks without it).
// Starts empty (looked up in no table, not even an empty one); the first
// tick that needs it fills it, and a tick that finds the lineups' table
// moved fills it again.
struct linhaslote_ {
    static constexpr size_t kNenhuma = SIZE_MAX;  // tamanho of no table
    const escalacao_* base = nullptr;             // the table the rows were looked up in
    size_t tamanho = kNenhuma;
    uint64_t fora = 0;  // bit j: slot j has no two rows of the table
    const escalacao_* linhas[64][2] = {};
};
// Process-wide working state of the match day (not saved): what the round
// screen, the quiet batch loop and the engine share while a batch is played.
struct estadorodada_ {
    std::vector<golagendado_> golsagendados;  // goals decided at kick-off
    // golsagendados by slot (rows ascending), for the rows 0 .. golsindexados
    // - 1; the schedule is emptied through esvaziagols.
    std::vector<std::vector<int32_t>> golsporjogo;
    std::vector<std::array<uint64_t, 3>> tiquesgol;  // by slot: bit t, a goal on tick t
    size_t golsindexados = 0;
    std::vector<int32_t> amarelados;       // players booked in this batch
    int32_t numjogos = 0;                  // slots in use (1..numjogos)
    int32_t tickrodada = 0;                // 0 before kick-off, then 1..190
    bool semtela = true;                   // the batch runs without display
    bool testemotor = false;               // the engine test trace is on
    std::string tracolances;               // trace of registered events
    std::string tracopassos;               // trace of engine steps
    std::array<std::string, 41> estadios;  // venue text of each slot
    int32_t disponiveisposicao[6] = {};    // per-position counts of contadisponiveis
    // The slots' lineups kept by the shown ticks (tickcomlances); emptied
    // (its table forgotten) whenever the slots are set up (limparodada,
    // preparajogo, iniciabatch).
    linhaslote_ linhaslote;
    // Season statistics of a player event ("j", "gol", "ca", "cv", "ct"),
    // recorded by the career subsystem; nullptr records nothing.
    void (*addestatjogador)(World& w, int jogador, int time, int campeonato,
                            const char* codigo) = nullptr;
    // The games of several players of one competition's match at once, in
    // order: the same as addestatjogador(w, jogador, time, campeonato, "j")
    // for each in turn; nullptr sends them one by one to addestatjogador.
    void (*addjogosjogadores)(World& w, const jogojogador_* jogos, size_t n,
                              int campeonato) = nullptr;
    // While a batch plays without display (simularodada) nothing reads the
    // goals' season statistics (`estatgols`): with `adiagols` set, the
    // statistics hook keeps each goal's count in `golsadiados`, in the order
    // scored, and contagolsadiados counts them all at the batch's end, the
    // same rows as counted one by one. nullptr: every goal counts at once.
    bool adiagols = false;
    std::vector<golestat_> golsadiados;
    void (*contagolsadiados)(World& w) = nullptr;

    // --- the round screen's state for the day (the round driver) ---
    std::vector<int32_t> jogoshumanos;  // slots with a human club (at most 6)
    std::vector<int32_t> filapenaltis;  // knockout slots to decide on penalties
    int32_t resultadopenaltis = -1;     // side that won the last shoot-out (1, 2)
    int32_t tempojogo = 1;              // half shown: 1, 2
    int32_t diarodada = 0;              // calendar day on which the round began
    int32_t divisaovista = 2;           // division of the second league panel
    std::string legenda;                // the screen's caption (competition and round)
    std::string periodo;                // the period label ("1º tempo", "Fim de jogo", ...)
    std::string descricaorodada;        // the caption without the competition name
    std::string titulorodada;           // the caption as the last batch ended
    int32_t intervalorelogio = 1000;    // clock interval in ms
    bool relogioligado = false;         // the clock runs (between ticks)
    bool emtique = false;               // a clock tick is running
    bool intervaloativo = false;        // the half-time pass of the live screens
    bool fimdejogo = false;             // a shown batch's clock reached tick 190
    int32_t passo = 0;                  // where the round stands (PassoRodada)
    // lancesrodada by player (his own events, and the substitutions that
    // bring him on), rows ascending, for the rows 0 .. lancesindexados - 1;
    // emptied with the batch's events. Each player's rows are a chain of
    // links: link 2 * row names the event's player, link 2 * row + 1 the
    // player coming on; pontaslances[player] holds his first and last link
    // (-1 for none) and proximolance[link] the link after it (-1 at the end).
    struct pontalances_ {
        int32_t primeiro = -1;
        int32_t ultimo = -1;
    };
    mutable std::vector<pontalances_> pontaslances;
    mutable std::vector<int32_t> proximolance;
    mutable std::vector<int32_t> lancestocados;  // players whose chain is not empty
    mutable size_t lancesindexados = 0;
    // The fixtures dated `datapartidashoje` while `partidas` held
    // `numpartidashoje` rows (fixtures are only appended).
    mutable std::vector<int32_t> partidashoje;
    mutable double datapartidashoje = -1;
    mutable size_t numpartidashoje = 0;
    // The report (sumulas index) written for each slot at the batch's end,
    // -1 for none; empty until the batch's reports are written.
    std::vector<int32_t> sumulasjogos;
};

// Empties the index of the day's events by player.
inline void esvazialances(const estadorodada_& r) {
    for (int32_t p : r.lancestocados) r.pontaslances[static_cast<size_t>(p)] = {};
    r.lancestocados.clear();
    r.proximolance.clear();
    r.lancesindexados = 0;
}

// Empties the day's goal schedule and its index by slot.
inline void esvaziaindicegols(estadorodada_& r) {
    for (auto& l : r.golsporjogo) l.clear();
    for (auto& t : r.tiquesgol) t = {};
    r.golsindexados = 0;
}
inline void esvaziagols(estadorodada_& r) {
    r.golsagendados.clear();
    esvaziaindicegols(r);
}

}  // namespace vz
