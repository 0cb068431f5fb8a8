// Fuzz target of the saved-career reader: a career the loader accepts is
// saved, and that save loads again and saves to the very same bytes. What a
// load does next (the preview names, the "Próximo Jogo:" text, the calendar
// rebuilt from the saved season) must hold for any accepted file.
#include <memory>

#include "season/calendar.h"
#include "shell/save_file.h"
#include "tests/shell/fuzz/fuzz_common.h"

using namespace vz;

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
    return 0;
}
