// The temporary folder and free temporary file names.
//
// Names have the system's shape: folder + up to three prefix characters + four hexadecimal digits
// + ".TMP". A placeholder is created exclusively and never through a symbolic link, then deleted
// again: callers get a free name and create the file themselves, some of them exclusively.
#include "TempFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace {

CString g_tempFolder;             // empty: the system's temporary folder is used
UINT g_tempNameCounter = 0;       // names made without the system's help
UINT g_tempNameSeed = 0;          // where the next search for a free number starts

bool IsDirectory(const char* path)
{
    struct stat status;
    return path && *path && stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

bool EntryExists(const CString& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

// A folder of this user alone: a real folder (no link), owned by the user, closed to everyone else.
bool IsPrivateFolder(const CString& path)
{
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & 077) == 0;
}

// The user's own folder in the shared /tmp, made when missing. Files of fixed names go there, which in /tmp
// itself another user could plant beforehand as links; a folder of that name that is not private gives way to a
// fresh one for this process. Empty when neither can be made.
CString PrivateFolderInTmp()
{
    static const CString folder = [] {
        const CString own = FormatString("/tmp/kiravel-%u", unsigned(geteuid()));
        mkdir(own.c_str(), 0700);
        if (IsPrivateFolder(own)) return own;
        std::string fresh = own + "-XXXXXX";
        return mkdtemp(fresh.data()) ? CString(fresh.c_str()) : CString();
    }();
    return folder;
}

// The user's temporary folder ($TMPDIR, else the user's folder in /tmp), ending with "/"; empty when there is
// none.
CString SystemTempFolder()
{
    CString folder;
    if (const char* variable = std::getenv("TMPDIR"); IsDirectory(variable))
        folder = variable;
    else if (IsDirectory("/tmp"))
        folder = PrivateFolderInTmp();
    if (!folder.IsEmpty() && folder.back() != '/') folder += '/';
    return folder;
}

CString WithSeparator(const CString& folder)
{
    if (folder.IsEmpty() || folder.back() == '/' || folder.back() == '\\') return folder;
    return folder + "/";
}

CString TempFileNameFor(const CString& folder, const char* prefix, UINT number)
{
    return WithSeparator(folder) + FormatString("%.3s%04X.TMP", prefix ? prefix : "", number & 0xFFFF);
}

// The caller's extension swapped into a system name.
CString WithExtension(const CString& systemName, const char* extension)
{
    if (!extension || !*extension) return systemName;
    CString drive, folder, name, result;
    SplitPath(systemName.c_str(), &drive, &folder, &name, nullptr);
    return MakePath(result, drive.c_str(), folder.c_str(), name.c_str(), extension);
}

enum class Placeholder { Created, Taken, Failed };

Placeholder CreatePlaceholder(const CString& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        close(fd);
        return Placeholder::Created;
    }
    return errno == EEXIST ? Placeholder::Taken : Placeholder::Failed;
}

// The system's temporary-name service with unique number 0: searches the 16-bit numbers from a
// changing start for one whose placeholder can be created and whose final name (the caller's
// extension swapped in) names nothing yet, so a planted link is never handed out. Leaves the
// placeholder in place and returns its name in `placeholder`; false when no number is free or the
// folder cannot be written.
bool FindFreeTempName(const CString& folder, const char* prefix, const char* extension,
                      CString& placeholder, CString& finalName)
{
    if (g_tempNameSeed == 0)
        g_tempNameSeed = UINT(std::time(nullptr)) ^ (UINT(getpid()) << 8);
    const UINT start = g_tempNameSeed++;
    for (UINT step = 0; step < 0x10000; ++step) {
        const UINT number = (start + step) & 0xFFFF;
        if (number == 0) continue;
        placeholder = TempFileNameFor(folder, prefix, number);
        switch (CreatePlaceholder(placeholder)) {
        case Placeholder::Failed:
            return false;
        case Placeholder::Taken:
            continue;
        case Placeholder::Created:
            break;
        }
        finalName = WithExtension(placeholder, extension);
        if (finalName == placeholder || !EntryExists(finalName)) return true;
        unlink(placeholder.c_str());
    }
    return false;
}

}  // namespace

BOOL SetTempFolder(const char* path)
{
    if (IsDirectory(path) && access(path, W_OK | X_OK) == 0) {
        g_tempFolder = path;
        return TRUE;
    }
    g_tempFolder = SystemTempFolder();
    return FALSE;
}

CString GetTempFolder() { return g_tempFolder; }

BOOL MakeTempFileName(CString& folder, const char* extension, UINT unique, const char* prefix)
{
    if (folder.IsEmpty()) folder = g_tempFolder;
    if (folder.IsEmpty()) folder = SystemTempFolder();
    if (folder.IsEmpty()) return FALSE;

    if (unique != 0) {
        // A caller-chosen number: the name is formed, nothing is created or tested.
        folder = WithExtension(TempFileNameFor(folder, prefix, unique), extension);
        return TRUE;
    }

    CString placeholder, finalName;
    if (!FindFreeTempName(folder, prefix, extension, placeholder, finalName)) {
        // The extension is appended as given, without a dot of its own.
        folder = WithSeparator(folder) + FormatString("Q3D%04u%s", g_tempNameCounter++,
                                                      extension && *extension ? extension : ".TMP");
        return TRUE;
    }
    unlink(placeholder.c_str());
    folder = finalName;
    return TRUE;
}

BOOL CreateTempFile(CString& folder, const char* extension, const char* prefix)
{
    CString name = folder;
    if (!MakeTempFileName(name, extension, 0, prefix) || CreatePlaceholder(name) != Placeholder::Created)
        return FALSE;
    folder = name;
    return TRUE;
}

BOOL MakeTempPath(CString& folder, const char* fileName)
{
    if (folder.IsEmpty()) folder = g_tempFolder;
    if (folder.IsEmpty()) folder = SystemTempFolder();
    if (folder.IsEmpty()) return FALSE;
    folder = WithSeparator(folder);
    folder += fileName ? fileName : "";
    return TRUE;
}
