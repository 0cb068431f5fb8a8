// varzelan-lab's usage: asked for, it goes to standard output with status 0;
// a mistake gets it on standard error with a failing status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Saida {
    std::string out, err;
    int status = -1;
};

Saida roda(const std::string& args) {
    const std::string err = ::testing::TempDir() + "lab_err_" + std::to_string(::getpid());
    const std::string cmd = std::string(VZ_BIN_DIR) + "/varzelan-lab " + args + " 2>" + err;
    Saida s;
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.out.append(buf, n);
    const int st = pclose(f);
    s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    if (FILE* e = std::fopen(err.c_str(), "rb")) {
        while ((n = std::fread(buf, 1, sizeof buf, e)) > 0) s.err.append(buf, n);
        std::fclose(e);
    }
    std::remove(err.c_str());
    return s;
}

TEST(LabUsage, AskedForItIsPrintedOnStandardOutput) {
    for (const char* a : {"", "help", "--help", "-h"}) {
        const Saida s = roda(a);
        EXPECT_EQ(s.status, 0) << a;
        EXPECT_EQ(s.out.rfind("usage: varzelan-lab COMMAND", 0), 0u) << a;
        // Every command has its line, the first line of its own usage only.
        for (const char* c : {"\n  calendar --season N", "\n  engine ", "\n  picture FILE",
                              "\n  resave IN OUT", "\n  version\n"})
            EXPECT_NE(s.out.find(c), std::string::npos) << a << ": " << c;
        EXPECT_EQ(s.out.find("Books the calendar"), std::string::npos);
        EXPECT_TRUE(s.err.empty()) << a;
    }
}

TEST(LabUsage, EachCommandExplainsItselfWithHelp) {
    for (const char* a : {"calendar --help", "calendar --season 4 -h"}) {
        const Saida s = roda(a);
        EXPECT_EQ(s.status, 0) << a;
        EXPECT_EQ(s.out.rfind("usage: varzelan-lab calendar --season N --format F [--legend]\n", 0),
                  0u)
            << a;
        EXPECT_NE(s.out.find("--legend"), std::string::npos);
        EXPECT_NE(s.out.find("Books the calendar"), std::string::npos);
    }
    const Saida v = roda("version --help");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "usage: varzelan-lab version\n");
}

TEST(LabUsage, AnUnknownCommandFailsWithTheUsageOnStandardError) {
    const Saida s = roda("nada");
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(s.out.empty());
    EXPECT_EQ(s.err.rfind("varzelan-lab: unknown command 'nada'\nusage:", 0), 0u);
}

}  // namespace
