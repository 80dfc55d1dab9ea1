/*
 * Builds a control bar from a dialog template: Create looks the template up, stores its pixel
 * size, has the base class make the window and then puts the template's controls in it. Messages
 * go to the base class first, and what it leaves is offered to the owner. CalcFixedLayout answers
 * from the size that Create stored.
 */
#include "DialogBar.h"

#include "Gdi.h"
#include "Resources.h"
#include "WindowWidget.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

CSize AfxDialogUnitsToPixels(const char* fontFace, int pointSize, int cx, int cy)
{
    // The base units: the font's average width of the Latin letters (rounded) and its cell height.
    CDC dc;
    dc.CreateMemoryDC(1, 1);
    CFont font;
    if (!font.CreatePointFont(pointSize * 10, fontFace ? fontFace : "")) return CSize(cx * 2, cy * 2);
    dc.SelectObject(&font);
    const CSize letters = dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // With letters 364 pixels wide and 16 high, baseX is (364 / 26 + 1) / 2 = 7, so 200 × 40 units
    // become 350 × 80 pixels.
    const int baseX = (int(letters.cx) / 26 + 1) / 2;
    const int baseY = int(letters.cy);
    return CSize(cx * baseX / 4, cy * baseY / 8);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    const AfxDialogTemplate* dialog = AfxFindDialogTemplate(nIDTemplate);
    if (!dialog) return FALSE;
    // Set before CreateBar, because the bar asks for this size while its window is being made.
    m_sizeDefault = AfxDialogUnitsToPixels(dialog->fontFace, dialog->pointSize, dialog->cx, dialog->cy);
    if (!CreateBar(pParentWnd, nStyle, nID, dialog->caption)) return FALSE;
    if (dialog->controls.empty()) return TRUE;
    QWidget* widget = AfxWidgetOf(m_hWnd);
    if (!AfxMakeTemplateControls(nIDTemplate, widget, m_made)) {
        DestroyWindow();
        return FALSE;
    }
    // Its controls must stay in sight wherever the bar docks.
    widget->setMinimumSize(m_made.size.cx, m_made.size.cy);
    return TRUE;
}

BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CControlBar::OnCommand(wParam, lParam)) return TRUE;
    CWnd* owner = GetOwner();
    // A bar that is its own owner must not pass the command on, or it would call itself without
    // end.
    return owner && owner != this && owner->OnCommand(wParam, lParam);
}

BOOL CDialogBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CControlBar::OnNotify(wParam, lParam, pResult)) return TRUE;
    CWnd* owner = GetOwner();
    return owner && owner != this && owner->OnNotify(wParam, lParam, pResult);
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!bStretch) return m_sizeDefault;
    CRect frame;
    if (CWnd* parent = GetParent()) parent->GetClientRect(&frame);
    return bHorz ? CSize(frame.Width(), m_sizeDefault.cy) : CSize(m_sizeDefault.cx, frame.Height());
}
