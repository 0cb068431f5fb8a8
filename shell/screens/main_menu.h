// The main menu, the application's main form: the title picture and the
// picture buttons for a new game, loading a career and the team editor.
#pragma once
#include <QRect>
#include <QString>
#include <functional>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TForm1 : public Form {
    Q_OBJECT
public:
    explicit TForm1(QWidget* owner = nullptr);

    // The screens the buttons open; each is set by the screen's own code once
    // it exists (until then its button does nothing). The new-game screen is
    // shown modelessly and the menu hides; the other two are modal over it.
    static std::function<Form*(TForm1&)> criaNovoJogo;
    static std::function<Form*(TForm1&)> criaCarregar;
    static std::function<Form*(TForm1&)> criaEditor;

    // The hot rectangles of the title picture (inclusive, picture coordinates).
    static constexpr QRect retSair{QPoint(16, 269), QPoint(55, 285)};
    static constexpr QRect retSite{QPoint(222, 69), QPoint(382, 78)};

    void botaoclick(int tag);
    void botaomousemove(int tag);
    void Image2MouseMove(int x, int y);
    void Image2MouseDown(int x, int y);

    Image* botao(int tag) const { return botoes_[tag - 1]; }
    Image* titulo() const { return titulo_; }
    Label* Label2 = nullptr;  // "carregando..."
    bool hoverGlobal() const { return hoverGlobal_; }
    bool avisoMostrado() const { return avisoMostrado_; }

protected:
    void formActivate() override;

private:
    void FormCreate();
    Image* titulo_ = nullptr;
    Image* Image2 = nullptr;  // the form's own hidden copy of the title
    Image* botoes_[3] = {};
    bool hoverBotao_[3] = {};
    bool hoverGlobal_ = false;
    bool avisoMostrado_ = false;
};

// The game's home page: the player's manual installed with it (manual.html
// of the data folders, the user's own first).
QString enderecosite();
// The product's contact address, as the about box shows it.
QString enderecocontato();
// Opens the home page with the desktop's program for it; a failure is
// ignored.
void abresite();

// The large-fonts warning, shown (not modal) when the desktop does not run at
// 96 pixels per inch.
class TForm17 : public Form {
    Q_OBJECT
public:
    explicit TForm17(QWidget* owner = nullptr);
    Button* btok = nullptr;
};

// The about box.
class TForm45 : public Form {
    Q_OBJECT
public:
    explicit TForm45(QWidget* owner = nullptr);
    Label* labsite = nullptr;     // "Manual do jogo"
    Label* labcontato = nullptr;  // where the manual is
    Button* btfechar = nullptr;
};

}  // namespace vz
