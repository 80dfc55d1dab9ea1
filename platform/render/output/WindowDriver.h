// The window driver's own side: the callbacks LiCallBackGet hands out, which paint the progressing
// picture into the driver's window, and the picture they paint into.
#pragma once

#include "core/Objects.h"
#include "lw/li.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace lw {

class Kit;

struct WindowPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;   // rows from the top
    int spanFirst = 0, spanLast = -1;
    int dirtyTop = -1, dirtyBottom = -1;   // rows changed since the window last showed them
    std::chrono::steady_clock::time_point lastShown;

    // A new black picture of the size, or the old one when the size is the same.
    void Resize(int newWidth, int newHeight);
    void MarkRow(int y);
    // Shows the changed rows in the window; unless forced, at most every few tens of milliseconds.
    void Show(void* window, bool force);
};

// The driver's own callbacks in the order of DriverObject's arrays.
std::array<LtCallback, kCallbackCount> WindowDriverCallbacks();

// Paints the image into the window driver's picture at its offsets and shows it. False without a window.
bool ShowImageInWindow(Kit& kit, const LtImageRec& image);

}  // namespace lw
