#include "shell/screens/club_choice_20.h"

#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/services.h"
#include "shell/name_tables.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/world_builder_window.h"

namespace vz {

namespace {
// The list headers: "1ª divisão" .. "4ª divisão", then the regional division.
const char* const kCabecalhos[6] = {"",           "1ª divisão", "2ª divisão",
                                    "3ª divisão", "4ª divisão", "Divisão regional"};
const char* const kSeuNome = "Seu nome:";
const char* const kTreinarPais = "Treinar time do país:";
constexpr int kMaxNome = 25;
// layout: ours. One glass panel in the middle of the 800 x 600 screen: the
// name, the country, then the five lists one under the other.
constexpr int kPainelX = 180, kPainelY = 110, kPainelL = 440, kPainelA = 380;
constexpr int kColunaX = 200, kListaX = 210, kListaL = 380, kPrimeiraLista = 200, kPasso = 34;
}  // namespace

TForm56::TForm56(QWidget* owner, NovoJogoPtr novo) : Form(owner), novo_(std::move(novo)) {
    setObjectName("Form56");
    setClientSize(800, 600);
    setColor(rgb(10, 40, 20));
    tileBackground = true;
    criapainel(this, "painel", kPainelX, kPainelY, kPainelL, kPainelA);

    Label10 = criarotulo(this, "Label10", "Time 1", kColunaX + 10, kPainelY + 18, 12, clYellow);
    criarotulo(this, "lbnome", QString::fromUtf8(kSeuNome), kColunaX + 10, kPainelY + 54);
    edtnome = new Edit(this);
    edtnome->setObjectName("edtnome");
    edtnome->setMaxLength(kMaxNome);
    edtnome->setFont(makeFont("Tahoma", 10));
    edtnome->setBounds(kListaX + 110, kPainelY + 50, kListaL - 110, 24);
    edtnome->onChange = [this] { atualizabotao(); };

    combopais = criacombo(this, "combopais", kListaX + 160, kPainelY + 90, kListaL - 160);
    combopais->setLabelCaption(QString::fromUtf8(kTreinarPais));
    combopais->setLabelFont(CanvasFont{makeFont("Tahoma", 9, true), clWhite, 0});
    combopais->setLabelPosition(lpLeftCenter);
    combopais->setLabelTransparent(true);
    combopais->onChange = [this] {
        const int linha = combopais->itemIndex();
        if (linha < 0) return;
        escolhepais(*novo_->w, novo_->e, linha);
        montadivisoes();
    };

    for (int d = 1; d <= 5; ++d) {
        int y = kPainelY + kPrimeiraLista - 60 + (d - 1) * kPasso;
        if (d == 5) y = kPainelY + kPrimeiraLista - 60 + 3 * kPasso;  // in place of the fourth
        combod[d] = criacombo(this, QString("combod%1").arg(d), kListaX, y, kListaL);
        combod[d]->tag = d;
        combod[d]->onChange = [this, d] { listaclick(d); };
    }

    btescolher = criabotaobrilho(this, "btescolher", "", kPainelX + 120, kPainelY + kPainelA - 56,
                                 kPainelL - 240, 36);
    btescolher->onClick = [this] { escolheclick(); };

    // The choice's set-up (state championships, the first human, Brazil's row).
    World& w = *novo_->w;
    iniciaescolha(w, novo_->e);
    for (const pais_& p : w.paises)
        combopais->addItem(qs(nomespaises[size_t(p.pais) % nomespaises.size()]),
                           bandeiras().get(p.pais));
    combopais->setItemIndex(novo_->e.linhapais);
    const bool personalizado = w.geral.paisinicial > 201;
    combopais->setVisible(!personalizado);
    montadivisoes();
    mostrahumano();
    scaleToScreen();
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

void TForm56::atualizabotao() {
    btescolher->setEnabled(timeescolhido() >= 0 && !edtnome->text().isEmpty());
}

void TForm56::mostrahumano() {
    const World& w = *novo_->w;
    Label10->setCaption(qs(rotulotime(novo_->e)));
    Label10->adjustSize();
    Label10->setVisible(mostrarotulotime(w));
    btescolher->setCaption(qs(legendabotaoescolha(w, novo_->e)));
    atualizabotao();
}

void TForm56::escolheclick() {
    const int time = timeescolhido();
    switch (escolhetime(*novo_->w, novo_->e, time, utf8(edtnome->text()))) {
    case ResultadoEscolha::nenhum: return;
    case ResultadoEscolha::recusado:
        messageBox(QString::fromUtf8(kMsgTimeHumano), QString(), MB_OK | MB_ICONWARNING);
        return;
    case ResultadoEscolha::proximo:
        montadivisoes();  // the taken club now reads "[name]"
        edtnome->clear();
        mostrahumano();
        return;
    case ResultadoEscolha::construir: {
        screen::setCursor(screen::crHourGlass);
        auto* construtor = new TForm12(this, novo_);
        construtor->escolha = this;
        construtor->showModal();
        return;
    }
    }
}

}  // namespace vz
