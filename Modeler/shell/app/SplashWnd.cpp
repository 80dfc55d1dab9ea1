/*
 * Shows a start-up picture with version text in a popup window and takes it down after one second
 * or at the first key or mouse press. A file-level pointer holds the current window:
 * ShowSplashScreen sets it and the destructor clears it. EnableSplashScreen(TRUE) has to come
 * before ShowSplashScreen, because the flag starts out FALSE. The bitmap loaded in Create sets the
 * window's size, and OnPaint draws it beneath the text that OnCreate put together.
 */
#include "shell/SplashWnd.h"

#include "FileVersionInfo.h"
#include "ResourceIds.h"
#include "WindowDC.h"

namespace {

BOOL g_bShowSplash = FALSE;
CSplashWnd* g_pSplashWnd = nullptr;

constexpr COLORREF kOutline = RGB(0, 0, 128);
constexpr COLORREF kText = RGB(255, 255, 64);

}  // namespace

BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CSplashWnd::~CSplashWnd()
{
    // The test keeps the destruction of some other splash object from clearing the pointer to the
    // current one.
    if (g_pSplashWnd == this) g_pSplashWnd = nullptr;
}

void CSplashWnd::EnableSplashScreen(BOOL bEnable)
{
    g_bShowSplash = bEnable;
}

CSplashWnd* CSplashWnd::Current()
{
    return g_pSplashWnd;
}

void CSplashWnd::ShowSplashScreen(CWnd* pParentWnd)
{
    if (!g_bShowSplash || g_pSplashWnd) return;
    g_pSplashWnd = new CSplashWnd;
    // When the bitmap does not load, Create fails before any window exists; the object then has no
    // handle and is deleted below.
    if (!g_pSplashWnd->Create(pParentWnd)) {
        // A splash whose window came to be has gone with it.
        if (g_pSplashWnd && !g_pSplashWnd->m_hWnd) delete g_pSplashWnd;
        g_pSplashWnd = nullptr;
        return;
    }
    g_pSplashWnd->UpdateWindow();
}

BOOL CSplashWnd::PreTranslateAppMessage(MSG* pMsg)
{
    if (!g_pSplashWnd) return FALSE;
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        g_pSplashWnd->HideSplashScreen();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CSplashWnd::Create(CWnd* pParentWnd)
{
    if (!m_bitmap.LoadBitmap(IDB_SPLASH)) return FALSE;
    BITMAP info;
    m_bitmap.GetBitmap(&info);
    return CreateEx(0, nullptr, nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, info.bmWidth, info.bmHeight), pParentWnd,
                    0);
}

void CSplashWnd::HideSplashScreen()
{
    DestroyWindow();
}

int CSplashWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    CenterWindow();
    m_font.CreatePointFont(130, "ＭＳゴシック");
    const CFileVersionInfo version;
    m_strText = "\n\n      Version " + version.GetProductVersionText(2) + "\n" + version.GetStringValue("LegalCopyright") +
                " " + version.GetStringValue("CompanyName") + "\n";
    // The timer would repeat every second, but its first tick destroys the window and the timer
    // goes with it.
    SetTimer(1, 1000);
    return 0;
}

void CSplashWnd::OnPaint()
{
    CPaintDC dc(this);
    CDC picture;
    if (!picture.CreateCompatibleDC(&dc)) return;
    BITMAP info;
    m_bitmap.GetBitmap(&info);
    CBitmap* previous = picture.SelectObject(&m_bitmap);
    dc.BitBlt(0, 0, info.bmWidth, info.bmHeight, &picture, 0, 0, SRCCOPY);
    // The bitmap is taken out of the memory DC again, since GDI lets a bitmap be selected into
    // only one DC at a time and the next paint needs it.
    picture.SelectObject(previous);

    // Yellow text outlined in navy: drawn in navy at the eight neighbouring places, then in place.
    dc.SetBkMode(TRANSPARENT);
    CFont* previousFont = dc.SelectObject(&m_font);
    // The text starts 24 pixels below the middle of the picture: a height of 300 gives a top of
    // 174.
    const CRect area(0, info.bmHeight / 2 + 24, info.bmWidth, info.bmHeight);
    static const POINT kNeighbours[] = {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}};
    dc.SetTextColor(kOutline);
    for (const POINT& offset : kNeighbours) {
        CRect moved = area;
        moved.OffsetRect(offset.x, offset.y);
        dc.DrawText(m_strText, moved, DT_CENTER);
    }
    dc.SetTextColor(kText);
    dc.DrawText(m_strText, area, DT_CENTER);
    dc.SelectObject(previousFont);
}

void CSplashWnd::OnTimer(UINT_PTR)
{
    HideSplashScreen();
}
