/*
 * Runs the two screens of a penalty shoot-out. TForm37 moves rows from the list l1 to the list l2,
 * each row carrying its player's id, and hands out the order once l1 is empty. TForm38 replays a
 * finished disputa_: batedor adds a taker's row and starts a timer, chute fills in that row's
 * result and starts the timer of the next kick, and fimdisputa names the winner and starts the
 * timer that closes the form. The position proximo_ links these steps, so batedor and chute must
 * take turns. The registrations at the end open both screens with data taken from the current
 * world.
 */
#include "matchday/screens/shootout_screens.h"

#include <algorithm>

#include "controls/grid/grid.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "matchday/rules/lineup_rules.h"
#include "matchday/screens/match_kit.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/club_record.h"
#include "shell/lineup_record.h"
#include "shell/markup_text.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

// layout: ours (both screens fill the screen)
constexpr int kMostraBatedor = 1000, kMostraChute = 1500, kFecha = 1000;

// An id the world does not hold gives an empty name, so batedor still adds a row and the kick
// keeps its place in the list.
QString nomejogador(const World& w, int p) {
    return w.jogadorValido(p) ? qs(w.jogadores[size_t(p)].nome.utf8()) : QString();
}

// The code of a player's slot in his club's lineup row (0 none).
int codigovaga(const World& w, int time, int jogador) {
    if (!w.timeValido(time)) return 0;
    const int linha = w.times[size_t(time)].escalacao;
    // The lineup index can lie outside the table, below zero included. Both ends are checked
    // before the cast to size_t, which would turn -1 into a huge index.
    if (linha < 0 || linha >= int(w.escalacoes.size())) return 0;
    const escalacao_& e = w.escalacoes[size_t(linha)];
    for (int v = 0; v < 11; ++v)
        if (e.titulares[v] == jogador) return e.posicoes[v];
    return 0;
}

}  // namespace

// ------------------------------------------------------------- TForm37 --

TForm37::TForm37(QWidget* owner, const PedidoBatedores& pedido) : Form(owner) {
    setObjectName("Form37");
    setClientSize(800, 600);
    tileBackground = true;
    World& w = mundo();
    auto* titulo = marcado(this, "Label1", 40, 24, 720, 30, 16);
    titulo->setHTMLText(
        QString::fromUtf8("<shad>Desempate por Penaltis - Seleção dos batedores</shad>"));
    criapainel(this, "Panel1", 32, 70, 736, 500);
    escudo = new Image(this);
    escudo->setObjectName("escudo");
    escudo->setGeometry(52, 86, 64, 64);
    escudo->center = true;
    escudo->proportional = true;
    mostraescudo(escudo, w, pedido.time);
    criarotulo(this, "Label2", QString::fromUtf8("Jogadores disponíveis:"), 52, 162, 10);
    criarotulo(this, "Label3", QString::fromUtf8("Batedores na ordem:"), 448, 162, 10);
    // Both lists get the same column names, which lets passa copy cells by name. The "id" column
    // has no title and no width: it carries the player's id along with his row.
    auto colunas = [](QWidget* pai, const char* nome, int x) {
        return criagrid(pai, nome, x, 186, 300, 300,
                        {{"p", "P", 44, TipoColuna::textoimagem, true, false, &iconesidolo()},
                         {"jogador", "Jogador", 132},
                         {"f", "F", 36, TipoColuna::numero},
                         {"energia", "Energia", 60, TipoColuna::texto, true, true},
                         {"id", "", 0, TipoColuna::numero, false}});
    };
    l1 = colunas(this, "l1", 52);
    l2 = colunas(this, "l2", 448);
    // Ids that are not valid are skipped, so l1, and later the order, can be shorter than the
    // request.
    for (int p : pedido.disponiveis) {
        if (!w.jogadorValido(p)) continue;
        const jogador_& j = w.jogadores[size_t(p)];
        const int c = codigovaga(w, pedido.time, p);
        const int r = l1->AddRow(1);
        // Here the letters are those of the slot the player fills in the lineup. Code 0, a player
        // outside the eleven, leaves the cell empty, and the bounds 1 to 25 guard the table
        // access.
        l1->SetCellTextByVariant("p", r, c >= 1 && c <= 25 ? qs(siglasposicao[c]) : QString());
        // The idol mark is kept in the cell's Data, apart from its text, so passa has to copy it
        // on its own.
        l1->CellByVariant("p", r)->Data = j.idolo ? 1 : 0;
        l1->SetCellTextByVariant("jogador", r, qs(j.nome.utf8()));
        l1->SetCellTextByVariant("f", r, QString::number(j.forca));
        l1->SetCellTextByVariant("energia", r, QString::number(j.energia) + "%");
        l1->SetCellTextByVariant("id", r, QString::number(p));
    }
    GradButton2 = criabotao(this, "GradButton2", ">>", 366, 300, 68, 34);
    GradButton2->onClick = [this] { GradButton2Click(); };
    bt1 = criabotao(this, "bt1", QString::fromUtf8("Automático"), 52, 500, 140, 34);
    bt1->onClick = [this] { bt1Click(); };
    btp = criabotaobrilho(this, "btp", QString::fromUtf8("Próximo >>"), 588, 500, 160, 40);
    // The button opens at once only when there is nobody to place. In that case passa would never
    // get past its range check to enable it.
    btp->setEnabled(l1->GetRowCount() == 0);
    btp->onClick = [this] { btpClick(); };
    scaleToScreen();
    escalacolunas(l1, *this);
    escalacolunas(l2, *this);
}

// Moves one row of l1 to the end of l2, so the order of the calls is the kicking order. A row
// outside l1 does nothing. With A, B, C in l1, passa(1) leaves A, C there and puts B in l2.
void TForm37::passa(int linha) {
    if (linha < 0 || linha >= l1->GetRowCount()) return;
    World& w = mundo();
    const int p = l1->GetCellTextByVariant("id", linha).toInt();
    const int r = l2->AddRow(1);
    for (const char* c : {"jogador", "f", "energia", "id"})
        l2->SetCellTextByVariant(c, r, l1->GetCellTextByVariant(c, linha));
    l2->CellByVariant("p", r)->Data = l1->CellByVariant("p", linha)->Data;
    // In the order the letter is the player's own position.
    if (w.jogadorValido(p))
        l2->SetCellTextByVariant("p", r,
                                 qs(nomeSeguro(posicoes, w.jogadores[size_t(p)].posicao)).left(1));
    // Deleted last, because the copies above read the row by its index, and after the deletion
    // that index belongs to another player or to none.
    l1->DeleteRow(linha);
    if (l1->GetRowCount() == 0) btp->setEnabled(true);
}

void TForm37::GradButton2Click() { passa(l1->GetSelectedRow()); }

// Players already moved by hand keep their places and the rest line up behind them: with B moved
// out of A, B, C, the order becomes B, C, A. The loop ends because each call with a valid row
// removes one from l1.
void TForm37::bt1Click() {
    // Every player still to be placed, from the last of the list up.
    while (l1->GetRowCount() > 0) passa(l1->GetRowCount() - 1);
}

// Does nothing while a player is still unplaced. Otherwise the ids are read from the top of l2
// down, so the first element of ordem_ is the first taker, and they stay there for the caller to
// read after the form closes.
void TForm37::btpClick() {
    if (l1->GetRowCount() > 0) return;
    ordem_.clear();
    for (int r = 0; r < l2->GetRowCount(); ++r)
        ordem_.push_back(l2->GetCellTextByVariant("id", r).toInt());
    setModalResult(mrOk);
    closeForm();
}

// ------------------------------------------------------------- TForm38 --

TForm38::TForm38(QWidget* owner, const disputa_& d) : Form(owner), d_(d) {
    setObjectName("Form38");
    setClientSize(800, 600);
    tileBackground = true;
    World& w = mundo();
    auto* titulo = marcado(this, "Label1", 40, 24, 720, 30, 18);
    titulo->setHTMLText(
        QString::fromUtf8("<P align=\"center\"><shad>Decisão por Penaltis</shad></P>"));
    criapainel(this, "Panel1", 32, 70, 736, 500);
    // One pass per side with the same layout, shifted by x: the score of side 1 stands at 52 + 250
    // = 302 and that of side 2 at 428 + 250 = 678. The locals go into the matching members at the
    // end of the pass.
    for (int lado = 1; lado <= 2; ++lado) {
        const int time = lado == 1 ? d.time1 : d.time2;
        const int x = lado == 1 ? 52 : 428;
        auto* e = new Image(this);
        e->setObjectName(lado == 1 ? "escudo1" : "escudo2");
        e->setGeometry(x, 86, 56, 56);
        e->center = true;
        e->proportional = true;
        mostraescudo(e, w, time);
        auto* n = criarotulo(this, lado == 1 ? "nome1" : "nome2",
                             w.timeValido(time) ? qs(w.times[size_t(time)].nome.utf8()) : "",
                             x + 64, 98, 12);
        auto* p = marcado(this, lado == 1 ? "placar1" : "placar2", x + 250, 86, 70, 56, 30);
        p->setHTMLText("<shad>0</shad>");
        auto* l =
            criagrid(this, lado == 1 ? "lista1" : "lista2", x, 156, 320, 330,
                     {{"jogador", "", 192}, {"resultado", "", 100, TipoColuna::texto, true, true}});
        (lado == 1 ? escudo1 : escudo2) = e;
        (lado == 1 ? nome1 : nome2) = n;
        (lado == 1 ? placar1 : placar2) = p;
        (lado == 1 ? lista1 : lista2) = l;
    }
    vencedor = marcado(this, "vencedor", 52, 500, 696, 40, 16);
    auto timer = [this](int ms) {
        auto* t = new Timer(this, ms);
        t->setEnabled(false);
        return t;
    };
    // A taker appears after 1000 ms and his result 1500 ms later, so a kick lasts 2.5 seconds. Ten
    // kicks take 25 seconds, plus one more before the form closes.
    Timer3 = timer(kMostraBatedor);
    Timer1 = timer(kMostraChute);
    Timer4 = timer(kMostraBatedor);
    Timer2 = timer(kMostraChute);
    Timer5 = timer(kFecha);
    for (Timer* t : {Timer3, Timer4})
        t->onTimer = [this, t] {
            // Stopped before its step runs, so each start gives a single step. The step then
            // enables the next timer, which leaves one pending at a time.
            t->setEnabled(false);
            batedor();
        };
    for (Timer* t : {Timer1, Timer2})
        t->onTimer = [this, t] {
            t->setEnabled(false);
            chute();
        };
    Timer5->onTimer = [this] {
        Timer5->setEnabled(false);
        setModalResult(mrOk);
        closeForm();
    };
    scaleToScreen();
    escalacolunas(lista1, *this);
    escalacolunas(lista2, *this);
    // Without kicks the winner is shown straight away, since chute would index an empty vector.
    if (d_.cobrancas.empty())
        fimdisputa();
    else
        Timer3->setEnabled(true);
}

// Shows who kicks next, leaving his result cell empty. It does not advance proximo_, because chute
// has to read the same kick.
void TForm38::batedor() {
    if (proximo_ >= int(d_.cobrancas.size())) return fimdisputa();
    const cobranca_& c = d_.cobrancas[size_t(proximo_)];
    TGxGrid* l = c.lado == 1 ? lista1 : lista2;
    const int r = l->AddRow(1);
    l->SetCellTextByVariant("jogador", r, nomejogador(mundo(), c.batedor));
    (c.lado == 1 ? Timer1 : Timer2)->setEnabled(true);
}

// Needs batedor to have run for the same kick: it writes to the last row of that side's list and
// reads the kick at proximo_ without a bounds check.
void TForm38::chute() {
    const cobranca_& c = d_.cobrancas[size_t(proximo_)];
    TGxGrid* l = c.lado == 1 ? lista1 : lista2;
    const int r = l->GetRowCount() - 1;
    l->SetCellTextByVariant("resultado", r, c.gol ? "Gol" : "Perdeu");
    if (c.gol) {
        // The side must be 1 or 2, as it picks the counter: a goal of side 2 raises gols_[1] and
        // redraws placar2.
        gols_[c.lado - 1] += 1;
        (c.lado == 1 ? placar1 : placar2)
            ->setHTMLText(QString("<shad>%1</shad>").arg(gols_[c.lado - 1]));
    }
    ++proximo_;
    // The timer follows the side of the next recorded kick, so the replay keeps the recorded order
    // even if one side kicks twice in a row.
    if (proximo_ >= int(d_.cobrancas.size()))
        fimdisputa();
    else
        (d_.cobrancas[size_t(proximo_)].lado == 1 ? Timer3 : Timer4)->setEnabled(true);
}

// The winner comes from the record and not from the goals counted here: 1 means time1 and any
// other value time2. The name is escaped because the label reads its text as markup.
void TForm38::fimdisputa() {
    World& w = mundo();
    const int t = d_.vencedor == 1 ? d_.time1 : d_.time2;
    vencedor->setHTMLText(
        "<P align=\"center\"><shad>" +
        (w.timeValido(t) ? qs(escapamarkup(w.times[size_t(t)].nome.utf8())) : "") +
        " venceu.</shad></P>");
    Timer5->setEnabled(true);
}

void mostradisputa(QWidget* owner, const disputa_& d) {
    auto* f = new TForm38(owner, d);
    f->showModal();
}

VZ_FORM(TForm37, "the shoot-out: the human orders his takers",
        "`shootout-order` (season), `shootout-takers` (season)", [](QWidget* o) {
            PedidoBatedores p;
            p.time = timehumano(mundo());
            p.disponiveis = jogadoreshumano(mundo(), 11);
            return new TForm37(o, p);
        });

// A sample of one kick per side: k = 0 gives side 1 and k = 1 gives side 2. The opponent is club
// 0, or club 1 when the human has club 0, so the two differ.
VZ_FORM(TForm38, "the animated shoot-out", "`shootout` (season)", [](QWidget* o) {
    disputa_ d;
    d.time1 = timehumano(mundo());
    d.time2 = d.time1 == 0 ? 1 : 0;
    const std::vector<int> j = jogadoreshumano(mundo(), 2);
    for (int k = 0; k < int(j.size()); ++k) d.cobrancas.push_back({1 + k % 2, j[size_t(k)], true});
    d.vencedor = 1;
    return new TForm38(o, d);
});

}  // namespace vz
