// Where an input method's commit lands: its range clamped to the text, whole
// characters, and the room the box has.
#include "shell/ui/CommitRange.h"

#include "TestSupport.h"

#include <QInputMethodEvent>
#include <climits>

namespace commit_range_test {
namespace {

using CommitRange::Range;

TEST(CommitRange, TheRangeIsClampedToTheTextAndToWholeCharacters)
{
    const QString smile = QString::fromUtf8("😀");
    const struct Case {
        QString text;
        int caret;
        qint64 start, length;
        Range range;
    } cases[] = {
        {"abc", 3, 0, 0, {3, 3}},
        {"abc", 3, 40, 5, {3, 3}},
        {"abc", 3, -100, 3, {0, 0}},
        {"abc", 3, -100, 101, {0, 3}},
        {"abc", 3, -1, INT_MAX, {2, 3}},
        {"abc", 0, INT_MAX, INT_MAX, {3, 3}},
        {"abc", 3, INT_MIN, INT_MAX, {0, 2}},
        {"abc", 1, 0, -5, {1, 1}},
        {"", 0, 2147483600, 0, {0, 0}},
        {"x" + smile, 3, -1, INT_MAX, {1, 3}},
        {"x" + smile, 3, -3, 2, {0, 3}},
        {"x" + smile + "y", 1, 1, 0, {1, 1}},
        {smile + smile, 2, -1, 2, {0, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommitRange::replaced(c.text, c.caret, c.start, c.length), c.range)
            << c.text.size() << " characters, caret " << c.caret << ", " << c.start << " + " << c.length;
}

TEST(CommitRange, WhatDoesNotFitIsCutBeforeAWholeCharacter)
{
    const QString smile = QString::fromUtf8("😀");
    EXPECT_EQ(CommitRange::fitted("ab" + smile, 3), "ab");
    EXPECT_EQ(CommitRange::fitted("ab" + smile, 4), "ab" + smile);
    EXPECT_EQ(CommitRange::fitted("ab", -1), "");

    // A commit that is in range and fits goes as it is; one that is not is
    // remade with the place and the characters the box takes.
    QInputMethodEvent fits;
    fits.setCommitString("7", -1, 1);
    EXPECT_FALSE(CommitRange::clamped(fits, "7", u"123", 3, 10));
    QInputMethodEvent far;
    far.setCommitString("789", 40, 0);
    const auto c = CommitRange::clamped(far, "789", u"123", 3, 5);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->text, "78");
    EXPECT_EQ(c->start, 0);
    EXPECT_EQ(c->length, 0);
    const auto filtered = CommitRange::clamped(fits, "", u"123", 3, 10);
    ASSERT_TRUE(filtered);
    EXPECT_EQ(filtered->text, "");
    EXPECT_EQ(filtered->start, -1);
    EXPECT_EQ(filtered->length, 1);
}

} // namespace
} // namespace commit_range_test
