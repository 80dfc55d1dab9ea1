/*
 * Lets the user add, edit and remove a material's decals and supplies the tabbed pages that edit
 * one decal. The decal page starts an edit as a separate target with its own window and holds it
 * in m_pDecalEdit, which also serves as the sign that an edit is open. ApplyDecalEdit copies the
 * edited values into the material's working copies, and EndDecalEdit releases the target and
 * refreshes the page. The property pages reach the decal through the owner's decal copy and
 * preview material.
 */
#include "LwRender/settings/DecalPages.h"

#include "DataExchange.h"
#include "renderdata/RenderMaterialPropertyDecal.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "LwRender/settings/RenderSettingsHolder.h"
#include "LwRender/settings/RenderSettingsTarget.h"
#include "LwRender/settings/TwinHolder.h"

namespace {

constexpr int kTree = 6080;
constexpr int kNewDecal = 6033;
constexpr int kRemoveDecal = 6034;
constexpr int kEditDecal = 6035;
constexpr int kNewDecalOnColour = 6036;
constexpr int kCatalogue = 6027;
constexpr int kStore = 6093;

// The page holding this one's tab control marks its previews out of date.
void RepaintPageAbove(CWnd& page)
{
    // The page's parent is the tab control and that one's parent the page above; if either is
    // missing, or the window is no preview host, nothing happens.
    CWnd* tabs = page.GetParent();
    if (auto* above = dynamic_cast<CRenderPreviewHost*>(tabs ? tabs->GetParent() : nullptr)) above->RepaintPreview(TRUE);
}

}  // namespace

// ---- the decal page ---------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CRenderMaterialPage_Decal, CPropertyPage)
    ON_WM_DESTROY()
    ON_BN_CLICKED(kNewDecal, OnNewDecal)
    ON_BN_CLICKED(kEditDecal, OnEditDecal)
    ON_BN_CLICKED(kNewDecalOnColour, OnNewDecalOnColour)
    ON_BN_CLICKED(kRemoveDecal, OnRemoveDecal)
END_MESSAGE_MAP()

CRenderMaterialPage_Decal::CRenderMaterialPage_Decal() : CPropertyPage(1401) {}

CRenderMaterialPage_Decal::~CRenderMaterialPage_Decal() = default;

void CRenderMaterialPage_Decal::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, kTree, m_tree);
}

BOOL CRenderMaterialPage_Decal::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Both buttons are disabled as well as hidden, so their shortcut keys do not work either.
    for (int id : {kCatalogue, kStore}) {
        GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    m_pOwner->RepaintHolderPreview();
    m_bReady = 1;
    return TRUE;
}

void CRenderMaterialPage_Decal::OnDestroy()
{
    // The decal window goes with the material window; its close ends the edit.
    if (m_pDecalEdit && m_pDecalEdit->m_pHolder) m_pDecalEdit->m_pHolder->SendMessage(WM_CLOSE);
    CPropertyPage::OnDestroy();
}

// Rebuilds the tree from the material in both directions, as the page has no values of its own to
// store. The selection is lost with the old items.
void CRenderMaterialPage_Decal::ExchangeSubPage(BOOL)
{
    m_tree.DeleteAllItems();
    m_pOwner->GetMaterial()->FillDecalTree(m_tree, TVI_ROOT);
}

void CRenderMaterialPage_Decal::RepaintPreview(BOOL)
{
    if (m_bReady) RepaintPageAbove(*this);
}

// The items carry the decal's address as their data. Null means either no selection or an item
// that stands for no decal; StartEdit tells the two apart.
CRenderMaterialPropertyDecal* CRenderMaterialPage_Decal::ChosenDecal()
{
    HTREEITEM item = m_tree.GetSelectedItem();
    return item ? reinterpret_cast<CRenderMaterialPropertyDecal*>(m_tree.GetItemData(item)) : nullptr;
}

CWnd* CRenderMaterialPage_Decal::PropertyPage()
{
    CWnd* tabs = GetParent();
    return tabs ? tabs->GetParent() : nullptr;
}

void CRenderMaterialPage_Decal::StartEdit(int mode, bool needsChoice)
{
    // One edit at a time: a second would replace the target whose window is still open.
    if (m_pDecalEdit) return;
    HTREEITEM item = m_tree.GetSelectedItem();
    CRenderMaterialPropertyDecal* decal = ChosenDecal();
    // A selected item without a decal stops every mode. With no selection at all a new decal may
    // still be started, and EditDecal then gets null.
    if (item && !decal) return;
    if (needsChoice && !decal) return;
    m_pDecalEdit = m_pOwner->MakeDecalEdit(mode, this);
    m_pDecalEdit->EditDecal(m_pDecalEdit->GetMaterial(), decal);
    // No holder means that the window did not open, so the target is dropped; kept, it would block
    // later edits.
    if (!m_pDecalEdit->m_pHolder) {
        m_pDecalEdit.reset();
        return;
    }
    // The page above the tabs is locked while the edit runs; EndDecalEdit unlocks it.
    if (CWnd* page = PropertyPage()) page->EnableWindow(FALSE);
}

void CRenderMaterialPage_Decal::OnNewDecal()
{
    StartEdit(IDecalEditTarget::kOwnColour, false);
}

void CRenderMaterialPage_Decal::OnEditDecal()
{
    StartEdit(IDecalEditTarget::kKeepLinks, true);
}

void CRenderMaterialPage_Decal::OnNewDecalOnColour()
{
    StartEdit(IDecalEditTarget::kOnMaterialColour, false);
}

void CRenderMaterialPage_Decal::OnRemoveDecal()
{
    const CRenderMaterialPropertyDecal* decal = ChosenDecal();
    if (!decal || m_pDecalEdit) return;
    // The guides are taken down while the decal is removed and put back once the material has
    // changed.
    m_pOwner->HideGuides();
    int outId = -2, outBranch = 0;
    CRenderMaterialProperty& material = *m_pOwner->GetMaterial();
    material.RemoveDecalProperty(decal, 0, outId, outBranch);
    material.DestroyShader();
    m_pOwner->ShowGuides();
    // The tree must be refilled at once, since its item still holds the removed decal's address.
    ExchangeSubPage(FALSE);
    RepaintPreview(TRUE);
}

// Takes over the edit's values without ending it: the target stays in place until EndDecalEdit.
// The shader is dropped because it was built from the values before the change.
void CRenderMaterialPage_Decal::ApplyDecalEdit()
{
    if (!m_pDecalEdit) return;
    m_pOwner->GetDecalCopy()->TakeValues(*m_pDecalEdit->GetDecalCopy());
    CRenderMaterialProperty& material = *m_pOwner->GetMaterial();
    material.decalId = m_pDecalEdit->GetMaterial()->decalId;
    material.DestroyShader();
}

void CRenderMaterialPage_Decal::EndDecalEdit()
{
    // Moved to a local first: m_pDecalEdit is already empty during the refresh, while the target
    // itself lives until this method returns.
    std::unique_ptr<IDecalEditTarget> ended = std::move(m_pDecalEdit);
    // Once the page's window is gone there is nothing left to enable or refill.
    if (!m_hWnd) return;
    if (CWnd* page = PropertyPage()) page->EnableWindow(TRUE);
    ExchangeSubPage(FALSE);
    RepaintPreview(TRUE);
}

// ---- the small decal page ---------------------------------------------------------------------------------

BOOL CRenderMaterialPageSmall_Decal::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_bReady = 1;
    return TRUE;
}

void CRenderMaterialPageSmall_Decal::RepaintPreview(BOOL)
{
    if (m_bReady) RepaintPageAbove(*this);
}

// ---- the decal's mapping page -----------------------------------------------------------------------------

std::vector<CRenderMaterialAspectPage::Choice> CRenderDecalPage_TextureSpace::Choices() const
{
    // Adds one choice to the material page's own, for a decal that takes its mapping from its
    // parent.
    std::vector<Choice> choices = CRenderMaterialPage_TextureSpace::Choices();
    choices.push_back({"親", CRenderMaterialPropertyTextureSpace::kParent});
    return choices;
}

BOOL CRenderDecalPage_TextureSpace::OnInitDialog()
{
    // Calls the aspect page's version directly, passing over the one of
    // CRenderMaterialPage_TextureSpace.
    return CRenderMaterialAspectPage::OnInitDialog();
}

// ---- the decal property pages -----------------------------------------------------------------------------

std::vector<CRenderMaterialTabPage::Tab> CRenderDecalPropertyTabs::Tabs() const
{
    // The tabs are tied to the pages in SubPages by these codes, not by position; the two lists
    // are in different orders.
    return {{"模様・色", kColorPage}, {"透過", kTransparencyPage}, {"ﾏｯﾋﾟﾝｸﾞ方法", kTextureSpacePage}};
}

int& CRenderDecalPropertyTabs::Code()
{
    // Returned by reference, so a write through it changes the type in the owner's decal copy.
    return m_pOwner->GetDecalCopy()->type;
}

CRenderMaterialProperty& CRenderDecalPropertyTabs::Previewed()
{
    return *m_pOwner->GetDecalPreviewMaterial();
}

CRenderProperty& CRenderDecalPropertyTabs::PreviewFlags()
{
    return *m_pOwner->GetDecalPreviewMaterial();
}

void CRenderDecalPropertyTabs::OnOK()
{
    // The page has no window of its own to close, so OK and Cancel are passed on to the holder
    // around it.
    if (CRenderSettingsHolder* holder = Holder()) holder->ConfirmAndClose();
}

void CRenderDecalPropertyTabs::OnCancel()
{
    if (CRenderSettingsHolder* holder = Holder()) holder->CancelAndClose();
}

CRenderMaterialPage_DecalProperty::CRenderMaterialPage_DecalProperty() : CRenderDecalPropertyTabs(1455, 6000) {}

std::vector<std::pair<int, CRenderMaterialSubPage*>> CRenderMaterialPage_DecalProperty::SubPages()
{
    return {{kColorPage, &m_color}, {kTextureSpacePage, &m_textureSpace}, {kTransparencyPage, &m_transparency}};
}

void CRenderMaterialPage_DecalProperty::OnSubPagesMade()
{
    // A colour decal gives the decal its colour: its own colour is not the one shown.
    m_color.EnableWindow(m_pOwner->GetDecalCopy()->colourDecalId == -2);
}

BEGIN_MESSAGE_MAP(CRenderMaterialPageSmall_DecalProperty, CRenderDecalPropertyTabs)
    ON_BN_CLICKED(6023, OnBigPage)
END_MESSAGE_MAP()

CRenderMaterialPageSmall_DecalProperty::CRenderMaterialPageSmall_DecalProperty() : CRenderDecalPropertyTabs(1456, 6021) {}

std::vector<std::pair<int, CRenderMaterialSubPage*>> CRenderMaterialPageSmall_DecalProperty::SubPages()
{
    return {{kColorPage, &m_color}, {kTextureSpacePage, &m_textureSpace}, {kTransparencyPage, &m_transparency}};
}

void CRenderMaterialPageSmall_DecalProperty::OnBigPage()
{
    // Mode 0 is the big page. Inside a holder of another kind the cast gives null and the button
    // does nothing.
    if (auto* holder = dynamic_cast<CRenderTwinHolder*>(Holder())) holder->SetPageMode(0);
}
