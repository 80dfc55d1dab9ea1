// The picture a file driver received, encoded in its format when its file is closed.
#pragma once

#include "core/Objects.h"

#include <cstdint>
#include <vector>

namespace lw {

// BMP 24-bit, TIFF RGB, JPEG quality 95 or LWI with alpha. False for an empty picture or an encoder failure.
bool EncodeFilePicture(const FileObject& file, std::vector<uint8_t>& bytes);

}  // namespace lw
