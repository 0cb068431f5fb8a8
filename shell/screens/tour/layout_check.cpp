#include "shell/screens/tour/layout_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <climits>
#include <memory>
#include <string_view>

#include "controls/grid/grid_control.h"
#include "controls/markup/markup_render.h"
#include "controls/smooth/gdip_objects.h"
#include "controls/smooth/markup_gdi.h"
#include "controls/smooth/smooth_label.h"
#include "controls/smooth/smooth_panel.h"
#include "controls/widgets/glow_button.h"
#include "controls/widgets/grad_button.h"
#include "controls/widgets/markup_buttons.h"
#include "controls/widgets/markup_label.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/testkit/testkit.h"

namespace vz::testkit {

namespace {

// A text may take this much more than its box before it counts as cut: the
// measures round differently from the drawing by a pixel or two.
constexpr int kFolga = 2;

// Texts the game cuts by its labels' edges (a long club name in the box
// the screen gives it, in its own type), each named by its form and control
// (a trailing "*" names every control whose name begins so).
constexpr std::pair<std::string_view, std::string_view> kTextosCortados[] = {
    {"TForm13", "nometime"},
    {"TForm13", "nometime_shad"},
    {"TForm13", "Label23"},
    {"TForm35", "j*"},
    {"TForm69", "j*"},
    {"TForm35", "Label62"},
    {"TForm69", "Label62"},
    // The goalkeeper's caption at the pitch's foot, a round row's venue and
    // event text.
    {"TForm87", "labescal1"},
    {"TForm88", "labescal11"},
    {"TForm52", "labescal11"},
    {"TForm46", "est*"},
    {"TForm46", "labeven*"},
};

bool named(const QWidget* w) {
    return !w->objectName().isEmpty() && !w->objectName().startsWith("qt_");
}

QString shortClass(const QObject* o) {
    QString c = QString::fromLatin1(o->metaObject()->className());
    const int i = c.lastIndexOf(':');
    return i >= 0 ? c.mid(i + 1) : c;
}

bool allowedCut(QWidget* w) {
    const Form* f = formOf(w);
    const QString forma = f ? shortClass(f) : QString();
    for (const auto& [classe, controle] : kTextosCortados) {
        if (classe.empty() || forma != QLatin1String(classe.data(), qsizetype(classe.size())))
            continue;
        const bool prefixo = controle.ends_with('*');
        const QLatin1String nome(controle.data(), qsizetype(controle.size()) - (prefixo ? 1 : 0));
        if (prefixo ? w->objectName().startsWith(nome) : w->objectName() == nome) return true;
    }
    return false;
}

// A control a person presses: a button, a link (a label or a picture with a
// click of its own), a list, a box to type in. A panel behind other controls
// is not one, even when a click on its bare part does something.
bool pressed(QWidget* w) {
    if (w->testAttribute(Qt::WA_TransparentForMouseEvents)) return false;
    if (dynamic_cast<Panel*>(w) || dynamic_cast<smooth::TVzSmoothPanel*>(w) ||
        dynamic_cast<Shape*>(w))
        return false;
    if (auto* s = dynamic_cast<EventSink*>(w); s && (s->onClick || s->onDblClick || s->onMouseDown))
        return true;
    if (dynamic_cast<DialogKeyTarget*>(w) || dynamic_cast<TGxCustomGridControl*>(w)) return true;
    if (auto* m = dynamic_cast<TMarkupLabel*>(w); m && m->OnAnchorClick) return true;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
           qobject_cast<QAbstractSlider*>(w);
}

// What shows of a widget in its window: its rectangle cut by its parents'.
QRect shown(QWidget* w) {
    QWidget* win = w->window();
    QRect r(w->mapTo(win, QPoint(0, 0)), w->size());
    for (QWidget* p = w->parentWidget(); p && p != win; p = p->parentWidget())
        r &= QRect(p->mapTo(win, QPoint(0, 0)), p->size());
    return r & win->rect();
}

QString onTop(QWidget* w) {
    const QRect r = shown(w);
    if (r.isEmpty()) return {};  // scrolled away: a person scrolls to it first
    QWidget* win = w->window();
    QWidget* hit = win->childAt(r.center());
    if (!hit) hit = win;
    if (hit == w || w->isAncestorOf(hit)) return {};
    return describe(w) +
           QString(" is covered at %1,%2 by ").arg(r.center().x()).arg(r.center().y()) +
           describe(hit);
}

struct Medida {
    QString texto;
    QSize precisa;  // what the text takes
    QRect caixa;    // where it must fit, in the control's coordinates
    // Set when the control drew less of its text than it has (a measure
    // of the markup, whose last lines are left out when they do not fit).
    bool cortado = false;
};

// Lays the markup out in the box as the control does, and once more with no
// bottom: what the box leaves out, and the size the whole text takes.
void medeMarkup(const QString& markup, const CanvasFont& font, const QRect& box, bool wrap,
                int shadowOffset, int lineSpacing, const ImageList* images,
                smooth::MarkupPictureSource* pictures, Medida& m) {
    auto mede = [&](int altura, markup::Result& out) {
        QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
        Canvas c(&scratch);
        c.font = font;
        markup::Params p;
        p.rect = {box.left(), box.top(), box.left() + box.width(), box.top() + altura};
        p.hitTestOnly = true;
        p.hitX = p.hitY = -1;
        p.wordWrap = wrap;
        p.shadowOffset = shadowOffset;
        p.lineSpacing = lineSpacing;
        smooth::MarkupDrawEx(c, markup.toStdString(), p, images, pictures, nullptr, out);
    };
    markup::Result tudo, cabe;
    mede(1000000, tudo);
    mede(box.height(), cabe);
    m.caixa = box;
    m.precisa = {tudo.measuredWidth, tudo.measuredHeight};
    m.cortado = QString::fromStdString(cabe.plainText).trimmed().size() <
                QString::fromStdString(tudo.plainText).trimmed().size();
    // The height left over at the foot of the box is the markup's own.
    if (!m.cortado) m.precisa.setHeight(std::min(m.precisa.height(), box.height()));
}

// The text of a platform label (plain text, as every label of the game).
bool medeLabel(QLabel* l, Medida& m) {
    if (l->text().isEmpty() || l->textFormat() == Qt::RichText) return false;
    const QRect cr =
        l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QFontMetrics fm(l->font());
    m.texto = l->text();
    m.caixa = cr;
    m.precisa =
        l->wordWrap()
            ? fm.boundingRect(QRect(0, 0, cr.width(), INT_MAX), Qt::TextWordWrap, m.texto).size()
            : fm.size(0, m.texto);
    return true;
}

bool medeMarkupLabel(TMarkupLabel* l, Medida& m) {
    const QString texto = l->GetMarkupText();
    if (texto.trimmed().isEmpty() || l->Ellipsis()) return false;
    const bool bevels = l->BevelInner() != bvNone || l->BevelOuter() != bvNone;
    const int bordas = (l->BevelOuter() != bvNone ? l->BevelWidth() : 0) + l->BorderWidth() +
                       (l->BevelInner() != bvNone ? l->BevelWidth() : 0) +
                       (bevels ? l->BevelWidth() : 0) +
                       (l->BorderStyle() == bsSingle ? l->BorderWidth() : 0);
    m.texto = MarkupStrip(texto);
    medeMarkup(texto, l->Font(), l->rect().adjusted(bordas, bordas, -bordas, -bordas), true,
               l->ShadowOffset(), l->LineSpacing(), l->Images(), l->PictureContainer(), m);
    return true;
}

bool medeMarkupBotao(TMarkupButtonBase* b, Medida& m) {
    const MarkupButtonLook look = b->look();
    if (look.caption.trimmed().isEmpty() || look.ellipsis) return false;
    m.texto = MarkupStrip(look.caption);
    medeMarkup(look.caption, look.font, markupButtonTextRect(look), true, look.shadowOffset, 0,
               look.images, look.pictures, m);
    return true;
}

bool medeSmooth(smooth::TVzSmoothLabel* l, Medida& m) {
    const std::string& t = l->Caption().Text();
    if (t.empty()) return false;
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    smooth::TGPGraphics g(&painter);
    std::unique_ptr<smooth::TGPFont> font(smooth::CreateGPFont(&g, l->Caption().Font()));
    smooth::TGPStringFormat format(l->WordWrap() ? 0 : gdip::StringFormatFlagsNoWrap, 0);
    const QString q = QString::fromStdString(t);
    const std::u16string u(reinterpret_cast<const char16_t*>(q.utf16()), size_t(q.size()));
    const float largura = l->WordWrap() ? float(l->width() - 1) : 1e6f;
    gdip::RectF box;
    g.MeasureString(u, font.get(), {0, 0, largura, 1e6f}, &format, box);
    m.texto = q;
    m.caixa = l->rect();
    m.precisa = QSize(int(box.width + 0.5f), int(box.height + 0.5f));
    return true;
}

// A button's caption, in the face inside its border (and beside its picture).
bool medeBotao(QWidget* b, const QString& legenda, bool quebra, int borda, int figura, Medida& m) {
    if (legenda.trimmed().isEmpty()) return false;
    QString texto = legenda;
    texto.replace(QLatin1String("\\n"), QLatin1String("\n"), Qt::CaseInsensitive);
    texto.remove(QRegularExpression("&(?!&)"));
    const QFontMetrics fm(b->font());
    m.texto = texto;
    m.caixa = b->rect().adjusted(borda, borda, -borda - figura, -borda);
    m.precisa = quebra ? fm.boundingRect(QRect(0, 0, m.caixa.width(), INT_MAX),
                                         Qt::TextWordWrap | Qt::AlignCenter, texto)
                             .size()
                       : fm.size(0, texto);
    return true;
}

bool mede(QWidget* w, Medida& m) {
    if (auto* l = qobject_cast<QLabel*>(w)) return medeLabel(l, m);
    if (auto* l = dynamic_cast<TMarkupLabel*>(w)) return medeMarkupLabel(l, m);
    if (auto* b = dynamic_cast<TMarkupButtonBase*>(w)) return medeMarkupBotao(b, m);
    if (auto* l = dynamic_cast<smooth::TVzSmoothLabel*>(w)) return medeSmooth(l, m);
    if (auto* b = dynamic_cast<TVzCustomGlowButton*>(w)) {
        if (!b->ShowCaption() || b->Trimming() != StringTrimmingNone) return false;
        const GlowDrawInput in = b->drawInput();
        const int figura = in.picture || in.imageIndex >= 0 ? in.pictureSize.width() : 0;
        return medeBotao(b, b->caption().isEmpty() ? b->wideCaption : b->caption(), b->WordWrap(),
                         2, figura, m);
    }
    if (auto* b = dynamic_cast<TGradButton*>(w)) {
        const int figura = b->Glyph().empty() ? 0 : b->Glyph().width() + b->Spacing();
        return medeBotao(b, b->caption(), false, 3, figura, m);
    }
    return false;
}

QString cutText(QWidget* w) {
    Medida m;
    if (!mede(w, m) || m.caixa.isEmpty()) return {};
    if (!m.cortado && m.precisa.width() <= m.caixa.width() + kFolga &&
        m.precisa.height() <= m.caixa.height() + kFolga)
        return {};
    if (allowedCut(w)) return {};
    QString texto = m.texto.simplified();
    if (texto.size() > 60) texto = texto.left(57) + "...";
    return describe(w) + QString(": \"%1\" takes %2x%3 in a box of %4x%5")
                             .arg(texto)
                             .arg(m.precisa.width())
                             .arg(m.precisa.height())
                             .arg(m.caixa.width())
                             .arg(m.caixa.height());
}

void walk(QWidget* parent, std::vector<QString>& out) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisible()) continue;
        // The form's controls are named; the insides of a control are not.
        if (named(w)) {
            if (w->isEnabled() && pressed(w))
                if (QString p = onTop(w); !p.isEmpty()) out.push_back(p);
            if (QString p = cutText(w); !p.isEmpty()) out.push_back(p);
        }
        walk(w, out);
    }
}

}  // namespace

std::vector<QString> layoutProblems(QWidget* form) {
    std::vector<QString> out;
    if (form && form->isVisible()) walk(form, out);
    return out;
}

std::vector<QString>& screenProblems() {
    static std::vector<QString> problems;
    return problems;
}

std::optional<QString> outsideTheScreen(QWidget* form) {
    if (!form || !form->isVisible()) return std::nullopt;
    const QWidget* janela = form->window();
    const QScreen* tela = janela->screen();
    if (!tela) return std::nullopt;
    const QRect livre = tela->availableGeometry(), g = janela->frameGeometry();
    if (livre.contains(g)) return std::nullopt;
    return QString(
               "%1: the window (%2x%3 at %4,%5) is not inside the screen's free area (%6x%7 "
               "at %8,%9)")
        .arg(janela->metaObject()->className())
        .arg(g.width())
        .arg(g.height())
        .arg(g.x())
        .arg(g.y())
        .arg(livre.width())
        .arg(livre.height())
        .arg(livre.x())
        .arg(livre.y());
}

void checkScreen(QWidget* form) {
    auto& all = screenProblems();
    std::vector<QString> achados = layoutProblems(form);
    if (std::optional<QString> fora = outsideTheScreen(form)) achados.push_back(*fora);
    for (QString& p : achados)
        if (std::find(all.begin(), all.end(), p) == all.end()) all.push_back(std::move(p));
}

}  // namespace vz::testkit
