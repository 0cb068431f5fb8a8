/*
 * Builds the club choice as three or four panels of radio buttons and tells the shared screen
 * which club is picked. The constructor lays out the radios once, without names; preencheclubes
 * then fills them from novo_->e.radios whenever the country or the turn changes, keeping each
 * club's index in its radio's tag. timeescolhido reads that tag back for the base class, which
 * enables the button and makes the choice with it.
 */
#include "shell/screens/club_choice_10.h"

#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/markup_buttons.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/club_record.h"
#include "shell/markup_text.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/screens.h"
#include "shell/world.h"

namespace vz {

namespace {
const char* const kDivisoes[5] = {"", "1ª divisão", "2ª divisão", "3ª divisão", "4ª divisão"};

// layout: ours. Divisions of 10: four panels, two above and two below, each
// with two columns of five radios. Custom championships of 20: three panels
// side by side, each with two columns of ten.
struct Arranjo {
    // Panels are numbered by division from 1, so painel[0] is a filler; colunax, topo and passo
    // are measured inside the panel.
    int paineis, porcoluna, fonte;
    QRect painel[5];
    int colunax[2], largura, topo, passo;
};
const Arranjo kDez = {4,
                      5,
                      9,
                      {QRect(), QRect(16, 100, 376, 214), QRect(408, 100, 376, 214),
                       QRect(16, 324, 376, 214), QRect(408, 324, 376, 214)},
                      {12, 194},
                      172,
                      36,
                      34};
const Arranjo kVinte = {
    3,
    10,
    8,
    {QRect(), QRect(12, 96, 252, 446), QRect(274, 96, 252, 446), QRect(536, 96, 252, 446), QRect()},
    {8, 128},
    118,
    34,
    40};
}  // namespace

TForm11::TForm11(QWidget* owner, NovoJogoPtr novo)
    : TelaEscolhaClube(owner, std::move(novo), "Form11") {
    // The parameter novo was moved into the base class, so the game is reached through novo_ from
    // here on.
    const World& w = *novo_->w;
    const Arranjo& a = w.geral.formato == 4 ? kDez : kVinte;

    criapainel(this, "paineltopo", 16, 10, 768, 80);
    criacampos(QPoint(32, 18), QRect(112, 50, 230, 24), QPoint(560, 50), 208);

    for (int d = 1; d <= a.paineis; ++d) {
        const QRect& r = a.painel[d];
        auto* p = criapainel(this, QString("painel%1").arg(d), r.x(), r.y(), r.width(), r.height());
        paineis[size_t(d)] = p;
        criarotulo(p, QString("lbdivisao%1").arg(d), QString::fromUtf8(kDivisoes[d]), 12, 8, 10,
                   clYellow);
        const int n = a.porcoluna * 2;
        for (int k = 0; k < n; ++k) {
            // Slots run down the first column, then the second: with kDez, k = 7 is column 1, row
            // 2, at x 194 and y 36 + 2 * 34 = 104.
            auto* rb = criaradio(p, QString("radio%1_%2").arg(d).arg(k + 1), "",
                                 a.colunax[k / a.porcoluna], a.topo + (k % a.porcoluna) * a.passo,
                                 a.largura);
            rb->setFont(CanvasFont{makeFont("Tahoma", a.fonte, true), clWhite, 0});
            rb->onClick = [this] { atualizabotao(); };
            radios[size_t(d)].push_back(rb);
        }
    }

    criabotao(QRect(300, 552, 200, 36));
    // Needs the fields, radios and button made above. It calls mostraclubes, which is pure virtual
    // in the base, so the base constructor could not do this.
    iniciaturnos();
}

// The radios of the country row on show: a club's name each, taken clubs
// disabled, missing divisions hidden.
void TForm11::preencheclubes() {
    const World& w = *novo_->w;
    const EscolhaClubes& e = novo_->e;
    for (size_t d = 1; d < paineis.size(); ++d) {
        if (!paineis[d]) continue;
        const auto& clubes = e.radios[d];
        paineis[d]->setVisible(!clubes.empty());
        for (size_t k = 0; k < radios[d].size(); ++k) {
            TMarkupRadioButton* rb = radios[d][k];
            const bool tem = k < clubes.size() && clubes[k].time >= 0;
            rb->setVisible(tem);
            if (!tem) continue;
            const time_& t = w.times[size_t(clubes[k].time)];
            rb->setCaption(sombra(qs(escapamarkup(t.nome.utf8()))));
            rb->tag = clubes[k].time;
            rb->setEnabled(clubes[k].ativo);
            // A radio still checked from the previous turn would otherwise show a taken club as
            // picked.
            if (!clubes[k].ativo) rb->setChecked(false);
        }
    }
    atualizabotao();
}

int TForm11::timeescolhido() const {
    for (size_t d = 1; d < radios.size(); ++d) {
        // isHidden rather than isVisible: the first call comes from the constructor, when the
        // window is not yet shown and isVisible would be false for its children. paineis[4] is
        // null in the layout of three panels.
        if (!paineis[d] || paineis[d]->isHidden()) continue;
        for (TMarkupRadioButton* rb : radios[d])
            if (!rb->isHidden() && rb->isEnabled() && rb->Checked()) return rb->tag;
    }
    return -1;
}

VZ_FORM(TForm11, "the club choice with ten clubs a page", "`clubchoice-custom`",
        [](QWidget* o) { return new TForm11(o, novojogopadrao(4)); });

}  // namespace vz
