// The number editors: TGxCustomNumberEdit, an edit whose text holds a
// floating-point value and lets through only what can make a number (typed
// or pasted), and TGxSpinEdit, a number edit with up and down buttons
// (TGxSpinButtons) that step the value within its range. The grid's number
// columns edit with the spin edit. Decimal separators are the platform's one
// setting (a comma), never the machine's.
#pragma once
#include "controls/grid/edit.h"
#include "platform/format/format_settings.h"

namespace vz {

class Timer;

// Keeps the characters that can make a number - digits, one decimal
// separator (when allowed), a sign only in front (when allowed), and
// Backspace - then reads the result as a number, clamps it to the range
// (when min or max is not 0) and writes it back in the platform's form with
// the given separator. A lone sign reads as 0, nothing as min. A result that
// still does not read as a number comes back as it was filtered.
QString FilterNumber(const QString& text, bool allowDecimal, bool allowSign, double min, double max,
                     QChar decimalSeparator = QChar(formatSettings().decimalSeparator));

class TGxCustomNumberEdit : public TGxEdit {
public:
    explicit TGxCustomNumberEdit(QWidget* parent = nullptr);
    double Max() const { return max_; }
    void SetMax(double v) { max_ = v; }
    double Min() const { return min_; }
    void SetMin(double v) { min_ = v; }
    QString NullText() const { return nullText_; }
    void SetNullText(const QString& v);
    TGxNumberEditOptions Options() const { return options_; }
    void SetOptions(TGxNumberEditOptions v) { options_ = v; }
    int Precision() const { return precision_; }
    void SetPrecision(int v);
    QString TextAfter() const { return textAfter_; }
    void SetTextAfter(const QString& v);
    QString TextBefore() const { return textBefore_; }
    void SetTextBefore(const QString& v);
    // The value read from the text (the last good one while the text does
    // not read); setting it shows it, unclamped.
    double Value();
    void SetValue(double v) { ShowValue(v); }
    bool RangeActive() const { return max_ != 0 || min_ != 0; }
    double Clamp(double v) const;
    QString FormatValue(double v) const;
    void ShowValue(double v);
    void Assign(const TGxCustomNumberEdit& other);

    double GetAsFloat() override { return Value(); }
    int GetAsInteger() override;
    void SetAsFloat(double v) override;
    void SetAsInteger(int v) override;
    void RefreshDisplay() override;
    void WMPaste() override;
    // Puts a text in at the selection as a paste does, through the filter.
    void PasteText(const QString& text);

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(QChar& key) override;
    void focusOutEvent(QFocusEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    QChar separator() const { return QChar(formatSettings().decimalSeparator); }

private:
    double max_ = 0, min_ = 0;
    QString nullText_;
    TGxNumberEditOptions options_ = eoAllowFloat | eoAllowSigns;
    int precision_ = 2;
    QString textAfter_, textBefore_;
    double lastGood_ = 0;
};

// The spin buttons' set: bit 0 up, bit 1 down.
enum TSpinButton : unsigned { sbUp = 1, sbDown = 2 };
using TSpinButtonSet = unsigned;

class TGxSpinButtons : public Control<QWidget> {
public:
    static constexpr int kDelay = 400, kRepeat = 20;  // ms before repeating, between steps
    explicit TGxSpinButtons(TGxCustomEdit* edit);
    ~TGxSpinButtons() override;
    TSpinButtonSet PressedButtons() const { return pressed_; }
    TSpinButtonSet HotButtons() const { return hot_; }
    void Press(TSpinButtonSet set);
    void SetHotButtons(TSpinButtonSet set);
    std::function<void(TSpinButtonSet)> OnSpin;
    Timer& DelayTimer() { return *delay_; }
    Timer& RepeatTimer() { return *repeat_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    TSpinButtonSet half(int y) const { return y < height() / 2 ? sbUp : sbDown; }
    void stopTimers();
    TGxCustomEdit* edit_;
    TSpinButtonSet pressed_ = 0, hot_ = 0;
    std::unique_ptr<Timer> delay_, repeat_;
};

// A spin: the buttons that stepped.
using TSpinEvent = std::function<void(TSpinButtonSet buttons)>;

class TGxSpinEdit : public TGxCustomNumberEdit {
public:
    explicit TGxSpinEdit(QWidget* parent = nullptr);
    double Increment = 1.0;
    TSpinEvent OnSpin;
    bool SpinButtons() const { return spinButtons_; }
    void SetSpinButtons(bool v);
    TGxSpinButtons* Buttons() const { return buttons_; }
    void DoSpin(TSpinButtonSet buttons);
    void PositionButtons();

    int GetAsInteger() override;
    void SetAsFloat(double v) override { SetValue(v); }
    void SetAsInteger(int v) override { SetValue(v); }
    void GetMargins(int& left, int& right) override;
    void PrepareEdit() override;

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyUp(int& key, Qt::KeyboardModifiers shift) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void ClientResized() override { PositionButtons(); }
    void moveEvent(QMoveEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    TGxSpinButtons* buttons_;
    bool spinButtons_ = true;
};

}  // namespace vz
