#include <cstdio>

#include "lab/lab_command.h"

namespace {
int runVersion(const std::vector<std::string>&) {
    std::printf("varzelan-lab 0.1\n");
    return 0;
}
}  // namespace

VZ_LAB_COMMAND("version", "version", runVersion);
