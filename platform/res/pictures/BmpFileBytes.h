// The bytes of a 24-bit BMP file the resource library registers as a bitmap resource.
#pragma once

#include "AfxTypes.h"

#include <span>
#include <vector>

// The file of a width × height picture whose pixels run row by row from the top; rows are stored from the
// bottom, each padded to four bytes.
std::vector<unsigned char> BmpFileBytes(int width, int height, std::span<const COLORREF> pixels);
