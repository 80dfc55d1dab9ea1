/*
 * Keeps a tree's start values and moves its values to and from indexed model attributes. One field
 * table serves both directions, while the item path goes separately because it is cut to the part
 * after the data folder on writing and joined to the folder again on reading.
 */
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
    // The size test comes first, so the comparison covers the whole folder name. Folder "/data"
    // and path "/DATA/oak.txt" give "/oak.txt", with the slash kept.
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
    // One leading slash is dropped because base already ends in one: "/data" and "/oak.txt" give
    // "/data/oak.txt", and so does "/data/".
    const std::size_t skip = !relative.empty() && relative.front() == '/' ? 1 : 0;
    return CString(base + relative.substr(skip));
}

std::vector<modelattributes::Field> CRenderTreeProperty::StoredFields()
{
    using modelattributes::Kind;
    return {
        {"TRID%02d", Kind::Int, &id},         {"TRNAM%02d", Kind::Text, &name},  {"TRLOC%02d", Kind::Point, &location},
        {"TRLEN%02d", Kind::Point, &size},    {"TRROT%02d", Kind::Float, &rotation},
        {"TRTYP%02d", Kind::Text, &templateName},
    };
}

int CRenderTreeProperty::WriteModelAttributes(int index, const CString& dataFolder)
{
    for (const modelattributes::Field& field : StoredFields())
        modelattributes::Write(field, index);
    CString relative = PathRelativeTo(dataFolder, itemPath);
    // The field only points at the local string, which therefore has to outlive this call.
    modelattributes::Write({"TRPAT%02d", modelattributes::Kind::Text, &relative}, index);
    return KitFailedAtLevelTwo() ? 0 : 1;
}

int CRenderTreeProperty::ReadModelAttributes(int index, const CString& dataFolder)
{
    for (const modelattributes::Field& field : StoredFields())
        modelattributes::Read(field, index);
    CString relative;
    modelattributes::Read({"TRPAT%02d", modelattributes::Kind::Text, &relative}, index);
    itemPath = PathBelow(dataFolder, relative);
    return KitFailedAtLevelTwo() ? 0 : 1;
}
