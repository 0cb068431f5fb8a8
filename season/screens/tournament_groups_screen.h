// TForm78, the groups and bracket of a national-team tournament: a group's
// table (in the order that decides who qualifies) with its six matches, their
// venues and scores, and the knockout matches with their places, venues and
// scores; a played score opens that match's report. Modal over the
// tournament screen and the day report; it changes nothing in the game.
#pragma once
#include <array>

#include "platform/controls.h"
#include "platform/form.h"
#include "shell/knockout_slot_record.h"

namespace vz {

class TGradButton;
class TabelaClassificacao;
struct World;

class TForm78 : public Form {
    Q_OBJECT
public:
    explicit TForm78(QWidget* owner = nullptr);

    // A group button (1..8).
    void gr1Click(int grupo);
    // A score label: a played match opens its report.
    void p1Click(Label* placar);
    int grupo() const { return grupo_; }

    // A match's labels: the two sides, their flags, the score, the match's
    // number and venue.
    struct Jogo {
        Label *time1 = nullptr, *time2 = nullptr, *placar = nullptr, *numero = nullptr,
              *local = nullptr;
        Image *bandeira1 = nullptr, *bandeira2 = nullptr;
        int sumula = -1;
    };
    const Jogo& jogogrupo(int k) const { return grupos_[static_cast<size_t>(k)]; }  // 0..5
    const Jogo& jogochave(int m) const { return chave_[static_cast<size_t>(m)]; }   // 1..16
    Label* botaogrupo(int g) const { return botoes_[static_cast<size_t>(g - 1)]; }
    Label* tituloround(int k) const { return titulos_[static_cast<size_t>(k)]; }
    TabelaClassificacao* tabela = nullptr;
    Image* figura = nullptr;  // over the round of 16 of the Copa América and the Eurocopa
    TGradButton* GradButton1 = nullptr;

private:
    void FormCreate();
    void preenchegrupo(int g);
    void mostrachave();
    Jogo criajogo(const QString& sufixo, int x, int y, bool comnumero);
    void mostrajogo(Jogo& j, int time1, int time2, const std::string& placar, int sumula);

    World& w_;
    int tipo_ = 7;
    int grupo_ = 1;
    std::array<Label*, 8> botoes_{};
    std::array<Jogo, 6> grupos_{};
    std::array<Jogo, 17> chave_{};
    std::array<Label*, 5> titulos_{};
};

}  // namespace vz
