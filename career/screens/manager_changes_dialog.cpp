#include "career/screens/manager_changes_dialog.h"

#include <QPainter>

#include "career/firings.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "platform/services.h"
#include "shell/lookups.h"
#include "shell/manager_change_record.h"
#include "shell/screens/dialog_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world.h"

namespace vz {

namespace {

const char* const kTitulo = "Demissões na rodada!";
const char* const kColunas[4] = {"Clube", "Técnico demitido", "Substituto", "Motivo"};

constexpr int kLargura = 720, kAltura = 340;
// The list panel: its designed height, the height of a row, and the room
// kept under the rows when they need more than the designed height.
constexpr int kAlturaLista = 200, kLinha = 20, kFolga = 40;
constexpr int kColunasX[4] = {22, 172, 340, 500};  // the markup's IND stops
constexpr int kRapidoMs = 1000;

}  // namespace

// layout: ours. The title, the column captions over the scroll box that
// holds the list panel, the button.
TForm57::TForm57(QWidget* owner)
    : Form(owner, FormOptions{true, true, false, Position::ScreenCenter}) {
    const World& w = mundo();
    setObjectName("Form57");
    molduradialogo(this, kLargura, kAltura);
    lbtitulo = titulodialogo(this, kTitulo);
    Label** cabecalho[4] = {&lbclube, &lbantigo, &lbnovo, &lbmotivo};
    const char* nomes[4] = {"lbclube", "lbantigo", "lbnovo", "lbmotivo"};
    for (int i = 0; i < 4; ++i)
        *cabecalho[i] = criarotulo(this, nomes[i], QString::fromUtf8(kColunas[i]),
                                   24 + 4 + kColunasX[i], 52, 8, clSilver);

    ScrollBox1 = new ScrollBox(this);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setBounds(24, 72, kLargura - 48, kAlturaLista + 8);

    // One small badge per row, as an "idx:" picture of the list's image
    // list; a picture of another size keeps its pixels on an 18 x 18 square.
    std::vector<std::string> refs;
    for (const demissaorodada_& d : w.demissoesrodada) {
        const QPixmap p = carregafigura(caminhominiescudo(w, d.time, pastasdados()));
        if (p.isNull()) {
            refs.emplace_back();
            continue;
        }
        QPixmap quadro = p;
        if (p.width() != 18 || p.height() != 18) {
            quadro = QPixmap(18, 18);
            quadro.fill(Qt::transparent);
            QPainter pintor(&quadro);
            pintor.drawPixmap(0, 0, p);
        }
        refs.push_back("idx:" + std::to_string(escudos_.add(quadro)));
    }
    const int altura = kLinha * int(w.demissoesrodada.size());
    const int alturalista = altura > kAlturaLista ? altura + kFolga : kAlturaLista;
    // The list panel: its markup caption holds the lines.
    lista = criapainellista(ScrollBox1->content(), "lista", kLargura - 48 - 20, alturalista, true,
                            4, 4);
    lista->Images = &escudos_;
    lista->Caption().SetHTMLText(linhastrocastecnicos(w, refs));
    ScrollBox1->setContentSize(kLargura - 48 - 20, alturalista + 2);

    btcontinuar = botaocontinuar(this, kLargura, kAltura - 52);
    Timer1 = new Timer(this, kRapidoMs);
    Timer1->setEnabled(w.geral.rapido != 0);
    Timer1->onTimer = [this] {
        Timer1->setEnabled(false);
        setModalResult(mrOk);
    };
}

void mostratrocastecnicos(QWidget* dono) { (new TForm57(dono))->showModal(); }

VZ_FORM(TForm57, "the round's manager changes (\"Demissões na rodada!\")", "`managerchanges`",
        [](QWidget* o) { return new TForm57(o); });

}  // namespace vz
