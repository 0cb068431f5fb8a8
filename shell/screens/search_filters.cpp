/*
 * Builds the captioned drop-down lists of the player searches and turns the chosen row back into a
 * filter index. itensfiltro supplies the texts, listafiltro puts them in a combo with "Qualquer"
 * after them, and escolhafiltro reads the choice back by position alone. The order of the text
 * tables therefore gives an index its meaning, and reordering one changes what the searches
 * receive.
 */
#include "shell/screens/search_filters.h"

#include "controls/widgets/markup_label.h"
#include "controls/widgets/vz_combo.h"
#include "shell/name_tables.h"
#include "shell/screens/label_kit.h"
#include "shell/screens/screen_kit.h"

namespace vz {

namespace {

const char* const kQualquer = "Qualquer";
const char* const kPosicoes[] = {"Goleiro", "Lateral", "Zagueiro", "Meio Campo", "Atacante"};
const char* const kForcas[] = {"1..10", "11..30", "31..50", "51..100"};
const char* const kIdades[] = {"16..25", "26..36", "37>"};
const char* const kValores[] = {"1 mil => 100 mil",       "101 mil => 500 mil",
                                "501 mil => 1 milhão ",   "1 milhão => 3 milhões",
                                "3 milhões => 5 milhões", "5 milhões => 10 milhões",
                                "mais 10 milhões"};

template <size_t N>
std::vector<QString> textos(const char* const (&itens)[N]) {
    std::vector<QString> r;
    for (const char* i : itens) r.push_back(QString::fromUtf8(i));
    return r;
}

}  // namespace

std::vector<QString> itensfiltro(FiltroLista lista) {
    switch (lista) {
    case FiltroLista::posicao: return textos(kPosicoes);
    case FiltroLista::forca: return textos(kForcas);
    case FiltroLista::idade: return textos(kIdades);
    case FiltroLista::valor: return textos(kValores);
    case FiltroLista::caracteristica: {
        std::vector<QString> r;
        for (const auto& n : caracteristicas)
            r.push_back(QString::fromUtf8(n.data(), int(n.size())));
        return r;
    }
    }
    return {};
}

TVzComboBox* listafiltro(QWidget* pai, const char* nome, const QString& texto, QRect legenda,
                         QPoint lista, int largura, const std::vector<QString>& itens,
                         bool qualquer) {
    TMarkupLabel* l = rotulopainel(pai, (std::string("lb") + nome).c_str(), legenda.x(),
                                   legenda.y(), legenda.width(), legenda.height(), 8, true);
    l->setHTMLText(sombra(texto));
    TVzComboBox* c = criacombo(pai, nome, lista.x(), lista.y(), largura);
    for (const QString& i : itens) c->addItem(i);
    if (qualquer) c->addItem(QString::fromUtf8(kQualquer));
    // The last row is "Qualquer" when it was added, otherwise the last of `itens`; with no rows at
    // all the index passed is -1.
    c->setItemIndex(c->count() - 1);
    return c;
}

int escolhafiltro(const TVzComboBox* c) {
    const int i = c->itemIndex();
    // The last row counts as no filter whatever its text. The position list has 5 names plus
    // "Qualquer", 6 rows in all: row 4 ("Atacante") gives 4, row 5 gives -1. In a list made
    // without "Qualquer" the last real item would give -1 too.
    return i < 0 || i >= c->count() - 1 ? -1 : i;
}

}  // namespace vz
