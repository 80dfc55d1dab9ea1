/*
 * Keeps the process-wide OpenGL settings and gives each CGLRender a GL context on a window or in
 * memory. The first constructor to run loads the settings from the registry, and each constructor
 * works out the pixel format to ask for. Both Create methods make a context and pass it to Bind,
 * which leaves it current on success. Later GL work belongs between MakeCurrent and
 * RestorePrevious. BeginMemorySurface parks the context and puts a memory one in its place until
 * EndMemorySurface brings it back.
 */
#include "Lib/GLRender.h"

#include "GLWindowContext.h"
#include "ImageWindowContext.h"
#include "MessageService.h"
#include "OffscreenContext.h"
#include "Registry.h"

#include <GL/gl.h>

namespace {

constexpr const char* kSection = "View\\OpenGL";
constexpr const char* kTraceSource = "Modeler\\Lib\\GLRender";

// Registry value names, in the same order as the defaults in g_glSettings; one index addresses
// both arrays.
const char* const kSettingNames[kGLSettingCount] = {
    "Use Accelerator", "Use Share list",  "Use Vertex array", "Use Triangle strip", "Use Logic operation",
    "Use Pixel blend", "Use Antialias",   "Use Cull face",    "Use Polygon offset", "Depth Bits",
};

// Shared by every CGLRender in the process, so a change reaches renders that already exist.
int g_glSettings[kGLSettingCount] = {0, 1, 1, 1, 0, 0, 0, 1, 1, 32};
// Cleared by the first CGLRender, so later renders do not overwrite values changed with
// SetGLSetting.
bool g_settingsToLoad = true;

const PIXELFORMATDESCRIPTOR kTemplateFormat = {
    sizeof(PIXELFORMATDESCRIPTOR), 1, PFD_DOUBLEBUFFER | PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL, PFD_TYPE_RGBA, 24,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, PFD_MAIN_PLANE, 0, 0, 0, 0,
};

void ShowSetupError(const char* text)
{
    ShowMessageBox(text, "ERROR", MB_OK);
}

// Takes one colour channel out of a palette index and spreads it over 0 to 255. For index 173 with
// 3 bits at shift 3, 173 >> 3 is 21, 21 & 7 is 5, and the table gives 182. Channels of any width
// other than 1, 2 or 3 bits give 0.
BYTE Component(int index, int bits, int shift)
{
    static const BYTE oneBit[] = {0, 255};
    static const BYTE twoBits[] = {0, 85, 170, 255};
    static const BYTE threeBits[] = {0, 36, 73, 109, 146, 182, 219, 255};
    const int value = index >> shift;
    switch (bits) {
    case 1: return oneBit[value & 1];
    case 2: return twoBits[value & 3];
    case 3: return threeBits[value & 7];
    default: return 0;
    }
}

// The system colours an 8-bit 3-3-2 palette keeps at fixed indices.
struct FixedColour {
    int index;
    BYTE red, green, blue;
};
const FixedColour kSystemColours[] = {
    {3, 128, 0, 0},       {24, 0, 128, 0},      {27, 128, 128, 0},    {64, 0, 0, 128},
    {67, 128, 0, 128},    {88, 0, 128, 128},    {173, 192, 192, 192}, {181, 192, 220, 192},
    {236, 166, 202, 240}, {247, 255, 251, 240}, {164, 160, 160, 164}, {91, 128, 128, 128},
};

// The one format a memory surface offers: RGBA bytes with the requested depth bits.
PIXELFORMATDESCRIPTOR MemoryFormat(const PIXELFORMATDESCRIPTOR& requested)
{
    PIXELFORMATDESCRIPTOR pfd {};
    pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL | PFD_GENERIC_FORMAT;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cRedBits = 8;
    pfd.cGreenBits = 8;
    pfd.cGreenShift = 8;
    pfd.cBlueBits = 8;
    pfd.cBlueShift = 16;
    pfd.cAlphaBits = 8;
    pfd.cAlphaShift = 24;
    pfd.cDepthBits = requested.cDepthBits;
    pfd.cStencilBits = 8;
    pfd.iLayerType = PFD_MAIN_PLANE;
    return pfd;
}

} // namespace

int GetGLSetting(int index)
{
    return index >= 0 && index <= 7 ? g_glSettings[index] : 0;
}

void SetGLSetting(int index, int value)
{
    if (index >= 0 && index < kGLSettingCount)
        g_glSettings[index] = value;
}

// Reads the stored value from the registry, with the value in memory as the starting point. The
// value in memory stays as it is, except for the depth bits, which are read straight into
// g_glSettings.
int GetGLSettingValue(int index)
{
    CRegistry registry;
    if (index == kGLDepthBits) {
        registry.ReadInt(kSection, kSettingNames[kGLDepthBits], &g_glSettings[kGLDepthBits]);
        return g_glSettings[kGLDepthBits];
    }
    if (index < 0 || index > 8)
        return 0;
    int value = g_glSettings[index];
    registry.ReadInt(kSection, kSettingNames[index], &value);
    return value;
}

void SetGLSettingValue(int index, int value)
{
    CRegistry registry;
    if (index == kGLDepthBits)
        registry.WriteInt(kSection, kSettingNames[kGLDepthBits], g_glSettings[kGLDepthBits]);
    else if (index >= 0 && index <= 8)
        registry.WriteInt(kSection, kSettingNames[index], value);
}

void LoadGLSettings()
{
    CRegistry registry;
    for (int index = 0; index < kGLSettingCount; ++index)
        registry.ReadInt(kSection, kSettingNames[index], &g_glSettings[index]);
    // Every system this runs on counts as a version 6 or later system.
    if (g_glSettings[kGLAccelerator])
        g_glSettings[kGLLogicOperation] = 1;
}

CGLRender::CGLRender(HWND__* window) : m_window(window)
{
    if (g_settingsToLoad) {
        LoadGLSettings();
        g_settingsToLoad = false;
    }
    m_pfd = RequestedFormat(window != nullptr);
}

CGLRender::~CGLRender()
{
    // Releases only its own context, so destroying one render does not disturb another whose
    // context is current.
    if (m_context && m_context->IsCurrent())
        m_context->Release();
}

PIXELFORMATDESCRIPTOR CGLRender::RequestedFormat(bool hasWindow)
{
    PIXELFORMATDESCRIPTOR pfd = kTemplateFormat;
    pfd.cDepthBits = BYTE(g_glSettings[kGLDepthBits]);
    if (!g_glSettings[kGLAccelerator])
        pfd.dwFlags |= PFD_GENERIC_FORMAT;
    // Replaces the flags as a whole: a request without a window loses double buffering and the
    // generic flag set just above.
    if (!hasWindow)
        pfd.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_GDI | PFD_SUPPORT_OPENGL;
    return pfd;
}

// Counts how many properties of a candidate agree with the request. A difference in the generic
// flag rules the candidate out with 0. Otherwise the score starts at 1 and gains one for each of
// eight flags and eight fields that agree, so a full match scores 17.
int CGLRender::ScoreFormat(const PIXELFORMATDESCRIPTOR& requested, const PIXELFORMATDESCRIPTOR& candidate)
{
    const DWORD differing = requested.dwFlags ^ candidate.dwFlags;
    if (differing & PFD_GENERIC_FORMAT)
        return 0;
    static const DWORD kComparedFlags[] = {
        PFD_DRAW_TO_WINDOW, PFD_DRAW_TO_BITMAP, PFD_SUPPORT_GDI,           PFD_SUPPORT_OPENGL,
        PFD_DOUBLEBUFFER,   PFD_STEREO,         PFD_DOUBLEBUFFER_DONTCARE, PFD_DEPTH_DONTCARE,
    };
    int score = 1;
    for (DWORD flag : kComparedFlags)
        score += (differing & flag) == 0;
    score += ((requested.iPixelType ^ candidate.iPixelType) & 1) == 0;
    score += requested.cColorBits == candidate.cColorBits;
    score += requested.cAlphaBits == candidate.cAlphaBits;
    score += requested.cAccumBits == candidate.cAccumBits;
    score += requested.cDepthBits == candidate.cDepthBits;
    score += requested.cStencilBits == candidate.cStencilBits;
    score += requested.cAuxBuffers == candidate.cAuxBuffers;
    score += requested.iLayerType == candidate.iLayerType;
    return score;
}

// Returns the one-based position of the best format, or 0 when none qualifies, and copies the
// winner over the request. Only a strictly higher score replaces the best, so the earliest wins a
// tie: scores 0, 12, 15, 15 return 3.
int CGLRender::ChooseByScore(PIXELFORMATDESCRIPTOR& requested, const std::vector<PIXELFORMATDESCRIPTOR>& formats)
{
    int bestScore = 0;
    int bestIndex = 0;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const int score = ScoreFormat(requested, formats[i]);
        if (score > bestScore) {
            bestScore = score;
            bestIndex = int(i) + 1;
        }
    }
    if (bestIndex)
        requested = formats[std::size_t(bestIndex) - 1];
    return bestIndex;
}

// Fills the colour table once; later calls return 1 without looking at the format they are given.
// A null format means the render's own m_pfd.
int CGLRender::MakePalette(const PIXELFORMATDESCRIPTOR* pfd)
{
    if (m_paletteEntries)
        return 1;
    if (!pfd)
        pfd = &m_pfd;
    auto palette = std::make_unique<CGLPalette>();
    // One entry for each index the colour bits can express: 8 bits give 256.
    const int count = 1 << pfd->cColorBits;
    palette->entries.resize(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        palette->entries[std::size_t(i)] = {Component(i, pfd->cRedBits, pfd->cRedShift),
                                            Component(i, pfd->cGreenBits, pfd->cGreenShift),
                                            Component(i, pfd->cBlueBits, pfd->cBlueShift), 0};
    }
    const bool is332 = pfd->cColorBits == 8 && pfd->cRedBits == 3 && pfd->cRedShift == 0 && pfd->cGreenBits == 3 &&
                       pfd->cGreenShift == 3 && pfd->cBlueBits == 2 && pfd->cBlueShift == 6;
    // The computed colours only come near the system ones. Index 173 works out as 182, 182, 170
    // and is replaced here by 192, 192, 192. The fixed indices fit this bit layout alone, hence
    // the exact test.
    if (is332) {
        for (const FixedColour& colour : kSystemColours)
            palette->entries[std::size_t(colour.index)] = {colour.red, colour.green, colour.blue, 0};
    }
    m_paletteEntries = std::move(palette);
    return 1;
}

// Makes the GDI palette only for formats that ask for one. MemoryFormat sets no PFD_NEED_PALETTE,
// so memory surfaces leave here at once and RealizePalette then does nothing.
void CGLRender::CreateRGBPalette(const PIXELFORMATDESCRIPTOR& setFormat)
{
    if (!(setFormat.dwFlags & PFD_NEED_PALETTE))
        return;
    MakePalette(&setFormat);
    if (m_palette)
        return;
    m_palette = std::make_unique<CPalette>();
    m_palette->CreatePalette(m_paletteEntries->version, m_paletteEntries->entries.data(),
                             UINT(m_paletteEntries->entries.size()));
}

void CGLRender::RealizePalette(CDC* dc)
{
    if (!m_palette)
        return;
    // A true-colour device changes no entry, so the window never needs repainting for it.
    CPalette* previous = dc->SelectPalette(m_palette.get(), FALSE);
    dc->RealizePalette();
    // Puts the earlier palette back, so the device context does not keep a reference to one this
    // object owns.
    if (previous) {
        dc->SelectPalette(previous, TRUE);
        dc->RealizePalette();
    }
}

int CGLRender::Create(int width, int height)
{
    // A memory surface offers one format, chosen without scoring as for any window-less request.
    const PIXELFORMATDESCRIPTOR setFormat = MemoryFormat(m_pfd);
    m_formatIndex = 1;
    CreateRGBPalette(setFormat);
    // The depth comes from the request by way of MemoryFormat, and m_pfd itself is not changed on
    // this path.
    auto context = std::make_unique<COffscreenContext>(width, height, setFormat.cDepthBits);
    if (!context->IsValid()) {
        ShowSetupError("::wglCreateContext failed with error 0");
        return 0;
    }
    return Bind(std::move(context));
}

int CGLRender::Create()
{
    // Without window contexts the window shows a memory context's picture instead.
    if (m_window && !GLWindowContextsAvailable()) {
        const PIXELFORMATDESCRIPTOR setFormat = MemoryFormat(m_pfd);
        m_formatIndex = 1;
        CreateRGBPalette(setFormat);
        auto context = std::make_unique<CGLImageWindowContext>(m_window, setFormat.cDepthBits);
        if (!context->IsValid()) {
            ShowSetupError("::wglCreateContext failed with error 0");
            return 0;
        }
        return Bind(std::move(context));
    }
    GLWindowFormat wanted;
    wanted.depthBits = m_pfd.cDepthBits;
    wanted.stencilBits = m_pfd.cStencilBits;
    wanted.doubleBuffer = (m_pfd.dwFlags & PFD_DOUBLEBUFFER) != 0;
    auto context = std::make_unique<CGLWindowContext>(m_window, wanted);
    if (!context->IsValid()) {
        TraceLog(kTraceSource, 0, ("no window context: " + context->Error() + "\n").c_str());
        ShowSetupError("::wglCreateContext failed with error 0");
        return 0;
    }
    // The platform gives one true-colour format; it stands in for the chosen one.
    const GLWindowFormat actual = context->Format();
    // The depth and stencil sizes really obtained replace the wanted ones, and BeginMemorySurface
    // later takes its depth from here.
    m_pfd.cDepthBits = BYTE(actual.depthBits);
    m_pfd.cStencilBits = BYTE(actual.stencilBits);
    if (!actual.doubleBuffer)
        m_pfd.dwFlags &= ~PFD_DOUBLEBUFFER;
    m_formatIndex = 1;
    CreateRGBPalette(m_pfd);
    return Bind(std::move(context));
}

// Takes ownership of a new context, applies the remembered visibility and makes it current. On
// success it stays current, and the caller has to release it with RestorePrevious. On failure the
// context is dropped, so the render behaves as if none had been created.
int CGLRender::Bind(std::unique_ptr<CGLContext> context)
{
    m_context = std::move(context);
    m_context->ShowSurface(m_surfaceShown);
    if (!MakeCurrent()) {
        ShowSetupError("CGLRender::MakeCurrent Failed with error 0");
        m_context.reset();
        return 0;
    }
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    if (!glIsEnabled(GL_VERTEX_ARRAY) || !glIsEnabled(GL_NORMAL_ARRAY) || !glIsEnabled(GL_COLOR_ARRAY))
        g_glSettings[kGLVertexArray] = 0;
    return 1;
}

void CGLRender::ShowSurface(bool shown)
{
    // Remembered because Bind applies it to a context made later. A parked context gets it too, so
    // the window surface is in the right state when it returns.
    m_surfaceShown = shown;
    for (CGLContext* context : {m_context.get(), m_parkedContext.get()})
        if (context) context->ShowSurface(shown);
}

void CGLRender::SwapBuffers()
{
    if (m_context)
        m_context->SwapBuffers();
}

int CGLRender::DrawOverShownFrame(const std::function<void()>& draw)
{
    return m_context && m_context->DrawOverShownFrame(draw) ? 1 : 0;
}

bool CGLRender::KeepsShownFrame() const
{
    return m_context && m_context->KeepsShownFrame();
}

void CGLRender::GetSurfaceSize(int& width, int& height) const
{
    width = m_context ? m_context->Width() : 0;
    height = m_context ? m_context->Height() : 0;
}

int CGLRender::ResizeSurface(int width, int height)
{
    return m_context && m_context->Resize(width, height) ? 1 : 0;
}

// Swaps a memory context in for the main one and leaves it current. It refuses when there is no
// context or one is already parked, as there is a single parking place.
int CGLRender::BeginMemorySurface(int width, int height)
{
    if (!m_context || m_parkedContext)
        return 0;
    // A request without depth bits still gets a 24-bit depth buffer.
    auto memory = std::make_unique<COffscreenContext>(width, height, m_pfd.cDepthBits ? m_pfd.cDepthBits : 24);
    if (!memory->IsValid())
        return 0;
    m_context->Release();
    m_parkedContext = std::move(m_context);
    m_context = std::move(memory);
    if (MakeCurrent())
        return 1;
    // Brings the parked context back, which also destroys the memory one. The main context was
    // released above and is not current now.
    m_context = std::move(m_parkedContext);
    return 0;
}

void CGLRender::EndMemorySurface()
{
    if (!m_parkedContext)
        return;
    // Released before the assignment below destroys it. The context that returns is not made
    // current here.
    m_context->Release();
    m_context = std::move(m_parkedContext);
}

// Does nothing when the context is already current. Calls are not counted, so one RestorePrevious
// answers any number of them.
int CGLRender::MakeCurrent()
{
    if (!m_context)
        return 0;
    if (m_context->IsCurrent())
        return 1;
    if (m_context->MakeCurrent())
        return 1;
    TraceLog(kTraceSource, 155, "GLRender::MakeCurrent() - wglMakeCurrent Failed 0\r\n");
    return 0;
}

int CGLRender::RestorePrevious()
{
    // Takes a pending error flag off the context before it is released.
    glGetError();
    if (m_context ? m_context->Release() : COffscreenContext::ReleaseCurrent())
        return 1;
    TraceLog(kTraceSource, 177, "GLRender::RestorePrevious() - wglMakeCurrent Failed 0\r\n");
    return 0;
}

// Sets lighting, depth and smoothing to known values in the current context. Frames start from it,
// and CGLViewport::ApplyFrameState then changes what its settings ask for.
void CGLRender::SetDefaultState()
{
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClearDepth(1.0);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // Keeps normals at unit length when the modelview matrix scales; lighting would otherwise
    // change with the scale.
    glEnable(GL_NORMALIZE);
    glEnable(GL_DEPTH_TEST);
    // No global ambient light: what a surface shows comes from the lights and its own emission.
    const GLfloat ambient[] = {0.0f, 0.0f, 0.0f, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_POINT_SMOOTH);
    glDisable(GL_POLYGON_SMOOTH);
    glHint(GL_FOG_HINT, GL_FASTEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_FASTEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_FASTEST);
    glHint(GL_POLYGON_SMOOTH_HINT, GL_FASTEST);
}

int CGLRender::ShareLists(CGLRender& other)
{
    if (m_context && other.m_context && m_context->ShareListsOf(*other.m_context))
        return 1;
    TraceLog(kTraceSource, 429, "error : the display lists cannot be shared \n");
    return 0;
}
