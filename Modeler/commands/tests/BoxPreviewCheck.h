// Test support: what a box preview adds to a view's plain picture. Every changed pixel lies within 2 pixels of one
// of the twelve edges of the box (minimum x, y, z, maximum x, y, z) moved by the offset, and every edge is drawn
// at each of the given fractions of its length.
#pragma once

#include "Lib/Coord.h"
#include "Lib/GLViewport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// Compares two grabs of one view in row order: plain without the preview, shown with it. The
// corners are projected when this is called, so the camera must still be as it was for the
// pictures. The first check finds stray drawing and the second finds missing edges; an empty
// preview would pass the first alone.
inline void ExpectBoxEdgesDrawn(CGLViewport* viewport, const std::vector<COLORREF>& plain,
                                const std::vector<COLORREF>& shown, int width, int height,
                                const std::array<double, 6>& box, const CCoord& offset,
                                std::initializer_list<double> along, const char* what)
{
    // Both pictures are read at the same offsets below, so a size mismatch has to end the function
    // here.
    ASSERT_EQ(shown.size(), plain.size()) << what;
    const double x[2] = {box[0], box[3]}, y[2] = {box[1], box[4]}, z[2] = {box[2], box[5]};
    const auto corner = [&](int i, int j, int k) {
        return viewport->ModelToScreen(CCoord(x[i] + offset.x, y[j] + offset.y, z[k] + offset.z));
    };
    std::vector<std::pair<CPoint, CPoint>> edges;
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            // Each pass adds one edge along x, one along y and one along z. The index in a failure
            // message decodes from that: edge 7 is 2 * 3 + 1, so a = 1, b = 0, along y.
            edges.push_back({corner(0, a, b), corner(1, a, b)});
            edges.push_back({corner(a, 0, b), corner(a, 1, b)});
            edges.push_back({corner(a, b, 0), corner(a, b, 1)});
        }
    const auto distance = [](double px, double py, const std::pair<CPoint, CPoint>& edge) {
        const double ax = edge.first.x, ay = edge.first.y, dx = edge.second.x - ax, dy = edge.second.y - ay;
        const double length = dx * dx + dy * dy;
        // The place of the nearest point on the edge, clamped so that a pixel beyond an end is
        // measured to that end. The divisor is the squared length; it is 0 for an edge seen end
        // on, where t = 0 avoids the division.
        const double t = length > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / length, 0.0, 1.0) : 0.0;
        return std::hypot(px - ax - t * dx, py - ay - t * dy);
    };
    const auto changedAt = [&](int px, int py) {
        return shown[std::size_t(py) * std::size_t(width) + std::size_t(px)] !=
               plain[std::size_t(py) * std::size_t(width) + std::size_t(px)];
    };
    // Searches the 3 x 3 block around the pixel, cut at the picture's border, to allow for
    // rounding in line drawing. A point well outside the picture finds nothing, so the sampled
    // points have to be in view.
    const auto changedNear = [&](int px, int py) {
        for (int qy = std::max(py - 1, 0); qy <= std::min(py + 1, height - 1); ++qy)
            for (int qx = std::max(px - 1, 0); qx <= std::min(px + 1, width - 1); ++qx)
                if (changedAt(qx, qy)) return true;
        return false;
    };
    int off = 0;
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            if (!changedAt(px, py)) continue;
            double nearest = 1e9;
            for (const auto& edge : edges) nearest = std::min(nearest, distance(px, py, edge));
            if (nearest > 2.0) ++off;
        }
    EXPECT_EQ(off, 0) << what << ": changed pixels off the box's edges";
    for (std::size_t e = 0; e < edges.size(); ++e)
        for (const double t : along) {
            const auto& [a, b] = edges[e];
            const int px = int(std::lround(a.x + t * (b.x - a.x))), py = int(std::lround(a.y + t * (b.y - a.y)));
            EXPECT_TRUE(changedNear(px, py)) << what << ": edge " << e << " at " << t;
        }
}
