// varzelan-lab: the game core on the command line, with no window.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "lab/lab_command.h"
#include "shell/memory.h"

namespace lab {

static std::vector<LabCommand>& commands() {
    static std::vector<LabCommand> all;
    return all;
}

bool registerCommand(const LabCommand& cmd) {
    commands().push_back(cmd);
    return true;
}

std::string primeiralinha(const char* usage) {
    const char* fim = std::strchr(usage, '\n');
    return fim ? std::string(usage, fim) : std::string(usage);
}

}  // namespace lab

namespace {

bool pedeajuda(const std::string& a) { return a == "--help" || a == "-h" || a == "help"; }

void usage(std::FILE* saida) {
    auto cmds = lab::commands();
    std::sort(cmds.begin(), cmds.end(), [](const lab::LabCommand& a, const lab::LabCommand& b) {
        return std::strcmp(a.name, b.name) < 0;
    });
    std::fprintf(saida, "usage: varzelan-lab COMMAND [ARGS]\n");
    std::fprintf(saida, "       varzelan-lab COMMAND --help   (the command's own usage)\n");
    std::fprintf(saida, "commands:\n");
    for (const auto& c : cmds) std::fprintf(saida, "  %s\n", lab::primeiralinha(c.usage).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    vz::preparamemoria(size_t{64} << 20);  // a new career's tables and a season's growth
    // No command is a mistake, as in other command-line programs: the usage,
    // on standard error, and the status of a usage error.
    if (argc < 2) {
        usage(stderr);
        return 2;
    }
    if (pedeajuda(argv[1])) {
        usage(stdout);
        return 0;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const auto& c : lab::commands()) {
        if (std::strcmp(c.name, argv[1]) != 0) continue;
        if (std::any_of(args.begin(), args.end(),
                        [](const std::string& a) { return a == "--help" || a == "-h"; })) {
            std::printf("usage: varzelan-lab %s\n", c.usage);
            return 0;
        }
        return c.fn(args);
    }
    std::fprintf(stderr, "varzelan-lab: unknown command '%s'\n", argv[1]);
    usage(stderr);
    return 1;
}
