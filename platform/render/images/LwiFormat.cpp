/*
 * Writes and reads LWI pictures in memory: a fixed header followed by one zlib block. Both
 * directions build their result in a local object and move it out at the end, so a failure leaves
 * the caller's output untouched.
 */
#include "images/LwiFormat.h"

#include "ImageFiles.h"

#include <cstring>
#include <new>

#include <zlib.h>

namespace lw {

namespace {

// Four bytes of magic and three 32-bit numbers.
constexpr size_t kHeaderSize = 16;
// zlib inflates a byte into at most 1032.
constexpr size_t kMaxInflation = 1100;

// Lowest byte first on any machine: 300 becomes 2C 01 00 00.
void Put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

uint32_t Get32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

}  // namespace

bool EncodeLwi(const DecodedImage& image, std::vector<uint8_t>& file)
{
    if (image.width < 1 || image.height < 1 || (image.channels != 3 && image.channels != 4) ||
        image.pixels.size() != image.RowBytes() * image.height)
        return false;
    // The worst-case packed size; compress2 replaces it with the real one, to which the buffer is
    // then cut.
    uLongf packed = compressBound(uLong(image.pixels.size()));
    std::vector<uint8_t> out(kHeaderSize + packed);
    std::memcpy(out.data(), "LWI1", 4);
    Put32(&out[4], uint32_t(image.width));
    Put32(&out[8], uint32_t(image.height));
    Put32(&out[12], uint32_t(image.channels));
    if (compress2(out.data() + kHeaderSize, &packed, image.pixels.data(), uLong(image.pixels.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
        return false;
    out.resize(kHeaderSize + packed);
    file = std::move(out);
    return true;
}

bool DecodeLwi(const uint8_t* data, size_t size, DecodedImage& image)
{
    if (!data || size < kHeaderSize || std::memcmp(data, "LWI1", 4) != 0)
        return false;
    const uint32_t width = Get32(data + 4), height = Get32(data + 8), channels = Get32(data + 12);
    if (width < 1 || height < 1 || width > uint32_t(kMaxImageSide) || height > uint32_t(kMaxImageSide) ||
        (channels != 3 && channels != 4))
        return false;
    // Widened first, as 32768 * 32768 * 4 would wrap to 0 in 32 bits.
    const size_t expected = size_t(width) * height * channels;
    // Refuses a header that claims more than its data could hold before memory is taken: 100
    // packed bytes allow 110000, so 200 by 200 with 3 channels, 120000, fails.
    if (expected > (size - kHeaderSize) * kMaxInflation)
        return false;
    DecodedImage out;
    out.width = int(width);
    out.height = int(height);
    out.channels = int(channels);
    try {
        out.pixels.resize(expected);
    } catch (const std::bad_alloc&) {
        return false;
    }
    uLongf unpacked = uLongf(expected);
    // uncompress also succeeds on a block shorter than the buffer, hence the length check.
    if (uncompress(out.pixels.data(), &unpacked, data + kHeaderSize, uLong(size - kHeaderSize)) != Z_OK ||
        unpacked != expected)
        return false;
    image = std::move(out);
    return true;
}

}  // namespace lw
