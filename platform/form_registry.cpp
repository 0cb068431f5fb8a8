/*
 * Holds process-wide tables behind accessor functions: form factories by class name, index rows,
 * and set-up hooks by name. Registration calls write to them, formIndex returns a sorted copy, and
 * runScreensSetups calls the hooks in name order. A form without a factory gets a row but no
 * registry entry.
 */
#include "platform/form_registry.h"

#include <algorithm>
#include <string>

namespace vz {

namespace {
// Built at the first call, so static registrars in other source files can use it whatever their
// initialization order.
std::map<QString, FormFactory>& registry() {
    static std::map<QString, FormFactory> r;
    return r;
}

std::vector<FormRow>& rows() {
    static std::vector<FormRow> r;
    return r;
}

std::map<QString, void (*)()>& setups() {
    static std::map<QString, void (*)()> s;
    return s;
}

// The number in a form's class name ("TForm43", "Tform89"); 0 without one.
int numero(const QString& nome) {
    // Digits join even when letters part them: "T1Form2" counts as 12.
    int n = 0;
    for (QChar c : nome)
        if (c.isDigit()) n = n * 10 + c.digitValue();
    return n;
}
}  // namespace

void registerForm(const QString& className, FormFactory factory) {
    registry()[className] = std::move(factory);
}

const std::map<QString, FormFactory>& registeredForms() { return registry(); }

QString formSourceFile(const char* file) {
    std::string f(file ? file : "");
    std::replace(f.begin(), f.end(), '\\', '/');
    const size_t telas = f.rfind("/screens/");
    if (telas == std::string::npos || telas == 0) {
        const size_t barra = f.rfind('/');
        return QString::fromStdString(barra == std::string::npos ? f : f.substr(barra + 1));
    }
    // In "/src/club/screens/x.cpp" this finds the slash before "club", which leaves
    // "club/screens/x.cpp".
    const size_t pasta = f.rfind('/', telas - 1);
    return QString::fromStdString(pasta == std::string::npos ? f : f.substr(pasta + 1));
}

bool registerFormRow(const char* name, const char* file, const char* shows, const char* pictures,
                     FormFactory factory) {
    FormRow r;
    r.name = QString::fromUtf8(name);
    r.file = formSourceFile(file);
    r.shows = QString::fromUtf8(shows);
    r.pictures = QString::fromUtf8(pictures);
    r.byName = static_cast<bool>(factory);
    std::vector<FormRow>& todas = rows();
    todas.erase(std::remove_if(todas.begin(), todas.end(),
                               [&](const FormRow& x) { return x.name == r.name; }),
                todas.end());
    // Has to come before the push_back, which moves r and its name away.
    if (factory) registerForm(r.name, std::move(factory));
    todas.push_back(std::move(r));
    return true;
}

std::vector<FormRow> formIndex() {
    std::vector<FormRow> v = rows();
    std::sort(v.begin(), v.end(), [](const FormRow& a, const FormRow& b) {
        const int na = numero(a.name), nb = numero(b.name);
        // Equal numbers fall back to the name, so the order stays fixed.
        return na != nb ? na < nb : a.name < b.name;
    });
    return v;
}

bool registerScreensSetup(const char* name, void (*setup)()) {
    setups()[QString::fromUtf8(name)] = setup;
    return true;
}

void runScreensSetups() {
    for (const auto& [nome, setup] : setups()) setup();
}

}  // namespace vz
