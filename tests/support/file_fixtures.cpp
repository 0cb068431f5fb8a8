/*
 * Runs the Python fixture script through the shell and wraps a few POSIX calls for tests. comando
 * builds the command line that fixture and fixturesaida run; fixtures feeds many commands through
 * one temporary file, and dumpde cuts one file's part out of the joint output.
 */
#include "tests/support/file_fixtures.h"
#include "tests/support/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace vzt {

namespace fs = std::filesystem;

static std::string comando(const std::string& args) {
    return "PYTHONIOENCODING=utf-8 python3 '" + std::string(VZ_SOURCE_DIR) +
           "/tests/shell/make_fixtures.py' " + args;
}

// This is the wait status from std::system: 0 is success, while an exit code of 1 comes back as
// 256.
int fixture(const std::string& args) { return std::system(comando(args).c_str()); }

std::string fixturesaida(const std::string& args) {
    std::string r;
    FILE* p = ::popen(comando(args).c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.append(buf, n);
    ::pclose(p);
    return r;
}

std::string fixtures(const std::vector<std::string>& linhas) {
    // mkstemp overwrites the X's, so modelo then holds the real file name.
    char modelo[] = "/tmp/vz_fixtures_XXXXXX";
    int fd = ::mkstemp(modelo);
    if (fd < 0) return {};
    std::string texto;
    for (const auto& l : linhas) texto += l + "\n";
    if (::write(fd, texto.data(), texto.size()) != static_cast<ssize_t>(texto.size()))
        texto.clear();
    ::close(fd);
    std::string r = fixturesaida(std::string("many '") + modelo + "'");
    ::unlink(modelo);
    return r;
}

std::string dumpde(const std::string& saida, const std::string& caminho) {
    std::string marca = "== " + caminho + "\n";
    size_t i = saida.find(marca);
    if (i == std::string::npos) return {};
    i += marca.size();
    // The part runs to the next "== " or, for the last file, to the end of the output.
    size_t fim = saida.find("== ", i);
    return saida.substr(i, fim == std::string::npos ? std::string::npos : fim - i);
}

unsigned modo(const std::string& caminho) {
    struct stat st;
    return ::stat(caminho.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

bool comousuariocomum(const std::string& pasta, const std::function<void()>& f) {
    if (::geteuid() != 0) {
        f();
        return true;
    }
    const uid_t ninguem = 65534;
    if (::chown(pasta.c_str(), ninguem, ninguem) != 0) return false;
    for (const auto& e : fs::recursive_directory_iterator(pasta))
        if (::lchown(e.path().c_str(), ninguem, ninguem) != 0) return false;
    // Empties the stdio buffers so that the child does not inherit unwritten output and print it a
    // second time.
    std::fflush(nullptr);
    const pid_t filho = ::fork();
    if (filho < 0) return false;
    if (filho == 0) {
        // The group goes first: after setuid the process has no right to change it.
        if (::setgid(ninguem) != 0 || ::setuid(ninguem) != 0) ::_exit(2);
        ::alarm(30);  // the parent's time limit does not pass to a child
        f();
        ::_exit(0);
    }
    int estado = 0;
    if (::waitpid(filho, &estado, 0) != filho) return false;
    return WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

LimiteDeTempo::LimiteDeTempo(unsigned segundos) { ::alarm(segundos); }
// A process has one alarm, so this cancels whichever is pending; limits do not nest.
LimiteDeTempo::~LimiteDeTempo() { ::alarm(0); }

}  // namespace vzt
