#include "panels/DlgResultText.h"

#include "Cp932.h"
#include "DataExchange.h"
#include "shell/PanelSupport.h"
#include "ResourceIds.h"
#include "Screens.h"

#include <cstring>

BEGIN_MESSAGE_MAP(CDlgResultText, CDialog)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CDlgResultText::CDlgResultText(CWnd* pParent) : CDialog(IDD_RESULT_TEXT, pParent) {}

void CDlgResultText::AppendLine(const char* text)
{
    m_strText += text ? text : "";
    m_strText += "\r\n";
}

INT_PTR CDlgResultText::DoModalWith(UINT captionId)
{
    m_nCaptionID = captionId;
    return DoModal();
}

void CDlgResultText::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4101, m_edit);
}

BOOL CDlgResultText::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);

    LOGFONT logFont{};
    if (CFont* current = m_edit.GetFont()) current->GetLogFont(&logFont);
    std::strncpy(logFont.lfFaceName, "ＭＳ ゴシック", sizeof logFont.lfFaceName - 1);
    m_font.CreateFontIndirect(&logFont);
    m_edit.SetFont(&m_font);

    SetCaptionFromString(this, m_nCaptionID);
    m_edit.SetWindowText(m_strText.c_str());

    // The lines as the line feeds cut them; the empty piece after a final line feed counts.
    std::vector<CString> lines;
    CString rest = m_strText;
    for (int feed = rest.Find('\n'); feed >= 0; feed = rest.Find('\n')) {
        CString line = rest.Left(feed);
        if (!line.IsEmpty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        rest = rest.Mid(feed + 1);
    }
    lines.push_back(rest);
    const CString* longest = &lines.front();
    for (const CString& line : lines)
        if (Cp932Length(line) > Cp932Length(*longest)) longest = &line;

    // Measured as the edit lays its text out, so that the longest line does not wrap.
    const CSize extent = m_edit.GetTextExtent(*longest);

    CRect margin(0, 0, 10, 10);
    CRect button(0, 0, 50, 14);
    MapDialogRect(&margin);
    MapDialogRect(&button);
    m_margin = margin.Size();
    m_button = button.Size();
    // The edit's frame and text margins come on top of the text, and room for a vertical scroll bar, which
    // the edit can show while it lays the text out before it is shown: so no line wraps or scrolls away.
    CRect editWindow;
    m_edit.GetWindowRect(&editWindow);
    CRect format;
    m_edit.GetRect(&format);
    const CSize around(editWindow.Width() - format.Width() + GetSystemMetrics(SM_CXVSCROLL),
                       editWindow.Height() - format.Height());
    const int neededWidth = extent.cx + around.cx;
    const int neededHeight = extent.cy * int(lines.size()) + around.cy + m_margin.cy + m_button.cy;

    CRect client;
    GetClientRect(&client);
    CRect window;
    GetWindowRect(&window);
    const int dx = neededWidth - client.Width();
    const int dy = neededHeight - client.Height();
    window.left -= dx / 2;
    window.right += dx - dx / 2;
    window.top -= dy / 2;
    window.bottom += dy - dy / 2;
    MoveWindow(window);
    LayOut();
    PlacePanel(this);
    m_bLaidOut = 1;
    return TRUE;
}

void CDlgResultText::LayOut()
{
    CRect client;
    GetClientRect(&client);
    if (CWnd* ok = GetDlgItem(IDOK)) {
        const int left = (client.Width() - m_button.cx) / 2;
        const int bottom = client.Height() - m_margin.cy / 2;
        ok->MoveWindow(left, bottom - m_button.cy, m_button.cx, m_button.cy);
    }
    m_edit.MoveWindow(0, 0, client.Width(), client.Height() - m_margin.cy - m_button.cy);
}

void CDlgResultText::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_bLaidOut) LayOut();
}
