#pragma once
// Helpers shared by the career sources (not a public interface).
#include <string>

#include "shell/decisions.h"
#include "shell/world.h"

namespace vz::carreira {

// The dialogs in use: the economy's, else the match day's, else the
// answers without display.
inline Decisions& decisoes(World& w) {
    static HeadlessDecisions automaticas;
    if (w.economia.decisoes) return *w.economia.decisoes;
    if (w.rodadaatual.decisoes) return *w.rodadaatual.decisoes;
    return automaticas;
}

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
