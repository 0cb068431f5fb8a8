/*
 * Builds and runs the window that shows one match in progress, with one side's shirts on the
 * pitch, its bench, the score, the clock, the event list and the tactics. The constructor creates
 * the controls and ends in FormCreate, which fills them from the world and has trocalado choose
 * the side. Drops and list changes go straight to the core's functions on the shared world, with
 * no confirming step here, and mostratime then redraws the shirts from what the world holds. lado_
 * is the state the handlers share: they read it when they run, so they act on the side shown at
 * that moment.
 */
#include "matchday/screens/live_match_screen.h"

#include <QPainter>
#include <algorithm>

#include "controls/smooth/picture_container.h"
#include "controls/smooth/smooth_message_dialog.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/rules/lineup_rules.h"
#include "matchday/rules/live_match_rules.h"
#include "matchday/screens/match_kit.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/graphics.h"
#include "round/round_driver.h"
#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/player_record.h"
#include "shell/round_state_record.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// layout: ours; the pitch panel is the kit's (match_kit.h).
constexpr int kColuna = 466, kLarguraColuna = 326;
constexpr int kLarguraLegenda = 80;
constexpr int kDesvioOverlay = 5;
// The column keeps room for the event list: its fifteen lines and the "..."
// line stand in the panel at the usual screen sizes.
constexpr int kAlturaClube = 52;

// The order of the entries is the stored value: the item index goes to the core as it stands and
// mostratime selects by the same number, so reordering a list changes what existing values mean.
const char* const kEstilos[3] = {"Jogo equilibrado", "Ataque total", "Contra-ataque (retranca)"};
const char* const kMarcacoes[3] = {"Leve", "Pesada", "Muito pesada"};
const char* const kAtaques[2] = {"Pelo meio", "Pelas laterais"};
const char* const kLimite = "Já foram realizadas o número limite de substituições.";

}  // namespace

// Any lado other than 2 becomes 1, so lado_ holds one of the two sides. visao may be null;
// soltacamisa tests it before use.
TForm88::TForm88(QWidget* owner, int jogo, int lado, VisaoRodada* visao)
    : Form(owner), jogo_(jogo), lado_(lado == 2 ? 2 : 1), visao_(visao) {
    setObjectName("Form88");
    setClientSize(800, 600);
    tileBackground = true;
    // Enter, Space and Esc close it, as "Voltar ao jogo >>" does.
    for (int k : {int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_Escape)}) closeOnKey(k);

    // The pitch, its overlay, the shirts and their captions.
    const PainelCampo campo = criapainelcampo(this, rgb(14, 60, 20), kDesvioOverlay);
    Panel1 = campo.painel;
    Image1 = campo.campo;
    Image3 = campo.sobreposicao;
    // The overlay takes a drop for a human's side and from shirts 1 to 10, so the goalkeeper (11)
    // and the bench (12 to 18) can't be placed freely on the pitch. A dragged widget that is no
    // EventSink gives a null cast and is refused.
    Image3->onDragOver = [this](QWidget* s, int, int, DragState, bool& ok) {
        auto* sink = dynamic_cast<EventSink*>(s);
        ok = ladohumano(mundo(), jogo_, lado_) && sink && sink->tag >= 1 && sink->tag <= 10;
    };
    Image3->onDragDrop = [this](QWidget* s, int x, int y) {
        if (auto* sink = dynamic_cast<EventSink*>(s)) soltanocampo(sink->tag, x, y);
    };
    info1 = marcado(Panel1, "info1", 0, 2, kLarguraCampo, 22, 10);
    info1->setVAlignment(tvaCenter);
    criacamisas(campo, kLarguraLegenda, camisa, labescal);
    // Shirts count from 1 and element 0 is left out: 1 to 10 are the outfield starters, 11 the
    // goalkeeper, 12 to 18 the bench. The drag cursor follows these three groups.
    for (int k = 1; k <= 18; ++k) {
        Image* c = camisa[size_t(k)];
        c->dragCursor = k <= 10 ? 1 : k == 11 ? 2 : 3;
        // The overlay appears for outfield starters of a human's side. It goes below shirt 1 so
        // that it doesn't cover that shirt, which must still be able to receive a drop.
        c->onStartDrag = [this, k] {
            if (k <= 10 && ladohumano(mundo(), jogo_, lado_)) Image3->show();
            Image3->stackUnder(camisa[1]);
        };
        // Any numbered shirt is accepted here, even the same one; whether the pair means a
        // substitution, an exchange or nothing is decided by trocaaovivo after the drop.
        c->onDragOver = [this](QWidget* s, int, int, DragState, bool& ok) {
            ok = ladohumano(mundo(), jogo_, lado_) && dynamic_cast<EventSink*>(s) &&
                 dynamic_cast<EventSink*>(s)->tag >= 1;
        };
        c->onDragDrop = [this, k](QWidget* s, int, int) {
            if (auto* sink = dynamic_cast<EventSink*>(s)) soltacamisa(sink->tag, k);
        };
    }

    // The two clubs.
    for (int lado = 1; lado <= 2; ++lado) {
        // The rows are spaced so that the frames meet without overlapping: the first runs from 7
        // to 65 (10 - 3, then 52 + 6 high), the second from 65 to 123. A change to kAlturaClube
        // needs a new second row.
        const int y = lado == 1 ? 10 : 68;
        // The black shape is 3 pixels larger than the panel on each edge, so it shows as a frame
        // around it. trocalado uses it to mark the side on view.
        auto* sh = new Shape(this);
        sh->setObjectName(lado == 1 ? "sh1" : "sh2");
        sh->setGeometry(kColuna - 3, y - 3, kLarguraColuna + 6, kAlturaClube + 6);
        sh->brushColor = clBlack;
        sh->penColor = clBlack;
        auto* bck = new Panel(this);
        bck->setObjectName(lado == 1 ? "bck1" : "bck2");
        bck->setBevel(Panel::None);
        bck->setGeometry(kColuna, y, kLarguraColuna, kAlturaClube);
        auto* esc = new Image(bck);
        esc->setObjectName(lado == 1 ? "esc1" : "esc2");
        esc->setGeometry(4, 4, 44, 44);
        esc->center = true;
        esc->proportional = true;
        // The shadow is the same text one pixel right and down. It is created before the name
        // because later siblings are drawn on top.
        auto* sombra = new Label(bck);
        sombra->setObjectName(lado == 1 ? "nometime_s1" : "nometime_s2");
        sombra->setFont(makeFont("Arial", 12, true));
        sombra->setFontColor(clBlack);
        sombra->setTransparent(true);
        sombra->move(59, 5);
        auto* nome = new Label(bck);
        nome->setObjectName(lado == 1 ? "nometime1" : "nometime2");
        nome->setFont(makeFont("Arial", 12, true));
        nome->setFontColor(clWhite);
        nome->setTransparent(true);
        nome->move(58, 4);
        auto* placar = marcado(bck, lado == 1 ? "p1" : "p2", kLarguraColuna - 56, 4, 50, 44, 26);
        auto* tec = marcado(bck, lado == 1 ? "l_tec1" : "l_tec2", 58, 30, 200, 18, 8);
        // The name, its panel and the badge switch to the side; on the side
        // shown nothing happens. The score and the manager line on the panel
        // answer no click, and theirs goes no further.
        for (EventSink* e : std::initializer_list<EventSink*>{bck, esc, nome})
            e->onClick = [this, lado] {
                // lado is this panel's own side, copied into the handler, while lado_ is read at
                // the click.
                if (lado != lado_) trocalado(lado);
            };
        for (QWidget* e : std::initializer_list<QWidget*>{placar, tec})
            e->setAttribute(Qt::WA_NoMousePropagation);
        (lado == 1 ? sh1 : sh2) = sh;
        (lado == 1 ? bck1 : bck2) = bck;
        (lado == 1 ? esc1 : esc2) = esc;
        (lado == 1 ? nometime1 : nometime2) = nome;
        (lado == 1 ? nometime_s1 : nometime_s2) = sombra;
        (lado == 1 ? p1 : p2) = placar;
        (lado == 1 ? l_tec1 : l_tec2) = tec;
    }

    lb_estadio = marcado(this, "lb_estadio", kColuna, 128, kLarguraColuna, 18, 9);
    lb_tempo = marcado(this, "lb_tempo", kColuna, 148, 160, 30, 16);
    lb_tempo2 = marcado(this, "lb_tempo2", kColuna + 160, 148, 60, 30, 16);
    lb_pub = marcado(this, "lb_pub", kColuna, 180, 160, 18, 9);
    lb_renda = marcado(this, "lb_renda", kColuna + 170, 180, 160, 18, 9);

    // The tactics: lists for a human's club, labels for the computer's.
    auto lista = [this](const char* nome, const char* dica, int y, const char* const* itens,
                        int n) {
        auto* c = criacombo(this, nome, kColuna, y, 220);
        c->setToolTip(QString::fromUtf8(dica));
        for (int i = 0; i < n; ++i) c->addItem(QString::fromUtf8(itens[i]));
        return c;
    };
    comboej = lista("comboej", "Estilo de Jogo", 204, kEstilos, 3);
    combomarc = lista("combomarc", "Marcação", 230, kMarcacoes, 3);
    combo_cataq = lista("combo_cataq", "Concentrar Ataques", 256, kAtaques, 2);
    // mostrando_ is true while mostratime loads the lists, so selecting a stored value isn't
    // written back as if the user had chosen it. The same guard stands in the next two handlers.
    comboej->onChange = [this] {
        if (!mostrando_)
            defineestilo(mundo(), timedolado(mundo(), jogo_, lado_), comboej->itemIndex());
    };
    combomarc->onChange = [this] {
        if (!mostrando_)
            definemarcacao(mundo(), timedolado(mundo(), jogo_, lado_), combomarc->itemIndex());
    };
    combo_cataq->onChange = [this] {
        if (!mostrando_)
            defineataque(mundo(), timedolado(mundo(), jogo_, lado_), combo_cataq->itemIndex());
    };
    // These labels share the rows of the three lists; mostratime shows one set and hides the
    // other.
    lb_tat1 = marcado(this, "lb_tat1", kColuna, 206, 220, 20, 9);
    lb_tat2 = marcado(this, "lb_tat2", kColuna, 232, 220, 20, 9);
    lb_tat3 = marcado(this, "lb_tat3", kColuna, 258, 220, 20, 9);

    Image4 = new Image(this);
    Image4->setObjectName("Image4");
    Image4->setGeometry(kColuna, 284, 16, 16);
    Image4->center = true;
    Image4->setPicture(resources::pixmap("i_sub"));
    Image4->setCursor(Qt::PointingHandCursor);
    Image4->onClick = [this] { Image4Click(); };
    MarkupLabel1 = marcado(this, "MarkupLabel1", kColuna + 22, 283, 120, 18, 9);
    MarkupLabel1->setHTMLText("<shad><u>Estatísticas</u></shad>");
    MarkupLabel1->setCursor(Qt::PointingHandCursor);
    MarkupLabel1->onClick = [this] { Image4Click(); };

    teste = criapainel(this, "teste", kColuna, 306, kLarguraColuna, 238);
    // The panel is given the address of the icon set, not a copy, so the set must outlive the
    // panel.
    teste->PictureContainer = &iconeseventos();
    // c is a reference, so these settings change the panel's own caption.
    smooth::TVzSmoothPanelCaption& c = teste->Caption();
    c.setHTMLFont(smooth::TFont{"Arial", 8, clWhite});
    c.setHTMLShadowColor(clBlack);
    c.setHTMLShadowOffset(1);
    c.setHTMLLocation(smooth::plCustom);
    c.setHTMLLeft(8);
    c.setHTMLTop(4);

    lb_jogo1 = marcado(this, "lb_jogo1", kColuna, 546, 150, 52, 8);
    bt_irprojogo = criabotaobrilho(this, "bt_irprojogo", "Voltar ao jogo >>", 612, 552, 180, 38);
    bt_irprojogo->onClick = [this] { closeForm(); };

    // Must stay last: FormCreate writes to the controls created above without testing them for
    // null.
    FormCreate();
}

void TForm88::FormCreate() {
    World& w = mundo();
    // The four drag cursors, as the lineup screen registers them.
    screen::registerCursor(1, resources::cursor("cursor1"));
    screen::registerCursor(2, resources::cursor("cursor2"));
    screen::registerCursor(3, resources::cursor("cursor3"));
    // Number 4 is registered here but given to none of the shirts, which use 1 to 3.
    screen::registerCursor(4, resources::cursor("cursor0"));
    const int t1 = timedolado(w, jogo_, 1), t2 = timedolado(w, jogo_, 2);
    auto nome = [&](int t) { return w.timeValido(t) ? qs(w.times[size_t(t)].nome.utf8()) : ""; };
    nometime1->setCaption(nome(t1));
    nometime_s1->setCaption(nome(t1));
    nometime2->setCaption(nome(t2));
    nometime_s2->setCaption(nome(t2));
    for (int lado = 1; lado <= 2; ++lado) {
        const int t = lado == 1 ? t1 : t2;
        // The panel and the name take the club's colours; the score stays
        // white and the manager line yellow.
        const bool valido = w.timeValido(t);
        // The mask keeps the low 24 bits, the colour itself: 0xFF102030 becomes 0x102030. Without
        // a valid club the panel is black with white letters.
        const TColor fundo = valido ? TColor(w.times[size_t(t)].cores[0]) & 0xFFFFFF : clBlack;
        const TColor letra = valido ? TColor(w.times[size_t(t)].cores[1]) & 0xFFFFFF : clWhite;
        (lado == 1 ? bck1 : bck2)->setColor(fundo);
        mostraescudo(lado == 1 ? esc1 : esc2, w, t);
        (lado == 1 ? nometime1 : nometime2)->setFontColor(letra);
        (lado == 1 ? l_tec1 : l_tec2)->setHTMLText(qs(linhatecnico(w, t)));
    }
    mostralances();
    // Match numbers start at 1, so 0 is refused along with those past the end, and the score
    // labels then stay unset.
    if (jogo_ >= 1 && jogo_ < int(w.jogosrodada.size())) {
        const jogos& j = w.jogosrodada[size_t(jogo_)];
        p1->setHTMLText(QString("<shad>%1</shad>").arg(j.gols1));
        p2->setHTMLText(QString("<shad>%1</shad>").arg(j.gols2));
    }
    lb_estadio->setHTMLText(qs(textoestadio(w, jogo_)));
    const TextoPublico pub = textopublico(w, jogo_);
    lb_pub->setHTMLText(qs(pub.texto));
    lb_pub->setToolTip(qs(pub.dica));
    lb_renda->setHTMLText(qs(textorenda(w, jogo_)));
    const TextoRelogio rel = textorelogio(w);
    lb_tempo->setHTMLText(qs(rel.tempo));
    lb_tempo2->setHTMLText(qs(rel.metade));
    lb_tempo2->setVisible(!rel.metade.empty());
    trocalado(lado_);
    mostratime(lado_);
    // Taken once, while the window is built: Image4Click shows the figures of that moment, even
    // after a substitution made here.
    stats_ = qs(estatisticasaovivo(w, jogo_));
    scaleToScreen();
    const std::string primeiro = textoprimeirojogo(w, jogo_);
    lb_jogo1->setHTMLText(qs(primeiro));
    lb_jogo1->setVisible(!primeiro.empty());
    // Centred last, once scaleToScreen has settled the window's size.
    centreOnScreen();
}

// Switches the view to a side: its frame appears, its panel gets the plain arrow and the other
// panel the hand that invites a click. It ends in mostratime, since the pitch, bench and tactics
// all depend on the side.
void TForm88::trocalado(int lado) {
    lado_ = lado == 2 ? 2 : 1;
    sh1->setVisible(lado_ == 1);
    sh2->setVisible(lado_ == 2);
    // Both frames go to the back, or they would cover the panels they surround.
    sh1->lower();
    sh2->lower();
    for (int k = 1; k <= 2; ++k) {
        const bool mostrado = k == lado_;
        for (QWidget* c :
             std::initializer_list<QWidget*>{k == 1 ? bck1 : bck2, k == 1 ? esc1 : esc2,
                                             k == 1 ? nometime1 : nometime2, k == 1 ? p1 : p2})
            c->setCursor(mostrado ? Qt::ArrowCursor : Qt::PointingHandCursor);
    }
    mostratime(lado_);
}

// Starters are placed by codigo, substitutes by banco; the other argument is ignored.
void TForm88::posicionacamisa(int k, int codigo, int banco) {
    Image* c = camisa[size_t(k)];
    TMarkupLabel* l = labescal[size_t(k)];
    if (k <= 11) {
        // pontoscampo is read for codes 1 to 25. Any other code leaves the shirt where it last
        // stood.
        if (codigo < 1 || codigo > 25) return;
        poecamisacampo(*this, c, l, pontoscampo[codigo], 13, 48, kLarguraLegenda);
    } else {
        // The clamp keeps the index within the seven bench places: 0 becomes 1 and 9 becomes 7.
        poecamisabanco(*this, c, l, pontosbanco[std::clamp(banco, 1, 7)], 13, 43, kLarguraLegenda);
    }
}

// Redraws one side from the world: it blanks all eighteen shirts, then fills those that have a
// valid player. With no lineup row (linha negative) eleven empty shirts remain and the bench stays
// hidden. The drop handlers pass novo as false to keep the bench places.
void TForm88::mostratime(int lado, bool novo) {
    World& w = mundo();
    const int linha = linhadolado(w, jogo_, lado);
    const int time = timedolado(w, jogo_, lado);
    const QPixmap vazia = resources::pixmap("camisa0"), goleiro = resources::pixmap("camisa2"),
                  reserva = resources::pixmap("camisa3"), clube = camisaclube(w, time);
    for (int k = 1; k <= 18; ++k) {
        camisa[size_t(k)]->setPicture(vazia);
        labescal[size_t(k)]->setHTMLText(QString());
        labescal[size_t(k)]->setToolTip(QString());
        camisa[size_t(k)]->setVisible(k <= 11);
        labescal[size_t(k)]->setVisible(k <= 11);
    }
    if (linha >= 0) {
        const escalacao_& e = w.escalacoes[size_t(linha)];
        for (int k = 1; k <= 11; ++k) {
            const int codigo = e.posicoes[k - 1];
            // Placed before the player is checked, so a starter's place without a player still
            // shows an empty shirt at its own spot.
            posicionacamisa(k, codigo, 0);
            const int p = e.titulares[k - 1];
            if (p <= 0 || !w.jogadorValido(p)) continue;
            const LegendaCamisa l = infocamisa(w, k, p, codigo, larguraarial8);
            labescal[size_t(k)]->setHTMLText(qs(l.markup));
            labescal[size_t(k)]->setToolTip(qs(l.dica));
            camisa[size_t(k)]->setPicture(k == 11 ? goleiro : clube);
            // A player sent off is no longer on the pitch.
            if (!w.jogadores[size_t(p)].emcampo) {
                camisa[size_t(k)]->hide();
                labescal[size_t(k)]->hide();
            }
        }
        int n = 0;
        for (int b = 1; b <= 7; ++b) {
            const int p = e.reservas[b - 1];
            if (p <= 0 || !w.jogadorValido(p)) continue;
            // Bench places are packed when novo is true: with slots 1 and 3 filled, they take
            // places 1 and 2. Afterwards a filled slot keeps its place, so if slot 1 empties, slot
            // 3 is still drawn at place 2 and the shirts don't shift under the user's hand.
            if (novo || lugarbanco_[b] == 0)
                lugarbanco_[b] = ++n;
            else
                n = std::max(n, lugarbanco_[b]);
            // Bench slot 1 is reservas[0] and shirt 12; slot 7 is reservas[6] and shirt 18.
            const int k = 11 + b;
            const LegendaCamisa l = infocamisa(w, k, p, 0, larguraarial8);
            labescal[size_t(k)]->setHTMLText(qs(l.markup));
            labescal[size_t(k)]->setToolTip(qs(l.dica));
            camisa[size_t(k)]->setPicture(reserva);
            posicionacamisa(k, 0, lugarbanco_[b]);
            // Needed because the first loop hid the bench shirts.
            camisa[size_t(k)]->show();
            labescal[size_t(k)]->show();
        }
    }
    // Captions are wider than a place may allow, so they are raised together above the shirts,
    // lest a neighbouring shirt cover one.
    for (int k = 1; k <= 18; ++k) labescal[size_t(k)]->raise();
    mostrando_ = true;
    const bool humano = ladohumano(w, jogo_, lado);
    // Without a valid club the lists and labels keep their former contents.
    if (w.timeValido(time)) {
        const time_& t = w.times[size_t(time)];
        comboej->setItemIndex(t.estilo);
        combomarc->setItemIndex(t.marcacao);
        combo_cataq->setItemIndex(t.ataque);
        const TextoTaticas tt = textotaticas(w, time);
        lb_tat1->setHTMLText(qs(tt.estilo));
        lb_tat2->setHTMLText(qs(tt.marcacao));
        lb_tat3->setHTMLText(qs(tt.ataque));
    }
    mostrando_ = false;
    for (QWidget* c : std::initializer_list<QWidget*>{comboej, combomarc, combo_cataq})
        c->setVisible(humano);
    for (QWidget* c : std::initializer_list<QWidget*>{lb_tat1, lb_tat2, lb_tat3})
        c->setVisible(!humano);
    info1->setHTMLText(qs(textoformacaoaovivo(w, jogo_, lado)));
}

void TForm88::mostralances() {
    // The vz:: prefix is needed: the member of the same name hides the namespace's function, which
    // makes the text.
    teste->Caption().SetHTMLText(vz::mostralances(mundo(), jogo_));
    teste->update();
}

// Acts on the result of trocaaovivo. A substitution also reports its event to the round's view, if
// there is one, and refreshes the event list; an exchange just redraws the shirts. A refusal for
// the limit shows the notice, and any other result leaves the screen as it was.
void TForm88::soltacamisa(int origem, int destino) {
    World& w = mundo();
    const ResultadoTroca r = trocaaovivo(w, jogo_, lado_, origem, destino);
    switch (r.tipo) {
    case TrocaAoVivo::semsubstituicoes: avisopartida(this, kLimite); return;
    case TrocaAoVivo::substituicao:
        if (visao_) vz::mostralance(w, *visao_, r.evento);
        mostralances();
        break;
    case TrocaAoVivo::trocados: break;
    default: return;
    }
    mostratime(lado_, false);
}

void TForm88::soltanocampo(int k, int x, int y) {
    // The overlay's own coordinates, back in the design space: the squares
    // are tested as the core does.
    moveaovivo(mundo(), jogo_, lado_, k, mulDiv(x, scaleDen(), scaleNum()),
               mulDiv(y, scaleDen(), scaleNum()));
    // Redrawn whatever moveaovivo decided, so the shirt stands at the position the world holds.
    mostratime(lado_, false);
}

void TForm88::Image4Click() { avisopartida(this, stats_.toStdString(), false); }

void abrepartidaaovivo(QWidget* owner, int jogo, int lado, VisaoRodada* visao) {
    auto* f = new TForm88(owner, jogo, lado, visao);
    f->showModal();
}

VZ_FORM(TForm88, "the live match: pitch, events, statistics, substitutions", "`live-halftime`",
        [](QWidget* o) {
            const World& w = mundo();
            // Opened from the form registry, the window takes the first human match of the round,
            // or match 1 when there is none, and shows side 1.
            const int jogo =
                w.rodadaatual->jogoshumanos.empty() ? 1 : w.rodadaatual->jogoshumanos[0];
            return new TForm88(o, jogo, 1);
        });

}  // namespace vz
