// CFileVersionInfo: the version block of a module -- its product and file version numbers and the
// string values (company, copyright, ...) -- as the about box, the splash window, the system report
// and the per-version settings key read it.
#pragma once

#include "AfxString.h"
#include "AfxTypes.h"

#include <memory>

struct VS_FIXEDFILEINFO;

class CFileVersionInfo {
public:
    CFileVersionInfo();                          // the running executable
    explicit CFileVersionInfo(const char* path);
    virtual ~CFileVersionInfo();
    CFileVersionInfo(const CFileVersionInfo&) = delete;
    CFileVersionInfo& operator=(const CFileVersionInfo&) = delete;

    // Reads the block of the module (the running executable when null); 0 when it has none.
    BOOL Load(const char* path);

    // Form 0 "5.0", 1 "5.00" (no dot between minor and third), 2 "5.00.0"; other forms and no
    // block: empty.
    CString GetProductVersionText(int form) const;
    // Form 1 "5.0.0", 2 "5.0.0.0", others "5.0"; no block: empty.
    CString GetFileVersionText(int form) const;
    // A value of the string table ("CompanyName", "LegalCopyright", ...); empty when missing.
    CString GetStringValue(const char* name) const;
    BOOL GetProductVersion(int& major, int& minor, int& third, int& fourth) const;
    int GetProductMajor() const;
    int GetProductMinor() const;

private:
    // The fixed information of the block, or null without one.
    const VS_FIXEDFILEINFO* FixedInfo() const;

    CString m_strModulePath;
    std::unique_ptr<BYTE[]> m_pVersionBlock;   // null when the module has none
};
