#pragma once
// A player's characteristics as the screens name them: one code by its name
// or its three-letter form, and the two of a player as the squad lists, the
// cards and the auction's lot write them. A code that comes from a damaged
// record or file names nothing.
#include <string>

namespace vz {

std::string nomecaracteristica(int codigo);   // "Finalização"
std::string siglacaracteristica(int codigo);  // "Fin"
// Both short forms ("Fin/Vel").
std::string siglascaracteristicas(int caract1, int caract2);
// In a squad list: the name when both are the same, else the two short
// forms; the hint names both in full ("Finalização/Velocidade").
struct TextoCaracteristicas {
    std::string texto, dica;
};
TextoCaracteristicas caracteristicasnalista(int caract1, int caract2);
// Both names in full, the second left out when it is the first again, as a
// player's card shows them ("Finalização/Velocidade", "Drible").
std::string nomescaracteristicas(int caract1, int caract2);

}  // namespace vz
