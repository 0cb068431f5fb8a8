#pragma once
// The new-game set-up, as plain functions the set-up screens call: the scan of
// the club files, the countries offered, the competition boxes and their
// rules, the start of a career by countries (real mode) and the custom
// championship (modo fantasia), which merges the clubs of the chosen
// countries into the pseudo-country 202.
//
// The screens keep only their controls; everything they show or decide comes
// from the state below and the functions that change it.
#include <cstdint>
#include <string>
#include <vector>

#include "season/placement.h"
#include "shell/team_files.h"

namespace vz {

struct World;

// A row of the countries' list: flag and name from the id, the tick, the
// number of clubs the placement will make of the country's files.
struct PaisOferecido {
    int32_t pais = 0;
    int32_t times = 0;
    bool marcado = false;
};

// The competition boxes of the set-up screen.
enum class Caixa { estadual, copa, inter1, inter2, copamundo, eurocopa, copaamerica };

// The set-up screen's state (TForm9) and its custom-championship screen
// (TForm39).
struct ConfiguracaoNovoJogo {
    PastasDados pastateams;  // the club files; the national teams are in pastateams/selecoes

    // The scan: one header per usable club file, in the order of the sorted
    // file names (cabecalhostimes with arquivoscabecalhos), and the running
    // club count of the placement.
    ColocacaoClubes colocacao;
    // Per country id 0..201: the clubs the placement will make of its files.
    std::vector<int32_t> timesporpais;
    // Files the scan skipped, one message each.
    std::vector<std::string> avisos;

    // The countries offered (at least 22 clubs), ascending id; the starting
    // country is one of them (combo1), -1 when none is offered.
    std::vector<PaisOferecido> lista;
    int32_t paisinicial = -1;

    bool modoreal = true;       // rd1 ticked; rd2 (custom championship) when false
    int32_t indiceformato = 1;  // ComboBox1: 0 divisions of 10, 1 divisions of 20
    bool estadual = false;
    bool copa = true;
    bool inter1 = true;
    bool inter2 = true;
    bool copamundo = true;
    bool eurocopa = true;
    bool copaamerica = true;

    // The custom championship screen: every country with at least one club.
    std::vector<PaisOferecido> listapersonalizada;
    int32_t formulaper = 0;  // 0: four divisions of 10, 1: two divisions of 20
    bool copaper = true;     // ckcopaper: the one cup, "Copa Internacional"
};

// The minimum of clubs for a country to be offered in real mode, and for a
// custom championship to start.
inline constexpr int kMinimoTimesPais = 22;
inline constexpr int kMinimoTimesPersonalizado = 42;
// Above this many clubs the custom screen warns that not all will fit.
inline constexpr int kLimitePersonalizado = 1000;

// Reads a club file as a new game needs it: whole (int32, header, int32,
// squad) and checked. False, with the reason in `motivo`, when the file
// cannot be opened, is shorter than its format or holds a country that does
// not exist.
bool leclubenovojogo(const std::string& caminho, ArquivoClube& clube, std::string& motivo);

// The clubs a world holds: when the usable club files of the countries in
// play (`paises`) are more than the leagues of a world take
// (kMaximoClubesLigas, what a saved career holds), every country keeps as
// many as the largest share that fits (all of its own when it has fewer),
// its strongest by level (the earlier file of two of one level), and the
// others leave the scan's headers with a message each in `c.avisos`. The
// start of a career runs it before the clubs are made.
void limitaclubes(const World& w, ConfiguracaoNovoJogo& c);

// The scan (contatimesarquivos): reads the header of every club file of
// `c.pastateams` in sorted name order, skipping with a message each file
// that cannot be read whole; counts per country the files the placement
// will take (valid, format 11, with a short name); lists the countries with
// at least 22 of them and picks the starting country: Brazil when listed,
// else the lowest id.
void contatimesarquivos(ConfiguracaoNovoJogo& c);

// Creating the set-up screen: the boxes at their defaults, the scan, and one
// human manager (`numhumanos` := 1). `w` should be a fresh world.
void criaconfiguracao(World& w, ConfiguracaoNovoJogo& c, PastasDados pastateams);

// The captions that follow the starting country (plain text; the screen adds
// its display tags).
struct LegendasConfiguracao {
    bool mostraestadual = false;  // ckestadual shown: only for Brazil
    std::string copa;             // ckcopa
    std::string inter1;           // ckinter1
    std::string inter2;           // ckinter2
};
LegendasConfiguracao legendasconfiguracao(const ConfiguracaoNovoJogo& c);

// The tick column of the list: a click switches the row; "Sel. todas" ticks
// every row. A row outside the list is ignored.
void marcapais(ConfiguracaoNovoJogo& c, int linha);
void selecionatodas(ConfiguracaoNovoJogo& c);

// A click on a competition box: the box takes the new state, then its group's
// rule runs. Unticking the first continental cup unticks the second (a click
// on ckinter1, ckcopa or ckestadual); ticking any of the second cup and the
// national-team tournaments ticks the first cup back when the second is on.
// So the second continental cup is never on without the first.
void marcacaixa(ConfiguracaoNovoJogo& c, Caixa caixa, bool marcada);

// ComboBox2: `numhumanos` := index + 1.
void escolhenumhumanos(World& w, int indice);

// What "Iniciar Jogo >>" leads to.
enum class InicioConfiguracao {
    nenhumaliga,    // real mode with no ticked row: "Selecione pelo menos uma liga"
    escolha20,      // the club choice for divisions of 20 (TForm56)
    escolha10,      // the club choice for divisions of 10 (TForm11)
    personalizado,  // the custom championship screen (TForm39)
};
inline constexpr const char* kMsgNenhumaLiga = "Selecione pelo menos uma liga";

// TForm9.criapaises: one `paises` row per ticked country, in list order.
void criapaises(World& w, const ConfiguracaoNovoJogo& c);
// The league and cup choices into `geral`.
void leescolhas(World& w, const ConfiguracaoNovoJogo& c);
// The national-team tournament choices into `geral`.
void leescolhastorneios(World& w, const ConfiguracaoNovoJogo& c);

// "Iniciar Jogo >>". In real mode: the countries, the choices, then each
// country's clubs made and dealt into divisions (`addtimesextras`). In custom
// mode it fills the custom screen's list and leads there.
InicioConfiguracao iniciaconfiguracao(World& w, ConfiguracaoNovoJogo& c);
// "<< Voltar ao início": the scan's tables are emptied.
void voltaconfiguracao(ConfiguracaoNovoJogo& c);

// --- the custom championship screen (TForm39) -----------------------------

// Every country id 0..201 with at least one club, ticks off.
void criapersonalizado(ConfiguracaoNovoJogo& c);
void marcapaispersonalizado(ConfiguracaoNovoJogo& c, int linha);

struct ContagemPersonalizado {
    int paises = 0;          // "Países selecionados:"
    int times = 0;           // "Times selecionados:"
    bool continuar = false;  // "Continuar >>" enabled: at least 42 clubs
    bool limite = false;     // the note on the 1000-club limit is shown
};
ContagemPersonalizado contagempersonalizado(const ConfiguracaoNovoJogo& c);

// "Continuar >>": the chosen countries' clubs become country 202, the choices
// go into `geral`, one `paises` row (202, with a human) and its clubs dealt
// into divisions. Leads to the club choice for divisions of 10 (TForm11),
// which also serves custom championships of 20; false (nothing changed) when
// fewer than 42 clubs are chosen.
bool continuapersonalizado(World& w, ConfiguracaoNovoJogo& c);

}  // namespace vz
