/*
 * Turns the acceptance rules a box declares into one stored filter over a character code and the
 * box's text, and applies it, after any key-press handler, to each character of a key's text or an
 * input method's commit. Each `accepts` overload replaces the filter set before it. `types` and
 * `insertsText` decide from a key event whether its text meets the filter at all; `filtered` then
 * walks that text one code point at a time.
 */
#include "shell/ui/KeyFilter.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <utility>

namespace {

QString textOf(int code)
{
    // One code point becomes one string, so a character beyond the basic plane comes out as a
    // surrogate pair.
    const auto c = char32_t(code);
    return QString::fromUcs4(&c, 1);
}

// The commands a box carries out for a key with Ctrl.
bool isCommand(const QKeyEvent* k)
{
    static const QKeySequence::StandardKey commands[] = {
        QKeySequence::Undo,           QKeySequence::Redo,               QKeySequence::Cut,
        QKeySequence::Copy,           QKeySequence::Paste,              QKeySequence::SelectAll,
        QKeySequence::MoveToNextWord, QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord, QKeySequence::MoveToStartOfLine, QKeySequence::MoveToEndOfLine,
        QKeySequence::SelectStartOfLine,  QKeySequence::SelectEndOfLine,  QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,    QKeySequence::DeleteEndOfLine,
    };
    for (QKeySequence::StandardKey c : commands)
        if (k->matches(c)) return true;
    return false;
}

} // namespace

bool KeyFilter::Keys::takes(char32_t c, QStringView text) const
{
    const QString ch = textOf(int(c));
    if (!allowed.contains(ch)) return false;
    // With allowed "0123456789." and once ".", a "." is refused against "3.1" and taken against
    // "31".
    return !(once.contains(ch) && text.contains(ch));
}

void KeyFilter::Keys::filter(int& keyAscii, QStringView text) const
{
    // A code a key-press handler has already set to 0 or below stays refused without reaching
    // `takes`.
    if (keyAscii <= 0 || !takes(char32_t(keyAscii), text)) keyAscii = 0;
}

void KeyFilter::accepts(const Keys& keys)
{
    // The set is copied into the filter, so a later change to the caller's Keys changes nothing
    // here.
    filter_ = [keys](int& k, QStringView text) { keys.filter(k, text); };
}

void KeyFilter::accepts(std::function<Keys()> keysNow)
{
    // The set is asked for anew at each character, so it follows the window as it stands at that
    // moment.
    filter_ = [keysNow = std::move(keysNow)](int& k, QStringView text) { keysNow().filter(k, text); };
}

void KeyFilter::accepts(TextFilter filter) { filter_ = filter; }

void KeyFilter::accepts(CharFilter filter)
{
    filter_ = [filter](int& k, QStringView) { filter(k); };
}

void KeyFilter::onKeyPress(KeyPress f) { press_ = std::move(f); }

bool KeyFilter::insertsText(const QKeyEvent* k, bool tabIsText)
{
    const QString text = k->text();
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    if (c.category() == QChar::Other_Format) return true;
    // Exactly these modifiers: with the keypad's, or Alt's, the key types.
    const Qt::KeyboardModifiers mods = k->modifiers();
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse || (tabIsText && c == u'\t')
        || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

bool KeyFilter::types(const QKeyEvent* k)
{
    if (k->text().isEmpty()) return false;
    // Tab moves the focus and Delete edits: like arrows, they type no character.
    const int key = k->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Delete) return false;
    if (!(k->modifiers() & Qt::ControlModifier)) return true;
    return !isCommand(k) && insertsText(k);
}

QString KeyFilter::filtered(const QString& text, QStringView boxText, bool keypad) const
{
    QString taken;
    for (const char32_t c : text.toUcs4()) {
        int code = int(c);
        if (keypad && code == ',') code = '.';
        if (press_) press_(code);
        // The text so far includes the characters already taken, so ".." typed into "3" with "."
        // once yields a single ".".
        const QString soFar = boxText.toString() + taken;
        if (code > 0 && filter_) filter_(code, soFar);
        if (code > 0) taken += textOf(code);
    }
    return taken;
}
