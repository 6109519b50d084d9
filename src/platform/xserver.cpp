#include "platform/xserver.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace {

/// The content of the property _MOTIF_WM_HINTS.
struct Hints
{
    static constexpr uint32_t hasCommands = 1; ///< In flags.
    static constexpr uint32_t allBut = 1;      ///< In commands: the other bits name what is left out.
    static constexpr uint32_t length = 5;

    uint32_t flags = 0;
    uint32_t commands = 0;
    uint32_t others[length - 2] = {};
};

constexpr XServer::Commands allCommands =
    XServer::Resize | XServer::Move | XServer::Minimise | XServer::Maximise | XServer::Close;

xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

/// Waits for the reply to a request; null if that has failed.
template<typename Reply, typename Cookie>
auto await(Reply *(*replyTo)(xcb_connection_t *, Cookie, xcb_generic_error_t **), Cookie request)
{
    return std::unique_ptr<Reply, void (*)(void *)>(replyTo(connection(), request, nullptr), std::free);
}

xcb_atom_t hintsAtom()
{
    constexpr std::string_view name = "_MOTIF_WM_HINTS";
    const auto reply =
        await(xcb_intern_atom_reply, xcb_intern_atom(connection(), false, name.size(), name.data()));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Hints hintsOf(QWidget &window)
{
    const auto reply =
        await(xcb_get_property_reply, xcb_get_property(connection(), false, window.winId(), hintsAtom(),
                                                       XCB_ATOM_ANY, 0, Hints::length));
    Hints hints;
    if (reply && xcb_get_property_value_length(reply.get()) == sizeof hints)
        std::memcpy(&hints, xcb_get_property_value(reply.get()), sizeof hints);
    return hints;
}

} // namespace

XServer::Commands XServer::commands(QWidget &window)
{
    const Hints hints = connection() && window.isWindow() ? hintsOf(window) : Hints();
    if (!(hints.flags & Hints::hasCommands))
        return allCommands;
    return Commands::fromInt(hints.commands & Hints::allBut ? ~hints.commands : hints.commands) & allCommands;
}

void XServer::setCommands(QWidget &window, Commands commands)
{
    if (!connection() || !window.isWindow())
        return;
    Hints hints = hintsOf(window);
    hints.flags |= Hints::hasCommands;
    hints.commands = commands.toInt();
    const xcb_atom_t atom = hintsAtom();
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, window.winId(), atom, atom, 32, Hints::length,
                        &hints);
    catchUp();
}

void XServer::setScreenSaverActive(bool active)
{
    if (!connection())
        return;
    const auto saver = await(xcb_get_screen_saver_reply, xcb_get_screen_saver(connection()));
    if (!saver)
        return;
    // The server knows "off" only as a delay of 0, and so forgets the user's own.
    static int16_t delay = -1; // The server's default.
    if (saver->timeout != 0)
        delay = int16_t(saver->timeout);
    xcb_set_screen_saver(connection(), active ? delay : 0, int16_t(saver->interval), saver->prefer_blanking,
                         saver->allow_exposures);
    catchUp();
}

void XServer::catchUp()
{
    if (connection())
        await(xcb_get_input_focus_reply, xcb_get_input_focus(connection()));
}
