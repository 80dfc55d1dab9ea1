/*
 * Finds an optional library on disk, loads it and keeps its handle, menu and version record
 * together until it is unloaded. Load takes the path from FindPlugInFile and, once it has a
 * handle, stores that path for ReadVersion. Menus and entry points are refused without the handle,
 * so a successful Load comes before either.
 */
#include "plugins/PlugIn.h"

#include <filesystem>
#include <strings.h>
#include <vector>

CString FindPlugInFile(const char* folder, const char* fileName)
{
    const CString wanted = AfxLibraryFileName(fileName);
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop and so an empty
    // result, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (strcasecmp(name.c_str(), wanted.c_str()) == 0) return entry.path().string();
    }
    return {};
}

CString PlugInResourceSet(const char* fileName)
{
    const CString name(fileName);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? name : CString(name.substr(0, dot));
}

CPlugIn::~CPlugIn()
{
    CPlugIn::Unload();
}

int CPlugIn::Load(const char* folder)
{
    if (m_hModule) return 1;
    const CString path = folder ? FindPlugInFile(folder, m_strFileName.c_str()) : CString();
    if (path.IsEmpty()) return 0;
    // The path has the spelling found on disk: libQpDXF.so has the stem "libQpDXF", and dropping
    // three characters leaves "QpDXF".
    const std::filesystem::path file(path.c_str());
    // The loader adds "lib" and ".so" to the name it is given.
    const std::string stem = file.stem().string().substr(3);
    m_hModule = AfxLoadLibrary(stem.c_str(), file.parent_path().c_str());
    if (!m_hModule) return 0;
    m_strPath = path;
    ReadVersion();
    return 1;
}

int CPlugIn::Unload()
{
    // The menu goes before the library. Clearing the handle keeps a second call, such as the
    // destructor's, from freeing the library twice.
    m_menu.DestroyMenu();
    if (m_hModule) AfxFreeLibrary(m_hModule);
    m_hModule = nullptr;
    return 1;
}

int CPlugIn::ReadVersion()
{
    // Cleared first, so each early return below leaves GetVersionText empty.
    m_bVersion = false;
    if (!m_hModule) return 0;
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(m_strPath.c_str(), &handle);
    if (size == 0) return 0;
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfo(m_strPath.c_str(), handle, size, block.data())) return 0;
    void* fixed = nullptr;
    UINT length = 0;
    if (!VerQueryValue(block.data(), "\\", &fixed, &length) || length < sizeof(VS_FIXEDFILEINFO)) return 0;
    // The record lies inside block, so it is copied before block is destroyed.
    m_version = *static_cast<const VS_FIXEDFILEINFO*>(fixed);
    m_bVersion = true;
    return 1;
}

int CPlugIn::LoadMenu(UINT resourceId)
{
    if (!m_hModule) return 0;
    m_menu.DestroyMenu();
    return m_menu.LoadMenu(resourceId, PlugInResourceSet(m_strFileName.c_str()).c_str());
}

CString CPlugIn::GetVersionText(int kind) const
{
    if (!m_bVersion) return {};
    // Each word packs two 16-bit numbers: 0x00020005 gives major 2, minor 5.
    const unsigned major = m_version.dwFileVersionMS >> 16, minor = m_version.dwFileVersionMS & 0xFFFF;
    const unsigned build = m_version.dwFileVersionLS >> 16, revision = m_version.dwFileVersionLS & 0xFFFF;
    CString text;
    if (kind == 2) text.Format("%u.%u.%u.%u", major, minor, build, revision);
    else if (kind == 1) text.Format("%u.%u.%u", major, minor, build);
    else text.Format("%u.%u", major, minor);
    return text;
}

void* CPlugIn::GetEntry(const char* name) const
{
    return m_hModule ? GetProcAddress(m_hModule, name) : nullptr;
}
