// The ranges a loaded career must keep: every field of every saved record,
// within the values the game itself gives it. A file outside them was not
// written by the game (or was damaged since) and is refused whole, so no
// arithmetic of play on a value read from a file can overflow, and no index
// read from a file points past its table.
//
// Each record is described once below, field by field in the order of its
// bytes. A range is what the field means in its record: an index into
// another table (a club row is -1 .. the clubs - 1), a count (what the
// longest career could gather, far below where adding to it could
// overflow), an amount of money, a date, a code of a list, a flag.
#include "shell/save_checks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <numeric>
#include <string_view>
#include <type_traits>
#include <utility>

#include "shell/appearance_records.h"
#include "shell/callup_record.h"
#include "shell/champion_record.h"
#include "shell/club_record.h"
#include "shell/competition_record.h"
#include "shell/country_record.h"
#include "shell/event_record.h"
#include "shell/finance_record.h"
#include "shell/fixture_record.h"
#include "shell/friendly_record.h"
#include "shell/invitation_record.h"
#include "shell/kept_lineup_record.h"
#include "shell/knockout_slot_record.h"
#include "shell/loan_record.h"
#include "shell/main_record.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/manager_season_record.h"
#include "shell/match_report_record.h"
#include "shell/message_record.h"
#include "shell/national_team_record.h"
#include "shell/placing_record.h"
#include "shell/player_record.h"
#include "shell/player_season_record.h"
#include "shell/result_record.h"
#include "shell/save_file.h"
#include "shell/scorer_record.h"
#include "shell/stadium_works_record.h"
#include "shell/state_championship_record.h"
#include "shell/state_placing_record.h"
#include "shell/statistic_record.h"
#include "shell/title_record.h"
#include "shell/transfer_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// --- the ranges' numbers -------------------------------------------------

constexpr int64_t kUltimoPais = 202;  // country ids 0..202 (202: custom championship)
static_assert(kMaximoSelecoes == kUltimoPais + 1);
constexpr int64_t kUltimoTipo = 10;     // competition kinds 0..10
constexpr int64_t kUltimoArbitro = 42;  // referees 1..42 (0: none chosen yet)
// Goals of one match (or of its shoot-out), and the events of one match:
// far more than 190 ticks can hold.
constexpr int64_t kGolsMaximos = 1'000;
// Rounds, phases, legs, group slots, suspensions and other small counts of
// a season: far more than any season plays.
constexpr int64_t kRodadaMaxima = 1'000;
// A match's crowd fills at most the four sectors of a stadium.
constexpr int64_t kPublicoMaximo = 4 * int64_t{kAssentosMaximos};
// Dates, in days since 30 December 1899: none is before that day, and the
// last season (the year 9999) and the contracts that run past it end
// before the year 10100.
constexpr int64_t kDataMaxima = 3'000'000;
// Whole money units as the game's 32-bit integers hold them (offers, bids,
// finance lines, gates, log entries); a finance line may be a loss.
constexpr int64_t kDinheiroMaximo = INT32_MAX;
// A player's money (wage, value, asking price): what a 32-bit offer can pay.
constexpr int64_t kMoedaJogador = kDinheiroMaximo * kMoedaEscala;
// A club's cash: a thousand billion units either way, far beyond any club's
// and far below where a sum or a percentage of it could overflow.
constexpr int64_t kMoedaCaixa = 1'000'000'000'000LL * kMoedaEscala;
// The strength growth accumulator (only its fractions matter, but a player
// held at the bottom of the scale keeps gathering).
constexpr int64_t kEvolucaoMaxima = 1'000'000'000;
// A title held by a national team without a manager names 50 000 plus the
// team's row, as its club row's `estado` keeps it (within -1 .. 255).
constexpr int64_t kTituloSelecao = 50'000;

// A fixed bound, and bounds counted from a table's rows.
constexpr Limite fixo(int64_t v) { return {v, BaseLimite::fixo}; }
constexpr Limite linhas(BaseLimite b, int64_t v) { return {v, b}; }
constexpr Limite kUltimoJogador = linhas(BaseLimite::jogadores, -1);
constexpr Limite kUltimoClube = linhas(BaseLimite::times, -1);
constexpr Limite kUltimoTecnico = linhas(BaseLimite::tecnicos, -1);
constexpr Limite kUltimaSelecao = linhas(BaseLimite::selecoes, -1);
constexpr Limite kUltimoCampeonato = linhas(BaseLimite::campeonatos, -1);
constexpr Limite kUltimaSumula = linhas(BaseLimite::sumulas, -1);

// --- the description of a field from its declaration ---------------------

template <class T>
struct Natureza {
    static constexpr TipoCampo tipo = std::is_same_v<T, uint8_t>   ? TipoCampo::byte
                                      : std::is_same_v<T, int32_t> ? TipoCampo::int32
                                      : std::is_same_v<T, int64_t> ? TipoCampo::moeda
                                      : std::is_same_v<T, double>  ? TipoCampo::data
                                      : std::is_same_v<T, float>   ? TipoCampo::real
                                                                   : TipoCampo::texto;
    static constexpr uint32_t elementos = 1;
};
template <class T, size_t N>
struct Natureza<T[N]> {
    static constexpr TipoCampo tipo = Natureza<T>::tipo;
    static constexpr uint32_t elementos = N * Natureza<T>::elementos;
};
template <class T, int A, int B>
struct Natureza<IndexedArray<T, A, B>> {
    static constexpr TipoCampo tipo = Natureza<T>::tipo;
    static constexpr uint32_t elementos = (B - A + 1) * Natureza<T>::elementos;
};
template <int N>
struct Natureza<FixedString<N>> {
    static constexpr TipoCampo tipo = TipoCampo::texto;
    static constexpr uint32_t elementos = 1;
};

template <class T>
constexpr CampoSalvo campo(const char* nome, size_t deslocamento, Limite minimo, Limite maximo) {
    using N = Natureza<std::remove_cv_t<T>>;
    CampoSalvo c{};
    c.nome = nome;
    c.deslocamento = static_cast<uint32_t>(deslocamento);
    c.bytes = static_cast<uint32_t>(sizeof(T));
    c.tipo = N::tipo;
    c.elementos = N::elementos;
    c.minimo = minimo;
    c.maximo = maximo;
    return c;
}
template <class T>
constexpr CampoSalvo campo2(const char* nome, size_t deslocamento, Limite minimo, Limite maximo,
                            Limite outrominimo, Limite outromaximo) {
    CampoSalvo c = campo<T>(nome, deslocamento, minimo, maximo);
    c.temoutra = true;
    c.outrominimo = outrominimo;
    c.outromaximo = outromaximo;
    return c;
}
template <class T>
constexpr CampoSalvo semfaixa(const char* nome, size_t deslocamento, TipoCampo tipo) {
    CampoSalvo c = campo<T>(nome, deslocamento, fixo(0), fixo(0));
    c.tipo = tipo;
    c.elementos = 1;
    return c;
}

// Within a description, VZ_REG is the record described.
#define VZ_FAIXA(c, lo, hi) campo<decltype(VZ_REG::c)>(#c, offsetof(VZ_REG, c), lo, hi)
#define VZ_FAIXA2(c, lo, hi, lo2, hi2) \
    campo2<decltype(VZ_REG::c)>(#c, offsetof(VZ_REG, c), lo, hi, lo2, hi2)
// A flag (or a byte nothing computes with): any value.
#define VZ_FLAG(c) VZ_FAIXA(c, fixo(0), fixo(255))
#define VZ_TEXTO(c) semfaixa<decltype(VZ_REG::c)>(#c, offsetof(VZ_REG, c), TipoCampo::texto)
// A field nothing reads: any value.
#define VZ_LIVRE(c) semfaixa<decltype(VZ_REG::c)>(#c, offsetof(VZ_REG, c), TipoCampo::reservado)
#define VZ_RESERVADO(c) semfaixa<decltype(VZ_REG::c)>(#c, offsetof(VZ_REG, c), TipoCampo::reservado)

// --- the records -----------------------------------------------------------

#define VZ_REG geral_
constexpr CampoSalvo kGeral[] = {
    VZ_RESERVADO(reservado0),
    VZ_FAIXA(versao, fixo(kVersaoFormato), fixo(kVersaoFormato)),
    VZ_FAIXA(timeatual, fixo(-1), kUltimoClube),
    VZ_RESERVADO(reservado12),
    VZ_FAIXA(tecnicoatual, fixo(-1), kUltimoTecnico),
    VZ_FAIXA(tecnicoshumanos, fixo(-1), kUltimoTecnico),
    // The counts of clubs in play fit the club table (and so does their
    // sum: the table's own check).
    VZ_FAIXA(numtimes, fixo(0), linhas(BaseLimite::times, 0)),
    VZ_FAIXA(numextras, fixo(0), linhas(BaseLimite::times, 0)),
    VZ_RESERVADO(reservado52),
    VZ_RESERVADO(reservado56),
    // Where the season stands: rounds, turns, phases and legs move on one at
    // a time from 1 and start again every season (20 rounds a turn, 2 turns,
    // 8 phases at most); a file whose day went back plays on past their last.
    VZ_FAIXA(rodada, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(turno, fixo(0), fixo(kRodadaMaxima)),
    VZ_RESERVADO(reservado68),
    // A kind of -1 is a season that is over, saved after its last day: the
    // summary comes next.
    VZ_FAIXA(tipo, fixo(-1), fixo(kUltimoTipo)),
    VZ_TEXTO(nomesave),
    VZ_RESERVADO(reservado175),
    // The season gives the calendar its year, 2010 + temporada: a year past
    // 9999 is no date, and no career gets there.
    VZ_FAIXA(temporada, fixo(0), fixo(kTemporadaMaxima)),
    VZ_FAIXA(paisinicial, fixo(0), fixo(kUltimoPais)),
    // The round clock's intervals, in milliseconds.
    VZ_FAIXA(velocidade, fixo(0), fixo(10'000)),
    VZ_FAIXA(velocidade2, fixo(0), fixo(10'000)),
    // The options' list items as the settings file gave them (the rules
    // only compare them).
    VZ_LIVRE(salvarauto),
    VZ_FLAG(vertrocatecnicos),
    VZ_FLAG(intervalo),
    VZ_FLAG(verpenalty),
    VZ_FLAG(coresnalista),
    VZ_FLAG(som),
    VZ_FLAG(negrito),
    VZ_FLAG(manterescalacao),
    VZ_RESERVADO(reservado203),
    VZ_LIVRE(emails),
    VZ_LIVRE(cores),
    VZ_RESERVADO(reservado228),
    VZ_LIVRE(ver),
    VZ_FLAG(renovaauto),
    VZ_FLAG(copanacional),
    VZ_RESERVADO(reservado250),
    VZ_FAIXA(fasecopa, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(rodadacopa, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(jogocopa, fixo(0), fixo(kRodadaMaxima)),
    VZ_TEXTO(nomecopa),
    VZ_RESERVADO(reservado295),
    VZ_FAIXA(numhumanos, fixo(0), fixo(6)),
    VZ_FAIXA(humanos, fixo(-1), kUltimoClube),
    // The league format, 2 or 4: the game only compares it (a career built
    // by hand may hold 0, and plays as one of neither).
    VZ_FAIXA(formato, fixo(0), fixo(4)),
    VZ_FAIXA(dia, fixo(1), fixo(366)),
    VZ_FLAG(estaduaison),
    VZ_FLAG(continentalon),
    VZ_FLAG(continental2on),
    VZ_RESERVADO(reservado335),
    VZ_FLAG(copadomundoon),
    VZ_FLAG(eurocopaon),
    VZ_FLAG(copaamericaon),
    VZ_RESERVADO(reservado342),
    // The state phase: 6 and 7 the final legs, 8 finished.
    VZ_FAIXA(turnoestadual, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(faseestadual, fixo(0), fixo(kRodadaMaxima)),
    VZ_RESERVADO(reservado352),
    // The continental cups: group turn, round, leg.
    VZ_FAIXA(cont1, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(cont2, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(fasemundial, fixo(0), fixo(kRodadaMaxima)),
    campo<decltype(estrangeiros_::clubes)>(
        "estrangeiros.clubes", offsetof(geral_, estrangeiros) + offsetof(estrangeiros_, clubes),
        fixo(-1), kUltimoClube),
    campo<decltype(estrangeiros_::quantidade)>(
        "estrangeiros.quantidade",
        offsetof(geral_, estrangeiros) + offsetof(estrangeiros_, quantidade), fixo(0),
        fixo(estrangeiros_::kPorLinha)),
    VZ_FAIXA(gruposcont, fixo(-1), kUltimoClube),
    VZ_RESERVADO(reservado4676),
    VZ_FAIXA(gruposselecoes, fixo(-1), kUltimoClube),
    VZ_RESERVADO(reservado4820),
    VZ_FAIXA(numselhumanas, fixo(0), fixo(6)),
    VZ_FAIXA(selatual, fixo(-1), kUltimoClube),
    VZ_FAIXA(selhumanas, fixo(-1), kUltimoClube),
    VZ_FAIXA(fasetorneio, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(rodadatorneio, fixo(0), fixo(kRodadaMaxima)),
    // One edition of each national-team tournament at most every season.
    VZ_FAIXA(edicoes, fixo(0), fixo(kTemporadaMaxima)),
    VZ_FLAG(torneioencerrado),
    VZ_RESERVADO(reservado5065),
    VZ_FAIXA(sede, fixo(0), fixo(11)),
    VZ_FAIXA(potes, fixo(-1), kUltimoClube),
    VZ_FLAG(rapido),
    VZ_TEXTO(nometecnico),
    VZ_TEXTO(nometime),
    VZ_RESERVADO(reservado5253),
    VZ_FAIXA(convocacaofeita, fixo(0), fixo(1)),
    VZ_FAIXA(reavaliacaofeita, fixo(0), fixo(1)),
    VZ_FLAG(convocacaovista),
    VZ_FLAG(sorteioreal),
    VZ_RESERVADO(reservado5266),
    VZ_FAIXA(arbitrosjogo, fixo(0), fixo(kUltimoArbitro)),
    VZ_RESERVADO(reservado5316),
    VZ_FLAG(regional),
    VZ_RESERVADO(reservado5349),
};
#undef VZ_REG

#define VZ_REG jogador_
constexpr CampoSalvo kJogador[] = {
    VZ_TEXTO(nome),
    VZ_FLAG(idolo),
    VZ_RESERVADO(reservado22),
    // Any age the rules' arithmetic takes without overflow (the season's
    // birthday adds one, the decline subtracts 31): the rules that look up
    // a table by it clamp it first.
    VZ_FAIXA(idade, fixo(-kIdadeExtrema), fixo(kIdadeExtrema)),
    VZ_FAIXA(nacionalidade, fixo(0), fixo(kUltimoPais)),
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_FAIXA(posicao, fixo(0), fixo(4)),
    VZ_FAIXA(forca, fixo(0), fixo(100)),
    VZ_FLAG(lado),
    VZ_LIVRE(extra),
    VZ_RESERVADO(reservado52),
    VZ_FAIXA(salario, fixo(0), fixo(kMoedaJogador)),
    VZ_FAIXA(passe, fixo(0), fixo(kMoedaJogador)),
    VZ_FAIXA(precovenda, fixo(0), fixo(kMoedaJogador)),
    VZ_LIVRE(titular),
    VZ_FAIXA(camisa, fixo(0), fixo(28)),
    VZ_FAIXA(funcao, fixo(0), fixo(4)),
    // Characteristics: every rule that looks one up checks it first.
    VZ_LIVRE(caract1),
    VZ_LIVRE(caract2),
    VZ_RESERVADO(reservado100),
    VZ_FAIXA(contundidoate, fixo(0), fixo(kDataMaxima)),
    VZ_FAIXA(contratoate, fixo(0), fixo(kDataMaxima)),
    VZ_FAIXA(energia, fixo(0), fixo(100)),
    VZ_FLAG(jogou),
    VZ_FLAG(avenda),
    VZ_RESERVADO(reservado126),
    VZ_FAIXA(evolucao, fixo(-kEvolucaoMaxima), fixo(kEvolucaoMaxima)),
    VZ_RESERVADO(reservado132),
    VZ_FLAG(recemchegado),
    VZ_FLAG(emcampo),
    VZ_RESERVADO(reservado135),
    VZ_FAIXA(auxjogo, fixo(0), fixo(kGolsMaximos)),
    VZ_FAIXA(amarelos, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(suspensoes, fixo(0), fixo(kRodadaMaxima)),
    // Row 0 holds no player, and a morale of 0.
    VZ_FAIXA(moral, fixo(0), fixo(3)),
    VZ_FAIXA(moralaux, fixo(0), fixo(1)),
    VZ_FLAG(moralflag),
    VZ_RESERVADO(reservado237),
    VZ_FAIXA(renovacao, fixo(0), fixo(1)),
    VZ_FLAG(renovou),
    VZ_FLAG(cansado),
    VZ_RESERVADO(reservado246),
    VZ_FAIXA(moraltempo, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(avisocontrato, fixo(0), fixo(2)),
    VZ_FAIXA(emprestado, fixo(0), fixo(2)),
    VZ_FAIXA(carreiragols, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(carreiracartoes, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(carreirajogos, fixo(0), fixo(kContagemMaxima)),
    VZ_FLAG(negociado),
    VZ_RESERVADO(reservado273),
    VZ_FAIXA(negociadoaux, fixo(0), fixo(1)),
};
#undef VZ_REG

#define VZ_REG time_
constexpr CampoSalvo kTime[] = {
    VZ_TEXTO(nome),
    VZ_TEXTO(imagem),
    VZ_FLAG(humano),
    VZ_RESERVADO(reservado58),
    VZ_FAIXA(pais, fixo(0), fixo(kUltimoPais)),
    // A club's state: the byte of its club file (a Brazilian state 0..26,
    // 255 elsewhere; -1 none); a national team's row keeps there the row of
    // its national team.
    VZ_FAIXA2(estado, fixo(-1), fixo(255), fixo(0), kUltimaSelecao),
    VZ_FAIXA(tecnico, fixo(-1), kUltimoTecnico),
    VZ_FAIXA(caixa, fixo(-kMoedaCaixa), fixo(kMoedaCaixa)),
    VZ_FAIXA(confianca, fixo(0), fixo(100)),
    VZ_FAIXA(torcida, fixo(0), fixo(100)),
    VZ_FAIXA(reputacao, fixo(0), fixo(5)),
    VZ_FAIXA(posgrupo, fixo(0), fixo(4)),
    // Today's lineup row: one a club that plays.
    VZ_FAIXA(escalacao, fixo(-1), linhas(BaseLimite::times, 0)),
    // Counts of the club's players.
    VZ_FAIXA(numjogadores, fixo(0), linhas(BaseLimite::jogadores, 0)),
    VZ_FAIXA(porposicao, fixo(0), linhas(BaseLimite::jogadores, 0)),
    VZ_FAIXA(divisao, fixo(0), fixo(5)),
    VZ_FAIXA(divestadual, fixo(0), fixo(5)),
    VZ_FAIXA(grupocont1, fixo(0), fixo(8)),
    VZ_FAIXA(grupocont2, fixo(0), fixo(8)),
    VZ_FAIXA(grupo, fixo(0), fixo(8)),
    VZ_FAIXA(nivel, fixo(-kNivelExtremo), fixo(kNivelExtremo)),
    VZ_RESERVADO(reservado148),
    VZ_FAIXA(disponiveis, fixo(0), linhas(BaseLimite::jogadores, 0)),
    VZ_FAIXA(capitao, fixo(-1), kUltimoJogador),
    VZ_FAIXA(batedor, fixo(-1), kUltimoJogador),
    VZ_LIVRE(cores),
    // The season's tables only grow until the season's end; a league's
    // points lose 5 at each death of a player of the club.
    VZ_FAIXA(pontos, fixo(-kContagemMaxima), fixo(kContagemMaxima)),
    VZ_FAIXA(disputados, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(vitorias, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(derrotas, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(golspro, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(golscontra, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(classificacao, fixo(0), linhas(BaseLimite::times, 0)),
    VZ_FAIXA(ultimoresultado, fixo(0), fixo(2)),
    VZ_TEXTO(estadio),
    VZ_RESERVADO(reservado487),
    // Ticket prices: the game keeps a club's between 0 and 100.
    VZ_FAIXA(ingresso, fixo(0), fixo(100)),
    VZ_FAIXA(capacidade, fixo(0), fixo(kAssentosMaximos)),
    VZ_FLAG(nacopa),
    VZ_FLAG(natorneio),
    VZ_FLAG(noestadual),
    VZ_FLAG(nacont1),
    VZ_FLAG(nacont2),
    VZ_FLAG(nomundial),
    VZ_RESERVADO(reservado530),
    VZ_FAIXA(estilo, fixo(0), fixo(2)),
    VZ_FAIXA(marcacao, fixo(0), fixo(2)),
    VZ_FAIXA(ataque, fixo(0), fixo(1)),
    VZ_FAIXA(moral, fixo(0), fixo(3)),
    VZ_FAIXA(moralpontos, fixo(-kContagemMaxima), fixo(kContagemMaxima)),
    // The all-time figures (and, in the friendlies' place, the morale event
    // and the state titles) only grow.
    VZ_FAIXA(historico, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(pontoscolocacao, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(prestigio, fixo(0), fixo(kContagemMaxima)),
    VZ_RESERVADO(reservado732),
};
#undef VZ_REG

#define VZ_REG selecao_
constexpr CampoSalvo kSelecao[] = {
    VZ_FAIXA(pais, fixo(0), fixo(kUltimoPais)),
    VZ_FAIXA(continente, fixo(0), fixo(5)),
    VZ_TEXTO(tecnico),
    VZ_RESERVADO(reservado39),
    VZ_FAIXA(nivel, fixo(-kNivelExtremo), fixo(kNivelExtremo)),
    VZ_FAIXA(time, fixo(0), kUltimoClube),
};
#undef VZ_REG

#define VZ_REG tecnico_
constexpr CampoSalvo kTecnico[] = {
    VZ_TEXTO(nome),
    VZ_RESERVADO(reservado26),
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_FAIXA(timeanterior, fixo(-1), kUltimoClube),
    // A club's division (0: the country's lowest).
    VZ_FAIXA(divisaooferta, fixo(0), fixo(5)),
    VZ_FAIXA(pontos, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(pontosint, fixo(0), fixo(kContagemMaxima)),
    VZ_FLAG(novo),
    VZ_FLAG(humano),
    VZ_FLAG(afastado),
    VZ_RESERVADO(reservado51),
    VZ_FAIXA(carencia, fixo(0), fixo(kRodadaMaxima)),
    VZ_FLAG(naselecao),
    VZ_RESERVADO(reservado57),
    VZ_FAIXA(pais, fixo(-1), fixo(kUltimoPais)),
    VZ_FLAG(empregado),
    VZ_RESERVADO(reservado65),
    VZ_FAIXA(conquistas, fixo(0), fixo(kContagemMaxima)),
    VZ_RESERVADO(reservado96),
    VZ_FAIXA(conquistasdiv2, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(conquistasdiv3, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(conquistasdiv4, fixo(0), fixo(kContagemMaxima)),
    VZ_RESERVADO(reservado),
    VZ_RESERVADO(reservado124),
};
#undef VZ_REG

// A row of reference ticket prices: sectors 1..4.
using LinhaPrecos = IndexedArray<int32_t, 1, 4>;
#define VZ_REG LinhaPrecos
constexpr CampoSalvo kPrecos[] = {
    VZ_FAIXA(items, fixo(0), fixo(100)),
};
#undef VZ_REG

#define VZ_REG financa_
// The season's accounts in whole units (a line may be a loss); every sum
// into them stays within the game's 32-bit integers.
constexpr CampoSalvo kFinanca[] = {
    VZ_RESERVADO(reservado1),
    VZ_FAIXA(folha, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_FAIXA(salarios, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_RESERVADO(reservado2),
    VZ_FAIXA(ingressos, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_FAIXA(estadio, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_FAIXA(vendas, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_FAIXA(compras, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_FAIXA(divida, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_FAIXA(premios, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_FAIXA(juros, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_FAIXA(patrocinio, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_FAIXA(diversos, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_FAIXA(multas, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
};
#undef VZ_REG

#define VZ_REG resultado_
constexpr CampoSalvo kResultado[] = {
    VZ_FAIXA(time1, fixo(-1), kUltimoClube),
    VZ_FAIXA(time2, fixo(-1), kUltimoClube),
    VZ_FAIXA(gols1, fixo(0), fixo(kGolsMaximos)),
    VZ_FAIXA(gols2, fixo(0), fixo(kGolsMaximos)),
    VZ_FAIXA(temporada, fixo(0), fixo(kTemporadaMaxima)),
    VZ_FAIXA(tipo, fixo(0), fixo(kUltimoTipo)),
};
#undef VZ_REG

#define VZ_REG chave_
constexpr CampoSalvo kChave[] = {
    VZ_FAIXA(time1, fixo(-1), kUltimoClube),
    VZ_FAIXA(time2, fixo(-1), kUltimoClube),
    VZ_FAIXA(gols1, fixo(0), fixo(kGolsMaximos)),
    VZ_FAIXA(gols2, fixo(0), fixo(kGolsMaximos)),
    VZ_RESERVADO(reservado1),
    VZ_FAIXA(vencedor, fixo(-1), kUltimoClube),
    VZ_TEXTO(resultado),
    VZ_RESERVADO(reservado2),
};
#undef VZ_REG

#define VZ_REG estadual_
constexpr CampoSalvo kEstadual[] = {
    VZ_FAIXA(grupos, fixo(-1), kUltimoClube),
    VZ_FAIXA(numgrupos, fixo(0), fixo(5)),
    VZ_FAIXA(golsfinal, fixo(0), fixo(kGolsMaximos)),
    VZ_FAIXA(finalistas, fixo(-1), kUltimoClube),
    VZ_FLAG(comhumano),
    VZ_FLAG(ativo),
    VZ_FLAG(encerrado),
    VZ_RESERVADO(reservado),
};
#undef VZ_REG

#define VZ_REG sumula_
constexpr CampoSalvo kSumula[] = {
    VZ_FAIXA(time1, fixo(-1), kUltimoClube),
    VZ_FAIXA(time2, fixo(-1), kUltimoClube),
    VZ_FAIXA(gols1, fixo(0), fixo(kGolsMaximos)),
    VZ_FAIXA(gols2, fixo(0), fixo(kGolsMaximos)),
    VZ_FAIXA(renda, fixo(0), fixo(kDinheiroMaximo)),
    VZ_FAIXA(publico, fixo(0), fixo(kPublicoMaximo)),
    VZ_FAIXA(setores, fixo(0), fixo(kPublicoMaximo)),
    VZ_RESERVADO(zero1),
    VZ_FAIXA(tipo, fixo(0), fixo(kUltimoTipo)),
    VZ_FAIXA(rodada, fixo(-1), fixo(kRodadaMaxima)),
    VZ_FAIXA(turno, fixo(-1), fixo(kRodadaMaxima)),
    VZ_FAIXA(grupo, fixo(-1), fixo(kRodadaMaxima)),
    VZ_FAIXA(data, fixo(0), fixo(kDataMaxima)),
    VZ_FLAG(penaltis),
    VZ_RESERVADO(zero2),
    VZ_FAIXA(golspenaltis, fixo(0), fixo(kGolsMaximos)),
    VZ_FAIXA(jogadores1, fixo(-1), kUltimoJogador),
    VZ_FAIXA(jogadores2, fixo(-1), kUltimoJogador),
    VZ_RESERVADO(zero3),
    VZ_FAIXA(posicoes1, fixo(0), fixo(25)),
    VZ_FAIXA(posicoes2, fixo(0), fixo(25)),
    VZ_RESERVADO(zero4),
    VZ_FAIXA(estatisticas1, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(estatisticas2, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(estilos, fixo(0), fixo(2)),
    VZ_FAIXA(ataques, fixo(0), fixo(1)),
    VZ_FAIXA(marcacoes, fixo(0), fixo(2)),
    VZ_RESERVADO(zero5),
};
#undef VZ_REG

#define VZ_REG convocado_
constexpr CampoSalvo kConvocado[] = {
    VZ_FAIXA(jogador, fixo(1), kUltimoJogador),
    VZ_FAIXA(timeorigem, fixo(-1), kUltimoClube),
};
#undef VZ_REG

#define VZ_REG mensagem_
constexpr CampoSalvo kMensagem[] = {
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_RESERVADO(zero1),
    VZ_FAIXA(data, fixo(0), fixo(kDataMaxima)),
    VZ_FAIXA(texto, fixo(0), fixo(74)),
    VZ_FAIXA(remetente, fixo(0), fixo(5)),
    VZ_FAIXA(assunto, fixo(0), fixo(19)),
    VZ_FAIXA(jogador, fixo(-1), kUltimoJogador),
    // A second player, or a club.
    VZ_FAIXA2(jogador2, fixo(-1), kUltimoJogador, fixo(-1), kUltimoClube),
    VZ_FAIXA(valor, fixo(-kDinheiroMaximo), fixo(kDinheiroMaximo)),
    VZ_FLAG(lida),
    VZ_FLAG(multapendente),
    VZ_RESERVADO(zero2),
};
#undef VZ_REG

#define VZ_REG amistoso_
constexpr CampoSalvo kAmistoso[] = {
    VZ_FAIXA(time1, fixo(-1), kUltimoClube),
    VZ_FAIXA(time2, fixo(-1), kUltimoClube),
    VZ_FLAG(feito),
    VZ_RESERVADO(zero),
    VZ_FAIXA(data, fixo(0), fixo(kDataMaxima)),
};
#undef VZ_REG

#define VZ_REG pais_
constexpr CampoSalvo kPais[] = {
    VZ_FAIXA(divisoes, fixo(-1), kUltimoClube),
    VZ_FAIXA(pais, fixo(0), fixo(kUltimoPais)),
    VZ_FAIXA(numdivisoes, fixo(0), fixo(4)),
    VZ_FAIXA(timesdopais, fixo(0), linhas(BaseLimite::times, 0)),
    VZ_FLAG(comhumano),
    VZ_RESERVADO(reservado1),
    VZ_FAIXA(classificacaofinal, fixo(-1), kUltimoClube),
    VZ_FLAG(mostrarjogos),
    VZ_RESERVADO(reservado2),
};
#undef VZ_REG

#define VZ_REG partida_
constexpr CampoSalvo kPartida[] = {
    VZ_FAIXA(time1, fixo(-1), kUltimoClube),
    VZ_FAIXA(time2, fixo(-1), kUltimoClube),
    VZ_FAIXA(gols1, fixo(0), fixo(kGolsMaximos)),
    VZ_FAIXA(gols2, fixo(0), fixo(kGolsMaximos)),
    VZ_FAIXA(golspenaltis, fixo(0), fixo(kGolsMaximos)),
    VZ_FAIXA(tipo, fixo(0), fixo(kUltimoTipo)),
    VZ_FAIXA(rodada, fixo(-1), fixo(kRodadaMaxima)),
    VZ_FAIXA(turno, fixo(-1), fixo(kRodadaMaxima)),
    VZ_FAIXA(numconfronto, fixo(-1), fixo(kRodadaMaxima)),
    VZ_RESERVADO(reservado1),
    VZ_FLAG(jogado),
    VZ_RESERVADO(reservado2),
    VZ_FAIXA(data, fixo(0), fixo(kDataMaxima)),
    VZ_FAIXA(lote, fixo(-1), fixo(kRodadaMaxima)),
    VZ_FAIXA(renda, fixo(0), fixo(kDinheiroMaximo)),
    VZ_FAIXA(publico, fixo(0), fixo(kPublicoMaximo)),
    VZ_RESERVADO(reservado3),
};
#undef VZ_REG

#define VZ_REG lance_
constexpr CampoSalvo kLance[] = {
    VZ_FAIXA(tipo, fixo(0), fixo(kRodadaMaxima)), VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_FAIXA(jogador, fixo(-1), kUltimoJogador),  VZ_FAIXA(detalhe, fixo(-1), kUltimoJogador),
    VZ_FAIXA(tick, fixo(0), fixo(kRodadaMaxima)), VZ_FAIXA(jogo, fixo(-1), kUltimaSumula),
};
#undef VZ_REG

#define VZ_REG titulo_
constexpr CampoSalvo kTitulo[] = {
    VZ_FAIXA(temporada, fixo(0), fixo(kTemporadaMaxima)),
    // An entry of the competition list, 0 when none was found.
    VZ_FAIXA2(campeonato, fixo(0), kUltimoCampeonato, fixo(0), fixo(0)),
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_FAIXA(colocacao, fixo(0), fixo(kRodadaMaxima)),
    // A manager, or a national team that has none.
    VZ_FAIXA2(tecnico, fixo(-1), kUltimoTecnico, fixo(kTituloSelecao - 1),
              fixo(kTituloSelecao + 255)),
};
#undef VZ_REG

#define VZ_REG campeao_
constexpr CampoSalvo kCampeao[] = {
    VZ_FAIXA(temporada, fixo(0), fixo(kTemporadaMaxima)),
    VZ_FAIXA(tipo, fixo(0), fixo(kUltimoTipo)),
    // A club row, or a country for the national-team tournaments.
    VZ_FAIXA2(time, fixo(-1), kUltimoClube, fixo(0), fixo(kUltimoPais)),
    VZ_FAIXA2(tecnico, fixo(-1), kUltimoTecnico, fixo(kTituloSelecao - 1),
              fixo(kTituloSelecao + 255)),
    VZ_FAIXA(divisao, fixo(-1), fixo(kRodadaMaxima)),
    VZ_FAIXA(colocacao, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(pais, fixo(-1), fixo(kUltimoPais)),
};
#undef VZ_REG

#define VZ_REG artilheiro_
constexpr CampoSalvo kArtilheiro[] = {
    VZ_FAIXA(temporada, fixo(0), fixo(kTemporadaMaxima)),
    // An entry of the competition list, 0 when none was found.
    VZ_FAIXA2(campeonato, fixo(0), kUltimoCampeonato, fixo(0), fixo(0)),
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_FAIXA(jogador, fixo(-1), kUltimoJogador),
    VZ_RESERVADO(reservado1),
    VZ_FAIXA(gols, fixo(0), fixo(kContagemMaxima)),
    VZ_RESERVADO(reservado2),
};
#undef VZ_REG

#define VZ_REG colocacao_
constexpr CampoSalvo kColocacao[] = {
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_FAIXA(temporada, fixo(0), fixo(kTemporadaMaxima)),
    VZ_FAIXA(tipo, fixo(0), fixo(kUltimoTipo)),
    VZ_FAIXA(colocacao, fixo(-1), fixo(kRodadaMaxima)),
    VZ_FAIXA(divisao, fixo(-1), fixo(kRodadaMaxima)),
};
#undef VZ_REG

#define VZ_REG colocacaoestadual_
constexpr CampoSalvo kColocacaoEstadual[] = {
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_FAIXA(estado, fixo(0), fixo(kUltimoEstado)),
    VZ_FAIXA(posicao, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(grupo, fixo(0), fixo(5)),
    VZ_FAIXA(pontos, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(golspro, fixo(0), fixo(kContagemMaxima)),
    VZ_FLAG(humano),
    VZ_RESERVADO(reservado),
};
#undef VZ_REG

#define VZ_REG transferencia_
constexpr CampoSalvo kTransferencia[] = {
    VZ_FAIXA(jogador, fixo(-1), kUltimoJogador),
    VZ_RESERVADO(zero1),
    VZ_FAIXA(data, fixo(0), fixo(kDataMaxima)),
    VZ_FAIXA(de, fixo(-1), kUltimoClube),
    VZ_FAIXA(para, fixo(-1), kUltimoClube),
    VZ_FAIXA(valor, fixo(0), fixo(kDinheiroMaximo)),
    VZ_RESERVADO(zero2),
};
#undef VZ_REG

#define VZ_REG trocatecnico_
constexpr CampoSalvo kTrocaTecnico[] = {
    VZ_FAIXA(tecnico, fixo(-1), kUltimoTecnico),
    VZ_FAIXA(temporada, fixo(0), fixo(kTemporadaMaxima)),
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
};
#undef VZ_REG

#define VZ_REG obra_
constexpr CampoSalvo kObra[] = {
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_RESERVADO(zero1),
    VZ_FAIXA(fim, fixo(0), fixo(kDataMaxima)),
    VZ_FAIXA(assentos, fixo(0), fixo(kAssentosMaximos)),
    VZ_FLAG(pendente),
    VZ_RESERVADO(zero2),
};
#undef VZ_REG

#define VZ_REG emprestimo_
constexpr CampoSalvo kEmprestimo[] = {
    VZ_FAIXA(jogador, fixo(-1), kUltimoJogador),
    VZ_RESERVADO(zero1),
    VZ_FAIXA(fim, fixo(0), fixo(kDataMaxima)),
    VZ_FAIXA(dono, fixo(-1), kUltimoClube),
    VZ_RESERVADO(zero2),
};
#undef VZ_REG

#define VZ_REG atuacao_
constexpr CampoSalvo kAtuacao[] = {
    VZ_FAIXA(sumula, fixo(-1), kUltimaSumula),
    VZ_FAIXA(jogador, fixo(-1), kUltimoJogador),
    VZ_FAIXA(posicao, fixo(0), fixo(25)),
    VZ_FAIXA(nota, fixo(0), fixo(10)),
    VZ_FLAG(emcampo),
    VZ_RESERVADO(reservado),
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_FAIXA(grau, fixo(0), fixo(3)),
    VZ_FAIXA(contusoes, fixo(0), fixo(kGolsMaximos)),
};
#undef VZ_REG

#define VZ_REG atuacaoreserva_
constexpr CampoSalvo kAtuacaoReserva[] = {
    VZ_FAIXA(saiu, fixo(-1), kUltimoJogador),
    VZ_FAIXA(entrou, fixo(-1), kUltimoJogador),
    VZ_FAIXA(tick, fixo(0), fixo(kRodadaMaxima)),
    VZ_FAIXA(nota, fixo(0), fixo(10)),
    VZ_FAIXA(sumula, fixo(-1), kUltimaSumula),
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_FAIXA(grau, fixo(0), fixo(3)),
    VZ_FAIXA(contusoes, fixo(0), fixo(kGolsMaximos)),
};
#undef VZ_REG

#define VZ_REG temporadajogador_
constexpr CampoSalvo kTemporadaJogador[] = {
    VZ_FAIXA(jogador, fixo(-1), kUltimoJogador),
    VZ_FAIXA(gols, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(amarelos, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(vermelhos, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(jogos, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(contusoes, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(temporada, fixo(0), fixo(kTemporadaMaxima)),
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
};
#undef VZ_REG

#define VZ_REG temporadatecnico_
constexpr CampoSalvo kTemporadaTecnico[] = {
    VZ_FAIXA(tecnico, fixo(-1), kUltimoTecnico),
    VZ_FAIXA(jogos, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(vitorias, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(derrotas, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(pontos, fixo(-kContagemMaxima), fixo(kContagemMaxima)),
    VZ_FAIXA(titulos, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_FAIXA(temporada, fixo(0), fixo(kTemporadaMaxima)),
};
#undef VZ_REG

#define VZ_REG estatistica_
constexpr CampoSalvo kEstatistica[] = {
    VZ_FAIXA(jogador, fixo(-1), kUltimoJogador),
    VZ_FAIXA(total, fixo(0), fixo(kContagemMaxima)),
    VZ_FAIXA2(campeonato, fixo(-1), kUltimoCampeonato, fixo(0), fixo(0)),
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
};
#undef VZ_REG

#define VZ_REG campeonato_
// `pais`: a country (kinds 1, 2), a state (kind 3), else -1; `divisao`: a
// division, a state level or a continent, else -1.
constexpr CampoSalvo kCampeonato[] = {
    VZ_FAIXA(tipo, fixo(0), fixo(kUltimoTipo)),
    VZ_FAIXA(pais, fixo(-1), fixo(kUltimoPais)),
    VZ_FAIXA(divisao, fixo(-1), fixo(kRodadaMaxima)),
};
#undef VZ_REG

#define VZ_REG escalacaoguardada_
constexpr CampoSalvo kEscalacaoGuardada[] = {
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
    VZ_FAIXA(codigosvaga, fixo(0), fixo(25)),
    // A player, or an empty slot (0 or less).
    VZ_FAIXA(jogadoresvaga, fixo(-1), kUltimoJogador),
};
#undef VZ_REG

#define VZ_REG convite_
constexpr CampoSalvo kConvite[] = {
    VZ_FAIXA(tecnico, fixo(-1), kUltimoTecnico),
    VZ_FAIXA(time, fixo(-1), kUltimoClube),
};
#undef VZ_REG

#undef VZ_FAIXA
#undef VZ_FAIXA2
#undef VZ_FLAG
#undef VZ_TEXTO
#undef VZ_RESERVADO

// --- checking a table --------------------------------------------------------

// The bounds of a field resolved for one world.
// A range as the row loop compares it: an integer is within when its
// distance from the range's start, taken as an unsigned number of the
// value's width, is at most the range's span (one comparison, no branch;
// the loop over an array's elements is vectorised); a date or a real is
// compared as a double (NaN is within no range). An empty range holds
// nothing.
struct Intervalo {
    uint64_t inicio = 0, extensao = 0;
    bool cheio = false;
    double dminimo = 1, dmaximo = 0;
};
struct Faixa {
    Intervalo principal, outra;
};

// The range [minimo, maximo] for values of kind `tipo`.
constexpr Intervalo intervalo(TipoCampo tipo, int64_t minimo, int64_t maximo) {
    Intervalo r;
    r.dminimo = static_cast<double>(minimo);
    r.dmaximo = static_cast<double>(maximo);
    // What a value of the kind can hold of the range.
    int64_t menor = INT64_MIN, maior = INT64_MAX;
    if (tipo == TipoCampo::byte) menor = 0, maior = 255;
    if (tipo == TipoCampo::int32) menor = INT32_MIN, maior = INT32_MAX;
    minimo = std::max(minimo, menor);
    maximo = std::min(maximo, maior);
    r.cheio = minimo <= maximo;
    if (r.cheio) {
        r.inicio = static_cast<uint64_t>(minimo);
        r.extensao = static_cast<uint64_t>(maximo) - static_cast<uint64_t>(minimo);
    }
    return r;
}

struct Tamanhos {
    int64_t jogadores = 0, times = 0, tecnicos = 0, selecoes = 0, campeonatos = 0, sumulas = 0;
    Tamanhos() = default;
    explicit Tamanhos(const World& w)
        : jogadores(static_cast<int64_t>(w.jogadores.size())),
          times(static_cast<int64_t>(w.times.size())),
          tecnicos(static_cast<int64_t>(w.tecnicos.size())),
          selecoes(static_cast<int64_t>(w.selecoes.size())),
          campeonatos(static_cast<int64_t>(w.campeonatos.size())),
          sumulas(static_cast<int64_t>(w.sumulas.size())) {}
    int64_t valor(Limite l) const {
        switch (l.base) {
        case BaseLimite::fixo: return l.valor;
        case BaseLimite::jogadores: return l.valor + jogadores;
        case BaseLimite::times: return l.valor + times;
        case BaseLimite::tecnicos: return l.valor + tecnicos;
        case BaseLimite::selecoes: return l.valor + selecoes;
        case BaseLimite::campeonatos: return l.valor + campeonatos;
        case BaseLimite::sumulas: return l.valor + sumulas;
        }
        return l.valor;
    }
};

constexpr bool semverificacao(const CampoSalvo& c) {
    if (c.tipo == TipoCampo::texto || c.tipo == TipoCampo::reservado) return true;
    return c.tipo == TipoCampo::byte && !c.temoutra && c.minimo.base == BaseLimite::fixo &&
           c.maximo.base == BaseLimite::fixo && c.minimo.valor <= 0 && c.maximo.valor >= 255;
}

// One element's value within a range.
template <TipoCampo T>
inline bool elementodentro(const uint8_t* p, const Intervalo& i) {
    if constexpr (T == TipoCampo::byte) {
        return (static_cast<uint32_t>(*p) - static_cast<uint32_t>(i.inicio) <=
                static_cast<uint32_t>(i.extensao)) &
               i.cheio;
    } else if constexpr (T == TipoCampo::int32) {
        int32_t v;
        std::memcpy(&v, p, 4);
        return (static_cast<uint32_t>(v) - static_cast<uint32_t>(i.inicio) <=
                static_cast<uint32_t>(i.extensao)) &
               i.cheio;
    } else if constexpr (T == TipoCampo::moeda) {
        int64_t v;
        std::memcpy(&v, p, 8);
        return (static_cast<uint64_t>(v) - i.inicio <= i.extensao) & i.cheio;
    } else if constexpr (T == TipoCampo::data) {
        double v;
        std::memcpy(&v, p, 8);
        return (v >= i.dminimo) & (v <= i.dmaximo);
    } else {
        float v;
        std::memcpy(&v, p, 4);
        return (static_cast<double>(v) >= i.dminimo) & (static_cast<double>(v) <= i.dmaximo);
    }
}

// A field whose bounds count from no table: its ranges are the same for
// every world, known when the program is built.
constexpr bool faixafixa(const CampoSalvo& c) {
    return c.minimo.base == BaseLimite::fixo && c.maximo.base == BaseLimite::fixo &&
           c.outrominimo.base == BaseLimite::fixo && c.outromaximo.base == BaseLimite::fixo;
}
template <const auto& kCampos, size_t I>
inline constexpr Faixa kFaixaFixa{
    intervalo(kCampos[I].tipo, kCampos[I].minimo.valor, kCampos[I].maximo.valor),
    intervalo(kCampos[I].tipo, kCampos[I].outrominimo.valor, kCampos[I].outromaximo.valor)};

// The row loop compares a field of fixed ranges with constants written into
// the code, and reads the ranges of this world only for the fields that
// count from a table.
template <const auto& kCampos, size_t I>
inline bool campodentro(const uint8_t* linha, const Faixa* faixas) {
    constexpr CampoSalvo c = kCampos[I];
    if constexpr (semverificacao(c)) {
        return true;
    } else {
        const Faixa& f = faixafixa(c) ? kFaixaFixa<kCampos, I> : faixas[I];
        bool ok = true;
        for (uint32_t e = 0; e < c.elementos; ++e) {
            const uint8_t* p = linha + c.deslocamento + e * largura(c.tipo);
            bool dentro = elementodentro<c.tipo>(p, f.principal);
            if constexpr (c.temoutra) dentro |= elementodentro<c.tipo>(p, f.outra);
            ok &= dentro;
        }
        return ok;
    }
}

template <const auto& kCampos, size_t... I>
[[gnu::always_inline]] inline bool linhadentro(const uint8_t* linha, const Faixa* faixas,
                                               std::index_sequence<I...>) {
    bool ok = true;
    ((ok &= campodentro<kCampos, I>(linha, faixas)), ...);
    return ok;
}

// The value of element `e` of a field, as text.
std::string textovalor(const CampoSalvo& c, const uint8_t* p) {
    switch (c.tipo) {
    case TipoCampo::byte: return std::to_string(*p);
    case TipoCampo::int32: {
        int32_t v;
        std::memcpy(&v, p, 4);
        return std::to_string(v);
    }
    case TipoCampo::moeda: {
        int64_t v;
        std::memcpy(&v, p, 8);
        return std::to_string(v);
    }
    case TipoCampo::data: {
        double v;
        std::memcpy(&v, p, 8);
        return std::isfinite(v) ? std::to_string(v) : "indefinido";
    }
    case TipoCampo::real: {
        float v;
        std::memcpy(&v, p, 4);
        return std::isfinite(v) ? std::to_string(v) : "indefinido";
    }
    default: return {};
    }
}

bool elementodentro(const CampoSalvo& c, const uint8_t* p, const Faixa& f) {
    auto dentro = [&](const Intervalo& i) {
        switch (c.tipo) {
        case TipoCampo::byte: return elementodentro<TipoCampo::byte>(p, i);
        case TipoCampo::int32: return elementodentro<TipoCampo::int32>(p, i);
        case TipoCampo::moeda: return elementodentro<TipoCampo::moeda>(p, i);
        case TipoCampo::data: return elementodentro<TipoCampo::data>(p, i);
        case TipoCampo::real: return elementodentro<TipoCampo::real>(p, i);
        default: return true;
        }
    };
    return dentro(f.principal) || (c.temoutra && dentro(f.outra));
}

// The ranges of each field of a table, for the sizes of the file.
template <const auto& kCampos>
std::array<Faixa, std::size(kCampos)> faixasdatabela(const Tamanhos& t) {
    std::array<Faixa, std::size(kCampos)> faixas;
    for (size_t i = 0; i < faixas.size(); ++i) {
        const CampoSalvo& c = kCampos[i];
        faixas[i] = {intervalo(c.tipo, t.valor(c.minimo), t.valor(c.maximo)),
                     intervalo(c.tipo, t.valor(c.outrominimo), t.valor(c.outromaximo))};
    }
    return faixas;
}

// What a range accepts, in words ("de 0 a 68", "de -1 a -1 ou de 1 a 5").
std::string textofaixa(const CampoSalvo& c, const Faixa& f) {
    auto um = [](const Intervalo& i) -> std::string {
        if (!i.cheio) return {};
        return "de " + std::to_string(static_cast<int64_t>(i.inicio)) + " a " +
               std::to_string(static_cast<int64_t>(i.inicio + i.extensao));
    };
    std::string t = um(f.principal);
    if (c.temoutra && f.outra.cheio) t += (t.empty() ? "" : " ou ") + um(f.outra);
    return t;
}

// The rows of a table, each within the ranges of its fields: one pass over
// the rows, each row's fields compared in place. Only a row that fails is
// looked at again, to name its first value outside. `primeira`: the table's
// row the first of them is.
template <const auto& kCampos>
ValorFora conferetabela(const char* tabela, const uint8_t* dados, size_t linhas, size_t tamanho,
                        const Tamanhos& t, size_t primeira = 0) {
    constexpr size_t n = std::size(kCampos);
    const std::array<Faixa, n> faixas = faixasdatabela<kCampos>(t);
    for (size_t r = 0; r < linhas; ++r) {
        const uint8_t* linha = dados + r * tamanho;
        if (linhadentro<kCampos>(linha, faixas.data(), std::make_index_sequence<n>{})) [[likely]]
            continue;
        for (size_t i = 0; i < n; ++i) {
            const CampoSalvo& c = kCampos[i];
            if (semverificacao(c)) continue;
            for (uint32_t e = 0; e < c.elementos; ++e) {
                const uint8_t* p = linha + c.deslocamento + e * largura(c.tipo);
                if (elementodentro(c, p, faixas[i])) continue;
                ValorFora v;
                v.tabela = tabela;
                v.linha = primeira + r;
                v.campo = c.nome;
                v.elemento = c.elementos > 1 ? static_cast<int>(e) : -1;
                v.valor = textovalor(c, p);
                v.faixa = textofaixa(c, faixas[i]);
                return v;
            }
        }
    }
    return {};
}

// --- the tables --------------------------------------------------------------

struct Tabela {
    TabelaSalva descricao;
    BytesDaTabela (*bytes)(World&);
    ValorFora (*confere)(const World&, const Tamanhos&);
    // The same for `linhas` rows as they lie in the file, the first of them
    // the table's row `primeira`.
    ValorFora (*conferelinhas)(const uint8_t*, size_t linhas, size_t primeira,
                               const Tamanhos&) = nullptr;
    // Rows as they lie in the file, each within its ranges (no message);
    // null for the main record and the fixed blocks.
    bool (*linhas)(const uint8_t*, size_t, const Tamanhos&, Vetorizacao) = nullptr;
    // Every range of the table counts from no table or from the players,
    // the clubs, the national teams or the managers.
    bool dosprimeiros = false;
};

// No range of the fields counts from the tables that come late in the file
// (the competitions' list, the match reports).
template <const auto& kCampos>
constexpr bool dosprimeiros() {
    auto cedo = [](const Limite& l) {
        return l.base != BaseLimite::campeonatos && l.base != BaseLimite::sumulas;
    };
    for (const CampoSalvo& c : kCampos)
        if (!cedo(c.minimo) || !cedo(c.maximo) || !cedo(c.outrominimo) || !cedo(c.outromaximo))
            return false;
    return true;
}

// A table whose rows are int32 fields and nothing else, one after the other
// from the row's start, each with a single range (among them the long
// archives: the results, the players' seasons).
template <const auto& kCampos>
constexpr bool sointeiros() {
    uint32_t deslocamento = 0;
    for (const CampoSalvo& c : kCampos) {
        if (c.tipo != TipoCampo::int32 || c.elementos != 1 || c.temoutra ||
            c.deslocamento != deslocamento)
            return false;
        deslocamento += 4;
    }
    return true;
}

// Vectors of four int32 values, and the same bytes as 16-bit words.
using U4 = uint32_t __attribute__((vector_size(16)));
using S4 = int32_t __attribute__((vector_size(16)));
using S8 = int16_t __attribute__((vector_size(16)));  // the same bytes as 16-bit words
constexpr uint32_t kTopo = 0x80000000u;

// Vectors of L int32 lanes, as `fora` and the values less their starts, and
// the same bytes as 16-bit words: 4 lanes in every x86-64 processor, 8 in
// one with AVX2 (the tables' rows are compared in those where the processor
// has them).
template <size_t L>
struct Vetores;
template <>
struct Vetores<4> {
    using U = U4;
    using S = S4;
    using P = S8;
};
template <>
struct Vetores<8> {
    using U = uint32_t __attribute__((vector_size(32)));
    using S = int32_t __attribute__((vector_size(32)));
    using P = int16_t __attribute__((vector_size(32)));
};

// L values at `x` against their lanes' ranges: a lane outside marks `fora`.
// The comparison is elementodentro<int32>'s, x - inicio <= extensao
// unsigned, made signed by flipping the top bit of both sides: `inicio`
// holds the starts with the top bit flipped (x - (inicio ^ topo) is
// (x - inicio) ^ topo), `extensao` the extents with the top bit flipped.
// `d` takes the values less their starts.
template <size_t L>
[[gnu::always_inline]] inline void vetorfora(typename Vetores<L>::S& fora, const uint8_t* x,
                                             const uint32_t* inicio, const uint32_t* extensao,
                                             typename Vetores<L>::U& d) {
    using U = typename Vetores<L>::U;
    using S = typename Vetores<L>::S;
    U v, ini, ext;
    std::memcpy(&v, x, sizeof v);
    std::memcpy(&ini, inicio, sizeof ini);
    std::memcpy(&ext, extensao, sizeof ext);
    d = v - ini;
    // The builtin: std::bit_cast would return a vector wider than the
    // processors without AVX2 pass in registers.
    fora |= __builtin_bit_cast(S, d) > __builtin_bit_cast(S, ext);
}
template <size_t L>
[[gnu::always_inline]] inline void vetorfora(typename Vetores<L>::S& fora, const uint8_t* x,
                                             const uint32_t* inicio, const uint32_t* extensao) {
    typename Vetores<L>::U d;
    vetorfora<L>(fora, x, inicio, extensao, d);
}

// Vector k of a run of L rows of n int32 values against its lanes' ranges
// (vetorfora's comparison); with kMaior < n, the vector holding field
// kMaior of each row also raises `maiores`, its words taken as they are
// (see inteirosdentro).
template <size_t L, size_t n, size_t kMaior>
[[gnu::always_inline]] inline void vetordalinha(size_t k, typename Vetores<L>::S& fora,
                                                typename Vetores<L>::P& maiores, const uint8_t* x,
                                                const uint32_t* inicio, const uint32_t* extensao) {
    using P = typename Vetores<L>::P;
    typename Vetores<L>::U d;
    vetorfora<L>(fora, x, inicio, extensao, d);
    if constexpr (kMaior < n) {
        if (k % (n / L) == kMaior / L) {
            const P palavras = __builtin_bit_cast(P, d);
            maiores = palavras > maiores ? palavras : maiores;
        }
    }
}

// linhasdentro for such a table: its rows are a run of int32 values whose
// ranges repeat every row, taken L rows (n vectors of L values) at a time
// with no branch on a value; a value outside only marks the run.
//
// With kMaior < n, `maior` is raised in the same pass to the largest value of
// field kMaior, taken as 16-bit words: right when the rows are within their
// ranges (the answer is true) and that field's range starts at 0 and ends
// at most at 32767. Each of the L rows is n / L vectors, one of them holding
// field kMaior: that vector's words are taken as it is checked. Its range
// starting at 0, the low word of a value less the range's start (with the
// top bit flipped) is the value's.
template <size_t L, size_t n, size_t kMaior, size_t... K>
[[gnu::always_inline]] inline bool inteirosdentrode(const uint8_t* dados, size_t linhas,
                                                    const std::array<Faixa, n>& faixas,
                                                    int32_t& maior, std::index_sequence<K...>) {
    static_assert(kMaior >= n || n % L == 0, "whole vectors a row");
    // The ranges of L rows, as vetordalinha takes them.
    alignas(4 * L) uint32_t inicio[L * n], extensao[L * n];
    for (size_t i = 0; i < n; ++i) {
        const Intervalo& f = faixas[i].principal;
        if (!f.cheio) return linhas == 0;  // no value fits
        for (size_t k = 0; k < L; ++k) {
            inicio[k * n + i] = static_cast<uint32_t>(f.inicio) ^ kTopo;
            extensao[k * n + i] = static_cast<uint32_t>(f.extensao) ^ kTopo;
        }
    }
    typename Vetores<L>::S fora{};
    typename Vetores<L>::P maiores{};
    maiores += static_cast<int16_t>(INT16_MIN);
    size_t r = 0;
    for (; r + L <= linhas; r += L) {
        const uint8_t* p = dados + 4 * n * r;
        (vetordalinha<L, n, kMaior>(K, fora, maiores, p + 4 * L * K, inicio + L * K,
                                    extensao + L * K),
         ...);
    }
    if constexpr (kMaior < n) {
        if (r > 0) {
            // The low word of the field's lane, in every vector of words.
            constexpr size_t kPalavra =
                2 * (kMaior % L) + (std::endian::native == std::endian::big);
            maior = std::max<int32_t>(maior, static_cast<int32_t>(maiores[kPalavra]));
        }
        for (size_t q = r; q < linhas; ++q) {
            int32_t x;
            std::memcpy(&x, dados + 4 * n * q + 4 * kMaior, 4);
            maior = std::max(maior, x);
        }
    }
    uint32_t algum = 0;
    for (size_t k = 0; k < L; ++k) algum |= static_cast<uint32_t>(fora[k]);
    for (size_t v = 0; v < (linhas - r) * n; ++v) {
        uint32_t x;
        std::memcpy(&x, dados + 4 * n * r + 4 * v, 4);
        algum |= (x - (inicio[v] ^ kTopo) > (extensao[v] ^ kTopo)) ? 1u : 0u;
    }
    return algum == 0;
}
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VZ_AVX2 1
template <size_t n, size_t kMaior, size_t... K>
[[gnu::target("avx2")]] bool inteirosdentroavx2(const uint8_t* dados, size_t linhas,
                                                const std::array<Faixa, n>& faixas, int32_t& maior,
                                                std::index_sequence<K...> k) {
    return inteirosdentrode<8, n, kMaior>(dados, linhas, faixas, maior, k);
}
#endif
template <size_t n, size_t kMaior>
bool inteirosdentro(const uint8_t* dados, size_t linhas, const std::array<Faixa, n>& faixas,
                    int32_t& maior, Vetorizacao vetores = Vetorizacao::amaislarga) {
#ifdef VZ_AVX2
    // The rows of 8 lanes' vectors are n whole vectors a row when field
    // kMaior is taken.
    if constexpr (kMaior >= n || n % 8 == 0)
        if (vetores == Vetorizacao::amaislarga && __builtin_cpu_supports("avx2"))
            return inteirosdentroavx2<n, kMaior>(dados, linhas, faixas, maior,
                                                 std::make_index_sequence<n>{});
#else
    (void)vetores;
#endif
    return inteirosdentrode<4, n, kMaior>(dados, linhas, faixas, maior,
                                          std::make_index_sequence<n>{});
}
template <size_t n>
bool inteirosdentro(const uint8_t* dados, size_t linhas, const std::array<Faixa, n>& faixas,
                    Vetorizacao vetores) {
    int32_t nenhum = 0;
    return inteirosdentro<n, n>(dados, linhas, faixas, nenhum, vetores);
}

// A field the rows of mixed fields compare in vector lanes: int32 values
// with a single range, each element a lane of its own.
constexpr bool emfaixa(const CampoSalvo& c) {
    return c.tipo == TipoCampo::int32 && !c.temoutra && c.deslocamento % 4 == 0;
}

// The fields of a table compared one by one in a row of mixed fields: every
// field with a range that is not in the lanes (bytes, money, dates, reals,
// values with a second range).
template <const auto& kCampos>
constexpr size_t kNumAvulsos = [] {
    size_t k = 0;
    for (const CampoSalvo& c : kCampos)
        if (!emfaixa(c) && !semverificacao(c)) ++k;
    return k;
}();
template <const auto& kCampos>
constexpr std::array<size_t, kNumAvulsos<kCampos>> kAvulsos = [] {
    std::array<size_t, kNumAvulsos<kCampos>> a{};
    size_t k = 0;
    for (size_t i = 0; i < std::size(kCampos); ++i)
        if (!emfaixa(kCampos[i]) && !semverificacao(kCampos[i])) a[k++] = i;
    return a;
}();

// A run of rows of kTamanho bytes seen as 4-byte words: kPeriodo rows are a
// whole number of vectors of L words, and each word is an element of a
// field in the lanes (its field's number) or of none (-1).
template <size_t kTamanho, size_t L>
constexpr size_t kPeriodo = 4 * L / std::gcd(kTamanho, 4 * L);
template <const auto& kCampos, size_t kTamanho, size_t L>
constexpr std::array<int, kPeriodo<kTamanho, L> * kTamanho / 4> kPalavras = [] {
    std::array<int, kPeriodo<kTamanho, L> * kTamanho / 4> a{};
    for (int& x : a) x = -1;
    for (size_t r = 0; r < kPeriodo<kTamanho, L>; ++r)
        for (size_t i = 0; i < std::size(kCampos); ++i)
            if (emfaixa(kCampos[i]))
                for (uint32_t e = 0; e < kCampos[i].elementos; ++e)
                    a[(r * kTamanho + kCampos[i].deslocamento) / 4 + e] = static_cast<int>(i);
    return a;
}();
// Whether vector v of a period holds a word of a field in the lanes.
template <const auto& kCampos, size_t kTamanho, size_t L>
constexpr bool vetorutil(size_t v) {
    for (size_t k = 0; k < L; ++k)
        if (kPalavras<kCampos, kTamanho, L>[L * v + k] >= 0) return true;
    return false;
}

// linhasdentro for a table of mixed fields (the players): the int32 values
// of kPeriodo rows at a time are compared in vector lanes as
// inteirosdentro does (the words of other fields in lanes that take any
// value), the vectors with no such value skipped when the program is
// built; every other field with a range is compared on its own as the row
// loop does.
//
// `porlinha(linha)` is shown every row, in the same pass (a copy of it, held
// in registers, given back at the end).
template <size_t L, const auto& kCampos, size_t kTamanho, class PorLinha, size_t... V>
[[gnu::always_inline]] inline bool mistosdentrode(
    const uint8_t* dados, size_t linhas, const std::array<Faixa, std::size(kCampos)>& faixas,
    PorLinha& porlinha, std::index_sequence<V...>) {
    constexpr size_t kP = kPeriodo<kTamanho, L>;
    constexpr size_t kW = kP * kTamanho / 4;
    constexpr auto& palavras = kPalavras<kCampos, kTamanho, L>;
    alignas(4 * L) uint32_t inicio[kW], extensao[kW];
    for (size_t k = 0; k < kW; ++k) {
        inicio[k] = kTopo;
        extensao[k] = ~uint32_t{0} ^ kTopo;  // any value
        if (palavras[k] < 0) continue;
        const Intervalo& f = faixas[static_cast<size_t>(palavras[k])].principal;
        if (!f.cheio) return linhas == 0;  // no value fits
        inicio[k] = static_cast<uint32_t>(f.inicio) ^ kTopo;
        extensao[k] = static_cast<uint32_t>(f.extensao) ^ kTopo;
    }
    typename Vetores<L>::S fora{};
    bool ok = true;
    PorLinha cadalinha = porlinha;
    auto avulsos = [&]<size_t... J>(const uint8_t* linha, std::index_sequence<J...>) {
        (void)linha;  // none in some tables
        ((ok &= campodentro<kCampos, kAvulsos<kCampos>[J]>(linha, faixas.data())), ...);
    };
    constexpr auto kJ = std::make_index_sequence<kNumAvulsos<kCampos>>{};
    size_t r = 0;
    for (; r + kP <= linhas; r += kP) {
        const uint8_t* p = dados + kTamanho * r;
        ((vetorutil<kCampos, kTamanho, L>(V)
              ? vetorfora<L>(fora, p + 4 * L * V, inicio + L * V, extensao + L * V)
              : void()),
         ...);
        for (size_t k = 0; k < kP; ++k) {
            avulsos(p + k * kTamanho, kJ);
            cadalinha(p + k * kTamanho);
        }
    }
    uint32_t algum = 0;
    for (size_t k = 0; k < L; ++k) algum |= static_cast<uint32_t>(fora[k]);
    for (; r < linhas; ++r) {
        ok &= linhadentro<kCampos>(dados + r * kTamanho, faixas.data(),
                                   std::make_index_sequence<std::size(kCampos)>{});
        cadalinha(dados + r * kTamanho);
    }
    porlinha = cadalinha;
    return ok && algum == 0;
}
template <size_t L, const auto& kCampos, size_t kTamanho>
constexpr auto kVetoresDoPeriodo =
    std::make_index_sequence<kPeriodo<kTamanho, L> * kTamanho / (4 * L)>{};
#ifdef VZ_AVX2
template <const auto& kCampos, size_t kTamanho, class PorLinha>
[[gnu::target("avx2")]] bool mistosdentroavx2(const uint8_t* dados, size_t linhas,
                                              const std::array<Faixa, std::size(kCampos)>& faixas,
                                              PorLinha& porlinha) {
    return mistosdentrode<8, kCampos, kTamanho>(dados, linhas, faixas, porlinha,
                                                kVetoresDoPeriodo<8, kCampos, kTamanho>);
}
#endif
template <const auto& kCampos, size_t kTamanho, class PorLinha>
bool mistosdentro(const uint8_t* dados, size_t linhas,
                  const std::array<Faixa, std::size(kCampos)>& faixas, PorLinha& porlinha,
                  Vetorizacao vetores) {
#ifdef VZ_AVX2
    if (vetores == Vetorizacao::amaislarga && __builtin_cpu_supports("avx2"))
        return mistosdentroavx2<kCampos, kTamanho>(dados, linhas, faixas, porlinha);
#else
    (void)vetores;
#endif
    return mistosdentrode<4, kCampos, kTamanho>(dados, linhas, faixas, porlinha,
                                                kVetoresDoPeriodo<4, kCampos, kTamanho>);
}

// The rows of a table within their ranges, with no message: the row loop of
// conferetabela alone. A table of other than int32 fields alone shows each
// row to `porlinha` in the same pass.
struct NenhumaPorLinha {
    void operator()(const uint8_t*) const {}
};
template <const auto& kCampos, size_t kTamanho, class PorLinha = NenhumaPorLinha>
bool linhasdentro(const uint8_t* dados, size_t linhas,
                  const std::array<Faixa, std::size(kCampos)>& faixas, Vetorizacao vetores,
                  PorLinha&& porlinha = {}) {
    constexpr size_t n = std::size(kCampos);
    if constexpr (sointeiros<kCampos>() && kTamanho == 4 * n) {
        static_assert(std::is_same_v<PorLinha, NenhumaPorLinha>);
        return inteirosdentro<n>(dados, linhas, faixas, vetores);
    } else if constexpr (kTamanho % 4 == 0) {
        return mistosdentro<kCampos, kTamanho>(dados, linhas, faixas, porlinha, vetores);
    } else {
        (void)vetores;
        bool ok = true;
        for (size_t r = 0; r < linhas; ++r) {
            ok &= linhadentro<kCampos>(dados + r * kTamanho, faixas.data(),
                                       std::make_index_sequence<n>{});
            porlinha(dados + r * kTamanho);
        }
        return ok;
    }
}
template <const auto& kCampos, size_t kTamanho>
bool linhasdentro(const uint8_t* dados, size_t linhas, const Tamanhos& t,
                  Vetorizacao vetores = Vetorizacao::amaislarga) {
    return linhasdentro<kCampos, kTamanho>(dados, linhas, faixasdatabela<kCampos>(t), vetores);
}

template <class T, class A>
BytesDaTabela bytesde(std::vector<T, A>& v) {
    return {reinterpret_cast<uint8_t*>(v.data()), v.size()};
}
template <class T>
BytesDaTabela bytesfixos(T& t, size_t linhas) {
    return {reinterpret_cast<uint8_t*>(&t), linhas};
}

// The main record's rules beyond the ranges of its fields.
ValorFora conferegeral(const World& w, const Tamanhos& t) {
    ValorFora v = conferetabela<kGeral>("geral", reinterpret_cast<const uint8_t*>(&w.geral), 1,
                                        sizeof(geral_), t);
    if (!v.vazio()) return v;
    if (const int64_t soma = int64_t{w.geral.numtimes} + w.geral.numextras; soma > t.times) {
        v.tabela = "geral";
        v.campo = "numtimes + numextras";
        v.valor = std::to_string(soma);
        v.regra = "os times das ligas e os de fora (numtimes + numextras) somam " +
                  std::to_string(soma) + ", mais que os " + std::to_string(t.times) +
                  " times do arquivo";
    }
    return v;
}

// The primeira row of a table (the rows in its file come before the rows
// in memory).
template <class T, class A>
size_t primeiralinha(const std::vector<T, A>&) {
    return 0;
}
template <class T>
size_t primeiralinha(const TabelaArquivo<T>& v) {
    return v.guardadas();
}

// The check of rows as they are read, for a table whose ranges allow it
// (made only for those).
using LinhasDentro = bool (*)(const uint8_t*, size_t, const Tamanhos&, Vetorizacao);
template <const auto& kCampos, size_t kTamanho>
constexpr LinhasDentro linhasaoler() {
    if constexpr (dosprimeiros<kCampos>()) {
        return [](const uint8_t* d, size_t n, const Tamanhos& x, Vetorizacao v) {
            return linhasdentro<kCampos, kTamanho>(d, n, x, v);
        };
    } else {
        return nullptr;
    }
}

#define VZ_VAR(t, reg, campos)                                                                 \
    Tabela {                                                                                   \
        {#t, sizeof(reg), campos}, [](World& w) { return bytesde(w.t); },                      \
            [](const World& w, const Tamanhos& x) {                                            \
                return conferetabela<campos>(#t, reinterpret_cast<const uint8_t*>(w.t.data()), \
                                             w.t.size(), sizeof(reg), x, primeiralinha(w.t));  \
            },                                                                                 \
            [](const uint8_t* d, size_t n, size_t primeira, const Tamanhos& x) {               \
                return conferetabela<campos>(#t, d, n, sizeof(reg), x, primeira);              \
            },                                                                                 \
            linhasaoler<campos, sizeof(reg)>(), dosprimeiros<campos>()                         \
    }
#define VZ_FIXA(t, reg, n, campos)                                                                 \
    Tabela {                                                                                       \
        {#t, sizeof(reg), campos, n}, [](World& w) { return bytesfixos(conteudo(w.t), n); },       \
            [](const World& w, const Tamanhos& x) {                                                \
                return conferetabela<campos>(#t, reinterpret_cast<const uint8_t*>(&conteudo(w.t)), \
                                             n, sizeof(reg), x);                                   \
            },                                                                                     \
            [](const uint8_t* d, size_t linhas, size_t primeira, const Tamanhos& x) {              \
                return conferetabela<campos>(#t, d, linhas, sizeof(reg), x, primeira);             \
            }                                                                                      \
    }

static_assert(sizeof(conteudo(std::declval<World&>().precoingresso)) == 5 * sizeof(LinhaPrecos));
static_assert(sizeof(conteudo(std::declval<World&>().chavesselecoes)) == 16 * sizeof(chave_));
static_assert(sizeof(conteudo(std::declval<World&>().chavesmundial)) == 6 * sizeof(chave_));
static_assert(sizeof(conteudo(std::declval<World&>().estaduais)) == 27 * sizeof(estadual_));

// The main record, then the tables in the order of the save file.
const Tabela kTabelas[] = {
    Tabela{{"geral", sizeof(geral_), kGeral, 1},
           [](World& w) { return bytesfixos(w.geral, 1); },
           conferegeral,
           [](const uint8_t* d, size_t n, size_t primeira, const Tamanhos& x) {
               return conferetabela<kGeral>("geral", d, n, sizeof(geral_), x, primeira);
           }},
    VZ_VAR(jogadores, jogador_, kJogador),
    VZ_VAR(times, time_, kTime),
    VZ_VAR(selecoes, selecao_, kSelecao),
    VZ_VAR(tecnicos, tecnico_, kTecnico),
    VZ_FIXA(precoingresso, LinhaPrecos, 5, kPrecos),
    VZ_VAR(financas, financa_, kFinanca),
    VZ_VAR(resultados, resultado_, kResultado),
    VZ_FIXA(chavesselecoes, chave_, 16, kChave),
    VZ_FIXA(chavesmundial, chave_, 6, kChave),
    VZ_FIXA(estaduais, estadual_, 27, kEstadual),
    VZ_VAR(sumulas, sumula_, kSumula),
    VZ_VAR(convocados, convocado_, kConvocado),
    VZ_VAR(mensagens, mensagem_, kMensagem),
    VZ_VAR(amistosos, amistoso_, kAmistoso),
    VZ_VAR(paises, pais_, kPais),
    VZ_VAR(partidas, partida_, kPartida),
    VZ_VAR(lances, lance_, kLance),
    VZ_VAR(titulos, titulo_, kTitulo),
    VZ_VAR(campeoes, campeao_, kCampeao),
    VZ_VAR(artilheiros, artilheiro_, kArtilheiro),
    VZ_VAR(colocacoes, colocacao_, kColocacao),
    VZ_VAR(historicotransferencias, transferencia_, kTransferencia),
    VZ_VAR(trocastecnicos, trocatecnico_, kTrocaTecnico),
    VZ_VAR(obras, obra_, kObra),
    VZ_VAR(emprestimos, emprestimo_, kEmprestimo),
    VZ_VAR(colocacoesestaduais, colocacaoestadual_, kColocacaoEstadual),
    VZ_VAR(atuacoes, atuacao_, kAtuacao),
    VZ_VAR(atuacoesreservas, atuacaoreserva_, kAtuacaoReserva),
    VZ_VAR(historicojogadores, temporadajogador_, kTemporadaJogador),
    VZ_VAR(estatgols, estatistica_, kEstatistica),
    VZ_VAR(estatjogos, estatistica_, kEstatistica),
    VZ_VAR(campeonatos, campeonato_, kCampeonato),
    VZ_VAR(historicotecnicos, temporadatecnico_, kTemporadaTecnico),
    VZ_VAR(escalacoessalvas, escalacaoguardada_, kEscalacaoGuardada),
    VZ_VAR(convites, convite_, kConvite),
};
#undef VZ_VAR
#undef VZ_FIXA

constexpr size_t kNumTabelas = std::size(kTabelas);

const std::array<TabelaSalva, kNumTabelas>& descricoes() {
    static const std::array<TabelaSalva, kNumTabelas> d = [] {
        std::array<TabelaSalva, kNumTabelas> r{};
        for (size_t k = 0; k < kNumTabelas; ++k) r[k] = kTabelas[k].descricao;
        return r;
    }();
    return d;
}

}  // namespace

std::span<const TabelaSalva> tabelassalvas() { return descricoes(); }

BytesDaTabela bytesdatabela(World& w, size_t k) {
    return k < kNumTabelas ? kTabelas[k].bytes(w) : BytesDaTabela{};
}

int64_t valordolimite(Limite l, const World& w) { return Tamanhos(w).valor(l); }

std::string foradafaixa(const World& w, size_t k) {
    return k < kNumTabelas ? kTabelas[k].confere(w, Tamanhos(w)).tecnico() : std::string();
}

std::string valorforadafaixa(const World& w) { return valorforadafaixa(w, 0); }

std::string valorforadafaixa(const World& w, uint64_t conferidas) {
    return primeirovalorfora(w, conferidas).tecnico();
}

ValorFora primeirovalorfora(const World& w, uint64_t conferidas) {
    const Tamanhos t(w);
    for (size_t k = 0; k < kNumTabelas; ++k) {
        if (k < 64 && (conferidas >> k & 1) != 0) continue;
        ValorFora v = kTabelas[k].confere(w, t);
        if (!v.vazio()) return v;
    }
    return {};
}

ValorFora valorforanaslinhas(size_t k, const World& w, const void* dados, size_t linhas,
                             size_t primeira) {
    if (k >= kNumTabelas || kTabelas[k].conferelinhas == nullptr) return {};
    return kTabelas[k].conferelinhas(static_cast<const uint8_t*>(dados), linhas, primeira,
                                     Tamanhos(w));
}

std::string ValorFora::tecnico() const {
    if (vazio()) return {};
    std::string s = tabela + "[" + std::to_string(linha) + "]." + campo;
    if (elemento >= 0) s += "[" + std::to_string(elemento) + "]";
    if (!regra.empty()) s = tabela + "." + campo;
    return s + " " + valor;
}

std::string ValorFora::empalavras() const {
    if (vazio()) return {};
    if (!regra.empty()) return "no registro principal do jogo (geral), " + regra;
    std::string oque = "o valor " + valor + " de " + campo;
    if (elemento >= 0) oque += " (o " + std::to_string(elemento + 1) + "º)";
    const std::string onde = tabela == "geral"
                                 ? "no registro principal do jogo (geral)"
                                 : "na linha " + std::to_string(linha + 1) + " da tabela " + tabela;
    std::string s = oque + ", " + onde + ", está fora do que o jogo aceita";
    if (!faixa.empty()) s += " (" + faixa + ")";
    return s;
}

size_t indicedatabela(std::string_view nome) {
    for (size_t k = 0; k < kNumTabelas; ++k)
        if (nome == kTabelas[k].descricao.nome) return k;
    return kNumTabelas;
}

bool conferivelaoler(size_t k) {
    // The players, the clubs, the national teams and the managers are read
    // first (tables 1 to 4): their rows are known for every table after them.
    return k > 4 && k < kNumTabelas && kTabelas[k].linhas != nullptr && kTabelas[k].dosprimeiros;
}

bool linhasdentro(size_t k, const World& w, const void* dados, size_t linhas, Vetorizacao vetores) {
    if (!conferivelaoler(k)) return false;
    return kTabelas[k].linhas(static_cast<const uint8_t*>(dados), linhas, Tamanhos(w), vetores);
}

namespace {

// Every range of a player's row is fixed but the club's upper bound (the
// last club row).
constexpr bool sooclubecontadatabela() {
    for (const CampoSalvo& c : kJogador) {
        const bool clube = std::string_view(c.nome) == "time";
        if (c.minimo.base != BaseLimite::fixo || c.temoutra) return false;
        if (c.maximo.base != (clube ? BaseLimite::times : BaseLimite::fixo)) return false;
        if (clube && (c.deslocamento != offsetof(jogador_, time) || c.maximo.valor != -1))
            return false;
    }
    return true;
}
static_assert(sooclubecontadatabela());

}  // namespace

bool jogadoresdentro(const void* dados, size_t linhas, int32_t& maiorclube, Vetorizacao vetores) {
    // The club's range counted from clubs beyond any row an int32 can name:
    // -1 .. INT32_MAX; the clubs read later bound the largest value met.
    static const auto faixas = [] {
        Tamanhos t;
        t.times = int64_t{INT32_MAX} + 1;
        return faixasdatabela<kJogador>(t);
    }();
    // The largest club is taken in the pass that checks the rows.
    struct MaiorClube {
        int32_t maior;
        void operator()(const uint8_t* linha) {
            int32_t clube;
            std::memcpy(&clube, linha + offsetof(jogador_, time), 4);
            maior = std::max(maior, clube);
        }
    } maior{maiorclube};
    const bool ok = linhasdentro<kJogador, sizeof(jogador_)>(static_cast<const uint8_t*>(dados),
                                                             linhas, faixas, vetores, maior);
    maiorclube = maior.maior;
    return ok;
}

ValorFora jogadoresforadafaixa(const void* dados, size_t linhas, size_t primeira) {
    Tamanhos t;
    t.times = int64_t{INT32_MAX} + 1;
    return conferetabela<kJogador>("jogadores", static_cast<const uint8_t*>(dados), linhas,
                                   sizeof(jogador_), t, primeira);
}

namespace {

// The field of a player's season row that holds its season.
constexpr size_t kCampoTemporada = [] {
    for (size_t i = 0; i < std::size(kTemporadaJogador); ++i)
        if (std::string_view(kTemporadaJogador[i].nome) == "temporada") return i;
    return std::size(kTemporadaJogador);
}();
static_assert(kCampoTemporada < std::size(kTemporadaJogador));
static_assert(sointeiros<kTemporadaJogador>() &&
              sizeof(temporadajogador_) == 4 * std::size(kTemporadaJogador));
static_assert(faixafixa(kTemporadaJogador[kCampoTemporada]) &&
              kTemporadaJogador[kCampoTemporada].minimo.valor == 0 &&
              kTemporadaJogador[kCampoTemporada].maximo.valor == kTemporadaMaxima &&
              kTemporadaMaxima <= INT16_MAX);

}  // namespace

bool temporadasanteriores(const World& w, const void* dados, size_t linhas, int32_t temporada,
                          int32_t& ultima) {
    // The rows' ranges, the season's narrowed to the seasons before.
    auto faixas = faixasdatabela<kTemporadaJogador>(Tamanhos(w));
    faixas[kCampoTemporada].principal =
        intervalo(TipoCampo::int32, 0, std::min<int64_t>(kTemporadaMaxima, int64_t{temporada} - 1));
    int32_t maior = ultima;
    if (!inteirosdentro<std::size(kTemporadaJogador), kCampoTemporada>(
            static_cast<const uint8_t*>(dados), linhas, faixas, maior))
        return false;
    ultima = maior;
    return true;
}

bool valoresvalidos(const World& w) { return valorforadafaixa(w).empty(); }

// --- the most rows a table may hold -------------------------------------------

uint64_t clubesdogeral(const geral_& g) {
    return static_cast<uint64_t>(std::clamp<int64_t>(g.numtimes, 0, kMaximoClubesLigas)) +
           static_cast<uint64_t>(std::clamp<int64_t>(g.numextras, 0, kMaximoClubesExtras)) +
           static_cast<uint64_t>(kMaximoSelecoes);
}

namespace {

// The bound of a table's rows: the fixed tables' own, and for every other
// what a row index (an int32) reaches. A table is read only as far as the
// file holds its rows, so a count the file cannot fill is refused anyway.
size_t maximodelinhas(std::string_view tabela, const World&, uint64_t) {
    struct Maximo {
        std::string_view tabela;
        uint64_t linhas;
    };
    const Maximo maximos[] = {
        {"selecoes", kMaximoSelecoes},
        {"paises", kUltimoPais + 1},
        {"campeonatos", 8192},
    };
    for (const Maximo& m : maximos)
        if (m.tabela == tabela) return static_cast<size_t>(m.linhas);
    return INT32_MAX;
}

}  // namespace

size_t maximodelinhas(std::string_view tabela, const World& w) {
    // The club rows: as the main record allows them until the clubs' table
    // is read, then that table's.
    return maximodelinhas(tabela, w, w.times.empty() ? clubesdogeral(w.geral) : w.times.size());
}

size_t maximodelinhasaoler(std::string_view tabela, const World& w) {
    // The players and the clubs come before the clubs' table in the file.
    const bool antes = tabela == "jogadores" || tabela == "times";
    return maximodelinhas(tabela, w, antes ? clubesdogeral(w.geral) : w.times.size());
}

}  // namespace vz
