/*
 * Converts a kit image, with red first and rows from the top, into a bitmap with blue first and
 * rows from the bottom.
 */
#include "LwRender/KitPicture.h"

#include "ImageFiles.h"

#include <cstdint>
#include <vector>

CImageBitmap PictureOfKitImage(const LtImageRec& image)
{
    CImageBitmap picture;
    // An image with no size, no pixels or rows too short for 3 bytes a pixel gives an empty
    // picture.
    if (image.width <= 0 || image.height <= 0 || !image.pixels || image.rowStride < 3 * image.width) return picture;
    const int stride = DibStride(image.width);
    // Zero filling also settles the padding bytes at each row's end, which the loop does not
    // write.
    std::vector<BYTE> bits(std::size_t(stride) * image.height, 0);
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* from = image.pixels + std::size_t(image.rowStride) * y;
        BYTE* to = bits.data() + std::size_t(stride) * (image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    picture.SetDib(image.width, image.height, std::move(bits));
    return picture;
}
