// Start-up: one running copy, the main program's install and user folders, the settings file's
// defaults, the schema template and the presentation templates.
#pragma once

#include "AfxString.h"

// The install folder: the registry's Install key, else the program's own folder when the main
// program lies in it; empty when neither. Ends in "/".
CString GetInstallFolder(const CString& appFolder);
// The user data folder of the Install key ("UserPath"), ending in "/"; empty when there is none.
CString GetUserFolder();

// The settings file of the program at programPath: "<program>.ini" beside it; when that folder takes no
// file, or the file there cannot be written (an installed program), the same name in the user's
// settings folder, made from the file beside the program the first time.
CString SettingsFilePath(const CString& programPath);

// Sets up AppState() for the program at programPath and writes the settings' defaults. FALSE, after
// its message, when the main program or a template is missing.
bool InitializeStartup(const CString& programPath);

// Holds the lock of the one running copy (a lock file in the folder, the settings file's) while it exists.
class CSingleInstance {
public:
    explicit CSingleInstance(const CString& folder);
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;
    // FALSE when another copy holds the lock.
    bool IsFirst() const { return m_descriptor >= 0; }

private:
    int m_descriptor = -1;
};
