// Scopes that change one piece of GL state for a block and put it back.
#pragma once

// Switches GL lighting off for a scope and restores it.
class LightingOff {
public:
    LightingOff();
    ~LightingOff();
    LightingOff(const LightingOff&) = delete;
    LightingOff& operator=(const LightingOff&) = delete;

private:
    unsigned char m_wasOn;
};

class CGLViewport;

// Drawing straight into the front buffer of a viewport, outside its frames: makes the viewport's
// context current, selects the front buffer, and switches lighting and depth testing off; afterwards
// flushes, selects the previous buffer again and releases the context. Nothing happens when the
// context cannot be made current (IsOpen is false).
class FrontBufferDrawing {
public:
    explicit FrontBufferDrawing(CGLViewport* view);
    ~FrontBufferDrawing();
    FrontBufferDrawing(const FrontBufferDrawing&) = delete;
    FrontBufferDrawing& operator=(const FrontBufferDrawing&) = delete;

    bool IsOpen() const { return m_open; }

private:
    CGLViewport* m_view;
    bool m_open;
    int m_drawBuffer = 0;
};
