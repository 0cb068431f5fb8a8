/*
 * Measures, draws and fills one standings table as a single control. medetabela fixes every cell's
 * rectangle once, at construction, and both the painting and the hints use those rectangles, so
 * they agree on where a cell is. The setters change the look or the rows and ask for a repaint;
 * DesenhaTabelaClassificacao then draws from measures, look and rows without changing them.
 * linhasdesenho prepares the rows beforehand, turning the core's numbers and club indices into
 * text, pictures and colours.
 */
#include "season/screens/standings_table.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/app.h"
#include "platform/graphics.h"
#include "season/views/standings_view.h"
#include "shell/name_tables.h"

namespace vz {

namespace {

constexpr int kAltura = 18;           // every cell
constexpr int kPasso = 19;            // rows 19 pixels apart
constexpr int kEspaco = 1;            // one pixel between cells
constexpr int kLarguraPosicao = 20;   // the rank cell
constexpr int kLarguraEstreita = 20;  // PG, J, V, E, D
constexpr int kLarguraLarga = 25;     // GP, GC, SG
constexpr TColor kAzul = 0xFF8000;    // RGB 0, 128, 255: rank cells and legend
constexpr TColor kAmarelo = clYellow;
constexpr int kTituloAcima = 18;  // the caption above the rank column

}  // namespace

// Captions, hints and the numbers array built in linhasdesenho share one order: index 5 is "GP",
// "Gols pró" and golspro. Change all three together.
const std::array<const char*, 8> kLegendaTabela = {"PG", "J", "V", "E", "D", "GP", "GC", "SG"};
const std::array<const char*, 8> kDicasLegenda = {"Pontos ganhos", "Jogos",     "Vitórias",
                                                  "Empates",       "Derrotas",  "Gols pró",
                                                  "Gols contra",   "Saldo gols"};

// Rows are 19 apart and cells 18 high, which leaves one pixel between rows: with a header, row 3
// covers y 76 to 93.
QRect MedidasTabela::posicao(int r) const {
    return QRect(0, topo + r * kPasso, kLarguraPosicao, kAltura);
}
QRect MedidasTabela::simbolo(int r) const {
    return QRect(xsimbolo, topo + r * kPasso, largurasimbolo, kAltura);
}
QRect MedidasTabela::nome(int r) const {
    return QRect(xnome, topo + r * kPasso, larguranome, kAltura);
}
QRect MedidasTabela::numero(int r, int k) const {
    return QRect(xnumero[static_cast<size_t>(k)], topo + r * kPasso,
                 larguranumero[static_cast<size_t>(k)], kAltura);
}
// The legend 19 pixels above the first row.
QRect MedidasTabela::legenda(int k) const {
    return QRect(xnumero[static_cast<size_t>(k)], topo - kPasso,
                 larguranumero[static_cast<size_t>(k)], kAltura);
}

// Lays the columns out from left to right, one pixel apart. With an 18-pixel badge and a 123-pixel
// name: badge at 21, name at 40, first number at 164.
MedidasTabela medetabela(int linhas, int largurasimbolo, int larguranome, bool cabecalho) {
    MedidasTabela m;
    m.linhas = linhas;
    // Without a header the rows start at 0, and the caption and legend rectangles fall above the
    // control; the drawing and the hints therefore test topo before using them.
    m.topo = cabecalho ? kPasso : 0;
    m.xsimbolo = kLarguraPosicao + kEspaco;
    m.largurasimbolo = largurasimbolo;
    m.xnome = m.xsimbolo + largurasimbolo + kEspaco;
    m.larguranome = larguranome;
    int x = m.xnome + larguranome + kEspaco;
    for (int k = 0; k < 8; ++k) {
        m.xnumero[static_cast<size_t>(k)] = x;
        // The first five numbers get 20 pixels, the three goal columns 25.
        m.larguranumero[static_cast<size_t>(k)] = k < 5 ? kLarguraEstreita : kLarguraLarga;
        x += m.larguranumero[static_cast<size_t>(k)] + kEspaco;
    }
    // The caption 18 pixels above the rank column.
    m.titulo = QRect(0, m.topo - kTituloAcima, m.xnumero[0] - kEspaco, kAltura);
    // Takes off the gap after the last column and row: 20 rows with a header and 123-pixel names
    // give 346 by 398.
    m.tamanho = QSize(x - kEspaco, m.topo + std::max(linhas, 0) * kPasso - kEspaco);
    return m;
}

// Draws exactly m.linhas rows whatever the length of the list: surplus entries are ignored and
// absent ones drawn as empty.
void DesenhaTabelaClassificacao(QPainter& p, const MedidasTabela& m, const AparenciaTabela& a,
                                const std::vector<LinhaDesenho>& linhas) {
    QFont negrito = a.fonte;
    negrito.setBold(true);
    if (m.topo > 0) {
        if (!a.titulo.isEmpty()) {
            p.setFont(a.fontetitulo);
            p.setPen(toQColor(kAmarelo));
            p.drawText(m.titulo, Qt::AlignLeft | Qt::AlignVCenter, a.titulo);
        }
        if (a.legenda) {
            p.setFont(a.fonte);
            for (int k = 0; k < 8; ++k) {
                p.fillRect(m.legenda(k), toQColor(kAzul));
                p.setPen(toQColor(clWhite));
                p.drawText(m.legenda(k), Qt::AlignCenter, kLegendaTabela[static_cast<size_t>(k)]);
            }
        }
    }
    for (int r = 0; a.linhas && r < m.linhas; ++r) {
        // The values follow the order of LinhaDesenho's fields; a field inserted there must be
        // inserted here too.
        static const LinhaDesenho vazia{"--", {}, {}, {}, clWhite, {}};
        const LinhaDesenho& l =
            r < static_cast<int>(linhas.size()) ? linhas[static_cast<size_t>(r)] : vazia;
        p.fillRect(m.posicao(r), toQColor(kAzul));
        p.setFont(a.posicaonegrito ? negrito : a.fonte);
        p.setPen(toQColor(clWhite));
        p.drawText(m.posicao(r), Qt::AlignCenter, l.posicao);
        // The picture is centred in its cell at its own size. The cell has no fill, so the
        // background shows around the picture or in place of a null one.
        if (!l.simbolo.isNull()) {
            const QRect s = m.simbolo(r);
            const QPixmap& f = l.simbolo;
            smoothOnScaledScreen(p);
            p.drawPixmap(s.x() + (s.width() - f.width()) / 2, s.y() + (s.height() - f.height()) / 2,
                         f);
        }
        const QColor fundo = toQColor(l.cor);
        p.fillRect(m.nome(r), fundo);
        // Back to the plain font, as the rank cell may have set the bold one; the numbers further
        // down use it too.
        p.setFont(a.fonte);
        p.setPen(toQColor(clBlack));
        // A blank and the club's name, cut by the label's edge.
        p.save();
        // The clip must be undone by the restore below, or the number cells, which lie outside the
        // name's rectangle, would not appear.
        p.setClipRect(m.nome(r));
        p.drawText(m.nome(r), Qt::AlignLeft | Qt::AlignVCenter, " " + l.nome);
        p.restore();
        for (int k = 0; k < 8; ++k) {
            p.fillRect(m.numero(r, k), fundo);
            p.drawText(m.numero(r, k), Qt::AlignCenter, l.numeros[static_cast<size_t>(k)]);
        }
    }
}

// The measures must come first: both the size and limpa's number of rows are taken from them.
TabelaClassificacao::TabelaClassificacao(QWidget* parent, int linhas, int largurasimbolo,
                                         int larguranome, bool cabecalho)
    : Control<QWidget>(parent) {
    medidas_ = medetabela(linhas, largurasimbolo, larguranome, cabecalho);
    aparencia_.fonte = makeFont("Tahoma", 8);
    aparencia_.fontetitulo = makeFont("Tahoma", 9, true);
    resize(medidas_.tamanho);
    limpa(std::vector<TColor>(static_cast<size_t>(linhas), clWhite));
}

// The given y is that of the first row, so the control goes up by the header's height: y 52 puts
// its top edge at 33. Without a header nothing is taken off.
void TabelaClassificacao::posiciona(int x, int y) { move(x, y - medidas_.topo); }

// Accepts a list of any length; the control's size and row count stay as measured.
void TabelaClassificacao::setLinhas(std::vector<LinhaDesenho> linhas) {
    linhas_ = std::move(linhas);
    update();
}

void TabelaClassificacao::setTitulo(const QString& t) {
    if (aparencia_.titulo == t) return;
    aparencia_.titulo = t;
    update();
}

void TabelaClassificacao::setLegenda(bool on) {
    if (aparencia_.legenda == on) return;
    aparencia_.legenda = on;
    update();
}

// Hidden rows keep their contents and come back unchanged; meanwhile they give no hints either.
void TabelaClassificacao::setLinhasVisiveis(bool on) {
    if (aparencia_.linhas == on) return;
    aparencia_.linhas = on;
    update();
}

void TabelaClassificacao::setPosicaoNegrito(bool on) {
    if (aparencia_.posicaonegrito == on) return;
    aparencia_.posicaonegrito = on;
    update();
}

// Changes the legend, ranks and numbers as well as the names, since they share this font. The
// cells are not measured again, so a larger font gets no more room.
void TabelaClassificacao::setFonteNomes(const QFont& f) {
    aparencia_.fonte = f;
    update();
}

// Makes one empty row per measured row. Rows beyond the end of cores turn white and surplus
// colours are ignored; caption and look stay.
void TabelaClassificacao::limpa(const std::vector<TColor>& cores) {
    std::vector<LinhaDesenho> v(static_cast<size_t>(medidas_.linhas));
    for (size_t r = 0; r < v.size(); ++r) {
        v[r].posicao = "--";
        v[r].cor = r < cores.size() ? cores[r] : clWhite;
    }
    setLinhas(std::move(v));
}

// Hints follow what is drawn: none for a hidden legend, hidden rows or rows absent from the list.
// A point in a gap, a rank, a badge or a number cell gives an empty string.
QString TabelaClassificacao::dicaem(const QPoint& p) const {
    if (medidas_.topo > 0 && aparencia_.legenda)
        for (int k = 0; k < 8; ++k)
            if (medidas_.legenda(k).contains(p)) return kDicasLegenda[static_cast<size_t>(k)];
    for (int r = 0;
         aparencia_.linhas && r < medidas_.linhas && r < static_cast<int>(linhas_.size()); ++r)
        if (medidas_.nome(r).contains(p)) return linhas_[static_cast<size_t>(r)].dica;
    return {};
}

void TabelaClassificacao::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DesenhaTabelaClassificacao(p, medidas_, aparencia_, linhas_);
}

bool TabelaClassificacao::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        const QString d = dicaem(h->pos());
        // An empty hint must hide the tip actively, or the one from the previous cell could stay
        // on screen.
        if (d.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), d, this);
        return true;
    }
    return Control<QWidget>::event(e);
}

// `nome` is called for every row with a team and so must not be empty; `simbolo` and `dica` may
// be, leaving the picture or the hint blank.
std::vector<LinhaDesenho> linhasdesenho(const std::vector<LinhaTabela>& linhas, int total,
                                        const std::function<QString(int)>& nome,
                                        const std::function<QPixmap(int)>& simbolo,
                                        const std::function<QString(int)>& dica) {
    std::vector<LinhaDesenho> r;
    for (const LinhaTabela& l : linhas) {
        LinhaDesenho d;
        d.posicao = QString::fromUtf8(l.posicao.c_str());
        // Zone numbers outside 0 to 4 are pulled to the nearest end before indexing coreszona: 7
        // is drawn as 4.
        d.cor = coreszona[static_cast<size_t>(std::clamp(l.cor, 0, 4))];
        // Team 0 is a real index; only a negative one marks an empty place, which keeps its zone
        // colour but shows "--" and no numbers.
        if (l.time >= 0) {
            d.nome = nome(l.time);
            if (simbolo) d.simbolo = simbolo(l.time);
            if (dica) d.dica = dica(l.time);
            const timesort_& n = l.numeros;
            const int v[8] = {n.pontos,   n.jogos,   n.vitorias,   n.empates,
                              n.derrotas, n.golspro, n.golscontra, n.saldo};
            for (int k = 0; k < 8; ++k) d.numeros[static_cast<size_t>(k)] = QString::number(v[k]);
        } else {
            d.posicao = "--";
        }
        r.push_back(std::move(d));
    }
    // `total` is a minimum and never cuts: 12 rows with a total of 10 stay 12, while 3 rows with a
    // total of 4 get one white "--" row.
    while (static_cast<int>(r.size()) < total) {
        LinhaDesenho d;
        d.posicao = "--";
        r.push_back(std::move(d));
    }
    return r;
}

}  // namespace vz
