// The options (TForm32, "Opções"): every control shows one option of the
// career and writes each change to the career and the settings file at once;
// the list of leagues marks the ones whose matches the round screen shows
// without a human club. Opened from the main screen (F3 and its menu).
#pragma once
#include <array>

#include "platform/form.h"

namespace vz {

class Image;
class TGxGrid;
class TGradButton;
class TMarkupCheckBox;
class TVzComboBox;

class TForm32 : public Form {
    Q_OBJECT
public:
    explicit TForm32(QWidget* owner = nullptr);

    // ComboBox1 .. ComboBox7 at [1..7].
    std::array<TVzComboBox*, 8> combos{};
    TMarkupCheckBox *ckcontrato = nullptr, *cksom = nullptr, *cknegrito = nullptr, *ckcor = nullptr;
    Image* Image1 = nullptr;
    TGxGrid* list1 = nullptr;
    TGradButton* btfechar = nullptr;

    void marcaliga(int linha);
};

}  // namespace vz
