// TForm36, the standings screen: one at a time, the league tables of a
// country's national divisions, the group tables of a state championship and
// the eight groups of a continental club cup, with shared ranks and zone
// colours. Modal over the main screen, the day report and the job offers; it
// changes nothing in the game. Each table is one TabelaClassificacao placed
// where the form's rows of labels stood.
#pragma once
#include <array>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class Panel;
class TGradButton;
class TVzComboBox;
class TabelaClassificacao;
struct World;

class TForm36 : public Form {
    Q_OBJECT
public:
    explicit TForm36(QWidget* owner = nullptr);

    // The competition buttons, by tag 1..8 (2 and 5 have none).
    void GradButton1Click(int tag);
    void combopaisChange();
    void combo1Change();
    // "Ver 2ª divisão" .. "Ver 4ª divisão" (d = 2..4).
    void verdivisao(int d);

    int tipomostrado() const { return tipo_; }
    bool europa() const { return europa_; }
    int linhapais() const { return linhapais_; }
    int estado() const { return estado_; }
    Panel* painel(int n) const;
    TGradButton* botao(int tag) const { return botoes_[static_cast<size_t>(tag)]; }
    TabelaClassificacao* tabelanacional(int d) const {
        return nacionais_[static_cast<size_t>(d - 1)];
    }
    TabelaClassificacao* tabelaestadual(int g) const {
        return estaduais_[static_cast<size_t>(g - 1)];
    }
    TabelaClassificacao* tabelacontinental(int g) const {
        return continentais_[static_cast<size_t>(g - 1)];
    }
    TGradButton* link(int d) const { return links_[static_cast<size_t>(d - 2)]; }
    Label* titulo(int painel) const;

    TVzComboBox* combopais = nullptr;
    TVzComboBox* combo1 = nullptr;
    TGradButton* Button1 = nullptr;  // "X"

private:
    void FormCreate();
    void criatabelasnacionais();
    void preenchenacionais();
    void criatabelasestaduais();
    void preencheestaduais();
    void layoutestaduais();
    void criatabelascontinentais();
    void preenchecontinentais();

    World& w_;
    int tipo_ = 1;
    bool europa_ = false;
    int linhapais_ = 0;
    int estado_ = -1;
    std::vector<int> estadoslista_;
    Panel* painel1_ = nullptr;
    Panel* painel3_ = nullptr;
    Panel* painel4_ = nullptr;
    Label* titulo1_ = nullptr;
    Label* titulo3_ = nullptr;
    Label* titulo4_ = nullptr;
    std::array<TGradButton*, 9> botoes_{};
    std::array<TabelaClassificacao*, 4> nacionais_{};
    std::array<TabelaClassificacao*, 4> estaduais_{};
    std::array<TabelaClassificacao*, 8> continentais_{};
    std::array<TGradButton*, 3> links_{};
};

}  // namespace vz
