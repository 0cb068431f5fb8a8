#pragma once
// arbitro_: a referee of the World's `arbitros`, filled at start-up and
// never saved.
#include <cstdint>
#include <string>

namespace vz {

// A referee (table `arbitros` [1..42], filled at start-up, never saved, so
// it holds its name as an ordinary string).
struct arbitro_ {
    std::string nome;
    int32_t tecnica = 0;  // technique 3..5 ("Técnica:")
    int32_t rigor = 0;    // strictness 2..5 ("Rigor:")
    int32_t origem = 0;   // 29 (Brazil) domestic, 1 international
};

}  // namespace vz
