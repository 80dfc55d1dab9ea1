// The kit's own image format, LWI: the magic "LWI1", then width, height and channel count (3 or 4) as
// little-endian 32-bit integers, then the rows from the top, 8 bits a channel, compressed by zlib as one
// block. It keeps an alpha channel.
#pragma once

#include "ImageCodecs.h"

#include <cstdint>
#include <vector>

namespace lw {

// FALSE for an empty picture, a channel count other than 3 or 4 or pixels of another length.
bool EncodeLwi(const DecodedImage& image, std::vector<uint8_t>& file);
// FALSE, leaving image untouched, for anything but a whole LWI file of sides 1 to 32768.
bool DecodeLwi(const uint8_t* data, size_t size, DecodedImage& image);

}  // namespace lw
