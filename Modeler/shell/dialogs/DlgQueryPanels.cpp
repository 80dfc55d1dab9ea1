#include "shell/DlgQueryPanels.h"

#include "shell/PanelSupport.h"
#include "ResourceIds.h"


BEGIN_MESSAGE_MAP(CQueryPanel, CDialog)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDlgMainFramePanel2, CQueryPanel)
    ON_BN_CLICKED(5363, OnNo)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDlgMainFrameKeys, CQueryPanel)
    ON_BN_CLICKED(IDNO, OnNo)
END_MESSAGE_MAP()

CDlgMainFramePanel2 g_dlgMainFramePanel2;
CDlgMainFrameKeys g_dlgMainFrameKeys;

CQueryPanel::CQueryPanel(UINT nIDTemplate, UINT messageStatic, int noResult, BOOL place)
    : CDialog(nIDTemplate), m_nMessageStatic(messageStatic), m_nNoResult(noResult), m_bPlace(place)
{
}

CDlgMainFramePanel2::CDlgMainFramePanel2() : CQueryPanel(IDD_MAINFRAME_PANEL2, 5320, 5363, TRUE) {}
CDlgMainFrameKeys::CDlgMainFrameKeys() : CQueryPanel(IDD_MAINFRAME_KEYS, 5120, IDNO, FALSE) {}

INT_PTR CQueryPanel::DoModalWith(UINT captionId, UINT messageId)
{
    m_nCaptionID = captionId;
    m_nMessageID = messageId;
    m_bLButtonDown = 0;
    m_bRButtonDown = 0;
    m_bRunning = 1;
    const INT_PTR result = DoModal();
    m_bRunning = 0;
    return result;
}

BOOL CQueryPanel::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_bPlace) PlacePanel(this);
    SetCaptionFromString(this, m_nCaptionID);
    SetTextFromString(GetDlgItem(int(m_nMessageStatic)), m_nMessageID);
    return TRUE;
}

BOOL CQueryPanel::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN) return CDialog::PreTranslateMessage(pMsg);
    switch (pMsg->wParam) {
    case 'Y': EndDialog(IDOK); return TRUE;
    case 'N': EndDialog(m_nNoResult); return TRUE;
    case VK_ESCAPE: return CDialog::PreTranslateMessage(pMsg);
    default: return TRUE;
    }
}

void CQueryPanel::OnNo()
{
    EndDialog(m_nNoResult);
}

void CQueryPanel::OnLButtonDown(UINT, CPoint)
{
    m_bLButtonDown = 1;
}

void CQueryPanel::OnLButtonUp(UINT, CPoint)
{
    if (m_bLButtonDown) EndDialog(IDOK);
}

void CQueryPanel::OnRButtonDown(UINT, CPoint)
{
    m_bRButtonDown = 1;
}

void CQueryPanel::OnRButtonUp(UINT, CPoint)
{
    if (m_bRButtonDown) EndDialog(m_nNoResult);
}
