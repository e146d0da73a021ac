// Closing a blocked window on the window system's request (X11).
#include "platform/qt/close_request.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#ifdef VOWLIX_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace vowlix {
namespace {

#ifdef VOWLIX_XCB
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}
#endif

}  // namespace

CloseRequestWatch::CloseRequestWatch(QWidget& window) : window_(&window)
{
#ifdef VOWLIX_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    // The atoms are the same for the whole session: asked once.
    static const xcb_atom_t protocols = Atom(x11->connection(), "WM_PROTOCOLS");
    static const xcb_atom_t deleteWindow = Atom(x11->connection(), "WM_DELETE_WINDOW");
    protocols_ = protocols;
    deleteWindow_ = deleteWindow;
    windowId_ = static_cast<std::uint32_t>(window.winId());
    QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

CloseRequestWatch::~CloseRequestWatch()
{
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeNativeEventFilter(this);
}

bool CloseRequestWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/)
{
#ifdef VOWLIX_XCB
    if (eventType != "xcb_generic_event_t" || windowId_ == 0) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->window != windowId_ || client->type != protocols_ || client->format != 32 ||
        client->data.data32[0] != deleteWindow_) {
        return false;
    }
    // Qt goes on to drop the request; the close follows once this event
    // is handled, as the user's own would.
    QTimer::singleShot(0, window_, [window = window_] {
        if (window) window->close();
    });
#else
    (void)eventType;
    (void)message;
#endif
    return false;
}

}  // namespace vowlix
