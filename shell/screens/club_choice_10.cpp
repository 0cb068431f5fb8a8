#include "shell/screens/club_choice_10.h"

#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/services.h"
#include "shell/markup_text.h"
#include "shell/name_tables.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/world_builder_window.h"

namespace vz {

namespace {
const char* const kDivisoes[5] = {"", "1ª divisão", "2ª divisão", "3ª divisão", "4ª divisão"};
const char* const kSeuNome = "Seu nome:";
const char* const kTreinarPais = "Treinar time do país:";
constexpr int kMaxNome = 25;

// layout: ours. Divisions of 10: four panels, two above and two below, each
// with two columns of five radios. Custom championships of 20: three panels
// side by side, each with two columns of ten.
struct Arranjo {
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

TForm11::TForm11(QWidget* owner, NovoJogoPtr novo) : Form(owner), novo_(std::move(novo)) {
    setObjectName("Form11");
    setClientSize(800, 600);
    setColor(rgb(10, 40, 20));
    tileBackground = true;
    World& w = *novo_->w;
    const Arranjo& a = w.geral.formato == 4 ? kDez : kVinte;

    criapainel(this, "paineltopo", 16, 10, 768, 80);
    Label10 = criarotulo(this, "Label10", "Time 1", 32, 18, 12, clYellow);
    criarotulo(this, "lbnome", QString::fromUtf8(kSeuNome), 32, 54);
    edtnome = new Edit(this);
    edtnome->setObjectName("edtnome");
    edtnome->setMaxLength(kMaxNome);
    edtnome->setFont(makeFont("Tahoma", 10));
    edtnome->setBounds(112, 50, 230, 24);
    edtnome->onChange = [this] { atualizabotao(); };
    combopais = criacombo(this, "combopais", 560, 50, 208);
    combopais->setLabelCaption(QString::fromUtf8(kTreinarPais));
    combopais->setLabelFont(CanvasFont{makeFont("Tahoma", 9, true), clWhite, 0});
    combopais->setLabelPosition(lpLeftCenter);
    combopais->setLabelTransparent(true);
    combopais->onChange = [this] {
        const int linha = combopais->itemIndex();
        if (linha < 0) return;
        escolhepais(*novo_->w, novo_->e, linha);
        preencheclubes();
    };

    for (int d = 1; d <= a.paineis; ++d) {
        const QRect& r = a.painel[d];
        auto* p = criapainel(this, QString("painel%1").arg(d), r.x(), r.y(), r.width(), r.height());
        paineis[size_t(d)] = p;
        criarotulo(p, QString("lbdivisao%1").arg(d), QString::fromUtf8(kDivisoes[d]), 12, 8, 10,
                   clYellow);
        const int n = a.porcoluna * 2;
        for (int k = 0; k < n; ++k) {
            auto* rb = criaradio(p, QString("radio%1_%2").arg(d).arg(k + 1), "",
                                 a.colunax[k / a.porcoluna], a.topo + (k % a.porcoluna) * a.passo,
                                 a.largura);
            rb->setFont(CanvasFont{makeFont("Tahoma", a.fonte, true), clWhite, 0});
            rb->setEllipsis(true);
            rb->onClick = [this] { atualizabotao(); };
            radios[size_t(d)].push_back(rb);
        }
    }

    btescolher = criabotaobrilho(this, "btescolher", "", 300, 552, 200, 36);
    btescolher->onClick = [this] { escolheclick(); };

    iniciaescolha(w, novo_->e);
    for (const pais_& p : w.paises)
        combopais->addItem(qs(nomespaises[size_t(p.pais) % nomespaises.size()]),
                           bandeiras().get(p.pais));
    combopais->setItemIndex(novo_->e.linhapais);
    combopais->setVisible(w.geral.paisinicial <= 201);
    preencheclubes();
    mostrahumano();
    scaleToScreen();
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
            if (!clubes[k].ativo) rb->setChecked(false);
        }
    }
    atualizabotao();
}

int TForm11::timeescolhido() const {
    for (size_t d = 1; d < radios.size(); ++d) {
        if (!paineis[d] || paineis[d]->isHidden()) continue;
        for (TMarkupRadioButton* rb : radios[d])
            if (!rb->isHidden() && rb->isEnabled() && rb->Checked()) return rb->tag;
    }
    return -1;
}

void TForm11::atualizabotao() {
    btescolher->setEnabled(timeescolhido() >= 0 && !edtnome->text().isEmpty());
}

void TForm11::mostrahumano() {
    const World& w = *novo_->w;
    Label10->setCaption(qs(rotulotime(novo_->e)));
    Label10->adjustSize();
    Label10->setVisible(mostrarotulotime(w));
    btescolher->setCaption(qs(legendabotaoescolha(w, novo_->e)));
    atualizabotao();
}

void TForm11::escolheclick() {
    const int time = timeescolhido();
    switch (escolhetime(*novo_->w, novo_->e, time, utf8(edtnome->text()))) {
    case ResultadoEscolha::nenhum: return;
    case ResultadoEscolha::recusado:
        messageBox(QString::fromUtf8(kMsgTimeHumano), QString(), MB_OK | MB_ICONWARNING);
        return;
    case ResultadoEscolha::proximo:
        preencheclubes();  // the taken club's radio is cleared and disabled
        edtnome->clear();
        mostrahumano();
        return;
    case ResultadoEscolha::construir: {
        preencheclubes();
        screen::setCursor(screen::crHourGlass);
        auto* construtor = new TForm12(this, novo_);
        construtor->escolha = this;
        construtor->showModal();
        return;
    }
    }
}

}  // namespace vz
