#include "shell/ui/ScreenFit.h"

#include "shell/ui/Form.h"
#include "shell/ui/Twips.h"
#include "shell/ui/X11Frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

ScreenFit::ScreenFit(QWidget* window, const Form& form) : QObject(window), window_(window), form_(form)
{
    window_->installEventFilter(this);
    settle_.setSingleShot(true);
    settle_.setInterval(150);
    connect(&settle_, &QTimer::timeout, this, &ScreenFit::fitWhereShown);
}

namespace {

// A scale no screen has (none, or beyond what any toolkit sets) counts as 1.
qreal sane(qreal scale) { return scale >= 1.0 / 16 && scale <= 16 ? scale : 1; }

} // namespace

ScreenFit::Placed ScreenFit::fitted(QPoint outer, QSize client, QMargins border, qreal scale, QRect free, QRect screen)
{
    // No frame is wider than this: bounded so, no sum below can overflow.
    static constexpr int widest = 1 << 16;
    const auto bounded = [](int px) { return std::clamp(px, 0, widest); };
    scale = sane(scale);
    // The border in the program's pixels, whole ones. At a scale of a
    // fraction the window's pixels are rounded to the screen's, and the
    // outer window may come out one more than it reads.
    const auto up = [&](int px) { return int(std::ceil(bounded(px) / scale - 1e-9)); };
    const int rounding = border.isNull() || scale == std::round(scale) ? 0 : 1;
    const QSize extra(up(border.left()) + up(border.right()) + rounding, up(border.top()) + up(border.bottom()) + rounding);
    // An edge of the free area inside the screen (a panel's) is a fraction
    // of a pixel of the window at such a scale, and may round outwards.
    if (scale != std::round(scale))
        free.adjust(free.left() > screen.left(), free.top() > screen.top(), -int(free.right() < screen.right()),
                    -int(free.bottom() < screen.bottom()));
    const QSize size = client.boundedTo(free.size() - extra).expandedTo(QSize(0, 0));
    const auto within = [](int at, int from, int room, int extent) {
        return std::clamp(at, from, std::max(from, from + room - extent));
    };
    return {QPoint(within(outer.x(), free.x(), free.width(), size.width() + extra.width()),
                   within(outer.y(), free.y(), free.height(), size.height() + extra.height())),
            size};
}

namespace {

// What a window needs at least of a screen of `screen`: its least size, or
// half the screen where that is less (a window larger than its screen still
// has a border, and a free area a panel cuts).
QSize needs(QSize least, QSize screen) { return least.boundedTo(screen / 2).expandedTo(QSize(1, 1)); }

} // namespace

QRect ScreenFit::room(QRect free, QRect screen, QSize least)
{
    const QSize need = needs(least, screen.size());
    if (free.isEmpty() || !screen.contains(free) || free.width() < need.width() || free.height() < need.height())
        return screen;
    return free;
}

bool ScreenFit::leavesRoom(QMargins border, qreal scale, QSize screen, QSize least)
{
    scale = sane(scale);
    const QSize need = needs((QSizeF(least) * scale).toSize(), screen);
    const auto left = [](qint64 extent, qint64 a, qint64 b) { return extent - std::max<qint64>(a, 0) - std::max<qint64>(b, 0); };
    return left(screen.width(), border.left(), border.right()) >= need.width()
        && left(screen.height(), border.top(), border.bottom()) >= need.height();
}

namespace {

bool heldByWindowManager(const QWidget* w)
{
    return w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)
        || (X11Frame::active() && w->testAttribute(Qt::WA_WState_Created) && X11Frame::heldByWindowManager(w->winId()));
}

bool near(QSize a, QSize b) { return std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1; }

} // namespace

void ScreenFit::apply()
{
    wanted_ = form_.sizePx();
    if (form_.isPlaced()) place({QPoint(Twips::px(form_.Left()), Twips::px(form_.Top())), wanted_});
    else place({std::nullopt, wanted_, true, shown()});
}

void ScreenFit::resizeWhereItStands()
{
    if (!shown()) {
        apply();
        return;
    }
    wanted_ = form_.sizePx();
    place({std::nullopt, wanted_, true, true});
}

bool ScreenFit::shown() const
{
    const QWindow* handle = window_->windowHandle();
    return window_->isVisible() && handle && handle->isExposed();
}

QSize ScreenFit::leastSize() const
{
    const QSize most(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return (least_ ? least_(most) : QSize(0, 0)).expandedTo(window_->minimumSizeHint()).boundedTo(most);
}

QRect ScreenFit::freeOn(const QScreen& screen) const
{
    return room(screen.availableGeometry(), screen.geometry(), leastSize());
}

bool ScreenFit::readBorder()
{
    if (!window_->testAttribute(Qt::WA_WState_Created)) return false;
    const qreal scale = window_->devicePixelRatioF();
    const QSize screen = (QSizeF(window_->screen()->size()) * scale).toSize();
    if (X11Frame::active()) {
        const X11Frame::Border b = X11Frame::border(window_->winId());
        if (b.kind == X11Frame::Border::Kind::Unbelievable || !leavesRoom(b.margins, scale, screen, leastSize()))
            return false;
        border_ = b.margins;
        borderKnown_ = b.kind != X11Frame::Border::Kind::None;
        return true;
    }
    // Elsewhere (Wayland) the toolkit draws the decoration itself.
    const QWindow* handle = window_->windowHandle();
    if (!handle) return false;
    const QMargins m = handle->frameMargins();
    if (!X11Frame::believable(m.left(), m.right(), m.top(), m.bottom(), window_->screen()->size())
        || !leavesRoom(m * scale, scale, screen, leastSize()))
        return false;
    border_ = m * scale;
    borderKnown_ = !m.isNull();
    return true;
}

QSize ScreenFit::keepLeast(const QScreen& screen, QRect free)
{
    if (!least_) return {};
    const QSize room = fitted(free.topLeft(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), border_,
                              window_->devicePixelRatioF(), free, screen.geometry())
                           .client;
    const QSize least = least_(room);
    window_->setMinimumSize(least);
    return least;
}

void ScreenFit::place(const Request& asked)
{
    if (heldByWindowManager(window_)) return;
    readBorder();
    // Where it stands is read with the border just read.
    Request r = asked;
    if (r.whereItStands) r.corner = standsAt().outer;
    const QScreen* screen = r.corner ? QGuiApplication::screenAt(*r.corner) : nullptr;
    if (!screen) screen = window_->screen();
    QRect free = freeOn(*screen);
    // The corner stays (the one asked for, or the window manager's): the
    // window fits the room below and right of it.
    if (!r.moves && r.corner)
        if (const QRect below = QRect(*r.corner, free.bottomRight()).intersected(free); !below.isEmpty()) free = below;
    const qreal scale = window_->devicePixelRatioF();
    const QSize size = r.client.expandedTo(keepLeast(*screen, free));
    const Placed p = fitted(r.moves ? r.corner.value_or(free.topLeft()) : free.topLeft(), size, border_, scale, free,
                            screen->geometry());
    recent_[nextRecent_++ % std::size(recent_)] = p.client;
    if (!r.moves) {
        resizeClient(p.client);
        return;
    }
    const QWindow* handle = window_->windowHandle();
    if (X11Frame::active() && handle && handle->isVisible()) {
        // Where the corner stands already, only the size is asked for, and
        // the frame stays put.
        std::optional<QPoint> corner;
        const bool moves = shown() ? standsAt().outer != p.outer : asked_ != p.outer;
        if (r.corner && moves) corner = (QPointF(p.outer) * scale).toPoint();
        if (r.corner && !shown()) asked_ = p.outer;
        resizeClient(p.client, corner);
        return;
    }
    resizeClient(p.client);
    // A window without a place of its own is placed by the window manager.
    if (!r.corner) return;
    asked_ = p.outer;
    putOuterAt(p.outer);
}

void ScreenFit::resizeClient(QSize client, std::optional<QPoint> deviceCorner)
{
    // Shown, or on its way, the window is the window manager's: the request
    // goes to it, read by the window's gravity, and only the size where the
    // corner stays.
    const QWindow* handle = window_->windowHandle();
    if (X11Frame::active() && handle && handle->isVisible())
        X11Frame::configure(window_->winId(), deviceCorner, (QSizeF(client) * window_->devicePixelRatioF()).toSize(),
                            border_);
    else
        window_->resize(client);
}

void ScreenFit::putOuterAt(QPoint outer)
{
    // Before it exists the window takes a place that includes its frame.
    if (!window_->testAttribute(Qt::WA_WState_Created) || !X11Frame::active()) {
        window_->move(outer);
        return;
    }
    // About to be shown: the widget's own idea of its place must agree with
    // the window's, or showing it puts back the widget's, as a client's place.
    window_->setGeometry(QRect(outer, window_->size()));
    window_->windowHandle()->setFramePosition(outer);
}

ScreenFit::Placement ScreenFit::standsAt() const
{
    if (X11Frame::active() && window_->testAttribute(Qt::WA_WState_Created))
        if (const auto client = X11Frame::clientArea(window_->winId())) {
            const qreal scale = window_->devicePixelRatioF();
            return {(QPointF(client->topLeft() - QPoint(border_.left(), border_.top())) / scale).toPoint(),
                    (QSizeF(client->size()) / scale).toSize()};
        }
    return {window_->frameGeometry().topLeft(), window_->size()};
}

void ScreenFit::keepWhole()
{
    if (!shown() || heldByWindowManager(window_)) return;
    readBorder();
    const Placement at = standsAt();
    const QScreen* screen = window_->screen();
    const QRect free = freeOn(*screen);
    const QSize size = wanted_.expandedTo(keepLeast(*screen, free));
    const Placed p = fitted(at.outer, size, border_, window_->devicePixelRatioF(), free, screen->geometry());
    if (p.outer != at.outer || !near(p.client, at.client)) place({std::nullopt, wanted_, true, true});
}

void ScreenFit::shownMoved()
{
    if (!X11Frame::active() || weighed_ || !shown()) return;
    // A window manager may go through a place or two of its own as it frames
    // and places the window; the place is weighed once it has stood a moment.
    // Later moves are the user's.
    if (!since_.isValid()) since_.start();
    if (since_.elapsed() < 1500) settle_.start();
}

void ScreenFit::fitWhereShown()
{
    if (weighed_ || !shown() || heldByWindowManager(window_)) return;
    readBorder();
    if (!borderKnown_) return;
    // It stands where it stood a moment ago, with the same border: the
    // window manager is done with it.
    const Placement at = standsAt();
    if (seen_ != std::pair(at, border_)) {
        seen_ = std::pair(at, border_);
        if (since_.isValid() && since_.elapsed() < 3000) settle_.start();
        return;
    }
    if (asked_ && (at.outer - *asked_).manhattanLength() <= 2) return;
    const QScreen* screen = window_->screen();
    const qreal scale = window_->devicePixelRatioF();
    const Placed p = fitted(at.outer, at.client, border_, scale, freeOn(*screen), screen->geometry());
    // At a fractional scale the place read is rounded to the program's
    // pixels: a pixel off is whole on the screen's.
    const int slack = scale == std::round(scale) ? 0 : 1;
    const QPoint off = p.outer - at.outer;
    const QSize less = at.client - p.client;
    if (std::abs(off.x()) <= slack && std::abs(off.y()) <= slack && less.width() <= slack && less.height() <= slack)
        return;
    weighed_ = true;
    place({std::nullopt, wanted_, false, true});
}

void ScreenFit::borderChanged()
{
    if (!window_->testAttribute(Qt::WA_WState_Created) || heldByWindowManager(window_)) return;
    const QMargins was = border_;
    const bool knew = borderKnown_;
    if (!readBorder() || (border_ == was && borderKnown_ == knew)) return;
    // Let go by its window manager: the next one frames it anew.
    if (!borderKnown_) {
        weighed_ = false;
        since_.invalidate();
        seen_.reset();
    }
    if (!shown() || !knew) {
        // The window manager is framing the window: what it reports of the
        // window's place meanwhile is not a place to keep. The size fits the
        // border it makes known; the corner is the one asked for, or the
        // window manager's own.
        place({asked_, wanted_, false});
    } else {
        // The window manager keeps the outer corner it was asked for where the
        // border changes; the window is kept whole with the border it now has.
        keepWhole();
    }
    shownMoved();
}

void ScreenFit::resized(QSize client)
{
    for (const QSize& asked : recent_)
        if (near(asked, client)) return;
    wanted_ = client;
}

void ScreenFit::watch()
{
    QWindow* handle = window_->windowHandle();
    if (!handle) return;
    if (handle != handle_) {
        handle_ = handle;
        handle->installEventFilter(this);
        connect(handle, &QWindow::screenChanged, this, [this](QScreen* s) {
            watchFreeArea(s);
            keepWhole();
        });
        watchFreeArea(handle->screen());
    }
    // A window closed lets its native window go; the next show has another.
    if (X11Frame::active() && window_->winId() != watched_) {
        watched_ = window_->winId();
        X11Frame::onBorderChanged(watched_, handle, [this] { borderChanged(); });
    }
}

void ScreenFit::watchFreeArea(QScreen* screen)
{
    disconnect(freeArea_);
    if (screen) freeArea_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { keepWhole(); });
}

bool ScreenFit::eventFilter(QObject* o, QEvent* e)
{
    if (o == handle_ && e->type() == QEvent::Expose) shownMoved();
    if (o != window_) return false;
    switch (e->type()) {
    case QEvent::Show:
        // The program shows the window: its own placement. A restore from
        // minimised comes from the window manager, and keeps the place.
        if (e->spontaneous()) break;
        watch();
        asked_.reset();
        weighed_ = false;
        since_.invalidate();
        seen_.reset();
        if (X11Frame::active()) X11Frame::askBorder(window_->winId());
        apply();
        // Where the toolkit draws the decoration, it is there once the window
        // is; the size is fitted to it from the event loop.
        if (!X11Frame::active()) QMetaObject::invokeMethod(this, &ScreenFit::borderChanged, Qt::QueuedConnection);
        break;
    case QEvent::Resize:
        if (e->spontaneous() && shown() && !heldByWindowManager(window_)) resized(window_->size());
        [[fallthrough]];
    case QEvent::Move:
        if (e->spontaneous()) shownMoved();
        if (!X11Frame::active() && window_->windowHandle() && window_->windowHandle()->frameMargins() * window_->devicePixelRatioF() != border_)
            QMetaObject::invokeMethod(this, &ScreenFit::borderChanged, Qt::QueuedConnection);
        break;
    default: break;
    }
    return false;
}
