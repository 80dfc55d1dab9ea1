/*
 * Turns a part's picture file into a 32-bit thumbnail. ThumbnailOfFile picks the source by
 * extension, DecodeScaled decodes its bytes and scales them in the same pass that converts them,
 * and when any of this fails the stand-by picture is drawn and scaled instead. A caller therefore
 * gets a picture of the size asked for whenever both sides are positive, and an empty one
 * otherwise.
 */
#include "Thumbnails.h"

#include "FolderEntries.h"
#include "ImageCodecs.h"
#include "ModelPictureReader.h"
#include "RegularFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

constexpr int kStandBySize = 128;

// The file's extension from its last dot, or the whole path without one.
const char* ExtensionOf(const char* path)
{
    const char* dot = std::strrchr(path, '.');
    return dot ? dot : path;
}

// The decoded picture scaled to cx × cy as it is converted, each pixel taken from the nearest source pixel.
bool ScaledFromDecoded(const DecodedImage& decoded, int cx, int cy, ThumbnailImage& image)
{
    if (decoded.width <= 0 || decoded.height <= 0 || cx <= 0 || cy <= 0) return false;
    image.width = cx;
    image.height = cy;
    // The fill with 0 also sets each pixel's fourth byte, which the loop leaves alone.
    image.pixels.assign(size_t(cx) * size_t(cy) * 4, 0);
    BYTE* to = image.pixels.data();
    for (int y = 0; y < cy; ++y) {
        // Rounding down keeps the index inside the source: 96 rows scaled to 64 take row 1 for y =
        // 1 and row 94 for y = 63. The product is formed in 64 bits so that large sides do not
        // overflow.
        const BYTE* row = decoded.pixels.data() + decoded.RowBytes() * size_t((long long)(y) * decoded.height / cy);
        for (int x = 0; x < cx; ++x, to += 4) {
            const BYTE* from = row + size_t((long long)(x) * decoded.width / cx) * size_t(decoded.channels);
            // The decoder gives red, green, blue; the thumbnail wants blue first.
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return true;
}

bool DecodeScaled(const std::vector<BYTE>& bytes, int cx, int cy, ThumbnailImage& image)
{
    DecodedImage decoded;
    return !bytes.empty() && DecodeBmpImage(bytes.data(), bytes.size(), decoded) &&
           ScaledFromDecoded(decoded, cx, cy, image);
}

std::vector<BYTE> ReadWholeFile(const char* path)
{
    std::vector<BYTE> bytes;
    AfxReadRegularFile(std::string(ToSlashPath(path)).c_str(), bytes);
    return bytes;
}

}  // namespace

ThumbnailImage StandByPicture()
{
    ThumbnailImage image;
    image.width = image.height = kStandBySize;
    image.pixels.resize(size_t(kStandBySize) * kStandBySize * 4);
    for (int y = 0; y < kStandBySize; ++y)
        for (int x = 0; x < kStandBySize; ++x) {
            BYTE* pixel = image.pixels.data() + (size_t(y) * kStandBySize + size_t(x)) * 4;
            // The distance to the nearer of the two diagonals; at (64, 64) it is 0, the middle of
            // the red cross.
            const int onDiagonal = std::min(std::abs(x - y), std::abs(x + y - (kStandBySize - 1)));
            // The same cross two pixels lower: with y - 2 for y, x - y becomes x - y + 2 and x + y
            // - 127 becomes x + y - 129.
            const int shadow = std::min(std::abs(x - y + 2), std::abs(x + y - (kStandBySize + 1)));
            const bool inside = x >= 16 && x < kStandBySize - 16 && y >= 16 && y < kStandBySize - 16;
            BYTE blue = 192, green = 192, red = 192;
            // Red is tested before the shadow, so black shows only where the cross does not cover
            // it. The 16-pixel margin stays grey even on the diagonals.
            if (inside && onDiagonal <= 5) {
                blue = green = 0;
                red = 255;
            } else if (inside && shadow <= 5) {
                blue = green = red = 0;
            }
            pixel[0] = blue;
            pixel[1] = green;
            pixel[2] = red;
        }
    return image;
}

ThumbnailImage ScaleThumbnail(const ThumbnailImage& image, int cx, int cy)
{
    ThumbnailImage scaled;
    if (cx <= 0 || cy <= 0 || image.width <= 0 || image.height <= 0) return scaled;
    scaled.width = cx;
    scaled.height = cy;
    scaled.pixels.resize(size_t(cx) * size_t(cy) * 4);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x) {
            const int sx = int((long long)(x) * image.width / cx);
            const int sy = int((long long)(y) * image.height / cy);
            std::memcpy(scaled.pixels.data() + (size_t(y) * size_t(cx) + size_t(x)) * 4,
                        image.pixels.data() + (size_t(sy) * size_t(image.width) + size_t(sx)) * 4, 4);
        }
    return scaled;
}

ThumbnailImage ThumbnailOfFile(const char* path, int cx, int cy)
{
    ThumbnailImage image;
    // A null path becomes an empty extension, matches neither kind and ends at the stand-by
    // picture.
    const char* extension = ExtensionOf(path ? path : "");
    bool found = false;
    if (strcasecmp(extension, ".Q3D") == 0)
        found = DecodeScaled(CModelPictureReader(path).ReadPicture(0), cx, cy, image);
    else if (strcasecmp(extension, ".BMP") == 0)
        found = DecodeScaled(ReadWholeFile(path), cx, cy, image);
    return found ? image : ScaleThumbnail(StandByPicture(), cx, cy);
}
