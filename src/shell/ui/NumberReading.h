#pragma once
// The number a box's text reads as, with the box's bounds and its hold.
//
// A box that reads takes its text's number once, when the text changes, by
// its reading (the leading-number parse unless the box gives another). It
// keeps its number within the double range: a user's text beyond it is
// refused and the box goes back to its last readable text, which its window
// has taken already. A box with a minimum holds a number below it while the
// user builds or takes it apart a step at a time ("1" of "1.3"): nothing
// runs on a held number until it is let go. A number above the maximum is
// never held. The program's own texts are never refused or held.
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace rt {
enum class Err;
}

class NumberReading {
public:
    using Reading = std::function<double(QStringView)>;

    // The reading of a text: its number, or the error reading it raised.
    struct Read {
        double value = 0;
        std::optional<rt::Err> error;
    };

    // What a new text of the box comes to.
    struct Outcome {
        enum Kind {
            Taken, // a number for the window: `value`
            Held, // a user's number below the minimum, held while the user edits it
            NoNumber, // the reading refuses the text: `error`
            BeyondRange, // a user's text beyond the double range: `error`; its last readable text goes back
            Ignored, // the box does not read
        };
        Kind kind = Ignored;
        double value = 0;
        std::optional<rt::Err> error;
    };

    explicit NumberReading(const QString& text);

    // The box reads its text, starting from `text`; `read` is the leading-number
    // parse unless given.
    void reads(Reading read, const QString& text);
    // Every text goes to the window as it stands, even one beyond the double range.
    void takesAnyText() { keepsReadable_ = false; }
    bool isReading() const { return reads_; }
    bool keepsReadable() const { return keepsReadable_; }

    void within(std::optional<double> minimum, std::optional<double> maximum);
    std::optional<double> minimum() const { return minimum_; }
    std::optional<double> maximum() const { return maximum_; }

    // A new text of the box: by the user (`byUser`), whose edit may hold a
    // number below the minimum (`mayHold`), or by the program.
    Outcome take(const QString& text, bool byUser, bool mayHold);
    // The last readable text is back in the box: the window has it already.
    void restored() { current_ = lastRead_; }
    const QString& lastReadable() const { return lastReadable_; }

    // The box's number as it was read; a box that does not read reads `text` now.
    Read current(const QString& text) const { return reads_ ? current_ : read(text); }
    Read read(const QString& text) const;

    bool held() const { return held_; }
    // A held number goes to the window, or is dropped with its window: it is held no longer.
    void letGo() { held_ = false; }

private:
    Reading read_;
    std::optional<double> minimum_, maximum_;
    // The box's text read when it changed, and the last text that read as a
    // number within the double range, with its reading.
    Read current_;
    QString lastReadable_;
    Read lastRead_;
    bool reads_ = false;
    bool keepsReadable_ = true;
    bool held_ = false;
};
