/*
 * Keeps a raster image as one block laid out like a Windows DIB (header, colour table, rows from
 * the bottom up) together with its place, angle and scale in the drawing. The size fields are set
 * first; SetBitmapInfo then reads the header in the block and decides whether the two agree, and
 * until it does the pointer accessors return null. Code that fills m_matrix must therefore call
 * SetBitmapInfo afterwards, as CopyImage, Copy and Serialize do. Pixel y counts down from the top
 * while world y grows upwards, so the conversions and the row addressing both flip it.
 */
#include "ColorMatrix.h"

#include "Archive.h"
#include "CADOption.h"
#include "DPoints.h"
#include "ListData.h"
#include "PlanoraMath.h"
#include "RecordLayer.h"

#include <algorithm>
#include <cstring>
#include <utility>

IMPLEMENT_SERIAL(CColorMatrix, CPrimitive, 0)

namespace {

// The depths that GetPixelX can decode: the first three index the colour table, 24 holds the
// colour itself.
bool StoredDepth(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

// An archive without a file reports an empty path.
void ThrowBadRaster(CArchive& ar)
{
    AfxThrowArchiveException(CArchiveException::badIndex, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString());
}

}  // namespace

int IsNTPlatform() { return 1; }
int IsWindowsNT() { return 1; }

CColorMatrix::CColorMatrix() : CPrimitive(1)
{
    SetSolidPattern(1);
}

CColorMatrix::CColorMatrix(const CColorMatrix& other) : CPrimitive(other, 1)
{
    CopyImage(other);
}

CColorMatrix& CColorMatrix::operator=(const CColorMatrix& other)
{
    if (this == &other) return *this;
    CPrimitive::operator=(other);
    CopyImage(other);
    return *this;
}

CColorMatrix::~CColorMatrix()
{
    FreeImage();
}

// size covers the whole block, header and colour table included. The fields may be set before
// FreeImage because that clears only the block and the layout flag. The flag stays false until the
// caller has filled in a header and called SetBitmapInfo.
BOOL CColorMatrix::AllocateImage(long width, long height, unsigned long size, long bytesPerRow)
{
    m_nPixelsH = LONG(width);
    m_nPixelsV = LONG(height);
    m_nSize = DWORD(size);
    m_nBytesH = LONG(bytesPerRow);
    FreeImage();
    m_matrix.assign(size, 0xFF);
    return !m_matrix.empty() || size == 0;
}

// Width, height and row length are taken from the fields, not from the header, so they must be set
// before this call; depth and colour count come from the header.
void CColorMatrix::SetBitmapInfo()
{
    // Cleared first, so the early return for a block too short for a header leaves the accessors
    // at null.
    m_bLaidOut = false;
    if (m_matrix.size() < sizeof(BITMAPINFOHEADER)) return;
    BITMAPINFOHEADER header;
    // Copied out because a byte buffer should not be read through a struct pointer.
    std::memcpy(&header, m_matrix.data(), sizeof header);
    m_nBitsPixel = BYTE(header.biBitCount);
    m_nColorNum = LONG(m_nBitsPixel <= 8 ? DibColorCount(header) : header.biClrUsed);
    m_nTableOffset = header.biSize;
    // A table entry takes 4 bytes: a 40-byte header and 16 colours put the rows at 40 + 64 = 104.
    // The max keeps a negative count from becoming a huge unsigned offset.
    m_nRowsOffset = m_nTableOffset + 4 * std::size_t(std::max<LONG>(m_nColorNum, 0));
    // Multiplied in 64 bits, as 100000 bytes times 50000 rows already exceeds 32.
    const unsigned long long rows = (unsigned long long)(std::max<LONG>(m_nBytesH, 0)) * std::max<LONG>(m_nPixelsV, 0);
    // Rows longer than the width needs are accepted here, whereas Serialize demands the exact
    // length.
    m_bLaidOut = header.biSize >= sizeof header && m_nColorNum >= 0 && m_nRowsOffset + rows <= m_matrix.size() &&
                 m_nPixelsH > 0 && m_nPixelsV > 0 && m_nBytesH >= DibRowBytes(m_nPixelsH, m_nBitsPixel) &&
                 StoredDepth(m_nBitsPixel);
}

void CColorMatrix::FreeImage()
{
    m_matrix.clear();
    // clear alone would keep the capacity; this asks for the memory back.
    m_matrix.shrink_to_fit();
    m_bLaidOut = false;
}

BOOL CColorMatrix::CopyImage(const CColorMatrix& source)
{
    // source must not be this object, or its block would be gone before it is copied; operator=
    // tests for that.
    FreeImage();
    m_nColorNum = source.m_nColorNum;
    m_nBitsPixel = source.m_nBitsPixel;
    m_dDPMM = source.m_dDPMM;
    m_dScale = source.m_dScale;
    m_Origin = source.m_Origin;
    m_Angle.value = source.m_Angle.value;
    if (source.IsEnableMatrix()) {
        // Called for the four size fields; the block it fills is replaced on the next line.
        AllocateImage(source.m_nPixelsH, source.m_nPixelsV, source.m_nSize, source.m_nBytesH);
        m_matrix = source.m_matrix;
        SetBitmapInfo();
    }
    return IsEnableMatrix();
}

// The pointer reaches into m_matrix and is good only until the block is freed or replaced. The
// same holds for the two accessors below.
const BITMAPINFO* CColorMatrix::GetBitmapInfo() const
{
    return m_bLaidOut ? reinterpret_cast<const BITMAPINFO*>(m_matrix.data()) : nullptr;
}

const RGBQUAD* CColorMatrix::GetBitmapRBG() const
{
    return m_bLaidOut ? reinterpret_cast<const RGBQUAD*>(m_matrix.data() + m_nTableOffset) : nullptr;
}

const BYTE* CColorMatrix::PixelRows() const
{
    return m_bLaidOut ? m_matrix.data() + m_nRowsOffset : nullptr;
}

// Returns the former width and changes only the field; the block and its layout flag stay as they
// are.
LONG CColorMatrix::SetPixelsH(long width)
{
    return std::exchange(m_nPixelsH, LONG(width));
}

LONG CColorMatrix::SetPixelsV(long height)
{
    return std::exchange(m_nPixelsV, LONG(height));
}

COLORREF CColorMatrix::GetPixelX(int x, int y) const
{
    const BYTE* rows = PixelRows();
    // Outside the image the answer is 0, which is also the value of black.
    if (!rows || x < 0 || y < 0 || x >= m_nPixelsH || y >= m_nPixelsV) return 0;
    // Rows are stored bottom first: in an image 100 rows high, y = 0 is stored row 99.
    const BYTE* row = rows + std::size_t(m_nPixelsV - y - 1) * std::size_t(m_nBytesH);
    // The byte holding the pixel: x = 13 at 4 bits gives 52 / 8 = 6, and x = 5 at 24 bits gives
    // 15.
    const std::size_t at = std::size_t(x) * m_nBitsPixel / 8;
    unsigned index;
    switch (m_nBitsPixel) {
    // The leftmost pixel is the highest bit: x = 10 lies in byte 1, shifted right by 7 - 2 = 5.
    case 1: index = (row[at] >> (7 - x % 8)) & 1; break;
    // Of two pixels in a byte, the even x has the upper half.
    case 4: index = x % 2 ? row[at] & 0x0F : row[at] >> 4; break;
    case 8: index = row[at]; break;
    // The bytes are stored blue, green, red.
    case 24: return RGB(row[at + 2], row[at + 1], row[at]);
    default: return 0;
    }
    // The table may be shorter than the depth allows, so an index can point past its end.
    if (LONG(index) >= m_nColorNum) return 0;
    const RGBQUAD& entry = GetBitmapRBG()[index];
    return RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

// ---- paper conversions

int CColorMatrix::WorldToPaper(double d) const
{
    // The ratio serves as pixels per world unit throughout these conversions.
    return RoundToInt(d * GetRatio());
}

CPoint CColorMatrix::WorldToPaper(CDPoint p) const
{
    const double c = GetRatio();
    const int x = RoundToInt((p.x - m_Origin.x) * c);
    // m_Origin is the lower left corner. With 200 rows and a ratio of 2, a point 30 above it gives
    // 200 - 60 = 140.
    const int y = m_nPixelsV - RoundToInt((p.y - m_Origin.y) * c);
    // A point on the lower edge gives y = m_nPixelsV, one past the last row, and is pulled back.
    // The inner max keeps the upper bound from falling below 0 for an image without pixels, which
    // std::clamp does not allow.
    return CPoint(std::clamp(x, 0, std::max(m_nPixelsH - 1, 0)), std::clamp(y, 0, std::max(m_nPixelsV - 1, 0)));
}

CDPoint CColorMatrix::PaperToWorld(CPoint q) const
{
    const double c = GetRatio();
    // Gives the pixel's upper left corner, not its centre: with 200 rows and a ratio of 2, y = 140
    // lies 60 / 2 = 30 above the origin.
    return CDPoint(m_Origin.x + q.x / c, m_Origin.y + (m_nPixelsV - q.y) / c);
}

CDPoint CColorMatrix::PaperToWorld(CDPoint q)
{
    const double c = GetRatio();
    return CDPoint(m_Origin.x + q.x / c, m_Origin.y + (m_nPixelsV - q.y) / c);
}

CRect CColorMatrix::WorldToPaper(CDRect r) const
{
    const CPoint a = WorldToPaper(r.TopLeft()), b = WorldToPaper(r.BottomRight());
    // The flip of y exchanges top and bottom, so the corners are sorted again.
    return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

CDRect CColorMatrix::PaperToWorld(CRect r) const
{
    const CDPoint a = PaperToWorld(CPoint(r.left, r.top)), b = PaperToWorld(CPoint(r.right, r.bottom));
    // Sorted so that top is the smaller world y, which makes TopLeft the lower left corner in the
    // drawing; Copy relies on this.
    return CDRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

CDRect CColorMatrix::PaperToWorld(CDRect r)
{
    const CDPoint a = PaperToWorld(r.TopLeft()), b = PaperToWorld(r.BottomRight());
    return CDRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

CPoint CColorMatrix::ScreenToPaper(CPoint q, const CScreenEnvironment& screen) const
{
    const double c = GetRatio();
    const CDPoint w = screen.ScreenToWorld(q) - m_Origin;
    // The same flip and clamping as in WorldToPaper, so a click beside the image gives its nearest
    // edge pixel.
    const int x = RoundToInt(c * w.x), y = m_nPixelsV - RoundToInt(c * w.y);
    return CPoint(std::clamp(x, 0, std::max(m_nPixelsH - 1, 0)), std::clamp(y, 0, std::max(m_nPixelsV - 1, 0)));
}

CRect CColorMatrix::ScreenToPaper(CRect r, const CScreenEnvironment& screen) const
{
    const CPoint a = ScreenToPaper(CPoint(r.left, r.bottom), screen), b = ScreenToPaper(CPoint(r.right, r.top), screen);
    return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

CRect CColorMatrix::PaperToScreen(CRect r, const CScreenEnvironment& screen) const
{
    return screen.WorldToScreen(PaperToWorld(r));
}

CPoint CColorMatrix::PaperToScreen(CPoint q, const CScreenEnvironment& screen) const
{
    return screen.WorldToScreen(PaperToWorld(q));
}

// ---- geometry

CPrimitive& CColorMatrix::operator+=(const CDOffset& o) { m_Origin += o; return *this; }
CPrimitive& CColorMatrix::operator-=(const CDOffset& o) { m_Origin -= o; return *this; }
// Only the corner and the angle change; the pixels are never resampled.
CPrimitive& CColorMatrix::operator+=(const CDAngle& a) { m_Origin += a; m_Angle += a; return *this; }
CPrimitive& CColorMatrix::operator-=(const CDAngle& a) { m_Origin -= a; m_Angle -= a; return *this; }
CPrimitive& CColorMatrix::operator*=(double k) { m_Origin *= k; m_dScale *= k; return *this; }
CPrimitive& CColorMatrix::operator/=(double k) { m_Origin /= k; m_dScale /= k; return *this; }
// One scale serves both axes, so r.X alone decides the size.
CPrimitive& CColorMatrix::operator*=(const CRatio& r) { m_Origin *= r; m_dScale *= r.X; return *this; }
CPrimitive& CColorMatrix::operator/=(const CRatio& r) { m_Origin /= r; m_dScale /= r.X; return *this; }

int CColorMatrix::Entity(CListData& list)
{
    if (!IsEnableMatrix()) return 0;
    // The list gets its own copy, and this image keeps its block.
    list.AddTail(Duplicate());
    return 1;
}

int CColorMatrix::GetRound(CDPoints& points)
{
    const double w = GetWorldH(), h = GetWorldV(), a = m_Angle.value;
    // The corners run from m_Origin round the image and back, turned by the angle. With w = 4, h =
    // 2 and a quarter turn their offsets are (0,0), (0,4), (-2,4), (-2,0).
    const double c = std::cos(a), s = std::sin(a);
    points = m_Origin;
    points = m_Origin + CDPoint(w * c, w * s);
    points = m_Origin + CDPoint(w * c - h * s, w * s + h * c);
    points = m_Origin + CDPoint(-h * s, h * c);
    points = CDPoint(m_Origin);
    return 1;
}

int CColorMatrix::GetMinMaxRect(CDRect& rect)
{
    CDPoints outline;
    GetRound(outline);
    return outline.GetMinMaxRect(rect);
}

// The corners are pixel numbers and both belong to the cut: left 2 and right 5 give a width of 4.
// The caller owns the result.
CColorMatrix* CColorMatrix::Copy(CRect rect) const
{
    if (!IsEnableMatrix()) return nullptr;
    const LONG lastX = std::max(m_nPixelsH - 1, 0), lastY = std::max(m_nPixelsV - 1, 0);
    rect.left = std::clamp(rect.left, 0, lastX);
    rect.right = std::clamp(rect.right, 0, lastX);
    rect.top = std::clamp(rect.top, 0, lastY);
    rect.bottom = std::clamp(rect.bottom, 0, lastY);
    // A rectangle wholly beside the image is clamped to a single column or row and ends here: left
    // 150 and right 200 both become 99 in a width of 100.
    if (rect.left == rect.right || rect.top == rect.bottom) return nullptr;
    if (rect.left > rect.right) std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom) std::swap(rect.top, rect.bottom);
    // Tested before the layout flag, so a whole image can be copied even when its block was not
    // understood.
    if (rect.left == 0 && rect.top == 0 && rect.right == lastX && rect.bottom == lastY)
        return static_cast<CColorMatrix*>(Duplicate());
    if (!m_bLaidOut) return nullptr;
    auto* copy = new CColorMatrix;
    copy->m_dDPMM = m_dDPMM;
    copy->m_dScale = m_dScale;
    copy->m_nBitsPixel = m_nBitsPixel;
    copy->m_nColorNum = m_nColorNum;
    const LONG width = rect.right - rect.left + 1, height = rect.bottom - rect.top + 1;
    // DIB rows are padded to a multiple of 4 bytes: 10 pixels at 4 bits need 5 bytes and take 8.
    const LONG rowBytes = LONG(DibRowBytes(width, m_nBitsPixel));
    // Header and colour table are taken over as they are; only the size entries in the header are
    // changed below.
    const std::size_t head = m_nRowsOffset;
    copy->AllocateImage(width, height, DWORD(head + std::size_t(rowBytes) * std::size_t(height)), rowBytes);
    std::memcpy(copy->m_matrix.data(), m_matrix.data(), head);
    BITMAPINFOHEADER header;
    std::memcpy(&header, copy->m_matrix.data(), sizeof header);
    header.biWidth = width;
    header.biHeight = height;
    header.biSizeImage = DWORD(rowBytes) * DWORD(height);
    std::memcpy(copy->m_matrix.data(), &header, sizeof header);
    // Has to follow the corrected header, and sets the row offset used for target.
    copy->SetBitmapInfo();
    // The added 1 reaches the far edge of the last pixel. With 100 rows and bottom = 59, the new
    // origin lies (100 - 60) / ratio above the old one.
    copy->m_Origin = PaperToWorld(CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1)).TopLeft();
    // Row y of the copy (from the top) is row rect.top + y of this image; rows are stored bottom
    // first.
    BYTE* target = copy->m_matrix.data() + copy->m_nRowsOffset;
    const int depth = m_nBitsPixel;
    for (LONG y = 0; y < height; ++y) {
        const BYTE* from = PixelRows() + std::size_t(m_nPixelsV - (rect.top + y) - 1) * std::size_t(m_nBytesH);
        BYTE* to = target + std::size_t(height - y - 1) * std::size_t(rowBytes);
        // Narrow pixels are put in with OR, so the 0xFF left by AllocateImage must be cleared
        // first; this also zeroes the padding.
        std::fill(to, to + rowBytes, 0);
        if (depth >= 8) {
            std::memcpy(to, from + std::size_t(rect.left) * (depth / 8), std::size_t(width) * (depth / 8));
            continue;
        }
        // At 4 bits: 2 pixels per byte and a mask of 15.
        const int perByte = 8 / depth, mask = (1 << depth) - 1;
        for (LONG x = 0; x < width; ++x) {
            const LONG sx = rect.left + x;
            // Source and target pixels may sit at different places in their bytes, so each is
            // moved singly. At 4 bits, sx = 5 is the lower half of byte 2; as x = 0 it goes to the
            // upper half of byte 0.
            const int value = (from[sx / perByte] >> ((perByte - 1 - sx % perByte) * depth)) & mask;
            to[x / perByte] |= BYTE(value << ((perByte - 1 - x % perByte) * depth));
        }
    }
    return copy;
}

// ---- record

void CColorMatrix::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteDWord(ar, m_nSize);
        WriteDWord(ar, DWORD(m_nPixelsH));
        WriteDWord(ar, DWORD(m_nPixelsV));
        WriteDWord(ar, DWORD(m_nBytesH));
        WriteDouble(ar, m_dDPMM);
        WriteDouble(ar, m_dScale);
        WriteAngle(ar, m_Angle);
        m_Origin.Serialize(ar);
        WriteByte(ar, m_nBitsPixel);
        WriteDWord(ar, DWORD(m_nColorNum));
        // Tells the reader whether a block follows.
        WriteByte(ar, IsEnableMatrix() ? 1 : 0);
        if (IsEnableMatrix()) WriteRecord(ar, m_matrix.data(), DWORD(m_matrix.size()));
        return;
    }
    // The block is set again only at the very end, so an exception on the way leaves this object
    // without an image.
    FreeImage();
    m_nSize = RequiredDWord(ar);
    m_nPixelsH = LONG(RequiredDWord(ar));
    m_nPixelsV = LONG(RequiredDWord(ar));
    m_nBytesH = LONG(RequiredDWord(ar));
    m_dDPMM = RequiredDouble(ar);
    m_dScale = RequiredDouble(ar);
    m_Angle.value = RequiredDouble(ar);
    m_Origin.Serialize(ar);
    m_nBitsPixel = RequiredByte(ar);
    m_nColorNum = LONG(RequiredDWord(ar));
    if (RequiredByte(ar) == 0) return;
    // Everything the block must agree with is checked before the block is allocated.
    const long long tableBytes = 4LL * m_nColorNum;
    const long long rowBytes = DibRowBytes(m_nPixelsH, m_nBitsPixel);
    // Depths up to 8 allow 2 to the power of the depth, so 16 colours at 4 bits; at 24 bits a
    // table is optional and may have up to 256.
    const long long highestColour = m_nBitsPixel <= 8 ? 1LL << m_nBitsPixel : 256;
    // The order of the tests matters: when the product is formed, both dimensions are positive and
    // rowBytes equals a LONG, so it cannot overflow 64 bits. Comparing m_nSize with the bytes left
    // keeps a wrong size from causing a huge allocation.
    if (!StoredDepth(m_nBitsPixel) || m_nPixelsH <= 0 || m_nPixelsV <= 0 || m_nBytesH != rowBytes ||
        m_nColorNum < 0 || m_nColorNum > highestColour || m_nSize > RecordBytesLeft(ar) ||
        (long long)(sizeof(BITMAPINFOHEADER)) + tableBytes + rowBytes * m_nPixelsV > (long long)(m_nSize))
        ThrowBadRaster(ar);
    std::vector<BYTE> block(m_nSize);
    RequireRead(ar, ReadRecord(ar, block.data(), m_nSize), m_nSize);
    BITMAPINFOHEADER header;
    std::memcpy(&header, block.data(), sizeof header);
    // The block's own header must repeat what the fields said, since SetBitmapInfo goes by it.
    const long long expectedColours = m_nBitsPixel <= 8 ? DibColorCount(header) : header.biClrUsed;
    // An equal, positive height rules out top-down images, and BI_RGB compressed ones, as rows are
    // found by a fixed length from the bottom. The size is summed again because this header may be
    // longer than the 40 bytes assumed above.
    if (header.biSize < sizeof header || header.biWidth != m_nPixelsH || header.biHeight != m_nPixelsV ||
        header.biBitCount != m_nBitsPixel || header.biCompression != BI_RGB || expectedColours != m_nColorNum ||
        header.biSize + tableBytes + rowBytes * m_nPixelsV > (long long)(m_nSize))
        ThrowBadRaster(ar);
    m_matrix = std::move(block);
    SetBitmapInfo();
}
