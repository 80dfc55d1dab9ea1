/*
 * Runs a two-step pick loop that adds a measured point to a dimension or takes a member out of it.
 * Step 0 picks the dimension and step 1 asks for a point or a member line; OnArgumentDone moves
 * between them by m_nStep. Change reads the dimension into a chain of points and texts, alters the
 * chain and has the document rebuild the dimension from it. m_pDimension and m_pPickedPrim then
 * follow the rebuilt dimension, so the next point or line applies to it without a new pick.
 */
#include "DimensionPointCommand.h"

#include "2D/CDR2D_Dimension.h"
#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_DisplayPointArray.h"
#include "2D/CDR2D_DisplayPrim.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_PtrArray.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "DimensionChainEdit.h"
#include "EntityArguments.h"
#include "2D/Geo2d.h"
#include "2D/PointArguments.h"

namespace {

enum Prompt { kDimension = 51031, kNewPoint = 51117, kMemberLine = 51118 };

}  // namespace

IMPLEMENT_DYNCREATE(CReg_DimEditPoint, CCmdTarget)

CReg_DimEditPoint::~CReg_DimEditPoint()
{
    ReleasePicked();
}

void CReg_DimEditPoint::ReleasePicked()
{
    // The pointer is cleared at the end, so a further call, from the destructor for instance, does
    // nothing.
    if (!m_pPickedPrim) return;
    m_pPickedPrim->SetState(0);
    if (m_pObj && m_pObj->m_pActiveList) m_pObj->m_pActiveList->GetFeedback().RequestRepaint();
    m_pPickedPrim = nullptr;
}

BOOL CReg_DimEditPoint::Push(CComArgment* pArgument)
{
    return PushOwnedArgument(*this, pArgument);
}

void CReg_DimEditPoint::Start()
{
    SelectDimension();
}

void CReg_DimEditPoint::SelectDimension()
{
    ReleasePicked();
    m_pDimension = nullptr;
    m_picked.RemoveAll();
    m_nStep = 0;
    Push(new CArg_Entity(m_pObj, this, m_nCommandId, kDimension, &m_picked, 0, DR2D_TYPE_DIMENSION, 0));
}

void CReg_DimEditPoint::AskPoint()
{
    m_nStep = 1;
    // Emptied first, so that an empty list in OnArgumentDone means no member line was picked.
    m_picked.RemoveAll();
    if (Adds()) {
        Push(new CArg_Point(m_pObj, this, m_nCommandId, kNewPoint, &m_ptGiven, CPointArgument::kNone, m_ptGiven, 1,
                            1));
        return;
    }
    auto* pArgument = new CArg_Entity(m_pObj, this, m_nCommandId, kMemberLine, &m_picked, 0, DR2D_TYPE_LINE, 1);
    pArgument->m_nClimb = 0;   // the lines inside the dimension
    Push(pArgument);
}

bool CReg_DimEditPoint::Change()
{
    DimensionChainPoints chain;
    if (!m_pDimension || !ReadDimensionChain(*m_pDimension, &chain)) return false;
    auto* pView = m_pObj ? dynamic_cast<CDr2dView*>(m_pObj->m_pActiveView) : nullptr;
    CDr2dDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    if (!pDoc) return false;
    const ChainValueText valueText = DimensionChainValueText(*m_pDimension, pDoc->GetKernel().GetScale());
    if (Adds()) {
        Geo2dPoint given{};
        Geo2dFromDisplayPoint(given, m_ptGiven);
        AddChainPoint(chain, given, valueText);
    } else {
        auto* pLine = m_picked.IsEmpty() ? nullptr : static_cast<CDR2D_DisplayPrim*>(m_picked.GetHead());
        m_picked.RemoveAll();
        if (pLine) pLine->SetState(0);
        bool nearStart = false;
        // -1 stands for no line as well as for a line outside the series; both leave before an
        // undo step is opened.
        const int member = pLine ? ChainMemberOfLine(*m_pDimension, *pLine->GetEntity(), &nearStart) : -1;
        if (member < 0) return false;
        RemoveChainMember(chain, member, nearStart, valueText);
    }
    CDR2D_DisplayPointArray points;
    for (const Geo2dPoint& point : chain.points) points.Add(CDR2D_DisplayPoint(point.x, point.y));
    CDR2D_PtrArray texts;
    for (const CString& text : chain.texts) texts.Add(text);
    BeginWaitCursor();
    // The highlight comes off the old primitive before the edit replaces m_pDimension; the new
    // primitive is fetched and highlighted afterwards.
    ReleasePicked();
    pDoc->BeginOperation(UINT(m_nCommandId));
    m_pDimension = pDoc->EditDimensionPoints(m_pDimension, points,
                                             CDR2D_DisplayPoint(chain.linePoint.x, chain.linePoint.y), texts,
                                             &pView->GetDisplayList());
    pDoc->EndOperation();
    pView->Invalidate(FALSE);
    EndWaitCursor();
    m_pPickedPrim = m_pDimension->GetDisplayPrim();
    if (m_pPickedPrim) m_pPickedPrim->SetState(1);
    return true;
}

void CReg_DimEditPoint::OnArgumentDone()
{
    const auto* pPoint = dynamic_cast<const CArg_Point*>(m_pArgument);
    // Read before the delete below, as pPoint points into the argument itself.
    const bool noPoint = pPoint && pPoint->IsFinishedEmpty();
    delete m_pArgument;
    m_pArgument = nullptr;
    if (m_nStep == 0) {
        auto* pPicked = m_picked.IsEmpty() ? nullptr : static_cast<CDR2D_DisplayPrim*>(m_picked.GetHead());
        m_picked.RemoveAll();
        auto* pDimension = pPicked ? dynamic_cast<CDR2D_Dimension*>(pPicked->GetEntity()) : nullptr;
        const int kind = pDimension ? pDimension->GetDimKind() : -1;
        // A continuous series suits both commands. A linear dimension is taken only for adding,
        // since removing needs a series with members to spare.
        const bool accepted = kind == CDR2D_Dimension::kContinuous || (Adds() && kind == CDR2D_Dimension::kLinear);
        if (!accepted) {
            if (pPicked) pPicked->SetState(0);
            SelectDimension();
            return;
        }
        m_pPickedPrim = pPicked;
        m_pDimension = pDimension;
        AskPoint();
        return;
    }
    // Finishing without a point or line leaves the current dimension and goes back to picking
    // another one.
    if (noPoint || (!Adds() && m_picked.IsEmpty())) {
        SelectDimension();
        return;
    }
    // A line outside the picked series is asked again.
    Change();
    AskPoint();
}

void CReg_DimEditPoint::StepBack()
{
    if (m_nStep == 0) return;
    // The pending argument is popped before it is deleted; SelectDimension then drops the
    // highlight and starts again at step 0.
    if (m_pObj) m_pObj->PopCommand(FALSE);
    delete m_pArgument;
    m_pArgument = nullptr;
    SelectDimension();
}
