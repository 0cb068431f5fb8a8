// Runs the four fuzz targets of the data readers, built with the address and
// undefined-behaviour sanitizers, over the committed corpus (seeds and the
// minimised cases of past findings) and deterministic damage of each file:
// cuts on a grid and byte changes. A crash, a sanitizer report, a broken rule
// or a hang fails the test.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int FuzzClubEntry(const uint8_t* data, size_t size);
extern "C" int FuzzSelecaoEntry(const uint8_t* data, size_t size);
extern "C" int FuzzSaveEntry(const uint8_t* data, size_t size);
extern "C" int FuzzSettingsEntry(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: shell_fuzz_replay CORPUS_DIR\n");
        return 1;
    }
    const struct {
        const char* pasta;
        int (*entrada)(const uint8_t*, size_t);
    } alvos[] = {{"club", FuzzClubEntry},
                 {"selecao", FuzzSelecaoEntry},
                 {"save", FuzzSaveEntry},
                 {"settings", FuzzSettingsEntry}};
    std::mt19937 rng(20111225);
    long execucoes = 0;
    for (const auto& alvo : alvos) {
        const fs::path pasta = fs::path(argv[1]) / alvo.pasta;
        std::vector<fs::path> arquivos;
        for (const auto& e : fs::directory_iterator(pasta))
            if (e.is_regular_file()) arquivos.push_back(e.path());
        if (arquivos.empty()) {
            std::fprintf(stderr, "no corpus in %s\n", pasta.c_str());
            return 1;
        }
        std::sort(arquivos.begin(), arquivos.end());
        for (const fs::path& a : arquivos) {
            std::ifstream f(a, std::ios::binary);
            const std::vector<uint8_t> base((std::istreambuf_iterator<char>(f)),
                                            std::istreambuf_iterator<char>());
            auto roda = [&](const std::vector<uint8_t>& b) {
                alvo.entrada(b.data(), b.size());
                ++execucoes;
            };
            roda(base);
            const size_t passo = base.size() / 16 + 1;
            for (size_t corte = 0; corte < base.size(); corte += passo)
                roda(std::vector<uint8_t>(base.begin(), base.begin() + long(corte)));
            for (int k = 0; k < 16 && !base.empty(); ++k) {
                std::vector<uint8_t> b = base;
                const int trocas = 1 + int(rng() % 4);
                for (int t = 0; t < trocas; ++t) {
                    const size_t em = rng() % b.size();
                    switch (rng() % 4) {
                    case 0: b[em] ^= uint8_t(1u << (rng() % 8)); break;
                    case 1: b[em] = 0xFF; break;
                    case 2: b[em] = 0; break;
                    case 3: b[em] = uint8_t(rng()); break;
                    }
                }
                roda(b);
            }
        }
    }
    std::printf("%ld inputs read\n", execucoes);
    return 0;
}
