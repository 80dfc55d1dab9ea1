/*
 * Holds a picture as one block of bottom-up, blue-green-red rows padded to four bytes, and loads,
 * draws, reshapes and exports it. The loaders, the resampler, Crop and Join build their rows in a
 * separate buffer and pass them through SetDib, which accepts them only when the byte count fits
 * the size. A decode or resample that fails therefore leaves the old pixels in place, while Resize
 * goes further and empties the picture. Brightness and inversion change the bytes directly.
 * EncodeBmp, SaveJpeg and GetRGB read the pixels through PackedRgbRows, which drops the padding
 * and swaps blue and red.
 */
#include "ImageBitmap.h"

#include "AfxException.h"
#include "FileReplace.h"
#include "Gdi.h"
#include "ImageCodecs.h"
#include "ImageFiles.h"
#include "RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Lower-case suffix test, as the loader distinguishes ".jpg" from ".JPG".
bool EndsWith(const char* path, const char* suffix)
{
    // The length test comes first so that path + n - m cannot point before the string: ".jp"
    // against ".jpg" has n = 3 and m = 4 and answers false.
    const size_t n = std::strlen(path), m = std::strlen(suffix);
    return n >= m && std::memcmp(path + n - m, suffix, m) == 0;
}

constexpr size_t kMaxPictureFileBytes = size_t(256) << 20;

// A PNG or TIFF file by its leading bytes, decoded whole; FALSE for any other file.
bool DecodePngOrTiffFile(const char* path, const BYTE lead[4], DecodedImage& image)
{
    const bool png = std::memcmp(lead, "\x89PNG", 4) == 0;
    // TIFF comes in two byte orders, hence two signatures. Each contains a zero byte, so the
    // comparison is by memcmp over four bytes and not by string functions.
    const bool tiff = std::memcmp(lead, "II*\0", 4) == 0 || std::memcmp(lead, "MM\0*", 4) == 0;
    std::vector<BYTE> file;
    // The signature is tested before the read, so a file of another kind costs only the four bytes
    // already looked at.
    if ((!png && !tiff) || !ReadWholeFile(path, file, kMaxPictureFileBytes))
        return false;
    return png ? DecodePngImage(file.data(), file.size(), image) : DecodeTiffImage(file.data(), file.size(), image);
}

// Top-down RGB(A) rows as bottom-up BGR DIB rows; an alpha channel is dropped.
std::vector<BYTE> DibRowsOf(const DecodedImage& image)
{
    // The stride includes padding: 5 pixels take 15 bytes and a stride of 16. The vector starts
    // zeroed, so the padding bytes stay 0.
    const size_t stride = DibStride(image.width);
    std::vector<BYTE> dib(stride * image.height);
    for (int y = 0; y < image.height; ++y) {
        const BYTE* src = image.pixels.data() + image.RowBytes() * y;
        BYTE* out = dib.data() + stride * (image.height - 1 - y);
        // src advances by the channel count, which is how a fourth, alpha byte is stepped over
        // while out keeps three bytes a pixel.
        for (int x = 0; x < image.width; ++x, src += image.channels) {
            out[x * 3] = src[2];
            out[x * 3 + 1] = src[1];
            out[x * 3 + 2] = src[0];
        }
    }
    return dib;
}

}   // namespace

BOOL CImageBitmap::SetDib(int width, int height, std::vector<BYTE> bits)
{
    // The range test runs before the length test, so the stride is computed only from a positive,
    // bounded width and the product from a positive height. A 5 × 2 picture needs exactly 16 * 2 =
    // 32 bytes. On FALSE no member has changed, and on success all three change together.
    if (width < 1 || width > kMaxImageSide || height < 1 || height > kMaxImageSide ||
        bits.size() != DibStride(width) * height)
        return FALSE;
    m_width = width;
    m_height = height;
    m_dib = std::move(bits);
    return TRUE;
}

BITMAPINFO CImageBitmap::DibInfo() const
{
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = m_width;
    // A positive height tells GDI that the first row in memory is the bottom one, which is how
    // m_dib is laid out.
    info.bmiHeader.biHeight = m_height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void CImageBitmap::Draw(CDC* dc, const RECT* destination, const RECT* source) const
{
    if (IsEmpty())
        return;
    // The rectangles are inclusive, so a 100 × 50 picture is {0, 0, 99, 49}; the + 1 terms below
    // turn the edges back into sizes.
    const RECT whole {0, 0, m_width - 1, m_height - 1};
    const RECT& to = destination ? *destination : whole;
    const RECT& from = source ? *source : whole;
    const int sourceHeight = from.bottom - from.top + 1;
    const BITMAPINFO info = DibInfo();
    const int previousMode = dc->SetStretchBltMode(COLORONCOLOR);
    // GDI counts the source row of a bottom-up DIB from the bottom, while from.top counts from the
    // top. In a picture 100 high, rows 10 to 29 give sourceHeight 20 and a source y of 100 - 10 -
    // 20 = 70.
    dc->StretchDIBits(to.left, to.top, to.right - to.left + 1, to.bottom - to.top + 1, from.left,
                      m_height - from.top - sourceHeight, from.right - from.left + 1, sourceHeight, m_dib.data(),
                      &info, DIB_RGB_COLORS, SRCCOPY);
    // The stretch mode belongs to the caller's dc, so the earlier one is put back.
    dc->SetStretchBltMode(previousMode);
}

BOOL CImageBitmap::LoadBitmapFile(const char* path, int width, int height)
{
    BmpFileImage image;
    if (!ReadBmpFile(path, image))
        return FALSE;
    const size_t stride = DibStride(image.width);
    std::vector<BYTE> dib(stride * image.height);
    std::vector<BYTE> rgb(size_t(image.width) * 3);
    for (int y = 0; y < image.height; ++y) {
        BmpRowToRgb(image, y, rgb.data());
        // Stored BMP rows are bottom-up like the DIB, so row y goes to row y without turning; only
        // red and blue are exchanged.
        BYTE* out = dib.data() + y * stride;
        for (int x = 0; x < image.width; ++x) {
            out[x * 3] = rgb[x * 3 + 2];
            out[x * 3 + 1] = rgb[x * 3 + 1];
            out[x * 3 + 2] = rgb[x * 3];
        }
    }
    CImageBitmap loaded;
    loaded.SetDib(image.width, image.height, std::move(dib));
    // A zero width or height keeps the file's own.
    if ((width != 0 || height != 0) &&
        !loaded.ResampleTo(width != 0 ? width : image.width, height != 0 ? height : image.height))
        return FALSE;
    *this = std::move(loaded);
    return TRUE;
}

BOOL CImageBitmap::LoadBmp(const char* path)
{
    return LoadBitmapFile(path, 0, 0);
}

BOOL CImageBitmap::LoadImageFile(const char* path, int width, int height)
{
    // A known ending settles the format without looking inside. Other names, including ".JPG", are
    // decided by the first two bytes, and a file shorter than two bytes is refused.
    bool jpeg = EndsWith(path, ".jpg") || EndsWith(path, ".jpeg");
    if (!EndsWith(path, ".bmp") && !jpeg) {
        BYTE lead[2];
        size_t got = 0;
        if (AfxReadRegularFileHead(path, lead, sizeof lead, got) != 0 || got < 2)
            return FALSE;
        if (lead[0] == 0xFF && lead[1] == 0xD8)
            jpeg = true;
        else if (lead[0] != 'B' || lead[1] != 'M')
            return FALSE;
    }
    if (!jpeg)
        return LoadBitmapFile(path, width, height);
    const BOOL result = LoadJpeg(path);
    // A JPEG is resized only when both sides are given and differ from its own size; with one of
    // them 0 it keeps the size it was decoded at.
    if (result && width != 0 && height != 0 && (width != m_width || height != m_height))
        Resize(width, height);
    return result;
}

BOOL CImageBitmap::LoadPictureFile(const char* path, int width, int height)
{
    BYTE lead[4] = {};
    size_t got = 0;
    DecodedImage decoded;
    // Three cases end in LoadImageFile: a head that cannot be read in full, other leading bytes,
    // and a PNG or TIFF that fails to decode.
    if (AfxReadRegularFileHead(path, lead, sizeof lead, got) != 0 || got < sizeof lead ||
        !DecodePngOrTiffFile(path, lead, decoded))
        return LoadImageFile(path, width, height);
    CImageBitmap loaded;
    if (!loaded.SetDib(decoded.width, decoded.height, DibRowsOf(decoded)) ||
        ((width != 0 || height != 0) &&
         !loaded.ResampleTo(width != 0 ? width : decoded.width, height != 0 ? height : decoded.height)))
        return FALSE;
    *this = std::move(loaded);
    return TRUE;
}

BOOL CImageBitmap::EncodeBmp(std::vector<BYTE>& file) const
{
    // The rows are asked for top-down because EncodeBmpImage turns them over itself. An empty
    // picture arrives there with width 0 and is refused before file is touched.
    return EncodeBmpImage(PackedRgbRows(true).data(), m_width, m_height, file);
}

BOOL CImageBitmap::SaveBmp(const char* path) const
{
    std::vector<BYTE> file;
    if (!EncodeBmp(file))
        return FALSE;
    int error = 0;
    // An empty picture returns FALSE above, but a failed write throws, so callers have two kinds
    // of failure to handle.
    if (!AfxWriteFileReplacing(path, file.data(), file.size(), &error))
        AfxThrowFileException(CFileException::ErrnoToCause(error), error, path);
    return TRUE;
}

BOOL CImageBitmap::Resize(int width, int height)
{
    if (IsEmpty())
        return FALSE;
    // ResampleTo leaves the pixels alone when it refuses a size; the clearing happens here, so
    // Resize(0, 10) ends with an empty picture.
    if (!ResampleTo(width, height)) {
        *this = CImageBitmap();
        return FALSE;
    }
    return TRUE;
}

BOOL CImageBitmap::ResampleTo(int width, int height)
{
    if (IsEmpty() || width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide)
        return FALSE;
    const size_t oldStride = DibStride(m_width), stride = DibStride(width);
    std::vector<BYTE> dib(stride * height);
    for (int i = 0; i < height; ++i) {
        // Row i takes source row i * m_height / height, rounded down. Since i is below height, the
        // result stays below m_height. Going from 4 rows to 2 picks rows 0 and 2; from 2 to 4
        // picks 0, 0, 1, 1. Both sides are bottom-up, so nothing is turned. Columns work alike,
        // with the * 3 applied after the division so that a copy starts on a whole pixel.
        const BYTE* src = m_dib.data() + size_t(int64_t(i) * m_height / height) * oldStride;
        BYTE* out = dib.data() + i * stride;
        for (int j = 0; j < width; ++j)
            std::memcpy(out + j * 3, src + int64_t(j) * m_width / width * 3, 3);
    }
    return SetDib(width, height, std::move(dib));
}

BOOL CImageBitmap::Crop(int left, int top, int right, int bottom)
{
    // right and bottom are exclusive here, unlike the rectangles of Draw, so right may equal
    // m_width. Requiring left < right and top < bottom guarantees at least one pixel.
    if (IsEmpty() || left < 0 || top < 0 || left >= right || top >= bottom || right > m_width ||
        bottom > m_height)
        return FALSE;
    const int width = right - left, height = bottom - top;
    const size_t oldStride = DibStride(m_width), stride = DibStride(width);
    std::vector<BYTE> dib(stride * height);
    for (int y = 0; y < height; ++y) {
        // DIB row of picture row top + y.
        const BYTE* src = m_dib.data() + size_t(m_height - 1 - top - y) * oldStride + left * 3;
        // The target row is counted from the bottom as well, keeping the result bottom-up. With a
        // height of 100 and top 10, the first pass reads DIB row 89 and writes the last row of the
        // new buffer.
        std::memcpy(dib.data() + size_t(height - 1 - y) * stride, src, size_t(width) * 3);
    }
    return SetDib(width, height, std::move(dib));
}

BOOL CImageBitmap::Join(const CImageBitmap& other, BOOL vertical)
{
    if (IsEmpty() || other.m_width != m_width || other.m_height != m_height)
        return FALSE;
    const size_t stride = DibStride(m_width);
    if (vertical) {
        if (m_height * 2 > kMaxImageSide)
            return FALSE;
        // Bottom-up rows: the lower image comes first.
        std::vector<BYTE> dib(other.m_dib);
        // Equal widths mean equal strides, so whole buffers can be appended, padding included.
        dib.insert(dib.end(), m_dib.begin(), m_dib.end());
        return SetDib(m_width, m_height * 2, std::move(dib));
    }
    if (m_width * 2 > kMaxImageSide)
        return FALSE;
    // Padding sits only at the end of the joined row. At width 5 each half copies 15 bytes, the
    // second starts at byte 15, and the wide row is 32 bytes long.
    const size_t wide = DibStride(m_width * 2), rowBytes = size_t(m_width) * 3;
    std::vector<BYTE> dib(wide * m_height);
    for (int y = 0; y < m_height; ++y) {
        std::memcpy(dib.data() + y * wide, m_dib.data() + y * stride, rowBytes);
        std::memcpy(dib.data() + y * wide + rowBytes, other.m_dib.data() + y * stride, rowBytes);
    }
    return SetDib(m_width * 2, m_height, std::move(dib));
}

BOOL CImageBitmap::ScaleBrightness(double factor)
{
    // Written as a negated range so that a NaN factor, for which both comparisons are false, is
    // refused too.
    if (IsEmpty() || !(factor >= 0.0 && factor <= 1.0))
        return FALSE;
    for (BYTE& b : m_dib)
        b = BYTE(b * factor);
    return TRUE;
}

BOOL CImageBitmap::InvertBlackWhite()
{
    if (IsEmpty())
        return FALSE;
    // This works on single channel bytes, not whole pixels: pure red turns to cyan, and values 1
    // to 254 stay. The else keeps a byte just set to 255 from being turned back.
    for (BYTE& b : m_dib) {
        if (b == 0)
            b = 255;
        else if (b == 255)
            b = 0;
    }
    return TRUE;
}

std::vector<BYTE> CImageBitmap::PackedRgbRows(bool topDown) const
{
    const size_t stride = DibStride(m_width), rowBytes = size_t(m_width) * 3;
    std::vector<BYTE> rgb(rowBytes * m_height);
    for (int y = 0; y < m_height; ++y) {
        const BYTE* src = m_dib.data() + stride * (topDown ? m_height - 1 - y : y);
        BYTE* out = rgb.data() + rowBytes * y;
        for (size_t x = 0; x < rowBytes; x += 3) {
            out[x] = src[x + 2];
            out[x + 1] = src[x + 1];
            out[x + 2] = src[x];
        }
    }
    return rgb;
}

BYTE* CImageBitmap::GetRGB(int& width, int& height, int& bitsPerPixel) const
{
    if (IsEmpty())
        return nullptr;
    // The outputs are written only when there is a picture; with a null result the caller's
    // variables keep their values.
    const std::vector<BYTE> rows = PackedRgbRows(false);
    BYTE* rgb = new BYTE[rows.size()];
    std::copy(rows.begin(), rows.end(), rgb);
    width = m_width;
    height = m_height;
    bitsPerPixel = 24;
    return rgb;
}

BOOL FitPictureSize(int width, int height, int clientWidth, int clientHeight, int& fitWidth, int& fitHeight)
{
    if (width <= 0 || height <= 0 || clientWidth <= 0 || clientHeight <= 0) return FALSE;
    const double rx = double(width) / clientWidth;
    const double ry = double(height) / clientHeight;
    // The larger ratio decides, so both sides fit. For 400 × 300 in 200 × 200 the ratios are 2 and
    // 1.5, giving 200 × 150. For 100 × 50 the larger is 0.5, giving 200 × 100. The casts drop
    // fractions.
    const double r = ry > rx ? ry : rx;
    fitWidth = int(width / r);
    fitHeight = int(height / r);
    return TRUE;
}
