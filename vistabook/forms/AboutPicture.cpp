/*
 * Paints the picture anew at each WM_PAINT: the gradient row by row, then two lines of text over
 * it.
 */
#include "AboutPicture.h"

#include "AppState.h"
#include "WindowDC.h"

BEGIN_MESSAGE_MAP(CAboutPicture, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CAboutPicture::Create(CWnd* parent, UINT id)
{
    return CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), parent, id);
}

void CAboutPicture::OnPaint()
{
    CPaintDC dc(this);
    for (int y = 0; y < kHeight; ++y) {
        // Row 0 gives RGB(20, 40, 110); row 239 gives fade 253 and RGB(253, 253, 253).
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
    // The first font goes back before title and line are destroyed, as GDI must not lose a
    // selected font.
    dc.SelectObject(previous);
}
