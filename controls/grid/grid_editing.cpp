// In-place editing and the input line of the grid engine: when an edit may
// start, how the column's editor is bound, set up, filled, placed and wired,
// how its text is accepted and stored, how editing ends, the keys the editor
// hands back, and the input line that becomes a new row.
#include <QApplication>

#include "controls/grid/grid_control.h"
#include "platform/app.h"
#include "platform/handler.h"

namespace vz {

// ---- binding ----

void TGxCustomGridControl::SetInplaceEditor(TGxCustomEdit* editor) {
    // Handlers are taken off only where this grid hooked them. A column's InplaceEdit bound under
    // goInplaceEditEvents was not hooked, so its enter, exit and key handlers are left in place.
    if (InplaceEditor && InplaceEditor != editor && editorHooked_) {
        // The last editor no longer reports to this grid.
        TGxCustomEdit* old = InplaceEditor;
        old->OnChange = nullptr;
        old->OnEnter = old->OnExit = nullptr;
        old->OnKeyDown = old->OnKeyUp = nullptr;
        old->OnKeyPress = nullptr;
    }
    // Binding starts out unhooked, so HookEditorEvents has to be called after this method, not
    // before it.
    editorHooked_ = false;
    InplaceEditor = editor;
    if (!editor) return;
    // OnChange goes before the text is emptied below, so the clearing is not reported as an edit.
    editor->OnChange = nullptr;
    // Qt hides a widget when its parent changes; UpdateEditorPosition shows the editor again once
    // it has a place.
    if (editor->parentWidget() != this) editor->setParent(this);
    editor->setText(QString());
    editor->WantTabs = WantTabs;
    editor->setLayoutDirection(layoutDirection());
}

void TGxCustomGridControl::HookEditorEvents() {
    TGxCustomEdit* e = InplaceEditor;
    if (!e) return;
    editorHooked_ = true;
    e->OnChange = [this] {
        // Text loaded by the grid itself is kept from OnEdit through LoadingEditorText, so whoever
        // sets the flag must reset it once the text is in.
        if (!LoadingEditorText && InplaceEditor)
            callHandler(OnEdit, EditCol, EditRow, InplaceEditor->text());
    };
    auto repaint = [this] {
        if (!Focused()) InvalidateAll();
    };
    e->OnEnter = repaint;
    e->OnExit = [this, repaint] {
        repaint();
        // The focus went on beyond the grid: the edit is stored and ended,
        // as when the grid itself is left.
        QWidget* to = QApplication::focusWidget();
        // A null focus widget, the grid itself or one of its children (the editor among them)
        // leaves the edit open.
        if (to && to != this && !isAncestorOf(to)) {
            ApplyEditing();
            EndEditing();
        }
    };
    e->OnKeyDown = [this](int& key, Qt::KeyboardModifiers shift) { editorKeyDown(key, shift); };
    e->OnKeyPress = [this](QChar& key) { KeyPress(key); };
    e->OnKeyUp = [this](int& key, Qt::KeyboardModifiers shift) { KeyUp(key, shift); };
}

// Binds the editor for a cell or, with `input`, for the input line, where `row` is -1 and the
// colour comes from the column instead of a cell. The column's InplaceEdit is taken as it is; its
// own editor also gets the grid's hooks, colour and font.
TGxCustomEdit* TGxCustomGridControl::setUpEditor(TGxCustomColumn* column, int col, int row,
                                                 bool input, bool typed) {
    TGxCustomEdit* e;
    if (column->InplaceEdit) {
        e = column->InplaceEdit;
        SetInplaceEditor(e);
        if (!(Options() & goInplaceEditEvents)) HookEditorEvents();
    } else {
        e = column->OwnEditor();
        SetInplaceEditor(e);
        HookEditorEvents();
        column->PrepareEditor();
        e->SetupLock = false;
        e->SetColor(input ? column->Color() : GetCellBaseColor(col, row));
        // The scaling works on a copy of the font: 10 points in a view of 3/2 become 15, and a
        // strong reduction stops at 1 point.
        CanvasFont f = column->Font();
        // The editor lies over the cell at the grid's scale.
        if (viewScaled())
            setFontPoints(f.font, std::max(1, mulDiv(fontPoints(f.font), viewNum(), viewDen())));
        e->SetFont(f);
        e->PrepareEdit();
    }
    if (input || typed) e->AutoSelect = false;
    return e;
}

// ---- starting ----

bool TGxCustomGridControl::startChecks(int col, int row) {
    // Starting again on the cell already being edited fails here, before anything is stored or
    // closed, so the running edit keeps its text.
    if ((EditState & kEditingCell) && col == EditCol && row == EditRow) return false;
    if (!IsCellValid(col, row)) return false;
    TGxCustomColumn* column = columns_->ColumnAt(col);
    // Bit 1 of the edit abilities admits cell edits; startInputEdit tests bit 2 for the input
    // line.
    if (!(column->GetEditAbilities() & 1) || ReadOnly || !CanEdit() || !column->HasEditor())
        return false;
    bool accept = true;
    if (bool a = accept; callHandler(OnBeforeEdit, col, row, a)) accept = a;
    if (!accept) return false;
    // A running edit is stored and closed first: one editor at a time.
    if (!TryApplyEditing()) return false;
    // This must come before the three assignments below, as EndEditing clears the state flags and
    // puts EditCol and EditRow back to -1.
    EndEditing();
    EditState |= kEditingCell;
    EditCol = col;
    EditRow = row;
    return true;
}

// An empty `text` means that the edit starts from the cell's current text, so this method cannot
// be used to open a filled cell with an empty editor.
void TGxCustomGridControl::EditCell(int col, int row, const QString& text) {
    if (!startChecks(col, row)) return;
    TGxCustomColumn* column = columns_->ColumnAt(col);
    QString t = text;
    if (t.isEmpty()) GetCellString(col, row, t);
    TGxCustomEdit* e = setUpEditor(column, col, row, false, false);
    // The cell's own text goes in quietly; a given text is reported as an
    // edit.
    if (text.isEmpty()) LoadingEditorText = true;
    if (QString given = t; callHandler(OnApplyEditText, col, row, given)) t = given;
    e->setText(t);
    EditorShown();
    column->EditorTextSet();
    LoadingEditorText = false;
    UpdateEditorPosition();
    // EndEditing leaves InplaceEditor null, so an edit that was closed during the steps above gets
    // no selection or caret.
    if (!InplaceEditor) return;
    if (column->Options() & coEditorAutoSelect)
        e->selectAll();
    else
        e->end(false);
}

void TGxCustomGridControl::EditCellWithChar(int col, int row, QChar key) {
    if (!startChecks(col, row)) return;
    TGxCustomColumn* column = columns_->ColumnAt(col);
    // LoadingEditorText is not set on this path, so a hooked editor's change from the typed key
    // reaches OnEdit.
    TGxCustomEdit* e = setUpEditor(column, col, row, false, true);
    // The editor, still empty, gets the key as typed.
    e->SendChar(key);
    if (!InplaceEditor) return;
    e->AutoSelect = true;
    EditorShown();
    LoadingEditorText = false;
    UpdateEditorPosition();
    if (InplaceEditor) e->end(false);
}

// Shared start of both input line edits. On success LoadingEditorText is left on, and the caller
// resets it after filling the editor. Null means no edit was started, though the input line may
// already have the focus and the column may be selected.
TGxCustomEdit* TGxCustomGridControl::startInputEdit(int col, bool typed) {
    SetInputFocused(true);
    SelectColumn(col);
    if (IsEditing()) {
        // The running edit is closed before the input state is set, since EndEditing would
        // otherwise wipe kEditingInput and InputColumn again.
        if (!TryApplyEditing()) return nullptr;
        EndEditing();
    }
    if (!columns_->IsValidIndex(col)) return nullptr;
    TGxCustomColumn* column = columns_->ColumnAt(col);
    if (!column->HasEditor() || !(column->GetEditAbilities() & 2) || ReadOnly) return nullptr;
    EditState |= kEditingInput;
    TGxCustomEdit* e = setUpEditor(column, col, -1, true, typed);
    InputColumn = col;
    column->InputEditing = true;
    LoadingEditorText = true;
    return e;
}

void TGxCustomGridControl::EditInputCell(int col, const QString& text) {
    TGxCustomEdit* e = startInputEdit(col, false);
    if (!e) return;
    TGxCustomColumn* column = columns_->ColumnAt(col);
    // Without a given text the editor continues from what the column already holds for the input
    // line.
    e->setText(text.isEmpty() ? column->InputValue() : text);
    column->EditorTextSet();
    LoadingEditorText = false;
    EditCol = col;
    EditRow = -1;
    UpdateEditorPosition();
    if (column->Options() & coEditorAutoSelect)
        e->selectAll();
    else
        e->end(false);
    callHandler(OnInputSelectCell, col);
}

void TGxCustomGridControl::EditInputCellWithChar(int col, QChar key) {
    TGxCustomEdit* e = startInputEdit(col, true);
    if (!e) return;
    TGxCustomColumn* column = columns_->ColumnAt(col);
    e->SendChar(key);
    column->EditorTextSet();
    LoadingEditorText = false;
    EditCol = EditRow = -1;
    UpdateEditorPosition();
    if (!InplaceEditor) return;
    if (column->Options() & coEditorAutoSelect)
        e->selectAll();
    else
        e->end(false);
    callHandler(OnInputSelectCell, col);
}

// ---- placing ----

void TGxCustomGridControl::UpdateEditorPosition() {
    TGxCustomEdit* e = InplaceEditor;
    if (!e) return;
    TRect r;
    if (EditState & kEditingCell) {
        if (EditCol < 0 || EditRow < 0 || !IsCellValid(EditCol, EditRow)) return;
        r = GetCellRect(EditCol, EditRow);
        columns_->ColumnAt(EditCol)->AdjustEditIndent(GetRowLevel(EditRow), r.left);
        r.left += lines_.left;
        r.right -= lines_.right;
        if (!(options_ & goGrid)) r.right -= 1;
        // Scrolled above the cells: out of sight until it comes back.
        if (EditRow < TopRow || r.top < BodyRect().top) {
            // The focus is moved to the grid before hiding. The exit hook then finds the grid as
            // the focus widget and does not end the edit, which stays open while out of sight.
            if (e->hasFocus()) setFocus(Qt::OtherFocusReason);
            e->hide();
            return;
        }
    } else if ((EditState & kEditingInput) && columns_->IsValidIndex(InputColumn)) {
        TGxCustomColumn* c = columns_->ColumnAt(InputColumn);
        const int top = AreaRect(gaInput).top;
        r = {c->DisplayLeft(), top, c->DisplayLeft() + c->Width(), top + inputSize_};
    } else {
        return;
    }
    r = inflated(r, -1, -1);
    if (r.left < 0) r.left = 0;
    // A column partly scrolled under the left edge is cut there, and one wholly under it gets no
    // width instead of a negative one: with the body starting at 20, a rectangle from -79 to -11
    // ends up as 20 to 20.
    if (r.left < BodyRect().left) r.left = BodyRect().left;
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    e->setGeometry(ClientToControl(r));
    e->show();
    e->raise();
    e->setFocus(Qt::OtherFocusReason);
    e->update();
}

// ---- storing and ending ----

bool TGxCustomGridControl::TryApplyEditing() {
    // The result of ApplyEditing is dropped inside the guard, so having no edit open, or a refusal
    // by OnEditAccept, does not by itself count as a failure here.
    return guardHandler([this] { ApplyEditing(); });
}

// Stores the text but leaves the edit open; callers follow with EndEditing to close it. False
// means nothing was stored: no edit is open, its column is no longer valid, or the text was
// refused.
bool TGxCustomGridControl::ApplyEditing() {
    TGxCustomEdit* e = InplaceEditor;
    if (EditState & kEditingCell) {
        if (!e || !columns_->IsValidIndex(EditCol)) return false;
        bool accept = true;
        e->RefreshDisplay();
        QString text = e->text();
        columns_->ColumnAt(EditCol)->NormalizeEditText(text);
        if (bool a = accept; callHandler(OnEditAccept, EditCol, EditRow, text, a)) accept = a;
        // The accept handler may have deleted rows or ended the edit, which sets EditCol and
        // EditRow to -1, so the target is checked again before writing.
        if (GetRowCount() == 0 || EditRow >= GetRowCount() || EditCol == -1 || EditRow == -1)
            return false;
        if (!accept) return false;
        // OnEditText has the last word on the text: what it leaves is stored and then passed to
        // OnAfterEdit.
        if (QString edited = text; callHandler(OnEditText, EditCol, EditRow, edited)) text = edited;
        SetEditCellText(text);
        callHandler(OnAfterEdit, EditCol, EditRow, text);
        return true;
    }
    if (EditState & kEditingInput) {
        if (!e || !columns_->IsValidIndex(InputColumn)) return false;
        TGxCustomColumn* column = columns_->ColumnAt(InputColumn);
        e->RefreshDisplay();
        QString text = e->text();
        column->NormalizeEditText(text);
        // Input text is only kept in the column here; AcceptInput later turns the values of the
        // columns into a row.
        column->SetInputValue(text);
        column->InputEditing = false;
        return true;
    }
    return false;
}

// Closes the edit without storing, so text not passed through ApplyEditing first is lost. It may
// also be called with no edit open.
void TGxCustomGridControl::EndEditing() {
    if (TGxCustomEdit* e = InplaceEditor) {
        // The focus comes back to the grid before the editor goes.
        if (e->hasFocus()) setFocus(Qt::OtherFocusReason);
        e->hide();
        if (EditState & kEditingCell)
            RefreshCell(EditCol, EditRow);
        else if ((EditState & kEditingInput) && columns_->IsValidIndex(InputColumn))
            RefreshColumn(columns_->ColumnAt(InputColumn), gaInput);
    }
    // Called while EditCol and EditRow still name the cell, so the handler can read them; input
    // line edits do not raise it.
    if (EditState & kEditingCell) callHandler(OnEditExit);
    EditState &= ~(kEditingCell | kEditingInput);
    EditCol = EditRow = -1;
    if (InputColumn != -1) {
        if (columns_->IsValidIndex(InputColumn))
            columns_->ColumnAt(InputColumn)->InputEditing = false;
        InputColumn = -1;
    }
    // The unbinding comes last because the refreshes and the exit handler above run with the
    // editor still bound.
    SetInplaceEditor(nullptr);
}

// Adds a row from the values kept in the columns. The text in an open editor counts only if
// ApplyEditing has run before, as editorKeyDown does.
void TGxCustomGridControl::AcceptInput() {
    bool accept = true;
    if (bool a = accept; callHandler(OnInputAccept, a)) accept = a;
    if (!accept) return;
    AddRow(1);
    const int row = GetRowCount() - 1;
    for (int i = 0; i < columns_->ColumnCount(); ++i) {
        TGxCustomColumn* c = columns_->ColumnAt(i);
        QString text = c->InputValue();
        // An empty entry falls back to the column's default: no input with a default of "0" writes
        // "0", and with no default either the cell is not written.
        if (text.isEmpty()) text = c->DefaultValue;
        if (!text.isEmpty()) SetCellString(i, row, text);
        c->SetInputValue(QString());
    }
    callHandler(OnInputAdded);
}

void TGxCustomGridControl::SetInputFocused(bool value) {
    if (value == InputFocused) return;
    InputFocused = value;
    if (value) {
        // Going to the input line takes the selection off the current row, while SelectedRow
        // itself is not changed here.
        if (IsRowValid(SelectedRow)) SetRowSelected(SelectedRow, false);
    } else {
        EndEditing();
    }
    InvalidateArea(gaInput);
    InvalidateArea(gaIndicator);
    RefreshSelection();
}

// ---- keys ----

void TGxCustomGridControl::KeyDown(int& key, Qt::KeyboardModifiers shift) {
    // The handler works on a copy, and its change reaches the caller's `key` only when callHandler
    // returns true. KeyPress and KeyUp do the same.
    if (int k = key; callHandler(OnKeyDown, k, shift)) key = k;
}

void TGxCustomGridControl::KeyPress(QChar& key) {
    if (QChar k = key; callHandler(OnKeyPress, k)) key = k;
}

void TGxCustomGridControl::KeyUp(int& key, Qt::KeyboardModifiers shift) {
    if (int k = key; callHandler(OnKeyUp, k, shift)) key = k;
}

void TGxCustomGridControl::editorKeyDown(int& key, Qt::KeyboardModifiers shift) {
    const bool ctrl = shift & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The result is not looked at, so an edit refused by OnEditAccept is closed as well and
        // its text dropped.
        ApplyEditing();
        EndEditing();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ctrl) break;
        if (EditState & kEditingCell) {
            // Columns with flag 64 keep the edit open on Enter, and the key just goes on to
            // KeyDown.
            if (columns_->IsValidIndex(EditCol) &&
                (columns_->ColumnAt(EditCol)->GetKindFlags() & 64))
                break;
            ApplyEditing();
            EndEditing();
            setFocus(Qt::OtherFocusReason);
        } else if (EditState & kEditingInput) {
            // The entry becomes a row; the editor starts the next one.
            ApplyEditing();
            AcceptInput();
            // Handlers run by AcceptInput may have ended the edit, so the column and editor are
            // checked before the reset text goes in.
            if (InputColumn != -1 && InplaceEditor)
                InplaceEditor->setText(columns_->ColumnAt(InputColumn)->GetInputResetText());
        }
        break;
    case Qt::Key_Escape:
        // With goEscClearEdit, Escape empties the editor and the edit goes on; without it the edit
        // closes and nothing is stored.
        if (options_ & goEscClearEdit) {
            if (InplaceEditor) InplaceEditor->setText(QString());
        } else {
            EndEditing();
            setFocus(Qt::OtherFocusReason);
        }
        break;
    default: break;
    }
    // Keys handled above are passed on too, so OnKeyDown sees Tab or Enter after the edit has been
    // stored and closed.
    KeyDown(key, shift);
}

}  // namespace vz
