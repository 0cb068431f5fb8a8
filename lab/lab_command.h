#pragma once
// Sub-commands of varzelan-lab. Each lives in its own lab/cmd_*.cpp file and
// registers itself with VZ_LAB_COMMAND; main() dispatches on the first word.
#include <string>
#include <vector>

namespace lab {

using LabFn = int (*)(const std::vector<std::string>& args);

struct LabCommand {
    const char* name;
    // "name ARGS": the first line is the command's line in the list; further
    // lines (after '\n') explain it and are printed by `COMMAND --help`.
    const char* usage;
    LabFn fn;
};

bool registerCommand(const LabCommand& cmd);
// The first line of a usage: the command's line in the list, and what a
// mistake in its arguments prints after "usage: varzelan-lab ".
std::string primeiralinha(const char* usage);

}  // namespace lab

#define VZ_LAB_CONCAT2(a, b) a##b
#define VZ_LAB_CONCAT(a, b) VZ_LAB_CONCAT2(a, b)
#define VZ_LAB_COMMAND(name, usage, fn)                             \
    static const bool VZ_LAB_CONCAT(vz_lab_registered_, __LINE__) = \
        ::lab::registerCommand({name, usage, fn})
