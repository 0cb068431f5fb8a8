// TForm47, "Ranking de Técnicos": the managers of one country, or of the
// whole world ("Internacional"), ranked by their points with their titles
// as tie-breaks; the selected manager's name and points, his career a page
// at a time and his titles, and the link to his trophy gallery. Human
// managers are bold in dark green. Opened on a manager (the main screen's
// manager label, the club browser) or on none (the managers menu). The rows
// and texts come from the career core (career/rankings.h,
// career/career_tables.h).
#pragma once
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TGxGrid;
class TMarkupLabel;
class TVzComboBox;
struct World;
namespace smooth {
class TVzSmoothPanel;
}

class TForm47 : public Form {
    Q_OBJECT
public:
    // `tecnico`: the manager to select, -1 for none.
    TForm47(QWidget* owner, int tecnico);

    void combopaisChange();
    void btproximaClick();   // ">>"
    void btanteriorClick();  // "<<"
    void lbgaleriaClick();   // "Galeria de troféus"

    // The manager row of a list row (hidden column), -1 outside the list.
    int tecnicodalinha(int row) const;
    // The country id of each entry of the country list, -1 for "Internacional".
    const std::vector<int>& paisesdalista() const { return paises_; }

    TGradButton* btfechar = nullptr;
    TVzComboBox* combopais = nullptr;
    TGxGrid* grid1 = nullptr;
    smooth::TVzSmoothPanel* painel = nullptr;
    TMarkupLabel *lbnome = nullptr, *lbpontos = nullptr;
    smooth::TVzSmoothPanel* pcarreira = nullptr;
    TGradButton *btanterior = nullptr, *btproxima = nullptr;
    Label* lbtitulos = nullptr;     // "Títulos"
    Label* lbconquistas = nullptr;  // the titles text
    TMarkupLabel* lbgaleria = nullptr;
    Label* lbobs = nullptr;

protected:
    void formShow() override;

private:
    void FormCreate(int tecnico);
    void preenche(int pais, int tecnico);
    void mostratecnico(int row);
    void mostracarreira(int primeira);

    World& w_;
    std::vector<int> paises_;  // combo position -> country id (-1 the world)
    int tecnico_ = -1;         // the manager shown
    int primeira_ = 0;         // the first career row shown
    bool centrado_ = false;    // the content moved to the middle of a wider form
};

}  // namespace vz
