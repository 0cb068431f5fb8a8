/*
 * Builds display text for one or two characteristic codes from two name tables, one of full names
 * and one of short forms, with the pair forms composed from the single-code lookups.
 */
#include "shell/characteristics.h"

#include "shell/name_tables.h"

namespace vz {

std::string nomecaracteristica(int codigo) {
    return std::string(nomeSeguro(caracteristicas, codigo));
}

std::string siglacaracteristica(int codigo) {
    return std::string(nomeSeguro(caracteristicasabrev, codigo));
}

std::string siglascaracteristicas(int caract1, int caract2) {
    return siglacaracteristica(caract1) + "/" + siglacaracteristica(caract2);
}

TextoCaracteristicas caracteristicasnalista(int caract1, int caract2) {
    TextoCaracteristicas t;
    t.texto =
        caract1 == caract2 ? nomecaracteristica(caract1) : siglascaracteristicas(caract1, caract2);
    // The hint has no case for equal codes, so a doubled code shows its name on both sides of the
    // slash.
    t.dica = nomecaracteristica(caract1) + "/" + nomecaracteristica(caract2);
    return t;
}

std::string nomescaracteristicas(int caract1, int caract2) {
    std::string t = nomecaracteristica(caract1);
    if (caract2 != caract1) t += "/" + nomecaracteristica(caract2);
    return t;
}

}  // namespace vz
