// The dimension operations of the 2D document: dimensions built on the current layer and added to the
// drawing, edited dimensions replacing the old ones, dimensions exploded into their parts.
#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/Geo2d.h"

#include <memory>

namespace {

Geo2dPoint ToGeo(const CDR2D_DisplayPoint& point)
{
    Geo2dPoint p;
    Geo2dFromDisplayPoint(p, point);
    return p;
}

// Converts point by point and keeps the order, so index i of the result is index i of the input.
// An empty input gives an empty array.
CDR2D_PointArray ToGeo(const CDR2D_DisplayPointArray& points)
{
    CDR2D_PointArray array;
    for (int i = 0; i < points.GetSize(); ++i) array.Add(ToGeo(points[i]));
    return array;
}

// A new dimension on the layer; null without one.
std::unique_ptr<CDR2D_Dimension> NewDimension(CDR2D_Layer* pLayer)
{
    return pLayer ? std::make_unique<CDR2D_Dimension>(pLayer) : nullptr;
}

// The copy takes the old one's place: the old one leaves the drawing and the display list, the copy joins
// them and the old one's group.
void TakePlace(CDR2D_Kernel& kernel, CDR2D_Dimension* pOld, CDR2D_Dimension* pNew, CDR2D_DisplayList* pList)
{
    // Read before the old dimension leaves the kernel, because that step can delete it. For the
    // same reason nothing below touches pOld again, and the order of these lines matters.
    CDR2D_Group* pGroup = pOld->GetOwnerGroup();
    // A null list is allowed: then only the kernel and the group change, and no display list is
    // updated.
    if (pList) pOld->RemoveFromDisplayList(pList);
    pOld->RemoveFromKernel(&kernel, 0);
    pNew->AddToKernel(&kernel, 0);
    if (pList) pNew->AddToDisplayList(pList);
    if (pGroup) pGroup->AddChild(pNew);
}

}   // namespace

// Each creation: the dimension built by its builder joins the drawing, else it is deleted.
#define DR2D_ADD_DIMENSION(build)                                          \
    std::unique_ptr<CDR2D_Dimension> pDim = NewDimension(m_kernel.GetCurrentLayer()); \
    if (!pDim || !pDim->build || !pDim->AddToKernel(&m_kernel, 0)) return nullptr;    \
    return pDim.release();

// The macro is the whole body. Its tests run left to right, so the points are converted and the
// builder called only once a current layer was found. Null comes back when there is no current
// layer, when the builder returns 0, or when the kernel does not accept the dimension. On success
// the unique_ptr gives up ownership, and the caller gets a plain pointer to a dimension that is
// already in the drawing.
CDR2D_Dimension* CDr2dDoc::AddLinearDimension(const CDR2D_DisplayPoint& p0, const CDR2D_DisplayPoint& p1,
                                              const CDR2D_DisplayPoint& linePoint,
                                              const CDR2D_DisplayPoint& textPoint, const CString& text,
                                              double lineAngle, double extAngle, int textPlace, int startMarkType,
                                              int endMarkType, int startPickLine, int endPickLine, int markSide)
{
    DR2D_ADD_DIMENSION(CreateLinear(ToGeo(p0), ToGeo(p1), ToGeo(linePoint), ToGeo(textPoint), text, lineAngle,
                                    extAngle, textPlace, startMarkType, endMarkType, startPickLine, endPickLine,
                                    markSide))
}

// Takes the same arguments in the same order as the linear one; only the builder differs.
CDR2D_Dimension* CDr2dDoc::AddDiameterDimension(const CDR2D_DisplayPoint& p0, const CDR2D_DisplayPoint& p1,
                                                const CDR2D_DisplayPoint& linePoint,
                                                const CDR2D_DisplayPoint& textPoint, const CString& text,
                                                double lineAngle, double extAngle, int textPlace, int startMarkType,
                                                int endMarkType, int startPickLine, int endPickLine, int markSide)
{
    DR2D_ADD_DIMENSION(CreateDiameter(ToGeo(p0), ToGeo(p1), ToGeo(linePoint), ToGeo(textPoint), text, lineAngle,
                                      extAngle, textPlace, startMarkType, endMarkType, startPickLine, endPickLine,
                                      markSide))
}

CDR2D_Dimension* CDr2dDoc::AddRadiusDimension(const CDR2D_DisplayPoint& centre, const CDR2D_DisplayPoint& arcPoint,
                                              const CDR2D_DisplayPoint& linePoint,
                                              const CDR2D_DisplayPoint& textPoint, const CString& text,
                                              int textPlace, int endMarkType, int markSide)
{
    // A markSide of 0 is passed on as 1 and other values go through unchanged: 0 becomes 1, 2
    // stays 2. The linear, diameter and angular creations hand 0 to their builders as it is.
    DR2D_ADD_DIMENSION(CreateRadius(ToGeo(centre), ToGeo(arcPoint), ToGeo(linePoint), ToGeo(textPoint), text,
                                    textPlace, endMarkType, markSide == 0 ? 1 : markSide))
}

// Unlike the radius dimension it takes a direction, and its one mark type is for the start, not
// the end.
CDR2D_Dimension* CDr2dDoc::AddRoundingDimension(const CDR2D_DisplayPoint& centre,
                                                const CDR2D_DisplayPoint& arcPoint,
                                                const CDR2D_DisplayPoint& linePoint,
                                                const CDR2D_DisplayPoint& textPoint, const CString& text,
                                                double direction, int textPlace, int startMarkType, int markSide)
{
    DR2D_ADD_DIMENSION(CreateRound(ToGeo(centre), ToGeo(arcPoint), ToGeo(linePoint), ToGeo(textPoint), text,
                                   direction, textPlace, startMarkType, markSide == 0 ? 1 : markSide))
}

// The vertex and the leg points are already Geo2dPoint and go to the builder untouched. Only
// arcPoint and textPoint are display points that need converting, so a caller must not mix up the
// two kinds.
CDR2D_Dimension* CDr2dDoc::AddAngleDimension(const Geo2dPoint& vertex, const Geo2dPoint& firstLegPoint,
                                             const Geo2dPoint& secondLegPoint, const CDR2D_DisplayPoint& arcPoint,
                                             const CDR2D_DisplayPoint& textPoint, const CString& text,
                                             int textPlace, int keepHorizontal, int startMarkType, int endMarkType,
                                             int startPickLine, int endPickLine, int markSide)
{
    DR2D_ADD_DIMENSION(CreateAngular(vertex, firstLegPoint, secondLegPoint, ToGeo(arcPoint), ToGeo(textPoint), text,
                                     textPlace, keepHorizontal, startMarkType, endMarkType, startPickLine,
                                     endPickLine, markSide))
}

// All three points are already Geo2dPoint, so nothing is converted here.
CDR2D_Dimension* CDr2dDoc::AddChamferDimension(const Geo2dPoint& chamferPoint, const Geo2dPoint& endPoint,
                                               const Geo2dPoint& textPoint, const CString& text, int textPlace,
                                               int markType)
{
    DR2D_ADD_DIMENSION(CreateChamfer(chamferPoint, endPoint, textPoint, text, textPlace, markType))
}

// Both arrays are read in the order start, end, inside, the order in which EditDimensionPoints
// passes the attribute fields to the same builder. The 3 in the parameter is not checked by the
// compiler, so the caller must supply three elements in each.
CDR2D_Dimension* CDr2dDoc::AddContinuedDimension(const CDR2D_DisplayPointArray& points,
                                                 const CDR2D_DisplayPoint& linePoint, const CDR2D_PtrArray& texts,
                                                 double lineAngle, double extAngle, const int markTypes[3],
                                                 const int pickLines[3])
{
    // Kept in a named variable because the builder takes the points by address, and they must live
    // until it has returned.
    const CDR2D_PointArray geoPoints = ToGeo(points);
    DR2D_ADD_DIMENSION(CreateContinuous(&geoPoints, ToGeo(linePoint), &texts, lineAngle, extAngle, markTypes[0],
                                        markTypes[1], markTypes[2], pickLines[0], pickLines[1], pickLines[2]))
}

// Differs from the continued dimension by the builder and by the pitch, which goes in between
// extAngle and the mark types.
CDR2D_Dimension* CDr2dDoc::AddParallelDimension(const CDR2D_DisplayPointArray& points,
                                                const CDR2D_DisplayPoint& linePoint, const CDR2D_PtrArray& texts,
                                                double lineAngle, double extAngle, double pitch,
                                                const int markTypes[3], const int pickLines[3])
{
    const CDR2D_PointArray geoPoints = ToGeo(points);
    DR2D_ADD_DIMENSION(CreateParallel(&geoPoints, ToGeo(linePoint), &texts, lineAngle, extAngle, pitch, markTypes[0],
                                      markTypes[1], markTypes[2], pickLines[0], pickLines[1], pickLines[2]))
}

#undef DR2D_ADD_DIMENSION

// Builds a fresh dimension from the points instead of changing a copy. The returned pointer is the
// one that is in the drawing afterwards: pOld itself when it has no layer or the build fails,
// otherwise the new dimension. A caller must go on with the result and drop pOld when the two
// differ. pOld must not be null.
CDR2D_Dimension* CDr2dDoc::EditDimensionPoints(CDR2D_Dimension* pOld, const CDR2D_DisplayPointArray& points,
                                               const CDR2D_DisplayPoint& linePoint, const CDR2D_PtrArray& texts,
                                               CDR2D_DisplayList* pList)
{
    if (!pOld->GetLayer()) return pOld;
    tagDimAttr attr;
    pOld->GetAttributes(&attr);
    const tagDimAttr saved = g_cDr2dObj.GetDimensionSettings();
    // The settings are shared by the whole program. They hold the old dimension's attributes only
    // while the new one is constructed and built, so whatever reads them in that time sees the old
    // look and not the user's current choice.
    g_cDr2dObj.SetDimensionSettings(attr);
    auto pNew = std::make_unique<CDR2D_Dimension>(pOld->GetLayer());
    const CDR2D_PointArray geoPoints = ToGeo(points);
    // The angles and the marks come from the old dimension; only the points, the line position and
    // the texts are new.
    const int built = pNew->CreateContinuous(&geoPoints, ToGeo(linePoint), &texts, pOld->GetFirstAngle(),
                                             pOld->GetSecondAngle(), attr.StartMarkType, attr.EndMarkType,
                                             attr.InsideMarkType, attr.StartPickLine, attr.EndPickLine,
                                             attr.InsidePickLine);
    // Put back before the result is tested, so a build that returns 0 also leaves the user's
    // settings as they were.
    g_cDr2dObj.SetDimensionSettings(saved);
    if (!built) return pOld;
    TakePlace(m_kernel, pOld, pNew.get(), pList);
    return pNew.release();
}

// All changes are made on a deep copy, so the original stays in the drawing untouched until the
// modification has succeeded. Null means that nothing was replaced: the entity is no dimension,
// its kind is not handled here, or the modifier returned 0. Otherwise the copy is returned and
// pOld must no longer be used.
CDR2D_Dimension* CDr2dDoc::EditDimension(CDR2D_Entity* pEntity, const tagDimAttr& attr,
                                         const CDR2D_DisplayPoint& linePoint, const CDR2D_DisplayPoint& textPoint,
                                         const CString& text, double lineAngle, double extAngle, int textPlace,
                                         int keepHorizontal, int markSide, CDR2D_DisplayList* pList)
{
    // The cast also gives null for a null entity, so both cases end at the next line.
    auto* pOld = dynamic_cast<CDR2D_Dimension*>(pEntity);
    if (!pOld) return nullptr;
    std::unique_ptr<CDR2D_Dimension> pCopy(static_cast<CDR2D_Dimension*>(pOld->DeepCopy()));
    // Set before the switch, so the modifiers work on a copy that already carries the new
    // attributes.
    pCopy->SetAttributes(attr);
    const Geo2dPoint line = ToGeo(linePoint), place = ToGeo(textPoint);
    int built = 0;
    // Each kind uses only part of the arguments: the angles count for linear and diameter,
    // keepHorizontal for angular alone, and chamfer ignores markSide.
    switch (pOld->GetDimKind()) {
    case CDR2D_Dimension::kLinear:
        built = pCopy->ModifyLinear(line, place, text, lineAngle, extAngle, textPlace, markSide, 0.0);
        break;
    case CDR2D_Dimension::kDiameter:
        built = pCopy->ModifyDiameter(line, place, text, lineAngle, extAngle, textPlace, markSide);
        break;
    case CDR2D_Dimension::kRadius: built = pCopy->ModifyRadius(line, place, text, textPlace, markSide); break;
    case CDR2D_Dimension::kRound: built = pCopy->ModifyRound(line, place, text, textPlace, markSide); break;
    case CDR2D_Dimension::kChamfer: built = pCopy->ModifyChamfer(line, place, text, textPlace); break;
    case CDR2D_Dimension::kAngular:
        built = pCopy->ModifyAngular(line, place, text, textPlace, keepHorizontal, markSide);
        break;
    // Continuous and parallel dimensions end up here with built still 0 and so give null;
    // EditChainDimension is the one that edits them.
    default: break;
    }
    if (!built) {
        // The copy never joined the kernel or a display list, so its children are deleted here and
        // the unique_ptr then deletes the copy itself.
        pCopy->DeleteChildren();
        return nullptr;
    }
    TakePlace(m_kernel, pOld, pCopy.get(), pList);
    return pCopy.release();
}

// The counterpart of EditDimension for the two chain kinds. It takes a list of texts in place of
// one text and has no text point. Failure again gives null and leaves the original in place.
CDR2D_Dimension* CDr2dDoc::EditChainDimension(CDR2D_Entity* pEntity, const tagDimAttr& attr,
                                              const CDR2D_DisplayPoint& linePoint, double lineAngle,
                                              double extAngle, const CDR2D_PtrArray& texts,
                                              CDR2D_DisplayList* pList)
{
    auto* pOld = dynamic_cast<CDR2D_Dimension*>(pEntity);
    if (!pOld) return nullptr;
    const BYTE kind = pOld->GetDimKind();
    // Tested before the copy is made, so other kinds cost nothing and need no clean-up.
    if (kind != CDR2D_Dimension::kContinuous && kind != CDR2D_Dimension::kParallel) return nullptr;
    std::unique_ptr<CDR2D_Dimension> pCopy(static_cast<CDR2D_Dimension*>(pOld->DeepCopy()));
    // The chain's own record gives its members their end and inside marks and the parallel pitch.
    pCopy->SetAttributes(attr);
    const int built = kind == CDR2D_Dimension::kContinuous
                          ? pCopy->ModifyContinuous(ToGeo(linePoint), attr, &texts, lineAngle, extAngle)
                          : pCopy->ModifyParallel(ToGeo(linePoint), attr, &texts, lineAngle, extAngle);
    if (!built) {
        pCopy->DeleteChildren();
        return nullptr;
    }
    TakePlace(m_kernel, pOld, pCopy.get(), pList);
    return pCopy.release();
}

// For a replacement the caller has already built. Neither dimension is tested for null, pList may
// be null, and pOld must not be used afterwards.
void CDr2dDoc::ReplaceDimension(CDR2D_Dimension* pOld, CDR2D_Dimension* pNew, CDR2D_DisplayList* pList)
{
    TakePlace(m_kernel, pOld, pNew, pList);
}

// Returns 0 only when the entity is not a dimension, and 1 otherwise, even if no parts came out.
int CDr2dDoc::ExplodeDimension(CDR2D_Entity* pEntity, CDR2D_DisplayList* pList)
{
    auto* pOld = dynamic_cast<CDR2D_Dimension*>(pEntity);
    if (!pOld) return 0;
    // Copied first: a step that added the dimension itself deletes it when it leaves.
    std::unique_ptr<CDR2D_Dimension> pCopy(static_cast<CDR2D_Dimension*>(pOld->DeepCopy()));
    // Fetched while pOld still exists; the loop needs it after the dimension has left the kernel.
    CDR2D_Group* pGroup = pOld->GetOwnerGroup();
    if (pList) pOld->RemoveFromDisplayList(pList);
    pOld->RemoveFromKernel(&m_kernel, 0);
    // The parts come from the copy, which itself never enters the drawing and is deleted when the
    // function returns.
    const CDR2D_EntityList parts = pCopy->ExplodeMarks();
    for (CDR2D_Entity* pPart : parts) {
        // The tie is cut on both sides, in the copy's child list and in the part's owner pointer.
        // Otherwise the part would still point to the copy after its deletion.
        pCopy->RemoveChild(pPart);
        pPart->SetOwnerGroup(nullptr);
        pPart->AddToKernel(&m_kernel, 0);
        if (pList) pPart->AddToDisplayList(pList);
        // The parts take the dimension's place in its group; without a group they stand alone in
        // the drawing.
        if (pGroup) pGroup->AddChild(pPart);
    }
    return 1;
}
