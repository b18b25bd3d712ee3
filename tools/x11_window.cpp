/*
 * Sends one window a WM_DELETE_WINDOW client message over an xcb connection that lives only for
 * the call. Without ORVIK_TOUR_XCB the same function compiles to a stub that reports false.
 */
#include "x11_window.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#ifdef ORVIK_TOUR_XCB
#include <xcb/xcb.h>
#endif

namespace orvik::tour {

#ifdef ORVIK_TOUR_XCB

namespace {

struct Connection {
    Connection() : connection(xcb_connect(nullptr, nullptr)) {}
    ~Connection() { xcb_disconnect(connection); }
    // xcb_connect returns an object even when connecting fails, so the error state has to be asked
    // for as well as the pointer.
    bool usable() const { return connection && !xcb_connection_has_error(connection); }
    xcb_atom_t atom(const char* name) const
    {
        // The caller owns an xcb reply and must release it with free, hence the deleter.
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr),
            &std::free);
        return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    }

    xcb_connection_t* connection;
};

}  // namespace

bool requestClose(quintptr window)
{
    const Connection x;
    if (!x.usable())
        return false;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = x.atom("WM_PROTOCOLS");
    message.data.data32[0] = x.atom("WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events that client selected.
    xcb_send_event(x.connection, 0, static_cast<xcb_window_t>(window), XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // A round trip before the connection goes: the server has then carried
    // out the request, which a connection closed at once may not see done.
    std::free(xcb_get_input_focus_reply(x.connection, xcb_get_input_focus(x.connection), nullptr));
    return !xcb_connection_has_error(x.connection);
}

#else

bool requestClose(quintptr)
{
    return false;
}

#endif

}  // namespace orvik::tour
