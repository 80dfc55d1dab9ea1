#include "panels/EditableListCtrl.h"

#include "DataExchange.h"
#include "Menu.h"
#include "stone/StoneAttr.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CEditableListCtrl, CListCtrl)

BEGIN_MESSAGE_MAP(CEditableListCtrl, CListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

constexpr UINT kEditId = 4101;

CString ColumnHeading(const CListCtrl& list, int column)
{
    char heading[256] = {};
    LVCOLUMN format;
    format.mask = LVCF_TEXT;
    format.pszText = heading;
    format.cchTextMax = int(sizeof heading);
    return list.GetColumn(column, &format) ? CString(heading) : CString();
}

}  // namespace

CEditableListCtrl::~CEditableListCtrl()
{
    if (m_pEdit) m_pEdit->DestroyWindow();
}

void CEditableListCtrl::BeginEdit()
{
    if (m_pEdit || m_nEditRow < 0 || m_nEditRow >= GetItemCount() || m_nEditColumn < 0) return;
    EnsureVisible(m_nEditRow, FALSE);
    m_pEdit = OpenCellEdit(m_nEditRow, m_nEditColumn, nullptr);
    if (!m_pEdit) {
        m_nEditRow = -1;
        return;
    }
    m_pEdit->SetDlgCtrlID(kEditId);
    m_pEdit->SetFont(GetFont());
    m_pEdit->SetSel(0, -1);
    m_pEdit->SetFocus();
    OnEditOpened(m_nEditRow);
}

CEditableListCtrl::CellValue CEditableListCtrl::EditColumnTakes() const
{
    return m_nEditColumn == 0 ? CellValue::WholeNumber : CellValue::Text;
}

void CEditableListCtrl::CommitEdit(int row, const CString& text)
{
    SetItemText(row, m_nEditColumn, text.c_str());
    if (m_nEditColumn == 0)
        if (auto* pRow = reinterpret_cast<CStoneAttr*>(GetItemData(row))) pRow->m_nNumber = std::atoi(text.c_str());
}

BOOL CEditableListCtrl::EndEdit(BOOL bStore, int nStep)
{
    if (!m_pEdit) return TRUE;
    const int row = m_nEditRow;
    CString text;
    m_pEdit->GetWindowText(text);
    const CellValue takes = EditColumnTakes();
    const bool whole = takes == CellValue::WholeNumber;
    if (bStore && takes != CellValue::Text && !(whole && text.IsEmpty()) && !AfxTextHoldsNumber(text, whole)) {
        AfxTellNoNumber(ColumnHeading(*this, m_nEditColumn), whole);
        m_pEdit->SetSel(0, -1);
        m_pEdit->SetFocus();
        return FALSE;
    }
    OnEditClosing(row);
    std::unique_ptr<CEdit> pEdit = std::move(m_pEdit);
    pEdit->ShowWindow(SW_HIDE);
    pEdit->DestroyWindow();
    m_nEditRow = -1;
    SetFocus();
    m_bHoldRow = FALSE;
    if (bStore) CommitEdit(row, text);
    if (bStore && nStep != 0 && !m_bHoldRow) {
        const int next = row + nStep;
        if (next >= 0 && next < GetItemCount()) {
            m_nEditRow = next;
            BeginEdit();
        }
    }
    return TRUE;
}

BOOL CEditableListCtrl::HandleEditKey(const MSG* pMsg)
{
    if (!m_pEdit || pMsg->message != WM_KEYDOWN || pMsg->hwnd != m_pEdit->m_hWnd) return FALSE;
    if (pMsg->wParam == VK_RETURN) {
        EndEdit(TRUE, 1);
        return TRUE;
    }
    if (pMsg->wParam == VK_TAB) {
        EndEdit(TRUE, (GetKeyState(VK_SHIFT) & 0x8000) ? -1 : 1);
        return TRUE;
    }
    return FALSE;
}

void CEditableListCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (!EndEdit(TRUE)) return;
    Default();
    const int row = HitTest(point);
    if (row < 0 || m_nEditColumn < 0) return;
    RECT cell{};
    if (!GetCellRect(row, m_nEditColumn, &cell)) return;
    if (!m_bRowOpensEdit && (point.x < cell.left || point.x >= cell.right)) return;
    m_nEditRow = row;
    BeginEdit();
}

void CEditableListCtrl::OnHScroll(UINT, UINT, CWnd*)
{
    EndEdit(FALSE);
    Default();
}

void CEditableListCtrl::OnVScroll(UINT, UINT, CWnd*)
{
    EndEdit(FALSE);
    Default();
}
