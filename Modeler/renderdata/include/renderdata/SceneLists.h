// The scene lists of a 3D document: its lights and trees in their order, with their number sources, and its
// environment list. The display list numbers and stores them; the document owns them.
#pragma once

#include "renderdata/RenderEnvironmentList.h"
#include "renderdata/RenderLightProperty.h"
#include "renderdata/RenderTreeProperty.h"

#include <memory>
#include <vector>

struct CSceneLists {
    std::vector<std::unique_ptr<CRenderLightProperty>> lights;
    int lightCounter = 0;   // only grows: a new light gets counter + 1
    std::vector<std::unique_ptr<CRenderTreeProperty>> trees;
    int treeCount = 0;      // count and number source: a new tree gets count + 1; removal decrements it
    CRenderEnvironmentList environments;
};
