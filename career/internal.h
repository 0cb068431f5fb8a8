#pragma once
// Helpers shared by the career sources (not a public interface).
#include <string>

#include "shell/club_record.h"
#include "shell/decisions.h"
#include "shell/manager_record.h"
#include "shell/player_record.h"
#include "shell/world.h"

namespace vz::carreira {

// Names for display (UTF-8); "" for a row that does not exist.
inline std::string nometime(const World& w, int t) {
    return w.timeValido(t) ? w.times[static_cast<size_t>(t)].nome.utf8() : std::string();
}
inline std::string nometecnico(const World& w, int t) {
    return w.tecnicoValido(t) ? w.tecnicos[static_cast<size_t>(t)].nome.utf8() : std::string();
}
inline std::string nomejogador(const World& w, int j) {
    return w.jogadorValido(j) ? w.jogadores[static_cast<size_t>(j)].nome.utf8() : std::string();
}

}  // namespace vz::carreira
