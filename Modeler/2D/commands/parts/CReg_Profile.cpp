/*
 * Asks for a reference point (step 0), the entities (step 1) and the plane (step 2), then has the
 * view send the profile to its model and begins again. OnArgumentDone leads forward through the
 * steps, while StepBack returns to the reference point with the selection emptied.
 * RegisterPartsCommands ties this command and the three other parts commands to their ids.
 */
#include "2D/CReg_Profile.h"

#include "CDlg2DProfileOption.h"
#include "CReg_PartsCall.h"
#include "CReg_PartsReg.h"
#include "CReg_PrintPart.h"
#include "2D/CDr2dObj.h"
#include "2D/CDR2D_Entity.h"
#include "2D/CDr2dView.h"
#include "EntityArguments.h"
#include "2D/CComKernel.h"
#include "2D/PointArguments.h"

namespace {

constexpr int kPromptReference = 51041;
constexpr int kPromptEntities = 51048;
constexpr int kPromptDialog = 20843;
// Lines, arcs, curves, groups and ellipses.
constexpr int kProfileKinds = DR2D_TYPE_LINE | DR2D_TYPE_ARC | DR2D_TYPE_CURVE | DR2D_TYPE_GROUP | DR2D_TYPE_ELLIPSE;

}  // namespace

CReg_Profile::CReg_Profile(CDr2dObj* pObj, int nCommandId) : CRegCommand(pObj, nCommandId) {}

CReg_Profile::~CReg_Profile()
{
    m_selection.RemoveAll();
}

void CReg_Profile::DropArgument()
{
    delete m_pArgument;
    m_pArgument = nullptr;
}

void CReg_Profile::Start()
{
    m_selection.RemoveAll();
    AskReference();
}

void CReg_Profile::AskReference()
{
    m_nStep = 0;
    PushOwnedArgument(*this, new CArg_Point(m_pObj, this, m_nCommandId, kPromptReference, &m_ptReference));
}

void CReg_Profile::AskEntities()
{
    m_nStep = 1;
    // A cancelled plane dialog also comes back here, so the entities are chosen from nothing
    // again.
    m_selection.RemoveAll();
    PushOwnedArgument(*this, new CArg_Entityes(m_pObj, this, m_nCommandId, kPromptEntities, &m_selection, 1, kProfileKinds, 1, 1));
}

void CReg_Profile::AskPlane()
{
    m_nStep = 2;
    CDr2dObj::ShowPrompt(kPromptDialog);
    CDlg2DProfileOption dialog(m_pWorkView);
    // m_nPlane goes in as the preset and comes back as the choice: 0 for XY, 1 for YZ, 2 for XZ,
    // as BuildProfileBodies reads it.
    if (dialog.Run(m_nCommandId, m_nPlane) != IDOK) {
        AskEntities();
        return;
    }
    BeginWaitCursor();
    auto* pView = dynamic_cast<CDr2dView*>(m_pWorkView);
    if (pView && pView->GetSafeHwnd()) {
        pView->DrawEntityList(&m_selection, 0);
        // SendProfile needs the selection, so it runs before Start empties the list.
        pView->SendProfile(m_nCommandId, m_ptReference, m_selection, m_nPlane);
    }
    EndWaitCursor();
    Start();
}

void CReg_Profile::OnArgumentDone()
{
    if (m_pArgument) {
        // The view is taken from the argument while it still exists; AskPlane later sends through
        // this view.
        m_pWorkView = m_pArgument->m_pView ? m_pArgument->m_pView : m_pObj->m_pActiveView;
        DropArgument();
    }
    if (m_nStep == 0) AskEntities();
    else AskPlane();
}

void CReg_Profile::StepBack()
{
    if (m_nStep == 0) return;
    if (m_pObj) m_pObj->PopCommand(FALSE);
    DropArgument();
    m_selection.RemoveAll();
    AskReference();
}

void RegisterPartsCommands()
{
    RegisterDrawingCommandClass(37613, &CreateDrawingCommand<CReg_Profile>);
    RegisterDrawingCommandClass(37637, &CreateDrawingCommand<CReg_PrintPart>);
    RegisterDrawingCommandClass(37653, &CreateDrawingCommand<CReg_Parts_Reg>);
    RegisterDrawingCommandClass(37654, &CreateDrawingCommand<CReg_Parts_Call>);
}
