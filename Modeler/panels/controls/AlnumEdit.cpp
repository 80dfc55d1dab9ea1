#include "AlnumEdit.h"

#include "MessageService.h"

#include <cctype>

IMPLEMENT_DYNAMIC(CAlnumEdit, CEdit)

BEGIN_MESSAGE_MAP(CAlnumEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

bool CAlnumEdit::Takes(UINT nChar)
{
    if (nChar < 32 || nChar == '+' || nChar == '-' || nChar == '.') return true;
    // Beyond ASCII the characters are taken as the letters of other scripts (kana, kanji).
    return nChar >= 0x80 || std::isalnum(int(nChar)) != 0;
}

void CAlnumEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == ' ' || nChar == ',') {
        if (CWnd* parent = GetParent()) parent->SendMessage(WM_CHAR, nChar, MAKELPARAM(int(nRepCnt), int(nFlags)));
        return;
    }
    if (!Takes(nChar)) {
        MessageBeep(0);
        return;
    }
    Default();
}
