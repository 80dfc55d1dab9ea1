// CPartCursorPreview: a part shown at the cursor while its placement point is picked. It is captured once from
// the bodies a trial placement made, before the trial is taken back: "Simulation" 2 keeps them as the moving
// image of the view's display list, 1 keeps the stone box of the first of them; then it follows the point.
#pragma once

#include "Lib/Coord.h"

#include <array>
#include <optional>
#include <vector>

class CModelerDoc;
class CModelerView;

class CPartCursorPreview {
public:
    // Whether the document's preview for the setting has been captured, or tried without result (image).
    bool IsCaptured(CModelerDoc& document, int simulation) const;
    // Captures the bodies the trial made in the view's document; false when nothing was captured.
    bool Capture(CModelerView& view, const std::vector<int>& bodies, int simulation);
    // The captured preview in the document's views, moved to the point of the work frame.
    void Show(CModelerDoc& document, const CCoord& point, int simulation);
    // Drops the preview; the views are drawn again when one was on the screen.
    void Discard(CModelerDoc* document);

private:
    std::optional<std::array<CCoord, 8>> m_corners;
};
