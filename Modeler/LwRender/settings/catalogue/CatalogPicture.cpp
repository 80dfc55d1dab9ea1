/*
 * Forms the path of an item's picture from folder, name and the source's kind, copies the file
 * there and tells the user of a failure.
 */
#include "CatalogPicture.h"

#include "LwRender/settings/CatalogFolders.h"
#include "Helper.h"
#include "MessageService.h"
#include "renderdata/RenderDataSettings.h"

#include <cerrno>
#include <filesystem>

namespace {

// The copy's ending: the source's own where the catalogue keeps its kind (".jpeg" and ".tiff" shortened),
// compared without case; else ".bmp".
CString CopyEndingOf(const CString& source)
{
    CString extension = std::filesystem::path(std::string(source)).extension().string();
    if (extension.CompareNoCase(".jpeg") == 0) extension = ".jpg";
    if (extension.CompareNoCase(".tiff") == 0) extension = ".tif";
    for (const char* ending : kCatalogPictureEndings)
        if (extension.CompareNoCase(ending) == 0) return ending;
    // The ending returned above is the list's own spelling, so "oak.JPG" is stored with a
    // lower-case ending.
    return ".bmp";
}

}  // namespace

BOOL CopyCatalogPicture(const CString& source, const CString& folder, const CString& name, CString& target)
{
    namespace fs = std::filesystem;
    target = JoinPath(folder, name + CopyEndingOf(source));
    std::error_code error;
    // Compares the files themselves, not the spelling of their paths, so a picture is not copied
    // onto itself through another path or a link.
    const bool same = fs::exists(std::string(target), error) && fs::equivalent(std::string(source), std::string(target), error);
    if (same || CopyFileWhole(source, target)) return TRUE;
    // The number shown is the errno that CopyFileWhole sets when it fails.
    AfxMessageBox(FormatString("CopyFile error! : %s %s %d!\n", source.c_str(), JoinPath(folder, name + ".bmp/jpg").c_str(), errno).c_str(),
                  MB_OK);
    return FALSE;
}
