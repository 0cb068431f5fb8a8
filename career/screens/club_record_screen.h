// TForm55, a club's record ("Retrospecto"): for each of its last 21 seasons a
// bold row with the season's totals and managers, then one row per kind of
// competition with its placing; its titles summed up in one line underneath.
// And TForm74, the club's trophy room: one trophy per kind of title won, with
// the count. Rows, texts and trophies come from the career core
// (career/club_history.h); the screens change nothing in the game.
#pragma once
#include <array>

#include "platform/controls.h"
#include "platform/form.h"

namespace vz {

class TGradButton;
class TGxGrid;
struct World;

class TForm55 : public Form {
    Q_OBJECT
public:
    TForm55(QWidget* owner, int time);

    void GradButton2Click();  // "X"
    int time() const { return time_; }

    Image* escudo = nullptr;
    Label* Label5 = nullptr;  // the club's name
    TGxGrid* Grid = nullptr;
    Label* Label1 = nullptr;  // "Títulos"
    Label* Label2 = nullptr;  // the titles line
    TGradButton* GradButton2 = nullptr;

private:
    void FormCreate();
    void mostrahistorico();

    World& w_;
    int time_;
};

class TForm74 : public Form {
    Q_OBJECT
public:
    TForm74(QWidget* owner, int time);

    void GradButton1Click();  // "X"
    int time() const { return time_; }

    Image* escudoimg = nullptr;
    Label* Label1 = nullptr;   // the club's name
    Label* lbvazia = nullptr;  // "(galeria de troféus vazia)"
    // The trophies' pictures and their name and count labels, slots 1..7
    // (index 0 unused): a club can win all seven kinds the room shows.
    std::array<Image*, 8> figuras{};
    std::array<Label*, 8> lab{}, labc{};
    TGradButton* GradButton1 = nullptr;

private:
    void FormCreate();
    void mostratrofeu(int slot, int x, const QString& nome, const QPixmap& figura,
                      const QString& contagem);

    World& w_;
    int time_;
};

}  // namespace vz
