// The tool's picture, shown by the splash window and the about box: a deep blue band fading to
// white with the tool's name.
#pragma once

#include "Wnd.h"

class CAboutPicture : public CWnd {
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 240;

    BOOL Create(CWnd* parent, UINT id);

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};
