// The round screen (TForm46): the day's matches of one batch as rows of live
// scores, played on the round's clock. The core's round driver decides
// everything (set-ups, ticks, events, the end of each batch); this screen
// draws the rows from the World, plays the sounds, opens the live match and
// the shoot-out screens when the driver asks, and owns the clock: a
// single-shot timer re-armed only at the end of a tick (fast mode: 1 ms, so
// ticks run back to back with the event loop in between).
//
// While the screen lives, the match day's questions (injury replacement,
// penalty taker, shoot-out takers) are asked through its dialogs; every
// other question goes to the decisions that were in place before it.
#pragma once
#include <QPixmap>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "round/round_view.h"
#include "shell/decisions.h"

namespace vz {

class Image;
class Label;
class Panel;
class Timer;
class TMarkupLabel;
class TProgressCyl;
class TGradient;
class Decisions;
struct lance_;

// The panels of a batch and the place of every slot: the layout of the rows
// by competition kind (ours where the rules give only roles).
struct PainelRodada {
    int top = 0, altura = 0;
    // (top inside the panel, text); a top below 0 stands over the panel's top edge.
    std::vector<std::pair<int, std::string>> cabecalhos;
    std::vector<int> topolinha;  // top of row r inside the panel
    int divisao = 0;             // league panels: the division shown (2..4 share one place)
};
struct LayoutRodada {
    std::vector<PainelRodada> paineis;
    // For slot 1..40: the panel and the row it stands in (-1: not shown).
    std::array<int, 41> painel{}, linha{};
};
LayoutRodada layoutrodada(const World& w);

class TForm46 : public Form, public VisaoRodada {
    Q_OBJECT
public:
    explicit TForm46(QWidget* owner = nullptr);
    ~TForm46() override;

    // The controls of one match row.
    struct Linha {
        Label* est = nullptr;  // the venue
        Image *esc1 = nullptr, *esc2 = nullptr;
        Label *labt1 = nullptr, *labp1 = nullptr, *labx = nullptr, *labp2 = nullptr,
              *labt2 = nullptr;
        Image* imgeven = nullptr;
        TMarkupLabel* labeven = nullptr;
        Label* labeven_n = nullptr;
        Label* labpub = nullptr;
        int time1 = -1, time2 = -1;  // the clubs the row shows (-1: none yet)
    };

    TGradient* Gradient1 = nullptr;
    TMarkupLabel* lbtitulo = nullptr;  // the competition and round
    TMarkupLabel* lbtempo = nullptr;   // "1º tempo"
    TMarkupLabel* lbminuto = nullptr;  // "23'"
    TProgressCyl* barra = nullptr;     // the minutes of the half
    Timer* ralt1 = nullptr;            // the clock
    std::vector<Panel*> paineis;
    std::vector<Label*> cabecalhos;
    // By panel: its header over the top edge, on the form (nullptr: none).
    std::vector<Label*> bordas_;
    Label* ver[3] = {};  // "[ ver 2ª divisão ]" .. "[ ver 4ª divisão ]"
    std::array<Linha, 41> linhas{};

    // Called as the round ends, before the screen closes into the day's
    // report (the screenshot tour pictures the final scores).
    static std::function<void(TForm46&)> aofinal;

    // The clock's tick (the timer's handler).
    void tiquerelogio();
    // A match row clicked: the live match of that slot.
    void abrejogo(int jogo);
    // The keys of the screen.
    // The division switch of the 20-club leagues.
    void labeleClick(int divisao);

    // The view of the round driver.
    void atualiza(World& w) override;
    void mostralance(World& w, int evento) override;
    void intervalo(World& w) override;
    void som(World& w, std::string_view alias) override;
    void pausa(World& w, int ms) override;
    void ligarelogio(World& w, int ms) override;
    void pararelogio(World& w) override;
    void partidaaovivo(World& w, int jogo, int lado) override;
    void disputapenaltis(World& w, const disputa_& d) override;

protected:
    void formShow() override;
    void formClose(CloseAction& a) override;

private:
    void FormCreate();
    void montapaineis(World& w);
    void mostralinha(World& w, int jogo);
    // A club's mini badge and an event's icon, read once for the screen's
    // life: the rows are drawn again on every tick.
    const QPixmap& escudo(const World& w, int time);
    const QPixmap& icone(const lance_& l);
    void trata(PassoRodada p);
    void fecharodada();
    CamadaDecisoes decisoes_;  // the match day's questions while the screen plays
    std::vector<int> chave_;   // what the panels were built for
    std::map<int, QPixmap> escudos_;
    std::map<std::string, QPixmap> icones_;
    bool fechando_ = false;
};

}  // namespace vz
