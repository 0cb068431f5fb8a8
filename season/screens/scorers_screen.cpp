/*
 * Lists top scorers in a grid, either for one competition or over whole careers. combo1 picks an
 * entry of competicoes_, and combo1Select branches on its type: 0 goes to melhoresdesempre, the
 * others to artilhariacompeticao, which also depends on the country row linhapais_ and the state
 * estado_. Both end in preenche, which fills one of two pairs of goal and match columns, with
 * mostracolunas showing the matching pair. Each row stores its player's number, which a double
 * click hands to abrejogador.
 */
#include "season/screens/scorers_screen.h"

#include <QFontMetrics>

#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "season/screens/competition_kit.h"
#include "season/views/standings_view.h"
#include "shell/country_record.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/world.h"

namespace vz {

// Hook that opens a player by number. It is empty until set from outside, and t1DblClick tests it
// because calling an empty std::function throws.
std::function<void(QWidget*, int)> TForm20::abrejogador;

namespace {

constexpr int kLargura = 492, kAltura = 503;
constexpr int kNotaX = 64, kLinkX = 344;  // the note and "clique aqui"
constexpr TColor kSelecao = clGreen;
constexpr TColor kLink = 0x7ED7E7;

const char* const kTextos[] = {
    "Ver:",                                                   // 0
    "mostrando apenas os 100 primeiros, para mostrar todos",  // 1
    "clique aqui",                                            // 2
};

QString nomeestado(int s) { return qs(std::string(nomeSeguro(nomesestados, s))); }

}  // namespace

TForm20::TForm20(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::OwnerCenter}), w_(mundo()) {
    setObjectName("Form20");
    molduratabela(this, kLargura, kAltura);
    // The screen closes on its "X" and on Enter, not on Esc.
    fechacomenter(this);

    // layout: ours for the picture's place.
    Image1 = imagemtitulo(this, "ARTILHEIROS", (kLargura - 190) / 2, 10);
    GradButton1 = botaofechar(this, 440, 16);
    GradButton1->onClick = [this] { closeForm(); };

    auto* ver = novorotulo(this, kTextos[0]);
    ver->setObjectName("Label3");
    ver->setFont(makeFont("Tahoma", 8, true));
    ver->setFontColor(clWhite);
    ver->setTransparent(true);
    ver->setGeometry(32, 76, 30, 16);
    combo1 = listafigura(this, "combo1", 64, 64, 177);
    combo1->onChange = [this] { combo1Select(); };
    combopais = listafigura(this, "combopais", 360, 64, 113);
    combopais->onChange = [this] { combopaisChange(); };
    combo2 = listafigura(this, "combo2", 328, 64, 145);
    combo2->onChange = [this] { combo2Change(); };

    t1 = criagrade(this, "t1", 22, 112, 451, 369, 19, 18);
    t1->SelectionColor = kSelecao;
    t1->SetHighlightedTextColor(clWhite);
    auto* pos = t1->Columns().Add<TGxIncrementColumn>("ncpos");
    pos->SetWidth(25);
    pos->SetAlignment(taRightJustify);
    colunatexto(t1, "gxjogador", "Jogador", 130, taLeftJustify);
    colunatexto(t1, "gxclube", "Clube", 100, taLeftJustify);
    colunanumero(t1, "gxgols", "Gols", 60);
    colunanumero(t1, "gxjogos", "Jogos", 60);
    // preenche writes the player's number to both gxjogid and gxid; jogadores reads it back from
    // gxid.
    colunanumero(t1, "gxjogid", "", 60, false);
    // The career totals' headers are longer than "Gols" and "Jogos".
    colunanumero(t1, "gxgolst", "Total Gols ", 76, false);
    colunanumero(t1, "gxjogost", "Total Jogos", 76, false);
    colunanumero(t1, "gxid", "", 60, false);
    linhasalternadas(t1);
    t1->OnCellDblClick = [this](int, int) { t1DblClick(); };

    Label2 = novorotulo(this, kTextos[1]);
    Label2->setObjectName("Label2");
    Label2->setFont(makeFont("Tahoma", 8));
    Label2->setFontColor(clWhite);
    Label2->setTransparent(true);
    Label2->setGeometry(kNotaX, 484, 278, 16);
    Label1 = novorotulo(this, kTextos[2]);
    Label1->setObjectName("Label1");
    Label1->setFont(makeFont("Tahoma", 8, true, false, true));
    Label1->setFontColor(kLink);
    Label1->setTransparent(true);
    Label1->setGeometry(kLinkX, 484, 70, 16);
    Label1->setCursorNumber(screen::crHandPoint);
    Label1->onClick = [this] { Label1Click(); };
    // Comes after the captions and fonts are set, since it measures the texts with them.
    dispoe();

    FormCreate();
}

// The controls at their design places, whatever the form's size (the main
// screen makes it fill a small screen); the note and its link as wide as
// their texts.
void TForm20::dispoe() {
    // The 4 extra pixels keep the text from being cut at its edge. The note starts at 64 and the
    // link at 344, so a note text wider than 276 would run into the link.
    const int nota = QFontMetrics(Label2->font()).horizontalAdvance(Label2->caption()) + 4;
    const int link = QFontMetrics(Label1->font()).horizontalAdvance(Label1->caption()) + 4;
    Label2->setGeometry(kNotaX, 484, nota, 16);
    Label1->setGeometry(kLinkX, 484, link, 16);
}

// Repeated here because the constructor's call comes before its caller can resize the form.
void TForm20::formShow() { dispoe(); }

void TForm20::FormCreate() {
    if (w_.paises.size() < 2) {
        combopais->hide();
        linhapais_ = 0;
    } else {
        preenchepaises(combopais, w_);
        linhapais_ = linhapaisinicial(w_);
        combopais->setItemIndex(linhapais_);
    }
    // Reads linhapais_, so the country must be settled first, and it must fill competicoes_ before
    // combo1Select looks up an entry.
    competicoesdopais();
    combo2->hide();
    // Without state championships estadoslista_ stays empty, and combo2Change then finds no valid
    // entry and returns.
    if (w_.geral.estaduaison) {
        estadoslista_ = preencheestados(combo2, w_, nomeestado);
        estado_ = estadoinicialartilharia(w_);
        for (size_t i = 0; i < estadoslista_.size(); ++i)
            if (estadoslista_[i] == estado_) combo2->setItemIndex(static_cast<int>(i));
    }
    combo1->setItemIndex(0);
    combo1Select();
}

void TForm20::competicoesdopais() {
    // The vz:: is needed because the method's own name hides the free function. combo1 is filled
    // in the order of competicoes_, so an entry's index serves for both.
    competicoes_ = vz::competicoesdopais(w_, linhapais_);
    combo1->clear();
    for (const auto& c : competicoes_) combo1->addItem(qs(c.nome));
}

// With sempre true the career totals replace the competition's columns, and the note with its link
// appears; with false it is the reverse.
void TForm20::mostracolunas(bool sempre) {
    t1->ColumnByName("gxgols")->SetVisible(!sempre);
    t1->ColumnByName("gxjogos")->SetVisible(!sempre);
    t1->ColumnByName("gxgolst")->SetVisible(sempre);
    t1->ColumnByName("gxjogost")->SetVisible(sempre);
    Label1->setVisible(sempre);
    Label2->setVisible(sempre);
}

void TForm20::combo1Select() {
    const int i = combo1->itemIndex();
    if (i < 0 || i >= static_cast<int>(competicoes_.size())) return;
    const CompeticaoArtilharia& c = competicoes_[static_cast<size_t>(i)];
    combo2->setVisible(c.tipo == 3);
    // Type 0 is the career list, which takes no country, so the country list goes; for the other
    // types artilhariacompeticao decides whether it shows.
    if (c.tipo == 0) {
        combopais->hide();
        melhoresdesempre(false);
    } else {
        artilhariacompeticao(c);
    }
}

void TForm20::artilhariacompeticao(const CompeticaoArtilharia& c) {
    screen::setCursor(screen::crHourGlass);
    mostracolunas(false);
    combopais->setVisible(competicaodopais(c) && w_.paises.size() > 1);
    // competicaoartilharia combines the chosen entry with the current country and state, so
    // linhapais_ and estado_ must be up to date before this method is called.
    preenche(vz::artilhariacompeticao(w_, competicaoartilharia(w_, c, linhapais_, estado_)), false);
    screen::setCursor(screen::crDefault);
}

void TForm20::melhoresdesempre(bool todos) {
    screen::setCursor(screen::crHourGlass);
    // Shows the note and link in every case, so hiding them for the full list has to come after
    // this call.
    mostracolunas(true);
    preenche(vz::melhoresdesempre(w_, todos ? 0 : kLimiteMelhores), true);
    // With every scorer shown the note and its link go.
    if (todos) {
        Label1->hide();
        Label2->hide();
    }
    screen::setCursor(screen::crDefault);
}

void TForm20::preenche(const std::vector<artilheirosort_>& linhas, bool sempre) {
    t1->BeginUpdate();
    t1->ClearRows();
    for (const artilheirosort_& a : linhas) {
        const int r = t1->AddRow(1);
        // A number that is no valid player gives an empty name instead of an index outside
        // jogadores; the row still appears with its goals and matches.
        const std::string nome = w_.jogadorValido(a.jogador)
                                     ? w_.jogadores[static_cast<size_t>(a.jogador)].nome.utf8()
                                     : std::string();
        t1->SetCellTextByVariant("gxjogador", r, qs(nome));
        t1->SetCellTextByVariant("gxclube", r, qs(clubeartilheiro(w_, a.time)));
        t1->SetCellTextByVariant(sempre ? "gxgolst" : "gxgols", r, QString::number(a.gols));
        t1->SetCellTextByVariant(sempre ? "gxjogost" : "gxjogos", r, QString::number(a.jogos));
        t1->SetCellTextByVariant("gxjogid", r, QString::number(a.jogador));
        t1->SetCellTextByVariant("gxid", r, QString::number(a.jogador));
    }
    t1->EndUpdate();
}

// One player number per row in grid order, so a row's index is also its index in the result. The
// column is found by name and survives a change in column order.
std::vector<int> TForm20::jogadores() const {
    std::vector<int> r;
    const int col = t1->ColumnByName("gxid")->GetIndex();
    for (int k = 0; k < t1->GetRowCount(); ++k) {
        QString s;
        t1->GetCellString(col, k, s);
        r.push_back(s.toInt());
    }
    return r;
}

void TForm20::combopaisChange() {
    const int i = combopais->itemIndex();
    if (i < 0 || i >= static_cast<int>(w_.paises.size())) return;
    linhapais_ = i;
    // A chosen league division or cup shows the new country's (the same
    // division, or its cup); then the competition list is built again for
    // the new country with its first entry selected.
    const int escolhida = combo1->itemIndex();
    // Must run before the list is rebuilt, because escolhida is an index into the old
    // competicoes_. linhapais_ is already the new row, so the scorers fetched are the new
    // country's.
    if (escolhida >= 0 && escolhida < static_cast<int>(competicoes_.size()) &&
        competicaodopais(competicoes_[static_cast<size_t>(escolhida)]))
        artilhariacompeticao(competicoes_[static_cast<size_t>(escolhida)]);
    competicoesdopais();
    combo1->setItemIndex(0);
}

void TForm20::combo2Change() {
    const int i = combo2->itemIndex();
    if (i < 0 || i >= static_cast<int>(estadoslista_.size())) return;
    estado_ = estadoslista_[static_cast<size_t>(i)];
    // The entry is written out instead of looked up in combo1: combo1Select shows combo2 only for
    // type 3, so the competition is already known.
    artilhariacompeticao({"Estadual", 3, 1, 0});
}

void TForm20::Label1Click() { melhoresdesempre(true); }

void TForm20::t1DblClick() {
    const int r = t1->GetSelectedRow();
    const auto j = jogadores();
    // The selected row may be negative when nothing is selected, so it is checked before it
    // indexes j.
    if (r < 0 || r >= static_cast<int>(j.size())) return;
    if (abrejogador) abrejogador(this, j[static_cast<size_t>(r)]);
}

VZ_FORM(TForm20, "a competition's top scorers", "`scorers`",
        [](QWidget* o) { return new TForm20(o); });

}  // namespace vz
