/*
 * Points three hooks in a World's rodadaatual at the career's statistics functions; rodadaatual
 * must already exist by then.
 */
#include "career/services.h"

#include "career/statistics.h"
#include "shell/round_state_record.h"
#include "shell/world.h"

namespace vz {

void instalaservicoscarreira(World& w) {
    w.rodadaatual->addestatjogador = &addestatjogador;
    w.rodadaatual->addjogosjogadores = &addjogosjogadores;
    w.rodadaatual->contagolsadiados = &contagolsadiados;
}

}  // namespace vz
