/*
 * Runs the turns of the club choice: makes the shared controls, then takes each human's name and
 * club until the builder's window opens. The state of the choice lives in novo_->e, which
 * iniciaescolha, escolhepais and escolhetime work on and the screen is redrawn from. A derived
 * constructor must call criacampos and criabotao, and make its own club controls, before
 * iniciaturnos, which uses them all.
 */
#include "shell/screens/club_choice_screen.h"

#include "controls/widgets/glow_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/services.h"
#include "shell/country_record.h"
#include "shell/name_tables.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/world_builder_window.h"
#include "shell/world.h"

namespace vz {

namespace {
const char* const kSeuNome = "Seu nome:";
const char* const kTreinarPais = "Treinar time do país:";
constexpr int kMaxNome = 25;
}  // namespace

TelaEscolhaClube::TelaEscolhaClube(QWidget* owner, NovoJogoPtr novo, const QString& nome)
    : Form(owner), novo_(std::move(novo)) {
    setObjectName(nome);
    setClientSize(800, 600);
    setColor(rgb(10, 40, 20));
    tileBackground = true;
}

void TelaEscolhaClube::criacampos(QPoint rotulo, QRect caixanome, QPoint pais, int largurapais) {
    Label10 = criarotulo(this, "Label10", "Time 1", rotulo.x(), rotulo.y(), 12, clYellow);
    criarotulo(this, "lbnome", QString::fromUtf8(kSeuNome), rotulo.x(), rotulo.y() + 36);
    edtnome = new Edit(this);
    edtnome->setObjectName("edtnome");
    edtnome->setMaxLength(kMaxNome);
    edtnome->setFont(makeFont("Tahoma", 10));
    edtnome->setBounds(caixanome.x(), caixanome.y(), caixanome.width(), caixanome.height());
    edtnome->onChange = [this] { atualizabotao(); };
    // Each manager types his name first: the field has the keyboard when
    // the screen opens and again when the next one's turn comes.
    onShow = [this] { edtnome->setFocus(); };

    combopais = criacombo(this, "combopais", pais.x(), pais.y(), largurapais);
    combopais->setLabelCaption(QString::fromUtf8(kTreinarPais));
    combopais->setLabelFont(CanvasFont{makeFont("Tahoma", 9, true), clWhite, 0});
    combopais->setLabelPosition(lpLeftCenter);
    combopais->setLabelTransparent(true);
    combopais->onChange = [this] {
        const int linha = combopais->itemIndex();
        if (linha < 0) return;
        // The row is passed on, not the country id, and novo_->e must be updated before
        // mostraclubes draws from it.
        escolhepais(*novo_->w, novo_->e, linha);
        mostraclubes();
    };
}

void TelaEscolhaClube::criabotao(QRect r) {
    btescolher = criabotaobrilho(this, "btescolher", "", r.x(), r.y(), r.width(), r.height());
    btescolher->onClick = [this] { escolheclick(); };
}

void TelaEscolhaClube::iniciaturnos() {
    World& w = *novo_->w;
    iniciaescolha(w, novo_->e);
    // One row per entry of w.paises, in its order, so a row number in the list is also a position
    // in w.paises. The modulo keeps the name lookup inside nomespaises whatever the id.
    for (const pais_& p : w.paises)
        combopais->addItem(qs(nomespaises[size_t(p.pais) % nomespaises.size()]),
                           bandeiras().get(p.pais));
    combopais->setItemIndex(novo_->e.linhapais);
    // A custom championship plays no real country.
    combopais->setVisible(w.geral.paisinicial <= 201);
    mostraclubes();
    mostrahumano();
    // Comes last, when every control stands at its place in the 800 x 600 layout.
    scaleToScreen();
}

void TelaEscolhaClube::atualizabotao() {
    btescolher->setEnabled(timeescolhido() >= 0 && !edtnome->text().isEmpty());
}

void TelaEscolhaClube::mostrahumano() {
    const World& w = *novo_->w;
    Label10->setCaption(qs(rotulotime(novo_->e)));
    Label10->adjustSize();
    Label10->setVisible(mostrarotulotime(w));
    btescolher->setCaption(qs(legendabotaoescolha(w, novo_->e)));
    atualizabotao();
}

void TelaEscolhaClube::escolheclick() {
    const int time = timeescolhido();
    // A refusal leaves the name and the pick on screen, so the same human can change either and
    // try again.
    switch (escolhetime(*novo_->w, novo_->e, time, utf8(edtnome->text()))) {
    case ResultadoEscolha::nenhum: return;
    case ResultadoEscolha::recusado:
        messageBox(QString::fromUtf8(kMsgTimeHumano), QString(), MB_OK | MB_ICONWARNING);
        return;
    case ResultadoEscolha::proximo:
        mostraclubes();  // the taken club can no longer be picked
        edtnome->clear();
        // Comes after the clear: it ends in atualizabotao, which then sees the empty name and
        // keeps the button disabled until the next human types.
        mostrahumano();
        edtnome->setFocus();
        return;
    case ResultadoEscolha::construir: {
        antesdeconstruir();
        screen::setCursor(screen::crHourGlass);
        // novo_ is passed without being moved, so this screen keeps its own pointer to the game
        // while the builder's window is open.
        auto* construtor = new TForm12(this, novo_);
        construtor->escolha = this;
        construtor->showModal();
        return;
    }
    }
}

}  // namespace vz
