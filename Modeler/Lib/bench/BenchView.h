// What the drawing benchmarks share: the mirror's drawing settings of the program's defaults, and a parallel view
// that looks at a target from in front and above at 45 degrees.
#pragma once

#include "Lib/DisplaySettings.h"
#include "Lib/GLRender.h"
#include "Lib/GLViewport.h"

// Shared display lists, and the division of the program's defaults.
inline void UseDefaultDrawingSettings()
{
    SetGLSetting(kGLShareList, 1);
    g_displaySettings.divisionMethod = 1;
    g_displaySettings.divisionCount = 8;
    g_displaySettings.divisionTolerance = 3.03;
}

// The eye distance away in -y and as far up, showing size model units across.
inline void LookFromAboveAtAnAngle(CGLViewport& view, const CCoord& target, double distance, double size)
{
    CCamera camera = view.GetCamera();
    camera.target = target;
    camera.eye = CCoord(target.x, target.y - distance, target.z + distance);
    camera.up = CCoord(0, 0.7071, 0.7071);
    camera.projection = 0;
    camera.viewSize = size;
    camera.zoom = 1.0;
    camera.nearClip = 10;
    camera.farClip = 4 * distance + 100000;
    view.SetCamera(camera);
}
