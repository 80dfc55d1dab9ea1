// The document's erase, move, copy, transfer and mirror of single entities. Nothing changes an entity in
// place: a copy with the new geometry joins the drawing and the old entity's group, the old one leaves.
#include "2D/CDr2dDoc.h"

#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dLayerView.h"
#include "EditTransforms.h"
#include "2D/Geo2d.h"

#include <cmath>
#include <memory>

namespace {

// Only the exact type value counts, and null gives false. The callers rely on this test before
// they cast to CDR2D_Group and walk the children.
bool IsPlainGroup(const CDR2D_Entity* pEntity)
{
    return pEntity && pEntity->GetType() == DR2D_TYPE_GROUP;
}

// The copy joins the drawing, the list and the group the source entity belongs to.
void JoinBeside(CDR2D_Kernel& kernel, CDR2D_Entity* pCopy, CDR2D_Group* pOwner, CDR2D_DisplayList* pList)
{
    // The three steps are independent: without a list the copy is not displayed here, and without
    // an owner it stands outside any group.
    pCopy->AddToKernel(&kernel, 0);
    if (pList) pCopy->AddToDisplayList(pList);
    if (pOwner) pOwner->AddChild(pCopy);
}

// The transform goes to a plain group's children one by one, to any other entity itself.
void TransformCopy(CDR2D_Entity* pCopy, const Geo2dPoint& base, const Geo2dVector& axis, double dAngle,
                   const Geo2dMatrix& scale, const Geo2dVector& offset)
{
    // The order matters, since the offset must not be scaled. With a quarter turn about the
    // origin, a scale of 2 and an offset of (5,0), the point (1,0) goes to (0,1), then (0,2), then
    // (5,2); moved before scaling it would end at (10,2).
    auto apply = [&](CDR2D_Entity* pTarget) {
        pTarget->Rotate(&base, &axis, dAngle);
        pTarget->Transform(scale);
        pTarget->Move(&offset);
    };
    if (IsPlainGroup(pCopy)) {
        for (CDR2D_Entity* pChild : static_cast<CDR2D_Group*>(pCopy)->GetChildren()) apply(pChild);
    } else {
        apply(pCopy);
    }
}

// The layer's denominator over its numerator, so 1 and 50 give 50. A missing layer or a part that
// is not positive gives the fallback, which also keeps the division from meeting zero.
double LayerFactor(const CDR2D_Layer* pLayer, double dFallback)
{
    if (!pLayer || pLayer->m_nScaleNumerator <= 0 || pLayer->m_nScaleDenominator <= 0) return dFallback;
    return double(pLayer->m_nScaleDenominator) / double(pLayer->m_nScaleNumerator);
}

}  // namespace

// Returns 0 only for null. With a null list the display is left alone: the overlap clean-up calls
// it so, having taken the primitives out of the list in one pass beforehand.
int CDr2dDoc::EraseEntity(CDR2D_Entity* pEntity, CDR2D_DisplayList* pList)
{
    if (!pEntity) return 0;
    pEntity->RemoveFromOwnerGroup();
    if (pList) pEntity->RemoveFromDisplayList(pList);
    pEntity->RemoveFromKernel(&m_kernel, 0);
    return 1;
}

int CDr2dDoc::EraseDisplayed(CDR2D_DisplayPrim* pPrim, CDR2D_DisplayList* pList)
{
    return pPrim ? EraseEntity(pPrim->GetEntity(), pList) : 0;
}

CDR2D_Entity* CDr2dDoc::MoveEntity(CDR2D_Entity* pEntity, const Geo2dPoint& base, const Geo2dVector& axis,
                                   double dAngle, const Geo2dMatrix& scale, const Geo2dVector& offset,
                                   CDR2D_DisplayList* pList)
{
    // The copy is made before anything is erased, so a failed copy returns null with the drawing
    // unchanged.
    CDR2D_Entity* pCopy = pEntity ? pEntity->DeepCopy() : nullptr;
    if (!pCopy) return nullptr;
    // The owner must be read before EraseEntity, which takes the entity out of its group.
    CDR2D_Group* pOwner = pEntity->GetOwnerGroup();
    EraseEntity(pEntity, pList);
    // Here the transform goes to the copy itself even when it is a plain group, unlike in
    // CopyEntity.
    pCopy->Rotate(&base, &axis, dAngle);
    pCopy->Transform(scale);
    pCopy->Move(&offset);
    JoinBeside(m_kernel, pCopy, pOwner, pList);
    return pCopy;
}

CDR2D_Entity* CDr2dDoc::CopyEntity(CDR2D_Entity* pEntity, const Geo2dPoint& base, const Geo2dVector& axis,
                                   double dAngle, const Geo2dMatrix& scale, const Geo2dVector& offset,
                                   CDR2D_DisplayList* pList)
{
    CDR2D_Entity* pCopy = pEntity ? pEntity->DeepCopy() : nullptr;
    if (!pCopy) return nullptr;
    TransformCopy(pCopy, base, axis, dAngle, scale, offset);
    // The source stays in the drawing and its group, so its owner can still be read at this point.
    JoinBeside(m_kernel, pCopy, pEntity->GetOwnerGroup(), pList);
    return pCopy;
}

CDR2D_Entity* CDr2dDoc::TransferEntity(CDR2D_Entity* pEntity, double dScale, double dAngle,
                                       const CDR2D_DisplayPoint& base, const CDR2D_DisplayPoint& destination,
                                       CDR2D_DisplayList* pList)
{
    if (!pEntity) return nullptr;
    CDR2D_Layer* pSourceLayer = pEntity->GetLayer();
    // The layer is matched by number in this document's kernel; an entity without a layer goes to
    // the current one.
    CDR2D_Layer* pLayer = pSourceLayer ? m_kernel.SerchLayer(pSourceLayer->GetNumber()) : m_kernel.GetCurrentLayer();
    if (!pLayer && pSourceLayer) {
        auto made = std::make_unique<CDR2D_Layer>();
        made->CopyFrom(*pSourceLayer);
        made->SetName("");
        // Ownership passes to the kernel only when it accepts the layer. Otherwise the new layer
        // is freed here, pLayer stays null and LayerFactor falls back to the drawing scale.
        if (m_kernel.AddDrawLayer(made.get(), 0)) pLayer = made.release();
        for (POSITION position = GetFirstViewPosition(); position;)
            if (auto* pPane = dynamic_cast<CDr2dLayerView*>(GetNextView(position))) pPane->RefreshLayers();
    }
    const double drawingScale = m_kernel.GetScale();
    const double layerScale = LayerFactor(pLayer, drawingScale);
    // Makes up for a layer whose scale differs from the drawing's: with a drawing scale of 100, a
    // layer scale of 50 and dScale 1, the copy is scaled by 2. Differences up to 1e-6 leave dScale
    // as given.
    if (std::fabs(drawingScale - layerScale) > 1e-6 && layerScale > 0.0) dScale = drawingScale * dScale / layerScale;

    // The source is on the target layer only while it is copied. It goes back to its own before
    // the null check, so a failed copy does not leave it moved.
    pEntity->SetLayer(pLayer);
    CDR2D_Entity* pCopy = pEntity->DeepCopy();
    pEntity->SetLayer(pSourceLayer);
    if (!pCopy) return nullptr;

    const EditTransform transform(dScale, dAngle, base, destination);
    // The children are put on the target layer one by one, as the group's own layer was the only
    // one switched above.
    if (IsPlainGroup(pCopy))
        for (CDR2D_Entity* pChild : static_cast<CDR2D_Group*>(pCopy)->GetChildren()) pChild->SetLayer(pLayer);
    TransformCopy(pCopy, transform.base, transform.axis, transform.angle, transform.scale, transform.offset);
    // The copy joins no group, whatever group the source is in, so any owner it holds is cleared
    // first.
    pCopy->SetOwnerGroup(nullptr);
    JoinBeside(m_kernel, pCopy, nullptr, pList);
    return pCopy;
}

CDR2D_Entity* CDr2dDoc::MirrorEntity(CDR2D_Entity* pEntity, const Geo2dPoint& linePoint,
                                     const Geo2dVector& direction, double dAngle, CDR2D_DisplayList* pList)
{
    CDR2D_Entity* pCopy = pEntity ? pEntity->DeepCopy() : nullptr;
    if (!pCopy) return nullptr;
    CDR2D_Group* pOwner = pEntity->GetOwnerGroup();
    EraseEntity(pEntity, pList);
    // The mirror is a rotation in space about the line. Along the x axis a half turn takes (2,3)
    // to (2,-3); the caller gives the angle.
    pCopy->Rotate(&linePoint, &direction, dAngle);
    JoinBeside(m_kernel, pCopy, pOwner, pList);
    return pCopy;
}

CDR2D_Entity* CDr2dDoc::MirrorCopyEntity(CDR2D_Entity* pEntity, const Geo2dPoint& linePoint,
                                         const Geo2dVector& direction, double dAngle, CDR2D_DisplayList* pList)
{
    CDR2D_Entity* pCopy = pEntity ? pEntity->DeepCopy() : nullptr;
    if (!pCopy) return nullptr;
    // As in TransformCopy, a plain group's children are turned one by one and the group itself is
    // not.
    if (IsPlainGroup(pCopy)) {
        for (CDR2D_Entity* pChild : static_cast<CDR2D_Group*>(pCopy)->GetChildren())
            pChild->Rotate(&linePoint, &direction, dAngle);
    } else {
        pCopy->Rotate(&linePoint, &direction, dAngle);
    }
    JoinBeside(m_kernel, pCopy, pEntity->GetOwnerGroup(), pList);
    return pCopy;
}
