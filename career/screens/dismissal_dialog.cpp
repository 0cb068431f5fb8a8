/*
 * Lays out the dismissal notice from an AvisoDemissao filled in by the caller, and reads the world
 * only to turn its ids into names and a badge. The constructor does all the work and the window
 * keeps nothing but its controls. avisodemissao shows it modally, while the registration at the
 * end makes up a notice from the current club so that the window can be opened by itself.
 */
#include "career/screens/dismissal_dialog.h"

#include "career/firings.h"

#include "platform/form_registry.h"
#include "shell/club_record.h"
#include "shell/lookups.h"
#include "shell/manager_record.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Demitido!";
const char* const kContratado = "Para seu lugar foi contratado ";
const char* const kEspere = "Espere agora que outro time resolva contrata-lo.";
constexpr int kLargura = 460, kAltura = 290;

// An id that is no manager gives an empty string, so the labels can be built without a check of
// their own.
std::string nometecnico(const World& w, int t) {
    return w.tecnicoValido(t) ? w.tecnicos[size_t(t)].nome.utf8() : std::string();
}

}  // namespace

// layout: ours. The title with the manager's name under it and the badge to
// the right; the sentence in a box; the successor; the closing line; the
// button.
TForm31::TForm31(QWidget* owner, const AvisoDemissao& a)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    const World& w = mundo();
    setObjectName("Form31");
    molduradialogo(this, kLargura, kAltura);
    lbtitulo = titulodialogo(this, kTitulo, 14);
    lbtecnico = criarotulo(this, "lbtecnico", qs(nometecnico(w, a.tecnico)), 24, 50, 10);
    escudo = new Image(this);
    escudo->setObjectName("escudo");
    escudo->setBounds(kLargura - 96, 18, 72, 72);
    escudo->center = true;  // the badge at its own size
    if (w.timeValido(a.time)) mostrafigura(escudo, caminhoescudo(w, a.time, pastasdados()));

    criapainel(this, "caixa", 24, 100, kLargura - 48, 86);
    lbfrase = criarotulo(this, "lbfrase", qs(a.frase), 36, 108, 9);
    lbfrase->autoSize = false;
    lbfrase->setWordWrap(true);
    lbfrase->setGeometry(36, 108, kLargura - 72, 70);

    lbsucessor =
        criarotulo(this, "lbsucessor", qs(kContratado + nometecnico(w, a.sucessor)), 24, 196, 9);
    // The sentence is built even without a successor and would then break off after "contratado ",
    // so it is hidden in that case.
    lbsucessor->setVisible(w.tecnicoValido(a.sucessor));
    lbespere = criarotulo(this, "lbespere", QString::fromUtf8(kEspere), 24, 218, 9, clSilver);
    btcontinuar = botaocontinuar(this, kLargura, 246);
}

void avisodemissao(QWidget* dono, const AvisoDemissao& aviso) {
    (new TForm31(dono, aviso))->showModal();
}

VZ_FORM(TForm31, "the dismissal notice (\"Demitido!\")", "`dialog` (season), `dismissal`",
        [](QWidget* o) {
            // Only the club, its manager and the sentence are filled in here; the successor keeps
            // the default of AvisoDemissao. The validity check comes before times is indexed, and
            // without a valid club the notice opens with no sentence.
            const World& w = mundo();
            AvisoDemissao a;
            a.time = w.geral.timeatual;
            if (w.timeValido(a.time)) {
                a.tecnico = w.times[size_t(a.time)].tecnico;
                a.frase = frasedemissao(w, a.time, false);
            }
            return new TForm31(o, a);
        });

}  // namespace vz
