// CKeyForwardEdit: an edit box that hands a typed blank or "=" to its parent as the same character message
// (same repeat count and flags) instead of inserting it; every other character is its own.
#pragma once

#include "Controls.h"

class CKeyForwardEdit : public CEdit {
    DECLARE_DYNAMIC(CKeyForwardEdit)
protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};
