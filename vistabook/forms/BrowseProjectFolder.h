// The folder dialog that chooses the project root, starting at the current root.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"
#include "Wnd.h"

// The chosen folder, empty when cancelled.
CString BrowseProjectFolder(HWND owner);
