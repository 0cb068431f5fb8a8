/*
 * Gives a test its own temporary folder, removed with its Pasta, and reads and writes whole binary
 * files.
 */
#include "tests/support/scratch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace vzt {

namespace fs = std::filesystem;

Pasta::Pasta() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    static int contador = 0;
    // Outside a running test info is null, hence x and y; the counter separates folders made by
    // one test.
    const std::string nome = std::string("vz_test_") + (info ? info->test_suite_name() : "x") +
                             "_" + (info ? info->name() : "y") + "_" + std::to_string(::getpid()) +
                             "_" + std::to_string(contador++);
    const fs::path p = fs::temp_directory_path() / nome;
    // Clears what an earlier process with the same id may have left.
    fs::remove_all(p);
    fs::create_directories(p);
    caminho = p.string();
}

Pasta::~Pasta() {
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(caminho, ec);
}

std::vector<uint8_t> bytesde(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    // A file that cannot be opened gives an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

void gravabytes(const std::string& caminho, const std::vector<uint8_t>& dados) {
    std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(dados.data()),
            static_cast<std::streamsize>(dados.size()));
}

}  // namespace vzt
