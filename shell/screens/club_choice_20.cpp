#include "shell/screens/club_choice_20.h"

#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/vz_combo.h"
#include "platform/form_registry.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/screens.h"

namespace vz {

namespace {
// The list headers: "1ª divisão" .. "4ª divisão", then the regional division.
const char* const kCabecalhos[6] = {"",           "1ª divisão", "2ª divisão",
                                    "3ª divisão", "4ª divisão", "Divisão regional"};
// layout: ours. One glass panel in the middle of the 800 x 600 screen: the
// name, the country, then the five lists one under the other.
constexpr int kPainelX = 180, kPainelY = 110, kPainelL = 440, kPainelA = 380;
constexpr int kColunaX = 200, kListaX = 210, kListaL = 380, kPrimeiraLista = 200, kPasso = 34;
}  // namespace

TForm56::TForm56(QWidget* owner, NovoJogoPtr novo)
    : TelaEscolhaClube(owner, std::move(novo), "Form56") {
    criapainel(this, "painel", kPainelX, kPainelY, kPainelL, kPainelA);
    criacampos(QPoint(kColunaX + 10, kPainelY + 18),
               QRect(kListaX + 110, kPainelY + 50, kListaL - 110, 24),
               QPoint(kListaX + 160, kPainelY + 90), kListaL - 160);

    for (int d = 1; d <= 5; ++d) {
        int y = kPainelY + kPrimeiraLista - 60 + (d - 1) * kPasso;
        if (d == 5) y = kPainelY + kPrimeiraLista - 60 + 3 * kPasso;  // in place of the fourth
        combod[d] = criacombo(this, QString("combod%1").arg(d), kListaX, y, kListaL);
        combod[d]->tag = d;
        combod[d]->onChange = [this, d] { listaclick(d); };
    }

    criabotao(QRect(kPainelX + 120, kPainelY + kPainelA - 56, kPainelL - 240, 36));
    iniciaturnos();
}

void TForm56::montadivisoes() {
    const World& w = *novo_->w;
    const EscolhaClubes& e = novo_->e;
    for (int d = 1; d <= 5; ++d) {
        TVzComboBox* c = combod[d];
        c->blockSignals(true);
        c->clear();
        c->addItem(QString::fromUtf8(kCabecalhos[d]));
        for (int32_t t : e.listas[d]) c->addItem(qs(legendaclube(w, e, t)), miniescudo(w, t));
        c->setItemIndex(0);
        c->blockSignals(false);
        c->setVisible(e.visivel[d]);
    }
    atualizabotao();
}

int TForm56::timeescolhido() const {
    for (int d = 1; d <= 5; ++d) {
        const int i = combod[d]->itemIndex();
        if (novo_->e.visivel[size_t(d)] && i > 0 && size_t(i) <= novo_->e.listas[d].size())
            return novo_->e.listas[d][size_t(i) - 1];
    }
    return -1;
}

// Choosing in one list puts every other list back on its header.
void TForm56::listaclick(int d) {
    if (combod[d]->itemIndex() > 0)
        for (int k = 1; k <= 5; ++k)
            if (k != d) combod[k]->setItemIndex(0);
    atualizabotao();
}

VZ_FORM(TForm56, "the club choice with twenty clubs a page", "`clubchoice`",
        [](QWidget* o) { return new TForm56(o, novojogopadrao(2)); });

}  // namespace vz
