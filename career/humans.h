#pragma once
// The human managers of a career: up to six, listed, added and removed from
// the main screen. A new human starts without a club and finds one through
// the job offers for unemployed managers; a human who still has a club
// cannot be removed (he resigns first).
#include <string>
#include <string_view>
#include <vector>

namespace vz {

struct World;

inline constexpr int kMaxHumanos = 6;
inline constexpr const char* kAvisoRemoverHumano =
    "Para remover um técnico antes é necessário demiti-lo do time.";

// One row of the list "Técnicos Humanos:", in slot order.
struct LinhaHumano {
    int numero = 0;     // 1, 2, ...
    int tecnico = -1;   // the manager row (hidden column)
    std::string nome;   // "Técnico"
    std::string clube;  // "Clube Atual", empty without a club
};
std::vector<LinhaHumano> listahumanos(const World& w);

// "Adicionar novo" is enabled while fewer than six humans are listed.
bool podeadicionarhumano(const World& w);

// "Adicionar novo" with the typed name (UTF-8, cut to 25 characters): the
// first manager row with an empty name becomes a human without a club, of
// the game's starting country, offered jobs from division 2 (format 2) or 4.
// Returns the row, or -1 when the name is empty or the six slots are taken.
int adicionahumano(World& w, std::string_view nome);

// "Remover selecionado": a human with a club is kept (the screen shows
// kAvisoRemoverHumano) and false is returned; otherwise his slot is freed and
// his row emptied for a later human.
bool removehumano(World& w, int tecnico);

}  // namespace vz
