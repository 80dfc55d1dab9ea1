/*
 * Opens the kit's drivers for a window, a file or both, and copies what the kit draws into the
 * shared render buffer. Opening selects the drivers, installs the callbacks below and prepares the
 * buffer; during the render the callbacks write pixels and pass each event on to the window
 * driver's own callback. Closing shuts the file and tells the window that the picture is done. All
 * of this shares one state object, so there is one output at a time.
 */
#include "LwRender/RenderOutput.h"

#include "Controls.h"
#include "KitControls.h"
#include "LwRender/RenderImageBuffer.h"
#include "LwRender/RenderMessages.h"
#include "WinMessages.h"
#include "WindowPicture.h"
#include "Wnd.h"

#include <array>
#include <cstdlib>

namespace {

constexpr int kFileCreate = 2;
constexpr int kFileContinue = 34;
constexpr int kOwnDrawControl = 0xC000F;
constexpr int kOwnDrawCode = 0xC0004;

// The window driver's own callbacks, in the order they are fetched.
constexpr std::array<int32_t, 8> kCallbackIds = {LI_CALLBACK_SPAN,      LI_CALLBACK_PHASE,    LI_CALLBACK_FLUSH,
                                                 LI_CALLBACK_INTERRUPT, LI_CALLBACK_LINE,     LI_CALLBACK_PROGRESS,
                                                 LI_CALLBACK_POINT,     LI_CALLBACK_SCAN_LINE};

// The state of the one output. The size, keep flag and fetched callbacks outlive a close; the
// file, progress bar and open flags do not.
struct OutputState {
    BOOL firstUse = TRUE;
    int bufferWidth = 0;
    int bufferHeight = 0;
    // Set by OnSpan and used by OnScanLine, which is given no columns of its own.
    int spanStart = 0;
    int spanLength = 0;
    LtFile file = nullptr;
    CWnd* progressBar = nullptr;
    int progressTotal = 0;
    int open = 0;
    // The open output includes the window driver: its closing is announced to that window.
    BOOL intoWindow = FALSE;
    BOOL abortRequested = FALSE;
    BOOL keepBuffer = FALSE;
    // Same order as kCallbackIds; Own finds an entry by its position there.
    std::array<LtCallback, 8> own {};
};

OutputState g_output;

// Function must be the callback type that belongs to the id, since the cast is not checked. Gives
// null before the callbacks are fetched, and the caller then returns 0.
template <typename Function> Function Own(int32_t id)
{
    for (std::size_t i = 0; i < kCallbackIds.size(); ++i)
        if (kCallbackIds[i] == id) return reinterpret_cast<Function>(g_output.own[i]);
    return nullptr;
}

void SetBlack(int x, int y)
{
    int width = 0;
    int height = 0;
    GetRenderBufferSize(width, height);
    // Lines and points may run past the picture, so pixels outside the buffer are dropped.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    // The kit counts rows from the top, the buffer from the bottom: y 0 is the last row.
    BYTE* row = GetRenderImageRow(height - 1 - y);
    row[x * 3] = row[x * 3 + 1] = row[x * 3 + 2] = 0;
}

int OnSpan(int32_t first, int32_t last)
{
    g_output.spanStart = first;
    // Both ends belong to the span: 10 to 19 are 10 pixels.
    g_output.spanLength = last - first + 1;
    auto own = Own<LtSpanCallback>(LI_CALLBACK_SPAN);
    return own ? own(first, last) : 0;
}

int OnPhase(int32_t phase)
{
    auto own = Own<LtPhaseCallback>(LI_CALLBACK_PHASE);
    return own ? own(phase) : 0;
}

int OnInterrupt()
{
    // The request is used up here, so one request stops one render and not the next.
    if (g_output.abortRequested) {
        g_output.abortRequested = FALSE;
        return LI_ABORT;
    }
    auto own = Own<LtInterruptCallback>(LI_CALLBACK_INTERRUPT);
    return own ? own() : 0;
}

// Steps pixel by pixel with integers only, in any direction; dy is kept negative so that one error
// term serves both axes. From (0,0) to (2,1) it sets (0,0), (1,1) and (2,1).
int OnLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (int x = x1, y = y1;;) {
        SetBlack(x, y);
        // Tested after drawing, so the end point is included and a line of no length still sets
        // one pixel.
        if (x == x2 && y == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    auto own = Own<LtLineCallback>(LI_CALLBACK_LINE);
    return own ? own(x1, y1, x2, y2) : 0;
}

int OnProgress(int32_t rowsDone, int32_t rowsTotal)
{
    // The share is taken from the output height and not from rowsTotal: 50 rows of 200 show as 25.
    // The zero test guards the division.
    if (g_output.progressBar && g_output.progressTotal != 0)
        g_output.progressBar->SendMessage(PBM_SETPOS, WPARAM(rowsDone * 100 / g_output.progressTotal), 0);
    auto own = Own<LtProgressCallback>(LI_CALLBACK_PROGRESS);
    return own ? own(rowsDone, rowsTotal) : 0;
}

int OnPoint(int32_t x, int32_t y)
{
    SetBlack(x, y);
    auto own = Own<LtPointCallback>(LI_CALLBACK_POINT);
    return own ? own(x, y) : 0;
}

int OnScanLine(int32_t y, const float* rgba)
{
    int width = 0;
    int height = 0;
    GetRenderBufferSize(width, height);
    if (rgba && y >= 0 && y < height) {
        BYTE* row = GetRenderImageRow(height - 1 - y);
        BYTE* alpha = GetRenderAlphaRow(height - 1 - y);
        // The floats begin at the span's first pixel, four to each, so pixel i belongs to column
        // spanStart + i.
        for (int i = 0; i < g_output.spanLength; ++i) {
            const int x = g_output.spanStart + i;
            if (x < 0 || x >= width) continue;
            const float* pixel = rgba + 4 * i;
            // Values from 0 to 1 become 0 to 255 with the fraction cut off: 0.5 gives 127.
            row[x * 3] = BYTE(pixel[0] * 255.0f);
            row[x * 3 + 1] = BYTE(pixel[1] * 255.0f);
            row[x * 3 + 2] = BYTE(pixel[2] * 255.0f);
            alpha[x] = BYTE(pixel[3] * 255.0f);
        }
    }
    auto own = Own<LtScanLineCallback>(LI_CALLBACK_SCAN_LINE);
    return own ? own(y, rgba) : 0;
}

void InstallCallbacks(LtDriver driver)
{
    // From here on the driver calls this file's functions, which call the fetched ones in turn.
    for (const int32_t id : kCallbackIds)
        if (const LtCallback callback = RenderOutputCallback(id)) LiDriverSetCallBack(driver, id, callback);
    SetKitControl(kOwnDrawControl, LI_VALUE_CODE, kOwnDrawCode);
}

// The window driver must be current.
void FetchOwnCallbacks()
{
    // Fetched once, before the first InstallCallbacks. Fetching later would return this file's own
    // functions, and each would then call itself without end.
    if (!g_output.firstUse) return;
    for (std::size_t i = 0; i < kCallbackIds.size(); ++i) g_output.own[i] = LiCallBackGet(kCallbackIds[i]);
    g_output.firstUse = FALSE;
}

void SetHandleControl(LtDriver driver, int32_t id, void* handle)
{
    LtValue value {};
    value.type = LI_VALUE_HANDLE;
    value.u.h = handle;
    LiDriverSetControl(driver, id, &value);
}

void SetSizeControls(LtDriver driver, int width, int height)
{
    LtValue aspect {};
    aspect.type = LI_VALUE_REAL;
    aspect.u.r = 1.0f;
    LiDriverSetControl(driver, LI_DRIVER_PIXEL_ASPECT, &aspect);
    LtValue value {};
    value.type = LI_VALUE_CONTROL_INTEGER;
    value.u.i = width;
    LiDriverSetControl(driver, LI_DRIVER_WIDTH, &value);
    value.u.i = height;
    LiDriverSetControl(driver, LI_DRIVER_HEIGHT, &value);
}

void TakeProgressBar(CWnd* progressBar, int height)
{
    // With no bar given nothing is touched; closing the output has already dropped the bar of an
    // earlier one.
    if (!progressBar) return;
    g_output.progressBar = progressBar;
    progressBar->SendMessage(PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    progressBar->SendMessage(PBM_SETPOS, 0, 0);
    // OnProgress divides by this to get a position on the 0 to 100 scale.
    g_output.progressTotal = height;
}

// Sizes and clears the buffer for the output; 0 when it cannot be allocated.
int PrepareBuffer(int width, int height, BOOL keepContents)
{
    int bufferWidth = 0;
    int bufferHeight = 0;
    GetRenderBufferSize(bufferWidth, bufferHeight);
    // The buffer is kept when its rounded size already fits. A resize gives zeroed rows, so
    // keepContents preserves a picture only at an unchanged size.
    if (bufferWidth != RenderBufferWidth(width) || bufferHeight != height || !HasRenderBuffer()) {
        if (!ResizeRenderBuffer(width, height)) return 0;
    }
    g_output.bufferHeight = height;
    g_output.bufferWidth = RenderBufferWidth(width);
    // 255 in every byte makes the colour white and the alpha full.
    if (!keepContents) FillRenderBuffer(255);
    return 1;
}

const char* FileDriverName(int type)
{
    switch (type) {
    case kRenderOutputBmp: return "lidrvbmp";
    case kRenderOutputTiff: return "lidrvtif";
    case kRenderOutputJpeg:
    // A movie goes through the JPEG driver.
    case kRenderOutputMovie: return "lidrvjpg";
    default: return nullptr;
    }
}

}  // namespace

int OpenRenderOutput(int type, HWND window, int width, int height, const char* path, BOOL keepContents,
                     CWnd* progressBar)
{
    TakeProgressBar(progressBar, height);
    LtDriver driver = nullptr;
    if (const char* name = FileDriverName(type)) {
        driver = LiDriverFindFromName(name);
        LtFile file = LiFileOpen(path ? path : "", kFileCreate);
        if (!file) return 0;
        // The first open creates the file; the movie then needs it opened again in the continuing
        // mode.
        if (type == kRenderOutputMovie) {
            LiFileClose(file);
            file = LiFileOpen(path, kFileContinue);
            if (!file) return 0;
        }
        g_output.file = file;
        SetHandleControl(driver, LI_DRIVER_FILE, file);
    } else if (type == kRenderOutputWindow) {
        driver = LiDriverFindFromName("lidrvwin");
        SetHandleControl(driver, LI_DRIVER_WINDOW, window);
    }
    if (driver) {
        SetSizeControls(driver, width, height);
        // The driver must be current before its callbacks can be fetched, and they must be fetched
        // before ours replace them.
        LiDriverSet(driver);
        if (type == kRenderOutputWindow) FetchOwnCallbacks();
        if (window) InstallCallbacks(driver);
    }
    // With the keep flag set, the buffer is neither resized nor cleared.
    if (!g_output.keepBuffer && !PrepareBuffer(width, height, keepContents)) return 0;
    g_output.open = 1;
    // Decides whether closing sends the done message.
    g_output.intoWindow = type == kRenderOutputWindow;
    return 1;
}

int OpenRenderFileWindowOutput(HWND window, int width, int height, const char* path, BOOL keepContents,
                               CWnd* progressBar)
{
    TakeProgressBar(progressBar, height);
    const LtDriver bmp = LiDriverFindFromName("lidrvbmp");
    const LtDriver win = LiDriverFindFromName("lidrvwin");
    const LtFile file = LiFileOpen(path ? path : "", kFileCreate);
    if (!file) return 0;
    g_output.file = file;
    SetHandleControl(bmp, LI_DRIVER_FILE, file);
    SetHandleControl(win, LI_DRIVER_WINDOW, window);
    SetSizeControls(bmp, width, height);
    SetSizeControls(win, width, height);
    // Makes the window driver current just long enough to fetch its callbacks; the file driver
    // takes its place below.
    if (g_output.firstUse) {
        LiDriverSet(win);
        FetchOwnCallbacks();
    }
    LiDriverSet(bmp);
    // The file driver is the current one and the window driver runs beside it, so one render feeds
    // both.
    LiDriverEnable(win);
    if (window) InstallCallbacks(win);
    // The keep flag is not consulted here, unlike in OpenRenderOutput.
    if (!PrepareBuffer(width, height, keepContents)) return 0;
    g_output.open = 1;
    g_output.intoWindow = TRUE;
    return 1;
}

// Each function is cast to the kit's general callback type. Its signature must match the type Own
// uses for the same id.
LtCallback RenderOutputCallback(int32_t id)
{
    switch (id) {
    case LI_CALLBACK_SPAN: return reinterpret_cast<LtCallback>(&OnSpan);
    case LI_CALLBACK_PHASE: return reinterpret_cast<LtCallback>(&OnPhase);
    case LI_CALLBACK_INTERRUPT: return reinterpret_cast<LtCallback>(&OnInterrupt);
    case LI_CALLBACK_LINE: return reinterpret_cast<LtCallback>(&OnLine);
    case LI_CALLBACK_PROGRESS: return reinterpret_cast<LtCallback>(&OnProgress);
    case LI_CALLBACK_POINT: return reinterpret_cast<LtCallback>(&OnPoint);
    case LI_CALLBACK_SCAN_LINE: return reinterpret_cast<LtCallback>(&OnScanLine);
    default: return nullptr;
    }
}

// Null unless an output with a file is open; the movie is written to this handle.
LtFile GetRenderOutputFile()
{
    return g_output.file;
}

// Can be called with nothing open and returns 1 in every case.
int CloseRenderOutput()
{
    if (g_output.file) {
        LiFileClose(g_output.file);
        g_output.file = nullptr;
    }
    LtValue window {};
    // A render into a file alone leaves the window of an earlier render its picture.
    if (g_output.intoWindow && LiDriverGetControl(LiDriverFindFromName("lidrvwin"), LI_DRIVER_WINDOW, &window) == 0) {
        const HWND target = static_cast<HWND>(window.u.h);
        // The window may be gone by now, so it is checked first. SendMessage waits for the
        // handler, which runs with the file already closed but the output still marked open.
        if (target && AfxIsWindow(target)) ::SendMessage(target, g_nRenderingDone, 0, 0);
    }
    g_output.open = 0;
    g_output.intoWindow = FALSE;
    g_output.progressBar = nullptr;
    return 1;
}

int IsRenderOutputOpen()
{
    return g_output.open;
}

// Takes effect at the kit's next interrupt callback, not at once.
void RequestRenderAbort()
{
    g_output.abortRequested = TRUE;
}

// Drops a request that no render has picked up, so that it cannot stop the next one.
void ClearRenderAbort()
{
    g_output.abortRequested = FALSE;
}

void SetRenderKeepBuffer(BOOL keep)
{
    g_output.keepBuffer = keep;
}

BOOL GetRenderKeepBuffer()
{
    return g_output.keepBuffer;
}

BOOL HaveWindowDriverCallbacks()
{
    // firstUse turns false once the callbacks are fetched, and stays so until ResetRenderOutput.
    return !g_output.firstUse;
}

void ResetRenderOutput()
{
    // Also forgets the fetched callbacks, so the next window output after a restart of the kit
    // fetches them again.
    g_output = OutputState {};
}
