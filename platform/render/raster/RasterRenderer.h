// The rasterised styles: the scene drawn with OpenGL 1.1's fixed-function pipeline, either into the
// caller's current context (LiOpenGLRender) or into a memory context of its own (LiExecute).
#pragma once

#include "scene/RenderScene.h"
#include "trace/Styles.h"

#include <vector>

namespace lw {

// Draws the scene into the current context and viewport; every state it touches is restored after.
void DrawRasterScene(const RenderScene& scene, const Style& style);

// Renders the camera's picture in a memory context, supersampled for blending styles (samples a pixel);
// rows from the top, four floats a pixel with coverage as alpha. False when no context can be made.
bool RenderRasterPicture(const RenderScene& scene, const Style& style, int samples, std::vector<float>& rgba);

// Whether a memory context can be made at all.
bool CanRenderInMemory();

}  // namespace lw
