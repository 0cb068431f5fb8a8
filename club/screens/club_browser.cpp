/*
 * Draws one club at a time and passes the user's purchases, bids and loans to the rule functions,
 * which work on the shared mundo(). The constructor builds the controls, layers its own Decisoes
 * over the world's decisions, then fills the tree and the squad; the destructor takes that layer
 * off again. A tree click runs mostratime, which stores the club in time_ and calls mostraelenco;
 * that selects a row, and linhaselecionada then refreshes the player text through fichajogador and
 * the deal buttons through botoes. A deal reads the selected player from the row's id cell, asks
 * the rule, and afterwards updates the grid, the cash and the main screen TForm13. Other screens
 * get their subject through the consultas globals, which must be set before abreregistrada is
 * called.
 */
#include "club/screens/club_browser.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <tuple>

#include "career/career_tables.h"
#include "club/browser_view.h"
#include "club/loans.h"
#include "club/offers.h"
#include "club/screens/offer_dialogs.h"
#include "controls/grid/grid.h"
#include "controls/markup/markup_render.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/progress_cyl.h"
#include "matchday/matchday.h"
#include "matchday/screens/match_kit.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/markup_text.h"
#include "shell/money_text.h"
#include "shell/player_record.h"
#include "shell/rounding.h"
#include "shell/screens/consultas.h"
#include "shell/screens/label_kit.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/main_screen_pictures.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

// The browser built last. QPointer turns null by itself when the form is destroyed, so atual()
// cannot hand out a dead form.
QPointer<TForm14> g_aberto;

// The screen's fixed texts.
const char* const kConfianca = "Confiança do Clube:";
const char* const kTorcida = "Apoio da torcida:";
const char* const kRetrospecto = "Retrospecto";
const char* const kCalendario = "Calendário";
const char* const kTransfers = "Transfers";
const char* const kTrofeus = "Troféus";
const char* const kHistoricoConfrontos = "Histórico confrontos";
const char* const kHistoricoCompleto = "Histórico Completo";
const char* const kHistoricoJogos = "Histórico de jogos";
const char* const kCaixa = "Dinheiro em caixa do seu time";
const char* const kComprar = "Comprar";
const char* const kOferta = "Fazer uma oferta";
const char* const kEmprestimo = "Pegar por empréstimo";
const char* const kFechar = "Fechar";
const char* const kVenda = "A venda";
const char* const kParaEmprestimo = "Disponível para empréstimo";

constexpr TColor kFundo = 0x143C0A;            // under the background picture, when it is missing
constexpr TColor kVerdeEmprestado = 0x008000;  // RGB 0, 128, 0

// The status icons by the rule's codes: the main screen's condition
// pictures, three yellow cards at 2 instead of 4.
const ImageList& iconesstatus() {
    static ImageList l = [] {
        ImageList r(16, 16);
        // Pictures are added in code order, so the position in the list is the status code itself.
        // Code 2 takes picture 4, and code 4 takes the same one; the other codes map to their own
        // number.
        for (int c = 0; c <= 12; ++c) r.add(condicoes().get(c == 2 ? 4 : c));
        return r;
    }();
    return l;
}

// The sale and loan icons: 0 a price tag, 1 nothing, 2 a two-way arrow.
const ImageList& iconesvenda() {
    static ImageList l = [] {
        ImageList r(16, 16);
        // The order of the pictures is fixed by mostraelenco, which writes 0 or 1 into "avenda"
        // and 2 or 1 into "gxemp". Picture 1 stays fully transparent, so a player without the mark
        // still has a valid index that draws nothing.
        for (int i = 0; i < 3; ++i) {
            QPixmap pm(16, 16);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            if (i == 0) {
                p.setPen(QColor(0, 90, 0));
                p.setBrush(QColor(60, 170, 60));
                p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
                p.setPen(QPen(Qt::white, 1.6));
                QFont f("DejaVu Sans", 8);
                f.setBold(true);
                p.setFont(f);
                p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "$");
            } else if (i == 2) {
                p.setPen(QPen(QColor(20, 60, 160), 1.8));
                p.drawLine(QPointF(3, 5.5), QPointF(13, 5.5));
                p.drawLine(QPointF(10, 2.5), QPointF(13, 5.5));
                p.drawLine(QPointF(3, 10.5), QPointF(13, 10.5));
                p.drawLine(QPointF(3, 10.5), QPointF(6, 13.5));
            }
            // The painter finishes before the pixmap goes into the list, so that the drawing is
            // complete when it is handed over.
            p.end();
            r.add(pm);
        }
        return r;
    }();
    return l;
}

TProgressCyl* medidor(QWidget* pai, const char* nome, int x, int y, int w, int h) {
    auto* b = new TProgressCyl(pai);
    b->setObjectName(nome);
    b->setBounds(x, y, w, h);
    b->setProEffect(peCustom);
    b->setOrientation(pbHorizontal);
    b->setCylinderEffect(ceMedium);
    b->setFontEffect(feShadowBottomRight);
    b->setFontShadowColor(clBlack);
    b->setFont(CanvasFont{makeFont("Arial", 9, true), clWhite, 0});
    // Red is a starting value: mostraelenco replaces it with the club's corgauge, unless time_ is
    // not a valid club and it returns early.
    b->setForeColor(clRed);
    b->setBackColor(clWhite);
    b->setBevelColor(clGreen);
    b->setBevelInner(bvNone);
    b->setBevelOuter(bvNone);
    b->setBorderWidth(2);
    b->ForeStyle().setIntensity(3.0f);
    b->BackStyle().setIntensity(4.0f);
    b->setMax(100);
    // The percentage with its "%"; no finished text.
    b->setTextDone("");
    return b;
}

// A link that acts only while it shows the hand cursor.
void ativalink(TMarkupLabel* l, Image* i, const char* texto, bool ativo) {
    const QString t = QString::fromUtf8(texto);
    l->setHTMLText(sombra(ativo ? "<u>" + t + "</u>" : t));
    for (EventSink* c : {static_cast<EventSink*>(l), static_cast<EventSink*>(i)})
        c->setCursorNumber(ativo ? screen::crHandPoint : screen::crDefault);
    // The click handlers set up by the constructor test this flag, so it has to change together
    // with the underline and the cursor. Label and icon are both set because either one can be
    // clicked.
    l->setEnabled(ativo);
    i->setEnabled(ativo);
}

}  // namespace

// The questions of a deal asked while the browser is open: the selling
// human's answer (TForm49) and the player's salary demand (TForm61), both
// modal over the dialog on top.
class TForm14::Decisoes : public DecisoesEncadeadas {
public:
    // `outras` is the set of decisions in force before the browser opened; the destructor puts it
    // back through outras(). The plain pointer tela_ is enough because the browser owns this
    // object and outlives it.
    Decisoes(Decisions* outras, TForm14* tela) : DecisoesEncadeadas(outras), tela_(tela) {}
    RespostaSimNao vendaentrehumanos(World&, const PedidoVendaHumano& p) override {
        return perguntavendahumanos(dono(), p);
    }
    RespostaSimNao aumentosalario(World&, const PedidoAumento& p) override {
        // The offer dialog closes before the player's demand shows.
        if (auto* oferta = qobject_cast<TForm60*>(dono())) {
            oferta->hide();
            // The offer dialog has just been hidden, so the question gets the browser as its owner
            // rather than a window that is no longer on show.
            return perguntaaumento(tela_, p);
        }
        return perguntaaumento(dono(), p);
    }

private:
    // The owner is looked up at the moment of the question, because the same deal can start from a
    // dialog or straight from the browser's own buttons. With no modal window active it falls back
    // to the browser.
    QWidget* dono() const {
        QWidget* a = QApplication::activeModalWidget();
        return a ? a : tela_;
    }
    TForm14* tela_;
};

TForm14* TForm14::atual() { return g_aberto.data(); }

// layout: ours (800 x 600 design space). The tree on the left; on the right
// the club panel, the squad under it, and at the bottom the player panel
// beside the cash, the message line and the buttons.
TForm14::TForm14(QWidget* owner, int time)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}), time_(time) {
    setObjectName("Form14");
    setClientSize(800, 600);
    setColor(kFundo);
    tileBackground = true;
    g_aberto = this;
    // The world's current decisions are read into the new layer before the next line overwrites
    // them; in the other order the layer would wrap itself.
    decisoes_ = std::make_unique<Decisoes>(mundo().decisoes, this);
    mundo().decisoes = decisoes_.get();
    // Enter closes it, as "Fechar" does.
    answerKey(Qt::Key_Return, [this] {
        setModalResult(mrOk);
        closeForm();
    });

    // The club tree.
    GxGrid1 = criagrade(this, "GxGrid1", 8, 8, 210, 584, 18, 0);
    GxGrid1->SetOptions(goSelectFullRow);
    auto* arvore = GxGrid1->Columns().Add<TGxTreeColumn>("treetree");
    arvore->SetWidth(188);
    arvore->SetShowLines(true);
    colunatexto(GxGrid1, "treeid", "", 10, taLeftJustify, false);
    GxGrid1->OnSelectCell = [this](int, int row) {
        QString id;
        GxGrid1->GetCellString(GxGrid1->ColumnByName("treeid")->GetIndex(), row, id);
        // Rows that are not clubs carry an empty "treeid", and a click on them leaves the present
        // club on show. Without this test the empty text would convert to 0 and be taken for club
        // 0.
        if (!id.isEmpty()) mostratime(id.toInt());
    };

    // The club panel.
    mainpanel = criapainel(this, "mainpanel", 226, 8, 566, 150);
    escudo = figurapainel(this, "escudo", 238, 18, 64, 64);
    escudo->center = true;  // the badge at its own size
    Image7 = figurapainel(this, "Image7", 261, 88, 18, 12);
    Label4 = rotulopainel(this, "Label4", 314, 16, 266, 26, 14, true);
    Label3 = rotulopainel(this, "Label3", 314, 46, 266, 18);
    Label1 = rotulopainel(this, "Label1", 314, 66, 266, 18);
    Label5 = rotulopainel(this, "Label5", 314, 86, 266, 18);
    lbconfianca = rotulopainel(this, "lbconfianca", 592, 18, 190, 16, 8, true);
    lbconfianca->setHTMLText(sombra(QString::fromUtf8(kConfianca)));
    gp1 = medidor(this, "gp1", 592, 36, 188, 20);
    lbtorcida = rotulopainel(this, "lbtorcida", 592, 62, 190, 16, 8, true);
    lbtorcida->setHTMLText(sombra(QString::fromUtf8(kTorcida)));
    gp2 = medidor(this, "gp2", 592, 80, 188, 20);
    imgretrospecto =
        figurapainel(this, "imgretrospecto", 238, 122, 18, 18, icone(Icone::historico));
    lbretrospecto = rotulopainel(this, "lbretrospecto", 260, 122, 96, 18);
    imgcalendario = figurapainel(this, "imgcalendario", 364, 122, 18, 18, icone(Icone::confrontos));
    lbcalendario = rotulopainel(this, "lbcalendario", 386, 122, 96, 18);
    imgtransfers = figurapainel(this, "imgtransfers", 490, 122, 18, 18, icone(Icone::dinheiro));
    lbtransfers = rotulopainel(this, "lbtransfers", 512, 122, 96, 18);
    imgtrofeus = figurapainel(this, "imgtrofeus", 616, 122, 18, 18, icone(Icone::cores));
    lbtrofeus = rotulopainel(this, "lbtrofeus", 638, 122, 96, 18);

    // The squad.
    joglist = criagrade(this, "joglist", 226, 164, 566, 232, 20, 16);
    joglist->SetGridLinesColor(rgb(215, 222, 215));
    colunatexto(joglist, "posicaojog", "P", 18);
    colunatexto(joglist, "gxlado", "L", 18);
    colunanumero(joglist, "id", "", 10, false);
    colunaimagem(joglist, "status", "", 20, &iconesstatus());
    colunaimagem(joglist, "paisjog", "", 22, &bandeiras());
    colunatexto(joglist, "nomejog", "Nome", 116, taLeftJustify);
    colunanumero(joglist, "forca", "F", 24);
    colunatexto(joglist, "energia", "E", 38);
    colunatexto(joglist, "passe", "Passe", 54, taRightJustify);
    colunatexto(joglist, "salario", "salario", 54, taRightJustify);
    colunanumero(joglist, "idade", "I", 22);
    colunanumero(joglist, "gols", "G", 28);
    colunatexto(joglist, "habilidadejog", "Habil.", 72);
    colunaimagem(joglist, "avenda", "Vda", 30, &iconesvenda());
    colunaimagem(joglist, "gxemp", "Emp", 30, &iconesvenda());
    linhasalternadas(joglist);
    joglist->OnCellFormating = [this](int col, int row, TColor& cor, uint8_t&, TCellState) {
        // The colour rule concerns the name column alone, so the other cells leave before the
        // player is looked up.
        if (joglist->Columns().ColumnAt(col)->Name != "nomejog") return;
        QString id;
        joglist->GetCellString(joglist->ColumnByName("id")->GetIndex(), row, id);
        const World& w = mundo();
        const int j = id.toInt();
        // The id comes from cell text, which converts to 0 when it is not a number, so
        // jogadorValido has to pass before the index is used.
        if (w.jogadorValido(j) && w.jogadores[size_t(j)].emprestado == 2) cor = kVerdeEmprestado;
    };
    joglist->OnSelectCell = [this](int, int) { linhaselecionada(); };

    // The player panel.
    infojt = criapainel(this, "infojt", 226, 402, 360, 190);
    legendapainel(infojt, 10);
    // The career's table heads its goals and cards with the match-event
    // icons.
    infojt->PictureContainer = &iconeseventos();
    Image1 = figurapainel(this, "Image1", 560, 412, 18, 12);
    // Image13 and Image4 share one spot and take turns: Image13 shows while the card is up and
    // leads to the career text, Image4 leads back. The start state here, with Image4 and
    // bthistorico hidden, matches mostraficha_ being true.
    Image13 = figurapainel(this, "Image13", 558, 430, 20, 20, icone(Icone::historico));
    Image4 = figurapainel(this, "Image4", 558, 430, 20, 20, icone(Icone::jogadores));
    for (Image* i : {Image13, Image4}) {
        i->setToolTip(QString::fromUtf8(kHistoricoConfrontos));
        i->setCursorNumber(screen::crHandPoint);
    }
    Image13->onClick = [this] { alternaficha(false); };
    Image4->onClick = [this] { alternaficha(true); };
    Image4->hide();
    bthistorico =
        criabotao(this, "bthistorico", QString::fromUtf8(kHistoricoCompleto), 236, 562, 150, 24);
    bthistorico->hide();

    // The cash, the message line and the buttons.
    lbcaixa = rotulopainel(this, "lbcaixa", 594, 404, 198, 16, 8, true);
    lbcaixa->setHTMLText(sombra(QString::fromUtf8(kCaixa)));
    Label22 = rotulopainel(this, "Label22", 594, 422, 198, 18, 9, true);
    Label27 = rotulopainel(this, "Label27", 594, 442, 198, 54, 8);
    bt1 = criabotao(this, "bt1", QString::fromUtf8(kComprar), 594, 498, 198, 22);
    bt2 = criabotao(this, "bt2", QString::fromUtf8(kOferta), 594, 522, 198, 22);
    bt4 = criabotao(this, "bt4", QString::fromUtf8(kEmprestimo), 594, 546, 198, 22);
    bt3 = criabotao(this, "bt3", QString::fromUtf8(kFechar), 594, 570, 198, 22);
    bt1->onClick = [this] { bt1Click(); };
    bt2->onClick = [this] { bt2Click(); };
    bt4->onClick = [this] { bt4Click(); };
    bt3->onClick = [this] {
        setModalResult(mrOk);
        closeForm();
    };
    // bt2 needs a definite start state, because botoes leaves it untouched when the rule answers
    // EstadoBotao::manter.
    for (TGradButton* b : {bt1, bt2, bt4}) b->setEnabled(false);

    // Links to the history screens: each acts only while it is enabled (and
    // shows the hand cursor).
    auto liga = [](EventSink* c, std::function<void()> fn) {
        // The enabled state is read at the click, not when the handler is installed, so a later
        // mostraelenco can switch a link on or off without reconnecting it. The captures are
        // copies because liga's parameters are gone by then.
        c->onClick = [c, fn] {
            if (c->widget()->isEnabled()) fn();
        };
    };
    auto historico = [this](const char* tela) {
        // time_ is read when the link is pressed, so the history opens on the club then on show
        // and not on the one the browser started with.
        return [this, tela] {
            consultas::timehistorico = consultas::timejogos = time_;
            abreregistrada(this, tela);
        };
    };
    for (EventSink* c :
         {static_cast<EventSink*>(lbretrospecto), static_cast<EventSink*>(imgretrospecto)})
        liga(c, historico("TForm55"));
    for (EventSink* c :
         {static_cast<EventSink*>(lbcalendario), static_cast<EventSink*>(imgcalendario)})
        liga(c, historico("TForm18"));
    for (EventSink* c : {static_cast<EventSink*>(lbtrofeus), static_cast<EventSink*>(imgtrofeus)})
        liga(c, historico("TForm74"));
    for (EventSink* c :
         {static_cast<EventSink*>(lbtransfers), static_cast<EventSink*>(imgtransfers)})
        liga(c, [this] {
            // The mode and the club travel in globals, since abreregistrada receives just the
            // owner and the form's name; they have to be written first.
            consultas::modotransferencias = 3;
            consultas::timetransferencias = time_;
            abreregistrada(this, "TForm58");
        });
    liga(Label3, [this] {
        const World& w = mundo();
        // The same two globals serve managers and players: here mode 2 goes with the club's
        // tecnico, or -1 for an invalid club, while historicojogador below uses mode 1 with a
        // player's number.
        consultas::modoconsulta = 2;
        consultas::jogadorconsulta = w.timeValido(time_) ? w.times[size_t(time_)].tecnico : -1;
        abreregistrada(this, "TForm47", true);
    });
    auto historicojogador = [this] {
        const int j = jogadorselecionado();
        // Both tests come before the globals are written, so a press with no player selected, or
        // with TForm16 not registered, leaves the last query as it was.
        if (j <= 0 || !formaregistrada("TForm16")) return;
        consultas::modoconsulta = 1;
        consultas::jogadorconsulta = j;
        abreregistrada(this, "TForm16");
    };
    joglist->OnCellDblClick = [historicojogador](int, int) { historicojogador(); };
    bthistorico->onClick = historicojogador;
    bthistorico->setEnabled(formaregistrada("TForm16"));
    // The squad's pop-up opens the same history of the player under it.
    menujogador = new PopupMenu(this);
    menujogador->setObjectName("menujogador");
    QAction* jogos = menujogador->addAction(QString::fromUtf8(kHistoricoJogos));
    jogos->setEnabled(formaregistrada("TForm16"));
    QObject::connect(jogos, &QAction::triggered, [historicojogador] { historicojogador(); });
    joglist->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(joglist, &QWidget::customContextMenuRequested, [this](const QPoint& p) {
        // The point arrives in the grid's own coordinates while a pop-up is placed in screen
        // coordinates, hence mapToGlobal. With no player selected the menu does not open.
        if (jogadorselecionado() > 0) menujogador->popup(joglist->mapToGlobal(p));
    });

    // The creation's rules.
    ativalink(lbtransfers, imgtransfers, kTransfers, formaregistrada("TForm58"));
    World& w = mundo();
    const int usuario = w.geral.timeatual;
    // Visibility is decided once, here; mostraelenco later changes just the picture and its hint.
    Image7->setVisible(w.geral.paisinicial != kPaisPersonalizado);
    // Scaling runs before the gauges get their fixed height, so the 24 below are real pixels and
    // are not scaled again.
    scaleToScreen();
    // On a screen wider than the design's the gauges are 24 pixels high.
    if (screen::width() > 800)
        for (TProgressCyl* g : {gp1, gp2}) g->setGeometry(g->x(), g->y(), g->width(), 24);
    arvoretimes();
    mostraelenco();
    // From 28 players on, the user's own club gets the warning, whichever club is on show. It
    // comes after mostraelenco because selecting a row there runs linhaselecionada, which hides
    // Label27.
    if (w.timeValido(usuario) && w.times[size_t(usuario)].numjogadores > 27)
        mostramensagem(QString::fromUtf8(kLimiteElenco));
}

TForm14::~TForm14() {
    // A browser opened later may have taken over g_aberto, so it is cleared only if it still
    // points here.
    if (g_aberto == this) g_aberto = nullptr;
    // The world must stop pointing at decisoes_ before that member is destroyed, which happens
    // right after this body. The comparison keeps a layer installed by someone else in place.
    if (mundo().decisoes == decisoes_.get()) mundo().decisoes = decisoes_->outras();
    if (TForm13* t = TForm13::atual()) t->mostracaixa();
}

void TForm14::arvoretimes() {
    GxGrid1->ClearRows();
    GxGrid1->BeginUpdate();
    std::vector<int> pais;  // the last row of each level
    // The list must give a parent before its children and go down one level at a time, or
    // pais[nivel - 1] would lie past the end. The vz:: prefix picks the free function, as the bare
    // name would mean this method.
    for (const NoArvore& n : vz::arvoretimes(mundo())) {
        int r;
        if (n.nivel == 0) {
            r = GxGrid1->AddRow(1);
        } else {
            GxGrid1->AddChildRow(pais[size_t(n.nivel - 1)], true);
            r = GxGrid1->LastAddedRow;
        }
        // Cuts the path back to the node's parent before adding the node. With levels 0, 1, 2, 2,
        // 1 on rows 0 to 4, the path before the last node is {0, 1, 3}; its parent is pais[0], row
        // 0, and the path becomes {0, 4}.
        pais.resize(size_t(n.nivel));
        pais.push_back(r);
        GxGrid1->SetCellTextByVariant("treetree", r, qs(n.nome));
        GxGrid1->SetCellTextByVariant("treeid", r, n.time >= 0 ? QString::number(n.time) : "");
    }
    for (int r = 0; r < GxGrid1->GetRowCount(); ++r) GxGrid1->SetRowExpanded(r, false);
    GxGrid1->EndUpdate();
}

// A club chosen in the tree: its panel and squad, and no purchase or offer
// until a player of it is chosen.
void TForm14::mostratime(int time) {
    if (!mundo().timeValido(time)) return;
    time_ = time;
    mostraelenco();
    // These two lines must follow mostraelenco, whose selection of the first row runs botoes and
    // may have enabled both buttons. bt4 keeps the state botoes gave it.
    bt1->setEnabled(false);
    bt2->setEnabled(false);
}

void TForm14::mostraelenco() {
    World& w = mundo();
    if (!w.timeValido(time_)) return;
    const PainelTime p = paineltime(w, time_);
    for (TProgressCyl* g : {gp1, gp2}) g->setForeColor(TColor(p.corgauge));
    contadisponiveis(w, time_);
    // The form's name is chosen below by comparing t with the constants as pointers, not as text.
    // That works because the tuples hold those very constants; an equal string from elsewhere
    // would not match.
    for (auto [l, i, t] : {std::tuple{lbretrospecto, imgretrospecto, kRetrospecto},
                           std::tuple{lbcalendario, imgcalendario, kCalendario},
                           std::tuple{lbtrofeus, imgtrofeus, kTrofeus}})
        ativalink(l, i, t,
                  p.links && formaregistrada(t == kRetrospecto  ? "TForm55"
                                             : t == kCalendario ? "TForm18"
                                                                : "TForm74"));
    // Unlike the three links above, this one is left alone when p.links is false, so it keeps the
    // state it already had.
    if (p.links) ativalink(lbtransfers, imgtransfers, kTransfers, formaregistrada("TForm58"));

    joglist->ClearRows();
    joglist->BeginUpdate();
    for (int jn : elenconavegador(w, time_)) {
        const LinhaNavegador l = linhanavegador(w, jn, time_);
        const int r = joglist->AddRow(1);
        auto poe = [&](const char* coluna, const QString& v) {
            joglist->SetCellTextByVariant(coluna, r, v);
        };
        poe("posicaojog", qs(l.posicao));
        poe("gxlado", qs(l.lado));
        // This cell is the one tie between a row and its player: jogadorselecionado, removelinha
        // and the name colouring all read it back.
        poe("id", QString::number(jn));
        poe("status", QString::number(l.status));
        poe("paisjog", QString::number(l.nacionalidade));
        joglist->CellByVariant("paisjog", r)->SetHint(l.nomepais);
        poe("nomejog", qs(l.nome));
        poe("forca", QString::number(l.forca));
        poe("energia", qs(l.energia));
        poe("passe", qs(l.passe));
        joglist->CellByVariant("passe", r)->SetHint(l.passedica);
        poe("salario", qs(l.salario));
        poe("idade", QString::number(l.idade));
        poe("gols", QString::number(l.gols));
        poe("habilidadejog", qs(l.habilidade));
        joglist->CellByVariant("habilidadejog", r)->SetHint(l.habilidadedica);
        poe("avenda", l.avenda ? "0" : "1");
        if (l.avenda) joglist->CellByVariant("avenda", r)->SetHint(kVenda);
        poe("gxemp", l.paraemprestimo ? "2" : "1");
        if (l.paraemprestimo) joglist->CellByVariant("gxemp", r)->SetHint(kParaEmprestimo);
    }
    joglist->EndUpdate();

    mostracaixa();
    // The manager's ranking, once it is built, opens on him (on nobody for a
    // caretaker): the hand cursor shows it.
    const bool ranking = formaregistrada("TForm47");
    Label3->setHTMLText(sombra(qs(p.tecnico)));
    Label3->setCursorNumber(ranking ? screen::crHandPoint : screen::crDefault);
    Label4->setHTMLText(sombra(qs(p.nome)));
    Label1->setHTMLText(sombra(qs(p.reputacao)));
    Label5->setHTMLText(sombra(qs(p.divisao)));
    mostrafigura(escudo, caminhoescudo(w, time_, pastasdados()));
    gp1->setPosition(p.confianca);
    gp2->setPosition(p.torcida);
    Image7->setPicture(bandeiras().get(p.pais));
    Image7->setToolTip(qs(p.nomepais));

    if (joglist->GetRowCount() > 0) {
        joglist->SelectFirstRow(Qt::NoModifier);
        linhaselecionada();
    } else {
        // With no row to select, fichajogador does not run, so the previous club's player text is
        // cleared by hand. botoes then finds no player and switches the three deal buttons off.
        infojt->Caption().SetHTMLText("");
        botoes();
    }
}

int TForm14::jogadorselecionado() const {
    const int r = joglist->GetSelectedRow();
    // The selection is checked against the present row count, since rows are deleted after a deal.
    // 0 can mean "none" because callers accept only numbers above 0.
    if (r < 0 || r >= joglist->GetRowCount()) return 0;
    QString id;
    joglist->GetCellString(joglist->ColumnByName("id")->GetIndex(), r, id);
    return id.toInt();
}

void TForm14::linhaselecionada() {
    // A message belongs to the row it was shown for, so choosing a row clears it. Code that also
    // refills the squad must therefore write its message afterwards.
    Label27->hide();
    const int j = jogadorselecionado();
    if (j > 0) fichajogador(j);
    botoes();
}

// The buttons by the rule of the selected row; none selected: all off.
void TForm14::botoes() {
    const World& w = mundo();
    const int j = jogadorselecionado();
    if (j <= 0) {
        for (TGradButton* b : {bt1, bt2, bt4}) b->setEnabled(false);
        return;
    }
    const BotoesNavegador b = botoesnavegador(w, j, time_, w.geral.timeatual);
    // The rule has three answers for the bid: on, off, or manter, which leaves bt2 as the last
    // action set it. The other two buttons are plain yes or no.
    if (b.oferta != EstadoBotao::manter) bt2->setEnabled(b.oferta == EstadoBotao::ativo);
    bt1->setEnabled(b.comprar);
    bt4->setEnabled(b.emprestimo);
}

void TForm14::fichajogador(int jogador) {
    const World& w = mundo();
    if (!w.jogadorValido(jogador)) return;
    Image1->setPicture(bandeiras().get(w.jogadores[size_t(jogador)].nacionalidade));
    // mostraficha_ outlasts the selection, so moving to another row or club keeps showing the same
    // kind of text, card or career.
    if (mostraficha_) {
        infojt->Caption().SetHTMLText(vz::fichajogador(w, jogador));
        bthistorico->hide();
    } else {
        infojt->Caption().SetHTMLText(cabecalhojogador(w, jogador) +
                                      carreirajogador(w, jogador, 0).texto);
        bthistorico->show();
    }
    infojt->update();
}

void TForm14::alternaficha(bool ficha) {
    // The flag is set before fichajogador runs, because that method reads it to choose the text.
    // With no player selected the icons still swap and the text stays as it is.
    mostraficha_ = ficha;
    Image13->setVisible(ficha);
    Image4->setVisible(!ficha);
    const int j = jogadorselecionado();
    if (j <= 0) return;
    fichajogador(j);
    const World& w = mundo();
    // After a switch in either direction bt1 follows comprarnohistorico; the next selected row
    // brings back the answer of botoesnavegador through botoes.
    bt1->setEnabled(comprarnohistorico(w, j, time_, w.geral.timeatual));
}

void TForm14::mostracaixa() {
    const World& w = mundo();
    const int u = w.geral.timeatual;
    // The cash is stored in finer units, so it is divided by kMoedaEscala with rounding before it
    // is formatted. An invalid club shows 0. The result is narrowed to 32 bits below and has to
    // fit there.
    const int64_t caixa =
        w.timeValido(u) ? divarredonda(w.times[size_t(u)].caixa, kMoedaEscala) : 0;
    Label22->setHTMLText(sombra(qs(formatadinheiro(int32_t(caixa)))));
}

QString TForm14::mensagem() const {
    if (!Label27->isVisible()) return QString();
    // Tags are stripped before entities are decoded. A name written as "&lt;b&gt;" thus comes back
    // as "<b>"; in the other order it would be decoded first and then stripped as a tag.
    return QString::fromStdString(
        markup::decodeEntities(MarkupStrip(Label27->GetMarkupText()).toStdString()));
}

void TForm14::mostramensagem(const QString& texto) {
    Label27->setHTMLText(sombra(qs(escapamarkup(texto.toStdString()))));
    Label27->setVisible(!texto.isEmpty());
}

// The row of a player who left for the user's club goes from the squad.
void TForm14::removelinha(int jogador) {
    for (int r = 0; r < joglist->GetRowCount(); ++r) {
        QString id;
        joglist->GetCellString(joglist->ColumnByName("id")->GetIndex(), r, id);
        if (id.toInt() != jogador) continue;
        // Deleting shifts the rows below it, so the loop ends here; a player has a single row in
        // the squad. If he is not listed, nothing changes.
        joglist->DeleteRow(r);
        break;
    }
}

void TForm14::bt1Click() {
    World& w = mundo();
    const int u = w.geral.timeatual;
    // A full squad: nothing at all.
    if (!vaganoelenco(w, u)) return;
    const int j = jogadorselecionado();
    if (j <= 0) return;
    const ResultadoNegocio r = compralistado(w, j, u);
    if (r.resultado == Negocio::comprado && r.aumento) {
        // Bought on the player's salary demand: the main screen and the
        // browser refresh.
        if (TForm13* t = TForm13::atual()) t->atualizaelenco();
        // A full refill also selects the first row again, so panel, cash and buttons are all set
        // anew. The other branch takes out just the one row and has to update cash and buttons
        // itself.
        mostraelenco();
    } else if (r.resultado == Negocio::comprado) {
        removelinha(j);
        mostracaixa();
        if (TForm13* t = TForm13::atual()) t->atualizaelenco();
        bt1->setEnabled(false);
        bt4->setEnabled(false);
    }
    // Written after the branches because mostraelenco hides the message line when it selects a
    // row. A refused purchase skips both branches and still shows its reason here.
    if (!r.mensagem.empty()) mostramensagem(qs(r.mensagem));
    if (TForm13* t = TForm13::atual()) t->mostracaixa();
}

void TForm14::bt2Click() {
    World& w = mundo();
    const int u = w.geral.timeatual;
    if (!vaganoelenco(w, u) || jogadorselecionado() <= 0) {
        bt2->setEnabled(false);
        return;
    }
    if (!abreregistrada(this, "TForm60")) return;
    // The vacancy is asked for again after the dialog, since a deal closed there may have taken
    // the last place in the squad.
    if (!vaganoelenco(w, u)) bt2->setEnabled(false);
}

void TForm14::bt4Click() {
    World& w = mundo();
    const int j = jogadorselecionado();
    if (j <= 0) return;
    // This press makes no vacancy test of its own, unlike bt1Click and bt2Click; the outcome and
    // the text to show both come from pegaemprestado.
    const ResultadoEmprestimo r = pegaemprestado(w, j, w.geral.timeatual);
    if (r.resultado == Emprestimo::feito) {
        removelinha(j);
        if (TForm13* t = TForm13::atual()) t->atualizaelenco();
        bt1->setEnabled(false);
        bt4->setEnabled(false);
    }
    if (!r.mensagem.empty()) mostramensagem(qs(r.mensagem));
}

// Opened by name, the form takes its club from consultas::timeconsulta at that moment, so an
// opener has to set it beforehand.
VZ_FORM(TForm14,
        "the club browser: tree of every country's divisions, club panel, squad, buy/bid/borrow",
        "`browser-card`, `browser-history`, `browser-own`",
        [](QWidget* o) { return new TForm14(o, consultas::timeconsulta); });

}  // namespace vz
