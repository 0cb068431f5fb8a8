#include "shell/screens/main_screen.h"

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "club/loans.h"
#include "controls/grid/grid.h"
#include "controls/smooth/gdip_objects.h"
#include "controls/smooth/smooth_label.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/smooth/smooth_progress_bar.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/gradient.h"
#include "controls/widgets/markup_label.h"
#include "loop/main_screen_rules.h"
#include "matchday/matchday.h"
#include "news/news.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/graphics.h"
#include "platform/services.h"
#include "season/queries.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/decisions.h"
#include "shell/lookups.h"
#include "shell/manager_move_record.h"
#include "shell/manager_record.h"
#include "shell/markup_text.h"
#include "shell/money_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/screen_classes.h"
#include "shell/screens/club_colours_dialog.h"
#include "shell/screens/consultas.h"
#include "shell/screens/desktop_decisions.h"
#include "shell/screens/label_kit.h"
#include "shell/screens/main_menu.h"
#include "shell/screens/main_screen_pictures.h"
#include "shell/screens/options_screen.h"
#include "shell/screens/play_road.h"
#include "shell/screens/program.h"
#include "shell/screens/save_name_dialog.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/table_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

QPointer<TForm13> g_atual;

// The desktop's decisions: the notices the main screen shows itself, and
// every question a human can be asked, answered by its dialog (installed by
// the screen libraries above this one, desktop_decisions.h). A question whose
// dialog is not installed keeps the computer's answer.
class DecisoesTela : public HeadlessDecisions {
public:
    void caixaalterado(World&, int) override {
        if (TForm13* t = TForm13::atual()) t->mostracaixa();
    }
    void falecimento(World& w, int jogador) override {
        if (dialogosmesa().falecimento) dialogosmesa().falecimento(w, jogador);
        if (TForm13* t = TForm13::atual()) t->atualizaelenco();
    }
    RespostaConvite conviteselecao(World& w, const PedidoConvite& p) override {
        if (TForm13::abreconvite) return TForm13::abreconvite(w, p);
        return HeadlessDecisions::conviteselecao(w, p);
    }
    RespostaSimNao contraproposta(World& w, const PedidoContraproposta& p) override {
        if (TForm13::abrecontraproposta) return TForm13::abrecontraproposta(w, p);
        return HeadlessDecisions::contraproposta(w, p);
    }
    // An accepted offer or loan request: the sale or the loan follows the
    // answer at once, and the dialog's refill of the main screen's grid
    // comes right after it.
    RespostaSimNao compracomputador(World& w, const PedidoCompraComputador& p) override {
        if (!dialogosmesa().compracomputador) return HeadlessDecisions::compracomputador(w, p);
        return refazdepois(dialogosmesa().compracomputador(w, p));
    }
    RespostaSimNao emprestimocomputador(World& w, const PedidoEmprestimoComputador& p) override {
        if (!dialogosmesa().emprestimocomputador)
            return HeadlessDecisions::emprestimocomputador(w, p);
        return refazdepois(dialogosmesa().emprestimocomputador(w, p));
    }
    RespostaSimNao confirmademissao(World& w, int time) override {
        if (dialogosmesa().confirmademissao) return dialogosmesa().confirmademissao(w, time);
        return HeadlessDecisions::confirmademissao(w, time);
    }
    void demissao(World& w, const AvisoDemissao& a) override {
        if (dialogosmesa().demissao) dialogosmesa().demissao(w, a);
    }
    void trocastecnicos(World& w) override {
        if (dialogosmesa().trocastecnicos) dialogosmesa().trocastecnicos(w);
    }
    RespostaPropostas propostas(World& w, const PedidoPropostas& p) override {
        if (dialogosmesa().propostas) return dialogosmesa().propostas(w, p);
        return HeadlessDecisions::propostas(w, p);
    }

private:
    static RespostaSimNao refazdepois(RespostaSimNao r) {
        if (r.sim && !r.automatico)
            if (TForm13* t = TForm13::atual())
                QTimer::singleShot(0, t, [t] { t->atualizaelenco(); });
        return r;
    }
};
}  // namespace

Decisions& decisoesmesa() {
    static DecisoesTela d;
    return d;
}

namespace {

// The toolbar's hot areas: hint area and press area (inclusive bounds; a
// press area's y bounds of "10 < y < 64" are 11..63).
struct Icone_ {
    const char* dica;
    int hx0, hx1, hy0, hy1;  // hint
    int px0, px1, py0, py1;  // press
    bool pronto;             // its screen or menu is built
    const char* tela;        // a screen registered by its class name (built elsewhere)
};
const Icone_ kIcones[11] = {
    {"Opções", 110, 147, 11, 43, 110, 147, 11, 63, true, nullptr},
    {"Tabela de jogos", 163, 200, 11, 43, 163, 200, 11, 63, false, "TForm63"},
    {"Finanças", 223, 262, 11, 40, 223, 262, 11, 40, false, "TForm22"},
    {"Tabela de classificação - F5", 279, 312, 8, 40, 279, 312, 8, 40, false, "TForm36"},
    {"Estádio", 339, 385, 8, 40, 339, 385, 8, 40, false, "TForm8"},
    {"Ver todos os times", 412, 467, 4, 35, 412, 467, 4, 35, false, "TForm14"},
    {"Procurar jogador", 487, 526, 6, 35, 487, 526, 6, 35, false, "TForm27"},
    {"Ranking de técnicos", 550, 575, 4, 36, 550, 575, 4, 36, false, "TForm58"},
    {"Campeões", 596, 625, 4, 36, 596, 625, 4, 36, false, "TForm29"},
    {"Artilheiros", 638, 664, 2, 37, 638, 664, 2, 37, false, "TForm20"},
    {"Rankings", 684, 716, 4, 36, 684, 716, 4, 36, false, "TForm58"},
};
// An icon works when its screen or menu is built (a registered screen counts).
bool pronto(const Icone_& i) { return i.pronto || (i.tela && formaregistrada(i.tela)); }

constexpr int kIconeTimes = 5;  // "Ver todos os times"

// Where each toolbar menu drops, by its icon: fixed places of the screen
// (the toolbar's own top left), over the bar.
struct PosicaoMenu {
    int icone, x, y;
};
constexpr PosicaoMenu kPosicoesMenus[] = {
    {0, 4, 5}, {1, 52, 5}, {2, 96, 5}, {7, 355, 5}, {10, 458, 5}};

const char* const kProduto = "Varzelan 2011";
const char* const kSemMensagens = "<shad>Sem mensagens</shad>";
const char* const kCoresTime = "<shad><u>Cores do time</u></shad>";
const char* const kMoral[3] = {"Moral do time: Ruim", "Moral do time: Boa",
                               "Moral do time: Excelente"};

constexpr int kCursorLink = 10;

// The list colours of odd rows and the selection's, when colours are off.
constexpr TColor kLinhaImpar = 0xECFFFF;

int limitabyte(int n) { return std::clamp(n, 0, 255); }

// The club's name in its labels (cut by the label when long).
constexpr int kTamanhoNome = 20;

// The manager of the club on turn (the human's own), -1 for none.
int tecnicodotime() {
    const World& w = mundo();
    const int t = w.geral.timeatual;
    return w.timeValido(t) ? w.times[size_t(t)].tecnico : -1;
}

}  // namespace

TForm13* TForm13::atual() { return g_atual.data(); }

std::function<RespostaConvite(World&, const PedidoConvite&)> TForm13::abreconvite;
std::function<RespostaSimNao(World&, const PedidoContraproposta&)> TForm13::abrecontraproposta;

// layout: ours where the rules give only roles (800 x 600 design space).
// The toolbar across the top; under it the club panel (left) and the next
// match (right); then the squad grid (left) and the player panel (right).
TForm13::TForm13(QWidget* owner) : Form(owner) {
    setObjectName("Form13");
    setClientSize(800, 600);
    g_atual = this;
    teclas();
    // The keyboard starts on the squad, not on a button: Enter presses
    // "Escalar Time" only once Tab has brought the focus there.
    onShow = [this] {
        if (gridview1) gridview1->setFocus();
    };

    Gradient1 = new TGradient(this);
    Gradient1->setObjectName("Gradient1");
    Gradient1->setBounds(0, 0, 800, 600);
    Gradient1->setStyle(gsRadialBL);
    Gradient1->setColorBegin(clBlue);
    Gradient1->setColorEnd(clBlack);
    Gradient1->setReverse(true);

    unsigned prontos = 0;
    for (size_t i = 0; i < std::size(kIcones); ++i) prontos |= pronto(kIcones[i]) ? 1u << i : 0u;
    nova_barra = figurapainel(this, "nova_barra", 0, 0, 800, 66, barraferramentas(prontos));
    nova_barra->center = false;
    nova_barra->stretch = true;  // the bar spans the scaled screen; areas in picture pixels
    nova_barra->onMouseMove = [this](Qt::KeyboardModifiers, int mx, int my) {
        const int x = mx * 800 / std::max(1, nova_barra->width());
        const int y = my * 66 / std::max(1, nova_barra->height());
        QString dica;
        for (const Icone_& i : kIcones)
            if (x >= i.hx0 && x <= i.hx1 && y >= i.hy0 && y <= i.hy1)
                dica = QString::fromUtf8(i.dica);
        nova_barra->setToolTip(dica);
        bool mao = false;
        for (const Icone_& i : kIcones)
            mao = mao || (pronto(i) && x >= i.hx0 && x <= i.hx1 && y >= i.hy0 && y <= i.hy1);
        nova_barra->setCursor(mao ? Qt::PointingHandCursor : Qt::ArrowCursor);
    };
    nova_barra->onMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
        barraclick(x * 800 / std::max(1, nova_barra->width()),
                   y * 66 / std::max(1, nova_barra->height()));
    };

    // The club panel: its labels straight on the background.
    Gradient1->lower();
    escudo = figurapainel(this, "escudo", 16, 78, 64, 64);
    nometime_shad = new smooth::TVzSmoothLabel(this);
    nometime_shad->setObjectName("nometime_shad");
    nometime = new smooth::TVzSmoothLabel(this);
    nometime->setObjectName("nometime");
    smooth::TFont fonte;
    fonte.name = "Tahoma";
    fonte.size = kTamanhoNome;
    fonte.bold = true;
    for (smooth::TVzSmoothLabel* l : {nometime_shad, nometime}) {
        l->Caption().setFont(fonte);
        l->Caption().setLocation(smooth::plBottomLeft);
    }
    // Clear of the board's bar and its caption ("Diretoria", at left 344).
    nometime_shad->setBounds(90, 76, 250, 36);
    nometime->setBounds(88, 74, 250, 36);
    nometime_shad->Caption().setColorStart(clBlack);
    nometime_shad->Caption().setColorEnd(clBlack);
    lb_infot = rotulopainel(this, "lb_infot", 90, 112, 250, 18);
    // The clickable labels' cursor: "cursor5" as the screen's cursor 10.
    screen::registerCursor(kCursorLink, resources::cursor("cursor5"));
    lb_tec = rotulopainel(this, "lb_tec", 90, 132, 250, 18);
    // The manager's name opens the managers' ranking on him.
    if (formaregistrada("TForm47")) lb_tec->setCursorNumber(kCursorLink);
    lb_tec->onClick = [this] {
        if (!formaregistrada("TForm47")) return;
        consultas::modoconsulta = 2;
        consultas::jogadorconsulta = tecnicodotime();
        abrenatela("TForm47", true);
    };
    lab_data = rotulopainel(this, "lab_data", 90, 152, 250, 18);
    Image9 = figurapainel(this, "Image9", 344, 114, 20, 20, icone(Icone::dinheiro));
    labmoney = rotulopainel(this, "labmoney", 374, 116, 180, 18);
    for (QWidget* w : std::initializer_list<QWidget*>{Image9, labmoney}) {
        auto* s = dynamic_cast<EventSink*>(w);
        s->setCursorNumber(w == labmoney ? kCursorLink : screen::crHandPoint);
        s->onClick = [this] { abrenatela("TForm22"); };
    }
    imgj = figurapainel(this, "imgj", 344, 136, 20, 20, icone(Icone::email));
    imgj->setToolTip(QString::fromUtf8("Abrir caixa de emails (F7)"));
    label32 = rotulopainel(this, "label32", 374, 138, 180, 18);
    label32->setHTMLText(QString::fromUtf8(kSemMensagens));
    // The mailbox: its icon and the unread label open it, as F7 does.
    for (QWidget* w : std::initializer_list<QWidget*>{imgj, label32}) {
        auto* s = dynamic_cast<EventSink*>(w);
        s->setCursorNumber(kCursorLink);
        s->onClick = [this] { abrenatela("TForm62"); };
    }
    Image10 = figurapainel(this, "Image10", 344, 158, 20, 20, icone(Icone::cores));
    Image10->setToolTip(QString::fromUtf8("Cores do time"));
    lb_cores = rotulopainel(this, "lb_cores", 360, 160, 150, 18);
    lb_cores->setHTMLText(QString::fromUtf8(kCoresTime));
    for (QWidget* w : std::initializer_list<QWidget*>{Image10, lb_cores}) {
        auto* s = dynamic_cast<EventSink*>(w);
        s->setCursorNumber(kCursorLink);
        s->onClick = [this] {
            auto* d = new TForm86(this);
            d->showModal();
        };
    }
    // The board's and the fans' confidence.
    bar1 = new smooth::TVzSmoothProgressBar(this);
    bar1->setObjectName("bar1");
    bar1->setBounds(344, 96, 105, 15);
    bar2 = new smooth::TVzSmoothProgressBar(this);
    bar2->setObjectName("bar2");
    bar2->setBounds(452, 96, 105, 15);
    // Grey to silver behind, white to black at an angle in front (until the
    // club's colours come), no borders, the value in bold Tahoma.
    for (smooth::TVzSmoothProgressBar* b : {bar1, bar2}) {
        b->setMaximum(100);
        b->setStep(10);
        b->setProgressAnimation(false);
        b->setGlowAnimation(false);
        smooth::TGDIPProgress& a = b->Appearance();
        a.setValueFormat("%.0f%%");
        a.setValueVisible(true);
        a.BackGroundFill().setColor(clGray);
        a.BackGroundFill().setColorTo(clSilver);
        a.BackGroundFill().setBorderWidth(0);
        a.ProgressFill().setColor(clWhite);
        a.ProgressFill().setColorTo(clBlack);
        a.ProgressFill().setGradientType(smooth::gtAngle);
        a.ProgressFill().setBorderWidth(0);
        smooth::TFont negrito;
        negrito.bold = true;
        a.setFont(negrito);
        a.setProgressFont(negrito);
    }
    imgmoral = figurapainel(this, "imgmoral", 530, 76, 20, 20);

    // The next match.
    Image12 = figurapainel(this, "Image12", 576, 70, 216, 126, quadroproximojogo(216, 126));
    Image12->stretch = true;  // the frame grows with the scaled screen, as its texts do
    esc1 = figurapainel(this, "esc1", Image12->x() + 15, Image12->y() + 20, 44, 44);
    // The next match's lines 35 pixels below the frame's top, beside the
    // badge; the play button 70 below the badge's top.
    const int topojogar = esc1->y() + 70;
    lb_infonext = rotulopainel(this, "lb_infonext", 640, Image12->y() + 35, 148,
                               topojogar - Image12->y() - 35, 8);
    btjogar = criabotaobrilho(this, "btjogar", "Escalar Time", 590, topojogar, 188, 32);
    btjogar->onClick = [this] { btjogarClick(); };
    Image13 = figurapainel(this, "Image13", 600, 73, 16, 16, icone(Icone::confrontos));
    Image13->stretch = Image13->proportional = true;
    Image13->setToolTip(QString::fromUtf8("Histórico confrontos"));
    Image13->setCursorNumber(screen::crHandPoint);
    Image13->onClick = [this] { Image13Click(); };
    icon_arbitro =
        figurapainel(this, "icon_arbitro", Image13->x() + 40, 73, 16, 16, icone(Icone::arbitro));
    icon_arbitro->stretch = icon_arbitro->proportional = true;
    icon_arbitro->setCursorNumber(screen::crHandPoint);
    icon_arbitro->onClick = [this] {
        if (icon_arbitro->tag > 0) abrenatela("TForm80");
    };

    // The squad.
    gridview1 = criagradeelenco(this, 8, 202, 484, 352);
    colunanumero(gridview1, "id", "", 10, false);
    colunaimagem(gridview1, "status", "", 18, &camisas());
    colunatexto(gridview1, "posicaojog", "P", 18);
    colunaimagem(gridview1, "condicao", "", 18, &condicoes());
    colunatexto(gridview1, "nome", "Nome", 112, taLeftJustify);
    // The energy's bar keeps a length of its own beside the 30 pixels of
    // its figure; the side and characteristics columns hold their texts.
    colunatexto(gridview1, "funcaojog", "Lado", 28);
    colunanumero(gridview1, "forca", "F", 22);
    colunaenergia(gridview1, 64);
    colunatexto(gridview1, "salario", "Salário", 48, taRightJustify);
    colunatexto(gridview1, "passe", "Passe", 54, taRightJustify);
    colunatexto(gridview1, "gols", "G", 18);
    colunatexto(gridview1, "habilidades", "Car.", 46);
    colunatexto(gridview1, "idade", "I", 18);
    colunaimagem(gridview1, "moral", "M", 18, &morais());
    colunanumero(gridview1, "passet", "", 10, false);
    colunanumero(gridview1, "salariot", "", 10, false);
    colunanumero(gridview1, "gxstatus", "", 10, false);
    // "P", "Salário" and "Passe" are sorted by the screen (the default order,
    // the whole money units), never by the text they show.
    for (const char* c : {"posicaojog", "salario", "passe"}) {
        TGxCustomColumn* col = gridview1->ColumnByName(c);
        col->SetOptions(col->Options() & ~coCanSort);
    }
    gridview1->OnSelectCell = [this](int, int) {
        const int j = jogadorselecionado();
        if (j > 0) {
            infojogador(j);
            menujogador();
        }
    };
    gridview1->OnHeaderClick = [this](int col) {
        TGxCustomColumn* c = gridview1->Columns().ColumnAt(col);
        if (!c) return;
        if (c->Name == "posicaojog") {
            // The default order: no column stays sorted.
            if (gridview1->SortedColumn) gridview1->SortedColumn->SetSorted(false);
            atualizaelenco();
        } else if (c->Name == "salario" || c->Name == "passe") {
            // The hidden whole-unit column sorts; its direction flips at every click.
            const bool salario = c->Name == "salario";
            bool& asc = salario ? ascsalario_ : ascpasse_;
            asc = !asc;
            gridview1->SortColumn(gridview1->ColumnByName(salario ? "salariot" : "passet"), asc);
        }
    };
    gridview1->OnCellColoring = [this](int, int row, TColor& cor, TColor&, TCellState estado) {
        if (estado & csSelected) return;
        const World& w = mundo();
        QString id;
        gridview1->GetCellString(0, row, id);
        const int j = id.toInt();
        if (w.geral.coresnalista && w.jogadorValido(j)) {
            const int p = w.jogadores[size_t(j)].posicao;
            if (p >= 0 && p < 5) cor = TColor(w.geral.cores[p]);
        } else {
            cor = row % 2 ? kLinhaImpar : clWhite;
        }
    };
    gridview1->OnCellFormating = [this](int col, int row, TColor& cor, uint8_t&,
                                        TCellState estado) {
        const World& w = mundo();
        QString id;
        gridview1->GetCellString(0, row, id);
        const int jn = id.toInt();
        if (!w.jogadorValido(jn)) return;
        const jogador_& j = w.jogadores[size_t(jn)];
        const QString nome = gridview1->Columns().ColumnAt(col)->Name;
        const bool selecionada = estado & csSelected;
        const int dias = int(j.contratoate - w.calendario[std::clamp(w.geral.dia, 1, 366)].data);
        if (nome == "idade" && !selecionada) cor = j.idade > 31 ? clRed : clBlue;
        if (nome == "passe") {
            if (j.avenda) cor = clMaroon;
            if (j.emprestado == 2) cor = clGreen;
        }
        if (nome == "nome") {
            if (j.emprestado == 2) cor = clGreen;
            if (j.emprestado == 1) cor = clNavy;
        }
        if (nome == "salario" && !selecionada) {
            if (dias < 8)
                cor = clRed;
            else if (dias < 21)
                cor = 0x00D2D2;
            if (j.avenda) cor = clMaroon;
        }
    };
    Image5 = figurapainel(this, "Image5", 8, 560, 20, 20, icone(Icone::jogadores));
    lb_total = rotulopainel(this, "lb_total", Image5->x() + 35, 562, 160, 18);
    Label23 = rotulopainel(this, "Label23", 500, 572, 292, 18, 8);
    Label23->setCursorNumber(screen::crHandPoint);
    Label23->onClick = [] { abresite(); };

    // The player panel and, at its place, the head-to-head panel: wide
    // enough for the column stops of their texts (up to 250 pixels and the
    // figures after them) on an 800 x 600 screen.
    pinfo_panel = criapainel(this, "pinfo_panel", 500, 202, 292, 352);
    Image1 = figurapainel(pinfo_panel, "Image1", 10, 12, 18, 12);
    lb_infojogn = rotulopainel(pinfo_panel, "lb_infojogn", 34, 8, 226, 20, 9);
    Image4 = figurapainel(pinfo_panel, "Image4", 262, 8, 20, 20, icone(Icone::historico));
    // The player's history: the panel's icon and a double click on his row.
    Image4->onClick = [this] {
        const int j = jogadorselecionado();
        if (j <= 0) return;
        consultas::modoconsulta = 1;
        consultas::jogadorconsulta = j;
        abrenatela("TForm16");
    };
    if (formaregistrada("TForm16")) Image4->setCursorNumber(screen::crHandPoint);
    gridview1->OnCellDblClick = [this](int, int) {
        const int j = jogadorselecionado();
        if (j <= 0) return;
        consultas::jogadorconsulta = j;
        abrenatela("TForm16");
    };
    lb_infojog = rotulopainel(pinfo_panel, "lb_infojog", 8, 36, 278, 200, 8);
    btretirar = criabotao(pinfo_panel, "btretirar", "Retirar da lista de venda", 10, 244, 272, 26);
    vender = criabotao(pinfo_panel, "vender", "Vender jogador", 10, 276, 134, 28);
    contrato = criabotao(pinfo_panel, "contrato", "Propor contrato", 148, 276, 134, 28);
    aposentar = criabotao(pinfo_panel, "aposentar", "Aposentar jogador", 10, 310, 272, 28);
    contrato->onClick = [this] { novosalario(); };
    vender->onClick = [this] { abrevenda(false); };
    aposentar->onClick = [this] { abreaposentadoria(); };
    // Off the transfer list: his row shows his value again and the button
    // goes; the selection stays on him.
    btretirar->onClick = [this] {
        const int j = jogadorselecionado();
        if (j <= 0) return;
        retiravenda(mundo(), j);
        mostrasalario(gridview1->GetSelectedRow(), j);
        gridview1->update();
        btretirar->hide();
    };

    p_conf = criapainel(this, "p_conf", 500, 202, 292, 352);
    lb_conf1 = rotulopainel(p_conf, "lb_conf1", 8, 8, 278, 20, 8);
    Shape5 = new Shape(p_conf);
    Shape5->setObjectName("Shape5");
    Shape5->setBounds(8, lb_conf1->y() + 20, 276, 1);
    Shape5->penColor = clSilver;
    lb_conf2 = rotulopainel(p_conf, "lb_conf2", 8, 36, 282, 50, 8);
    lb_conf3 = rotulopainel(p_conf, "lb_conf3", 8, lb_conf2->y() + 80, 278, 60, 8);
    lb_conf4 = rotulopainel(p_conf, "lb_conf4", 8, lb_conf3->y() + 70, 278, 20, 8);
    // The last meeting opens the whole head-to-head with the next opponent.
    lb_conf3->setCursorNumber(kCursorLink);
    lb_conf3->onClick = [this] {
        consultas::confrontotimes[0] = mundo().geral.timeatual;
        consultas::confrontotimes[1] = adversario_;
        abrenatela("TForm15");
    };
    // The two clubs: each name 40 pixels right of its small badge, level
    // with it.
    pimg = figurapainel(p_conf, "pimg", 10, lb_conf4->y() + 20, 28, 28);
    lb_conft1 = rotulopainel(p_conf, "lb_conft1", pimg->x() + 40, pimg->y(), 230, 20, 9);
    pimg2 = figurapainel(p_conf, "pimg2", 10, lb_conft1->y() + 30, 28, 28);
    lb_conft2 = rotulopainel(p_conf, "lb_conft2", pimg2->x() + 40, pimg2->y(), 230, 20, 9);
    // The two clubs' names open a league club's record.
    for (TMarkupLabel* l : {lb_conft1, lb_conft2}) {
        l->tag = -1;
        l->onClick = [this, l] {
            consultas::timehistorico = l->tag;
            if (l->tag >= 0 && l->tag < mundo().geral.numtimes) abrenatela("TForm55");
        };
        l->setCursorNumber(kCursorLink);
    }
    p_conf->hide();

    // The next match's labels open the club browser on the next opponent.
    for (TMarkupLabel* l : {lb_infonext, lb_conf1, lb_conf2, lb_conf4, lb_infojog, lb_infojogn}) {
        l->onClick = [this] {
            if (lb_infonext->tag >= 0 && formaregistrada("TForm14"))
                abrenavegador(lb_infonext->tag);
        };
        if (formaregistrada("TForm14")) l->setCursorNumber(screen::crHandPoint);
    }

    criamenus();
    Timer1 = new Timer(this, 500);
    Timer1->setEnabled(false);
    Timer1->onTimer = [this] { Timer1Timer(); };

    // The creation's rules: the human on turn, his club refreshed, the
    // autosave; then the screen shows it.
    World& w = mundo();
    Label23->setHTMLText(QString::fromUtf8(kProduto) + " - " + enderecosite().toHtmlEscaped());
    // The layout and the morale icon come before the human on turn is
    // chosen: both read the club on turn as it stands (the returned loans
    // change neither).
    ajustatela();
    mostramoral(false);
    const VezPrincipal v = criatelaprincipal(w);
    semhumano_ = v.rodada;
    if (semhumano_) return;
    atualizatela();
    if (v.salvar) salvajogonatela(this);
    eventospendentes_ = true;
    Timer1->setEnabled(true);
    mostracaixa();
}

TForm13::~TForm13() {
    if (g_atual == this) g_atual = nullptr;
    // The screen detaches the player panel's fill and frees it itself.
    if (pinfo_panel) std::unique_ptr<smooth::TGDIPFill> moldura = pinfo_panel->setFill(nullptr);
}

void TForm13::criamenus() {
    auto item = [](PopupMenu* m, const char* texto, std::function<void()> fn, bool pronto = true) {
        QAction* a = m->addItem(QString::fromUtf8(texto), std::move(fn));
        a->setEnabled(pronto);  // a screen not built yet: shown, disabled
        return a;
    };
    menujogo = new PopupMenu(this);
    item(menujogo, "Salvar jogo\tF2", [this] {
        screen::setCursor(screen::crHourGlass);
        salvajogonatela(this);
        screen::setCursor(screen::crDefault);
    });
    item(menujogo, "Opções\tF3", [this] { (new TForm32(this))->showModal(); });
    item(
        menujogo, "Se demitir", [this] { Sedemitir1Click(); }, formaregistrada("TForm65"));
    item(menujogo, "Sair do jogo", [] {
        if (Application::instance()) Application::instance()->terminate();
    });
    item(menujogo, "Sobre o jogo", [this] { (new TForm45(this))->showModal(); });

    menujogos = new PopupMenu(this);
    item(
        menujogos, "Jogos do seu time\tF4", [this] { jogosdotime(); }, formaregistrada("TForm18"));
    item(
        menujogos, "Tabela de jogos\tCtrl+T", [this] { abrenatela("TForm63", false, true); },
        formaregistrada("TForm63"));
    QAction* copa = item(
        menujogos, "Tabela Copa", [this] { abrenatela("TForm35", true, true); },
        formaregistrada("TForm35"));
    QAction* inter = item(
        menujogos, "2ª fase - Competições internacionais", [this] { abrenatela("TForm69", true); },
        formaregistrada("TForm69"));
    item(
        menujogos, "Jogos Amistosos\tF9", [this] { abrenatela("TForm81"); },
        formaregistrada("TForm81"));
    QObject::connect(menujogos, &QMenu::aboutToShow, [copa, inter] {
        const World& w = mundo();
        copa->setVisible(w.geral.copanacional != 0);
        inter->setVisible(w.geral.continentalon != 0);
        // Nothing to show while both continental cups are in their groups.
        inter->setEnabled(formaregistrada("TForm69") && matamatacontinental(w));
    });

    menufinancas = new PopupMenu(this);
    item(
        menufinancas, "Finanças do Time\tCtrl+F", [this] { abrenatela("TForm22"); },
        formaregistrada("TForm22"));
    item(
        menufinancas, "Empréstimo bancário", [this] { abrenatela("TForm28"); },
        formaregistrada("TForm28"));

    menutecnicos = new PopupMenu(this);
    item(
        menutecnicos, "Ranking de Técnicos",
        [this] {
            consultas::jogadorconsulta = -1;
            abrenatela("TForm47", true);
        },
        formaregistrada("TForm47"));
    item(
        menutecnicos, "Adicionar/Remover ténicos", [this] { abrenatela("TForm50"); },
        formaregistrada("TForm50"));
    item(
        menutecnicos, "Últimas contratações de técnicos", [this] { abretransferencias(2); },
        formaregistrada("TForm58"));

    menurankings = new PopupMenu(this);
    item(
        menurankings, "Ranking de clubes", [this] { abrenatela("TForm71", true, true); },
        formaregistrada("TForm71"));
    item(
        menurankings, "Transferências de Jogadores", [this] { abretransferencias(1); },
        formaregistrada("TForm58"));
    item(
        menurankings, "Histórico completo de confrontos",
        [this] {
            consultas::confrontotimes[0] = consultas::confrontotimes[1] = -1;
            abrenatela("TForm15");
        },
        formaregistrada("TForm15"));
    item(menurankings, "Estatísticas gerais", {}, false)->setVisible(false);

    // The squad grid's context menu: the rule says what is allowed, the
    // screens not built yet keep their items disabled.
    menuelenco = new PopupMenu(this);
    QAction* propor = item(menuelenco, "Propor contrato", [this] { novosalario(); });
    QAction* vende = item(menuelenco, "Vender jogador", [this] { abrevenda(true); });
    QAction* aposenta = item(menuelenco, "Aposentar jogador", [this] { abreaposentadoria(); });
    QAction* numero = item(menuelenco, "Escolher número", [this] { abrenumero(); });
    QAction* historico = item(menuelenco, "Histórico do Jogador", [this] {
        consultas::jogadorconsulta = jogadorselecionado();
        abrenatela("TForm16");
    });
    QAction* cancela = item(menuelenco, "Cancelar Empréstimo", [this] {
        cancelaemprestimo(mundo(), jogadorselecionado());
        atualizaelenco();
        mostracaixa();
    });
    QAction* compra = item(menuelenco, "Comprar jogador", [this] {
        compraemprestado(mundo(), jogadorselecionado());
        atualizaelenco();
        mostracaixa();
    });
    // Offering a player for loan changes only his name's colour.
    QAction* poe = item(menuelenco, "Pôr para empréstimo", [this] {
        poeemprestimo(mundo(), jogadorselecionado());
        gridview1->update();
    });
    QAction* tira = item(menuelenco, "Não pôr para empréstimo", [this] {
        tiraemprestimo(mundo(), jogadorselecionado());
        gridview1->update();
    });
    QObject::connect(
        menuelenco, &QMenu::aboutToShow,
        [this, propor, vende, aposenta, numero, historico, cancela, compra, poe, tira] {
            const MenuElenco m = vz::menuelenco(mundo(), jogadorselecionado());
            auto mostra = [](QAction* a, const ItemMenu& i, bool pronto) {
                a->setVisible(i.visivel);
                a->setEnabled(i.ativo && pronto);
            };
            mostra(propor, m.contrato, formaregistrada("TForm24"));
            mostra(vende, m.vender, formaregistrada("TForm44"));
            mostra(aposenta, m.aposentar, formaregistrada("TForm48"));
            mostra(numero, m.numero, formaregistrada("TForm82"));
            mostra(historico, m.historico, formaregistrada("TForm16"));
            mostra(cancela, m.cancelaemprestimo, true);
            mostra(compra, m.compra, true);
            mostra(poe, m.poeemprestimo, true);
            mostra(tira, m.tiraemprestimo, true);
        });
    gridview1->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(gridview1, &QWidget::customContextMenuRequested, [this](const QPoint& p) {
        if (jogadorselecionado() > 0) menuelenco->popup(gridview1->mapToGlobal(p));
    });
}

// Layout by screen size: the screen scaling, then the column widths of the
// bigger screens, and the selection in the club's colours.
void TForm13::ajustatela() {
    scaleToScreen();
    const int w = screen::width(), h = screen::height();
    struct Larguras {
        int nome, gols, energia, habilidades;
    };
    auto larguras = [this](Larguras l) {
        gridview1->ColumnByName("nome")->SetWidth(l.nome);
        gridview1->ColumnByName("gols")->SetWidth(l.gols);
        gridview1->ColumnByName("energia")->SetWidth(l.energia);
        gridview1->ColumnByName("habilidades")->SetWidth(l.habilidades);
    };
    if (w > 1024 && tela43(w, h))
        larguras({120, 30, 110, 60});
    else if (w > 800 && tela43(w, h))
        larguras({100, 30, 80, 55});
    if (telawide(w, h) || telagrande(w, h)) larguras({100, 30, 80, 55});
    const World& wd = mundo();
    const int t = wd.geral.timeatual;
    if (wd.timeValido(t)) {
        const TColor fundo = TColor(wd.times[size_t(t)].cores[0]);
        const TColor letra = TColor(wd.times[size_t(t)].cores[1]);
        if ((letra & 0xFFFFFF) == 0xFFFFFF) {
            gridview1->SetHighlightedTextColor(clWhite);
            gridview1->SelectionColor = fundo;
        } else {
            gridview1->SetHighlightedTextColor(fundo);
            gridview1->SelectionColor = letra;
        }
    }
}

void TForm13::atualizatela() {
    World& w = mundo();
    const int t = w.geral.timeatual;
    if (!w.timeValido(t)) return;
    // The team morale judged by the upkeep (not while the first screen's
    // flag is set) shows with its hint.
    if (!w.telainicial) mostramoral(true);
    listas_ = listagols(w, t);
    atualizaelenco();
    mostraclube();
    mostraproximojogo();
}

int TForm13::jogadorselecionado() const {
    const int r = gridview1->GetSelectedRow();
    if (r < 0 || r >= gridview1->GetRowCount()) return 0;
    QString id;
    gridview1->GetCellString(0, r, id);
    return id.toInt();
}

void TForm13::atualizaelenco() {
    World& w = mundo();
    const int t = w.geral.timeatual;
    gridview1->ClearRows();
    if (!w.timeValido(t)) return;
    gridview1->BeginUpdate();
    const std::vector<int> elenco = ordemelenco(w, t);
    for (int jn : elenco) poelinhaelenco(gridview1->AddRow(1), jn);
    gridview1->EndUpdate();
    lb_total->setHTMLText("<shad>" + QString::number(gridview1->GetRowCount()) +
                          " jogadores</shad>");
    if (gridview1->GetRowCount() > 0) gridview1->SelectFirstRow(Qt::NoModifier);
}

// The cells of squad row `linha` for the player.
void TForm13::poelinhaelenco(int linha, int jogador) {
    World& w = mundo();
    reparacaracteristicas(w, jogador);
    const jogador_& j = w.jogadores[size_t(jogador)];
    auto poe = [&](const char* coluna, const QString& v) {
        gridview1->SetCellTextByVariant(coluna, linha, v);
    };
    const CondicaoJogador c = condicaojogador(w, jogador);
    poecolunaselenco(gridview1, linha, w, jogador, c.codigo);
    poe("status", QString::number(std::clamp(j.camisa, 0, 99)));
    poe("gxstatus", QString::number(c.status));
    poe("funcaojog", j.lado ? "E" : "D");
    mostrasalario(linha, jogador);
    poe("gols", QString::number(golsjogador(listas_, jogador)));
}

// A squad row's salary (with its contract hint) and value (the asking price
// of a listed player), and the hidden whole-unit columns they sort by.
void TForm13::mostrasalario(int linha, int jogador) {
    const World& w = mundo();
    const jogador_& j = w.jogadores[size_t(jogador)];
    auto poe = [&](const char* coluna, const QString& v) {
        gridview1->SetCellTextByVariant(coluna, linha, v);
    };
    const int32_t salario = int32_t(unidadesMoeda(j.salario));
    poe("salario", qs(formatanumero(salario)));
    poe("salariot", QString::number(salario));
    gridview1->CellByVariant("salario", linha)->SetHint(dicacontrato(w, jogador));
    const int32_t valor = int32_t(unidadesMoeda(j.avenda ? j.precovenda : j.passe));
    poe("passe", qs(formatadinheirok(valor)));
    gridview1->CellByVariant("passe", linha)->SetHint(formatadinheiro(valor));
    poe("passet", QString::number(valor));
}

void TForm13::infojogador(int jogador) {
    const World& w = mundo();
    if (!w.jogadorValido(jogador)) return;
    p_conf->hide();
    pinfo_panel->show();
    const TextosJogador t = vz::infojogador(w, jogador, listas_, screen::height() > 600);
    Image1->setPicture(bandeiras().get(w.jogadores[size_t(jogador)].nacionalidade));
    lb_infojogn->setHTMLText(qs(t.nome));
    lb_infojog->setHTMLText(qs(t.detalhes));
}

void TForm13::menujogador() {
    const BotoesJogador b = vz::menujogador(mundo(), jogadorselecionado());
    for (TGradButton* bt : {vender, contrato, aposentar}) bt->show();
    btretirar->setVisible(b.retiravenda);
    vender->setEnabled(b.vender && formaregistrada("TForm44"));
    contrato->setEnabled(b.contrato && formaregistrada("TForm24"));
    aposentar->setEnabled(b.aposentar && formaregistrada("TForm48"));
}

void TForm13::novosalario() {
    World& w = mundo();
    const int j = jogadorselecionado();
    if (!w.jogadorValido(j) || !vz::menujogador(w, j).contrato) return;
    int resultado = mrNone;
    abreregistrada(this, "TForm24", false, &resultado, false);
    if (resultado == mrOk) contratoassinado(j);
}

// A signed contract: the player's row shows his new salary (and his value
// again when he left the transfer list), the player panel his new contract;
// selling him or offering again waits for another selection.
void TForm13::contratoassinado(int jogador) {
    const World& w = mundo();
    if (!w.jogadorValido(jogador)) return;
    const jogador_& j = w.jogadores[size_t(jogador)];
    for (int r = 0; r < gridview1->GetRowCount(); ++r) {
        QString id;
        gridview1->GetCellString(0, r, id);
        if (id.toInt() == jogador) mostrasalario(r, jogador);
    }
    gridview1->update();
    infojogador(jogador);
    btretirar->setVisible(j.avenda != 0);
    vender->setEnabled(false);
    contrato->setEnabled(false);
}

void TForm13::abrevenda(bool domenu) {
    World& w = mundo();
    const int j = jogadorselecionado();
    if (!w.jogadorValido(j)) return;
    if (domenu ? !vz::menuelenco(w, j).vender.ativo : !vz::menujogador(w, j).vender) return;
    abrenatela("TForm44");
    // Listed at a price his row shows it; sold in an auction he has gone.
    const int r = linhajogador(j);
    if (r >= 0 && w.jogadores[size_t(j)].time == w.geral.timeatual) {
        mostrasalario(r, j);
        gridview1->update();
        btretirar->setVisible(w.jogadores[size_t(j)].avenda != 0);
    } else {
        atualizaelenco();
    }
    vender->setEnabled(false);
    contadisponiveis(w, w.geral.timeatual);
    mostracaixa();
}

void TForm13::abreaposentadoria() {
    World& w = mundo();
    const int j = jogadorselecionado();
    if (!w.jogadorValido(j) || !vz::menujogador(w, j).aposentar) return;
    abrenatela("TForm48");
}

// The youngster promoted in a veteran's place takes his squad row.
void TForm13::promovido(int aposentado, int novo) {
    const int r = linhajogador(aposentado);
    if (r >= 0) {
        poelinhaelenco(r, novo);
        gridview1->SetSelectedRow(r);
        gridview1->update();
    }
    infojogador(novo);
    aposentar->setEnabled(false);
}

void TForm13::abrenumero() {
    if (jogadorselecionado() > 0) abrenatela("TForm82");
}

void TForm13::mostracamisas() {
    const World& w = mundo();
    for (int r = 0; r < gridview1->GetRowCount(); ++r) {
        QString id;
        gridview1->GetCellString(0, r, id);
        const int j = id.toInt();
        if (!w.jogadorValido(j)) continue;
        gridview1->SetCellTextByVariant(
            "status", r, QString::number(std::clamp(w.jogadores[size_t(j)].camisa, 0, 99)));
    }
    gridview1->update();
}

int TForm13::linhajogador(int jogador) const {
    for (int r = 0; r < gridview1->GetRowCount(); ++r) {
        QString id;
        gridview1->GetCellString(0, r, id);
        if (id.toInt() == jogador) return r;
    }
    return -1;
}

void TForm13::mostracaixa() {
    const World& w = mundo();
    const int t = w.geral.timeatual;
    if (!w.timeValido(t)) return;
    labmoney->setHTMLText("<shad>" +
                          qs(formatadinheiro(int32_t(unidadesMoeda(w.times[size_t(t)].caixa)))) +
                          "</shad>");
}

void TForm13::mostraclube() {
    World& w = mundo();
    const int t = w.geral.timeatual;
    if (!w.timeValido(t)) return;
    const time_& c = w.times[size_t(t)];
    const TColor B = TColor(c.cores[0]) & 0xFFFFFF, T = TColor(c.cores[1]) & 0xFFFFFF;
    const int r = B & 255, g = (B >> 8) & 255, b = (B >> 16) & 255;

    // The energy column: the club's colour, or its text colour when the
    // background colour is nearly white.
    auto* energia = dynamic_cast<TGxProgressColumn*>(gridview1->ColumnByName("energia"));
    const TColor barra = r > 230 && g > 230 && b > 230 ? T : B;
    energia->SetProgressColor(barra);
    energia->SetHighValueColor(barra);

    for (smooth::TVzSmoothProgressBar* bar : {bar1, bar2}) {
        smooth::TGDIPFill f;
        f.setColor(B);
        f.setColorTo(B);
        bar->Appearance().setProgressFill(f);
        smooth::TFont fonte = bar->Appearance().ProgressFont();
        fonte.color = T;
        bar->Appearance().setProgressFont(fonte);
    }
    // A new fill with the club's colour as its border becomes the player
    // panel's; the one it held before is freed.
    auto* moldura = new smooth::TGDIPFill();
    moldura->setBorderColor(B);
    std::unique_ptr<smooth::TGDIPFill> anterior = pinfo_panel->setFill(moldura);
    pinfo_panel->update();
    // No shadows on the panels' labels; they, the colours' link, the news,
    // the squad's count and the site's link take the club's text colour on
    // the club's colour.
    const std::initializer_list<TMarkupLabel*> paineis = {
        lb_infojog, lb_tec,   lb_infot, lb_infojogn, lb_infonext, lb_conf1,
        lb_conf2,   lb_conf3, lb_conf4, lb_conft1,   lb_conft2};
    for (TMarkupLabel* l : paineis) l->setShadowOffset(0);
    for (TMarkupLabel* l : paineis) {
        CanvasFont f = l->Font();
        f.color = T;
        l->setFont(f);
    }
    for (TMarkupLabel* l : {lab_data, labmoney, lb_cores, label32, lb_total, Label23}) {
        CanvasFont f = l->Font();
        f.color = T;
        l->setFont(f);
    }
    setColor(B);
    btjogar->Appearance().setBorderColorHot(B);
    btjogar->Appearance().setBorderColorDown(B);
    nometime->Caption().setText(c.nome.utf8());
    nometime_shad->Caption().setText(c.nome.utf8());
    nometime->Caption().setColorStart(B);
    nometime->Caption().setColorEnd(T);
    bar1->setPosition(std::max(0, c.confianca));
    bar2->setPosition(std::max(0, c.torcida));

    // The background: from the club's colour to a lighter or darker one.
    const int s = r + g + b;
    const TColor fim = s / 3 > 127
                           ? rgb(limitabyte(r - 35), limitabyte(g - 35), limitabyte(b - 65))
                           : rgb(limitabyte(r + 35), limitabyte(g + 35), limitabyte(b + 55));
    Gradient1->setColorBegin(B);
    Gradient1->setColorEnd(fim);
    setColor(B);

    if (w.tecnicoValido(c.tecnico))
        lb_tec->setHTMLText("<shad><b>Téc:</b><u>" +
                            qs(escapamarkup(w.tecnicos[size_t(c.tecnico)].nome.utf8())) +
                            "</u></shad>");
    lab_data->setHTMLText(
        "<shad>" + qs(datatexto(w.calendario[std::clamp(w.geral.dia, 1, 366)].data)) + "</shad>");
    lb_infot->setHTMLText(qs(textodivisao(w, t)));
    mostracaixa();
    mostrafigura(escudo, caminhoescudo(w, t, pastasdados()));
    // Every human's own count, "no news" included: in hot seat the label
    // never keeps the previous human's figure.
    label32->setHTMLText(qs(textonaolidas(noticiasnaolidas(w, t))));
}

void TForm13::mostramoral(bool dica) {
    imgmoral->setPicture(QPixmap());
    const World& w = mundo();
    const int t = w.geral.timeatual;
    if (!w.timeValido(t)) return;
    // A club not judged yet (a new career's first screen) has morale 0: no
    // face.
    const int moral = w.times[size_t(t)].moral;
    if (moral < 1) return;
    const int m = std::min<int>(moral, 3);
    imgmoral->setPicture(moraltime().get(m - 1));
    if (dica) imgmoral->setToolTip(QString::fromUtf8(kMoral[m - 1]));
}

void TForm13::mostraproximojogo() {
    World& w = mundo();
    const int t = w.geral.timeatual;
    const ProximoJogo p = proximojogo(w, t);
    adversario_ = p.adversario;
    lb_infonext->tag = p.adversario;
    lb_infonext->setHTMLText(qs(p.texto));
    mostrafigura(esc1, caminhoescudo(w, p.adversario, pastasdados()));
    // The icon stays without a referee: no hint, and a click opens nothing.
    icon_arbitro->setToolTip(qs(p.dicaarbitro));
    icon_arbitro->tag = p.arbitro;
    if (p.cursorpadrao) lb_infonext->setCursorNumber(screen::crDefault);
    if (p.adversario >= 0) mostraconfronto(p.adversario);
}

void TForm13::mostraconfronto(int adversario) {
    const World& w = mundo();
    const int t = w.geral.timeatual;
    const TextosConfronto c = vz::mostraconfronto(w, t, adversario);
    lb_conft1->setHTMLText(qs(c.time1));
    lb_conft2->setHTMLText(qs(c.time2));
    lb_conft1->tag = t;
    lb_conft2->tag = adversario;
    lb_conf1->setHTMLText(qs(c.resumo));
    lb_conf2->setHTMLText(qs(c.placar));
    lb_conf3->setHTMLText(qs(c.ultimo));
    lb_conf4->setHTMLText(qs(c.temporadas));
    const PastasDados raiz = pastasdados();
    mostrafigura(pimg, caminhoescudo(w, t, raiz));
    mostrafigura(pimg2, caminhoescudo(w, adversario, raiz));
    pimg->stretch = pimg2->stretch = true;
    pimg->proportional = pimg2->proportional = true;
}

bool TForm13::jogosdotime() {
    consultas::timejogos = mundo().geral.timeatual;
    return abrenatela("TForm18");
}

void TForm13::Image13Click() {
    pinfo_panel->hide();
    p_conf->show();
}

void TForm13::Timer1Timer() {
    Timer1->setEnabled(false);
    if (!eventospendentes_) return;
    eventospendentes_ = false;
    eventosrodada(mundo(), ouviram_);
}

void TForm13::btjogarClick() {
    World& w = mundo();
    if (jogar(w)) salvajogonatela(this);
    if (telaspartida().escalacao) {
        telaspartida().escalacao(*this);
        return;
    }
    // Without the lineup screen the human's lineup is the one the computer
    // would choose, and the lineup is committed at once.
    if (timejoga(w, w.geral.tipo, w.geral.timeatual)) escalacaoia(w, w.geral.timeatual);
    proximotecnico();
}

void TForm13::proximotecnico() { passavez(vz::proximotecnico(mundo()).rodada); }

void TForm13::Sedemitir1Click() {
    const Demissao d = sedemitir(mundo());
    if (d.demitiu) passavez(d.vez.rodada);
}

void TForm13::passavez(bool rodada) {
    World& w = mundo();
    if (!rodada) {
        atualizatela();
        eventosrodada(w, ouviram_);
        return;
    }
    screen::setCursor(screen::crHourGlass);
    closeForm();
    jogadia();
    screen::setCursor(screen::crDefault);
}

bool TForm13::abrenavegador(int time, bool ampulheta) {
    consultas::timeconsulta = time;
    return abrenatela("TForm14", false, ampulheta);
}

bool TForm13::abrenatela(const char* classe, bool telacheia, bool ampulheta) {
    return abreregistrada(this, classe, telacheia, nullptr, ampulheta);
}

void TForm13::abretransferencias(int modo) {
    consultas::modotransferencias = modo;
    abrenatela("TForm58");
}

void TForm13::abremenu(PopupMenu* menu, int icone) {
    // A menu drops at its fixed place on the screen: the bar's picture
    // stretches with the screen from its top left, so the place is taken on
    // the bar as it is drawn, wherever the screen sits.
    QPoint onde(0, 0);
    for (const PosicaoMenu& p : kPosicoesMenus)
        if (p.icone == icone) onde = QPoint(p.x, p.y);
    menu->popup(nova_barra->mapToGlobal(
        QPoint(onde.x() * nova_barra->width() / 800, onde.y() * nova_barra->height() / 66)));
}

void TForm13::barraclick(int x, int y) {
    for (int i = 0; i < 11; ++i) {
        const Icone_& c = kIcones[i];
        if (x < c.px0 || x > c.px1 || y < c.py0 || y > c.py1) continue;
        PopupMenu* menus[11] = {menujogo, menujogos,    menufinancas, nullptr, nullptr,     nullptr,
                                nullptr,  menutecnicos, nullptr,      nullptr, menurankings};
        if (menus[i]) {
            abremenu(menus[i], i);
        } else if (i == kIconeTimes) {
            abrenavegador(mundo().geral.timeatual, true);
        } else if (c.tela) {
            // The scorers and the champions fill the small screens; the
            // standings keep their size. The hourglass shows while the
            // standings, the champions or the scorers are made.
            const std::string_view tela(c.tela);
            const bool cheia = tela == "TForm20" || tela == "TForm29";
            abrenatela(c.tela, cheia, cheia || tela == "TForm36");
        }
        return;
    }
}

void TForm13::teclas() {
    // The screen's keys, each one with its screen's form registered (the
    // menus' rule); modifiers are exact (Shift+Ctrl+T is not Ctrl+T).
    auto tecla = [this](int key, Qt::KeyboardModifiers m, const char* tela,
                        std::function<void()> abre) {
        if (!tela || formaregistrada(tela)) answerKey(key, std::move(abre), m);
    };
    const Qt::KeyboardModifiers nada = Qt::NoModifier, ctrl = Qt::ControlModifier;
    tecla(Qt::Key_F2, nada, nullptr, [this] { salvajogonatela(this); });
    tecla(Qt::Key_F3, nada, nullptr, [this] { (new TForm32(this))->showModal(); });
    tecla(Qt::Key_F4, nada, "TForm18", [this] { jogosdotime(); });
    tecla(Qt::Key_F5, nada, "TForm36", [this] { abrenatela("TForm36"); });
    tecla(Qt::Key_F6, nada, "TForm8", [this] { abrenatela("TForm8"); });
    tecla(Qt::Key_F7, nada, "TForm62", [this] { abrenatela("TForm62"); });
    tecla(Qt::Key_F8, nada, "TForm14", [this] { abrenavegador(1); });
    tecla(Qt::Key_F9, nada, "TForm81", [this] { abrenatela("TForm81"); });
    tecla(Qt::Key_J, ctrl, "TForm18", [this] { jogosdotime(); });
    tecla(Qt::Key_T, ctrl, "TForm63", [this] { abrenatela("TForm63"); });
    tecla(Qt::Key_F, ctrl, "TForm22", [this] { abrenatela("TForm22"); });
}

void mostratelaprincipal() {
    auto* t = new TForm13();
    if (t->semhumano()) {
        delete t;
        jogadia();
        return;
    }
    if (Form* m = menuprincipal()) m->hide();
    t->showForm();
}

VZ_FORM(TForm13, "the main screen: club panel, squad, menus, toolbar, mailbox, next match",
        "`main`, `main-day1`, `main-day2` (season), `main-day3` (season), `main-headtohead`, "
        "`main-loaded`, `main-newseason` (season)",
        [](QWidget* o) { return new TForm13(o); });

}  // namespace vz
