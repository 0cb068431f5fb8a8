// Fuzz target of the saved-career reader: a career the loader accepts is
// saved, and that save loads again and saves to the very same bytes. What a
// load does next (the preview names, the "Próximo Jogo:" text, the calendar
// rebuilt from the saved season) must hold for any accepted file. Built on
// the game's libraries (see CMakeLists.txt), an accepted career is also
// loaded as the game loads it and played for a few days with the computer's
// answers: every value the day's arithmetic takes from the file must be
// within its range.
#include <cstdio>
#include <memory>
#include <string>

#include "season/calendar.h"
#include "shell/save_file.h"
#include "shell/world.h"
#include "tests/shell/fuzz/fuzz_common.h"
#ifdef VZ_FUZZ_JOGA
#include "club/values.h"
#include "loop/career_driver.h"
#endif

using namespace vz;

namespace {

#ifdef VZ_FUZZ_JOGA
// Few days: enough for a league round, a cup day and the day loop after
// them, and fast enough for the fuzzer.
constexpr int kDiasJogados = 3;

void joga(const uint8_t* data, size_t size) {
    const std::string arquivo = vzfuzz::grava("carreira.s11", data, size);
    auto w = std::make_unique<World>();
    const GanchosCarga ganchos{iniciacalendario, listaavenda};
    const Carregou r = carregajogo(*w, vzfuzz::pasta(), "carreira.s11", ganchos).resultado;
    std::remove(arquivo.c_str());  // nothing left behind should the play crash
    VZ_FUZZ_CHECK(r == Carregou::carregado);
    instalaservicos(*w);
    DecisoesCarreira decisoes;
    ProximaTela proxima = telainicialcarga(*w);
    OpcoesCarreira opcoes;
    opcoes.dias = kDiasJogados;
    (void)jogacarreira(*w, decisoes, proxima, opcoes);
}
#endif

}  // namespace

extern "C" int VZ_FUZZ_ENTRY(const uint8_t* data, size_t size) {
    auto w = std::make_unique<World>();
    if (!lejogo(std::vector<uint8_t>(data, data + size), *w)) return 0;
    const std::vector<uint8_t> primeira = gravajogo(*w);
    auto denovo = std::make_unique<World>();
    VZ_FUZZ_CHECK(lejogo(primeira, *denovo));
    VZ_FUZZ_CHECK(gravajogo(*denovo) == primeira);
    nomesdosave(*w);
    (void)textoproximojogo(w->geral);
    iniciacalendario(*w);
#ifdef VZ_FUZZ_JOGA
    joga(data, size);
#endif
    return 0;
}
