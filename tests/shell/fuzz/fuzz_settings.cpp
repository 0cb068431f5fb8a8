// Fuzz target of the settings file: the options read from any file, and a
// key written into it, which must read back while every other option keeps
// the value it had.
#include <string>

#include "shell/settings.h"
#include "tests/shell/fuzz/fuzz_common.h"

using namespace vz;

namespace {
const char* const kChaves[] = {
    "opvelocidade", "opnhvelocidade", "opintervalo",  "op_verpenalty", "opvertrocatecnicos",
    "opsom",        "opcontrato",     "opcornalista", "opnegrito",     "opescalacao",
    "opsalvar",     "opemails",       "opver41",      "opver42",       "opver61",
    "opver62",      "cor0",           "cor1",         "cor2",          "cor3",
    "cor4"};
}

extern "C" int VZ_FUZZ_ENTRY(const uint8_t* data, size_t size) {
    const std::string ini = vzfuzz::grava("varzelan.ini", data, size);
    (void)lerarquivoopcoes(ini);
    std::string antes[std::size(kChaves)];
    for (size_t i = 0; i < std::size(kChaves); ++i) lerini(ini, "opcoes", kChaves[i], antes[i]);
    gravarini(ini, "opcoes", "opsom", "7");
    std::string v;
    lerini(ini, "opcoes", "opsom", v);
    VZ_FUZZ_CHECK(v == "7");
    for (size_t i = 0; i < std::size(kChaves); ++i) {
        if (std::string(kChaves[i]) == "opsom") continue;
        lerini(ini, "opcoes", kChaves[i], v);
        VZ_FUZZ_CHECK(v == antes[i]);
    }
    (void)lerarquivoopcoes(ini);
    return 0;
}
