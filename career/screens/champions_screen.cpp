#include "career/screens/champions_screen.h"

#include <QPainter>

#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/competition_kit.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/name_tables.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kLargura = 800, kAltura = 560;
constexpr int kTopoLista = 100, kAlturaLista = 440;
constexpr int kAlturaPainel = kAlturaLista - 4;  // the panel's own height: the box's
constexpr int kMinimoClubes = 200, kMinimoSelecoes = 400;
constexpr TColor kVerdeLista = 0x408000;  // #008040, the list's own green
const char* const kTextos[] = {
    "Ver:",  // 0
};
// The list panel's fixed caption.
const char* const kCabecalho =
    "Ano    Campeão                      Vice-Campeão              Artilheiro                   "
    "                             Técnico Campeão";

QString adjetivo(int estado) { return qs(std::string(nomeSeguro(adjetivosestados, estado))); }

}  // namespace

// layout: ours: the lists across the top (the country list and
// the state list share their place, one shown at a time), the columns'
// captions over the scrolling list of seasons.
TForm29::TForm29(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), w_(mundo()) {
    setObjectName("Form29");
    molduratabela(this, kLargura, kAltura, clGreen, false);  // no drawn frame
    fechacomenter(this);

    GradButton1 = botaofechar(this, kLargura - 49, 14);
    GradButton1->onClick = [this] { GradButton1Click(); };

    Label1 = criarotulo(this, "Label1", QString::fromUtf8(kTextos[0]), 250, 22, 10);
    combo1 = listafigura(this, "combo1", 290, 18, 220);
    combo1->onChange = [this] { combo1Select(); };
    combopais = listafigura(this, "combopais", 290, 64, 220);
    combopais->onChange = [this] { combopaisSelect(); };
    combo2 = listafigura(this, "combo2", 290, 64, 220);
    combo2->onChange = [this] { combo2Select(); };
    combo2->hide();

    ScrollBox1 = new ScrollBox(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setBounds(16, kTopoLista, kLargura - 32, kAlturaLista);
    // The list under the header, in Arial with a black shadow.
    p_camp = criapainellista(ScrollBox1->content(), "p_camp", kLargura - 32 - 20, kAlturaPainel,
                             false, 10, 20);
    {
        smooth::TVzSmoothPanelCaption& c = p_camp->Caption();
        // The header: the panel's own caption, over the list.
        c.setText(kCabecalho);
        c.setFont(smooth::TFont{"Arial", 9, kVerdeLista});
        c.setLocation(smooth::plCustom);
        c.setColorStart(kVerdeLista);
        c.setColorEnd(kVerdeLista);
        c.setGradientType(smooth::gtSolid);
        c.setLeft(10);
        c.setTop(1);
    }

    FormCreate();
}

void TForm29::FormCreate() {
    preenchendo_ = true;
    // The country list, with two countries or more.
    if (w_.paises.size() < 2) {
        combopais->hide();
        linhapais_ = 0;
    } else {
        preenchepaises(combopais, w_);
        linhapais_ = linhapaiscampeoes(w_);
        combopais->setItemIndex(linhapais_);
    }
    // The state list: the human club's state, else the first.
    if (w_.geral.estaduaison) {
        estados_ = preencheestados(combo2, w_, adjetivo);
        const int t = w_.geral.timeatual;
        const QString meu = w_.timeValido(t) ? adjetivo(w_.times[size_t(t)].estado) : QString();
        int escolhido = estados_.empty() ? -1 : 0;
        for (size_t i = 0; i < estados_.size(); ++i)
            if (adjetivo(estados_[i]) == meu) escolhido = int(i);
        combo2->setItemIndex(escolhido);
    }
    preenchendo_ = false;
    updatecontrole();
    campeoes(1, linhapais_, 1);
}

void TForm29::updatecontrole() {
    preenchendo_ = true;
    const int i = combo1->itemIndex();
    tipoanterior_ = i >= 0 && i < int(opcoes_.size()) ? opcoes_[size_t(i)].tipo : -1;
    opcoes_ = opcoescampeoes(w_, linhapais_);
    combo1->clear();
    for (const opcaocampeao_& o : opcoes_) combo1->addItem(qs(o.nome));
    combo1->setItemIndex(opcaoselecionada(opcoes_, tipoanterior_));
    preenchendo_ = false;
}

int TForm29::estadoescolhido() const {
    const int i = combo2->itemIndex();
    return i >= 0 && i < int(estados_.size()) ? estados_[size_t(i)] : -1;
}

void TForm29::combo1Select() {
    if (preenchendo_) return;
    const int i = combo1->itemIndex();
    if (i < 0 || i >= int(opcoes_.size())) return;
    const opcaocampeao_& o = opcoes_[size_t(i)];
    if (o.tipo == 3)
        campeoes(3, estadoescolhido(), o.extra);
    else if (o.tipo >= 7 && o.tipo <= 9)
        campeoesselecoes(o.tipo);
    else
        campeoes(o.tipo, o.valor, o.extra);
}

void TForm29::combo2Select() {
    if (preenchendo_) return;
    campeoes(3, estadoescolhido(), 1);
}

void TForm29::combopaisSelect() {
    if (preenchendo_) return;
    const int i = combopais->itemIndex();
    if (i < 0 || i >= int(w_.paises.size())) return;
    linhapais_ = i;
    updatecontrole();
    if (tipoanterior_ == 2)
        campeoes(2, linhapais_, -1);
    else
        campeoes(1, linhapais_, 1);
}

std::string TForm29::miniescudo(int time) {
    const QPixmap p = escudopequeno(w_, time);
    if (p.isNull()) return {};
    // A picture of another size keeps its pixels on an 18 x 18 square.
    QPixmap quadro = p;
    if (p.width() != 18 || p.height() != 18) {
        quadro = QPixmap(18, 18);
        quadro.fill(Qt::transparent);
        QPainter pintor(&quadro);
        pintor.drawPixmap(0, 0, p);
    }
    return "idx:" + std::to_string(imagens_.add(quadro));
}

void TForm29::campeoes(int tipo, int valor, int extra) {
    combo2->setVisible(tipo == 3);
    combopais->setVisible((tipo == 1 || tipo == 2) && w_.paises.size() >= 2);
    imagens_.clear();
    p_camp->Images = &imagens_;
    const std::string texto =
        vz::campeoes(w_, tipo, valor, extra, [this](int time) { return miniescudo(time); });
    int linhas = 0;
    for (size_t p = texto.find("<br>"); p != std::string::npos; p = texto.find("<br>", p + 4))
        ++linhas;
    mostralinhas(texto, linhas, kMinimoClubes);
}

void TForm29::campeoesselecoes(int tipo) {
    combo2->hide();
    combopais->hide();
    p_camp->Images = &bandeiras();
    const std::string texto = vz::campeoesselecoes(w_, tipo);
    int linhas = 0;
    for (size_t p = texto.find("<br>"); p != std::string::npos; p = texto.find("<br>", p + 4))
        ++linhas;
    mostralinhas(texto, linhas, kMinimoSelecoes);
}

// On a small screen the main screen makes the form fill it: the close button
// keeps its corner and the list takes the room.
void TForm29::formShow() {
    GradButton1->move(width() - 49, GradButton1->y());
    ScrollBox1->setBounds(16, kTopoLista, width() - 32, height() - kTopoLista - 20);
    mostralinhas(texto_, linhas_, minimo_);
}

// Each line takes 20 pixels; a list taller than `minimo` makes the panel
// that height + 40 and the box scrolls over it. A shorter one leaves the
// panel as it is (the clubs' lists) or makes it `minimo` high (the national
// teams').
void TForm29::mostralinhas(const std::string& texto, int linhas, int minimo) {
    texto_ = texto;
    linhas_ = linhas;
    minimo_ = minimo;
    const int lista = ScrollBox1->height();
    const int altura = linhas * 20;
    int painel = p_camp->height();
    if (altura > minimo)
        painel = altura + 40;
    else if (minimo == kMinimoSelecoes)
        painel = kMinimoSelecoes;
    // The scroll bar takes its width only when the list needs it.
    const int largura = ScrollBox1->width() - (painel + 2 > lista ? 22 : 4);
    p_camp->setBounds(0, 0, largura, painel);
    ScrollBox1->setContentSize(largura, painel + 2);
    p_camp->Caption().SetHTMLText(texto);
    p_camp->update();
}

void TForm29::GradButton1Click() { closeForm(); }

VZ_FORM(TForm29,
        "the champions' history: each season's champion and runner-up of a competition with their "
        "badges or flags, the top scorer and the champion's manager",
        "`champions`, `champions-continental`, `champions-cup`, `champions-worldcup`",
        [](QWidget* o) { return new TForm29(o); });

}  // namespace vz
