// Decodes arbitrary bytes as a TIFF file, checking that a picture read has the rows it claims.
#include "ImageCodecs.h"
#include "ImageFiles.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DecodedImage image;
    if (DecodeTiffImage(data, size, image) &&
        (image.width < 1 || image.height < 1 || image.width > kMaxImageSide ||
         image.pixels.size() != image.RowBytes() * image.height))
        std::abort();
    return 0;
}
