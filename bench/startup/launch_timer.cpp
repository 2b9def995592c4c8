// Times one start of a program under X: from exec to its exit (with its peak resident memory), or,
// with --map TITLE, from exec to the mapping of its first window titled TITLE (the program is then
// ended). Prints "<milliseconds> <peak RSS in KiB>"; the RSS is 0 with --map.
//   launch_timer [--map TITLE] -- PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string windowTitle(Display *display, Window window)
{
    std::string title;
    XTextProperty name;
    if (XGetWMName(display, window, &name) && name.value) {
        title.assign(reinterpret_cast<const char *>(name.value), name.nitems);
        XFree(name.value);
    }
    return title;
}

// A window may be gone by the time its title is asked for (the splash): that is no error here.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

int usage()
{
    std::fprintf(stderr, "usage: launch_timer [--map TITLE] -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const char *mapTitle = nullptr;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--map") == 0 && first + 1 < argc)
            mapTitle = argv[++first];
        else if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        } else
            return usage();
    }
    if (first >= argc)
        return usage();

    Display *display = nullptr;
    if (mapTitle) {
        display = XOpenDisplay(nullptr);
        if (!display) {
            std::fprintf(stderr, "launch_timer: no X display\n");
            return 2;
        }
        XSetErrorHandler(ignoreErrors);
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
    }

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }

    double ms = -1;
    int status = 0;
    rusage usage {};
    if (display) {
        // A program that ends before a window with the title was seen mapped (or whose window is
        // gone before its title could be read) is a failed run, not a wait without end.
        const int connection = ConnectionNumber(display);
        while (ms < 0) {
            while (ms < 0 && XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == MapNotify && windowTitle(display, event.xmap.window) == mapTitle)
                    ms = msSince(start);
            }
            if (ms >= 0)
                break;
            if (wait4(child, &status, WNOHANG, &usage) == child) {
                std::fprintf(stderr, "launch_timer: %s ended before its window was seen\n", argv[first]);
                return 1;
            }
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(connection, &readable);
            timeval wait { 0, 10000 };
            select(connection + 1, &readable, nullptr, nullptr, &wait);
        }
        kill(child, SIGTERM);
    }
    wait4(child, &status, 0, &usage);
    if (ms < 0)
        ms = msSince(start);
    std::printf("%.2f %ld\n", ms, display ? 0L : usage.ru_maxrss);
    return 0;
}
