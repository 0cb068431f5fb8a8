/*
 * Builds the two shared parts of a yes-or-no dialog on the caller's form: the frame with title and
 * badge, then the question with its buttons. Both functions hand back the widgets they made so the
 * caller can keep them, and the answer travels through the buttons' modal results.
 */
#include "club/screens/question_kit.h"

#include "controls/widgets/grad_button.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kSim = "Sim";
const char* const kNao = "Não";

}  // namespace

TopoPergunta topopergunta(Form* f, int largura, int altura, const char* titulo, int clube) {
    const World& w = mundo();
    molduradialogo(f, largura, altura);
    TopoPergunta t;
    t.lbtitulo = titulodialogo(f, titulo);
    t.escudo = new Image(f);
    t.escudo->setObjectName("escudo");
    t.escudo->setBounds(largura - 88, 18, 64, 64);
    t.escudo->center = true;  // the badge at its own size
    if (w.timeValido(clube)) mostrafigura(t.escudo, caminhoescudo(w, clube, pastasdados()));
    return t;
}

PePergunta pepergunta(Form* f, int largura, const char* pergunta, int y, int ybotoes) {
    PePergunta p;
    p.lbpergunta = criarotulo(f, "lbpergunta", QString::fromUtf8(pergunta), 24, y, 9);
    // The two buttons leave a 20-pixel gap around the middle: at a width of 400 they span 90..190
    // and 210..310.
    p.sim = criabotao(f, "bt3", QString::fromUtf8(kSim), largura / 2 - 110, ybotoes, 100, 30);
    p.sim->ModalResult = mrYes;
    p.nao =
        criabotao(f, "GradButton1", QString::fromUtf8(kNao), largura / 2 + 10, ybotoes, 100, 30);
    p.nao->ModalResult = mrNo;
    return p;
}

}  // namespace vz
