// The guides of the lights that have a place in the scene, drawn at the light and aimed along it:
// CDistantLightGuide a beam cylinder near the position and a globe at the target; CSpotLightGuide the cone
// near the position and globes at the position and the target; CPointLightGuide a globe at the position.
// Distant and spot guides add the light ray (position to target), the lines down from position and target
// to the work plane of the display list and, unless both lie on it, the ray's dashed shadow on it; the
// point guide its line down. Without a display list or a current work frame the work plane is the model's
// XY plane.
//
// Draw pushes one pick name per group: 1 the body (beam, or cone and position globe, or globe), 2 the
// target globe, 0 the lines. The light gives the guide its colour and size before every Rebuild. The lit
// group (the handle under the pointer) is drawn in the display list's candidate colour.
#pragma once

#include "Lib/LightGuideParts.h"

class CDisplayTables;

// What the three guides share: position, size, display list and lines.
class CLightGuideBase : public CPrimitive {
public:
    int GetType() const override;

    CCoord position;
    double size = 1.0;
    CDisplayTables* displayList = nullptr;   // source of the work plane and the lit colour; not owned
    std::vector<CLine> lines;
    int litGroup = 0;   // 1 or 2, 0 for none

protected:
    CLightGuideBase() = default;
    // The primitive part and the position; the size and display list are set again by the owner.
    CLightGuideBase(const CLightGuideBase& other) : CPrimitive(other), position(other.position) {}

    // The foot of the point on the work plane.
    CCoord Foot(const CCoord& point) const;
    // The guide's attribute with the given line settings switched on, for a part or a line.
    CAttribute LineAttribute(float width, int factor, WORD pattern) const;
    void AddLine(const CCoord& from, const CCoord& to, const CAttribute& attribute);
    // The ray, the two drop lines and the ray's shadow on the work plane.
    void AddRayLines(const CCoord& target);
    void GivePartAttribute(CPrimitive& part) const;
    void DrawGroup(int name, std::initializer_list<CPrimitive*> parts, CGLViewport* view);
    void DrawLines(CGLViewport* view);
    void DrawGdiOf(std::initializer_list<CPrimitive*> parts, const CFrameTransform* frame, CDC* dc, CGLViewport* view);
    void TransformAll(std::initializer_list<CPrimitive*> parts, const CFrameTransform* frame);
};

// The frame a distant or spot light's parts are built in: their axis points from the target to the light,
// their base lies 10 units from the light towards the target.
struct CLightDirection {
    CLightDirection(const CCoord& position, const CCoord& target);
    double axisElevation, axisAzimuth, referenceAzimuth, referenceElevation;
    CCoord base;
};

class CDistantLightGuide : public CLightGuideBase {
public:
    CDistantLightGuide() = default;
    CDistantLightGuide(const CDistantLightGuide& other) : CLightGuideBase(other), target(other.target) {}

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int Rebuild() override;

    CCoord target;
    CLightSphereGuide targetSphere;
    CLightCylinderGuide beam;
};

class CSpotLightGuide : public CLightGuideBase {
public:
    CSpotLightGuide() = default;
    CSpotLightGuide(const CSpotLightGuide& other)
        : CLightGuideBase(other), target(other.target), coneAngle(other.coneAngle) {}

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int Rebuild() override;

    CCoord target;
    double coneAngle = 60.0;   // full opening, degrees
    CLightConeGuide cone;
    CLightSphereGuide positionSphere;
    CLightSphereGuide targetSphere;
};

class CPointLightGuide : public CLightGuideBase {
public:
    CPointLightGuide() = default;
    CPointLightGuide(const CPointLightGuide& other) : CLightGuideBase(other) {}

    CPrimitive* Clone() const override;
    void Draw(CGLViewport* view) override;
    void DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view) override;
    void Transform(const CFrameTransform* frame) override;
    int Rebuild() override;

    CLightSphereGuide sphere;
};
