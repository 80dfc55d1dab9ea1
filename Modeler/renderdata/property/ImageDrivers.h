// The renderer's image driver for a picture file, chosen by the end of its path: ".bmp" "lidrvbmp",
// ".lwi" "lidrvlwi", ".tif" or ".tiff" "lidrvtif", ".jpg" or ".jpeg" "lidrvjpg", each in lower or upper
// case; null for any other ending.
#pragma once

#include "AfxString.h"

const char* ImageDriverFor(const CString& path);
