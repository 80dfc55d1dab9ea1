// Decodes arbitrary bytes as the kit's LWI pictures, checking that a picture read has the rows it claims
// and encodes back to the same picture.
#include "../images/LwiFormat.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DecodedImage image;
    if (!lw::DecodeLwi(data, size, image))
        return 0;
    if (image.width < 1 || image.height < 1 || image.pixels.size() != image.RowBytes() * image.height)
        std::abort();
    std::vector<uint8_t> file;
    DecodedImage again;
    if (!lw::EncodeLwi(image, file) || !lw::DecodeLwi(file.data(), file.size(), again) || again.pixels != image.pixels)
        std::abort();
    return 0;
}
