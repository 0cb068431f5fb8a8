#include "platform/form_registry.h"

namespace vz {

namespace {
std::map<QString, FormFactory>& registry() {
    static std::map<QString, FormFactory> r;
    return r;
}
}  // namespace

void registerForm(const QString& className, FormFactory factory) {
    registry()[className] = std::move(factory);
}

const std::map<QString, FormFactory>& registeredForms() { return registry(); }

}  // namespace vz
