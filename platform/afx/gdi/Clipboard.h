// The clipboard's picture: a 24-bit picture put on the system clipboard as its image, replacing
// whatever the clipboard held.
#pragma once

#include "AfxTypes.h"

#include <vector>

// rows: height DIB rows, bottom row first, blue-green-red, each padded to 4 bytes. FALSE for an empty
// size or without a clipboard.
BOOL AfxSetClipboardImage(const BYTE* rows, int width, int height);
// The clipboard's image as top-down packed red-green-blue rows; FALSE when it holds none.
BOOL AfxGetClipboardImage(std::vector<BYTE>& rgb, int& width, int& height);
