#pragma once
// The one controller of a text box. Every box of every window has one
// (ToolWindow::load gives it to the boxes a window did not set up itself),
// and everything between the box and its window goes through it.
//
// Who wrote the text is known, never guessed: the program writes only through
// `show(text)` and `putBack(text)`; every other change (a typed key, a
// deletion, an input-method commit, a paste, a drop, an undo or redo) is the
// user's.
//
//   key press   -> the key-press handler and the character filter
//                  (`accepts`), for every character of the key's text; the
//                  box takes those that pass. An input-method commit passes
//                  the same filter the same way.
//   key release -> key-up handler (every release, whatever the key)
//   text change -> for a box that reads (`reads`, `keeps`, `takesAnyText`):
//                  the text is read once, by the box's reading, and
//                  `changed(value)` runs for every readable text, the
//                  program's and the user's; `edited(value)` after it for the
//                  user's. `number()` is that reading for as long as the text
//                  stands.
//   Enter, leaving the box for another control of its window, closing the
//                  window -> a number held below its minimum is let go and
//                  `changed` runs, no longer as an edit. Activating another
//                  window or opening a menu is not leaving.
//
// A box with a minimum (`within`) holds a number below it while the user
// edits it: a typed key, an input-method commit, a key that deletes (Delete),
// a cut, an undo or a redo (by key or from the box's menu) or a deletion
// from the box's menu. Nothing runs on a held number. A paste, a drop and
// the program's writes are checked at once.
//
// The controller is made of three parts, each readable alone: the key
// filter (KeyFilter: which characters a key or a commit brings), the number
// reading with its bounds and hold (NumberReading), and the record of the
// user's edits (BoxEdits: the edit under way, the history that undo and redo
// walk, the box's menu, and where a program's write leaves the caret). An
// input method's commit lands where CommitRange clamps it.
//
// A write of the text the box holds already changes nothing, neither the
// caret nor the user's undo and redo.
// A box reached by Tab has its whole text selected with the caret at the
// start, so that a long number shows its sign and leading digits.
//
// A box that reads keeps its number within the double range: a user's text
// beyond it is reported once and the box goes back to its last readable text,
// which its window has taken already, so no handler runs on it again. A box
// that only shows results never reads, and takes no input method's text, as
// it takes no key: it tells input methods so.
#include "shell/ui/BoxEdits.h"
#include "shell/ui/KeyFilter.h"
#include "shell/ui/NumberReading.h"

#include <QObject>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

class QEvent;
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
class QPoint;
class QWidget;

class NumberBox : public QObject {
    Q_OBJECT
public:
    using Keys = KeyFilter::Keys;
    using KeyPress = KeyFilter::KeyPress;
    using KeyCode = std::function<void(int& keyCode, int shift)>; // shift: 1 Shift, 2 Ctrl, 4 Alt
    using Reading = NumberReading::Reading;
    using TextFilter = KeyFilter::TextFilter;
    using CharFilter = KeyFilter::CharFilter;

    // The controller of `box`, made on first use; it lives as long as the box.
    static NumberBox& of(QLineEdit* box);
    static NumberBox* find(const QLineEdit* box);
    // Gives every box under `root` its controller. The text fields of
    // editable lists and spin boxes are their owners' and keep Qt's editing,
    // save that an input method's commit is clamped there as in any box
    // (CommitRange::guard).
    static void attachAll(QWidget* root);

    // The window of the boxes under `root` closes: its values go, and a
    // number held in one of them is dropped without a check.
    static void windowCloses(const QWidget* root);

    QLineEdit* box() const { return box_; }

    // The character filter: a fixed set, the set as the window stands now,
    // or a filter function.
    NumberBox& accepts(const Keys& keys);
    NumberBox& accepts(const QString& allowed, const QString& once = {}) { return accepts(Keys{allowed, once}); }
    NumberBox& accepts(std::function<Keys()> keysNow);
    NumberBox& accepts(TextFilter filter);
    NumberBox& accepts(CharFilter filter);
    // Runs for every typed character before the filter; it may refuse it too.
    NumberBox& onKeyPress(KeyPress f);
    NumberBox& onKeyUp(KeyCode f);

    // The box's text is a number the window reads: the leading-number parse
    // unless `read` is given.
    NumberBox& reads(Reading read = {});
    // As `reads`; `kept` returns the number the window keeps for the box.
    NumberBox& keeps(std::function<double()> kept, Reading read = {});
    // A box whose every text goes to the window as it stands, even one
    // beyond the double range (the window reports it itself).
    NumberBox& takesAnyText();

    // The bounds of the box's number. One below the minimum is held while the
    // user edits it; the window's range check refuses it once it is let go.
    NumberBox& within(std::optional<double> minimum, std::optional<double> maximum = std::nullopt);
    std::optional<double> minimum() const { return reading_.minimum(); }
    std::optional<double> maximum() const { return reading_.maximum(); }

    // The number the box's text reads as, by the box's reading, read once
    // when the text changed. A text beyond the double range, or one the
    // reading refuses, raises the reading's error, as reading it would.
    double number() const;

    // True for a box whose text the window reads as a number on every change.
    bool isReading() const { return reading_.isReading(); }
    bool takesTextBeyondTheRange() const { return !reading_.keepsReadable(); }

    // The program's write. The change handlers run on it as on any change.
    void show(const QString& text);
    // The program's write of the text it keeps in place of one it refuses.
    void putBack(const QString& text);
    // The whole text selected with the caret at its start.
    void selectWhole();

    // A number below the box's minimum that the user is still editing: no
    // handler has seen it, and the window keeps its value until it is let go.
    bool held() const { return reading_.held(); }

    // The number the window keeps for the box, for a box that declared one
    // (`keeps`).
    std::optional<double> kept() const;

    // Told of every change of a box's text that neither the program made
    // through its controller nor the box announced as the user's edit: a
    // write past the controller. There should be none.
    using StrayWrite = std::function<void(QLineEdit* box, const QString& text)>;
    static void onStrayWrite(StrayWrite seen);

signals:
    void changed(double value);
    void edited(double value);

protected:
    bool eventFilter(QObject* target, QEvent* e) override;

private:
    explicit NumberBox(QLineEdit* box);
    using Write = BoxEdits::Write;
    void write(const QString& text, Write kind);
    void textChanged(const QString& text);
    void readAndReport(const QString& text, bool byUser);
    bool keyPress(QKeyEvent* k);
    bool inputMethod(QInputMethodEvent* e);
    void letGo();

    QLineEdit* box_;
    KeyFilter keys_;
    KeyCode up_;
    std::function<double()> kept_;
    NumberReading reading_;
    BoxEdits edits_;
};
