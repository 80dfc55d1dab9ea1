// Test helpers for a memory viewport that looks straight down the Z axis at the x-y plane, and for what a pick
// in it hits.
#pragma once

#include "Lib/GLViewport.h"

#include <functional>
#include <vector>

// Eye on the Z axis at the height, Y up, parallel projection, 100 model units across each half of the view.
inline void LookStraightDown(CGLViewport& view, double height)
{
    CCamera camera = view.GetCamera();
    camera.eye = CCoord(0, 0, height);
    camera.target = CCoord(0, 0, 0);
    camera.up = CCoord(0, 1, 0);
    camera.projection = 0;
    camera.viewSize = 100;
    camera.zoom = 0.5;
    view.SetCamera(camera);
}

// The name stacks of the hit records of a pick in the window box round (x, y), y downward; the viewport is
// ready to draw again afterwards.
inline std::vector<std::vector<unsigned>> PickedNameStacks(CGLViewport& view, int x, int y,
                                                           const std::function<void()>& draw)
{
    std::vector<unsigned> buffer(4096);
    view.BeginPick(x - 3, y - 3, x + 3, y + 3, int(buffer.size()), buffer.data());
    draw();
    const int hits = view.EndPick();
    view.BeginGL();
    std::vector<std::vector<unsigned>> records;
    for (int h = 0, i = 0; h < hits; ++h) {
        const unsigned names = buffer[i];
        records.emplace_back(buffer.begin() + i + 3, buffer.begin() + i + 3 + names);
        i += 3 + int(names);
    }
    return records;
}
