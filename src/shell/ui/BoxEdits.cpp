#include "shell/ui/BoxEdits.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStyleHints>
#include <algorithm>

namespace {

// The lengths of the head and the tail two texts share, the tail not
// reaching into the head.
struct CommonEnds {
    int head = 0;
    int tail = 0;
};
CommonEnds commonEnds(const QString& a, const QString& b)
{
    const auto m = int(a.size()), n = int(b.size());
    CommonEnds e;
    while (e.head < m && e.head < n && a[e.head] == b[e.head]) ++e.head;
    while (e.tail < m - e.head && e.tail < n - e.head && a[m - 1 - e.tail] == b[n - 1 - e.tail]) ++e.tail;
    return e;
}

// The end of the box's selection the caret does not stand at; the caret
// itself where nothing is selected.
int anchorOf(const QLineEdit* box)
{
    const int caret = box->cursorPosition();
    if (!box->hasSelectedText()) return caret;
    const int start = box->selectionStart(), end = start + int(box->selectedText().size());
    return caret == start ? end : start;
}

} // namespace

BoxEdits::BoxEdits(QLineEdit* box) : box_(box), shown_(box->text()) {}

// The menu's actions, made when the menu first opens.
void BoxEdits::makeActions()
{
    undo_ = action(QLineEdit::tr("&Undo"), "edit-undo", QKeySequence::Undo, &BoxEdits::undo);
    redo_ = action(QLineEdit::tr("&Redo"), "edit-redo", QKeySequence::Redo, &BoxEdits::redo);
    cut_ = action(QLineEdit::tr("Cu&t"), "edit-cut", QKeySequence::Cut, &BoxEdits::cut);
    copy_ = action(QLineEdit::tr("&Copy"), "edit-copy", QKeySequence::Copy, nullptr);
    paste_ = action(QLineEdit::tr("&Paste"), "edit-paste", QKeySequence::Paste, &BoxEdits::paste);
    delete_ = action(QLineEdit::tr("Delete"), "edit-delete", QKeySequence::UnknownKey, &BoxEdits::deleteSelection);
    selectAll_ = action(QLineEdit::tr("Select All"), "edit-select-all", QKeySequence::SelectAll, nullptr);
    connect(copy_, &QAction::triggered, box_, &QLineEdit::copy);
    connect(selectAll_, &QAction::triggered, box_, &QLineEdit::selectAll);
}

QAction* BoxEdits::action(const QString& caption, const char* name, int standardKey, void (BoxEdits::*run)())
{
    QString text = caption;
    const QKeySequence keys(static_cast<QKeySequence::StandardKey>(standardKey));
    if (!keys.isEmpty() && !QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus)
        && QGuiApplication::styleHints()->showShortcutsInContextMenus())
        text += u'\t' + keys.toString(QKeySequence::NativeText);
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(name));
    if (run) connect(a, &QAction::triggered, this, run);
    return a;
}

void BoxEdits::begin(Kind kind)
{
    edit_.kind = kind;
    edit_.replied = false;
    edit_.found = box_->text();
    edit_.caret = box_->cursorPosition();
    edit_.anchor = anchorOf(box_);
}

BoxEdits::Kind BoxEdits::kindOf(const QKeyEvent* k)
{
    if (k->matches(QKeySequence::Paste)) return Kind::Paste;
    if (k->matches(QKeySequence::Cut)) return Kind::Cut;
    if (k->matches(QKeySequence::Undo)) return Kind::Undo;
    if (k->matches(QKeySequence::Redo)) return Kind::Redo;
    if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) return Kind::DeleteKey;
    return Kind::Typed;
}

bool BoxEdits::holds(const QString& text) const
{
    switch (edit_.kind) {
    case Kind::Typed:
    case Kind::InputMethod:
    case Kind::DeleteKey:
    case Kind::Cut:
    case Kind::Undo:
    case Kind::Redo:
    case Kind::MenuDeletion: return true;
    case Kind::Mouse: {
        // A drag that moved the selection out of the box takes it away as a
        // cut does: the text left is the one found less its selection.
        const int from = std::min(edit_.anchor, edit_.caret), length = std::abs(edit_.caret - edit_.anchor);
        return length > 0 && text == edit_.found.left(from) + edit_.found.mid(from + length);
    }
    case Kind::None:
    case Kind::Paste:
    case Kind::Drop:
    case Kind::Menu:
    case Kind::LetGo: return false;
    }
    return false;
}

BoxEdits::Change::Change(BoxEdits& edits, const QString& text) : edits_(edits)
{
    Edit& e = edits_.edit_;
    e.changing = true;
    e.left = text;
    e.caretLeft = edits_.box_->cursorPosition();
}

BoxEdits::Change::~Change() { edits_.edit_.changing = false; }

void BoxEdits::Change::handled() { edits_.recordChange(); }

BoxEdits::Step BoxEdits::Step::between(const QString& before, const QString& after)
{
    const auto [head, tail] = commonEnds(before, after);
    Step s;
    s.at = head;
    s.removed = before.mid(head, before.size() - head - tail);
    s.inserted = after.mid(head, after.size() - head - tail);
    return s;
}

void BoxEdits::Step::reshape(const QString& before, const QString& after)
{
    const Step s = between(before, after);
    at = s.at;
    removed = s.removed;
    inserted = s.inserted;
}

QString BoxEdits::Step::before(const QString& after) const
{
    return after.left(at) + removed + after.mid(at + inserted.size());
}

QString BoxEdits::Step::after(const QString& before) const
{
    return before.left(at) + inserted + before.mid(at + removed.size());
}

// The user's change, answered by the window: a step of the history, or,
// for an undo or redo, a walk along it.
void BoxEdits::recordChange()
{
    const QString now = box_->text();
    if (walking_) {
        done_ = walking_->to;
        if (now != walking_->text) meet(done_, walking_->text, now);
    } else if (now != shown_) {
        steps_.resize(done_);
        Step s = Step::between(shown_, now);
        s.anchor = s.caret = int(shown_.size());
        if (edit_.found == shown_) {
            s.anchor = edit_.anchor;
            s.caret = edit_.caret;
        }
        s.caretAfter = box_->cursorPosition();
        steps_.append(s);
        done_ = int(steps_.size());
    }
    shown_ = now;
    // The window's write took Qt's own history of the box, and an undo or
    // redo is written as the program writes.
    if (edit_.replied || walking_) mirror();
}

// The window answered an undo or redo with a text of its own (the "0" of
// an emptied box): the steps on either side of the place the walk reached
// meet that text, and one that no longer changes the text goes.
void BoxEdits::meet(int between, const QString& was, const QString& now)
{
    const bool next = between < steps_.size(), previous = between > 0;
    if (next) steps_[between].reshape(now, steps_[between].after(was));
    if (previous) steps_[between - 1].reshape(steps_[between - 1].before(was), now);
    if (next && steps_[between].changesNothing()) steps_.removeAt(between);
    if (previous && steps_[between - 1].changesNothing()) {
        steps_.removeAt(between - 1);
        --done_;
    }
}

void BoxEdits::write(const QString& text, Write kind)
{
    const bool whole =
        edit_.kind == Kind::LetGo || (edit_.changing && kind == Write::Shown && edit_.left.isEmpty());
    {
        QScopedValueRollback<std::optional<Write>> writing(edit_.writing, kind);
        box_->setText(text);
    }
    const auto n = int(box_->text().size());
    if (edit_.changing) {
        edit_.replied = true;
    } else {
        steps_.clear();
        done_ = 0;
        shown_ = box_->text();
    }
    if (whole) {
        selectWhole(box_);
    } else if (!edit_.changing) {
        box_->setCursorPosition(0);
    } else if (kind != Write::Shown) {
        const int anchor = std::min(edit_.anchor, n), caret = std::min(edit_.caret, n);
        if (anchor == caret) box_->setCursorPosition(caret);
        else box_->setSelection(anchor, caret - anchor);
    } else {
        box_->setCursorPosition(caretInTidied(box_->text()));
    }
}

// Where the caret the edit left stands in the text the window made of the
// edit's text: the two share a head and a tail, and the caret keeps its
// place from the start within the head, from the end within the tail
// ("05" with the caret after the "0" tidied to "5": before the "5"); inside
// what the window changed, it goes to the nearest end of the change.
int BoxEdits::caretInTidied(const QString& tidied) const
{
    const QString& left = edit_.left;
    const auto u = int(left.size()), t = int(tidied.size());
    const auto [head, tail] = commonEnds(left, tidied);
    const int caret = std::clamp(edit_.caretLeft, 0, u);
    if (caret <= head) return caret;
    if (caret >= u - tail) return t - (u - caret);
    return std::clamp(caret, head, t - tail);
}

void BoxEdits::selectWhole(QLineEdit* box)
{
    const auto n = int(box->text().size());
    box->setSelection(n, -n);
}

bool BoxEdits::canUndo() const { return !box_->isReadOnly() && done_ > 0; }

bool BoxEdits::canRedo() const { return !box_->isReadOnly() && done_ < steps_.size(); }

void BoxEdits::undo()
{
    if (!canUndo()) return;
    const Step s = steps_[done_ - 1];
    const QString before = s.before(shown_);
    walk(done_ - 1, before, Kind::Undo);
    if (!edit_.replied && box_->text() == before) {
        if (s.anchor == s.caret) box_->setCursorPosition(s.caret);
        else box_->setSelection(s.anchor, s.caret - s.anchor);
    }
}

void BoxEdits::redo()
{
    if (!canRedo()) return;
    const Step s = steps_[done_];
    const QString after = s.after(shown_);
    walk(done_ + 1, after, Kind::Redo);
    if (!edit_.replied && box_->text() == after) box_->setCursorPosition(s.caretAfter);
}

// An undo or redo is the user's edit: the box's change handling takes it
// as it takes a typed key, and the window answers it.
void BoxEdits::walk(int to, const QString& text, Kind kind)
{
    begin(kind);
    QScopedValueRollback<std::optional<Walk>> walking(walking_, Walk{to, text});
    announce();
    box_->setText(text);
    announced_ = false;
}

// Qt keeps a history of the box's own, which anything that asks the box
// (isUndoAvailable, isRedoAvailable) reads, and which a program's write
// clears: it is set to offer what this record offers, the text before and
// the text after the box's. An empty text cannot stand between two steps
// of it (Qt joins a deletion of the whole text to the typing that follows),
// so there it offers the way back only.
void BoxEdits::mirror()
{
    if (box_->isReadOnly()) return;
    QScopedValueRollback<bool> mirroring(mirroring_, true);
    const QString now = box_->text();
    const int caret = box_->cursorPosition();
    const int anchor = anchorOf(box_);
    box_->setText(canUndo() ? steps_[done_ - 1].before(now) : now);
    if (canUndo()) {
        box_->selectAll();
        box_->insert(now);
    }
    if (canRedo() && !(now.isEmpty() && canUndo())) {
        box_->selectAll();
        box_->insert(steps_[done_].after(now));
        box_->undo();
    }
    if (anchor == caret) box_->setCursorPosition(caret);
    else box_->setSelection(anchor, caret - anchor);
    announced_ = false;
}

void BoxEdits::cut()
{
    begin(Kind::Cut);
    box_->cut();
}

void BoxEdits::paste()
{
    begin(Kind::Paste);
    box_->paste();
}

void BoxEdits::deleteSelection()
{
    begin(Kind::MenuDeletion);
    box_->del();
}

void BoxEdits::popupMenu(const QPoint& globalPos)
{
    begin(Kind::Menu);
    if (!undo_) makeActions();
    const bool editable = !box_->isReadOnly();
    const bool normal = box_->echoMode() == QLineEdit::Normal;
    const bool selected = box_->hasSelectedText();
    auto* menu = new QMenu(box_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (editable) {
        undo_->setEnabled(canUndo());
        redo_->setEnabled(canRedo());
        menu->addAction(undo_);
        menu->addAction(redo_);
        menu->addSeparator();
        cut_->setEnabled(selected && normal);
        menu->addAction(cut_);
    }
    copy_->setEnabled(selected && normal);
    menu->addAction(copy_);
    if (editable) {
        paste_->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
        menu->addAction(paste_);
        delete_->setEnabled(selected);
        menu->addAction(delete_);
    }
    menu->addSeparator();
    selectAll_->setEnabled(!box_->text().isEmpty() && box_->selectedText() != box_->text());
    menu->addAction(selectAll_);
    menu->popup(globalPos);
}
