/*
 * Draws a drawing sheet off screen and packs it as a 24-bit bitmap in a byte vector.
 * RenderDrawingPicture borrows the caller's display list: SheetView points it at the whole sheet,
 * the list draws into a memory DC, and PackPicture reads the pixels back once the old view is
 * restored. RenderDrawingFilePicture loads a file into a kernel and list of its own, picks the
 * largest size that fits the box and uses the same renderer. Failure is an empty vector.
 */
#include "2D/DrawingPicture.h"

#include "2D/CDR2D_DisplayList.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/Dr2dHost.h"
#include "2D/DrawingFile.h"
#include "Gdi.h"

#include <algorithm>
#include <cmath>

namespace {

// Writes the low byte first whatever the machine's byte order; 54 in four bytes becomes 36 00 00
// 00 in hex. The buffer must already reach at + bytes, since nothing grows here.
void PutLe(std::vector<BYTE>& buffer, std::size_t at, unsigned value, int bytes)
{
    for (int i = 0; i < bytes; ++i) buffer[at + std::size_t(i)] = BYTE(value >> (8 * i));
}

unsigned GetLe32(const std::vector<BYTE>& buffer, std::size_t at)
{
    unsigned value = 0;
    // Starts at the highest byte so that each shift makes room for the next lower one: 40 01 00 00
    // in hex reads as 320.
    for (int i = 3; i >= 0; --i) value = (value << 8) | buffer[at + std::size_t(i)];
    return value;
}

// The list shows the sheet in a width × height viewport, as a picture, while it lives; the view it had comes
// back after.
class SheetView {
public:
    SheetView(CDR2D_DisplayList& list, const CDR2D_Kernel& kernel, int width, int height) : m_list(list)
    {
        m_nWidth = list.GetViewportWidth();
        m_nHeight = list.GetViewportHeight();
        // The old view has to be read before the first setter below replaces it.
        list.GetVisibleSize(&m_dVisibleWidth, &m_dVisibleHeight);
        list.GetCenter(&m_dCentreX, &m_dCentreY);
        const double sheetWidth = kernel.GetPaperWidth() * kernel.GetScale();
        const double sheetHeight = kernel.GetPaperHeight() * kernel.GetScale();
        list.SetViewportSize(width, height);
        list.SetCenter(sheetWidth / 2, sheetHeight / 2);
        list.SetVisibleSize(sheetWidth, sheetHeight, 0);
        list.UpdateTransform();
        list.SetDrawingPicture(1);
    }
    ~SheetView()
    {
        // Runs on every way out of the scope; the transform is updated last, from the restored
        // size, centre and extent.
        m_list.SetDrawingPicture(0);
        m_list.SetViewportSize(m_nWidth, m_nHeight);
        m_list.SetCenter(m_dCentreX, m_dCentreY);
        m_list.SetVisibleSize(m_dVisibleWidth, m_dVisibleHeight, 0);
        m_list.UpdateTransform();
    }
    SheetView(const SheetView&) = delete;
    SheetView& operator=(const SheetView&) = delete;

private:
    CDR2D_DisplayList& m_list;
    int m_nWidth = 0, m_nHeight = 0;
    double m_dVisibleWidth = 0, m_dVisibleHeight = 0, m_dCentreX = 0, m_dCentreY = 0;
};

// The picture of the memory DC, width × height, packed; turned a quarter turn clockwise when asked.
std::vector<BYTE> PackPicture(const CDC& dc, int width, int height, bool turned)
{
    const int storedWidth = turned ? height : width;
    const int storedHeight = turned ? width : height;
    // Rows follow each other without padding, so the size is the same turned or not: 320 × 240
    // takes 230400 bytes.
    const unsigned imageSize = unsigned(width) * unsigned(height) * 3;
    // The zero fill also supplies the header fields not written below, such as the compression,
    // where 0 means plain pixels.
    std::vector<BYTE> picture(kPackedPictureHeader + imageSize, 0);
    picture[0] = 'B';
    picture[1] = 'M';
    PutLe(picture, 2, imageSize + 54, 4);
    PutLe(picture, 10, 54, 4);
    PutLe(picture, 14, 40, 4);
    PutLe(picture, 18, unsigned(storedWidth), 4);
    PutLe(picture, 22, unsigned(storedHeight), 4);
    PutLe(picture, 26, 1, 2);
    PutLe(picture, 28, 24, 2);
    PutLe(picture, 34, imageSize, 4);
    BYTE* pixel = picture.data() + kPackedPictureHeader;
    // A positive height means the bottom row comes first, so r counts upwards. Turned, a 240 × 320
    // picture starts with pixel (239, 319): the sheet's bottom right corner becomes the bottom
    // left.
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

}  // namespace

std::vector<BYTE> RenderDrawingPicture(CDR2D_DisplayList& list, const CDR2D_Kernel& kernel, int width, int height,
                                       BOOL turnPortrait)
{
    // Refused before the caller's list is touched.
    if (width <= 0 || height <= 0) return {};
    CDC dc;
    if (!dc.CreateMemoryDC(width, height)) return {};
    {
        const SheetView sheet(list, kernel, width, height);
        const COLORREF back = Dr2dHost::Current().GetDisplayStyle().back;
        dc.SetROP2(R2_COPYPEN);
        dc.SetBkColor(back);
        dc.FillSolidRect(0, 0, width, height, back);
        list.Draw(&dc, 1.0);
    }
    return PackPicture(dc, width, height, turnPortrait && width < height);
}

std::vector<BYTE> RenderDrawingFilePicture(const char* path, int boxWidth, int boxHeight, CString& error)
{
    const CString noSize = CString("図面「") + path + "」を描く大きさがありません。";
    if (boxWidth <= 0 || boxHeight <= 0) {
        error = noSize;
        return {};
    }
    CDR2D_Kernel drawing;
    if (!ReadQdwFile(path, drawing, error)) return {};
    const double sheetWidth = drawing.GetPaperWidth(), sheetHeight = drawing.GetPaperHeight();
    // The negated comparisons also catch a NaN, which would pass a plain "<= 0" test.
    if (!(sheetWidth > 0) || !(sheetHeight > 0) || !std::isfinite(sheetWidth * sheetHeight)) {
        error = noSize;
        return {};
    }
    // The tighter side decides: a 420 × 297 sheet in a 320 × 240 box gets 0.762 and becomes 320 ×
    // 226.
    const double fit = std::min(boxWidth / sheetWidth, boxHeight / sheetHeight);
    // A very narrow sheet could round to 0, which the renderer refuses, so each side keeps at
    // least one pixel.
    const int width = std::clamp(int(std::lround(sheetWidth * fit)), 1, boxWidth);
    const int height = std::clamp(int(std::lround(sheetHeight * fit)), 1, boxHeight);
    // The list goes before the store, as a view goes before its document.
    CDR2D_DisplayList list;
    list.AddEntities(drawing.GetEntities());
    std::vector<BYTE> picture = RenderDrawingPicture(list, drawing, width, height, FALSE);
    if (picture.empty()) error = CString("図面「") + path + "」の絵を作れません。";
    return picture;
}

int PackedPictureWidth(const std::vector<BYTE>& picture)
{
    // Offset 18 holds the stored width, so a turned picture reports its width after the turn. A
    // buffer too short for the header gives 0.
    return picture.size() >= kPackedPictureHeader ? int(GetLe32(picture, 18)) : 0;
}

int PackedPictureHeight(const std::vector<BYTE>& picture)
{
    return picture.size() >= kPackedPictureHeader ? int(GetLe32(picture, 22)) : 0;
}
