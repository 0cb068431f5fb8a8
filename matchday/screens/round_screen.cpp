#include "matchday/screens/round_screen.h"

#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "controls/widgets/gradient.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/progress_cyl.h"
#include "matchday/rules/live_match_rules.h"
#include "matchday/screens/live_match_screen.h"
#include "matchday/screens/match_decisions.h"
#include "matchday/screens/match_kit.h"
#include "matchday/screens/shootout_screens.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "round/round_driver.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/event_record.h"
#include "shell/main_record.h"
#include "shell/match_record.h"
#include "shell/money_text.h"
#include "shell/round_state_record.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/som.h"
#include "shell/world.h"

namespace vz {

namespace {

// layout: the rows' columns and the panels' heights are the game's; the
// panels' places, the rows' tops and the headers' places are ours.
constexpr TColor kVerdePainel = 2719744;  // blue 41, green 128, red 0
constexpr int kEsquerdaPainel = 32, kLarguraPainel = 730;
constexpr int kTopoPaineis = 66, kEspacoPaineis = 8;
constexpr int kTopoLinhas = 22, kAlturaLinha = 20;
// A division's or a state group's panel is headed on its top edge: the
// header stands over the edge (its top this far above it), the rows from
// near the panel's top, and the next panel leaves the header its room.
constexpr int kCabecalhoBorda = -14, kTopoLinhasBorda = 5;
constexpr int kEspacoBorda = kEspacoPaineis - kCabecalhoBorda;
// The panels' heights the game gives: a league division of 10 or 5 rows,
// the friendlies of the day by their number (1..6), the continental groups.
constexpr int kAlturaLiga20 = 210, kAlturaLiga10 = 110, kAlturaGruposContinentais = 500;
constexpr int kAlturaAmistosos[6] = {55, 75, 95, 115, 140, 160};
constexpr int kIntervaloInicial = 1000;

struct ColunaLinha {
    int esquerda, largura;
};
constexpr ColunaLinha kEst{6, 108}, kEsc1{120, 18}, kLabt1{138, 105}, kLabp1{252, 20},
    kLabx{274, 12}, kLabp2{290, 22}, kLabt2{314, 105}, kEsc2{422, 18}, kImgeven{445, 14},
    kLabeven{462, 215}, kLabpub{680, 46};

const char* const kDivisoes[4] = {"1ª divisão", "2ª divisão", "3ª divisão", "4ª divisão"};
const char* const kGrupos[8] = {"Grupo A", "Grupo B", "Grupo C", "Grupo D",
                                "Grupo E", "Grupo F", "Grupo G", "Grupo H"};
const char* const kVer[3] = {"[ ver 2ª divisão ]", "[ ver 3ª divisão ]", "[ ver 4ª divisão ]"};

int alturapainel(int linhas) { return 35 + kAlturaLinha * linhas; }

// A panel of n rows without headers.
PainelRodada simples(int top, int n) {
    PainelRodada p;
    p.top = top;
    p.altura = alturapainel(n);
    for (int r = 0; r < n; ++r) p.topolinha.push_back(kTopoLinhas + kAlturaLinha * r);
    return p;
}

// A panel of n rows headed on its top edge.
PainelRodada comborda(int top, int n, int altura, const char* titulo) {
    PainelRodada p;
    p.top = top;
    p.altura = altura;
    p.cabecalhos.push_back({kCabecalhoBorda, titulo});
    for (int r = 0; r < n; ++r) p.topolinha.push_back(kTopoLinhasBorda + kAlturaLinha * r);
    return p;
}

// A panel of groups of k rows, each under its header.
PainelRodada grupos(int top, int ngrupos, int k, const char* const* nomes) {
    PainelRodada p;
    p.top = top;
    int y = 2;
    for (int g = 0; g < ngrupos; ++g) {
        p.cabecalhos.push_back({y, nomes[g]});
        for (int r = 0; r < k; ++r) p.topolinha.push_back(y + kAlturaLinha * (r + 1));
        y += kAlturaLinha * (k + 1);
    }
    p.altura = y + 8;
    return p;
}

int numdivisoes(const World& w) {
    const int lote = w.loteatual;
    return lote >= 0 && lote < int(w.paises.size()) ? w.paises[size_t(lote)].numdivisoes : 1;
}

}  // namespace

LayoutRodada layoutrodada(const World& w) {
    LayoutRodada L;
    L.painel.fill(-1);
    L.linha.fill(-1);
    const geral_& g = w.geral;
    const int n = std::clamp<int>(w.rodadaatual->numjogos, 0, 40);
    // Slots in order, filling the panels' rows one after another.
    auto emordem = [&]() {
        int s = 1;
        for (size_t p = 0; p < L.paineis.size(); ++p)
            for (size_t r = 0; r < L.paineis[p].topolinha.size() && s <= n; ++r, ++s) {
                L.painel[size_t(s)] = int(p);
                L.linha[size_t(s)] = int(r);
            }
    };
    const int t = kTopoPaineis;
    switch (g.tipo) {
    case 1: {
        // One panel per division; with 20-club divisions the second place
        // shows one of divisions 2..4.
        const bool vinte = g.formato == 2;
        const int porpainel = vinte ? 10 : 5;
        const int altura = vinte ? kAlturaLiga20 : kAlturaLiga10;
        for (int d = 1; d <= 4; ++d) {
            const int top = vinte ? (d == 1 ? t : t + altura + kEspacoBorda)
                                  : t + (d - 1) * (altura + kEspacoBorda);
            PainelRodada p = comborda(top, porpainel, altura, kDivisoes[d - 1]);
            p.divisao = d;
            L.paineis.push_back(p);
        }
        int usados[5] = {};
        for (int s = 1; s <= n && s < int(w.jogosrodada.size()); ++s) {
            const int d = std::clamp<int>(w.jogosrodada[size_t(s)].divisao, 1, 4);
            if (usados[d] < porpainel) {
                L.painel[size_t(s)] = d - 1;
                L.linha[size_t(s)] = usados[d]++;
            }
        }
        return L;
    }
    case 3:
        if (g.faseestadual > 5) {
            L.paineis.push_back(simples(t, 1));
        } else {
            const int ngrupos = std::clamp((n + 2) / 3, 1, 4);
            const int altura = 2 * kTopoLinhasBorda + 3 * kAlturaLinha;
            for (int k = 0; k < ngrupos; ++k)
                L.paineis.push_back(
                    comborda(t + k * (altura + kEspacoBorda), 3, altura, kDivisoes[k]));
        }
        break;
    case 4:
    case 6: {
        const int fase = g.tipo == 4 ? g.cont1[1] : g.cont2[1];
        if (fase <= 3) {
            L.paineis.push_back(grupos(t, 8, 2, kGrupos));
            L.paineis.back().altura = kAlturaGruposContinentais;
        } else {
            L.paineis.push_back(simples(t, n));
        }
        break;
    }
    case 7:
    case 8:
    case 9: {
        static const char* const finais[2] = {"Final", "Decisão 3º lugar"};
        const int fase = g.fasetorneio;
        if (fase <= 3)
            L.paineis.push_back(grupos(t, g.tipo == 7 ? 8 : std::max(3, (n + 1) / 2), 2, kGrupos));
        else if ((g.tipo == 7 && fase == 7) || (g.tipo != 7 && fase >= 6 && n == 2))
            L.paineis.push_back(grupos(t, 2, 1, finais));
        else
            L.paineis.push_back(simples(t, n));
        break;
    }
    case 5: {
        static const char* const finais[2] = {"Final", "Decisão 3º lugar"};
        if (g.fasemundial == 3)
            L.paineis.push_back(grupos(t, 2, 1, finais));
        else
            L.paineis.push_back(simples(t, 2));
        break;
    }
    case 0:
        L.paineis.push_back(simples(t, std::max(n, 1)));
        if (n >= 1 && n <= 6) L.paineis.back().altura = kAlturaAmistosos[n - 1];
        break;
    default: L.paineis.push_back(simples(t, std::max(n, 1))); break;
    }
    emordem();
    return L;
}

// -------------------------------------------------------------------------

TForm46::TForm46(QWidget* owner) : Form(owner) {
    setObjectName("Form46");
    setClientSize(800, 600);
    // Enter and Space open a human side's match, F1 to F6 set the clock's
    // speed, whatever modifiers are held.
    const std::pair<int, TeclaRodada> teclas[] = {
        {Qt::Key_Return, TeclaRodada::enter}, {Qt::Key_Space, TeclaRodada::espaco},
        {Qt::Key_F1, TeclaRodada::f1},        {Qt::Key_F2, TeclaRodada::f2},
        {Qt::Key_F3, TeclaRodada::f3},        {Qt::Key_F4, TeclaRodada::f4},
        {Qt::Key_F5, TeclaRodada::f5},        {Qt::Key_F6, TeclaRodada::f6}};
    for (const auto& par : teclas) {
        const TeclaRodada t = par.second;
        answerKey(
            par.first, [this, t] { teclarodada(mundo(), *this, t); }, anyModifiers);
    }
    // After any other key too the clock runs at the chosen speed; the key
    // itself goes on as if the screen had not seen it.
    keyPreview = true;
    onKeyDown = [this](int&, Qt::KeyboardModifiers) {
        teclarodada(mundo(), *this, TeclaRodada::outra);
    };
    Gradient1 = criafundo(this, 800, 600);

    lbtitulo = marcado(this, "lbtitulo", kEsquerdaPainel, 14, 520, 26, 14);
    // The clock block (layout: ours): the period over the bar ("2º tempo",
    // "Desempate por Penaltis"), the minute under it on the right ("23'",
    // "Fim de Jogo").
    lbtempo = marcado(this, "lbtempo", 568, 8, 194, 22, 12);
    lbminuto = marcado(this, "lbminuto", 568, 47, 194, 19, 11);
    lbminuto->hide();
    barra = new TProgressCyl(this);
    barra->setObjectName("barra");
    barra->setBounds(568, 32, 194, 13);
    barra->setCylinderEffect(ceMedium);
    barra->setForeColor(rgb(60, 200, 60));
    barra->setBackColor(rgb(20, 60, 20));
    barra->setBevelInner(bvNone);
    barra->setBevelOuter(bvNone);
    barra->setBorderWidth(1);
    barra->setMax(45);
    barra->setPosition(0);
    barra->setShowText(false);
    barra->setTextDone("");

    ralt1 = new Timer(this, kIntervaloInicial);
    ralt1->setEnabled(false);
    ralt1->onTimer = [this] { tiquerelogio(); };
    FormCreate();
}

TForm46::~TForm46() = default;

void TForm46::FormCreate() {
    // The day before is over: its freed memory goes back to the system.
    memory::trimWorkingSet();
    World& w = mundo();
    decisoes_.instala(w, std::make_unique<DecisoesPartida>(nullptr, this));
    scaleToScreen();
    const PassoRodada p = criarodada(w, *this);
    atualiza(w);
    // A day whose batches are all quiet is over at once: the report follows
    // as soon as the screen is shown.
    if (p != PassoRodada::relogio)
        QMetaObject::invokeMethod(
            this, [this, p] { trata(p); }, Qt::QueuedConnection);
}

void TForm46::formShow() { atualiza(mundo()); }

void TForm46::formClose(CloseAction& a) {
    ralt1->setEnabled(false);
    a = CloseAction::Free;
}

// ------------------------------------------------------------- the panels --

void TForm46::montapaineis(World& w) {
    for (Panel* p : paineis) p->deleteLater();
    paineis.clear();
    for (Label* h : bordas_)
        if (h) h->deleteLater();
    bordas_.clear();
    cabecalhos.clear();
    for (Label*& v : ver) {
        if (v) v->deleteLater();
        v = nullptr;
    }
    linhas = {};
    const LayoutRodada L = layoutrodada(w);
    const bool vinte = w.geral.tipo == 1 && w.geral.formato == 2;
    const int divisoes = numdivisoes(w);
    for (size_t k = 0; k < L.paineis.size(); ++k) {
        const PainelRodada& pr = L.paineis[k];
        auto* p = new Panel(this);
        p->setObjectName(QString("panel%1").arg(k + 1));
        p->setBevel(Panel::None);
        p->setColor(kVerdePainel);
        p->setGeometry(kEsquerdaPainel, pr.top, kLarguraPainel, pr.altura);
        bordas_.push_back(nullptr);
        for (size_t c = 0; c < pr.cabecalhos.size(); ++c) {
            // A header over the panel's top edge stands on the form.
            const int y = pr.cabecalhos[c].first;
            const bool borda = y < 0;
            auto* h = new Label(borda ? static_cast<QWidget*>(this) : p,
                                QString::fromUtf8(pr.cabecalhos[c].second.c_str()));
            h->setObjectName(QString("labextra%1").arg(cabecalhos.size() + 1));
            h->setFont(makeFont("Tahoma", 8, true));
            h->setFontColor(clWhite);
            h->setTransparent(true);
            h->move(kLabt1.esquerda + (borda ? kEsquerdaPainel : 0), y + (borda ? pr.top : 0));
            h->adjustSize();
            if (borda) {
                scaleControl(h, scaleNum(), scaleDen());
                bordas_.back() = h;
            }
            cabecalhos.push_back(h);
        }
        // League panels: hidden when the country has no such division; with
        // 20-club divisions only the division chosen stands in the second place.
        bool visivel = true;
        if (pr.divisao > 0) {
            visivel = pr.divisao <= divisoes;
            if (vinte && pr.divisao >= 2)
                visivel = visivel && pr.divisao == w.rodadaatual->divisaovista;
        }
        p->setVisible(visivel);
        if (bordas_.back()) bordas_.back()->setVisible(visivel);
        paineis.push_back(p);
    }
    if (vinte && divisoes >= 2) {
        const int top = L.paineis.size() > 1 ? L.paineis[1].top : kTopoPaineis;
        const int direita = kEsquerdaPainel + kLarguraPainel;
        for (int d = 2; d <= std::min(divisoes, 4); ++d) {
            auto* l = new Label(this, QString::fromUtf8(kVer[d - 2]));
            l->setObjectName(QString("labver%1").arg(d));
            l->setFont(makeFont("Tahoma", 8, true));
            l->setFontColor(clWhite);
            l->setTransparent(true);
            l->tag = d;
            l->adjustSize();
            l->move(direita - 110 - 115 * (4 - d), top + kCabecalhoBorda);
            l->onClick = [this, d] { labeleClick(d); };
            scaleControl(l, scaleNum(), scaleDen());
            l->show();
            ver[d - 2] = l;
        }
        labeleClick(w.rodadaatual->divisaovista);
    }

    for (int s = 1; s <= 40; ++s) {
        const int k = L.painel[size_t(s)];
        if (k < 0) continue;
        QWidget* pai = paineis[size_t(k)];
        const int y = L.paineis[size_t(k)].topolinha[size_t(L.linha[size_t(s)])];
        Linha& l = linhas[size_t(s)];
        auto rotulo = [&](const char* prefixo, ColunaLinha c, int tamanho, bool negrito, TColor cor,
                          Qt::Alignment alin) {
            auto* r = new Label(pai);
            r->setObjectName(QString("%1%2").arg(prefixo).arg(s));
            r->autoSize = false;
            r->setFont(makeFont("Tahoma", tamanho, negrito));
            r->setFontColor(cor);
            r->setTransparent(true);
            r->setAlignment(alin | Qt::AlignVCenter);
            r->setGeometry(c.esquerda, y + 1, c.largura, kAlturaLinha - 2);
            r->show();
            return r;
        };
        auto imagem = [&](const char* prefixo, ColunaLinha c, int altura) {
            auto* i = new Image(pai);
            i->setObjectName(QString("%1%2").arg(prefixo).arg(s));
            i->center = true;
            i->setGeometry(c.esquerda, y + (kAlturaLinha - altura) / 2, c.largura, altura);
            i->show();
            return i;
        };
        l.est = rotulo("est", kEst, 7, false, rgb(200, 225, 200), Qt::AlignLeft);
        l.esc1 = imagem("esc1", kEsc1, 18);
        l.labt1 = rotulo("labt1", kLabt1, 8, false, clWhite, Qt::AlignHCenter);
        l.labp1 = rotulo("labp1", kLabp1, 10, true, clWhite, Qt::AlignRight);
        l.labx = rotulo("labx", kLabx, 8, true, clWhite, Qt::AlignHCenter);
        l.labx->setText("X");
        l.labp2 = rotulo("labp2", kLabp2, 10, true, clWhite, Qt::AlignLeft);
        l.labt2 = rotulo("labt2", kLabt2, 8, false, clWhite, Qt::AlignHCenter);
        l.esc2 = imagem("esc2", kEsc2, 18);
        l.imgeven = imagem("imgeven", kImgeven, 15);
        l.labeven_n = rotulo("labeven_n", kLabeven, 8, false, clWhite, Qt::AlignLeft);
        l.labeven_n->hide();
        l.labeven = new TMarkupLabel(pai);
        l.labeven->setObjectName(QString("labeven%1").arg(s));
        l.labeven->setTransparent(true);
        l.labeven->setShadowColor(clBlack);
        l.labeven->setShadowOffset(1);
        l.labeven->setFont(CanvasFont{makeFont("Arial", 8), clWhite, 0});
        l.labeven->setGeometry(kLabeven.esquerda, y + 1, kLabeven.largura, kAlturaLinha - 2);
        l.labeven->show();
        l.labpub = rotulo("labpub", kLabpub, 7, false, clSilver, Qt::AlignRight);
        // A click on a score or on the event text opens the live match.
        for (Label* r : {l.labp1, l.labp2}) {
            r->onClick = [this, s] { abrejogo(s); };
            r->setCursor(Qt::PointingHandCursor);
        }
        l.labeven->onClick = [this, s] { abrejogo(s); };
        l.labeven->setCursor(Qt::PointingHandCursor);
    }
    // The panels were laid out in the design space: now at the form's scale.
    for (Panel* p : paineis) {
        const bool visivel = !p->isHidden();
        scaleControl(p, scaleNum(), scaleDen());
        p->setVisible(visivel);
    }
}

void TForm46::mostralinha(World& w, int s) {
    Linha& l = linhas[size_t(s)];
    if (!l.labt1 || s >= int(w.jogosrodada.size())) return;
    const jogos& j = w.jogosrodada[size_t(s)];
    // A row's clubs stay for the whole batch: their names, colours and
    // badges are set when the row gets them.
    auto clube = [&](Label* r, Image* e, int t, int& mostrado) {
        if (!w.timeValido(t) || t == mostrado) return;
        mostrado = t;
        const time_& c = w.times[size_t(t)];
        // A national team's name follows a blank.
        const QString nome = qs(c.nome.utf8()).left(26);
        r->setText(w.geral.tipo >= 7 && w.geral.tipo <= 9 ? " " + nome : nome);
        const TColor fundo = TColor(c.cores[0]) & 0xFFFFFF;
        r->setColor(fundo);
        r->setTransparent(false);
        r->setFontColor(TColor(c.cores[1]) & 0xFFFFFF);
        e->setPicture(escudo(w, t));
    };
    clube(l.labt1, l.esc1, j.time1, l.time1);
    clube(l.labt2, l.esc2, j.time2, l.time2);
    l.est->setText(qs(estadiojogo(w, s)));
    l.labp1->setText(QString::number(j.gols1));
    l.labp2->setText(QString::number(j.gols2));
    const int tipo = w.geral.tipo;
    l.labpub->setText(j.publico > 0 && tipo != 5 && tipo < 7 ? qs(formatamilhar(j.publico)) : "");
}

const QPixmap& TForm46::escudo(const World& w, int time) {
    auto it = escudos_.find(time);
    if (it == escudos_.end()) it = escudos_.emplace(time, miniescudo(w, time)).first;
    return it->second;
}

const QPixmap& TForm46::icone(const lance_& l) {
    static const QPixmap nenhum;
    const char* nome = nomeiconelance(l);
    if (!nome) return nenhum;
    auto it = icones_.find(nome);
    if (it == icones_.end()) it = icones_.emplace(nome, iconelance(l)).first;
    return it->second;
}

// ------------------------------------------------------------ the view --

void TForm46::atualiza(World& w) {
    const auto& r = *w.rodadaatual;
    const bool fim = r.passo == int(PassoRodada::fim);
    // A batch played without display, and the day's close, leave the rows of
    // the last batch shown as they stand.
    if (r.semtela && !fim) return;
    if (!fim) {
        const std::vector<int> chave = {
            w.geral.tipo, w.loteatual, w.estadoatual, r.numjogos,
            r.numjogos > 0 && w.jogosrodada.size() > 1 ? w.jogosrodada[1].time1 : -1};
        if (chave != chave_) {
            chave_ = chave;
            montapaineis(w);
        }
        lbtitulo->setHTMLText("<shad>" + qs(r.legenda) + "</shad>");
        for (int s = 1; s <= 40; ++s) mostralinha(w, s);
    }
    lbtempo->setHTMLText("<shad>" + qs(r.periodo) + "</shad>");
    const std::string minuto = relogiorodada(w);
    lbminuto->setHTMLText("<shad><p align=\"right\">" + qs(minuto) + "</p></shad>");
    lbminuto->setVisible(!minuto.empty());
    // The gauge moves to the minute on the even ticks below 183 (half time
    // puts it back to 0); at any other time it stays where it stands.
    const int t = r.tickrodada;
    if (t > 0 && t < 183 && t % 2 == 0 && t != 92) barra->setPosition(std::min(minutojogo(t), 45));
}

void TForm46::mostralance(World& w, int evento) {
    if (evento < 0 || evento >= int(w.lancesrodada.size())) return;
    const lance_& l = w.lancesrodada[size_t(evento)];
    if (l.jogo < 1 || l.jogo > 40) return;
    Linha& linha = linhas[size_t(l.jogo)];
    if (!linha.labeven) return;
    linha.labeven->setHTMLText(qs(textolance(w, evento)));
    linha.labeven_n->setText(MarkupStrip(linha.labeven->GetMarkupText()));
    linha.imgeven->setPicture(icone(l));
    mostralinha(w, l.jogo);
    processMessages();
}

void TForm46::intervalo(World& w) {
    for (Linha& l : linhas) {
        if (!l.labeven) continue;
        l.labeven->setHTMLText(QString());
        l.labeven_n->setText(QString());
        l.imgeven->setPicture(QPixmap());
    }
    barra->setPosition(0);
    atualiza(w);
}

void TForm46::som(World& w, std::string_view alias) { tocasom(w, qs(alias)); }

void TForm46::pausa(World& w, int ms) {
    atualiza(w);
    clock::pause(ms);
}

void TForm46::ligarelogio(World&, int ms) {
    ralt1->setInterval(std::max(ms, 1));
    ralt1->setEnabled(true);
}

void TForm46::pararelogio(World&) { ralt1->setEnabled(false); }

void TForm46::partidaaovivo(World& w, int jogo, int lado) {
    atualiza(w);
    abrepartidaaovivo(this, jogo, lado, this);
    // Between ticks the closing screen restarts the clock; inside a tick (a
    // player sent off, half time) the tick's own end does.
    religarelogio(w, *this);
}

void TForm46::disputapenaltis(World& w, const disputa_& d) {
    atualiza(w);
    mostradisputa(this, d);
}

// ---------------------------------------------------------- the clock --

void TForm46::tiquerelogio() {
    ralt1->setEnabled(false);
    World& w = mundo();
    trata(relogio(w, *this));
}

void TForm46::trata(PassoRodada p) {
    if (fechando_) return;
    switch (p) {
    case PassoRodada::relogio: break;
    case PassoRodada::novatela: {
        // The next state with a human club is played on a new round screen:
        // this one's questions end here, before that one puts on its own.
        fechando_ = true;
        decisoes_.remove();
        closeForm();
        abretelarodada();
        break;
    }
    case PassoRodada::fim: fecharodada(); break;
    }
}

std::function<void(TForm46&)> TForm46::aofinal;

void TForm46::fecharodada() {
    fechando_ = true;
    ralt1->setEnabled(false);
    if (aofinal) aofinal(*this);
    decisoes_.remove();
    closeForm();
    abrerelatorio();
}

void TForm46::abrejogo(int jogo) { vz::abrejogo(mundo(), *this, jogo); }

void TForm46::labeleClick(int divisao) {
    World& w = mundo();
    if (divisao < 2 || divisao > 4) return;
    w.rodadaatual->divisaovista = divisao;
    for (size_t i = 0; i < paineis.size(); ++i) {
        const int k = paineis[i]->objectName().mid(5).toInt();
        if (k < 2 || k > 4) continue;
        const bool visivel = k == divisao && k <= numdivisoes(w);
        paineis[i]->setVisible(visivel);
        if (i < bordas_.size() && bordas_[i]) bordas_[i]->setVisible(visivel);
    }
    for (int d = 2; d <= 4; ++d) {
        Label* l = ver[d - 2];
        if (!l) continue;
        QFont f = l->font();
        f.setUnderline(d != divisao);
        l->setFont(f);
        l->setCursor(d != divisao ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

Form* abretelarodada() {
    auto* f = new TForm46();
    f->showForm();
    return f;
}

VZ_FORM(TForm46, "the round screen: every match of the day on the clock",
        "`fulltime`, `halftime`, `kickoff`", [](QWidget* o) {
            World& w = mundo();
            escalacoesautomaticas(w);
            primeirolote(w);
            return new TForm46(o);
        });

}  // namespace vz
