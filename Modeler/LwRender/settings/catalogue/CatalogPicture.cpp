#include "CatalogPicture.h"

#include "LwRender/settings/CatalogFolders.h"
#include "Helper.h"
#include "MessageService.h"
#include "renderdata/RenderDataSettings.h"

#include <cerrno>
#include <filesystem>

BOOL CopyCatalogPicture(const CString& source, const CString& folder, const CString& name, CString& target)
{
    namespace fs = std::filesystem;
    const std::string extension = fs::path(std::string(source)).extension().string();
    target = JoinPath(folder, name + (CString(extension).CompareNoCase(".jpg") == 0 ? ".jpg" : ".bmp"));
    std::error_code error;
    const bool same = fs::exists(std::string(target), error) && fs::equivalent(std::string(source), std::string(target), error);
    if (same || CopyFileWhole(source, target)) return TRUE;
    AfxMessageBox(FormatString("CopyFile error! : %s %s %d!\n", source.c_str(), JoinPath(folder, name + ".bmp/jpg").c_str(), errno).c_str(),
                  MB_OK);
    return FALSE;
}
