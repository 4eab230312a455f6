// The key filter alone: which keys type through it, whatever their
// modifiers, and which characters of a text it lets through.
#include "shell/ui/KeyFilter.h"

#include "TestSupport.h"

#include <QKeyEvent>

namespace key_filter_test {
namespace {

// A key with Ctrl types where Qt's line edit would insert its character:
// with the keypad's modifier, with Alt (AltGr), or a formatting character.
// Ctrl alone, or with Shift, makes a command, or nothing.
TEST(KeyFilter, AKeyTypesWhereverItWouldInsertItsCharacter)
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, pad = Qt::KeypadModifier;
    const struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        bool types;
    } cases[] = {
        {"Ctrl+Keypad 9", Qt::Key_9, ctrl | pad, "9", true},
        {"Ctrl+Shift+Keypad -", Qt::Key_Minus, ctrl | Qt::ShiftModifier | pad, "-", true},
        {"Ctrl+Alt+5 (AltGr)", Qt::Key_5, ctrl | Qt::AltModifier, "5", true},
        {"Ctrl+Shift+zero-width non-joiner", Qt::Key_unknown, ctrl | Qt::ShiftModifier, QString(QChar(0x200C)), true},
        {"Keypad 9", Qt::Key_9, pad, "9", true},
        {"Backspace (the filters refuse it)", Qt::Key_Backspace, {}, "\b", true},
        {"Ctrl+Z", Qt::Key_Z, ctrl, "\x1a", false},
        {"Ctrl+Shift+Z", Qt::Key_Z, ctrl | Qt::ShiftModifier, "Z", false},
        {"Ctrl+A", Qt::Key_A, ctrl, "a", false},
        {"Ctrl+Backspace (a word back)", Qt::Key_Backspace, ctrl, "\b", false},
        {"Ctrl+9", Qt::Key_9, ctrl, "9", false},
        {"Ctrl+Left", Qt::Key_Left, ctrl | pad, "", false},
        {"Tab", Qt::Key_Tab, {}, "\t", false},
        {"Delete", Qt::Key_Delete, {}, "\x7f", false},
    };
    for (const Case& c : cases) {
        const QKeyEvent k(QEvent::KeyPress, c.key, c.mods, c.text);
        EXPECT_EQ(KeyFilter::types(&k), c.types) << c.what;
    }
}

// Each character of a text is judged with those before it; the keypad's
// decimal comma types the point; the key-press handler may refuse too.
TEST(KeyFilter, EachCharacterMeetsTheFilterWithThoseBeforeIt)
{
    KeyFilter f;
    EXPECT_FALSE(f.filters());
    f.accepts(KeyFilter::Keys{".-+0123456789", ".-+"});
    EXPECT_TRUE(f.filters());
    const struct Case {
        QString text, box;
        bool keypad;
        QString taken;
    } cases[] = {
        {"5.5.", "1", false, "5.5"}, {".", "1.5", false, ""},  {"-+-", "", false, "-+"},
        {",", "2", true, "."},       {",", "2", false, ""},    {"\b", "12", false, ""},
        {"E7", "", false, "7"},      {",", "2.5", true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.filtered(c.text, c.box, c.keypad), c.taken) << c.text.toStdString() << " into " << c.box.toStdString();

    f.onKeyPress([](int& k) {
        if (k == '3') k = 0;
    });
    EXPECT_EQ(f.filtered("1234", u"", false), "124");
}

} // namespace
} // namespace key_filter_test
