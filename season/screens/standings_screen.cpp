/*
 * Builds the standings window and switches between three panels stacked on one spot: national
 * divisions, state groups and continental groups. The constructor creates panels, buttons and
 * empty tables, then FormCreate picks the opening competition and fills them from the world. Later
 * clicks and combo changes first update the shared selection (tipo_, europa_, linhapais_, estado_)
 * and then call a fill method that reads it. A fill asks the view functions for rows, turns them
 * into drawn rows with linhasdesenho and hands them to the TabelaClassificacao controls; the world
 * is only read.
 */
#include "season/screens/standings_screen.h"

#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/competition_kit.h"
#include "season/screens/standings_table.h"
#include "season/views/standings_view.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/name_tables.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/state_championship_record.h"
#include "shell/world.h"

namespace vz {

namespace {

// The form's design.
constexpr int kLargura = 794, kAltura = 564;
constexpr TColor kFundo = clGreen;
// Red sits in the low byte of a TColor: 0x03, 0x92, 0x32 read from the right give 3, 146, 50.
constexpr TColor kPainel = 0x329203;  // RGB 3, 146, 50
constexpr int kPainelX = 18, kPainelY = 64, kPainelL = 743, kPainelA = 467;
constexpr int kBotaoY = 35, kBotaoL = 85, kBotaoA = 25, kBotaoX = 25, kBotaoPasso = 100;
constexpr int kNomeNacional = 123, kNomeContinental = 136, kEscudo = 18;
// The links start at 467 - 30 = 437, just below a 20-row table, which runs from y 33 to 431 when
// its first rank cell stands at 52.
constexpr int kLinkY = kPainelA - 30, kLinkL = 100, kLinkA = 18;
constexpr int kLinkX[3] = {383, 484, 585};

// The competition buttons by tag (2 and 5 have none).
const char* const kBotoes[9] = {nullptr,         "Nacional",      nullptr,
                                "Estadual",      "Libertadores",  nullptr,
                                "Sul-Americana", "Liga Campeões", "Liga Europa"};

// Where the tables stand in their panels (the first rank cell).
constexpr int kNacionais2[4][2] = {{10, 52}, {383, 52}, {383, 52}, {383, 52}};
// Two by two: a 10-row table is 208 high with its header, so the upper pair ends at 241 and the
// lower pair, whose header starts at 251, ends at 459, inside the panel's 467.
constexpr int kNacionais4[4][2] = {{10, 52}, {383, 52}, {10, 270}, {383, 270}};
constexpr int kEstaduaisY[4] = {92, 92, 260, 260};
// Steps of about 103 leave a few pixels between groups: four rows and a header take 94.
constexpr int kContinentaisY[4] = {62, 165, 268, 372};
// The right-hand groups: at 385 their last column ends one pixel past the
// panel's edge, which cuts that pixel off.
constexpr int kContinentalDireita = 385;
// The state tables' x by the number of groups (layoutestaduais).
constexpr int kEstaduaisX[4][4] = {
    {210, 383, 10, 383}, {10, 383, 10, 383}, {10, 383, 210, 383}, {10, 383, 10, 383}};

QString divisao(int d) { return QString::number(d) + "ª divisão"; }

QString legendaestado(int s) {
    return qs(std::string(nomeSeguro(siglasestados, s)) + " - " +
              std::string(nomeSeguro(adjetivosestados, s)));
}

// Spans the panel's width so that the centred text stays centred whatever the caption's length.
Label* titulopainel(QWidget* painel, const QString& nome, int y) {
    auto* l = novorotulo(painel);
    l->setObjectName(nome);
    l->setGeometry(0, y, kPainelL - 2, 18);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(makeFont("Tahoma", 10, true));
    l->setFontColor(clYellow);
    l->setTransparent(true);
    return l;
}

}  // namespace

// The order matters: tables, combos and captions are children of the panels, so the panels come
// first, and FormCreate comes last because it fills every control made before it.
TForm36::TForm36(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), w_(mundo()) {
    setObjectName("Form36");
    setClientSize(kLargura, kAltura);
    setColor(kFundo);
    tileBackground = true;
    closeOnKey(Qt::Key_Escape);

    auto* moldura = new Shape(this);
    moldura->setObjectName("Shape1");
    moldura->setBounds(7, 8, 778, 545);
    moldura->brushClear = true;
    moldura->penColor = clYellow;

    Button1 = botaofechar(this, 736, 35);
    Button1->onClick = [this] { closeForm(); };

    // All panels share one rectangle and start hidden; FormCreate shows the first one, and
    // GradButton1Click keeps a single one visible.
    auto painel = [this](const QString& nome) {
        auto* p = new Panel(this);
        p->setObjectName(nome);
        p->setBounds(kPainelX, kPainelY, kPainelL, kPainelA);
        p->setColor(kPainel);
        p->setBevel(Panel::None);
        p->hide();
        return p;
    };
    painel1_ = painel("Panel1");
    painel3_ = painel("Panel3");
    painel4_ = painel("Panel4");
    titulo1_ = titulopainel(painel1_, "Label1", 5);
    titulo3_ = titulopainel(painel3_, "Label3", 12);
    titulo4_ = titulopainel(painel4_, "Label4", 5);

    // Counts only the buttons really made, so the tags without one leave no gap: tag 3 takes
    // column 1 at x 125, tag 8 column 5 at x 525.
    int coluna = 0;
    for (int tag = 1; tag <= 8; ++tag) {
        if (!kBotoes[tag]) continue;
        TGradButton* b =
            botaocompeticao(this, QString("GradButton%1").arg(tag + 1), kBotoes[tag],
                            kBotaoX + kBotaoPasso * coluna++, kBotaoY, kBotaoL, kBotaoA);
        b->tag = tag;
        b->onClick = [this, tag] { GradButton1Click(tag); };
        botoes_[static_cast<size_t>(tag)] = b;
    }

    combopais = listafigura(painel1_, "combopais", 600, 6, 129);
    combopais->onChange = [this] { combopaisChange(); };
    combo1 = listafigura(painel3_, "combo1", 500, 10, 129);
    combo1->onChange = [this] { combo1Change(); };

    criatabelasnacionais();
    criatabelasestaduais();
    criatabelascontinentais();
    FormCreate();
}

// Format 4 has room for four 10-row tables at once. Otherwise the tables have 20 rows and
// divisions 2 to 4 share the right-hand place, where only one may be visible at a time.
void TForm36::criatabelasnacionais() {
    const bool formato4 = w_.geral.formato == 4;
    const int linhas = formato4 ? 10 : 20;
    for (int d = 1; d <= 4; ++d) {
        auto* t = new TabelaClassificacao(painel1_, linhas, kEscudo, kNomeNacional);
        t->setObjectName(QString("tabela%1").arg(d));
        const auto& pos = formato4 ? kNacionais4[d - 1] : kNacionais2[d - 1];
        t->posiciona(pos[0], pos[1]);
        t->setTitulo(divisao(d));
        nacionais_[static_cast<size_t>(d - 1)] = t;
    }
    // In format 4 links_ stays null, so code that touches the links must check the format first.
    if (formato4) return;
    const char* const nomes[3] = {"labelt", "labelt2", "labelt3"};
    for (int k = 0; k < 3; ++k) {
        auto* l = new TGradButton(painel1_);
        l->setObjectName(nomes[k]);
        l->setCaption("Ver " + divisao(k + 2));
        QFont f = makeFont("Tahoma", 8, true, false, true);
        l->setFont(f);
        l->SetColorScheme(csNeoDesert);
        l->setGradient(true);
        l->setBounds(kLinkX[k], kLinkY, kLinkL, kLinkA);
        l->setCursorNumber(screen::crHandPoint);
        // k is captured by value, since the loop variable is gone when the click comes; k = 0
        // opens division 2.
        l->onClick = [this, k] { verdivisao(k + 2); };
        links_[static_cast<size_t>(k)] = l;
    }
}

void TForm36::criatabelasestaduais() {
    for (int g = 1; g <= 4; ++g) {
        auto* t = new TabelaClassificacao(painel3_, 6, kEscudo, kNomeNacional);
        t->setObjectName(QString("estadual%1").arg(g));
        // A provisional place, using the four-group row of kEstaduaisX; layoutestaduais moves the
        // tables once the state's number of groups is known.
        t->posiciona(kEstaduaisX[3][g - 1], kEstaduaisY[g - 1]);
        t->setTitulo(divisao(g));
        // Level 1 sends two to the final, the others one up; the last goes down.
        std::vector<TColor> cores(6, coreszona[kZonaNormal]);
        cores[0] = coreszona[kZonaAcesso];
        if (g == 1) cores[1] = coreszona[kZonaAcesso];
        cores[5] = coreszona[kZonaRebaixamento];
        // Gives the six empty rows their zone colours, seen until setLinhas replaces the rows and
        // their colours together.
        t->limpa(cores);
        estaduais_[static_cast<size_t>(g - 1)] = t;
    }
}

void TForm36::criatabelascontinentais() {
    for (int g = 1; g <= 8; ++g) {
        auto* t = new TabelaClassificacao(painel4_, 4, kEscudo, kNomeContinental);
        t->setObjectName(QString("grupo%1").arg(g));
        t->posiciona(g <= 4 ? 10 : kContinentalDireita, kContinentaisY[(g - 1) % 4]);
        // With 136-pixel names a table is 359 wide, so at x 385 it would reach 744; it is narrowed
        // to 358 to end at the panel's 743.
        if (t->x() + t->width() > kPainelL) t->resize(kPainelL - t->x(), t->height());
        t->setTitulo("Grupo " + QString::number(g));
        t->setFonteNomes(makeFont("Arial", 8));
        t->limpa({coreszona[kZonaAcesso], coreszona[kZonaAcesso], clWhite, clWhite});
        continentais_[static_cast<size_t>(g - 1)] = t;
    }
}

// Sets the opening selection and fills the panels. The national panel is filled whatever the
// opening competition, because a click on its button shows it without filling it again.
void TForm36::FormCreate() {
    const AberturaClassificacao a = aberturaclassificacao(w_);
    europa_ = false;
    linhapais_ = 0;
    tipo_ = a.tipo;
    botoes_[3]->setVisible(a.estadual);
    // The South American and European cups go in pairs: tags 4 and 7 depend on one flag, 6 and 8
    // on the other.
    for (int tag : {4, 7}) botoes_[static_cast<size_t>(tag)]->setVisible(a.continental1);
    for (int tag : {6, 8}) botoes_[static_cast<size_t>(tag)]->setVisible(a.continental2);
    // tipo_ indexes a button here and a panel below without a null check, so the opening type must
    // be one that has both.
    botoes_[static_cast<size_t>(tipo_)]->SetColorScheme(csGrass);

    // The national panel opens on the country of the club on turn.
    if (w_.paises.size() < 2) {
        combopais->hide();
    } else {
        // The list is filled before its index is set; linhapais_ is the row in that list and also
        // the index checked against w_.paises.
        preenchepaises(combopais, w_);
        linhapais_ = linhapaisinicial(w_);
        combopais->setItemIndex(linhapais_);
    }
    preenchenacionais();
    titulo1_->setCaption(qs(tabelasnacionais(w_, linhapais_).titulo));

    // With the state championships off, estado_ stays -1 and the state fill returns at once.
    if (w_.geral.estaduaison) {
        estado_ = estadoinicialclassificacao(w_);
        // estadoslista_ holds the state number behind each combo row, so a row index must go
        // through it and is never used as a state itself.
        estadoslista_ = preencheestados(combo1, w_, legendaestado);
        for (size_t i = 0; i < estadoslista_.size(); ++i)
            if (estadoslista_[i] == estado_) combo1->setItemIndex(static_cast<int>(i));
        titulo3_->setCaption(qs(tituloestadual(estado_)));
        preencheestaduais();
    }
    // europa_ is still false here, so a continental opening shows block 1.
    if (tipo_ == 4 || tipo_ == 6) preenchecontinentais();
    painel(tipo_ == 6 ? 4 : tipo_)->show();
}

// Accepts button tags as well as types: the four continental tags share one panel. A number
// without a panel gives null.
Panel* TForm36::painel(int n) const {
    switch (n) {
    case 1: return painel1_;
    case 3: return painel3_;
    case 4:
    case 6:
    case 7:
    case 8: return painel4_;
    default: return nullptr;
    }
}

Label* TForm36::titulo(int n) const {
    switch (n) {
    case 1: return titulo1_;
    case 3: return titulo3_;
    case 4: return titulo4_;
    default: return nullptr;
    }
}

// Also puts the right-hand place back on division 2, with its link highlighted, so a change of
// country drops the division chosen through verdivisao.
void TForm36::preenchenacionais() {
    const TabelasNacionais t = tabelasnacionais(w_, linhapais_);
    const bool formato4 = w_.geral.formato == 4;
    const int n = t.numdivisoes;
    if (!formato4) {
        for (int k = 0; k < 3; ++k) {
            links_[static_cast<size_t>(k)]->setVisible(t.ver[k]);
            links_[static_cast<size_t>(k)]->SetColorScheme(k == 0 ? csGrass : csNeoDesert);
        }
        links_[2]->setEnabled(t.ver4ativo);
    }
    for (int d = 1; d <= 4; ++d) {
        TabelaClassificacao* tab = nacionais_[static_cast<size_t>(d - 1)];
        // Format 2 with one division: the right-hand place keeps its caption
        // and legend, its rows hidden.
        tab->setVisible(formato4 ? (d <= 2 || d <= n) : (d <= 2));
        // Only division 2 outside format 4 can lose its rows: with n = 1 its table stays visible
        // but draws no rows.
        tab->setLinhasVisiveis(formato4 || d != 2 || n >= 2);
        // The two callbacks turn a club index into its name and badge; linhasdesenho pads the list
        // up to t.linhas.
        tab->setLinhas(linhasdesenho(
            t.divisoes[static_cast<size_t>(d - 1)], t.linhas,
            [this](int c) { return nomeclube(w_, c); },
            [this](int c) { return escudopequeno(w_, c); }));
    }
}

// Swaps the table in the right-hand place; division 1 is left alone. Tables are indexed from
// division 1 and links from division 2, hence k - 1 and k - 2. It uses links_, so it must not be
// called in format 4.
void TForm36::verdivisao(int d) {
    for (int k = 2; k <= 4; ++k) {
        nacionais_[static_cast<size_t>(k - 1)]->setVisible(k == d);
        links_[static_cast<size_t>(k - 2)]->SetColorScheme(k == d ? csGrass : csNeoDesert);
    }
}

// Fills just the tables of the groups the state has, then lets layoutestaduais hide the others.
void TForm36::preencheestaduais() {
    if (estado_ < 0) return;
    // The free function below needs its vz:: prefix because the member tabelaestadual(int) hides
    // it.
    const int grupos = std::clamp<int>(w_.estaduais[estado_].numgrupos, 0, 4);
    for (int g = 1; g <= grupos; ++g)
        estaduais_[static_cast<size_t>(g - 1)]->setLinhas(linhasdesenho(
            vz::tabelaestadual(w_, estado_, g), 6, [this](int c) { return nomeclube(w_, c); },
            [this](int c) { return escudopequeno(w_, c); }));
    layoutestaduais();
}

void TForm36::layoutestaduais() {
    // The lower bound is 1 here, not 0 as in the fill, because grupos - 1 picks a row of
    // kEstaduaisX; a state with no groups still places one table.
    const int grupos = estado_ >= 0 ? std::clamp<int>(w_.estaduais[estado_].numgrupos, 1, 4) : 1;
    for (int g = 1; g <= 4; ++g) {
        TabelaClassificacao* t = estaduais_[static_cast<size_t>(g - 1)];
        t->posiciona(kEstaduaisX[grupos - 1][g - 1], kEstaduaisY[g - 1]);
        t->setVisible(g <= grupos);
    }
}

// Reads tipo_ and europa_, so both must be set before the call. The caption changes even when the
// groups are not drawn yet.
void TForm36::preenchecontinentais() {
    const int tipo = tipo_ == 6 ? 6 : 4;
    const int bloco = europa_ ? 2 : 1;
    titulo4_->setCaption(qs(titulocontinental(w_, tipo, bloco)));
    // Before the first draw the tables stay as they are.
    if (!gruposcontinentaissorteados(w_)) return;
    for (int g = 1; g <= 8; ++g)
        continentais_[static_cast<size_t>(g - 1)]->setLinhas(linhasdesenho(
            vz::tabelacontinental(w_, tipo, bloco, g), 4,
            [this](int c) { return nomeclube(w_, c); },
            [this](int c) { return escudopequeno(w_, c); },
            [this](int c) {
                // The country becomes the name's hint; a country number of 0 or less gives none.
                const int pais = w_.times[static_cast<size_t>(c)].pais;
                return pais > 0 ? qs(std::string(nomeSeguro(nomespaises, pais))) : QString();
            }));
}

// Tags out of range or without a button are ignored before anything changes.
void TForm36::GradButton1Click(int tag) {
    if (tag < 1 || tag > 8 || !botoes_[static_cast<size_t>(tag)]) return;
    for (TGradButton* b : botoes_)
        if (b) b->SetColorScheme(csNeoSilver);
    botoes_[static_cast<size_t>(tag)]->SetColorScheme(csGrass);
    // Tags 7 and 8 are the European side of types 4 and 6: tag 8 gives tipo_ 6 with europa_ true,
    // which the fill reads as type 6, block 2.
    tipo_ = tag == 7 ? 4 : tag == 8 ? 6 : tag;
    // The continental panel serves four competitions, so it is refilled on each click; the other
    // two panels keep what they last showed. europa_ keeps its value on tags 1 and 3.
    if (tag >= 4) {
        europa_ = tag >= 7;
        preenchecontinentais();
    }
    // Looked up by the tag, not by tipo_; both lead to the same panel.
    Panel* mostrado = painel(tag);
    for (Panel* p : {painel1_, painel3_, painel4_}) p->setVisible(p == mostrado);
    combopais->setVisible(tag == 1 && w_.paises.size() > 1);
}

void TForm36::combopaisChange() {
    screen::setCursor(screen::crHourGlass);
    const int i = combopais->itemIndex();
    // An index outside the country list, such as -1 for no selection, keeps the former country.
    if (i >= 0 && i < static_cast<int>(w_.paises.size())) linhapais_ = i;
    titulo1_->setCaption(qs(tabelasnacionais(w_, linhapais_).titulo));
    preenchenacionais();
    screen::setCursor(screen::crDefault);
}

// No valid row means no change at all, so estado_ keeps a number taken from estadoslista_.
void TForm36::combo1Change() {
    const int i = combo1->itemIndex();
    if (i < 0 || i >= static_cast<int>(estadoslista_.size())) return;
    estado_ = estadoslista_[static_cast<size_t>(i)];
    titulo3_->setCaption(qs(tituloestadual(estado_)));
    preencheestaduais();
}

VZ_FORM(TForm36, "a competition's standings", "`standings`",
        [](QWidget* o) { return new TForm36(o); });

}  // namespace vz
