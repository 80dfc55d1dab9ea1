// CGLContext: an OpenGL compatibility context and the surface it draws into, whether memory
// (COffscreenContext) or a window (CGLWindowContext). Contexts are made current on the
// user-interface thread only.
//
// Contexts that share display lists form one list space. A list name means something only in its
// space: drawing code that keeps compiled lists notes the space they were compiled in.
#pragma once

#include <functional>

// A list space's number; numbers are never used again, 0 is none.
using GLListSpace = unsigned long long;

class CGLContext {
public:
    virtual ~CGLContext();

    GLListSpace ListSpace() const { return m_listSpace; }
    // The list space of the context current on this thread; 0 when none of these contexts is.
    static GLListSpace CurrentListSpace();
    // Whether a context of the space still exists; the lists of a space go with its last context.
    static bool IsListSpaceAlive(GLListSpace space);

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
    // A window's surface lies over the window's own painting while shown; hidden, the window shows
    // what it paints itself. A memory surface has nothing to hide.
    virtual void ShowSurface(bool shown) {}
    // Runs draw, current, over the last frame SwapBuffers showed, its colours and depths as they were, and
    // shows the rows the drawing changed in place of the same rows shown. False, running nothing, when the
    // surface no longer holds that frame or shows nothing of its own.
    virtual bool DrawOverShownFrame(const std::function<void()>& draw) { return false; }
    // Whether the surface still holds the colours of the last frame SwapBuffers showed, so that the next frame may
    // draw only a part of it anew.
    virtual bool KeepsShownFrame() const { return false; }

protected:
    CGLContext();
    CGLContext(const CGLContext&) = delete;
    CGLContext& operator=(const CGLContext&) = delete;

    // This context now uses master's display lists.
    void JoinListSpace(const CGLContext& master);
    // Notes the context, or none, that a successful make-current or release left current.
    static void NoteCurrent(const CGLContext* context);

private:
    GLListSpace m_listSpace;
};
