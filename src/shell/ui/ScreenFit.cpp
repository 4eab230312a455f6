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
}

ScreenFit::Placed ScreenFit::fitted(QPoint outer, QSize client, QMargins border, qreal scale, QRect free, QRect screen)
{
    // No frame is wider than this: bounded so, no sum below can overflow.
    static constexpr int widest = 1 << 16;
    const auto bounded = [](int px) { return std::clamp(px, 0, widest); };
    if (!(scale >= 1.0 / 16 && scale <= 16)) scale = 1;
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

bool heldByWindowManager(const QWidget* w)
{
    return w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)
        || (X11Frame::active() && w->testAttribute(Qt::WA_WState_Created) && X11Frame::heldByWindowManager(w->winId()));
}

} // namespace

void ScreenFit::apply()
{
    if (form_.isPlaced()) place(QPoint(Twips::px(form_.Left()), Twips::px(form_.Top())), designSize());
    else if (shown()) place(standsAt().outer, designSize());
    else place(std::nullopt, designSize());
}

void ScreenFit::resizeWhereItStands()
{
    if (!shown()) {
        apply();
        return;
    }
    place(standsAt().outer, designSize());
}

QSize ScreenFit::designSize() const { return QSize(Twips::px(form_.Width()), Twips::px(form_.Height())); }

bool ScreenFit::shown() const
{
    const QWindow* handle = window_->windowHandle();
    return window_->isVisible() && handle && handle->isExposed();
}

bool ScreenFit::readBorder()
{
    if (!window_->testAttribute(Qt::WA_WState_Created)) return false;
    if (X11Frame::active()) {
        const X11Frame::Border b = X11Frame::border(window_->winId());
        if (b.kind == X11Frame::Border::Kind::Unbelievable) return false;
        border_ = b.margins;
        borderKnown_ = b.kind != X11Frame::Border::Kind::None;
        return true;
    }
    // Elsewhere (Wayland) the toolkit draws the decoration itself.
    const QWindow* handle = window_->windowHandle();
    if (!handle) return false;
    const QMargins m = handle->frameMargins();
    const QSize screen = window_->screen()->size();
    if (!X11Frame::believable(m.left(), m.right(), m.top(), m.bottom(), screen)) return false;
    border_ = m * window_->devicePixelRatioF();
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

void ScreenFit::place(std::optional<QPoint> outer, QSize size)
{
    if (heldByWindowManager(window_)) return;
    readBorder();
    const QScreen* screen = outer ? QGuiApplication::screenAt(*outer) : nullptr;
    if (!screen) screen = window_->screen();
    const QRect free = screen->availableGeometry();
    const qreal scale = window_->devicePixelRatioF();
    size = size.expandedTo(keepLeast(*screen, free));
    const Placed p = fitted(outer.value_or(free.topLeft()), size, border_, scale, free, screen->geometry());
    const QWindow* handle = window_->windowHandle();
    if (X11Frame::active() && handle && handle->isVisible()) {
        // Where the corner stands already, only the size is asked for, and
        // the frame stays put.
        std::optional<QPoint> corner;
        const bool moves = shown() ? standsAt().outer != p.outer : asked_ != p.outer;
        if (outer && moves) corner = (QPointF(p.outer) * scale).toPoint();
        if (outer && !shown()) asked_ = p.outer;
        resizeClient(p.client, corner);
        return;
    }
    resizeClient(p.client);
    // A window without a place of its own is placed by the window manager.
    if (!outer) return;
    asked_ = p.outer;
    putOuterAt(p.outer);
}

void ScreenFit::fitAtItsCorner()
{
    if (heldByWindowManager(window_)) return;
    readBorder();
    const QScreen* screen = asked_ ? QGuiApplication::screenAt(*asked_) : nullptr;
    if (!screen) screen = window_->screen();
    QRect free = screen->availableGeometry();
    // The window manager puts the corner where it was asked for (or where its
    // own policy says): the window fits the room below and right of it.
    if (asked_) free = QRect(*asked_, free.bottomRight()).intersected(free);
    const qreal scale = window_->devicePixelRatioF();
    const QSize size = designSize().expandedTo(keepLeast(*screen, free));
    resizeClient(fitted(free.topLeft(), size, border_, scale, free, screen->geometry()).client);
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
    if (!window_->testAttribute(Qt::WA_WState_Created)) {
        window_->move(outer);
        return;
    }
    QWindow* handle = window_->windowHandle();
    if (!X11Frame::active()) {
        window_->move(outer);
        return;
    }
    // About to be shown: the widget's own idea of its place must agree with
    // the window's, or showing it puts back the widget's, as a client's place.
    window_->setGeometry(QRect(outer, window_->size()));
    handle->setFramePosition(outer);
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
    const Placement at = standsAt();
    const QScreen* screen = window_->screen();
    keepLeast(*screen, screen->availableGeometry());
    const Placed p = fitted(at.outer, at.client, border_, window_->devicePixelRatioF(), screen->availableGeometry(),
                            screen->geometry());
    if (p != Placed{at.outer, at.client}) place(at.outer, at.client);
}

void ScreenFit::borderChanged()
{
    if (!window_->testAttribute(Qt::WA_WState_Created) || heldByWindowManager(window_)) return;
    const QMargins was = border_;
    const bool knew = borderKnown_;
    if (!readBorder() || (border_ == was && borderKnown_ == knew)) return;
    if (!shown() || !knew) {
        // The window manager is framing the window: what it reports of the
        // window's place meanwhile is not a place to keep. The size fits the
        // border it makes known; the corner is the one asked for, or the
        // window manager's own.
        fitAtItsCorner();
        return;
    }
    // The window manager keeps the outer corner it was asked for where the
    // border changes; the window is kept whole with the border it now has.
    keepWhole();
}

void ScreenFit::watch()
{
    QWindow* handle = window_->windowHandle();
    if (!handle || handle == handle_) return;
    handle_ = handle;
    X11Frame::onBorderChanged(window_->winId(), handle, [this] { borderChanged(); });
    connect(handle, &QWindow::screenChanged, this, [this](QScreen* s) {
        watchFreeArea(s);
        keepWhole();
    });
    watchFreeArea(handle->screen());
}

void ScreenFit::watchFreeArea(QScreen* screen)
{
    disconnect(freeArea_);
    if (screen) freeArea_ = connect(screen, &QScreen::availableGeometryChanged, this, [this] { keepWhole(); });
}

bool ScreenFit::eventFilter(QObject* o, QEvent* e)
{
    if (o != window_) return false;
    switch (e->type()) {
    case QEvent::Show:
        // The program shows the window: its own placement. A restore from
        // minimised comes from the window manager, and keeps the place.
        if (e->spontaneous()) break;
        watch();
        asked_.reset();
        if (X11Frame::active()) X11Frame::askBorder(window_->winId());
        apply();
        // Where the toolkit draws the decoration, it is there once the window
        // is; the size is fitted to it from the event loop.
        if (!X11Frame::active()) QMetaObject::invokeMethod(this, &ScreenFit::borderChanged, Qt::QueuedConnection);
        break;
    case QEvent::Resize:
    case QEvent::Move:
        if (!X11Frame::active() && window_->windowHandle() && window_->windowHandle()->frameMargins() * window_->devicePixelRatioF() != border_)
            QMetaObject::invokeMethod(this, &ScreenFit::borderChanged, Qt::QueuedConnection);
        break;
    default: break;
    }
    return false;
}
