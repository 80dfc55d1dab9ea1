// The rasterised style drawn into the caller's OpenGL context.
#include "api/Call.h"
#include "raster/RasterRenderer.h"
#include "scene/RenderScene.h"

#include <GL/gl.h>

using namespace lw;

extern "C" {

// Draws the view named by kit.currentView with its own camera. It returns 0 once drawn, and 1 when
// the view, the camera, the context or the scene is not to be had.
int LiOpenGLRender(void)
{
    Call call("LiOpenGLRender");
    Kit& kit = TheKit();
    const ViewObject* view = kit.views.Find(kit.currentView);
    Camera camera;
    // Without a current context there is nothing to draw into.
    if (call.Fails() || !view || !Camera::FromView(*view, camera) || !glGetString(GL_VERSION))
        return call.Return(1);
    RenderScene scene;
    if (!PrepareRenderScene(kit, camera, false, scene))
        return call.Return(1);
    DrawRasterScene(scene, *FindStyle(LI_STYLE_TEXTURED));
    return call.Return(0);
}

// Only checks the handle, and a null list passes. Nothing is dropped here, since LiOpenGLRender
// prepares a new RenderScene for each drawing.
int LiOpenGLPrimitiveListInvalidate(LtPrimRef list, uint32_t mask)
{
    Call call("LiOpenGLPrimitiveListInvalidate", list, mask);
    return call.Return(call.Fails() || (list && !TheKit().references.Find(list)) ? 1 : 0);
}

// Unlike the list call, this one makes no exception for a null handle.
int LiOpenGLShaderInvalidate(LtShader shader, uint32_t mask)
{
    Call call("LiOpenGLShaderInvalidate", shader, mask);
    return call.Return(call.Fails() || !TheKit().shaders.Find(shader) ? 1 : 0);
}

}  // extern "C"
