#pragma once
// The headless career: a loaded (or freshly built) career played day after
// day and season after season with no window. It follows the turn
// controller exactly as the screens do: each human's turn on the main screen
// with the automatic decisions (club upkeep, pre-round events, a computer
// lineup for his club), the national coaches' call-ups and lineups on
// tournament days, the day's round through the round's entry point, the
// day's report and the day loop, and at the season's end the rollover and
// the new season's start.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "loop/day_loop.h"
#include "shell/decisions.h"

namespace vz {

struct World;

// What the headless run counts.
struct FigurasCarreira {
    int dias = 0;        // rounds played, each with the day loop after it
    int temporadas = 0;  // rollovers
    int64_t jogos = 0;   // matches played
    int64_t gols = 0;
    int64_t vitoriascasa = 0, empates = 0, vitoriasfora = 0;
    int64_t transferencias = 0;  // moves in the transfer log (loans and returns included)
    int64_t emprestimos = 0;     // loans made
    int64_t demitidos = 0;       // managers fired by their boards (humans included)
    int64_t propostas = 0;       // job-offer screens opened
    int64_t aposentados = 0;     // players retired at the season change
    int64_t juniores = 0;        // youth players who took their places
    int64_t mortes = 0;          // old players of human clubs who died
    int64_t mensagens = 0;       // news filed
    // After each rollover, one line per title decided in the season that
    // ended: "SEASON KIND COUNTRY-OR-STATE DIVISION-OR-LEVEL CLUB-NAME".
    std::vector<std::string> campeoes;
};

// The answers of a headless career: every question gets the automatic
// answer; the notices are counted.
class DecisoesCarreira : public HeadlessDecisions {
public:
    void demissao(World&, const AvisoDemissao&) override { ++demitidoshumanos; }
    void falecimento(World& w, int jogador) override;
    int64_t demitidoshumanos = 0;
    int64_t mortes = 0;
    // Points each club lost to its players' deaths this season (the league
    // table carries them): {club, points}.
    std::vector<std::pair<int, int>> pontosperdidos;
};

struct OpcoesCarreira {
    int dias = -1;        // stop after so many days (-1 no limit)
    int temporadas = -1;  // stop after so many rollovers (-1 no limit)
    // Called after every day (the round and the day loop), and after every
    // rollover with the new season started.
    std::function<void(World&)> aposdia;
    std::function<void(World&)> aposrollover;
};

// Plays the career from the screen `inicio` (telainicialcarga of a loaded
// career) until a limit is reached. The decisions answer every question;
// they must outlive the run. Returns the figures; `proxima` keeps the screen
// that comes next, so a later call goes on where this one stopped.
FigurasCarreira jogacarreira(World& w, DecisoesCarreira& decisoes, ProximaTela& proxima,
                             const OpcoesCarreira& opcoes);

// The titles decided in season `temporada` as champion lines.
std::vector<std::string> linhascampeoes(const World& w, int temporada);

// Installs what the career needs of the layers below it on a World (the
// career's hooks); the programs call it after a new game and after a load.
void instalaservicos(World& w);

}  // namespace vz
