/*
 * Changes the attributes of several dimensions through one sheet. Step 0 collects the picks into
 * m_targets, step 1 is the sheet, and step 2 picks another dimension as the reference, after which
 * the sheet opens again for the same targets. OnArgumentDone tells the two picks apart by m_nStep.
 * Applying, cancelling and stepping back lead to Start, which clears the targets and the
 * reference.
 */
#include "DimensionAttributeCommand.h"

#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CSheet2DDimAttr.h"
#include "DimensionOperations.h"
#include "EntityArguments.h"

namespace {

enum Prompt { kSelect = 51032, kReference = 51002, kDialog = 20843 };

}  // namespace

IMPLEMENT_DYNCREATE(CReg_DimAttr, CCmdTarget)

CReg_DimAttr::~CReg_DimAttr()
{
    ReleasePicked(m_picked);
    ReleasePicked(m_referencePick);
}

// The primitives are only deselected and taken off the list, not deleted. An empty list asks for
// no repaint.
void CReg_DimAttr::ReleasePicked(CObList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) static_cast<CDR2D_DisplayPrim*>(list.GetNext(pos))->SetState(0);
    if (!list.IsEmpty() && m_pObj && m_pObj->m_pActiveList) m_pObj->m_pActiveList->GetFeedback().RequestRepaint();
    list.RemoveAll();
}

BOOL CReg_DimAttr::Push(CComArgment* pArgument)
{
    return PushOwnedArgument(*this, pArgument);
}

void CReg_DimAttr::Start()
{
    ReleasePicked(m_picked);
    ReleasePicked(m_referencePick);
    m_targets.clear();
    m_pReference = nullptr;
    SelectDimensions();
}

void CReg_DimAttr::SelectDimensions()
{
    m_nStep = 0;
    Push(new CArg_Entityes(m_pObj, this, m_nCommandId, kSelect, &m_picked, 1, DR2D_TYPE_DIMENSION | DR2D_TYPE_GROUP,
                           0, 1));
}

void CReg_DimAttr::PickReference()
{
    m_nStep = 2;
    m_referencePick.RemoveAll();
    Push(new CArg_Entity(m_pObj, this, m_nCommandId, kReference, &m_referencePick, 0, DR2D_TYPE_DIMENSION, 1));
}

void CReg_DimAttr::OnArgumentDone()
{
    delete m_pArgument;
    m_pArgument = nullptr;
    if (m_nStep == 0) {
        std::vector<CDR2D_Entity*> picked;
        for (POSITION pos = m_picked.GetHeadPosition(); pos;)
            picked.push_back(static_cast<CDR2D_DisplayPrim*>(m_picked.GetNext(pos))->GetEntity());
        m_targets = DimensionTargets(picked);
        // A pick that yields no dimension, such as a group holding none, starts the selection
        // again.
        if (m_targets.empty()) {
            Start();
            return;
        }
        m_pReference = m_targets.back();
        OpenSheet(true);
        return;
    }
    // The reference was picked: its values fill the sheet for the dimensions picked first.
    if (!m_referencePick.IsEmpty())
        m_pReference = dynamic_cast<CDR2D_Dimension*>(
            static_cast<CDR2D_DisplayPrim*>(m_referencePick.GetTail())->GetEntity());
    // Released only after the entity has been read, since this empties the list. If nothing was
    // picked, m_pReference still holds the last target.
    ReleasePicked(m_referencePick);
    if (!m_pReference) {
        Start();
        return;
    }
    // Without marking, the sheet shows all the reference's values and the apply flags keep their
    // defaults, so the values can be carried over to the targets.
    OpenSheet(false);
}

void CReg_DimAttr::OpenSheet(bool markMixed)
{
    m_nStep = 1;
    CDr2dObj::ShowPrompt(kDialog);
    auto* pView = m_pObj ? dynamic_cast<CDr2dView*>(m_pObj->m_pActiveView) : nullptr;
    tagDimAttr attr;
    m_pReference->GetAttributes(&attr);
    CSheet2DDimAttr sheet(UINT(m_nCommandId), pView, 0);
    if (markMixed && m_targets.size() > 1) {
        std::vector<tagDimAttr> others;
        for (CDR2D_Dimension* pTarget : m_targets) {
            if (pTarget == m_pReference) continue;
            tagDimAttr own;
            pTarget->GetAttributes(&own);
            others.push_back(own);
        }
        // attr is overwritten field by field while the other records are compared with the
        // reference, so the comparison needs its own copy of the values.
        const tagDimAttr reference = attr;
        MarkMixedAttributes(reference, others, g_cDr2dObj.GetDimensionSettings(), &attr, &sheet.m_apply);
    }
    const int result = sheet.EditAttributes(attr);
    if (result == IDOK) {
        BeginWaitCursor();
        // The change works from m_targets, so the picks can be released before it runs.
        ReleasePicked(m_picked);
        if (CDr2dDoc* pDoc = pView ? pView->GetDocument() : nullptr) {
            ChangeDimensionAttributes(*pDoc, UINT(m_nCommandId), m_targets, attr, sheet.m_apply,
                                      &pView->GetDisplayList());
            pView->Invalidate(FALSE);
        }
        EndWaitCursor();
        Start();
        return;
    }
    // The reference request ends the sheet without IDOK, so its edits are dropped. m_targets and
    // the selection of the first picks stay for the next opening.
    if (sheet.m_bReferenceRequested) {
        PickReference();
        return;
    }
    Start();
}

void CReg_DimAttr::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    delete m_pArgument;
    m_pArgument = nullptr;
    Start();
}
