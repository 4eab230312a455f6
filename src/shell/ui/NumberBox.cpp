#include "shell/ui/NumberBox.h"

#include "runtime/Error.h"
#include "runtime/Parse.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QInputMethodQueryEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QtDebug>
#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr const char* kName = "qm_numberbox";

NumberBox::StrayWrite& strayWriteSeen()
{
    static NumberBox::StrayWrite seen;
    return seen;
}

int shiftState(const QKeyEvent* k)
{
    const Qt::KeyboardModifiers m = k->modifiers();
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

QString textOf(int code)
{
    const auto c = char32_t(code);
    return QString::fromUcs4(&c, 1);
}

} // namespace

bool NumberBox::Keys::takes(char32_t c, QStringView text) const
{
    const QString ch = textOf(int(c));
    if (!allowed.contains(ch)) return false;
    return !(once.contains(ch) && text.contains(ch));
}

void NumberBox::Keys::filter(int& keyAscii, QStringView text) const
{
    if (keyAscii <= 0 || !takes(char32_t(keyAscii), text)) keyAscii = 0;
}

NumberBox::NumberBox(QLineEdit* box) : QObject(box), box_(box), lastReadable_(box->text())
{
    current_ = lastRead_ = readText(box->text());
    setObjectName(kName);
    box->setCursorPosition(0);
    box->installEventFilter(this);
    // The box announces a user's edit just before the change it makes.
    connect(box, &QLineEdit::textEdited, this, [this] { edit_.announced = true; });
    connect(box, &QLineEdit::textChanged, this, &NumberBox::textChanged);
}

NumberBox& NumberBox::of(QLineEdit* box)
{
    if (NumberBox* n = find(box)) return *n;
    return *new NumberBox(box);
}

NumberBox* NumberBox::find(const QLineEdit* box)
{
    return box->findChild<NumberBox*>(kName, Qt::FindDirectChildrenOnly);
}

void NumberBox::attachAll(QWidget* root)
{
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        const QWidget* owner = box->parentWidget();
        if (qobject_cast<const QComboBox*>(owner) || qobject_cast<const QAbstractSpinBox*>(owner)) continue;
        of(box);
    }
}

NumberBox& NumberBox::accepts(const Keys& keys)
{
    filter_ = [keys](int& k, QStringView text) { keys.filter(k, text); };
    return *this;
}

NumberBox& NumberBox::accepts(std::function<Keys()> keysNow)
{
    filter_ = [keysNow = std::move(keysNow)](int& k, QStringView text) { keysNow().filter(k, text); };
    return *this;
}

NumberBox& NumberBox::accepts(TextFilter filter)
{
    filter_ = filter;
    return *this;
}

NumberBox& NumberBox::accepts(CharFilter filter)
{
    filter_ = [filter](int& k, QStringView) { filter(k); };
    return *this;
}

NumberBox& NumberBox::within(std::optional<double> minimum, std::optional<double> maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
    return *this;
}

NumberBox& NumberBox::onKeyPress(KeyPress f)
{
    press_ = std::move(f);
    return *this;
}

NumberBox& NumberBox::onKeyUp(KeyCode f)
{
    up_ = std::move(f);
    return *this;
}

NumberBox& NumberBox::reads(Reading read)
{
    reads_ = true;
    read_ = std::move(read);
    lastReadable_ = box_->text();
    current_ = lastRead_ = readText(lastReadable_);
    return *this;
}

NumberBox& NumberBox::keeps(std::function<double()> kept, Reading read)
{
    kept_ = std::move(kept);
    return reads(std::move(read));
}

NumberBox& NumberBox::takesAnyText()
{
    keepsReadable_ = false;
    return reads();
}

void NumberBox::show(const QString& text) { write(text, Write::Shown); }

void NumberBox::putBack(const QString& text) { write(text, Write::PutBack); }

void NumberBox::write(const QString& text, Write kind)
{
    // Qt's setText would clear the user's undo and redo and move the caret
    // even where the text stands already.
    if (text == box_->text()) return;
    const bool whole = edit_.kind == Edit::Kind::LetGo
        || (edit_.changing && kind == Write::Shown && edit_.left.isEmpty());
    {
        QScopedValueRollback<std::optional<Write>> writing(edit_.writing, kind);
        box_->setText(text);
    }
    const auto n = int(box_->text().size());
    if (whole) {
        selectWhole();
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
int NumberBox::caretInTidied(const QString& tidied) const
{
    const QString& left = edit_.left;
    const auto u = int(left.size()), t = int(tidied.size());
    int head = 0;
    while (head < u && head < t && left[head] == tidied[head]) ++head;
    int tail = 0;
    while (tail < u - head && tail < t - head && left[u - 1 - tail] == tidied[t - 1 - tail]) ++tail;
    const int caret = std::clamp(edit_.caretLeft, 0, u);
    if (caret <= head) return caret;
    if (caret >= u - tail) return t - (u - caret);
    return std::clamp(caret, head, t - tail);
}

void NumberBox::selectWhole()
{
    const auto n = int(box_->text().size());
    box_->setSelection(n, -n);
}

void NumberBox::textChanged(const QString& text)
{
    const bool announced = std::exchange(edit_.announced, false);
    if (edit_.writing) {
        readAndReport(text, false);
        return;
    }
    // Every change but the program's own writes is the user's; one the box
    // did not announce as an edit was written past this controller.
    if (!announced) {
        qWarning("A text was written into %s past its controller: %s", qPrintable(box_->objectName()),
                 qPrintable(text));
        if (strayWriteSeen()) strayWriteSeen()(box_, text);
    }
    QScopedValueRollback<bool> changing(edit_.changing, true);
    QScopedValueRollback<QString> left(edit_.left, text);
    QScopedValueRollback<int> caretLeft(edit_.caretLeft, box_->cursorPosition());
    readAndReport(text, true);
}

NumberBox::Read NumberBox::readText(const QString& text) const
{
    try {
        return {read_ ? read_(text) : rt::val(text), std::nullopt};
    } catch (const rt::RuntimeError& e) {
        // A text beyond the double range reads as the infinity on its side.
        const double inf = std::numeric_limits<double>::infinity();
        return {text.trimmed().startsWith(u'-') ? -inf : inf, e.code()};
    }
}

double NumberBox::number() const
{
    const Read r = reads_ ? current_ : readText(box_->text());
    if (r.error) throw rt::RuntimeError(*r.error);
    return r.value;
}

// Whether the user's edit may hold a number below the minimum: one that
// builds or takes apart a number a step at a time, as typing does. What a
// paste, a drop or the middle button brings is a whole text, checked at once.
bool NumberBox::holds(const QString& text) const
{
    using K = Edit::Kind;
    switch (edit_.kind) {
    case K::Typed:
    case K::InputMethod:
    case K::DeleteKey:
    case K::Cut:
    case K::Undo:
    case K::Redo:
    case K::MenuDeletion: return true;
    case K::Mouse: {
        // A drag that moved the selection out of the box takes it away as a
        // cut does: the text left is the one found less its selection.
        const int from = std::min(edit_.anchor, edit_.caret), length = std::abs(edit_.caret - edit_.anchor);
        return length > 0 && text == edit_.found.left(from) + edit_.found.mid(from + length);
    }
    case K::None:
    case K::Paste:
    case K::Drop:
    case K::Menu:
    case K::LetGo: return false;
    }
    return false;
}

void NumberBox::readAndReport(const QString& text, bool byUser)
{
    if (!reads_) return;
    // The last readable text put back: the window has taken it already.
    if (edit_.writing == Write::Restored) {
        current_ = lastRead_;
        return;
    }
    current_ = readText(text);
    if (current_.error) {
        const rt::RuntimeError e(*current_.error);
        if (e.code() != rt::Err::Overflow) {
            // A text the box's reading refuses as no number is an error of
            // the change, reported as its handler would report it.
            rt::report(e);
            return;
        }
        // The user's text goes back; the program's own is never refused.
        if (keepsReadable_ && byUser) {
            rt::report(e);
            write(lastReadable_, Write::Restored);
            return;
        }
    } else {
        lastReadable_ = text;
        lastRead_ = current_;
    }
    const double value = current_.value;
    // A prefix of a number above the minimum may read below it ("1" of
    // "1.3"): while the user edits, such a number is held, not refused.
    held_ = byUser && minimum_ && value < *minimum_ && !(maximum_ && value > *maximum_) && holds(text);
    if (held_) return;
    emit changed(value);
    if (byUser) emit edited(value);
}

// A number held below its minimum goes to the window, no longer as an edit,
// so that the window refuses it.
void NumberBox::letGo()
{
    if (!held_) return;
    held_ = false;
    QScopedValueRollback<Edit::Kind> lettingGo(edit_.kind, Edit::Kind::LetGo);
    readAndReport(box_->text(), false);
}

void NumberBox::begin(Edit::Kind kind)
{
    edit_.kind = kind;
    edit_.found = box_->text();
    edit_.caret = box_->cursorPosition();
    edit_.anchor = edit_.caret;
    if (box_->hasSelectedText()) {
        const int start = box_->selectionStart(), end = start + int(box_->selectedText().size());
        edit_.anchor = edit_.caret == start ? end : start;
    }
}

NumberBox::Edit::Kind NumberBox::kindOf(const QKeyEvent* k)
{
    using K = Edit::Kind;
    if (k->matches(QKeySequence::Paste)) return K::Paste;
    if (k->matches(QKeySequence::Cut)) return K::Cut;
    if (k->matches(QKeySequence::Undo)) return K::Undo;
    if (k->matches(QKeySequence::Redo)) return K::Redo;
    if (k->key() == Qt::Key_Delete && k->modifiers() == Qt::NoModifier) return K::DeleteKey;
    return K::Typed;
}

bool NumberBox::eventFilter(QObject*, QEvent* e)
{
    using K = Edit::Kind;
    switch (e->type()) {
    case QEvent::FocusIn: {
        // Reached by the keyboard, the box selects its whole text, with the
        // caret at the end unless a selection stands already: this one has it
        // at the start.
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if ((r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
            && !box_->hasSelectedText())
            selectWhole();
        return false;
    }
    case QEvent::FocusOut: {
        // Leaving is for another control of the same window: a popup (the
        // box's context menu) or another window taking the keyboard is not,
        // and a paste from the menu or typing on after coming back goes into
        // the held text. A closing window has dropped it (windowCloses).
        const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
        if (r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason) {
            edit_.kind = K::None;
            letGo();
        }
        return false;
    }
    case QEvent::KeyRelease:
        if (up_) {
            auto* k = static_cast<QKeyEvent*>(e);
            int code = k->key();
            up_(code, shiftState(k));
        }
        return false;
    case QEvent::KeyPress: return keyPress(static_cast<QKeyEvent*>(e));
    case QEvent::InputMethod: return inputMethod(static_cast<QInputMethodEvent*>(e));
    case QEvent::InputMethodQuery: {
        // A box that only shows results tells input methods it takes no text.
        auto* q = static_cast<QInputMethodQueryEvent*>(e);
        if (!box_->isReadOnly() || !(q->queries() & Qt::ImEnabled)) return false;
        box_->event(q);
        q->setValue(Qt::ImEnabled, false);
        return true;
    }
    case QEvent::ContextMenu:
        if (box_->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
        e->accept();
        return contextMenu(static_cast<QContextMenuEvent*>(e)->globalPos());
    case QEvent::Drop: begin(K::Drop); return false;
    case QEvent::MouseButtonPress: begin(K::Mouse); return false;
    default: return false;
    }
}

// The box's own menu, as the box would open it, whose choice says which
// edit comes: the menu tells of it before the box makes it. The choices are
// known by the box's own captions for them.
bool NumberBox::contextMenu(const QPoint& globalPos)
{
    begin(Edit::Kind::Menu);
    QMenu* menu = box_->createStandardContextMenu();
    if (!menu) return true;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &QMenu::triggered, this, [this](const QAction* a) {
        using K = Edit::Kind;
        const QString caption = a->text().section(u'\t', 0, 0);
        const std::pair<const char*, K> kinds[] = {
            {"&Undo", K::Undo}, {"&Redo", K::Redo}, {"Cu&t", K::Cut}, {"&Paste", K::Paste}, {"Delete", K::MenuDeletion},
        };
        for (const auto& [text, kind] : kinds)
            if (caption == QLineEdit::tr(text)) begin(kind);
    });
    menu->popup(globalPos);
    return true;
}

bool NumberBox::keyPress(QKeyEvent* k)
{
    const int code = k->key();
    if (code == Qt::Key_Return || code == Qt::Key_Enter) letGo();
    begin(kindOf(k));
    const QString text = k->text();
    // Tab moves the focus and Delete edits: like arrows, they type no
    // character. Nor does a key with Ctrl (or Ctrl and Shift): it is a
    // command to the box (Ctrl+Z undoes), whatever text it carries, save the
    // formatting characters some keyboards type with it.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    const bool command = (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))
        && !text.isEmpty() && text.front().category() != QChar::Other_Format;
    const bool typesNothing = code == Qt::Key_Tab || code == Qt::Key_Backtab || code == Qt::Key_Delete || command;
    if ((!press_ && !filter_) || text.isEmpty() || typesNothing) return false;
    const QString taken = filtered(text, k->modifiers() & Qt::KeypadModifier);
    if (taken.isEmpty()) return true;
    // The box takes the characters now, as an edit, so that the window can
    // hold a number typed below its minimum. Characters the filter changed
    // or refused leave the box the ones it let through.
    if (taken == text) {
        box_->event(k);
    } else {
        QKeyEvent changed(QEvent::KeyPress, taken == QLatin1String(".") ? int(Qt::Key_Period) : code, k->modifiers(),
                          taken, k->isAutoRepeat(), k->count());
        box_->event(&changed);
    }
    return true;
}

QString NumberBox::filtered(const QString& text, bool keypad) const
{
    const QString before = box_->text();
    QString taken;
    for (const char32_t c : text.toUcs4()) {
        int code = int(c);
        // The keypad's decimal key types "," on a decimal-comma keyboard;
        // every number here is written with ".", so that key types one.
        if (keypad && code == ',') code = '.';
        if (press_) press_(code);
        const QString soFar = before + taken;
        if (code > 0 && filter_) filter_(code, soFar);
        if (code > 0) taken += textOf(code);
    }
    return taken;
}

// What an input method commits is typed: each character passes the filter as
// a key would, and the box takes those that pass, in one edit.
bool NumberBox::inputMethod(QInputMethodEvent* e)
{
    // A box that only shows results takes no text, from a key or otherwise.
    if (box_->isReadOnly()) {
        e->ignore();
        return true;
    }
    const QString commit = e->commitString();
    if (commit.isEmpty()) return false;
    begin(Edit::Kind::InputMethod);
    if (!press_ && !filter_) return false;
    const QString taken = filtered(commit, false);
    if (taken == commit) {
        box_->event(e);
    } else {
        QInputMethodEvent filtered(e->preeditString(), e->attributes());
        filtered.setCommitString(taken, e->replacementStart(), e->replacementLength());
        box_->event(&filtered);
    }
    return true;
}

void NumberBox::windowCloses(const QWidget* root)
{
    for (NumberBox* n : root->findChildren<NumberBox*>(kName)) n->held_ = false;
}

std::optional<double> NumberBox::kept() const
{
    if (!kept_) return std::nullopt;
    return kept_();
}

void NumberBox::onStrayWrite(StrayWrite seen) { strayWriteSeen() = std::move(seen); }
