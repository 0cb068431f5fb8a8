#pragma once
// Picture fixtures for the tests: each test process generates its own
// (tests run in parallel), in a temporary folder removed when it ends.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/paths.h"

namespace fixtures {

class ScratchDir {
public:
    explicit ScratchDir(const std::string& tag) {
        path_ = (std::filesystem::temp_directory_path() /
                 ("vz-images-" + tag + "-" + std::to_string(::getpid())))
                    .string();
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Runs a generator script of tests/codecs into a scratch folder once per
// process; empty when the script failed.
inline std::string Generated(const std::string& script) {
    static ScratchDir root("fx");
    std::string dir = root.path() + "/" + script;
    if (std::filesystem::exists(dir + "/manifest.txt")) return dir;
    std::filesystem::create_directories(dir);
    std::string cmd =
        "python3 " + std::string(VZ_SOURCE_DIR) + "/tests/codecs/" + script + " " + dir;
    if (std::system(cmd.c_str()) != 0) return std::string();
    return dir;
}

inline std::string Scratch(const std::string& name) {
    static ScratchDir out("out");
    return out.path() + "/" + name;
}

}  // namespace fixtures
