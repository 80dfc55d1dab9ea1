// COffscreenContext: an OpenGL RGBA context that draws into memory, for printing, image capture,
// previews and tests. It is made current when created and released when destroyed.
#pragma once

#include <memory>
#include <vector>

class COffscreenContext {
public:
    COffscreenContext(int width, int height);
    ~COffscreenContext();
    COffscreenContext(const COffscreenContext&) = delete;
    COffscreenContext& operator=(const COffscreenContext&) = delete;

    // False when no context could be made or made current.
    bool IsValid() const { return m_current; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // The drawing surface: RGBA bytes, bottom row first.
    const unsigned char* Pixels() const { return m_pixels.data(); }

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    std::vector<unsigned char> m_pixels;
    int m_width;
    int m_height;
    bool m_current = false;
};
