#include "WinApp.h"

#include "DocTemplate.h"
#include "IniFile.h"
#include "RecentFileList.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace {

CWinApp* g_pApp = nullptr;

CString ProgramName()
{
    return std::filesystem::path(AfxGetModuleFileName().c_str()).stem().string();
}

// $<variable>/kiravel, the variable taken only when it holds an absolute path, else the folder under
// the home folder.
std::filesystem::path XdgFolder(const char* variable, const char* underHome)
{
    const char* configured = std::getenv(variable);
    std::filesystem::path base;
    if (configured && configured[0] == '/') {
        base = configured;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* user = getpwuid(getuid());
            home = user ? user->pw_dir : "/";
        }
        base = std::filesystem::path(home) / underHome;
    }
    return base / "kiravel";
}

std::filesystem::path SettingsFolder()
{
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

// A registry string keeps its blanks and quotes: such a value is written inside one more pair of
// quotes, which reading removes again.
CString RegistryStringForm(const char* value)
{
    CString text(value);
    bool needsQuotes = !text.empty() && (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' ||
                                         text.back() == '\t' ||
                                         (text.size() >= 2 && text.front() == '"' && text.back() == '"'));
    return needsQuotes ? CString("\"" + text + "\"") : text;
}

bool ParseDecimal(const CString& text, long long& value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

CString NormalizeKeyPath(const char* keyPath)
{
    static const struct {
        const char* longName;
        const char* shortName;
    } hives[] = {{"HKEY_LOCAL_MACHINE", "HKLM"}, {"HKEY_CURRENT_USER", "HKCU"}, {"HKEY_CLASSES_ROOT", "HKCR"}};
    CString path(keyPath);
    for (const auto& hive : hives) {
        const size_t length = std::strlen(hive.longName);
        if (path.size() >= length && CString(path.substr(0, length)).CompareNoCase(hive.longName) == 0 &&
            (path.size() == length || path[length] == '\\')) {
            path = hive.shortName + path.substr(length);
            break;
        }
    }
    while (!path.empty() && path.back() == '\\') path.pop_back();
    return path;
}

}  // namespace

CWinApp::CWinApp(const char* appName)
    : m_strAppName(appName ? CString(appName) : ProgramName())
{
    m_pszAppName = m_strAppName.c_str();
    g_pApp = this;
}

CWinApp::~CWinApp()
{
    if (g_pApp == this) g_pApp = nullptr;
}

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CProfileStoreScope::CProfileStoreScope(const char* registryKey, const char* profileName) : m_app(AfxGetApp())
{
    if (!m_app) return;
    m_registryKey = m_app->m_pszRegistryKey;
    m_profileName = m_app->m_pszProfileName;
    m_app->m_pszRegistryKey = registryKey;
    m_app->m_pszProfileName = profileName;
}

CProfileStoreScope::~CProfileStoreScope()
{
    if (!m_app) return;
    m_app->m_pszRegistryKey = m_registryKey;
    m_app->m_pszProfileName = m_profileName;
}

CString AfxGetModuleFileName()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? CString() : CString(program.string());
}

CString AfxGetCommonDocumentsFolder()
{
    const std::filesystem::path folder = XdgFolder("XDG_DATA_HOME", ".local/share");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error) ? CString(folder.string()) : CString();
}

CString AfxGetSettingsFolder()
{
    const std::filesystem::path folder = SettingsFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error) ? CString(folder.string()) : CString();
}

void CWinApp::SetRegistryKey(const char* registryKey)
{
    m_strRegistryKey = CString(registryKey);
    m_pszRegistryKey = m_strRegistryKey.c_str();
    m_strProfileName = CString(m_pszAppName);
    m_pszProfileName = m_strProfileName.c_str();
}

CString CWinApp::ProfileFilePath() const
{
    if (!m_pszProfileName || !*m_pszProfileName) return {};
    if (!m_pszRegistryKey) return m_pszProfileName;
    CString relative(m_pszProfileName);
    relative.Replace("\\", "/");
    while (!relative.empty() && relative.front() == '/') relative.erase(0, 1);
    return (SettingsFolder() / (relative + ".ini")).string();
}

BOOL CWinApp::WriteValue(const char* section, const char* entry, const char* value)
{
    const CString path = ProfileFilePath();
    if (path.empty()) return FALSE;
    if (m_pszRegistryKey) {
        std::error_code ignored;   // a folder that cannot be made fails the write below
        std::filesystem::create_directories(std::filesystem::path(path.c_str()).parent_path(), ignored);
    }
    return WritePrivateProfileString(section, entry, value, path.c_str());
}

UINT CWinApp::GetProfileInt(const char* section, const char* entry, int defaultValue)
{
    const CString path = ProfileFilePath();
    if (path.empty()) return UINT(defaultValue);
    if (!m_pszRegistryKey) return GetPrivateProfileInt(section, entry, defaultValue, path.c_str());

    CIniFile store;
    LoadProfileFile(path.c_str(), store);
    CString text;
    long long value = 0;
    if (!store.GetString(section, entry, text) || !ParseDecimal(text, value)) return UINT(defaultValue);
    if (value < kProfileNumberMin || value > kProfileNumberMax) return UINT(defaultValue);
    return UINT(value);
}

BOOL CWinApp::WriteProfileInt(const char* section, const char* entry, int value)
{
    return WriteValue(section, entry, FormatString("%d", value).c_str());
}

CString CWinApp::GetProfileString(const char* section, const char* entry, const char* defaultValue)
{
    const CString path = ProfileFilePath();
    if (path.empty()) return CString(defaultValue);
    CIniFile store;
    LoadProfileFile(path.c_str(), store);
    CString value;
    if (!store.GetString(section, entry, value)) value = CString(defaultValue);
    return value;
}

BOOL CWinApp::WriteProfileString(const char* section, const char* entry, const char* value)
{
    if (m_pszRegistryKey && value) return WriteValue(section, entry, RegistryStringForm(value).c_str());
    return WriteValue(section, entry, value);
}

BOOL CWinApp::GetProfileBinary(const char* section, const char* entry, BYTE** data, UINT* bytes)
{
    *data = nullptr;
    *bytes = 0;
    const CString path = ProfileFilePath();
    if (path.empty()) return FALSE;
    CIniFile store;
    LoadProfileFile(path.c_str(), store);
    CString text;
    if (!store.GetString(section, entry, text) || text.size() % 2 != 0) return FALSE;
    // Profile files hold no empty binary value: the framework reads "" as missing.
    if (!m_pszRegistryKey && text.empty()) return FALSE;

    const size_t count = text.size() / 2;
    auto block = std::make_unique<BYTE[]>(count);
    for (size_t i = 0; i < count; ++i) {
        int high, low;
        if (m_pszRegistryKey) {
            high = HexDigit(text[2 * i]);
            low = HexDigit(text[2 * i + 1]);
        } else {
            low = text[2 * i] - 'A';
            high = text[2 * i + 1] - 'A';
            if (low > 15 || high > 15) return FALSE;
        }
        if (low < 0 || high < 0) return FALSE;
        block[i] = BYTE(high << 4 | low);
    }
    *data = block.release();
    *bytes = UINT(count);
    return TRUE;
}

BOOL CWinApp::WriteProfileBinary(const char* section, const char* entry, const BYTE* data, UINT bytes)
{
    static const char hex[] = "0123456789ABCDEF";
    CString text;
    text.reserve(size_t(bytes) * 2);
    for (UINT i = 0; i < bytes; ++i) {
        if (m_pszRegistryKey) {
            text += hex[data[i] >> 4];
            text += hex[data[i] & 0x0F];
        } else {
            text += char('A' + (data[i] & 0x0F));
            text += char('A' + (data[i] >> 4));
        }
    }
    return WriteValue(section, entry, text.c_str());
}

BOOL AfxReadSystemRegistryString(const char* keyPath, const char* valueName, CString& value)
{
    if (!keyPath) return FALSE;
    const CString section = NormalizeKeyPath(keyPath);
    const char* name = (valueName && *valueName) ? valueName : "@";
    const std::filesystem::path files[] = {SettingsFolder() / "registry.ini", "/etc/xdg/kiravel/registry.ini"};
    for (const auto& file : files) {
        CIniFile registry;
        registry.Load(file.c_str());
        if (registry.GetString(section.c_str(), name, value)) return TRUE;
    }
    return FALSE;
}

BOOL AfxWriteSystemRegistryString(const char* keyPath, const char* valueName, const char* value)
{
    if (!keyPath || !value) return FALSE;
    const std::filesystem::path file = SettingsFolder() / "registry.ini";
    std::error_code ignored;   // a folder that cannot be made fails the write below
    std::filesystem::create_directories(file.parent_path(), ignored);
    const char* name = (valueName && *valueName) ? valueName : "@";
    return WritePrivateProfileString(NormalizeKeyPath(keyPath).c_str(), name, value, file.c_str());
}
