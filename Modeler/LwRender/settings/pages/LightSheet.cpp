/*
 * Runs the sheets that list the owner's lights beside a rendered preview. The owner's current item
 * is the shared state: a click in the list changes it, and the delete button, Exchange and the
 * choice of page look it up afresh each time. The full sheet adds a page for each of five light
 * types, shows the one that fits the current light, and can register all the lights as a set
 * before it closes. The compact sheet has no such pages, but can add a light from the catalogue or
 * ask its holder to change mode.
 */
#include "LwRender/settings/LightSheet.h"

#include "CatalogSaveDialog.h"
#include "panels/DlgCatalogItemName.h"
#include "panels/DlgRenderPanels.h"
#include "FolderEntries.h"
#include "LwRender/settings/RenderSettingsTarget.h"
#include "PageControls.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderLightProperty.h"
#include "LwRender/settings/RenderCatalogKinds.h"
#include "LwRender/settings/RenderSettingsHolder.h"
#include "ResourceIds.h"
#include "SceneSheetParts.h"
#include "LwRender/settings/TwinHolder.h"

BEGIN_MESSAGE_MAP(CRenderLightSheet, CPropertyPage)
    ON_BN_CLICKED(6096, OnRenderPreview)
    ON_NOTIFY(NM_CLICK, 6008, OnListClick)
    ON_NOTIFY(NM_DBLCLK, 6008, OnListDoubleClick)
    ON_BN_CLICKED(6094, OnNewLight)
    ON_BN_CLICKED(6098, OnDeleteLight)
END_MESSAGE_MAP()

namespace {

// The kind the light sheets register their sets under.
constexpr int kLightSetKind = 4;

// The delete button is disabled for these two types, so the ambient and eye lights stay in the
// list.
bool IsFixedType(int type)
{
    return type == LIGHT_AMBIENT || type == LIGHT_EYE;
}

}  // namespace

CRenderLightSheet::CRenderLightSheet(UINT nIDTemplate)
    : CPropertyPage(nIDTemplate), m_pPreview(std::make_unique<CRenderPreviewMaterialWnd>())
{
}

CRenderLightSheet::~CRenderLightSheet() = default;

// Looks two windows up, past the place the sheet sits in, and gives null when no holder is there.
CRenderSettingsHolder* CRenderLightSheet::Holder()
{
    CWnd* place = GetParent();
    return dynamic_cast<CRenderSettingsHolder*>(place ? place->GetParent() : nullptr);
}

CRenderLightPage* CRenderLightSheet_Big::CurrentPage()
{
    const CRenderLightProperty* light = m_pOwner ? m_pOwner->GetCurrentItem() : nullptr;
    // A missing owner or light is treated as LIGHT_UNDEFINED and ends in the default branch, so
    // callers must expect null.
    switch (light ? light->type : LIGHT_UNDEFINED) {
    case LIGHT_AMBIENT: return &m_ambient;
    case LIGHT_EYE: return &m_eye;
    case LIGHT_DISTANT: return &m_distant;
    case LIGHT_SPOT: return &m_spot;
    case LIGHT_POINT: return &m_point;
    default: return nullptr;
    }
}

BOOL CRenderLightSheet::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    AfxSubclassDlgItem(m_list, 6008, this);
    // Lets the derived sheet set up its own controls before the owner fills the list.
    MakeOwnControls();
    m_pPreview->renderer.owner = m_pOwner;
    // The preview is lit by the lights of the owner's preview scene; WriteLightSet swaps this
    // pointer for a moment and puts it back.
    m_pPreview->renderer.externalLights = m_pOwner ? m_pOwner->GetPreviewScene() : nullptr;
    MakeSceneListAndPreview(this, m_list, m_icons, *m_pPreview, 6096, "_Light.tmp");
    if (m_pOwner) m_pOwner->FillItemList(m_list);
    UpdateDeleteButton();
    return TRUE;
}

CRenderLightSheet_Big::CRenderLightSheet_Big() : CRenderLightSheet(1449) {}

void CRenderLightSheet_Big::MakeOwnControls()
{
    for (int id : {6097, 6033}) {
        GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    SetDlgItemText(IDOK, "登録");
    GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
    GetDlgItem(IDCANCEL)->ShowWindow(SW_SHOW);
    GetDlgItem(6032)->ShowWindow(SW_HIDE);
    for (CRenderLightPage* page : Pages()) {
        // The page finds its light through the owner, so the owner is set before the window is
        // created.
        page->SetOwner(m_pOwner);
        page->Create(GetDlgItem(6010));
        page->SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE);
        // All five pages lie on the same spot and are visible for now; ShowPanel later hides all
        // but the current light's.
        page->ShowWindow(SW_SHOW);
    }
}

BOOL CRenderLightSheet_Big::OnInitDialog()
{
    CRenderLightSheet::OnInitDialog();
    // The page is loaded directly because the sheet's own Exchange stops before its page while
    // m_bInitialised is still unset.
    if (CRenderLightPage* page = CurrentPage()) page->Exchange(FALSE);
    ShowPanel();
    m_bInitialised = 1;
    return TRUE;
}

std::array<CRenderLightPage*, 5> CRenderLightSheet_Big::Pages()
{
    return {&m_ambient, &m_distant, &m_eye, &m_point, &m_spot};
}

void CRenderLightSheet::UpdateDeleteButton()
{
    const CRenderLightProperty* light = m_pOwner ? m_pOwner->GetCurrentItem() : nullptr;
    // With no current light the button is disabled as well.
    GetDlgItem(6098)->EnableWindow(light && !IsFixedType(light->type));
}

void CRenderLightSheet::Exchange(BOOL save)
{
    CRenderLightProperty* light = m_pOwner ? m_pOwner->GetCurrentItem() : nullptr;
    if (!light) return;
    // The preview's state is kept with the light, so going back to a light restores whether its
    // picture is still current.
    if (save) {
        light->previewUpToDate = m_pPreview->upToDate;
        light->previewHasImage = m_pPreview->hasImage;
    } else {
        m_pPreview->upToDate = light->previewUpToDate;
        m_pPreview->hasImage = light->previewHasImage;
    }
    if (!m_bInitialised) return;
    // The owner needs no test here: a light was found above, and it can only have come from the
    // owner.
    m_pOwner->RefreshItemList(m_list);
    UpdateDeleteButton();
}

void CRenderLightSheet_Big::Exchange(BOOL save)
{
    CRenderLightSheet::Exchange(save);
    if (!m_bInitialised || !m_pOwner || !m_pOwner->GetCurrentItem()) return;
    if (CRenderLightPage* page = CurrentPage()) page->Exchange(save);
}

void CRenderLightSheet_Big::ShowPanel()
{
    CRenderLightPage* shown = CurrentPage();
    // With no page for the current light, the visible page is left as it is.
    if (!shown) return;
    for (CRenderLightPage* page : Pages()) page->ShowWindow(page == shown ? SW_SHOW : SW_HIDE);
}

void CRenderLightSheet::RepaintPreview(BOOL clear)
{
    if (!m_bInitialised) return;
    if (clear) m_pPreview->MarkOutOfDate();
    else m_pPreview->Invalidate();
}

void CRenderLightSheet::RefreshList()
{
    if (!m_pOwner || !m_list.m_hWnd) return;
    m_pOwner->FillItemList(m_list);
    UpdateDeleteButton();
}

void CRenderLightSheet::OnRenderPreview()
{
    if (m_bInitialised) m_pPreview->Render(0);
}

void CRenderLightSheet::OnListClick(NMHDR*, LRESULT*)
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (!m_bInitialised || row < 0 || !m_pOwner) return;
    // The row's item data, not its position, tells the owner which light was meant. A click that
    // leaves nothing selected gives row -1 and was turned away above.
    m_pOwner->SelectItem(int(m_list.GetItemData(row)), FALSE);
    UpdateDeleteButton();
}

void CRenderLightSheet::OnListDoubleClick(NMHDR*, LRESULT*)
{
    if (m_bInitialised && m_pOwner) m_pOwner->ToggleItemOn(m_list);
}

void CRenderLightSheet::OnNewLight()
{
    CDlgNewLight dialog(this);
    // Spot is the type preselected in the dialog; the type and name left there on OK go to the
    // owner.
    dialog.m_nType = LIGHT_SPOT;
    if (dialog.DoModal() == IDOK && m_pOwner) m_pOwner->AddItem(dialog.m_nType, dialog.m_strName);
}

void CRenderLightSheet::OnDeleteLight()
{
    if (m_bInitialised && m_pOwner) m_pOwner->DeleteSelectedItem(m_list);
    UpdateDeleteButton();
}

// Writes the set's item file and a preview picture under the same name; either failure is reported
// and returns FALSE.
BOOL CRenderLightSheet_Big::WriteLightSet(const CString& folder, const CString& name)
{
    CRenderLightSet set;
    set.name = name;
    set.secondText = m_pOwner->m_strCatalogGroup;
    // With no lights collected nothing is written, yet this counts as success so that the sheet
    // can go on to close.
    if (m_pOwner->CollectItems(set) == 0) return TRUE;
    const CString item = JoinPath(folder, name + ".mat").c_str();
    const CString picture = JoinPath(folder, name + ".bmp").c_str();
    std::vector<CRenderLightProperty*>* current = m_pPreview->renderer.externalLights;
    // The picture must show the collected set, so the renderer borrows its lights for this one
    // render.
    m_pPreview->renderer.externalLights = &set.lights;
    // The picture is rendered only after the item file has been written, as && stops at the first
    // failure.
    const BOOL written = set.SaveItemFile(item) && m_pPreview->RenderToFile(picture.c_str());
    // Must come before DeleteLights and the end of this method, or the renderer would be left
    // pointing into a local set whose lights are gone.
    m_pPreview->renderer.externalLights = current;
    set.DeleteLights();
    if (!written) {
        AfxMessageBox((CString("光源セットの保存に失敗しました。\n") + item).c_str());
        return FALSE;
    }
    return TRUE;
}

void CRenderLightSheet_Big::OnOK()
{
    if (!m_pOwner) return;
    // A page whose window was never created has nothing to check; a bad entry on the current page
    // keeps the sheet open.
    if (CRenderLightPage* page = CurrentPage(); page && page->m_hWnd && !page->UpdateData(TRUE)) return;
    CDlgCatalogItemName dialog(this);
    dialog.m_nKind = kLightSetKind;
    // Cancelling the name dialog skips the registration but still confirms the edits. A
    // registration that fails, or an overwrite that is declined, returns here and leaves the sheet
    // open for another try.
    if (dialog.DoModal() == IDOK && !RegisterLightSet(dialog.m_strName)) return;
    if (CRenderSettingsHolder* holder = Holder()) holder->ConfirmAndClose();
}

// Tests the name before touching the disk, then makes the group's folder, asks about an existing
// item and writes the set. Each step that fails returns FALSE, so the later ones do not run.
BOOL CRenderLightSheet_Big::RegisterLightSet(const CString& name)
{
    if (name.IsEmpty()) {
        AfxMessageBox("名称を入力してください。");
        return FALSE;
    }
    if (HasForbiddenCatalogCharacter(name)) {
        AfxMessageBox(ForbiddenCatalogCharacterMessage("名称には次の文字は使えません。").c_str());
        return FALSE;
    }
    // The owner's group is made on the first registration, so a new user's set has its place.
    const CString folder = JoinPath(CatalogKindFolder(kCatalogLightSet), m_pOwner->m_strCatalogGroup).c_str();
    if (!CreateFolder(folder.c_str())) {
        AfxMessageBox(FormatString("グループ「%s」を作成できませんでした。", m_pOwner->m_strCatalogGroup.c_str()).c_str());
        return FALSE;
    }
    if (!ConfirmItemOverwrite(JoinPath(folder, name + ".mat").c_str())) return FALSE;
    if (!WriteLightSet(folder, name)) return FALSE;
    // Recorded only after the write succeeded, so a failed attempt leaves the owner's previous
    // item name in place.
    m_pOwner->m_strCatalogItem = name;
    return TRUE;
}

void CRenderLightSheet::OnCancel()
{
    if (CRenderSettingsHolder* holder = Holder()) holder->CancelAndClose();
}

// ---- the compact sheet ------------------------------------------------------------------------------------

BOOL CRenderLightSheet_Small::OnInitDialog()
{
    CRenderLightSheet::OnInitDialog();
    // There are no light pages to load first, so the sheet is ready as soon as the base has filled
    // the list.
    m_bInitialised = 1;
    return TRUE;
}

BEGIN_MESSAGE_MAP(CRenderLightSheet_Small, CRenderLightSheet)
    ON_BN_CLICKED(6009, OnExpand)
    ON_BN_CLICKED(6097, OnLightCatalogue)
END_MESSAGE_MAP()

void CRenderLightSheet_Small::OnOK()
{
    if (CRenderSettingsHolder* holder = Holder()) holder->ConfirmAndClose();
}

void CRenderLightSheet_Small::OnExpand()
{
    // Only a CRenderTwinHolder can change mode; with any other holder, or none, nothing happens.
    if (auto* holder = dynamic_cast<CRenderTwinHolder*>(Holder())) holder->SetPageMode(0);
}

void CRenderLightSheet_Small::OnLightCatalogue()
{
    if (!m_pOwner) return;
    CRenderCatalogPanel_Light catalogue(this);
    catalogue.m_pOwner = m_pOwner;
    // OK without a chosen light is treated like Cancel: nothing is added.
    if (catalogue.DoModal() != IDOK || !catalogue.HasLight()) return;
    m_pOwner->AddItemCopy(catalogue.GetLight());
    if (CRenderLightProperty* light = m_pOwner->GetCurrentItem()) light->previewUpToDate = light->previewHasImage = 1;
    Exchange(FALSE);
    RepaintPreview(TRUE);
}
