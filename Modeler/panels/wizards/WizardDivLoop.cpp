/*
 * Fits the division wizard to loops, with four methods, of which only 3 needs a value, the length.
 * The caller can lock that method through m_bLengthLock, which disables both its radio and its
 * edit.
 */
#include "panels/WizardDivLoop.h"

#include "DataExchange.h"
#include "Controls.h"
#include "Helper.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "shell/SystemSettings.h"

namespace {

constexpr int kLengthMethodRadio = 4404;
constexpr int kLengthEdit = 5021;
constexpr int kLengthMethod = 3;

}  // namespace

IMPLEMENT_DYNCREATE(CPageDivLoopMode, CPageDivMode)
IMPLEMENT_DYNCREATE(CPageDivLoopPlane, CPageDivPlane)
IMPLEMENT_DYNAMIC(CWizardDivLoop, CWizardDiv)

BEGIN_MESSAGE_MAP(CPageDivLoopMode, CPageDivMode)
    ON_EN_CHANGE(5021, OnChangeLength)
END_MESSAGE_MAP()

CPageDivLoopMode::CPageDivLoopMode(CWizardDivLoop* wizard)
    : CPageDivMode(IDD_DIV_LOOP_MODE_PAGE, 0, wizard, 4), m_pWizard(wizard)
{
}

void CPageDivLoopMode::DoDataExchange(CDataExchange* pDX)
{
    CPageDivMode::DoDataExchange(pDX);
    DDV_HoldsNumber(pDX, kLengthEdit);
}

BOOL CPageDivLoopMode::OnInitDialog()
{
    CPageDivMode::OnInitDialog();
    ShowLength(m_pWizard->m_dLength);
    if (m_pWizard->m_bLengthLock) {
        // Radio 4404 is 4401 + 3, the length method. Disabling it stops a click from choosing that
        // method but does not change an m_nMethod already set to 3.
        if (CWnd* radio = GetDlgItem(kLengthMethodRadio)) radio->EnableWindow(FALSE);
    }
    ShowMethod();
    return TRUE;
}

void CPageDivLoopMode::OnChangeLength()
{
    m_pWizard->m_dLength = ReadDoubleOf(GetDlgItem(kLengthEdit));
    SetButtons();
}

void CPageDivLoopMode::EnableEdits()
{
    // The lock is tested here as well, because this runs at each button update and would otherwise
    // enable the edit again whenever the method is 3.
    if (CWnd* edit = GetDlgItem(kLengthEdit))
        edit->EnableWindow(m_pWizard->m_nMethod == kLengthMethod && !m_pWizard->m_bLengthLock);
}

bool CPageDivLoopMode::LacksValue() const
{
    return m_pWizard->m_nMethod == kLengthMethod && !(m_pWizard->m_dLength > 0);
}

CPageDivLoopPlane::CPageDivLoopPlane(CWizardDivLoop* wizard) : CPageDivPlane(wizard) {}

CWizardDivLoop::CWizardDivLoop(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CWizardDiv(nIDCaption, pParentWnd, iSelectPage)
{
}

INT_PTR CWizardDivLoop::RunWizard()
{
    CPageDivLoopMode mode(this);
    CPageDivLoopPlane plane(this);
    // The length is passed by address, so the converted value ends up in m_dLength itself.
    return RunOwnPages(mode, plane, m_pModePage, m_pPlanePage, &m_dLength);
}
