// TForm71, the all-time club rankings of one country or of the whole world
// ("Internacional"): "Ranking por Colocação" by the placing points each club
// earned per competition kind, "Ranking por pontos corridos" by the points,
// goals for and against of all its matches. The rows are the career core's
// (career/rankings.h); each list is built for the country it shows and kept
// until another country is chosen.
#pragma once
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TGxGrid;
class TVzComboBox;
struct World;

class TForm71 : public Form {
    Q_OBJECT
public:
    explicit TForm71(QWidget* owner);

    void bt1Click();  // "Ranking por Colocação"
    void bt2Click();  // "Ranking por pontos corridos"
    void combopaisChange();

    // The country an entry of the box stands for (-1 the world), and the
    // one each list was last built for (-2 never built).
    int paisdaentrada(int entrada) const;
    int construida1() const { return construida1_; }
    int construida2() const { return construida2_; }
    // How many times each list was built (a mode switch on the same entry
    // builds nothing).
    int construcoes1() const { return construcoes1_; }
    int construcoes2() const { return construcoes2_; }
    // The club row of a list's row.
    int timedalinha(TGxGrid* lista, int row) const;

    TGradButton* btfechar = nullptr;
    TGradButton *bt1 = nullptr, *bt2 = nullptr;
    TVzComboBox* combopais = nullptr;
    Label* lblegenda = nullptr;  // "Legenda: (PG/GP/GC)"
    TGxGrid *listr1 = nullptr, *listr2 = nullptr;

private:
    void FormCreate();
    int paisatual() const;
    void montacolunas(TGxGrid* lista, int sufixo, int pais);
    void montacolocacao(int pais);
    void montapontos(int pais);
    int escudo(int time);

    World& w_;
    std::vector<int> paises_;  // entry -> country id, -1 the world
    bool pontos_ = false;      // the points list is on display
    int construida1_ = -2, construida2_ = -2;
    int construcoes1_ = 0, construcoes2_ = 0;
    ImageList escudos_{18, 18};
    std::vector<int> indiceescudo_;  // club -> picture in escudos_ (-1 none, -2 not read)
};

}  // namespace vz
