#pragma once
// artilheiro_: a row of the top-scorer archive, the World's `artilheiros`.
// Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// Top-scorer archive.
struct artilheiro_ {
    int32_t temporada;   // 0
    int32_t campeonato;  // 4: competition index
    int32_t time;        // 8
    int32_t jogador;     // 12
    int32_t reservado1;  // 16: always 0
    int32_t gols;        // 20
    int32_t reservado2;  // 24: always 0
};
static_assert(sizeof(artilheiro_) == 28 && std::is_trivially_copyable_v<artilheiro_>);
static_assert(offsetof(artilheiro_, jogador) == 12 && offsetof(artilheiro_, gols) == 20);

}  // namespace vz
