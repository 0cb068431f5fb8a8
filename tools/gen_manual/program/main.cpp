// varzelan-manual SOURCE DIR: writes the player's manual into DIR as
// manual.doc (an RTF document the office suite opens) and manual.html.
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/gen_manual/manual_text.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: varzelan-manual SOURCE DIR\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "varzelan-manual: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::stringstream fonte;
    fonte << in.rdbuf();
    const auto blocos = vz::manual::le(fonte.str());
    const std::string dir = argv[2];
    for (const auto& [nome, texto] :
         {std::pair{std::string("/manual.doc"), vz::manual::rtf(blocos)},
          std::pair{std::string("/manual.html"), vz::manual::html(blocos)}}) {
        std::ofstream out(dir + nome, std::ios::binary);
        out << texto;
        if (!out) {
            std::cerr << "varzelan-manual: cannot write " << dir << nome << "\n";
            return 1;
        }
    }
    return 0;
}
