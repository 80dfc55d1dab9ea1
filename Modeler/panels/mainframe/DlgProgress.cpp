/*
 * Runs a modeless progress panel that keeps its owner disabled from Show to Close. SetText and
 * SetProgress store their values even without a window, and OnPaint draws from them; IsCancelled
 * pumps messages before it reads the cancel flag.
 */
#include "panels/DlgProgress.h"

#include "DataExchange.h"
#include "ResourceIds.h"
#include "WinApp.h"
#include "WindowDC.h"

#include <cmath>

CDlgProgress* g_pDlgProgress = nullptr;

namespace {
constexpr COLORREF kFace = RGB(240, 240, 240);
}  // namespace

BEGIN_MESSAGE_MAP(CDlgProgress, CDialog)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CDlgProgress::CDlgProgress()
{
    // The first live panel holds the global; a nested one neither replaces it nor clears it when
    // destroyed.
    if (!g_pDlgProgress) g_pDlgProgress = this;
}

CDlgProgress::~CDlgProgress()
{
    if (m_hWnd) Close();
    if (g_pDlgProgress == this) g_pDlgProgress = nullptr;
}

int CDlgProgress::Show(CWnd* pOwner)
{
    CWinApp* app = AfxGetApp();
    m_pOwner = pOwner ? pOwner : (app ? app->m_pMainWnd : nullptr);
    if (!m_pOwner || !m_pOwner->m_hWnd) return 0;
    m_pOwner->EnableWindow(FALSE);
    m_bOwnerDisabled = 1;
    if (!Create(IDD_PROGRESS, m_pOwner)) {
        m_pOwner->EnableWindow(TRUE);
        m_bOwnerDisabled = 0;
        return 0;
    }
    CenterWindow(m_pOwner);
    ShowWindow(SW_SHOW);
    return 1;
}

void CDlgProgress::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 5355, m_editMessage);
    DDX_Control(pDX, 5354, m_staticBar);
}

void CDlgProgress::SetText(const char* text)
{
    m_strText = text ? text : "";
    if (m_hWnd) m_editMessage.SetWindowText(m_strText.c_str());
}

void CDlgProgress::SetProgress(double fraction)
{
    m_dFraction = fraction;
    if (!m_hWnd) return;
    Invalidate();
    // Paints at once, without waiting for the message loop to deliver WM_PAINT.
    UpdateWindow();
}

void CDlgProgress::OnPaint()
{
    CPaintDC dc(this);
    CRect area;
    GetClientRect(&area);
    dc.FillSolidRect(area, kFace);
    m_editMessage.SetWindowText(m_strText.c_str());
    double fraction = m_dFraction;
    // NaN fails every ordered comparison, so the range checks alone would let it through.
    if (std::isnan(fraction) || fraction < 0) fraction = 0;
    if (fraction > 1) fraction = 1;
    CRect bar;
    m_staticBar.GetWindowRect(&bar);
    ScreenToClient(&bar);
    CRect client;
    m_staticBar.GetClientRect(&client);
    // Maps the step into its share of the bar: range 0.5 to 1 at fraction 0.5 gives 0.75, or 150
    // of 200 pixels.
    const double done = m_dRangeStart + (m_dRangeEnd - m_dRangeStart) * fraction;
    const int width = int(done * client.Width());
    dc.FillSolidRect(bar.left, bar.top, width, client.Height(), RGB(0, 0, 255));
}

int CDlgProgress::IsCancelled()
{
    AfxPumpWindowMessages(this);
    return m_bCancel;
}

void CDlgProgress::Close()
{
    // The owner is enabled before the panel goes, otherwise Windows could activate another window.
    if (m_bOwnerDisabled && m_pOwner && m_pOwner->m_hWnd) m_pOwner->EnableWindow(TRUE);
    m_bOwnerDisabled = 0;
    DestroyWindow();
    AfxReleaseHeldMessages();
}
