// Decodes arbitrary bytes as a BMP file of any depth read (1 to 32 bits), checking that a picture
// read has the rows it claims.
#include "ImageCodecs.h"
#include "ImageFiles.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DecodedImage image;
    if (DecodeBmpImage(data, size, image) &&
        (image.width < 1 || image.height < 1 || image.width > kMaxImageSide ||
         (image.channels != 3 && image.channels != 4) || image.pixels.size() != image.RowBytes() * image.height))
        std::abort();
    return 0;
}
