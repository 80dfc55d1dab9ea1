// The splash window frmSplash: the tool's picture with its version for 2048 milliseconds after a
// successful start, then the browser window.
#pragma once

#include "Dialog.h"

#include <functional>

constexpr int IDC_SPLASH_PICTURE = 5100;
constexpr int IDC_SPLASH_VERSION = 5101;
constexpr UINT kSplashMilliseconds = 2048;

class CSplashForm : public CDialog {
public:
    // done runs when the splash goes.
    explicit CSplashForm(std::function<void()> done);
    // Shows the splash; the object deletes itself when it goes. FALSE, the object the caller's to
    // delete, when it cannot be shown.
    BOOL CreateSplash();

protected:
    BOOL BuildWindow(CWnd* owner) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnTimer(UINT_PTR id);
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    std::function<void()> m_done;
    bool m_shown = false;
};
