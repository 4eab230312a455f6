#pragma once
// The record of the user's edits of one box, kept by the box's controller
// (NumberBox):
//   - the edit under way: what the gesture was (`Kind`), the text and
//     selection it found, and, while its change is handled, the text it left
//     and where it left the caret; and the program's write under way, if any;
//   - the history of the edits the box took, one step an edit, each from the
//     text the edit found to the text the box held once the window had
//     answered it (a text put back, a "0" written into an emptied box). Undo
//     and redo walk it, and are themselves edits of the user's: the window
//     answers them as it answers typing. An edit the window refused whole
//     leaves no step. A program's write outside the user's edit of the box
//     starts the history afresh;
//   - the box's context menu, made of this record's own actions.
// Where a program's write leaves the caret follows from the edit under way:
//   - inside the handling of the user's edit of the same box: a refused
//     text put back (`PutBack`) has the caret and the selection the edit
//     found; a text the window tidies (`Shown`) has the caret at the same
//     place in the text as the edit left it (characters dropped before it
//     move it back with them), and a text written into a box the edit
//     emptied stands selected, so that the next key replaces it;
//   - when a held number is let go: the whole text selected;
//   - anywhere else: at the start, so a long number shows its sign and
//     leading digits.
#include <QList>
#include <QObject>
#include <QString>
#include <optional>
#include <utility>

class QAction;
class QKeyEvent;
class QLineEdit;
class QPoint;

class BoxEdits : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        None, // no gesture in the box since the user left it
        Typed, // a key that types or edits (Backspace, a shortcut) but those below
        InputMethod,
        DeleteKey,
        Cut,
        Undo,
        Redo,
        MenuDeletion,
        Paste,
        Drop,
        Mouse, // a press: the middle button pastes, the left one may drag the selection away
        Menu, // the box's menu is open, nothing chosen from it yet
        LetGo, // not the user's: a held number is given to the window to check
    };
    enum class Write {
        Shown,
        PutBack,
        // The last readable text put back in place of one beyond the double
        // range: the window has taken it already.
        Restored,
    };

    explicit BoxEdits(QLineEdit* box);

    // An edit begins: its kind, and the text and selection it finds.
    void begin(Kind kind);
    static Kind kindOf(const QKeyEvent* k);
    Kind kind() const { return edit_.kind; }
    // Whether the edit may hold a number below the box's minimum, `text`
    // being the text it left: one that builds or takes apart a number a step
    // at a time, as typing does. What a paste, a drop or the middle button
    // brings is a whole text, checked at once.
    bool holds(const QString& text) const;

    // The box announced the change that comes next as the user's edit.
    void announce() { announced_ = true; }
    bool takeAnnounced() { return std::exchange(announced_, false); }
    // The program's write under way, if any.
    std::optional<Write> writing() const { return edit_.writing; }
    // Qt's own history of the box is being set: no change of the text is one.
    bool mirroring() const { return mirroring_; }

    // The handling of the user's change of the text, for as long as it lives;
    // `handled` records it once the window has answered.
    class Change {
    public:
        Change(BoxEdits& edits, const QString& text);
        ~Change();
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        void handled();

    private:
        BoxEdits& edits_;
    };

    // The program writes `text` (which differs from the box's) into the box.
    void write(const QString& text, Write kind);
    // A held number goes to the window under `LetGo`, while this lives.
    class LettingGo {
    public:
        explicit LettingGo(BoxEdits& edits) : edits_(edits), was_(std::exchange(edits.edit_.kind, Kind::LetGo)) {}
        ~LettingGo() { edits_.edit_.kind = was_; }
        LettingGo(const LettingGo&) = delete;
        LettingGo& operator=(const LettingGo&) = delete;

    private:
        BoxEdits& edits_;
        Kind was_;
    };

    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();

    // The box's menu, as the box would open it, at `globalPos`.
    void popupMenu(const QPoint& globalPos);

    static void selectWhole(QLineEdit* box);

private:
    // One edit the box took, as the characters it changed: from `at`, the
    // text it found held `removed` where the text it left, once the window
    // had answered, holds `inserted`; with the selection the edit found and
    // the caret it left.
    struct Step {
        int at = 0;
        QString removed;
        QString inserted;
        int anchor = 0;
        int caret = 0;
        int caretAfter = 0;
        static Step between(const QString& before, const QString& after);
        // The step now leads from `before` to `after`, its selections kept.
        void reshape(const QString& before, const QString& after);
        bool changesNothing() const { return removed == inserted; }
        QString before(const QString& after) const;
        QString after(const QString& before) const;
    };
    struct Edit {
        Kind kind = Kind::None;
        QString found;
        int anchor = 0;
        int caret = 0;
        // True while the edit's change is being handled, the window's writes
        // in reply included.
        bool changing = false;
        // The window wrote into the box in reply to the edit.
        bool replied = false;
        QString left;
        int caretLeft = 0;
        std::optional<Write> writing;
    };

    void recordChange();
    void meet(int between, const QString& was, const QString& now);
    void walk(int to, const QString& text, Kind kind);
    void mirror();
    int caretInTidied(const QString& tidied) const;
    void makeActions();
    QAction* action(const QString& caption, const char* name, int standardKey, void (BoxEdits::*run)());
    void cut();
    void paste();
    void deleteSelection();

    QLineEdit* box_;
    Edit edit_;
    bool announced_ = false;
    bool mirroring_ = false;
    QList<Step> steps_;
    int done_ = 0; // the steps taken, those after them undone
    // An undo or redo under way: the step count it leads to, and the text.
    struct Walk {
        int to;
        QString text;
    };
    std::optional<Walk> walking_;
    QString shown_; // the text the last change left
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* delete_ = nullptr;
    QAction* selectAll_ = nullptr;
};
