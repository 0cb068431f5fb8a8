#pragma once
// titulo_: a title or placing of a competition, a row of the World's
// `titulos`. Saved with the career as raw bytes; its offsets follow natural alignment
// (int32 on 4 bytes, doubles on 8, the record rounded up to its largest
// member), and the asserts below pin them.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vz {

// A title or placing of a competition (champion's row just before the runner-up's).
struct titulo_ {
    int32_t temporada;   // 0
    int32_t campeonato;  // 4: index in `campeonatos`, 0 not found
    int32_t time;        // 8: club row
    int32_t colocacao;   // 12: 1 champion, 2 runner-up, 3, 4
    int32_t tecnico;  // 16: manager; 50000 + selecoes row for a national team without one; -1 none
};
static_assert(sizeof(titulo_) == 20 && std::is_trivially_copyable_v<titulo_>);
static_assert(offsetof(titulo_, colocacao) == 12 && offsetof(titulo_, tecnico) == 16);

}  // namespace vz
