// Rendering the kit's current scene: one frame into a row sink, and LiExecute's run to the drivers.
#pragma once

#include "core/Objects.h"
#include "output/RowSink.h"
#include "scene/Camera.h"
#include "trace/Styles.h"

#include <cstdint>

namespace lw {

class Kit;

enum class FrameResult { Done, Stopped, Failed };

// Renders the rectangle of the camera's picture in the style and hands it to the sink (Begin, rows,
// End). Failed, delivering nothing, when the scene cannot be prepared or no memory context is made.
FrameResult RenderFrame(Kit& kit, const Style& style, const Camera& camera, const PixelRect& rect, RowSink& sink);

// LiExecute. 0 when the picture was rendered or stopped by the interrupt poll.
int Execute(Kit& kit, int32_t styleCode);
// LiExecuteToImage: the picture a file driver would receive goes into picture alone. False when nothing was
// rendered.
bool ExecuteToPicture(Kit& kit, int32_t styleCode, FileObject& picture);

}  // namespace lw
