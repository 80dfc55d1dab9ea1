/*
 * Formats the running program's version and builds the about box that shows it. BuildWindow
 * creates the shell first, then the picture, and places the version label and the button at the
 * right of the window.
 */
#include "VersionForm.h"

#include "AppState.h"
#include "AboutPicture.h"
#include "FileVersionInfo.h"

namespace {

constexpr int kWidth = CAboutPicture::kWidth;
constexpr int kHeight = CAboutPicture::kHeight;

}  // namespace

CString VersionText()
{
    const CFileVersionInfo version;
    int major = 0, minor = 0, third = 0, fourth = 0;
    if (!version.GetProductVersion(major, minor, third, fourth)) return {};
    return "Version " + std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(third);
}

CVersionForm::CVersionForm(CWnd* owner)
{
    m_pParentWnd = owner;
    m_nRunId = IDD_VERSION;
}

BOOL CVersionForm::BuildWindow(CWnd* owner)
{
    if (!BuildShell(owner, kVistabookTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU, "ＭＳ Ｐゴシック", 9, FALSE))
        return FALSE;
    MoveWindow(CRect(0, 0, kWidth, kHeight));
    auto picture = std::make_unique<CAboutPicture>();
    if (!picture->Create(this, IDC_VERSION_PICTURE)) return FALSE;
    m_controls.push_back(std::move(picture));
    const int buttonWidth = 80, buttonHeight = 25, labelWidth = 160, labelHeight = 16;
    AddControl(IDC_LBL_VER, "STATIC", VersionText().c_str(), WS_CHILD | WS_VISIBLE,
               CRect(kWidth - labelWidth, kHeight / 2, kWidth, kHeight / 2 + labelHeight));
    // Multiplying before dividing keeps the fraction: 80 * 12 / 10 is 96, leaving 16 pixels right
    // of the button, and 25 * 14 / 10 is 35, leaving 10 below.
    const int left = kWidth - buttonWidth * 12 / 10;
    const int top = kHeight - buttonHeight * 14 / 10;
    AddControl(IDOK, "BUTTON", "O K", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
               CRect(left, top, left + buttonWidth, top + buttonHeight));
    return TRUE;
}
