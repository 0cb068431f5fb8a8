// In-place editing, the input line and the combo box's list, driven through
// QtTest on the offscreen display.
#include <QLineEdit>
#include <QTest>

#include "controls/grid/combo_box.h"
#include "controls/grid/popup_control.h"
#include "grid_fixture.h"

using namespace vz;

namespace {
TGxComboBoxColumn* addRoles(TGxGrid& g) {
    auto* f = g.Columns().Add<TGxComboBoxColumn>("funcao");
    f->Header().SetCaption("Função");
    f->Items = {"Normal", "Nome", "Ala"};
    f->Style = cbsDropDownList;
    f->SetOptions(f->Options() | coEditing);
    return f;
}

QStringList numbered(int n) {
    QStringList items;
    for (int i = 0; i < n; ++i) items << QString("Item %1").arg(i);
    return items;
}
}  // namespace

TEST_F(GridTest, TypingALetterPicksTheNextRoleStartingWithIt) {
    TGxGrid& g = make(3);
    TGxComboBoxColumn* f = addRoles(g);
    int closeUps = 0;
    f->OnCloseUp = [&] { ++closeUps; };
    focus();
    g.SelectCell(f->GetIndex(), 1, true, Qt::NoModifier);
    // A letter no role starts with does not start editing.
    QTest::keyClick(&g, Qt::Key_X);
    EXPECT_FALSE(g.IsEditing());
    QTest::keyClick(&g, Qt::Key_N);
    ASSERT_TRUE(g.EditState & kEditingCell);
    auto* combo = dynamic_cast<TGxComboBox*>(g.InplaceEditor.data());
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isVisible());
    EXPECT_TRUE(combo->InPlace);
    EXPECT_EQ(combo->text(), "Normal");
    EXPECT_EQ(closeUps, 1);  // a choice by typing in a grid closes up
    QTest::keyClick(combo, Qt::Key_N);
    EXPECT_EQ(combo->text(), "Nome");
    QTest::keyClick(combo, Qt::Key_N);  // no later role with n: stays
    EXPECT_EQ(combo->text(), "Nome");
    QTest::keyClick(combo, Qt::Key_X);
    EXPECT_EQ(combo->ItemIndex(), 1);
    // Up and Down are the grid's while the list is closed: nothing changes.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 1);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_FALSE(g.IsEditing());
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(g.GetCellTextByVariant("funcao", 1), "Nome");
    EXPECT_TRUE(g.hasFocus());
    // Editing the cell again finds its role in the list.
    g.EditCell(f->GetIndex(), 1, QString());
    EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST_F(GridTest, FirstLetterSearchDoesNotWrap) {
    const QStringList items{"Goleiro", "zagueiro", "Zona", "", "Ala"};
    struct Case {
        int from;
        QChar key;
        int found;
    } cases[] = {{-1, 'z', 1}, {1, 'Z', 2}, {2, 'z', -1}, {0, 'a', 4}, {4, 'g', 0}, {-1, 'x', -1}};
    for (const Case& c : cases)
        EXPECT_EQ(FindByFirstChar(items, c.from, c.key), c.found)
            << c.from << " " << int(c.key.unicode());
}

TEST_F(GridTest, EscEnterAndTabEndAnEdit) {
    TGxGrid& g = make(3);
    TGxCustomColumn* nome = g.ColumnByName("nome");
    nome->SetOptions(nome->Options() | coEditing);
    std::vector<std::string> log;
    auto note = [&](std::string what, const QString& v) {
        log.push_back(what + " " + v.toStdString());
    };
    g.OnEdit = [&](int, int, const QString& v) { note("edit", v); };
    g.OnEditAccept = [&](int, int, const QString& v, bool&) { note("accept", v); };
    g.OnEditText = [&](int, int, QString& v) { note("text", v); };
    g.OnAfterEdit = [&](int, int, const QString& v) { note("after", v); };
    g.OnEditExit = [&] { log.push_back("exit"); };
    focus();

    // The cell's own text goes in quietly; starting again on it does nothing.
    g.EditCell(0, 1, QString());
    g.EditCell(0, 1, QString());
    TGxCustomEdit* ed = g.InplaceEditor;
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->text(), "J1");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(ed->hasFocus());
    QTest::keyClicks(ed, "x");
    EXPECT_EQ(log, (std::vector<std::string>{"edit J1x"}));
    // Esc drops the edit.
    QTest::keyClick(ed, Qt::Key_Escape);
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(name(1), "J1");
    EXPECT_EQ(log.back(), "exit");
    EXPECT_TRUE(g.hasFocus());

    // A given text is reported as an edit; Ctrl+Enter keeps the editor,
    // Enter stores the text through the events in order.
    log.clear();
    g.EditCell(0, 1, "Novo");
    ed = g.InplaceEditor;
    QTest::keyClick(ed, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(g.IsEditing());
    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_EQ(name(1), "Novo");
    EXPECT_EQ(log, (std::vector<std::string>{"edit Novo", "accept Novo", "text Novo", "after Novo",
                                             "exit"}));

    // Tab stores and moves on (the grid wants tabs).
    g.WantTabs = true;
    g.SelectCell(0, 2, true, Qt::NoModifier);
    g.EditCell(0, 2, QString());
    QTest::keyClicks(g.InplaceEditor, "9");
    QTest::keyClick(g.InplaceEditor, Qt::Key_Tab);
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(name(2), "J29");
    EXPECT_EQ(g.SelectedColumn, 1);

    // With goEscClearEdit, Esc only empties the editor.
    g.SetOptions(g.Options() | goEscClearEdit);
    g.EditCell(0, 0, QString());
    QTest::keyClick(g.InplaceEditor, Qt::Key_Escape);
    EXPECT_TRUE(g.IsEditing());
    EXPECT_EQ(g.InplaceEditor->text(), "");

    // A refused value stays out of the cell and the edit goes on.
    g.InplaceEditor->setText("Recusado");
    g.OnEditAccept = [](int, int, const QString&, bool& accept) { accept = false; };
    EXPECT_FALSE(g.ApplyEditing());
    EXPECT_EQ(name(0), "J0");
    EXPECT_TRUE(g.IsEditing());
    g.EndEditing();
}

TEST_F(GridTest, TheEditorFollowsItsCellAndLeavingTheGridStoresIt) {
    TGxGrid& g = make(30);
    TGxCustomColumn* nome = g.ColumnByName("nome");
    nome->SetOptions(nome->Options() | coEditing);
    // The grid on a form beside another control.
    QWidget form;
    form.resize(300, 260);
    g.setParent(&form);
    QLineEdit other(&form);
    other.setGeometry(0, 220, 100, 20);
    form.show();
    QApplication::setActiveWindow(&form);
    g.setFocus();
    QCoreApplication::processEvents();
    // A click on a cell edits it; the editor lies inside the cell.
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(20, g.GetCellRect(0, 1).top + 5));
    ASSERT_TRUE(g.IsEditing());
    TGxCustomEdit* ed = g.InplaceEditor;
    const TRect cell = g.GetCellRect(0, 1);
    EXPECT_EQ(ed->geometry(),
              QRect(cell.left + 1, cell.top + 1, cell.width() - 3, cell.height() - 2));
    EXPECT_TRUE(ed->hasFocus());
    EXPECT_TRUE(g.Focused());
    // Scrolled above the cells, the editor is out of sight.
    g.VertScrollBar()->SetPosition(3);
    EXPECT_FALSE(ed->isVisible());
    EXPECT_TRUE(g.hasFocus());
    g.VertScrollBar()->SetPosition(0);
    EXPECT_TRUE(ed->isVisible());
    EXPECT_TRUE(ed->hasFocus());
    // The focus going on to another control stores the typed text.
    QTest::keyClick(ed, Qt::Key_End);
    QTest::keyClicks(ed, "z");
    other.setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(name(1), "J1z");
    g.setParent(nullptr);  // the fixture frees the grid
}

TEST_F(GridTest, TheInputLineAddsRows) {
    TGxGrid& g = make(2, goHeader | goSelectFullRow | goInput);
    g.ColumnByName("forca")->DefaultValue = "50";
    int added = 0;
    g.OnInputAdded = [&] { ++added; };
    focus();
    const TRect in = g.AreaRect(gaInput);
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(20, (in.top + in.bottom) / 2));
    ASSERT_TRUE(g.EditState & kEditingInput);
    EXPECT_TRUE(g.InputFocused);
    EXPECT_EQ(g.InputColumn, 0);
    TGxCustomEdit* ed = g.InplaceEditor;
    EXPECT_EQ(ed->geometry().top(), in.top + 1);
    QTest::keyClicks(ed, "Novato");
    QTest::keyClick(ed, Qt::Key_Return);
    ASSERT_EQ(g.GetRowCount(), 3);
    EXPECT_EQ(name(2), "Novato");
    EXPECT_EQ(g.GetCellTextByVariant("forca", 2), "50");
    EXPECT_EQ(added, 1);
    // The editor stays for the next entry, emptied.
    EXPECT_TRUE(g.EditState & kEditingInput);
    EXPECT_EQ(ed->text(), "");
    // With nothing typed and no defaults a row is still added.
    g.ColumnByName("forca")->DefaultValue.clear();
    g.AcceptInput();
    EXPECT_EQ(g.GetRowCount(), 4);
    EXPECT_EQ(name(3), "");
    EXPECT_EQ(added, 2);
    // The arrows are the editor's while it edits; afterwards Down gives the
    // selection back to the rows.
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_TRUE(g.InputFocused);
    g.EndEditing();
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_FALSE(g.InputFocused);
    EXPECT_EQ(g.SelectedRow, 0);
}

TEST_F(GridTest, TheComboListOpensEightRowsHighAndScrollsLate) {
    TGxComboBox combo;
    combo.resize(120, 20);
    combo.SetItems(numbered(20));
    combo.SetItemIndex(15);
    std::vector<std::string> log;
    combo.OnSelect = [&] { log.push_back("select"); };
    combo.OnCloseUp = [&] { log.push_back("closeup"); };
    combo.DropDown();
    TGxPopupList* l = combo.List();
    ASSERT_TRUE(combo.Dropped());
    EXPECT_EQ(l->height(), 8 * 16 + 4);
    EXPECT_EQ(l->width(), 120);
    EXPECT_TRUE(l->ScrollBar().Visible());
    EXPECT_EQ(l->ScrollBar().Max(), 12);
    // The thumb: the track's share of 8 rows in 20 (94 x 0,4 = 37,6).
    EXPECT_EQ(l->ScrollBar().PageSize(), 38);
    // The first opening picks item 15 before the list has a range: it stays
    // at the top with 15 highlighted out of view.
    EXPECT_EQ(l->Position(), 0);
    EXPECT_EQ(l->HotIndex(), 15);
    combo.SetDropped(false);
    combo.DropDown();
    EXPECT_EQ(l->Position(), 8);
    // The release that ended the opening click arms the list; a click on a
    // row chooses it and closes the list.
    l->ReleaseAt(Qt::LeftButton, -5, -5);
    EXPECT_TRUE(combo.Dropped());
    log.clear();
    l->PressAt(Qt::LeftButton, 10, 2 + 16 * 2 + 5);
    l->ReleaseAt(Qt::LeftButton, 10, 2 + 16 * 2 + 5);
    EXPECT_FALSE(combo.Dropped());
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(combo.ItemIndex(), 10);
    EXPECT_EQ(combo.text(), "Item 10");
    EXPECT_EQ(log, (std::vector<std::string>{"select", "closeup"}));
    // A click outside, once armed, closes without choosing.
    combo.DropDown();
    l->ReleaseAt(Qt::LeftButton, -5, -5);
    l->ReleaseAt(Qt::LeftButton, 300, 10);
    EXPECT_FALSE(combo.Dropped());
    EXPECT_EQ(combo.ItemIndex(), 10);
    // A short list is as high as its items; a wider list width is kept.
    combo.SetItems({"Normal", "Nome", "Ala"});
    combo.ListWidth = 200;
    combo.DropDown();
    EXPECT_EQ(l->height(), 3 * 16 + 4);
    EXPECT_EQ(l->width(), 200);
    EXPECT_FALSE(l->ScrollBar().Visible());
    combo.SetDropped(false);
}

TEST_F(GridTest, AComboShowsItsItemsByDisplayMode) {
    TGxComboBox combo;
    combo.SetItems({"2=Centro", "Lateral", "1=Ponta"});
    struct Case {
        TItemsDisplayMode mode;
        int index;
        const char* text;
    } cases[] = {{dmValueList, 0, "Centro"}, {dmNameList, 0, "2"},       {dmNameList, 1, ""},
                 {dmDefault, 1, "Lateral"},  {dmIndentList, 2, "Ponta"}, {dmDefault, 7, ""}};
    for (const Case& c : cases) {
        combo.SetDisplayMode(c.mode);
        combo.SetItemIndex(c.index);
        EXPECT_EQ(combo.text(), c.text) << c.mode << " " << c.index;
    }
    // A typed text that is no item leaves no item chosen and keeps the text.
    combo.SetDisplayMode(dmDefault);
    combo.SetItemIndex(1);
    combo.setText("Outro");
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.text(), "Outro");
}

// The wheel turned down and up moves a closed combo box through its items;
// a sideways turn (a tilted wheel, a swipe) moves nothing, closed or open.
TEST_F(GridTest, OnlyTheWheelsTurnMovesTheCombo) {
    TGxComboBox combo;
    combo.SetItems({"A", "B", "C"});
    combo.SetItemIndex(1);
    combo.resize(120, 20);
    combo.show();
    turnWheel(&combo, {0, -120}, {5, 5});
    EXPECT_EQ(combo.ItemIndex(), 2);
    turnWheel(&combo, {0, 120}, {5, 5});
    EXPECT_EQ(combo.ItemIndex(), 1);
    turnWheel(&combo, {120, 0}, {5, 5});
    turnWheel(&combo, {-120, 0}, {5, 5});
    EXPECT_EQ(combo.ItemIndex(), 1);
    combo.DropDown();
    ASSERT_TRUE(combo.Dropped());
    const int top = combo.List()->ScrollBar().Position();
    turnWheel(combo.List(), {120, 0}, {5, 5});
    EXPECT_EQ(combo.List()->ScrollBar().Position(), top);
    EXPECT_EQ(combo.ItemIndex(), 1);
}

// Each editor makes its own button and popup by its class: the button editor
// a "..." button and no popup, the drop-down editor an arrow and a plain
// popup, the combo box its list.
TEST_F(GridTest, EditorsMakeTheirButtonAndPopupByClass) {
    TGxCustomButtonEdit button;
    TGxPopupEdit dropDown;
    TGxComboBox combo;
    EXPECT_NE(dynamic_cast<TGxExecuteButton*>(button.Button()), nullptr);
    EXPECT_EQ(button.PopupControl(), nullptr);
    EXPECT_NE(dynamic_cast<TDropDownButton*>(dropDown.Button()), nullptr);
    ASSERT_NE(dropDown.PopupControl(), nullptr);
    EXPECT_EQ(dynamic_cast<TGxPopupList*>(dropDown.PopupControl()), nullptr);
    EXPECT_NE(dynamic_cast<TGxPopupList*>(combo.PopupControl()), nullptr);
    EXPECT_NE(dynamic_cast<TDropDownButton*>(combo.Button()), nullptr);
}

// CharCase keeps the text in one case, typed or set.
TEST_F(GridTest, AnEditKeepsItsTextInItsCharCase) {
    TGxEdit e;
    EXPECT_EQ(e.CharCase(), ecNormal);
    e.show();
    e.SetText("Ala");
    e.SetCharCase(ecUpperCase);
    EXPECT_EQ(e.text(), "ALA");
    QTest::keyClicks(&e, "ri");
    EXPECT_EQ(e.text(), "ALARI");
    e.SetCharCase(ecLowerCase);
    e.SetText("Centro");
    EXPECT_EQ(e.text(), "centro");
}

TEST_F(GridTest, AListThatDoesNotFitBelowIsPushedUp) {
    const TRect work{0, 0, 800, 600};
    // Opened 50 pixels above the bottom, 132 high: it ends at the bottom.
    EXPECT_EQ(PopupPlace({100, 550, 220, 682}, work), (TPoint{100, 468}));
    EXPECT_EQ(PopupPlace({750, 100, 870, 232}, work), (TPoint{680, 100}));
    EXPECT_EQ(PopupPlace({-20, -5, 100, 127}, work), (TPoint{0, 0}));
    EXPECT_EQ(PopupPlace({10, 20, 130, 152}, work), (TPoint{10, 20}));
}

TEST_F(GridTest, EditorMarginsMakeRoomForPreviewGlyphAndButton) {
    TGxComboBox combo;
    combo.SetShowPreview(true);
    combo.EditMargins().SetLeft(1);
    EXPECT_EQ(combo.MarginLeft(), 27);
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::magenta);
    combo.SetGlyph(glyph);
    EXPECT_EQ(combo.MarginLeft(), 47);
    // The right margin is always the button's.
    combo.EditMargins().SetRight(9);
    EXPECT_EQ(combo.MarginRight(), TDropDownButton::kWidth);
    combo.SetShowButton(false);
    EXPECT_EQ(combo.MarginRight(), 0);
}

// A press on the glyph of a drop-down list: the strip's mouse-down (which
// drops the list, as a press in the edit does) comes first, then the glyph's
// click.
TEST_F(GridTest, APressOnTheGlyphDropsTheListBeforeTheGlyphClick) {
    TGxComboBox combo;
    combo.SetItems({"Normal", "Nome"});
    combo.SetStyle(dsDropDownList);
    QImage glyph(16, 16, QImage::Format_RGB32);
    glyph.fill(Qt::magenta);
    combo.SetGlyph(glyph);
    combo.resize(150, 20);
    combo.show();
    std::vector<std::string> seen;
    combo.OnGlyphClick = [&] { seen.push_back(combo.Dropped() ? "dropped" : "closed"); };
    QWidget* strip = combo.findChild<TGxEditInfo*>();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->isVisible());
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_EQ(seen, (std::vector<std::string>{"dropped"}));
}

TEST_F(GridTest, AValueTheCellCannotTakeIsReportedAndTheEditStays) {
    TGxGrid& g = make(2);
    // A number column whose editor lets everything through.
    auto* forca = static_cast<TGxNumberColumn*>(g.ColumnByName("forca"));
    forca->SetOptions(forca->Options() | coEditing);
    forca->EditOptions = eoAllowAll;
    focus();
    g.SelectCell(1, 0, true, Qt::NoModifier);
    QTest::keyClick(&g, Qt::Key_7);  // a digit starts the spin edit
    ASSERT_TRUE(g.IsEditing());
    EXPECT_EQ(g.InplaceEditor->text(), "7");
    QTest::keyClicks(g.InplaceEditor, "x");
    QTest::keyClick(g.InplaceEditor, Qt::Key_Return);
    ASSERT_EQ(testkit::messageBoxes().size(), 1u);
    EXPECT_EQ(testkit::messageBoxes()[0].text.toStdString(),
              "'7x' is not a valid floating point value");
    EXPECT_TRUE(g.IsEditing());
    // A click on another cell stores nothing either.
    QTest::mouseClick(&g, Qt::LeftButton, {}, QPoint(20, g.GetCellRect(0, 1).top + 4));
    EXPECT_EQ(testkit::messageBoxes().size(), 2u);
    EXPECT_TRUE(g.IsEditing());
    QTest::keyClick(g.InplaceEditor, Qt::Key_Escape);
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(g.GetCellTextByVariant("forca", 0), "50");
}
