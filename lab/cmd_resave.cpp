// varzelan-lab resave IN OUT: loads a saved career with the game's checks and
// writes it back. Loading then saving an unchanged career gives the same bytes.
// A refused file prints the game's message and exits with status 2.
#include <cstdio>
#include <filesystem>

#include "lab/lab_command.h"
#include "shell/save_file.h"
#include "shell/world.h"

namespace {

int runResave(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: varzelan-lab resave IN OUT\n");
        return 1;
    }
    std::filesystem::path entrada(args[0]);
    const std::filesystem::path pasta = entrada.has_parent_path() ? entrada.parent_path() : ".";
    vz::World w;
    vz::ResultadoCarga r = vz::carregajogo(w, pasta.string(), entrada.filename().string());
    if (r.resultado != vz::Carregou::carregado) {
        std::fprintf(stderr, "%s\n", vz::mensagemcarga(r).c_str());
        return 2;
    }
    std::string erro;
    if (!vz::salvajogoem(w, args[1], &erro)) {
        std::fprintf(stderr, "%s\n%s\n", vz::kMsgErroSalvar, erro.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

VZ_LAB_COMMAND("resave",
               "resave IN OUT   load a saved career with the game's checks and write it back",
               runResave);
