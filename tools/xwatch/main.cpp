// Watches the X server while a program starts, as a user sees it: every 2 ms
// from the program's exec on, it reads where each of the program's top-level
// windows stands on the screen. A window manager reparents a client into a
// frame of its own (caption bar and border), so the place read is that of
// the root's child that holds the client: the outer window. With no window
// manager, or one that does not reparent, that is the client itself.
//
//   xwatch [--name REGEX] [--keys AFTER_MS WINDOW_REGEX KEYS...] [--for MS] -- COMMAND [ARG...]
//   xwatch --wait-wm MS
//   xwatch --panel HEIGHT
//
// A window is the program's when its _NET_WM_PID is the program's pid, or,
// given --name, when its name matches REGEX. Lines, one per event, times in
// milliseconds since exec (one clock for everything printed):
//   exec PID
//   map T CLIENT X Y W H NAME     the outer window became viewable (NAME: the rest of the line)
//   move T CLIENT X Y W H         the outer window moved or changed size while viewable
//   unmap T CLIENT                it stopped being viewable
//   key T KEYS                    the keys were sent (just before xdotool starts)
//   exit T STATUS                 the program ended
// With --keys, once a window whose name matches WINDOW_REGEX has been viewable
// for AFTER_MS, it is activated (xdotool windowactivate --sync, or the pointer
// on it and windowfocus where the manager knows no activation) and KEYS are
// pressed there (xdotool key). With --for, the program is ended after MS.
// The watcher ends the program when it is ended itself (SIGTERM, SIGINT).
//
// --wait-wm waits, up to MS, until some client has taken the root window's
// substructure redirection (a window manager is managing windows), and exits
// with 0 then, with 1 when none came. It only reads the root's event masks: a
// test probe must never take the redirection itself, or the window manager
// starting at that moment would find it taken and quit.
//
// --panel stands a dock of HEIGHT px along the screen's top edge, with the
// struts that ask the window manager to keep that strip free, until ended.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
Clock::time_point t0;
volatile std::sig_atomic_t stopRequested = 0;

long long now() { return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count(); }

void line(const char* fmt, auto... args)
{
    std::printf(fmt, args...);
    std::fflush(stdout);
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

struct Watcher {
    xcb_connection_t* c;
    xcb_window_t root;
    xcb_atom_t netWmPid, netWmName, utf8;
    pid_t pid = 0;
    std::optional<std::regex> name;

    struct Client {
        bool viewable = false;
        Rect outer;
        std::string name;
        long long mappedAt = 0;
    };
    std::map<xcb_window_t, Client> clients;

    std::vector<xcb_window_t> children(xcb_window_t w)
    {
        std::vector<xcb_window_t> out;
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!r) return out;
        const xcb_window_t* k = xcb_query_tree_children(r);
        out.assign(k, k + xcb_query_tree_children_length(r));
        std::free(r);
        return out;
    }

    std::string nameOf(xcb_window_t w)
    {
        for (auto [prop, type] : {std::pair{netWmName, utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME), xcb_atom_t(XCB_ATOM_ANY)}}) {
            xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 256), nullptr);
            std::string s;
            if (r && r->format == 8) s.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
            std::free(r);
            if (!s.empty()) return s;
        }
        return {};
    }

    bool ours(xcb_window_t w, std::string& nm)
    {
        xcb_get_property_reply_t* r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, netWmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        bool byPid = r && r->format == 32 && xcb_get_property_value_length(r) == 4
            && *static_cast<const uint32_t*>(xcb_get_property_value(r)) == uint32_t(pid);
        std::free(r);
        nm = nameOf(w);
        if (byPid) return true;
        return name && !nm.empty() && std::regex_search(nm, *name);
    }

    // The program's client windows inside `w` (itself included), a few levels down:
    // a manager's frame may hold the client in a window of its own.
    void findClients(xcb_window_t w, int depth, std::vector<std::pair<xcb_window_t, std::string>>& out)
    {
        std::string nm;
        if (ours(w, nm)) {
            out.emplace_back(w, nm);
            return;
        }
        if (depth == 0) return;
        for (xcb_window_t k : children(w)) findClients(k, depth - 1, out);
    }

    // One reading of the screen, under a server grab: without it a client
    // reparented between the reading of the root's children and that of their
    // places would show its place within its new frame as one on the screen.
    void poll()
    {
        xcb_grab_server(c);
        read();
        xcb_ungrab_server(c);
        xcb_flush(c);
    }

    void read()
    {
        const std::vector<xcb_window_t> top = children(root);
        std::vector<xcb_get_window_attributes_cookie_t> ac;
        std::vector<xcb_get_geometry_cookie_t> gc;
        for (xcb_window_t w : top) {
            ac.push_back(xcb_get_window_attributes(c, w));
            gc.push_back(xcb_get_geometry(c, w));
        }
        std::set<xcb_window_t> seen;
        const long long t = now();
        for (size_t i = 0; i < top.size(); ++i) {
            xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, ac[i], nullptr);
            xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, gc[i], nullptr);
            const bool viewable = a && g && a->map_state == XCB_MAP_STATE_VIEWABLE;
            const bool popup = a && a->override_redirect;
            Rect outer;
            if (g) outer = {g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width};
            std::free(a);
            std::free(g);
            if (!viewable) continue;
            std::vector<std::pair<xcb_window_t, std::string>> found;
            findClients(top[i], 3, found);
            // Menus and tool tips are no top-level windows; a manager's frame
            // may be override-redirect itself, though, so only the client counts.
            if (popup && found.size() == 1 && found.front().first == top[i]) continue;
            for (auto& [client, nm] : found) {
                seen.insert(client);
                Client& k = clients[client];
                if (!k.viewable) {
                    k = {true, outer, nm, t};
                    line("map %lld 0x%x %d %d %d %d %s\n", t, client, outer.x, outer.y, outer.w, outer.h, nm.c_str());
                } else if (!(k.outer == outer)) {
                    k.outer = outer;
                    line("move %lld 0x%x %d %d %d %d\n", t, client, outer.x, outer.y, outer.w, outer.h);
                }
            }
        }
        for (auto& [client, k] : clients) {
            if (k.viewable && !seen.count(client)) {
                k.viewable = false;
                line("unmap %lld 0x%x\n", t, client);
            }
        }
    }
};

pid_t spawn(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t p = 0;
    return posix_spawnp(&p, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? p : -1;
}

int usage()
{
    std::fprintf(stderr, "usage: xwatch [--name REGEX] [--keys AFTER_MS WINDOW_REGEX KEYS...] [--for MS] -- COMMAND [ARG...]\n"
                         "       xwatch --wait-wm MS\n"
                         "       xwatch --panel HEIGHT\n");
    return 2;
}

// A panel along the top edge, `height` px, that asks the manager to keep its
// strip free (a task bar, say); it stands until the watcher is ended.
int panel(xcb_connection_t* c, const xcb_screen_t* screen, int height)
{
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t background = screen->black_pixel;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, screen->width_in_pixels, uint16_t(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, &background);
    const xcb_atom_t dock = atom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    const uint32_t strut[12] = {0, 0, uint32_t(height), 0, 0, 0, 0, 0, 0, uint32_t(screen->width_in_pixels - 1), 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12, strut);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, atom(c, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4, strut);
    xcb_map_window(c, w);
    xcb_flush(c);
    while (!stopRequested && !xcb_connection_has_error(c)) {
        std::free(xcb_poll_for_event(c));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return 0;
}

int waitForManager(xcb_connection_t* c, xcb_window_t root, int ms)
{
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
        const bool managed = a && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
        std::free(a);
        if (managed) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    std::optional<std::regex> name;
    long long keysAfter = -1, runFor = -1;
    std::regex keysWindow;
    std::vector<std::string> keys, command;
    int waitWm = -1, panelHeight = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--name" && i + 1 < argc) {
            name.emplace(argv[++i]);
        } else if (a == "--keys" && i + 3 < argc) {
            keysAfter = std::atoll(argv[++i]);
            keysWindow = std::regex(argv[++i]);
            while (i + 1 < argc && std::string(argv[i + 1]) != "--" && std::string(argv[i + 1]).rfind("--", 0) != 0)
                keys.emplace_back(argv[++i]);
        } else if (a == "--for" && i + 1 < argc) {
            runFor = std::atoll(argv[++i]);
        } else if (a == "--panel" && i + 1 < argc) {
            panelHeight = std::atoi(argv[++i]);
        } else if (a == "--wait-wm" && i + 1 < argc) {
            waitWm = std::atoi(argv[++i]);
        } else if (a == "--") {
            command.assign(argv + i + 1, argv + argc);
            break;
        } else {
            return usage();
        }
    }
    if (command.empty() && waitWm < 0 && panelHeight <= 0) return usage();

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "xwatch: cannot open the display\n");
        return 2;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t root = screen->root;
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    std::signal(SIGINT, [](int) { stopRequested = 1; });
    if (waitWm >= 0 || panelHeight > 0) {
        const int rc = waitWm >= 0 ? waitForManager(c, root, waitWm) : panel(c, screen, panelHeight);
        xcb_disconnect(c);
        return rc;
    }

    Watcher w{c, root, atom(c, "_NET_WM_PID"), atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, name, {}};

    t0 = Clock::now();
    w.pid = spawn(command);
    if (w.pid < 0) {
        std::fprintf(stderr, "xwatch: cannot start %s\n", command[0].c_str());
        xcb_disconnect(c);
        return 2;
    }
    line("exec %d\n", w.pid);

    // Key sending: activation first, then the keys, each a process of its own
    // so the watching goes on meanwhile.
    enum { Waiting, Activating, Pressing, Done } keyState = keys.empty() ? Done : Waiting;
    pid_t helper = 0;
    int status = 0;
    bool exited = false;
    while (!stopRequested && !exited) {
        w.poll();
        const long long t = now();
        if (keyState == Waiting) {
            for (auto& [client, k] : w.clients) {
                if (!k.viewable || !std::regex_search(k.name, keysWindow)) continue;
                if (t - k.mappedAt >= keysAfter) {
                    // A manager without _NET_ACTIVE_WINDOW (ICCCM only) gives
                    // the focus to the window under the pointer.
                    const std::string id = std::to_string(client);
                    helper = spawn({"sh", "-c",
                                    "xdotool windowactivate --sync " + id + " 2>/dev/null || xdotool mousemove --window " + id
                                        + " 40 40 sleep 0.1 windowfocus --sync " + id});
                    keyState = Activating;
                    break;
                }
            }
        } else if (keyState == Activating && helper > 0 && waitpid(helper, nullptr, WNOHANG) == helper) {
            std::string joined;
            for (const std::string& k : keys) joined += (joined.empty() ? "" : " ") + k;
            line("key %lld %s\n", now(), joined.c_str());
            std::vector<std::string> args = {"xdotool", "key"};
            args.insert(args.end(), keys.begin(), keys.end());
            helper = spawn(args);
            keyState = Pressing;
        } else if (keyState == Pressing && helper > 0 && waitpid(helper, nullptr, WNOHANG) == helper) {
            keyState = Done;
        }
        if (runFor >= 0 && t >= runFor) break;
        if (waitpid(w.pid, &status, WNOHANG) == w.pid) exited = true;
        if (xcb_connection_has_error(c)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!exited) {
        // A program that does not end on being asked within 2 s is killed.
        kill(w.pid, SIGTERM);
        bool gone = false;
        for (int i = 0; i < 200 && !(gone = waitpid(w.pid, &status, WNOHANG) == w.pid); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!gone) {
            kill(w.pid, SIGKILL);
            waitpid(w.pid, &status, 0);
        }
    }
    line("exit %lld %d\n", now(), WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    xcb_disconnect(c);
    return 0;
}
