/*
 * Gives the table screens their common frame and grid colours and writes their rows. Cells are
 * addressed by column name, so a grid must have its named columns defined before adicionalinha or
 * poecolunaselenco fills it.
 */
#include "shell/screens/table_kit.h"

#include <algorithm>

#include "controls/grid/grid.h"
#include "shell/characteristics.h"
#include "shell/name_tables.h"
#include "shell/player_record.h"
#include "shell/screens/screen_kit.h"
#include "shell/world.h"

namespace vz {

namespace {

const TColor kSelecao = rgb(20, 110, 40);

}  // namespace

void molduratabela(Form* f, int largura, int altura, TColor cor, bool borda) {
    f->setClientSize(largura, altura);
    f->setColor(cor);
    f->tileBackground = true;
    // Returns before the style sheet is touched, so a form without the border keeps the one it
    // has.
    if (!borda) return;
    // The style sheet names the class as Qt writes it there ("vz--TForm15").
    const QString classe = QString::fromLatin1(f->metaObject()->className()).replace("::", "--");
    // The class selector keeps the border on the form; a bare rule would be inherited by its child
    // widgets too.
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

void poecolunaselenco(TGxGrid* g, int linha, const World& w, int jogador, int condicao) {
    // `jogador` indexes the world's players unchecked, so it must be a valid index; the same
    // number becomes the row's "id".
    const jogador_& j = w.jogadores[size_t(jogador)];
    auto poe = [&](const char* coluna, const QString& v) {
        g->SetCellTextByVariant(coluna, linha, v);
    };
    poe("id", QString::number(jogador));
    poe("posicaojog", qs(nomeSeguro(posicoes, j.posicao).substr(0, 1)));
    poe("condicao", QString::number(condicao));
    poe("nome", qs(j.nome.utf8()));
    poe("forca", QString::number(j.forca));
    poe("energia", QString::number(j.energia));
    const TextoCaracteristicas car = caracteristicasnalista(j.caract1, j.caract2);
    poe("habilidades", qs(car.texto));
    if (j.caract1 != j.caract2) g->CellByVariant("habilidades", linha)->SetHint(car.dica);
    poe("idade", QString::number(j.idade));
    // Moral is shifted by 7 and held to 0..14: -7 gives 0, 0 gives 7, 7 gives 14, and 9 also gives
    // 14.
    poe("moral", QString::number(std::clamp(j.moral + 7, 0, 14)));
}

}  // namespace vz
