/*
 * Turns picture files, 2D drawings and file icons into bottom-up bitmaps and works out the sizes
 * and paths for showing them. The three loaders each build a buffer of blue-green-red rows at the
 * stride DibStride gives, hand it to SetDib and return its result. A source that cannot be read
 * ends with false before SetDib is reached. Transparency in picture files and icons is blended
 * over white.
 */
#include "PictureFit.h"

#include "2D/DrawingPicture.h"
#include "FileIcons.h"
#include "FileRoutines.h"
#include "ImageBitmap.h"
#include "ImageCodecs.h"
#include "ImageFiles.h"
#include "RegularFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>

int Nearest(double value)
{
    return int(std::nearbyint(value));
}

void FitSize(int boxHeight, int boxWidth, int pictureHeight, int pictureWidth, int& fittedHeight, int& fittedWidth)
{
    // The side with the smaller box-to-picture ratio limits the size. A picture 100 high and 200
    // wide in a box 300 high and 400 wide has ratios 3 and 2, so it becomes 400 wide and 200 high.
    // Both picture sides are divisors and must not be zero.
    if (double(boxHeight) / pictureHeight >= double(boxWidth) / pictureWidth) {
        fittedWidth = boxWidth;
        fittedHeight = Nearest(double(pictureHeight) / pictureWidth * boxWidth);
    } else {
        fittedHeight = boxHeight;
        fittedWidth = Nearest(double(pictureWidth) / pictureHeight * boxHeight);
    }
}

bool IsDocumentFile(const CString& path)
{
    if (path.size() < 4) return false;
    const CString end = UpperAscii(path.substr(path.size() - 4));
    return end == ".WJL" || end == ".QDW";
}

CString GetPreviewPath(const CString& path, bool mustExist)
{
    if (!IsDocumentFile(path)) return path;
    const CString candidate = path.substr(0, path.size() - 4) + ".WJB";
    const size_t slash = candidate.find_last_of('/');
    // A bare file name is searched in the current folder, and the result then carries no folder
    // either.
    const CString folder = slash == CString::npos ? CString(".") : CString(candidate.substr(0, slash + 1));
    // The name on disk decides the spelling: for "a/Plan.qdw" a file "plan.wjb" gives
    // "a/plan.wjb".
    const CString found = FindFileNoCase(folder, LastPathPart(candidate));
    if (!found.empty()) return slash == CString::npos ? found : CString(folder + found);
    return mustExist ? path : CString(candidate);
}

void GetBitmapSize(const CString& path, int& width, int& height)
{
    width = height = 0;
    unsigned char header[26] = {};
    std::size_t got = 0;
    // The 26 bytes reach just past the height, which takes bytes 22 to 25; a shorter file leaves 0
    // × 0.
    if (AfxReadRegularFileHead(path.c_str(), header, sizeof header, got) != 0 || got < sizeof header) return;
    if (header[0] != 'B' || header[1] != 'M') return;
    int32_t w, h;
    std::memcpy(&w, header + 18, 4);
    std::memcpy(&h, header + 22, 4);
    width = w;
    height = h;
}

bool LoadPictureFile(const CString& path, CImageBitmap& picture, int boxWidth, int boxHeight)
{
    std::vector<BYTE> bytes;
    if (!ReadWholeFile(path.c_str(), bytes, size_t(1) << 30) || bytes.size() < 8) return false;
    DecodedImage decoded;
    const bool bmp = bytes[0] == 'B' && bytes[1] == 'M';
    const bool jpeg = bytes[0] == 0xFF && bytes[1] == 0xD8;
    const bool png = bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G';
    // At most one signature fits, so a failed decoder is not followed by another.
    if (!(bmp && DecodeBmpImage(bytes.data(), bytes.size(), decoded)) &&
        !(jpeg && DecodeJpegImageAtLeast(bytes.data(), bytes.size(), boxWidth, boxHeight, decoded)) &&
        !(png && DecodePngImage(bytes.data(), bytes.size(), decoded)))
        return false;
    // Bottom-up blue-green-red rows; alpha laid over white.
    const size_t stride = DibStride(decoded.width);
    std::vector<BYTE> dib(stride * size_t(decoded.height));
    for (int y = 0; y < decoded.height; ++y) {
        const BYTE* source = decoded.pixels.data() + decoded.RowBytes() * size_t(y);
        BYTE* target = dib.data() + stride * size_t(decoded.height - 1 - y);
        for (int x = 0; x < decoded.width; ++x, source += decoded.channels) {
            // Pictures without an alpha channel count as opaque. A value of 100 at alpha 51
            // becomes (5100 + 52020) / 255 = 224.
            const int alpha = decoded.channels == 4 ? source[3] : 255;
            for (int c = 0; c < 3; ++c)
                target[x * 3 + 2 - c] = BYTE((source[c] * alpha + 255 * (255 - alpha)) / 255);
        }
    }
    return picture.SetDib(decoded.width, decoded.height, std::move(dib));
}

bool LoadDrawingPicture(const CString& path, int boxWidth, int boxHeight, CImageBitmap& picture)
{
    CString error;
    const std::vector<BYTE> packed = RenderDrawingFilePicture(path.c_str(), boxWidth, boxHeight, error);
    if (packed.empty()) return false;
    // The packed rows run bottom-up without padding; the bitmap's rows are padded to whole words.
    const int width = PackedPictureWidth(packed), height = PackedPictureHeight(packed);
    const size_t row = size_t(width) * 3, stride = DibStride(width);
    std::vector<BYTE> dib(stride * size_t(height));
    // The rows already have the bitmap's order, so each is copied whole without a flip, and the
    // padding bytes stay zero.
    for (int y = 0; y < height; ++y)
        std::copy_n(packed.data() + kPackedPictureHeader + row * size_t(y), row, dib.data() + stride * size_t(y));
    return picture.SetDib(width, height, std::move(dib));
}

bool LoadFileIcon(const CString& path, int size, CImageBitmap& icon)
{
    std::vector<BYTE> rgba;
    if (!AfxGetFileIconPixels(path.c_str(), size, rgba)) return false;
    const size_t stride = DibStride(size);
    std::vector<BYTE> dib(stride * size_t(size));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const BYTE* source = rgba.data() + (size_t(y) * size_t(size) + size_t(x)) * 4;
            // The icon's rows run top-down, so row 0 lands last; the index 2 - c below swaps red
            // and blue.
            BYTE* target = dib.data() + stride * size_t(size - 1 - y) + size_t(x) * 3;
            for (int c = 0; c < 3; ++c)
                target[2 - c] = BYTE((source[c] * source[3] + 255 * (255 - source[3])) / 255);
        }
    return icon.SetDib(size, size, std::move(dib));
}
