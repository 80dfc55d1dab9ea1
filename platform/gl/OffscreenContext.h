// COffscreenContext: an OpenGL RGBA context that draws into memory, for printing, image capture,
// previews and tests. It is made current when created and released when destroyed.
#pragma once

#include "GLContext.h"

#include <memory>
#include <vector>

class COffscreenContext : public CGLContext {
public:
    COffscreenContext(int width, int height, int depthBits = 24);
    ~COffscreenContext() override;

    bool IsValid() const override;
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    // The drawing surface: RGBA bytes, bottom row first.
    const unsigned char* Pixels() const { return m_pixels.data(); }

    bool Resize(int width, int height) override;
    bool MakeCurrent() override;
    bool IsCurrent() const override;
    bool Release() override { return ReleaseCurrent(); }
    // Leaves the thread without a current memory context.
    static bool ReleaseCurrent();
    void SwapBuffers() override;

    bool ShareListsOf(const CGLContext& master) override;
    // The memory keeps a frame shown until the size or the list space changes.
    bool KeepsShownFrame() const override { return m_frameKept; }

protected:
    // The frame drawn is the one shown now.
    void NoteFrameShown() { m_frameKept = true; }

private:
    struct Context;
    std::unique_ptr<Context> m_context;
    std::vector<unsigned char> m_pixels;
    int m_width;
    int m_height;
    int m_depthBits;
    bool m_frameKept = false;
};
