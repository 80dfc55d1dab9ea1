/*
 * Loads a file's picture once, scaled to the box, and paints that kept copy on white at the
 * offsets LoadFitted worked out. The fit uses the client size at loading time, so a box resized
 * later needs another LoadFitted. Where no picture can be fitted, the icon of the file's type
 * takes its place and the result is still false.
 */
#include "PictureBox.h"

#include "PictureFit.h"
#include "WindowDC.h"

BEGIN_MESSAGE_MAP(CPictureBox, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

BOOL CPictureBox::Create(CWnd* parent, const RECT& place, UINT id)
{
    return CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, place, parent, id);
}

bool CPictureBox::LoadFitted(const CString& path)
{
    m_picture = CImageBitmap();
    CRect client;
    GetClientRect(&client);
    CImageBitmap picture;
    bool loaded = false;
    if (LoadPictureFile(GetPreviewPath(path, true), picture, client.Width(), client.Height()) && client.Width() > 0 &&
        client.Height() > 0) {
        int height = 0, width = 0;
        FitSize(client.Height(), client.Width(), picture.GetHeight(), picture.GetWidth(), height, width);
        // A picture 60 wide in a client area 100 wide gets a left of 20.
        if (width > 0 && height > 0 && picture.ResampleTo(width, height)) {
            m_picture = std::move(picture);
            m_left = Nearest((client.Width() - width) / 2.0);
            m_top = Nearest((client.Height() - height) / 2.0);
            loaded = true;
        }
    }
    // No picture: the icon of the file's type, centred.
    if (!loaded && LoadFileIcon(path, 32, m_picture)) {
        m_left = Nearest((client.Width() - 32) / 2.0);
        m_top = Nearest((client.Height() - 32) / 2.0);
    }
    Invalidate();
    return loaded;
}

void CPictureBox::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(client, RGB(255, 255, 255));
    if (m_picture.IsEmpty()) return;
    const RECT destination{m_left, m_top, m_left + m_picture.GetWidth() - 1, m_top + m_picture.GetHeight() - 1};
    m_picture.Draw(&dc, &destination, nullptr);
}

void CPictureBox::OnLButtonDblClk(UINT, CPoint)
{
    // The high word is 0, equal to BN_CLICKED, so the parent can handle this like a button click.
    GetParent()->SendMessage(WM_COMMAND, GetDlgCtrlID());
}
