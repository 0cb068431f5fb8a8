// varzelan-lab's usage: asked for, it goes to standard output with status 0;
// a mistake (no command, an unknown one) gets it on standard error with a
// failing status.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/lab.h"
#include "varzelan_version.h"

namespace {

using vzt::lab;

TEST(LabUsage, AskedForItIsPrintedOnStandardOutput) {
    for (const char* a : {"help", "--help", "-h"}) {
        const vzt::SaidaLab s = lab(a);
        EXPECT_EQ(s.status, 0) << a;
        // With a start position of 0, rfind can match only at index 0, so a result of 0 means the
        // output begins with this text; anything printed before it gives npos and fails.
        EXPECT_EQ(s.saida.rfind("usage: varzelan-lab COMMAND", 0), 0u) << a;
        // Every command has its line, the first line of its own usage only.
        for (const char* c : {"\n  calendar --season N", "\n  engine ", "\n  picture FILE",
                              "\n  resave IN OUT", "\n  version\n"})
            EXPECT_NE(s.saida.find(c), std::string::npos) << a << ": " << c;
        // This phrase is in the calendar command's own help, so finding it here would mean the
        // general list had printed more than that command's first line.
        EXPECT_EQ(s.saida.find("Books the calendar"), std::string::npos);
        EXPECT_TRUE(s.erro.empty()) << a;
    }
}

TEST(LabUsage, EachCommandExplainsItselfWithHelp) {
    // The second form gives a season but no --format, so -h has to win over the checks on the
    // other arguments.
    for (const char* a : {"calendar --help", "calendar --season 4 -h"}) {
        const vzt::SaidaLab s = lab(a);
        EXPECT_EQ(s.status, 0) << a;
        EXPECT_EQ(
            s.saida.rfind("usage: varzelan-lab calendar --season N --format F [--legend]\n", 0), 0u)
            << a;
        EXPECT_NE(s.saida.find("--legend"), std::string::npos);
        EXPECT_NE(s.saida.find("Books the calendar"), std::string::npos);
    }
    const vzt::SaidaLab v = lab("version --help");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.saida.rfind("usage: varzelan-lab version\n  Prints the version", 0), 0u);
}

TEST(LabUsage, NoCommandIsAUsageError) {
    const vzt::SaidaLab s = lab("");
    // Status 2 sets a missing command apart from an unknown one, which ends with 1.
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.saida.empty());
    EXPECT_EQ(s.erro.rfind("usage: varzelan-lab COMMAND", 0), 0u);
    EXPECT_NE(s.erro.find("\n  version\n"), std::string::npos);
}

TEST(LabUsage, VersionIsTheProjectsVersion) {
    const vzt::SaidaLab s = lab("version");
    EXPECT_EQ(s.status, 0);
    // VZ_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
    EXPECT_EQ(s.saida, "varzelan-lab " VZ_VERSION "\n");
}

TEST(LabUsage, AnUnknownCommandFailsWithTheUsageOnStandardError) {
    const vzt::SaidaLab s = lab("nada");
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(s.saida.empty());
    // The complaint comes first and the usage follows on the next line; the usage's wording is
    // left open here.
    EXPECT_EQ(s.erro.rfind("varzelan-lab: unknown command 'nada'\nusage:", 0), 0u);
}

}  // namespace
