#include "shell/ui/NumberReading.h"

#include "runtime/Error.h"
#include "runtime/Parse.h"

#include <limits>
#include <utility>

NumberReading::NumberReading(const QString& text) : lastReadable_(text) { current_ = lastRead_ = read(text); }

void NumberReading::reads(Reading read, const QString& text)
{
    reads_ = true;
    read_ = std::move(read);
    lastReadable_ = text;
    current_ = lastRead_ = this->read(text);
}

void NumberReading::within(std::optional<double> minimum, std::optional<double> maximum)
{
    minimum_ = minimum;
    maximum_ = maximum;
}

NumberReading::Read NumberReading::read(const QString& text) const
{
    try {
        return {read_ ? read_(text) : rt::val(text), std::nullopt};
    } catch (const rt::RuntimeError& e) {
        // A text beyond the double range reads as the infinity on its side.
        const double inf = std::numeric_limits<double>::infinity();
        return {text.trimmed().startsWith(u'-') ? -inf : inf, e.code()};
    }
}

NumberReading::Outcome NumberReading::take(const QString& text, bool byUser, bool mayHold)
{
    if (!reads_) return {};
    current_ = read(text);
    if (current_.error) {
        if (*current_.error != rt::Err::Overflow) return {Outcome::NoNumber, 0, current_.error};
        // The user's text goes back; the program's own is never refused.
        if (keepsReadable_ && byUser) return {Outcome::BeyondRange, 0, current_.error};
    } else {
        lastReadable_ = text;
        lastRead_ = current_;
    }
    const double value = current_.value;
    // A prefix of a number above the minimum may read below it ("1" of
    // "1.3"): while the user edits, such a number is held, not refused.
    held_ = byUser && mayHold && minimum_ && value < *minimum_ && !(maximum_ && value > *maximum_);
    if (held_) return {Outcome::Held, value, std::nullopt};
    return {Outcome::Taken, value, std::nullopt};
}
