/*
 * Turns the picture in a FileObject into the bytes of its file format; writing them out is left to
 * the caller. LWI gets the four channels as they are, while the other formats share one copy
 * without alpha.
 */
#include "output/FileOutput.h"

#include "ImageCodecs.h"
#include "images/LwiFormat.h"

namespace lw {

namespace {

constexpr int kJpegQuality = 95;

}  // namespace

bool EncodeFilePicture(const FileObject& file, std::vector<uint8_t>& bytes)
{
    if (file.width < 1 || file.height < 1)
        return false;
    const size_t pixels = size_t(file.width) * file.height;
    if (file.format == DriverKind::Lwi) {
        DecodedImage image;
        image.width = file.width;
        image.height = file.height;
        image.channels = 4;
        image.pixels = file.rgba;
        return EncodeLwi(image, bytes);
    }
    std::vector<uint8_t> rgb(pixels * 3);
    for (size_t i = 0; i < pixels; ++i)
        for (int k = 0; k < 3; ++k)
            rgb[i * 3 + k] = file.rgba[i * 4 + k];
    // LWI has returned above, so a kind other than TIFF and JPEG ends in the default and becomes
    // BMP.
    switch (file.format) {
    case DriverKind::Tiff:
        return EncodeTiffImage(rgb.data(), file.width, file.height, bytes);
    case DriverKind::Jpeg:
        return EncodeJpegImage(rgb.data(), file.width, file.height, kJpegQuality, bytes);
    default:
        return EncodeBmpImage(rgb.data(), file.width, file.height, bytes);
    }
}

}  // namespace lw
