// The game's sounds: wave files opened under an alias at start-up and played
// from the start by alias on match events.
#pragma once
#include <QString>

namespace vz {

struct World;

// Opens the file under the alias; an error goes to errosom (never shown).
void abresom(const QString& arquivo, const QString& alias);
// Plays the alias from the start when the career's sound option is on.
void tocasom(const World& w, const QString& alias);
// Fetches the text of a sound error and discards it.
void errosom(int codigo);

}  // namespace vz
