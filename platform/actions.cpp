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
    for (TActionLink* l : links) {
        l->action_ = nullptr;
        l->ActionGone();
    }
}

template <class F>
void TCustomAction::tellLinks(F f) {
    const std::vector<TActionLink*> links = links_;
    for (TActionLink* l : links)
        if (std::find(links_.begin(), links_.end(), l) != links_.end()) f(*l);
}

void TCustomAction::setCaption(const QString& c) {
    if (c == caption_) return;
    caption_ = c;
    tellLinks([&](TActionLink& l) { l.SetCaption(c); });
}

void TCustomAction::setChecked(bool on) {
    if (on == checked_) return;
    // The links are told while the action still holds the old value.
    tellLinks([&](TActionLink& l) { l.SetChecked(on); });
    checked_ = on;
    if (on && groupIndex_ > 0 && list_)
        for (TCustomAction* a : list_->actions_)
            if (a != this && a->groupIndex_ == groupIndex_) a->setChecked(false);
}

void TCustomAction::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    tellLinks([&](TActionLink& l) { l.SetEnabled(on); });
}

void TCustomAction::setVisible(bool on) {
    if (on == visible_) return;
    visible_ = on;
    tellLinks([&](TActionLink& l) { l.SetVisible(on); });
}

void TCustomAction::setGroupIndex(int g) {
    if (g == groupIndex_) return;
    groupIndex_ = g;
    tellLinks([&](TActionLink& l) { l.SetGroupIndex(g); });
}

void TCustomAction::setImageIndex(int i) {
    if (i == imageIndex_) return;
    imageIndex_ = i;
    tellLinks([&](TActionLink& l) { l.SetImageIndex(i); });
}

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
