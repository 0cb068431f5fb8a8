/*
 * Supplies the shared pieces that screens are assembled from: cached pictures, grids and their
 * columns, panels, captions, buttons, and the opening of registered forms. Pictures flow through
 * one path: a file name becomes an absolute key, guardada finds or decodes the entry, and
 * carregafigura or mostrafigura hands out the result, with figurafixa and miniescudo built on top.
 * The cria functions return widgets already parented, named and styled, leaving the caller to fill
 * them and attach behaviour. Grid helpers depend on column names, so a name given when a column is
 * added must match the one looked up later. Whatever makes pixmaps or widgets needs the Qt
 * application to exist first.
 */
#include "shell/screens/screen_kit.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <map>

#include "controls/grid/grid.h"
#include "platform/app.h"
#include "platform/form.h"
#include "platform/form_registry.h"
#include "platform/graphics.h"
#include "shell/name_tables.h"
#include "shell/screen_classes.h"
#include "shell/screens/flags.h"
#include "shell/screens/user_places.h"

namespace vz {

namespace {

// Both the flag list's cell size and the drawing of each flag use this pair, so the drawn flags
// match the list they are added to.
constexpr int kLarguraBandeira = 18, kAlturaBandeira = 12;

// Draws on transparency because a new QPixmap starts with undefined contents. The half-pixel
// corners centre the one-pixel outline on whole pixels: the box runs from 2.5 to 13.5, leaving the
// same margin on both sides of the 16-pixel picture.
QPixmap desenhamarca(bool marcada) {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(60, 90, 60));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
    if (marcada) {
        p.setPen(QPen(QColor(0, 130, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(4.8, 8.2), QPointF(7.2, 10.8), QPointF(11.6, 4.8)}));
    }
    return pm;
}

}  // namespace

// Built once, on the first call, and then shared by reference, so grids can keep its address.
const ImageList& bandeiras() {
    static ImageList lista = [] {
        ImageList l(kLarguraBandeira, kAlturaBandeira);
        // Flags are added in id order without gaps, so a country's id is also its index in the
        // list. Skipping an id here would shift every flag after it.
        for (int id = 0; id < kNumPaises; ++id)
            l.add(desenhabandeirapais(id, kLarguraBandeira, kAlturaBandeira));
        return l;
    }();
    return lista;
}

const ImageList& marcas() {
    static ImageList lista = [] {
        ImageList l(16, 16);
        // The order fixes the indexes: the empty box must go in first to be 0, the ticked one
        // second to be 1.
        l.add(desenhamarca(false));
        l.add(desenhamarca(true));
        return l;
    }();
    return lista;
}

namespace {

// Counts attempts to load from disk, not successes: it rises before decoding, so an unreadable
// file counts too, while a cache hit or a missing file does not.
long leituras = 0;

struct FiguraGuardada {
    QPixmap figura;
    // A GIF of several frames: one animation for every control that shows
    // it, playing while one does.
    std::shared_ptr<Graphic> animada;
    // Modification time and size together tell whether the kept picture still matches the file;
    // guardada reads it again when either differs.
    QDateTime data;
    qint64 tamanho = 0;
};

// By absolute path. Never destroyed: pixmaps must not outlive the
// application, and static destructors run after it.
std::map<QString, FiguraGuardada>& figurasguardadas() {
    static auto* m = new std::map<QString, FiguraGuardada>;
    return *m;
}

// Gives the cache key. A relative path is first placed under the data folder, so the relative and
// the absolute form of one file meet in the same entry, and esquecefigura finds what guardada
// stored.
QString absoluto(const QString& caminho) {
    return QFileInfo(QFileInfo(caminho).isAbsolute() ? caminho : dataPath(caminho))
        .absoluteFilePath();
}

// The kept picture of a file, read when it is not kept or changed since;
// null when the file is missing.
const FiguraGuardada* guardada(const std::string& caminho) {
    // An empty name must stop here, before it is resolved as a path. The pointer returned further
    // down points into the map, so it holds only until that entry is erased; callers use it at
    // once and don't store it.
    if (caminho.empty()) return nullptr;
    const QFileInfo info(absoluto(qs(caminho)));
    if (!info.isFile()) return nullptr;
    const QString chave = info.absoluteFilePath();
    const QDateTime data = info.lastModified();
    const qint64 tamanho = info.size();
    auto& guardadas = figurasguardadas();
    // A hit needs the same key, time and size. A stale entry is not erased first; the assignment
    // at the end overwrites it.
    if (auto it = guardadas.find(chave);
        it != guardadas.end() && it->second.data == data && it->second.tamanho == tamanho)
        return &it->second;
    ++leituras;
    FiguraGuardada nova{QPixmap(), nullptr, data, tamanho};
    try {
        // The still picture has to be taken before the graphic is moved into the shared pointer,
        // since g is null after the move. A graphic that doesn't animate is freed on leaving the
        // block, and only its pixmap stays.
        std::unique_ptr<Graphic> g = pictures::loadFile(chave);
        if (g) {
            nova.figura = toPixmap(*g);
            if (g->animated()) nova.animada = std::move(g);
        }
    } catch (const PictureError&) {
        // an unreadable picture only leaves its place empty
    }
    // Stored even when decoding failed, with a null picture. A broken file is therefore tried once
    // and not at every repaint or screen change, until its time or size changes or its entry is
    // dropped.
    return &(guardadas[chave] = std::move(nova));
}

}  // namespace

long leiturasdefigura() { return leituras; }

// Erasing a path that was never kept does nothing. Pixmaps already handed out stay valid, because
// QPixmap copies share their data by reference count.
void esquecefigura(const QString& caminho) { figurasguardadas().erase(absoluto(caminho)); }

void esquecefiguras() { figurasguardadas().clear(); }

QPixmap carregafigura(const std::string& relativo) {
    const FiguraGuardada* g = guardada(relativo);
    return g ? g->figura : QPixmap();
}

// An omitted box is an invalid QSize, and then the control's stretch and proportional settings
// stay as the caller left them. With a box both are set on each call, so a control reused for a
// smaller picture doesn't keep the earlier scaling.
void mostrafigura(Image* controle, const std::string& caminho, QSize caixa) {
    const FiguraGuardada* g = guardada(caminho);
    const bool reduz = caixa.isValid();
    if (g && g->animada) {
        // Its frames are scaled down into the box by the control itself.
        if (reduz)
            controle->stretch = controle->proportional =
                g->animada->width() > caixa.width() || g->animada->height() > caixa.height();
        controle->setGraphic(g->animada);
        return;
    }
    // A missing or unreadable file gives a null pixmap, which is still passed on so that the
    // control's previous picture is replaced.
    QPixmap figura = g ? g->figura : QPixmap();
    if (reduz) {
        controle->stretch = controle->proportional = false;
        // Pictures are only ever reduced: 128 x 64 in a 64 x 64 box becomes 64 x 32, while 40 x 30
        // keeps its size.
        if (!figura.isNull() &&
            (figura.width() > caixa.width() || figura.height() > caixa.height()))
            figura = figura.scaled(caixa, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    controle->setPicture(figura);
}

// Keyed by the text as given, with no check of the file's time or size. Once read, a picture stays
// for the run even if esquecefigura drops the other copy, and a null result is kept as well.
// Entries are never erased, so the returned reference remains good.
const QPixmap& figurafixa(const QString& relativo) {
    static std::map<QString, QPixmap> guardadas;
    auto it = guardadas.find(relativo);
    if (it == guardadas.end())
        it = guardadas.emplace(relativo, carregafigura(utf8(relativo))).first;
    return it->second;
}

TGxGrid* criagridpaises(QWidget* parent, const QString& nome) {
    auto* g = new TGxGrid(parent);
    g->setObjectName(nome);
    g->SetRowSize(20);
    g->SetHeaderSize(18);
    g->SetOptions(goHeader | goSelectFullRow);
    g->SetAppearanceOptions(0);
    g->SelectionColor = rgb(20, 110, 40);
    g->SetHighlightedTextColor(clWhite);
    g->SetGridLinesColor(rgb(220, 228, 220));
    auto& cols = g->Columns();
    // The column names are what other code looks up: ligacaixaspaises needs "marcado". The widths
    // leave 8 pixels beside each picture, 26 for an 18-pixel flag and 24 for a 16-pixel box.
    auto* bandeira = cols.Add<TGxImageColumn>("bandeira");
    bandeira->SetWidth(26);
    bandeira->SetAlignment(taCenter);
    bandeira->Images = &bandeiras();
    auto* marca = cols.Add<TGxImageColumn>("marcado");
    marca->SetWidth(24);
    marca->SetAlignment(taCenter);
    marca->Images = &marcas();
    auto* pais = cols.Add<TGxTextColumn>("pais");
    pais->Header().SetCaption("País");
    pais->SetWidth(150);
    auto* times = cols.Add<TGxNumberColumn>("times");
    times->Header().SetCaption("Times");
    times->SetWidth(50);
    times->SetAlignment(taCenter);
    times->Header().SetAlignment(taCenter);
    auto* id = cols.Add<TGxNumberColumn>("id");
    // Hidden, yet still a column of the row, so the country's id travels with its row.
    id->SetVisible(false);
    return g;
}

// Both handlers hold their own copy of marca, so the caller's may go out of scope. The grid must
// already have its "marcado" column, because the click handler uses the lookup's result directly.
void ligacaixaspaises(TGxGrid* grid, std::function<void(int row)> marca) {
    grid->OnCellClick = [grid, marca](int col, int row) {
        if (col == grid->ColumnByName("marcado")->GetIndex()) marca(row);
    };
    grid->OnKeyDown = [grid, marca](int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Space || grid->SelectedRow < 0) return;
        marca(grid->SelectedRow);
        // Clears the key through the reference, so code that reads it after this handler no longer
        // sees Space. With no row selected the handler returns earlier and leaves the key alone.
        key = 0;
    };
}

void esticacoluna(TGxGrid* grid, const QString& coluna) {
    TGxCustomColumn* alvo = grid->ColumnByName(coluna);
    if (!alvo) return;
    // The border and room for the scroll bar, then the columns' room in the
    // list's design.
    int resto = grid->viewLength(grid->width() - 4 - 18);
    // Hidden columns take no room and are not subtracted. For a country list 400 wide with "pais"
    // as target, if viewLength leaves 378 unchanged, the flag, tick and team columns take 100 and
    // "pais" gets 278.
    for (int i = 0; i < grid->Columns().ColumnCount(); ++i) {
        TGxCustomColumn* c = grid->Columns().ColumnAt(i);
        if (c != alvo && c->Visible()) resto -= c->Width();
    }
    // When the others leave 40 or less, the column keeps its designed width instead of shrinking
    // to a sliver or a negative value.
    if (resto > 40) alvo->SetWidth(resto);
}

TGxGrid* criagrade(QWidget* parent, const QString& nome, int x, int y, int w, int h, int linha,
                   int cabecalho) {
    auto* g = new TGxGrid(parent);
    g->setObjectName(nome);
    g->setBounds(x, y, w, h);
    g->SetRowSize(linha);
    g->SetHeaderSize(cabecalho);
    g->SetOptions(goHeader | goSelectFullRow);
    g->SetAppearanceOptions(0);
    return g;
}

TGxGrid* criagradeelenco(QWidget* parent, int x, int y, int w, int h) {
    TGxGrid* g = criagrade(parent, "gridview1", x, y, w, h, 20, 16);
    g->SetGridLinesColor(rgb(215, 222, 215));
    return g;
}

void linhasalternadas(TGxGrid* grid) {
    constexpr TColor kLinhaImpar = 0xECFFFF;  // RGB 255, 255, 236
    grid->OnCellColoring = [grid](int, int row, TColor& cor, TColor&, TCellState estado) {
        // Rows outside the data keep the colour the grid proposed. Counting starts at 0, so the
        // first row is white and the second yellowish.
        if (row < 0 || row >= grid->GetRowCount()) return;
        if (!(estado & csSelected)) cor = row % 2 == 1 ? kLinhaImpar : clWhite;
    };
}

TGxNumberColumn* colunanumero(TGxGrid* grid, const char* nome, const char* titulo, int largura,
                              bool visivel) {
    auto* c = grid->Columns().Add<TGxNumberColumn>(nome);
    c->Header().SetCaption(QString::fromUtf8(titulo));
    c->SetWidth(largura);
    c->SetVisible(visivel);
    c->SetAlignment(taCenter);
    c->Header().SetAlignment(taCenter);
    return c;
}

TGxTextColumn* colunatexto(TGxGrid* grid, const char* nome, const char* titulo, int largura,
                           TAlignment a, bool visivel) {
    auto* c = grid->Columns().Add<TGxTextColumn>(nome);
    c->Header().SetCaption(QString::fromUtf8(titulo));
    c->SetWidth(largura);
    c->SetAlignment(a);
    c->Header().SetAlignment(a);
    c->SetVisible(visivel);
    return c;
}

TGxImageColumn* colunaimagem(TGxGrid* grid, const char* nome, const char* titulo, int largura,
                             const ImageList* figuras, bool visivel) {
    auto* c = grid->Columns().Add<TGxImageColumn>(nome);
    c->Header().SetCaption(QString::fromUtf8(titulo));
    c->SetWidth(largura);
    c->SetAlignment(taCenter);
    // The column holds a pointer to the list, so the list must live as long as the grid, as the
    // static bandeiras and marcas do.
    c->Images = figuras;
    c->SetVisible(visivel);
    return c;
}

TGxProgressColumn* colunaenergia(TGxGrid* grid, int largura) {
    auto* c = grid->Columns().Add<TGxProgressColumn>("energia");
    c->Header().SetCaption("Energia");
    c->SetWidth(largura);
    c->SetProgressStyle(psGradient);
    c->SetShowText(true);
    c->SetMargin(3);
    return c;
}

bool formaregistrada(const char* classe) {
    return registeredForms().count(QString::fromUtf8(classe)) > 0;
}

// Returns false both for a class that isn't registered and for a factory that gives no form;
// resultado is left untouched in either case, so the caller should initialise it.
bool abreregistrada(QWidget* dono, const char* classe, bool telacheia, int* resultado,
                    bool ampulheta) {
    const auto& formas = registeredForms();
    const auto it = formas.find(QString::fromUtf8(classe));
    if (it == formas.end()) return false;
    if (ampulheta) screen::setCursor(screen::crHourGlass);
    Form* f = nullptr;
    try {
        f = it->second(dono);
    } catch (...) {
        // Creation may throw, and without this the hourglass would stay on after the exception
        // leaves. The exception itself goes on to the caller.
        if (ampulheta) screen::setCursor(screen::crDefault);
        throw;
    }
    // The pointer is restored before the form is shown, since showModal does not return until the
    // form closes.
    if (ampulheta) screen::setCursor(screen::crDefault);
    if (!f) return false;
    if (telacheia && resolucao(screen::width(), screen::height()) < 2) {
        // A design larger than the screen shrinks whole first: the form fills
        // the screen with all its content on it.
        f->shrinkToFit(QSize(screen::width(), screen::height()));
        f->setGeometry(0, 0, screen::width(), screen::height());
    }
    const int r = f->showModal();
    if (resultado) *resultado = r;
    return true;
}

// Null when no application object exists, which mostramenu turns into doing nothing.
Form* menuprincipal() {
    return Application::instance() ? Application::instance()->mainForm() : nullptr;
}

void mostramenu() {
    if (Form* m = menuprincipal()) m->showForm();
}

}  // namespace vz

#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "shell/lookups.h"

namespace vz {

namespace {
// The shared look: glass panels, captions, buttons.
constexpr TColor kPainelTopo = 0x2A1A0C, kPainelBase = 0x160C04, kPainelBorda = 0x70A070;
// Out of 255, so about 84 percent opaque. It is applied to both ends of the gradient, letting the
// background show through evenly from top to bottom.
constexpr uint8_t kPainelOpacidade = 215;
// The game's panels: corners rounded 10, a shadow 10 deep at the right and
// the bottom (in the fill's grey).
constexpr int kPainelArredondado = 10;
constexpr int kPainelSombra = 10;
constexpr int kPresetBotaoBrilho = 3;
}  // namespace

smooth::TVzSmoothPanel* criapainel(QWidget* parent, const QString& nome, int x, int y, int w,
                                   int h) {
    auto* p = new smooth::TVzSmoothPanel(parent);
    p->setObjectName(nome);
    p->setBounds(x, y, w, h);
    smooth::TGDIPFill* f = p->Fill();  // the panel's own fill
    f->setColor(kPainelTopo);
    f->setColorTo(kPainelBase);
    f->setGradientType(smooth::gtVertical);
    f->setOpacity(kPainelOpacidade);
    f->setOpacityTo(kPainelOpacidade);
    f->setBorderColor(kPainelBorda);
    f->setRounding(kPainelArredondado);
    f->setShadowOffset(kPainelSombra);
    return p;
}

smooth::TVzSmoothPanel* criapainellista(QWidget* parent, const QString& nome, int w, int h,
                                        bool negrito, int esquerda, int topo) {
    auto* p = new smooth::TVzSmoothPanel(parent);
    p->setObjectName(nome);
    // Only the size is set here; the panel starts at the parent's corner and the caller moves it
    // into place.
    p->setBounds(0, 0, w, h);
    smooth::TGDIPFill* f = p->Fill();
    f->setColor(rgb(255, 255, 236));
    f->setColorTo(clWhite);
    f->setGradientType(smooth::gtVertical);
    f->setBorderColor(rgb(120, 150, 120));
    f->setRounding(kPainelArredondado);
    f->setShadowOffset(kPainelSombra);
    smooth::TVzSmoothPanelCaption& c = p->Caption();
    smooth::TFont letra;
    letra.name = "Arial";
    letra.size = 8;
    letra.bold = negrito;
    c.setHTMLFont(letra);
    // The custom location goes with the explicit left and top that follow, which place the caption
    // instead of a preset anchor.
    c.setHTMLLocation(smooth::plCustom);
    c.setHTMLLeft(esquerda);
    c.setHTMLTop(topo);
    c.setHTMLShadowColor(clBlack);
    c.setHTMLShadowOffset(1);
    return p;
}

Label* criarotulo(QWidget* parent, const QString& nome, const QString& texto, int x, int y,
                  int tamanho, TColor cor) {
    auto* l = new Label(parent, texto);
    l->setObjectName(nome);
    l->setFont(makeFont("Tahoma", tamanho, true));
    l->setFontColor(cor);
    l->setTransparent(true);
    l->move(x, y);
    // Sizing comes after the font is set, because the label's size depends on the text measured in
    // that font.
    l->adjustSize();
    return l;
}

TVzGlowButton* criabotaobrilho(QWidget* parent, const QString& nome, const QString& texto, int x,
                               int y, int w, int h) {
    auto* b = new TVzGlowButton(parent);
    b->setObjectName(nome);
    b->setCaption(texto);
    // The preset comes first so that the green colours set below override its normal look; applied
    // afterwards, it could replace them.
    b->ApplyStylePreset(kPresetBotaoBrilho);  // the orange hot and pressed looks
    TGlowButtonAppearance& a = b->Appearance();
    a.setColor(rgb(110, 200, 100));
    a.setColorTo(rgb(40, 140, 50));
    a.setColorMirror(rgb(25, 110, 35));
    a.setColorMirrorTo(rgb(60, 165, 65));
    a.setBorderColor(rgb(170, 230, 160));
    // Disabled: a dark face, so that the grey caption still reads.
    a.setColorDisabled(rgb(70, 82, 70));
    a.setColorDisabledTo(rgb(52, 62, 52));
    a.setColorMirrorDisabled(rgb(44, 54, 44));
    a.setColorMirrorDisabledTo(rgb(60, 72, 60));
    a.setBorderColorDisabled(rgb(110, 125, 110));
    b->setFontColor(clWhite);
    b->setFont(makeFont("Tahoma", 10, true));
    b->setBounds(x, y, w, h);
    // Square at its right, rounded at its left; the hand over it.
    b->setPosition(bpLeft);
    b->setCursor(screen::cursor(screen::crHandPoint));
    // Tab reaches every button of the game's screens.
    b->setTabStop(true);
    return b;
}

TGradButton* criabotao(QWidget* parent, const QString& nome, const QString& texto, int x, int y,
                       int w, int h) {
    auto* b = new TGradButton(parent);
    b->setObjectName(nome);
    b->SetColorScheme(csNeoGrass);
    b->setGradient(true);
    b->setCaption(texto);
    b->setFont(makeFont("Tahoma", 9, true));
    b->setBounds(x, y, w, h);
    return b;
}

TVzComboBox* criacombo(QWidget* parent, const QString& nome, int x, int y, int w) {
    auto* c = new TVzComboBox(parent);
    c->setObjectName(nome);
    c->setFont(makeFont("Tahoma", 9));
    c->setBounds(x, y, w, 22);
    // A flat list to choose from (no edit), green with yellow text; the line,
    // the focus colour and the focus frame in the same green.
    c->setFlat(true);
    c->setStyle(csDropDownList);
    c->setColor(clGreen);
    c->setFontColor(clYellow);
    c->setFlatLineColor(clGreen);
    c->FocusColor = clGreen;
    c->FocusBorderColor = clGreen;
    c->setDropDownCount(kLinhasCombo);
    return c;
}

QPixmap miniescudo(const World& w, int time) {
    QPixmap p = carregafigura(caminhominiescudo(w, time, pastasdados()));
    // A missing file gives a null pixmap of 0 x 0, so this one test covers it along with badges of
    // the wrong size. Nothing is scaled here.
    if (p.width() != 18 || p.height() != 18) return {};
    return p;
}

}  // namespace vz

#include "controls/widgets/gradient.h"
#include "controls/widgets/markup_buttons.h"

namespace vz {

namespace {
// TColor keeps blue in the high byte: the start is RGB 30, 122, 60 and the end RGB 8, 30, 10.
constexpr TColor kFundoInicio = 0x3C7A1E, kFundoFim = 0x0A1E08;
template <class B>
B* caixamarkup(QWidget* parent, const QString& nome, const QString& legenda, int x, int y, int w) {
    auto* b = new B(parent);
    b->setObjectName(nome);
    b->setCaption(legenda);
    // White Arial of 12 pixels with a black shadow: the box at (0, 4), the
    // text from (17, 4).
    QFont arial = makeFont("Arial", 9);
    // A pixel size replaces the point size given to makeFont, so the text stays 12 pixels high
    // whatever the screen's resolution in dots per inch.
    arial.setPixelSize(12);
    b->setFont(CanvasFont{arial, clWhite, 0});
    b->setShadowColor(clBlack);
    b->setShadowOffset(1);
    b->setTransparent(true);
    b->setBounds(x, y, w, 22);
    return b;
}
}  // namespace

TMarkupCheckBox* criacaixa(QWidget* parent, const QString& nome, const QString& legenda, int x,
                           int y, int w) {
    auto* b = caixamarkup<TMarkupCheckBox>(parent, nome, legenda, x, y, w);
    // Tab reaches every check box of the game's screens, Space ticks it (the
    // box itself is no tab stop by default; a radio group's checked button is).
    b->setTabStop(true);
    return b;
}

TMarkupRadioButton* criaradio(QWidget* parent, const QString& nome, const QString& legenda, int x,
                              int y, int w) {
    return caixamarkup<TMarkupRadioButton>(parent, nome, legenda, x, y, w);
}

TGradient* criafundo(QWidget* parent, int w, int h) {
    auto* g = new TGradient(parent);
    g->setObjectName("Gradient1");
    g->setBounds(0, 0, w, h);
    g->setStyle(gsRadialT);
    g->setColorBegin(kFundoInicio);
    g->setColorEnd(kFundoFim);
    // Sends the ground behind siblings that already exist, so it may be created after other
    // controls without covering them.
    g->lower();
    return g;
}

QString sombra(const QString& texto) { return "<shad>" + texto + "</shad>"; }

}  // namespace vz
