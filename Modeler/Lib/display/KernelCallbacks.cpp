/*
 * Connects the kit to the display list: attribute events name bodies and carry names and layers
 * over to copies, and drawing calls become temporary primitives or highlighted elements. A drawing
 * hook goes through OnTarget, which asks the installed finder for a display list and a view, then
 * calls the matching Kernel function. Those that take a type, number and sub turn them into a CId,
 * and those that build primitives bring the coordinates into the model and pass the result to
 * Show. InstallDrawCallbacks has to run first, since the hooks draw nothing without a finder.
 */
#include "Lib/KernelCallbacks.h"

#include "Lib/DisplayList.h"
#include "Lib/Element.h"
#include "Lib/FrameTransform.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "KitModel.h"
#include "Lib/Layer.h"
#include "Lib/PrimitiveCurve.h"
#include "Lib/PrimitivePoint.h"
#include "Lib/PrimitivePolyline.h"
#include "Lib/PrimitiveText.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kBodyLevel = 2;
constexpr int kShellLevel = 3;
constexpr int kBodyCopyOperation = 3074;
constexpr int kNameBytes = 256;

// Null until InstallDrawCallbacks sets it. The finder is asked again at each hook call, so the
// target may change from one call to the next.
KernelDrawTargetFinder g_findDrawTarget = nullptr;

// Fills the atFuncSet slots that need no work, seven of the ten.
int EmptyAttributeCallback()
{
    return 0;
}

void DiscardMessage(...) {}

// Copies an attribute of the given size from one holder to another; the kit's result of the write, or of
// the presence test when the source has none.
int CopyAttribute(const char* name, int size, int sourceEntity, int sourceSub, int level, int targetEntity,
                  int targetSub, const void* missing)
{
    // Any result but 1 ends the copy before the target is touched, so a source without the
    // attribute leaves the target's own value as it was.
    const int present = atIsName(sourceEntity, sourceSub, level, name);
    if (present != 1)
        return present;
    std::vector<char> value(std::size_t(size), 0);
    // The buffer starts as zeros or as the caller's default, and that is what atSet writes if
    // atGet leaves the bytes alone. The default must be at least size bytes long, as the int given
    // for SHLAYER is for its size of 4.
    if (missing)
        std::copy_n(static_cast<const char*>(missing), size, value.data());
    atGet(sourceEntity, sourceSub, level, name, size, value.data());
    return atSet(targetEntity, targetSub, level, name, size, value.data());
}

// The attribute of a hook's temporary drawing: white lines (points for markers) of style 1 and width 1
// (2 for markers), with the record's colour-table colour and its style and width where given; without a
// record, a drawing on an element takes the element's layer attribute.
CAttribute DrawingAttribute(CDisplayList* displayList, const int* record, int mode, const CId& id, bool points)
{
    CAttribute attribute;
    if (points)
        attribute.isLine = 0;
    // The record must hold at least three ints: colour-table index, line style and line width.
    if (record) {
        attribute.material.color.FromColorRef(displayList->GetColorTableEntry(record[0]));
        attribute.SetLineStyle(record[1]);
        attribute.SetLineWidth(record[2]);
        // This comes after SetLineWidth so that it has the last word: a marker record of {5, 1,
        // -1} ends with table colour 5, style 1 and width 2.
        if (points && record[2] == -1)
            attribute.lineWidth = 2;
        return attribute;
    }
    // The line flag, style and width of the copied layer attribute are overwritten below, so the
    // layer contributes the rest, such as the colour. If the id finds no element, the default
    // attribute stays.
    if (mode == kTempOnElement)
        if (const CElement* element = displayList->FindElementById(id))
            attribute.Copy(displayList->GetLayer(element->GetLayer())->attribute);
    attribute.isLine = points ? 0 : 1;
    attribute.lineStyle = 1;
    attribute.lineWidth = points ? 2 : 1;
    return attribute;
}

// The kit's coordinates as model coordinates for the time of one drawing.
class HookCoordinates {
public:
    HookCoordinates()
    {
        rbFMatrix(rbFCurrent(), m_frame.frameToWorld, m_frame.worldToFrame);
        // rbSetMcMode returns the mode it replaces. That value decides whether points need the
        // transform, and the destructor puts it back, so the object has to live as long as the
        // drawing does.
        m_previousMode = rbSetMcMode(1);
    }
    ~HookCoordinates() { rbSetMcMode(m_previousMode); }
    HookCoordinates(const HookCoordinates&) = delete;
    HookCoordinates& operator=(const HookCoordinates&) = delete;

    CCoord Point(const double p[3]) const
    {
        const CCoord point(p[0], p[1], p[2]);
        // A previous mode of 0 means the point is taken as lying in the current frame and goes
        // through its transform; with another mode it passes unchanged.
        return m_previousMode == 0 ? m_frame.TransformPoint(point) : point;
    }
    // Follows the same rule as Point, for primitives built whole from kit data instead of point by
    // point.
    void Place(CPrimitive& primitive) const
    {
        if (m_previousMode == 0)
            primitive.Transform(&m_frame);
    }

private:
    CFrameTransform m_frame;
    int m_previousMode = 1;
};

// Hands each primitive to the display list, which has the view show it from its next paint; one that is not
// kept is deleted.
void Show(CDisplayList* displayList, CGLViewport* view, int mode, const CId& id,
          std::vector<std::unique_ptr<CPrimitive>>& primitives)
{
    for (auto& primitive : primitives) {
        // The raw pointer is needed because release empties the unique_ptr. A primitive the list
        // refuses stays owned by the caller's vector, so it is still alive for the draw call below
        // and is deleted only with that vector.
        CPrimitive* drawn = primitive.get();
        if (displayList->AddTemporaryPrimitive(mode, drawn, id))
            primitive.release();
        displayList->DrawPrimitiveFront(view, drawn);
    }
}

// The hooks the kit calls: the drawing functions on the target the finder gives, nothing without one.
template <class Draw>
int OnTarget(const Draw& draw)
{
    if (!g_findDrawTarget)
        return 0;
    const KernelDrawTarget target = g_findDrawTarget();
    // The kit cannot tell this 0 from a finished drawing, since the Kernel functions return 0 as
    // well.
    if (!target.displayList || !target.view)
        return 0;
    return draw(target.displayList, target.view);
}

int HookDraw(int type, int number, int sub, const int* attr)
{
    return OnTarget([&](CDisplayList* d, CGLViewport* v) { return KernelDrawElement(d, v, type, number, sub, attr); });
}

int HookLine(int mode, const double p1[3], const double p2[3], const int* attr, int type, int number, int sub)
{
    return OnTarget(
        [&](CDisplayList* d, CGLViewport* v) { return KernelDrawLine(d, v, mode, p1, p2, attr, type, number, sub); });
}

int HookPolyline(int mode, const dbPointList* points, const int* attr, int type, int number, int sub)
{
    return OnTarget([&](CDisplayList* d, CGLViewport* v) {
        return KernelDrawPolyline(d, v, mode, points, attr, type, number, sub);
    });
}

int HookCurve(int mode, int count, const dbCurve* curves, const int* attr, int type, int number, int sub)
{
    return OnTarget([&](CDisplayList* d, CGLViewport* v) {
        return KernelDrawCurves(d, v, mode, count, curves, attr, type, number, sub);
    });
}

int HookMarker(int mode, int count, const double (*points)[3], const int* attr, int type, int number, int sub)
{
    return OnTarget([&](CDisplayList* d, CGLViewport* v) {
        return KernelDrawMarkers(d, v, mode, count, points, attr, type, number, sub);
    });
}

int HookErase(int mode, int type, int number, int sub)
{
    return OnTarget([&](CDisplayList* d, CGLViewport* v) { return KernelErase(d, v, mode, type, number, sub); });
}

// Trailing arguments are accepted and ignored. Text comes without type, number or sub, so it
// belongs to no particular entity.
int HookText(int mode, const double* p, const char* text, const int* attr, ...)
{
    return OnTarget([&](CDisplayList* d, CGLViewport* v) { return KernelDrawText(d, v, mode, p, text, attr); });
}

int HookIsAlive(...)
{
    return 0;
}

}  // namespace

// ---- Installation -------------------------------------------------------------------------------------------

int InstallAttributeCallbacks()
{
    auto* empty = reinterpret_cast<void*>(&EmptyAttributeCallback);
    // The position of an argument decides its event: the first slot is body creation, the fifth
    // shell copying and the ninth body copying. A shifted entry would be called with arguments
    // meant for another signature.
    const int handle = atFuncSet(reinterpret_cast<void*>(&OnBodyCreatedName), empty, empty, empty,
                                 reinterpret_cast<void*>(&OnShellCopyAttributes), empty, empty, empty,
                                 reinterpret_cast<void*>(&OnBodyCopyName), empty);
    return handle == -1 ? 0 : 1;
}

void InstallDrawCallbacks(KernelDrawTargetFinder finder)
{
    // A null finder leaves the hooks installed but idle, because OnTarget then returns 0.
    g_findDrawTarget = finder;
    dr_Draw = &HookDraw;
    dr_Line = &HookLine;
    dr_Polyline = &HookPolyline;
    dr_Curve = &HookCurve;
    dr_Marker = &HookMarker;
    dr_Text = &HookText;
    dr_Erase = &HookErase;
    dr_IsAlive = &HookIsAlive;
}

int InstallMessageCallbacks()
{
    msFuncSet(nullptr, nullptr, &DiscardMessage);
    return 1;
}

// ---- Attribute callbacks ------------------------------------------------------------------------------------

int OnBodyCreatedName(int entity, int, int level)
{
    // Entities of other levels are left alone, and their level goes back as the result.
    if (level != kBodyLevel)
        return level;
    // An existing name is kept; the numbered one is only a default.
    if (atIsName(entity, 0, kBodyLevel, "BDNAME") == 1)
        return 1;
    // Zero-filled because atSet is given all 256 bytes and not just the text. Entity 12 gets "グループ
    // 12" followed by zeros.
    char name[kNameBytes] = {};
    std::snprintf(name, sizeof name, "グループ %d", entity);
    return atSet(entity, 0, kBodyLevel, "BDNAME", kNameBytes, name);
}

int OnShellCopyAttributes(int sourceEntity, int sourceSub, int sourceLevel, int targetEntity, int targetSub, int)
{
    if (sourceLevel != kShellLevel)
        return sourceLevel;
    // The result for the name is dropped, so a shell without a name still has its layer copied,
    // and the caller sees the layer's result alone.
    CopyAttribute("SHNAME", kNameBytes, sourceEntity, sourceSub, kShellLevel, targetEntity, targetSub, nullptr);
    const int noLayer = -1;
    return CopyAttribute("SHLAYER", 4, sourceEntity, sourceSub, kShellLevel, targetEntity, targetSub, &noLayer);
}

int OnBodyCopyName(int operation, int sourceEntity, int sourceSub, int sourceLevel, int targetEntity, int targetSub,
                   int)
{
    // Both conditions must hold, operation 3074 and a source of level 2; otherwise the operation
    // code is returned unchanged and nothing is copied.
    if (operation != kBodyCopyOperation || sourceLevel != kBodyLevel)
        return operation;
    return CopyAttribute("BDNAME", kNameBytes, sourceEntity, sourceSub, kBodyLevel, targetEntity, targetSub, nullptr);
}

// ---- Drawing ------------------------------------------------------------------------------------------------

CId KernelEntityId(int type, int number, int sub)
{
    // Kinds lie one below the kit's types: type 2 with number 12 gives kind 1, body 12, and type 5
    // with number 12 and sub 7 gives kind 4, body 12, entity 7. Type 1 and types outside 1 to 10
    // give the default id.
    CId id;
    if (type == 1)
        return id;   // the model
    if (type == 2 || type == 3) {
        id.kind = type - 1;
        id.body = number;
    } else if (type >= 4 && type <= 10) {
        id.kind = type - 1;
        id.body = number;
        id.entity = sub;
    }
    return id;
}

// Changes an existing element instead of adding a primitive. With a record, the element gets its
// layer's attribute with colour, style and width replaced; a null record deletes the element's own
// attribute, which ends the highlight. An unknown element is skipped, also with result 0.
int KernelDrawElement(CDisplayList* displayList, CGLViewport* view, int type, int number, int sub, const int* attr)
{
    CElement* element = displayList->FindElementById(KernelEntityId(type, number, sub));
    if (!element)
        return 0;
    if (attr) {
        CAttribute highlight(displayList->GetLayer(element->GetLayer())->attribute);
        highlight.material.color.FromColorRef(displayList->GetColorTableEntry(attr[0]));
        highlight.SetLineStyle(attr[1]);
        highlight.SetLineWidth(attr[2]);
        element->SetAttribute(highlight);
    } else {
        element->DeleteAttribute();
    }
    displayList->DrawElementFront(view, element);
    return 0;
}

int KernelDrawLine(CDisplayList* displayList, CGLViewport* view, int mode, const double p1[3], const double p2[3],
                   const int* attr, int type, int number, int sub)
{
    // Declared first, so the mode it sets holds through Show and is restored last, after refused
    // primitives are deleted. The other functions that build primitives keep this order.
    const HookCoordinates coordinates;
    const CId id = KernelEntityId(type, number, sub);
    std::vector<std::unique_ptr<CPrimitive>> primitives;
    auto line = std::make_unique<CLine>(coordinates.Point(p1), coordinates.Point(p2));
    line->SetAttribute(DrawingAttribute(displayList, attr, mode, id, false));
    primitives.push_back(std::move(line));
    Show(displayList, view, mode, id, primitives);
    return 0;
}

int KernelDrawPolyline(CDisplayList* displayList, CGLViewport* view, int mode, const dbPointList* points,
                       const int* attr, int type, int number, int sub)
{
    const HookCoordinates coordinates;
    const CId id = KernelEntityId(type, number, sub);
    auto polyline = std::make_unique<CPolyline>();
    // Null points skip the loop, yet the polyline, then empty, still goes to Show.
    for (int i = 0; points && i < points->count; ++i)
        polyline->AddPoint(coordinates.Point(points->points[i]));
    polyline->SetAttribute(DrawingAttribute(displayList, attr, mode, id, false));
    std::vector<std::unique_ptr<CPrimitive>> primitives;
    primitives.push_back(std::move(polyline));
    Show(displayList, view, mode, id, primitives);
    return 0;
}

int KernelDrawCurves(CDisplayList* displayList, CGLViewport* view, int mode, int count, const dbCurve* curves,
                     const int* attr, int type, int number, int sub)
{
    const HookCoordinates coordinates;
    const CId id = KernelEntityId(type, number, sub);
    const CAttribute attribute = DrawingAttribute(displayList, attr, mode, id, false);
    std::vector<std::unique_ptr<CPrimitive>> primitives;
    // Each curve becomes its own primitive, so the list can keep or refuse it alone. With null
    // curves or a count of 0 nothing is shown.
    for (int i = 0; curves && i < count; ++i) {
        auto curve = std::make_unique<CCurvePrimitive>(curves[i]);
        coordinates.Place(*curve);
        curve->SetAttribute(attribute);
        primitives.push_back(std::move(curve));
    }
    Show(displayList, view, mode, id, primitives);
    return 0;
}

int KernelDrawMarkers(CDisplayList* displayList, CGLViewport* view, int mode, int count, const double (*points)[3],
                      const int* attr, int type, int number, int sub)
{
    const HookCoordinates coordinates;
    const CId id = KernelEntityId(type, number, sub);
    // The last argument asks for the marker defaults; one attribute serves all the points of the
    // call.
    const CAttribute attribute = DrawingAttribute(displayList, attr, mode, id, true);
    std::vector<std::unique_ptr<CPrimitive>> primitives;
    for (int i = 0; points && i < count; ++i) {
        auto marker = std::make_unique<CPointPrimitive>();
        marker->point = coordinates.Point(points[i]);
        marker->SetAttribute(attribute);
        primitives.push_back(std::move(marker));
    }
    Show(displayList, view, mode, id, primitives);
    return 0;
}

int KernelDrawText(CDisplayList* displayList, CGLViewport* view, int mode, const double p[3], const char* text,
                   const int* attr)
{
    // Returns before HookCoordinates is built, so the kit's mode is not touched when there is
    // nothing to write.
    if (!p || !text || !*text)
        return 0;
    const HookCoordinates coordinates;
    // The default id is also what KernelEntityId gives for type 1, so KernelErase reaches text
    // through type 1 and the same mode.
    const CId id;
    auto label = std::make_unique<CText>();
    label->position = coordinates.Point(p);
    label->text = text;
    label->useStrokeFont = 0;
    label->SetAttribute(DrawingAttribute(displayList, attr, mode, id, false));
    std::vector<std::unique_ptr<CPrimitive>> primitives;
    primitives.push_back(std::move(label));
    Show(displayList, view, mode, id, primitives);
    return 0;
}

int KernelErase(CDisplayList* displayList, CGLViewport* view, int mode, int type, int number, int sub)
{
    // The id comes from the same mapping as in drawing, so a drawing is addressed by the mode,
    // type, number and sub it was made with.
    displayList->EraseTemporary(view, mode, KernelEntityId(type, number, sub));
    return 0;
}
