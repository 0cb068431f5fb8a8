// varzelan-lab: the game core on the command line, with no window.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "lab/lab_command.h"

namespace lab {

static std::vector<LabCommand>& commands() {
    static std::vector<LabCommand> all;
    return all;
}

bool registerCommand(const LabCommand& cmd) {
    commands().push_back(cmd);
    return true;
}

}  // namespace lab

static void usage() {
    auto cmds = lab::commands();
    std::sort(cmds.begin(), cmds.end(), [](const lab::LabCommand& a, const lab::LabCommand& b) {
        return std::strcmp(a.name, b.name) < 0;
    });
    std::fprintf(stderr, "usage: varzelan-lab COMMAND [ARGS]\n");
    for (const auto& c : cmds) std::fprintf(stderr, "  %s\n", c.usage);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        usage();
        return 1;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& c : lab::commands()) {
        if (std::strcmp(c.name, argv[1]) == 0) return c.fn(args);
    }
    std::fprintf(stderr, "varzelan-lab: unknown command '%s'\n", argv[1]);
    usage();
    return 1;
}
