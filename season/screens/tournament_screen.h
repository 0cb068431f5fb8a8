// TForm75, the tournament screen: while a national-team tournament day is
// due it stands in for the main screen of the human managers who coach a
// national team. It shows one such team at a time (its squad, manager, next
// opponent and phase, the host and the year) and leads to its lineup; after
// the last team the round is played. The turn is the core's (criatelatorneio,
// proximaselecao in loop/day_loop.h); the screen shows.
#pragma once
#include <functional>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class Panel;
class PopupMenu;
class TGxGrid;
class TMarkupLabel;
class TVzGlowButton;
struct World;

class TForm75 : public Form {
    Q_OBJECT
public:
    explicit TForm75(QWidget* owner = nullptr);
    // The one tournament screen while it is open (the lineup screen calls
    // proximaselecao on it).
    static TForm75* atual();

    // The lineup screen in national-team mode (TForm87), set by its own code;
    // it calls proximaselecao when the lineup is committed. Until it exists
    // the national team takes the computer's lineup.
    static std::function<void(TForm75&)> abreescalacao;

    void btjogarClick();
    // The next human national team still in the tournament, or the round.
    void proximaselecao();
    void Label2Click();  // "Tabela jogos"
    void Label3Click();  // "Opções"
    int indiceselecao() const { return indice_; }

    Image *imgcopa = nullptr, *imgcopa2 = nullptr, *imgsede = nullptr, *imgescudo = nullptr;
    Label* lbtitulo = nullptr;
    TMarkupLabel *lbsede = nullptr, *lbnome = nullptr, *lbtecnico = nullptr, *lbproximo = nullptr,
                 *lbfase = nullptr;
    Panel* painelselecao = nullptr;
    TGxGrid* gridview1 = nullptr;
    TVzGlowButton* btjogar = nullptr;
    Image *imgtabela = nullptr, *imgopcoes = nullptr;
    TMarkupLabel *Label2 = nullptr, *Label3 = nullptr;
    PopupMenu* menuopcoes = nullptr;

protected:
    void formPaint(QPainter& p) override;
    void formShow() override;

private:
    void FormCreate();
    void mostraselecao();
    void preencheelenco();
    void cabecalho();

    World& w_;
    int indice_ = 1;
    bool salvar_ = false;
    bool semselecao_ = false;
};

}  // namespace vz
