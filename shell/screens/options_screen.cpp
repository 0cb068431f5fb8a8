/*
 * Builds the options window in one constructor: two panels of controls are created with their
 * handlers, then the career's values are read into them once preparaopcoes has run. One table
 * drives the seven combo boxes and a shorter one the four check boxes. Their handlers pass a
 * settings key and the new value to escolheopcao as soon as the user changes something, so there
 * is no OK or Cancel step. League rows go through marcaliga instead, and closing the window can
 * lead on to a save.
 */
#include "shell/screens/options_screen.h"

#include <QPainter>

#include "controls/grid/grid.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/vz_combo.h"
#include "platform/app.h"
#include "platform/form_registry.h"
#include "shell/country_record.h"
#include "shell/main_record.h"
#include "shell/name_tables.h"
#include "shell/options_career.h"
#include "shell/screens/list_colours_dialog.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/program.h"
#include "shell/screens/save_name_dialog.h"
#include "shell/screens/screen_kit.h"
#include "shell/settings.h"
#include "shell/world.h"

namespace vz {

namespace {
// The lists, in the order they stand: control number, caption, settings key,
// items.
struct Lista {
    // Doubles as the index into combos and as the suffix of the object names, so it must be unique
    // and within 1..7. The table's order sets only the place on the panel, which is why 2 can
    // stand before 1.
    int numero;
    const char* rotulo;
    const char* chave;
    // The position of an item is the value passed on, so inserting or reordering items changes
    // what a choice means: "A cada jogo" is 2 under opsalvar. The text arrays live as long as
    // kListas because each row is initialised in place; a row assigned later from a temporary list
    // would point at dead storage.
    std::initializer_list<const char*> itens;
};
const Lista kListas[] = {
    {2,
     "Salvar automaticamente:",
     "opsalvar",
     {"Não salvar", "A cada 3 jogos", "A cada jogo", "Início do ano"}},
    {1,
     "Velocidade do Jogo:",
     "opvelocidade",
     {"Lento", "Normal", "Rápido", "Bem rápido", "Super rápido", "Ultra rápido", "Hiper rápido"}},
    {4,
     "Velocidade do Jogo sem times humanos:",
     "opnhvelocidade",
     {"Lento", "Normal", "Rápido", "Bem rápido", "Super rápido", "Ultra rápido", "Ultrasonica"}},
    {3, "Ver disputas de penaltys não humanas:", "op_verpenalty", {"Não", "Sim"}},
    {5, "Mostrar mudança de técnicos:", "opvertrocatecnicos", {"Não", "Sim"}},
    {6, "Abrir janela de substituições no intervalo:", "opintervalo", {"Não", "Sim"}},
    {7,
     "Receber avisos de término de contratos:",
     "opemails",
     {"Sim", "Só término", "Só faltando 3 semanas", "Não"}},
};
const char* const kTitulo = "Opções";
const char* const kGerais = "Opções gerais";
const char* const kCoresSons = "Cores e sons";
const char* const kLigas = "Visualização ligas";
const char* const kMarque =
    "Marque as ligas em que os jogos serão mostrados mesmo que não tenham times humanos:";
const char* const kObs =
    "Obs.: as ligas desmarcadas acontecerão normalmente, mas apenas os resultados e estatísticas "
    "serão mostrados no final dos jogos. Ligas com times humanos são sempre visualizadas.";

// The picture that opens the list colours: five swatches.
QPixmap figuracores(const geral_& g) {
    // Five swatches 10 wide at a pitch of 11 fill the width: the last starts at 1 + 4 * 11 = 45
    // and ends at pixel 54, leaving a margin of one pixel on either side.
    QPixmap pm(56, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    for (int i = 0; i < 5; ++i) {
        p.fillRect(QRect(1 + i * 11, 1, 10, 26), toQColor(TColor(g.cores[i])));
        p.setPen(QColor(255, 255, 255, 180));
        // A one-pixel pen draws one pixel beyond the rectangle's size, so 9 x 25 outlines the 10 x
        // 26 fill exactly.
        p.drawRect(QRect(1 + i * 11, 1, 9, 25));
    }
    return pm;
}

// layout: ours. The general options on the left, colours and sounds with the
// leagues on the right, "Fechar" at the bottom.
constexpr int kLargura = 720, kAltura = 540;
}  // namespace

TForm32::TForm32(QWidget* owner) : Form(owner, FormOptions{}) {
    setObjectName("Form32");
    setCaption(QString::fromUtf8(kTitulo));
    setClientSize(kLargura, kAltura);
    setColor(rgb(10, 40, 20));
    tileBackground = true;
    closeOnKey(Qt::Key_Escape);
    World& w = mundo();
    geral_& g = w.geral;

    auto* esq = criapainel(this, "painelgeral", 10, 10, 340, 520);
    // The option boxes' captions are long: a smaller font than the screens'.
    const CanvasFont fontecaixa{makeFont("Tahoma", 8, true), clWhite, 0};
    criarotulo(esq, "lbtitulo", QString::fromUtf8(kTitulo), 16, 10, 14, clYellow);
    criarotulo(esq, "lbgerais", QString::fromUtf8(kGerais), 16, 42, 10, rgb(180, 230, 180));
    int y = 70;
    // Each row takes 52 pixels, with the box 18 below its caption. Seven rows from 70 leave y at
    // 434, so the contract box lands at 438; an eighth list would push it to 490, close to the
    // panel's end at 520.
    for (const Lista& l : kListas) {
        criarotulo(esq, QString("lbcombo%1").arg(l.numero), QString::fromUtf8(l.rotulo), 16, y);
        TVzComboBox* c = criacombo(esq, QString("ComboBox%1").arg(l.numero), 16, y + 18, 300);
        for (const char* item : l.itens) c->addItem(QString::fromUtf8(item));
        const std::string chave = l.chave;
        // The combo pointer and the key are captured by value because the handler runs long after
        // this loop's variables are gone.
        c->onChange = [c, chave] {
            // An index of -1 means that nothing is selected, which is not a choice to store.
            if (c->itemIndex() >= 0) escolheopcao(mundo().geral, chave, c->itemIndex());
        };
        combos[size_t(l.numero)] = c;
        y += 52;
    }
    ckcontrato = criacaixa(
        esq, "ckcontrato",
        sombra(QString::fromUtf8("Renovar automaticamente contratos encerrados")), 16, y + 4, 310);

    auto* dir = criapainel(this, "painelcores", 360, 10, 350, 520);
    criarotulo(dir, "lbcores", QString::fromUtf8(kCoresSons), 16, 10, 10, rgb(180, 230, 180));
    cksom = criacaixa(dir, "cksom", sombra(QString::fromUtf8("Usar sons nos eventos do jogo")), 16,
                      34, 320);
    cknegrito = criacaixa(
        dir, "cknegrito",
        sombra(QString::fromUtf8("Mostrar em negrito os eventos do time da casa")), 16, 60, 320);
    ckcor = criacaixa(dir, "ckcor", sombra(QString::fromUtf8("Usar cores na lista de jogadores")),
                      16, 86, 250);
    Image1 = new Image(dir);
    Image1->setObjectName("Image1");
    Image1->setBounds(276, 84, 56, 28);
    Image1->setPicture(figuracores(g));
    Image1->setCursorNumber(screen::crHandPoint);
    // showModal returns only when the colours dialog has closed, so the swatches are redrawn from
    // the career's colours as they stand then, changed or not.
    Image1->onClick = [this] {
        auto* d = new TForm64(this);
        d->showModal();
        Image1->setPicture(figuracores(mundo().geral));
    };

    criarotulo(dir, "lbligas", QString::fromUtf8(kLigas), 16, 124, 10, rgb(180, 230, 180));
    auto* marque = criarotulo(dir, "lbmarque", QString::fromUtf8(kMarque), 16, 146, 8);
    marque->autoSize = false;
    marque->setWordWrap(true);
    marque->setBounds(16, 146, 318, 30);
    list1 = criagridpaises(dir, "list1");
    // This window puts nothing in the times column, so it is hidden.
    list1->ColumnByName("times")->SetVisible(false);
    list1->setBounds(16, 180, 318, 200);
    // A click toggles a league only in its mark column; elsewhere on the row it does nothing here.
    // The column is looked up by name, so moving columns in the grid helper does not break the
    // test.
    list1->OnCellClick = [this](int col, int row) {
        if (col == list1->ColumnByName("marcado")->GetIndex()) marcaliga(row);
    };
    auto* obs = criarotulo(dir, "lbobs", QString::fromUtf8(kObs), 16, 388, 8, rgb(220, 235, 220));
    obs->autoSize = false;
    obs->setWordWrap(true);
    obs->setBounds(16, 388, 318, 60);
    btfechar = criabotao(dir, "btfechar", "Fechar", 234, 470, 100, 32);
    btfechar->onClick = [this] { closeForm(); };

    for (TMarkupCheckBox* c : {ckcontrato, cksom, cknegrito, ckcor}) c->setFont(fontecaixa);
    struct Caixa_ {
        TMarkupCheckBox* caixa;
        const char* chave;
    };
    for (const Caixa_& c : {Caixa_{ckcontrato, "opcontrato"}, Caixa_{cksom, "opsom"},
                            Caixa_{cknegrito, "opnegrito"}, Caixa_{ckcor, "opcornalista"}}) {
        TMarkupCheckBox* cb = c.caixa;
        const std::string chave = c.chave;
        cb->onClick = [cb, chave] {
            escolheopcao(mundo().geral, chave, cb->Checked() ? 1 : 0);
            // The squad list takes or leaves the position colours at once.
            if (chave == "opcornalista")
                if (TForm13* t = TForm13::atual()) t->atualizaelenco();
        };
    }

    // The career's options on show.
    preparaopcoes(g);
    // The career holds a speed value, not a list position, so it is turned back into an index.
    // Play without human clubs has its own field and its own conversion.
    combos[1]->setItemIndex(indicevelocidade(g.velocidade));
    combos[4]->setItemIndex(indicevelocidade2(g.velocidade2));
    // No item of the interval in force (a fresh installation's 800 ms, for
    // one): the list keeps its designed text and no selection.
    combos[6]->setItemIndex(g.intervalo ? 1 : 0);
    combos[3]->setItemIndex(g.verpenalty ? 1 : 0);
    combos[5]->setItemIndex(g.vertrocatecnicos ? 1 : 0);
    // A stored value outside the four items leaves the list without a selection: 2 selects "A cada
    // jogo", while 4 becomes -1. The notices list below follows the same rule.
    combos[2]->setItemIndex(g.salvarauto >= 0 && g.salvarauto <= 3 ? g.salvarauto : -1);
    combos[7]->setItemIndex(g.emails >= 0 && g.emails <= 3 ? g.emails : -1);
    cknegrito->setChecked(g.negrito);
    ckcor->setChecked(g.coresnalista);
    cksom->setChecked(g.som);
    ckcontrato->setChecked(g.renovaauto);
    list1->BeginUpdate();
    // Rows are added in the order of w.paises, one for each entry, and marcaliga passes a clicked
    // row number on unchanged. Skipping an entry or adding a heading row here would break that
    // match.
    for (size_t i = 0; i < w.paises.size(); ++i) {
        const pais_& p = w.paises[i];
        const int r = list1->AddRow(1);
        list1->SetCellTextByVariant("bandeira", r, QString::number(p.pais));
        list1->SetCellTextByVariant("marcado", r, p.mostrarjogos ? "1" : "0");
        // The remainder keeps a country number beyond the table inside it, at the price of showing
        // another country's name: with 10 names, number 12 would show entry 2.
        list1->SetCellTextByVariant("pais", r,
                                    qs(nomespaises[size_t(p.pais) % nomespaises.size()]));
        list1->SetCellTextByVariant("id", r, QString::number(int(i)));
    }
    list1->EndUpdate();
    esticacoluna(list1, "pais");

    // Closing with an autosave choice on and no save name yet saves at once
    // (the name is asked first).
    onClose = [this](CloseAction&) {
        // The outcome of the save is not used, so the window closes even when the user leaves the
        // name dialog or the save fails.
        if (salvaraofecharopcoes(mundo().geral)) salvajogonatela(this);
    };
}

// Writes back the state that alternamostrarjogos returns instead of flipping the cell's own text,
// so the mark follows the career's data.
void TForm32::marcaliga(int linha) {
    const bool marcada = alternamostrarjogos(mundo(), linha);
    if (linha >= 0 && linha < list1->GetRowCount())
        list1->SetCellTextByVariant("marcado", linha, marcada ? "1" : "0");
}

VZ_FORM(TForm32, "the options", "`options`", [](QWidget* o) { return new TForm32(o); });

}  // namespace vz
