/*
 * Paints a progressing render into a picture kept in the kit and copies its changed rows to the
 * window of driver 0. The span callback has to come before the scan lines, since it tells which
 * columns a row's floats cover. The drawing callbacks write pixels, mark their rows and ask for a
 * show, which is skipped when the last one was too recent. The rows then stay marked, so a forced
 * show at a flush or at phase 1 delivers what remains. Whole images use the same picture without
 * the callbacks.
 */
#include "output/WindowDriver.h"

#include "WindowPicture.h"
#include "core/Kit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lw {

namespace {

constexpr auto kShowInterval = std::chrono::milliseconds(40);

DriverObject& WindowDriver() { return TheKit().drivers[0]; }

void* WindowOf(const DriverObject& driver)
{
    const auto it = driver.controls.find(LI_DRIVER_WINDOW);
    return it == driver.controls.end() ? nullptr : it->second.handle;
}

// Rounds to nearest after clamping: 0.5 becomes 128 and 1.7 becomes 255.
uint8_t Byte(float v) { return uint8_t(Clamp01(v) * 255 + 0.5f); }

int OwnSpan(int32_t first, int32_t last)
{
    WindowPicture& picture = TheKit().windowPicture;
    picture.spanFirst = first;
    picture.spanLast = last;
    return 0;
}

int OwnPhase(int32_t phase)
{
    if (phase == 1)
        TheKit().windowPicture.Show(WindowOf(WindowDriver()), true);
    return 0;
}

int OwnFlush()
{
    TheKit().windowPicture.Show(WindowOf(WindowDriver()), true);
    return 0;
}

int OwnInterrupt() { return 0; }

// Points outside the picture are dropped, so callers may pass coordinates they haven't checked.
void SetBlack(WindowPicture& picture, int x, int y)
{
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return;
    uint8_t* p = &picture.rgba[(size_t(y) * picture.width + x) * 4];
    p[0] = p[1] = p[2] = 0;
    p[3] = 255;
    picture.MarkRow(y);
}

// Cuts the segment to the rectangle (Liang-Barsky); false when nothing of it is inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double right, double bottom)
{
    // t0 and t1 bound the part of the segment that is inside, as fractions of its length. From
    // (-10, 5) to (10, 5) with right 7 and bottom 9, the left edge raises t0 to 0.5 and the right
    // edge lowers t1 to 0.85, leaving (0, 5) to (7, 5).
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {x1, right - x1, y1, bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    // The far end is computed first, while x1 and y1 still hold the original start.
    x2 = x1 + t1 * dx;
    y2 = y1 + t1 * dy;
    x1 += t0 * dx;
    y1 += t0 * dy;
    return true;
}

int OwnLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    WindowPicture& picture = TheKit().windowPicture;
    double ax = x1, ay = y1, bx = x2, by = y2;
    // Clipping first bounds the loop below by the picture's size, however distant the given ends
    // are.
    if (picture.width < 1 || !ClipSegment(ax, ay, bx, by, picture.width - 1, picture.height - 1))
        return 0;
    // Bresenham, both ends included.
    int x = int(std::lround(ax)), y = int(std::lround(ay));
    const int endX = int(std::lround(bx)), endY = int(std::lround(by));
    const int dx = std::abs(endX - x), dy = -std::abs(endY - y), sx = x < endX ? 1 : -1, sy = y < endY ? 1 : -1;
    // dy is kept negative, so error is the balance of both axes, and one round may step in x, in y
    // or in both.
    int error = dx + dy;
    for (;;) {
        SetBlack(picture, x, y);
        if (x == endX && y == endY)
            break;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y += sy;
        }
    }
    picture.Show(WindowOf(WindowDriver()), false);
    return 0;
}

int OwnProgress(int32_t, int32_t) { return 0; }

int OwnPoint(int32_t x, int32_t y)
{
    WindowPicture& picture = TheKit().windowPicture;
    SetBlack(picture, x, y);
    picture.Show(WindowOf(WindowDriver()), false);
    return 0;
}

int OwnScanLine(int32_t y, const float* rgba)
{
    WindowPicture& picture = TheKit().windowPicture;
    if (!rgba || y < 0 || y >= picture.height)
        return 0;
    for (int x = std::max(picture.spanFirst, 0); x <= std::min(picture.spanLast, picture.width - 1); ++x) {
        // The floats start at spanFirst, which may be left of the picture: with spanFirst -2 the
        // loop begins at x 0 and reads from float 8.
        const float* src = rgba + size_t(x - picture.spanFirst) * 4;
        uint8_t* p = &picture.rgba[(size_t(y) * picture.width + x) * 4];
        p[0] = Byte(src[0]);
        p[1] = Byte(src[1]);
        p[2] = Byte(src[2]);
        p[3] = Byte(src[3]);
    }
    picture.MarkRow(y);
    picture.Show(WindowOf(WindowDriver()), false);
    return 0;
}

}  // namespace

void WindowPicture::Resize(int newWidth, int newHeight)
{
    // The same size keeps pixels and marks, so a repeated call doesn't blank the picture.
    if (newWidth == width && newHeight == height)
        return;
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
    rgba.assign(size_t(width) * height * 4, 0);
    dirtyTop = dirtyBottom = -1;
}

void WindowPicture::MarkRow(int y)
{
    // -1 means no row is marked, so the first one sets both ends; after that the range grows to
    // span the marked rows.
    dirtyTop = dirtyTop < 0 ? y : std::min(dirtyTop, y);
    dirtyBottom = std::max(dirtyBottom, y);
}

void WindowPicture::Show(void* window, bool force)
{
    if (dirtyTop < 0 || width < 1 || height < 1)
        return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - lastShown < kShowInterval)
        return;
    const RECT changed {0, dirtyTop, width - 1, dirtyBottom};
    AfxPaintWindowPicture(static_cast<HWND>(window), width, height, rgba.data(), size_t(width) * 4, &changed);
    lastShown = now;
    dirtyTop = dirtyBottom = -1;
}

// The casts erase the signatures, so a caller has to cast an entry back to its own type before
// calling it.
std::array<LtCallback, kCallbackCount> WindowDriverCallbacks()
{
    // In the order of kCallbackIds: span, phase, flush, interrupt, line, progress, point, scan line.
    return {reinterpret_cast<LtCallback>(&OwnSpan),     reinterpret_cast<LtCallback>(&OwnPhase),
            reinterpret_cast<LtCallback>(&OwnFlush),    reinterpret_cast<LtCallback>(&OwnInterrupt),
            reinterpret_cast<LtCallback>(&OwnLine),     reinterpret_cast<LtCallback>(&OwnProgress),
            reinterpret_cast<LtCallback>(&OwnPoint),    reinterpret_cast<LtCallback>(&OwnScanLine)};
}

bool ShowImageInWindow(Kit& kit, const LtImageRec& image)
{
    void* window = WindowOf(kit.drivers[0]);
    if (!AfxIsWindow(static_cast<HWND>(window)))
        return false;
    WindowPicture& picture = kit.windowPicture;
    const auto control = [&](int32_t id, int fallback) {
        const auto it = kit.drivers[0].controls.find(id);
        // A missing control, or one below 1, falls back to the size that just holds the image at
        // its offsets.
        return it == kit.drivers[0].controls.end() || it->second.i < 1 ? fallback : it->second.i;
    };
    picture.Resize(control(LI_DRIVER_WIDTH, image.xOffset + image.width),
                   control(LI_DRIVER_HEIGHT, image.yOffset + image.height));
    for (int y = 0; y < image.height; ++y) {
        const int py = y + image.yOffset;
        if (py < 0 || py >= picture.height)
            continue;
        for (int x = 0; x < image.width; ++x) {
            const int px = x + image.xOffset;
            if (px < 0 || px >= picture.width)
                continue;
            uint8_t* p = &picture.rgba[(size_t(py) * picture.width + px) * 4];
            std::memcpy(p, image.pixels + size_t(y) * image.rowStride + size_t(x) * 3, 3);
            p[3] = 255;
        }
        picture.MarkRow(py);
    }
    picture.Show(window, true);
    return true;
}

}  // namespace lw
