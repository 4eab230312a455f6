#pragma once
// The key filter of a box: which characters a key or an input method's
// commit brings into the box's text. A window declares it once per box
// (NumberBox::accepts, NumberBox::onKeyPress); the box's controller asks it
// for every key press and every commit.
//
// A key types through the filter whatever its modifiers: Ctrl makes a key a
// command to the box (Ctrl+Z undoes, Ctrl+Left moves a word) only where the
// box would not insert the key's character anyway, so Ctrl with a keypad
// digit, or Ctrl+Alt as AltGr arrives on some desktops, still meets the
// filter with the character it types.
#include <QString>
#include <QStringView>
#include <functional>

class QKeyEvent;

class KeyFilter {
public:
    // The characters a box takes: those of `allowed`, each of `once` only
    // while the text (selected characters included) does not hold it yet.
    struct Keys {
        QString allowed;
        QString once;
        bool takes(char32_t c, QStringView text) const;
        // Sets the character code to 0 when the character is refused.
        void filter(int& keyAscii, QStringView text) const;
    };
    using KeyPress = std::function<void(int& keyAscii)>;
    // A filter over the character and the box's text as it stands, or over
    // the character alone; each sets the code to 0 to refuse it.
    using TextFilter = void (*)(int& keyAscii, QStringView text);
    using CharFilter = void (*)(int& keyAscii);

    void accepts(const Keys& keys);
    void accepts(std::function<Keys()> keysNow);
    void accepts(TextFilter filter);
    void accepts(CharFilter filter);
    // Runs for every typed character before the filter; it may refuse it too.
    void onKeyPress(KeyPress f);

    // True once the box has a filter or a key-press handler; a box with
    // neither takes every character.
    bool filters() const { return press_ || filter_; }

    // Whether the key's text is typed into the box, and so meets the filter:
    // every key with text but Tab, Backtab and Delete (Backspace included,
    // which the filters refuse), save a key with Ctrl that the box takes as
    // a command or that inserts nothing.
    static bool types(const QKeyEvent* k);
    // Whether Qt's own text boxes insert the key's text: Ctrl and Ctrl+Shift
    // alone make commands, except for the formatting characters some
    // keyboards type with them.
    static bool insertsText(const QKeyEvent* k, bool tabIsText = false);

    // The characters of `text` the key-press handler and the filter let
    // through, each judged against `boxText` with those before it. The
    // keypad's decimal key types "," on a decimal-comma keyboard; every
    // number here is written with ".", so with `keypad` that key types one.
    QString filtered(const QString& text, QStringView boxText, bool keypad) const;

private:
    std::function<void(int&, QStringView)> filter_;
    KeyPress press_;
};
