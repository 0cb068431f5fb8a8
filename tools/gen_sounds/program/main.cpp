// varzelan-sounds: writes the seven match sounds into FOLDER/sons.
//
//   varzelan-sounds FOLDER
//
// The build runs it once after linking, with the program's folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/gen_sounds/sounds.h"

// Renders all the sounds in memory through gerasons, then encodes each with arquivowav and stores
// it in turn. The first failure stops the loop with status 1, leaving the sounds already renamed
// in place; wrong arguments give 2.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: varzelan-sounds FOLDER\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path pasta = fs::path(argv[1]) / "sons";
    std::error_code erro;
    // A folder that already exists sets no error, so the program can run again over its own
    // output.
    fs::create_directories(pasta, erro);
    if (erro) {
        std::fprintf(stderr, "varzelan-sounds: cannot create %s\n", pasta.string().c_str());
        return 1;
    }
    for (const vz::sintese::Som& s : vz::sintese::gerasons()) {
        const std::vector<uint8_t> bytes = vz::sintese::arquivowav(s.amostras);
        const fs::path destino = pasta / s.arquivo;
        // Sits beside its target, gol1.wav.tmp for gol1.wav, so the rename stays within one
        // folder.
        const fs::path temporario = pasta / (s.arquivo + ".tmp");
        {
            // The inner block destroys the stream, flushing and closing it before the rename.
            std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
            f.write(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<std::streamsize>(bytes.size()));
            if (!f) {
                std::fprintf(stderr, "varzelan-sounds: cannot write %s\n",
                             temporario.string().c_str());
                return 1;
            }
        }
        // Replaces a file left by an earlier run.
        fs::rename(temporario, destino, erro);
        if (erro) {
            std::fprintf(stderr, "varzelan-sounds: cannot write %s\n", destino.string().c_str());
            return 1;
        }
    }
    return 0;
}
