// A box's number reading alone: what each text comes to, by whom it came,
// within the box's bounds.
#include "shell/ui/NumberReading.h"

#include "TestSupport.h"

#include "runtime/Error.h"

#include <cmath>
#include <optional>

namespace number_reading_test {
namespace {

using O = NumberReading::Outcome;

// Each case starts a fresh reading whose last readable text is "3", sets its bounds, then takes
// one text; a typed "1" under a minimum of 1.05 is held, while the same text pasted or set by the
// program is taken.
TEST(NumberReading, EachTextComesToANumberAHoldOrARefusal)
{
    const double inf = HUGE_VAL;
    const struct Case {
        const char* what;
        std::optional<double> minimum, maximum;
        const char* text;
        bool byUser, mayHold;
        O::Kind kind;
        double value;
    } cases[] = {
        {"a number", {}, {}, "12abc", true, true, O::Taken, 12},
        {"below the minimum, typed", 1.05, {}, "1", true, true, O::Held, 1},
        {"below the minimum, pasted", 1.05, {}, "1", true, false, O::Taken, 1},
        {"below the minimum, the program's", 1.05, {}, "1", false, true, O::Taken, 1},
        {"above the maximum, typed", 10, 90, "95", true, true, O::Taken, 95},
        {"below the minimum and above the maximum", 10, 5, "7", true, true, O::Taken, 7},
        {"beyond the double range, typed", {}, {}, "1e400", true, true, O::BeyondRange, 0},
        {"beyond the double range, the program's", {}, {}, "1e400", false, false, O::Taken, inf},
        {"beyond the double range below zero, the program's", {}, {}, "-1e400", false, false, O::Taken, -inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NumberReading r("0");
        r.reads({}, "3");
        r.within(c.minimum, c.maximum);
        const O o = r.take(c.text, c.byUser, c.mayHold);
        EXPECT_EQ(o.kind, c.kind);
        EXPECT_EQ(o.value, c.value);
        // The reading reports itself held exactly when the outcome was Held.
        EXPECT_EQ(r.held(), c.kind == O::Held);
        const bool readable = c.kind != O::BeyondRange && std::isfinite(c.value);
        // The last readable text moves to the one taken only when its value is finite and not
        // beyond range, so "1e400" from the program, read as infinity, leaves "3" in place, while
        // a held "1" becomes the last readable.
        EXPECT_EQ(r.lastReadable(), readable ? c.text : "3");
    }
}

TEST(NumberReading, ARefusedTextLeavesTheLastReadableOne)
{
    NumberReading none("5");
    // Without a call to reads(), take() ignores the text, yet current() still reads the text it is
    // given.
    EXPECT_EQ(none.take("7", true, true).kind, O::Ignored);
    EXPECT_EQ(none.current("8").value, 8) << "a box that does not read reads its text when asked";

    NumberReading r("");
    r.reads({}, "2.5");
    ASSERT_EQ(r.take("1e400", true, true).kind, O::BeyondRange);
    // After a refusal, current() reports an error until restored() brings back the last readable
    // value, 2.5.
    EXPECT_TRUE(r.current("").error);
    r.restored();
    EXPECT_EQ(r.current("").value, 2.5);
    EXPECT_FALSE(r.current("").error);

    // A box whose every text goes to its window takes the infinity.
    NumberReading any("");
    // With takesAnyText(), a typed "1e400" is taken rather than refused as beyond range.
    any.takesAnyText();
    any.reads({}, "");
    EXPECT_EQ(any.take("1e400", true, true).kind, O::Taken);

    // A reading of the box's own that refuses a text as no number.
    NumberReading strict("");
    // A custom reader's thrown error becomes a NoNumber outcome carrying that error, and the last
    // readable text stays "1".
    strict.reads([](QStringView t) -> double {
        if (t != u"1") throw rt::RuntimeError(rt::Err::TypeMismatch);
        return 1;
    }, "1");
    const O o = strict.take("1+2", true, true);
    EXPECT_EQ(o.kind, O::NoNumber);
    EXPECT_EQ(o.error, rt::Err::TypeMismatch);
    EXPECT_EQ(strict.lastReadable(), "1");
}

} // namespace
} // namespace number_reading_test
