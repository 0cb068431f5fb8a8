// The registry of the game's forms: each screen registers a factory under its
// class name ("TForm9"), so one offscreen test can build every form and check
// its layout, and the screenshot tour knows them all. Registering again under
// the same name replaces the factory.
//
// A form registers itself where it is defined, with its row of the form index
// (what it shows, the names of its tour pictures):
//
//     VZ_FORM(TForm22, "the club's finance statement", "`statement`",
//             [](QWidget* o) { return new TForm22(o, mundo().geral.timeatual); });
//
// A form that only the screen owning it opens (never by name) takes
// VZ_FORM_OWNED(TFormNN, "what it shows", "its tour pictures"): it is in the
// index but not in the registry. The programs that show screens link every
// object of the screens libraries (vz_link_forms in
// cmake/VarzelanTargets.cmake), so no form is left out.
#pragma once
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace vz {

class Form;

// Builds the form over the current game state (owner may be null); the caller
// shows it or deletes it.
using FormFactory = std::function<Form*(QWidget* owner)>;

void registerForm(const QString& className, FormFactory factory);
// Every registered form, by class name in sorted order.
const std::map<QString, FormFactory>& registeredForms();

// A form's row of the index: its class name, the source file that defines it
// ("club/screens/stadium_screen.cpp"), what it shows and the names of its tour
// pictures (as the index's table shows them), and whether the main screen
// can open it by name.
struct FormRow {
    QString name;
    QString file;
    QString shows;
    QString pictures;
    bool byName = true;
};

// Adds a form's row to the index and, with a factory, registers the form by
// its class name. `file` is the compiler's name of the source file; the row
// keeps it from the wing's folder on. Returns true (for a static registrar).
bool registerFormRow(const char* name, const char* file, const char* shows, const char* pictures,
                     FormFactory factory);
// Every form's row, by form number (TForm2 before TForm10).
std::vector<FormRow> formIndex();
// The source file of a form from the compiler's name of it: the part from
// the folder above the last "screens/" folder on ("club/screens/x.cpp").
QString formSourceFile(const char* file);

// A screens folder's set-up: the hooks its forms put into the screens below
// them, run once by the program before its first screen
// (runScreensSetups(), in the order of their names). Returns true (for a
// static registrar).
bool registerScreensSetup(const char* name, void (*setup)());
void runScreensSetups();

}  // namespace vz

#define VZ_FORM(Classe, shows, pictures, ...)                        \
    [[maybe_unused]] static const bool vz_form_registered_##Classe = \
        ::vz::registerFormRow(#Classe, __FILE__, shows, pictures, ::vz::FormFactory(__VA_ARGS__))
#define VZ_FORM_OWNED(Classe, shows, pictures)                       \
    [[maybe_unused]] static const bool vz_form_registered_##Classe = \
        ::vz::registerFormRow(#Classe, __FILE__, shows, pictures, ::vz::FormFactory())
#define VZ_SCREENS_SETUP(name, setup)                                        \
    [[maybe_unused]] static const bool vz_screens_setup_registered_##setup = \
        ::vz::registerScreensSetup(name, &setup)
