// The values the program's windows and routines share, set up at start-up. Folders end in "/";
// CurrentProjectFolder is relative to SearchRoot, without a leading or trailing "/".
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

struct VistabookState {
    CString AppFolder;
    CString IniFilePath;
    CString InstallFolder;
    CString UserFolder;
    CString SearchRoot;
    int ThumbWidth = 1920;
    int ThumbHeight = 1920;
    int DivBaseSize = 393216;
    bool UseDivMode = true;
    CString CurrentProjectFolder;
    CString CurrentFilePath;
    CString CreatedWorkbookPath;
    BYTE DialogParameter = 0;
};

VistabookState& AppState();

// The title of every message box of the program.
constexpr const char* kVistabookTitle = "Vistabook";
// A message box titled "Vistabook".
int VistabookMessage(const char* text, UINT type);
