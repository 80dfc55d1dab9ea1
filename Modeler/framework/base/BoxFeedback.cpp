/*
 * Draws a box as twelve rubber-band edges, two closed outlines and four uprights, after shifting
 * its corners and taking them through the current frame, if there is one.
 */
#include "framework/BoxFeedback.h"

#include "Lib/DisplayList.h"
#include "Lib/Frame.h"
#include "Lib/PrimitivePolyline.h"

void DrawBoxFeedback(CDisplayList& list, const std::array<CCoord, 8>& box, const CCoord& offset)
{
    // The rubber bands are drawn in the model's coordinates.
    const CFrame* frame = list.GetCurrentFrame();
    std::array<CCoord, 8> placed{};
    for (std::size_t k = 0; k < placed.size(); ++k) {
        const CCoord point = box[k].Plus(offset);
        placed[k] = frame ? frame->TransformPoint(point) : point;
    }
    CPolyline bottom;
    CPolyline top;
    // k = 4 wraps to corner 0 and closes both outlines; corner k + 4 must lie opposite corner k.
    for (std::size_t k = 0; k <= 4; ++k) {
        bottom.AddPoint(placed[k % 4]);
        top.AddPoint(placed[k % 4 + 4]);
    }
    list.DrawRubberBand(&bottom, nullptr);
    list.DrawRubberBand(&top, nullptr);
    for (std::size_t k = 0; k < 4; ++k) {
        CLine edge(placed[k], placed[k + 4]);
        list.DrawRubberBand(&edge, nullptr);
    }
}
