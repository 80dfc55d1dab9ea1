/*
 * Shows a captionless picture window with the version text near its bottom right corner, then
 * hands over to a callback. OnInitDialog starts the timer, OnTimer destroys the window, and
 * PostNcDestroy deletes the object and runs the callback.
 */
#include "SplashForm.h"

#include "AboutPicture.h"
#include "VersionForm.h"

namespace {

constexpr UINT_PTR kSplashTimer = 1;

}  // namespace

BEGIN_MESSAGE_MAP(CSplashForm, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CSplashForm::CSplashForm(std::function<void()> done) : m_done(std::move(done)) {}

BOOL CSplashForm::CreateSplash()
{
    if (!Create(0, nullptr)) {
        if (m_hWnd) DestroyWindow();
        return FALSE;
    }
    m_shown = true;
    return TRUE;
}

BOOL CSplashForm::BuildWindow(CWnd* owner)
{
    if (!BuildShell(owner, "", WS_POPUP | WS_VISIBLE, "ＭＳ Ｐゴシック", 9, FALSE)) return FALSE;
    const int width = CAboutPicture::kWidth, height = CAboutPicture::kHeight;
    MoveWindow(CRect(0, 0, width, height));
    CenterWindow();
    auto picture = std::make_unique<CAboutPicture>();
    if (!picture->Create(this, IDC_SPLASH_PICTURE)) return FALSE;
    m_controls.push_back(std::move(picture));
    const int labelWidth = 160, labelHeight = 16;
    // 16 * 14 / 10 is 22 in whole numbers, so the label ends 6 pixels above the bottom edge.
    const int top = height - labelHeight * 14 / 10;
    AddControl(IDC_SPLASH_VERSION, "STATIC", VersionText().c_str(), WS_CHILD | WS_VISIBLE,
               CRect(width - labelWidth, top, width, top + labelHeight));
    return TRUE;
}

BOOL CSplashForm::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kSplashTimer, kSplashMilliseconds);
    return FALSE;
}

void CSplashForm::OnTimer(UINT_PTR id)
{
    if (id != kSplashTimer) return;
    KillTimer(kSplashTimer);
    DestroyWindow();
}

void CSplashForm::PostNcDestroy()
{
    // Until CreateSplash succeeds the caller owns the object, so a failed start must not delete it
    // here.
    if (!m_shown) return;
    // Copied to the stack because deleting the object destroys m_done.
    const std::function<void()> done = m_done;
    delete this;
    if (done) done();
}
