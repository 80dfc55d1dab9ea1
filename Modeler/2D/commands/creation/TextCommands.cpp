/*
 * The command runs through three steps: 0 is the text dialog, 1 the position and 2 the angle.
 * OnArgumentDone alone decides what follows a step, and AskString calls it directly because the
 * dialog is modal and pushes no argument. Execute creates the text and calls Start, which opens
 * the dialog again with the kept string.
 */
#include "TextCommands.h"

#include "CDlg2DText.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "2D/PointArguments.h"
#include "ValueArguments.h"

IMPLEMENT_DYNCREATE(CReg_Text, CDraftCommand)

namespace {

constexpr double kHalfPi = 1.5707963267948966;
constexpr int kDialogPrompt = 20843;
constexpr int kPositionPrompt = 20607;
constexpr int kAnglePrompt = 20627;

}   // namespace

CReg_Text::CReg_Text(CDr2dObj* pObj, int nCommandId)
    : CDraftCommand(pObj, nCommandId), m_strText("ここに文字を入力してください")
{
}

void CReg_Text::Start()
{
    AskString();
}

void CReg_Text::AskString()
{
    m_nStep = 0;
    CDr2dObj::ShowPrompt(kDialogPrompt);
    CDlg2DText dialog(m_pView);
    // Cancel is the way out of the loop between Execute and Start. Nothing is done with the
    // command after EndCommand.
    if (dialog.DoModalWith(UINT(m_nCommandId), m_strText) != IDOK) {
        EndCommand();
        return;
    }
    m_strText = dialog.m_strText;
    OnArgumentDone();
}

void CReg_Text::AskPosition()
{
    m_nStep = 1;
    PushArgument(new CArg_Point(m_pObj, this, m_nCommandId, kPositionPrompt, &m_ptPosition, CPointArgument::kNone,
                                m_ptPosition, m_nStep));
}

void CReg_Text::AskAngle()
{
    m_nStep = 2;
    auto* pArgument = new CArg_Angle(m_pObj, this, m_nCommandId, kAnglePrompt, &m_dAngle, m_ptPosition, m_nStep);
    pArgument->m_bFinishOffered = 1;
    PushArgument(pArgument);
}

void CReg_Text::OnArgumentDone()
{
    // An angle question finished without a value means 0. This has to be found out before
    // DropArgument, because the answer is held by the argument.
    if (m_nStep == 2)
        if (const auto* pAngle = dynamic_cast<const CArg_Angle*>(m_pArgument); pAngle && pAngle->IsFinishedEmpty())
            m_dAngle = 0.0;
    DropArgument();
    const TextSettings& settings = g_cDr2dObj.m_text;
    const int old = m_nStep++;
    switch (old) {
    case 0: AskPosition(); break;
    case 1:
        // Without the angle question the angle comes from the settings and the text is made right
        // after the position.
        if (settings.angleFlag) {
            AskAngle();
            break;
        }
        m_dAngle = settings.angle;
        Execute();
        break;
    default:
        // Vertical text takes a quarter turn off the angle asked for, so 0 becomes -1.5708. The
        // fixed angle from the settings is used unchanged.
        if (settings.angleFlag && settings.vertical) m_dAngle -= kHalfPi;
        Execute();
        break;
    }
}

void CReg_Text::Execute()
{
    BeginWaitCursor();
    const TextSettings& settings = g_cDr2dObj.m_text;
    if (CDr2dView* pView = View())
        pView->CreateText(UINT(m_nCommandId), m_ptPosition, settings.height, settings.width, m_dAngle, m_strText);
    m_nStep = 0;
    EndWaitCursor();
    Start();
}

void CReg_Text::StepBack()
{
    if (m_nStep == 0) return;
    PopArgument();
    // From the position the step back reopens the dialog, where a cancel ends the command; from
    // the angle it goes back to the position.
    if (m_nStep == 1)
        AskString();
    else
        AskPosition();
}
