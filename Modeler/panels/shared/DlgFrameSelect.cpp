/*
 * Chooses one of six positions and two switches, with a variant that adds a check and a radio
 * group. DoModalWith stores the starting values and opens the dialog. The position and switches
 * are stored as they are clicked, so they also change before a cancel, while the variant's two
 * extra values come back through the data exchange on OK.
 */
#include "panels/DlgFrameSelect.h"

#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgFrameSelect, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 5207, 5212, OnPosition)
    ON_BN_CLICKED(5219, OnReverse)
    ON_BN_CLICKED(5220, OnSelectFrame)
END_MESSAGE_MAP()

CDlgFrameSelect::CDlgFrameSelect(CWnd* pParent, BOOL bMode) : CDialog(IDD_FRAME_SELECT, pParent), m_bMode(bMode) {}
CDlgFrameSelect::CDlgFrameSelect(UINT nIDTemplate, CWnd* pParent, BOOL bMode)
    : CDialog(nIDTemplate, pParent), m_bMode(bMode)
{
}
CDlgGlueMirror::CDlgGlueMirror(CWnd* pParent, BOOL bMode) : CDlgFrameSelect(IDD_GLUE_MIRROR, pParent, bMode) {}

INT_PTR CDlgFrameSelect::DoModalWith(int position, int reverse, int selectFrame)
{
    m_nPosition = position;
    m_bReverse = reverse;
    m_bSelectFrame = selectFrame;
    return DoModal();
}

INT_PTR CDlgGlueMirror::DoModalWith(int position, int reverse, int selectFrame, int glue, int choice)
{
    // Own values go in first, as the base call does not return until the dialog has closed.
    m_bGlue = glue;
    m_nChoice = choice;
    return CDlgFrameSelect::DoModalWith(position, reverse, selectFrame);
}

void CDlgFrameSelect::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 5219, m_checkReverse);
    DDX_Control(pDX, 5220, m_checkSelectFrame);
}

void CDlgGlueMirror::DoDataExchange(CDataExchange* pDX)
{
    CDlgFrameSelect::DoDataExchange(pDX);
    DDX_Check(pDX, 4301, m_bGlue);
    DDX_Radio(pDX, 4401, m_nChoice);
}

BOOL CDlgFrameSelect::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // A position outside 0 to 5 leaves all six buttons unchecked.
    for (int code = 0; code <= 5; ++code) CheckDlgButton(5207 + code, code == m_nPosition ? BST_CHECKED : BST_UNCHECKED);
    m_checkReverse.SetCheck(m_bReverse);
    m_checkSelectFrame.SetCheck(m_bSelectFrame);
    m_checkSelectFrame.EnableWindow(m_nPosition >= 0 && m_nPosition <= 2);
    if (m_bMode) {
        m_checkReverse.ShowWindow(SW_HIDE);
        m_checkSelectFrame.SetWindowText("選択(&S)");
    } else {
        m_checkSelectFrame.SetWindowText("原点(&B)");
    }
    return TRUE;
}

void CDlgFrameSelect::OnPosition(UINT nID)
{
    m_nPosition = int(nID) - 5207;
    // The ids start at 5207, so 5209 gives 2 and keeps the check usable, while 5210 gives 3 and
    // disables it; m_bSelectFrame keeps its value.
    m_checkSelectFrame.EnableWindow(m_nPosition <= 2);
}

void CDlgFrameSelect::OnReverse()
{
    m_bReverse = m_checkReverse.GetCheck();
}

void CDlgFrameSelect::OnSelectFrame()
{
    m_bSelectFrame = m_checkSelectFrame.GetCheck();
}
