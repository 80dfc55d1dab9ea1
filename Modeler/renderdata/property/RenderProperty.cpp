#include "renderdata/RenderProperty.h"

#include "Archive.h"
#include "renderdata/RenderDataSettings.h"

#include <cstdio>

IMPLEMENT_SERIAL(CRenderProperty, CObject, 0)

void CRenderProperty::CopyFrom(const CRenderProperty& other)
{
    displayList = other.displayList;
    owner = other.owner;
    name = other.name;
    itemPath = other.itemPath;
    secondText = other.secondText;
    id = other.id;
    preset = other.preset;
    useCount = 0;
    previewUpToDate = 0;
    previewHasImage = 0;
}

void CRenderProperty::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << name;
        ar << id;
    } else {
        ar >> name;
        ar >> id;
    }
}

int CRenderProperty::IsEqualDefault(const CRenderProperty&) const { return 1; }
int CRenderProperty::IsEqual(const CRenderProperty& other) const { return IsEqualDefault(other); }
CRenderProperty* CRenderProperty::Clone() const { return new CRenderProperty(*this); }
void CRenderProperty::CreateShader() {}
void CRenderProperty::DestroyShader() {}

void CRenderProperty::Reset()
{
    id = -2;
    useCount = 0;
    previewUpToDate = 0;
    previewHasImage = 0;
    preset = 0;
}

void CRenderProperty::ForgetShader() {}

int CRenderProperty::DeleteCatalogFiles()
{
    DeletePath(itemPath);
    if (itemPath.size() >= 4)
        DeletePath(CString(itemPath.substr(0, itemPath.size() - 4) + ".bmp"));
    return 1;
}

int CRenderProperty::DeleteItemFile(const CString& folder, const CString& fileName)
{
    DeletePath(JoinPath(folder, fileName));
    return 1;
}

LtShader CRenderProperty::GetShader() const { return nullptr; }
int CRenderProperty::GetType() const { return -1; }

int DeletePath(const CString& path)
{
    return !path.empty() && std::remove(path.c_str()) == 0 ? 1 : 0;
}
