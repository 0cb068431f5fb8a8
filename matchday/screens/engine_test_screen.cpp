#include "matchday/screens/engine_test_screen.h"

#include "controls/grid/number_edit.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/matchday.h"
#include "matchday/screens/live_match_screen.h"
#include "matchday/screens/match_decisions.h"
#include "matchday/screens/shootout_screens.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "round/round_driver.h"
#include "shell/club_record.h"
#include "shell/event_record.h"
#include "shell/lineup_record.h"
#include "shell/match_record.h"
#include "shell/round_state_record.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// A run the form cannot make is refused by the game's message box, with its
// warning sign, as every screen refuses.
void recusa(const QString& texto) { messageBox(texto, QString(), MB_OK | MB_ICONWARNING); }

constexpr int kLargura = 900, kAltura = 660;
// The outputs' boxes: the top of the first line of single texts, of the
// second, of the boxes, and the foot of the boxes.
constexpr int kTopoSaida = 108, kTopoSaida2 = 134, kTopoCaixas = 160, kPeCaixas = kAltura - 12;

// Each output box: its label's number and name, place and size.
struct Caixa {
    int k;
    const char* nome;
    int x, y, w, h;
};
constexpr int kMeio = 400;  // the foot of the upper boxes of a column
constexpr Caixa kCaixas[] = {
    {2, "MarkupLabel2", 16, kTopoCaixas, 170, kMeio - kTopoCaixas},
    {3, "MarkupLabel3", 16, kMeio + 6, 170, kPeCaixas - kMeio - 6},
    {4, "MarkupLabel4", 192, kTopoCaixas, 110, kMeio - kTopoCaixas},
    {5, "MarkupLabel5", 192, kMeio + 6, 110, kPeCaixas - kMeio - 6},
    {7, "MarkupLabel7", 308, kTopoCaixas, 86, kPeCaixas - kTopoCaixas},
    {8, "MarkupLabel8", 398, kTopoCaixas, 86, kPeCaixas - kTopoCaixas},
    {9, "MarkupLabel9", 488, kTopoCaixas, 86, kPeCaixas - kTopoCaixas},
    {6, "MarkupLabel6", 580, kTopoCaixas, 150, 90},
    {10, "MarkupLabel10", 580, kTopoCaixas + 96, 150, 130},
    {11, "MarkupLabel11", 580, kTopoCaixas + 232, 150, 130},
    {15, "MarkupLabel15", 580, kTopoCaixas + 368, 150, kPeCaixas - kTopoCaixas - 368},
    {1, "MarkupLabel1", 736, kTopoCaixas, 148, kMeio - kTopoCaixas},
    {14, "MarkupLabel14", 736, kMeio + 6, 148, kPeCaixas - kMeio - 6},
};

// The buttons' names and captions.
const char* const kNomesBotoes[12] = {"",        "Button1", "Button2",  "Button3",
                                      "Button4", "Button5", "Button6",  "Button7",
                                      "Button8", "Button9", "Button10", "Button11"};
const char* const kBotoes[12] = {
    "",    "Button1",  "Button2",     "run",    "escalacao",     "res",
    "nsr", "penaltis", "show rating", "tabela", "tabela neutro", "tabela peso maior campo"};

// While it lives the career in play is the form's copy: the screens the form
// opens (and the dialogs the engine asks) read and change the copy, and
// the career comes back when it goes, whatever way the work ends.
class NaCopia {
public:
    explicit NaCopia(World& copia) : copia_(copia) { troca(); }
    ~NaCopia() { troca(); }
    NaCopia(const NaCopia&) = delete;
    NaCopia& operator=(const NaCopia&) = delete;

private:
    void troca() {
        auto guarda = std::make_unique<World>(std::move(mundo()));
        mundo() = std::move(copia_);
        copia_ = std::move(*guarda);
    }
    World& copia_;
};

}  // namespace

// layout: ours: the two rows, the repetitions and the check box along the
// top, the eleven buttons in two lines, the score and the single texts in
// two lines, then the boxes of the tables and totals side by side.
Tform89::Tform89(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}),
      copia_(std::make_unique<World>(mundo())) {
    setObjectName("form89");
    setCaption("form89");
    setClientSize(kLargura, kAltura);
    setColor(clGreen);
    tileBackground = true;
    setStyleSheet("vz--Tform89 { border: 2px solid black; }");

    combo1 = criacombo(this, "combo1", 16, 8, 230);
    combo2 = criacombo(this, "combo2", 256, 8, 230);
    Edit1 = new TGxSpinEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setBounds(500, 8, 80, 22);
    Edit1->SetOptions(0);  // whole numbers, no sign
    Edit1->SetMin(1);
    Edit1->SetMax(1000);
    Edit1->setMaxLength(4);
    Edit1->SetValue(1);
    CheckBox1 = criacaixa(this, "CheckBox1", QString::fromUtf8("sem eventos hum."), 596, 10, 170);
    btfechar = criabotao(this, "btfechar", "X", kLargura - 49, 8, 33, 24);
    btfechar->onClick = [this] { closeForm(); };

    for (int n = 1; n <= 11; ++n) {
        const int linha = n <= 6 ? 0 : 1, coluna = n <= 6 ? n - 1 : n - 7;
        const int largura = n == 11 ? 200 : 136;
        Button[n] = criabotao(this, kNomesBotoes[n], QString::fromUtf8(kBotoes[n]),
                              16 + coluna * 146, 40 + linha * 34, largura, 28);
        Button[n]->onClick = [this, n] { ButtonClick(n); };
    }

    placar = criarotulo(this, "placar", "", 16, kTopoSaida, 14, clYellow);
    placar->setGeometry(16, kTopoSaida, 110, 24);
    auto texto = [this](const char* nome, int x, int y, int w) {
        Label* l = criarotulo(this, nome, "", x, y, 8);
        l->autoSize = false;
        l->setGeometry(x, y, w, 20);
        return l;
    };
    Label1 = texto("Label1", 136, kTopoSaida + 2, 60);
    Label2 = texto("Label2", 206, kTopoSaida + 2, 330);
    Label3 = texto("Label3", 546, kTopoSaida + 2, 338);
    Label4 = texto("Label4", 136, kTopoSaida2, 370);
    Label5 = texto("Label5", 514, kTopoSaida2, 370);

    // Each output grows down with its text; what runs past the form's foot
    // is cut there.
    for (const Caixa& c : kCaixas) {
        auto* l = new TMarkupLabel(this);
        l->setObjectName(c.nome);
        l->setBounds(c.x, c.y, c.w, c.h);
        l->setTransparent(true);
        l->setFont(CanvasFont{makeFont("Tahoma", 8), clWhite, 0});
        l->setShadowColor(clBlack);
        l->setShadowOffset(1);
        l->setAutoSizing(true);
        l->setAutoSizeType(asVertical);
        MarkupLabel[c.k] = l;
    }

    decisoes_.instala(*copia_, std::make_unique<DecisoesPartida>(nullptr, this));
    FormCreate();
}

Tform89::~Tform89() {
    // The trace belongs to the copy; the career's own flag is never left on
    // (a live match would leave the round clock stopped after it).
    mundo().rodadaatual->testemotor = false;
}

void Tform89::FormCreate() {
    for (const std::string& nome : entradasteste(*copia_)) {
        combo1->addItem(qs(nome));
        combo2->addItem(qs(nome));
    }
    combo1->setItemIndex(combo1->count() > 0 ? 0 : -1);
    combo2->setItemIndex(combo2->count() > 1 ? 1 : -1);
}

bool Tform89::linhas(int& linha1, int& linha2) {
    linha1 = combo1->itemIndex();
    linha2 = combo2->itemIndex();
    if (linhasteste(*copia_, linha1, linha2)) return true;
    recusa(QString::fromUtf8("Não há duas escalações do dia para o teste."));
    return false;
}

void Tform89::mostra(int k, const std::string& texto) { MarkupLabel[k]->setHTMLText(qs(texto)); }

void Tform89::ButtonClick(int n) {
    World& w = *copia_;
    int l1 = -1, l2 = -1;
    switch (n) {
    case 1: {
        if (!linhasteste(w, 0, 1)) {
            recusa(QString::fromUtf8("Não há duas escalações do dia para o teste."));
            return;
        }
        const ResultadoResolucao r = testeresolucao(w);
        mostra(2, r.partidas);
        mostra(3, r.totais);
        break;
    }
    case 2: Label1->setText(QString::number(testesorteio(w))); break;
    case 3: {
        if (!linhas(l1, l2)) return;
        guardadas_ = guardalinhas(w, l1, l2);
        const ResultadoRapido r = testerapido(w, l1, l2, int(Edit1->Value()));
        Label3->setText(qs(r.rating));
        mostra(4, r.placares);
        mostra(5, r.contagem);
        break;
    }
    case 4: {
        if (!linhas(l1, l2)) return;
        // Slot 1 holds the rows chosen unless a run has set it up already.
        const bool pronto = w.jogosrodada.size() > 1 && w.jogosrodada[1].escalacao1 == l1 &&
                            w.jogosrodada[1].escalacao2 == l2;
        if (!pronto) preparajogoteste(w, timedaescalacao(w, l1), timedaescalacao(w, l2), l1, l2);
        NaCopia copia(w);
        abrepartidaaovivo(this, 1, 1);
        break;
    }
    case 5: restauralinhas(w, guardadas_); break;
    case 6: {
        if (!linhas(l1, l2)) return;
        guardadas_ = guardalinhas(w, l1, l2);
        ResultadoMotor r;
        {
            NaCopia copia(w);
            // The match as it runs: its score and each side's figures.
            r = testemotorcompleto(mundo(), l1, l2, int(Edit1->Value()), CheckBox1->Checked(),
                                   [this](const jogos& s) {
                                       placar->setText(qs(placarteste(s)));
                                       Label4->setText(qs(estatisticasteste(s, 1)));
                                       Label5->setText(qs(estatisticasteste(s, 2)));
                                       processMessages();
                                   });
        }
        placar->setText(qs(r.placar));
        mostra(6, r.contagem);
        mostra(10, r.lado[0]);
        mostra(11, r.lado[1]);
        mostra(15, r.percentuais);
        mostra(1, r.lances);
        mostra(14, r.passos);
        break;
    }
    case 7: {
        if (!linhas(l1, l2)) return;
        const int t1 = timedogoleiro(w, l1), t2 = timedogoleiro(w, l2);
        if (!w.timeValido(t1) || !w.timeValido(t2) || t1 == t2) {
            recusa(QString::fromUtf8("As escalações não têm dois goleiros de times diferentes."));
            return;
        }
        preparajogoteste(w, t1, t2, -1, -1);
        NaCopia copia(w);
        // The shoot-out of slot 1, as a knockout tie's: a human club orders
        // its takers first. Its result is kept nowhere: no fixture, no
        // knockout slot.
        mostradisputa(this, disputateste(mundo(), t1, t2));
        break;
    }
    case 8:
        if (!linhas(l1, l2)) return;
        Label2->setText(qs(mostrarating(w, l1, l2)));
        break;
    case 9: mostra(7, tabelapercentuais(TabelaTeste::casa)); break;
    case 10: mostra(8, tabelapercentuais(TabelaTeste::neutro)); break;
    case 11: mostra(9, tabelapercentuais(TabelaTeste::casamatamata)); break;
    default: break;
    }
}

void abretestemotor(QWidget* dono) { (new Tform89(dono))->showModal(); }

// Opened only by the lineup screen's hidden developer button.
VZ_FORM_OWNED(
    Tform89,
    "the engine test form, for developers: opened by the lineup screen's hidden \"Button1\" "
    "(Ctrl+Shift+F12 shows the developer's buttons and opens it); runs the quick model, the zone "
    "resolution and the whole engine many times on two of the day's lineup rows and lists the "
    "quick model's tables, all on a copy of the career that goes with the form",
    "`enginetest`");

}  // namespace vz
