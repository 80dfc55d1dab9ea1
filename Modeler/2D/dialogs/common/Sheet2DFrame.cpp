/*
 * Adds the initial-value group to a property sheet and rearranges its bottom row. Create must run
 * before Layout, because Layout moves the three buttons that Create makes with a dummy place. All
 * sizes are taken from the sheet's own OK, Cancel and Help buttons.
 */
#include "Sheet2DFrame.h"

#include "CDr2dObj.h"
#include "PropertySheet.h"
#include "Resources.h"

namespace {

RECT ClientRectOf(CWnd& parent, int nID)
{
    RECT rect {};
    // A missing control yields an all-zero rectangle.
    if (CWnd* pItem = parent.GetDlgItem(nID)) {
        pItem->GetWindowRect(&rect);
        parent.ScreenToClient(&rect);
    }
    return rect;
}

}   // namespace

void C2DSheetFrame::Create(CPropertySheet& sheet)
{
    m_font.CreatePointFont(90, "ＭＳ Ｐ ゴシック");
    const RECT none {0, 0, 10, 10};
    AfxCreateControl(m_group, "BUTTON", "初期値", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, none, &sheet, 4001);
    AfxCreateControl(m_recall, "BUTTON", "呼　出", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, none, &sheet, 5141);
    AfxCreateControl(m_register, "BUTTON", "登　録", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, none, &sheet,
                     5142);
    // The buttons use the font without owning it, so it is a member and the frame must outlive
    // them.
    for (CButton* pButton : {&m_group, &m_recall, &m_register}) pButton->SetFont(&m_font);
}

void C2DSheetFrame::Layout(CPropertySheet& sheet, UINT captionId, const char* referenceText)
{
    g_cDr2dObj.PlaceDialog(&sheet, g_cDr2dObj.m_display.dialogPos);
    CString caption;
    // Without a line feed, find gives npos and substr keeps the whole caption.
    if (captionId && AfxLoadString(captionId, caption)) sheet.SetWindowText(caption.substr(0, caption.find('\n')).c_str());
    CString text;
    if (AfxLoadString(20203, text)) sheet.GetDlgItem(IDOK)->SetWindowText(text.c_str());
    if (AfxLoadString(20204, text)) sheet.GetDlgItem(IDCANCEL)->SetWindowText(text.c_str());
    if (referenceText) sheet.GetDlgItem(IDHELP)->SetWindowText(referenceText);

    // Measured before the sheet grows, since the gap g and the right margin m come from the
    // original row.
    const RECT ok = ClientRectOf(sheet, IDOK), cancel = ClientRectOf(sheet, IDCANCEL);
    const RECT last = referenceText ? ClientRectOf(sheet, IDHELP) : cancel;
    RECT client {};
    sheet.GetClientRect(&client);
    const int w = ok.right - ok.left, h = ok.bottom - ok.top;
    const int g = cancel.left - ok.right;
    const int m = client.right - last.right;
    RECT window {};
    sheet.GetWindowRect(&window);
    // With g 6 and m 10 the sheet becomes 22 pixels taller.
    sheet.MoveWindow(window.left, window.top, window.right - window.left, window.bottom - window.top + 2 * g + m);
    sheet.GetClientRect(&client);
    const int W = client.right, H = client.bottom;
    const int y = H - m - g - h;
    sheet.GetDlgItem(IDOK)->MoveWindow(m, y, w, h);
    sheet.GetDlgItem(IDCANCEL)->MoveWindow(m + g + w, y, w, h);
    if (referenceText) sheet.GetDlgItem(IDHELP)->MoveWindow(m + 2 * (g + w), y, w, h);
    m_recall.MoveWindow(W - 2 * (g + w) - m, y, w, h);
    m_register.MoveWindow(W - m - g - w, y, w, h);
    // The group's left edge lies g before the recall button and its right edge g past the register
    // button, ending m from the client's edge.
    m_group.MoveWindow(W - 2 * w - 3 * g - m, H - 2 * h - m, 3 * g + 2 * w, 2 * h);
}
