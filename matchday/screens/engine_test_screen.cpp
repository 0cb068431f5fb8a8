#include "matchday/screens/engine_test_screen.h"

#include "controls/grid/number_edit.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "matchday/matchday.h"
#include "matchday/screens/live_match_screen.h"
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
constexpr int kTopoSaida = 130;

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
// top, the eleven buttons in two lines, the score, then the totals, the
// events and the engine's steps side by side.
Tform89::Tform89(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}),
      copia_(std::make_unique<World>(mundo())) {
    setObjectName("form89");
    setCaption("form89");
    setClientSize(kLargura, kAltura);
    setColor(clGreen);
    tileBackground = true;
    setStyleSheet("vz--Tform89 { border: 2px solid black; }");

    criarotulo(this, "Label1", "Casa", 16, 8, 8);
    combo1 = criacombo(this, "combo1", 16, 24, 230);
    criarotulo(this, "Label2", "Fora", 256, 8, 8);
    combo2 = criacombo(this, "combo2", 256, 24, 230);
    criarotulo(this, "Label3", QString::fromUtf8("Repetições"), 500, 8, 8);
    Edit1 = new TGxSpinEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setBounds(500, 24, 80, 22);
    Edit1->SetOptions(0);  // whole numbers, no sign
    Edit1->SetMin(1);
    Edit1->SetMax(1000);
    Edit1->setMaxLength(4);
    Edit1->SetValue(1);
    CheckBox1 = criacaixa(this, "CheckBox1", QString::fromUtf8("sem eventos hum."), 596, 26, 170);
    btfechar = criabotao(this, "btfechar", "X", kLargura - 49, 14, 33, 24);
    btfechar->onClick = [this] { closeForm(); };

    for (int n = 1; n <= 11; ++n) {
        const int linha = n <= 6 ? 0 : 1, coluna = n <= 6 ? n - 1 : n - 7;
        const int largura = n == 11 ? 200 : 136;
        Button[n] = criabotao(this, QString("Button%1").arg(n), QString::fromUtf8(kBotoes[n]),
                              16 + coluna * 146, 58 + linha * 34, largura, 28);
        Button[n]->onClick = [this, n] { ButtonClick(n); };
    }

    placar = criarotulo(this, "placar", "", 16, kTopoSaida - 4, 14, clYellow);
    placar->setGeometry(16, kTopoSaida - 4, 200, 26);

    auto saida = [this](const char* nome, const char* caixa, int x, int w, ScrollBox*& sb) {
        sb = new ScrollBox(this);
        sb->setObjectName(caixa);
        sb->setBounds(x, kTopoSaida + 26, w, kAltura - kTopoSaida - 42);
        auto* l = new TMarkupLabel(sb->content());
        l->setObjectName(nome);
        l->setBounds(4, 4, w - 28, 40);
        l->setTransparent(true);
        l->setFont(CanvasFont{makeFont("Tahoma", 8), clBlack, 0});
        l->setAutoSizing(true);
        l->setAutoSizeType(asVertical);
        sb->setContentSize(w - 20, 48);
        return l;
    };
    MarkupLabel2 = saida("MarkupLabel2", "caixa2", 16, 400, caixa2);
    MarkupLabel1 = saida("MarkupLabel1", "caixa1", 426, 220, caixa1);
    MarkupLabel14 = saida("MarkupLabel14", "caixa14", 656, kLargura - 672, caixa14);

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
    recusa(QString::fromUtf8(copia_->escalacoes.size() < 2
                                 ? "Não há duas escalações do dia para o teste."
                                 : "Escolha duas escalações diferentes."));
    return false;
}

void Tform89::mostra(TMarkupLabel* l, ScrollBox* caixa, const std::string& texto) {
    l->setHTMLText(qs(texto));
    caixa->setContentSize(caixa->width() - 20, l->height() + 8);
}

void Tform89::ButtonClick(int n) {
    World& w = *copia_;
    int l1 = -1, l2 = -1;
    switch (n) {
    case 1:
        if (!linhasteste(w, 0, 1)) {
            recusa(QString::fromUtf8("Não há duas escalações do dia para o teste."));
            return;
        }
        mostra(MarkupLabel2, caixa2, testeresolucao(w));
        break;
    case 2: mostra(MarkupLabel2, caixa2, std::to_string(testesorteio(w)) + "<br>"); break;
    case 3: {
        if (!linhas(l1, l2)) return;
        guardadas_ = guardalinhas(w, l1, l2);
        mostra(MarkupLabel2, caixa2, testerapido(w, l1, l2, int(Edit1->Value())));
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
    case 5:
        restauralinhas(w, guardadas_);
        mostra(MarkupLabel2, caixa2, mostrarating(w, guardadas_.linha1, guardadas_.linha2));
        break;
    case 6: {
        if (!linhas(l1, l2)) return;
        guardadas_ = guardalinhas(w, l1, l2);
        ResultadoMotor r;
        {
            NaCopia copia(w);
            r = testemotorcompleto(mundo(), l1, l2, int(Edit1->Value()), CheckBox1->Checked());
        }
        placar->setText(qs(r.placar));
        mostra(MarkupLabel2, caixa2, r.totais);
        mostra(MarkupLabel1, caixa1, r.lances);
        mostra(MarkupLabel14, caixa14, r.passos);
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
        World& c = mundo();
        // The result is kept nowhere: no fixture, no knockout slot.
        const disputa_ d =
            disputapenaltis(c, -1, t1, t2, batedorescomputador(c, t1), batedorescomputador(c, t2));
        mostradisputa(this, d);
        break;
    }
    case 8:
        if (!linhas(l1, l2)) return;
        mostra(MarkupLabel2, caixa2, mostrarating(w, l1, l2));
        break;
    case 9: mostra(MarkupLabel2, caixa2, tabelapercentuais(TabelaTeste::casa)); break;
    case 10: mostra(MarkupLabel2, caixa2, tabelapercentuais(TabelaTeste::neutro)); break;
    case 11: mostra(MarkupLabel2, caixa2, tabelapercentuais(TabelaTeste::casamatamata)); break;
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
