// The bodies the surface words build in: the coordinate mode and current frame held for a stage, and the default
// body made when there is no current one.
#pragma once

#include <vector>

#include "KitModel.h"

// Keeps the model-change (coordinate) mode at the value while it lives.
class CoordinateModeScope {
public:
    explicit CoordinateModeScope(int mode) : m_previous(rbGetMcMode()) { rbSetMcMode(mode); }
    ~CoordinateModeScope() { rbSetMcMode(m_previous); }
    CoordinateModeScope(const CoordinateModeScope&) = delete;
    CoordinateModeScope& operator=(const CoordinateModeScope&) = delete;

private:
    int m_previous;
};

// Makes the body's first frame current while it lives, when the body is not the current one.
class BodyFrameScope {
public:
    explicit BodyFrameScope(int body);
    ~BodyFrameScope();
    BodyFrameScope(const BodyFrameScope&) = delete;
    BodyFrameScope& operator=(const BodyFrameScope&) = delete;

private:
    int m_saved = 0;
};

// The current body; without one, a new body on a frame at the origin along the model axes (made in coordinate mode
// 0), which becomes current. 0 with the kit's error when it cannot be made.
int CurrentOrDefaultBody();

// Glues the sheets holding the faces into one sheet (smGlueSurf) and merges the faces of it that lie on one surface
// by taking away the edges between them; the face the last given face became, 0 with the kit's error.
int GlueIntoOneFace(int body, std::vector<int> faces);
