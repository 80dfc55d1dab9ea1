/*
 * Keeps a copy of a module's version block and answers all later queries from it. Load fills the
 * copy; the number getters and version texts go through FixedInfo, while GetStringValue searches
 * the string table itself. Without a block they give empty text, 0 or FALSE, so callers need not
 * check Load first.
 */
#include "FileVersionInfo.h"

#include "VersionResource.h"
#include "WinApp.h"

namespace {

// A version DWORD packs two 16-bit numbers: 0x00050001 gives High 5 and Low 1.
int High(DWORD value) { return int(value >> 16); }
int Low(DWORD value) { return int(value & 0xFFFF); }

}  // namespace

CFileVersionInfo::CFileVersionInfo() { Load(nullptr); }

CFileVersionInfo::CFileVersionInfo(const char* path) { Load(path); }

CFileVersionInfo::~CFileVersionInfo() = default;

BOOL CFileVersionInfo::Load(const char* path)
{
    // Dropped first, so that a failed load leaves no block rather than the numbers of the previous
    // module.
    m_pVersionBlock.reset();
    m_strModulePath = path ? CString(path) : AfxGetModuleFileName();

    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(m_strModulePath.c_str(), &handle);
    if (size == 0) return FALSE;
    // Stays local until the read succeeds, because a non-null member means a complete block.
    auto block = std::make_unique<BYTE[]>(size);
    if (!GetFileVersionInfo(m_strModulePath.c_str(), handle, size, block.get())) return FALSE;
    m_pVersionBlock = std::move(block);
    return TRUE;
}

const VS_FIXEDFILEINFO* CFileVersionInfo::FixedInfo() const
{
    void* fixed = nullptr;
    UINT length = 0;
    // The query "\" names the root, where the fixed information lies. The result points into the
    // block and dies with it at the next Load.
    if (!m_pVersionBlock || !VerQueryValue(m_pVersionBlock.get(), "\\", &fixed, &length)) return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(fixed);
}

CString CFileVersionInfo::GetProductVersionText(int form) const
{
    const VS_FIXEDFILEINFO* fixed = FixedInfo();
    if (!fixed) return CString();
    const DWORD ms = fixed->dwProductVersionMS;
    const DWORD ls = fixed->dwProductVersionLS;
    // For the parts 5, 1, 2, 3 the forms give "5.1", "5.12" and "5.12.3". Minor and third run
    // together, so use GetProductVersion to compare parts.
    switch (form) {
    case 0:
        return FormatString("%d.%d", High(ms), Low(ms));
    case 1:
        return FormatString("%d.%d%d", High(ms), Low(ms), High(ls));
    case 2:
        return FormatString("%d.%d%d.%d", High(ms), Low(ms), High(ls), Low(ls));
    default:
        return CString();
    }
}

CString CFileVersionInfo::GetFileVersionText(int form) const
{
    const VS_FIXEDFILEINFO* fixed = FixedInfo();
    if (!fixed) return CString();
    const DWORD ms = fixed->dwFileVersionMS;
    const DWORD ls = fixed->dwFileVersionLS;
    switch (form) {
    case 1:
        return FormatString("%d.%d.%d", High(ms), Low(ms), High(ls));
    case 2:
        return FormatString("%d.%d.%d.%d", High(ms), Low(ms), High(ls), Low(ls));
    // Form 0 has no case of its own and lands here.
    default:
        return FormatString("%d.%d", High(ms), Low(ms));
    }
}

CString CFileVersionInfo::GetStringValue(const char* name) const
{
    if (!m_pVersionBlock || !name) return CString();
    void* value = nullptr;
    UINT length = 0;
    // 0411 is Japanese and 04B0 is code page 1200 (Unicode); strings stored under another pair are
    // not found.
    const CString query = CString("\\StringFileInfo\\041104B0\\") + name;
    if (!VerQueryValue(m_pVersionBlock.get(), query.c_str(), &value, &length)) return CString();
    return CString(static_cast<const char*>(value));
}

// The four outputs keep their old values when this returns FALSE.
BOOL CFileVersionInfo::GetProductVersion(int& major, int& minor, int& third, int& fourth) const
{
    const VS_FIXEDFILEINFO* fixed = FixedInfo();
    if (!fixed) return FALSE;
    major = High(fixed->dwProductVersionMS);
    minor = Low(fixed->dwProductVersionMS);
    third = High(fixed->dwProductVersionLS);
    fourth = Low(fixed->dwProductVersionLS);
    return TRUE;
}

// 0 can mean major version 0 or no block; GetProductVersion tells them apart.
int CFileVersionInfo::GetProductMajor() const
{
    const VS_FIXEDFILEINFO* fixed = FixedInfo();
    return fixed ? High(fixed->dwProductVersionMS) : 0;
}

int CFileVersionInfo::GetProductMinor() const
{
    const VS_FIXEDFILEINFO* fixed = FixedInfo();
    return fixed ? Low(fixed->dwProductVersionMS) : 0;
}
