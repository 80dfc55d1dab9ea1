#include "RenderCatalogKinds.h"

#include "RenderDataSettings.h"

namespace {

// The reader's answer; a wrapped bump map takes the item's picture as its image.
int LoadAspect(CRenderMaterialPropertyBump& bump, const CString& item, const CString& picture)
{
    const int loaded = bump.Load(item);
    if (loaded && bump.IsBumpMap()) bump.bumpMapPath.SetFullPath(picture);
    return loaded;
}

template <class Aspect>
int LoadAspect(Aspect& aspect, const CString& item, const CString&)
{
    return aspect.Load(item);
}

}  // namespace

template <class Aspect>
int CRenderAspectCatalogPanel<Aspect>::LoadItem(const CString& itemFile, const CString& pictureFile, float scale)
{
    Aspect read;
    if (!LoadAspect(read, itemFile, pictureFile)) return 0;
    // Only a whole read replaces the held aspect; the group it was taken from stays.
    const CString group = m_property.secondText;
    m_property.CopyFrom(read);
    m_property.itemPath = itemFile;
    m_property.secondText = group;
    if (scale > 0.0f) ScaleItem(scale);
    return 1;
}

template <class Aspect>
BOOL CRenderAspectCatalogPanel<Aspect>::OnInitDialog()
{
    CRenderCatalogPanel::OnInitDialog();
    SetWindowText(m_caption);
    GetDlgItem(8031)->ShowWindow(SW_HIDE);
    GetDlgItem(8033)->ShowWindow(SW_HIDE);
    return TRUE;
}

template class CRenderAspectCatalogPanel<CRenderMaterialPropertyBump>;
template class CRenderAspectCatalogPanel<CRenderMaterialPropertyReflectance>;
template class CRenderAspectCatalogPanel<CRenderMaterialPropertyTextureSpace>;
template class CRenderAspectCatalogPanel<CRenderMaterialPropertyTransparency>;

CRenderCatalogPanel_Bump::CRenderCatalogPanel_Bump(CWnd* pParent)
    : CRenderAspectCatalogPanel(kCatalogBump, "凹凸ｻﾝﾌﾟﾙ", pParent)
{
}

CRenderCatalogPanel_Reflectance::CRenderCatalogPanel_Reflectance(CWnd* pParent)
    : CRenderAspectCatalogPanel(kCatalogReflectance, "反射ｻﾝﾌﾟﾙ", pParent)
{
}

CRenderCatalogPanel_TextureSpace::CRenderCatalogPanel_TextureSpace(CWnd* pParent)
    : CRenderAspectCatalogPanel(kCatalogTextureSpace, "ﾏｯﾋﾟﾝｸﾞ方法ｻﾝﾌﾟﾙ", pParent)
{
}

CRenderCatalogPanel_Transparency::CRenderCatalogPanel_Transparency(CWnd* pParent)
    : CRenderAspectCatalogPanel(kCatalogTransparency, "透過ｻﾝﾌﾟﾙ", pParent)
{
}
