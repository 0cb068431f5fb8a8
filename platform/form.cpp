#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/app.h"
#include "platform/controls.h"
#include "platform/graphics.h"
#include "platform/handler.h"
#include "platform/scaling.h"
#include "platform/testing.h"

namespace vz {

namespace {
// The modal result as the loop of showModal keeps it.
constexpr const char* kResultado = "modalResult";

// The forms whose modal loops run now, outermost first, and the forms closed
// while a dialog of theirs was up, waiting to be freed. A screen may close
// itself from inside a dialog it opened (the main screen, once the lineup
// opened from its play button is committed, goes on to the round): freeing it
// as soon as the dialog's loop turns would free the dialog, and the screen's
// own handler, under their running code. It is freed when that dialog's loop
// has ended.
std::vector<QPointer<Form>> g_modais;
std::vector<std::pair<QPointer<Form>, size_t>> g_aliberar;

bool possui(const QWidget* dono, const QWidget* w) {
    for (; w; w = w->parentWidget())
        if (w == dono) return true;
    return false;
}

// The full-screen forms: scaled to the screen (scaleToScreen), shown in the
// full-screen state that every window manager and compositor honours, their
// design area (the stage) centred on the screen with black bands where the
// screen's shape is not the design's. The controls live on the stage, so
// they keep the design's coordinates.
constexpr const char* kTelaCheia = "vzTelaCheia";
constexpr const char* kPalco = "vzPalco";

QWidget* palcode(const QWidget* f) {
    return f->findChild<QWidget*>(kPalco, Qt::FindDirectChildrenOnly);
}

// Moves a control made on the form itself onto its stage, as it stands.
void aopalco(QWidget* palco, QWidget* w) {
    if (!w || w == palco || w->isWindow() || w->parentWidget() != palco->parentWidget()) return;
    const bool visivel = w->isVisible();
    const QRect g = w->geometry();
    w->setParent(palco);
    w->setGeometry(g);
    if (visivel) w->show();
}

void liberapendentes() {
    std::erase_if(g_aliberar, [](const std::pair<QPointer<Form>, size_t>& p) {
        if (p.second < g_modais.size()) return false;
        if (p.first) p.first->deleteLater();
        return true;
    });
}
}  // namespace

Form::Form(QWidget* owner, FormOptions opts)
    : QWidget(owner, Qt::Window), owner_(owner), opts_(opts) {
    // A form with an owner is its dialog: transient for it, so window
    // managers and compositors keep it over the owner and centre it there.
    Qt::WindowFlags f = owner ? Qt::Dialog : Qt::Window;
    if (opts.toolWindow) f = Qt::Tool;
    if (opts.borderless) f |= Qt::FramelessWindowHint;
    if (opts.stayOnTop) f |= Qt::WindowStaysOnTopHint;
    setWindowFlags(f);
    setWindowTitle(Application::instance() ? Application::instance()->title() : QString());
    setMouseTracking(true);
    qApp->installEventFilter(this);
}

Form::~Form() {
    if (loop_) loop_->quit();
}

void Form::setClientSize(int w, int h) { resize(w, h); }

void Form::showForm() {
    if (property(kTelaCheia).toBool()) {
        // The whole screen, asked of the window manager or the compositor;
        // offscreen (the tests) there is nobody to ask.
        resize(screen::width(), screen::height());
        if (QGuiApplication::platformName() != "offscreen")
            setWindowState(windowState() | Qt::WindowFullScreen);
    } else if (!isVisible()) {
        // A window never larger than the screen's free area (the screen less
        // its panels): one that would be is scaled down, whole, to fit it.
        shrinkToFit(screen::availableSize());
    }
    show();
    if (QGuiApplication::platformName() != "offscreen") raise();
    activateWindow();
}

void Form::shrinkToFit(const QSize& livre) {
    if (width() <= livre.width() && height() <= livre.height()) return;
    if (int64_t(livre.width()) * height() < int64_t(livre.height()) * width())
        scaleBy(livre.width(), width());
    else
        scaleBy(livre.height(), height());
}

int Form::showModal() {
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    showForm();
    QEventLoop loop;
    loop_ = &loop;
    QPointer<Form> self(this);
    if (testkit::active()) QTimer::singleShot(0, this, [this] { testkit::modalShown(this); });
    const size_t nivel = g_modais.size();
    g_modais.emplace_back(this);
    while (self && modalResult_ == mrNone &&
           !(Application::instance() && Application::instance()->terminated()))
        loop.exec();
    g_modais.resize(nivel);
    liberapendentes();
    // A form freed while it was shown (by code that deleted it outright) is
    // gone: its last result, kept with the loop, is all there is to return.
    if (!self) return loop.property(kResultado).toInt();
    loop_ = nullptr;
    int r = modalResult_;
    finishClose();
    return r;
}

void Form::setModalResult(int r) {
    modalResult_ = r;
    if (loop_) loop_->setProperty(kResultado, r);
    if (loop_ && r != mrNone) loop_->quit();
}

void Form::closeForm() {
    if (loop_) {
        if (modalResult_ == mrNone) setModalResult(mrCancel);
        return;
    }
    finishClose();
}

void Form::finishClose() {
    CloseAction action = closeAction;
    guardHandler([&] { formClose(action); });
    callHandler(onClose, action);
    if (action == CloseAction::None) {
        modalResult_ = mrNone;
        return;
    }
    closingByCode_ = true;
    const bool ativa = isActiveWindow();
    hide();
    setWindowModality(Qt::NonModal);
    closingByCode_ = false;
    // The keyboard goes back to the window below at once, not when the
    // window manager or the compositor gets round to it.
    if (QWidget* o = owner_ ? owner_->window() : nullptr; ativa && o && o->isVisible())
        o->activateWindow();
    if (action != CloseAction::Free) return;
    for (size_t i = 0; i < g_modais.size(); ++i)
        if (g_modais[i] && g_modais[i] != this && possui(this, g_modais[i])) {
            g_aliberar.emplace_back(this, i);
            return;
        }
    deleteLater();
}

void Form::centreOnScreen() {
    move((screen::width() - width()) / 2, (screen::height() - height()) / 2);
}

void Form::centreOnOwner() {
    QWidget* o = owner_ ? owner_->window() : nullptr;
    if (!o) return centreOnScreen();
    QRect g = o->geometry();
    move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - height()) / 2);
}

static void scaleChildren(QWidget* parent, int m, int d);

// A control's rectangle (its edges rounded each on its own), its own font,
// its content (ScaledContent), and then its children, by m/d.
static void scaleWidget(QWidget* w, int m, int d) {
    QRect g = w->geometry();
    int l = mulDiv(g.left(), m, d), t = mulDiv(g.top(), m, d);
    int r = mulDiv(g.left() + g.width(), m, d), b = mulDiv(g.top() + g.height(), m, d);
    auto* c = dynamic_cast<ScaledContent*>(w);
    if (w->testAttribute(Qt::WA_SetFont) && !(c && c->keepsDesignFont(m, d))) {
        QFont f = w->font();
        setFontPoints(f, mulDiv(fontPoints(f), m, d));
        w->setFont(f);
    }
    w->setGeometry(l, t, r - l, b - t);
    // A label that sizes itself to its text does so again at the new
    // font (the font's points round differently from the geometry).
    if (auto* lb = dynamic_cast<Label*>(w); lb && lb->autoSize) lb->adjustSize();
    if (c) c->changeScale(m, d);
    scaleChildren(w, m, d);
}

static void scaleChildren(QWidget* parent, int m, int d) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow()) scaleWidget(w, m, d);
    }
}

void scaleControl(QWidget* w, int m, int d) {
    if (!w || m == d) return;
    scaleWidget(w, m, d);
}

int Form::scaled(int v) const { return mulDiv(v, scaleNum_, scaleDen_); }

void Form::scaleBy(int m, int d) {
    if (m == d) return;
    composeScale(scaleNum_, scaleDen_, m, d);
    QFont f = font();
    setFontPoints(f, mulDiv(fontPoints(f), m, d));
    setFont(f);
    scaleChildren(this, m, d);
    resize(mulDiv(width(), m, d), mulDiv(height(), m, d));
}

void Form::scaleToScreen() {
    // Every control with what it draws: the screen shows what the design
    // shows, in proportion, whatever the factor.
    const Scale s = designScale(screen::width(), screen::height());
    scaleBy(s.m, s.d);
    setProperty(kTelaCheia, true);
    // A window, not a dialog: a full-screen form stands on its own.
    if (windowType() == Qt::Dialog)
        setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    const QSize tela(screen::width(), screen::height());
    if (palcode(this) || size() == tela || width() > tela.width() || height() > tela.height())
        return;
    auto* palco = new QWidget(this);
    palco->setObjectName(kPalco);
    palco->setMouseTracking(true);
    palco->setGeometry((tela.width() - width()) / 2, (tela.height() - height()) / 2, width(),
                       height());
    for (QObject* o : children())
        if (auto* w = qobject_cast<QWidget*>(o)) aopalco(palco, w);
    resize(tela);
}

void Form::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A form on a stage: black bands around it, the form drawn in it.
    if (const QWidget* palco = palcode(this)) {
        p.fillRect(rect(), Qt::black);
        p.translate(palco->pos());
        p.setClipRect(QRect(QPoint(0, 0), palco->size()));
    }
    const QSize area = palcode(this) ? palcode(this)->size() : size();
    p.fillRect(QRect(QPoint(0, 0), area), toQColor(color_));
    if (tileBackground) tilePicture(p, fundotela(), area.width(), area.height());
    // A paint handler's error is shown once the painting is over.
    guardHandler([&] { formPaint(p); }, true);
    if (onPaint) guardHandler([&] { onPaint(p); }, true);
    // The frame a form's style sheet gives it ("border: 2px solid black"),
    // over the colour and the tiles: a widget of its own draws none unless
    // its painting asks the style for it.
    QStyleOption opcao;
    opcao.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opcao, &p, this);
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    if (opts_.position == Position::ScreenCenter)
        centreOnScreen();
    else if (opts_.position == Position::OwnerCenter)
        centreOnOwner();
    guardHandler([&] { formShow(); });
    callHandler(onShow);
}

bool Form::event(QEvent* e) {
    // A control made on the form once it stands on a stage joins the stage
    // (once its maker has placed it, in the design's coordinates).
    if (e->type() == QEvent::ChildAdded && palcode(this)) {
        QPointer<QWidget> w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child());
        if (w)
            QTimer::singleShot(0, this, [this, w] {
                if (QWidget* palco = palcode(this); palco && w) aopalco(palco, w);
            });
    }
    if (e->type() == QEvent::WindowActivate) {
        guardHandler([&] { formActivate(); });
        callHandler(onActivate);
    }
    return QWidget::event(e);
}

void Form::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (closingByCode_) {
        e->accept();
        return;
    }
    // A close from outside the game: the window manager's close, its close
    // box, Alt+F4.
    if (!systemCloseAllowed()) return;
    closeForm();
}

bool Form::systemCloseAllowed() const {
    switch (systemClose) {
    case SystemClose::Refused: return false;
    case SystemClose::Accepted: return true;
    case SystemClose::CloseBox: break;
    }
    // The close box is pressed with the mouse, on the window's frame; a
    // window manager that takes Alt+F4 for itself sends the same close with
    // the pointer wherever it was. Offscreen there is no frame: a close
    // from outside is the close box's (Alt+F4 comes as a key there).
    const QRect quadro = frameGeometry(), cliente = geometry();
    if (QGuiApplication::platformName() == "offscreen" || quadro == cliente) return true;
    const QPoint ponteiro = QCursor::pos();
    return quadro.contains(ponteiro) && !cliente.contains(ponteiro);
}

void Form::answerKey(int key, std::function<void()> act, Qt::KeyboardModifiers mods) {
    keys_.push_back(
        FormKey{key == Qt::Key_Enter ? int(Qt::Key_Return) : key, mods, std::move(act)});
}

void Form::closeOnKey(int key) {
    answerKey(key, [this] { closeForm(); });
}

bool Form::handleKey(QKeyEvent* e) {
    // Alt+F4 asks the window to close, as the window manager's close does:
    // only the main menu accepts it.
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) {
        if (systemClose == SystemClose::Accepted) closeForm();
        return true;
    }
    if (swallowKeys) return true;
    const int tecla = e->key() == Qt::Key_Enter ? int(Qt::Key_Return) : e->key();
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    for (const FormKey& k : keys_)
        if (k.key == tecla && (k.mods == mods || k.mods == anyModifiers)) {
            // The act may free the form: a copy of it runs.
            const std::function<void()> act = k.act;
            callHandler(act);
            return true;
        }
    if (keyPreview && onKeyDown) {
        int key = e->key();
        callHandler(onKeyDown, key, e->modifiers());
        if (key == 0) return true;
    }
    return offerDialogKey(e);
}

namespace {
template <class Fn>
bool offerToControls(QWidget* parent, Fn&& fn) {
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (auto* t = dynamic_cast<DialogKeyTarget*>(w); t && fn(*t)) return true;
        if (offerToControls(w, fn)) return true;
    }
    return false;
}
}  // namespace

bool Form::offerDialogKey(QKeyEvent* e) {
    // A multi-line editor keeps Enter for itself.
    QWidget* focus = QApplication::focusWidget();
    bool wantsAll = focus && focus->inherits("QPlainTextEdit");
    Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    int key = e->key() == Qt::Key_Enter ? int(Qt::Key_Return) : e->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Escape) && !wantsAll) {
        // The focused control first: Enter on a focused button clicks that
        // button, never a default button that happens to come before it.
        if (auto* t = dynamic_cast<DialogKeyTarget*>(focus);
            t && focus->window() == this && t->dialogKey(key, mods))
            return true;
        return offerToControls(this, [&](DialogKeyTarget& t) {
            return &t != dynamic_cast<DialogKeyTarget*>(focus) && t.dialogKey(key, mods);
        });
    }
    if ((mods & Qt::AltModifier) && key >= 0x20 && key < 0x10000) {
        QChar c = QChar(key).toLower();
        return offerToControls(this, [&](DialogKeyTarget& t) { return t.dialogChar(c); });
    }
    return false;
}

QChar accelerator(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return QChar();
}

void Form::keyPressEvent(QKeyEvent* e) {
    // A key that reached a control first was already seen by the filter.
    bool seen = e == seenKey_;
    seenKey_ = nullptr;
    if (seen || !handleKey(e)) QWidget::keyPressEvent(e);
}

bool Form::eventFilter(QObject* o, QEvent* e) {
    if (e->type() != QEvent::KeyPress || o == this) return false;
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->window() != this) return false;
    // Act once, at the first delivery (to the control with the focus).
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == this && w != focus) return false;
    seenKey_ = e;
    return handleKey(static_cast<QKeyEvent*>(e));
}

TColor parentColor(const QWidget* control) {
    QWidget* p = control ? control->parentWidget() : nullptr;
    if (!p) return clBtnFace;
    if (auto* f = qobject_cast<Form*>(p)) return f->color();
    if (auto* f = qobject_cast<Form*>(p->parentWidget()); f && palcode(f) == p) return f->color();
    return fromQColor(p->palette().window().color());
}

Form* formOf(QWidget* w) {
    while (w) {
        if (auto* f = qobject_cast<Form*>(w)) return f;
        w = w->parentWidget();
    }
    return nullptr;
}

}  // namespace vz
