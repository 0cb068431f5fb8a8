/*
 * Books friendlies for one club and asks the manager to confirm an opponent's fee. TForm81 leads
 * through its choices in order: a date unlocks the opponent box, and an opponent unlocks the
 * booking button. bt1Click turns the selected positions into a calendar day and a club through
 * dias_ and adversarios_, which must keep the same order as their boxes. During the booking a
 * temporary decision handler stands in the world, so that the fee question opens as TForm84 over
 * this form.
 */
#include "club/screens/friendlies_screen.h"

#include "club/friendlies.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/calendar_day_record.h"
#include "shell/club_record.h"
#include "shell/dates.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/screens.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Marcar amistoso";
const char* const kTituloPre = "Marcar amistosos pré-temporada";
// The position carries the meaning: bt1Click takes index 1 as a home match.
const char* const kLocais[2] = {"Fora", "Em casa"};  // combo3's order
const char* const kMarcar = "Marcar amistoso";
const char* const kSim = "Sim";
const char* const kNao = "Não";

constexpr int kLargura = 440, kAltura = 300;
constexpr int kLarguraCombo = 250;
// Centres the boxes: (440 - 250) / 2 = 95.
constexpr int kColunaCombo = (kLargura - kLarguraCombo) / 2;

// The friendly's fee is asked on TForm84 while the booking runs.
class DecisoesAmistoso : public DecisoesEncadeadas {
public:
    // The handler in force until now goes to the base class, and `dono` becomes the owner of the
    // fee question.
    DecisoesAmistoso(Decisions* outras, QWidget* dono) : DecisoesEncadeadas(outras), dono_(dono) {}
    RespostaSimNao confirmaamistoso(World&, const PedidoAmistoso& p) override {
        auto* f = new TForm84(dono_, p);
        const int r = f->showModal();
        // Any result but mrYes declines the friendly, including a dialog closed without an answer.
        return RespostaSimNao{false, r == mrYes};
    }

private:
    QWidget* dono_;
};

TVzComboBox* combo(QWidget* pai, const char* nome, int y) {
    return criacombo(pai, nome, kColunaCombo, y, kLarguraCombo);
}

}  // namespace

// layout: ours
TForm81::TForm81(QWidget* owner, int time, bool pretemporada)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}),
      time_(time),
      pretemporada_(pretemporada) {
    setObjectName("Form81");
    molduradialogo(this, kLargura, kAltura);
    const World& w = mundo();
    Label1 = criarotulo(this, "Label1", QString::fromUtf8(pretemporada ? kTituloPre : kTitulo), 22,
                        16, 12, clYellow);
    Label2 = criarotulo(
        this, "Label2",
        "(" + (w.timeValido(time) ? qs(w.times[size_t(time)].nome.utf8()) : QString()) + ")", 22,
        42, 10);
    Label3 = criarotulo(this, "Label3", QString(), 22, 64, 9, clSilver);
    GradButton2 = criabotao(this, "GradButton2", "X", kLargura - 44, 14, 24, 22);
    GradButton2->onClick = [this] { closeForm(); };

    combo1 = combo(this, "combo1", 100);
    combo1->onChange = [this] { combo1Select(); };
    ComboBox1 = combo(this, "ComboBox1", 134);
    ComboBox1->onChange = [this] { ComboBox1Select(); };
    // Filled once and in the same order as the box, so an item's index is also its index in
    // adversarios_. The list stays the same after a booking.
    adversarios_ = adversariosamistoso(w, time);
    for (int a : adversarios_) ComboBox1->addItem(qs(w.times[size_t(a)].nome.utf8()));
    ComboBox1->setItemIndex(-1);
    // Locked until combo1Select sees a chosen date.
    ComboBox1->setEnabled(false);
    combo3 = combo(this, "combo3", 168);
    for (const char* l : kLocais) combo3->addItem(QString::fromUtf8(l));
    combo3->setItemIndex(0);

    lbresultado = criarotulo(this, "lbresultado", QString(), 22, 206, 9, clYellow);
    lbresultado->autoSize = false;
    lbresultado->setBounds(22, 206, kLargura - 44, 20);
    lbresultado->hide();
    bt1 = criabotao(this, "bt1", QString::fromUtf8(kMarcar), (kLargura - 170) / 2, 240, 170, 32);
    bt1->setEnabled(false);
    bt1->onClick = [this] { bt1Click(); };
    // Comes last because it writes to Label3 and combo1, which must exist by now.
    datasamistosos();
}

void TForm81::datasamistosos() {
    const World& w = mundo();
    // The vz:: is needed: inside the class the plain name means this method, which takes no
    // arguments.
    const DatasAmistosos d = vz::datasamistosos(w, time_, pretemporada_);
    // Replaced together with the box's items below, so that a selected index keeps pointing at the
    // right calendar day.
    dias_ = d.dias;
    Label3->setCaption(qs(d.inicio));
    Label3->adjustSize();
    combo1->clear();
    for (int dia : dias_) combo1->addItem(qs(datatexto(w.calendario[dia].data)));
    // Starts with no date selected, so the manager has to choose one for each booking.
    combo1->setItemIndex(-1);
}

// Choosing a date opens the opponent box and hides the message of the previous booking; without a
// selection nothing changes.
void TForm81::combo1Select() {
    if (combo1->itemIndex() < 0) return;
    ComboBox1->setEnabled(true);
    lbresultado->hide();
}

void TForm81::ComboBox1Select() { bt1->setEnabled(ComboBox1->itemIndex() >= 0); }

void TForm81::bt1Click() {
    const int d = combo1->itemIndex(), a = ComboBox1->itemIndex();
    // Both indexes are checked against their vectors, which also covers -1 for no selection,
    // before either vector is read.
    if (d < 0 || d >= int(dias_.size()) || a < 0 || a >= int(adversarios_.size())) return;
    World& w = mundo();
    DecisoesAmistoso decisoes(w.decisoes, this);
    Decisions* antes = w.decisoes;
    // The handler is a local object, so the world may point to it only during the booking. The
    // previous pointer is put back right after the call, before any return, or the world would
    // keep a pointer to a destroyed object.
    w.decisoes = &decisoes;
    const ResultadoAmistoso r = marcaamistoso(w, time_, dias_[size_t(d)], adversarios_[size_t(a)],
                                              combo3->itemIndex() == 1, pretemporada_);
    w.decisoes = antes;
    lbresultado->setCaption(qs(r.mensagem));
    lbresultado->show();
    // When nothing was booked, the date and the opponent stay selected, so the manager can change
    // one and try again.
    if (r.resultado != Amistoso::marcado) return;
    // A booking may have cost a fee, so the main screen's cash is redrawn if that screen exists.
    if (TForm13* t = TForm13::atual()) t->mostracaixa();
    // The booked date goes; the opponents stay for the next booking, which
    // starts again from a date.
    bt1->setEnabled(false);
    ComboBox1->setItemIndex(-1);
    ComboBox1->setEnabled(false);
    datasamistosos();
}

// layout: ours
TForm84::TForm84(QWidget* owner, const PedidoAmistoso& pedido)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("Form84");
    molduradialogo(this, 420, 150);
    const TextosAmistoso t = textosamistoso(mundo(), pedido);
    Label1 = criarotulo(this, "Label1", qs(t.pergunta), 22, 20, 9);
    Label1->autoSize = false;
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setBounds(22, 20, 376, 36);
    Label2 = criarotulo(this, "Label2", qs(t.dinheiro), 22, 60, 9, clYellow);
    // The money line is hidden when textosamistoso gives no text for it.
    Label2->setVisible(!t.dinheiro.empty());
    btsim = criabotao(this, "btsim", QString::fromUtf8(kSim), 100, 100, 100, 30);
    btsim->ModalResult = mrYes;
    btnao = criabotao(this, "btnao", QString::fromUtf8(kNao), 220, 100, 100, 30);
    btnao->ModalResult = mrNo;
}

// Opened from the registry, the form books for the club on turn, outside pre-season mode.
VZ_FORM(TForm81, "the friendlies: a date, an opponent, at home or away", "`friendly-booked`",
        [](QWidget* o) { return new TForm81(o, mundo().geral.timeatual, false); });

VZ_FORM(TForm84, "a friendly's confirmation with the opponent's fee", "`friendly-fee`",
        [](QWidget* o) {
            // There is no booking behind this form when the registry opens it, so the request just
            // names a computer club as the opponent.
            PedidoAmistoso p;
            p.adversario = clubecomputador();
            return new TForm84(o, p);
        });

}  // namespace vz
