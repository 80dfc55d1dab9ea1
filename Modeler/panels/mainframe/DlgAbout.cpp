/*
 * Lays out and paints the about box over a bitmap. OnInitDialog loads the picture, fits the dialog
 * to it, moves the OK button to the lower right corner and derives two text bands from the
 * button's top and a measured line height. OnPaint depends on those bands and that bitmap, and
 * draws the version and the notice through DrawOutlined. A right double-click lists the OpenGL
 * details of the active document's offscreen viewport instead.
 */
#include "panels/DlgAbout.h"

#include "CommandIds.h"
#include "panels/DlgResultText.h"
#include "FileVersionInfo.h"
#include "Lib/GLInformation.h"
#include "Lib/GLViewport.h"
#include "KitCore.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "ResourceIds.h"
#include "VersionResource.h"
#include "WindowDC.h"
#include "lw/li.h"

namespace {

constexpr const char* kNotice = "\nこのプログラムの全部または一部を、"
                                "\n権利者の許諾なく複製、改変、"
                                "\n配布、貸与することは、"
                                "\n法律で禁じられています。";
constexpr const char* kFace = "ＭＳゴシック";
// CreatePointFont counts in tenths of a point, so 130 is 13 points and 110 is 11.
constexpr int kVersionPoints = 130;
constexpr int kNoticePoints = 110;
constexpr COLORREF kOutline = RGB(0, 0, 128);
constexpr COLORREF kText = RGB(255, 255, 64);

// Text centred in the band, yellow outlined in dark blue: drawn in the outline colour at the eight
// neighbouring places, then in place.
void DrawOutlined(CDC& dc, const CString& text, const CRect& band)
{
    CRect extent = band;
    dc.DrawText(text, &extent, DT_CENTER | DT_CALCRECT | DT_NOPREFIX);
    // The text has several lines, and DT_VCENTER works for a single line only, so the top is
    // worked out by hand: text 60 high in a band of 100 starts 20 below the band's top.
    CRect area(band.left, band.top + (band.Height() - extent.Height()) / 2, band.right, 0);
    area.bottom = area.top + extent.Height();
    static const POINT kNeighbours[] = {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}};
    dc.SetTextColor(kOutline);
    for (const POINT& offset : kNeighbours) {
        CRect moved = area;
        moved.OffsetRect(offset.x, offset.y);
        dc.DrawText(text, moved, DT_CENTER | DT_NOPREFIX);
    }
    dc.SetTextColor(kText);
    dc.DrawText(text, area, DT_CENTER | DT_NOPREFIX);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgAbout, CDialog)
    ON_WM_PAINT()
    ON_WM_RBUTTONDBLCLK()
END_MESSAGE_MAP()

CDlgAbout::CDlgAbout(CWnd* pParent) : CDialog(IDD_ABOUT, pParent) {}

CString CDlgAbout::VersionText()
{
    const CFileVersionInfo version;
    return "Kiravel  Version " + version.GetProductVersionText(2);
}

CString CDlgAbout::LibrariesText()
{
    return CString(AfxWindowLibraryVersion()) + " / " + coLibraryVersion() + " / " + LiRayTracerVersion();
}

CString CDlgAbout::NoticeText()
{
    return LibrariesText() + kNotice;
}

BOOL CDlgAbout::OnInitDialog()
{
    CDialog::OnInitDialog();
    BITMAP picture{};
    if (m_bitmap.LoadBitmap(IDB_ABOUT)) {
        m_bitmap.GetBitmap(&picture);
        // This sizes the whole window, any frame included, so the client area can differ from the
        // picture; OnPaint therefore stretches the bitmap.
        SetWindowPos(nullptr, 0, 0, picture.bmWidth, picture.bmHeight, SWP_NOMOVE | SWP_NOZORDER);
    }
    CRect client;
    GetClientRect(&client);
    int buttonTop = client.bottom;
    if (CWnd* ok = GetDlgItem(IDOK)) {
        CRect button;
        ok->GetWindowRect(&button);
        ScreenToClient(&button);
        const int width = button.Width();
        const int height = button.Height();
        // A button 20 high gets its top 30 above the client's bottom, leaving 10 below it and 20
        // to its right.
        buttonTop = client.bottom - height * 3 / 2;
        ok->MoveWindow(client.right - height - width, buttonTop, width, height);
    }
    CClientDC dc(this);
    CFont font;
    font.CreatePointFont(kNoticePoints, kFace);
    CFont* previous = dc.SelectObject(&font);
    const int t = dc.GetTextExtent(VersionText()).cy;
    dc.SelectObject(previous);
    // With t = 15 and buttonTop = 300 the version takes 180 to 210 and the notice 210 to 285: five
    // line heights, for the libraries line and the four lines of kNotice.
    m_versionBand = CRect(client.left, buttonTop - 8 * t, client.right, buttonTop - 6 * t);
    m_noticeBand = CRect(client.left, buttonTop - 6 * t, client.right, buttonTop - t);
    return TRUE;
}

void CDlgAbout::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CDC picture;
    if (m_bitmap.IsCreated() && picture.CreateCompatibleDC(&dc)) {
        BITMAP info;
        m_bitmap.GetBitmap(&info);
        CBitmap* previous = picture.SelectObject(&m_bitmap);
        dc.SetStretchBltMode(HALFTONE);
        dc.StretchBlt(0, 0, client.Width(), client.Height(), &picture, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
        picture.SelectObject(previous);
    }
    // An opaque background would let each of the nine passes of DrawOutlined wipe out the picture
    // and the outline beneath.
    dc.SetBkMode(TRANSPARENT);
    CFont versionFont;
    versionFont.CreatePointFont(kVersionPoints, kFace);
    CFont noticeFont;
    noticeFont.CreatePointFont(kNoticePoints, kFace);
    CFont* previousFont = dc.SelectObject(&versionFont);
    DrawOutlined(dc, VersionText(), m_versionBand);
    dc.SelectObject(&noticeFont);
    DrawOutlined(dc, NoticeText(), m_noticeBand);
    // The fonts are destroyed before dc, so neither may still be selected then.
    dc.SelectObject(previousFont);
}

void CDlgAbout::OnRButtonDblClk(UINT /*nFlags*/, CPoint /*point*/)
{
    CModelerAppServices* app = GetModelerAppServices();
    CModelerDoc* document = app ? app->GetActiveModelerDoc() : nullptr;
    CGLViewport* context = document ? document->GetOffscreenViewport() : nullptr;
    if (!context) return;
    CDlgResultText list(this);
    for (const CString& line : DescribeGLContext(*context)) list.AppendLine(line.c_str());
    list.DoModalWith(ID_APP_ABOUT);
}
