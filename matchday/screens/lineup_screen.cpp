/*
 * Shows the squad beside a pitch with 18 shirts and lets the user build the day's lineup by
 * dragging, by picking a formation or by setting tactics. The working state is e_: the constructor
 * builds the controls, FormCreate fills e_ from the career, and the drag handlers hand each change
 * to a rule function and then redraw the slots concerned from e_. Tactics, captain and free-kick
 * taker skip that path and are written to the career as soon as their list changes. The lineup
 * itself is settled on the way out: bt_irprojogoClick confirms it and passes the turn on,
 * bt_voltarClick goes back through voltaescalacao.
 */
#include "matchday/screens/lineup_screen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "controls/grid/grid.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/gradient.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "loop/main_screen_rules.h"
#include "matchday/screens/engine_test_screen.h"
#include "matchday/screens/match_kit.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/graphics.h"
#include "platform/places.h"
#include "platform/services.h"
#include "shell/characteristics.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/markup_text.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_panel.h"
#include "shell/player_record.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

// layout: the pitch panel is the kit's (match_kit.h); the column on the
// right is ours.
constexpr int kColuna = 466, kLarguraColuna = 328;
// Two buttons share the column with a gap of 6 between them: (328 - 6) / 2 = 161, so the right one
// starts at 466 + 328 - 161 = 633, which is 466 + 161 + 6.
constexpr int kLarguraBotao = (kLarguraColuna - 6) / 2;
constexpr int kLarguraLegenda = 90;
constexpr TColor kAmarelo = clYellow, kCinza = clGray;  // the screen's radial background

// The order matters: combtatClick passes the row plus one to escolheformacao as the formation
// number, so "4-4-2" in row 3 is formation 4. An entry moved here would lay out another formation.
const char* const kFormacoes[10] = {"5-4-1",       "5-3-2", "4-5-1",      "4-4-2", "4-4-2 Def.",
                                    "4-4-2 Ofen.", "4-3-3", "4-3-3 Def.", "3-5-2", "3-4-3"};
// In this list and the next two the row itself is the value kept in the club's record (estilo,
// marcacao, ataque), read back by FormCreate. Reordering the texts would change what existing
// careers show.
const char* const kEstilos[3] = {"Jogo equilibrado", "Ataque total", "Contra-ataque (retranca)"};
const char* const kMarcacoes[3] = {"Leve", "Pesada", "Muito pesada"};
const char* const kAtaques[2] = {"Pelo meio", "Pelas laterais"};
const char* const kDesenvolvedor[4] = {"Button1", "go simul", "limpa", "Button4"};
const char* const kFaltam =
    "Selecione 11 jogadores, arrastando-os da lista   sobre  as camisas.<br>Ou selecionando uma "
    "tática  automática.";

// Draws a shirt of 24 x 18 in code, with its outline in a darker shade of the body colour. A
// number of 0 gives a plain shirt without a figure.
QPixmap iconecamisa(int numero, QColor corpo, QColor texto) {
    QPixmap pm(24, 18);
    // A new QPixmap starts with undefined contents, so it has to be cleared before the painter
    // adds to it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath c;
    c.moveTo(7, 1.5);
    c.lineTo(9.5, 3);
    c.lineTo(14.5, 3);
    c.lineTo(17, 1.5);
    c.lineTo(21.5, 5.5);
    c.lineTo(19, 8);
    c.lineTo(18.5, 16.5);
    c.lineTo(5.5, 16.5);
    c.lineTo(5, 8);
    c.lineTo(2.5, 5.5);
    c.closeSubpath();
    p.setPen(QPen(corpo.darker(170), 1));
    p.setBrush(corpo);
    p.drawPath(c);
    if (numero > 0) {
        p.setFont(makeFont("Arial", 6, true));
        p.setPen(texto);
        p.drawText(QRect(4, 4, 16, 12), Qt::AlignCenter, QString::number(numero));
    }
    return pm;
}

}  // namespace

// Builds the status icons once, at the first call, and returns the same list from then on. The
// grid column keeps a pointer to it, so it has to outlive the forms. It creates pixmaps, which
// need a running GUI application, so it must not be called from a static initialiser.
const ImageList& iconesescalacao() {
    static ImageList lista = [] {
        ImageList l(24, 18);
        const QColor cores[3] = {QColor(30, 150, 50), QColor(40, 90, 200), QColor(170, 170, 170)};
        // Three series of 29 shirts (0 to 28) give the index serie * 29 + n: the blue shirt 10 is
        // 29 + 10 = 39, and the last grey one is 58 + 28 = 86. The two special icons added
        // afterwards therefore fall on 87 and 88; changing the number of shirts would shift them.
        for (int serie = 0; serie < 3; ++serie)
            for (int n = 0; n <= 28; ++n)
                l.add(iconecamisa(n, cores[serie], serie == 2 ? QColor(40, 40, 40) : Qt::white));
        // 87: unavailable (a red cross); 88: cannot be chosen (a grey bar).
        QPixmap fora(24, 18);
        fora.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is put in the list, so it is not
            // copied while still being painted on.
            QPainter p(&fora);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(7, 4), QPointF(17, 14));
            p.drawLine(QPointF(17, 4), QPointF(7, 14));
        }
        l.add(fora);
        QPixmap bloqueado(24, 18);
        bloqueado.fill(Qt::transparent);
        {
            QPainter p(&bloqueado);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(90, 90, 90), 1.5));
            p.setBrush(QColor(200, 200, 200));
            p.drawEllipse(QPointF(12, 9), 6.5, 6.5);
            p.setPen(QPen(QColor(90, 90, 90), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8.5, 9), QPointF(15.5, 9));
        }
        l.add(bloqueado);
        return l;
    }();
    return lista;
}

// Builds the whole form in the 800 x 600 design space; FormCreate scales it once everything has
// its place. The handlers are set before there is any lineup in e_, so they lean on the montando_
// flag and on range checks.
TForm87::TForm87(QWidget* owner, bool selecao) : Form(owner) {
    setObjectName("Form87");
    setClientSize(800, 600);
    Gradient1 = new TGradient(this);
    Gradient1->setObjectName("Gradient1");
    Gradient1->setBounds(0, 0, 800, 600);
    Gradient1->setStyle(gsRadialBR);
    Gradient1->setColorBegin(kAmarelo);
    Gradient1->setColorEnd(kCinza);

    // The pitch, its overlay, the shirts and their captions.
    const PainelCampo campo = criapainelcampo(this, rgb(18, 78, 30));
    Panel1 = campo.painel;
    Image1 = campo.campo;
    Image3 = campo.sobreposicao;
    // The bare pitch accepts the shirts of slots 2 to 11 and nothing else: the goalkeeper's shirt,
    // the bench and the list are refused. The tag of a dragged shirt is read as its slot number,
    // here and in the drops below.
    Image3->onDragOver = [](QWidget* s, int, int, DragState, bool& ok) {
        auto* sink = dynamic_cast<EventSink*>(s);
        ok = sink && sink->tag >= 2 && sink->tag <= 11;
    };
    Image3->onDragDrop = [this](QWidget* s, int x, int y) {
        if (auto* sink = dynamic_cast<EventSink*>(s)) soltanocampo(sink->tag, x, y);
    };
    criacamisas(campo, kLarguraLegenda, camisa, labescal);
    // Slots are counted from 1: 1 is the goalkeeper, 2 to 11 the other starters, 12 to 18 the
    // bench. The arrays are indexed by the same number, and the rest of the form relies on that
    // split.
    for (int k = 1; k <= 18; ++k) {
        Image* c = camisa[size_t(k)];
        // Dragging a movable starter brings up the overlay, which takes the drop when it lands
        // between shirts. Stacking it under shirt 1 keeps it from covering that shirt, which must
        // still receive its own drops.
        c->onStartDrag = [this, k] {
            if (k >= 2 && k <= 11) {
                Image3->show();
                Image3->stackUnder(camisa[1]);
            }
        };
        // Every shirt takes every drop: a player of the list or another shirt.
        c->onDragOver = [](QWidget*, int, int, DragState, bool& ok) { ok = true; };
        // The source decides the meaning of the drop: from the grid it brings the selected squad
        // player to slot k, from another shirt it exchanges the two slots.
        c->onDragDrop = [this, k](QWidget* s, int, int) {
            if (s == gridview1)
                soltalista(k);
            else if (auto* sink = dynamic_cast<EventSink*>(s))
                soltacamisa(sink->tag, k);
        };
        labescal[size_t(k)]->setHTMLText("--");
    }

    // The column: the status, the squad, the lists, the way out.
    Label2 = new TMarkupLabel(this);
    Label2->setObjectName("Label2");
    Label2->setBounds(kColuna, 6, kLarguraColuna, 20);
    Label2->setTransparent(true);
    Label2->setFont(CanvasFont{makeFont("Tahoma", 9, true), rgb(120, 0, 0), 0});
    // The columns beside the name are as wide as their headers and widest
    // texts ("100", "Mar/Des", two-figure goals and ages) and the energy's
    // figure with a short bar; the name takes what the list has left, so on
    // the smallest screen every column shows without scrolling sideways and
    // a long name is cut, whole in its hint.
    gridview1 = criagrid(this, "gridview1", kColuna, 28, kLarguraColuna, 300,
                         {{"id", "", 0, TipoColuna::numero, false},
                          {"status", "", 24, TipoColuna::imagem, true, true, &iconesescalacao()},
                          {"posicaojog", "P", 14, TipoColuna::texto, true, true},
                          {"condicao", "", 16, TipoColuna::imagem},
                          {"nome", "Nome", 59},
                          {"funcaojog", "Função", 60, TipoColuna::texto, false},
                          {"forca", "F", 23, TipoColuna::numero},
                          {"energia", "Energia", 52, TipoColuna::barra},
                          {"lado", "Lado", 28, TipoColuna::texto, true, true},
                          {"passe", "Passe", 60, TipoColuna::texto, false},
                          {"gols", "G", 18, TipoColuna::texto, true, true},
                          {"habilidades", "Car.", 48, TipoColuna::texto, true, true},
                          {"idade", "I", 18, TipoColuna::texto, true, true},
                          {"moral", "M", 20, TipoColuna::texto, false},
                          {"passet", "", 0, TipoColuna::numero, false},
                          {"salariot", "", 0, TipoColuna::numero, false},
                          {"gxstatus", "", 0, TipoColuna::texto, false}});
    gridview1->SetRowSize(19);
    // Row i of the grid is entry i of e_.dicas. The text is escaped because the label reads
    // markup, and a "<" in it would otherwise be taken as a tag.
    gridview1->OnSelectCell = [this](int, int row) {
        if (row >= 0 && row < int(e_.dicas.size()))
            Label2->setHTMLText("<shad>" + qs(escapamarkup(e_.dicas[size_t(row)])) + "</shad>");
    };
    // A drag from the list carries no player with it: soltalista asks the grid for its selected
    // row at the time of the drop. An empty list starts no drag.
    gridview1->onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
        if (b == Qt::LeftButton && gridview1->GetRowCount() > 0) {
            drag::begin(gridview1, false);
            screen::setCursor(screen::crDefault);
        }
    };
    gridview1->dragCursor = 1;

    auto rotulo = [this](const char* nome, const char* texto, int y) {
        criarotulo(this, nome, QString::fromUtf8(texto), kColuna, y + 3, 8, clBlack);
    };
    // Creates a list beside its caption and fills it with n fixed texts. With n = 0 the null
    // pointer is not touched; the captain's and the free-kick taker's lists are made that way and
    // filled in FormCreate.
    auto lista = [this](const char* nome, int y, const char* const* itens, int n) {
        auto* c = criacombo(this, nome, kColuna + 130, y, kLarguraColuna - 130);
        for (int i = 0; i < n; ++i) c->addItem(QString::fromUtf8(itens[i]));
        return c;
    };
    combtat = lista("combtat", 336, kFormacoes, 10);
    rotulo("Label4", "Estilo de jogo:", 364);
    comboej = lista("comboej", 364, kEstilos, 3);
    rotulo("Label5", "Tipo da marcação:", 392);
    combomarc = lista("combomarc", 392, kMarcacoes, 3);
    rotulo("Label6", "Concentrar ataques:", 420);
    combo_cataq = lista("combo_cataq", 420, kAtaques, 2);
    combo1 = lista("combo1", 448, nullptr, 0);
    rotulo("Label8", "Cobrança faltas:", 476);
    combo2 = lista("combo2", 476, nullptr, 0);
    ckescalacao =
        criacaixa(this, "ckescalacao", QString::fromUtf8("Salvar escalação"), kColuna, 506, 200);
    ckescalacao->setFont(CanvasFont{makeFont("Tahoma", 9, true), clBlack, 0});
    ckescalacao->setShadowOffset(0);
    bt_voltar =
        criabotaobrilho(this, "bt_voltar", "<< Administrar Time", kColuna, 552, kLarguraBotao, 38);
    bt_irprojogo =
        criabotaobrilho(this, "bt_irprojogo", "Jogar >>", kColuna + kLarguraColuna - kLarguraBotao,
                        552, kLarguraBotao, 38);

    combtat->onClick = [this] { combtatClick(); };
    // The handlers from here to the check box do nothing while montando_ is set, so that showing
    // the stored choices cannot write them back to the career.
    comboej->onChange = [this] {
        if (!montando_) defineestilo(mundo(), e_.time, comboej->itemIndex());
    };
    combomarc->onChange = [this] {
        if (!montando_) definemarcacao(mundo(), e_.time, combomarc->itemIndex());
    };
    combo_cataq->onChange = [this] {
        if (!montando_) defineataque(mundo(), e_.time, combo_cataq->itemIndex());
    };
    // The row is turned into a player through itens_, which has to keep the same order as the
    // texts put in the list. The range check also covers -1, when no row is selected.
    combo1->onChange = [this] {
        const int i = combo1->itemIndex();
        if (!montando_ && i >= 0 && i < int(itens_.size()))
            definecapitao(mundo(), e_.time, itens_[size_t(i)]);
    };
    combo2->onChange = [this] {
        const int i = combo2->itemIndex();
        if (!montando_ && i >= 0 && i < int(itens_.size()))
            definebatedor(mundo(), e_.time, itens_[size_t(i)]);
    };
    ckescalacao->onClick = [this] {
        if (!montando_) defineopcaoescalacao(mundo(), ckescalacao->Checked());
    };
    bt_irprojogo->onClick = [this] { bt_irprojogoClick(); };
    bt_voltar->onClick = [this] { bt_voltarClick(); };
    // The developer's buttons, hidden (layout: ours, beside "Salvar
    // escalação"). Ctrl+Shift+F12 shows them and opens the engine test form.
    for (size_t n = 0; n < Button.size(); ++n) {
        // Two by two: the fourth button (n = 3) stands at x = 466 + 198 + 66 = 730 and y = 506 +
        // 22 = 528, and its width of 64 ends it at 794, the right edge of the column.
        Button[n] =
            criabotao(this, QString("Button%1").arg(n + 1), QString::fromUtf8(kDesenvolvedor[n]),
                      kColuna + 198 + int(n % 2) * 66, 506 + int(n / 2) * 22, 64, 20);
        Button[n]->hide();
    }
    Button[0]->onClick = [this] { abretestemotor(this); };
    answerKey(
        Qt::Key_F12,
        [this] {
            for (TGradButton* b : Button) b->show();
            abretestemotor(this);
        },
        Qt::ControlModifier | Qt::ShiftModifier);

    // Must come before FormCreate, which passes this flag to abreescalacao when it loads the
    // lineup.
    e_.selecao = selecao;
    FormCreate();
}

// Loads the lineup of the club in turn and shows it. The order counts: e_ first, since all the
// rest reads it, then the grid and the lists, then the shirts, and the scaling last.
void TForm87::FormCreate() {
    World& w = mundo();
    // Set until the lists have their stored values; see the handlers in the constructor, which
    // ignore changes meanwhile.
    montando_ = true;
    // The four drag cursors.
    screen::registerCursor(1, resources::cursor("cursor1"));
    screen::registerCursor(2, resources::cursor("cursor2"));
    screen::registerCursor(3, resources::cursor("cursor3"));
    screen::registerCursor(4, resources::cursor("cursor0"));
    const int time = w.geral.timeatual;
    e_ = abreescalacao(w, time, e_.selecao);
    // The drag cursor follows the slot: 2 for the goalkeeper, 3 for the bench, and for slots 2 to
    // 11 either 1 or, when no shirt file is found for the club, 4.
    const bool temcamisa = !caminhocamisa(w, time, pastasdados()).empty();
    for (int k = 1; k <= 18; ++k)
        camisa[size_t(k)]->dragCursor = k == 1 ? 2 : k <= 11 ? (temcamisa ? 1 : 4) : 3;
    preencheelenco();
    // No formation is marked at the start, so the list does not claim that the lineup shown is one
    // of the ten.
    combtat->setItemIndex(-1);
    ckescalacao->setChecked(w.geral.manterescalacao != 0);
    // Without a valid club there is no record to read, and the tactics and player lists are left
    // as they were created.
    if (w.timeValido(time)) {
        const time_& t = w.times[size_t(time)];
        combo_cataq->setItemIndex(t.ataque);
        comboej->setItemIndex(t.estilo);
        combomarc->setItemIndex(t.marcacao);
        // itens_ is filled in the order of e_.lista, and the texts from itensjogadores go to both
        // lists in step with it: row 2 of either list means itens_[2].
        itens_.clear();
        for (const linhaelenco_& l : e_.lista) itens_.push_back(l.jogador);
        for (const std::string& s : itensjogadores(w, e_)) {
            combo1->addItem(qs(s));
            combo2->addItem(qs(s));
        }
        combo1->setItemIndex(itemdojogador(w, e_, t.capitao));
        combo2->setItemIndex(itemdojogador(w, e_, t.batedor));
    }
    // "4-4-2" laid out, then a kept lineup restored: its shirts and captions,
    // and at its end the starters' shirts placed again (which clears their
    // captions).
    mostracamisas();
    if (e_.camisagoleiro)
        for (int k = 1; k <= 11; ++k)
            if (e_.vagas[k].codigo > 0) colocacamisa(k);
    // Cleared after the last setItemIndex; from here on a change in the lists is the user's and
    // reaches the career.
    montando_ = false;
    // Sizes and places up to here are in design units, so scaling waits until the shirts are
    // placed. The grid's columns are adjusted after it, when the form's scale is known.
    scaleToScreen();
    escalacolunas(gridview1, *this);
}

// Fills the grid from e_.lista, one row per player in the same order. Selection, hints and icons
// all use the row number as an index into e_.lista, e_.dicas and e_.condicoes, so a row sorted or
// left out here would point to another player.
void TForm87::preencheelenco() {
    const World& w = mundo();
    // The season's goals of each player for his club; a national team's
    // column stays empty.
    const ListasTemporada listas = e_.selecao ? ListasTemporada{} : listagols(w, e_.time);
    gridview1->BeginUpdate();
    gridview1->ClearRows();
    for (size_t i = 0; i < e_.lista.size(); ++i) {
        const int p = e_.lista[i].jogador;
        const jogador_& j = w.jogadores[size_t(p)];
        const int r = gridview1->AddRow(1);
        gridview1->SetCellTextByVariant("id", r, QString::number(p));
        gridview1->SetCellTextByVariant("posicaojog", r,
                                        qs(nomeSeguro(posicoes, j.posicao)).left(1));
        gridview1->SetCellTextByVariant("condicao", r, QString::number(e_.condicoes[i]));
        gridview1->SetCellTextByVariant("nome", r, qs(j.nome.utf8()));
        // Each position from 0 to 4 has its own table of roles; the check keeps a position outside
        // them from indexing past the tables and leaves the cell blank.
        gridview1->SetCellTextByVariant("funcaojog", r,
                                        j.posicao >= 0 && j.posicao <= 4
                                            ? qs(nomeSeguro(funcoes[size_t(j.posicao)], j.funcao))
                                            : QString());
        gridview1->SetCellTextByVariant("forca", r, QString::number(j.forca));
        gridview1->SetCellTextByVariant("energia", r, QString::number(j.energia));
        gridview1->SetCellTextByVariant("lado", r, j.lado == 1 ? "E" : "D");
        // A player for sale shows his asking price, any other his stored value. It is divided by
        // 10000 before it is narrowed to 32 bits: 25,000,000 goes to the formatters as 2500. The
        // cell, its hint and the numeric "passet" column must share this divisor to agree.
        const int64_t valor = j.avenda ? j.precovenda : j.passe;
        gridview1->SetCellTextByVariant("passe", r, qs(formatadinheirok(int32_t(valor / 10000))));
        gridview1->CellByVariant("passe", r)->SetHint(formatadinheiro(int32_t(valor / 10000)));
        gridview1->SetCellTextByVariant("passet", r, QString::number(valor / 10000));
        const TextoCaracteristicas car = caracteristicasnalista(j.caract1, j.caract2);
        gridview1->SetCellTextByVariant("habilidades", r, qs(car.texto));
        // Two equal characteristics get no hint.
        if (j.caract1 != j.caract2) gridview1->CellByVariant("habilidades", r)->SetHint(car.dica);
        if (!e_.selecao)
            gridview1->SetCellTextByVariant("gols", r, QString::number(golsjogador(listas, p)));
        gridview1->SetCellTextByVariant("idade", r, QString::number(j.idade));
        // Shifted up by 7, so a stored -7 reads 0 and a stored 3 reads 10.
        gridview1->SetCellTextByVariant("moral", r, QString::number(j.moral + 7));
        gridview1->CellByVariant("status", r)->SetHint(e_.dicas[i]);
    }
    // Needs the rows in place, since it writes by row number; it runs before EndUpdate so that the
    // icons belong to the same update.
    atualizaicones();
    gridview1->EndUpdate();
    // With an empty squad there is no hint 0 to read, so selection and label are left alone.
    if (gridview1->GetRowCount() > 0) {
        gridview1->SetSelectedRow(0);
        Label2->setHTMLText("<shad>" + qs(escapamarkup(e_.dicas[0])) + "</shad>");
    }
}

// Recomputes the status of the whole list, because one drop can change several players: the one
// who comes in, the one replaced, or both of an exchange. It stops at the shorter of list and
// grid, so a grid not yet filled does no harm.
void TForm87::atualizaicones() {
    const World& w = mundo();
    for (size_t i = 0; i < e_.lista.size() && int(i) < gridview1->GetRowCount(); ++i) {
        gridview1->SetCellTextByVariant("status", int(i),
                                        QString::number(iconelinha(w, e_, int(i))));
        gridview1->SetCellTextByVariant("gxstatus", int(i), QString::number(e_.lista[i].estado));
    }
}

// A slot's shirt and caption go to the place its code gives (a bench
// shirt to its bench place); the caption's text is cleared.
void TForm87::colocacamisa(int k) {
    const int codigo = e_.vagas[k].codigo;
    Image* c = camisa[size_t(k)];
    TMarkupLabel* l = labescal[size_t(k)];
    // Codes 1 to 25 index the points of the pitch; with any other code the shirt stays where it is
    // and keeps its caption. Bench slots use their number instead of the code: slot 12 takes
    // pontosbanco[1] and slot 18 pontosbanco[7].
    if (k <= 11) {
        if (codigo < 1 || codigo > 25) return;
        poecamisacampo(*this, c, l, pontoscampo[codigo], 18, k == 1 ? 42 : 48, kLarguraLegenda);
    } else {
        poecamisabanco(*this, c, l, pontosbanco[k - 11], 18, 42, kLarguraLegenda);
    }
    l->setHTMLText(QString());
}

// A slot's shirt and caption as its player stands: the goalkeeper's shirt in
// slot 1 (after a restore even empty), the club's in slots 2..11, the
// substitutes' on the bench, the empty shirt and no caption for nobody.
void TForm87::mostravaga(int k) {
    const World& w = mundo();
    const int p = e_.vagas[k].jogador;
    const bool cheia = p > 0 && w.jogadorValido(p);
    const bool goleirovazio = k == 1 && e_.camisagoleiro;
    // The conditions are tested in order, so the empty case has to come first: an empty slot 5
    // gets "camisa0" before its number is looked at, while an empty slot 1 passes on to "camisa2"
    // when camisagoleiro is set.
    camisa[size_t(k)]->setPicture(!cheia && !goleirovazio ? resources::pixmap("camisa0")
                                  : k == 1                ? resources::pixmap("camisa2")
                                  : k <= 11               ? camisaclube(w, e_.time)
                                                          : resources::pixmap("camisa3"));
    TMarkupLabel* l = labescal[size_t(k)];
    if (cheia) {
        const LegendaCamisa lg = legendacamisa(w, k, p, e_.vagas[k].codigo, larguraarial8);
        l->setHTMLText(qs(lg.markup));
        l->setToolTip(qs(lg.dica));
    } else {
        // The hint is cleared together with the caption, or the slot would go on naming the player
        // who left it.
        l->setHTMLText(QString());
        l->setToolTip(QString());
    }
    // Keeps the caption above shirts that were placed over it.
    l->raise();
}

// A formation laid out (its shirts placed, their captions cleared), then
// every slot as it stands.
void TForm87::mostracamisas() {
    // Placing clears the captions and mostravaga writes them again, so the two loops cannot change
    // places.
    for (int k = 1; k <= 18; ++k) colocacamisa(k);
    for (int k = 1; k <= 18; ++k) mostravaga(k);
    atualizaicones();
}

// Returns 0, which stands for nobody, when no row is selected or the row lies outside the list.
int TForm87::jogadorselecionado() const {
    const int r = gridview1->GetSelectedRow();
    return r >= 0 && r < int(e_.lista.size()) ? e_.lista[size_t(r)].jogador : 0;
}

// A drop changes the slots it names, no other.
void TForm87::soltalista(int vaga) {
    // The player's former slot is looked up before soltanacamisa changes e_, as it could not be
    // found afterwards. A player of slot 4 dropped on slot 9 has both redrawn; dropped on slot 4
    // again, that one is drawn once. A refused drop redraws nothing.
    const int jogador = jogadorselecionado();
    const int antes = vagadojogador(e_, jogador);
    if (!soltanacamisa(mundo(), e_, jogador, vaga)) return;
    if (antes > 0 && antes != vaga) mostravaga(antes);
    mostravaga(vaga);
    atualizaicones();
}

// Both slots are redrawn because either may now hold the other's player or nobody. When the
// exchange is refused the screen is still right as it stands.
void TForm87::soltacamisa(int origem, int destino) {
    if (!trocacamisas(mundo(), e_, origem, destino)) return;
    mostravaga(origem);
    mostravaga(destino);
    atualizaicones();
}

// Moves a starter to the point of the pitch where he was dropped. The slot is 2 to 11, as the
// overlay accepts no other. The squad's icons are not refreshed, since nobody enters or leaves the
// lineup.
void TForm87::soltanocampo(int vaga, int x, int y) {
    // The overlay's pixels back in the design space of the pitch points.
    x = mulDiv(x, scaleDen(), scaleNum());
    // Multiplying by the denominator undoes the form's scale: at 3/2, a drop at pixel 300 is 300 *
    // 2 / 3 = 200 in design units, which is what movecamisa compares with.
    y = mulDiv(y, scaleDen(), scaleNum());
    const int c = movecamisa(e_, vaga, x, y);
    // No code means no place for the shirt there, and it stays where it was.
    if (c <= 0) return;
    TMarkupLabel* l = labescal[size_t(vaga)];
    poecamisacampo(*this, camisa[size_t(vaga)], l, pontoscampo[c], 13, 48, kLarguraLegenda);
    const int jogador = e_.vagas[vaga].jogador;
    // The caption depends on the place code as well as on the player, so it is rebuilt for the new
    // point. An empty slot has none to rebuild.
    if (jogador > 0) {
        const LegendaCamisa lg = legendacamisa(mundo(), vaga, jogador, c, larguraarial8);
        l->setHTMLText(qs(lg.markup));
        l->setToolTip(qs(lg.dica));
    }
}

void TForm87::combtatClick() {
    if (montando_) return;
    // With nothing selected the row is -1 and f becomes 0, which the next check turns away.
    const int f = combtat->itemIndex() + 1;
    if (f < 1 || f > 10) return;
    // The path's text is a temporary that lasts until the end of this statement, so
    // escolheformacao may use the pointer during the call but must not keep it. The formation can
    // change any slot, hence the full redraw after it.
    escolheformacao(mundo(), e_, f, utf8(places().surplusList).c_str());
    mostracamisas();
}

// Confirms the lineup and passes the turn on. A lineup that is refused leaves the form open with a
// message, and nothing else has happened yet.
void TForm87::bt_irprojogoClick() {
    World& w = mundo();
    if (!confirmaescalacao(w, e_)) {
        avisopartida(this, kFaltam);
        return;
    }
    hide();
    // One of three ways on: the caller's own step if it set one, else the main screen's, else,
    // with no main screen, the round is opened here once proximotecnico reports it. The form's
    // members are used after this, so none of these steps may delete it.
    if (aposconfirmar) {
        aposconfirmar(*this);
    } else if (TForm13* t = TForm13::atual()) {
        // The main screen passes the turn on: the next human who plays
        // today, or the round after the last one.
        t->proximotecnico();
    } else if (proximotecnico(w).rodada) {
        abretelarodada();
    }
    setModalResult(mrOk);
    closeForm();
}

// The state goes to voltaescalacao before the form closes, and mrCancel lets a caller tell this
// exit from a confirmed lineup, which ends with mrOk.
void TForm87::bt_voltarClick() {
    voltaescalacao(mundo(), e_);
    setModalResult(mrCancel);
    closeForm();
}

// Blocks until the form is closed by one of its two exits or otherwise; the result is not passed
// to the caller.
void escalanatela(QWidget* owner, bool selecao) {
    auto* f = new TForm87(owner, selecao);
    f->showModal();
}

VZ_FORM(TForm87, "the lineup: squad, formation, automatic lineup", "`lineup`, `lineup-442`",
        [](QWidget* o) { return new TForm87(o); });

}  // namespace vz
