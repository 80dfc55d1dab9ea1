// CGLContext: an OpenGL compatibility context and the surface it draws into, whether memory
// (COffscreenContext) or a window (CGLWindowContext). Contexts are made current on the
// user-interface thread only.
#pragma once

class CGLContext {
public:
    virtual ~CGLContext() = default;

    // False when no context could be made.
    virtual bool IsValid() const = 0;
    // Makes this context the thread's current one; true when it is current afterwards.
    virtual bool MakeCurrent() = 0;
    virtual bool IsCurrent() const = 0;
    // Leaves the thread without a current context.
    virtual bool Release() = 0;
    // Shows what was drawn: a window swaps its buffers, memory is flushed.
    virtual void SwapBuffers() = 0;
    // The surface size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Gives a memory surface the size, its pixels cleared; a window's surface follows the window and is
    // left alone. Stays current when it was. False when the size cannot be had.
    virtual bool Resize(int width, int height) = 0;
    // Replaces the context by one that uses master's display-list space; lists of this context are
    // lost, so call it before compiling any. Stays current when it was. False on failure or when
    // master is another kind of context.
    virtual bool ShareListsOf(const CGLContext& master) = 0;

protected:
    CGLContext() = default;
    CGLContext(const CGLContext&) = delete;
    CGLContext& operator=(const CGLContext&) = delete;
};
