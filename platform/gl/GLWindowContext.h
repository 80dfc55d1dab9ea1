// CGLWindowContext: an OpenGL compatibility-profile context drawing into a framework window
// (CWnd::m_hWnd). The GL surface is a child filling the window and following its size.
//
// Without a graphical application object, or on a platform that offers no OpenGL (Qt's offscreen
// platform without a display), no context is made: IsValid is false and Error says why.
#pragma once

#include "GLContext.h"

#include <memory>
#include <string>

struct HWND__;

struct GLWindowFormat {
    int depthBits = 32;
    int stencilBits = 0;
    bool doubleBuffer = true;
};

class CGLWindowContext : public CGLContext {
public:
    CGLWindowContext(HWND__* window, const GLWindowFormat& format);
    ~CGLWindowContext() override;

    bool IsValid() const override;
    const std::string& Error() const { return m_error; }
    // The format the platform gave, which may differ from the one asked for.
    GLWindowFormat Format() const;

    bool MakeCurrent() override;
    bool IsCurrent() const override;
    bool Release() override;
    void SwapBuffers() override;
    int Width() const override;
    int Height() const override;
    bool Resize(int width, int height) override { return true; }
    bool ShareListsOf(const CGLContext& master) override;
    void ShowSurface(bool shown) override;
    // The window's buffers do not keep the frame shown: it is kept in memory at the swap while drawings over it
    // are asked for, so the first one asked over a frame not kept draws nothing. Where GLX copies a part of the
    // back buffer, only the part drawn over is shown anew; elsewhere the whole frame is swapped.
    bool DrawOverShownFrame(const std::function<void()>& draw) override;

private:
    struct Surface;
    std::unique_ptr<Surface> m_surface;
    std::string m_error;
};
