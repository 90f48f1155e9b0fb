// Measures a windowed program from outside, on the X display named by
// DISPLAY, without its help:
//   - start-up: from the moment it is started until its Nth top-level window
//     is mapped and its event loop answers a window-manager ping sent to that
//     window, that is until the window is up and the program is idle;
//   - optionally Enter pressed (through xdotool) and the wait until that
//     window is unmapped;
//   - idle CPU: the CPU time of all its threads over a quiet window of time;
//   - the CPU time the start-up took: that of all its threads, ended ones
//     too, when the ping is answered; steadier than the start-up's time on
//     a busy machine, where the program waits its turn for a processor;
//   - peak RSS: the operating system's own figure once it has ended.
//
//     bench_probe [--windows N] [--enter] [--settle MS] [--idle SECONDS] -- PROGRAM [ARGUMENT...]
//
// Prints one line: startup_ms=... startup_cpu_ms=... rss_kb=... idle_cpu_ms=...

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

extern char **environ;

namespace {

double seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

[[noreturn]] void fail(const std::string &why)
{
    std::fprintf(stderr, "bench_probe: %s\n", why.c_str());
    std::exit(2);
}

struct Options
{
    int windows = 1;
    bool enter = false;
    int settleMs = 1000;
    double idleSeconds = 0;
    std::vector<char *> command;
};

Options parse(int argc, char **argv)
{
    Options options;
    int at = 1;
    for (; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
        const std::string option = argv[at];
        const auto value = [&] {
            if (at + 1 >= argc)
                fail(option + " needs a value");
            return std::string(argv[++at]);
        };
        if (option == "--windows")
            options.windows = std::stoi(value());
        else if (option == "--enter")
            options.enter = true;
        else if (option == "--settle")
            options.settleMs = std::stoi(value());
        else if (option == "--idle")
            options.idleSeconds = std::stod(value());
        else
            fail("unknown option " + option);
    }
    for (++at; at < argc; ++at)
        options.command.push_back(argv[at]);
    if (options.command.empty())
        fail("usage: bench_probe [--windows N] [--enter] [--settle MS] [--idle SECONDS] -- PROGRAM [ARGUMENT...]");
    options.command.push_back(nullptr);
    return options;
}

class Display
{
public:
    Display()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            fail("cannot reach the X display named by DISPLAY");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        // Every window mapped or unmapped on the screen, and the answers to
        // pings, which come back to the root window (Qt sends them to the
        // root's structure and substructure-redirect listeners).
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_protocols = atom("WM_PROTOCOLS");
        m_ping = atom("_NET_WM_PING");
    }
    ~Display() { xcb_disconnect(m_connection); }

    // The next event, or nullptr once the deadline has passed.
    xcb_generic_event_t *next(double deadline)
    {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
                return event;
            if (xcb_connection_has_error(m_connection))
                fail("lost the X display");
            const double left = deadline - seconds();
            if (left <= 0)
                return nullptr;
            pollfd wait{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&wait, 1, static_cast<int>(left * 1000) + 1);
        }
    }

    void ping(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_protocols;
        message.data.data32[0] = m_ping;
        message.data.data32[1] = XCB_CURRENT_TIME;
        message.data.data32[2] = window;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
        xcb_flush(m_connection);
    }

    bool isPong(const xcb_generic_event_t *event, xcb_window_t window) const
    {
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
        return message->type == m_protocols && message->data.data32[0] == m_ping && message->data.data32[2] == window;
    }

    xcb_window_t root() const { return m_root; }

private:
    xcb_atom_t atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr);
        if (!reply)
            fail(std::string("cannot intern ") + name);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_protocols = 0;
    xcb_atom_t m_ping = 0;
};

// CPU time of a process so far, in nanoseconds: all its threads', those
// that have ended too (a thread that did its part of the start-up and ended
// before the window was up counts).
double cpuNanoseconds(pid_t pid)
{
    clockid_t clock = 0;
    timespec spent{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &spent) != 0)
        fail("the program has gone");
    return spent.tv_sec * 1e9 + spent.tv_nsec;
}

pid_t start(std::vector<char *> &command, const char *output)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, command[0], &files, nullptr, command.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        fail(std::string("cannot start ") + command[0] + ": " + std::strerror(error));
    return pid;
}

void pressEnter()
{
    std::vector<char *> xdotool{const_cast<char *>("xdotool"), const_cast<char *>("key"), const_cast<char *>("Return"),
                                nullptr};
    const pid_t pid = start(xdotool, "/dev/null");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("xdotool could not press Enter");
}

} // namespace

int main(int argc, char **argv)
{
    Options options = parse(argc, argv);
    Display display;

    const double started = seconds();
    const pid_t pid = start(options.command, "/dev/null");
    const double deadline = started + 30;
    bool gone = false;
    const auto check = [&](xcb_generic_event_t *event, const char *waitingFor) {
        if (!event) {
            kill(pid, SIGKILL);
            fail(std::string("timed out waiting for ") + waitingFor);
        }
    };

    // The Nth top-level window mapped, then the ping answered.
    xcb_window_t window = 0;
    for (int mapped = 0; mapped < options.windows;) {
        xcb_generic_event_t *event = display.next(deadline);
        check(event, "the windows");
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
            if (map->event == display.root() && !map->override_redirect) {
                window = map->window;
                ++mapped;
            }
        }
        std::free(event);
    }
    display.ping(window);
    for (bool answered = false; !answered;) {
        xcb_generic_event_t *event = display.next(deadline);
        check(event, "the answer to the ping");
        answered = display.isPong(event, window);
        std::free(event);
    }
    const double startup = seconds() - started;
    const double startupCpu = cpuNanoseconds(pid);

    if (options.enter) {
        pressEnter();
        for (bool closed = false; !closed;) {
            xcb_generic_event_t *event = display.next(seconds() + 10);
            check(event, "the window to close after Enter");
            closed = (event->response_type & 0x7f) == XCB_UNMAP_NOTIFY
                  && reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window == window;
            std::free(event);
        }
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    double idleCpu = 0;
    if (options.idleSeconds > 0) {
        const double before = cpuNanoseconds(pid);
        std::this_thread::sleep_for(std::chrono::duration<double>(options.idleSeconds));
        idleCpu = cpuNanoseconds(pid) - before;
    }

    int status = 0;
    rusage usage{};
    if (waitpid(pid, &status, WNOHANG) == pid)
        gone = true;
    if (gone)
        fail("the program ended by itself");
    kill(pid, SIGTERM);
    wait4(pid, &status, 0, &usage);

    std::printf("startup_ms=%.1f startup_cpu_ms=%.1f rss_kb=%ld idle_cpu_ms=%.2f\n", startup * 1000, startupCpu / 1e6,
                usage.ru_maxrss, idleCpu / 1e6);
    return 0;
}
