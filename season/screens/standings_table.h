// One standings table drawn as one control: the header line (the table's
// caption over the rank column and the legend "PG" .. "SG" over the numbers),
// then per row the rank cell, a badge or flag, the name and the eight
// numbers, in the row's zone colour. The standings screen (TForm36) and the
// tournament groups view (TForm78) place one per table where their forms
// placed rows of labels; the cells keep those labels' sizes and gaps.
// What the rows say comes from the core (season/views/standings_view.h).
#pragma once
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "platform/color.h"
#include "platform/controls.h"

class QPainter;

namespace vz {

struct LinhaTabela;

// One row as drawn.
struct LinhaDesenho {
    QString posicao;  // "1º", "" or "--" (an empty table)
    QPixmap simbolo;  // mini badge or flag; null: nothing
    QString nome;     // drawn after a blank
    std::array<QString, 8> numeros;
    TColor cor = clWhite;
    QString dica;  // the name's hint (a continental club's country)
};

// Where every cell stands. x = 0 is the rank column; the header line takes
// the first 19 pixels when shown, the rows follow 19 pixels apart.
struct MedidasTabela {
    int linhas = 0;
    int topo = 0;  // the first row's top
    int xsimbolo = 0, largurasimbolo = 0, xnome = 0, larguranome = 0;
    std::array<int, 8> xnumero{}, larguranumero{};
    QRect titulo;  // the caption over the rank column
    QSize tamanho;
    QRect posicao(int r) const;
    QRect simbolo(int r) const;
    QRect nome(int r) const;
    QRect numero(int r, int k) const;
    QRect legenda(int k) const;
};
MedidasTabela medetabela(int linhas, int largurasimbolo, int larguranome, bool cabecalho);

// The legend's captions and hints.
extern const std::array<const char*, 8> kLegendaTabela;
extern const std::array<const char*, 8> kDicasLegenda;

struct AparenciaTabela {
    QString titulo;              // the caption (yellow, bold); empty: none
    bool legenda = true;         // the header's legend over the numbers
    bool linhas = true;          // the rows shown (hidden: the caption and legend alone)
    bool posicaonegrito = true;  // the rank cells' text in bold
    QFont fonte;                 // names and numbers
    QFont fontetitulo;
};
void DesenhaTabelaClassificacao(QPainter& p, const MedidasTabela& m, const AparenciaTabela& a,
                                const std::vector<LinhaDesenho>& linhas);

class TabelaClassificacao : public Control<QWidget> {
public:
    // `largurasimbolo` 18 for badges, 16 for flags; `larguranome` 123 or 136.
    TabelaClassificacao(QWidget* parent, int linhas, int largurasimbolo, int larguranome,
                        bool cabecalho = true);
    // Places the table by its first rank cell, as the forms place their rows.
    void posiciona(int x, int y);
    void setLinhas(std::vector<LinhaDesenho> linhas);
    void setTitulo(const QString& t);
    void setLegenda(bool on);
    void setFonteNomes(const QFont& f);
    // Shows or hides the rows, the caption and the legend staying.
    void setLinhasVisiveis(bool on);
    // The rank cells' text in bold (the standings') or not.
    void setPosicaoNegrito(bool on);
    // Back to "--" ranks and empty cells in the given colours.
    void limpa(const std::vector<TColor>& cores);
    const std::vector<LinhaDesenho>& linhas() const { return linhas_; }
    const MedidasTabela& medidas() const { return medidas_; }
    const AparenciaTabela& aparencia() const { return aparencia_; }
    // The hint at a point of the control (legend or name); empty for none.
    QString dicaem(const QPoint& p) const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;

private:
    MedidasTabela medidas_;
    AparenciaTabela aparencia_;
    std::vector<LinhaDesenho> linhas_;
};

// The rows of the core's table in their zone colours (the names through
// `nome`, the pictures through `simbolo`, the hints through `dica`), padded
// with empty white rows up to `total`.
std::vector<LinhaDesenho> linhasdesenho(const std::vector<LinhaTabela>& linhas, int total,
                                        const std::function<QString(int time)>& nome,
                                        const std::function<QPixmap(int time)>& simbolo,
                                        const std::function<QString(int time)>& dica = {});

}  // namespace vz
