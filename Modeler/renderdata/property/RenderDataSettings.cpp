#include "renderdata/RenderDataSettings.h"

#include <algorithm>

CString g_strDataFolder;
CRenderDataSettings g_renderDataSettings;

CString JoinPath(const CString& folder, const CString& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return CString(folder + name);
    return CString(folder + "/" + name);
}

CString CatalogKindFolder(const char* kind)
{
    return JoinPath(JoinPath(g_strDataFolder, "Catalog"), kind);
}

CString StoredPath(const CString& path)
{
    CString result = path;
    std::replace(result.begin(), result.end(), '\\', '/');
    return result;
}
