// The user's own folders as the desktop names them (XDG user directories on Linux).
#pragma once

#include "AfxString.h"

constexpr int CSIDL_DESKTOPDIRECTORY = 0x0010;
constexpr int CSIDL_PERSONAL = 0x0005;   // the documents folder

// The folder's path, empty for a folder the platform does not know.
CString AfxGetSpecialFolderPath(int csidl);
