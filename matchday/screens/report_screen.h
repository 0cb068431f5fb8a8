// TForm52, the archived match report: both clubs with their badges and the
// score, the stadium, the paying crowd and the gate, the events with their
// icons, either side's starting formation on the pitch with both sides'
// tactics, and on demand a statistics box. Modal over the history screens,
// the fixtures screen and the tournament's groups view; the caller gives the
// report and the side shown first. Every text comes from the core
// (matchday/rules/report_view.h).
#pragma once
#include <array>
#include <memory>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class Shape;
class TGradButton;
class TMarkupLabel;
namespace smooth {
class TGDIPPictureContainer;
class TVzSmoothPanel;
}  // namespace smooth
struct World;

class TForm52 : public Form {
    Q_OBJECT
public:
    // `sumulaatual`: the report's index in sumulas; `ladoaberto`: the side
    // shown first (1 the first club, 2 the second).
    TForm52(QWidget* owner, int sumulaatual, int ladoaberto = 1);
    ~TForm52() override;

    void nometime1Click();
    void nometime2Click();
    void MarkupLabel1Click();  // "Estatísticas"
    void bt_irprojogoClick();
    int ladoaberto() const { return lado_; }

    Image *escudo1 = nullptr, *escudo2 = nullptr;
    Panel *fundo1 = nullptr, *fundo2 = nullptr;  // the names' backgrounds
    TMarkupLabel *nometime1 = nullptr, *nometime2 = nullptr;
    TMarkupLabel *placar1 = nullptr, *placar2 = nullptr;
    TMarkupLabel *lbestadio = nullptr, *lbpublico = nullptr, *lbrenda = nullptr;
    smooth::TVzSmoothPanel* lances = nullptr;
    smooth::TVzSmoothPanel* estatisticas = nullptr;
    TMarkupLabel* MarkupLabel1 = nullptr;
    TMarkupLabel* formacao = nullptr;
    std::array<TMarkupLabel*, 3> taticas{};
    Shape* moldura = nullptr;
    Image* Image1 = nullptr;                       // the pitch
    Image* Image3 = nullptr;                       // its overlay
    std::array<Image*, 19> camisas{};              // [1..18]
    std::array<TMarkupLabel*, 19> nomes{};         // [1..18]
    std::array<Label*, 19> numeros{}, energias{};  // [1..18]
    TGradButton* bt_irprojogo = nullptr;

private:
    void FormCreate();
    void mostralances();
    void mostraformacao();
    void mostraestatisticas();
    void mudalado(int lado);

    World& w_;
    int indice_;
    int lado_;
    std::unique_ptr<smooth::TGDIPPictureContainer> icones_;
    QPixmap camisa0_, camisa1_, camisa2_;
};

}  // namespace vz
