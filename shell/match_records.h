#pragma once
// Records of a match day: a club's lineup for the day (escalacao_), a match
// being played (jogos), a match event (lance_) and the per-match player rows
// kept for the season (atuacao_, atuacaoreserva_).
//
// The byte layouts are fixed: lance_, atuacao_ and atuacaoreserva_ are saved
// as raw rows, and the three day records keep the sizes and offsets that the
// other subsystems address. Every offset is checked below.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace vz {

struct World;

#pragma pack(push, 1)

// One club's lineup for the day (table `escalacoes`, not saved).
struct escalacao_ {
    int32_t titulares[11];    // player of slots 1..11 (index 0..10); <= 0 empty; slot 11 is the
                              // goalkeeper's
    int32_t reservados[5];    // cleared when a computer lineup is built; read by nothing
    int32_t reservas[7];      // bench: 0 empty, -1 place used by a substitution
    int32_t posicoes[11];     // position code 1..25 of each slot
    int32_t zonasataque[12];  // attack value of zones 1..12
    int32_t zonasdefesa[12];  // defence value of zones 1..12
    int32_t defesa;           // goalkeeping value
    int32_t forca;            // overall strength: sum of zonasataque
    int32_t forcadefesa;      // sum of zonasdefesa
    uint8_t irregular;        // the lineup breaks a shape rule (never cleared while the row lives)
    uint8_t reservado2[3];
};
static_assert(std::is_trivially_copyable_v<escalacao_>);
static_assert(sizeof(escalacao_) == 248);
static_assert(offsetof(escalacao_, titulares) == 0);
static_assert(offsetof(escalacao_, reservados) == 44);
static_assert(offsetof(escalacao_, reservas) == 64);
static_assert(offsetof(escalacao_, posicoes) == 92);
static_assert(offsetof(escalacao_, zonasataque) == 136);
static_assert(offsetof(escalacao_, zonasdefesa) == 184);
static_assert(offsetof(escalacao_, defesa) == 232);
static_assert(offsetof(escalacao_, forca) == 236);
static_assert(offsetof(escalacao_, forcadefesa) == 240);
static_assert(offsetof(escalacao_, irregular) == 244);

// A substitution of the log `trocas` of a match (read by nothing).
struct troca_ {
    int32_t jogador;
    int32_t minuto;
};
static_assert(sizeof(troca_) == 8);

// One match of the day (table `jogosrodada`, 41 slots, slot 0 unused, not
// saved). "[2]" fields are indexed by side: [0] home (side 1), [1] away (side 2).
struct jogos {
    int32_t campeonato;              // competition key (indicecompeticao)
    int32_t divisao;                 // the home club's division
    int32_t time1, time2;            // home and away club rows
    int32_t escalacao1, escalacao2;  // the two lineup rows
    int32_t substituicoes[2];        // substitutions left
    int32_t arbitro;                 // referee (arbitros index)
    int32_t renda;                   // gate receipts, whole money units
    int32_t publico;                 // total crowd
    int32_t publicosetor[4];  // crowd per stadium sector (geral, arquibancada, cadeiras, camarotes)
    int32_t estadio;   // handle of the venue text: see estadiojogo()/defineestadio() (matchday)
    uint8_t flags[2];  // cleared at set-up, read by nothing
    uint8_t reservado1[6];
    int32_t gols1, gols2;  // score
    troca_ trocas[2][3];   // substitution log per side (read by nothing)
    int32_t numtrocas[2];
    int32_t posse[2];                        // ticks in possession
    int32_t chutes[2];                       // shots
    int32_t roubadas[2];                     // balls won
    int32_t passeserrados[2];                // passes lost
    int32_t faltas[2];                       // fouls committed
    int32_t jogadores1[11], jogadores2[11];  // slot players at kick-off
    int32_t posicoes1[11], posicoes2[11];    // slot codes at kick-off
    int32_t penaltis[2];                     // penalty kicks taken
    int32_t passescertos[2];                 // completed passes
    uint8_t pordisputa;                      // decided by a penalty shoot-out
    uint8_t reservado2[3];
    int32_t golsdisputa[2];   // shoot-out goals
    int32_t partida;          // fixture (partidas index)
    int32_t sorte;            // 0..2 drawn at kick-off, read by nothing
    int32_t tickfinal;        // the match's last tick (set at tick 180)
    int32_t zona;             // ball zone in the home side's frame (0 before the first tick)
    int32_t ladobola;         // side in possession 1/2 (0 before the first tick)
    int32_t estado;           // engine state carried to the next tick
    int32_t tick;             // ticks played
    int32_t amarelosjogo[2];  // yellow cards
    int32_t expulsoes[2];     // players sent off
    int32_t contusoes[2];     // injuries
};
static_assert(std::is_trivially_copyable_v<jogos>);
static_assert(sizeof(jogos) == 432);
static_assert(offsetof(jogos, campeonato) == 0);
static_assert(offsetof(jogos, divisao) == 4);
static_assert(offsetof(jogos, time1) == 8);
static_assert(offsetof(jogos, time2) == 12);
static_assert(offsetof(jogos, escalacao1) == 16);
static_assert(offsetof(jogos, escalacao2) == 20);
static_assert(offsetof(jogos, substituicoes) == 24);
static_assert(offsetof(jogos, arbitro) == 32);
static_assert(offsetof(jogos, renda) == 36);
static_assert(offsetof(jogos, publico) == 40);
static_assert(offsetof(jogos, publicosetor) == 44);
static_assert(offsetof(jogos, estadio) == 60);
static_assert(offsetof(jogos, flags) == 64);
static_assert(offsetof(jogos, gols1) == 72);
static_assert(offsetof(jogos, gols2) == 76);
static_assert(offsetof(jogos, trocas) == 80);
static_assert(offsetof(jogos, numtrocas) == 128);
static_assert(offsetof(jogos, posse) == 136);
static_assert(offsetof(jogos, chutes) == 144);
static_assert(offsetof(jogos, roubadas) == 152);
static_assert(offsetof(jogos, passeserrados) == 160);
static_assert(offsetof(jogos, faltas) == 168);
static_assert(offsetof(jogos, jogadores1) == 176);
static_assert(offsetof(jogos, jogadores2) == 220);
static_assert(offsetof(jogos, posicoes1) == 264);
static_assert(offsetof(jogos, posicoes2) == 308);
static_assert(offsetof(jogos, penaltis) == 352);
static_assert(offsetof(jogos, passescertos) == 360);
static_assert(offsetof(jogos, pordisputa) == 368);
static_assert(offsetof(jogos, golsdisputa) == 372);
static_assert(offsetof(jogos, partida) == 380);
static_assert(offsetof(jogos, sorte) == 384);
static_assert(offsetof(jogos, tickfinal) == 388);
static_assert(offsetof(jogos, zona) == 392);
static_assert(offsetof(jogos, ladobola) == 396);
static_assert(offsetof(jogos, estado) == 400);
static_assert(offsetof(jogos, tick) == 404);
static_assert(offsetof(jogos, amarelosjogo) == 408);
static_assert(offsetof(jogos, expulsoes) == 416);
static_assert(offsetof(jogos, contusoes) == 424);

// A match event (tables `lancesrodada` and `lances`, saved in `lances`).
// tipo: 4 goal, 8 own goal, 13 card, 14 free-kick goal, 15 penalty goal,
// 16 missed penalty, 18 injury, 19 substitution, 20 substitution after injury.
struct lance_ {
    int32_t tipo;
    int32_t time;  // the club the event counts for
    int32_t jogador;
    int32_t detalhe;  // card kind / replacement / player coming on, or -1
    int32_t tick;     // the match's engine tick when added
    int32_t jogo;     // jogosrodada slot (today) or sumulas index (archive)
};
static_assert(std::is_trivially_copyable_v<lance_>);
static_assert(sizeof(lance_) == 24);
static_assert(offsetof(lance_, tipo) == 0);
static_assert(offsetof(lance_, time) == 4);
static_assert(offsetof(lance_, jogador) == 8);
static_assert(offsetof(lance_, detalhe) == 12);
static_assert(offsetof(lance_, tick) == 16);
static_assert(offsetof(lance_, jogo) == 20);

// A starter's (or replacing substitute's) match row (table `atuacoes`, saved).
struct atuacao_ {
    int32_t sumula;  // report index
    int32_t jogador;
    int32_t posicao;  // the slot's position code
    float nota;       // rating 0..10 in half points
    uint8_t emcampo;  // on the pitch at the end (false when sent off)
    uint8_t reservado[3];
    int32_t time;       // the club of his side
    int32_t grau;       // 0 no card, 1 yellow, 2 red, 3 second yellow
    int32_t contusoes;  // injuries he suffered
};
static_assert(std::is_trivially_copyable_v<atuacao_>);
static_assert(sizeof(atuacao_) == 32);
static_assert(offsetof(atuacao_, sumula) == 0);
static_assert(offsetof(atuacao_, jogador) == 4);
static_assert(offsetof(atuacao_, posicao) == 8);
static_assert(offsetof(atuacao_, nota) == 12);
static_assert(offsetof(atuacao_, emcampo) == 16);
static_assert(offsetof(atuacao_, time) == 20);
static_assert(offsetof(atuacao_, grau) == 24);
static_assert(offsetof(atuacao_, contusoes) == 28);

// One substitution of a match (table `atuacoesreservas`, saved).
struct atuacaoreserva_ {
    int32_t saiu;    // player taken off
    int32_t entrou;  // player coming on
    int32_t tick;
    float nota;  // rating of the player taken off
    int32_t sumula;
    int32_t time;       // the event's club
    int32_t grau;       // card grade of the player taken off
    int32_t contusoes;  // injuries of the player taken off
};
static_assert(std::is_trivially_copyable_v<atuacaoreserva_>);
static_assert(sizeof(atuacaoreserva_) == 32);
static_assert(offsetof(atuacaoreserva_, saiu) == 0);
static_assert(offsetof(atuacaoreserva_, entrou) == 4);
static_assert(offsetof(atuacaoreserva_, tick) == 8);
static_assert(offsetof(atuacaoreserva_, nota) == 12);
static_assert(offsetof(atuacaoreserva_, sumula) == 16);
static_assert(offsetof(atuacaoreserva_, time) == 20);
static_assert(offsetof(atuacaoreserva_, grau) == 24);
static_assert(offsetof(atuacaoreserva_, contusoes) == 28);

#pragma pack(pop)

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
    // Season statistics of a player event ("j", "gol", "ca", "cv", "ct"),
    // recorded by the career subsystem; nullptr records nothing.
    void (*addestatjogador)(World& w, int jogador, int time, int campeonato,
                            const char* codigo) = nullptr;
    // The games of several players of one competition's match at once, in
    // order: the same as addestatjogador(w, jogador, time, campeonato, "j")
    // for each in turn; nullptr sends them one by one to addestatjogador.
    void (*addjogosjogadores)(World& w, const jogojogador_* jogos, size_t n,
                              int campeonato) = nullptr;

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
