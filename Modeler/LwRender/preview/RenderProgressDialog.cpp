/*
 * Shows a modeless progress window whose picture button asks the running render to stop. OnAbort
 * passes the request on through RequestRenderAbort and leaves the window open.
 */
#include "LwRender/RenderProgressDialog.h"

#include "DataExchange.h"
#include "LwRender/RenderOutput.h"
#include "ResourceIds.h"

#include <algorithm>

namespace {

constexpr int kProgressBarId = 8200;
constexpr int kAbortButtonId = 4201;
constexpr int kButtonWidth = 182;
constexpr int kButtonHeight = 28;

}  // namespace

BOOL CRenderAbortButton::LoadBitmaps(UINT nReleased, UINT nPressed)
{
    // Both loads run before the results are joined, so a failure of the first does not skip the
    // second.
    const BOOL released = m_released.LoadBitmap(nReleased);
    const BOOL pressed = m_pressed.LoadBitmap(nPressed);
    return released && pressed;
}

void CRenderAbortButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    CBitmap& picture = (item->itemState & ODS_SELECTED) ? m_pressed : m_released;
    BITMAP info {};
    if (!picture.GetBitmap(&info)) return;
    CDC* dc = CDC::FromHandle(item->hDC);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&picture);
    const RECT& place = item->rcItem;
    // Copies without stretching: the smaller of bitmap and button decides each side.
    dc->BitBlt(place.left, place.top, std::min<int>(info.bmWidth, place.right - place.left),
               std::min<int>(info.bmHeight, place.bottom - place.top), &memory, 0, 0, SRCCOPY);
    // The previous bitmap goes back in, because a bitmap can be selected into just one device
    // context at a time.
    memory.SelectObject(old);
}

BEGIN_MESSAGE_MAP(CRenderProgressDialog, CDialog)
    ON_COMMAND(kAbortButtonId, OnAbort)
END_MESSAGE_MAP()

CRenderProgressDialog::CRenderProgressDialog(CWnd* pParent) : m_pParent(pParent) {}

BOOL CRenderProgressDialog::Show()
{
    if (!Create(IDD_RENDER_PROGRESS, m_pParent)) return FALSE;
    CenterWindow();
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CRenderProgressDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kProgressBarId, m_progress);
    DDX_Control(pDX, kAbortButtonId, m_abort);
}

BOOL CRenderProgressDialog::OnInitDialog()
{
    // The base call runs the data exchange that attaches m_abort to its control; the lines below
    // depend on it.
    CDialog::OnInitDialog();
    m_abort.LoadBitmaps(IDB_RENDER_ABORT, IDB_RENDER_ABORT_PRESSED);
    RECT dialog {};
    GetClientRect(&dialog);
    RECT button {};
    m_abort.GetWindowRect(&button);
    // GetWindowRect gives screen coordinates, but MoveWindow expects the dialog's client
    // coordinates.
    ScreenToClient(&button);
    // Centred across the dialog: a client width of 400 puts the left edge at 109.
    m_abort.MoveWindow((dialog.right - dialog.left - kButtonWidth) / 2, button.top, kButtonWidth, kButtonHeight);
    return TRUE;
}

void CRenderProgressDialog::OnAbort()
{
    RequestRenderAbort();
}
