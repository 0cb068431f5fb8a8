#pragma once
// varzelan-lab, beside the program, run from the tests.
#include <map>
#include <string>
#include <vector>

namespace vzt {

struct SaidaLab {
    int status = -1;    // the exit status; -1 when the program did not exit
    std::string saida;  // standard output
    std::string erro;   // standard error
};

// Runs varzelan-lab with the arguments, as the shell splits them.
SaidaLab lab(const std::string& args);

// The lines of a text, without their line ends.
std::vector<std::string> linhas(const std::string& texto);
// The "key value" lines of a text (the lab's summaries): key -> value.
std::map<std::string, std::string> chaves(const std::string& texto);

}  // namespace vzt
