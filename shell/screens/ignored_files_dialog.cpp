#include "shell/screens/ignored_files_dialog.h"

#include <QScrollBar>

#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_label.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/screen_kit.h"
#include "shell/team_files.h"

namespace vz {

const char* const kIntroducaoNovoJogo =
    "Estes arquivos de times e de seleções ficaram de fora do novo jogo:";
const char* const kIntroducaoEditor =
    "Estes arquivos de times e de seleções ficaram de fora do editor:";

namespace {

const char* const kTitulo = "Arquivos ignorados";

constexpr int kLargura = 600, kAltura = 400;
// The list's box: under the title and the line over it, above the button.
constexpr int kListaX = 24, kListaY = 76, kListaL = kLargura - 48, kListaA = 256;
constexpr int kMargemTexto = 4;         // the text's margin inside the box
constexpr int kBarra = 20;              // room for the box's scroll bar
constexpr TColor kCorTexto = 0x205000;  // a dark green (00BBGGRR)

}  // namespace

// layout: ours. The title, the line over the list, the box the list scrolls
// in, "Continuar >>".
TFormArquivosIgnorados::TFormArquivosIgnorados(QWidget* owner,
                                               const std::vector<std::string>& avisos,
                                               const char* introducao)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    setObjectName("FormArquivosIgnorados");
    molduradialogo(this, kLargura, kAltura);
    lbtitulo = titulodialogo(this, kTitulo);
    lbtexto = criarotulo(this, "lbtexto", QString::fromUtf8(introducao), kListaX, 50);

    ScrollBox1 = new ScrollBox(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setBounds(kListaX, kListaY, kListaL, kListaA);
    lista = new TMarkupLabel(ScrollBox1->content());
    lista->setObjectName("lista");
    lista->setTransparent(true);
    // Dark text on the box's light ground, as the round's manager changes.
    lista->setFont(CanvasFont{makeFont("Tahoma", 8, true), kCorTexto, 0});
    lista->setShadowOffset(0);
    lista->setLineSpacing(2);
    lista->setBounds(kMargemTexto, kMargemTexto, kListaL - kBarra - 2 * kMargemTexto, kListaA);
    lista->setAutoSizeType(asVertical);
    lista->setAutoSizing(true);
    lista->setHTMLText(QString::fromStdString(markupavisos(avisos)));
    ajustalista();

    btcontinuar = botaocontinuar(this, kLargura, kAltura - 52);
    // The keys that move through a long list, as its scroll bar does; Enter
    // and Esc close the notice.
    auto rola = [this](int tecla) {
        QScrollBar* barra = ScrollBox1->verticalScrollBar();
        const int linha = barra->singleStep(), pagina = barra->pageStep();
        switch (tecla) {
        case Qt::Key_Down: barra->setValue(barra->value() + linha); break;
        case Qt::Key_Up: barra->setValue(barra->value() - linha); break;
        case Qt::Key_PageDown: barra->setValue(barra->value() + pagina); break;
        case Qt::Key_PageUp: barra->setValue(barra->value() - pagina); break;
        case Qt::Key_Home: barra->setValue(barra->minimum()); break;
        case Qt::Key_End: barra->setValue(barra->maximum()); break;
        default: break;
        }
    };
    for (int tecla :
         {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End})
        answerKey(tecla, [rola, tecla] { rola(tecla); });
}

void TFormArquivosIgnorados::formShow() {
    // The form is scaled to the screen by now: the list follows its box.
    ajustalista();
}

void TFormArquivosIgnorados::ajustalista() {
    const int largura = ScrollBox1->width() - kBarra;
    lista->setBounds(kMargemTexto, kMargemTexto, largura - 2 * kMargemTexto, lista->height());
    lista->setAutoSizing(true);  // measures again at the new width
    ScrollBox1->setContentSize(largura, lista->height() + 2 * kMargemTexto);
}

void mostraarquivosignorados(QWidget* dono, const std::vector<std::string>& avisos,
                             const char* introducao) {
    if (avisos.empty()) return;
    (new TFormArquivosIgnorados(dono, avisos, introducao))->showModal();
}

VZ_FORM(TFormArquivosIgnorados,
        "the data files left out of a new world or of the editor, each with why (once the world "
        "is built, or the editor has read the files)",
        "`ignorados`, `ignorados-longa`", [](QWidget* o) {
            return new TFormArquivosIgnorados(o,
                                              {avisoclube("exemplo.t11", "o arquivo está vazio"),
                                               avisoselecao("29.s11", "o arquivo só tem zeros")},
                                              kIntroducaoNovoJogo);
        });

}  // namespace vz
