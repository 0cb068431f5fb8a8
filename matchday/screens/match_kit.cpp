/*
 * Supplies the pieces the match screens are built from: pictures, lists, a message box, text
 * measuring and the pitch with its shirts. A list is made by criagrid, and its columns can then be
 * widened by esticacolunas or brought to the form's scale by escalacolunas. A pitch is made by
 * criapainelcampo, filled by criacamisas with shirts that have no place yet, and laid out by
 * poecamisacampo and poecamisabanco. The icon collections and the font metrics are built at first
 * use and shared from then on.
 */
#include "matchday/screens/match_kit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "controls/grid/grid.h"
#include "controls/smooth/markup_gdip.h"
#include "controls/smooth/picture_container.h"
#include "controls/smooth/smooth_message_dialog.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/markup_label.h"
#include "matchday/matchday.h"
#include "platform/app.h"
#include "platform/form.h"
#include "platform/graphics.h"
#include "shell/event_record.h"
#include "shell/lookups.h"
#include "shell/screens/label_kit.h"
#include "shell/screens/program.h"
#include "shell/screens/screen_kit.h"
#include "shell/screens/user_places.h"
#include "shell/world_fwd.h"

namespace vz {

TMarkupLabel* marcado(QWidget* pai, const char* nome, int x, int y, int w, int h, int tamanho,
                      bool negrito) {
    return rotulopainel(pai, nome, x, y, w, h, tamanho, negrito, "Arial");
}

QPixmap iconelance(const lance_& l) {
    // An event without an icon gives a null pixmap, not an error.
    const char* nome = nomeiconelance(l);
    return nome ? resources::pixmap(nome) : QPixmap();
}

smooth::TGDIPPictureContainer& iconeseventos() {
    static smooth::TGDIPPictureContainer icones = [] {
        smooth::TGDIPPictureContainer c;
        for (const char* nome : {"i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub"}) {
            const Bytes b = resources::bytes(nome);
            // A picture that cannot be loaded is left out, so the collection may hold fewer names
            // than the list above.
            if (!b.empty()) c.Items()->add(nome).Picture().loadFromStream(b);
        }
        return c;
    }();
    return icones;
}

// Finds the height of a panel's markup by running the real drawing routine in measuring mode, so
// the result follows the same wrapping, fonts and pictures as the painted caption. An empty
// caption has height 0.
int alturamarkup(smooth::TVzSmoothPanel* p) {
    const smooth::TVzSmoothPanelCaption& c = p->Caption();
    if (c.HTMLText().empty()) return 0;
    int s = 0, b = 0;
    if (const smooth::TGDIPFill* f = p->Fill()) {
        if (f->ShadowColor() != clNone) s = std::max(0, f->ShadowOffset());
        b = f->BorderWidth();
    }
    // The room inside the border on both sides and the shadow on one: a panel 300 wide with a
    // shadow of 3 and a border of 1 leaves 295. A shadow without a colour takes no room.
    const int right = p->width() - s - 2 * b;
    const bool custom = c.HTMLLocation() == smooth::plCustom;
    // Measuring needs a painter but paints nothing, so a single pixel is enough.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    smooth::TGPGraphics g(&painter);
    markup::Params mp;
    mp.rect = custom ? markup::Rect{0, 0, right - c.HTMLLeft(), 10000}
                     : markup::Rect{c.HTMLLeft(), 0, right, 10000};
    mp.measureOnly = true;
    mp.shadowOffset = c.HTMLShadowOffset();
    mp.urlColor = c.HTMLURLColor();
    mp.shadowColor = c.HTMLShadowColor();
    mp.lineSpacing = 2;
    markup::Result m;
    smooth::MarkupDrawGDIP(&g, c.HTMLFont(), c.HTMLText(), mp, p->Images, p->PictureContainer, m);
    return m.measuredHeight;
}

void mostraescudo(Image* controle, const World& w, int time, QSize caixa) {
    mostrafigura(controle, caminhoescudo(w, time, pastasdados()), caixa);
}

QPixmap camisaclube(const World& w, int time) {
    QPixmap p = carregafigura(caminhocamisa(w, time, pastasdados()));
    // A club whose shirt picture cannot be loaded gets the stock one, so the caller still has
    // something to draw.
    return p.isNull() ? resources::pixmap("camisa1") : p;
}

int larguraarial8(std::string_view texto) {
    // Built once, at the first call, which must come after the application object exists because
    // Qt needs it for fonts.
    static const QFontMetrics medida(makeFont("Arial", 8));
    return medida.horizontalAdvance(qs(texto));
}

namespace {
// A TColor holds blue in its high byte and red in its low one: 0x28 is blue 40, 0x6E green 110 and
// 0x14 red 20.
constexpr TColor kSelecao = 0x286E14;  // the lists' selection: rgb(20, 110, 40)
constexpr TColor kListra = 0xECFFFF;   // every other row: rgb(255, 255, 236)
}  // namespace

// The text is taken as markup, so names in it must be escaped by the caller. centrado switches to
// the larger, heavier font and wraps the text in a centred, shadowed paragraph.
void avisopartida(QWidget* owner, const std::string& markup, bool centrado) {
    smooth::TVzSmoothMessageDialog d;
    d.AddButton("Ok");
    // Comes before the colours below, which replace parts of the preset.
    d.ApplyStylePreset(4);
    d.Position = smooth::poOwnerFormCenter;
    d.setMargin(20);
    d.Fill.setColor(0x00A000);
    d.Fill.setColorTo(0x002000);
    d.Fill.setOpacity(235);
    d.Fill.setOpacityTo(235);
    d.Fill.setShadowOffset(0);
    d.Buttons[0]->setColor(0x40C040);
    d.Buttons[0]->setColorFocused(0x60E060);
    d.HTMLText.setFont(
        smooth::TFont{centrado ? "Arial Black" : "Arial", centrado ? 10 : 9, clWhite});
    d.HTMLText.setShadowColor(clBlack);
    d.HTMLText.setShadowOffset(1);
    d.setHTMLText(centrado ? "<P align=\"center\"><SHAD>" + markup + "</SHAD></P>" : markup);
    d.Execute(owner);
}

TGxGrid* criagrid(QWidget* pai, const char* nome, int x, int y, int w, int h,
                  std::initializer_list<ColunaGrid> colunas) {
    auto* g = new TGxGrid(pai);
    g->setObjectName(nome);
    g->setGeometry(x, y, w, h);
    g->SetRowSize(19);
    g->SetHeaderSize(18);
    g->SetOptions(goHeader | goSelectFullRow);
    g->SetAppearanceOptions(0);
    g->SelectionColor = kSelecao;
    g->SetHighlightedTextColor(clWhite);
    g->SetGridLinesColor(rgb(220, 228, 220));
    // Columns are added in the order given, and each one's name is the key by which cells are
    // filled and read later.
    auto& cols = g->Columns();
    for (const ColunaGrid& c : colunas) {
        TGxCustomColumn* col = nullptr;
        switch (c.tipo) {
        case TipoColuna::texto: col = cols.Add<TGxTextColumn>(c.nome); break;
        case TipoColuna::numero: col = cols.Add<TGxNumberColumn>(c.nome); break;
        case TipoColuna::textoimagem: {
            auto* s = cols.Add<TGxStringsColumn>(c.nome);
            s->SetDisplayMode(dmTextAndImage);
            s->Images = c.imagens;
            col = s;
            break;
        }
        case TipoColuna::imagem: {
            auto* i = cols.Add<TGxImageColumn>(c.nome);
            i->Images = c.imagens;
            col = i;
            break;
        }
        case TipoColuna::barra: {
            auto* b = cols.Add<TGxProgressColumn>(c.nome);
            b->SetProgressStyle(psGradient);
            b->SetShowText(true);
            b->SetProgressColor(rgb(230, 60, 30));
            // The bar's colour changes from red to green at this value.
            b->SetHighValueBound(70);
            b->SetHighValueColor(rgb(40, 170, 40));
            b->SetMargin(3);
            col = b;
            break;
        }
        }
        col->Header().SetCaption(QString::fromUtf8(c.titulo));
        col->SetWidth(c.largura);
        col->SetVisible(c.visivel);
        // A bar's percentage stands left of the bar, in the room the bar leaves
        // it: its column keeps the left alignment.
        const bool esquerda = c.tipo == TipoColuna::texto || c.tipo == TipoColuna::barra ||
                              c.tipo == TipoColuna::textoimagem;
        const TAlignment a = c.centro || !esquerda ? taCenter : taLeftJustify;
        col->SetAlignment(a);
        // The heading of a bar column is centred although its cells are aligned left; the other
        // types have heading and cells aligned alike.
        col->Header().SetAlignment(
            c.centro || !(c.tipo == TipoColuna::texto || c.tipo == TipoColuna::textoimagem)
                ? taCenter
                : taLeftJustify);
    }
    g->OnCellColoring = [g](int, int row, TColor& cor, TColor&, TCellState estado) {
        // Only the rows are striped, not the empty area under them.
        if ((estado & csSelected) || row >= g->GetRowCount()) return;
        // The first row, number 0, is white and the second striped. Selected rows have returned
        // above and keep the selection colour.
        cor = row % 2 ? kListra : clWhite;
    };
    return g;
}

// Shares the width left over by the visible columns equally among the named ones. With 100 to
// spare and three names each gains 33, and the last unit stays unused. Columns are never narrowed:
// when nothing is left over, the widths stand. A name without a column is skipped, and its share
// is not passed on to the others.
void esticacolunas(TGxGrid* grid, std::initializer_list<const char*> colunas) {
    constexpr int kBordaBarra = 4 + 18;  // the border and room for the scroll bar
    int resto = grid->viewLength(grid->width() - kBordaBarra);  // in the list's design
    for (int i = 0; i < grid->Columns().ColumnCount(); ++i) {
        TGxCustomColumn* c = grid->Columns().ColumnAt(i);
        if (c->Visible()) resto -= c->Width();
    }
    if (resto <= 0 || colunas.size() == 0) return;
    const int cada = resto / int(colunas.size());
    for (const char* nome : colunas)
        if (TGxCustomColumn* c = grid->ColumnByName(nome)) c->SetWidth(c->Width() + cada);
}

void escalacolunas(TGxGrid* grid, const Form& f) {
    // The part of the form's factor the list does not draw at already: none
    // for a list its form scaled, which draws its design at the form's factor.
    int m = f.scaleNum(), d = f.scaleDen();
    // Divides the form's factor by the list's own, hence the swapped denominator and numerator.
    composeScale(m, d, grid->viewDen(), grid->viewNum());
    if (m == d) return;
    int antes = 0;  // the design's width of the columns before, scaled once
    for (int i = 0; i < grid->Columns().ColumnCount(); ++i) {
        TGxCustomColumn* c = grid->Columns().ColumnAt(i);
        const int largura = c->Width();
        // Scales the column's two edges and takes the difference, so that rounding does not add up
        // across the list. At 5/4 two columns of 50 take 125 together, while rounding each alone
        // would give 124 or 126. The new width replaces the old one, so a second call would scale
        // the list again.
        c->SetWidth(mulDiv(antes + largura, m, d) - mulDiv(antes, m, d));
        antes += largura;
    }
}

// Index 0 is a transparent picture and index 1 the star, matching the 0 or 1 that the lists store
// in a cell's Data. Changing the order of the two would put the star on the wrong players.
const ImageList& iconesidolo() {
    static ImageList lista = [] {
        ImageList l(16, 16);
        QPixmap vazio(16, 16);
        vazio.fill(Qt::transparent);
        l.add(vazio);
        QPixmap estrela(16, 16);
        estrela.fill(Qt::transparent);
        QPainter p(&estrela);
        p.setRenderHint(QPainter::Antialiasing);
        QPolygonF pontas;
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, alternating between the outer radius 7.2 and the inner
            // 3. The first lies straight up, at (8, 1.3), because y grows downwards.
            const double r = i % 2 ? 3.0 : 7.2, a = -M_PI / 2 + i * M_PI / 5;
            pontas << QPointF(8 + r * std::cos(a), 8.5 + r * std::sin(a));
        }
        p.setPen(QColor(150, 110, 0));
        p.setBrush(QColor(255, 200, 40));
        p.drawPolygon(pontas);
        // The painter must let go of the pixmap before it is added to the list.
        p.end();
        l.add(estrela);
        return l;
    }();
    return lista;
}

PainelCampo criapainelcampo(QWidget* pai, TColor cor, int desvio) {
    PainelCampo p;
    p.painel = new Panel(pai);
    p.painel->setObjectName("Panel1");
    p.painel->setBevel(Panel::None);
    p.painel->setColor(cor);
    p.painel->setGeometry(0, 0, kLarguraPainelCampo, kAlturaCampo);
    p.campo = new Image(p.painel);
    p.campo->setObjectName("Image1");
    p.campo->setGeometry(0, 0, kLarguraCampo, kAlturaCampo);
    p.campo->setPicture(resources::pixmap("campogrande"));
    p.campo->stretch = true;
    // Created after the pitch so that it lies above it; the shirts, created later still, lie above
    // both. It starts desvio lower and is shorter by the same amount, so both end at the same
    // bottom edge. It stays hidden until a drag begins.
    p.sobreposicao = new Image(p.painel);
    p.sobreposicao->setObjectName("Image3");
    p.sobreposicao->setGeometry(0, desvio, kLarguraCampo, kAlturaCampo - desvio);
    p.sobreposicao->setPicture(resources::pixmap("campoalpha"));
    p.sobreposicao->stretch = true;
    p.sobreposicao->hide();
    return p;
}

// Numbers run from 1 to 18 and entry 0 of both arrays is left untouched. All shirts start at the
// panel's corner and need one of the placing functions below.
void criacamisas(const PainelCampo& p, int larguralegenda, std::array<Image*, 19>& camisas,
                 std::array<TMarkupLabel*, 19>& legendas) {
    for (int k = 1; k <= 18; ++k) {
        auto* c = new Image(p.painel);
        c->setObjectName(QString("camisa%1").arg(k));
        c->setGeometry(0, 0, kLadoCamisa, kLadoCamisa);
        c->center = true;
        // The shirt's number travels in its tag, from which a drag or click handler can tell which
        // shirt it has.
        c->tag = k;
        c->dragAutomatic = true;
        // Copies the overlay's pointer, since p is only a reference and may be gone when a drag
        // ends.
        c->onEndDrag = [s = p.sobreposicao](QWidget*, int, int) { s->hide(); };
        camisas[size_t(k)] = c;
        auto* l = marcado(p.painel, "", 0, 0, larguralegenda, kAlturaLegenda, 8);
        l->setObjectName(QString("labescal%1").arg(k));
        legendas[size_t(k)] = l;
    }
}

namespace {

// A rectangle of the design at the form's scale.
void poeescalado(const Form& f, QWidget* w, int x, int y, int largura, int altura) {
    // Both edges are scaled and the size is their difference, so rectangles that touch in the
    // design still touch after rounding.
    w->setGeometry(f.scaled(x), f.scaled(y), f.scaled(x + largura) - f.scaled(x),
                   f.scaled(y + altura) - f.scaled(y));
}

}  // namespace

void poecamisacampo(const Form& f, Image* camisa, TMarkupLabel* legenda, ponto_ p, int recuo,
                    int descida, int larguralegenda) {
    poeescalado(f, camisa, p.x, p.y, kLadoCamisa, kLadoCamisa);
    // The caption starts descida below the shirt's top and recuo to its left, which centres a
    // caption wider than the shirt when recuo is half the difference. Near the lower edge its
    // height is cut to what the pitch has left: 10 above the edge, it gets at most 10.
    const int topo = p.y + descida;
    poeescalado(f, legenda, p.x - recuo, topo, larguralegenda,
                std::min(kAlturaLegenda, kAlturaCampo - topo));
}

void poecamisabanco(const Form& f, Image* camisa, TMarkupLabel* legenda, int topo, int recuo,
                    int descida, int larguralegenda) {
    // On the bench only the height varies, as the left edge is fixed, and the caption keeps its
    // full height.
    poeescalado(f, camisa, kEsquerdaBanco, topo, kLadoCamisa, kLadoCamisa);
    poeescalado(f, legenda, kEsquerdaBanco - recuo, topo + descida, larguralegenda, kAlturaLegenda);
}

}  // namespace vz
