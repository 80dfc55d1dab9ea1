#include "KeyForwardEdit.h"

IMPLEMENT_DYNAMIC(CKeyForwardEdit, CEdit)

BEGIN_MESSAGE_MAP(CKeyForwardEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CKeyForwardEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == ' ' || nChar == '=') {
        if (CWnd* parent = GetParent()) parent->SendMessage(WM_CHAR, nChar, MAKELPARAM(int(nRepCnt), int(nFlags)));
        return;
    }
    Default();
}
