// Pictures painted into a window from outside its own painting, as an output device draws straight
// into a window while it works (a render showing its rows as they come). The picture lies over the
// window's top-left corner until the window next paints itself (a repaint it asks for, or an
// exposure); that paint drops it.
#pragma once

#include "AfxTypes.h"
#include "Wnd.h"

#include <cstddef>

// TRUE for the handle of a window that exists.
BOOL AfxIsWindow(HWND window);
// Takes width × height RGBA pixels (rows from the top, stride bytes apart; alpha is not shown) as
// the window's picture and paints the changed rectangle (inclusive; null: the whole picture) at once.
// A picture of another size replaces the old one whole. FALSE, changing nothing, for a window that
// does not exist, an empty size or null pixels.
BOOL AfxPaintWindowPicture(HWND window, int width, int height, const BYTE* rgba, size_t stride,
                           const RECT* changed);
// TRUE while the window shows a picture painted from outside.
BOOL AfxHasWindowPicture(HWND window);
