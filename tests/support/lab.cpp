/*
 * Runs the lab program through a shell, collects its exit status and both output streams, and cuts
 * such text into lines and key-value pairs. Standard output comes through the pipe. Standard error
 * goes by way of a temporary file, since popen reads only one stream.
 */
#include "tests/support/lab.h"
#include "tests/support/paths.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace vzt {

namespace fs = std::filesystem;

SaidaLab lab(const std::string& args) {
    static std::atomic<int> contador{0};
    // Process id and counter keep simultaneous calls on separate files.
    const fs::path erro = fs::temp_directory_path() / ("vz_lab_err_" + std::to_string(::getpid()) +
                                                       "_" + std::to_string(contador++));
    const std::string cmd =
        std::string(VZ_BIN_DIR) + "/varzelan-lab " + args + " 2>'" + erro.string() + "'";
    SaidaLab s;
    if (FILE* f = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.saida.append(buf, n);
        const int st = ::pclose(f);
        s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    // Read after pclose has waited for the command, so the text is complete.
    std::ifstream e(erro, std::ios::binary);
    s.erro.assign(std::istreambuf_iterator<char>(e), {});
    e.close();
    std::error_code ec;
    fs::remove(erro, ec);
    return s;
}

std::vector<std::string> linhas(const std::string& texto) {
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
}

std::map<std::string, std::string> chaves(const std::string& texto) {
    std::map<std::string, std::string> m;
    for (const std::string& l : linhas(texto)) {
        const size_t espaco = l.find(' ');
        // Cut at the first space: "a b c" gives a -> "b c"; a repeated key keeps its last value.
        if (espaco != std::string::npos) m[l.substr(0, espaco)] = l.substr(espaco + 1);
    }
    return m;
}

}  // namespace vzt
