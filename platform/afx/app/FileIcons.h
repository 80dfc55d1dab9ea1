// The icon the desktop's icon theme shows for a file's type (by the MIME database), as pixels.
#pragma once

#include "AfxTypes.h"

#include <vector>

// size × size pixels, rows from the top, four bytes a pixel: red, green, blue, alpha. FALSE, the
// pixels untouched, when the theme has no icon for the type nor a generic one.
BOOL AfxGetFileIconPixels(const char* path, int size, std::vector<BYTE>& rgba);
