// CGLRender: one OpenGL rendering context with its pixel format and palette, and the process-wide
// GL settings of the profile section "View\OpenGL" that the display code consults. A context draws
// into a memory surface of its own or into the window the instance was made for.
#pragma once

#include "AfxTypes.h"
#include "Gdi.h"

#include <functional>
#include <memory>
#include <vector>

class CGLContext;
struct HWND__;

// The 40-byte pixel-format record, field for field.
struct PIXELFORMATDESCRIPTOR {
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
};

constexpr DWORD PFD_DOUBLEBUFFER = 0x1;
constexpr DWORD PFD_STEREO = 0x2;
constexpr DWORD PFD_DRAW_TO_WINDOW = 0x4;
constexpr DWORD PFD_DRAW_TO_BITMAP = 0x8;
constexpr DWORD PFD_SUPPORT_GDI = 0x10;
constexpr DWORD PFD_SUPPORT_OPENGL = 0x20;
constexpr DWORD PFD_GENERIC_FORMAT = 0x40;
constexpr DWORD PFD_NEED_PALETTE = 0x80;
constexpr DWORD PFD_DOUBLEBUFFER_DONTCARE = 0x40000000;
constexpr DWORD PFD_DEPTH_DONTCARE = 0x20000000;
constexpr BYTE PFD_TYPE_RGBA = 0;
constexpr BYTE PFD_TYPE_COLORINDEX = 1;
constexpr BYTE PFD_MAIN_PLANE = 0;

// A logical palette: version 0x300 and one entry per colour index.
struct CGLPalette {
    WORD version = 0x300;
    std::vector<PALETTEENTRY> entries;
};

class CGLRender {
public:
    // Loads the GL settings when it is the first instance of the process. Without a window the
    // context draws into memory.
    CGLRender() : CGLRender(nullptr) {}
    explicit CGLRender(HWND__* window);
    ~CGLRender();
    CGLRender(const CGLRender&) = delete;
    CGLRender& operator=(const CGLRender&) = delete;

    // The descriptor a new instance requests: the window flags with the generic bit unless the
    // accelerator is wanted, or the bitmap flags without a window; depth bits from "Depth Bits".
    static PIXELFORMATDESCRIPTOR RequestedFormat(bool hasWindow);

    // 1 when the context was made on a width by height memory surface and is current, else 0.
    int Create(int width, int height);
    // 1 when the context was made on the instance's window and is current, else 0 after the
    // setup message; the reason goes to the trace log.
    int Create();
    // 1 when the context is current afterwards.
    int MakeCurrent();
    // Clears the GL error flag and leaves no context current.
    int RestorePrevious();
    void SetDefaultState();
    // Shows the frame: swaps a window's buffers, flushes a memory surface.
    void SwapBuffers();
    // Shows or hides a window's surface over the window's own painting; kept for a context made later.
    void ShowSurface(bool shown);
    // Runs draw over the frame SwapBuffers showed last and shows what it changed; 0, running nothing, when the
    // surface no longer holds that frame.
    int DrawOverShownFrame(const std::function<void()>& draw);
    // Whether the surface still holds the colours of the frame SwapBuffers showed last.
    bool KeepsShownFrame() const;
    // TRUE once Create has made the context.
    BOOL HasContext() const { return m_context != nullptr; }
    // The surface size in pixels; 0 by 0 before Create.
    void GetSurfaceSize(int& width, int& height) const;
    // Gives a memory surface the new size (a window's follows the window); 1 on success.
    int ResizeSurface(int width, int height);
    // Makes this context use other's display-list space; call it before compiling lists here.
    int ShareLists(CGLRender& other);
    // Draws into a new width × height memory surface, current afterwards, until EndMemorySurface gives
    // the instance's own context back. 0, changing nothing, without a context, while a memory surface
    // is in use or when none can be made. Its display-list space is a new one.
    int BeginMemorySurface(int width, int height);
    void EndMemorySurface();

    // Builds the palette entries for pfd once; 1 also when they exist already.
    int MakePalette(const PIXELFORMATDESCRIPTOR* pfd = nullptr);
    // Builds the palette entries and the GDI palette when the set format needs one.
    void CreateRGBPalette(const PIXELFORMATDESCRIPTOR& setFormat);
    // Selects the palette into dc as the foreground palette and realises it, then selects the
    // previous palette back; nothing without a palette.
    void RealizePalette(CDC* dc);

    // Candidate's match with the request: 0 when the generic bits differ, else up to 17.
    static int ScoreFormat(const PIXELFORMATDESCRIPTOR& requested, const PIXELFORMATDESCRIPTOR& candidate);
    // The 1-based index of the best-scoring of formats (the lowest on a tie) with its descriptor
    // copied over requested; 0 when none scores above 0.
    static int ChooseByScore(PIXELFORMATDESCRIPTOR& requested, const std::vector<PIXELFORMATDESCRIPTOR>& formats);

    const PIXELFORMATDESCRIPTOR& Requested() const { return m_pfd; }
    int FormatIndex() const { return m_formatIndex; }
    int MaxTextureSize() const { return m_maxTextureSize; }
    const CGLPalette* Palette() const { return m_paletteEntries.get(); }
    const CPalette* GdiPalette() const { return m_palette.get(); }

private:
    // Makes context this instance's and current, then reads what the context offers.
    int Bind(std::unique_ptr<CGLContext> context);

    HWND__* m_window = nullptr;
    std::unique_ptr<CGLContext> m_context;
    // The instance's own context while a memory surface draws.
    std::unique_ptr<CGLContext> m_parkedContext;
    std::unique_ptr<CGLPalette> m_paletteEntries;
    std::unique_ptr<CPalette> m_palette;
    PIXELFORMATDESCRIPTOR m_pfd;
    int m_formatIndex = 0;
    int m_maxTextureSize = 0;
    bool m_surfaceShown = true;
};

// The settings by index, in the order of their profile names.
enum GLSettingIndex {
    kGLAccelerator = 0,
    kGLShareList,
    kGLVertexArray,
    kGLTriangleStrip,
    kGLLogicOperation,
    kGLPixelBlend,
    kGLAntialias,
    kGLCullFace,
    kGLPolygonOffset,
    kGLDepthBits,
    kGLSettingCount
};

// The in-memory value of settings 0 to 7; 0 for any other index.
int GetGLSetting(int index);
// The stored value of settings 0 to 8 (default: the in-memory value), memory unchanged; index 9
// reads the stored "Depth Bits" into memory.
int GetGLSettingValue(int index);
// Stores settings 0 to 8; index 9 stores the in-memory "Depth Bits". Memory is unchanged.
void SetGLSettingValue(int index, int value);
// Every setting from the profile; with the accelerator on, logic operations are on in memory.
void LoadGLSettings();
// Sets the in-memory value of settings 0 to 9, as the preview renderer does while it renders.
void SetGLSetting(int index, int value);
