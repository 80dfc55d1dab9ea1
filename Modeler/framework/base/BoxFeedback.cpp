#include "framework/BoxFeedback.h"

#include "Lib/DisplayList.h"
#include "Lib/PrimitivePolyline.h"

void DrawBoxFeedback(CDisplayList& list, const std::array<CCoord, 8>& box, const CCoord& offset)
{
    CPolyline bottom;
    CPolyline top;
    for (int k = 0; k <= 4; ++k) {
        bottom.AddPoint(box[std::size_t(k % 4)].Plus(offset));
        top.AddPoint(box[std::size_t(k % 4 + 4)].Plus(offset));
    }
    list.DrawRubberBand(&bottom, nullptr);
    list.DrawRubberBand(&top, nullptr);
    for (std::size_t k = 0; k < 4; ++k) {
        CLine edge(box[k].Plus(offset), box[k + 4].Plus(offset));
        list.DrawRubberBand(&edge, nullptr);
    }
}
