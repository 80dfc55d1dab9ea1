// Views.
#include "api/Call.h"

#include <cmath>

using namespace lw;

extern "C" {

LtView LiViewCreate(void)
{
    Call call("LiViewCreate");
    // Tested before Add, so a call that fails leaves no view in the table.
    if (call.Fails())
        return call.Return(LtView(nullptr));
    return call.Return(TheKit().views.Add(std::make_shared<ViewObject>()));
}

void LiViewDestroy(LtView view)
{
    Call call("LiViewDestroy", view);
    Kit& kit = TheKit();
    // Remove gives null for a handle that is not live, so destroying a dead view changes nothing.
    // The current view is cleared only when it is the one removed; destroying another leaves it in
    // place.
    if (kit.views.Remove(view) && kit.currentView == view)
        kit.currentView = nullptr;
    call.Done();
}

int LiViewSet(LtView view)
{
    Call call("LiViewSet", view);
    Kit& kit = TheKit();
    // Null, dead and wrong-kind handles find nothing; the earlier current view then stays current.
    if (call.Fails() || !kit.views.Find(view))
        return call.Return(1);
    kit.currentView = view;
    return call.Return(0);
}

int LiViewSetResolution(LtView view, int32_t width, int32_t height, float pixelAspect)
{
    Call call("LiViewSetResolution", view, int(width), int(height), pixelAspect);
    ViewObject* object = TheKit().views.Find(view);
    if (call.Fails() || !object)
        return call.Return(1);
    object->width = width;
    object->height = height;
    object->pixelAspect = pixelAspect;
    return call.Return(0);
}

int LiViewSetPinhole(LtView view, const float target[3], const float eye[3], const float up[3], int32_t projection,
                     float angleOrWidth)
{
    Call call("LiViewSetPinhole", view, Triple {target}, Triple {eye}, Triple {up}, int(projection), angleOrWidth);
    ViewObject* object = TheKit().views.Find(view);
    // Every check comes before the first write, so a refused call leaves the view as it was. The
    // three pointers must be tested here because Vec3 reads three floats from each.
    if (call.Fails() || !object || !target || !eye || !up || (projection != 1 && projection != 2))
        return call.Return(1);
    object->target = Vec3(target);
    object->eye = Vec3(eye);
    object->up = Vec3(up);
    object->projection = projection;
    object->angleOrWidth = angleOrWidth;
    return call.Return(0);
}

int LiViewSetClipping(LtView view, float nearDistance, float farDistance)
{
    Call call("LiViewSetClipping", view, nearDistance, farDistance);
    ViewObject* object = TheKit().views.Find(view);
    // Both distances are checked before either is stored, so they change together or not at all.
    if (call.Fails() || !object || !std::isfinite(nearDistance) || !std::isfinite(farDistance))
        return call.Return(1);
    object->nearDistance = nearDistance;
    object->farDistance = farDistance;
    return call.Return(0);
}

int LiViewZoom(LtView view, float zoom)
{
    Call call("LiViewZoom", view, zoom);
    ViewObject* object = TheKit().views.Find(view);
    // Zero, negatives and NaN fail the comparison; positive infinity passes it and is stopped by
    // isfinite.
    if (call.Fails() || !object || !(zoom > 0) || !std::isfinite(zoom))
        return call.Return(1);
    // Replaces the earlier zoom and does not multiply it: two calls with 2 leave 2, not 4.
    object->zoom = zoom;
    return call.Return(0);
}

int LiViewSetSubImage(LtView viewOrNull, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    Call call("LiViewSetSubImage", viewOrNull, int(left), int(top), int(right), int(bottom));
    Kit& kit = TheKit();
    // Only a null handle falls back to the current view; a dead one is refused. With no current
    // view, null is looked up, finds nothing and the call returns 1.
    ViewObject* object = kit.views.Find(viewOrNull ? viewOrNull : kit.currentView);
    if (call.Fails() || !object)
        return call.Return(1);
    object->hasSubImage = true;
    object->left = left;
    object->top = top;
    object->right = right;
    object->bottom = bottom;
    return call.Return(0);
}

}  // extern "C"
