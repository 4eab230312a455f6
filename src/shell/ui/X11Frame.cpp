#include "shell/ui/X11Frame.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace X11Frame {
namespace {

xcb_connection_t* connection()
{
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Replies of xcb are the caller's to free.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T* r) { return Reply<T>(r, &std::free); }

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    static std::map<std::string, xcb_atom_t> known;
    if (auto it = known.find(name); it != known.end()) return it->second;
    auto r = reply(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    known[name] = a;
    return a;
}

xcb_atom_t frameExtents(xcb_connection_t* c) { return atom(c, "_NET_FRAME_EXTENTS"); }

// The root of `w` and the size of that screen.
struct Root {
    xcb_window_t window = XCB_WINDOW_NONE;
    QSize size;
};
Root rootOf(xcb_connection_t* c, xcb_window_t w)
{
    auto g = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    if (!g) return {};
    auto r = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, g->root), nullptr));
    return {g->root, r ? QSize(r->width, r->height) : QSize()};
}

// The border announced in _NET_FRAME_EXTENTS: none where the property is
// absent; one of another form is not believed. The values are the server's, whatever another
// client wrote there, so they are weighed in 64 bits before any becomes a
// margin.
Border announced(xcb_connection_t* c, xcb_window_t w, QSize screen)
{
    auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, frameExtents(c), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!r || r->type == XCB_ATOM_NONE) return {};
    if (r->type != XCB_ATOM_CARDINAL || r->format != 32 || xcb_get_property_value_length(r.get()) != 16)
        return {Border::Kind::Unbelievable, {}};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    // left, right, top, bottom
    if (!believable(v[0], v[1], v[2], v[3], screen)) return {Border::Kind::Unbelievable, {}};
    return {Border::Kind::Announced, QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]))};
}

// The border of the frame window that a window manager reparented `w` into:
// the root's child that holds it, around the window's own area.
Border framed(xcb_connection_t* c, xcb_window_t w, const Root& root)
{
    xcb_window_t top = w;
    for (int depth = 0; depth < 64; ++depth) {
        auto t = reply(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!t) return {};
        if (t->parent == root.window || t->parent == XCB_WINDOW_NONE) break;
        top = t->parent;
    }
    if (top == w) return {};
    auto frame = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, top), nullptr));
    auto own = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    auto at = reply(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, top, 0, 0), nullptr));
    if (!frame || !own || !at) return {};
    const qint64 left = qint64(at->dst_x) + frame->border_width, top_ = qint64(at->dst_y) + frame->border_width;
    const qint64 right = qint64(frame->width) + 2 * qint64(frame->border_width) - own->width - left;
    const qint64 bottom = qint64(frame->height) + 2 * qint64(frame->border_width) - own->height - top_;
    if (!believable(left, right, top_, bottom, root.size)) return {};
    return {Border::Kind::Framed, QMargins(int(left), int(top_), int(right), int(bottom))};
}

// The window that `w`'s _NET_SUPPORTING_WM_CHECK names, if any.
xcb_window_t checkWindow(xcb_connection_t* c, xcb_window_t w)
{
    auto r = reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!r || r->format != 32 || xcb_get_property_value_length(r.get()) != 4) return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
}

// Whether the window manager of `root` lists `what` among what it supports.
// A manager that has gone leaves its list on the root; only one whose
// check window still names itself is there.
bool supports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t what)
{
    const xcb_window_t check = checkWindow(c, root);
    if (check == XCB_WINDOW_NONE || checkWindow(c, check) != check) return false;
    auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 1024),
                                          nullptr));
    if (!r || r->format != 32) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / 4;
    for (int i = 0; i < n; ++i)
        if (atoms[i] == what) return true;
    return false;
}

struct Watcher {
    QPointer<QObject> context;
    std::function<void()> changed;
};

// Sees the property changes of the watched windows among the X events the
// toolkit receives (it asks for them on every window of its own) and leaves
// every event to the toolkit.
class Filter : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        xcb_connection_t* c = connection();
        if (!c) return false;
        xcb_window_t window = XCB_WINDOW_NONE;
        switch (e->response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->atom != frameExtents(c)) break;
            window = p->window;
            givenBack.erase(window);
            if (p->state == XCB_PROPERTY_NEW_VALUE) withdrawn.erase(window);
            else withdrawn.insert(window);
            break;
        }
        case XCB_REPARENT_NOTIFY: {
            // Framed, or let go, by a window manager: its frame is the border
            // where it announces none. A window given back to the root has
            // left the manager that announced its border (it may have gone):
            // the announcement counts again only once it is made anew.
            const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
            window = r->window;
            if (isRoot(c, r->parent)) givenBack.insert(window);
            break;
        }
        default: break;
        }
        if (window == XCB_WINDOW_NONE) return false;
        auto [from, to] = watchers.equal_range(window);
        for (auto it = from; it != to;) {
            if (!it->second.context) {
                it = watchers.erase(it);
                continue;
            }
            // Acted on from the event loop: the window is moved and resized
            // outside the toolkit's handling of this event.
            QMetaObject::invokeMethod(it->second.context, it->second.changed, Qt::QueuedConnection);
            ++it;
        }
        return false;
    }

    std::multimap<xcb_window_t, Watcher> watchers;
    // Windows given back to the root since their border was last announced,
    // and windows whose announcement was deleted.
    std::set<xcb_window_t> givenBack, withdrawn;

private:
    static bool isRoot(xcb_connection_t* c, xcb_window_t w)
    {
        for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it))
            if (it.data->root == w) return true;
        return false;
    }
};

Filter* events()
{
    static Filter* f = [] {
        auto* made = new Filter;
        qGuiApp->installNativeEventFilter(made);
        return made;
    }();
    return f;
}

} // namespace

bool active() { return connection() != nullptr; }

bool believable(qint64 left, qint64 right, qint64 top, qint64 bottom, QSize screen)
{
    if (left < 0 || right < 0 || top < 0 || bottom < 0) return false;
    return left + right < screen.width() && top + bottom < screen.height();
}

Border border(WId window)
{
    xcb_connection_t* c = connection();
    if (!c) return {};
    const auto w = xcb_window_t(window);
    const Root root = rootOf(c, w);
    if (!root.window) return {};
    const Border said = events()->givenBack.contains(w) ? Border{} : announced(c, w, root.size);
    if (said.kind != Border::Kind::None) return said;
    // A window manager that announces borders is taken at its word: its
    // frame may be mid-way in the framing until it says. An announcement
    // withdrawn leaves the frame the window stands in.
    if (!events()->withdrawn.contains(w) && supports(c, root.window, frameExtents(c))) return said;
    return framed(c, w, root);
}

void askBorder(WId window)
{
    xcb_connection_t* c = connection();
    if (!c) return;
    const auto w = xcb_window_t(window);
    const Root root = rootOf(c, w);
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!root.window || border(window).kind != Border::Kind::None || !supports(c, root.window, request)) return;
    xcb_client_message_event_t m;
    std::memset(&m, 0, sizeof m);
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = w;
    m.type = request;
    xcb_send_event(c, 0, root.window, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
}

void configure(WId window, std::optional<QPoint> outer, QSize size, QMargins border)
{
    xcb_connection_t* c = connection();
    if (!c) return;
    const auto w = xcb_window_t(window);
    // The coordinates of a request are 16 bits on the wire.
    const auto coordinate = [](qint64 v) { return int32_t(std::clamp<qint64>(v, -32767, 32767)); };
    std::vector<uint32_t> values;
    uint16_t mask = XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT;
    if (outer) {
        // WM_NORMAL_HINTS: flags, then x, y, width, height, min and max
        // sizes, increments, aspects, base size; the gravity is the 18th.
        auto r = reply(xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18),
                                              nullptr));
        bool staticGravity = false;
        if (r && r->format == 32 && xcb_get_property_value_length(r.get()) >= 18 * 4) {
            const auto* hints = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
            constexpr uint32_t hasGravity = 1u << 9;
            staticGravity = (hints[0] & hasGravity) && hints[17] == XCB_GRAVITY_STATIC;
        }
        const QPoint at = staticGravity ? *outer + QPoint(border.left(), border.top()) : *outer;
        mask |= XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y;
        values = {uint32_t(coordinate(at.x())), uint32_t(coordinate(at.y()))};
    }
    values.push_back(uint32_t(std::clamp(size.width(), 1, 32767)));
    values.push_back(uint32_t(std::clamp(size.height(), 1, 32767)));
    xcb_configure_window(c, w, mask, values.data());
    xcb_flush(c);
}

bool heldByWindowManager(WId window)
{
    xcb_connection_t* c = connection();
    if (!c) return false;
    auto r = reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window), atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!r || r->format != 32) return false;
    const xcb_atom_t held[] = {atom(c, "_NET_WM_STATE_MAXIMIZED_VERT"), atom(c, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                               atom(c, "_NET_WM_STATE_HIDDEN"), atom(c, "_NET_WM_STATE_FULLSCREEN")};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
    const int n = xcb_get_property_value_length(r.get()) / 4;
    for (int i = 0; i < n; ++i)
        for (xcb_atom_t h : held)
            if (atoms[i] == h) return true;
    return false;
}

std::optional<QRect> clientArea(WId window)
{
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const auto w = xcb_window_t(window);
    auto g = reply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    if (!g) return std::nullopt;
    auto r = reply(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, g->root, 0, 0), nullptr));
    if (!r) return std::nullopt;
    return QRect(r->dst_x, r->dst_y, g->width, g->height);
}

void onBorderChanged(WId window, QObject* context, std::function<void()> changed)
{
    if (!connection()) return;
    auto& watchers = events()->watchers;
    for (auto it = watchers.begin(); it != watchers.end();)
        it = it->second.context == context ? watchers.erase(it) : std::next(it);
    watchers.emplace(xcb_window_t(window), Watcher{context, std::move(changed)});
}

} // namespace X11Frame
