/*
 * Lists mounted volumes from the kernel's mount table and tells which one a path lies on and
 * whether it can be used. ListDrives filters the table through IsVolume, and its result is what
 * DriveOfPath expects: roots that end in "/", so that comparing beginnings respects folder names.
 */
#include "Drives.h"

#include "FileRoutines.h"
#include "FolderEntries.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Mount points hold "\040" for a blank and the like.
CString Unescaped(const std::string& field)
{
    CString text;
    for (size_t i = 0; i < field.size(); ++i) {
        // Three more characters must follow the backslash. They are read as octal, so "\040" gives
        // 32, a blank.
        if (field[i] == '\\' && i + 3 < field.size()) {
            text += char(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        } else {
            text += field[i];
        }
    }
    return text;
}

bool IsVolume(const std::string& device, const std::string& type)
{
    static const char* const kPseudo[] = {"proc", "sysfs", "devpts", "tmpfs", "cgroup", "cgroup2", "mqueue",
                                          "devtmpfs", "securityfs", "debugfs", "tracefs", "pstore", "bpf",
                                          "configfs", "fusectl", "hugetlbfs", "autofs", "binfmt_misc", "nsfs",
                                          "rpc_pipefs", "overlay", "squashfs"};
    // The type is tested before the device, so a listed type is refused even when its device looks
    // like a path.
    if (std::find(std::begin(kPseudo), std::end(kPseudo), type) != std::end(kPseudo)) return false;
    // Network and shared mounts are named by type because their device need not begin with "/", as
    // in "server:/share".
    return device.rfind("/", 0) == 0 || type == "nfs" || type == "nfs4" || type == "cifs" || type == "9p" ||
           type == "virtiofs";
}

}  // namespace

std::vector<CString> ListDrives()
{
    // The root is there from the start, so the list is never empty, even when the mount table
    // cannot be read.
    std::vector<CString> drives{"/"};
    std::ifstream mounts("/proc/self/mounts");
    for (std::string line; std::getline(mounts, line);) {
        std::istringstream fields(line);
        std::string device, point, type;
        if (!(fields >> device >> point >> type) || !IsVolume(device, type)) continue;
        const CString root = WithTrailingSlash(Unescaped(point));
        // Several file systems can be mounted on one point; it is listed once.
        if (std::find(drives.begin(), drives.end(), root) == drives.end()) drives.push_back(root);
    }
    std::sort(drives.begin(), drives.end());
    return drives;
}

CString DriveOfPath(const CString& path, const std::vector<CString>& drives)
{
    CString best = "/";
    // The added slash keeps "/homework" from matching the root "/home/" and lets "/home" itself
    // match. Of "/" and "/home/", the path "/home/a" gets the longer.
    const CString folder = WithTrailingSlash(path);
    for (const CString& drive : drives)
        if (folder.rfind(drive, 0) == 0 && drive.size() > best.size()) best = drive;
    return best;
}

CString GetDriveStatusText(const CString& root)
{
    if (!FolderExists(root) && root != "/") return "ドライブが存在しません。";
    // Listing a folder needs the read right and reaching its entries the execute right. The checks
    // run from missing to unreadable to no state, so the message names the first that fails.
    if (access(root.c_str(), R_OK | X_OK) != 0) return "ドライブの準備が出来ていません。";
    struct statvfs state {};
    if (statvfs(root.c_str(), &state) != 0) return "ドライブの状態を取得できません。";
    return {};
}

std::vector<CString> ListSubFolders(const CString& folder)
{
    std::vector<CString> names;
    for (const FolderEntry& entry : ListFolder(folder.c_str()))
        if (entry.folder) names.push_back(entry.name);
    return names;
}
