/*
 * Registers a command that prints the program's name and its VZ_VERSION string, ignoring its
 * arguments and returning 0.
 */
#include <cstdio>

#include "lab/lab_command.h"
#include "varzelan_version.h"

namespace {
int runVersion(const std::vector<std::string>&) {
    std::printf("varzelan-lab %s\n", VZ_VERSION);
    return 0;
}
}  // namespace

VZ_LAB_COMMAND("version",
               "version\n"
               "  Prints the version of the program, the game's: varzelan-lab VERSION.",
               runVersion);
