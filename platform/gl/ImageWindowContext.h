// CGLImageWindowContext: a window's OpenGL drawing where the platform offers no window contexts
// (Qt's offscreen platform, a display without OpenGL): the context draws into memory, follows the
// window's client size, and SwapBuffers shows the picture as the window's client image, so that
// the window shows what a window context would.
//
// Every viewport of a run uses one kind: window contexts when the platform gives them, else these.
#pragma once

#include "OffscreenContext.h"

#include <vector>

struct HWND__;

class CGLImageWindowContext : public COffscreenContext {
public:
    CGLImageWindowContext(HWND__* window, int depthBits);

    // Made current at the window's present client size.
    bool MakeCurrent() override;
    // Shows the picture in the window, unless the surface is hidden.
    void SwapBuffers() override;
    void ShowSurface(bool shown) override { m_shown = shown; }
    // The memory keeps the frame shown until the window's size changes or another frame is drawn.
    bool DrawOverShownFrame(const std::function<void()>& draw) override;

private:
    HWND__* m_window;
    bool m_shown = true;
    // The memory holds the frame SwapBuffers showed last.
    bool m_frameShown = false;
    // The picture before a drawing over it, kept from one drawing to the next for its memory.
    std::vector<unsigned char> m_before;
};

// Whether the platform makes OpenGL window contexts of the compatibility profile; decided once.
bool GLWindowContextsAvailable();
