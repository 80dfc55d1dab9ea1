// CAlnumEdit: an edit box that takes letters, digits, "+", "-", "." and control keys; a blank or a comma is
// handed to the parent as the same character message instead, anything else is refused with a beep.
#pragma once

#include "Controls.h"

class CAlnumEdit : public CEdit {
    DECLARE_DYNAMIC(CAlnumEdit)
public:
    // Whether the edit takes the character itself.
    static bool Takes(UINT nChar);

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
