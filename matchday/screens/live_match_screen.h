// The live-match screen (TForm88): one match of the round seen from one side
// (its eleven on the pitch, its bench, its tactics), with both clubs, the
// score, the clock, the crowd and the gate, the events of the match, the
// first leg of a tie and the statistics. A human side's manager exchanges
// his starters, brings on substitutes and moves starters on the pitch by
// dragging the shirts; every change is the core's (matchday/
// live_match_rules.h) and goes straight into the side's lineup row.
#pragma once
#include <array>

#include "platform/form.h"

namespace vz {

class Image;
class Label;
class Panel;
class Shape;
class TMarkupLabel;
class TVzComboBox;
class TVzGlowButton;
class VisaoRodada;
namespace smooth {
class TVzSmoothPanel;
}

class TForm88 : public Form {
    Q_OBJECT
public:
    // The match slot `jogo` seen from side `lado`; `visao` is the round
    // screen's (its row shows a substitution at once), or none.
    TForm88(QWidget* owner, int jogo, int lado, VisaoRodada* visao = nullptr);

    int jogoaberto() const { return jogo_; }
    int ladoaberto() const { return lado_; }

    // --- the components -----------------------------------------------
    Panel* Panel1 = nullptr;  // the pitch and the bench
    Image* Image1 = nullptr;  // the pitch
    Image* Image3 = nullptr;  // the pitch overlay shown while a starter is dragged
    TMarkupLabel* info1 = nullptr;
    std::array<Image*, 19> camisa{};           // shirts 1..18
    std::array<TMarkupLabel*, 19> labescal{};  // their captions
    Shape *sh1 = nullptr, *sh2 = nullptr;
    Panel *bck1 = nullptr, *bck2 = nullptr;
    Label *nometime1 = nullptr, *nometime_s1 = nullptr, *nometime2 = nullptr,
          *nometime_s2 = nullptr;
    Image *esc1 = nullptr, *esc2 = nullptr;
    TMarkupLabel *p1 = nullptr, *p2 = nullptr, *l_tec1 = nullptr, *l_tec2 = nullptr;
    TMarkupLabel *lb_estadio = nullptr, *lb_tempo = nullptr, *lb_tempo2 = nullptr,
                 *lb_pub = nullptr, *lb_renda = nullptr;
    TVzComboBox *comboej = nullptr, *combomarc = nullptr, *combo_cataq = nullptr;
    TMarkupLabel *lb_tat1 = nullptr, *lb_tat2 = nullptr, *lb_tat3 = nullptr;
    Image* Image4 = nullptr;
    TMarkupLabel* MarkupLabel1 = nullptr;     // "Estatísticas"
    smooth::TVzSmoothPanel* teste = nullptr;  // the events
    TMarkupLabel* lb_jogo1 = nullptr;         // the first leg
    TVzGlowButton* bt_irprojogo = nullptr;    // "Voltar ao jogo >>"

    // --- what the screen does ----------------------------------------
    // The side's eleven and bench. Shown afresh (opening, a side switched),
    // the bench stands one under another; after a change on the side shown
    // each bench shirt keeps its place, and a substitute who came on leaves
    // his place empty.
    void mostratime(int lado, bool novo = true);
    void mostralances();
    // A shirt dropped on another (shirts 1..18), a starter's shirt dropped
    // on the pitch overlay at (x, y) of the overlay.
    void soltacamisa(int origem, int destino);
    void soltanocampo(int camisa, int x, int y);
    void trocalado(int lado);
    // The statistics dialog ("Estatísticas"); its text.
    void Image4Click();
    const QString& textoestatisticas() const { return stats_; }

private:
    void FormCreate();
    void posicionacamisa(int camisa, int codigo, int banco);
    int jogo_, lado_;
    VisaoRodada* visao_;
    QString stats_;
    int lugarbanco_[8] = {};  // each bench place's row on the bench as last laid out
    bool mostrando_ = false;  // the tactic lists are being set from the record
};

// Opens the live-match screen modally on match slot `jogo`, side `lado`.
void abrepartidaaovivo(QWidget* owner, int jogo, int lado, VisaoRodada* visao = nullptr);

}  // namespace vz
