#pragma once
// Names of countries and competitions, country and continent lookups,
// continental places and the paths of the club pictures.
#include <cstdint>
#include <filesystem>
#include <string>

#include "shell/data_folders.h"

namespace vz {

struct World;

// Continent codes.
inline constexpr int kEuropa = 0;
inline constexpr int kAmericaDoSul = 1;  // Mexico included
inline constexpr int kAfrica = 2;
inline constexpr int kAsia = 3;
inline constexpr int kAmericaDoNorte = 4;  // North and Central America
inline constexpr int kOceania = 5;

// Nationality adjective used in league names ("Brasileiro"); other ids give
// the country's name.
std::string adjetivopais(int pais);
// Country name with its article, used in cup names ("do Brasil").
std::string nomepaisartigo(int pais);
// Display name of entry i of w.campeonatos ("" when i is not an entry).
std::string nomecompeticao(const World& w, int i);
// Index of the entry of w.campeonatos matching the key, from entry 1 on;
// 0 when none (entry 0, the friendly, is never returned).
int indicecompeticao(const World& w, int tipo, int pais, int divisao, int estado, int nivel);

// Row of w.paises whose country id is pais (first match), -1 if none.
int indicepais(const World& w, int pais);
// Clubs in play (rows 0 .. numtimes + numextras - 1) of the country.
int contatimespais(const World& w, int pais);
// Continent code 0..5 of a country id (Europe for any unlisted id).
int continentepais(int pais);
// Germany, Spain, England, Italy and Portugal.
bool grandeliga(int pais);
// Places a country gets in a continental club cup of kind tipo (4 or 6);
// bloco 1 South America, 2 Europe.
int vagascontinentais(int pais, int tipo, int bloco);
// The club's country has a row in w.paises and the fixture list holds a
// national-cup fixture of round 1 for that row.
bool paistemcopa(const World& w, int time);
// Always 0 (the auction screen shows it as a player's games and goals).
inline int estatvazia() { return 0; }

// Club pictures. Each returns the path relative to the data folders `raiz`
// ('/' separators) of the first candidate file that exists there (the user's
// folder tried before the shipped one), or "" when none does, the row is not
// a club or the picture name is unsafe (empty, "." or "..", or holding a
// separator, a colon or a control character).
std::string caminhoescudo(const World& w, int time, const PastasDados& raiz);
std::string caminhominiescudo(const World& w, int time, const PastasDados& raiz);
std::string caminhocamisa(const World& w, int time, const PastasDados& raiz);

}  // namespace vz
