/*
 * Lets a national coach search for players, build a squad and commit it. "Procurar" reads the
 * controls through filtro(), hands the filter to the call-up rules and fills the left grid. The
 * rows of both grids carry the player's row number in gxid, which selecionado() reads back when a
 * player is moved. The squad itself lives in convocacao_: the rules change it,
 * preencheconvocados() redraws the right grid from it, and atualiza() sets the buttons and
 * counters after each step. The screen closes with mrOk once the squad is committed.
 */
#include "matchday/screens/callup_screen.h"

#include <QString>

#include "controls/grid/edit.h"
#include "controls/grid/grid.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/screens/match_kit.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/characteristics.h"
#include "shell/club_record.h"
#include "shell/markup_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/search_filters.h"
#include "shell/world.h"

namespace vz {

namespace {

// The screen's fixed texts.
const char* const kTitulo = "Busca de jogadores para convocação";
// Fixed text: the limits themselves are applied by the call-up rules, so a change there needs a
// change here.
const char* const kLimite = "Você pode convocar até 20 jogadores de linha e 3 goleiros";
const char* const kNome = "Nome:";
const char* const kEstrelas = "Só mostrar estrelas";
const char* const kProcurar = "Procurar";
const char* const kProcurando = "Procurando ...";
const char* const kContinuar = "Continuar >>";

// TColor keeps blue in the high byte and red in the low one, so this is rgb(10, 60, 20).
constexpr TColor kFundo = 0x143C0A;  // under the background picture, when it is missing
constexpr int kEscudo = 64;          // the badge's box

TMarkupLabel* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int w,
                     int h = 18, int pontos = 8) {
    auto* l = new TMarkupLabel(pai);
    l->setObjectName(nome);
    l->setBounds(x, y, w, h);
    l->setTransparent(true);
    l->setFont(CanvasFont{makeFont("Tahoma", pontos, true), clWhite, 0});
    l->setShadowColor(clBlack);
    l->setShadowOffset(1);
    // The text is taken as markup, so a name from the data must be escaped by the caller, as the
    // national team's is.
    l->setHTMLText(sombra(texto));
    return l;
}

// A filter's list with its caption on its left, on its last item
// ("Qualquer").
TVzComboBox* lista(QWidget* pai, const char* nome, const char* legenda, int x, int y,
                   FiltroLista itens) {
    // The caption sits 5 lower than the list to line up with its text, and the list starts 112 to
    // the right of it. With x = 20 the list begins at 132, in line with the name box.
    return listafiltro(pai, nome, QString::fromUtf8(legenda), QRect(x, y + 5, 110, 18),
                       QPoint(x + 112, y), 150, itensfiltro(itens));
}

QString letraposicao(int posicao) {
    // The first letter of the position's name; a position outside 0..4 gives an empty cell instead
    // of reading past the table.
    return posicao >= 0 && posicao < 5 ? qs(posicoes[size_t(posicao)].substr(0, 1)) : QString();
}

// The squad's columns keep the list's order (the order of the commit): a
// header click sorts nothing.
void semordenacao(TGxGrid* g) {
    for (int c = 0; c < g->Columns().ColumnCount(); ++c) {
        TGxCustomColumn* col = g->Columns().ColumnAt(c);
        // Clears the sort bit and leaves the column's other options as they were.
        col->SetOptions(col->Options() & ~coCanSort);
    }
}

}  // namespace

// layout: ours (800 x 600 design space, scaled to the screen and centred
// across it). The national team and the filters on top; the players found on
// the left, the squad on the right, ">>" and "<<" between them.
TForm77::TForm77(QWidget* owner, int selecao)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), selecao_(selecao) {
    setObjectName("Form77");
    setClientSize(800, 600);
    setColor(kFundo);
    tileBackground = true;
    const World& w = mundo();

    criapainel(this, "painel", 8, 8, 784, 200);
    imgescudo = new Image(this);
    imgescudo->setObjectName("imgescudo");
    imgescudo->setBounds(20, 16, kEscudo, kEscudo);
    imgescudo->center = true;
    lbselecao = rotulo(this, "lbselecao", {}, 96, 16, 420, 30, 16);
    lbtitulo = rotulo(this, "lbtitulo", QString::fromUtf8(kTitulo), 96, 50, 420, 22, 11);
    lblimite = rotulo(this, "lblimite", QString::fromUtf8(kLimite), 96, 76, 420, 18, 8);

    // The filters: name, position and characteristics on the left; strength,
    // age and value on the right, the idols' box and "Procurar" under them.
    rotulo(this, "lbnome", QString::fromUtf8(kNome), 20, 107, 110);
    edtnome = new TGxEdit(this);
    edtnome->setObjectName("edtnome");
    edtnome->setBounds(132, 102, 150, 22);
    edtnome->SetFont(CanvasFont{makeFont("Tahoma", 9), clWindowText, 0});
    edtnome->setMaxLength(20);
    cbposicao = lista(this, "cbposicao", "Posição:", 20, 128, FiltroLista::posicao);
    cbcaract1 = lista(this, "cbcaract1", "Característica 1:", 20, 154, FiltroLista::caracteristica);
    cbcaract2 = lista(this, "cbcaract2", "Característica 2:", 20, 180, FiltroLista::caracteristica);
    cbforca = lista(this, "cbforca", "Força:", 420, 102, FiltroLista::forca);
    cbidade = lista(this, "cbidade", "Idade:", 420, 128, FiltroLista::idade);
    cbvalor = lista(this, "cbvalor", "Valor:", 420, 154, FiltroLista::valor);
    ckestrelas = criacaixa(this, "ckestrelas", QString::fromUtf8(kEstrelas), 420, 182, 170);
    GradButton3 = criabotao(this, "GradButton3", QString::fromUtf8(kProcurar), 640, 178, 142, 26);
    GradButton3->onClick = [this] { GradButton3Click(); };

    // The players found.
    lbstatus = rotulo(this, "lbstatus", {}, 16, 216, 460);
    // gxid holds the player's row in w.jogadores. A sort moves the rows, so a row's number says
    // nothing about who is in it; the player is always found through this cell.
    gfind = criagrid(this, "gfind", 8, 238, 480, 314,
                     {{"gximg", "", 20, TipoColuna::imagem, true, true, &iconesidolo()},
                      {"gxposicao", "P", 22, TipoColuna::texto, true, true},
                      {"gxlado", "L", 22, TipoColuna::texto, true, true},
                      {"gxnome", "Jogador", 136},
                      {"gxclube", "Clube", 106},
                      {"gxforca", "Força", 44, TipoColuna::numero, true, true},
                      {"gxidade", "Idade", 44, TipoColuna::numero, true, true},
                      {"gxcarac", "Carac.", 58, TipoColuna::texto, true, true},
                      {"gxid", "", 10, TipoColuna::numero, false}});
    // A header click sorts the players found; the selection follows its
    // player.
    gfind->OnSelectCell = [this](int, int) { atualiza(); };
    // After a sort the buttons are worked out again from the row that is now selected.
    gfind->OnAfterSort = [this](int) { atualiza(); };

    GradButton1 = criabotao(this, "GradButton1", ">>", 496, 340, 40, 30);
    GradButton1->onClick = [this] { GradButton1Click(); };
    GradButton2 = criabotao(this, "GradButton2", "<<", 496, 384, 40, 30);
    GradButton2->onClick = [this] { GradButton2Click(); };

    // The squad.
    gsel = criagrid(this, "gsel", 544, 238, 248, 314,
                    {{"gximg", "", 20, TipoColuna::imagem, true, true, &iconesidolo()},
                     {"gxposicao", "P", 22, TipoColuna::texto, true, true},
                     {"gxlado", "L", 22, TipoColuna::texto, true, true},
                     {"gxnome", "Jogador", 92},
                     {"gxforca", "F", 32, TipoColuna::numero, true, true},
                     {"gxidade", "I", 32, TipoColuna::numero, true, true},
                     {"gxid", "", 10, TipoColuna::numero, false}});
    semordenacao(gsel);
    gsel->OnSelectCell = [this](int, int) { atualiza(); };
    lbgoleiros = rotulo(this, "lbgoleiros", {}, 548, 216, 110);
    lblinha = rotulo(this, "lblinha", {}, 660, 216, 136);

    bt2 = criabotao(this, "bt2", QString::fromUtf8(kContinuar), 640, 560, 152, 32);
    bt2->onClick = [this] { bt2Click(); };

    // The national team's badge and name.
    if (w.timeValido(selecao_)) {
        mostraescudo(imgescudo, w, selecao_, QSize(kEscudo, kEscudo));
        lbselecao->setHTMLText(sombra(qs(escapamarkup(w.times[size_t(selecao_)].nome.utf8()))));
    }
    // Scaling comes before centraliza(), which compares the form's final size with the screen's.
    // atualiza() comes last and gives the buttons and counters their first state.
    scaleToScreen();
    escalacolunas(gfind, *this);
    escalacolunas(gsel, *this);
    centraliza();
    atualiza();
}

void TForm77::centraliza() {
    const int largura = screen::width(), altura = screen::height();
    // Nothing to do when the form already covers the screen both ways. One larger side is enough
    // to go on.
    if (largura <= width() && altura <= height()) return;
    // The content is centred across the screen, and stays at its top.
    const int dx = std::max(0, (largura - width()) / 2);
    // Direct children alone are moved, since what is inside them moves along and would otherwise
    // shift twice. On a screen 1000 wide a form of 800 moves its content by 100 and then grows to
    // 1000. If the screen is larger in height alone, the shift is 0.
    for (QWidget* c : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        c->move(c->x() + dx, c->y());
    setClientSize(std::max(largura, width()), std::max(altura, height()));
}

FiltroConvocacao TForm77::filtro() const {
    FiltroConvocacao f;
    f.nome = utf8(edtnome->text());
    // Position and characteristics go through escolhafiltro, while strength, age and value pass on
    // the chosen item's place in the list. The order of those three lists is therefore part of
    // what the search understands.
    f.posicao = escolhafiltro(cbposicao);
    f.forca = cbforca->itemIndex();
    f.idade = cbidade->itemIndex();
    f.valor = cbvalor->itemIndex();
    f.caract1 = escolhafiltro(cbcaract1);
    f.caract2 = escolhafiltro(cbcaract2);
    f.estrelas = ckestrelas->Checked();
    return f;
}

int TForm77::selecionado(TGxGrid* g) const {
    const int r = g->GetSelectedRow();
    // Covers both no selection and a selection left beyond the rows of a cleared grid.
    if (r < 0 || r >= g->GetRowCount()) return 0;
    QString id;
    g->GetCellString(g->ColumnByName("gxid")->GetIndex(), r, id);
    // Text that is not a number converts to 0, which is also the answer for no player, so callers
    // test for a result above 0.
    const int j = id.toInt();
    return mundo().jogadorValido(j) ? j : 0;
}

void TForm77::atualiza() {
    const World& w = mundo();
    const int achado = selecionado(gfind);
    // The rules are asked about a player only when one is selected. The answer depends on the
    // squad so far, which is why it is worked out again after each change of convocacao_.
    GradButton1->setEnabled(achado > 0 && podeconvocar(w, convocacao_, achado));
    GradButton2->setEnabled(selecionado(gsel) > 0);
    bt2->setEnabled(convocacao_.podecontinuar);
    // The two counters, goalkeepers and outfield players.
    lbgoleiros->setHTMLText(sombra(QString::number(convocacao_.goleiros)));
    lblinha->setHTMLText(sombra(QString::number(convocacao_.linha)));
}

void TForm77::GradButton3Click() {
    // The old rows go first, so atualiza() finds no player selected on the left and turns ">>" off
    // during the search.
    gfind->ClearRows();
    lbstatus->setHTMLText(sombra(QString::fromUtf8(kProcurando)));
    atualiza();
    // The search runs in this same call, so the pending messages are handled now to let
    // "Procurando ..." appear before it starts.
    processMessages();
    const World& w = mundo();
    // The country comes from the national team's own club row and limits the search.
    const int pais = w.timeValido(selecao_) ? w.times[size_t(selecao_)].pais : -1;
    const std::vector<int> achados = buscaconvocacao(w, pais, filtro());
    gfind->BeginUpdate();
    for (int jn : achados) {
        const jogador_& j = w.jogadores[size_t(jn)];
        const int r = gfind->AddRow(1);
        auto poe = [&](const char* coluna, const QString& v) {
            gfind->SetCellTextByVariant(coluna, r, v);
        };
        // The image column takes the icon's index as text: 1 for an idol, 0 for the others.
        poe("gximg", j.idolo ? "1" : "0");
        poe("gxposicao", letraposicao(j.posicao));
        poe("gxlado", j.lado ? "E" : "D");
        poe("gxnome", qs(j.nome.utf8()));
        // A player whose club row is not valid gets an empty club cell.
        poe("gxclube", w.timeValido(j.time) ? qs(w.times[size_t(j.time)].nome.utf8()) : QString());
        poe("gxforca", QString::number(j.forca));
        poe("gxidade", QString::number(j.idade));
        poe("gxcarac", qs(siglascaracteristicas(j.caract1, j.caract2)));
        // The cell shows the short forms of the two characteristics, and its hint gives both names
        // in full.
        gfind->CellByVariant("gxcarac", r)
            ->SetHint(nomecaracteristica(j.caract1) + "/" + nomecaracteristica(j.caract2));
        poe("gxid", QString::number(jn));
    }
    gfind->EndUpdate();
    // Replaces "Procurando ..." with the text for the number found, also when it is 0.
    lbstatus->setHTMLText(sombra(qs(textobusca(achados.size()))));
    atualiza();
}

void TForm77::preencheconvocados() {
    const World& w = mundo();
    gsel->BeginUpdate();
    // The grid is rebuilt from convocacao_.jogadores each time rather than patched row by row, so
    // it shows the squad in the order the rules keep it.
    gsel->ClearRows();
    for (int jn : convocacao_.jogadores) {
        const jogador_& j = w.jogadores[size_t(jn)];
        const int r = gsel->AddRow(1);
        auto poe = [&](const char* coluna, const QString& v) {
            gsel->SetCellTextByVariant(coluna, r, v);
        };
        poe("gximg", j.idolo ? "1" : "0");
        poe("gxposicao", letraposicao(j.posicao));
        poe("gxlado", j.lado ? "E" : "D");
        poe("gxnome", qs(j.nome.utf8()));
        poe("gxforca", QString::number(j.forca));
        poe("gxidade", QString::number(j.idade));
        poe("gxid", QString::number(jn));
    }
    gsel->EndUpdate();
}

// ">>": the player of the selected row found, when the rules still let him
// in (he is not in the squad, his place's limit is not reached).
void TForm77::GradButton1Click() {
    const int j = selecionado(gfind);
    // convoca both decides and adds. When it refuses, the squad has not been redrawn and the list
    // stays as it is.
    if (j > 0 && convoca(mundo(), convocacao_, j)) preencheconvocados();
    atualiza();
}

// "<<": the player of the selected squad row leaves the squad.
void TForm77::GradButton2Click() {
    const int j = selecionado(gsel);
    if (j > 0) {
        // The player leaves the squad first and the grid is refilled after, since the refill reads
        // convocacao_.
        desconvoca(mundo(), convocacao_, j);
        preencheconvocados();
    }
    atualiza();
}

void TForm77::bt2Click() {
    // The button is already off in this state, but the method is public and can be called without
    // it, so the condition is tested again before the commit.
    if (!convocacao_.podecontinuar) return;
    // The commit comes before the modal result, so whoever receives mrOk finds the squad already
    // in the World.
    confirmaconvocacao(mundo(), selecao_, convocacao_);
    setModalResult(mrOk);
}

// Opened through the form registry, the screen takes its national team from selecaohumana at that
// moment; code that builds the form directly passes the team itself.
VZ_FORM(TForm77,
        "the national-team call-up of a human national coach: the search of his country's club "
        "players, the squad (3 goalkeepers, 20 outfield players) and \"Continuar >>\"",
        "`callup`", [](QWidget* o) { return new TForm77(o, selecaohumana(mundo())); });

}  // namespace vz
