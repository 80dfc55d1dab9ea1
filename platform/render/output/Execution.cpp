/*
 * Runs one render of the current view into its outputs. Execute and ExecuteToPicture both settle
 * style, camera and rectangle first, then build a DriverOutput and hand it to RenderFrame, which
 * prepares the scene and sends rows either from the ray tracer or from a finished raster picture.
 * The two differ in how they judge a stopped render: Execute reports success, ExecuteToPicture
 * does not.
 */
#include "output/Execution.h"

#include "core/Kit.h"
#include "output/DriverOutput.h"
#include "raster/RasterRenderer.h"
#include "scene/RenderScene.h"
#include "trace/Integrator.h"
#include "trace/TileRenderer.h"

#include <new>

namespace lw {

namespace {

// Hands a finished picture's rows to the sink, each after a poll.
bool DeliverRows(const std::vector<float>& rgba, int width, const PixelRect& rect, RowSink& sink)
{
    std::vector<float> span(size_t(rect.Width()) * 4);
    for (int y = rect.top; y <= rect.bottom; ++y) {
        if (!sink.Poll())
            return false;
        // The picture holds full-width rows, so the slice starts at the rectangle's left edge:
        // width 100, left 10 and y 2 start at float (200 + 10) * 4 = 840.
        std::copy_n(&rgba[(size_t(y) * width + rect.left) * 4], span.size(), span.begin());
        sink.Row(y, span.data());
        sink.Progress(y - rect.top + 1, rect.Height());
    }
    return true;
}

}  // namespace

FrameResult RenderFrame(Kit& kit, const Style& style, const Camera& camera, const PixelRect& rect, RowSink& sink)
{
    RenderScene scene;
    try {
        if (!PrepareRenderScene(kit, camera, style.rayTraced, scene))
            return FrameResult::Failed;
        bool done;
        if (style.rayTraced) {
            const Integrator integrator(scene, style, kit.Samples());
            sink.Begin(rect.left, rect.right);
            done = RenderInTiles(rect, [&integrator](int x, int y, float* rgba) { integrator.Pixel(x, y, rgba); }, sink);
        } else {
            std::vector<float> picture;
            // The whole picture is made before Begin, so a failure here leaves what the files
            // received earlier untouched.
            if (!RenderRasterPicture(scene, style, kit.Samples(), picture))
                return FrameResult::Failed;
            sink.Begin(rect.left, rect.right);
            done = DeliverRows(picture, camera.width, rect, sink);
        }
        // Runs after a stopped render too, so the window still gets its flush and closing phase.
        sink.End(!done);
        return done ? FrameResult::Done : FrameResult::Stopped;
    } catch (const std::bad_alloc&) {
        kit.log.Trace("out of memory for a picture of " + std::to_string(camera.width) + " x " +
                      std::to_string(camera.height));
        return FrameResult::Failed;
    }
}

namespace {

// What an execution renders: the style, the current view's camera and the rectangle of its sub-image (the
// whole picture without one). False when there is nothing to render.
bool PrepareExecution(Kit& kit, int32_t styleCode, const Style*& style, Camera& camera, PixelRect& rect)
{
    style = FindStyle(styleCode);
    ViewObject* view = kit.views.Find(kit.currentView);
    if (!view)
        return false;
    // The sub-image holds for this execution only.
    const bool subImage = view->hasSubImage;
    view->hasSubImage = false;
    if (!kit.coreStarted || !style || !Camera::FromView(*view, camera))
        return false;
    rect = PixelRect {0, 0, camera.width - 1, camera.height - 1};
    if (subImage) {
        // The corners may come in either order and are clipped to the picture: left 90 and right
        // -5 at width 80 become 0 to 79. A rectangle wholly outside, say 100 to 120, becomes 100
        // to 79 and is refused below.
        rect.left = std::max(std::min(view->left, view->right), 0);
        rect.right = std::min(std::max(view->left, view->right), camera.width - 1);
        rect.top = std::max(std::min(view->top, view->bottom), 0);
        rect.bottom = std::min(std::max(view->top, view->bottom), camera.height - 1);
        if (rect.Width() < 1 || rect.Height() < 1)
            return false;
    }
    return true;
}

}  // namespace

int Execute(Kit& kit, int32_t styleCode)
{
    const Style* style = nullptr;
    Camera camera;
    PixelRect rect;
    if (!PrepareExecution(kit, styleCode, style, camera, rect))
        return 1;
    DriverOutput output(kit, camera.width, camera.height);
    // Asked before rendering, so no scene is prepared when no driver would receive it.
    if (!output.HasReceivers())
        return 1;
    return RenderFrame(kit, *style, camera, rect, output) == FrameResult::Failed ? 1 : 0;
}

bool ExecuteToPicture(Kit& kit, int32_t styleCode, FileObject& picture)
{
    const Style* style = nullptr;
    Camera camera;
    PixelRect rect;
    if (!PrepareExecution(kit, styleCode, style, camera, rect))
        return false;
    DriverOutput output(kit, camera.width, camera.height, picture);
    return RenderFrame(kit, *style, camera, rect, output) == FrameResult::Done;
}

}  // namespace lw
