/*
 * Makes a list of child entities behave as one entity: storage, kernel and display membership,
 * edits, selection and text search are passed on to the children. The children normally belong to
 * the drawing store, so the group deletes them only when a load fails or when a child is dropped
 * with no history to keep it. Adding a child links child, group and display primitives together,
 * and most other methods rely on those links. Loading recurses through nested groups, and copying
 * can either share the children or duplicate them.
 */
#include "2D/CDR2D_Group.h"

#include "Archive.h"
#include "2D/CDR2D_Arc.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Line.h"
#include "CDR2D_Dot.h"
#include "CDR2D_Solid.h"
#include "2D/DrawingFile.h"
#include "EntityKinds.h"
#include "EntityStorage.h"
#include "RecordStream.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <memory>
#include <utility>

IMPLEMENT_SERIAL(CDR2D_Group, CDR2D_Entity, 1)

CDR2D_Group::CDR2D_Group()
{
    m_nType = DR2D_TYPE_GROUP;
}

CDR2D_Group::~CDR2D_Group() = default;

// The type code is written here but not read back, because whoever loads the group has already
// consumed it to create the right class; the loop below does the same for the children. Name and
// group type come before the base part, and the children follow their count.
void CDR2D_Group::SerializeArchive(CArchive& ar, CDR2D_Kernel* pKernel)
{
    if (ar.IsStoring()) {
        ar << m_nType << m_strName << m_nGroupType;
        CDR2D_Entity::SerializeArchive(ar, pKernel);
        ar << int(m_children.size());
        for (CDR2D_Entity* pChild : m_children) pChild->SerializeArchive(ar, pKernel);
        return;
    }
    const Dr2dGroupDepth depth(ar);
    ar >> m_strName >> m_nGroupType;
    CDR2D_Entity::SerializeArchive(ar, pKernel);
    int nCount = 0;
    ar >> nCount;
    // Every child's form holds at least its type code and the three words of the base part.
    Dr2dCheckArchiveCount(ar, nCount, INT_MAX, 16);
    try {
        for (int i = 0; i < nCount; ++i) {
            int nType = 0;
            ar >> nType;
            std::unique_ptr<CDR2D_Entity> child = CreateEntityOfType(nType);
            // A type code that creates no entity leaves the length of its data unknown, so the
            // load cannot step over it and stops.
            if (!child) Dr2dThrowDamaged(ar);
            child->SerializeArchive(ar, pKernel);
            // A composite child that comes back empty is left out.
            if (IsGroupType(nType) && static_cast<CDR2D_Group&>(*child).GetChildren().empty()) continue;
            // From here only the child list refers to the entity, and the handler below frees it
            // if a later child fails.
            AddChild(child.release());
        }
    } catch (...) {
        // Until the group reaches a store its children belong to the load, which is abandoned.
        DeleteChildren();
        throw;
    }
}

// Deletes the whole tree below this group. A nested group has to delete its own children first,
// because its destructor leaves them alive. Call this only while no store or history still refers
// to the children.
void CDR2D_Group::DeleteChildren()
{
    for (CDR2D_Entity* pChild : m_children) {
        if (IsGroupType(pChild->GetType())) static_cast<CDR2D_Group*>(pChild)->DeleteChildren();
        delete pChild;
    }
    m_children.clear();
}

// Lists the child first and then, if the group is in a store, enters the child there with history
// on. Outside a store the child is only listed and enters later with the group through
// AddToKernel.
void CDR2D_Group::AdoptChild(CDR2D_Entity* pChild)
{
    AddChild(pChild);
    if (CDR2D_Kernel* pStore = GetStore()) pChild->AddToKernel(pStore, 0);
}

// Unlists the child, then decides who is responsible for it. While a history is being recorded,
// the removal goes into it and the object stays alive, since an undo may need it back. Otherwise
// the child leaves the store without history and is deleted with everything below it, so the
// caller must not use the pointer afterwards.
void CDR2D_Group::DiscardChild(CDR2D_Entity* pChild)
{
    RemoveChild(pChild);
    CDR2D_Kernel* pStore = pChild->GetStore();
    if (pStore && pStore->GetCurrentHistory()) {
        pChild->RemoveFromKernel(pStore, 0);
        return;
    }
    if (pStore) pChild->RemoveFromKernel(pStore, 1);
    if (IsGroupType(pChild->GetType())) static_cast<CDR2D_Group*>(pChild)->DeleteChildren();
    delete pChild;
}

void CDR2D_Group::SetLayerOfAll(CDR2D_Layer* pLayer)
{
    m_pLayer = pLayer;
    for (CDR2D_Entity* pChild : m_children) pChild->SetLayer(pLayer);
}

void CDR2D_Group::SetPenWidthOfAll(int nPenWidth)
{
    m_nPenWidth = nPenWidth;
    for (CDR2D_Entity* pChild : m_children) pChild->SetPenWidth(nPenWidth);
}

// Needs a kernel in both directions, since it is dereferenced for the child records. The base part
// comes first, then name, group type, four doubles and the children.
void CDR2D_Group::SerializeQdw(CArchive& ar, CDR2D_Kernel* pKernel)
{
    CDR2D_Entity::SerializeQdw(ar, pKernel);
    if (ar.IsStoring()) {
        RecWriteString(ar, m_strName);
        RecWriteByte(ar, m_nGroupType);
        // These values are constant and do not depend on the children. The loading branch reads
        // four doubles and drops them, so the number must stay the same on both sides.
        for (double value : {DBL_MAX, -DBL_MAX, -DBL_MAX, DBL_MAX}) RecWriteDouble(ar, value);
        WriteEntityRecords(*pKernel, ar, m_children, this);
        return;
    }
    const Dr2dGroupDepth depth(ar);
    RecReadString(ar, m_strName);
    RecReadByte(ar, m_nGroupType);
    for (int i = 0; i < 4; ++i) {
        double dUnused = 0.0;
        RecReadDouble(ar, dUnused);
    }
    ReadEntityRecords(*pKernel, ar, this);
}

// The member loops walk a copy of the child list: a member taken out of the store may leave the list (an
// undo step deletes what it added itself).
int CDR2D_Group::AddToKernel(CDR2D_Kernel* pKernel, int bNoHistory)
{
    const CDR2D_EntityList children = m_children;
    for (CDR2D_Entity* pChild : children) pChild->AddToKernel(pKernel, bNoHistory);
    return CDR2D_Entity::AddToKernel(pKernel, bNoHistory);
}

int CDR2D_Group::RemoveFromKernel(CDR2D_Kernel* pKernel, int bNoHistory)
{
    const CDR2D_EntityList children = m_children;
    for (CDR2D_Entity* pChild : children) pChild->RemoveFromKernel(pKernel, bNoHistory);
    return CDR2D_Entity::RemoveFromKernel(pKernel, bNoHistory);
}

// The children join the list before the group, so their primitives exist by the time the group's
// own is created.
int CDR2D_Group::AddToDisplayList(CDR2D_DisplayList* pList)
{
    for (CDR2D_Entity* pChild : m_children) pChild->AddToDisplayList(pList);
    return CDR2D_Entity::AddToDisplayList(pList);
}

int CDR2D_Group::RemoveFromDisplayList(CDR2D_DisplayList* pList)
{
    for (CDR2D_Entity* pChild : m_children) pChild->RemoveFromDisplayList(pList);
    return CDR2D_Entity::RemoveFromDisplayList(pList);
}

// Draws the children's primitives with the state handed in and does not draw the group's own. A
// child that has never been given a primitive is skipped.
void CDR2D_Group::Draw(CDC* pDC, CDR2D_DisplayList* pList, int nState, double dLineWidthFactor)
{
    for (CDR2D_Entity* pChild : m_children)
        if (CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim()) pPrim->DrawWithState(pDC, pList, nState, dLineWidthFactor);
}

// The bounds settle the clear cases and only an answer of -1 goes on to the children. Of three
// children, two inside and one crossing give -1; two inside and one wholly outside give 0; all
// three inside give 1.
int CDR2D_Group::TestRect(Geo2dPoint lowerLeft, Geo2dPoint upperRight, int nMode) const
{
    double bounds[4];
    GetDisplayBounds(bounds);
    const int nBox = TestRectByBounds(bounds, lowerLeft, upperRight);
    if (nBox != -1) return nBox;
    int nInside = 0;
    int nCrossing = 0;
    for (const CDR2D_Entity* pChild : m_children) {
        const int nAnswer = pChild->TestRect(lowerLeft, upperRight, nMode);
        if (nAnswer == 1) ++nInside;
        if (nAnswer == -1) ++nCrossing;
    }
    if (nInside == int(m_children.size())) return 1;
    return nCrossing > 0 ? -1 : 0;
}

// With bDeep false the copy lists the very same child objects, and AddChild makes the copy their
// owner group. With bDeep true each child is duplicated, and one that cannot be copied is left
// out. The annotation role is set separately because the child's own copy routine need not carry
// it.
void CDR2D_Group::CopyInto(CDR2D_Group& copy, bool bDeep) const
{
    copy.SetLive(0);
    copy.m_bLive = 0;
    copy.SetLayer(m_pLayer);
    copy.SetColor(m_nColor);
    copy.SetName(m_strName);
    for (CDR2D_Entity* pChild : m_children) {
        CDR2D_Entity* pCopy = bDeep ? pChild->DeepCopy() : pChild;
        if (!pCopy) continue;
        pCopy->SetAnnotationRole(pChild->GetAnnotationRole());
        copy.AddChild(pCopy);
    }
}

// Replaces dots and solids with outlines made of circles and lines; other children stay. The loop
// walks a copy of the list because both AdoptChild and DiscardChild change it.
void CDR2D_Group::OutlineFilledChildren()
{
    const CDR2D_EntityList children = m_children;
    for (CDR2D_Entity* pChild : children) {
        if (pChild->GetType() == DR2D_TYPE_DOT) {
            const auto& dot = static_cast<const CDR2D_Dot&>(*pChild);
            Geo2dPoint centre;
            dot.GetCenter(&centre);
            // The circle starts and ends at its rightmost point: centre (2,3) with radius 1 gives
            // (3,3) for both, which closes the arc.
            const Geo2dPoint start {centre.x + dot.GetRadius(), centre.y, 0.0};
            auto* pCircle = new CDR2D_Arc(m_pLayer);
            pCircle->Set(&centre, &start, &start, 0, dot.GetPenWidth());
            AdoptChild(pCircle);
        } else if (pChild->GetType() == DR2D_TYPE_SOLID) {
            const CDR2D_PointArray& corners = static_cast<const CDR2D_Solid&>(*pChild).GetVertices();
            if (corners.GetSize() >= 3) {
                // The pairs are the three sides of the triangle on corners 0, 1 and 2.
                for (const auto& [a, b] : {std::pair {0, 1}, std::pair {0, 2}, std::pair {1, 2}}) {
                    auto* pLine = new CDR2D_Line(m_pLayer);
                    pLine->Set(&corners[a], &corners[b], 0, pChild->GetPenWidth());
                    AdoptChild(pLine);
                }
            }
        } else {
            continue;
        }
        // Must come last, since the child may be deleted here and the corners above are a
        // reference into it.
        DiscardChild(pChild);
    }
}

CDR2D_Entity* CDR2D_Group::Clone() const
{
    auto* pCopy = new CDR2D_Group;
    CopyInto(*pCopy, false);
    return pCopy;
}

CDR2D_Entity* CDR2D_Group::DeepCopy() const
{
    auto* pCopy = new CDR2D_Group;
    CopyInto(*pCopy, true);
    return pCopy;
}

// The edits act on the children alone and answer 1 whatever the children answer. Display
// primitives are not rebuilt here.
int CDR2D_Group::Move(const Geo2dVector* pOffset)
{
    for (CDR2D_Entity* pChild : m_children) pChild->Move(pOffset);
    return 1;
}

int CDR2D_Group::Rotate(const Geo2dPoint* pCentre, const Geo2dVector* pAxis, double dAngle)
{
    for (CDR2D_Entity* pChild : m_children) pChild->Rotate(pCentre, pAxis, dAngle);
    return 1;
}

int CDR2D_Group::Transform(Geo2dMatrix matrix)
{
    for (CDR2D_Entity* pChild : m_children) pChild->Transform(matrix);
    return 1;
}

// Stops at the first child that finds the text and passes on that child's answer.
int CDR2D_Group::FindString(CString text) const
{
    for (const CDR2D_Entity* pChild : m_children)
        if (const int nFound = pChild->FindString(text)) return nFound;
    return 0;
}

int CDR2D_Group::AddChild(CDR2D_Entity* pChild)
{
    if (!pChild) return 0;
    if (std::find(m_children.begin(), m_children.end(), pChild) == m_children.end()) m_children.push_back(pChild);
    pChild->SetOwnerGroup(this);
    // A child without a primitive does not affect the picture yet, so the group's own primitive is
    // rebuilt only when the child has one.
    if (CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim()) {
        pPrim->SetOwnerGroup(this);
        RebuildDisplayPrim();
    }
    return 1;
}

int CDR2D_Group::RemoveChild(CDR2D_Entity* pChild)
{
    auto it = std::find(m_children.begin(), m_children.end(), pChild);
    // A child that was not listed already meets the goal, so this counts as success and skips the
    // rebuild.
    if (it == m_children.end()) return 1;
    m_children.erase(it);
    if (std::find(m_children.begin(), m_children.end(), pChild) != m_children.end()) return 0;
    RebuildDisplayPrim();
    return 1;
}

int CDR2D_Group::SetName(CString name)
{
    m_strName = std::move(name);
    return 1;
}

void CDR2D_Group::ReleaseChildDisplay()
{
    for (CDR2D_Entity* pChild : m_children) {
        // RestoreChildDisplay makes the same test, so a child's live flag has to be the same at
        // both calls or its links are changed by only one of them.
        if (!pChild->IsLive()) continue;
        pChild->SetOwnerGroup(nullptr);
        if (CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim()) pPrim->SetOwnerGroup(nullptr);
    }
}

void CDR2D_Group::RestoreChildDisplay()
{
    for (CDR2D_Entity* pChild : m_children) {
        if (!pChild->IsLive()) continue;
        pChild->SetOwnerGroup(this);
        if (CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim()) pPrim->SetOwnerGroup(this);
    }
}

// Joins the children's screen rectangles: (10,10,20,20) and (15,5,30,18) give (10,5,30,20). The
// first child's rectangle is the starting value. If that child has no primitive, the caller's own
// box is the start, so it must hold valid values; with no children it is returned as it came.
void CDR2D_Group::GetChildScreenBox(RECT* pBox) const
{
    if (!m_children.empty())
        if (const CDR2D_DisplayPrim* pFirst = m_children.front()->GetDisplayPrim()) *pBox = *pFirst->GetRect();
    for (const CDR2D_Entity* pChild : m_children) {
        const CDR2D_DisplayPrim* pPrim = pChild->GetDisplayPrim();
        if (!pPrim) continue;
        const RECT& rect = *pPrim->GetRect();
        pBox->left = std::min(pBox->left, rect.left);
        pBox->top = std::min(pBox->top, rect.top);
        pBox->right = std::max(pBox->right, rect.right);
        pBox->bottom = std::max(pBox->bottom, rect.bottom);
    }
}
