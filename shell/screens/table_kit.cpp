#include "shell/screens/table_kit.h"

#include "controls/grid/grid.h"
#include "shell/screens/screen_kit.h"

namespace vz {

namespace {

const TColor kSelecao = rgb(20, 110, 40);

}  // namespace

void molduratabela(Form* f, int largura, int altura, TColor cor) {
    f->setClientSize(largura, altura);
    f->setColor(cor);
    f->tileBackground = true;
    // The style sheet names the class as Qt writes it there ("vz--TForm15").
    const QString classe = QString::fromLatin1(f->metaObject()->className()).replace("::", "--");
    f->setStyleSheet(classe + " { border: 2px solid black; }");
}

TGxGrid* gradetabela(QWidget* pai, const QString& nome, int x, int y, int w, int h, int linha,
                     int cabecalho) {
    TGxGrid* g = criagrade(pai, nome, x, y, w, h, linha, cabecalho);
    g->SelectionColor = kSelecao;
    g->SetHighlightedTextColor(clWhite);
    return g;
}

int adicionalinha(TGxGrid* g, std::initializer_list<std::pair<const char*, QString>> celulas) {
    const int r = g->AddRow(1);
    for (const auto& [coluna, texto] : celulas) g->SetCellTextByVariant(coluna, r, texto);
    return r;
}

}  // namespace vz
