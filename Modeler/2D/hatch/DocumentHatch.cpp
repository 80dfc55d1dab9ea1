// The hatch generators of the 2D document: the lines and marks made into entities under one hatch group.
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDr2dDoc.h"
#include "Collections.h"
#include "2D/Dr2dHost.h"
#include "2D/LineHatch.h"
#include "MessageService.h"
#include "2D/StoneTexture.h"

#include <memory>

namespace {

const char* const kTooDense = "ハッチングの間隔が正しくないか小さすぎるため、作成できません。";

// Adds the entities to the drawing and gathers them under a new hatch group, all or nothing.
class HatchBuilder {
public:
    HatchBuilder(CDR2D_Kernel& kernel, CDR2D_Layer* pLayer) : m_kernel(kernel), m_pLayer(pLayer) {}

    // Takes ownership of the entity: a refused one is deleted here, an accepted one goes into the
    // drawing and the group. The group is made at the first accepted entity, so a null m_group
    // means that nothing was added.
    void Add(CDR2D_Entity* pEntity)
    {
        if (!m_kernel.AddEntity(pEntity, 0)) {
            delete pEntity;
            return;
        }
        if (!m_group) m_group = std::make_unique<CDR2D_Group>();
        pEntity->SetDisplayPrim(new CDR2D_DisplayPrim(pEntity));
        m_group->AddChild(pEntity);
        m_added.push_back(pEntity);
    }
    void AddLine(const HatchSegment& s, int penType)
    {
        auto* pLine = new CDR2D_Line(m_pLayer);
        pLine->Set(&s.p, &s.q, penType, Dr2dHost::Current().GetCurrentPenWidth());
        Add(pLine);
    }
    void AddCircle(const Geo2dPoint& centre, double radius)
    {
        auto* pArc = new CDR2D_Arc(m_pLayer);
        // Start and end are the same point, which makes the arc a full circle: centre (10,5) with
        // radius 2 starts and ends at (12,5).
        const Geo2dPoint start {centre.x + radius, centre.y, 0};
        pArc->Set(&centre, &start, &start, 0, Dr2dHost::Current().GetCurrentPenWidth());
        Add(pArc);
    }
    // The list of the new primitives, the group's last; null without a group or when the drawing refuses
    // it, and then the entities added leave the drawing again.
    CObList* Finish()
    {
        if (!m_group) return nullptr;
        m_group->SetLayer(m_pLayer);
        m_group->SetGroupType(CDR2D_Group::kHatchGroup);
        if (!m_kernel.AddEntity(m_group.get(), 0)) {
            // The children were accepted one by one, so each has to be taken out of the drawing
            // again. The refused group stays in m_group and is destroyed with the builder.
            m_group->ReleaseChildDisplay();
            for (CDR2D_Entity* pEntity : m_added) m_kernel.RemoveEntity(pEntity, 0);
            return nullptr;
        }
        // Released only once the drawing has accepted the group; otherwise the builder's
        // destructor would delete a group that is in use.
        CDR2D_Group* pGroup = m_group.release();
        pGroup->SetDisplayPrim(new CDR2D_DisplayPrim(pGroup));
        auto* pList = new CObList;
        // Primitives follow the order in which the entities were added. The list holds plain
        // pointers, so deleting it leaves the primitives alone.
        for (CDR2D_Entity* pEntity : m_added) pList->AddTail(pEntity->GetDisplayPrim());
        pList->AddTail(pGroup->GetDisplayPrim());
        return pList;
    }

private:
    CDR2D_Kernel& m_kernel;
    CDR2D_Layer* m_pLayer;
    // Owns the group until Finish hands it over.
    std::unique_ptr<CDR2D_Group> m_group;
    // The accepted entities, not owned here, kept for the list of primitives and for undoing a
    // refused group.
    std::vector<CDR2D_Entity*> m_added;
};

}   // namespace

// Returns null without a current layer, with an unusable boundary, when the generator refuses the
// spacing, or when no line falls inside. Only the refusal shows a message. The drawing is not
// touched until all lines have been generated.
CObList* CDr2dDoc::AddLineHatch(const CDR2D_DisplayPointArray& boundary, double a, double b, double c, int kind,
                                int penType)
{
    CDR2D_Layer* pLayer = m_kernel.GetCurrentLayer();
    HatchBoundary region;
    if (!pLayer || !region.Prepare(boundary)) return nullptr;
    LineHatchFamilies families;
    if (GenerateLineHatch(region, a, b, c, kind, &families) == LineHatchResult::refused) {
        AfxMessageBox(kTooDense, MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    HatchBuilder builder(m_kernel, pLayer);
    for (const HatchSegment& s : families.main) builder.AddLine(s, penType);
    for (const HatchSegment& s : families.cross) builder.AddLine(s, penType);
    // Alternate lines take pen type 0, whatever pen type was asked for.
    for (const HatchSegment& s : families.alternate) builder.AddLine(s, 0);
    return builder.Finish();
}

// Follows the same steps as AddLineHatch with the stone texture's edges and circles.
CObList* CDr2dDoc::AddBishanHatch(const CDR2D_DisplayPointArray& boundary, int pattern, double a, double b)
{
    CDR2D_Layer* pLayer = m_kernel.GetCurrentLayer();
    HatchBoundary region;
    if (!pLayer || !region.Prepare(boundary)) return nullptr;
    StoneMarks marks;
    if (GenerateStoneTexture(region, pattern, a, b, &marks) == StoneTextureResult::refused) {
        AfxMessageBox(kTooDense, MB_OK | MB_ICONEXCLAMATION);
        return nullptr;
    }
    HatchBuilder builder(m_kernel, pLayer);
    for (const HatchSegment& s : marks.edges) builder.AddLine(s, 0);
    // The length b serves twice: the generator receives it, and it is the radius of each circle.
    for (const Geo2dPoint& centre : marks.centres) builder.AddCircle(centre, b);
    return builder.Finish();
}
