// Actions, as the desktop framework gives them: a command with a caption, an
// enabled, visible and checked state, a group of checked actions that
// exclude each other, and an image of its action list's images, which the
// controls that follow it show. A control follows an action through a link
// (TActionLink): the action tells each of its links what changed, the link
// tells its control, and a click on the control executes the action.
#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace vz {

class ImageList;
class TActionLink;
class TCustomAction;

// The actions of a form and the images they show.
class TActionList {
public:
    TActionList() = default;
    TActionList(const TActionList&) = delete;
    TActionList& operator=(const TActionList&) = delete;
    ~TActionList();
    const ImageList* Images = nullptr;
    const std::vector<TCustomAction*>& Actions() const { return actions_; }

private:
    friend class TCustomAction;
    std::vector<TCustomAction*> actions_;
};

class TCustomAction {
public:
    explicit TCustomAction(TActionList* list = nullptr);
    virtual ~TCustomAction();
    TCustomAction(const TCustomAction&) = delete;
    TCustomAction& operator=(const TCustomAction&) = delete;

    TActionList* ActionList() const { return list_; }
    const QString& Caption() const { return caption_; }
    void setCaption(const QString& c);
    // Checking an action of a group (GroupIndex above 0) unchecks the other
    // actions of its list in that group. The links are told before the
    // action takes the new value.
    bool Checked() const { return checked_; }
    void setChecked(bool on);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool Visible() const { return visible_; }
    void setVisible(bool on);
    int GroupIndex() const { return groupIndex_; }
    void setGroupIndex(int g);
    int ImageIndex() const { return imageIndex_; }
    void setImageIndex(int i);
    // Executing the action checks it or unchecks it first.
    bool AutoCheck = false;
    std::function<void()> OnExecute;
    // Runs the command: the check flips with AutoCheck, then OnExecute.
    virtual bool Execute();

private:
    friend class TActionLink;
    friend class TActionList;
    template <class F>
    void tellLinks(F f);
    // Stores a new value and tells the links through their setter; a value
    // already held changes nothing.
    template <class T, class Set>
    void store(T& field, const T& value, Set set);
    TActionList* list_;
    QString caption_;
    bool checked_ = false, enabled_ = true, visible_ = true;
    int groupIndex_ = 0, imageIndex_ = -1;
    std::vector<TActionLink*> links_;
};

// The action the form designer places (it publishes AutoCheck).
class TAction : public TCustomAction {
public:
    using TCustomAction::TCustomAction;
};

// What ties a control to its action. A control's link overrides the setters
// it follows and the tests that say which of the action's values it follows.
class TActionLink {
public:
    explicit TActionLink(TCustomAction* action);
    virtual ~TActionLink();
    TActionLink(const TActionLink&) = delete;
    TActionLink& operator=(const TActionLink&) = delete;
    // The action, nullptr once it went.
    TCustomAction* Action() const { return action_; }
    bool Execute() { return action_ && action_->Execute(); }

    virtual bool IsCheckedLinked() { return action_ != nullptr; }
    virtual bool IsGroupIndexLinked() { return action_ != nullptr; }
    virtual bool IsImageIndexLinked() { return action_ != nullptr; }
    virtual void SetCaption(const QString&) {}
    virtual void SetChecked(bool) {}
    virtual void SetEnabled(bool) {}
    virtual void SetGroupIndex(int) {}
    virtual void SetImageIndex(int) {}
    virtual void SetVisible(bool) {}
    // The action is being freed.
    virtual void ActionGone() {}

private:
    friend class TCustomAction;
    TCustomAction* action_;
};

}  // namespace vz
