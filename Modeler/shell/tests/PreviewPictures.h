// The pictures the previewing file dialogs' tests compare: 24-bit rows of a packed picture, and what the
// preview control (id 1000) shows, read off the dialog.
#pragma once

#include "DialogResponder.h"
#include "shell/FilePreviewOpenDialog.h"
#include "shell/PackedImage.h"
#include "Wnd.h"

#include <vector>

using Picture = std::vector<COLORREF>;

// The picture of 24-bit rows, bottom row first.
inline Picture PictureOfRows(int width, int height, const BYTE* rows)
{
    Picture picture;
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x) {
            const BYTE* at = rows + PackedRowBytes(width) * std::size_t(y) + std::size_t(x) * 3;
            picture.push_back(RGB(at[2], at[1], at[0]));
        }
    return picture;
}

// What the preview control shows, width × height from its top left, read off the dialog.
inline Picture Shown(CDialogDriver& d, int side = 96, int rowsShown = 96)
{
    RECT place{};
    d.Dialog().GetDlgItem(IDC_PREVIEW_PICTURE)->GetWindowRect(&place);
    d.Dialog().ScreenToClient(&place);
    int width = 0;
    int height = 0;
    const Picture grab = AfxGrabWindowPixels(d.Dialog().m_hWnd, &width, &height);
    Picture shown;
    for (int y = int(place.top); y < place.top + rowsShown && y < height; ++y)
        for (int x = int(place.left); x < place.left + side && x < width; ++x)
            shown.push_back(grab[std::size_t(y * width + x)]);
    return shown;
}
