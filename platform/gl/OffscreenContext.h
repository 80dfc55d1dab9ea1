// COffscreenContext: an OpenGL RGBA context that draws into memory, for printing, image capture,
// previews and tests. It is made current when created and released when destroyed.
#pragma once

#include <memory>
#include <vector>

class COffscreenContext {
public:
    COffscreenContext(int width, int height, int depthBits = 24);
    ~COffscreenContext();
    COffscreenContext(const COffscreenContext&) = delete;
    COffscreenContext& operator=(const COffscreenContext&) = delete;

    // False when no context could be made.
    bool IsValid() const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The drawing surface: RGBA bytes, bottom row first.
    const unsigned char* Pixels() const { return m_pixels.data(); }

    // Makes this context the thread's current one; true when it is current afterwards.
    bool MakeCurrent();
    bool IsCurrent() const;
    // Leaves the thread without a current context.
    static bool ReleaseCurrent();

    // Replaces this context by one that uses master's display-list space; lists of this context
    // are lost, so call it before compiling any. Stays current when it was. False on failure.
    bool ShareListsOf(const COffscreenContext& master);

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    std::vector<unsigned char> m_pixels;
    int m_width;
    int m_height;
    int m_depthBits;
};
