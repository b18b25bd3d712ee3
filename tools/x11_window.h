// The close request a window manager sends a window (WM_DELETE_WINDOW), for
// the tours on an X server, over a connection of its own to $DISPLAY.
#pragma once

#include <QtGlobal>

namespace orvik::tour {

// Sends window the window manager's close request; false where it cannot
// (no X server, or a build without xcb).
bool requestClose(quintptr window);

}  // namespace orvik::tour
