/*
 * Chooses a decoder from the first bytes of the data, so a file's extension plays no part.
 * ReadPictureFile loads the file and passes it to DecodePicture.
 */
#include "images/PictureFiles.h"

#include "ImageFiles.h"
#include "images/LwiFormat.h"

#include <cstring>

namespace lw {

bool DecodePicture(const uint8_t* data, size_t size, DecodedImage& image)
{
    // The signatures below read up to four bytes.
    if (!data || size < 4)
        return false;
    if (data[0] == 'B' && data[1] == 'M')
        return DecodeBmpImage(data, size, image);
    if (data[0] == 0xFF && data[1] == 0xD8)
        return DecodeJpegImage(data, size, image);
    if (data[0] == 0x89 && data[1] == 'P' && data[2] == 'N' && data[3] == 'G')
        return DecodePngImage(data, size, image);
    // The two byte orders of TIFF; memcmp is used because the signatures contain a zero byte.
    if (std::memcmp(data, "II*\0", 4) == 0 || std::memcmp(data, "MM\0*", 4) == 0)
        return DecodeTiffImage(data, size, image);
    if (std::memcmp(data, "LWI1", 4) == 0)
        return DecodeLwi(data, size, image);
    return false;
}

bool ReadPictureFile(const std::string& path, DecodedImage& image)
{
    std::vector<BYTE> bytes;
    return ReadWholeFile(path.c_str(), bytes, kMaxPictureFileBytes) && DecodePicture(bytes.data(), bytes.size(), image);
}

}  // namespace lw
