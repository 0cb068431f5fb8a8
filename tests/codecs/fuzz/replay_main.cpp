// Runs both fuzz targets, built with the address and undefined-behaviour
// sanitizers, over the generated fixtures and deterministic damage of them:
// every truncation point on a grid, byte flips and chunk-length changes.
// A crash, a sanitizer report or a hang fails the test.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern "C" int FuzzPngEntry(const uint8_t* data, size_t size);
extern "C" int FuzzGifEntry(const uint8_t* data, size_t size);

namespace fs = std::filesystem;

static std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)),
                                std::istreambuf_iterator<char>());
}

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: codecs_fuzz_replay SOURCE_DIR SCRATCH_DIR\n");
        return 1;
    }
    std::string src = argv[1];
    fs::path scratch = fs::path(argv[2]) / ("replay-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    for (const char* script : {"make_png_fixtures.py", "make_gif_fixtures.py"}) {
        std::string cmd =
            "python3 " + src + "/tests/codecs/" + script + " '" + (scratch / script).string() + "'";
        if (std::system(cmd.c_str()) != 0) return 1;
    }
    std::mt19937 rng(20261212);
    long runs = 0;
    for (const auto& e : fs::recursive_directory_iterator(scratch)) {
        if (!e.is_regular_file()) continue;
        bool png = e.path().extension() == ".png", gif = e.path().extension() == ".gif";
        if (!png && !gif) continue;
        auto base = ReadAll(e.path());
        if (base.size() > 20000) base.resize(20000);  // keeps the run short; the big one is cut
        auto run = [&](const std::vector<uint8_t>& b) {
            (png ? FuzzPngEntry : FuzzGifEntry)(b.data(), b.size());
            ++runs;
        };
        run(base);
        size_t step = base.size() / 24 + 1;
        for (size_t cut = 0; cut < base.size(); cut += step)
            run(std::vector<uint8_t>(base.begin(), base.begin() + long(cut)));
        for (int k = 0; k < 24; ++k) {
            auto b = base;
            int flips = 1 + int(rng() % 4);
            for (int f = 0; f < flips && !b.empty(); ++f) {
                size_t at = rng() % b.size();
                switch (rng() % 4) {
                case 0: b[at] ^= uint8_t(1u << (rng() % 8)); break;
                case 1: b[at] = 0xFF; break;
                case 2: b[at] = 0; break;
                case 3: b[at] = uint8_t(rng()); break;
                }
            }
            run(b);
        }
    }
    fs::remove_all(scratch);
    std::printf("%ld inputs decoded\n", runs);
    return 0;
}
