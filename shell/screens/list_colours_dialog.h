// The list-colours dialog (TForm64, "Cores de fundo da Lista"), opened by the
// options: the background colour of the squad list's rows for each position.
// Every change is stored in the career and written to the settings file.
#pragma once
#include <array>

#include "platform/form.h"

namespace vz {

class Shape;
class TGradButton;

class TForm64 : public Form {
    Q_OBJECT
public:
    explicit TForm64(QWidget* owner = nullptr);
    std::array<Shape*, 5> cores{};
    TGradButton* btpadrao = nullptr;
    TGradButton* btfechar = nullptr;
    void escolhecor(int posicao);
    void corespadraoClick();

private:
    void mostracores();
};

}  // namespace vz
