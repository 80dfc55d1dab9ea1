#include "LwRender/settings/RenderCatalogKinds.h"

#include "CatalogPicture.h"
#include "LwRender/settings/CatalogRegisterDialog.h"
#include "Helper.h"
#include "MessageService.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "LwRender/settings/RenderSettingsTarget.h"

namespace {

constexpr const char* kStoneGroup = "石材";

// The reader's answer; a wrapped bump map takes the item's picture as its image.
int LoadAspect(CRenderMaterialPropertyBump& bump, const CString& item, const CString& picture)
{
    const int loaded = bump.Load(item);
    if (loaded && bump.IsBumpMap()) bump.bumpMapPath.SetFullPath(picture);
    return loaded;
}

// A wrapped image colour takes the item's picture as its image.
int LoadAspect(CRenderMaterialPropertyColor& colour, const CString& item, const CString& picture)
{
    const int loaded = colour.Load(item);
    if (loaded && colour.IsWrappedImage()) colour.imagePath.SetFullPath(picture);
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
template class CRenderAspectCatalogPanel<CRenderMaterialPropertyColor>;
template class CRenderAspectCatalogPanel<CRenderMaterialPropertyReflectance>;
template class CRenderAspectCatalogPanel<CRenderMaterialPropertyTextureSpace>;
template class CRenderAspectCatalogPanel<CRenderMaterialPropertyTransparency>;

CRenderCatalogPanel_Color::CRenderCatalogPanel_Color(CWnd* pParent)
    : CRenderAspectCatalogPanel(kCatalogColour, "模様・色サンプル", pParent)
{
}

BOOL CRenderCatalogPanel_Color::IsTemplateMode() const
{
    return m_pOwner && m_pOwner->m_nCatalogMode == kTemplateMode;
}

BOOL CRenderCatalogPanel_Color::OnInitDialog()
{
    CRenderAspectCatalogPanel::OnInitDialog();
    if (IsTemplateMode()) {
        SetWindowText("文字／家紋テンプレート");
        SetDlgItemText(8031, "編集");
        SetDlgItemText(8033, "追加");
        for (int id : {8031, 8033}) GetDlgItem(id)->ShowWindow(SW_SHOW);
    }
    return TRUE;
}

void CRenderCatalogPanel_Color::OnEditItem()
{
    const int index = SelectedItem();
    if (!IsTemplateMode() || index < 0) return;
    const CString& base = m_itemBases[std::size_t(index)];
    float scale = -1.0f;
    if (!ReadScale(scale)) return;
    m_strSelectedPath = base + ".bmp";
    LoadItem(base + ".mat", m_strSelectedPath, scale > 0.0f ? scale : 0.0f);
    m_bEditExisting = 1;
    OnCreateItem();
}

void CRenderCatalogPanel_Color::OnCreateItem()
{
    const int editing = m_bEditExisting;
    m_bEditExisting = 0;
    if (!IsTemplateMode()) return;
    CCatalogRegisterDialog dialog(this);
    dialog.m_strTitle = "文字／家紋追加";
    if (m_pOwner && m_pOwner->m_pEngraveText) {
        dialog.m_bShowTextButton = 1;
        dialog.m_pTextSettings = m_pOwner->m_pEngraveText;
    }
    dialog.m_strGroup = m_strCurrentGroup;
    dialog.m_strRootFolder = m_strKindFolder;
    if (editing) {
        dialog.m_strName = GetItemName();
        dialog.m_strImagePath = m_strSelectedPath;
    }
    if (dialog.DoModal() != IDOK) return;
    CRenderMaterialPropertyColor colour;
    if (auto* owner = dynamic_cast<IRenderMaterialTarget*>(m_pOwner)) colour.CopyFrom(*owner->GetColorCopy());
    colour.name = dialog.m_strName;
    colour.type = CRenderMaterialPropertyColor::kWrappedImage;
    colour.imagePath.SetBaseFolder(dialog.m_strResultFolder);
    CString picture;
    // A picture that cannot be copied leaves no item naming it.
    if (!CopyCatalogPicture(dialog.m_strImagePath, dialog.m_strResultFolder, dialog.m_strName, picture)) return;
    colour.imagePath.SetFullPath(picture);
    colour.Save(JoinPath(dialog.m_strResultFolder, dialog.m_strName + ".mat"));
    if (m_pOwner) {
        m_pOwner->m_strCatalogGroup = dialog.m_strGroup;
        m_pOwner->m_strCatalogItem = dialog.m_strName;
    }
    RefreshGroups();
}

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

CRenderCatalogPanel_Material::CRenderCatalogPanel_Material(CWnd* pParent) : CRenderCatalogPanel(kCatalogMaterial, pParent) {}

void CRenderCatalogPanel_Material::SetMaterial(const CRenderMaterialProperty& material, CRenderPropertyMapBase* list)
{
    m_pMaterial = std::make_unique<CRenderMaterialProperty>(material);
    m_pMaterial->owner = list;
    m_pPreview->renderer.currentMaterial = m_pMaterial.get();
}

int CRenderCatalogPanel_Material::LoadItem(const CString& itemFile, const CString&, float scale)
{
    auto read = std::make_unique<CRenderMaterialProperty>(m_pMaterial->owner);
    if (!read->LoadItemFile(itemFile, scale)) return 0;
    read->secondText = m_pMaterial->secondText;
    m_pMaterial = std::move(read);
    m_pPreview->renderer.currentMaterial = m_pMaterial.get();
    return 1;
}

int CRenderCatalogPanel_Material::SetItemScale(float scale)
{
    m_pMaterial->SetScale(scale);
    return 1;
}

BOOL CRenderCatalogPanel_Material::OnInitDialog()
{
    CRenderCatalogPanel::OnInitDialog();
    SetWindowText("質感ﾃﾝﾌﾟﾚｰﾄ");
    SetDlgItemText(8030, "1.0");
    SetDlgItemText(8033, "質感作成");
    SetDlgItemText(8031, "質感編集");
    m_pPreview->renderer.currentMaterial = m_pMaterial.get();
    const CRenderMaterialPropertyColor* colour = m_pMaterial->GetColorProperty();
    if (colour && colour->IsWrappedImage()) {
        m_pPreview->SetImageFile(colour->imagePath.GetFullPath().c_str());
        m_pPreview->hasImage = m_pPreview->upToDate;
    } else {
        m_pPreview->Render(0);
    }
    GetDlgItem(IDOK)->EnableWindow(TRUE);
    return TRUE;
}

CRenderCatalogPanel_Environment::CRenderCatalogPanel_Environment(CWnd* pParent)
    : CRenderCatalogPanel(kCatalogEnvironment, pParent)
{
}

void CRenderCatalogPanel_Environment::SetEnvironment(const CRenderEnvironment& environment, CRenderPropertyMapBase* list)
{
    m_pEnvironment = std::make_unique<CRenderEnvironment>(environment);
    m_pEnvironment->owner = list;
    m_pPreview->renderer.currentEnvironment = m_pEnvironment.get();
}

int CRenderCatalogPanel_Environment::LoadItem(const CString& itemFile, const CString&, float)
{
    return m_pEnvironment->LoadItemFile(itemFile);
}

BOOL CRenderCatalogPanel_Environment::OnInitDialog()
{
    CRenderCatalogPanel::OnInitDialog();
    SetWindowText("背景／前景ﾃﾝﾌﾟﾚｰﾄ");
    for (int id : {8030, 8032}) {
        GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    SetDlgItemText(8031, "編集");
    SetDlgItemText(8033, "新規作成");
    GetDlgItem(8031)->EnableWindow(SelectedItem() >= 0);
    return TRUE;
}

void CRenderCatalogPanel_Environment::OnItemClick()
{
    GetDlgItem(8031)->EnableWindow(SelectedItem() >= 0);
    CRenderCatalogPanel::OnItemClick();
}

void CRenderCatalogPanel_Environment::OnEditItem()
{
    if (SelectedItem() < 0) {
        AfxMessageBox("環境データを選択してください");
        return;
    }
    CRenderCatalogPanel::OnEditItem();
}

CRenderCatalogPanel_Light::CRenderCatalogPanel_Light(CWnd* pParent) : CRenderCatalogPanel(kCatalogLight, pParent)
{
    m_pPreview->renderer.externalLights = &m_previewLights;
}

int CRenderCatalogPanel_Light::LoadItem(const CString& itemFile, const CString&, float scale)
{
    CRenderLightProperty read;
    if (!read.LoadItemFile(itemFile)) return 0;
    const CString group = m_light.secondText;
    m_light.DestroyShader();
    m_light.CopyFrom(read);
    m_light.secondText = group;
    if (scale > 0.0f) ScaleItem(scale);
    m_bLoaded = TRUE;
    return 1;
}

BOOL CRenderCatalogPanel_Light::OnInitDialog()
{
    CRenderCatalogPanel::OnInitDialog();
    SetWindowText("光源ﾃﾝﾌﾟﾚｰﾄ");
    for (int id : {8030, 8032, 8031, 8033}) {
        GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

CRenderCatalogPanel_LightSet::CRenderCatalogPanel_LightSet(CWnd* pParent)
    : CRenderCatalogPanel(kCatalogLightSet, pParent)
{
    m_pPreview->renderer.externalLights = &m_lightSet.lights;
}

CRenderCatalogPanel_LightSet::~CRenderCatalogPanel_LightSet()
{
    m_lightSet.DeleteLights();
}

int CRenderCatalogPanel_LightSet::LoadItem(const CString& itemFile, const CString&, float scale)
{
    CRenderLightSet read;
    // A file without a light is no set.
    if (!read.LoadItemFile(itemFile) || read.lights.empty()) {
        read.DeleteLights();
        return 0;
    }
    const CString group = m_lightSet.secondText;
    m_lightSet.DeleteLights();
    m_lightSet.CopyFrom(read);
    read.Reset();
    m_lightSet.secondText = group;
    if (scale > 0.0f) ScaleItem(scale);
    return 1;
}

BOOL CRenderCatalogPanel_LightSet::OnInitDialog()
{
    // The stone group where there is one, whatever group the owner used last.
    for (const CatalogGroup& group : ListCatalogGroups(m_strKindFolder))
        if (group.name == kStoneGroup) {
            m_strCurrentGroup = kStoneGroup;
            if (m_pOwner) m_pOwner->m_strCatalogGroup = kStoneGroup;
        }
    CRenderCatalogPanel::OnInitDialog();
    SetWindowText("光源設定");
    for (int id : {8030, 8032}) {
        GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    SetDlgItemText(8031, "光源編集");
    SetDlgItemText(8033, "光源作成");
    // The group list goes with its title and its delete button.
    for (CWnd* hidden : {static_cast<CWnd*>(&m_groups), GetDlgItem(4001), GetDlgItem(6078)}) {
        hidden->EnableWindow(FALSE);
        hidden->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

CRenderCatalogPanel_Tree::CRenderCatalogPanel_Tree(CWnd* pParent) : CRenderCatalogPanel(kCatalogTree, pParent) {}

int CRenderCatalogPanel_Tree::LoadItem(const CString& itemFile, const CString&, float)
{
    CRenderTreeCatalogEntry read;
    if (!read.LoadItemFile(itemFile)) return 0;
    read.secondText = m_entry.secondText;
    m_entry.CopyFrom(read);
    m_strItemFile = itemFile;
    return 1;
}

BOOL CRenderCatalogPanel_Tree::OnInitDialog()
{
    CRenderCatalogPanel::OnInitDialog();
    SetWindowText("樹木ﾃﾝﾌﾟﾚｰﾄ");
    for (int id : {8030, 8031, 8032}) {
        GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    SetDlgItemText(8033, "樹木種追加");
    GetDlgItem(8033)->EnableWindow(TRUE);
    GetDlgItem(8033)->ShowWindow(SW_SHOW);
    return TRUE;
}

void CRenderCatalogPanel_Tree::OnOK()
{
    if (SelectedItem() < 0) return;
    CRenderCatalogPanel::OnOK();
}
