/*
 * Draws a whole sheet into a memory bitmap and packs the pixels behind a BMP header in a byte
 * vector. Two scope objects change the display list's view and the global display settings for the
 * drawing and put them back afterwards. The pixels are then read from the memory device context,
 * and a portrait sheet is turned on its side unless the background is kept. The size functions
 * read width and height back from the same header.
 */
#include "2D/DrawingPicture.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDr2dObj.h"
#include "Gdi.h"

#include <cstring>

namespace {

void PutLe(std::vector<BYTE>& buffer, std::size_t at, unsigned value, int bytes)
{
    // The lowest byte goes first, whatever the byte order of the machine: 40 in four bytes is 28
    // 00 00 00 in hex.
    for (int i = 0; i < bytes; ++i) buffer[at + std::size_t(i)] = BYTE(value >> (8 * i));
}

unsigned GetLe32(const std::vector<BYTE>& buffer, std::size_t at)
{
    unsigned value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | buffer[at + std::size_t(i)];
    return value;
}

// The list shows the sheet in a width × height viewport while it lives; the view it had comes back after.
class SheetView {
public:
    SheetView(CDR2D_DisplayList& list, const CDR2D_Kernel& kernel, int width, int height) : m_list(list)
    {
        // The old view has to be read before the setters below replace it, as the destructor
        // restores from these members.
        m_nWidth = list.GetViewportWidth();
        m_nHeight = list.GetViewportHeight();
        list.GetVisibleSize(&m_dVisibleWidth, &m_dVisibleHeight);
        list.GetCenter(&m_dCentreX, &m_dCentreY);
        const double sheetWidth = kernel.GetPaperWidth() * kernel.GetScale();
        const double sheetHeight = kernel.GetPaperHeight() * kernel.GetScale();
        list.SetViewportSize(width, height);
        list.SetCenter(sheetWidth / 2, sheetHeight / 2);
        list.SetVisibleSize(sheetWidth, sheetHeight, 0);
        // The transform is refreshed after the last setter, here and in the destructor, so that it
        // reflects the whole new view.
        list.UpdateTransform();
    }
    ~SheetView()
    {
        m_list.SetViewportSize(m_nWidth, m_nHeight);
        m_list.SetCenter(m_dCentreX, m_dCentreY);
        m_list.SetVisibleSize(m_dVisibleWidth, m_dVisibleHeight, 0);
        m_list.UpdateTransform();
    }
    // A second copy would restore the view a second time, perhaps over a newer one.
    SheetView(const SheetView&) = delete;
    SheetView& operator=(const SheetView&) = delete;

private:
    CDR2D_DisplayList& m_list;
    int m_nWidth = 0, m_nHeight = 0;
    double m_dVisibleWidth = 0, m_dVisibleHeight = 0, m_dCentreX = 0, m_dCentreY = 0;
};

// The background colour and the simplified text display of the settings, as the picture wants them.
class PictureSettings {
public:
    explicit PictureSettings(BOOL keepBackground)
        : m_back(g_cDr2dObj.m_display.back), m_dispText(g_cDr2dObj.m_display.dispText)
    {
        g_cDr2dObj.m_display.dispText = 0;
        if (!keepBackground) g_cDr2dObj.m_display.back = 0xFFFFFF;
    }
    ~PictureSettings()
    {
        g_cDr2dObj.m_display.back = m_back;
        g_cDr2dObj.m_display.dispText = m_dispText;
    }
    PictureSettings(const PictureSettings&) = delete;
    PictureSettings& operator=(const PictureSettings&) = delete;

private:
    COLORREF m_back;
    int m_dispText;
};

}  // namespace

std::vector<BYTE> RenderDrawingPicture(CDR2D_DisplayList& list, const CDR2D_Kernel& kernel, int width, int height,
                                       BOOL keepBackground)
{
    if (width <= 0 || height <= 0) return {};
    CDC dc;
    if (!dc.CreateMemoryDC(width, height)) return {};
    {
        // The inner block ends both scope objects before the pixels are read, so the view and the
        // settings are already restored by then.
        const SheetView sheet(list, kernel, width, height);
        const PictureSettings settings(keepBackground);
        dc.SetROP2(R2_COPYPEN);
        dc.SetBkColor(g_cDr2dObj.m_display.back);
        dc.FillSolidRect(0, 0, width, height, g_cDr2dObj.m_display.back);
        list.Draw(&dc, 1.0);
    }

    const bool turned = !keepBackground && width < height;
    const int storedWidth = turned ? height : width;
    const int storedHeight = turned ? width : height;
    // Rows follow each other without the padding to four bytes usual in a BMP: 5 by 2 pixels take
    // 30 bytes rather than 32.
    const unsigned imageSize = unsigned(width) * unsigned(height) * 3;
    std::vector<BYTE> picture(kPackedPictureHeader + imageSize, 0);
    picture[0] = 'B';
    picture[1] = 'M';
    // 54 is the 14-byte file header plus the 40-byte information header.
    PutLe(picture, 2, imageSize + 54, 4);
    PutLe(picture, 10, 54, 4);
    PutLe(picture, 14, 40, 4);
    PutLe(picture, 18, unsigned(storedWidth), 4);
    PutLe(picture, 22, unsigned(storedHeight), 4);
    PutLe(picture, 26, 1, 2);
    PutLe(picture, 28, 24, 2);
    PutLe(picture, 34, imageSize, 4);
    BYTE* pixel = picture.data() + kPackedPictureHeader;
    // Rows are stored from the bottom up, so r = 0 is the lowest one. For a turned sheet of 2 by 3
    // the picture is 3 by 2, and its first pixel comes from (1, 2), the sheet's bottom right
    // corner.
    for (int r = 0; r < storedHeight; ++r)
        for (int c = 0; c < storedWidth; ++c) {
            // Turned clockwise: the sheet's top edge becomes the picture's right edge.
            const COLORREF colour = turned ? dc.GetPixel(width - 1 - r, height - 1 - c) : dc.GetPixel(c, height - 1 - r);
            *pixel++ = GetBValue(colour);
            *pixel++ = GetGValue(colour);
            *pixel++ = GetRValue(colour);
        }
    return picture;
}

int PackedPictureWidth(const std::vector<BYTE>& picture)
{
    // The size test keeps GetLe32 within the buffer; an empty picture from a failed rendering has
    // width 0.
    return picture.size() >= kPackedPictureHeader ? int(GetLe32(picture, 18)) : 0;
}

int PackedPictureHeight(const std::vector<BYTE>& picture)
{
    return picture.size() >= kPackedPictureHeader ? int(GetLe32(picture, 22)) : 0;
}
