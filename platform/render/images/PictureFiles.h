// Picture files of every format the kit reads, recognised by their first bytes: BMP (1 to 32 bits),
// JPEG, PNG, TIFF and LWI.
#pragma once

#include "ImageCodecs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

// Longest picture file read.
constexpr size_t kMaxPictureFileBytes = size_t(512) << 20;

bool DecodePicture(const uint8_t* data, size_t size, DecodedImage& image);
// False when the file is missing, unreadable or no picture of these formats.
bool ReadPictureFile(const std::string& path, DecodedImage& image);

}  // namespace lw
