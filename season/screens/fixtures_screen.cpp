/*
 * Shows the matches of one round in a grid and lets the user move between competitions, countries,
 * states and rounds. The view is the pair tipo_ and chave_: the competition's kind, and the
 * country row, state or block within it. A competition button goes through abrevisao, which stores
 * the pair, refills the round list c1 and selects an entry; selecionaentrada turns that entry into
 * a round and a turno, and mostrarodada fills the grid from them. Each grid row keeps its fixture
 * number in a hidden column, and a double click starts from that number alone.
 */
#include "season/screens/fixtures_screen.h"

#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/bracket_screens.h"
#include "season/screens/competition_kit.h"
#include "season/views/fixtures_view.h"
#include "shell/country_record.h"
#include "shell/name_tables.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

constexpr int kLargura = 543, kAltura = 552;
constexpr int kBotaoY = 42, kBotaoL = 81, kBotaoA = 25;
constexpr int kBotoesX[6] = {16, 102, 188, 275, 361, 448};
// Without the state championships the continental buttons close up.
constexpr int kBotoesSemEstadualX[4] = {120, 224, 328, 432};
constexpr TColor kCabecalho = 0xAED7FF;  // RGB 255, 215, 174
constexpr TColor kSelecao = clGreen;

const char* const kTextos[] = {
    "Rodada:",                                             // 0
    "(duplo clique pra ver info de partidas já jogadas)",  // 1
    "Tabela 2ª fase",                                      // 2
};

// Column indexes, in the order the constructor adds the columns. Cells are read by these indexes
// but written by column name, so a column added, removed or moved must change here too, or
// GetCellString reads the wrong cell.
enum Coluna { cVazia, cEscudo1, cTime1, cPlacar, cTime2, cEscudo2, cPublico, cRenda, cFim, cId };

QString adjetivoestado(int s) { return qs(std::string(nomeSeguro(adjetivosestados, s))); }

}  // namespace

TForm63::TForm63(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), w_(mundo()) {
    setObjectName("Form63");
    molduratabela(this, kLargura, kAltura);

    // layout: ours where the design gives no place (the picture, the note,
    // the arrows' size).
    imagemtitulo(this, "TABELA DE JOGOS", (kLargura - 190) / 2, 4);
    GradButton1 = botaofechar(this, 496, 8);
    GradButton1->onClick = [this] { closeForm(); };

    // Each entry holds the address of a button member, so the loop below can create the button and
    // store it there; the click handlers can be attached only after that loop.
    struct Botao {
        TGradButton** b;
        const char* nome;
        const char* texto;
    } botoes[6] = {{&btnac, "btnac", "Nacional"},        {&btestadual, "btestadual", "Estadual"},
                   {&btlib, "btlib", "Libertadores"},    {&btsul, "btsul", "Sul-Americana"},
                   {&bteuro, "bteuro", "Liga Campeões"}, {&btuefa, "btuefa", "Copa UEFA"}};
    for (int k = 0; k < 6; ++k)
        *botoes[k].b = botaocompeticao(this, botoes[k].nome, botoes[k].texto, kBotoesX[k], kBotaoY,
                                       kBotaoL, kBotaoA);
    btnac->onClick = [this] { btnacClick(); };
    btestadual->onClick = [this] { btestadualClick(); };
    // The first number becomes tipo_ and the second chave_: Libertadores and Liga Campeões share
    // kind 4 and differ only in the block.
    btlib->onClick = [this] { btcontinentalClick(4, 1); };
    btsul->onClick = [this] { btcontinentalClick(6, 1); };
    bteuro->onClick = [this] { btcontinentalClick(4, 2); };
    btuefa->onClick = [this] { btcontinentalClick(6, 2); };

    combopais = listafigura(this, "combopais", 16, 75, 100);
    combopais->onChange = [this] { combopaisChange(); };
    combo1 = listafigura(this, "combo1", 120, 75, 100);
    combo1->onChange = [this] { combo1Change(); };
    bt1 = botaocompeticao(this, "bt1", kTextos[2], 232, 72, 89, 25);
    bt1->SetColorScheme(csNeoSun);
    bt1->onClick = [this] { bt1Click(); };
    auto* rodada = novorotulo(this, kTextos[0]);
    rodada->setObjectName("Label1");
    rodada->setFont(makeFont("Tahoma", 8, true));
    rodada->setFontColor(clWhite);
    rodada->setTransparent(true);
    rodada->setGeometry(326, 78, 48, 16);
    c1 = listafigura(this, "c1", 376, 76, 153);
    c1->setDropDownCount(25);
    c1->onChange = [this] { c1Click(); };

    t1 = criagrade(this, "t1", 14, 104, 515, 409, 20, 18);
    t1->SelectionColor = kSelecao;
    t1->SetHighlightedTextColor(clWhite);
    auto& cols = t1->Columns();
    auto texto = [&](const char* nome, const char* cabecalho, int largura, TAlignment a) {
        auto* c = cols.Add<TGxTextColumn>(nome);
        c->Header().SetCaption(cabecalho);
        c->SetWidth(largura);
        c->SetAlignment(a);
        c->Header().SetAlignment(taCenter);
        return c;
    };
    auto figura18 = [&](const char* nome) {
        auto* c = cols.Add<TGxImageColumn>(nome);
        c->SetWidth(30);
        c->SetAlignment(taCenter);
        // Both badge columns share figuras_, so a badge cell holds an index into that list, good
        // only until mostrarodada rebuilds it.
        c->Images = &figuras_;
        return c;
    };
    texto("gxvazio", "", 10, taLeftJustify)->SetVisible(false);
    figura18("gxescudo1");
    texto("gxtime1", "", 90, taRightJustify);
    texto("gxplacar", "", 40, taCenter);
    texto("gxtime2", "", 90, taLeftJustify);
    figura18("gxescudo2");
    texto("gxpublico", "Público", 100, taCenter);
    texto("gxrenda", "Renda", 100, taCenter);
    texto("gxfim", "", 20, taLeftJustify);
    auto* id = cols.Add<TGxNumberColumn>("gxid");
    id->SetWidth(10);
    id->SetVisible(false);
    // Header rows (no home club) in their own colour.
    t1->OnCellColoring = [this](int, int row, TColor& cor, TColor&, TCellState estado) {
        if (row < 0 || row >= t1->GetRowCount()) return;
        // A header row's text goes into gxtime2, so an empty gxtime1 is what marks it; a selected
        // row keeps the selection colour.
        QString casa;
        t1->GetCellString(cTime1, row, casa);
        if (casa.isEmpty() && !(estado & csSelected)) cor = kCabecalho;
    };
    t1->OnCellDblClick = [this](int, int) { t1DblClick(); };

    bt3 = botaocompeticao(this, "bt3", "<", 414, 520, 50, 25);
    bt3->onClick = [this] { bt3Click(); };
    GradButton3 = botaocompeticao(this, "GradButton3", ">", 470, 520, 50, 25);
    GradButton3->onClick = [this] { GradButton3Click(); };
    lbrodada = novorotulo(this);
    lbrodada->setObjectName("lbrodada");
    lbrodada->setGeometry(200, 528, 206, 16);
    lbrodada->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbrodada->setFont(makeFont("Tahoma", 9, true));
    lbrodada->setFontColor(clYellow);
    lbrodada->setTransparent(true);
    auto* nota = novorotulo(this, kTextos[1]);
    nota->setObjectName("Label2");
    nota->setFont(makeFont("Tahoma", 7));
    nota->setFontColor(clWhite);
    nota->setTransparent(true);
    nota->setGeometry(16, 516, 300, 14);

    // Runs last: it fills, hides and moves the controls made above and opens the first view, which
    // writes to the grid.
    FormCreate();
}

void TForm63::FormCreate() {
    const AberturaJogos a = aberturajogos(w_);
    linhapais_ = a.linhapais;
    if (w_.paises.size() >= 2) {
        preenchepaises(combopais, w_);
        combopais->setItemIndex(linhapais_);
    } else {
        combopais->hide();
    }
    btlib->setVisible(a.continental1);
    bteuro->setVisible(a.continental1);
    btsul->setVisible(a.continental2);
    btuefa->setVisible(a.continental2);
    if (!a.estadual) {
        btestadual->hide();
        // All four are moved, shown or not, so each has its place whichever are visible. The step
        // is 104, which leaves a gap of 23 between buttons 81 wide.
        TGradButton* continentais[4] = {btlib, btsul, bteuro, btuefa};
        for (int k = 0; k < 4; ++k) continentais[k]->move(kBotoesSemEstadualX[k], kBotaoY);
    } else {
        estado_ = a.estado;
        // estadoslista_ has the states in the list's order, so combo1Change can turn an entry's
        // index back into a state.
        estadoslista_ = preencheestados(combo1, w_, adjetivoestado);
        // The entry whose caption is the state's adjective.
        for (size_t i = 0; i < estadoslista_.size(); ++i)
            if (combo1->itemText(static_cast<int>(i)) == adjetivoestado(estado_))
                combo1->setItemIndex(static_cast<int>(i));
    }
    if (a.tipo == 3)
        btestadualClick();
    else
        btnacClick();
}

// The common path of the competition buttons. tipo_ and chave_ must be stored first, because
// preencherodadas and selecionaentrada work from them. The list is refilled before the selection,
// since the entry from rodadaatual is an index into the new list.
void TForm63::abrevisao(int tipo, int chave, TGradButton* botao, TColorScheme visual) {
    for (TGradButton* b : {btnac, btestadual, btlib, btsul, bteuro, btuefa})
        b->SetColorScheme(b == botao ? visual : csNeoSilver);
    tipo_ = tipo;
    chave_ = chave;
    preencherodadas();
    const RodadaAtual r = rodadaatual(w_, tipo);
    // Only kinds 4 and 6 can show the second-phase button, and only when rodadaatual reports a
    // second phase.
    bt1->setVisible((tipo == 4 || tipo == 6) && r.segundafase);
    selecionaentrada(r.entrada);
}

void TForm63::btnacClick() {
    // A list with nothing selected gives -1, taken here as row 0; with fewer than two countries
    // the list was never filled and row 0 is used outright.
    linhapais_ = w_.paises.size() >= 2 ? std::max(combopais->itemIndex(), 0) : 0;
    combopais->setVisible(w_.paises.size() >= 2);
    combo1->hide();
    abrevisao(1, linhapais_, btnac, csGrass);
}

void TForm63::btestadualClick() {
    combo1->show();
    combopais->hide();
    abrevisao(3, estado_, btestadual, csGrass);
}

void TForm63::btcontinentalClick(int tipo, int bloco) {
    combopais->hide();
    combo1->hide();
    TGradButton* b = tipo == 4 ? (bloco == 1 ? btlib : bteuro) : (bloco == 1 ? btsul : btuefa);
    abrevisao(tipo, bloco, b, bloco == 1 ? csGrass : csNeoGrass);
}

void TForm63::preencherodadas() {
    c1->clear();
    for (const std::string& e : entradasrodadas(w_, tipo_)) c1->addItem(qs(e));
}

int TForm63::entrada() const { return c1->itemIndex(); }

// Moves c1 and the grid together, so a caller need only find the entry.
void TForm63::selecionaentrada(int e) {
    c1->setItemIndex(e);
    const RodadaTurno r = rodadadaentrada(w_, tipo_, e);
    mostrarodada(r.rodada, r.turno);
}

void TForm63::mostrarodada(int rodada, int turno) {
    // The list starts afresh with each round, so badges do not pile up. Slots 0 and 1 are filled
    // before any badge, which leaves 0 free to mean that a club has none.
    figuras_.clear();
    figuras_.add(QPixmap());  // picture 0: nothing
    QPixmap vazia(18, 18);
    vazia.fill(Qt::transparent);
    figuras_.add(vazia);
    lbrodada->setCaption(qs(legendarodada(rodada, turno)));
    const auto linhas = jogosdarodada(w_, {tipo_, chave_}, rodada, turno);
    t1->BeginUpdate();
    t1->ClearRows();
    // A badge is drawn only when its file is a true 18 x 18 picture.
    auto escudo = [&](int time) {
        const QPixmap p = escudopequeno(w_, time);
        return p.isNull() ? 0 : figuras_.add(p);
    };
    for (const LinhaJogo& l : linhas) {
        const int r = t1->AddRow(1);
        // Written before the header test so that header rows carry their number too; partidas and
        // t1DblClick read it from both kinds of row.
        t1->SetCellTextByVariant("gxid", r, QString::number(l.partida));
        if (l.cabecalho) {
            t1->SetCellTextByVariant("gxtime2", r, qs(l.texto));
            continue;
        }
        t1->SetCellTextByVariant("gxescudo1", r, QString::number(escudo(l.time1)));
        t1->SetCellTextByVariant("gxtime1", r, nomeclube(w_, l.time1));
        t1->SetCellTextByVariant("gxplacar", r, qs(l.placar));
        t1->SetCellTextByVariant("gxtime2", r, nomeclube(w_, l.time2));
        t1->SetCellTextByVariant("gxescudo2", r, QString::number(escudo(l.time2)));
        t1->SetCellTextByVariant("gxpublico", r, qs(l.publico));
        t1->SetCellTextByVariant("gxrenda", r, qs(l.renda));
    }
    t1->EndUpdate();
}

std::vector<int> TForm63::partidas() const {
    std::vector<int> r;
    for (int k = 0; k < t1->GetRowCount(); ++k) {
        QString s;
        t1->GetCellString(cId, k, s);
        r.push_back(s.toInt());
    }
    return r;
}

void TForm63::bt3Click() {
    const int e = entrada();
    // Entry 0 is the first and -1 means none selected; neither has a previous one.
    if (e <= 0) return;
    selecionaentrada(entradaanterior(e));
}

void TForm63::GradButton3Click() {
    const int e = entrada();
    const int p = proximaentrada(w_, tipo_, e);
    // An unchanged entry means there is nowhere to go, so the grid is left as it is.
    if (p == e) return;
    selecionaentrada(p);
}

void TForm63::c1Click() { selecionaentrada(std::max(c1->itemIndex(), 0)); }

void TForm63::bt1Click() {
    auto* f = new TForm69(this, tipo_ == 6 ? 6 : 4);
    preencheatela(f);
    f->showModal();
}

void TForm63::t1DblClick() {
    const int r = t1->GetSelectedRow();
    if (r < 0 || r >= t1->GetRowCount()) return;
    // The lines of the last fill are not kept, so one is rebuilt from the hidden number: only
    // partida and cabecalho are set, with -2 taken as a header. Any other field sumuladalinha came
    // to read would hold just its default.
    LinhaJogo l;
    QString s;
    t1->GetCellString(cId, r, s);
    l.partida = s.toInt();
    l.cabecalho = l.partida == -2;
    abresumula(this, sumuladalinha(w_, l), 1);
}

void TForm63::combopaisChange() {
    const int i = combopais->itemIndex();
    if (i < 0) return;
    linhapais_ = i;
    // Setting chave_ directly is enough because combopais is visible only in the national view,
    // where tipo_ is 1. The round list needs no refill: its entries are asked for by tipo_, not by
    // country.
    chave_ = i;
    selecionaentrada(rodadaatual(w_, 1).entrada);
}

void TForm63::combo1Change() {
    const int i = combo1->itemIndex();
    if (i < 0 || i >= static_cast<int>(estadoslista_.size())) return;
    estado_ = estadoslista_[static_cast<size_t>(i)];
    chave_ = estado_;
    // The new state's first round; the round list keeps its entry.
    mostrarodada(1, 1);
}

VZ_FORM(TForm63, "a competition's fixtures", "`fixtures`",
        [](QWidget* o) { return new TForm63(o); });

}  // namespace vz
