/*
 * Shows an auction as two pages over the same area, choosing between them by the phase of the
 * state in l_. The form owns its copy of that state; bids go into it through ofertaleilao and the
 * end of a result page through tiqueleilao, and after either step mostra must run to bring the
 * page in line. The bidding page waits for the button, while the result page waits for a one-shot
 * timer. The closed phase ends the form, in one way when it is modal and in another when it is
 * not.
 */
#include "club/screens/auction_screen.h"

#include <QPointer>
#include <optional>

#include "club/auction.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/lookups.h"
#include "shell/money_text.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world_fwd.h"

namespace vz {

namespace {

const char* const kTitulo = "Venda de jogador em leilão";
const char* const kInstrucao =
    "Faça aqui sua oferta em milhares de $, por exemplo: 300 equivale à 300 mil, 1200 à 1 "
    "milhão e duzentos etc";
const char* const kSuaOferta = "Sua oferta:";
const char* const kOfertar = "Ofertar";
const char* const kSemDinheiro = "Valor maior que seu dinheiro em caixa";

constexpr TColor kFundo = 0x143C0A;  // under the background picture, when it is missing
constexpr int kEspera = 2500;        // the result page stays this long
// Caps the box at 99999, so a bid times 1000 is at most 99,999,000 and fits in 32 bits.
constexpr int kDigitos = 5;

// Set by the constructor to the newest form; being a QPointer, it cannot outlive the form it
// points to.
QPointer<TForm23> g_aberto;

// A one-line label of fixed size, so a new caption does not resize it. The height follows the
// font: size 14 gives 26 pixels.
Label* linha(QWidget* pai, const char* nome, int x, int y, int w, int tamanho = 10,
             TColor cor = clWhite) {
    Label* l = criarotulo(pai, nome, QString(), x, y, tamanho, cor);
    l->autoSize = false;
    l->setBounds(x, y, w, tamanho + 12);
    return l;
}

}  // namespace

// layout: ours (the two pages share the middle of the screen)
TForm23::TForm23(QWidget* owner, const estadoleilao_& leilao)
    : Form(owner, FormOptions{true, false, false, Position::ScreenCenter}), l_(leilao) {
    setObjectName("Form23");
    setCaption(QString::fromUtf8(kTitulo));
    setClientSize(800, 600);
    setColor(kFundo);
    tileBackground = true;
    g_aberto = this;

    Label1 = criarotulo(this, "Label1", QString::fromUtf8(kTitulo), 40, 24, 16, clYellow);

    auto* p1 = criapainel(this, "pagina1", 40, 70, 720, 500);
    pagina1_ = p1;
    escudovendedor = new Image(p1);
    escudovendedor->setObjectName("escudovendedor");
    escudovendedor->setBounds(20, 16, 64, 64);
    escudovendedor->center = true;  // the badge at its own size
    lbvendedor = linha(p1, "lbvendedor", 100, 20, 600, 12, clYellow);
    lbnome = linha(p1, "lbnome", 100, 52, 420, 14);
    bandeira = new Image(p1);
    bandeira->setObjectName("bandeira");
    bandeira->setBounds(530, 58, 18, 12);
    lbpais = linha(p1, "lbpais", 556, 54, 150, 10);
    lbposicao = linha(p1, "lbposicao", 40, 100, 200);
    lbforca = linha(p1, "lbforca", 40, 126, 200);
    lbidade = linha(p1, "lbidade", 40, 152, 200);
    lbenergia = linha(p1, "lbenergia", 40, 178, 200);
    lbcaracteristica = linha(p1, "lbcaracteristica", 260, 100, 440);
    lbsalario = linha(p1, "lbsalario", 260, 126, 440);
    lbjogos = linha(p1, "lbjogos", 260, 152, 440);
    lbamarelos = linha(p1, "lbamarelos", 260, 178, 440);
    lbsituacao = linha(p1, "lbsituacao", 40, 210, 640, 10, clRed);
    lbpreco = linha(p1, "lbpreco", 40, 244, 640, 14, clYellow);
    lblicitante = linha(p1, "lblicitante", 40, 290, 640, 11);
    lbinstrucao = linha(p1, "lbinstrucao", 40, 322, 640, 9, clSilver);
    lbinstrucao->setWordWrap(true);
    // Replaces the 9 + 12 = 21 pixels that linha gave, too low for the wrapped text.
    lbinstrucao->setBounds(40, 322, 640, 36);
    lbinstrucao->setCaption(QString::fromUtf8(kInstrucao));
    lboferta = criarotulo(p1, "lboferta", QString::fromUtf8(kSuaOferta), 40, 378, 11);
    Edit1 = new Edit(p1);
    Edit1->setObjectName("Edit1");
    Edit1->setBounds(160, 374, 110, 26);
    Edit1->setMaxLength(kDigitos);
    Edit1->setFont(makeFont("Tahoma", 11));
    Edit1->onChange = [this] { Edit1Change(); };
    lbvalor = linha(p1, "lbvalor", 284, 378, 260, 11, clYellow);
    CHButton1 = criabotao(p1, "CHButton1", QString::fromUtf8(kOfertar), 560, 370, 120, 34);
    CHButton1->onClick = [this] { CHButton1Click(); };
    lbaviso = linha(p1, "lbaviso", 40, 420, 640, 10, clRed);

    auto* p2 = criapainel(this, "pagina2", 40, 70, 720, 500);
    pagina2_ = p2;
    escudocomprador = new Image(p2);
    escudocomprador->setObjectName("escudocomprador");
    escudocomprador->setBounds(328, 120, 64, 64);
    escudocomprador->center = true;
    lbresultado = linha(p2, "lbresultado", 20, 220, 680, 16, clYellow);
    lbresultado->setAlignment(Qt::AlignCenter);
    // Both pages have the same bounds, so only one may show at a time.
    p2->hide();

    Timer1 = new Timer(this, kEspera);
    Timer1->setEnabled(false);
    // The timer is stopped before tique, because tique may land on another result page that starts
    // it again; stopping it afterwards would cancel that new wait and leave the auction standing
    // still.
    Timer1->onTimer = [this] {
        Timer1->setEnabled(false);
        tique();
    };
    Timer2 = new Timer(this, kEspera);
    Timer2->setEnabled(false);
    Timer2->onTimer = [this] {
        Timer2->setEnabled(false);
        tique();
    };
    scaleToScreen();
    // An auction without a lot has nothing to show: its opener goes on.
    if (l_.fase != FaseLeilao::fechado) mostra();
}

TForm23::~TForm23() {
    // Cleared only if this form is still the registered one, so closing an older screen does not
    // hide a newer one from atual.
    if (g_aberto == this) g_aberto = nullptr;
}

TForm23* TForm23::atual() { return g_aberto.data(); }

// Qt reports a child as visible only while its parents are, so this is also false when the form
// itself is hidden.
bool TForm23::resultado() const { return pagina2_->isVisible(); }

// The page of the auction's phase.
void TForm23::mostra() {
    // Reads the phase without changing it, so the caller has to advance l_ first. In the closed
    // phase this call closes the screen.
    switch (l_.fase) {
    case FaseLeilao::lances: mostralote(); return;
    case FaseLeilao::resultado: mostraresultado(); return;
    case FaseLeilao::fechado: encerraleilao(); return;
    }
}

// Paints the whole lot again from the world and l_, also when the next bid is for the same lot.
// The warning and the typed bid are cleared so that nothing carries over to the next bidder.
void TForm23::mostralote() {
    const World& w = mundo();
    const FichaLeilao f = fichaleilao(w, l_);
    pagina2_->hide();
    pagina1_->show();
    mostrafigura(escudovendedor, caminhoescudo(w, l_.vendedorleilao, pastasdados()));
    lbvendedor->setCaption(qs(f.vendedor));
    lbnome->setCaption(qs(f.nome));
    bandeira->setPicture(bandeiras().get(f.nacionalidade));
    lbpais->setCaption(qs(f.pais));
    lbposicao->setCaption(qs(f.posicao));
    lbforca->setCaption(qs(f.forca));
    lbidade->setCaption(qs(f.idade));
    lbenergia->setCaption(qs(f.energia));
    lbcaracteristica->setCaption(qs(f.caracteristica));
    lbsalario->setCaption(qs(f.salario));
    lbjogos->setCaption(qs(f.jogos));
    lbamarelos->setCaption(qs(f.amarelos));
    lbsituacao->setCaption(qs(f.situacao));
    // The label is hidden when the lot's card has no situation text.
    lbsituacao->setVisible(!f.situacao.empty());
    lbpreco->setCaption(qs(f.precoinicial));
    lblicitante->setCaption(qs(textolicitante(w, l_)));
    lbaviso->hide();
    Edit1->setText(QString());
    Edit1->setFocus();
}

void TForm23::mostraresultado() {
    const World& w = mundo();
    pagina1_->hide();
    pagina2_->show();
    lbresultado->setCaption(qs(textoresultadoleilao(w, l_)));
    // Without a sale there is no buyer to look up, so an empty path is passed in place of a badge.
    mostrafigura(escudocomprador,
                 l_.vendido ? caminhoescudo(w, l_.comprador, pastasdados()) : std::string());
    // A sale to a human club changes the cash the main screen shows.
    if (TForm13* t = TForm13::atual()) t->mostracaixa();
    (l_.temporizador == 2 ? Timer2 : Timer1)->setEnabled(true);
}

// The bid the box holds in thousands: 0 when empty, none when it holds no
// number.
std::optional<int> TForm23::lancedacaixa() const {
    const QString texto = Edit1->text();
    // Empty is told apart from unreadable: an empty box is a bid of 0 and goes on to the auction,
    // while text that toInt rejects gives no value and the press does nothing.
    if (texto.isEmpty()) return 0;
    bool ok = false;
    const int v = texto.toInt(&ok);
    if (!ok) return std::nullopt;
    return v;
}

// The amount label shows the bid the box holds while it is typed.
void TForm23::Edit1Change() {
    const std::optional<int> v = lancedacaixa();
    // An empty box counts as 0 in lancedacaixa, so it is tested again here to leave the label
    // blank. Typing 1200 shows the amount for 1,200,000.
    lbvalor->setCaption(v && !Edit1->text().isEmpty() ? qs(formatadinheiro(int32_t(*v) * 1000))
                                                      : QString());
}

void TForm23::CHButton1Click() {
    // Only the bidding phase takes bids; a press in another phase must not reach the auction.
    if (l_.fase != FaseLeilao::lances) return;
    const std::optional<int> v = lancedacaixa();
    if (!v) return;  // no number: the press is ignored
    // The box is in thousands and the auction in whole units: 300 is offered as 300,000. On
    // refusal the page is not painted again, so the typed bid stays to be corrected.
    if (!ofertaleilao(mundo(), l_, int32_t(*v) * 1000)) {
        lbaviso->setCaption(QString::fromUtf8(kSemDinheiro));
        lbaviso->show();
        return;
    }
    mostra();
}

void TForm23::tique() {
    tiqueleilao(mundo(), l_);
    mostra();
}

// The end: the sale's auction goes back to the main screen (which shows
// the squad again), the day's auction opens the day's main screen.
void TForm23::encerraleilao() {
    // A modal form only sets its result, and whoever opened it carries on. Otherwise no caller is
    // waiting, so the form closes itself and opens the main screen.
    if (isModal()) {
        setModalResult(mrOk);
        return;
    }
    hide();
    closeForm();
    mostratelaprincipal();
}

// The registry builds the form on a default auction state, not on one opened by the game.
VZ_FORM(TForm23, "the player auction: the day's lots and the humans' bids, or the human's own lot",
        "`bidding`, `result`", [](QWidget* o) { return new TForm23(o, estadoleilao_{}); });

}  // namespace vz
