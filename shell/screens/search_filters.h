#pragma once
// The filters the two player searches share, the transfer market's search
// (TForm27) and the national coach's call-up (TForm77): the lists of
// position, characteristics, strength, age and value, each ending in
// "Qualquer", with their captions, and what the chosen item stands for.
#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class QWidget;

namespace vz {

class TVzComboBox;

// The items of a filter's list, "Qualquer" not among them.
enum class FiltroLista { posicao, caracteristica, forca, idade, valor };
std::vector<QString> itensfiltro(FiltroLista lista);

// A drop-down list with its caption: the caption (named "lb" + `nome`) in the
// box `legenda`, the list at `lista`, `largura` wide, holding `itens` and then
// "Qualquer" when `qualquer`; its last item is chosen.
TVzComboBox* listafiltro(QWidget* pai, const char* nome, const QString& texto, QRect legenda,
                         QPoint lista, int largura, const std::vector<QString>& itens,
                         bool qualquer = true);

// The item chosen in a list whose last item is "Qualquer": -1 for it (or
// for nothing chosen), else its index.
int escolhafiltro(const TVzComboBox* c);

}  // namespace vz
