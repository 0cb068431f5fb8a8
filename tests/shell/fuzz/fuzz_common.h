// What the fuzz targets of the data readers share: a scratch folder of their
// own for the readers that take a path, and a stop that a sanitizer and the
// fuzzer both report when a rule of the readers does not hold.
#pragma once
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef VZ_FUZZ_ENTRY
#define VZ_FUZZ_ENTRY LLVMFuzzerTestOneInput
#endif

namespace vzfuzz {

// The folders of processes that are gone: "vz-fuzz-<pid>-XXXXXX" whose
// process no longer runs. A process that crashed (a finding stops the
// fuzzer) never removes its own; the next one does.
inline void limpapastasorfas(const std::filesystem::path& temp) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(temp, ec)) {
        const std::string nome = e.path().filename().string();
        if (nome.rfind("vz-fuzz-", 0) != 0) continue;
        const long pid = std::strtol(nome.c_str() + 8, nullptr, 10);
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code ec2;
        std::filesystem::remove_all(e.path(), ec2);
    }
}

// A folder for this process, removed when it ends (and by the next process,
// should this one crash).
inline const std::string& pasta() {
    static const std::string p = [] {
        const std::filesystem::path temp = std::filesystem::temp_directory_path();
        limpapastasorfas(temp);
        std::string modelo =
            (temp / ("vz-fuzz-" + std::to_string(::getpid()) + "-XXXXXX")).string();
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
