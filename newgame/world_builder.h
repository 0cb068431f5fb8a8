#pragma once
// The world builder of a new game: from the set-up and club-choice choices
// and the club and national-team files to a complete career ready for its
// first match day. Clubs get money, stadiums and tickets, managers, players
// with strengths, values, salaries and contracts; the foreign clubs of the
// continental cups and the national teams of the tournaments join; the
// options, the competition list, the calendar, every fixture and draw and
// the welcome messages follow. The builder's window only shows progress; the
// first screen is returned, not opened.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/team_files.h"

namespace vz {

struct World;
struct ConfiguracaoNovoJogo;
struct EscolhaClubes;

// A club file as the foreign-club list sees it: the first fields of its
// header and the file's name.
struct arqestrangeiro_ {
    int32_t pais = 0;
    int32_t valido = 0;
    int32_t marca = 0;
    int32_t nivel = 0;
    FixedString<25> nomecurto{};
    std::string arquivo;  // the file's name with its extension
};

// The working tables of one build, emptied by the build itself.
struct ConstrucaoMundo {
    PastasDados pastateams;                   // club files; national teams in pastateams/selecoes
    std::array<std::string, 7> nomeshumanos;  // [1..6]: the names the humans typed (UTF-8)
    std::vector<ArquivoClube> arqtimes;       // header and squad of each club row's file
    std::vector<arqestrangeiro_> arqestrangeiros;
    std::vector<arqselecao_> arqselecoes;
    std::vector<std::string> avisos;  // files skipped, one message each
};

// The first screen of the career.
enum class PrimeiraTela {
    principal,  // the main screen (TForm13); the caller clears `telainicial` once it is shown
    rodada,     // the round screen (TForm46): `loteatual` / `estadoatual` set, lineups chosen
};

struct ResultadoMundo {
    bool ok = false;
    std::string mensagem;  // why no career was built
    PrimeiraTela tela = PrimeiraTela::principal;
    // The files left out, each once with why: the set-up's scan's (and the
    // clubs beyond a world's limit), then the build's; the player is shown
    // them once the world is built.
    std::vector<std::string> avisos;
};

// The progress bar of the builder's window: 10, 20, 30, 40, 60, 70, 80, 100;
// kSoRepinta (after each club's players) lets the window repaint, the bar
// left as it is.
using ProgressoMundo = std::function<void(int)>;
inline constexpr int kSoRepinta = -1;

// TForm12.criamundo with the window's own steps: reads the settings file
// `arquivoini` for the options. On failure (a placed club's file can no
// longer be read whole) the world is left as the club choice made it and the
// message says which file; nothing is half built. On success the set-up's
// scan tables are emptied.
ResultadoMundo criamundo(World& w, ConfiguracaoNovoJogo& c, const EscolhaClubes& e,
                         const std::string& arquivoini, const ProgressoMundo& progresso = {});

// --- the steps, in the order criamundo runs them ----------------------------

// The window's creation: `reavaliacaofeita` := 0; with the regional division
// Brazil plays three national divisions.
void preparaconstrutor(World& w);
// TForm12.carregamundo: prices, foreign clubs, the files of every club row,
// clubs, managers, players, strengths, squads and sale lists, national
// teams. False, with the message in `erro`, when a club row's file cannot be
// read whole.
bool carregamundo(World& w, ConstrucaoMundo& m, const ProgressoMundo& progresso, std::string& erro);
void copiaprecos(World& w);
// The foreign clubs of the continental cups, for the countries of the list
// whose leagues are not played, each with its quota.
void carregaestrangeiros(World& w, ConstrucaoMundo& m);
void criatimes(World& w, const ConstrucaoMundo& m);
void criatecnicos(World& w, const ConstrucaoMundo& m);
// `aposclube` runs after each club's players (the window repaints).
void criajogadores(World& w, const ConstrucaoMundo& m, const std::function<void()>& aposclube = {});
// The starting strengths, values and salaries of a club's players.
void forcainicial(World& w, int time);
// The national teams: one club row and one `selecoes` row each, one a
// country. With none to be had (the folder missing, no usable file) the
// national-team tournaments are switched off, with a message saying why.
void carregaselecoes(World& w, ConstrucaoMundo& m);
// The competition list `campeonatos`.
void montacampeonatos(World& w);
// The first screen by the kind of the first match day.
PrimeiraTela primeiratela(World& w);

// The foreign-club list: country ids by position 1..55, and each position's quota.
extern const std::array<int32_t, 55> kListaEstrangeiros;
int32_t cotaestrangeiros(int posicao);

// The economy of a new club by its class (its division, 0 for none).
struct EconomiaClasse {
    int32_t capacidade[4];
    int64_t caixacomestaduais;
    int64_t caixasemestaduais;
};
extern const std::array<EconomiaClasse, 5> kEconomiaClasse;

}  // namespace vz
