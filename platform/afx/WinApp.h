// CWinApp: the application object's settings side -- its names and the profile functions -- and
// the read-only system registry.
//
// Where a profile function reads or writes is decided anew on every call:
// - Registry mode (m_pszRegistryKey set): the store of the profile m_pszProfileName, the INI file
//   $XDG_CONFIG_HOME/kiravel/<profile name, "\" as "/">.ini (XDG_CONFIG_HOME defaults to
//   ~/.config). Sections keep their backslashes ("Tools\Command-7531"); whole numbers are decimal,
//   strings as given, binary values two upper-case hexadecimal digits per byte.
// - Profile mode (no registry key): m_pszProfileName is the path of a private profile file.
//   Binary values are letters, 'A' + low nibble then 'A' + high nibble per byte (01 2C -> "BAMC").
// A write that fails returns FALSE, shows nothing and leaves the old file as it was; the errno
// value is in AfxGetLastError() (IniFile.h).
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

class CWinApp {
public:
    // A null name takes the program file's name without its extension.
    explicit CWinApp(const char* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Switches to registry mode under that key; the profile name becomes the application name.
    void SetRegistryKey(const char* registryKey);

    // The default when the entry is missing, not a whole number or outside 32 bits.
    UINT GetProfileInt(const char* section, const char* entry, int defaultValue);
    BOOL WriteProfileInt(const char* section, const char* entry, int value);
    // A null default is empty.
    CString GetProfileString(const char* section, const char* entry, const char* defaultValue = nullptr);
    // A null value deletes the entry, a null entry the whole section.
    BOOL WriteProfileString(const char* section, const char* entry, const char* value);
    // On success *data is a new[]'d block of *bytes bytes that the caller frees with delete[];
    // otherwise *data is null and *bytes 0.
    BOOL GetProfileBinary(const char* section, const char* entry, BYTE** data, UINT* bytes);
    BOOL WriteProfileBinary(const char* section, const char* entry, const BYTE* data, UINT bytes);

    // The application's names, as the framework keeps them. The strings set through the
    // constructor and SetRegistryKey are owned by the object; a caller may point
    // m_pszProfileName or m_pszRegistryKey at storage of its own (or clear the key) and must
    // restore the object's pointers before it goes.
    const char* m_pszAppName = nullptr;
    const char* m_pszRegistryKey = nullptr;
    const char* m_pszProfileName = nullptr;

    // The file a profile function works on in the current mode; empty when there is none.
    CString ProfileFilePath() const;

private:
    BOOL WriteValue(const char* section, const char* entry, const char* value);

    CString m_strAppName;
    CString m_strRegistryKey;
    CString m_strProfileName;
};

// The one application object, or null while none exists.
CWinApp* AfxGetApp();

// The full path of the running program's file; empty when it cannot be read.
CString AfxGetModuleFileName();

// Reads a string value of the machine-wide registry: the INI files
// $XDG_CONFIG_HOME/kiravel/registry.ini and then /etc/xdg/kiravel/registry.ini, whose sections are
// full key paths ("HKLM\SOFTWARE\VANTREL\Kiravel\5.0\INSTALL"; the long hive names
// HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER and HKEY_CLASSES_ROOT are taken for HKLM, HKCU and HKCR).
// A null or empty value name, and "@", name the key's default value. A value found in the first
// file hides the second. FALSE, with value untouched, when neither holds it.
BOOL AfxReadSystemRegistryString(const char* keyPath, const char* valueName, CString& value);
