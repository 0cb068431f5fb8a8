// TForm29, the champions history: for a competition chosen from the list (a
// division or the cup of a chosen country, the state championship of a chosen
// state, the continental cups, the Club World Cup, the super cups, the
// national-team tournaments), each season's champion and runner-up with their
// badges or flags, the top scorer and the champion's manager, newest first.
// The lines come from the career core (career/honours.h); the screen changes
// nothing in the game.
#pragma once
#include <string>
#include <vector>

#include "career/honours.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TVzComboBox;
namespace smooth {
class TVzSmoothPanel;
}
struct World;

class TForm29 : public Form {
    Q_OBJECT
public:
    explicit TForm29(QWidget* owner);

    void combo1Select();
    void combo2Select();
    void combopaisSelect();
    void GradButton1Click();  // "X"

    // The entries of the competition list, parallel to combo1's items.
    const std::vector<opcaocampeao_>& opcoes() const { return opcoes_; }
    int linhapais() const { return linhapais_; }
    // The state of each entry of the state list.
    const std::vector<int>& estados() const { return estados_; }

    Label* Label1 = nullptr;  // "Ver:"
    TVzComboBox *combo1 = nullptr, *combopais = nullptr, *combo2 = nullptr;
    ScrollBox* ScrollBox1 = nullptr;
    smooth::TVzSmoothPanel* p_camp = nullptr;
    TGradButton* GradButton1 = nullptr;

protected:
    void formShow() override;

private:
    void FormCreate();
    void updatecontrole();
    void campeoes(int tipo, int valor, int extra);
    void campeoesselecoes(int tipo);
    void mostralinhas(const std::string& texto, int linhas, int minimo);
    std::string miniescudo(int time);
    int estadoescolhido() const;

    World& w_;
    int linhapais_ = 0;
    int tipoanterior_ = -1;
    bool preenchendo_ = false;
    // The list shown, laid out again when the form takes its size.
    std::string texto_;
    int linhas_ = 0, minimo_ = 0;
    std::vector<opcaocampeao_> opcoes_;
    std::vector<int> estados_;
    ImageList imagens_{18, 18};  // the mini badges of the list shown
};

}  // namespace vz
