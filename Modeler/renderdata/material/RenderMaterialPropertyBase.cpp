/*
 * Gives render material properties a shader handle and an interactive guide for setting directions
 * in the view. GetGuideData supplies the guide primitive, which is either an annotation with a
 * nonzero number or a rubber band with number 0 that DrawGuide paints. Pointer input runs through
 * HoverGuide, BeginGuideDrag, TrackGuide and EndGuideDrag, which share hoveredHandle and dragging.
 * The frame methods hold an axis and a reference direction as angle pairs, and SaveReferenceAngles
 * has to run before GetReferenceRotation or RotateReference, since both work from the saved pair.
 */
#include "renderdata/RenderMaterialPropertyBase.h"

#include "Lib/DisplayTables.h"
#include "Lib/GLViewport.h"
#include "Lib/IdArray.h"
#include "Lib/GuideGeometry.h"
#include "KitModel.h"

IMPLEMENT_DYNCREATE(CRenderMaterialPropertyBase, CRenderProperty)
IMPLEMENT_DYNCREATE(CRenderMaterialPropertyBaseDrag, CRenderMaterialPropertyBase)

CRenderMaterialPropertyBaseDrag::CRenderMaterialPropertyBaseDrag() { CRenderMaterialPropertyBaseDrag::Reset(); }

CRenderMaterialPropertyBaseDrag::CRenderMaterialPropertyBaseDrag(CDisplayTables* list)
    : CRenderMaterialPropertyBase(list)
{
    CRenderMaterialPropertyBaseDrag::Reset();
}

CRenderMaterialPropertyBaseDrag::CRenderMaterialPropertyBaseDrag(const CRenderMaterialPropertyBaseDrag& other)
    : CRenderMaterialPropertyBase(other)
{
    CopyFrom(other);
}

CRenderMaterialPropertyBaseDrag::~CRenderMaterialPropertyBaseDrag()
{
    // A handle still held at this point belongs to the object and is released with it.
    if (shader)
        LiShaderDestroy(shader);
}

void CRenderMaterialPropertyBaseDrag::CopyFrom(const CRenderMaterialPropertyBaseDrag& other)
{
    CRenderProperty::CopyFrom(other);
    firstAxisAngle = other.firstAxisAngle;
    secondAxisAngle = other.secondAxisAngle;
    firstReferenceAngle = other.firstReferenceAngle;
    secondReferenceAngle = other.secondReferenceAngle;
    guideHeight = other.guideHeight;
    guideRadius = other.guideRadius;
    guideSize = other.guideSize;
    cylinderGuide.Copy(other.cylinderGuide);
    sphereGuide.Copy(other.sphereGuide);
    planeGuide.CopyNormal(other.planeGuide);
    // The handle is not taken from the source, because both destructors would then destroy the
    // same shader.
    shader = nullptr;
}

int CRenderMaterialPropertyBaseDrag::IsEqual(const CRenderProperty& other) const
{
    // A property of another class fails the cast and counts as unequal.
    const auto* aspect = dynamic_cast<const CRenderMaterialPropertyBaseDrag*>(&other);
    return aspect ? IsSameGuide(*aspect) : 0;
}

CRenderProperty* CRenderMaterialPropertyBaseDrag::Clone() const { return new CRenderMaterialPropertyBaseDrag(*this); }

// Clearing the handle after the release keeps the destructor from destroying the shader a second
// time and lets a new one be created.
void CRenderMaterialPropertyBaseDrag::DestroyShader()
{
    if (shader)
        LiShaderDestroy(shader);
    shader = nullptr;
}

void CRenderMaterialPropertyBaseDrag::ResetFrame()
{
    firstAxisAngle = 0.0;
    secondAxisAngle = 270.0;
    firstReferenceAngle = 0.0;
    secondReferenceAngle = 0.0;
    guideHeight = 100.0;
    guideRadius = 100.0;
    guideSize = 100.0;
}

void CRenderMaterialPropertyBaseDrag::Reset()
{
    CRenderProperty::Reset();
    ResetFrame();
    // The pointer methods read -1 as no handle under the pointer, because 0 is a valid handle.
    hoveredHandle = -1;
    shader = nullptr;
}

// Gives up the handle without destroying the shader, so the destructor will no longer release it.
void CRenderMaterialPropertyBaseDrag::ForgetShader() { shader = nullptr; }
LtShader CRenderMaterialPropertyBaseDrag::GetShader() const { return shader; }
// With no guide here, the display and drag methods return without effect; a class that has a guide
// returns its primitive instead.
CPrimitive* CRenderMaterialPropertyBaseDrag::GetGuideData() { return nullptr; }
int CRenderMaterialPropertyBaseDrag::IsSameGuide(const CRenderMaterialPropertyBaseDrag&) const { return 0; }
LtShader CRenderMaterialPropertyBaseDrag::GetMaterialShader() const { return shader; }
int CRenderMaterialPropertyBaseDrag::IsSame(const CRenderProperty&) const { return 0; }

// ---- Guide display -----------------------------------------------------------------------------------------------

void CRenderMaterialPropertyBaseDrag::ShowGuide()
{
    CPrimitive* guide = GetGuideData();
    // A nonzero number marks a guide that is already an annotation, so it is not added again.
    if (guide && displayList && guide->number == 0)
        displayList->AddAnnotation(guide);
}

void CRenderMaterialPropertyBaseDrag::HideGuide()
{
    CPrimitive* guide = GetGuideData();
    if (!guide || !displayList || guide->number == 0)
        return;
    // The highlight is taken off while the guide is still an annotation. No pointer position
    // exists here, so an empty line and point are passed.
    if (auto* handles = dynamic_cast<CDragPrimitive*>(guide); handles && hoveredHandle >= 0)
        handles->HighlightHandle(hoveredHandle, 0, nullptr, displayList, CLine(), CCoord());
    hoveredHandle = -1;
    displayList->RemoveAnnotation(guide->number);
    guide->number = 0;
}

void CRenderMaterialPropertyBaseDrag::GuideToFeedback()
{
    CPrimitive* guide = GetGuideData();
    if (!guide || !displayList || guide->number == 0)
        return;
    displayList->RemoveAnnotation(guide->number);
    // The number must be 0 from here on: DrawGuide paints the guide only in that state, and
    // GuideFromFeedback refuses any other.
    guide->number = 0;
    displayList->AddRubberBand(guide);
}

void CRenderMaterialPropertyBaseDrag::GuideFromFeedback()
{
    CPrimitive* guide = GetGuideData();
    if (!guide || !displayList || guide->number != 0)
        return;
    displayList->RemoveRubberBand(guide);
    displayList->AddAnnotation(guide);
}

namespace {

// The work-plane point under the window point and the line of sight through it.
struct Sight {
    // The point is set in the initializer list because the pick ray in the body is built from it.
    Sight(CGLViewport* view, int x, int y) : point(view->ScreenToWorkPlane(x, y))
    {
        const GLRay line = view->MakePickRay(point);
        ray = CLine(line.start, line.end);
    }
    CCoord point;
    CLine ray;
};

}  // namespace

// Returns 0 only when there is no draggable guide or no view. A call during a running drag returns
// 1 and does not restart it.
int CRenderMaterialPropertyBaseDrag::BeginGuideDrag(CGLViewport* view, int x, int y, const CIdArray& hits)
{
    auto* guide = dynamic_cast<CDragPrimitive*>(GetGuideData());
    if (!guide || !view) return 0;
    if (dragging) return 1;
    const Sight sight(view, x, y);
    // The hover highlight is removed first, and hoveredHandle goes back to -1, so that no
    // highlight is left to undo once the drag is over.
    if (hoveredHandle >= 0) guide->HighlightHandle(hoveredHandle, 0, nullptr, displayList, sight.ray, sight.point);
    hoveredHandle = -1;
    guide->BeginDrag(hits, sight.ray, sight.point);
    dragging = 1;
    return 1;
}

int CRenderMaterialPropertyBaseDrag::TrackGuide(CGLViewport* view, UINT flags, int x, int y)
{
    auto* guide = dynamic_cast<CDragPrimitive*>(GetGuideData());
    if (!guide || !view) return 0;
    if (!dragging) return 1;
    // A move with the lowest flag bit clear finishes the drag, which covers a release that was
    // never reported. Flags of 9 keep dragging (9 & 1 is 1), while 8 ends it.
    if (!(flags & 1)) return EndGuideDrag(view, flags, x, y);
    const Sight sight(view, x, y);
    guide->Drag(flags, sight.ray, sight.point);
    return 1;
}

int CRenderMaterialPropertyBaseDrag::EndGuideDrag(CGLViewport* view, UINT flags, int x, int y)
{
    auto* guide = dynamic_cast<CDragPrimitive*>(GetGuideData());
    if (!guide || !view) return 0;
    if (!dragging) return 1;
    const Sight sight(view, x, y);
    guide->EndDrag(flags, sight.ray, sight.point);
    dragging = 0;
    return 1;
}

// Keeps one handle highlighted at a time and returns it, or -1. Moving from handle 2 to 5 switches
// 2 off, stores 5 and switches 5 on; staying on 5 returns early without redrawing.
int CRenderMaterialPropertyBaseDrag::HoverGuide(CGLViewport* view, int x, int y, const CIdArray& hits)
{
    auto* guide = dynamic_cast<CDragPrimitive*>(GetGuideData());
    if (!guide || !view || dragging) return hoveredHandle;
    const int handle = hits.GetSize() > 0 ? guide->HandleFromHit(hits) : -1;
    if (handle == hoveredHandle) return handle;
    const Sight sight(view, x, y);
    if (hoveredHandle >= 0) guide->HighlightHandle(hoveredHandle, 0, nullptr, displayList, sight.ray, sight.point);
    hoveredHandle = handle;
    if (handle >= 0) guide->HighlightHandle(handle, 1, nullptr, displayList, sight.ray, sight.point);
    return handle;
}

void CRenderMaterialPropertyBaseDrag::DrawGuide(CGLViewport* view)
{
    CPrimitive* guide = GetGuideData();
    if (!guide || !displayList)
        return;
    // The former mode is put back on leaving, whether or not the guide was drawn.
    const int previous = rbSetMcMode(1);
    if (guide->number == 0) {
        guide->Rebuild();
        displayList->DrawRubberBand(guide, view);
    }
    rbSetMcMode(previous);
}

// ---- Frame -------------------------------------------------------------------------------------------------------

int CRenderMaterialPropertyBaseDrag::AlignReferenceToAxis()
{
    // The reference pair goes first and the axis pair second; AlignAxisToReference makes the same
    // call with the pairs swapped.
    SquareTo(firstReferenceAngle, secondReferenceAngle, firstAxisAngle, secondAxisAngle);
    return 1;
}

int CRenderMaterialPropertyBaseDrag::AlignAxisToReference()
{
    SquareTo(firstAxisAngle, secondAxisAngle, firstReferenceAngle, secondReferenceAngle);
    return 1;
}

void CRenderMaterialPropertyBaseDrag::SaveReferenceAngles()
{
    savedReferenceAngles[0] = firstReferenceAngle;
    savedReferenceAngles[1] = secondReferenceAngle;
}

// Measures how far the reference has turned about the axis since SaveReferenceAngles, as the
// azimuth of the current direction in a frame whose x is the saved direction.
double CRenderMaterialPropertyBaseDrag::GetReferenceRotation() const
{
    const CVector3f saved = AngleDirection(savedReferenceAngles[0], savedReferenceAngles[1]);
    const CVector3f axis = AngleDirection(firstAxisAngle, secondAxisAngle);
    const CVector3f current = AngleDirection(firstReferenceAngle, secondReferenceAngle);
    // With saved (1,0,0) and axis (0,0,1), y becomes (0,1,0) and x cross y gives the axis back.
    // The saved direction must not be parallel to the axis, or the product is zero and y has no
    // direction.
    CVector3f x = saved, y = axis.Cross(saved);
    x.Normalize();
    y.Normalize();
    double azimuth = 0.0, elevation = 0.0;
    AnglesInFrame(current, x, y, x.Cross(y), azimuth, elevation);
    return azimuth;
}

// Turns the saved direction, not the current one, so repeated calls during a drag do not add up:
// 10 followed by 15 ends at 15, not 25.
void CRenderMaterialPropertyBaseDrag::RotateReference(double angle)
{
    CVector3f reference = AngleDirection(savedReferenceAngles[0], savedReferenceAngles[1]);
    reference.RotateAbout(angle, AngleDirection(firstAxisAngle, secondAxisAngle), CVector3f::Zero);
    AnglesOfDirection(reference, firstReferenceAngle, secondReferenceAngle);
}
