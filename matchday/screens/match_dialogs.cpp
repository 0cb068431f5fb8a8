/*
 * Builds the dialogs for an injury and for a penalty kick, and holds the texts that narrate the
 * kick. TForm53 fills a list from the request and keeps the id of the chosen row for its caller.
 * The two penalty forms share the timing in NarradorPenalti: narra stores the kick and shows the
 * opening, Timer1 brings the run-up, Timer2 the outcome, and then the form closes. Each form
 * supplies only its label, through mostralinha. TForm34 works in two passes, first the choice of
 * the taker and then narra, called from outside once the kick is decided.
 */
#include "matchday/screens/match_dialogs.h"

#include <array>

#include "controls/grid/grid.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/markup_label.h"
#include "matchday/rules/lineup_rules.h"
#include "matchday/screens/match_kit.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/characteristics.h"
#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/markup_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/som.h"
#include "shell/world.h"

namespace vz {

namespace {

// The narration of a penalty kick.
const std::array<const char*, 5> kAberturaComputador = {
    "coloca a bola na marca.", "prepara para bater.", "ajeita com carinho.",
    "caminha em direção a marca.", "parece confiante pra bater."};
const std::array<const char*, 5> kAberturaHumano = {
    " coloca a bola na marca.", " prepara para bater.", " ajeita com carinho.",
    " se concentra para chutar.", " parece um pouco nervoso,<br> mas mesmo assim vai bater."};
const std::array<const char*, 4> kCorridaComputador = {
    "Chuta forte e...", "Enfia um bicudo na bola e...", "Bate com força e...",
    "Manda uma bomba e..."};
const std::array<const char*, 4> kCorridaHumano = {"Corre pra bola, bate o penalty e...",
                                                   "Enfia um bicudo na bola e...",
                                                   "Bate com força e...", "Manda uma bomba e..."};
// In the outcome tables %1 stands for the taker and %2 for the goalkeeper. Line-break tags appear
// only in the human tables, so the computer's lines can also go into a plain-text label.
const std::array<const char*, 11> kGolHumano = {
    "Golaço! O goleiro nem saiu na foto!",
    "Bola no cantinho! Gol!!!",
    "A torcida vibra, é gol!!!",
    "Bola no fundo das redes! Gol!!!",
    "O goleiro nem viu a bola! É gol!!!",
    "Cobrança perfeita de %1! Gol!!!",
    "%1 não titubeou <br> e mandou a bola no fundo das redes!!!",
    "Bola pra um lado goleiro pro outro, gol!!!",
    "Cobrança magnífica! Gol!!!",
    "Vibração no estádio! Gol!!!",
    "Quase perdeu! Mas é gol!!!"};
const std::array<const char*, 11> kForaHumano = {
    "O goleiro defendeu!",
    "Explode no travessão!",
    "Pra fora, longe do gol!",
    "A bola bate na trave e sai!",
    "O goleiro fez grande defesa!",
    "Chuta a bola por cima!",
    "Isola a bola na arquibancada!",
    "Mas o que é isso? Escorregou e chutou fraquinho nas mãos do goleiro!",
    "Perde bisonhamente o penalti, chutando na arquibancada!",
    "Bola no cantinho! O goleiro defende!!!",
    "Fraquinho, fraquinho. O goleiro até riu do batedor!"};
const std::array<const char*, 6> kGolComputador = {
    "Gol!!!!",
    "Um chute forte e a bola estufa as redes! Gol!!!",
    "Goleiro de um lado e bola do outro! Gol!!!",
    "A torcida vibra, é gol!!!",
    "%1 executa uma cobrança perfeita! É gol!!!",
    "%1 bate bem no canto, sem chances para o goleiro! É gol!!!"};
const std::array<const char*, 6> kForaComputador = {
    "Grande defesa de %2!",
    "Explode na trave!!!",
    "Pra fora, longe do gol!",
    "%2 faz uma brilhante defesa!",
    "Será que o batedor não sabe chutar? A bola foi parar na arquibancada!",
    "%1 escorregou na hora de chutar e o goleiro fez uma fácil defesa!"};

constexpr int kPassoNarracao = 2000;  // ms between the lines
// How long the outcome stays on screen before the form closes itself, in ms.
constexpr int kEsperaComputador = 2000, kEsperaHumano = 2500;

template <size_t N>
const char* linha(const std::array<const char*, N>& t, int i) {
    // An index outside the table is pulled to its nearest end: in a table of five, 7 gives entry 4
    // and -1 gives entry 0.
    return t[size_t(std::clamp<int>(i, 0, int(N) - 1))];
}

// Cut after the conversion to QString, so that an accented first letter stays whole.
QString letra(std::string_view s) { return qs(s).left(1); }

// The dialogs stand on top of every window, borderless and centred.
constexpr FormOptions kNoTopo{true, true};

// The dialogs' frame: the background tiled. Every key is swallowed: the
// mouse alone chooses and presses the button.
void moldura(Form* f, const char* nome, int w, int h) {
    f->setObjectName(nome);
    f->setClientSize(w, h);
    f->tileBackground = true;
    f->swallowKeys = true;
}

Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int tamanho) {
    return criarotulo(pai, nome, texto, x, y, tamanho, clWhite);
}

}  // namespace

QString linhaabertura(const NarracaoPenalti& n, const QString& batedor) {
    // The human's openings carry their own leading space and the computer's do not, so only the
    // latter get one added here.
    if (n.humanobate) return batedor + QString::fromUtf8(linha(kAberturaHumano, n.abertura));
    return batedor + " " + QString::fromUtf8(linha(kAberturaComputador, n.abertura));
}

QString linhacorrida(const NarracaoPenalti& n) {
    return QString::fromUtf8(n.humanobate ? linha(kCorridaHumano, n.corrida)
                                          : linha(kCorridaComputador, n.corrida));
}

// The names are inserted as given, so a caller that shows the line as markup must pass them
// already escaped. A line without placeholders comes back unchanged.
QString linhadesfecho(const NarracaoPenalti& n, const QString& batedor, const QString& goleiro) {
    const char* t =
        n.humanobate
            ? (n.gol ? linha(kGolHumano, n.desfecho) : linha(kForaHumano, n.desfecho))
            : (n.gol ? linha(kGolComputador, n.desfecho) : linha(kForaComputador, n.desfecho));
    QString s = QString::fromUtf8(t);
    s.replace("%1", batedor);
    s.replace("%2", goleiro);
    return s;
}

// ------------------------------------------------------------- TForm53 --

// layout: ours
TForm53::TForm53(QWidget* owner, const PedidoContusao& pedido)
    : Form(owner, kNoTopo), pedido_(pedido) {
    moldura(this, "Form53", 420, 330);
    World& w = mundo();
    const int p = pedido.jogadorcontundido;
    QString titulo;
    // An invalid player leaves the headline empty, and an invalid club leaves only the club's name
    // out of it.
    if (w.jogadorValido(p)) {
        const jogador_& j = w.jogadores[size_t(p)];
        titulo = qs(j.nome.utf8()) + " - " + letra(nomeSeguro(posicoes, j.posicao)) + " - " +
                 (w.timeValido(pedido.time) ? qs(w.times[size_t(pedido.time)].nome.utf8()) : "");
    }
    Label1 = rotulo(this, "Label1", titulo, 16, 14, 11);
    Label2 = rotulo(this, "Label2",
                    pedido.improvisa ? QString::fromUtf8("Improvisar como goleiro:")
                                     : QString::fromUtf8("Selecione o jogador para substituí-lo:"),
                    16, 46, 9);
    // The hidden id column carries each player's index. The choice is read from there and not from
    // the row number, because skipped candidates make rows and candidates differ.
    ListView1 =
        criagrid(this, "ListView1", 16, 72, 388, 190,
                 {{"jogador", "Jogador", 212, TipoColuna::textoimagem, true, false, &iconesidolo()},
                  {"p", "P", 30, TipoColuna::texto, true, true},
                  {"f", "F", 40, TipoColuna::numero},
                  {"energia", "Energia", 70, TipoColuna::texto, true, true},
                  {"id", "id", 0, TipoColuna::numero, false}});
    for (int c : pedido.candidatos) {
        if (!w.jogadorValido(c)) continue;
        const jogador_& j = w.jogadores[size_t(c)];
        const int r = ListView1->AddRow(1);
        ListView1->SetCellTextByVariant("jogador", r, qs(j.nome.utf8()));
        // Data picks the picture from iconesidolo: 0 is the blank one, 1 the star.
        ListView1->CellByVariant("jogador", r)->Data = j.idolo ? 1 : 0;
        ListView1->SetCellTextByVariant("p", r, letra(nomeSeguro(posicoes, j.posicao)));
        ListView1->SetCellTextByVariant("f", r, QString::number(j.forca));
        ListView1->SetCellTextByVariant("energia", r, QString::number(j.energia) + "%");
        ListView1->SetCellTextByVariant("id", r, QString::number(c));
    }
    const bool vazia = ListView1->GetRowCount() == 0;
    bt1 = criabotaobrilho(this, "bt1", vazia ? "Fechar" : "Substituir", 130, 278, 160, 36);
    // Nobody to choose: the button closes (the side plays on without
    // substitutions); otherwise a row must be chosen first.
    bt1->setEnabled(vazia);
    bt1->onClick = [this] { bt1Click(); };
    ListView1->OnSelectCell = [this](int, int) { bt1->setEnabled(true); };
    // An injured goalkeeper with a goalkeeper on the bench makes no sound,
    // also when that goalkeeper already plays and nobody is offered.
    const bool goleiro =
        w.jogadorValido(p) && w.jogadores[size_t(p)].posicao == 0 && !pedido.improvisa;
    if (!goleiro) tocasom(w, "contusao");
}

void TForm53::formShow() {
    if (ListView1->GetRowCount() > 0) ListView1->setFocus();
}

// With an empty list escolhido_ keeps its -1, which tells the caller that nobody comes on. The
// caller reads the value after the modal loop has ended, so the form must not free itself on this
// close.
void TForm53::bt1Click() {
    const int r = ListView1->GetSelectedRow();
    if (ListView1->GetRowCount() > 0 && r >= 0)
        escolhido_ = ListView1->GetCellTextByVariant("id", r).toInt();
    setModalResult(mrOk);
    closeForm();
}

// ----------------------------------------------------- the narrators --

NarradorPenalti::NarradorPenalti(QWidget* owner, bool markup)
    : Form(owner, kNoTopo), markup_(markup) {
    // Both timers start disabled; narra sets off the first, and the first sets off the second. For
    // a human's kick the opening shows at 0 ms, the run-up at about 2000 and the outcome at about
    // 4000, and the form closes at about 6500; for the computer's kick it closes at about 6000.
    Timer1 = new Timer(this, kPassoNarracao);
    Timer1->setEnabled(false);
    Timer2 = new Timer(this, kPassoNarracao);
    Timer2->setEnabled(false);
    Timer1->onTimer = [this] {
        // Switched off before anything else, which makes the timer one-shot. mostra processes
        // messages, so a timer still running could fire again inside its own handler.
        Timer1->setEnabled(false);
        mostra(linhacorrida(n_));
        Timer2->setEnabled(true);
    };
    Timer2->onTimer = [this] {
        Timer2->setEnabled(false);
        World& w = mundo();
        mostra(linhadesfecho(n_, nome(n_.batedor), nome(n_.goleiro)));
        // Only a kick taken by the human has an outcome sound here; one his side faces ends
        // without it.
        if (humano_) tocasom(w, n_.gol ? "gol" : "goladv");
        clock::pause(humano_ ? kEsperaHumano : kEsperaComputador);
        setModalResult(mrOk);
        closeForm();
    };
}

// An invalid player gives an empty name, so the line is still shown, just without him. Names are
// escaped only for the markup form; in the plain-text form the escapes would be visible as
// characters.
QString NarradorPenalti::nome(int p) const {
    const World& w = mundo();
    if (!w.jogadorValido(p)) return QString();
    const std::string n = w.jogadores[size_t(p)].nome.utf8();
    return qs(markup_ ? escapamarkup(n) : n);
}

void NarradorPenalti::mostra(const QString& texto) {
    linha_ = texto;
    mostralinha(texto);
    // Lets the new line be painted now, before the caller goes on to a sound or a pause.
    processMessages();
}

// The kick is copied into n_ because the timers read it seconds later, when the caller's object
// may be gone. The form's label and crest must exist before this call, since the opening line is
// shown at once through the virtual mostralinha.
void NarradorPenalti::narra(const NarracaoPenalti& n) {
    n_ = n;
    humano_ = n.humanobate;
    mostraescudo(escudo, mundo(), n.timepenalti);
    mostra(linhaabertura(n, nome(n.batedor)));
    Timer1->setEnabled(true);
}

// ------------------------------------------------------------- TForm34 --

// layout: ours
TForm34::TForm34(QWidget* owner, const PedidoPenalti& pedido) : NarradorPenalti(owner, true) {
    moldura(this, "Form34", 440, 360);
    World& w = mundo();
    escudo = new Image(this);
    escudo->setObjectName("Image1");
    escudo->setGeometry(16, 10, 48, 48);
    escudo->center = true;
    escudo->proportional = true;
    mostraescudo(escudo, w, pedido.timepenalti);
    ListView1 = criagrid(this, "ListView1", 16, 70, 408, 210,
                         {{"p", "P", 44, TipoColuna::textoimagem, true, false, &iconesidolo()},
                          {"jogador", "Jogador", 154},
                          {"f", "F", 36, TipoColuna::numero},
                          {"energia", "Energia", 60, TipoColuna::texto, true, true},
                          {"id", "id", 0, TipoColuna::numero, false},
                          {"caract", "Característ.", 90, TipoColuna::texto, true, true}});
    // The club's row in the lineups, or -1 for an invalid club; the row is checked against the
    // table again before use.
    const int linha =
        w.timeValido(pedido.timepenalti) ? w.times[size_t(pedido.timepenalti)].escalacao : -1;
    for (int b : pedido.batedores) {
        if (!w.jogadorValido(b)) continue;
        const jogador_& j = w.jogadores[size_t(b)];
        // Stays 0 for a taker who is not among the eleven starters, and his position cell is then
        // left blank. Codes 1 to 25 have an abbreviation in siglasposicao. A starter gets the code
        // of his place on the pitch, not his natural position.
        int codigo = 0;
        if (linha >= 0 && linha < int(w.escalacoes.size()))
            for (int v = 0; v < 11; ++v)
                if (w.escalacoes[size_t(linha)].titulares[v] == b)
                    codigo = w.escalacoes[size_t(linha)].posicoes[v];
        const int r = ListView1->AddRow(1);
        ListView1->SetCellTextByVariant(
            "p", r, codigo >= 1 && codigo <= 25 ? qs(siglasposicao[codigo]) : QString());
        ListView1->CellByVariant("p", r)->Data = j.idolo ? 1 : 0;
        ListView1->SetCellTextByVariant("jogador", r, qs(j.nome.utf8()));
        ListView1->SetCellTextByVariant("f", r, QString::number(j.forca));
        ListView1->SetCellTextByVariant("energia", r, QString::number(j.energia) + "%");
        ListView1->SetCellTextByVariant("id", r, QString::number(b));
        ListView1->SetCellTextByVariant("caract", r,
                                        qs(siglascaracteristicas(j.caract1, j.caract2)));
    }
    // The narration takes the button's place once the kick is taken: made
    // before the button and hidden until then, so it never covers it.
    info1 = new TMarkupLabel(this);
    info1->setObjectName("info1");
    info1->setBounds(16, 288, 408, 64);
    info1->setTransparent(true);
    info1->setShadowColor(clBlack);
    info1->setShadowOffset(1);
    info1->setFont(CanvasFont{makeFont("Arial", 11, true), clWhite, 0});
    info1->hide();
    bt1 = criabotaobrilho(this, "bt1", "Bater", 140, 300, 160, 38);
    // Enabled by the first selected row, so a kick cannot be ordered without a taker.
    bt1->setEnabled(false);
    bt1->onClick = [this] { bt1Click(); };
    ListView1->OnSelectCell = [this](int, int r) { bt1->setEnabled(r >= 0); };
    tocasom(w, "penalty");
}

void TForm34::formShow() {
    // A hidden button means the taker has been chosen and the form is narrating, so the list no
    // longer gets the focus.
    if (bt1->isVisible()) ListView1->setFocus();
}

void TForm34::mostralinha(const QString& texto) {
    // The text goes into the markup as it is, because it may hold line-break tags of its own.
    // Player names must therefore arrive escaped, which nome does as this form passes markup as
    // true.
    info1->setHTMLText("<SHAD><B><FONT color=\"#FFFFFF\"><P align=\"center\">" + texto +
                       "</P></FONT></B></SHAD>");
    info1->show();
}

// Ends only the modal loop. Unlike TForm53 it does not call closeForm, so the form stays up with
// its list until DecisoesPartida narrates in it and shows it modally again. Without a selected row
// nothing happens and the question stays open.
void TForm34::bt1Click() {
    const int r = ListView1->GetSelectedRow();
    if (r < 0 || ListView1->GetRowCount() == 0) return;
    batedor_ = ListView1->GetCellTextByVariant("id", r).toInt();
    bt1->hide();
    // The list stays; the narration follows once the kick is decided.
    setModalResult(mrOk);
}

// ------------------------------------------------------------- TForm54 --

// layout: ours
TForm54::TForm54(QWidget* owner, const NarracaoPenalti& n) : NarradorPenalti(owner, false) {
    moldura(this, "Form54", 440, 200);
    escudo = new Image(this);
    escudo->setObjectName("Image1");
    escudo->setGeometry(16, 10, 48, 48);
    escudo->center = true;
    escudo->proportional = true;
    info1 = rotulo(this, "info1", QString(), 16, 80, 11);
    info1->autoSize = false;
    info1->setWordWrap(true);
    info1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    info1->setGeometry(16, 80, 408, 100);
    tocasom(mundo(), "penalty");
    // Has to come last, as it writes to info1 and escudo. The virtual call reaches this class's
    // mostralinha because the base is already built; from the base's own constructor it would be a
    // pure virtual call. Timer1 is running from here on, and its tick arrives once the modal loop
    // handles events.
    narra(n);
}

void TForm54::mostralinha(const QString& texto) { info1->setCaption(texto); }

// The three entries below build each form from made-up requests about the human club, without a
// match being played.
VZ_FORM(TForm34, "a human club's penalty in a match (\"Bater\")",
        "`penalty-kick`, `penalty-taker` (season)", [](QWidget* o) {
            PedidoPenalti p;
            p.timepenalti = timehumano(mundo());
            p.humanobate = true;
            p.batedores = jogadoreshumano(mundo(), 11);
            return new TForm34(o, p);
        });

VZ_FORM(TForm53, "the injury substitution dialog", "`injury` (season)", [](QWidget* o) {
    PedidoContusao p;
    p.time = timehumano(mundo());
    const std::vector<int> j = jogadoreshumano(mundo(), 4);
    if (!j.empty()) p.jogadorcontundido = j.back();
    // The last player is the injured one and those before him are the candidates: of four players,
    // the first three are offered. For an empty list nothing is subtracted, since stepping back
    // from its end would be invalid.
    p.candidatos.assign(j.begin(), j.end() - (j.empty() ? 0 : 1));
    return new TForm53(o, p);
});

VZ_FORM(TForm54, "the penalty taker chosen by the computer", "`penalty`", [](QWidget* o) {
    NarracaoPenalti n;
    const std::vector<int> j = jogadoreshumano(mundo(), 2);
    n.timepenalti = timehumano(mundo());
    // The comma joins both assignments under the condition, so taker and goalkeeper are set
    // together or not at all.
    if (j.size() == 2) n.batedor = j[1], n.goleiro = j[0];
    return new TForm54(o, n);
});

}  // namespace vz
