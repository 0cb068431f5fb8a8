/*
 * Lets the user combine filters, lists the players that match and leads from a row to that
 * player's club. The constructor builds the controls and fills paises_ in step with the country
 * list; filtro() reads them back into one FiltroBusca, which button2Click gives to buscajogadores
 * before writing a grid row per player found. Two helper columns tie the grid to its handlers:
 * gxid holds the player's index for the double click, and gxvalortmp holds the plain value by
 * which a click on the "Passe" header sorts.
 */
#include "club/screens/player_search_screen.h"

#include <QPainter>
#include <cmath>

#include "club/screens/club_browser.h"
#include "controls/grid/edit.h"
#include "controls/grid/grid.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/characteristics.h"
#include "shell/club_record.h"
#include "shell/country_record.h"
#include "shell/lookups.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/rounding.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/search_filters.h"
#include "shell/world.h"

namespace vz {

namespace {

// The screen's fixed texts.
const char* const kNome = "Nome:";
const char* const kQualquerNome = "(deixe em branco para qualquer)";
const char* const kQualquer = "Qualquer";
// The right side comes first, in line with the results, where a lado of 0 is written "D" and any
// other value "E".
const char* const kLados[] = {"Direito", "Esquerdo"};
const char* const kSoPais = "Só mostrar jogadores atuando no(a):";
const char* const kSoVenda = "Só mostrar jogadores à venda";
const char* const kSoEmprestimo = "Só mostrar disponíveis para empréstimo";
const char* const kSoIdolos = "Só mostrar ídolos dos times";
const char* const kProcurar = "Procurar";
const char* const kProcurando = "Procurando ...";

constexpr TColor kFundo = 0x143C0A;  // under the background picture, when it is missing

// The idol column's pictures (0 nothing, 1 a star) and the sale column's
// (2 a price tag, 3 nothing).
const ImageList& icones() {
    // Built on first use, because a QPixmap needs the application object to exist. It is static
    // because the grid columns are given its address and it must outlive them.
    static ImageList l = [] {
        ImageList r(16, 16);
        // The blank pictures 0 and 3 are added too, so that a cell's number is also its position
        // in the list.
        for (int i = 0; i < 4; ++i) {
            QPixmap pm(16, 16);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            if (i == 1) {
                QPolygonF estrela;
                // Ten points 36 degrees apart, alternating between radius 7 and 3, make the
                // five-pointed star. The first angle is -90 degrees and y grows downwards, so
                // point 0 is the upper tip at (8, 1.5) and point 5 is the lower notch at (8,
                // 11.5).
                for (int k = 0; k < 10; ++k) {
                    const double a = -M_PI / 2 + k * M_PI / 5;
                    const double raio = k % 2 ? 3.0 : 7.0;
                    estrela << QPointF(8 + raio * std::cos(a), 8.5 + raio * std::sin(a));
                }
                p.setPen(QColor(150, 110, 0));
                p.setBrush(QColor(255, 205, 0));
                p.drawPolygon(estrela);
            } else if (i == 2) {
                p.setPen(QColor(0, 90, 0));
                p.setBrush(QColor(60, 170, 60));
                p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
                p.setPen(Qt::white);
                QFont f("DejaVu Sans", 8);
                f.setBold(true);
                p.setFont(f);
                p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "$");
            }
            // Painting has to end before the pixmap is handed to the list.
            p.end();
            r.add(pm);
        }
        return r;
    }();
    return l;
}

// Makes a white label with a black shadow. The text goes into the markup unescaped, so a caller
// with text from the data must escape it first.
TMarkupLabel* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w,
                     int h = 18, bool negrito = true) {
    auto* l = new TMarkupLabel(pai);
    l->setObjectName(nome);
    l->setBounds(x, y, w, h);
    l->setTransparent(true);
    l->setFont(CanvasFont{makeFont("Tahoma", 8, negrito), clWhite, 0});
    l->setShadowColor(clBlack);
    l->setShadowOffset(1);
    l->setHTMLText(sombra(texto));
    return l;
}

// A filter's list with its caption on its left; the last item chosen.
TVzComboBox* lista(QWidget* pai, const char* nome, const char* legenda, int x, int y, int w,
                   const std::vector<QString>& itens, bool qualquer = true) {
    // The caption sits 3 lower than the list, to line up with its text, and the list starts 104 to
    // the right. With x = 20 the list begins at 124, the same edge as the name box.
    return listafiltro(pai, nome, QString::fromUtf8(legenda), QRect(x, y + 3, 100, 18),
                       QPoint(x + 104, y), w, itens, qualquer);
}

}  // namespace

// layout: ours
TForm27::TForm27(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("Form27");
    setClientSize(780, 580);
    setColor(kFundo);
    tileBackground = true;
    closeOnKey(Qt::Key_Escape);
    const World& w = mundo();
    // A game with a custom country has no use for choosing the club's country, so those controls
    // are hidden further down.
    const bool personalizado = w.geral.paisinicial == kPaisPersonalizado;

    criapainel(this, "painel", 8, 8, 764, 212);

    // The left column: name, position, side, characteristics.
    rotulo(this, "lbnome", QString::fromUtf8(kNome), 20, 47, 100);
    Edit1 = new TGxEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setBounds(124, 44, 150, 22);
    Edit1->SetFont(CanvasFont{makeFont("Tahoma", 9), clWindowText, 0});
    Edit1->setMaxLength(20);
    rotulo(this, "lbqualquer", QString::fromUtf8(kQualquerNome), 124, 67, 250, 16, false);
    c2 = lista(this, "c2", "Posição:", 20, 86, 150, itensfiltro(FiltroLista::posicao));
    combo_lado = lista(this, "combo_lado", "Lado:", 20, 112, 150,
                       {QString::fromUtf8(kLados[0]), QString::fromUtf8(kLados[1])});
    c5 = lista(this, "c5", "Característica 1:", 20, 138, 150,
               itensfiltro(FiltroLista::caracteristica));
    c6 = lista(this, "c6", "Característica 2:", 20, 164, 150,
               itensfiltro(FiltroLista::caracteristica));

    // The middle column: nationality, age, strength, value.
    c7 = lista(this, "c7", "Nacionalidade:", 290, 44, 140, {}, false);
    // An item's position equals the country's id, so the order must not change. The table's last
    // entry is left out and "Qualquer" takes its position, which is why the list is created empty
    // and without the helper's own closing item.
    for (int p = 0; p < kNumPaises - 1; ++p)
        c7->addItem(qs(std::string(nomespaises[size_t(p)])), bandeiras().get(p));
    c7->addItem(QString::fromUtf8(kQualquer));
    c7->setItemIndex(c7->count() - 1);
    c3 = lista(this, "c3", "Idade:", 290, 70, 140, itensfiltro(FiltroLista::idade));
    c1 = lista(this, "c1", "Força:", 290, 96, 140, itensfiltro(FiltroLista::forca));
    // The other lists open on their last item; strength opens on its first.
    c1->setItemIndex(0);
    c4 = lista(this, "c4", "Valor:", 290, 122, 140, itensfiltro(FiltroLista::valor));

    // The right column: the club's country and the flags.
    ckpais = criacaixa(this, "ckpais", QString::fromUtf8(kSoPais), 540, 44, 226);
    combopais = criacombo(this, "combopais", 560, 68, 200);
    int brasil = -1;
    for (const pais_& p : w.paises) {
        // The size is read before the push, so it is the position this country is about to take in
        // both paises_ and the list. The test for a negative value keeps the first match.
        if (p.pais == kPaisBrasil && brasil < 0) brasil = int(paises_.size());
        // Each country goes into paises_ and into the list in the same pass, even when its id has
        // no name, because filtro() uses the list's position as an index into paises_.
        paises_.push_back(p.pais);
        combopais->addItem(
            qs(std::string(p.pais >= 0 && p.pais < kNumPaises ? nomespaises[size_t(p.pais)]
                                                              : std::string_view())),
            bandeiras().get(p.pais));
    }
    // Brazil is preselected when the world has it, otherwise the first country; -1 leaves an empty
    // list with nothing chosen.
    combopais->setItemIndex(brasil >= 0 ? brasil : (paises_.empty() ? -1 : 0));
    ckpais->setChecked(true);
    ckavenda = criacaixa(this, "ckavenda", QString::fromUtf8(kSoVenda), 540, 98, 226);
    // The loan box's caption takes two lines in the column.
    ckemp = criacaixa(this, "ckemp", QString::fromUtf8(kSoEmprestimo), 540, 120, 226);
    ckemp->setBounds(540, 120, 226, 34);
    ckestrela = criacaixa(this, "ckestrela", QString::fromUtf8(kSoIdolos), 540, 154, 226);
    if (personalizado) {
        ckpais->hide();
        combopais->hide();
        // The idol box moves up into the place the hidden country box leaves free.
        ckestrela->move(ckpais->pos());
    }
    button2 = criabotao(this, "button2", QString::fromUtf8(kProcurar), 560, 184, 200, 28);
    button2->onClick = [this] { button2Click(); };

    // The results.
    gfind = criagrade(this, "gfind", 8, 228, 764, 320, 18, 18);
    // The cells of an image column hold a number that picks a picture from the list given here: a
    // country id for the flags, 0 to 3 for icones().
    colunaimagem(gfind, "gxpais", "", 22, &bandeiras());
    colunaimagem(gfind, "gximg", "", 20, &icones());
    colunatexto(gfind, "gxnome", "Jogador", 120, taLeftJustify);
    colunatexto(gfind, "gxclube", "Clube", 116, taLeftJustify);
    colunatexto(gfind, "gxposicao", "Posição", 70);
    colunatexto(gfind, "gxlado", "L", 20);
    colunanumero(gfind, "gxforca", "Força", 40);
    colunanumero(gfind, "gxidade", "Idade", 40);
    colunatexto(gfind, "gxsalario", "Salário", 70, taRightJustify);
    colunatexto(gfind, "gxpasse", "Passe", 86, taRightJustify);
    colunatexto(gfind, "gxhabilidade", "Características", 80);
    colunaimagem(gfind, "gxavenda", "A venda", 50, &icones());
    // These two untitled columns carry data for the handlers and are found by name, so renaming
    // them breaks the double click and the sort by value.
    colunanumero(gfind, "gxid", "", 10, false);
    colunanumero(gfind, "gxvalortmp", "", 10, false);
    TGxCustomColumn* passe = gfind->ColumnByName("gxpasse");
    // The cells hold formatted text, and as text 1000 would come before 900. The grid's own
    // sorting is switched off here and gfindHeaderClick sorts by the plain number instead.
    passe->SetOptions(passe->Options() & ~coCanSort);
    linhasalternadas(gfind);
    gfind->OnCellDblClick = [this](int, int) { gfindDblClick(); };
    gfind->OnHeaderClick = [this](int col) { gfindHeaderClick(col); };
    Label9 = rotulo(this, "Label9", {}, 16, 554, 500, 18);

    // The corner's "X" comes last: the window opens with the focus in the
    // name box, where a person types at once.
    btfechar = criabotao(this, "btfechar", "X", 738, 14, 26, 22);
    btfechar->onClick = [this] { setModalResult(mrCancel); };
}

FiltroBusca TForm27::filtro() const {
    FiltroBusca f;
    f.nome = utf8(Edit1->text());
    f.posicao = escolhafiltro(c2);
    f.lado = escolhafiltro(combo_lado);
    f.caract1 = escolhafiltro(c5);
    f.caract2 = escolhafiltro(c6);
    f.nacionalidade = escolhafiltro(c7);
    // Age, strength and value pass on the bare item position, so buscajogadores has to read these
    // bands in the same order as the lists show them.
    f.faixaidade = c3->itemIndex();
    f.faixaforca = c1->itemIndex();
    f.faixavalor = c4->itemIndex();
    const int p = combopais->itemIndex();
    // The whole chain of conditions decides between the country's id and -1. An unticked box, no
    // chosen item or a position outside paises_ all give -1.
    f.pais = ckpais->Checked() && p >= 0 && p < int(paises_.size()) ? paises_[size_t(p)] : -1;
    f.avenda = ckavenda->Checked();
    f.emprestimo = ckemp->Checked();
    f.idolo = ckestrela->Checked();
    return f;
}

void TForm27::button2Click() {
    screen::setCursor(screen::crHourGlass);
    gfind->ClearRows();
    Label9->setHTMLText(sombra(QString::fromUtf8(kProcurando)));
    // Lets the window paint the emptied grid and the "Procurando ..." text before the search holds
    // up the event loop.
    processMessages();
    const World& w = mundo();
    const std::vector<int> achados = buscajogadores(w, filtro());
    // Holds back the grid's updates while the rows are added; it must be matched by the EndUpdate
    // after the loop.
    gfind->BeginUpdate();
    for (int jn : achados) {
        // The indices are used without a check, as is the player's club for its name below. Both
        // rely on buscajogadores returning only existing players who belong to a club.
        const jogador_& j = w.jogadores[size_t(jn)];
        const int r = gfind->AddRow(1);
        auto poe = [&](const char* coluna, const QString& v) {
            gfind->SetCellTextByVariant(coluna, r, v);
        };
        const int32_t passe = int32_t(divarredonda(j.passe, kMoedaEscala));
        poe("gxpais", QString::number(j.nacionalidade));
        // The flag alone does not name the country, so the name becomes the cell's hint; an id
        // outside the table gets none.
        if (j.nacionalidade >= 0 && j.nacionalidade < kNumPaises)
            gfind->CellByVariant("gxpais", r)
                ->SetHint(std::string(nomespaises[size_t(j.nacionalidade)]));
        poe("gximg", j.idolo ? "1" : "0");
        poe("gxnome", qs(j.nome.utf8()));
        poe("gxclube", qs(w.times[size_t(j.time)].nome.utf8()));
        poe("gxposicao", j.posicao >= 0 && j.posicao < 5
                             ? qs(std::string(posicoes[size_t(j.posicao)]))
                             : QString());
        poe("gxlado", j.lado ? "E" : "D");
        poe("gxforca", QString::number(j.forca));
        poe("gxidade", QString::number(j.idade));
        poe("gxsalario", qs(formatanumero(int32_t(divarredonda(j.salario, kMoedaEscala)))));
        poe("gxpasse", qs(formatanumero(passe)));
        poe("gxhabilidade", qs(siglascaracteristicas(j.caract1, j.caract2)));
        gfind->CellByVariant("gxhabilidade", r)
            ->SetHint(nomecaracteristica(j.caract1) + "/" + nomecaracteristica(j.caract2));
        // Picture 2 is the price tag and 3 is blank, so a player not for sale shows an empty cell.
        poe("gxavenda", j.avenda ? "2" : "3");
        poe("gxid", QString::number(jn));
        // The same amount as in "gxpasse", without formatting, so that it can be compared as a
        // number.
        poe("gxvalortmp", QString::number(passe));
    }
    gfind->EndUpdate();
    Label9->setHTMLText(sombra(qs(textobusca(achados.size()))));
    screen::setCursor(screen::crDefault);
}

void TForm27::gfindDblClick() {
    const int r = gfind->GetSelectedRow();
    // A double click may come with no rows or no selection, and then nothing opens.
    if (gfind->GetRowCount() == 0 || r < 0 || r >= gfind->GetRowCount()) return;
    QString id;
    // Sorting moves the rows, so the player is identified by the index stored in his row and not
    // by the row's position.
    gfind->GetCellString(gfind->ColumnByName("gxid")->GetIndex(), r, id);
    const World& w = mundo();
    // Text that is not a number converts to 0; the result is checked before it is used as an
    // index.
    const int j = id.toInt();
    if (!w.jogadorValido(j)) return;
    auto* navegador = new TForm14(this, w.jogadores[size_t(j)].time);
    navegador->showForm();
}

void TForm27::gfindHeaderClick(int coluna) {
    TGxCustomColumn* c = gfind->Columns().ColumnAt(coluna);
    // Clicks on other headers are left to the grid's own sorting.
    if (!c || c->Name != "gxpasse") return;
    // The flag starts false and is flipped before sorting, so the first click puts the highest
    // values on top and the second the lowest. A new search does not reset it.
    decrescente_ = !decrescente_;
    gfind->SortColumn(gfind->ColumnByName("gxvalortmp"), !decrescente_);
}

VZ_FORM(TForm27, "the player search across every club", "`search`",
        [](QWidget* o) { return new TForm27(o); });

}  // namespace vz
