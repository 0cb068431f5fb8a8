/*
 * Turns mouse, key, action and group events into a few flags and a state number, and turns those
 * into the input for drawing the face. In state_ 0 is up, 1 disabled, 2 pressed and 4 latched in a
 * group; pressed_ is the pressed look and held_ the mouse button itself. Enter, leave, press and
 * release start a fade, whose timer steps hotStep_ or downStep_ and asks for repaints. Painting
 * runs from paintEvent through paintFace to drawInput, which picks and blends one colour set.
 * Click handlers may delete the button, so the release path checks a QPointer after them.
 */
#include "controls/widgets/glow_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

#include "platform/app.h"
#include "platform/face_buffer.h"
#include "platform/handler.h"
#include "platform/services.h"

namespace vz {

namespace {

constexpr int kDefaultWidth = 100, kDefaultHeight = 41;
constexpr int kFadeStep = 20;
constexpr int kFadeFull = 100;
// The drop-down part answers the press within this many pixels of its edge,
// and the hover within 12.
constexpr int kDropPressZone = 14, kDropHoverZone = 12;
constexpr int kForcedGlyph = 16;

enum FadeKind { fkHover = 0, fkPress = 1, fkIdle = 2 };

// The four face colours of a set blended with those of another.
void blendFaces(GlowColorSet& s, const GlowColorSet& a, const GlowColorSet& b, int step,
                bool border) {
    // step is the share of a: 100 gives a, 0 gives b. The gradient kinds in s are not touched.
    s.color = BlendColor(a.color, b.color, step);
    s.colorTo = BlendColor(a.colorTo, b.colorTo, step);
    s.mirror = BlendColor(a.mirror, b.mirror, step);
    s.mirrorTo = BlendColor(a.mirrorTo, b.mirrorTo, step);
    if (border) s.border = BlendColor(a.border, b.border, step);
}

}  // namespace

bool IsVistaOrLater() { return kIsVistaOrLater; }

void TVzHintInfo::Assign(const TVzHintInfo& s) {
    Title = s.Title;
    Notes = s.Notes;
    Picture.assign(&s.Picture);
    ShowHelp = s.ShowHelp;
    WideTitle = s.WideTitle;
    WideNotes = s.WideNotes;
}

// The hooks let a change made directly on the appearance or on these pictures reach the screen,
// and the pictures also start a new measurement.
TVzCustomGlowButton::TVzCustomGlowButton(QWidget* parent) : Control(parent) {
    resize(kDefaultWidth, kDefaultHeight);
    setFocusPolicy(Qt::NoFocus);
    notesFont_.font = makeFont("Tahoma", 8);
    notesFont_.color = clWindowText;
    appearance_.onChange = [this] { update(); };
    picture_.OnChange = [this] { UpdateAutoSize(); };
    disabledPicture_.OnChange = [this] { UpdateAutoSize(); };
}

TVzCustomGlowButton::~TVzCustomGlowButton() = default;

void TVzCustomGlowButton::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    setAccessibleName(stripPrefix(c));
    update();
    if (autoSize_) UpdateAutoSize();
}

void TVzCustomGlowButton::setNotes(const QStringList& n) {
    notes_ = n;
    update();
}
void TVzCustomGlowButton::setNotesFont(const CanvasFont& f) {
    notesFont_ = f;
    update();
}
void TVzCustomGlowButton::setFontColor(TColor c) {
    if (c == fontColor_) return;
    fontColor_ = c;
    update();
}

#define VZ_GLOW_REPAINT_IF_CHANGED(setter, field, type) \
    void TVzCustomGlowButton::setter(type v) {          \
        if (field == v) return;                         \
        field = v;                                      \
        update();                                       \
    }
VZ_GLOW_REPAINT_IF_CHANGED(setAntiAlias, antiAlias_, TAntiAlias)
VZ_GLOW_REPAINT_IF_CHANGED(setRounded, rounded_, bool)
VZ_GLOW_REPAINT_IF_CHANGED(setSpacing, spacing_, int)
VZ_GLOW_REPAINT_IF_CHANGED(setWordWrap, wordWrap_, bool)
VZ_GLOW_REPAINT_IF_CHANGED(setTrimming, trimming_, TGlowTrimming)
#undef VZ_GLOW_REPAINT_IF_CHANGED

void TVzCustomGlowButton::setBorderStyle(TGlowBorderStyle s) {
    borderStyle_ = s;
    update();
}
void TVzCustomGlowButton::setShowCaption(bool on) {
    showCaption_ = on;
    UpdateAutoSize();
    update();
}
void TVzCustomGlowButton::setShowDisabled(bool on) {
    showDisabled_ = on;
    update();
}
void TVzCustomGlowButton::setPosition(TButtonPosition p) {
    position_ = p;
    update();
}
void TVzCustomGlowButton::setPicture(const smooth::TGDIPPicture& p) { picture_.assign(&p); }
void TVzCustomGlowButton::setDisabledPicture(const smooth::TGDIPPicture& p) {
    disabledPicture_.assign(&p);
    update();
}
void TVzCustomGlowButton::setHotPicture(const smooth::TGDIPPicture& p) { hotPicture_.assign(&p); }
void TVzCustomGlowButton::setImages(const ImageList* l) {
    if (l == images_) return;
    images_ = l;
    UpdateAutoSize();
    update();
}
void TVzCustomGlowButton::setDisabledImages(const ImageList* l) {
    if (l == disabledImages_) return;
    disabledImages_ = l;
    update();
}
void TVzCustomGlowButton::setHotImages(const ImageList* l) {
    if (l == hotImages_) return;
    hotImages_ = l;
    update();
}
void TVzCustomGlowButton::setImageIndex(int i) {
    imageIndex_ = i;
    UpdateAutoSize();
}
void TVzCustomGlowButton::setAutoSize(bool on) {
    if (on == autoSize_) return;
    autoSize_ = on;
    UpdateAutoSize();
}
void TVzCustomGlowButton::setMarginVert(int m) {
    if (m == marginVert_) return;
    marginVert_ = m;
    UpdateAutoSize();
}
void TVzCustomGlowButton::setMarginHorz(int m) {
    if (m == marginHorz_) return;
    marginHorz_ = m;
    UpdateAutoSize();
}

void TVzCustomGlowButton::UpdateAutoSize() {
    // Setters may call this without asking for autoSize_: it then just repaints.
    if (!autoSize_) {
        update();
        return;
    }
    // Measured at once (a paint would do the same later), so the new size is
    // known as soon as the caption or picture changes.
    measuring_ = true;
    measureAutoSize();
    measuring_ = false;
    update();
}

// Works out the size from the same input the painting uses, on a one-pixel scratch image that only
// serves to measure text. It can run from a setter or in the middle of a paint.
void TVzCustomGlowButton::measureAutoSize() {
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    Canvas c(&p);
    GlowDrawInput in = drawInput();
    c.font = in.font;
    const QSize content = MeasureGlowButton(c, in);
    if (autoSize_) {
        // With spacing 2, margins of 4 and a content of 50 x 16 this gives 6 + 50 + 8 + 2 = 66 by
        // 4 + 16 + 8 = 28.
        int w = 3 * spacing_ + content.width() + 2 * marginHorz_ + 2;
        int h = 2 * spacing_ + content.height() + 2 * marginVert_;
        if (in.dropDownButton) (in.dropDownPosition == dpBottom ? h : w) += kGlowDropDownSize;
        // Measured while painting too: the later report.
        if (int gw = w, gh = h; callHandlerLater(onGetSize, gw, gh)) {
            // The handler works on the copies gw and gh, and its numbers count only when
            // callHandlerLater reports success.
            w = gw;
            h = gh;
        }
        // Resizing only on a real difference keeps a paint that measures from setting off one
        // resize after another.
        if (w != width() || h != height()) resize(w, h);
    }
    sizeDirty_ = false;
}

void TVzCustomGlowButton::ApplyStylePreset(int n) {
    appearance_.ApplyStylePreset(n);
    update();
}

// ---- clicks and keys ----------------------------------------------------------

void TVzCustomGlowButton::Click() {
    // The form gets its modal result before the internal hook and the click handler or action run.
    if (parentWidget())
        if (Form* f = formOf(this)) f->setModalResult(ModalResult);
    callHandler(onInternalClick);
    // The platform's click: the button's own handler, else its action.
    if (!onClick && actionLink_ && actionLink_->Action())
        guardHandler([&] { actionLink_->Execute(); });
    else
        callHandler(onClick);
}

// ---- the action -----------------------------------------------------------------

TVzGlowButtonActionLink::TVzGlowButtonActionLink(TVzCustomGlowButton* button, TCustomAction* action)
    : TActionLink(action), button_(button) {}

// More than a question: the answer is stored in checkedLinked_, which SetDown reads to decide
// whether the button itself releases its group.
bool TVzGlowButtonActionLink::IsCheckedLinked() {
    const bool linked =
        TActionLink::IsCheckedLinked() && Action()->Checked() == button_->downValue();
    button_->checkedLinked_ = linked;
    return linked;
}

// Stores its answer as well, in groupLinked_, for SetGroupIndex below.
bool TVzGlowButtonActionLink::IsGroupIndexLinked() {
    const bool linked =
        TActionLink::IsGroupIndexLinked() && Action()->GroupIndex() == button_->groupIndex();
    button_->groupLinked_ = linked;
    return linked;
}

// Compared with the index this link last took over, not with the button's own imageIndex_.
bool TVzGlowButtonActionLink::IsImageIndexLinked() {
    return TActionLink::IsImageIndexLinked() && Action()->ImageIndex() == imageIndex_;
}

void TVzGlowButtonActionLink::SetCaption(const QString& c) { button_->setCaption(c); }
void TVzGlowButtonActionLink::SetEnabled(bool on) { button_->setEnabled(on); }
void TVzGlowButtonActionLink::SetVisible(bool on) {
    // Showing a Qt widget that has no parent would open it as a window of its own.
    if (button_->parentWidget()) button_->setVisible(on);
}

void TVzGlowButtonActionLink::SetChecked(bool on) {
    if (IsCheckedLinked()) button_->SetDown(on);
}

void TVzGlowButtonActionLink::SetGroupIndex(int g) {
    // Uses the answer kept from the last check and not a fresh comparison; once the new index is
    // written, the check runs again to renew it.
    if (TActionLink::IsGroupIndexLinked() && button_->groupLinked_) {
        button_->setGroupIndexValue(g);
        IsGroupIndexLinked();
    }
}

void TVzGlowButtonActionLink::SetImageIndex(int i) {
    if (!TActionLink::IsImageIndexLinked()) return;
    imageIndex_ = i;
    button_->update();
}

void TVzGlowButtonActionLink::ActionGone() { button_->update(); }

void TVzCustomGlowButton::setAction(TCustomAction* action) {
    if (action == Action()) return;
    // The old link and its flags go first. With no new action the caption, enabled and visible
    // state stay as the old action left them.
    actionLink_.reset();
    checkedLinked_ = groupLinked_ = false;
    if (!action) {
        update();
        return;
    }
    actionLink_ = std::make_unique<TVzGlowButtonActionLink>(this, action);
    // The link must exist by now, because ActionChange hands the image index to it. With false,
    // the button takes the action's caption, enabled and visible state whatever its own were.
    ActionChange(action, false);
}

void TVzCustomGlowButton::ActionChange(TCustomAction* action, bool checkDefaults) {
    // With checkDefaults the action fills in only what still looks untouched: an empty caption, an
    // enabled button, one that is not hidden.
    if (!checkDefaults || caption_.isEmpty()) setCaption(action->Caption());
    if (!checkDefaults || isEnabled()) setEnabled(action->Enabled());
    if (parentWidget() && (!checkDefaults || !isHidden())) setVisible(action->Visible());
    actionLink_->SetImageIndex(action->ImageIndex());
    if (autoSize_) UpdateAutoSize();
    update();
}

void TVzGlowButton::ActionChange(TCustomAction* action, bool checkDefaults) {
    TVzCustomGlowButton::ActionChange(action, checkDefaults);
    if (checkDefaults || GroupIndex() == 0) setGroupIndex(action->GroupIndex());
    // Called for what they store, not for their answers: both link flags must match the values
    // just taken over.
    ActionLink()->IsCheckedLinked();
    ActionLink()->IsGroupIndexLinked();
}

bool TVzCustomGlowButton::actionLinked() {
    if (!actionLink_ || !actionLink_->Action()) return false;
    const bool checked = actionLink_->IsCheckedLinked();
    const bool group = actionLink_->IsGroupIndexLinked();
    // Both checks ran above on purpose: joined directly by ||, the second would be skipped after a
    // true first one and its flag would go stale.
    return checked || group;
}

void TVzCustomGlowButton::DoDropDown() {
    PopupMenu* menu = dropDownMenu();
    if (!IsMenuButton() && !menu) return;
    if (menu) {
        state_ = 2;
        // Runs before the menu opens, so a handler can still fill it; the repaint then shows the
        // pressed look at once. The menu itself was fetched earlier, so one assigned by the
        // handler is not used this time.
        callHandler(onDropDown);
        repaint();
        QPoint at = dropDownDirection() == ddDown ? QPoint(0, height()) : QPoint(width(), 0);
        at = mapToGlobal(at);
        // Connected before the menu opens so that its closing is not missed, and for one shot, so
        // repeated openings do not pile up connections. With the button as context, the connection
        // ends if the button is destroyed.
        QObject::connect(
            menu, &QMenu::aboutToHide, this,
            [this] {
                state_ = 0;
                repaint();
            },
            Qt::SingleShotConnection);
        menu->popupAt(at.x(), at.y());
    }
    update();
}

bool TVzCustomGlowButton::dialogKey(int key, Qt::KeyboardModifiers mods) {
    // Enter belongs to the focused glow button, or to the default button
    // while no glow button holds the focus.
    QWidget* focus = QApplication::focusWidget();
    const bool activeDefault = dynamic_cast<TVzCustomGlowButton*>(focus) ? focus == this : Default;
    const bool canFocus = isEnabled() && isVisible();
    if (((key == Qt::Key_Return && activeDefault) || (key == Qt::Key_Escape && Cancel)) &&
        mods == Qt::NoModifier && canFocus) {
        performKeyClick();
        // The key leaves no pressed look behind; a toggle that is down gets its 2 back in
        // drawInput.
        state_ = 0;
        return true;
    }
    return false;
}

bool TVzCustomGlowButton::dialogChar(QChar c) {
    if (c.isNull() || !isEnabled() || !isVisible()) return false;
    // The wide caption supplies the accelerator only when the plain one is empty.
    QString text = caption_.isEmpty() ? wideCaption : caption_;
    if (accelerator(text) != c) return false;
    if (IsMenuButton() || dropDownMenu())
        DoDropDown();
    else
        Click();
    return true;
}

void TVzCustomGlowButton::performKeyClick() {
    // A menu button, or an unsplit drop-down button that is neither a toggle nor in a group, opens
    // its menu, or clicks if it has none. In the other cases it clicks, and a toggle first changes
    // over, so the click handler sees the new value.
    const bool drop = dropDownButton();
    if ((!drop && IsMenuButton()) ||
        (drop && style() != bsCheck && groupIndex() <= 0 && !dropDownSplit())) {
        if (dropDownMenu())
            DoDropDown();
        else
            Click();
        return;
    }
    if (style() == bsCheck) {
        SetDown(!downValue());
        state_ = 2;
        repaint();
    }
    Click();
}

void TVzCustomGlowButton::keyPressEvent(QKeyEvent* e) {
    Control::keyPressEvent(e);
    int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        // Every press, a held key's repeats too, is a click: the key's
        // character gives the form its modal result and raises onClick
        // itself, without the action.
        e->accept();
        pressed_ = true;
        state_ = 2;
        repaint();
        if (parentWidget())
            if (Form* f = formOf(this)) f->setModalResult(ModalResult);
        callHandler(onClick);
    } else if (key == Qt::Key_F4) {
        e->accept();
        DoDropDown();
    }
    // The hook hears of each key, those handled above included.
    if (onInternalKeyDown) {
        // The button takes the arrow keys too while the hook is set.
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
            e->accept();
        callHandler(onInternalKeyDown, key, e->modifiers());
    }
}

void TVzCustomGlowButton::keyReleaseEvent(QKeyEvent* e) {
    Control::keyReleaseEvent(e);
    // A held key sends releases between its repeats; ignoring them keeps the button from
    // flickering.
    if (e->isAutoRepeat()) return;
    pressed_ = false;
    state_ = 0;
    repaint();
}

void TVzCustomGlowButton::focusInEvent(QFocusEvent* e) {
    focused_ = true;
    update();
    Control::focusInEvent(e);
}

void TVzCustomGlowButton::focusOutEvent(QFocusEvent* e) {
    // The release of a held key may now go to another widget, so the pressed look has to end here.
    pressed_ = false;
    state_ = 0;
    focused_ = false;
    update();
    Control::focusOutEvent(e);
}

void TVzCustomGlowButton::changeEvent(QEvent* e) {
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange) update();
    Control::changeEvent(e);
}

// ---- hover, press and the fades ---------------------------------------------

void TVzCustomGlowButton::ensureFadeTimer() {
    // A non-null fadeTimer_ is also the sign for drawInput that a fade is running, so the timer
    // lives only as long as the fade.
    if (fadeTimer_) return;
    fadeTimer_ = new Timer(this, GlowFadeInterval);
    fadeTimer_->onTimer = [this] { GlowTimerTick(); };
}

void TVzCustomGlowButton::GlowTimerTick() {
    auto overshoot = [this](int step) {
        // A limit has to be passed, not just reached: from 0 the ticks give 20, 40, 60, 80 and
        // 100, each with a repaint, and the sixth, at 120, is set back to 100 and stops. The end
        // colour has been asked for by then.
        return (step > kFadeFull && fadeDelta_ > 0) || (step < 0 && fadeDelta_ < 0);
    };
    auto stop = [this] {
        fadeKind_ = fkIdle;
        if (fadeTimer_) {
            fadeTimer_->setEnabled(false);
            // This runs inside the timer's own handler, so the timer may not be deleted on the
            // spot. Clearing the pointer at once lets the next fade make a new one.
            fadeTimer_->deleteLater();
            fadeTimer_ = nullptr;
        }
    };
    if (fadeKind_ == fkHover) {
        hotStep_ += fadeDelta_;
        if (overshoot(hotStep_)) {
            hotStep_ = std::clamp(hotStep_, 0, kFadeFull);
            stop();
        } else {
            update();
        }
    } else if (fadeKind_ == fkPress) {
        downStep_ += fadeDelta_;
        if (overshoot(downStep_)) {
            downStep_ = std::clamp(downStep_, 0, kFadeFull);
            // After a release pressed_ stays set until the fade has run down, since drawInput
            // needs it to blend from the down colours.
            if (fadeDelta_ < 0) pressed_ = keepPressed_ = false;
            stop();
        } else {
            update();
        }
    }
}

void TVzCustomGlowButton::mouseEntered() {
    // Enter events, moves with the mouse held and the release all come here; this test makes the
    // repeated calls harmless.
    if (mouseInControl_) return;
    hot_ = true;
    // The mouse was dragged out with the button held and is back: the pressed look returns.
    if (keepPressed_) pressed_ = true;
    ensureFadeTimer();
    // A press fade goes before the hover fade. hotStep_ is not reset, so a new fade in goes on
    // from where the last one stood.
    if (!pressed_ && fadeKind_ != fkPress) {
        fadeDelta_ = kFadeStep;
        fadeKind_ = fkHover;
    }
    update();
    mouseTracked_ = true;
    mouseInControl_ = true;
}

void TVzCustomGlowButton::mouseLeft() {
    if (!mouseInControl_) return;
    mouseInControl_ = mouseTracked_ = hot_ = overDropDown_ = false;
    if (pressed_ && held_) {
        // Held outside: the press look fades, and comes back on re-entry.
        pressed_ = false;
        fadeDelta_ = -kFadeStep;
        fadeKind_ = fkHover;
        update();
        keepPressed_ = true;
    } else {
        pressed_ = false;
        // The fade out starts from the full hot colour, even if the fade in had only reached, say,
        // 40.
        hotStep_ = kFadeFull;
        fadeDelta_ = -kFadeStep;
        fadeKind_ = fkHover;
        update();
    }
    ensureFadeTimer();
}

void TVzCustomGlowButton::enterEvent(QEnterEvent* e) {
    Control::enterEvent(e);
    mouseEntered();
}

void TVzCustomGlowButton::leaveEvent(QEvent* e) {
    Control::leaveEvent(e);
    mouseLeft();
}

void TVzCustomGlowButton::mousePressEvent(QMouseEvent* e) {
    Control::mousePressEvent(e);
    if (e->button() != Qt::LeftButton) return;
    lButtonDown_ = true;
    const QPoint p = e->position().toPoint();
    if (RepeatClick) {
        if (!repeatTimer_) {
            repeatTimer_ = new Timer(this, InitRepeatPause);
            repeatTimer_->onTimer = [this] { RepeatTimerExpired(); };
        }
        // The timer is kept between presses and RepeatTimerExpired shortens or lengthens its
        // interval to RepeatPause, so each press has to set the first pause again.
        repeatTimer_->setInterval(InitRepeatPause);
        repeatTimer_->setEnabled(true);
    }
    pressed_ = held_ = true;
    if (TabStop()) setFocus(Qt::MouseFocusReason);
    ensureFadeTimer();
    fadeDelta_ = kFadeStep;
    fadeKind_ = fkPress;
    const bool drop = dropDownButton();
    // In a button 100 pixels wide with the part on the right, the part begins at x = 87.
    const bool inDrop =
        drop && ((dropDownPosition() == dpRight && p.x() > width() - kDropPressZone) ||
                 (dropDownPosition() == dpBottom && p.y() > height() - kDropPressZone));
    // Three kinds of press open the menu: on a menu button without a drop-down part, on the part
    // of a split button, and anywhere on an unsplit one that is neither a toggle nor in a group.
    if ((!drop && IsMenuButton()) || (drop && dropDownSplit() && inDrop) ||
        (drop && !dropDownSplit() && style() != bsCheck && groupIndex() <= 0)) {
        mouseTracked_ = false;
        // Called before the menu is looked up, so the handler may fill it or assign another, and
        // called even when there is no menu.
        callHandler(onDropDown);
        if (PopupMenu* menu = dropDownMenu()) {
            pressed_ = hot_ = false;
            menuShowing_ = true;
            mouseInControl_ = true;
            repaint();
            QPoint at = dropDownDirection() == ddDown ? QPoint(0, height()) : QPoint(width(), 0);
            at = mapToGlobal(at);
            QObject::connect(
                menu, &QMenu::aboutToHide, this,
                [this] {
                    menuShowing_ = false;
                    // While the menu was open the button may have received no leave event, so the
                    // real cursor position decides whether it is still hot.
                    if (!rect().contains(mapFromGlobal(QCursor::pos())))
                        mouseInControl_ = mouseTracked_ = hot_ = overDropDown_ = false;
                    repaint();
                },
                Qt::SingleShotConnection);
            menu->popupAt(at.x(), at.y());
        }
        update();
        // clickStarted_ stays false on this way out, so release starts the fade but leaves latch
        // and group alone.
        return;
    }
    // A toggle changes on the press, a grouped button only on the release.
    if (style() == bsCheck) SetDown(!downValue());
    if (!downValue()) {
        state_ = 2;
        update();
    }
    if (style() == bsCheck) {
        state_ = 2;
        repaint();
    }
    clickStarted_ = true;
}

void TVzCustomGlowButton::mouseMoveEvent(QMouseEvent* e) {
    Control::mouseMoveEvent(e);
    const QPoint p = e->position().toPoint();
    // While the mouse is held the platform reports no enter or leave: the
    // moves tell whether it is over the button.
    if (held_) {
        if (rect().contains(p))
            mouseEntered();
        else
            mouseLeft();
    }
    const bool over =
        dropDownButton() && ((dropDownPosition() == dpRight && p.x() > width() - kDropHoverZone) ||
                             (dropDownPosition() == dpBottom && p.y() > height() - kDropHoverZone));
    if (over != overDropDown_) {
        overDropDown_ = over;
        update();
    }
    if (clickStarted_) {
        const bool down = downValue();
        // Dragging a pressed button out raises it and dragging it back presses it again, while a
        // latched one keeps 4 throughout. The bounds are those release uses, bottom row included.
        int wanted = down ? 4 : 0;
        if (p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() <= height()) wanted = down ? 4 : 2;
        if (style() == bsCheck && down) wanted = 2;
        if (wanted != state_) {
            state_ = wanted;
            update();
        }
    }
}

void TVzCustomGlowButton::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->button() != Qt::LeftButton) {
        Control::mouseReleaseEvent(e);
        return;
    }
    // The platform's release, once, with the click of a release inside the
    // button that it saw pressed.
    const bool clicked = lButtonDown_;
    bool ran = false;
    QPointer<TVzCustomGlowButton> self(this);
    // release calls this early when an action must run before the rest; the call after it then
    // does nothing, so there is one click for each release.
    auto inherited = [&] {
        if (ran) return;
        ran = true;
        Control::mouseReleaseEvent(e);
        // The inherited release can run handlers too, so the button is checked before its members
        // are used again.
        if (self && clicked && rect().contains(p)) Click();
    };
    release(p, inherited);
    if (!self) return;
    lButtonDown_ = false;
    inherited();
    if (!self) return;
    if (style() == bsCheck || groupIndex() > 0) repaint();
    update();
    if (repeatTimer_) repeatTimer_->setEnabled(false);
}

void TVzCustomGlowButton::release(const QPoint& p, const std::function<void()>& inherited) {
    // The fade out of the press starts for any left release, also when the rest of the method is
    // skipped.
    fadeDelta_ = -kFadeStep;
    fadeKind_ = fkPress;
    held_ = keepPressed_ = false;
    ensureFadeTimer();
    if ((!dropDownButton() && IsMenuButton()) || !clickStarted_) return;
    clickStarted_ = false;
    // A release on the bottom row still counts as inside.
    const bool inside = p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() <= height();
    QPointer<TVzCustomGlowButton> self(this);
    if (groupIndex() != 0) {
        // The action keeps the group's state: the click executes it.
        if (actionLinked()) {
            // The latch is not changed here: the click runs the action, and the button follows
            // through SetChecked.
            inherited();
            return;
        }
        if (inside) {
            // The latch changes before the click, which mouseReleaseEvent raises afterwards, so
            // handlers read the new value. SetDown refuses to raise a latched button unless the
            // group allows all up.
            SetDown(!downValue());
            if (downValue()) repaint();
        } else {
            // Let go outside: the latch stays as it was and a latched button gets its look back.
            if (downValue()) state_ = 4;
            repaint();
        }
    } else {
        state_ = 0;
        mouseTracked_ = false;
        if (style() == bsCheck) {
            if (actionLinked() || (dynamic_cast<TAction*>(Action()) && Action()->AutoCheck)) {
                // The action checks the button: the click executes it.
                inherited();
                return;
            }
            if (Action()) {
                inherited();
                if (!self) return;
            }
            // A toggle that the press turned on and that is let go outside comes up again.
            if (!inside && downValue()) SetDown(false);
            repaint();
        }
        if (inside && state_ != 2 && state_ != 4) update();
    }
    // The moves during the press may have left the hover flags behind, so they are set once more
    // from the point of release.
    if (rect().contains(p))
        mouseEntered();
    else
        mouseLeft();
}

void TVzCustomGlowButton::RepeatTimerExpired() {
    // The first pause is over; from here on the shorter or longer RepeatPause counts. With the
    // mouse dragged outside pressed_ is false, so the clicks pause while the timer runs on, and
    // resume when it returns.
    repeatTimer_->setInterval(RepeatPause);
    if (pressed_ && held_) {
        try {
            Click();
        } catch (...) {
            // Stops the repetition, or the same error would come back at each interval.
            repeatTimer_->setEnabled(false);
            throw;
        }
    }
}

// ---- Down and groups ----------------------------------------------------------

void TVzCustomGlowButton::SetDown(bool v) {
    // A plain button without a group cannot stay down, so asking for it counts as asking for up.
    if (groupIndex() == 0 && style() == bsButton) v = false;
    if (style() == bsCheck) {
        setDownValue(v);
        state_ = v ? 2 : 0;
        repaint();
        return;
    }
    const bool down = downValue();
    // A latched button of a group comes up only when another goes down, or
    // when the group allows all up.
    if (v == down || (down && !allowAllUp())) return;
    // Must come before NotifyGroup: the siblings come up only if they find the sender down.
    setDownValue(v);
    if (v) {
        // update only queues the paint, so it already sees the 4 set next.
        if (state_ == 0) update();
        state_ = 4;
    } else {
        state_ = 0;
        repaint();
    }
    // A button whose action keeps the checked state leaves the group to it.
    if (v && !checkedLinked_) NotifyGroup();
}

void TVzCustomGlowButton::NotifyGroup() {
    // A group consists of the direct children of one parent that share an index; index 0 means no
    // group.
    if (groupIndex() == 0 || !parentWidget()) return;
    for (QObject* o : parentWidget()->children())
        if (auto* b = dynamic_cast<TVzCustomGlowButton*>(o); b && b != this)
            b->groupReleased(this, groupIndex());
}

void TVzCustomGlowButton::groupReleased(TVzCustomGlowButton* sender, int group) {
    if (group != groupIndex() || !sender->downValue() || !downValue()) return;
    // Written directly, because SetDown would refuse to raise a latched button whose group does
    // not allow all up.
    setDownValue(false);
    state_ = 0;
    update();
}

void TVzGlowButton::setGroupIndex(int g) {
    if (g == groupIndex_) return;
    groupIndex_ = g;
    // If this button is down when it joins, the one already down in the new group comes up; if it
    // is up, nothing happens.
    NotifyGroup();
}
void TVzGlowButton::setAllowAllUp(bool on) {
    if (on == allowAllUp_) return;
    allowAllUp_ = on;
    NotifyGroup();
}
void TVzGlowButton::setLayout(TButtonLayout l) {
    layout_ = l;
    update();
}
void TVzGlowButton::setDropDownButton(bool on) {
    if (on == dropDown_) return;
    dropDown_ = on;
    update();
}
void TVzGlowButton::setDropDownPosition(TDropDownPosition p) {
    if (p == dropPosition_) return;
    dropPosition_ = p;
    update();
}
void TVzGlowButton::setDropDownDirection(TDropDownDirection d) {
    if (d == dropDirection_) return;
    dropDirection_ = d;
    update();
}

void TVzGlowButton::setMaxButtonSizeState(TButtonSizeState s) {
    if (s == maxSizeState_) return;
    maxSizeState_ = s;
    // A new maximum is applied as the current size at once, whereas a new minimum below only
    // raises a smaller one.
    SetButtonSizeState(s);
}

void TVzGlowButton::setMinButtonSizeState(TButtonSizeState s) {
    if (s == minSizeState_) return;
    minSizeState_ = s;
    if (sizeState_ < s) SetButtonSizeState(s);
}

void TVzGlowButton::SetButtonSizeState(TButtonSizeState s) {
    if (s == sizeState_) return;
    // Saved before the smaller states overwrite them, so that going from large to glyph and back
    // restores the layout and the drop-down side.
    if (sizeState_ == bsLarge) {
        largeLayout_ = layout_;
        largeDropPosition_ = dropPosition_;
    }
    sizeState_ = s;
    if (AutoSize()) {
        if (s == bsLarge) {
            layout_ = largeLayout_;
            dropPosition_ = largeDropPosition_;
        } else {
            layout_ = blGlyphLeft;
            dropPosition_ = dpRight;
        }
    }
    // Marks the size as stale; measureAutoSize clears the mark, and an automatic size is measured
    // right here.
    sizeDirty_ = true;
    if (AutoSize()) measureAutoSize();
    repaint();
}

namespace {

// Assign copies a list's pictures into the list this button refers to (the
// button holds it read-only for painting; the list itself is its owner's).
// A button that refers to no list gets none.
void copiaLista(const ImageList* destino, const ImageList* origem) {
    // With one list on both sides, clearing it would lose the pictures before they were copied.
    if (!destino || destino == origem) return;
    auto* d = const_cast<ImageList*>(destino);
    // The list is changed in place, so other controls that refer to it show the new pictures too.
    d->clear();
    if (!origem) return;
    for (int i = 0; i < origem->count(); ++i) d->add(origem->get(i));
}

}  // namespace

void TVzGlowButton::Assign(const TVzGlowButton& s) {
    if (&s == this) return;
    // Comes first because the action brings its own caption, enabled and visible state; the copied
    // caption and visibility then replace them.
    setAction(s.Action());
    setAntiAlias(s.AntiAlias());
    setAutoSize(s.AutoSize());
    setBorderStyle(s.BorderStyle());
    Cancel = s.Cancel;
    setCaption(s.caption());
    Default = s.Default;
    setFont(s.font());
    setFontColor(s.fontColor());
    setImageIndex(s.ImageIndex());
    copiaLista(Images(), s.Images());
    copiaLista(DisabledImages(), s.DisabledImages());
    setDisabledPicture(s.DisabledPicture());
    FocusType = s.FocusType;
    copiaLista(HotImages(), s.HotImages());
    setHotPicture(s.HotPicture());
    setMarginVert(s.MarginVert());
    setMarginHorz(s.MarginHorz());
    ModalResult = s.ModalResult;
    setNotes(s.Notes());
    setNotesFont(s.NotesFont());
    OfficeHint.Assign(s.OfficeHint);
    setPicture(s.Picture());
    setPosition(s.Position());
    InitRepeatPause = s.InitRepeatPause;
    RepeatPause = s.RepeatPause;
    RepeatClick = s.RepeatClick;
    setRounded(s.Rounded());
    ShortCutHint = s.ShortCutHint;
    ShortCutHintPos = s.ShortCutHintPos;
    setShowCaption(s.ShowCaption());
    setShowDisabled(s.ShowDisabled());
    setSpacing(s.Spacing());
    Transparent = s.Transparent;
    setTrimming(s.Trimming());
    setWordWrap(s.WordWrap());
    setTabStop(s.TabStop());
    // isHidden is asked and not isVisible, since a button in a window not yet shown is not visible
    // though nobody hid it.
    if (parentWidget()) setVisible(!s.isHidden());
}

// ---- painting -------------------------------------------------------------------

TGlowButtonState TVzCustomGlowButton::drawState() const {
    // Pressed goes before hot; a latched button, state 4, reports hot or normal.
    return state_ == 2 ? gsDown : mouseInControl_ ? gsHot : gsNormal;
}

// Gathers all that drawing and measuring need, and on the way corrects state_ and takes over the
// action's image index, so calling it can change the button.
GlowDrawInput TVzCustomGlowButton::drawInput() {
    const bool enabled = isEnabled();
    const TVzButtonStyle st = style();
    const bool down = downValue();
    // The state follows the enabled flag and a checked toggle.
    if (!enabled) {
        state_ = 1;
        // A press under way when the button is disabled no longer counts as a click.
        clickStarted_ = false;
    } else if (state_ == 1) {
        // Enabled again, a button still down in its group returns to latched and others to up.
        state_ = down && groupIndex() != 0 ? 4 : 0;
    }
    if (st == bsCheck && down) state_ = 2;

    const TGlowButtonAppearance& a = appearance_;
    // Without showDisabled_ a disabled button keeps its normal or hot colours.
    const bool disabledLook = (state_ == 1 || !enabled) && showDisabled_;
    const bool checkedState = state_ == 4 || (st == bsCheck && state_ == 2);
    GlowDrawInput in;
    bool hotOrDown = false;
    GlowColorSet set;
    if (disabledLook) {
        set = a.set(gkDisabled);
    } else if (state_ == 2 && st != bsCheck) {
        set = a.set(gkDown);
        hotOrDown = true;
    } else if (checkedState) {
        set = a.set(gkChecked);
        // For a latched or checked face downStep_ is the share of the checked colours: 100 shows
        // them alone, 0 the down colours.
        if (fadeTimer_ && (mouseTracked_ || (st != bsCheck && (groupIndex() <= 0 || state_ == 2))))
            blendFaces(set, a.set(gkChecked), a.set(gkDown), downStep_, false);
    } else if (hot_) {
        set = a.set(gkHot);
        hotOrDown = true;
    } else {
        set = a.set(gkNormal);
    }
    // A running fade blends the faces (never the gradient kinds).
    if (fadeTimer_) {
        // These blends replace the set chosen above. Not pressed, a hotStep_ of 40 shows 40 parts
        // hot and 60 parts normal; pressed, downStep_ leads from hot, or for a toggle from
        // checked, to down.
        if (!pressed_ && !Transparent && state_ != 4 && !(st == bsCheck && state_ == 2))
            blendFaces(set, a.set(gkHot), a.set(gkNormal), hotStep_, true);
        else if (st == bsCheck && pressed_)
            blendFaces(set, a.set(gkDown), a.set(gkChecked), downStep_, false);
        else if (st != bsCheck && pressed_ && state_ != 4)
            blendFaces(set, a.set(gkDown), a.set(gkHot), downStep_, true);
    }

    // Image list and picture.
    const ImageList* list = nullptr;
    // Stays true for a separate disabled list, whose pictures are passed on as enabled ones.
    bool listEnabled = true;
    if (enabled || !disabledImages_) {
        list = hot_ && hotImages_ ? hotImages_ : images_;
        listEnabled = enabled;
    } else {
        list = disabledImages_;
    }
    // The action's image from its list's images.
    if (TCustomAction* act = Action();
        act && act->ImageIndex() >= 0 && act->ActionList() && act->ActionList()->Images) {
        list = act->ActionList()->Images;
        listEnabled = enabled;
        // Kept in the button, so the number remains after the action has gone.
        imageIndex_ = act->ImageIndex();
    }
    smooth::TGDIPPicture* pic = &picture_;
    if (!enabled && !disabledPicture_.isEmpty())
        pic = &disabledPicture_;
    else if (hot_ && !hotPicture_.isEmpty())
        pic = &hotPicture_;
    if (!pic->isEmpty() && pic->width() == 0) pic->measure();

    in.caption = showCaption_ ? caption_ : QString();
    in.wideCaption = showCaption_ ? wideCaption : QString();
    const bool drop = dropDownButton();
    // 0 means no highlight of the drop-down part, 1 the mouse on the button, 2 the mouse on the
    // part itself.
    in.dropDownState = (mouseTracked_ || held_) && drop ? (overDropDown_ ? 2 : 1) : 0;
    if (position_ != bpStandalone && held_) set.border = a.BorderColor();
    // Chosen a second time because the fade and the border line above may have changed the
    // colours.
    if (disabledLook) set = a.set(gkDisabled);
    const bool focusHot = focused_ && (FocusType == ftHot || FocusType == ftHotBorder);
    if (focusHot && !pressed_) {
        set = a.set(gkHot);
        hotOrDown = true;
    }
    in.focusBorder = HasFocusBorder();

    // The caption font: the system's face unless the font is the parent's.
    in.font.font = font();
    in.font.color = fontColor_;
    if (testAttribute(Qt::WA_SetFont) && a.SystemFont())
        in.font.font.setFamily(fontFamilyFor(IsVistaOrLater() ? "Segoe UI" : "Tahoma"));

    in.rect = rect();
    in.colors = set;
    in.images = list;
    in.imageIndex = imageIndex_;
    in.imagesEnabled = listEnabled;
    in.layout = layout();
    in.dropDownButton = drop;
    in.hotOrDownColours = hotOrDown;
    in.enabled = enabled;
    in.dropDownPosition = dropDownPosition();
    in.picture = pic->isEmpty() ? nullptr : pic;
    in.antiAlias = antiAlias_;
    // A transparent button gets its face only while the mouse is over it, while it is pressed, or
    // when focus shows it hot.
    in.noBackground = Transparent && !mouseInControl_ && !focusHot && state_ != 2;
    in.mouseInControl = mouseInControl_;
    in.position = position_;
    in.dropDownSplit = dropDownSplit();
    in.border = HasBorder();
    in.wordWrap = wordWrap_;
    in.rounded = rounded_;
    in.arrowDown = dropDownDirection() == ddDown;
    in.spacing = spacing_;
    in.trimming = trimming_;
    in.notes = notes_;
    in.notesFont = notesFont_;
    in.down = down;
    // Below the large size the picture is limited to 16 x 16 and gives way to an image from the
    // list; the glyph size also drops the captions. Measuring sees the same input, so the button
    // shrinks to match.
    if (autoSize_ && sizeState_ < bsLarge) {
        in.pictureSize = QSize(kForcedGlyph, kForcedGlyph);
        if (list && imageIndex_ >= 0) in.picture = nullptr;
        if (sizeState_ == bsGlyph) in.caption.clear(), in.wideCaption.clear();
    }
    return in;
}

void TVzCustomGlowButton::paintFace(QPainter& p) {
    GlowDrawInput in = drawInput();
    Bitmap glyph(1, 1);
    PrepareGlyphBitmap(glyph);
    in.glyphBitmap = &glyph;
    Canvas c(&p);
    c.font = in.font;
    if (measuring_ || (sizeDirty_ && autoSize_)) {
        // Measuring may resize the button, and the input gathered above still holds the old
        // rectangle, so it is gathered again. drawInput leaves glyphBitmap unset, hence the second
        // assignment.
        measureAutoSize();
        in = drawInput();
        in.glyphBitmap = &glyph;
    }
    DrawGlowButton(c, in);
    // The overlay covers the face, and the handler comes last, so what it draws lies on top of
    // both.
    PaintOverlay(c);
    callHandlerLater(onDrawButton, p, rect(), drawState());
}

void TVzCustomGlowButton::paintEvent(QPaintEvent*) {
    // A handler called while painting may ask for a repaint; the nested paint returns here.
    if (painting_) return;
    painting_ = true;
    // Clears the flag on each way out, an exception included; otherwise the button would never
    // paint again.
    struct Clear {
        bool& f;
        ~Clear() { f = false; }
    } clear{painting_};
    QImage img = faceBuffer(this, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        // The block ends this painter before the finished image is drawn on the widget.
        QPainter p(&img);
        paintFace(p);
        // Rounded corners: the corner pixels show what lies under the button.
        if (rounded_ && (!Transparent || mouseInControl_ || state_ == 2 || hot_) &&
            position_ != bpMiddle) {
            // The default mode would blend a transparent pixel in and change nothing; Source
            // overwrites the pixel.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            const int r = width() - 1, b = height() - 1;
            auto clearAt = [&](int x, int y) { p.fillRect(QRect(x, y, 1, 1), Qt::transparent); };
            // A standalone button loses all four corners, a left one the two on its left and a
            // right one the two on its right, so joined buttons meet without gaps.
            if (position_ != bpRight) clearAt(0, 0), clearAt(0, b);
            if (position_ == bpRight) clearAt(r, 0);
            if (position_ == bpStandalone) clearAt(r, 0);
            if (position_ != bpLeft) clearAt(r, b);
        }
    }
    QPainter(this).drawImage(0, 0, img);
}

}  // namespace vz
