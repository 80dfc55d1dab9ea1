// Inside the framework layer: what the window layer needs of a device context -- lending it a
// window's client image to draw into.
#pragma once

#include "Gdi.h"

#include <QImage>

struct AfxDCAccess {
    // Exchanges the DC's image with the given one.
    static void SwapImage(CDC& dc, QImage& image);
    static QImage& ImageOf(CDC& dc);
};
