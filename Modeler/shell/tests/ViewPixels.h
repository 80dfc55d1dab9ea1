// Pixels of a drawn view: its picture once the repaints are done, and where two pictures differ.
#pragma once

#include "Lib/GLViewport.h"
#include "shell/ModelerView.h"

#include <algorithm>
#include <array>
#include <vector>

// The view's picture once the posted repaints are done.
inline std::vector<COLORREF> GrabView(CModelerView* view, int& width, int& height)
{
    for (int i = 0; i < 5; ++i) {
        AfxDeliverPostedMessages();
        AfxPumpMessage();
    }
    return AfxGrabWindowPixels(view->m_hWnd, &width, &height);
}

// The pixels that differ between two pictures of the view, counted inside and outside the screen rectangle
// (3 pixels wider each side) around the box (minimum x, y, z, then maximum) moved by the offset.
inline std::array<int, 2> ChangedAroundBox(const std::vector<COLORREF>& before, const std::vector<COLORREF>& after,
                                           int width, int height, CGLViewport* viewport,
                                           const std::array<double, 6>& box, const CCoord& offset)
{
    int left = width, right = -1, top = height, bottom = -1;
    for (int corner = 0; corner < 8; ++corner) {
        const CPoint p = viewport->ModelToScreen(CCoord((corner & 1 ? box[3] : box[0]) + offset.x,
                                                        (corner & 2 ? box[4] : box[1]) + offset.y,
                                                        (corner & 4 ? box[5] : box[2]) + offset.z));
        left = std::min(left, int(p.x) - 3);
        right = std::max(right, int(p.x) + 3);
        top = std::min(top, int(p.y) - 3);
        bottom = std::max(bottom, int(p.y) + 3);
    }
    std::array<int, 2> changed{};
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            if (after[std::size_t(py * width + px)] == before[std::size_t(py * width + px)]) continue;
            ++changed[px < left || px > right || py < top || py > bottom ? 1 : 0];
        }
    return changed;
}
