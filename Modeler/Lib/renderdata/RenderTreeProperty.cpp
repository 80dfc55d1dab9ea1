#include "RenderTreeProperty.h"

#include "KitErrorLevel.h"

#include <strings.h>

CRenderTreeProperty::CRenderTreeProperty()
{
    name = "未定義";
}

void CRenderTreeProperty::Reset()
{
    name = "樹木";
    location = CCoord();
    size = CCoord(1.0, 1.0, 1.0);
    rotation = 0.0f;
}

CString PathRelativeTo(const CString& folder, const CString& path)
{
    if (folder.empty() || path.size() < folder.size() ||
        strncasecmp(path.c_str(), folder.c_str(), folder.size()) != 0)
        return CString();
    return CString(path.substr(folder.size()));
}

CString PathBelow(const CString& folder, const CString& relative)
{
    CString base = folder;
    if (!base.empty() && base.back() != '/')
        base += '/';
    const std::size_t skip = !relative.empty() && relative.front() == '/' ? 1 : 0;
    return CString(base + relative.substr(skip));
}

int CRenderTreeProperty::WriteModelAttributes(int index, const CString& dataFolder) const
{
    using namespace modelattributes;
    WriteInt("TRID%02d", index, id);
    WriteText("TRNAM%02d", index, name);
    WriteTriple("TRLOC%02d", index, location.x, location.y, location.z);
    WriteTriple("TRLEN%02d", index, size.x, size.y, size.z);
    WriteFloat("TRROT%02d", index, rotation);
    WriteText("TRTYP%02d", index, templateName);
    WriteText("TRPAT%02d", index, PathRelativeTo(dataFolder, itemPath));
    return KitFailedAtLevelTwo() ? 0 : 1;
}

int CRenderTreeProperty::ReadModelAttributes(int index, const CString& dataFolder)
{
    using namespace modelattributes;
    ReadInt("TRID%02d", index, id);
    ReadText("TRNAM%02d", index, name);
    ReadTriple("TRLOC%02d", index, location.x, location.y, location.z);
    ReadTriple("TRLEN%02d", index, size.x, size.y, size.z);
    ReadFloat("TRROT%02d", index, rotation);
    ReadText("TRTYP%02d", index, templateName);
    CString relative;
    ReadText("TRPAT%02d", index, relative);
    itemPath = PathBelow(dataFolder, relative);
    return KitFailedAtLevelTwo() ? 0 : 1;
}
