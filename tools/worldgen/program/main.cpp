// varzelan-worldgen: writes the fictional default world beside the program.
//
//   varzelan-worldgen [--pasta FOLDER] [--semente N] [--sem-figuras] [--tempo]
//
// FOLDER is the program's folder (teams/ is made inside it); by default the
// folder of this program. The build runs it once after linking.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/disk.h"
#include "tools/worldgen/world_files.h"

int main(int argc, char** argv) {
    std::string pasta = vz::disk::pastaprograma();
    uint32_t semente = vz::worldgen::sementepadrao;
    bool figuras = true, tempo = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--pasta" && i + 1 < argc) {
            pasta = argv[++i];
        } else if (a == "--semente" && i + 1 < argc) {
            char* fim = nullptr;
            const unsigned long v = std::strtoul(argv[++i], &fim, 10);
            if (!fim || *fim != '\0' || v > 0xFFFFFFFFul) {
                std::fprintf(stderr, "varzelan-worldgen: invalid seed '%s'\n", argv[i]);
                return 2;
            }
            semente = uint32_t(v);
        } else if (a == "--sem-figuras") {
            figuras = false;
        } else if (a == "--tempo") {
            tempo = true;
        } else {
            std::fprintf(stderr,
                         "usage: varzelan-worldgen [--pasta FOLDER] [--semente N] "
                         "[--sem-figuras] [--tempo]\n");
            return 2;
        }
    }

    const auto inicio = std::chrono::steady_clock::now();
    vz::worldgen::ResultadoGeracao r;
    const bool ok = vz::worldgen::geramundo(pasta, semente, figuras, r);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio)
            .count();

    for (const auto& e : r.erros) std::fprintf(stderr, "varzelan-worldgen: %s\n", e.c_str());
    if (tempo)
        std::printf("%d clubs, %d national teams, %d pictures in %.1f ms\n", r.clubes, r.selecoes,
                    r.figuras, ms);
    return ok ? 0 : 1;
}
