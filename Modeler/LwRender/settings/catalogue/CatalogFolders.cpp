/*
 * Reads the catalogue from disk and copies files into it. Groups are the folders without
 * subfolders, found by a recursive walk, and items are the ".mat" files inside them. Names are
 * converted for display, while paths keep the bytes stored on disk so that they still open the
 * entry.
 */
#include "LwRender/settings/CatalogFolders.h"

#include "Cp932.h"
#include "FolderEntries.h"

#include <cerrno>
#include <filesystem>

namespace {

// Well-formed UTF-8: each lead byte followed by as many continuation bytes as it announces.
bool IsUtf8(const CString& text)
{
    const std::string bytes(text);
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // A lead byte of 0xE3 announces 3 bytes; a stray continuation byte such as 0x80 gets
        // length 0 and fails the text.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || at + length > bytes.size()) return false;
        for (std::size_t next = at + 1; next < at + length; ++next)
            if ((static_cast<unsigned char>(bytes[next]) & 0xC0) != 0x80) return false;
        at += length;
    }
    return true;
}

// The name as shown; false when it is neither UTF-8 nor CP932.
bool ShownName(const CString& stored, CString& shown)
{
    if (IsUtf8(stored)) {
        shown = stored;
        return true;
    }
    const std::string converted = Utf8FromCp932(std::string(stored));
    // Converting back must give the same bytes, so a name that would lose something on the way is
    // refused.
    if (converted.empty() || Cp932FromUtf8(converted) != std::string(stored)) return false;
    shown = CString(converted);
    return true;
}

CString WithSlash(const CString& folder)
{
    return !folder.empty() && folder.back() == '/' ? folder : CString(folder + "/");
}

bool HasSubFolder(const CString& folder)
{
    for (const FolderEntry& entry : ListFolder(folder.c_str()))
        if (entry.folder) return true;
    return false;
}

// Goes down depth first, joining the titles on the way: Wood/Oak/Dark is listed as
// "Wood-Oak-Dark". A folder with subfolders is walked but not listed, and one whose name cannot be
// shown is skipped with everything below it.
void WalkGroups(const CString& folder, const CString& prefix, std::vector<CatalogGroup>& groups)
{
    for (const FolderEntry& entry : ListFolder(folder.c_str())) {
        CString shown;
        if (!entry.folder || !ShownName(entry.name, shown)) continue;
        const CString title = CatalogFileTitle(shown);
        const CString name = prefix.IsEmpty() ? title : CString(prefix + "-" + title);
        const CString path = WithSlash(folder) + entry.name;
        if (!HasSubFolder(path)) groups.push_back({name, path + "/"});
        WalkGroups(path, name, groups);
    }
}

}  // namespace

CString CatalogGroup::LeafName() const
{
    const CString path = Folder();
    const int slash = path.ReverseFind('/');
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

// Cuts at the last dot: "a.b.mat" becomes "a.b".
CString CatalogFileTitle(const CString& name)
{
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

std::vector<CatalogGroup> ListCatalogGroups(const CString& kindFolder)
{
    std::vector<CatalogGroup> groups;
    WalkGroups(kindFolder, CString(), groups);
    return groups;
}

std::vector<CatalogItem> ListCatalogItems(const CString& groupFolder)
{
    std::vector<CatalogItem> items;
    // Item files end in ".mat"; an item's path is its file's without the ending.
    const auto isItemName = [](const CString& name) { return name.Right(4).CompareNoCase(".mat") == 0; };
    for (const FolderEntry& entry : ListFolder(groupFolder.c_str(), isItemName)) {
        CString shown;
        if (entry.folder || entry.link || !ShownName(entry.name, shown)) continue;
        const CString file = WithSlash(groupFolder) + entry.name;
        // The filter has matched the ending in any case, so dropping four characters removes just
        // that.
        items.push_back({CatalogFileTitle(shown), file.Left(file.GetLength() - 4)});
    }
    return items;
}

// The first ending in the list with an existing file wins. The ".bmp" fallback is returned without
// a check, so the result may name no file.
CString CatalogPicturePath(const CString& base)
{
    std::error_code error;
    for (const char* ending : kCatalogPictureEndings)
        if (const CString picture = base + ending; std::filesystem::exists(std::string(picture), error)) return picture;
    return base + ".bmp";
}

// Copies to a temporary file beside the target and then renames it, so a failed copy leaves an
// existing target untouched: oak.bmp is written as .oak.bmp.part first. On failure errno holds the
// cause.
bool CopyFileWhole(const CString& from, const CString& to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target(std::string{to});
    const fs::path temporary = target.parent_path() / ("." + target.filename().string() + ".part");
    if (!fs::copy_file(fs::path(std::string{from}), temporary, fs::copy_options::overwrite_existing, error)) {
        // Saved first, because the remove below overwrites error; EIO stands in when the copy
        // failed without a code.
        const int cause = error ? error.value() : EIO;
        fs::remove(temporary, error);
        errno = cause;
        return false;
    }
    fs::rename(temporary, target, error);
    if (error) {
        const int cause = error.value();
        fs::remove(temporary, error);
        errno = cause;
        return false;
    }
    return true;
}
