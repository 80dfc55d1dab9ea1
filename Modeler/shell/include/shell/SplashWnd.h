// CSplashWnd: the start-up picture with the program's version and legal notice, shown over the main
// window while it is made. It goes after one second or at the first key or mouse button press,
// which it takes; a released key does not count.
#pragma once

#include "Gdi.h"
#include "Wnd.h"

class CSplashWnd : public CWnd {
public:
    // The command line's show-splash flag.
    static void EnableSplashScreen(BOOL bEnable);
    // Shows the splash over the parent when it is enabled and none is shown.
    static void ShowSplashScreen(CWnd* pParentWnd);
    // TRUE, hiding the splash, for a key or button press while it is shown.
    static BOOL PreTranslateAppMessage(MSG* pMsg);
    // The splash shown now, or null.
    static CSplashWnd* Current();

protected:
    CSplashWnd() = default;
    ~CSplashWnd() override;
    BOOL Create(CWnd* pParentWnd);
    void HideSplashScreen();
    void PostNcDestroy() override { delete this; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);

    CBitmap m_bitmap;
    CFont m_font;
    CString m_strText;

    DECLARE_MESSAGE_MAP()
};
