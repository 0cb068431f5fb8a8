/*
 * Builds two windows about one club, the season record and the trophy room, from rows and texts
 * that the career core hands over ready to show. Each constructor creates its controls empty and
 * ends with FormCreate, which reads the world and fills them, so every control must exist before
 * that call. The record's grid handlers style a row by the text in its cells, not by a list kept
 * beside it. The trophy window walks its trophies from left to right and gives each one of seven
 * picture and label slots made in advance.
 */
#include "career/screens/club_record_screen.h"

#include <algorithm>

#include "career/club_history.h"
#include "career/screens/trophy_pictures.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "season/screens/competition_kit.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/manager_record.h"
#include "shell/screens/consultas.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

// The code below picks these by index, so a new text goes at the end or the indexes in both
// constructors and in FormCreate have to move with it.
const char* const kTextos[] = {
    "Retrospecto",                 // 0
    "Títulos",                     // 1
    "(galeria de troféus vazia)",  // 2
};

// Blue sits in the high byte and red in the low one: 0xC1FFFF is blue C1, green FF, red FF.
constexpr TColor kTemporadaFundo = 0xC1FFFF;  // #FFFFC1 (BGR)
constexpr TColor kTemporadaTexto = 0x800000;  // navy (BGR)

// An invalid club or an empty path leaves the picture untouched, which in a window just built
// means no badge.
void poebrasao(Image* i, const World& w, int time) {
    if (!w.timeValido(time)) return;
    const std::string caminho = caminhoescudo(w, time, pastasdados());
    if (!caminho.empty()) mostrafigura(i, caminho);
}

}  // namespace

// --- TForm55 --------------------------------------------------------------------

// layout: ours: the badge and the club's name across the top, the seasons'
// list below, the titles line at the foot.
TForm55::TForm55(QWidget* owner, int time)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}),
      w_(mundo()),
      time_(time) {
    constexpr int kLargura = 780, kAltura = 530;
    setObjectName("Form55");
    setCaption(QString::fromUtf8(kTextos[0]));
    molduratabela(this, kLargura, kAltura, clGreen, false);  // no drawn frame
    closeOnKey(Qt::Key_Escape);

    escudo = new Image(this);
    escudo->setObjectName("escudo");
    escudo->setBounds(16, 4, 60, 60);
    escudo->center = true;  // the badge at its own size
    Label5 = criarotulo(this, "Label5", "", 86, 18, 14);
    Label5->setFont(makeFont("Tahoma", 14, true));
    // The label is created without text, so it gets a fixed box here for the name that
    // mostrahistorico writes later.
    Label5->setGeometry(86, 18, 440, 28);
    GradButton2 = botaofechar(this, kLargura - 49, 16);
    GradButton2->onClick = [this] { GradButton2Click(); };

    Grid = gradetabela(this, "Grid", 16, 68, kLargura - 32, 382, 19, 18);
    colunatexto(Grid, "ano", "Ano", 44);
    colunatexto(Grid, "campeonato", "Campeonato", 150, taLeftJustify);
    colunatexto(Grid, "colocacao", "Colocação", 140, taLeftJustify);
    // These headings double as the column names, and mostrahistorico fills the cells by the same
    // six strings; change one and the other must follow.
    for (const char* c : {"J", "V", "D", "E", "GP", "GC"}) colunatexto(Grid, c, c, 32);
    colunatexto(Grid, "tecnicos", "Técnicos", 200, taLeftJustify);
    colunanumero(Grid, "anoid", "", 40, false);
    linhasalternadas(Grid);
    // A season's row: bold navy on light yellow.
    auto temporada = [this](int row) {
        // A row outside the grid counts as no season, so neither handler below reads a cell that
        // isn't there.
        if (row < 0 || row >= Grid->GetRowCount()) return false;
        QString ano;
        Grid->GetCellString(Grid->ColumnByName("ano")->GetIndex(), row, ano);
        // The year cell alone decides: this works as long as retrospecto fills "ano" in the
        // season's row and leaves it empty in the competition rows under it.
        return !ano.isEmpty();
    };
    // Takes over the colouring handler already on the grid, so this line has to stay after
    // linhasalternadas. The new handler calls the old one first and then overrides its colour for
    // season rows.
    auto alternadas = Grid->OnCellColoring;
    Grid->OnCellColoring = [temporada, alternadas](int col, int row, TColor& cor, TColor& linha,
                                                   TCellState estado) {
        if (alternadas) alternadas(col, row, cor, linha, estado);
        // A selected row is left with the colour it already has, so the selection stays visible on
        // season rows too.
        if (temporada(row) && !(estado & csSelected)) cor = kTemporadaFundo;
    };
    Grid->OnCellFormating = [temporada](int, int row, TColor& cor, uint8_t& estilo,
                                        TCellState estado) {
        if (!temporada(row)) return;
        // Bold is added to the style bits already there and holds for selected rows as well; only
        // the navy text gives way to the selection.
        estilo |= fsBold;
        if (!(estado & csSelected)) cor = kTemporadaTexto;
    };

    Label1 = criarotulo(this, "Label1", "", 16, 460, 10);
    Label1->setGeometry(16, 460, 200, 20);
    Label2 = criarotulo(this, "Label2", "", 16, 482, 9);
    Label2->setGeometry(16, 482, kLargura - 32, 40);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    FormCreate();
}

// With no valid club the window stays empty: no name, no badge, no rows. The "Títulos" heading is
// written only when there is a titles line to stand over.
void TForm55::FormCreate() {
    if (time_ < 0 || !w_.timeValido(time_)) return;
    mostrahistorico();
    const std::string linha = linhatitulos(w_, time_);
    Label1->setText(linha.empty() ? QString() : QString::fromUtf8(kTextos[1]));
    Label2->setText(qs(linha));
}

void TForm55::mostrahistorico() {
    Label5->setText(nomeclube(w_, time_));
    poebrasao(escudo, w_, time_);
    const std::vector<LinhaRetrospecto> linhas = retrospecto(w_, time_);
    // The seasons that cannot be read are told in a box, not in a row of
    // zeros.
    if (linhas.size() == 1 && linhas[0].ilegivel) {
        // An unreadable history arrives as a single row flagged ilegivel, whose tecnicos field
        // carries the message instead of managers. The box opens while the constructor is still
        // running, and the return leaves only this method: FormCreate goes on to the titles line.
        Grid->ClearRows();
        messageBox(qs(linhas[0].tecnicos), QString(), MB_OK | MB_ICONWARNING);
        return;
    }
    // The unreadable case returns above this line, so each BeginUpdate here meets its EndUpdate.
    Grid->BeginUpdate();
    Grid->ClearRows();
    for (const LinhaRetrospecto& l : linhas) {
        const int r = Grid->AddRow(1);
        Grid->SetCellTextByVariant("ano", r, qs(l.ano));
        Grid->SetCellTextByVariant("campeonato", r, qs(l.campeonato));
        Grid->SetCellTextByVariant("colocacao", r, qs(l.colocacao));
        const int numeros[] = {l.j, l.v, l.d, l.e, l.gp, l.gc};
        const char* colunas[] = {"J", "V", "D", "E", "GP", "GC"};
        // numeros and colunas run in parallel: k = 2 writes l.d under "D", k = 3 writes l.e under
        // "E". Reorder both or neither.
        for (int k = 0; k < 6; ++k)
            Grid->SetCellTextByVariant(colunas[k], r, QString::number(numeros[k]));
        Grid->SetCellTextByVariant("tecnicos", r, qs(l.tecnicos));
        Grid->SetCellTextByVariant("anoid", r, QString::number(l.anoid));
    }
    Grid->EndUpdate();
    // Clears the selection, since a selected season row would miss its yellow and navy.
    Grid->SetSelectedRow(-1);
}

void TForm55::GradButton2Click() { closeForm(); }

// --- TForm74 --------------------------------------------------------------------

namespace {
constexpr int kTopoTrofeus = 120;
constexpr int kAlturaTrofeus = 170;  // the tallest trophy fits above the labels
}  // namespace

// layout: ours: the badge and the club's name across the top, the trophies
// standing in a row from the left, each with its name and count under it.
TForm74::TForm74(QWidget* owner, int time)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}),
      w_(mundo()),
      time_(time) {
    constexpr int kLargura = 800, kAltura = 380;
    setObjectName("Form74");
    molduratabela(this, kLargura, kAltura, clGreen, false);  // no drawn frame

    escudoimg = new Image(this);
    escudoimg->setObjectName("escudoimg");
    escudoimg->setBounds(22, 16, 64, 64);
    escudoimg->center = true;  // the badge at its own size
    Label1 = criarotulo(this, "Label1", "", 100, 24, 16);
    Label1->setFont(makeFont("Tahoma", 16, true));
    Label1->setGeometry(100, 24, 400, 32);
    GradButton1 = botaofechar(this, kLargura - 49, 16);
    GradButton1->onClick = [this] { GradButton1Click(); };

    lbvazia = criarotulo(this, "lbvazia", QString::fromUtf8(kTextos[2]), 22, 180, 12);
    // The box spans the whole window from x = 0, so that centring the text in it centres it in the
    // window; the position given at creation no longer counts.
    lbvazia->setGeometry(0, 180, kLargura, 24);
    lbvazia->setAlignment(Qt::AlignCenter);
    lbvazia->hide();
    // Slots count from 1, so index 0 of the three arrays stays null and must not be used.
    // Everything starts hidden and mostratrofeu shows just the slots it fills.
    for (int s = 1; s <= 7; ++s) {
        figuras[size_t(s)] = new Image(this);
        figuras[size_t(s)]->setObjectName(QString("trofeu%1").arg(s));
        figuras[size_t(s)]->hide();
        // The names start at 120 + 170 + 8 = 298 and the counts 34 lower, at 332; with a height of
        // 18 they end at 350, inside the 380 of the window.
        const int y = kTopoTrofeus + kAlturaTrofeus + 8;
        lab[size_t(s)] = criarotulo(this, QString("lab%1").arg(s), "", 0, y, 9);
        lab[size_t(s)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lab[size_t(s)]->setWordWrap(true);
        lab[size_t(s)]->hide();
        labc[size_t(s)] = criarotulo(this, QString("labc%1").arg(s), "", 0, y + 34, 10);
        labc[size_t(s)]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        labc[size_t(s)]->hide();
    }

    FormCreate();
}

// An invalid club leaves the window blank, without even the empty-gallery text, which is for a
// valid club with no trophies.
void TForm74::FormCreate() {
    if (!w_.timeValido(time_)) return;
    poebrasao(escudoimg, w_, time_);
    Label1->setText(nomeclube(w_, time_));
    const std::vector<Trofeu> t = trofeus(w_, time_);
    if (t.empty()) {
        lbvazia->show();
        return;
    }
    int x = 22;
    for (const Trofeu& r : t) {
        const QPixmap figura = figuratrofeu(r.figura);
        mostratrofeu(r.slot, x + r.desloca, qs(r.nome), figura, qs(r.contagem));
        // The next trophy starts after this picture and its own gap: from x = 22, a picture 60
        // wide with espaco 20 puts the next at 102. desloca shifts only the trophy it belongs to,
        // since it is not added to x.
        x += figura.width() + r.espaco;
    }
}

// Fills one slot and shows it. The slot chooses the controls and x alone the place, so the order
// on screen is that of the list, not of the slot numbers. Two trophies with the same slot would
// share the controls and the later one would win.
void TForm74::mostratrofeu(int slot, int x, const QString& nome, const QPixmap& figura,
                           const QString& contagem) {
    // Keeps out index 0, which holds null, and anything past the arrays. The caller still moves x
    // on, so a skipped trophy leaves its gap.
    if (slot < 1 || slot > 7) return;
    Image* i = figuras[size_t(slot)];
    i->setPicture(figura);
    i->setBounds(x, kTopoTrofeus, figura.width(), figura.height());
    i->show();
    Label* l = lab[size_t(slot)];
    l->setText(nome);
    // The height on screen set by the constructor is kept. The name gets 15 pixels more than the
    // picture, the count below exactly its width.
    l->setGeometry(x, l->y(), figura.width() + 15, 32);
    l->show();
    Label* c = labc[size_t(slot)];
    c->setText(contagem);
    c->setGeometry(x, c->y(), figura.width(), 18);
    c->show();
}

void TForm74::GradButton1Click() { closeForm(); }

// The club is read from consultas::timehistorico when the window is created, not at registration,
// so it has to be set before the window is opened.
VZ_FORM(TForm55,
        "a club's record (\"Retrospecto\"): its last 21 seasons by competition with placings and "
        "managers, its titles",
        "`clubrecord`", [](QWidget* o) { return new TForm55(o, consultas::timehistorico); });

// Takes its club from the same variable as TForm55, so both windows open on the club last set
// there.
VZ_FORM(TForm74, "a club's trophy room: one trophy per kind of title won, with the count",
        "`trophies`", [](QWidget* o) { return new TForm74(o, consultas::timehistorico); });

}  // namespace vz
