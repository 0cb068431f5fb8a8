// The registry of the game's forms: each screen registers a factory under its
// class name ("TForm9"), so one offscreen test can build every form and check
// its layout, and the screenshot tour knows them all. Registering again under
// the same name replaces the factory.
#pragma once
#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace vz {

class Form;

// Builds the form over the current game state (owner may be null); the caller
// shows it or deletes it.
using FormFactory = std::function<Form*(QWidget* owner)>;

void registerForm(const QString& className, FormFactory factory);
// Every registered form, by class name in sorted order.
const std::map<QString, FormFactory>& registeredForms();

}  // namespace vz
