// A parent window for the edit tests that notes each character message it is handed, with its repeat count
// and flags.
#pragma once

#include "FrameWnd.h"

#include <vector>

class CharParent : public CFrameWnd {
public:
    struct Char {
        UINT ch, repeat, flags;
        bool operator==(const Char&) const = default;
    };
    std::vector<Char> chars;

protected:
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) { chars.push_back({nChar, nRepCnt, nFlags}); }
    DECLARE_MESSAGE_MAP()
};
