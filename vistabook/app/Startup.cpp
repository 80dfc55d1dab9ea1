/*
 * Prepares the program's shared state and keeps a second copy from running alongside.
 * InitializeStartup works out the folders and the settings file, writes missing defaults, checks
 * that the template files exist and reads the division settings back. Its steps depend on each
 * other through AppState(), and it returns false after a message when the installation or a
 * template is not found. CSingleInstance is separate and works through a lock file.
 */
#include "Startup.h"

#include "AppState.h"
#include "FileRoutines.h"
#include "NarrowText.h"
#include "ProjectRecord.h"
#include "SettingsFile.h"
#include "MessageService.h"
#include "WinApp.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr const char* kInstallKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\VANTREL\\Kiravel\\5.0\\Install";
constexpr const char* kMainProgram = "korven";

CString RegistryFolder(const char* valueName)
{
    CString value;
    if (!AfxReadSystemRegistryString(kInstallKey, valueName, value)) return {};
    // Zero bytes kept from the stored value would end up in front of the added slash and cut the
    // path short wherever it is used as a C string. "D:\App" comes out as "D:/App/", and a missing
    // value as empty text.
    value.erase(std::remove(value.begin(), value.end(), '\0'), value.end());
    for (char& c : value)
        if (c == '\\') c = '/';
    return value.empty() ? value : WithTrailingSlash(value);
}

// Every template the settings name for the key, from "PresenItem0" up to the first item without it.
bool CheckTemplates(const char* key)
{
    for (int n = 0;; ++n) {
        CString value;
        if (!ReadIniValue(("PresenItem" + std::to_string(n)).c_str(), key, value)) return true;
        const CString path = AppState().AppFolder + value;
        if (!FileExists(path)) {
            VistabookMessage((path + "\r\nファイルが見つかりません。").c_str(), MB_ICONSTOP | MB_OK);
            return false;
        }
    }
}

}  // namespace

CString GetInstallFolder(const CString& appFolder)
{
    const CString fromRegistry = RegistryFolder("");
    if (!fromRegistry.empty()) return fromRegistry;
    return FileExists(appFolder + kMainProgram) ? appFolder : CString();
}

CString GetUserFolder()
{
    return RegistryFolder("UserPath");
}

CString SettingsFilePath(const CString& programPath)
{
    const size_t slash = programPath.find_last_of('/');
    const CString folder = slash == CString::npos ? CString("./") : CString(programPath.substr(0, slash + 1));
    CString name = LastPathPart(programPath);
    // "/opt/vb/vistabook.exe" gives "vistabook.ini". The test dot > 0 keeps a name that starts
    // with its only dot from becoming empty.
    if (const size_t dot = name.find_last_of('.'); dot != CString::npos && dot > 0) name.resize(dot);
    name += ".ini";
    const CString beside = folder + name;
    // The folder must accept new files, and a settings file already there must be writable;
    // otherwise the user's own settings folder is used, if there is one.
    const bool takesFiles = ::access(folder.c_str(), W_OK | X_OK) == 0 &&
                            (!FileExists(beside) || ::access(beside.c_str(), W_OK) == 0);
    const CString userFolder = takesFiles ? CString() : AfxGetSettingsFolder();
    if (userFolder.empty()) return beside;
    const CString own = WithTrailingSlash(userFolder) + name;
    std::error_code error;
    // The first use of the user's copy starts from the settings beside the program. A failed copy
    // is ignored, and the defaults then fill the new file.
    if (!FileExists(own) && FileExists(beside)) std::filesystem::copy_file(beside.c_str(), own.c_str(), error);
    return own;
}

bool InitializeStartup(const CString& programPath)
{
    VistabookState& state = AppState();
    const size_t slash = programPath.find_last_of('/');
    state.AppFolder = slash == CString::npos ? CString("./") : CString(programPath.substr(0, slash + 1));
    // This comes before the first ReadIniValue, which takes the file's path from the state.
    state.IniFilePath = SettingsFilePath(programPath);
    ReadIniValue("Vistabook", "SearchRoot", state.SearchRoot);

    state.InstallFolder = GetInstallFolder(state.AppFolder);
    if (state.InstallFolder.empty()) {
        VistabookMessage("Kiravelがインストールされているフォルダが見つかりません。\r\n"
                         "Kiravelをインストールしてからご使用ください。",
                         MB_ICONSTOP | MB_OK);
        return false;
    }
    state.UserFolder = GetUserFolder();
    if (state.UserFolder.empty()) state.UserFolder = state.InstallFolder;
    if (state.SearchRoot.empty()) {
        state.SearchRoot = state.UserFolder + "DATA/";
        WriteIniValue("Vistabook", "SearchRoot", state.SearchRoot.c_str());
    }

    // The defaults must be written before CheckTemplates, which reads the "Image" and "Book" keys
    // and would stop at the first item without one.
    WriteStartupDefaults();
    EnsureSchemaTemplate(state.AppFolder);
    if (!CheckTemplates("Image") || !CheckTemplates("Book")) return false;

    CString value;
    ReadIniValue("Vistabook", "DivBaseSize", value);
    const auto divBase = ParseNumeric(value);
    // Text that is not a number gives 0, not the 393216 the state starts with.
    state.DivBaseSize = divBase ? int(*divBase) : 0;
    ReadIniValue("Vistabook", "UseDivMode", value);
    state.UseDivMode = value == "1";
    return true;
}

CSingleInstance::CSingleInstance(const CString& folder)
{
    const CString path = WithTrailingSlash(folder) + ".vistabook.lock";
    // O_CLOEXEC keeps programs started from this one from inheriting the descriptor, which would
    // hold the lock after this process ends.
    m_descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_descriptor >= 0 && ::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_descriptor);
        // A descriptor of -1 stands both for a lock held elsewhere and for a file that could not
        // be opened.
        m_descriptor = -1;
    }
}

CSingleInstance::~CSingleInstance()
{
    // Closing releases the lock but leaves the file, so its mere presence does not mean that a
    // copy is running.
    if (m_descriptor >= 0) ::close(m_descriptor);
}
