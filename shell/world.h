#pragma once
// World: the whole state of a career, every table of the game as a member
// with its game name. Core functions take it by reference as their first
// parameter. It is a plain value: a new game or a load builds a fresh World
// and, only when that succeeded, swaps it in as a whole
// (`std::swap(current, fresh)` or `current = std::move(fresh)`).
//
// Bases: the dynamic tables are 0-based std::vectors (row 0 of `jogadores`
// holds no player); the fixed tables that are not 0-based are IndexedArrays
// indexed by their game bounds (calendario [1..366], arbitros [1..42], ...).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "shell/archive_table.h"
#include "shell/basic_types.h"
#include "shell/held.h"
#include "shell/main_record.h"
#include "shell/random.h"
#include "shell/table_allocator.h"
#include "shell/ticket_prices_record.h"

namespace vz {

class Decisions;

// The records of the tables, each defined in its own header in shell/
// (shell/player_record.h for jogador_, ...): a source that reads or writes
// a table's rows includes its record's header. The tables are vectors of
// them and the one-of-a-kind working records are held in a Held box, so
// this header needs only their names.
struct amistoso_;
struct arbitro_;
struct artilheiro_;
struct atuacao_;
struct atuacaoreserva_;
struct campeao_;
struct campeonato_;
struct chave_;
struct classificados_;
struct colocacao_;
struct colocacaoestadual_;
struct convite_;
struct convocado_;
struct demissaorodada_;
struct diacalendario_;
struct emprestimo_;
struct escalacao_;
struct escalacaoguardada_;
struct estadoeconomia_;
struct estadorodada_;
struct estadual_;
struct estatistica_;
struct financa_;
struct jogador_;
struct jogadoravenda_;
struct jogos;
struct lance_;
struct mensagem_;
struct obra_;
struct pais_;
struct partida_;
struct resultado_;
struct selecao_;
struct sumula_;
struct tecnico_;
struct temporadajogador_;
struct temporadatecnico_;
struct time_;
struct titulo_;
struct transferencia_;
struct trocatecnico_;

// Rows of a table by key, for the code that looks a row up by its key: a
// season statistic by (player, competition), a row of the history by (player
// or manager, club) in the season under way (career/statistics.cpp). An
// open-addressing table of row numbers: each slot holds -1 or the first row
// of its key, whose own fields tell the key. Never saved: the code that
// appends to the table keeps it, and it is made again from the table
// whenever the table has changed behind its back (a load, a rollover that
// empties the table).
struct indicelinhas_ {
    size_t linhas = 0;              // rows of the table covered
    int32_t ultimadono = -1;        // the owner of the last covered row
    int32_t temporada = 0;          // the season whose rows the slots hold (history tables)
    int32_t maiortemporada = 0;     // the latest season among the covered rows
    size_t ocupadas = 0;            // slots in use
    std::vector<int32_t> posicoes;  // the slots, a power of two of them (or none)
    // Each owner's two keys looked up last, the latest first: the first rows
    // of their keys at 2 * p and 2 * p + 1, p the owner's bits under
    // `mascararecentes` (-1 for none). Owners far apart share a pair, the
    // last one kept taking it. A lookup reads them before the slots, a row's
    // own fields telling whether it is the key looked for; they start again
    // with the slots.
    std::vector<int32_t> recentes = {-1, -1};
    uint32_t mascararecentes = 0;  // pairs - 1, a power of two less one
};

// The rows of the players in play, ascending: every player with a club or a
// national team, or waiting for his national team (`convocados`). The
// retired and the dead keep their rows in the table but leave this list,
// so the day's loops walk the players in play however long the career.
// Never saved: shell/players_in_play.cpp keeps it.
struct indicejogadores_ {
    size_t linhas = 0;    // rows of `jogadores` covered
    bool refazer = true;  // made again at its next use (a load, another table)
    // More than half the rows covered are out of the list (emjogoespalhado).
    bool espalhado = false;
    std::vector<int32_t> jogadores;
    std::vector<int32_t> sairam;  // left the game (retired, died): leave the list at its next use
    // Rows out of the list still holding a mark that the resets of every
    // player clear (on the pitch, the match counter, energy below 100, the
    // market's mark): those resets walk them too until they hold none.
    std::vector<int32_t> marcados;
    // Rows of `jogadores` when the match marks (emcampo, auxjogo) were last
    // cleared (limpamarcasjogo); 0 when not since the list was made.
    size_t linhaslimpas = 0;
    // The rows whose day's `jogou` mark was set since the marks were last
    // cleared (limpajogou), noted by every writer that sets one (a row may
    // stand more than once): the first `njogaram` of `jogaram`, whose size
    // is the room made so far. `linhasjogou`: the rows of `jogadores` at
    // that clearing; 0 when not since the list was made, and then the rows
    // noted are not read.
    std::vector<int32_t> jogaram;
    size_t njogaram = 0;
    size_t linhasjogou = 0;
    // Notes rows whose `jogou` mark was just set.
    void notajogou(const int32_t* linhas, size_t n) {
        if (njogaram + n <= jogaram.size()) [[likely]] {
            std::copy_n(linhas, n, jogaram.data() + njogaram);
            njogaram += n;
        } else {
            notamais(linhas, n);
        }
    }
    void notajogou(int32_t linha) { notajogou(&linha, 1); }
    template <size_t N>
    void notajogou(const int32_t (&linhas)[N]) {
        if (njogaram + N <= jogaram.size()) [[likely]] {
            std::memcpy(jogaram.data() + njogaram, linhas, sizeof linhas);
            njogaram += N;
        } else {
            notamais(linhas, N);
        }
    }
    // notajogou past the room made: more room, up to the rows of the
    // table. A list longer than that would cost more than the walk over
    // every row in play: it is dropped, and the next clearing walks them all.
    void notamais(const int32_t* linhas, size_t n);
    // The players of each club row (clubs and national teams), ascending. A
    // player who has moved on may still stand in his old club's list: it is
    // dropped when that list is read.
    std::vector<std::vector<int32_t>> elencos;
    // The rows that may hold something the day's preparation before the
    // matches clears or counts (a recent arrival, a strength or an age out of
    // bounds, a suspension, a third yellow card), each at most once
    // (`napreparacao`): every other row in play holds nothing for it. Made
    // from the players in play at its first use, after a load and at each
    // new season; rows appended since join it (matchday/computer_lineups.cpp).
    std::vector<int32_t> apreparar;
    std::vector<uint8_t> napreparacao;
    size_t linhaspreparo = 0;  // rows of `jogadores` covered
    bool refazerpreparo = true;
    int32_t temporadapreparo = 0;  // the season it was made in
};

// The fixtures (`partidas`) by date and by competition round, for the code
// that asks for a day's fixtures or a round's first fixture
// (season/fixtures.cpp). Never saved. Fixtures are only appended, dated and
// keyed when appended (a draw later fills only their clubs): the rows
// appended since are added at the next use; a table that is shorter than the
// rows covered, or of another season, makes it start again, and the code
// that empties the table (a new season, a load) starts it again itself.
struct indicepartidas_ {
    size_t linhas = 0;       // rows of `partidas` covered
    int32_t temporada = -1;  // the season of the covered rows
    // The dates met so far, ascending, and the rows of each (ascending).
    std::vector<double> datas;
    std::vector<std::vector<int32_t>> pordata;
    // The first row of each (tipo, lote, rodada), ascending by key.
    struct chave_ {
        int32_t tipo, lote, rodada, linha;
    };
    std::vector<chave_> primeiras;
};

struct World {
    World();  // zeroed tables, referees filled, generator at seed 0
    // Defined where every record is complete (shell/world.cpp).
    ~World();
    World(const World&);
    World(World&&) noexcept;
    World& operator=(const World&);
    World& operator=(World&&) noexcept;

    // --- saved with a career -------------------------------------------------
    geral_ geral{};                    // the main record
    TabelaLinhas<jogador_> jogadores;  // row 0 holds no player
    std::vector<time_> times;          // clubs, extras, national teams
    std::vector<tecnico_> tecnicos;
    std::vector<financa_> financas;  // same index as times
    std::vector<selecao_> selecoes;
    std::vector<pais_> paises;
    std::vector<campeonato_> campeonatos;  // entry 0 is the friendly
    std::vector<partida_> partidas;
    std::vector<sumula_> sumulas;
    std::vector<lance_> lances;
    // The archives of past seasons, their older rows kept out of memory in
    // the career's own file since its load (shell/archive_table.h).
    TabelaArquivo<resultado_> resultados;
    std::vector<titulo_> titulos;
    std::vector<campeao_> campeoes;
    std::vector<artilheiro_> artilheiros;
    TabelaArquivo<colocacao_> colocacoes;
    std::vector<colocacaoestadual_> colocacoesestaduais;
    TabelaArquivo<transferencia_> historicotransferencias;
    TabelaArquivo<trocatecnico_> trocastecnicos;
    TabelaArquivo<temporadajogador_> historicojogadores;
    TabelaArquivo<temporadatecnico_> historicotecnicos;
    std::vector<atuacao_> atuacoes;
    std::vector<atuacaoreserva_> atuacoesreservas;
    std::vector<estatistica_> estatgols;
    std::vector<estatistica_> estatjogos;
    std::vector<mensagem_> mensagens;
    std::vector<amistoso_> amistosos;
    std::vector<convocado_> convocados;
    std::vector<obra_> obras;
    std::vector<emprestimo_> emprestimos;
    std::vector<escalacaoguardada_> escalacoessalvas;
    std::vector<convite_> convites;
    precoingresso_ precoingresso{};  // [0..4][1..4]
    // Fixed tables in boxes, saved as the rows they hold (`*w.chavesselecoes`).
    Held<IndexedArray<chave_, 1, 16>> chavesselecoes;
    Held<IndexedArray<chave_, 1, 6>> chavesmundial;
    Held<IndexedArray<estadual_, 0, 26>> estaduais;

    // --- not saved ------------------------------------------------------------
    std::vector<std::string> arquivostimes;  // new-game list of club files
    std::vector<lance_> lancesrodada;        // events of today's matches
    std::vector<jogos> jogosrodada;          // today's matches
    std::vector<escalacao_> escalacoes;      // today's lineups
    Held<estadorodada_> rodadaatual;         // the match day's working state (matchday)
    std::vector<classificados_> classificados;
    std::vector<demissaorodada_> demissoesrodada;
    std::vector<jogadoravenda_> jogadoresavenda;
    Held<estadoeconomia_> economia;                         // the club economy's working state
    Held<IndexedArray<diacalendario_, 1, 366>> calendario;  // rebuilt after a load
    Held<IndexedArray<arbitro_, 1, 42>> arbitros;           // filled by the constructor
    // The season statistics by player and the career rows by player and by
    // manager (career/statistics.cpp).
    indicelinhas_ indiceestatgols, indiceestatjogos, indicehistoricojogadores,
        indicehistoricotecnicos;
    indicejogadores_ emjogo;  // shell/players_in_play.h
    // The fixtures by date and by round (season/fixtures.h).
    mutable indicepartidas_ indicepartidas;
    // By club row, the first message that may be one of its unread news:
    // every message before it is read or another club's, which it stays (a
    // message is never marked unread again nor given a club, and is only
    // appended). The count of a club's unread news starts there
    // (loop/main_screen_rules.cpp); a load starts them all again.
    std::vector<size_t> mensagensvistas;

    // The one random generator.
    Gerador rng;

    // --- working values passed between screens (never saved) -------------------
    int32_t humanoatual = 0;     // 1-based human slot on turn
    int32_t contadorsalvar = 0;  // autosave counter
    uint8_t telainicial = 0;
    float fatorleilao = 0;                         // auction price factor: 0, +0.1 or -0.1
    uint8_t escalacaoselecao = 0;                  // lineup mode: 0 club, 1 national team
    int32_t loteatual = 0;                         // batch of the round screen
    int32_t estadoatual = 0;                       // state championship shown
    int32_t listapropostas[4] = {-1, -1, -1, -1};  // offering club rows, -1 empty
    uint8_t ligaencerrada = 0;                     // the league season is over
    uint8_t fimtorneio = 0;                        // a national-team tournament has ended
    // The screens' answers to the questions game logic asks (shell/decisions.h);
    // nullptr: the answers without display. Read it through decisoes(w). The
    // screens set it once; a new game and a load keep it, as they keep every
    // working value.
    Decisions* decisoes = nullptr;

    // --- small helpers ----------------------------------------------------------
    // Clubs in play: rows 0 .. numTimesEmJogo() - 1.
    int numTimesEmJogo() const { return geral.numtimes + geral.numextras; }
    // A real player row (row 0 holds no player), a club row, a manager row.
    // Templates only so that they are compiled where they are called, which
    // must include the table's record header (shell/player_record.h, ...).
    template <class W = World>
    bool jogadorValido(int i) const {
        return i >= 1 && i < static_cast<int>(static_cast<const W*>(this)->jogadores.size());
    }
    template <class W = World>
    bool timeValido(int i) const {
        return i >= 0 && i < static_cast<int>(static_cast<const W*>(this)->times.size());
    }
    template <class W = World>
    bool tecnicoValido(int i) const {
        return i >= 0 && i < static_cast<int>(static_cast<const W*>(this)->tecnicos.size());
    }
};

}  // namespace vz
