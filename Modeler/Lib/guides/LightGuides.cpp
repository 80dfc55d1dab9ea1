/*
 * Builds and draws the guides for distant, spot and point lights from position, target and size.
 * Rebuild works out the angles with CLightDirection where there is a target, sets up the solid
 * parts, rebuilds them and adds the straight lines; the draw and transform methods then work on
 * those finished pieces. In OpenGL the parts are drawn under selection names, 1 for the light and
 * 2 for the target, and litGroup picks the one to tint. Lines are drawn under name 0, which is
 * never tinted.
 */
#include "Lib/LightGuides.h"

#include "Lib/DisplayTables.h"
#include "Lib/Frame.h"
#include "KitModel.h"
#include "KernelTolerance.h"
#include "Lib/MirrorModel.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

bool IsZero(const CCoord& v) { return std::fabs(v.x) <= dbEps && std::fabs(v.y) <= dbEps && std::fabs(v.z) <= dbEps; }

double Length(const CCoord& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// The angle between two unit vectors, 0 to π.
double VectorAngle(const CCoord& a, const CCoord& b)
{
    // Rounding can take the dot product of unit vectors slightly past 1, where acos returns NaN,
    // so it is clamped.
    return std::acos(std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0, 1.0));
}

// The counter-clockwise turn about +Z from u onto v, 0 to 2π; π/2 when a projection is zero.
double TurnAboutZ(const CCoord& u, const CCoord& v)
{
    if ((u.x == 0.0 && u.y == 0.0) || (v.x == 0.0 && v.y == 0.0))
        return std::acos(0.0);
    // The difference of two atan2 results can be negative: from 90 degrees to 0 it is -90, which
    // becomes 270.
    double turn = std::atan2(v.y, v.x) - std::atan2(u.y, u.x);
    if (turn < 0.0)
        turn += 2.0 * 3.14159265358979323846;
    return turn;
}

}  // namespace

// Derives the angles of an axis that points from the target towards the light, and of a reference
// square to it. For a light at (10, 0, 10) aimed at the origin the tilt is 45, so axisElevation is
// -45 and axisAzimuth 0; the reference is (0, -1, 0), with azimuth 270 and elevation 0.
CLightDirection::CLightDirection(const CCoord& position, const CCoord& target)
{
    CCoord d = position.Minus(target);
    // Position and target in one place give no direction, and dividing by their distance would
    // fail, so +x stands in.
    if (IsZero(d))
        d = CCoord(1.0, 0.0, 0.0);
    const CCoord l = d.Times(1.0 / Length(d));
    const CCoord up(0.0, 0.0, 1.0), xAxis(1.0, 0.0, 0.0);
    // The cross product is square to l and level, which suits a reference. For a vertical light it
    // vanishes, and crossing with x takes its place.
    CCoord r = l.Cross(up);
    if (IsZero(r))
        r = l.Cross(xAxis);
    if (IsZero(r))
        r = l.Cross(CCoord(0.0, 1.0, 0.0));
    const double tilt = VectorAngle(up, l) * kDegreesPerRadian;
    const CCoord ground(d.x, d.y, 0.0);
    // A light straight above or below its target has no ground direction; its azimuth is set to 0,
    // as TurnAboutZ would answer with a quarter turn.
    const double azimuth = IsZero(ground) ? 0.0 : TurnAboutZ(xAxis, ground) * kDegreesPerRadian;
    axisElevation = tilt - 90.0;
    axisAzimuth = azimuth;
    const CCoord unitR = r.Times(1.0 / Length(r));
    referenceAzimuth = TurnAboutZ(xAxis, unitR) * kDegreesPerRadian;
    referenceElevation = VectorAngle(up, unitR) * kDegreesPerRadian - 90.0;
    base = position.Minus(l.Times(10.0));
}

// ---- Shared ------------------------------------------------------------------------------------------------------

int CLightGuideBase::GetType() const { return PRIM_CYLINDER; }

// Drops the point onto the z = 0 plane of the current frame by going into its local coordinates
// and back. Without a display list, model or frame the world plane z = 0 is used.
CCoord CLightGuideBase::Foot(const CCoord& point) const
{
    const CFrame* frame = displayList && displayList->model ? displayList->model->GetCurrentFrame() : nullptr;
    if (!frame)
        return CCoord(point.x, point.y, 0.0);
    CCoord local = frame->TransformPointInv(point);
    local.z = 0.0;
    return frame->TransformPoint(local);
}

CAttribute CLightGuideBase::LineAttribute(float width, int factor, WORD pattern) const
{
    CAttribute line;
    line.Copy(attribute);
    line.custom = 1;
    line.customWidth = width;
    line.customFactor = factor;
    line.customPattern = pattern;
    return line;
}

void CLightGuideBase::AddLine(const CCoord& from, const CCoord& to, const CAttribute& lineAttribute)
{
    CLine line(from, to);
    line.attribute.Copy(lineAttribute);
    // Marks the line as having its own attribute, so that its width and pattern count and not the
    // guide's.
    line.ownAttribute = 1;
    lines.push_back(line);
}

void CLightGuideBase::AddRayLines(const CCoord& target)
{
    const CCoord positionFoot = Foot(position), targetFoot = Foot(target);
    AddLine(position, target, LineAttribute(2.0f, 1, 0xFFFF));
    AddLine(position, positionFoot, LineAttribute(1.0f, 1, 0xFFFF));
    AddLine(target, targetFoot, LineAttribute(1.0f, 1, 0xFFFF));
    // The line between the feet is left out when both points already lie on the ground plane,
    // since it would then cover the main line.
    if (!IsZero(position.Minus(positionFoot)) || !IsZero(target.Minus(targetFoot)))
        AddLine(positionFoot, targetFoot, LineAttribute(1.0f, 2, 0xCCCC));
}

// The overrides come after SetAttribute, which would otherwise replace them with the guide's own
// values.
void CLightGuideBase::GivePartAttribute(CPrimitive& part) const
{
    part.SetAttribute(attribute);
    part.attribute.custom = 1;
    part.attribute.customFactor = 1;
    part.attribute.customPattern = 0xFFFF;
}

void CLightGuideBase::DrawGroup(int name, std::initializer_list<CPrimitive*> parts, CGLViewport* view)
{
    glPushName(GLuint(name));
    const bool lit = name != 0 && name == litGroup && displayList;
    for (CPrimitive* part : parts) {
        if (!lit) {
            part->Draw(view);
            continue;
        }
        // The colour is changed just for this draw and put back at once, so the highlight leaves
        // no trace in the part.
        const CColor own = part->attribute.material.color;
        part->attribute.material.color = displayList->Colour(DA_CANDIDATE);
        part->Draw(view);
        part->attribute.material.color = own;
    }
    glPopName();
}

void CLightGuideBase::DrawLines(CGLViewport* view)
{
    glPushName(0);
    for (CLine& line : lines)
        line.Draw(view);
    glPopName();
}

void CLightGuideBase::DrawGdiOf(std::initializer_list<CPrimitive*> parts, const CFrameTransform* frame, CDC* dc,
                                CGLViewport* view)
{
    // The pieces hold model coordinates already.
    const int previous = rbSetMcMode(1);
    for (CLine& line : lines)
        line.DrawGdi(frame, dc, view);
    for (CPrimitive* part : parts)
        part->DrawGdi(frame, dc, view);
    rbSetMcMode(previous);
}

// Moves the built pieces but not position or target; a later Rebuild places everything from those
// two again.
void CLightGuideBase::TransformAll(std::initializer_list<CPrimitive*> parts, const CFrameTransform* frame)
{
    for (CLine& line : lines)
        line.Transform(frame);
    for (CPrimitive* part : parts)
        part->Transform(frame);
}

// ---- Distant -----------------------------------------------------------------------------------------------------

CPrimitive* CDistantLightGuide::Clone() const { return new CDistantLightGuide(*this); }

void CDistantLightGuide::Draw(CGLViewport* view)
{
    if (ownAttribute)
        attribute.ApplyGL(1);
    DrawGroup(1, {&beam}, view);
    DrawGroup(2, {&targetSphere}, view);
    DrawLines(view);
}

void CDistantLightGuide::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    DrawGdiOf({&targetSphere, &beam}, frame, dc, view);
}

void CDistantLightGuide::Transform(const CFrameTransform* frame) { TransformAll({&targetSphere, &beam}, frame); }

// The beam's fields must all be set before beam.Rebuild(), which turns them into pieces. At size 1
// the beam has radius 4 and height 10, and the target sphere radius 2.
int CDistantLightGuide::Rebuild()
{
    lines.clear();
    const CLightDirection direction(position, target);
    beam.centre = direction.base;
    beam.radius = 4.0 * size;
    beam.height = 10.0 * size;
    beam.axisElevation = direction.axisElevation;
    beam.axisAzimuth = direction.axisAzimuth;
    beam.referenceAzimuth = direction.referenceAzimuth;
    beam.referenceElevation = direction.referenceElevation;
    beam.lineCount = 16;
    beam.ringCount = 4;
    beam.Rebuild();
    GivePartAttribute(beam);
    targetSphere.centre = target;
    targetSphere.radius = 2.0 * size;
    targetSphere.meridianCount = 8;
    targetSphere.latitudeDivisions = 8;
    targetSphere.Rebuild();
    GivePartAttribute(targetSphere);
    AddRayLines(target);
    return 1;
}

// ---- Spot --------------------------------------------------------------------------------------------------------

CPrimitive* CSpotLightGuide::Clone() const { return new CSpotLightGuide(*this); }

void CSpotLightGuide::Draw(CGLViewport* view)
{
    if (ownAttribute)
        attribute.ApplyGL(1);
    DrawGroup(1, {&cone, &positionSphere}, view);
    DrawGroup(2, {&targetSphere}, view);
    DrawLines(view);
}

void CSpotLightGuide::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    DrawGdiOf({&cone, &positionSphere, &targetSphere}, frame, dc, view);
}

void CSpotLightGuide::Transform(const CFrameTransform* frame)
{
    TransformAll({&cone, &positionSphere, &targetSphere}, frame);
}

int CSpotLightGuide::Rebuild()
{
    lines.clear();
    const CLightDirection direction(position, target);
    cone.centre = direction.base;
    // The wide end sits at the base and the apex towards the light, so the base radius is the
    // tangent of half the cone angle times the height. An angle of 90 degrees at size 1 gives 1 *
    // 10 = 10.
    cone.radius1 = std::tan(coneAngle * 0.5 * 0.017453292519943295) * 10.0 * size;
    cone.radius2 = 0.0;
    cone.height = 10.0 * size;
    cone.ringCount = 8;
    cone.divideNumber = 8;
    cone.axisElevation = direction.axisElevation;
    cone.axisAzimuth = direction.axisAzimuth;
    cone.referenceElevation = direction.referenceElevation;
    cone.referenceAzimuth = direction.referenceAzimuth;
    cone.Rebuild();
    GivePartAttribute(cone);
    // Both spheres share one setup and differ only in their centre.
    for (auto [sphere, centre] : {std::pair{&positionSphere, position}, std::pair{&targetSphere, target}}) {
        sphere->centre = centre;
        sphere->radius = 2.0 * size;
        sphere->meridianCount = 8;
        sphere->latitudeDivisions = 8;
        sphere->Rebuild();
        GivePartAttribute(*sphere);
    }
    AddRayLines(target);
    return 1;
}

// ---- Point -------------------------------------------------------------------------------------------------------

CPrimitive* CPointLightGuide::Clone() const { return new CPointLightGuide(*this); }

void CPointLightGuide::Draw(CGLViewport* view)
{
    if (ownAttribute)
        attribute.ApplyGL(1);
    DrawGroup(1, {&sphere}, view);
    DrawLines(view);
}

void CPointLightGuide::DrawGdi(const CFrameTransform* frame, CDC* dc, CGLViewport* view)
{
    DrawGdiOf({&sphere}, frame, dc, view);
}

void CPointLightGuide::Transform(const CFrameTransform* frame) { TransformAll({&sphere}, frame); }

int CPointLightGuide::Rebuild()
{
    // A point light has no target and so no ray lines. The pattern is set on the guide's own
    // attribute first, because the sphere and the foot line both take theirs from it.
    attribute.custom = 1;
    attribute.customFactor = 1;
    attribute.customPattern = 0xFFFF;
    lines.clear();
    sphere.centre = position;
    sphere.radius = 5.0 * size;
    sphere.meridianCount = 8;
    sphere.latitudeDivisions = 8;
    sphere.Rebuild();
    sphere.SetAttribute(attribute);
    AddLine(position, Foot(position), attribute);
    return 1;
}
