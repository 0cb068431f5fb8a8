// varzelan-forms: prints the form index (docs/forms.md) from the forms' own
// registrations, with no window. tools/forms-index.sh writes or checks the
// file with it.
#include <cstdio>

#include "shell/screens/screens.h"

int main() {
    std::fputs(vz::indiceformas().c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
