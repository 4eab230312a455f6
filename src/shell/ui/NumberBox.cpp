#include "shell/ui/NumberBox.h"

#include "runtime/Error.h"
#include "shell/ui/CommitRange.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QtDebug>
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

} // namespace

NumberBox::NumberBox(QLineEdit* box) : QObject(box), box_(box), reading_(box->text()), edits_(box)
{
    setObjectName(kName);
    box->setCursorPosition(0);
    box->installEventFilter(this);
    // The box announces a user's edit just before the change it makes.
    connect(box, &QLineEdit::textEdited, this, [this] { edits_.announce(); });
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
        if (qobject_cast<const QComboBox*>(owner) || qobject_cast<const QAbstractSpinBox*>(owner))
            CommitRange::guard(box);
        else
            of(box);
    }
}

NumberBox& NumberBox::accepts(const Keys& keys)
{
    keys_.accepts(keys);
    return *this;
}

NumberBox& NumberBox::accepts(std::function<Keys()> keysNow)
{
    keys_.accepts(std::move(keysNow));
    return *this;
}

NumberBox& NumberBox::accepts(TextFilter filter)
{
    keys_.accepts(filter);
    return *this;
}

NumberBox& NumberBox::accepts(CharFilter filter)
{
    keys_.accepts(filter);
    return *this;
}

NumberBox& NumberBox::within(std::optional<double> minimum, std::optional<double> maximum)
{
    reading_.within(minimum, maximum);
    return *this;
}

NumberBox& NumberBox::onKeyPress(KeyPress f)
{
    keys_.onKeyPress(std::move(f));
    return *this;
}

NumberBox& NumberBox::onKeyUp(KeyCode f)
{
    up_ = std::move(f);
    return *this;
}

NumberBox& NumberBox::reads(Reading read)
{
    reading_.reads(std::move(read), box_->text());
    return *this;
}

NumberBox& NumberBox::keeps(std::function<double()> kept, Reading read)
{
    kept_ = std::move(kept);
    return reads(std::move(read));
}

NumberBox& NumberBox::takesAnyText()
{
    reading_.takesAnyText();
    return reads();
}

void NumberBox::show(const QString& text) { write(text, Write::Shown); }

void NumberBox::putBack(const QString& text) { write(text, Write::PutBack); }

void NumberBox::write(const QString& text, Write kind)
{
    // Qt's setText would clear the user's undo and redo and move the caret
    // even where the text stands already.
    if (text == box_->text()) return;
    edits_.write(text, kind);
}

void NumberBox::selectWhole() { BoxEdits::selectWhole(box_); }

void NumberBox::textChanged(const QString& text)
{
    if (edits_.mirroring()) return;
    const bool announced = edits_.takeAnnounced();
    if (edits_.writing()) {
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
    BoxEdits::Change change(edits_, text);
    readAndReport(text, true);
    change.handled();
}

double NumberBox::number() const
{
    const NumberReading::Read r = reading_.current(box_->text());
    if (r.error) throw rt::RuntimeError(*r.error);
    return r.value;
}

void NumberBox::readAndReport(const QString& text, bool byUser)
{
    if (!reading_.isReading()) return;
    // The last readable text put back: the window has taken it already.
    if (edits_.writing() == Write::Restored) {
        reading_.restored();
        return;
    }
    using O = NumberReading::Outcome;
    const O o = reading_.take(text, byUser, byUser && edits_.holds(text));
    switch (o.kind) {
    case O::Ignored:
    case O::Held: return;
    case O::NoNumber:
        // A text the box's reading refuses as no number is an error of the
        // change, reported as its handler would report it.
        rt::report(rt::RuntimeError(*o.error));
        return;
    case O::BeyondRange:
        rt::report(rt::RuntimeError(*o.error));
        write(reading_.lastReadable(), Write::Restored);
        return;
    case O::Taken: break;
    }
    emit changed(o.value);
    if (byUser) emit edited(o.value);
}

// A number held below its minimum goes to the window, no longer as an edit,
// so that the window refuses it.
void NumberBox::letGo()
{
    if (!reading_.held()) return;
    reading_.letGo();
    BoxEdits::LettingGo lettingGo(edits_);
    readAndReport(box_->text(), false);
}

bool NumberBox::eventFilter(QObject*, QEvent* e)
{
    using K = BoxEdits::Kind;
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
            edits_.begin(K::None);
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
        edits_.popupMenu(static_cast<QContextMenuEvent*>(e)->globalPos());
        return true;
    case QEvent::Drop: edits_.begin(K::Drop); return false;
    case QEvent::MouseButtonPress: edits_.begin(K::Mouse); return false;
    default: return false;
    }
}

bool NumberBox::keyPress(QKeyEvent* k)
{
    const int code = k->key();
    if (code == Qt::Key_Return || code == Qt::Key_Enter) letGo();
    // Undo and redo walk the box's own record of its edits.
    if (k->matches(QKeySequence::Undo) || k->matches(QKeySequence::Redo)) {
        if (k->matches(QKeySequence::Undo)) edits_.undo();
        else edits_.redo();
        return true;
    }
    edits_.begin(BoxEdits::kindOf(k));
    const QString text = k->text();
    if (!keys_.filters() || !KeyFilter::types(k)) return false;
    const QString taken = keys_.filtered(text, box_->text(), k->modifiers() & Qt::KeypadModifier);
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

// What an input method commits is typed: each character passes the filter as
// a key would, and the box takes those that pass, in one edit, at the place
// the commit names within the text.
bool NumberBox::inputMethod(QInputMethodEvent* e)
{
    // A box that only shows results takes no text, from a key or otherwise.
    if (box_->isReadOnly()) {
        e->ignore();
        return true;
    }
    const QString commit = e->commitString();
    if (!commit.isEmpty()) edits_.begin(BoxEdits::Kind::InputMethod);
    const QString taken = commit.isEmpty() || !keys_.filters() ? commit : keys_.filtered(commit, box_->text(), false);
    CommitRange::commitTo(box_, e, taken);
    return true;
}

void NumberBox::windowCloses(const QWidget* root)
{
    for (NumberBox* n : root->findChildren<NumberBox*>(kName)) n->reading_.letGo();
}

std::optional<double> NumberBox::kept() const
{
    if (!kept_) return std::nullopt;
    return kept_();
}

void NumberBox::onStrayWrite(StrayWrite seen) { strayWriteSeen() = std::move(seen); }
