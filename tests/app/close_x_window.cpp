// Closes a program's window as a desktop does: waits for a shown top-level
// window of the given title on $DISPLAY and sends it WM_DELETE_WINDOW.
// Exit code 0 once sent, 1 when no such window came within the time limit,
// 2 with no display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Polls the display until a matching window turns up, sends it one client message and ends. The
// atoms are looked up once in main and handed down to Find, which on each pass walks the root's
// children and takes the first that is viewable, bears exactly the wanted title and accepts the
// delete request.
struct Atoms {
    Atom protocols;
    Atom deleteWindow;
    Atom netName;
    Atom utf8;
};

std::string Title(Display* display, Window window, const Atoms& atoms)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    // The length is in 32-bit units, so 1024 reads at most 4096 bytes. A property that is missing
    // or of another type leaves the title empty.
    if (XGetWindowProperty(display, window, atoms.netName, 0, 1024, False, atoms.utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    return title;
}

bool TakesDelete(Display* display, Window window, const Atoms& atoms)
{
    Atom* protocols = nullptr;
    int count = 0;
    bool takes = false;
    // The list is allocated only when the call succeeds, so it is freed only here. A window
    // without the property counts as not taking the request.
    if (XGetWMProtocols(display, window, &protocols, &count) != 0) {
        for (int i = 0; i < count; ++i) takes = takes || protocols[i] == atoms.deleteWindow;
        XFree(protocols);
    }
    return takes;
}

// With no window manager, top-level windows are the root's children.
Window Find(Display* display, const std::string& title, const Atoms& atoms)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    // A failed query looks like no window found, and main tries again.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) return 0;
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) == 0) continue;
        // A window that exists but is not mapped yet is passed over, so a later pass can find it
        // once shown.
        if (attributes.map_state != IsViewable) continue;
        if (Title(display, children[i], atoms) == title && TakesDelete(display, children[i], atoms))
            found = children[i];
    }
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TITLE\n", argv[0]);
        // A wrong argument count shares exit code 2 with a missing display.
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "close_x_window: cannot open the display\n");
        return 2;
    }
    const Atoms atoms{XInternAtom(display, "WM_PROTOCOLS", False), XInternAtom(display, "WM_DELETE_WINDOW", False),
                      XInternAtom(display, "_NET_WM_NAME", False), XInternAtom(display, "UTF8_STRING", False)};
    // The steady clock keeps the 60 seconds unaffected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        if (const Window window = Find(display, argv[1], atoms)) {
            XEvent event;
            std::memset(&event, 0, sizeof event);
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = atoms.protocols;
            // Format 32 makes the data an array of longs: the protocol first, then the time stamp.
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(atoms.deleteWindow);
            event.xclient.data.l[1] = CurrentTime;
            // With an empty event mask the event goes to the client that created the window.
            XSendEvent(display, window, False, NoEventMask, &event);
            // Closing the connection also flushes the queued event; without a flush the process
            // could end before it is sent.
            XCloseDisplay(display);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::fprintf(stderr, "close_x_window: no window \"%s\" was shown\n", argv[1]);
    XCloseDisplay(display);
    return 1;
}
