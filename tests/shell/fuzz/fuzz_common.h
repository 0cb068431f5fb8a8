// What the fuzz targets of the data readers share: a scratch folder of their
// own for the readers that take a path, and a stop that a sanitizer and the
// fuzzer both report when a rule of the readers does not hold.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#ifndef VZ_FUZZ_ENTRY
#define VZ_FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

namespace vzfuzz {

// A folder for this process, removed when it ends.
inline const std::string& pasta() {
    static const std::string p = [] {
        std::string modelo = (std::filesystem::temp_directory_path() / "vz-fuzz-XXXXXX").string();
        if (!::mkdtemp(modelo.data())) std::abort();
        static std::string apagar;
        apagar = modelo;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(apagar, ec);
        });
        return modelo;
    }();
    return p;
}

// Writes the bytes to a file of the scratch folder; returns its path.
inline std::string grava(const std::string& nome, const uint8_t* data, size_t size) {
    const std::string caminho = pasta() + "/" + nome;
    FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return caminho;
}

// A rule of the readers that must hold for every input.
#define VZ_FUZZ_CHECK(cond)                                                              \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            std::fprintf(stderr, "%s:%d: rule broken: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                \
        }                                                                                \
    } while (0)

}  // namespace vzfuzz
