// The notice of the data files left out: once a new world is built, or once
// the editor has read the files, one dialog lists every club and
// national-team file that was left out, each with why (the messages the lab
// prints). The list scrolls in the dialog's box however long it is; the
// dialog keeps its size, within any screen. Nothing is shown when every file
// was good.
#pragma once
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TMarkupLabel;

class TFormArquivosIgnorados : public Form {
    Q_OBJECT
public:
    // `introducao`: the line over the list (the new game's or the editor's).
    TFormArquivosIgnorados(QWidget* owner, const std::vector<std::string>& avisos,
                           const char* introducao);

    Label* lbtitulo = nullptr;
    Label* lbtexto = nullptr;
    ScrollBox* ScrollBox1 = nullptr;
    TMarkupLabel* lista = nullptr;
    TGradButton* btcontinuar = nullptr;

protected:
    void formShow() override;

private:
    // The list's label as tall as its text at the box's width, and the box's
    // room as tall as the label.
    void ajustalista();
};

// The line over the list of a new game and of the editor.
extern const char* const kIntroducaoNovoJogo;
extern const char* const kIntroducaoEditor;

// Shows the notice modally over `dono` when `avisos` holds anything.
void mostraarquivosignorados(QWidget* dono, const std::vector<std::string>& avisos,
                             const char* introducao);

}  // namespace vz
