// TForm20, the top scorers screen: the scorers of one competition in the
// current season (a league division, the national cup, a state championship,
// a continental cup) or of all time from the players' careers. Modal over
// the main screen; it changes nothing in the game. A double click on a scorer
// opens his match history.
#pragma once
#include <functional>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "season/views/scorers_view.h"

namespace vz {

class TGradButton;
class TGxGrid;
class TVzComboBox;
struct World;

class TForm20 : public Form {
    Q_OBJECT
public:
    explicit TForm20(QWidget* owner = nullptr);

    // The player history screen (TForm16) the double click opens, set by its
    // own code once it exists; until then the double click does nothing.
    static std::function<void(QWidget* dono, int jogador)> abrejogador;

    void combo1Select();
    void combopaisChange();
    void combo2Change();
    void Label1Click();  // "clique aqui"
    void t1DblClick();

    // The competition entries of the list, and the player of each grid row.
    const std::vector<CompeticaoArtilharia>& competicoes() const { return competicoes_; }
    std::vector<int> jogadores() const;
    int linhapais() const { return linhapais_; }
    int estado() const { return estado_; }

    TVzComboBox *combo1 = nullptr, *combopais = nullptr, *combo2 = nullptr;
    TGxGrid* t1 = nullptr;
    Label* Label2 = nullptr;  // the note
    Label* Label1 = nullptr;  // "clique aqui"
    TGradButton* GradButton1 = nullptr;
    Image* Image1 = nullptr;  // the title picture

protected:
    void formShow() override;

private:
    void FormCreate();
    void dispoe();
    void competicoesdopais();
    void artilhariacompeticao(const CompeticaoArtilharia& c);
    void melhoresdesempre(bool todos);
    void mostracolunas(bool sempre);
    void preenche(const std::vector<artilheirosort_>& linhas, bool sempre);

    World& w_;
    int linhapais_ = 0;
    int estado_ = 10;
    std::vector<int> estadoslista_;
    std::vector<CompeticaoArtilharia> competicoes_;
};

}  // namespace vz
