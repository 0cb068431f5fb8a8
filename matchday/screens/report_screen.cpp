/*
 * Shows one stored match report, found by its index in the world's sumulas. The constructor lays
 * out every control in design pixels, shrinks the form if the screen is too small, and then
 * FormCreate fills it with pictures and texts. The events and the statistics belong to the whole
 * match and are written once, while the formation, its heading and the tactics depend on `lado_`.
 * A click on the other club goes through mudalado, which moves the frame, swaps the cursors and
 * redraws that part.
 */
#include "matchday/screens/report_screen.h"

#include <QFontMetrics>
#include <algorithm>

#include "controls/smooth/picture_container.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "matchday/rules/report_view.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/graphics.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/markup_text.h"
#include "shell/match_report_record.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

// layout: ours. The pitch on the left, the match on the right.
constexpr int kLargura = 800, kAltura = 640;
constexpr int kCampoX = 8, kCampoY = 30, kCampoL = 385, kCampoA = 600;
constexpr int kDireita = 405, kLarguraDireita = 387;
// The distance between the two clubs' rows, used by the rows and by the frame: the backgrounds
// stand at 8 and 58, the frame at 6 and 56.
constexpr int kLinhaTime = 50;
constexpr int kCamisa = 55;
constexpr int kLarguraNome = 80, kAlturaNome = 30;
constexpr TColor kFundoNome = 0x2E1E10, kMoldura = clYellow;
constexpr int kBancoX = 330;  // the bench shirts, never shown by the report
// Each name serves twice: in capitals it finds the embedded resource, and as written it names the
// picture in the container.
const char* const kIcones[] = {"i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub"};
const char* const kTextos[] = {"Fechar >>", "<U>Estatísticas</U>"};

TMarkupLabel* rotulo(QWidget* pai, const QString& nome, int x, int y, int w, int h, int pontos,
                     bool negrito = true) {
    auto* l = new TMarkupLabel(pai);
    l->setObjectName(nome);
    l->setBounds(x, y, w, h);
    l->setTransparent(true);
    l->setFont(CanvasFont{makeFont("Arial", pontos, negrito), clWhite});
    l->setShadowColor(clBlack);
    l->setShadowOffset(1);
    return l;
}

}  // namespace

// Any `ladoaberto` other than 2 becomes 1, so `lado_` is 1 or 2 and the two-way choices below need
// no third case. The index is stored unchecked; FormCreate and mostraformacao test it before they
// read the report.
TForm52::TForm52(QWidget* owner, int sumulaatual, int ladoaberto)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}),
      w_(mundo()),
      indice_(sumulaatual),
      lado_(ladoaberto == 2 ? 2 : 1),
      icones_(std::make_unique<smooth::TGDIPPictureContainer>()) {
    setObjectName("Form52");
    setClientSize(kLargura, kAltura);
    setColor(clGreen);
    tileBackground = true;

    formacao = rotulo(this, "info1", kCampoX, 6, kCampoL, 20, 9);
    auto* campo = new Panel(this);
    campo->setObjectName("pcampo");
    campo->setBounds(kCampoX, kCampoY, kCampoL, kCampoA);
    campo->setBevel(Panel::None);
    campo->setTransparent(true);
    Image1 = new Image(campo);
    Image1->setObjectName("Image1");
    Image1->setBounds(0, 0, kCampoL, kCampoA);
    Image1->stretch = true;  // the pitch follows the form's scale
    Image3 = new Image(campo);
    Image3->setObjectName("Image3");
    Image3->setBounds(0, 0, kCampoL, kCampoA);
    Image3->stretch = true;
    // Slots count from 1 to match the shirts' numbering, so index 0 of the arrays stays null.
    // Starters begin at the corner and mostraformacao places them; the bench shirts stack 60
    // apart, from 60 for slot 12 to 420 for slot 18.
    for (int k = 1; k <= 18; ++k) {
        auto* c = new Image(campo);
        c->setObjectName(QString("camisa%1").arg(k));
        c->setBounds(k <= 11 ? 0 : kBancoX, k <= 11 ? 0 : 60 * (k - 11), kCamisa, kCamisa);
        c->center = true;
        camisas[static_cast<size_t>(k)] = c;
        auto* n = rotulo(campo, QString("labescal%1").arg(k), 0, 0, kLarguraNome, kAlturaNome, 8);
        n->setHTMLText("--");
        nomes[static_cast<size_t>(k)] = n;
        for (int q = 0; q < 2; ++q) {
            auto* l = new Label(campo);
            l->autoSize = false;
            l->setObjectName(QString(q == 0 ? "numero%1" : "energia%1").arg(k));
            l->setGeometry(0, 0, 20, 12);
            l->setTransparent(true);
            l->hide();
            (q == 0 ? numeros : energias)[static_cast<size_t>(k)] = l;
        }
        if (k > 11) {
            c->hide();
            n->hide();
        }
    }

    moldura = new Shape(this);
    moldura->setObjectName("Shape1");
    moldura->brushClear = true;
    moldura->penColor = kMoldura;
    moldura->penWidth = 2;
    for (int lado = 1; lado <= 2; ++lado) {
        const int y = 8 + (lado - 1) * kLinhaTime;
        auto* fundo = new Panel(this);
        fundo->setObjectName(QString("fundo%1").arg(lado));
        fundo->setBounds(kDireita, y, 300, 44);
        fundo->setColor(kFundoNome);
        fundo->setBevel(Panel::None);
        auto* escudo = new Image(this);
        escudo->setObjectName(QString("escudo%1").arg(lado));
        escudo->setBounds(kDireita + 4, y + 2, 40, 40);
        escudo->center = true;
        auto* nome =
            rotulo(this, QString("nometime%1").arg(lado), kDireita + 50, y + 12, 246, 22, 11);
        auto* placar =
            rotulo(this, QString("placar%1").arg(lado), kDireita + 310, y + 4, 70, 36, 20);
        // `lado` is captured by value because the loop variable is gone when the click comes.
        // Background, badge and name are siblings, not nested, so each needs the handler itself.
        auto clique = [this, lado] { lado == 1 ? nometime1Click() : nometime2Click(); };
        fundo->onClick = clique;
        escudo->onClick = clique;
        nome->onClick = clique;
        (lado == 1 ? fundo1 : fundo2) = fundo;
        (lado == 1 ? escudo1 : escudo2) = escudo;
        (lado == 1 ? nometime1 : nometime2) = nome;
        (lado == 1 ? placar1 : placar2) = placar;
    }
    // The frame marks the side shown, over its panel; clicks go through it
    // to the panel, the badge and the name under it.
    moldura->raise();
    moldura->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbestadio = rotulo(this, "lbestadio", kDireita, 112, kLarguraDireita, 18, 9);
    lbpublico = rotulo(this, "lbpublico", kDireita, 130, kLarguraDireita, 18, 9);
    lbrenda = rotulo(this, "lbrenda", kDireita, 148, kLarguraDireita, 18, 9);

    for (const char* nome : kIcones) {
        Bytes b = resources::bytes(QString(nome).toUpper());
        // An icon whose resource is empty is left out, and the others still load.
        if (!b.empty()) icones_->Items()->add(nome).Picture().loadFromStream(b);
    }
    lances = new smooth::TVzSmoothPanel(this);
    lances->setObjectName("plances");
    lances->setBounds(kDireita, 172, kLarguraDireita, 300);
    // The panel only borrows the container; the form owns it through `icones_`, which must not be
    // replaced while the panel points to it.
    lances->PictureContainer = icones_.get();
    {
        smooth::TGDIPFill& f = *lances->Fill();
        f.setColor(0x30200C);
        f.setColorTo(0x180E04);
        f.setGradientType(smooth::gtVertical);
        f.setOpacity(200);
        f.setOpacityTo(200);
        f.setBorderColor(0x70A070);
        f.setRounding(10);
        f.setShadowOffset(10);
        smooth::TVzSmoothPanelCaption& c = lances->Caption();
        c.setText({});
        c.setHTMLFont(smooth::TFont{"Arial", 8, clWhite});
        c.setHTMLShadowOffset(1);
        c.setHTMLShadowColor(clBlack);
        c.setHTMLLocation(smooth::plCustom);
        c.setHTMLLeft(8);
        c.setHTMLTop(8);
    }
    // This box lies inside the events panel's area (350 to 460 within 172 to 472), which is why it
    // starts hidden and is raised when shown.
    estatisticas = new smooth::TVzSmoothPanel(this);
    estatisticas->setObjectName("pestatisticas");
    estatisticas->setBounds(kDireita + 10, 350, kLarguraDireita - 20, 110);
    {
        smooth::TGDIPFill& f = *estatisticas->Fill();
        f.setColor(0x5A3A18);
        f.setColorTo(0x2A1A0C);
        f.setGradientType(smooth::gtVertical);
        f.setOpacity(235);
        f.setOpacityTo(235);
        f.setBorderColor(clYellow);
        f.setRounding(10);
        f.setShadowOffset(10);
        smooth::TVzSmoothPanelCaption& c = estatisticas->Caption();
        c.setText({});
        c.setHTMLFont(smooth::TFont{"Arial", 9, clWhite, true});
        c.setHTMLShadowOffset(1);
        c.setHTMLShadowColor(clBlack);
        c.setHTMLLocation(smooth::plCustom);
        c.setHTMLLeft(40);
        c.setHTMLTop(14);
    }
    estatisticas->hide();
    for (int k = 0; k < 3; ++k)
        taticas[static_cast<size_t>(k)] = rotulo(this, QString("tatica%1").arg(k + 1), kDireita,
                                                 480 + 18 * k, kLarguraDireita, 18, 9);
    MarkupLabel1 = rotulo(this, "MarkupLabel1", kDireita, 548, 120, 18, 9);
    MarkupLabel1->setHTMLText(kTextos[1]);
    MarkupLabel1->setCursorNumber(screen::crHandPoint);
    MarkupLabel1->onClick = [this] { MarkupLabel1Click(); };

    bt_irprojogo = new TGradButton(this);
    bt_irprojogo->setObjectName("bt_irprojogo");
    bt_irprojogo->setCaption(kTextos[0]);
    bt_irprojogo->SetColorScheme(csNeoGrass);
    bt_irprojogo->setGradient(true);
    bt_irprojogo->setFont(makeFont("Tahoma", 9, true));
    bt_irprojogo->setBounds(kLargura - 110, kAltura - 40, 100, 30);
    bt_irprojogo->onClick = [this] { bt_irprojogoClick(); };

    // A screen lower or narrower than the report gets it smaller, whole.
    const int altura = std::min(kAltura, screen::height());
    const int largura = std::min(kLargura, screen::width());
    // Cross-multiplying compares altura/kAltura with largura/kLargura without fractions, and the
    // tighter side sets one scale for both. On 1024x600, 600*800 = 480000 is at most 800*640 =
    // 512000, so the form scales by 600/640. On 640x600, 480000 exceeds 640*640 = 409600, so it
    // scales by 640/800. A screen of at least 800x640 changes nothing.
    if (altura * kLargura <= largura * kAltura) {
        if (altura < kAltura) scaleBy(altura, kAltura);
    } else if (largura < kLargura) {
        scaleBy(largura, kLargura);
    }

    // Must come after the scaling: mudalado and mostraformacao place controls with scaled(), which
    // has to see the final scale.
    FormCreate();
}

// Defined here, where TGDIPPictureContainer is a complete type; the header only declares it, and
// the unique_ptr needs the full type to delete it.
TForm52::~TForm52() = default;

void TForm52::FormCreate() {
    // The shirts are loaded before anything is drawn, since mostraformacao picks among them at
    // every change of side.
    camisa0_ = resources::pixmap("camisa0");
    camisa1_ = resources::pixmap("camisa1");
    camisa2_ = resources::pixmap("camisa2");
    Image1->setPicture(resources::pixmap("campogrande"));
    Image3->setPicture(resources::pixmap("campoalpha"));
    // With no such report the pitch pictures stay, but no text, badge or formation is filled in.
    if (!sumulavalida(w_, indice_)) return;
    const sumula_& s = w_.sumulas[static_cast<size_t>(indice_)];
    const PastasDados raiz = pastasdados();
    for (int lado = 1; lado <= 2; ++lado) {
        const int time = lado == 1 ? s.time1 : s.time2;
        const std::string nome =
            w_.timeValido(time) ? w_.times[static_cast<size_t>(time)].nome.utf8() : std::string();
        (lado == 1 ? nometime1 : nometime2)
            ->setHTMLText(qs("<shad>" + escapamarkup(nome) + "</shad>"));
        mostrafigura(lado == 1 ? escudo1 : escudo2, caminhoescudo(w_, time, raiz), QSize(40, 40));
        (lado == 1 ? placar1 : placar2)->setHTMLText(qs(textoplacarsumula(w_, indice_, lado)));
    }
    lbestadio->setHTMLText(qs(textoestadiosumula(w_, indice_)));
    lbpublico->setHTMLText(qs(textopublicosumula(w_, indice_)));
    lbpublico->setToolTip(qs(dicapublicosumula(w_, indice_)));
    lbrenda->setHTMLText(qs(textorendasumula(w_, indice_)));
    mostralances();
    // Called directly rather than through the click handlers, which do nothing when the side is
    // already the one shown.
    mudalado(lado_);
    mostraestatisticas();
}

void TForm52::mostralances() {
    lances->Caption().setHTMLText(lancessumula(w_, indice_));
    lances->update();
}

void TForm52::mudalado(int lado) {
    lado_ = lado;
    // The frame stands 2 pixels outside the 300x44 background on every side, hence 304x48. The
    // form is already scaled by now, so design values must pass through scaled().
    moldura->setBounds(scaled(kDireita - 2), scaled(6 + (lado - 1) * kLinhaTime), scaled(304),
                       scaled(48));
    // The side shown answers no click: the other one is the hand.
    for (int k = 1; k <= 2; ++k) {
        const int cursor = k == lado ? screen::crDefault : screen::crHandPoint;
        // The controls are of different classes, so they are listed through their common base
        // EventSink. Casting one branch is enough, as the other converts to it.
        for (EventSink* c : std::initializer_list<EventSink*>{
                 k == 1 ? static_cast<EventSink*>(fundo1) : fundo2,
                 k == 1 ? static_cast<EventSink*>(escudo1) : escudo2,
                 k == 1 ? static_cast<EventSink*>(nometime1) : nometime2,
                 k == 1 ? static_cast<EventSink*>(placar1) : placar2})
            c->setCursorNumber(cursor);
    }
    mostraformacao();
}

void TForm52::mostraformacao() {
    if (!sumulavalida(w_, indice_)) return;
    const sumula_& s = w_.sumulas[static_cast<size_t>(indice_)];
    const int time = lado_ == 1 ? s.time1 : s.time2;
    QPixmap propria = carregafigura(caminhocamisa(w_, time, pastasdados()));
    // `camisa` refers either to the local `propria` or to the member `camisa1_`, so `propria` has
    // to live until the loop below ends.
    const QPixmap& camisa = propria.isNull() ? camisa1_ : propria;
    const QFontMetrics medida(makeFont("Arial", 8, true));
    // The rules measure names through this callback and need no font of their own. The font must
    // stay the one the captions were created with, Arial 8 bold, or the measured widths no longer
    // match.
    const auto camisas_ = formacaosumula(w_, indice_, lado_, [&](std::string_view nome) {
        return medida.horizontalAdvance(qs(nome));
    });
    for (int k = 1; k <= 11; ++k) {
        const CamisaSumula& c = camisas_[static_cast<size_t>(k)];
        Image* img = camisas[static_cast<size_t>(k)];
        TMarkupLabel* nome = nomes[static_cast<size_t>(k)];
        // Every slot is reset before the tests below, so a change of side leaves no shirt, name or
        // hint of the other club behind.
        img->setVisible(c.visivel);
        nome->setVisible(c.visivel);
        img->setPicture(camisa0_);
        nome->setHTMLText(QString());
        nome->setToolTip(QString());
        if (!c.visivel) continue;
        img->move(scaled(c.x), scaled(c.y));
        numeros[static_cast<size_t>(k)]->move(scaled(c.x + 21), scaled(c.y + 15));
        energias[static_cast<size_t>(k)]->move(scaled(c.x + 17), scaled(c.y + 32));
        // A name at the pitch's foot (the goalkeeper's) ends there, cut.
        const int topo = c.y + 42;
        // Moving 13 left roughly centres the 80 wide caption under the 55 wide shirt. With c.y =
        // 540 the caption starts at 582 and keeps 600 - 582 = 18 of its 30 pixels. Sizes are
        // differences of scaled edges, so rounding does not shift the right and bottom edges.
        nome->setGeometry(scaled(c.x - 13), scaled(topo),
                          scaled(c.x - 13 + kLarguraNome) - scaled(c.x - 13),
                          scaled(topo + std::min(kAlturaNome, kCampoA - topo)) - scaled(topo));
        const QPixmap& figura = c.jogador <= 0 ? camisa0_ : c.goleiro ? camisa2_ : camisa;
        // A visible slot without a player keeps the `camisa0_` picture set above and has no
        // caption.
        if (c.jogador <= 0) continue;
        img->setPicture(figura);
        nome->setHTMLText(qs(c.texto));
        nome->setToolTip(qs(c.dica));
        // Brings the caption above the neighbouring shirts, which share its parent and may overlap
        // it.
        nome->raise();
    }
    formacao->setHTMLText(qs(cabecalhoformacao(w_, indice_, lado_)));
    const auto t = textostaticas(w_, indice_, lado_);
    for (int k = 0; k < 3; ++k)
        taticas[static_cast<size_t>(k)]->setHTMLText(qs(t[static_cast<size_t>(k)]));
}

void TForm52::mostraestatisticas() {
    // Written while the box is still hidden, so the click on the link has only to show it.
    estatisticas->Caption().setHTMLText(estatisticassumula(w_, indice_));
    estatisticas->update();
}

void TForm52::nometime1Click() {
    // Clicking the side already shown is ignored, which saves loading the club's shirt and
    // rebuilding the formation for the same result.
    if (lado_ != 1) mudalado(1);
}

void TForm52::nometime2Click() {
    if (lado_ != 2) mudalado(2);
}

void TForm52::MarkupLabel1Click() {
    estatisticas->show();
    // Needed because the box shares its place with the events panel and must stand in front of it.
    estatisticas->raise();
}

void TForm52::bt_irprojogoClick() { closeForm(); }

// Opened by name, the form takes report 0 with the first club's side; if that index is not valid,
// FormCreate stops early.
VZ_FORM(TForm52, "an archived match report",
        "`playerhistory-report`, `report`, `seasonmatches-report`",
        [](QWidget* o) { return new TForm52(o, 0, 1); });

}  // namespace vz
