#pragma once
// Helpers of the file-format tests: the independent fixture writer
// (tests/shell/make_fixtures.py, plain `struct`), file modes, running as an
// ordinary user, and a time limit; with the scratch folders and whole files.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/scratch.h"

namespace vzt {

// Runs the fixture script with the arguments; returns its exit status.
int fixture(const std::string& args);
// Runs it and returns what it printed.
std::string fixturesaida(const std::string& args);
// Runs one command per line in a single run of the script (much faster than
// one run each) and returns what they printed.
std::string fixtures(const std::vector<std::string>& linhas);
// The dump of one file out of the output of several dumps.
std::string dumpde(const std::string& saida, const std::string& caminho);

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

}  // namespace vzt
