// The flat combo box: frame, bottom line and focus colours as painted, the
// label's placement and its following the combo.
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <QTest>

#include "controls/widgets/grad_button.h"
#include "controls/widgets/vz_combo.h"
#include "platform/form.h"
#include "platform/testkit/testkit.h"
#include "tests/support/qt/platform_test.h"

using namespace vz;

namespace {

using VzComboTest = PlatformTest;

QImage paint(const ComboLook& l) {
    QImage img(l.width, l.height, QImage::Format_RGB32);
    img.fill(Qt::magenta);
    Canvas c(&img);
    DrawVzCombo(c, l);
    return img;
}
TColor at(const QImage& img, int x, int y) { return fromQColor(img.pixelColor(x, y)); }

}  // namespace

TEST_F(VzComboTest, FlatFramesAndLineOnlyWithoutAFocusBorderColour) {
    ComboLook l;
    l.width = 120;
    l.height = 21;
    l.color = rgb(0, 100, 0);
    l.parentColor = rgb(10, 20, 30);
    l.flatLineColor = clYellow;
    QImage img = paint(l);
    EXPECT_EQ(at(img, 50, 0), rgb(10, 20, 30));  // outer frame: the parent's colour
    EXPECT_EQ(at(img, 0, 10), rgb(10, 20, 30));
    EXPECT_EQ(at(img, 50, 1), rgb(10, 20, 30));  // second ring, left of the button
    EXPECT_EQ(at(img, 50, 2), rgb(0, 100, 0));   // inner ring: the combo's colour
    EXPECT_EQ(at(img, 5, 20), clYellow);         // the line along the bottom...
    EXPECT_EQ(at(img, 120 - 19 - 4, 20), clYellow);
    EXPECT_EQ(at(img, 120 - 19 - 3, 20), rgb(10, 20, 30));  // ...up to the button
    // With a focus border colour: no frame and no line; the frame in that
    // colour only while focused.
    l.focusBorderColor = clRed;
    img = paint(l);
    EXPECT_EQ(at(img, 50, 0), rgb(0, 100, 0));
    EXPECT_EQ(at(img, 5, 20), rgb(0, 100, 0));
    l.focused = true;
    img = paint(l);
    EXPECT_EQ(at(img, 50, 0), clRed);
    EXPECT_EQ(at(img, 0, 10), clRed);
    EXPECT_EQ(at(img, 50, 20), clRed);
    EXPECT_EQ(at(img, 50, 1), rgb(0, 100, 0));
    // The 3-D focus look while hot.
    l.focusBorderColor = clNone;
    l.focusBorder = true;
    l.focused = false;
    l.hot = true;
    img = paint(l);
    EXPECT_EQ(at(img, 50, 0), colorToRGB(clBtnShadow));
    EXPECT_EQ(at(img, 50, 1), colorToRGB(clBtnFace));
}

// The classic button: flat (a shadow frame) while enabled, raised with a
// greyed arrow when disabled; a csSimple combo has neither background nor
// button painted.
TEST_F(VzComboTest, ClassicButtonAndTheSimpleStyle) {
    ComboLook l;
    l.width = 120;
    l.height = 21;
    l.color = rgb(0, 100, 0);
    const int bx = 120 - 19 + 2 + 1, br = 120 - 2;  // the button's left and right columns
    QImage img = paint(l);
    EXPECT_EQ(at(img, br, 10), colorToRGB(clBtnShadow));
    l.enabled = false;
    img = paint(l);
    EXPECT_NE(at(img, br, 10), colorToRGB(clBtnShadow));
    EXPECT_NE(at(img, br, 10), colorToRGB(clBtnFace));
    l.enabled = true;
    l.style = csSimple;
    img = paint(l);
    EXPECT_EQ(at(img, 50, 10), rgb(255, 0, 255));
    EXPECT_EQ(at(img, bx + 5, 10), rgb(255, 0, 255));  // no button either
}

// A new combo drops 8 rows and has an edit (csDropDown); a drop-down list
// has none.
TEST_F(VzComboTest, ANewComboDropsEightRowsAndHasAnEdit) {
    TVzComboBox c;
    EXPECT_EQ(c.DropDownCount(), 8);
    EXPECT_EQ(c.Style(), csDropDown);
    EXPECT_TRUE(c.isEditable());
    struct Case {
        TComboStyle style;
        bool editable;
    } cases[] = {{csDropDownList, false}, {csSimple, true}, {csDropDown, true}};
    for (const Case& k : cases) {
        c.setStyle(k.style);
        EXPECT_EQ(c.isEditable(), k.editable) << k.style;
    }
}

TEST_F(VzComboTest, FocusColourAndTheDesignedColour) {
    Form f;
    f.setColor(rgb(0, 80, 0));
    auto* c = new TVzComboBox(&f);
    c->setFlat(true);
    c->setStyle(csDropDownList);
    c->setColor(rgb(0, 128, 0));
    c->FocusColor = rgb(0, 160, 0);
    c->addItem("Brasileiro");
    c->setItemIndex(0);
    auto* other = new TVzComboBox(&f);
    other->move(0, 40);
    f.show();
    EXPECT_EQ(c->Color(), rgb(0, 128, 0));
    QApplication::setActiveWindow(&f);
    c->setFocus();
    EXPECT_EQ(c->Color(), rgb(0, 160, 0));
    other->setFocus();
    EXPECT_EQ(c->Color(), rgb(0, 128, 0));
    // Disabled, a flat combo shows its parent's colour.
    c->setEnabled(false);
    EXPECT_EQ(c->Color(), rgb(0, 80, 0));
    c->setEnabled(true);
    EXPECT_EQ(c->Color(), rgb(0, 128, 0));
    // The colour saved when the layout ended comes back after the focus,
    // whatever was set since.
    c->setColor(rgb(0, 100, 0));
    c->setFocus();
    other->setFocus();
    EXPECT_EQ(c->Color(), rgb(0, 128, 0));
    c->setButtonWidth(40);
    EXPECT_EQ(c->ButtonWidth(), 19);
    EXPECT_EQ(c->Version(), "1.3.0.0");
}

TEST_F(VzComboTest, LabelPlacementAndVisibility) {
    // lpLeftCenter beside a 21-pixel combo at top 100.
    EXPECT_EQ(placeComboLabel(lpLeftCenter, {200, 100, 300, 121}, 40, 13, 38, 4).y, 104);
    EXPECT_EQ(placeComboLabel(lpLeftCenter, {200, 100, 300, 121}, 40, 30, 38, 4).y, 96);
    EXPECT_EQ(placeComboLabel(lpLeftCenter, {200, 100, 300, 121}, 40, 13, 38, 4).x, 158);
    EXPECT_EQ(placeComboLabel(lpTopCenter, {200, 100, 300, 121}, 40, 13, 38, 4), (TPoint{230, 83}));
    EXPECT_EQ(placeComboLabel(lpRighBottom, {200, 100, 300, 121}, 40, 13, 38, 4),
              (TPoint{304, 108}));
    Form f;
    auto* c = new TVzComboBox(&f);
    c->setBounds(100, 50, 120, 21);
    c->setLabelCaption("Divisão");
    ASSERT_NE(c->label(), nullptr);
    EXPECT_EQ(c->label()->parentWidget(), &f);
    EXPECT_EQ(c->label()->y(), 50);  // lpLeftTop
    // The label shows the combo's font while the combo takes its parent's;
    // the label's own font once the combo has a font of its own.
    c->setLabelFont(CanvasFont{makeFont("Arial", 14), clRed, 0});
    EXPECT_EQ(c->label()->font(), c->font());
    c->setFont(makeFont("Tahoma", 9));
    c->setLabelMargin(4);
    EXPECT_EQ(c->label()->font(), makeFont("Arial", 14));
    f.show();
    EXPECT_TRUE(c->label()->isVisible());
    c->setVisible(false);
    EXPECT_FALSE(c->label()->isVisible());
    c->setVisible(true);
    c->setEnabled(false);
    EXPECT_FALSE(c->label()->isEnabled());
    c->setEnabled(true);
    EXPECT_TRUE(c->label()->isEnabled());
    c->LabelAlwaysEnabled = true;
    c->setEnabled(false);
    EXPECT_TRUE(c->label()->isEnabled());
}

// The keyboard on a focused combo in drop-down-list style: the arrows, Home,
// End and a letter choose items (each change raised once); Enter and Esc stay
// the form's keys for its default and cancel buttons.
TEST_F(VzComboTest, KeysChooseItemsAndLeaveEnterToTheForm) {
    Form f;
    f.setClientSize(300, 100);
    auto* c = new TVzComboBox(&f);
    c->setGeometry(10, 10, 150, 21);
    c->setStyle(csDropDownList);
    c->setFlat(true);
    for (const char* s : {"Brasileiro", "Copa do Brasil", "Estadual", "Libertadores"})
        c->addItem(s);
    c->setItemIndex(0);
    auto* ok = new TGradButton(&f);
    ok->setGeometry(200, 10, 75, 25);
    ok->setDefault(true);
    int changes = 0, clicks = 0;
    c->onChange = [&] { ++changes; };
    ok->onClick = [&] { ++clicks; };
    f.show();
    QApplication::setActiveWindow(&f);
    c->setFocus();
    struct Case {
        Qt::Key key;
        int index;
    };
    const Case cases[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
                          {Qt::Key_End, 3},  {Qt::Key_Home, 0}, {Qt::Key_E, 2}};
    int expected = 0;
    for (const Case& k : cases) {
        QTest::keyClick(c, k.key);
        EXPECT_EQ(c->itemIndex(), k.index) << k.key;
        EXPECT_EQ(changes, ++expected);
    }
    EXPECT_TRUE(c->look().focused);
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(c->itemIndex(), 2);

    // While the list is down, Enter chooses the item under the cursor and
    // Esc closes the list; neither reaches the form's buttons.
    auto* cancel = new TGradButton(&f);
    cancel->setGeometry(200, 50, 75, 25);
    cancel->Cancel = true;
    int cancels = 0, dropUps = 0;
    cancel->onClick = [&] { ++cancels; };
    c->onDropUp = [&] { ++dropUps; };
    c->showPopup();
    QTest::keyClick(c->view(), Qt::Key_Down);
    QTest::keyClick(c->view(), Qt::Key_Return);
    EXPECT_EQ(c->itemIndex(), 3);
    EXPECT_EQ(dropUps, 1);
    c->showPopup();
    QTest::keyClick(c->view(), Qt::Key_Escape);
    EXPECT_EQ(dropUps, 2);
    EXPECT_EQ(c->itemIndex(), 3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(cancels, 0);
}

// Chosen by a person's clicks: the list opened with nothing chosen shows its
// first item over the box, where the click that opened it was, and a long
// list scrolls under a pointer resting at its ends; the first item of the one
// and items far down the other are chosen all the same.
TEST_F(VzComboTest, AnyItemIsChosenByClicksFromNothingChosen) {
    auto* f = new Form(nullptr);
    f->setClientSize(420, 300);
    auto lista = [&](const char* nome, int y, int itens) {
        auto* c = new TVzComboBox(f);
        c->setObjectName(nome);
        c->setGeometry(150, y, 250, 22);
        c->setStyle(csDropDownList);
        c->setDropDownCount(16);
        for (int k = 0; k < itens; ++k) c->addItem(QString::number(k));
        c->setItemIndex(-1);
        return c;
    };
    TVzComboBox* curta = lista("curta", 100, 9);
    TVzComboBox* longa = lista("longa", 134, 674);
    f->move(292, 234);
    f->show();
    testkit::choose(curta, 0);
    EXPECT_EQ(curta->itemIndex(), 0);
    for (int k : {192, 673, 0, 300}) {
        testkit::choose(longa, k);
        EXPECT_EQ(longa->itemIndex(), k);
    }
    f->closeForm();
}

// With visual styles the drop-down button is the desktop's combo button in
// its four states (and the classic raised edge is not drawn over it); with
// styles off, the classic flat button with its arrow.
TEST_F(VzComboTest, ThemedDropDownButtonInItsStates) {
    ComboLook l;
    l.width = 120;
    l.height = 21;
    l.color = rgb(0, 100, 0);
    l.parentColor = rgb(10, 20, 30);
    l.themed = true;
    const QRect button(l.width - l.buttonWidth + 3, 1, l.buttonWidth - 4, l.height - 2);
    struct Case {
        const char* what;
        bool enabled, hot, dropped, mouseDown;
        QStyle::State state;
        bool active;
    } cases[] = {
        {"normal", true, false, false, false, QStyle::State_Enabled, false},
        {"hot", true, true, false, false, QStyle::State_Enabled | QStyle::State_MouseOver, true},
        {"pressed", true, true, true, true, QStyle::State_Enabled | QStyle::State_Sunken, true},
        {"dropped, released", true, true, true, false, QStyle::State_Enabled, false},
        {"disabled", false, false, false, false, QStyle::State_None, false},
    };
    for (const Case& c : cases) {
        l.enabled = c.enabled;
        l.buttonHot = l.hot = c.hot;
        l.dropped = c.dropped;
        l.mouseDown = c.mouseDown;
        const QImage img = paint(l);
        QImage ref(button.size(), QImage::Format_RGB32);
        ref.fill(toQColor(l.color));
        {
            QPainter p(&ref);
            QStyleOptionComboBox o;
            o.rect = QRect(QPoint(0, 0), button.size());
            o.state = c.state;
            o.palette = QApplication::palette();
            o.editable = false;
            o.frame = false;
            o.subControls = QStyle::SC_ComboBoxArrow;
            o.activeSubControls = c.active ? QStyle::SC_ComboBoxArrow : QStyle::SC_None;
            QApplication::style()->drawComplexControl(QStyle::CC_ComboBox, &o, &p);
        }
        EXPECT_EQ(img.copy(button), ref) << c.what;
    }
    // Styles off: the classic button face with its black arrow.
    l = ComboLook{};
    l.width = 120;
    l.height = 21;
    const QImage classic = paint(l);
    EXPECT_EQ(at(classic, button.center().x(), button.center().y()), colorToRGB(clBtnText));
    EXPECT_EQ(at(classic, button.left() + 1, button.top() + 1), colorToRGB(clBtnFace));
}
