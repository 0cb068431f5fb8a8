/*
 * Keeps actions, their list and their links pointing at each other correctly while any of them may
 * be destroyed first. The pointers do not own: each destructor removes its object from the other
 * side or clears the pointer back to it. Changes made through the setters reach controls by way of
 * tellLinks.
 */
#include "platform/actions.h"

#include <algorithm>

namespace vz {

TActionList::~TActionList() {
    for (TCustomAction* a : actions_) a->list_ = nullptr;
}

TCustomAction::TCustomAction(TActionList* list) : list_(list) {
    if (list_) list_->actions_.push_back(this);
}

TCustomAction::~TCustomAction() {
    if (list_) std::erase(list_->actions_, this);
    // The links forget the action (a link may go while it is told).
    const std::vector<TActionLink*> links = links_;
    // action_ is cleared before ActionGone, so a link that destroys itself there does not touch
    // the dying action's links_.
    for (TActionLink* l : links) {
        l->action_ = nullptr;
        l->ActionGone();
    }
}

template <class F>
void TCustomAction::tellLinks(F f) {
    // A setter may destroy links or add new ones, so the loop runs over a copy and skips those no
    // longer registered.
    const std::vector<TActionLink*> links = links_;
    for (TActionLink* l : links)
        if (std::find(links_.begin(), links_.end(), l) != links_.end()) f(*l);
}

template <class T, class Set>
void TCustomAction::store(T& field, const T& value, Set set) {
    if (value == field) return;
    field = value;
    tellLinks([&](TActionLink& l) { (l.*set)(value); });
}

void TCustomAction::setCaption(const QString& c) { store(caption_, c, &TActionLink::SetCaption); }

void TCustomAction::setChecked(bool on) {
    if (on == checked_) return;
    // The links are told while the action still holds the old value.
    tellLinks([&](TActionLink& l) { l.SetChecked(on); });
    checked_ = on;
    // Only checking spreads to the group; the nested calls pass false, so they go no further.
    if (on && groupIndex_ > 0 && list_)
        for (TCustomAction* a : list_->actions_)
            if (a != this && a->groupIndex_ == groupIndex_) a->setChecked(false);
}

void TCustomAction::setEnabled(bool on) { store(enabled_, on, &TActionLink::SetEnabled); }

void TCustomAction::setVisible(bool on) { store(visible_, on, &TActionLink::SetVisible); }

void TCustomAction::setGroupIndex(int g) { store(groupIndex_, g, &TActionLink::SetGroupIndex); }

void TCustomAction::setImageIndex(int i) { store(imageIndex_, i, &TActionLink::SetImageIndex); }

bool TCustomAction::Execute() {
    if (!enabled_) return false;
    if (AutoCheck) setChecked(!checked_);
    if (OnExecute) OnExecute();
    return true;
}

TActionLink::TActionLink(TCustomAction* action) : action_(action) {
    if (action_) action_->links_.push_back(this);
}

TActionLink::~TActionLink() {
    if (action_) std::erase(action_->links_, this);
}

}  // namespace vz
