/*
 * Shows the results of the day just played and the details of one match, then hands the season on.
 * The constructor builds the controls and FormCreate() fills them: it prepares the report, offers
 * one selector of cup, country or state when there are groups, and shows the first match. A new
 * group goes into grupo_, and mostraresultados() rebuilds linhas_ and the grid from it. Row n of
 * the grid is linhas_[n], which the colours and the selection rely on, and a selected match goes
 * to mostrapartida(). The button, the Return key and the fast-mode timer all leave through
 * bt3Click().
 */
#include "matchday/screens/day_report_screen.h"

#include "controls/grid/grid.h"
#include "controls/smooth/picture_container.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "loop/day_loop.h"
#include "loop/phase_ends.h"
#include "matchday/screens/match_kit.h"
#include "matchday/screens/season_decisions.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/format/format_settings.h"
#include "platform/services.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/markup_text.h"
#include "shell/name_tables.h"
#include "shell/screens/flags.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// layout: ours; the results on the left with the goals of the match shown
// under them, the match on the right.
constexpr TColor kCabecalho = 0xAED7FF;  // rgb(255, 215, 174)
constexpr TColor kListra = 0xECFFFF;     // rgb(255, 255, 236)
constexpr int kRapido = 1000;            // fast mode: the report goes on after a second

smooth::TVzSmoothPanel* painelmarkup(QWidget* pai, const char* nome, int x, int y, int w, int h) {
    smooth::TVzSmoothPanel* p = criapainel(pai, nome, x, y, w, h);
    // The event icons named in the panel's markup are looked up in this container.
    p->PictureContainer = &iconeseventos();
    smooth::TVzSmoothPanelCaption& c = p->Caption();
    c.setHTMLFont(smooth::TFont{"Arial", 8, clWhite});
    c.setHTMLShadowColor(clBlack);
    c.setHTMLShadowOffset(1);
    c.setHTMLLocation(smooth::plCustom);
    // 4 in: the lineup of a match with three changes a side keeps one line
    // a player beside the panel's shadow.
    c.setHTMLLeft(4);
    c.setHTMLTop(4);
    return p;
}

// Adds the shadow tags and converts the text, but escapes nothing: names from the data must be
// escaped before they come here.
QString sombra(const std::string& s) { return "<shad>" + qs(s) + "</shad>"; }

}  // namespace

TForm67::TForm67(QWidget* owner) : Form(owner) {
    setObjectName("Form67");
    setClientSize(800, 600);
    // Return takes the same path as the button, so the guard in bt3Click() covers both.
    answerKey(Qt::Key_Return, [this] { bt3Click(); });  // "Continuar >>"
    criafundo(this, 800, 600);
    lbtitulo = marcado(this, "lbtitulo", 16, 8, 768, 26, 14);

    combopais = criacombo(this, "combopais", 16, 40, 250);
    Combolib = criacombo(this, "Combolib", 16, 40, 250);
    combo1 = criacombo(this, "combo1", 16, 40, 250);
    // The three selectors share one place on the form. They all start hidden, and FormCreate()
    // shows at most one.
    for (TVzComboBox* c : {combopais, Combolib, combo1}) c->hide();

    // The clubs' names share what the badges and the score leave of the
    // list, the room of its vertical bar aside; a long name is cut, whole in
    // its hint. The goals of the match stand under the list.
    grid1 = criagrid(this, "grid1", 16, 68, 324, 344,
                     {{"sumula", "", 0, TipoColuna::numero, false},
                      {"esc1", "", 22, TipoColuna::imagem},
                      {"time1", "", 105},
                      {"placar", "", 42, TipoColuna::texto, true, true},
                      {"time2", "", 105},
                      {"esc2", "", 22, TipoColuna::imagem}});
    grid1->SetOptions(goSelectFullRow);  // no header
    grid1->OnCellColoring = [this](int, int row, TColor& cor, TColor&, TCellState estado) {
        // A selected row keeps the grid's own colour. The bound matters because mostraresultados()
        // replaces linhas_ before it clears the grid, so for a moment the grid can have more rows
        // than the list.
        if ((estado & csSelected) || row >= int(linhas_.size())) return;
        const bool cabecalho =
            row >= 0 && row < int(linhas_.size()) && linhas_[size_t(row)].sumula < 0;
        // A heading has its own colour; the matches alternate by row number, so row 1 is striped
        // and row 2 is white.
        cor = cabecalho ? kCabecalho : row % 2 ? kListra : clWhite;
    };
    grid1->OnCellFormating = [](int, int, TColor& cor, uint8_t&, TCellState) { cor = clBlack; };
    grid1->OnSelectCell = [this](int, int row) { grid1SelectCell(row); };

    // The match's controls are children of the form, not of this panel, so their coordinates are
    // the form's. The panel is made before them because later siblings stack above earlier ones.
    pdetalhe = criapainel(this, "pdetalhe", 348, 36, 444, 522);
    esc1 = new Image(this);
    esc1->setObjectName("esc1");
    esc1->setGeometry(358, 44, 44, 44);
    esc1->center = esc1->proportional = true;
    esc2 = new Image(this);
    esc2->setObjectName("esc2");
    esc2->setGeometry(738, 44, 44, 44);
    esc2->center = esc2->proportional = true;
    nome1 = marcado(this, "nome1", 404, 46, 130, 40, 10);
    nome2 = marcado(this, "nome2", 606, 46, 130, 40, 10);
    placar = marcado(this, "placar", 534, 46, 72, 30, 18);
    penaltis = marcado(this, "penaltis", 534, 76, 72, 16, 8);
    lb_estadio = marcado(this, "lb_estadio", 358, 90, 424, 16, 9);
    lb_publico = marcado(this, "lb_publico", 358, 106, 210, 16, 8, false);
    lb_renda = marcado(this, "lb_renda", 572, 106, 210, 16, 8, false);
    estatisticas = marcado(this, "estatisticas", 358, 124, 220, 64, 8, false);
    taticas1 = marcado(this, "taticas1", 586, 124, 96, 64, 7, false);
    taticas2 = marcado(this, "taticas2", 686, 124, 96, 64, 7, false);
    // Two columns of 212: the first club's panels run from x = 356 to 568 and the second's from
    // 572 to 784, lineup above and cards below.
    escalacao1 = painelmarkup(this, "escalacao1", 356, 190, 212, 270);
    escalacao2 = painelmarkup(this, "escalacao2", 572, 190, 212, 270);
    cartoes1 = painelmarkup(this, "cartoes1", 356, 462, 212, 90);
    cartoes2 = painelmarkup(this, "cartoes2", 572, 462, 212, 90);
    gols = painelmarkup(this, "gols", 16, 414, 324, 144);

    bt2 = criabotao(this, "bt2", QString::fromUtf8("Classificação"), 16, 560, 150, 32);
    bt2->onClick = [this] { bt2Click(); };
    bt3 = criabotaobrilho(this, "bt3", "Continuar >>", 612, 560, 180, 34);
    bt3->onClick = [this] { bt3Click(); };
    Timer1 = new Timer(this, kRapido);
    // Stays off unless FormCreate() finds fast mode set.
    Timer1->setEnabled(false);
    Timer1->onTimer = [this] {
        // A timer repeats by itself; stopping it first makes this a single shot, whatever
        // bt3Click() goes on to do.
        Timer1->setEnabled(false);
        bt3Click();
    };
    // Comes last because it fills and shows the controls made above.
    FormCreate();
}

TForm67::~TForm67() = default;

void TForm67::FormCreate() {
    World& w = mundo();
    // Must come before the groups and the results, which are read from the same World afterwards.
    criarelatorio(w);
    const int tipo = w.geral.tipo;
    grupos_ = gruporelatorio(w);
    // The meaning of grupo_ depends on the selector: 1 or 2 for the cups, a place in w.paises for
    // the countries, a state's code for the states.
    grupo_ = grupos_.grupo;
    if (grupos_.copas) {
        Combolib->addItem(qs(grupos_.copa1));
        Combolib->addItem(qs(grupos_.copa2));
        // Cup groups count from 1 and the list's items from 0, so group 2 is item 1.
        Combolib->setItemIndex(grupo_ - 1);
        Combolib->show();
        // The handler is set after the first item is chosen, so that choice does not fill the
        // grid; the call further down does.
        Combolib->onChange = [this] {
            grupo_ = Combolib->itemIndex() + 1;
            mostraresultados();
        };
    } else if (grupos_.paises) {
        // The countries are added in the order of w.paises, so an item's place is the group itself
        // and needs no conversion.
        for (const pais_& p : w.paises)
            combopais->addItem(qs(nomeSeguro(nomespaises, p.pais)),
                               bandeiras().get(std::clamp(p.pais, 0, 202)));
        combopais->setItemIndex(grupo_);
        combopais->show();
        combopais->onChange = [this] {
            grupo_ = combopais->itemIndex();
            mostraresultados();
        };
    } else if (grupos_.estados) {
        int indice = 0;
        for (size_t k = 0; k < grupos_.listaestados.size(); ++k) {
            const int e = grupos_.listaestados[k];
            combo1->addItem(qs(nomeSeguro(adjetivosestados, e)), bandeiraestado(e));
            // The list holds some states in its own order, so the code has to be turned into a
            // place: with codes 5 and 9 listed, group 9 is item 1.
            if (e == grupo_) indice = int(k);
        }
        combo1->setItemIndex(indice);
        combo1->show();
        combo1->onChange = [this] {
            const int i = combo1->itemIndex();
            // With no item chosen the index is negative; the group then stays as it was.
            if (i >= 0 && i < int(grupos_.listaestados.size()))
                grupo_ = grupos_.listaestados[size_t(i)];
            mostraresultados();
        };
    }
    bt2->setVisible(temclassificacao(tipo));
    // The timer can fire only once control is back in the event loop, so the screen is filled
    // before it moves on.
    if (w.geral.rapido) Timer1->setEnabled(true);
    mostraresultados();
    const int primeira = primeirapartida(linhas_);
    if (primeira >= 0) {
        // A heading, marked by a report number below 0, is not a match: when the list opens with
        // one, the selection starts on row 1.
        const int linha = !linhas_.empty() && linhas_[0].sumula < 0 ? 1 : 0;
        grid1->SetSelectedRow(linha);
    }
    scaleToScreen();
    // Called directly, so the first match appears whether or not the selection above raised its
    // event, and on controls already at their final size.
    if (primeira >= 0) mostrapartida(primeira);
    escalacolunas(grid1, *this);
}

void TForm67::mostraresultados() {
    World& w = mundo();
    linhas_ = resultadosdia(w, grupo_);
    lbtitulo->setHTMLText(sombra(legendarelatorio(w, grupo_)));
    ImageList& escudos = escudos_;
    escudos.clear();
    QPixmap vazio(18, 18);
    vazio.fill(Qt::transparent);
    // Image 0 is a transparent square for clubs without a badge. It must be added first, as the
    // index 0 is what the lookup below falls back on.
    escudos.add(vazio);
    static_cast<TGxImageColumn*>(grid1->ColumnByName("esc1"))->Images = &escudos;
    static_cast<TGxImageColumn*>(grid1->ColumnByName("esc2"))->Images = &escudos;
    grid1->BeginUpdate();
    grid1->ClearRows();
    // Gives the index of the club's small badge in the list. The first badge found gets 1, the
    // next 2, and a missing one shares the blank 0.
    auto escudo = [&](int t) {
        const QPixmap p = miniescudo(w, t);
        return p.isNull() ? 0 : escudos.add(p);
    };
    for (const LinhaResultado& l : linhas_) {
        const int r = grid1->AddRow(1);
        grid1->SetCellTextByVariant("sumula", r, QString::number(l.sumula));
        // A heading puts its text in the first club's column and leaves the other columns unset.
        if (l.sumula < 0) {
            grid1->SetCellTextByVariant("time1", r, qs(l.cabecalho));
            continue;
        }
        const auto nome = [&](int t) {
            return w.timeValido(t) ? qs(w.times[size_t(t)].nome.utf8()) : QString();
        };
        grid1->SetCellTextByVariant("esc1", r, QString::number(escudo(l.time1)));
        grid1->SetCellTextByVariant("time1", r, nome(l.time1));
        grid1->SetCellTextByVariant("placar", r, qs(l.placar));
        grid1->SetCellTextByVariant("time2", r, nome(l.time2));
        grid1->SetCellTextByVariant("esc2", r, QString::number(escudo(l.time2)));
    }
    grid1->EndUpdate();
}

void TForm67::grid1SelectCell(int row) {
    // Choosing a heading changes nothing: the match already shown stays on the right.
    if (row < 0 || row >= int(linhas_.size()) || linhas_[size_t(row)].sumula < 0) return;
    mostrapartida(linhas_[size_t(row)].sumula);
}

void TForm67::mostrapartida(int sumula) {
    World& w = mundo();
    sumula_ = sumula;
    // The vz:: is needed because the method's own name hides the free function that gathers the
    // match's details.
    const DetalhePartida d = vz::mostrapartida(w, sumula, formatSettings().decimalSeparator);
    mostraescudo(esc1, w, d.time1);
    mostraescudo(esc2, w, d.time2);
    auto nome = [&](int t) {
        return w.timeValido(t) ? escapamarkup(w.times[size_t(t)].nome.utf8()) : std::string();
    };
    nome1->setHTMLText("<P align=\"left\">" + sombra(nome(d.time1)) + "</P>");
    nome2->setHTMLText("<P align=\"right\">" + sombra(nome(d.time2)) + "</P>");
    placar->setHTMLText("<P align=\"center\">" + sombra(d.placar) + "</P>");
    penaltis->setHTMLText("<P align=\"center\">" + sombra(d.penaltis) + "</P>");
    lb_estadio->setHTMLText("<P align=\"center\">" + sombra(escapamarkup(d.estadio)) + "</P>");
    // The crowd and the gate appear or disappear together, by the one flag of the details.
    lb_publico->setVisible(d.mostrapublico);
    lb_renda->setVisible(d.mostrapublico);
    lb_publico->setHTMLText(sombra(d.publico));
    lb_publico->setToolTip(qs(d.dicapublico));
    lb_renda->setHTMLText("<P align=\"right\">" + sombra(d.renda) + "</P>");
    // The label puts the column stops at its scale, as its font.
    auto linha = [](const std::string& a, const char* rotulo, const std::string& b) {
        return "<shad>" + a + "<IND x=\"60\">" + rotulo + "<IND x=\"190\">" + b + "</shad><BR>";
    };
    auto n = [](int v) { return std::to_string(v); };
    // Possession comes as ready text and has no caption between its two values; the other lines
    // are built from the counters of each side.
    estatisticas->setHTMLText(
        qs(linha(d.posse1, "", d.posse2) +
           linha(n(d.finalizacoes[0]), "Finalizações", n(d.finalizacoes[1])) +
           linha(n(d.roubadas[0]), "Roubadas bola", n(d.roubadas[1])) +
           linha(n(d.passeserrados[0]), "Passes errados", n(d.passeserrados[1])) +
           linha(n(d.faltas[0]), "Faltas cometidas", n(d.faltas[1]))));
    for (int k = 0; k < 2; ++k)
        (k == 0 ? taticas1 : taticas2)
            ->setHTMLText(qs("<P align=\"center\"><shad>" + d.estilo[k] + "<BR>" + d.ataque[k] +
                             "<BR>" + d.marcacao[k] + "</shad></P>"));
    // These texts go in as they come from the details, with no escaping here, because they are
    // already markup.
    escalacao1->Caption().SetHTMLText(d.escalacao[0]);
    escalacao2->Caption().SetHTMLText(d.escalacao[1]);
    cartoes1->Caption().SetHTMLText(d.cartoes[0]);
    cartoes2->Caption().SetHTMLText(d.cartoes[1]);
    gols->Caption().SetHTMLText(d.gols);
    // The texts were set on the captions, not through the panels, so each panel is asked to
    // repaint itself.
    for (QWidget* p :
         std::initializer_list<QWidget*>{escalacao1, escalacao2, cartoes1, cartoes2, gols})
        p->update();
}

void TForm67::bt2Click() {
    // The standings (kinds below 7) or the tournament's groups, modally.
    const auto& formas = registeredForms();
    // The form is looked up by name in the registry, so this screen needs no knowledge of its
    // class. Kind 6 opens TForm36 and kind 7 opens TForm78; a name that is not registered does
    // nothing.
    const auto it = formas.find(mundo().geral.tipo < 7 ? "TForm36" : "TForm78");
    if (it == formas.end()) return;
    screen::setCursor(screen::crHourGlass);
    Form* f = it->second(this);
    // The cursor goes back to normal before the modal screen opens, or the hourglass would stay on
    // while it is in use.
    screen::setCursor(screen::crDefault);
    if (f) f->showModal();
}

void TForm67::bt3Click() {
    // The button, the Return key and the timer can all arrive here. The flag lets the first
    // through, since a second call would run continuadia again for the same screen.
    if (continuou_) return;
    continuou_ = true;
    Timer1->setEnabled(false);
    // The day's next step is passed as a function, so seguetemporada decides when to run it and
    // has this form at hand.
    seguetemporada(*this, [](World& w) { return continuadia(w); });
}

Form* abrerelatorio() {
    // No owner is passed, and the form is shown with showForm(), not as a modal one; the caller
    // gets the pointer.
    auto* f = new TForm67();
    f->showForm();
    return f;
}

VZ_FORM(TForm67, "the day's report after a round", "`report`",
        [](QWidget* o) { return new TForm67(o); });

}  // namespace vz
