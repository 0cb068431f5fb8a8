/*
 * Draws a knockout cup as a two-sided bracket and fills it from a Chave. lugarconfronto turns a
 * tie number into a position, the TelaChave constructor builds the labels and badges once at those
 * positions, and mostra refills them whenever another cup is chosen. The two forms add a combo box
 * and fetch their bracket through their own mostrachave. Ties are numbered from 1, first round
 * first and the final last, and the label arrays are indexed by those numbers, leaving entry 0
 * unused.
 */
#include "season/screens/bracket_screens.h"

#include <QPainter>

#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/competition_kit.h"
#include "season/views/bracket_view.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/screen_classes.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// layout: ours. The design's labels are laid out as a bracket drawn from
// both sides towards the middle, where the two semi-finals meet and the final
// stands above them.
constexpr int kLargura = 794, kAltura = 560;
constexpr int kTopo = 64, kBase = 500;  // the bracket's area
constexpr int kMargem = 20;             // the first columns' names (badges outside)
constexpr int kLinha = 16;              // a club's label
constexpr int kResultado = 14;          // the result under the pair
constexpr int kLarguraCampeao = 180;    // the champion's name
constexpr int kEscudo = 16;
// Measured between the tops of the two ties. A tie is 46 high (two names of 16 and a result of
// 14), which leaves a gap of 50.
constexpr int kAlturaFinal = 96;     // the final above the semi-finals
constexpr TColor kVazio = 12632256;  // silver

QString textocampeao() { return "campeão"; }

}  // namespace

// Five rounds need eight columns across the same width and four rounds only six, so the names get
// narrower.
int larguranome(int rodadas) { return rodadas >= 5 ? 88 : 104; }

LugarConfronto lugarconfronto(int rodadas, int n) {
    LugarConfronto l;
    // The round of tie n and its index within the round.
    int primeiro = 1, r = 1, i = 0;
    // Each round has half the ties of the one before. With 5 rounds they start at ties 1, 17, 25,
    // 29 and 31, so tie 20 is in round 2 with index 3.
    for (; r <= rodadas; ++r) {
        const int nr = 1 << (rodadas - r);
        if (n < primeiro + nr) {
            i = n - primeiro;
            break;
        }
        primeiro += nr;
    }
    // The loop leaves r at rodadas + 1 when n lies past the last tie; the bound then places it as
    // the final.
    l.rodada = std::min(r, rodadas);
    const int nr = 1 << (rodadas - l.rodada);
    const int nome = larguranome(rodadas);
    const int altura = 2 * kLinha + kResultado;
    // The first column's ties fill the area; a later tie stands between the
    // two it comes from.
    const int porlado1 = std::max(1, (1 << (rodadas - 1)) / 2);
    // With 5 rounds, 8 ties a side share the 436 pixels, 54.5 each; with 4 rounds, 4 ties get 109
    // each.
    const double passo = double(kBase - kTopo) / porlado1;
    auto ytopo = [&](int rodada, int k) {
        const int grupo = 1 << (rodada - 1);  // first-column ties per tie of this round
        // The centre of the block of first-column ties that lead to tie k. For round 2 and k = 3
        // of a 5-round bracket the block is two ties wide, the centre 64 + 54.5 * 7 = 445.5 and
        // the top 422.
        const double centro = kTopo + passo * (k * grupo + grupo / 2.0);
        return static_cast<int>(centro - altura / 2.0);
    };
    // Columns of both sides, the semi-finals the two in the middle.
    const int colunas = 2 * (rodadas - 1);
    // The distance between the left edges of neighbouring columns, such that the last column ends
    // at the right margin: 5 rounds give (794 - 40 - 88) / 7, about 95. The lower bound keeps the
    // divisor positive for a single round.
    const double espaco = double(kLargura - 2 * kMargem - nome) / std::max(colunas - 1, 1);
    // The final has no column of its own: it is centred across and raised above the semi-finals.
    // With 5 rounds x is 353 and y is 259 - 96 = 163.
    if (nr == 1) {  // the final
        l.x = (kLargura - nome) / 2;
        l.y = ytopo(rodadas - 1, 0) - kAlturaFinal;
        return l;
    }
    const int metade = nr / 2;
    l.direita = i >= metade;
    // The index restarts on the right side, so both halves share the same heights: in a round of 8
    // ties, index 5 stands level with index 1.
    const int k = i % metade;
    const int dx = static_cast<int>(espaco * (l.rodada - 1));
    // The right side mirrors the left, counting inwards from the other margin: round 2 of 5 stands
    // at x = 115 on the left and 591 on the right.
    l.x = l.direita ? kLargura - kMargem - nome - dx : kMargem + dx;
    l.y = ytopo(l.rodada, k);
    return l;
}

// rodadas must not exceed 5, because the arrays have room for ties 1 to 31 and badges 1 to 32. The
// number of ties is 2 to the power of rodadas, less one: 31 for 5 rounds, 15 for 4.
TelaChave::TelaChave(QWidget* owner, const char* classe, int rodadas)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}),
      w_(mundo()),
      rodadas_(rodadas),
      confrontos_((1 << rodadas) - 1) {
    setObjectName(classe);
    setClientSize(kLargura, kAltura);
    setColor(clGreen);
    tileBackground = true;
    closeOnKey(Qt::Key_Escape);

    Label1 = novorotulo(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(150, 14, kLargura - 300, 24);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(makeFont("Tahoma", 12, true));
    Label1->setFontColor(clYellow);
    Label1->setTransparent(true);
    GradButton1 = botaofechar(this, kLargura - 42, 12);
    GradButton1->onClick = [this] { closeForm(); };

    const int nome = larguranome(rodadas_);
    // Narrow letters, so that the clubs' names fit the columns; bold where
    // the columns leave room for it.
    const QFont fonte = makeFont("Arial Narrow", 8, rodadas_ < 5);
    const QFont fonteplacar = makeFont("Tahoma", 8);
    for (int n = 1; n <= confrontos_; ++n) {
        const LugarConfronto l = lugarconfronto(rodadas_, n);
        for (int lado = 1; lado <= 2; ++lado) {
            auto* t = novorotulo(this);
            t->setObjectName(QString("j%1t%2").arg(n).arg(lado));
            t->setGeometry(l.x, l.y + (lado - 1) * kLinha, nome, kLinha);
            t->setFont(fonte);
            t->setMargin(1);
            t->setAlignment((l.direita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            times_[static_cast<size_t>(n)][static_cast<size_t>(lado - 1)] = t;
        }
        auto* p = novorotulo(this);
        p->setObjectName(QString("pl%1").arg(n));
        p->setGeometry(l.x, l.y + 2 * kLinha, nome, kResultado);
        p->setFont(fonteplacar);
        p->setFontColor(clWhite);
        p->setAlignment(Qt::AlignCenter);
        p->setTransparent(true);
        placares_[static_cast<size_t>(n)] = p;
        if (l.rodada != 1) continue;
        for (int lado = 1; lado <= 2; ++lado) {
            auto* e = new Image(this);
            // Badge numbers run on from tie to tie: tie 1 has 1 and 2, tie 16 has 31 and 32.
            // mostra reads the escudos of the Chave by the same numbers.
            const int k = 2 * n - 2 + lado;
            e->setObjectName(QString("img%1").arg(k));
            // The badge goes on the outer side of the name, where its 16 pixels and a gap of 1 fit
            // into the margin of 20.
            const int x = l.direita ? l.x + nome + 1 : l.x - kEscudo - 1;
            e->setBounds(x, l.y + (lado - 1) * kLinha, kEscudo, kLinha);
            e->center = true;
            escudos_[static_cast<size_t>(k)] = e;
        }
    }
    // The champion under the semi-finals.
    const LugarConfronto f = lugarconfronto(rodadas_, confrontos_);
    // Adding kAlturaFinal back gives the top of the semi-finals, 259 with 5 rounds. The champion's
    // name then stands at 329, clear of their 46 pixels.
    const int ysemi = f.y + kAlturaFinal;
    Label62 = novorotulo(this);
    Label62->setObjectName("Label62");
    const int xcampeao = f.x + nome / 2 - kLarguraCampeao / 2;
    Label62->setGeometry(xcampeao, ysemi + 70, kLarguraCampeao, 20);
    Label62->setAlignment(Qt::AlignCenter);
    Label62->setFont(makeFont("Tahoma", 9, true));
    // The caption "campeão" beside the champion's name, on its line.
    auto* campeao = novorotulo(this, textocampeao());
    campeao->setObjectName("Label63");
    campeao->setGeometry(xcampeao + kLarguraCampeao + 6, ysemi + 72, 80, 16);
    campeao->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    campeao->setFont(makeFont("Tahoma", 9, true));
    campeao->setFontColor(clYellow);
    campeao->setTransparent(true);
}

// Silver with black letters is the look of an empty place. show() brings back the second names
// that an earlier bracket hid.
void TelaChave::limpa() {
    for (int n = 1; n <= confrontos_; ++n) {
        for (Label* t : times_[static_cast<size_t>(n)]) {
            t->setCaption({});
            t->setColor(kVazio);
            t->setFontColor(clBlack);
            t->show();
        }
        placares_[static_cast<size_t>(n)]->setCaption({});
    }
    // Badges exist for the first round alone, so entry 0 is null, and on a four-round bracket
    // entries 17 to 32 are too.
    for (Image* e : escudos_)
        if (e) e->setPicture({});
    Label62->setCaption({});
    Label62->setColor(kVazio);
    Label62->setFontColor(clBlack);
}

void TelaChave::mostra(const Chave& c) {
    // Clearing first matters because poe leaves a label untouched when there is no valid club:
    // without it the former cup's name and colours would stay there.
    limpa();
    Label1->setCaption(qs(c.titulo));
    auto poe = [this](Label* l, int time) {
        if (time < 0 || !w_.timeValido(time)) return;
        // The name in the label's own type, cut by its edge when long.
        l->setCaption(nomeclube(w_, time));
        l->setColor(corfundo(w_, time));
        l->setFontColor(cortexto(w_, time));
    };
    for (int n = 1; n <= confrontos_; ++n) {
        const ConfrontoChave& t = c.ties[static_cast<size_t>(n)];
        poe(time(n, 1), t.time1);
        poe(time(n, 2), t.time2);
        time(n, 2)->setVisible(t.segundovisivel);
        placares_[static_cast<size_t>(n)]->setCaption(qs(t.resultado));
    }
    // Half of confrontos_ + 1 is the number of first-round ties, with two badges each: 31 ties
    // give 32 badges and 15 give 16.
    for (int k = 1; k <= 2 * ((confrontos_ + 1) / 2); ++k) {
        Image* e = escudos_[static_cast<size_t>(k)];
        if (!e) continue;
        const QPixmap p = escudopequeno(w_, c.escudos[static_cast<size_t>(k)]);
        // A null picture is passed on as it is, which empties the badge; Qt prints a warning when
        // asked to scale one.
        e->setPicture(
            p.isNull() ? p
                       : p.scaled(kEscudo, kEscudo, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    poe(Label62, c.campeao);
}

// ---- TForm35 ----------------------------------------------------------------

TForm35::TForm35(QWidget* owner) : TelaChave(owner, "Form35", 5) {
    combopais = listafigura(this, "combopais", 610, 40, 130);
    combopais->onChange = [this] { combopaisChange(); };
    linhapais_ = 0;
    // With fewer than two countries there is nothing to choose, so the list is hidden and row 0 is
    // used.
    if (w_.paises.size() < 2) {
        combopais->hide();
    } else {
        preenchepaises(combopais, w_);
        // preenchepaises adds the countries in row order, so the row also serves as the item
        // index. A negative row from indicepais becomes 0.
        linhapais_ = std::max(indicepais(w_, kPaisBrasil), 0);
        combopais->setItemIndex(linhapais_);
    }
    mostrachave();
}

void TForm35::mostrachave() { mostra(chavecopa(w_, linhapais_)); }

void TForm35::combopaisChange() {
    screen::setCursor(screen::crHourGlass);
    const int i = combopais->itemIndex();
    // With no item selected, the former row is kept and drawn again.
    if (i >= 0 && i < static_cast<int>(w_.paises.size())) linhapais_ = i;
    mostrachave();
    screen::setCursor(screen::crDefault);
}

// ---- TForm69 ----------------------------------------------------------------

TForm69::TForm69(QWidget* owner, int copaconsulta) : TelaChave(owner, "Form69", 4) {
    combo1 = listafigura(this, "combo1", 610, 40, 130);
    const int n = numcopaschave(w_);
    // Items follow the order of kCopasChave, which lets combo1Change look up the type and block by
    // item index.
    for (int k = 0; k < n; ++k) combo1->addItem(kCopasChave[k].item);
    combo1->onChange = [this] { combo1Change(); };
    // Item 2 exists only with more than two entries; otherwise a request for cup 6 falls back to
    // the first item and cup 4.
    if (copaconsulta == 6 && n > 2) {
        combo1->setItemIndex(2);
        mostrachave(6, 1);
        // This must come after mostrachave, since mostra writes the bracket's own title into
        // Label1.
        Label1->setCaption("Sul-Americana - 2ª Fase");
    } else {
        combo1->setItemIndex(0);
        mostrachave(4, 1);
    }
}

void TForm69::mostrachave(int tipo, int bloco) { mostra(chavecontinental(w_, tipo, bloco)); }

void TForm69::combo1Change() {
    const int i = combo1->itemIndex();
    if (i < 0 || i >= numcopaschave(w_)) return;
    mostrachave(kCopasChave[i].tipo, kCopasChave[i].bloco);
}

void preencheatela(Form* f) {
    if (f && resolucao(screen::width(), screen::height()) < 2)
        f->setGeometry(0, 0, screen::width(), screen::height());
}

VZ_FORM(TForm35, "a national cup's bracket", "`cup`", [](QWidget* o) { return new TForm35(o); });

// The registered form opens on cup 4; to open on cup 6 a caller has to construct it with that
// argument.
VZ_FORM(TForm69, "the continental knockout bracket",
        "`continental` (season: the tour plays into the second season until a continental "
        "knockout is on); the competition screens' test pictures it too "
        "(`tests/season_screens/competition_screens_test.cpp`, `TForm69-continental`)",
        [](QWidget* o) { return new TForm69(o, 4); });

}  // namespace vz
