#pragma once
// Where an input method's commit lands in a box's text, for line and
// multi-line boxes alike. The commit names the characters it replaces by a
// start from the caret and a length, and may name any that a number holds:
// the range is clamped to the text before it is used, so it never reaches
// past either end (Qt would pad the text with blanks up to a start beyond
// its end), and it is widened to whole characters, so it never takes half
// of a surrogate pair.
#include <QString>
#include <QStringView>
#include <optional>

class QInputMethodEvent;
class QLineEdit;

namespace CommitRange {

// The characters replaced, [from, to), in `text`: the box's text less its
// selection, which a commit replaces first, with the caret at `caret`.
struct Range {
    int from = 0;
    int to = 0;
    bool operator==(const Range&) const = default;
};
Range replaced(QStringView text, int caret, qint64 start, qint64 length);

// `added` cut to `room` characters, never between the halves of a surrogate pair.
QString fitted(const QString& added, int room);

// The commit of `e` as a box of at most `maxLength` characters takes it:
// `commit` (the event's own, or what the box's filter let through) cut to
// the room it has, over the clamped range. `text` and `caret` as above.
// None when `e` can go as it is.
struct Commit {
    QString text;
    int start = 0;
    int length = 0;
};
std::optional<Commit> clamped(const QInputMethodEvent& e, const QString& commit, QStringView text, int caret,
                              int maxLength);

// `box` takes the commit of `e` as `commit` (the event's own, or what the
// box's filter let through), clamped as above to its text and maxLength.
void commitTo(QLineEdit* box, QInputMethodEvent* e, const QString& commit);

// The text field of an editable list or a spin box keeps Qt's editing, but
// not the range of a commit as it comes: it is clamped there too.
void guard(QLineEdit* box);

} // namespace CommitRange
