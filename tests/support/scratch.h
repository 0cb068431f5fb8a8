#pragma once
// Files for the tests: a scratch folder per test, and whole files read and
// written as bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace vzt {

// A fresh, empty folder for the running test (named after it and the
// process, so that tests may run in parallel), removed by the destructor.
struct Pasta {
    Pasta();
    ~Pasta();
    Pasta(const Pasta&) = delete;
    Pasta& operator=(const Pasta&) = delete;
    std::string caminho;
    std::string operator/(const std::string& nome) const { return caminho + "/" + nome; }
};

// The whole file; empty when it cannot be read.
std::vector<uint8_t> bytesde(const std::string& caminho);
// Writes the bytes as the whole file.
void gravabytes(const std::string& caminho, const std::vector<uint8_t>& dados);

}  // namespace vzt
