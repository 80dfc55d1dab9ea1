#include "VersionForm.h"

#include "AppState.h"
#include "FileVersionInfo.h"
#include "WindowDC.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 240;

// The about picture: a deep blue band fading to white with the tool's name.
class CAboutPicture : public CWnd {
public:
    BOOL Create(CWnd* parent)
    {
        return CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), parent,
                        IDC_VERSION_PICTURE);
    }

protected:
    void OnPaint()
    {
        CPaintDC dc(this);
        for (int y = 0; y < kHeight; ++y) {
            const int fade = y * 255 / kHeight;
            dc.FillSolidRect(0, y, kWidth, 1, RGB(20 + fade * 235 / 255, 40 + fade * 215 / 255, 110 + fade * 145 / 255));
        }
        CFont title;
        title.CreatePointFont(260, "ＭＳ Ｐゴシック");
        CFont* previous = dc.SelectObject(&title);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(255, 255, 255));
        dc.TextOut(24, 40, kVistabookTitle);
        CFont line;
        line.CreatePointFont(110, "ＭＳ Ｐゴシック");
        dc.SelectObject(&line);
        dc.TextOut(28, 92, "Kiravel 物件検索・プレゼンテーション");
        dc.SelectObject(previous);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAboutPicture, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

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
    if (!picture->Create(this)) return FALSE;
    m_controls.push_back(std::move(picture));
    const int buttonWidth = 80, buttonHeight = 25, labelWidth = 160, labelHeight = 16;
    AddControl(IDC_LBL_VER, "STATIC", VersionText().c_str(), WS_CHILD | WS_VISIBLE,
               CRect(kWidth - labelWidth, kHeight / 2, kWidth, kHeight / 2 + labelHeight));
    const int left = kWidth - buttonWidth * 12 / 10;
    const int top = kHeight - buttonHeight * 14 / 10;
    AddControl(IDOK, "BUTTON", "O K", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
               CRect(left, top, left + buttonWidth, top + buttonHeight));
    return TRUE;
}
