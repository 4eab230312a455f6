#pragma once
// Places a window that stands on the desktop and keeps it whole inside its
// screen's free area, caption bar and border included, so the user can always
// reach them to move or close it.
//
// Every placement is one request, applied by one function: an outer corner
// (or none), the client size wanted there, and whether the corner is asked
// for or only the one the size fits below and right of.
//
// The program places a window only at its own placements: when its place or
// size is set, and each time it is shown. It asks for the outer corner (the
// frame's), which every window manager understands without saying what its
// border is (ICCCM's north-west gravity), so the window is mapped where it
// stays. A window that no step places carries no place of its own, and its
// window manager places it.
//
// The border counts where the window must shrink to fit: it is the one the
// window manager announces, else the frame it put the window in (X11), else
// the toolkit's own decoration (Wayland). A border that no frame on the
// screen could have, or that would leave the window less than its least
// size, is not believed; a free area that could not hold the window is not
// either, and the whole screen counts. Once the border is known the size is
// fitted, the corner kept. Nothing waits for it.
//
// Once the window manager has shown the window: where it stands elsewhere
// than the program asked and is not whole there, its size is fitted below
// and right of that corner. After that everything keeps the window where it
// stands, whoever put it there, and moves it only as far as it takes to keep
// the size wanted whole: a change of its border, of its screen or of that
// screen's free area. The size wanted is the program's, or the user's.
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <optional>
#include <utility>

class Form;
class QScreen;
class QWidget;

class ScreenFit : public QObject {
    Q_OBJECT
public:
    // Watches `window` (a window of its own, no parent), which `form`'s
    // place and size describe, and is owned by it. The form's Left and Top
    // are the outer window's place; a form never placed stands where the
    // window manager or the user put it.
    ScreenFit(QWidget* window, const Form& form);

    // Moves and sizes the window to the form's place and size, moved and
    // shrunk into the free area of the screen at that place.
    void apply();
    // Sizes the window to the form's size where it stands, kept whole.
    void resizeWhereItStands();
    // The least client size the user may make the window, given the room the
    // screen's free area leaves its client: the window's minimum from each
    // placement on, set before the window is fitted, which a minimum above
    // the room would refuse.
    void keepsAtLeast(std::function<QSize(QSize room)> least) { least_ = std::move(least); }

    // Where the outer window (caption bar and border included) goes, and the
    // size of its client area, in the program's pixels: `outer` and `client`
    // moved and shrunk into `free`, a part of `screen`. `border` is in the
    // screen's own pixels, `scale` of them to one of the program's. No sum
    // overflows, whatever the numbers.
    struct Placed {
        QPoint outer;
        QSize client;
        bool operator==(const Placed&) const = default;
    };
    static Placed fitted(QPoint outer, QSize client, QMargins border, qreal scale, QRect free, QRect screen);
    // The free area a window of least client size `least` is fitted into:
    // `free`, or the whole `screen` where `free` could not hold the window
    // (off the screen, or smaller than it needs). A least size above half
    // the screen asks no more than that half.
    static QRect room(QRect free, QRect screen, QSize least);
    // Whether `border` (the screen's pixels, as `screen` is) leaves a client
    // of least size `least` (the program's pixels, `scale` the ratio) on
    // the screen, within the same bound.
    static bool leavesRoom(QMargins border, qreal scale, QSize screen, QSize least);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Request {
        // The outer corner: none leaves the place to the window manager.
        std::optional<QPoint> corner;
        QSize client;
        // The corner is asked for, the window moved in as far as it takes;
        // else it stays, and the size fits the room below and right of it.
        bool moves = true;
        // The corner is where the window stands, with the border as it is.
        bool whereItStands = false;
    };
    // The one road: fits the request to the screen and asks for it.
    void place(const Request& asked);
    // Sets the window's minimum for the room `free` (of `screen`) leaves it,
    // and gives it.
    QSize keepLeast(const QScreen& screen, QRect free);
    // The least client size, whatever the room.
    QSize leastSize() const;
    // The free area of `screen` the window is fitted into.
    QRect freeOn(const QScreen& screen) const;
    // Asks for the client size `client` and, given one, the outer corner
    // `deviceCorner` (in the screen's pixels) of a window the window manager
    // has; any other window is resized by the toolkit.
    void resizeClient(QSize client, std::optional<QPoint> deviceCorner = std::nullopt);
    // Asks for the outer corner at `outer`.
    void putOuterAt(QPoint outer);
    // The window where it stands, fitted again with the size wanted.
    void keepWhole();
    // The window manager showed, moved or resized the window.
    void shownMoved();
    // Once shown and framed: where the window stands elsewhere than asked
    // and is not whole, the size is fitted at that corner.
    void fitWhereShown();
    // Whether the window manager has placed the window and shows it.
    bool shown() const;
    // The outer window's top-left as it stands, and its client size.
    struct Placement {
        QPoint outer;
        QSize client;
        bool operator==(const Placement&) const = default;
    };
    Placement standsAt() const;
    // Reads the border as the window system has it now; false where it says
    // nothing to believe, and the border stays what it was.
    bool readBorder();
    void borderChanged();
    void watch();
    void watchFreeArea(QScreen* screen);
    // A resize the program did not ask for is the user's: the size wanted.
    void resized(QSize client);

    QWidget* window_;
    const Form& form_;
    // The border the window was last fitted with, in the screen's pixels, and
    // whether it is the window system's word (or none known yet).
    QMargins border_;
    bool borderKnown_ = false;
    QPointer<QWindow> handle_;
    WId watched_ = 0;
    QMetaObject::Connection freeArea_;
    // The outer corner of the program's latest placement, until the window
    // manager shows the window: a border known before then fits the size
    // with that corner kept.
    std::optional<QPoint> asked_;
    // Whether the size was fitted where the window manager showed the window,
    // since when it shows it, and the moment it stands still.
    bool weighed_ = false;
    QElapsedTimer since_;
    QTimer settle_;
    // Where it stood, with which border, at the moment before.
    std::optional<std::pair<Placement, QMargins>> seen_;
    // The client size the program or the user wants, and the latest sizes
    // asked for, which are not the user's.
    QSize wanted_;
    QSize recent_[4];
    int nextRecent_ = 0;
    std::function<QSize(QSize)> least_;
};
