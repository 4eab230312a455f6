#pragma once
// What an X server says about the frame a window manager puts around a
// window: the border announced in the window's _NET_FRAME_EXTENTS property,
// or, where none is announced, the frame window the manager reparented the
// window into. An announcement counts until the window is given back to the
// root (its manager let it go, or has gone) or the announcement is deleted,
// and again once it is made anew. Everything here is in the X server's pixels, and nothing here
// waits for the window manager: what it says later arrives as a change.
#include <QMargins>
#include <QRect>
#include <QWindow>

#include <functional>
#include <optional>

class QObject;

namespace X11Frame {

// Whether the program talks to an X server.
bool active();

// The border around `window`, as the server has it now.
struct Border {
    enum class Kind {
        None,          // not framed: no window manager, or not yet
        Announced,     // the window manager's _NET_FRAME_EXTENTS
        Framed,        // measured off the frame window it was reparented into,
                       // where the window manager announces no borders at all
        Unbelievable,  // announced, but in no form or of no size a frame on
                       // this screen could have
    };
    Kind kind = Kind::None;
    QMargins margins;
};
Border border(WId window);

// Whether an announced border could be a frame on a screen of `screen`:
// none of it negative, and the frame narrower and lower than the screen.
bool believable(qint64 left, qint64 right, qint64 top, qint64 bottom, QSize screen);

// Asks the window manager, where it takes such a question, what the border
// of `window` will be. The answer, if any comes, arrives as a change.
void askBorder(WId window);

// Whether the window manager keeps `window` maximised, minimised or full
// screen: its border is then the window manager's, not the one it stands with.
bool heldByWindowManager(WId window);

// The client area of `window` on the server's screen: where it stands and
// its size as the server has them (the toolkit's may lag behind).
std::optional<QRect> clientArea(WId window);

// Asks for `window`'s client size `size` and, given `outer`, for its outer
// corner there (all in the server's pixels), in one request to the window
// manager: the corner as the window's gravity has the window manager read it
// (the frame's own, or the client's with `border` added), so the frame stays
// where it stands when only the size changes.
void configure(WId window, std::optional<QPoint> outer, QSize size, QMargins border);

// Calls `changed` (later, from the event loop) each time the border of
// `window` may have changed (its announcement, or its frame window), for as
// long as `context` lives; in place of what `context` watched before (a
// window closed lets its native window go, and the next show has another).
void onBorderChanged(WId window, QObject* context, std::function<void()> changed);

} // namespace X11Frame
