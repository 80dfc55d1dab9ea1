// The services of other subsystems that the system settings and the file kinds reach. The
// application fills the hooks at start-up; an unset hook means the service is not present.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <functional>
#include <optional>

struct SettingsNeighbours {
    // Whether plug-in or feature number n is loaded and usable.
    std::function<BOOL(int n)> isPlugInAvailable;
    // Shows or hides the parts catalogue pane.
    std::function<void(BOOL show)> showShelfbook;
    // The stone workflow reads the attribute-format file that StoneAttribute names and takes over
    // the member-attribute names it defines.
    std::function<void()> readAttributeFormatFile;
    // The model path of the active 3D document, its model information read again from the
    // kernel; no value when no 3D document is active.
    std::function<std::optional<CString>()> activeModelPath;

    // The stone workflow's strings that the "Path" section reads and writes: the attribute-format
    // file, the estimate file name and the estimate hand-over CSV file.
    CString StoneAttribute;
    CString szEstFileName;
    CString estimateCsvPath;
};

extern SettingsNeighbours g_settingsNeighbours;
