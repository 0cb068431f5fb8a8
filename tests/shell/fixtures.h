#pragma once
// Helpers of the file-format tests: a scratch folder per test and the
// independent fixture writer (tests/shell/make_fixtures.py, plain `struct`).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vzt {

// A fresh, empty folder for the running test, removed by the destructor.
struct Pasta {
    Pasta();
    ~Pasta();
    std::string caminho;
    std::string operator/(const std::string& nome) const { return caminho + "/" + nome; }
};

// Runs the fixture script with the arguments; returns its exit status.
int fixture(const std::string& args);
// Runs it and returns what it printed.
std::string fixturesaida(const std::string& args);
// Runs one command per line in a single run of the script (much faster than
// one run each) and returns what they printed.
std::string fixtures(const std::vector<std::string>& linhas);
// The dump of one file out of the output of several dumps.
std::string dumpde(const std::string& saida, const std::string& caminho);

std::vector<uint8_t> bytesde(const std::string& caminho);
// The mode bits (permissions) of a file.
unsigned modo(const std::string& caminho);

// Runs `f` as an ordinary user: as root in a child process that has given up
// its rights (root reads any file whatever its permissions), else in place.
// `pasta` is handed to that user first so that it may write there. Returns
// false when the child could not run.
bool comousuariocomum(const std::string& pasta, const std::function<void()>& f);

// Ends the test program when an operation that must never wait (a pipe, a
// device, a huge file) takes longer than `segundos`: a hang fails the test
// instead of holding the whole run.
struct LimiteDeTempo {
    explicit LimiteDeTempo(unsigned segundos);
    ~LimiteDeTempo();
};
void gravabytes(const std::string& caminho, const std::vector<uint8_t>& dados);

}  // namespace vzt
