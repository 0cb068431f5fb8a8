#pragma once
// The game's constant name tables (UTF-8): positions, reputations, tactics,
// formations, states, tournament hosts and venues, countries, and the
// player-type, role and characteristic labels. Indices are the game's codes.
#include <array>
#include <cstdint>
#include <string_view>

#include "shell/basic_types.h"
#include "shell/indexed_array.h"

namespace vz {

using Nome = std::string_view;

extern const std::array<Nome, 5> posicoes;    // index = posicao
extern const std::array<Nome, 6> reputacoes;  // index = reputacao
// [0..2] style, [3..4] attack side, [5] empty, [6..8] marking.
extern const std::array<Nome, 9> taticas;
extern const std::array<Nome, 10> formacoes;
// Layout of each formation: 11 pitch position codes 1..25, goalkeeper first.
extern const std::array<std::array<int, 11>, 10> formacoescodigos;
// Letter shown for each pitch position code 1..25.
extern const IndexedArray<Nome, 1, 25> siglasposicao;
// Standings row colours (Windows colour values, blue-green-red from high to
// low byte): 0 no zone, 1 first continental cup, 2 second continental cup,
// 3 promotion or qualification, 4 relegation.
extern const std::array<uint32_t, 5> coreszona;
// The screen width every full-screen form was laid out for.
inline constexpr int larguraprojeto = 800;

// Brazilian states, index = state id 0..26.
extern const std::array<Nome, 27> siglasestados;
extern const std::array<Nome, 27> adjetivosestados;
extern const std::array<Nome, 27> nomesestados;

// Tournament hosts by edition (country ids) and World Cup venues (8 per
// edition, edition e at 8e .. 8e + 7).
extern const std::array<int, 7> sedescopaamerica;
extern const std::array<int, 7> sedeseurocopa;
extern const std::array<int, 11> sedesmundial;
extern const std::array<Nome, 88> estadiosmundial;

// Country names, index = country id; 202 is the custom championship. The
// ids never change (the order is not fully alphabetical).
inline constexpr int kNumPaises = 203;
inline constexpr int kPaisPersonalizado = 202;
extern const std::array<Nome, kNumPaises> nomespaises;

// Labels filled at start-up: player types [posicao][0..5] (slot 5 empty),
// roles [posicao][funcao] (slot 4 empty), characteristics 0..13 (0..3 for
// goalkeepers) and their three-letter forms.
extern const std::array<std::array<Nome, 6>, 5> apelidos;
extern const std::array<std::array<Nome, 5>, 5> funcoes;
extern const std::array<Nome, 14> caracteristicas;
extern const std::array<Nome, 14> caracteristicasabrev;

// Checked access for codes that come from records or files: an out-of-range
// code gives an empty name instead of reading outside the table.
template <size_t N>
Nome nomeSeguro(const std::array<Nome, N>& tabela, int indice) {
    return (indice >= 0 && static_cast<size_t>(indice) < N) ? tabela[indice] : Nome{};
}

}  // namespace vz
